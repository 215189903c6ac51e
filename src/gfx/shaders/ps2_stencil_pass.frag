// The stencil pass: the depth source's depth plus the Z offset, written as a stencil picture where
// the depth source covers; elsewhere the stencil picture is left as it is. Formulas in README.md
// (shader 2).
in vec4 vColor;
in vec2 vTexcoord;

void main()
{
    vec4 t = texture(s_zsource, vTexcoord);
    if (t.a == 0.0) {
        discard;
    }
    vec3 b = floor(t.rgb * 255.0 + 0.5);
    float depth = clamp(b.r * 65536.0 + b.g * 256.0 + b.b + params(1).z, 0.0, 16777215.0);
    float hi = floor(depth / 65536.0);
    float mid = floor((depth - hi * 65536.0) / 256.0);
    float lo = depth - hi * 65536.0 - mid * 256.0;
    gx2_Color0 = vec4(vec3(hi, mid, lo) / 255.0, 1.0);
}

// A surface drawn against a depth source: the picture as texture operation 4, at the depth the
// depth source holds under each texel plus the Z offset. Formulas in README.md (shader 1).
in vec4 vColor;
in vec2 vTexcoord;

// A depth picture's texel: bytes R, G, B are the 24-bit depth, most significant first.
float fDepthOf(vec4 t)
{
    vec3 b = floor(t.rgb * 255.0 + 0.5);
    return (b.r * 65536.0 + b.g * 256.0 + b.b) / 16777215.0;
}

void main()
{
    vec4 p0 = params(0);
    vec4 p1 = params(1);
    vec2 zUv = p0.xy + (vTexcoord - p1.xy) * p0.zw;
    gx2_Color0 = clamp(texture(s_picture, vTexcoord) * vColor * (255.0 / 128.0), 0.0, 1.0);
    gl_FragDepth = clamp(fDepthOf(texture(s_zsource, zUv)) + p1.z, 0.0, 1.0);
}

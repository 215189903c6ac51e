// Unit-alpha drawing: the picture as texture operation 4, at half its alpha where the stencil
// picture holds something nearer than the sprite's depth. Formulas in README.md (shader 3).
in vec4 vColor;
in vec2 vTexcoord;

const float kHiddenAlpha = 0.5;

void main()
{
    vec4 p0 = params(0);
    vec4 p1 = params(1);
    vec4 p2 = params(2);
    vec2 lookUp = p0.xy + (vTexcoord - p1.xy) * p0.zw;
    lookUp = clamp(lookUp, p0.xy, p0.xy - p2.xy);
    vec4 colour = clamp(texture(s_picture, vTexcoord) * vColor * (255.0 / 128.0), 0.0, 1.0);

    vec4 s = texture(s_ztexture, lookUp);
    vec3 b = floor(s.rgb * 255.0 + 0.5);
    float stored = b.r * 65536.0 + b.g * 256.0 + b.b;
    if (s.a >= 0.5 && stored < floor(p1.z * 16777215.0 + 0.5)) {
        colour.a *= kHiddenAlpha;
    }
    gx2_Color0 = colour;
}

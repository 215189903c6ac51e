// 2-D texture operations 1 and 2: the vertex colour times the texel at 1x; the texel's alpha is
// not used.
in vec4 vColor;
in vec2 vTexcoord;

void main()
{
    vec4 texel = texture(ovraSampler0, vTexcoord);
    gx2_Color0 = vec4(vColor.rgb * texel.rgb, vColor.a);
}

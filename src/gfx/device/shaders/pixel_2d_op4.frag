// 2-D texture operation 4: the texel times the vertex colour with a colour byte of 128 as 1.0
// (255/128 times the normalised colour), saturated per channel, alpha included.
in vec4 vColor;
in vec2 vTexcoord;

void main()
{
    vec4 texel = texture(ovraSampler0, vTexcoord);
    gx2_Color0 = clamp(texel * vColor * (255.0 / 128.0), 0.0, 1.0);
}

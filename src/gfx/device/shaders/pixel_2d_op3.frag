// 2-D texture operation 3: the vertex colour times the texel at 1x, alpha included.
in vec4 vColor;
in vec2 vTexcoord;

void main()
{
    gx2_Color0 = vColor * texture(ovraSampler0, vTexcoord);
}

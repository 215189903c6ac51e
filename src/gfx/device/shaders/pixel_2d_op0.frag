// 2-D texture operation 0: the vertex colour; nothing is sampled.
in vec4 vColor;
in vec2 vTexcoord;

void main()
{
    gx2_Color0 = vColor;
}

// The battle view's unit halo: the vertex colour, fading out towards the quad's edge. Formulas in
// README.md (shader 4).
in vec4 vColor;
in vec2 vTexcoord;

void main()
{
    float r = length((vTexcoord - 0.5) * 2.0);
    gx2_Color0 = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.5, 1.0, r)));
}

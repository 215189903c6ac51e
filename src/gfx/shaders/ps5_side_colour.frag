// Unit-alpha drawing in a side colour: the picture as texture operation 4 times the side colour.
// Formulas in README.md (shader 5).
in vec4 vColor;
in vec2 vTexcoord;

void main()
{
    gx2_Color0 = clamp(texture(s_picture, vTexcoord) * vColor * (255.0 / 128.0), 0.0, 1.0) * params;
}

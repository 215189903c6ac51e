// The 2-D vertex shader: a vertex in pixels of the render target to clip space through
// u_projection (the row vector (x, y, z, 1) times the matrix whose rows are registers 0-3); the
// colour and texture coordinates pass on unchanged.
out vec4 vColor;
out vec2 vTexcoord;

void main()
{
    gl_Position = u_projection * vec4(ovraPosition0, 1.0);
    vColor = ovraColor0;
    vTexcoord = ovraTexcoord0;
}

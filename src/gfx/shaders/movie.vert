// The movie frame's vertex shader: the position as given (already in clip space, w 1), the texture
// coordinate passed on.
out vec2 vTexcoord;

void main()
{
    gl_Position = vec4(a_position, 1.0);
    vTexcoord = a_texcoord;
}

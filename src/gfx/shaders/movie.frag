// The movie frame's pixel shader: full-range BT.601 YCbCr of an NV12 frame (a luma plane and an
// interleaved Cb, Cr plane at half size) to RGB, alpha 1. The fetch type the player loads is 0, the
// one layout there is; any other value draws black.
in vec2 vTexcoord;

void main()
{
    if (u_FetchType.x != 0.0) {
        gx2_Color0 = vec4(0.0, 0.0, 0.0, 1.0);
        return;
    }
    float y = texture(s_Ltexture, vTexcoord).r;
    vec2 c = texture(s_UVtexture, vTexcoord).rg - 0.5;
    gx2_Color0 = vec4(y + 1.402 * c.y, y - 0.344 * c.x - 0.714 * c.y, y + 1.772 * c.x, 1.0);
}

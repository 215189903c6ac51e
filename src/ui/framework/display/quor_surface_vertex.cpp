// Vertex colours, quads, depth set-up, fill blend and triangle queueing of surface draws.
#include "ui/framework/display/quor_surface_vertex.h"

#include <algorithm>

#include "gfx/device/cafe_2d_streamset.h"
#include "gfx/device/cafe_graphics_device.h"
#include "ui/framework/display/quor_surface_blend.h"

namespace quor_surface_vertex {

// Prepares surface draws for the device's 2-D batch. Colours are scaled to vertex bytes, regions
// become texture and screen rectangles or a pair of triangles, and depth, alpha test and fill
// blending are set. The two queue functions then add the finished quad or triangle and report
// whether the device took it. Whether a colour folds in its alpha byte comes from the draw type's
// blend entry.
constexpr int32_t kStandardBlendType = 2;

uint8_t Channel(uint32_t colour, int32_t shift) { return static_cast<uint8_t>(colour >> shift & 0xFFu); }

// Doubling makes 128 the full-strength input: 64 gives 128, while 128 and above are held at 255
// instead of wrapping in the byte.
uint8_t Doubled(uint32_t c) { return static_cast<uint8_t>(std::min<uint32_t>(255u, c * 2u)); }

// Adding 1 to alpha lets the shift by 8 stand in for a division: c = 128 with alpha 127 gives 256
// * 128 >> 8 = 128, and with alpha 255 gives 256, held at 255.
uint8_t Folded(uint32_t c, uint32_t alpha) { return static_cast<uint8_t>(std::min<uint32_t>(255u, (c * 2u * (alpha + 1u)) >> 8)); }

}  // namespace quor_surface_vertex

ovra::S_RGBA8 SurfaceVertexColour(uint32_t colour, uint8_t alpha, int32_t drawType)
{
    using namespace quor_surface_vertex;
    const bool fold = pcGetDrawTypeBlend(drawType)->bFoldAlpha;
    // The neutral colour skips the scaling and gets one fixed byte in all four channels. A folding
    // type may take this path only at alpha 255, otherwise its fade would be lost.
    if (colour == kSurfaceNeutralColour && (!fold || alpha == 255)) {
        return {kSurfaceNeutralVertexByte, kSurfaceNeutralVertexByte, kSurfaceNeutralVertexByte,
                kSurfaceNeutralVertexByte};
    }
    const auto one = [fold, alpha](uint32_t c) { return fold ? Folded(c, alpha) : Doubled(c); };
    // The colour word holds alpha in its top byte, then red, green and blue. Folding scales all
    // four channels, not alpha alone.
    return {one(Channel(colour, 16)), one(Channel(colour, 8)), one(Channel(colour, 0)), one(Channel(colour, 24))};
}

ovra::S_RGBA8 SurfacePlainColour(uint32_t colour)
{
    using quor_surface_vertex::Channel;
    return {Channel(colour, 16), Channel(colour, 8), Channel(colour, 0), Channel(colour, 24)};
}

void SurfaceDrawRect(const CREGION& source, int32_t sourceWidth, int32_t sourceHeight, const CREGION& destination,
                     ovra::S_FLOAT_RECT* uv, ovra::S_FLOAT_RECT* position)
{
    // Both source sizes must be non-zero, as they divide. A region at x = 32, 64 wide, in a source
    // 256 wide gives left 0.125 and right 0.375.
    const float w = static_cast<float>(sourceWidth);
    const float h = static_cast<float>(sourceHeight);
    uv->left = static_cast<float>(source.x) / w;
    uv->top = static_cast<float>(source.y) / h;
    uv->right = static_cast<float>(source.x + source.width) / w;
    uv->bottom = static_cast<float>(source.y + source.height) / h;
    position->left = static_cast<float>(destination.x);
    position->top = static_cast<float>(destination.y);
    position->right = static_cast<float>(destination.x + destination.width);
    position->bottom = static_cast<float>(destination.y + destination.height);
}

void SurfaceDrawRotateRect(const ovra::S_FLOAT_RECT& uv, const SSurfacePoint corners[4], SSurfaceTriangle* uv1,
                           SSurfaceTriangle* uv2, SSurfaceTriangle* position1, SSurfaceTriangle* position2)
{
    // Corners come in the order top left, top right, bottom left, bottom right. The second
    // triangle runs 3, 2, 1, which gives it the same winding as the first, and its texture points
    // must follow that order.
    const SSurfacePoint topLeft = {uv.left, uv.top};
    const SSurfacePoint topRight = {uv.right, uv.top};
    const SSurfacePoint bottomLeft = {uv.left, uv.bottom};
    const SSurfacePoint bottomRight = {uv.right, uv.bottom};
    *position1 = {{corners[0], corners[1], corners[2]}};
    *uv1 = {{topLeft, topRight, bottomLeft}};
    *position2 = {{corners[3], corners[2], corners[1]}};
    *uv2 = {{bottomRight, bottomLeft, topRight}};
}

SSurfaceZEnv SetupSurfaceZEnv(ovra::CCafeGraphicsDevice* device, uint32_t zValue, bool hasZSource, bool zTest,
                              bool zWrite)
{
    SSurfaceZEnv env = {0.0f, false, false};
    if (zValue == 0 && !hasZSource) {
        device->SetAlphaTestEnable(false);
        device->SetDepthTestEnable(false);
        device->SetDepthWriteEnable(false);
        return env;
    }
    // Depth is neither compared nor stored here, and the alpha test keeps the setting the device
    // already has.
    if (!zTest && !zWrite) {
        device->SetDepthTestEnable(false);
        device->SetDepthWriteEnable(false);
        return env;
    }
    if (bSurfaceUsesZValue(zValue, zTest, zWrite)) {
        // Masking with the same constant that divides keeps the depth between 0 and 1.
        env.fZ = static_cast<float>(zValue & kSurfaceMaxZ) / static_cast<float>(kSurfaceMaxZ);
        env.bUseZValue = true;
    } else {
        env.bUseZSource = true;
    }
    device->SetDepthTestEnable(true);
    device->SetDepthTestFunc(ovra::OVRA_GD_CMP_LESSEQUAL);
    device->SetDepthWriteEnable(zWrite);
    device->SetAlphaTestEnable(true);
    // Pixels with alpha 0 are rejected, so the transparent parts of a surface leave no depth
    // behind.
    device->SetAlphaTestFunc(ovra::OVRA_GD_CMP_GREATER, 0);
    return env;
}

void SetupSurfaceFillBlend(ovra::CCafeGraphicsDevice* device, int32_t drawType)
{
    // Every fill type except 0 blends, and always with the equation of type 2, source alpha over
    // inverse source alpha; the type's own entry is not read.
    device->SetAlphaBlendEnable(0, drawType != 0);
    device->SetAlphaBlendWord(pcGetDrawTypeBlend(quor_surface_vertex::kStandardBlendType)->uiBlendWord);
}

bool bQueueSurfaceQuad(ovra::CCafeGraphicsDevice* device, const ovra::S_FLOAT_RECT& position,
                       const ovra::S_FLOAT_RECT& uv, ovra::S_RGBA8 colour, float z)
{
    return device->Draw2DSpriteInternal(position, uv, colour, z);
}

bool bQueueSurfaceTriangle(ovra::CCafeGraphicsDevice* device, const SSurfaceTriangle& position,
                           const SSurfaceTriangle& uv, ovra::S_RGBA8 colour, float z)
{
    // Room for the three vertices is reserved first, so a refusal returns before anything is
    // written.
    if (!device->Alloc2DVertices(ovra::OVRA_GD_PRIMITIVE_TRIANGLELIST, 3)) {
        return false;
    }
    ovra::CCafe2DStreamset* set = device->pGet2DStreamset();
    ovra::S_2D_VERTEX* out = set->pGetCursor();
    for (int32_t i = 0; i < 3; ++i) {
        out[i] = ovra::S_2D_VERTEX{position.p[i].x, position.p[i].y, z, colour, uv.p[i].x, uv.p[i].y};
    }
    // The cursor must move by exactly the number of vertices written, or the next draw would
    // overwrite them or leave a gap.
    set->Advance(3);
    return true;
}

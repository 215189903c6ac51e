// The vertices and render states of surface draws on the 2-D batch: the vertex colour a draw's
// colour word and alpha give under its draw type, the quad and the four-corner (rotated) quad of a
// source region drawn into a destination, the depth and alpha-test set-up of depth draws, the blend
// of fills and lines, and the queueing of those triangles.
#pragma once
#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gfx/device/cafe_2d_types.h"

namespace ovra {
class CCafeGraphicsDevice;
}

// A point of float pixels or texture coordinates.
struct SSurfacePoint {
    float x;
    float y;
};

// Three points of one triangle.
struct SSurfaceTriangle {
    SSurfacePoint p[3];
};

// The largest depth value a draw carries (24 bits).
constexpr uint32_t kSurfaceMaxZ = 0xFFFFFFu;
// The modulation colour that leaves a picture unchanged, and the vertex byte that stands for 1.0.
constexpr uint32_t kSurfaceNeutralColour = 0x40404040u;
constexpr uint8_t kSurfaceNeutralVertexByte = 128;

// The vertex colour (bytes R, G, B, A) of a draw with colour word 0xAARRGGBB and alpha byte under
// drawType. The alpha-folding types make each channel c min(255, 2c * (alpha + 1) >> 8); the others
// min(255, 2c), the alpha byte unused. The neutral colour (at alpha 255 for the folding types) gives
// 128 in every channel.
ovra::S_RGBA8 SurfaceVertexColour(uint32_t colour, uint8_t alpha, int32_t drawType);

// The plain colour of a fill or line: colour word 0xAARRGGBB as bytes R, G, B, A.
ovra::S_RGBA8 SurfacePlainColour(uint32_t colour);

// Texture coordinates of source within a sourceWidth x sourceHeight picture and the corners of
// destination, as float rectangles (left, top, right, bottom).
void SurfaceDrawRect(const CREGION& source, int32_t sourceWidth, int32_t sourceHeight, const CREGION& destination,
                     ovra::S_FLOAT_RECT* uv, ovra::S_FLOAT_RECT* position);

// The two triangles of a quad through four corners (top-left, top-right, bottom-left, bottom-right)
// with the texture coordinates uv: (P0, P1, P2) and (P3, P2, P1).
void SurfaceDrawRotateRect(const ovra::S_FLOAT_RECT& uv, const SSurfacePoint corners[4], SSurfaceTriangle* uv1,
                           SSurfaceTriangle* uv2, SSurfaceTriangle* position1, SSurfaceTriangle* position2);

// How a draw handles depth.
struct SSurfaceZEnv {
    float fZ;           // the depth of the draw's vertices
    bool bUseZValue;    // the draw's own depth value is written through the unit-picture shader
    bool bUseZSource;   // a depth picture is read through the depth shader
};

// Whether a draw with depth value zValue (low 24 bits; 0: none) and these test and write flags writes
// its own depth value through the unit-picture shader (SetupSurfaceZEnv's bUseZValue).
inline bool bSurfaceUsesZValue(uint32_t zValue, bool zTest, bool zWrite) { return zValue != 0 && (zTest || zWrite); }

// Depth and alpha-test set-up of a draw with depth value zValue (low 24 bits; 0: none), a depth
// source or not, and its test and write flags. Without either depth the alpha test, depth test and
// depth write go off; without test or write the depth test and write go off; otherwise the depth
// test is on (less or equal), the depth write follows zWrite and the alpha test is on (greater than
// 0), so transparent pixels write no depth.
SSurfaceZEnv SetupSurfaceZEnv(ovra::CCafeGraphicsDevice* device, uint32_t zValue, bool hasZSource, bool zTest,
                              bool zWrite);

// Blend of a fill or line: blending exactly when drawType is not 0, with the standard alpha blend
// of draw type 2 whatever the type.
void SetupSurfaceFillBlend(ovra::CCafeGraphicsDevice* device, int32_t drawType);

// Queues a quad (two triangles) or one triangle into the open 2-D batch; false when the frame's
// section is full.
bool bQueueSurfaceQuad(ovra::CCafeGraphicsDevice* device, const ovra::S_FLOAT_RECT& position,
                       const ovra::S_FLOAT_RECT& uv, ovra::S_RGBA8 colour, float z);
bool bQueueSurfaceTriangle(ovra::CCafeGraphicsDevice* device, const SSurfaceTriangle& position,
                           const SSurfaceTriangle& uv, ovra::S_RGBA8 colour, float z);

// The steps every surface draw through the graphics device shares: the pixel operation of a draw
// whose source texture is on unit 0, and the queueing of its quad or turned quad.
#pragma once

#include "ui/framework/quor_surface.h"

namespace ovra {
class CCafeGraphicsDevice;
class CCafeTexture;
}  // namespace ovra

namespace quor_surface_gpu {

// The depth-source shader (Z source mode), the unit-alpha shader against zTexture or its side-colour
// form (Z value mode), else the texel times the vertex colour; a game shader that is not loaded
// falls back to the last.
void SelectPixelOperation(ovra::CCafeGraphicsDevice* device, const CQuorSurface::SDrawParameter& param,
                          const SSurfaceZEnv& env, ovra::CCafeTexture* zTexture);

// Whether a screen draw of param into the screen's picture samples the stencil picture: a draw that
// shows, in the Z value mode (a depth value tested or written) without a side colour, which takes the
// unit-alpha shader. No other draw reads that picture.
bool isStencilReader(const CQuorSurface::SDrawParameter& param, int32_t screen);

// A record's Z source drawn into the stencil picture, as what the draw reads: the Z source (its address
// and serial) with its device texture, the texture's sampler and the picture's change count, the quad's texture coordinates
// and place, and the stencil-pass shader's constants. Two equal draws into the same stencil picture draw the same.
struct SStencilDraw {
    const CQuorSurface* pZSource;
    uint32_t uiZSerial;
    const ovra::CCafeTexture* pZTexture;
    uint32_t uiZChanges;
    GX2Sampler zSampler;
    ovra::S_FLOAT_RECT uv;
    ovra::S_FLOAT_RECT position;
    float afParams[8];
};
bool operator==(const SStencilDraw& a, const SStencilDraw& b);

// The stencil draw of param's Z source against the stencil texture; false when it draws nothing: no Z
// source picture, no stencil texture, a quad beside the display's picture, no device texture, or the
// stencil-pass shader not loaded. The Z source's device texture is made or brought up to date.
bool bStencilDrawOf(const CQuorSurface::SDrawParameter& param, ovra::CCafeTexture* stencil, SStencilDraw* draw);

// The record's quad over its regions, or the two triangles through its corners for access mode 4.
void QueueRecord(ovra::CCafeGraphicsDevice* device, const CQuorSurface::SDrawParameter& param,
                 const ovra::S_FLOAT_RECT& uv, const ovra::S_FLOAT_RECT& position, ovra::S_RGBA8 colour, float z);

}  // namespace quor_surface_gpu

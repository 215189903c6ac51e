// What decides an own-surface image sprite's drawing and its surface's content, as one list of numbers
// that two sprites compare by: for the tests of surfaces made or drawn when first reached.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/framework/quor_surface.h"
#include "ui/widgets/sprite_kinds.h"

namespace own_sprite_state {

// The sprite's area, source, draw type, priority, visibility, whether it shows its own surface, and
// that surface's size, format, render target, flags, draw count and pixels (when made).
inline std::vector<int64_t> OwnSpriteState(const CImageSprite& sprite)
{
    const CREGION& area = sprite.rcGetArea();
    const CREGION& source = sprite.rcGetSrcRegion();
    std::vector<int64_t> out = {area.x, area.y, area.width, area.height, source.x, source.y, source.width,
                                source.height, sprite.eGetDrawType(), sprite.uiGetPriority(),
                                sprite.isVisible() ? 1 : 0,
                                sprite.pGetSurface() == sprite.pcGetOwnSurfaceMade() ? 1 : 0};
    const CQuorSurface* surface = sprite.pcGetOwnSurfaceMade();
    out.push_back(surface != nullptr ? 1 : 0);
    if (surface == nullptr) {
        return out;
    }
    out.insert(out.end(), {surface->nGetWidth(), surface->nGetHeight(), surface->eGetFormat(),
                           surface->isRenderTarget() ? 1 : 0, surface->wGetFlag(), surface->uiGetDrawCount()});
    for (int32_t y = 0; y < surface->nGetHeight(); ++y) {
        for (int32_t x = 0; x < surface->nGetWidth(); ++x) {
            out.push_back(surface->dwGetPixel(x, y));
        }
    }
    return out;
}

}  // namespace own_sprite_state

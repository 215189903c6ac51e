// The map animations' shared draws: parts and surfaces into a destination, and their surfaces.
#include "strategy/mapfx/tac_anime_draw.h"

#include "ui/widgets/layout_helper.h"

namespace tac_anime_draw {

// Turns draw requests into LayoutHelper::DrawSurface calls and manages the surfaces and part
// groups behind them. DrawSurf supplies the whole source rectangle, DrawPart looks up a part's
// rectangle and mirrors it, DrawPartRect takes the caller's, and the three end in DrawSurfRect,
// which drops null surfaces and an alpha of 0 or less. Surfaces from pNewClearSurface go back
// through FreeSurface, and a load by LoadPartGroup is to be paired with an unload.
void DrawSurfRect(CQuorSurface* dst, CQuorSurface* src, const CREGION& from, const CREGION& to, int32_t alpha,
                  int32_t mode, int32_t type, uint32_t colour)
{
    if (dst == nullptr || src == nullptr || alpha <= 0) {
        return;
    }
    // The cap comes before the cast to eight bits, where 300 would wrap to 44.
    LayoutHelper::DrawSurface(dst, src, from, to, colour, static_cast<uint8_t>(alpha > 255 ? 255 : alpha),
                              static_cast<DRAW_ACCESS_MODE>(mode), static_cast<DRAW_TYPE>(type));
}

void DrawSurf(CQuorSurface* dst, CQuorSurface* src, const CREGION& to, int32_t alpha, int32_t mode, int32_t type,
              uint32_t colour)
{
    // The source's size is read below, before DrawSurfRect makes its own null test.
    if (src == nullptr) {
        return;
    }
    DrawSurfRect(dst, src, CREGION(0, 0, src->nGetWidth(), src->nGetHeight()), to, alpha, mode, type, colour);
}

void DrawPart(CQuorSurface* dst, int32_t part, const CREGION& to, int32_t alpha, int32_t mode, int32_t type,
              uint32_t colour, int32_t mirror)
{
    CPartsMgr* parts = pGetPartsMgr();
    if (parts == nullptr || dst == nullptr || alpha <= 0) {
        return;
    }
    CREGION from;
    // The lookup also fills in the part's rectangle; a null sheet is left for DrawSurfRect to
    // drop.
    CQuorSurface* sheet = parts->pGetParts(static_cast<ESurfaceParts>(part), &from);
    DrawSurfRect(dst, sheet, rgMirrored(from, mirror), to, alpha, mode, type, colour);
}

void DrawPartRect(CQuorSurface* dst, int32_t part, const CREGION& from, const CREGION& to, int32_t alpha,
                  int32_t mode, int32_t type, uint32_t colour)
{
    CPartsMgr* parts = pGetPartsMgr();
    if (parts == nullptr || dst == nullptr || alpha <= 0) {
        return;
    }
    // The caller's rectangle replaces the part's own, so none is asked for.
    DrawSurfRect(dst, parts->pGetParts(static_cast<ESurfaceParts>(part), nullptr), from, to, alpha, mode, type,
                 colour);
}

CQuorSurface* pNewClearSurface(ovra::IMemoryAllocator* allocator, int32_t width, int32_t height, bool text)
{
    CQuorSurface* surface = CQuorSurface::pNewFromAllocator(allocator);
    if (surface == nullptr) {
        return nullptr;
    }
    if (!surface->bCreateEmptyImage(width, height, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        // A surface without an image is given back here, so the caller gets either a cleared
        // surface or null.
        surface->Clear();
        return nullptr;
    }
    if (text) {
        surface->SetFlag(CQuorSurface::kFlagTextAlpha);
    }
    surface->DrawFillClear(0);
    return surface;
}

// Nulling the caller's pointer makes a second call harmless, so clean-up can run after a creation
// that stopped halfway.
void FreeSurface(CQuorSurface*& surface)
{
    if (surface != nullptr) {
        surface->Clear();
        surface = nullptr;
    }
}

void LoadPartGroup(int32_t group, bool load)
{
    if (CPartsMgr* parts = pGetPartsMgr()) {
        if (load) {
            parts->Load(static_cast<EG1T>(group), -1, nullptr);
        } else {
            parts->UnLoad(static_cast<EG1T>(group), -1, nullptr);
        }
    }
}

}  // namespace tac_anime_draw

// The frame of a range selection: four sprites of one white pixel each, stretched every frame into the
// left, right, top and bottom edges of the dragged rectangle, hidden while no rectangle is dragged.
#include "battle/scene/btl_scene_manager.h"

#include "battle/field/btl_map_manager.h"
#include "core/memory/memory_allocator.h"
#include "ui/framework/quor_surface.h"

namespace {

constexpr uint32_t kFramePriority = 0x10000;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
// The edges' order: left, right, top, bottom; the first two on the second pixel, the others on the first.
constexpr int32_t kEdgeSurface[CBtlSceneManager::kSelectEdgeNum] = {1, 1, 0, 0};

}  // namespace

bool CBtlSceneManager::bCreateSquareSelection()
{
    ovra::IMemoryAllocator* main = pGetMainAllocator();
    for (CQuorSurface*& pixel : m_apSelectPixel) {
        pixel = main != nullptr ? CQuorSurface::pNewFromAllocator(main) : nullptr;
        if (pixel == nullptr || !pixel->bCreateEmptyImage(1, 1, main, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0)) {
            DestroySquareSelection();
            return false;
        }
        pixel->DrawFill(CREGION(0, 0, 1, 1), kWhite, static_cast<DRAW_TYPE>(0), 0);
    }
    for (int32_t edge = 0; edge < kSelectEdgeNum; ++edge) {
        CQuorSprite& sprite = m_aSelectEdge[edge];
        sprite.bCreate(m_apSelectPixel[kEdgeSurface[edge]], kFramePriority, nullptr, static_cast<DRAW_TYPE>(0));
        sprite.SetVisible(1);
        // Without a sprite screen (a test's battle) the frame is kept but not drawn.
        sprite.bAddToManager();
    }
    return true;
}

void CBtlSceneManager::DestroySquareSelection()
{
    for (CQuorSprite& sprite : m_aSelectEdge) {
        sprite.Destroy();
    }
    for (CQuorSurface*& pixel : m_apSelectPixel) {
        if (pixel != nullptr) {
            pixel->Clear();
            pixel = nullptr;
        }
    }
}

void CBtlSceneManager::ShowSquareSelection(int32_t visible)
{
    for (CQuorSprite& sprite : m_aSelectEdge) {
        if (sprite.isCreated()) {
            sprite.SetVisible(visible);
        }
    }
}

void CBtlSceneManager::UpdateScreenSelectArea()
{
    const CREGION& select = m_Input.rgSelect;
    if (select.width <= 0 || select.height <= 0) {
        ShowSquareSelection(0);
        return;
    }
    const CNPOINT offset = g_pBtlMapManager != nullptr ? g_pBtlMapManager->ptGetScreenOffset() : CNPOINT();
    const int32_t x = select.x + offset.x;
    const int32_t y = select.y + offset.y;
    const int32_t w = select.width;
    const int32_t h = select.height;
    const CREGION edges[kSelectEdgeNum] = {CREGION(x, y, 1, h + 1), CREGION(x + w, y, 1, h + 1),
                                           CREGION(x, y, w + 1, 1), CREGION(x, y + h, w + 1, 1)};
    for (int32_t edge = 0; edge < kSelectEdgeNum; ++edge) {
        CQuorSprite& sprite = m_aSelectEdge[edge];
        if (!sprite.isCreated()) {
            continue;
        }
        const CREGION source(0, 0, edges[edge].width, edges[edge].height);
        if (sprite.rcGetSrcRegion() != source) {
            sprite.SetSrcRegion(source);
        }
        if (sprite.rcGetArea() != edges[edge]) {
            sprite.SetArea(edges[edge]);
        }
        sprite.SetVisible(1);
    }
}

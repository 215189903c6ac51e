// The scalable button: its sheet rows, its size and the pointer pass-through to the battle scene.
#include "ui/widgets/scalable_button.h"

#include "battle/scene/btl_scene_manager.h"
#include "ui/framework/quor_sprite.h"

namespace {

// The row of the sheet strip of each state, in button heights.
constexpr int32_t kStateRow[BTN_STATE_COUNT] = {0, 1, 2, 2, 3, 3};

// A true result also means that the manager exists, so the handlers below use the pointer without
// testing it again.
bool isPassingPointer() { return g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isPassPointer() != 0; }

}  // namespace

bool CScalableButton::bCreate(int32_t id, uint32_t priority, const CREGION& area, const CNPOINT& start,
                              CQuorSurface* sheet, CView* parent, ovra::IMemoryAllocator* allocator)
{
    // This is the only failure, and it is tested before any member changes.
    if (allocator == nullptr) {
        return false;
    }
    // Start and cell size must be set before SetImageSurface, which works out the rows of the
    // sheet from them.
    m_ptStart = start;
    m_ptCell = CNPOINT(area.width, area.height);
    CView::Create(static_cast<uint32_t>(id), priority, area, parent, allocator);
    CreateBaseSprite(CREGION(0, 0, area.width, area.height));
    SetImageSurface(sheet);
    SetVisible(1);
    SetPushable(1);
    SetEnable(1);
    return true;
}

void CScalableButton::SetImageSurface(CQuorSurface* sheet)
{
    if (sheet == nullptr) {
        return;
    }
    m_pcSheet = sheet;
    const int32_t height = m_ptCell.y;
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        // With the start at y 20 and a height of 32, the states take y 20, 52, 84, 84, 116 and
        // 116.
        SetSurfaceRegion(static_cast<EButtonState>(s), CNPOINT(m_ptStart.x, m_ptStart.y + kStateRow[s] * height));
    }
}

void CScalableButton::SetSurfaceRegion(EButtonState state, const CNPOINT& position)
{
    const CREGION region(position.x, position.y, m_ptCell.x, m_ptCell.y);
    CQuorButton::SetImageSurface(state, m_pcSheet, &region);
    DrawButton(isPush() ? 1 : 0);
}

void CScalableButton::SetStartPos(const CNPOINT& start)
{
    m_ptStart = start;
    // Without a sheet this does nothing, and the stored start is used once a sheet is given.
    SetImageSurface(m_pcSheet);
}

void CScalableButton::SetAreaSize(const CNPOINT& size)
{
    CQuorSprite* base = pcGetBaseSprite();
    // Without a base sprite the view keeps its old size too, so the two cannot differ.
    if (base == nullptr) {
        return;
    }
    // The cell size stays as bCreate set it, so the regions read from the sheet do not change with
    // the button's size.
    base->SetArea(CREGION(0, 0, size.x, size.y));
    CView::SetAreaSize(size);
}

void CScalableButton::OnMouseMove(EVENT_DATA* event)
{
    CButton::OnMouseMove(event);
    if (isPassingPointer()) {
        g_pBtlSceneManager->OnMouseMove(event);
    }
}

void CScalableButton::OnMouseLeftUp(EVENT_DATA* event)
{
    CButton::OnMouseLeftUp(event);
    // Asked only after the button has handled the event, so a change made by that handling already
    // counts.
    if (isPassingPointer()) {
        g_pBtlSceneManager->OnMouseLeftUp(event);
    }
}

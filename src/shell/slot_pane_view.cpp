// The save-slot pane's drawing: frame, texts, face and minimap from the pane record.
#include "shell/slot_pane_view.h"

#include "startup/newgame/newgame_view_parts.h"
#include "startup/startup_util.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/quor_surface.h"
#include "ui/panes/di_minimap_view.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"

namespace slot_pane_view {

// Where text item sits: the date, the difficulty, then label and value rows.
CREGION TextArea(int32_t item)
{
    if (item == CSlotInfoPane::TEXT_DATE) {
        return CSlotPaneView::kDateArea;
    }
    if (item == CSlotInfoPane::TEXT_DIFFICULTY) {
        return CSlotPaneView::kDifficultyArea;
    }
    // Items from TEXT_FORCE_LABEL (2) on alternate label and value, so halving the offset gives
    // the row and its parity the column. TEXT_LIFE (5) has offset 3: row 1, value column, y = 252
    // + 28 = 280. A new pair in the enum must keep this order.
    const int32_t row = (item - CSlotInfoPane::TEXT_FORCE_LABEL) / 2;
    const bool label = (item - CSlotInfoPane::TEXT_FORCE_LABEL) % 2 == 0;
    const int32_t y = CSlotPaneView::kRowTop + row * CSlotPaneView::kRowStep;
    return label ? CREGION(CSlotPaneView::kLabelX, y, CSlotPaneView::kLabelWidth, CSlotPaneView::kRowHeight)
                 : CREGION(CSlotPaneView::kValueX, y, CSlotPaneView::kValueWidth, CSlotPaneView::kRowHeight);
}

bool isLabel(int32_t item)
{
    // The lower bound matters: the date is item 0, and (0 - 2) % 2 is 0, so parity alone would
    // colour it as a label.
    return item >= CSlotInfoPane::TEXT_FORCE_LABEL && (item - CSlotInfoPane::TEXT_FORCE_LABEL) % 2 == 0;
}

}  // namespace slot_pane_view

CSlotPaneView::~CSlotPaneView() { Release(); }

bool CSlotPaneView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                           ovra::IMemoryAllocator* allocator, CSlotInfoPane& pane)
{
    using namespace newgame_parts;
    // Kept because Release gives the items back through the same allocator.
    m_pAllocator = pWidgetAllocator(allocator);
    m_pPane = &pane;
    const bool made = CView::Create(id, priority, region, parent, m_pAllocator);
    LoadDialogParts(kFrameGroup, 1);
    LoadDialogParts(kFaceFrameGroup, 1);
    m_pcFrame = pMakePartSprite(this, m_pAllocator, CREGION(0, 0, region.width, region.height), priority,
                                kFrameParts[0], kFrameParts[1]);
    // A margin of 4 on each side of the face: 136 by 168 at (16, 48). Priorities rise from pane
    // frame to face frame to face and texts.
    const CREGION faceFrame(kFaceArea.x - 4, kFaceArea.y - 4, kFaceArea.width + 8, kFaceArea.height + 8);
    m_pcFaceFrame =
        pMakePartSprite(this, m_pAllocator, faceFrame, priority + 1, kFaceFrameParts[0], kFaceFrameParts[1]);
    LoadDialogParts(kFaceFrameGroup, 0);
    LoadDialogParts(kFrameGroup, 0);
    m_pcFace = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, CNPOINT(kFaceArea.x, kFaceArea.y),
                                         CNPOINT(kFaceArea.width, kFaceArea.height), priority + 2);
    for (int32_t item = 0; item < CSlotInfoPane::TEXT_NUM; ++item) {
        m_apcText[item] = pMakeText(this, m_pAllocator, slot_pane_view::TextArea(item), priority + 2);
    }
    m_pcMinimap = pNewWidgetObject<CDIMinimapView>(m_pAllocator);
    if (m_pcMinimap != nullptr) {
        m_pcMinimap->Create(id + kMinimapIdOffset, priority + kMinimapPriority, kMapArea, this, m_pAllocator, 1);
        AddView(m_pcMinimap);
        // SetMinimap only stores the pointer, so the map gets its city colours at the record's
        // next Show, not here.
        pane.SetMinimap(m_pcMinimap);
    }
    ShowItems(0);
    // Tells only whether the base view was made, not the items.
    return made;
}

void CSlotPaneView::Release()
{
    using newgame_parts::Drop;
    // The record must forget the minimap before it is destroyed below, or its next Show would call
    // into a dead object. With m_pPane null, Draw does nothing and SetVisible hides the items.
    if (m_pPane != nullptr) {
        m_pPane->SetMinimap(nullptr);
        m_pPane = nullptr;
    }
    Drop(m_pcFrame, m_pAllocator);
    Drop(m_pcFaceFrame, m_pAllocator);
    Drop(m_pcFace, m_pAllocator);
    for (CFontSprite*& text : m_apcText) {
        Drop(text, m_pAllocator);
    }
    if (m_pcMinimap != nullptr) {
        DelView(m_pcMinimap);
        m_pcMinimap->Destroy();
        DeleteWidgetObject(m_pcMinimap, m_pAllocator);
    }
}

void CSlotPaneView::Destroy()
{
    Release();
    CView::Destroy();
}

CFontSprite* CSlotPaneView::pcGetText(CSlotInfoPane::EText item) const
{
    // The unsigned cast lets one comparison reject negative items as well as those from TEXT_NUM
    // up.
    return static_cast<uint32_t>(item) < static_cast<uint32_t>(CSlotInfoPane::TEXT_NUM) ? m_apcText[item] : nullptr;
}

void CSlotPaneView::Draw()
{
    if (m_pPane == nullptr) {
        return;
    }
    const CSlotInfoPane& pane = *m_pPane;
    // Runs for a hidden record too: its texts are then empty strings, which replace those of the
    // slot drawn before.
    for (int32_t item = 0; item < CSlotInfoPane::TEXT_NUM; ++item) {
        newgame_parts::DrawText(m_apcText[item], pane.pcGetText(static_cast<CSlotInfoPane::EText>(item)),
                                TEXT_LOCATE_LEFT,
                                static_cast<EFontColor>(slot_pane_view::isLabel(item) ? kLabelColour : kValueColour));
    }
    // Worked out afresh on each Draw, and before ShowItems, which reads it to decide on the face
    // sprite.
    m_bFaceShown = false;
    if (m_pcFace != nullptr && m_pcFace->pGetOwnSurface() != nullptr) {
        CQuorSurface* surface = m_pcFace->pGetOwnSurface();
        // Cleared before any copy, so a slot without a face does not keep the previous ruler's
        // picture.
        surface->DrawFillClear(0);
        if (CQuorSurface* face = pane.pcGetFaceSurface(); face != nullptr) {
            // The record holds edges while CREGION takes position and size: left 128 and right 256
            // would give a width of 128.
            const tagRECT& r = pane.rcGetFace();
            LayoutHelper::DrawSurface(surface, face, CREGION(r.left, r.top, r.right - r.left, r.bottom - r.top),
                                      CREGION(0, 0, kFaceArea.width, kFaceArea.height), 255,
                                      static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
            m_bFaceShown = true;
        }
        surface->SetFlag(CQuorSurface::kFlagUpdate);
    }
    // Needs both the record and this view to be shown, so drawing a hidden view updates its items
    // without revealing them.
    ShowItems(pane.isShown() && isVisible() ? 1 : 0);
}

void CSlotPaneView::ShowItems(int32_t visible)
{
    using newgame_parts::Show;
    Show(m_pcFrame, visible);
    Show(m_pcFaceFrame, visible);
    Show(m_pcFace, visible != 0 && m_bFaceShown ? 1 : 0);
    for (CFontSprite* text : m_apcText) {
        Show(text, visible);
    }
    // The record's own Show also switches the minimap, without regard to this view; this call
    // brings it back in step with the other items.
    Show(m_pcMinimap, visible);
}

void CSlotPaneView::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    // Texts and face appear as the last Draw left them, so a changed record needs a Draw as well.
    ShowItems(visible != 0 && m_pPane != nullptr && m_pPane->isShown() ? 1 : 0);
}

bool CSlotPaneView::bAddToManager()
{
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcFrame), static_cast<CQuorSprite*>(m_pcFaceFrame),
                                static_cast<CQuorSprite*>(m_pcFace)}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    for (CFontSprite* text : m_apcText) {
        if (text != nullptr) {
            text->bAddToManager();
        }
    }
    return CView::bAddToManager();
}

bool CSlotPaneView::bRemoveFromManager()
{
    // Must cover the same items as bAddToManager; a sprite added to one loop belongs in the other.
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcFrame), static_cast<CQuorSprite*>(m_pcFaceFrame),
                                static_cast<CQuorSprite*>(m_pcFace)}) {
        if (sprite != nullptr) {
            sprite->bRemoveFromManager();
        }
    }
    for (CFontSprite* text : m_apcText) {
        if (text != nullptr) {
            text->bRemoveFromManager();
        }
    }
    return CView::bRemoveFromManager();
}

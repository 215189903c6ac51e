// The colour chooser of the customisation scene: the frame, the two arrows shown while it has the
// focus, the eight panels and the moves between them.
#include "online/scenes/color_select_view.h"

#include "startup/newgame/newgame_view_parts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/event_record.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/widget_alloc.h"

// ======== a panel ========

bool CColorPanel::bCreate(int32_t index, const CNPOINT& pos, uint32_t priority, CField* parent,
                          ovra::IMemoryAllocator* allocator)
{
    // An index out of range becomes 0, so that the lookup in kPart in Draw stays inside the table.
    m_nIndex = index < 0 || index >= CColorSelectView::kColours ? 0 : index;
    m_pPanelAllocator = allocator;
    return bInitialize(pos, priority, CNPOINT(kSize, kSize), parent, nullptr, nullptr, nullptr, 0, 0, allocator, 1);
}

void CColorPanel::Draw(bool chosen)
{
    m_nChosen = chosen ? 1 : 0;
    const int32_t part = kPart[m_nChosen][m_nIndex];
    CQuorSurface* surface = pGetOwnSurface();
    // Redraws only when the part differs from the one on the surface, which lets the chooser call
    // Draw on every panel after any change.
    if (surface == nullptr || part == m_nPartDrawn) {
        return;
    }
    surface->DrawFillClear(0);
    LayoutHelper::LoadParts(static_cast<EG1T>(kPartGroup), 1);
    LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(part), surface, CREGION(0, 0, kSize, kSize),
                                        static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(1));
    LayoutHelper::LoadParts(static_cast<EG1T>(kPartGroup), 0);
    // Recorded only after drawing: a call that found no surface leaves the old value, so a later
    // call still draws.
    m_nPartDrawn = part;
}

// ======== the chooser ========

CColorSelectView::~CColorSelectView() { CColorSelectView::Destroy(); }

void CColorSelectView::Create(uint32_t id, uint32_t priority, const CNPOINT& position, CField* parent,
                              ovra::IMemoryAllocator* allocator)
{
    CView::Create(id, priority, CREGION(position.x, position.y, kSize.x, kSize.y), parent, allocator);
    // The view's own allocator comes first; the argument serves only when the view has none.
    ovra::IMemoryAllocator* a = pGetAllocator() != nullptr ? pGetAllocator() : allocator;
    // The frame takes the priority one above the view's, the arrows and panels two above.
    const uint32_t q = uiGetPriority();
    LayoutHelper::LoadParts(static_cast<EG1T>(kFrameGroup), 1);
    m_apcSprite[0] = newgame_parts::pMakePartSprite(this, a, CREGION(0, 0, kSize.x, kSize.y), q + 1, 667, 675);
    LayoutHelper::LoadParts(static_cast<EG1T>(kFrameGroup), 0);
    LayoutHelper::LoadParts(static_cast<EG1T>(CColorPanel::kPartGroup), 1);
    m_apcSprite[1] = newgame_parts::pMakePartSprite(this, a, CREGION(10, 4, 20, 28), q + 2, 1009, 0);
    m_apcSprite[2] = newgame_parts::pMakePartSprite(this, a, CREGION(410, 4, 20, 28), q + 2, 1010, 0);
    LayoutHelper::LoadParts(static_cast<EG1T>(CColorPanel::kPartGroup), 0);
    newgame_parts::Show(m_apcSprite[0], 1);
    // The arrows start hidden; OnSetFocus shows them.
    newgame_parts::Show(m_apcSprite[1], 0);
    newgame_parts::Show(m_apcSprite[2], 0);
    for (int32_t i = 0; i < kColours; ++i) {
        CColorPanel* panel = pNewWidgetObject<CColorPanel>(a);
        // Panels stand 44 apart from x 52: panel 0 at 52, panel 1 at 96, panel 7 at 360.
        if (panel != nullptr && !panel->bCreate(i, CNPOINT(52 + 44 * i, 3), q + 2, this, a)) {
            DeleteWidgetObject(panel, a);
        }
        m_apcPanel[i] = panel;
    }
    DrawPanels();
    m_nCreated = 1;
}

// Visits the frame, the arrows and then the panels through their common base. Empty slots are
// passed on as null, so f has to check its argument.
template <class F>
void CColorSelectView::ForEachSprite(F&& f)
{
    for (CImageSprite* sprite : m_apcSprite) {
        f(static_cast<CQuorSprite*>(sprite));
    }
    for (CColorPanel* panel : m_apcPanel) {
        f(static_cast<CQuorSprite*>(panel));
    }
}

void CColorSelectView::Destroy()
{
    // Fetched first, because the sprites and panels are given back through it before the base view
    // is destroyed.
    ovra::IMemoryAllocator* a = pGetAllocator();
    for (CImageSprite*& sprite : m_apcSprite) {
        newgame_parts::Drop(sprite, a);
    }
    for (CColorPanel*& panel : m_apcPanel) {
        newgame_parts::Drop(panel, a);
    }
    m_nCreated = 0;
    CView::Destroy();
}

// Sets the choice without sound or report, unlike Move: the parent gets no event for a choice made
// here. An index out of range selects 0.
void CColorSelectView::SetIndex(int32_t index)
{
    m_nIndex = index < 0 || index >= kColours ? 0 : index;
    DrawPanels();
}

void CColorSelectView::DrawPanels()
{
    for (int32_t i = 0; i < kColours; ++i) {
        if (m_apcPanel[i] != nullptr) {
            // After a move only the panel left and the panel entered change their part, so the
            // others return early from Draw.
            m_apcPanel[i]->Draw(i == m_nIndex);
        }
    }
}

void CColorSelectView::Report()
{
    // A hidden view sends nothing, though Move has already changed the index by then.
    if (!isVisible()) {
        return;
    }
    SEventRecord record{};
    record.nType = SEventRecord::kTypePush;
    record.uiId = uiGetId();
    record.uiTime = CWindowSystem::uiGetClockMs();
    record.dwParam = static_cast<uint32_t>(m_nIndex);
    CallEventHandleParent(record);
}

// One step left (-1) or right (1). A fresh press wraps round at the ends, while a held button
// stops there, so that holding it does not run round in circles. In every case the base view's
// handler gets the event last and gives the result.
int32_t CColorSelectView::Move(int32_t direction, uint32_t padFlag, EVENT_DATA* event)
{
    const auto passOn = [&] { return direction < 0 ? CView::on_ll_rdown(event) : CView::on_lr_rdown(event); };
    const int32_t edge = direction < 0 ? 0 : kColours - 1;
    // Without an event or its repeat flags the press counts as a fresh one.
    const bool repeating = event != nullptr && event->pdwRepeat != nullptr && (*event->pdwRepeat & padFlag) != 0;
    if (m_nIndex == edge && repeating) {
        return passOn();
    }
    // Adding kColours keeps the left side of % from going negative. With eight colours, left from
    // 0 gives (0 - 1 + 8) % 8 = 7, and right from 7 gives (7 + 1 + 8) % 8 = 0.
    m_nIndex = (m_nIndex + direction + kColours) % kColours;
    PlayDialogSE(kMoveSe);
    DrawPanels();
    // Sent after the index and panels are up to date, so the parent's handler finds the new choice
    // in place.
    Report();
    return passOn();
}

int32_t CColorSelectView::on_ll_rdown(EVENT_DATA* event) { return Move(-1, WIDGET_PADFLAG_LL, event); }

int32_t CColorSelectView::on_lr_rdown(EVENT_DATA* event) { return Move(1, WIDGET_PADFLAG_LR, event); }

void CColorSelectView::OnSetFocus()
{
    newgame_parts::Show(m_apcSprite[1], 1);
    newgame_parts::Show(m_apcSprite[2], 1);
    DrawPanels();
    CView::OnSetFocus();
}

void CColorSelectView::OnKillFocus()
{
    newgame_parts::Show(m_apcSprite[1], 0);
    newgame_parts::Show(m_apcSprite[2], 0);
    DrawPanels();
    CView::OnKillFocus();
}

void CColorSelectView::SetVisible(int32_t visible)
{
    newgame_parts::Show(m_apcSprite[0], visible);
    for (CColorPanel* panel : m_apcPanel) {
        newgame_parts::Show(panel, visible);
    }
    // Showing the view brings the arrows back only if it holds the focus at that moment; hiding it
    // hides them whatever the focus.
    const int32_t arrows = visible != 0 && g_WindowSystem.pGetFocusView() == this ? 1 : 0;
    newgame_parts::Show(m_apcSprite[1], arrows);
    newgame_parts::Show(m_apcSprite[2], arrows);
    CView::SetVisible(visible);
}

bool CColorSelectView::bAddToManager()
{
    // The sprites are registered one by one before the view itself; a slot whose creation failed
    // is passed over.
    ForEachSprite([](CQuorSprite* sprite) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    });
    return CView::bAddToManager();
}

bool CColorSelectView::bRemoveFromManager()
{
    ForEachSprite([](CQuorSprite* sprite) {
        if (sprite != nullptr) {
            sprite->bRemoveFromManager();
        }
    });
    return CView::bRemoveFromManager();
}

// The save and load dialogs' slot screen: lines, tabs, pane, pad ring and the slide's placing.
#include "shell/save_slot_screen.h"

#include <cstdio>

#include "shell/slot_pane_view.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/input_script.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_str_button.h"

namespace save_slot_screen {

// Font colours of the lines' six states and of the tabs'.
constexpr int32_t kLineColours[6] = {78, 80, 81, 79, 79, 81};
constexpr int32_t kTabColours[6] = {37, 37, 38, 38, 37, 37};
constexpr CREGION kLineText{24, 0, 484, 76};
constexpr CREGION kTabText{0, 0, 104, 48};
constexpr uint32_t kControlPriority = 16;

// The unsigned comparison tests both ends at once: -1 turns into 4294967295 and fails just as 15
// does.
bool isSlot(int32_t slot) { return static_cast<uint32_t>(slot) < static_cast<uint32_t>(CSaveLoad::kSlotNum); }

// Takes (load 1) or releases (0) the groups of the slot lines' states.
void LineParts(int32_t load)
{
    for (const int32_t group : CSaveSlotScreen::kLineGroups) {
        LoadDialogParts(group, load);
    }
}

// Gives a line's place from its row within its page, so slots 2, 7 and 12 all land on row 2. The
// pages lie on top of each other at rest, and visibility alone decides which one is seen; dx
// shifts a line sideways during a slide.
CREGION LineArea(int32_t slot, int32_t dx)
{
    const int32_t row = slot % kSaveSlotsPerPage;
    return CREGION(CSaveSlotScreen::kListX + dx, CSaveSlotScreen::kListTop + row * CSaveSlotScreen::kRowStep,
                   CSaveSlotScreen::kLineWidth, CSaveSlotScreen::kLineHeight);
}

// Taking the colours as a reference to an array of exactly six makes a table of another length
// fail to compile.
void Colour(CQuorStrButton* button, const int32_t (&colours)[6])
{
    button->SetFontColor(static_cast<EFontColor>(colours[0]), static_cast<EFontColor>(colours[1]),
                         static_cast<EFontColor>(colours[2]), static_cast<EFontColor>(colours[3]),
                         static_cast<EFontColor>(colours[4]), static_cast<EFontColor>(colours[5]));
}

}  // namespace save_slot_screen

CSaveSlotScreen::~CSaveSlotScreen() { Release(); }

// Builds the base view first, because the children are added to it, then the tabs, lines and pane.
// The answer is the base view's alone: a child that could not be allocated is passed over, and the
// other methods check for null before they use one.
bool CSaveSlotScreen::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                             ovra::IMemoryAllocator* allocator, CSlotInfoPane& pane)
{
    // Besides serving the children, this pointer marks the screen as created: Release does nothing
    // while it is null.
    m_pAllocator = pWidgetAllocator(allocator);
    m_bListening = false;
    const bool made = CView::Create(id, priority, region, parent, m_pAllocator);
    // The line states' parts are held only while the children are made and given back at the end;
    // SetLine takes them again for its own drawing.
    save_slot_screen::LineParts(1);
    CreateTabs();
    CreateLines();
    m_pcPane = pNewWidgetObject<CSlotPaneView>(m_pAllocator);
    if (m_pcPane != nullptr) {
        m_pcPane->Create(id + kPaneIdOffset, priority + 1, kPaneArea, this, m_pAllocator, pane);
        AddView(m_pcPane);
    }
    save_slot_screen::LineParts(0);
    return made;
}

void CSaveSlotScreen::CreateTabs()
{
    using namespace save_slot_screen;
    m_pcTabGroup = pNewWidgetObject<CGroupButton>(m_pAllocator);
    if (m_pcTabGroup == nullptr) {
        return;
    }
    m_pcTabGroup->Create(uiGetPriority() + kControlPriority, kTabGroupArea, kSaveSlotPageNum, GBMODE_RADIO, this,
                         m_pAllocator);
    AddView(m_pcTabGroup);
    for (int32_t page = 0; page < kSaveSlotPageNum; ++page) {
        CQuorStrButton* tab = pNewWidgetObject<CQuorStrButton>(m_pAllocator);
        if (tab == nullptr) {
            continue;
        }
        tab->Create(uiGetId() + kTabId + static_cast<uint32_t>(page), uiGetPriority() + kControlPriority,
                    CREGION(page * kTabStep, 0, kTabWidth, kTabGroupArea.height), m_pcTabGroup, m_pAllocator);
        LayoutHelper::SetButtonMultiParts(tab, DialogPart(kTabPart));
        tab->SetFontType(static_cast<EFontType>(2));
        Colour(tab, kTabColours);
        tab->SetPushSE(kTabSound);
        // "%2d~%2d": the first and last slot of the page, 1-based.
        char caption[32];
        // With five slots to a page, page 1 gives 1 * 5 + 1 = 6 and (1 + 1) * 5 = 10.
        std::snprintf(caption, sizeof(caption), "%2d\x81\x60%2d", static_cast<int>(page * kSaveSlotsPerPage + 1),
                      static_cast<int>((page + 1) * kSaveSlotsPerPage));
        tab->SetString(caption, &kTabText, TEXT_LOCATE_CENTER);
        m_pcTabGroup->AddButton(tab);
        m_apcTab[page] = tab;
    }
}

void CSaveSlotScreen::CreateLines()
{
    using namespace save_slot_screen;
    // The lines of all pages are made here, each at its resting place; ShowPage later picks the
    // page that is seen and enabled.
    for (int32_t slot = 0; slot < CSaveLoad::kSlotNum; ++slot) {
        CQuorStrButton* line = pNewWidgetObject<CQuorStrButton>(m_pAllocator);
        if (line == nullptr) {
            continue;
        }
        line->Create(uiGetId() + kSlotId + static_cast<uint32_t>(slot), uiGetPriority() + kControlPriority,
                     LineArea(slot, 0), this, m_pAllocator);
        LayoutHelper::SetButtonMultiParts(line, DialogPart(kLinePart));
        line->SetFontType(static_cast<EFontType>(0));
        Colour(line, kLineColours);
        line->SetPushedOffset(CNPOINT(0, 0));
        // The pad's decide acts on its press: a pointer that moves off the line meanwhile does not
        // swallow it.
        line->SetViewFlag(CButton::kFlagDecideOnPress, true);
        AddView(line);
        m_apcLine[slot] = line;
    }
    // Each page's five lines are a ring for the pad: up from the first goes to the last, down from the
    // last to the first.
    for (int32_t slot = 0; slot < CSaveLoad::kSlotNum; ++slot) {
        // Rounds down to the page's first slot: slot 7 gives 7 - 2 = 5, so its ring is slots 5 to
        // 9 and its own index in it is 2. This needs a second loop because a ring refers to lines
        // that come after the current one.
        const int32_t first = slot - slot % kSaveSlotsPerPage;
        AddPadInfoLoopArray(m_apcLine[slot], slot % kSaveSlotsPerPage, reinterpret_cast<CView**>(&m_apcLine[first]),
                            kSaveSlotsPerPage, 1);
    }
}

void CSaveSlotScreen::Release()
{
    // Destroy and the destructor both come here, so the second call must find nothing left to do.
    if (m_pAllocator == nullptr) {
        return;
    }
    // The focus is taken away before the lines go, otherwise the window system would keep pointing
    // at a deleted view. A focus outside this screen's lines is left alone.
    if (CView* focus = g_WindowSystem.pGetFocusView(); focus != nullptr && nGetFocusSlot() >= 0) {
        g_WindowSystem.SetFocusView(nullptr, 1);
    }
    for (CQuorStrButton*& line : m_apcLine) {
        if (line != nullptr) {
            DelView(line);
            line->Destroy();
            DeleteWidgetObject(line, m_pAllocator);
        }
    }
    // The tabs go before their group, since each one has to be taken out of a group that still
    // exists.
    for (CQuorStrButton*& tab : m_apcTab) {
        if (tab != nullptr) {
            if (m_pcTabGroup != nullptr) {
                m_pcTabGroup->DelButton(tab);
            }
            tab->Destroy();
            DeleteWidgetObject(tab, m_pAllocator);
        }
    }
    if (m_pcTabGroup != nullptr) {
        DelView(m_pcTabGroup);
        m_pcTabGroup->Destroy();
        DeleteWidgetObject(m_pcTabGroup, m_pAllocator);
    }
    if (m_pcPane != nullptr) {
        DelView(m_pcPane);
        m_pcPane->Destroy();
        DeleteWidgetObject(m_pcPane, m_pAllocator);
    }
    // Cleared last, because every deletion above still needs it.
    m_pAllocator = nullptr;
}

void CSaveSlotScreen::Destroy()
{
    // The children are detached while the base view is still intact, so this comes before the
    // base's Destroy.
    Release();
    CView::Destroy();
}

CQuorStrButton* CSaveSlotScreen::pcGetLine(int32_t slot) const
{
    return save_slot_screen::isSlot(slot) ? m_apcLine[slot] : nullptr;
}

CQuorStrButton* CSaveSlotScreen::pcGetTab(int32_t page) const
{
    return static_cast<uint32_t>(page) < static_cast<uint32_t>(kSaveSlotPageNum) ? m_apcTab[page] : nullptr;
}

int32_t CSaveSlotScreen::nGetFocusSlot() const
{
    const CView* focus = g_WindowSystem.pGetFocusView();
    for (int32_t slot = 0; slot < CSaveLoad::kSlotNum; ++slot) {
        // Without the null test, having no focus at all would match a line that could not be made
        // and report its slot.
        if (focus != nullptr && focus == m_apcLine[slot]) {
            return slot;
        }
    }
    return -1;
}

void CSaveSlotScreen::SetLine(int32_t slot, const char* text, bool pushable)
{
    CQuorStrButton* line = pcGetLine(slot);
    if (line == nullptr) {
        return;
    }
    m_abPushable[slot] = pushable;
    save_slot_screen::LineParts(1);
    line->SetString(text, &save_slot_screen::kLineText, TEXT_LOCATE_LEFT);
    line->SetPushable(pushable ? 1 : 0);
    line->DrawView();
    save_slot_screen::LineParts(0);
}

void CSaveSlotScreen::SelectTab(int32_t page)
{
    CQuorStrButton* tab = pcGetTab(page);
    if (tab == nullptr || m_pcTabGroup == nullptr) {
        return;
    }
    // The tab selected until now is put back to normal and redrawn before the group's selection
    // changes, as the group could no longer name it afterwards. Selecting the same tab again skips
    // this.
    if (CButton* before = m_pcTabGroup->pcGetSelected(); before != nullptr && before != tab) {
        before->SetNormal();
        before->DrawView();
    }
    m_pcTabGroup->SetSelect(tab, 0);
    tab->DrawView();
}

// Puts the screen at rest on one page, and is also what ends a slide: it undoes the offsets,
// enables the page's lines again and brings the pane back. For page 1, slots 5 to 9 are enabled
// and the others hidden and disabled.
void CSaveSlotScreen::ShowPage(int32_t page)
{
    // Remembered even while the screen is hidden, so that SetVisible can bring up the right page
    // later.
    m_nShownPage = page;
    const bool shown = isVisible();
    for (int32_t slot = 0; slot < CSaveLoad::kSlotNum; ++slot) {
        CQuorStrButton* line = m_apcLine[slot];
        if (line == nullptr) {
            continue;
        }
        const bool here = slot / kSaveSlotsPerPage == page;
        line->SetArea(save_slot_screen::LineArea(slot, 0));
        line->SetVisible(here && shown ? 1 : 0);
        // Enabling does not depend on the screen being visible, unlike the line above, so
        // FocusSlot accepts a line of this page even before the screen is shown.
        line->SetEnable(here ? 1 : 0);
    }
    SelectTab(page);
    DrawPane();
}

// Places one step of a slide, with the lines of both pages visible at the caller's offsets. The
// remembered page is not changed here, so the caller has to finish with ShowPage.
void CSaveSlotScreen::ShowSlide(int32_t from, int32_t to, const int32_t (&offsets)[CSaveLoad::kSlotNum])
{
    const bool shown = isVisible();
    for (int32_t slot = 0; slot < CSaveLoad::kSlotNum; ++slot) {
        CQuorStrButton* line = m_apcLine[slot];
        if (line == nullptr) {
            continue;
        }
        const int32_t page = slot / kSaveSlotsPerPage;
        const bool moving = page == from || page == to;
        line->SetArea(save_slot_screen::LineArea(slot, offsets[slot]));
        line->SetVisible(moving && shown ? 1 : 0);
        // Disabled lines are refused by FocusSlot, so the focus cannot be put on a moving line
        // through it.
        line->SetEnable(0);
    }
    SelectTab(to);
    if (m_pcPane != nullptr) {
        m_pcPane->SetVisible(0);
    }
}

void CSaveSlotScreen::FocusSlot(int32_t slot)
{
    if (CQuorStrButton* line = pcGetLine(slot); line != nullptr && line->isEnable()) {
        g_WindowSystem.SetFocusView(line, 0);
    }
}

void CSaveSlotScreen::DrawPane()
{
    if (m_pcPane != nullptr) {
        m_pcPane->SetVisible(isVisible() ? 1 : 0);
        m_pcPane->Draw();
    }
}

void CSaveSlotScreen::SetVisible(int32_t visible)
{
    // The base goes first because ShowPage reads isVisible to decide whether the lines and the
    // pane appear.
    CView::SetVisible(visible);
    if (visible != 0) {
        ShowPage(m_nShownPage);
    }
}

void CSaveSlotScreen::Update(float seconds)
{
    CView::Update(seconds);
    // The flag lets this through once per Create: the input script hears of the slots on the first
    // update that finds a line focused, and later focus changes are not reported.
    if (!m_bListening && nGetFocusSlot() >= 0) {
        m_bListening = true;
        input_script::ReachPoint(input_script::kPointSlots);
    }
}

bool CSaveSlotScreen::bAddToManager() { return CView::bAddToManager(); }

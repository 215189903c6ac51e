// The pull-down button and the radio button view. The list opens above or below its button with its
// lines at the 30-pixel pitch (at most 63), is chosen by the pad and by the pointer, and a cancel
// leaves the caption; a line that cannot be chosen narrates why and cannot decide. The radio options
// are selected by a click on the indicator or on the caption, the lower slot winning where two overlap;
// slots past 31 reuse slot 0 and the indicators show the list lines' check-box parts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ui/dialogs/pull_down_button.h"
#include "ui/dialogs/radio_button_view.h"
#include "ui/widgets/sprite_kinds.h"
#include "modal_script_fixture.h"

namespace pull_down_radio_test {

// The screen behind the controls: it keeps the last narration handed up to it.
class CNarratedView : public CView {
public:
    void DrawNarration(const char* text) override { m_strNarration = text != nullptr ? text : ""; }
    std::string m_strNarration;
};

class PullDownRadioTest : public modal_script_fixture::ModalScriptFixture {
protected:
    void SetUp() override
    {
        ModalScriptFixture::SetUp();
        m_Parent.Create(1, 0x100, CREGION(0, 0, 1280, 720), nullptr, &m_Heap);
        m_uiHeapBefore = m_Heap.GetUsedSize();
    }
    void TearDown() override
    {
        g_WindowSystem.SetPointerCursor(0, CNPOINT());
        m_Parent.Destroy();
        ModalScriptFixture::TearDown();
    }
    static CPullDownWindow* List() { return dynamic_cast<CPullDownWindow*>(g_WindowSystem.pGetModalView()); }
    static std::string FocusLine()
    {
        CPullDownWindow* list = List();
        for (int32_t i = 0; list != nullptr && i < list->nGetLineCount(); ++i) {
            if (g_WindowSystem.pGetFocusView() == list->pcGetLine(i)) {
                return std::to_string(i);
            }
        }
        return "-";
    }
    static void Click(CView* view)
    {
        ASSERT_NE(view, nullptr);
        EVENT_DATA event{};
        const CNPOINT corner = view->ptGetAreaPosAbs();
        event.ptPos = CNPOINT(corner.x + 10, corner.y + 10);
        view->OnMouseLeftDown(&event);
        view->OnMouseLeftUp(&event);
    }
    CNarratedView m_Parent;
};

// The list's region relative to its button: above, it ends at y 33 and its lines start 119 above the
// button; below, its first line leaves the top row to the button. A count of 70 shows 63 lines.
TEST_F(PullDownRadioTest, TheListOpensAboveOrBelowTheButton)
{
    const char* texts[70] = {};
    for (const char*& text : texts) {
        text = "Line";
    }
    struct SCase {
        const char* pszName;
        int32_t nBelow;
        int32_t nCount;
        int32_t* pnWidth;
        CREGION rgList;
        int32_t nLines;
        int32_t nFirstLineY;
        int32_t nLastLineY;
    };
    int32_t wide = 300;
    const SCase cases[] = {
        {"4 above", 0, 4, nullptr, CREGION(0, 1 - 4 * 30, 160, 152), 4, 0, 90},
        {"4 below", 1, 4, nullptr, CREGION(0, 3, 160, 152), 4, 30, 120},
        {"1 above, wider", 0, 1, &wide, CREGION(0, -29, 300, 62), 1, 0, 0},
        {"70 below", 1, 70, nullptr, CREGION(0, 3, 160, 70 * 30 + 32), 63, 30, 62 * 30 + 30},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CPullDownButton button;
        button.Create(0x20, 0x300, CREGION(400, 500, 160, 36), c.nBelow, &m_Parent, &m_Heap, 1);
        const CREGION region = button.rgListRegion(c.nCount, c.pnWidth);
        EXPECT_EQ(region, c.rgList);
        CPullDownWindow list;
        list.Create(texts, nullptr, c.nCount, region, c.nBelow, 0x20 + 4096, 0x300 - 1, &button, &m_Heap);
        ASSERT_EQ(list.nGetLineCount(), c.nLines);
        EXPECT_EQ(list.pcGetLine(0)->rcGetArea(), CREGION(0, c.nFirstLineY, region.width, 32));
        EXPECT_EQ(list.pcGetLine(c.nLines - 1)->rcGetArea().y, c.nLastLineY);
        EXPECT_EQ(list.pcGetLine(c.nLines - 1)->uiGetId(), 0x20u + 4096u + static_cast<uint32_t>(c.nLines));
        EXPECT_EQ(g_WindowSystem.pGetFocusView(), list.pcGetLine(0));
        EXPECT_EQ(list.ptGetAreaPosAbs(), CNPOINT(400 + region.x, 500 + region.y));
        g_WindowSystem.SetFocusView(nullptr, 1);
        list.bRemoveFromManager();
        list.Destroy();
        button.Destroy();
    }
    CPullDownWindow empty;
    empty.Create(nullptr, nullptr, 3, CREGION(0, 0, 100, 100), 0, 9, 9, nullptr, &m_Heap);
    EXPECT_EQ(empty.nGetLineCount(), 0);
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

// Chosen by the pad (down twice, then the decide), by the pointer, and cancelled: the caption follows
// a choice and stays after the cancel. Records: the line that cannot be chosen narrates its reason
// under the focus, and a click on it decides nothing.
TEST_F(PullDownRadioTest, APullDownChosenByPadAndByPointer)
{
    const char* texts[] = {"Foot", "Horse", "Bow", "Siege"};
    CPullDownButton button;
    button.Create(0x20, 0x300, CREGION(400, 500, 160, 36), 0, &m_Parent, &m_Heap, 1);
    button.SetString("Kind", nullptr, TEXT_LOCATE_CENTER);
    int32_t chosen = Run("wait 2\npress DOWN\nwait 2\npress DOWN\nwait 2\npress A\nwait 4\n",
                         [&] { return button.nOpenPullDown(texts, 4, nullptr); });
    EXPECT_EQ(chosen, 2);
    EXPECT_STREQ(button.pszGetString(), "Bow");
    chosen = Run("wait 10\n", [&] { return button.nOpenPullDown(texts, 4, nullptr); },
                 {{2, [] { Click(List()->pcGetLine(3)); }}});
    EXPECT_EQ(chosen, 3);
    EXPECT_STREQ(button.pszGetString(), "Siege");
    chosen = Run("wait 2\npress DOWN\nwait 2\npress B\nwait 4\n", [&] { return button.nOpenPullDown(texts, 4, nullptr); });
    EXPECT_EQ(chosen, -1);
    EXPECT_STREQ(button.pszGetString(), "Siege");
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);

    _SPullDownData lines[3];
    std::memset(lines, 0, sizeof(lines));
    const char* names[] = {"North", "South", "East"};
    for (int32_t i = 0; i < 3; ++i) {
        lines[i].text = names[i];
        lines[i].pushable = i != 1 ? 1 : 0;
        std::strcpy(lines[i].narration, "Take this road");
        std::strcpy(lines[i].offNarration, "The road is closed");
    }
    std::string narration;
    std::string focus;
    chosen = Run("wait 2\npress DOWN\nwait 4\npress A\nwait 4\npress B\nwait 4\n",
                 [&] { return button.nOpenPullDown(lines, 3, 0, nullptr); },
                 {{4, [&] {
                       focus = FocusLine();
                       narration = m_Parent.m_strNarration;
                       Click(List()->pcGetLine(1));
                   }}});
    EXPECT_EQ(focus, "1");
    EXPECT_EQ(narration, "The road is closed");
    EXPECT_EQ(chosen, -1) << "the closed line decides nothing; the cancel ends the list";
    EXPECT_STREQ(button.pszGetString(), "Siege");
    chosen = Run("wait 10\n", [&] { return button.nOpenPullDown(lines, 3, 1, nullptr); },
                 {{2, [] { Click(List()->pcGetLine(2)); }}});
    EXPECT_EQ(chosen, 2);
    EXPECT_STREQ(button.pszGetString(), "East");
    button.Destroy();
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

// Options placed by the owner, selected by a click on the indicator or on the caption.
TEST_F(PullDownRadioTest, RadioSlotsChosenByIndicatorAndByCaption)
{
    CRadioButtonView view;
    CREGION region(200, 100, 600, 200);
    view.Create(0x50, 0x400, region, &m_Parent, &m_Heap);
    EXPECT_EQ(view.m_nSelected, -1);
    struct SOption {
        CNPOINT ptAt;
        const char* pszCaption;
        uint32_t uiSlot;
    };
    SOption options[] = {
        {{100, 40}, "Male", 3}, {{100, 80}, "Female", 5}, {{300, 40}, "Calm", 40}, {{110, 45}, "Over", 7},
    };
    for (SOption& o : options) {
        view.AddBtn(o.ptAt, o.pszCaption, o.uiSlot);
    }
    EXPECT_TRUE(view.isInUse(0)) << "slot 40 reuses slot 0";
    EXPECT_EQ(view.pGetIndicator(3)->rcGetArea(), CREGION(100, 40, 20, 20));
    EXPECT_EQ(view.pGetCaption(3)->rcGetArea(), CREGION(120, 40, 40, 20));
    EXPECT_EQ(view.pGetCaption(5)->rcGetArea(), CREGION(120, 80, 60, 20));
    EXPECT_EQ(view.m_nSelected, -1);
    view.SelectBtn(9);
    view.SelectBtn(32);
    EXPECT_EQ(view.m_nSelected, -1) << "slots not in use are ignored";

    struct SClick {
        const char* pszName;
        CNPOINT ptPointer;  // on the screen
        int32_t nSelected;
    };
    const SClick clicks[] = {
        {"indicator of 5", CNPOINT(200 + 105, 100 + 85), 5},
        {"caption of 3", CNPOINT(200 + 150, 100 + 50), 3},
        {"caption of 0 (slot 40)", CNPOINT(200 + 330, 100 + 45), 0},
        {"outside every option", CNPOINT(200 + 500, 100 + 150), 0},
        {"3 and 7 overlap: the lower slot wins", CNPOINT(200 + 115, 100 + 50), 3},
        {"the part of 7 outside 3", CNPOINT(200 + 125, 100 + 62), 7},
        {"off the screen", CNPOINT(-5, 50), 7},
    };
    for (const SClick& c : clicks) {
        SCOPED_TRACE(c.pszName);
        g_WindowSystem.SetPointerCursor(1, c.ptPointer);
        SEventRecord record{};
        record.nType = SEventRecord::kTypePush;
        record.uiId = view.uiGetId();
        view.EventHandle(record);
        EXPECT_EQ(view.m_nSelected, c.nSelected);
    }

    // Each selection redraws every indicator in use: the selected one with part 822's picture.
    ClearDrawCalls();
    view.SelectBtn(5);
    int32_t selectedDraws = 0;
    int32_t unselectedDraws = 0;
    for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
        const SDrawCall* call = pGetDrawCall(i);
        if (call->eCall != EDrawCall::DRAW) {
            continue;
        }
        if (call->param.pSource == view.pGetImage(true)) {
            ++selectedDraws;
            EXPECT_EQ(call->pTarget, view.pGetIndicator(5)->pGetOwnSurface());
        } else if (call->param.pSource == view.pGetImage(false)) {
            ++unselectedDraws;
        }
    }
    EXPECT_EQ(selectedDraws, 1);
    EXPECT_EQ(unselectedDraws, 3);
    view.SetVisible(0);
    EXPECT_FALSE(view.pGetCaption(3)->isVisible());
    view.SetVisible(1);
    EXPECT_TRUE(view.pGetCaption(3)->isVisible());
    EXPECT_FALSE(view.pGetCaption(9)->isVisible());
    view.Destroy();
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

}  // namespace pull_down_radio_test

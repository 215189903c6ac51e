// Button groups and tabs: the selection of radio, check and locking groups through clicks and program
// calls, a group that refuses a button past its count, taking a button out, the records of the selected
// button's look; tabs that page their views, refuse a tab past their count, guard an index without a tab
// and give back everything they made.
#include "ui/widgets/group_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/framework/event_record.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/tab.h"
#include "widget_screen_fixture.h"

namespace group_button_test {

// A button that plays nothing.
class CPlainButton : public CButton {
public:
    void PlaySE(int32_t /*id*/) override {}
};

class GroupButtonTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({});
    }
    void TearDown() override
    {
        g_WindowSystem.SetFocusView(nullptr, 1);
        WidgetScreenFixture::TearDown();
    }

    // A click by the decide button on the focused button: the button takes the press, toggles itself
    // on the release and hands the click (a kind-2 record) up to its group.
    static void Click(CButton& button)
    {
        g_WindowSystem.SetFocusView(&button, 0);
        EVENT_DATA event{};
        button.on_rr_down(&event);
        button.on_rr_up(&event);
    }
};

// Pushed buttons (1 pushed, 0 released, - not pushable), the pushed count and the selected button
// after a line of actions: cN a click on button N, sN its selection by program, xN its release by
// program, n every button released.
TEST_F(GroupButtonTest, SelectionRulesOfTheModes)
{
    struct SCase {
        const char* pszName;
        eGBMODE eMode;
        int32_t nMin;
        int32_t nMax;
        const char* pszActions;
        const char* pszPushed;
        int32_t nCount;
        int32_t nSelected;
    };
    const SCase cases[] = {
        {"radio: a click selects", GBMODE_RADIO, 1, 1, "c0", "100", 1, 0},
        {"radio: clicking the selected one keeps it", GBMODE_RADIO, 1, 1, "c0 c0", "100", 1, 0},
        {"radio: another click moves the selection", GBMODE_RADIO, 1, 1, "c0 c1", "010", 1, 1},
        {"radio: selected by program, shown pushed", GBMODE_RADIO, 1, 1, "s2", "001", 1, 2},
        {"radio: program then click", GBMODE_RADIO, 1, 1, "s2 c0", "100", 1, 0},
        {"radio, minimum 0: a click empties it", GBMODE_RADIO, 0, 1, "c0 c0", "000", 0, -1},
        {"radio: released all", GBMODE_RADIO, 1, 1, "c1 n", "000", 0, -1},
        {"check: up to the maximum", GBMODE_CHECK, 0, 2, "c0 c1 c2", "110", 2, 1},
        {"check: a click releases", GBMODE_CHECK, 0, 2, "c0 c1 c0", "010", 1, 1},
        {"check, minimum 1: not below it", GBMODE_CHECK, 1, 2, "c0 c0", "100", 1, 0},
        {"check: released by program", GBMODE_CHECK, 0, 2, "s0 s1 x0", "010", 1, 1},
        {"locking: the rest locked at the maximum", GBMODE_CHECK_LOCK, 0, 2, "c0 c1", "11-", 2, 1},
        {"locking: unlocked below it", GBMODE_CHECK_LOCK, 0, 2, "c0 c1 c1", "100", 1, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CView root;
        CGroupButton group(0, CREGION(0, 0, 300, 40), 3, c.eMode, &root, &m_Heap);
        group.SetMinPush(c.nMin);
        group.SetMaxPush(c.nMax);
        CPlainButton buttons[3];
        for (int32_t i = 0; i < 3; ++i) {
            buttons[i].Create(static_cast<uint32_t>(20 + i), 1, CREGION(100 * i, 0, 90, 40), &group, &m_Heap);
            ASSERT_TRUE(group.AddButton(&buttons[i]));
        }
        const std::string actions = c.pszActions;
        for (size_t at = 0; at < actions.size(); at += 3) {
            const int32_t n = at + 1 < actions.size() ? actions[at + 1] - '0' : 0;
            switch (actions[at]) {
            case 'c':
                Click(buttons[n]);
                break;
            case 's':
                group.SetSelect(&buttons[n], 0);
                break;
            case 'x':
                group.SetCancel(&buttons[n], 0);
                break;
            default:
                group.SetNormalButtons();
                break;
            }
        }
        std::string pushed;
        for (const CPlainButton& b : buttons) {
            pushed += !b.isPushable() ? '-' : (b.isPush() ? '1' : '0');
        }
        EXPECT_EQ(pushed, c.pszPushed);
        EXPECT_EQ(group.nGetPushCount(), c.nCount);
        EXPECT_EQ(group.GetIndex(group.pcGetSelected()), c.nSelected);
        g_WindowSystem.SetFocusView(nullptr, 1);
        group.Destroy();
    }
}

// A group of three buttons: each a switch button (a check button in check modes) and a child; a fourth
// is refused with nothing made of it; taking out the second moves the third forward.
TEST_F(GroupButtonTest, SlotsRefuseAButtonPastTheCountAndCloseUpWhenOneIsTakenOut)
{
    CView root;
    CGroupButton group(0, CREGION(0, 0, 400, 40), 3, GBMODE_RADIO, &root, &m_Heap);
    CPlainButton buttons[4];
    for (int32_t i = 0; i < 4; ++i) {
        buttons[i].Create(static_cast<uint32_t>(30 + i), 1, CREGION(100 * i, 0, 90, 40), nullptr, &m_Heap);
    }
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(group.AddButton(&buttons[i]));
        EXPECT_TRUE(buttons[i].isSwitch());
        EXPECT_EQ(buttons[i].pcGetParentView(), &group);
    }
    EXPECT_FALSE(group.AddButton(&buttons[3]));
    EXPECT_FALSE(buttons[3].isSwitch());
    EXPECT_EQ(buttons[3].pcGetParentView(), nullptr);
    EXPECT_EQ(group.GetNum(), 3);
    EXPECT_EQ(group.GetButtonCode(33), nullptr);

    group.SetSelect(&buttons[1], 0);
    group.DelButton(&buttons[1]);
    EXPECT_EQ(group.GetNum(), 2);
    EXPECT_EQ(group.GetButton(1), &buttons[2]);
    EXPECT_EQ(group.GetButton(2), nullptr);
    EXPECT_EQ(group.GetButton(-1), nullptr);
    EXPECT_EQ(group.GetIndex(&buttons[1]), -1);
    EXPECT_EQ(group.pcGetSelected(), nullptr);
    EXPECT_EQ(group.nGetPushCount(), 0);
    EXPECT_EQ(buttons[1].pcGetParentView(), nullptr);
    group.DelButton(&buttons[3]);
    EXPECT_EQ(group.GetNum(), 2);
    EXPECT_TRUE(group.AddButton(&buttons[3]));
    EXPECT_EQ(group.GetButton(2), &buttons[3]);
    EXPECT_EQ(group.GetButtonCode(33), &buttons[3]);

    CGroupButton checks(0, CREGION(0, 0, 10, 10), 1, GBMODE_CHECK, &root, &m_Heap);
    CPlainButton check;
    EXPECT_TRUE(checks.AddButton(&check));
    EXPECT_TRUE(check.isCheck());
    checks.DelButton(&check);
    checks.Destroy();
    for (CPlainButton& b : buttons) {
        group.DelButton(&b);
    }
    group.Destroy();
}

// The look records of a radio group's selected button: 13 shows it released, 14 pushed again.
TEST_F(GroupButtonTest, LookRecordsOfTheSelectedButton)
{
    CView root;
    CGroupButton group(0, CREGION(0, 0, 300, 40), 2, GBMODE_RADIO, &root, &m_Heap);
    CPlainButton buttons[2];
    for (CPlainButton& b : buttons) {
        group.AddButton(&b);
    }
    group.SetSelect(&buttons[0], 0);
    SEventRecord record{};
    record.nType = CGroupButton::kTypeReleaseLook;
    group.EventHandle(record);
    EXPECT_FALSE(buttons[0].isPush());
    record.nType = CGroupButton::kTypePushedLook;
    group.EventHandle(record);
    EXPECT_TRUE(buttons[0].isPush());
    EXPECT_EQ(group.pcGetSelected(), &buttons[0]);
    for (CPlainButton& b : buttons) {
        group.DelButton(&b);
    }
    group.Destroy();
}

// ---- tabs ----

class TabTest : public GroupButtonTest {
protected:
    // A tab control of count tabs under the root, with pages of its own.
    void Make(CTab& tab, int32_t count)
    {
        tab.Initialize(10, CREGION(0, 0, 360, 32), TKSTRBUTTON_TYPE_TAB, count, &m_Root, &m_Heap);
        m_Root.AddView(&tab);
        for (int32_t i = 0; i < 3; ++i) {
            m_aPage[i].SetVisible(1);
        }
    }
    // Which pages are shown.
    std::string strShown() const
    {
        std::string shown;
        for (const CView& page : m_aPage) {
            shown += page.isVisible() ? '1' : '0';
        }
        return shown;
    }

    CView m_Root;
    CView m_aPage[3];
};

// Three tabs: created on tab 1 its page alone shows; a click on tab 2 pages over with the tab sound;
// choosing the active tab again changes nothing.
TEST_F(TabTest, TabsPageTheirViews)
{
    const uint32_t usedBefore = m_Heap.GetUsedSize();
    {
        CTab tab;
        Make(tab, 3);
        const char* names[] = {"Army", "Trade", "Court"};
        for (int32_t i = 0; i < 3; ++i) {
            CQuorStrButton* button = tab.Insert(&m_aPage[i], static_cast<uint32_t>(60 + i), names[i], 120, 32);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->rcGetArea(), CREGION(120 * i, 0, 120, 32));
            EXPECT_STREQ(button->pszGetString(), names[i]);
        }
        EXPECT_EQ(tab.GetCount(), 3);
        EXPECT_EQ(strShown(), "000");
        tab.Create(1);
        EXPECT_EQ(strShown(), "010");
        EXPECT_EQ(tab.GetActiveIndex(), 1);
        EXPECT_EQ(tab.GetOldIndex(), 1);
        EXPECT_TRUE(tab.GetButton(1)->isPush());

        g_StandInJournal.Clear();
        Click(*tab.GetButton(2));
        EXPECT_EQ(strShown(), "001");
        EXPECT_EQ(tab.GetActiveIndex(), 2);
        EXPECT_EQ(tab.GetOldIndex(), 1);
        EXPECT_FALSE(tab.GetButton(1)->isPush());
        EXPECT_EQ(Sounds(), std::vector<int32_t>{CTab::kTabSE});

        tab.SetActiveIndex(2);
        EXPECT_EQ(tab.GetOldIndex(), 1);
        tab.SetActiveIndex(0);
        EXPECT_EQ(strShown(), "100");
        EXPECT_EQ(tab.GetOldIndex(), 2);
        EXPECT_EQ(tab.GetIndexView(0), &m_aPage[0]);
        EXPECT_EQ(tab.GetIndexView(3), nullptr);
        g_WindowSystem.SetFocusView(nullptr, 1);
        m_Root.DelView(&tab);
    }
    // The tab's buttons, group and page table are given back; the pages stay.
    EXPECT_EQ(m_Heap.GetUsedSize(), usedBefore);
}

// A tab past the count is refused (null, nothing kept); an index without a tab selects nothing.
TEST_F(TabTest, ATabPastTheCountIsRefusedAndAnIndexWithoutATabIsGuarded)
{
    CTab tab;
    Make(tab, 2);
    tab.Create(0);
    EXPECT_EQ(tab.GetActiveIndex(), -1);
    ASSERT_NE(tab.Insert(&m_aPage[0], 70, "One", 100, 32), nullptr);
    ASSERT_NE(tab.Insert(&m_aPage[1], 71, "Two", 100, 32), nullptr);
    const uint32_t used = m_Heap.GetUsedSize();
    EXPECT_EQ(tab.Insert(&m_aPage[2], 72, "Three", 100, 32), nullptr);
    EXPECT_EQ(tab.Insert(nullptr, 73, "None", 100, 32), nullptr);
    EXPECT_EQ(m_Heap.GetUsedSize(), used);
    EXPECT_EQ(tab.GetCount(), 2);
    EXPECT_EQ(tab.pcGetGroup()->GetNum(), 2);
    EXPECT_TRUE(m_aPage[2].isVisible());
    for (const int32_t index : {2, -1, 7}) {
        tab.Create(index);
        EXPECT_EQ(tab.GetActiveIndex(), -1) << index;
        tab.SetActiveIndex(index);
        EXPECT_EQ(tab.GetActiveIndex(), -1) << index;
    }
    EXPECT_EQ(strShown(), "001");
    tab.Create(1);
    EXPECT_EQ(strShown(), "011");
    m_Root.DelView(&tab);
}

}  // namespace group_button_test

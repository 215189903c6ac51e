// A list run on the screen over a small realm, driven by the input script's "on list" lines through
// the pad: the force list opens a force's pane (which asks for its officers), an officer's pane is
// opened and closed, B goes back from the officers to the force's pane, another force's pane is opened
// and closed, and B ends the run. The transcript (the lists' openings, the view tree while the
// officers' list is open and the list-run log) is kept as a golden.
#include <gtest/gtest.h>

#include <string>

#include "list_run_realm.h"
#include "support/lists/list_screen.h"
#include "support/screen/screen_test_harness.h"
#include "support/text_golden.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_run_log.h"
#include "ui/panes/detail_panes.h"
#include "ui/widgets/list_ctrl_fixture.h"

namespace list_run_screen_test {

// The list-run tests' realm, laid out around the screen.
class CRealm : public list_run_realm::CListRunRealm {
public:
    void Up()
    {
        SetUp();
        BuildRealm();
    }
    void Down() { TearDown(); }
};

class ListRunScreenTest : public modal_script_fixture::TModalScript<list_ctrl_fixture::ListCtrlFixture> {
protected:
    void SetUp() override
    {
        ListCtrlFixture::SetUp();
        StartScript();
        m_Realm.Up();
        list_run_log::SetListAnswer(nullptr);
        list_run_log::Clear();
        detail_pane_script::Clear();
        m_EveryFrame = [this] {
            if (m_Openings.bPoll(m_strLog) && CListManager::eGetTopCaption() == 31 && !m_bDumped) {
                m_bDumped = true;
                m_strLog += "-- the view tree with the officers' list open\n" + screen_test::strDumpScreen(g_WindowSystem);
            }
        };
    }
    void TearDown() override
    {
        m_EveryFrame = nullptr;
        detail_pane_script::Clear();
        m_Realm.Down();
        list_run_log::SetListAnswer(nullptr);
        g_WindowSystem.SetFocusView(nullptr, 1);
        CListWindow::SetMouseOverList(0);
        StopScript();
        ListCtrlFixture::TearDown();
    }

    CRealm m_Realm;
    list_screen::CListOpenings m_Openings;
    bool m_bDumped = false;
};

TEST_F(ListRunScreenTest, AWalkFromAForceToItsOfficersAndBack)
{
    CSelData rows[2] = {CSelData(m_Realm.pForce(1)), CSelData(m_Realm.pForce(2))};
    CListCtrl list;
    list.SetFlag(CListCtrl::FLAG_CAPTION_BY_KIND, 1);
    detail_pane_script::PushExit(2);                  // force 1's pane asks for its officers
    detail_pane_script::PushExit(kDetailPaneClosed);  // the officer's pane is closed
    const int32_t result = Run("on list 28/1: pick 0\n"
                               "on list 31/1: pick 2\n"
                               "on list 31/2: cancel\n"
                               "on list 28/2: pick 1\n"
                               "on list 28/3: cancel\n",
                               [&] {
                                   return list.nOpen(LISTTYPE_NORMAL, kListDataForce, rows, 2, 0, 1, LBMODE_JUMP,
                                                     nullptr, nullptr, 0x1000, CANCEL_CLOSE, &m_Heap, nullptr, -1, -1,
                                                     nullptr, -1);
                               });
    EXPECT_EQ(result, -1);
    std::string transcript = m_strLog + "-- the list-run log\n";
    for (uint32_t i = 0; const list_run_log::SEntry* entry = list_run_log::pGetEntry(i); ++i) {
        char line[96] = {};
        list_run_log::Format(*entry, line, sizeof(line));
        transcript += std::string(line) + "\n";
    }
    transcript += "-- result " + std::to_string(result) + ", captions left " +
                  std::to_string(CListManager::uiGetCaptionNum()) + "\n";
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_GOLDEN_DIR) + "/list_run_walk.txt", transcript));
    EXPECT_EQ(CListManager::uiGetCaptionNum(), 0u);
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
}

}  // namespace list_run_screen_test

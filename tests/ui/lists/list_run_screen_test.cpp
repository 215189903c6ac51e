// A list run on the screen, driven by the input script's "on list" lines through the pad: the force
// list opens a force's pane (which asks for its officers), an officer's pane is opened and closed, B
// goes back from the officers to the force's pane, another force's pane is opened and closed, and B
// ends the run. The transcript (the lists' openings, the view tree while the officers' list is open
// and the list-run log) is kept as a golden, once over the list tests' small realm and once over the
// full realm the program is played on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_builder/full_realm.h"
#include "content_builder/sample_content.h"
#include "core/fs/core_fs_fixture.h"
#include "gamedata/content_fixture.h"
#include "gamedata/realm/force.h"
#include "list_run_realm.h"
#include "params/param_catalogue.h"
#include "support/lists/list_screen.h"
#include "support/lists/sample_realm.h"
#include "support/screen/screen_test_harness.h"
#include "support/text_golden.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_run_log.h"
#include "ui/panes/detail_panes.h"
#include "ui/widgets/list_ctrl_fixture.h"

namespace list_run_screen_test {

// The walk on the screen: the script's "on list" lines answer the lists as they open, and the
// transcript gathers the openings, the view tree once the officers' list is open and the run log. A
// fixture lays out its realm in Prepare and takes it away in Release.
class ListRunWalk : public modal_script_fixture::TModalScript<list_ctrl_fixture::ListCtrlFixture> {
protected:
    void SetUp() override
    {
        ListCtrlFixture::SetUp();
        StartScript();
        Prepare();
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
        Release();
        list_run_log::SetListAnswer(nullptr);
        g_WindowSystem.SetFocusView(nullptr, 1);
        CListWindow::SetMouseOverList(0);
        StopScript();
        ListCtrlFixture::TearDown();
    }
    virtual void Prepare() = 0;
    virtual void Release() = 0;

    // The force list over the two forces: the first force's pane asks for its officers, the third
    // officer's pane is opened and closed, B goes back to the force's pane, the second force's pane is
    // opened and closed, and B ends the run. The transcript is compared with the golden.
    void Walk(void* first, void* second, const char* golden)
    {
        CSelData rows[2] = {CSelData(first), CSelData(second)};
        CListCtrl list;
        list.SetFlag(CListCtrl::FLAG_CAPTION_BY_KIND, 1);
        detail_pane_script::PushExit(2);                  // the first force's pane asks for its officers
        detail_pane_script::PushExit(kDetailPaneClosed);  // the officer's pane is closed
        detail_pane_script::PushExit(kDetailPaneClosed);  // back on the first force's pane, it is closed
        detail_pane_script::PushExit(kDetailPaneClosed);  // the second force's pane is closed
        const int32_t result = Run("on list 28/1: pick 0\n"
                                   "on list 31/1: pick 2\n"
                                   "on list 31/2: cancel\n"
                                   "on list 28/2: pick 1\n"
                                   "on list 28/3: cancel\n",
                                   [&] {
                                       return list.nOpen(LISTTYPE_NORMAL, kListDataForce, rows, 2, 0, 1, LBMODE_JUMP,
                                                         nullptr, nullptr, 0x1000, CANCEL_CLOSE, &m_Heap, nullptr, -1,
                                                         -1, nullptr, -1);
                                   });
        EXPECT_EQ(result, -1);
        EXPECT_TRUE(m_bDumped) << "the officers' list never opened\n" << m_strLog;
        std::string transcript = m_strLog + "-- the list-run log\n";
        for (uint32_t i = 0; const list_run_log::SEntry* entry = list_run_log::pGetEntry(i); ++i) {
            char line[96] = {};
            list_run_log::Format(*entry, line, sizeof(line));
            transcript += std::string(line) + "\n";
        }
        transcript += "-- result " + std::to_string(result) + ", captions left " +
                      std::to_string(CListManager::uiGetCaptionNum()) + "\n";
        EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_GOLDEN_DIR) + "/" + golden, transcript));
        EXPECT_EQ(CListManager::uiGetCaptionNum(), 0u);
        EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    }

private:
    list_screen::CListOpenings m_Openings;
    bool m_bDumped = false;
};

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

class ListRunScreenTest : public ListRunWalk {
protected:
    void Prepare() override { m_Realm.Up(); }
    void Release() override { m_Realm.Down(); }

    CRealm m_Realm;
};

TEST_F(ListRunScreenTest, AWalkFromAForceToItsOfficersAndBack)
{
    Walk(m_Realm.pForce(1), m_Realm.pForce(2), "list_run_walk.txt");
}

// The walk on the realm the program is played on: the content builder's full realm (its base scenario
// and the tuning files) written to the content folder beside the screen's part bundles, which stay the
// screen's, and loaded as a game loads it; the walk goes through the first two forces that stand.
class ListRunSampleTest : public ListRunWalk {
protected:
    void Prepare() override
    {
        ASSERT_TRUE(sample_realm::Load(m_Folders.Content().string(), &m_Heap));
        for (int32_t f = 0; f < CForce::kForceNum && m_Forces.size() < 2; ++f) {
            CForce* force = g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f));
            if (pcValid(force) != nullptr) {
                m_Forces.push_back(force);
            }
        }
        ASSERT_EQ(m_Forces.size(), 2u);
    }
    void Release() override
    {
        g_pFileLayerAllocator = nullptr;
        sample_realm::Reset();
    }

    std::vector<CForce*> m_Forces;
};

TEST_F(ListRunSampleTest, AWalkFromAForceToItsOfficersAndBack)
{
    Walk(m_Forces[0], m_Forces[1], "list_run_sample_walk.txt");
}

}  // namespace list_run_screen_test

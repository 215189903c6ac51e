// A force picked on the middle map from a list run, as a transcript kept as a golden: the map opened
// by the run in its force mode, the panel of the city under the cursor, the view tree while the map is
// open, the pick that opens the force's detail pane, the map shown again when the pane closes and
// cancelled by B, and the list-run log with the run's result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/headless/sjis_text.h"
#include "strategy/commands/middle_map_dialog.h"
#include "strategy/screen/middle_map_fixture.h"
#include "support/screen/screen_test_harness.h"
#include "support/text_golden.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_run_log.h"
#include "ui/panes/detail_panes.h"
#include "ui/widgets/inp_event.h"

namespace middle_map_list_run_test {
namespace {

using namespace middle_map_test;
using namespace middle_map_test::realm;

class MiddleMapListRun : public CMiddleMapTest {
protected:
    void SetUp() override
    {
        CMiddleMapTest::SetUp();
        s_pSelf = this;
        list_run_log::SetListAnswer(nullptr);
        list_run_log::Clear();
        detail_pane_script::Clear();
        CInpEvent::SetFrame(&Frame);
    }
    void TearDown() override
    {
        CInpEvent::SetFrame(nullptr);
        detail_pane_script::Clear();
        s_pSelf = nullptr;
        CMiddleMapTest::TearDown();
    }

    // First opening: the focus on city 6 (force 1), the panel and the view tree written, then a push
    // of the city. Second opening (after the pane): B.
    static int32_t Frame()
    {
        MiddleMapListRun& self = *s_pSelf;
        auto* dialog = dynamic_cast<CMiddleMapDialog*>(g_WindowSystem.pGetModalView());
        if (dialog == nullptr) {
            CInpEvent::s_bCancel = 1;
            return 0;
        }
        const SStrategyMiddleMapParam& param = dialog->rGetMapParam();
        ++self.m_nOpenings;
        self.m_strLog += "-- map open #" + std::to_string(self.m_nOpenings) + ": mode " + std::to_string(param.eMode) +
                         ", rows " + std::to_string(param.nRowNum) + ", list-box mode " +
                         std::to_string(param.eSelMode) + ", choice " + std::to_string(param.nMinSel) + ".." +
                         std::to_string(param.nMaxSel) + ", key guide \"" +
                         headless_text::strSjisToUtf8(dialog->strGetKeyGuide()) + "\"\n";
        if (self.m_nOpenings == 1) {
            SEventRecord focus{SEventRecord::kTypeFocus, CMiddleMap::kButtonIdBase + 6};
            dialog->EventHandle(focus);
            self.m_strLog += "-- the panel with city 6 under the cursor\n";
            for (int32_t slot = 16; slot <= 26; ++slot) {
                self.m_strLog += headless_text::strSjisToUtf8(dialog->strGetLineCaption(slot)) + ": " +
                                 headless_text::strSjisToUtf8(dialog->strGetLineValue(slot)) + "\n";
            }
            self.m_strLog += "-- the view tree with the map open\n" + screen_test::strDumpScreen(g_WindowSystem);
            CQuorNarButton* button = dialog->rGetMap().pcGetButton(6);
            button->SetToggle(true);
            SEventRecord push{SEventRecord::kTypePush, CMiddleMap::kButtonIdBase + 6};
            dialog->EventHandle(push);
            self.m_strLog += "-- city 6 pushed: result " + std::to_string(dialog->nGetResult()) + "\n";
        } else {
            dialog->on_rd_up(nullptr);
            self.m_strLog += "-- B: result " + std::to_string(dialog->nGetResult()) + "\n";
        }
        return 0;
    }

    static inline MiddleMapListRun* s_pSelf = nullptr;
    std::string m_strLog;
    int32_t m_nOpenings = 0;
};

TEST_F(MiddleMapListRun, AForcePickedOnTheMapOpensItsPaneAndBEndsTheRun)
{
    CSelData rows[4] = {CSelData(pcForce(kPlayer)), CSelData(pcForce(kOther)), CSelData(pcForce(kLate)),
                        CSelData(pcForce(kBadColour))};
    detail_pane_script::PushExit(kDetailPaneClosed);
    CListCtrl list;
    const int32_t result = list.nOpen(LISTTYPE_MIDDLEMAP, kListDataForce, rows, 4, 0, 1, LBMODE_JUMP, nullptr, nullptr,
                                      0x50000, CANCEL_CLOSE, &m_MapHeap, &m_MapHeap, -1, -1, nullptr, -1);
    std::string transcript = m_strLog + "-- the list-run log\n";
    for (uint32_t i = 0; const list_run_log::SEntry* entry = list_run_log::pGetEntry(i); ++i) {
        char line[96] = {};
        list_run_log::Format(*entry, line, sizeof(line));
        transcript += std::string(line) + "\n";
    }
    transcript += "-- result " + std::to_string(result) + ", captions left " +
                  std::to_string(CListManager::uiGetCaptionNum()) + "\n";
    EXPECT_EQ(m_nOpenings, 2);
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_GOLDEN_DIR) + "/middle_map_list_run_pick.txt", transcript));
}

}  // namespace
}  // namespace middle_map_list_run_test

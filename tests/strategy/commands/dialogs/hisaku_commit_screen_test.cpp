// The secret-plan commit gives the screen back on every way out: the focus view, the narration bar's
// texts and place, and the strategy screen's plan-effect flag are as they were after every path
// (missing records, an own-force plan, a blocked plan, the player's plan with its gate movie, a guard
// question answered by the player).
#include <gtest/gtest.h>

#include <string>

#include "command_dialog_fixture.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "strategy/ai/hisaku_points_support.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"
#include "strategy/screen/tac_main_base.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/window_system.h"

namespace hisaku_commit_screen_test {

using namespace ai_realm_fixture::realm;
using command_dialog_fixture::CCommandDialogTest;
using hisaku_points_support::PutPlan;

class HisakuCommitScreenTest : public CCommandDialogTest {};

TEST_F(HisakuCommitScreenTest, EveryPathGivesTheScreenBack) {
    m_Screen.Start({});
    // The secret-plan animation's modal loops end on the clock: each frame moves it on by a second.
    SetRenderSceneHook([](void*) { plat::SteppedClockAdvance(kTicksPerSecond); }, nullptr);
    PutPlan(2, HISAKU_TYPE_OTHER, 60, 6);
    PutPlan(4, HISAKU_TYPE_OWN, 60, 3);
    PutPlan(40, HISAKU_TYPE_COUNTER, 30, 6);
    g_GameData.cGetHisakuElement()->pGetRecord(2)->Set<SHisakuSaveData::kGuardHisaku>(40);
    Person(kNeighbourSovereign).Hisaku(0, 40);
    Person(kPlayerSovereign).Hisaku(0, 40);
    SetParam(727, 100);
    for (const int32_t f : {kPlayer, kNeighbour}) {
        pcForce(f)->SetHisakuPoint(500);
    }
    struct SCase {
        const char* name;
        int32_t plan, by, target, officer, rate;
    };
    const SCase cases[] = {
        {"no acting force", 2, 40, kNeighbour, kPlayerRuler, 0},
        {"no plan", 61, kPlayer, kNeighbour, kPlayerRuler, 0},
        {"no officer", 2, kPlayer, kNeighbour, 1499, 0},
        {"an own-force plan", 4, kPlayer, -1, kPlayerRuler, 0},
        {"the player's plan blocked", 2, kPlayer, kNeighbour, kPlayerRuler, 100},
        {"the player's plan let through", 2, kPlayer, kNeighbour, kPlayerRuler, 0},
        {"a plan against the player, guard accepted", 2, kNeighbour, kPlayer, kNeighbourSovereign, 0},
    };
    CView focused(77, 10, CREGION(0, 0, 10, 10), nullptr, m_Screen.pHeap());
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    ASSERT_TRUE(bar->Create(m_Screen.pHeap()));
    CTacMainBase screen;
    for (const SCase& c : cases) {
        for (const bool shown : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (shown ? ", bar shown" : ", bar hidden"));
            SetParam(754, c.rate);
            SetParam(755, c.rate);
            yes_no_script::PushAnswer(true);
            g_WindowSystem.SetFocusView(&focused, 0);
            bar->SetKeyGuide("guide");
            bar->SetOneNarration("narration");
            if (shown) {
                bar->bAddToManager(0x12345, 0);
            } else {
                bar->bRemoveFromManager();
            }
            SStrategyHisakuCmdParam param{static_cast<EHisaku>(c.plan), static_cast<EForce>(c.by),
                                          static_cast<EForce>(c.target), static_cast<EPerson>(c.officer), 60};
            // The player's own commits run without a screen; the screen's flag is checked where one is given.
            CStrategyHisakuCmdCtrl::PostProcess(param, c.by == kPlayer || c.by == 40 ? &screen : nullptr);
            EXPECT_EQ(g_WindowSystem.pGetFocusView(), &focused);
            EXPECT_STREQ(bar->pszGetKeyGuide(), "guide");
            EXPECT_STREQ(bar->pszGetOneNarration(), "narration");
            EXPECT_EQ(bar->isInManager(), shown);
            EXPECT_EQ(screen.nGetHisakuEffectFlag(), 0);
            yes_no_script::Clear();
        }
    }
    SetRenderSceneHook(nullptr, nullptr);
    g_WindowSystem.SetFocusView(nullptr, 1);
    bar->Destroy();
    focused.Destroy();
}

}  // namespace hisaku_commit_screen_test

// PLUS in the envoy, movement and reward dialogs: the balloons switch on and off, and the balloon of
// the officer under the image list's cursor follows at once, without waiting for the cursor to move.
#include <gtest/gtest.h>

#include <functional>

#include "command_dialog_fixture.h"
#include "gamedata/item.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_city_graph.h"
#include "strategy/ai/ai_item_support.h"
#include "strategy/commands/strategy_gaikou_cmd_ctrl.h"
#include "strategy/commands/strategy_houbi_cmd_ctrl.h"
#include "strategy/commands/strategy_idou_cmd_ctrl.h"
#include "ui/panes/balloon_info.h"

namespace plus_balloon_test {

using namespace command_dialog_fixture;

class PlusBalloonTest : public CCommandDialogTest {};

TEST_F(PlusBalloonTest, PlusShowsAndHidesTheCursorsBalloonAtOnce) {
    quorfunc::CalcCityCostData();
    // The reward dialog's store holds one war item.
    ai_item_support::PlaceItem(1, 1, -1, 10, ai_realm_fixture::realm::kPlayer, -1);
    m_Screen.Start(kDialogGroups);
    ASSERT_TRUE(CBalloonInfoManager::Create(m_Screen.pHeap()));
    const struct {
        const char* pcName;
        std::function<void(ovra::IMemoryAllocator*)> run;
    } cases[] = {
        {"envoy", [](ovra::IMemoryAllocator* heap) { CStrategyGaikouCmdCtrl::DoCommand(heap, heap, static_cast<ECity>(0)); }},
        {"movement", [](ovra::IMemoryAllocator* heap) { CStrategyIdouCmdCtrl::DoCommand(heap, heap, static_cast<ECity>(0)); }},
        {"reward", [](ovra::IMemoryAllocator* heap) { CStrategyHoubiCmdCtrl::DoCommand(heap, heap, static_cast<ECity>(0)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pcName);
        pGetBalloonInfo()->Hide();
        // Hidden while the dialog opens, shown after the first press, hidden again after the second.
        EXPECT_EQ(m_Screen.strRunsWhile([] { return pGetBalloonInfo()->isVisible(); },
                                        [&] {
                                            m_Screen.Play("wait 3\npress PLUS\nwait 3\npress PLUS\nwait 3\npress B\n"
                                                          "wait 4\npress B\nwait 2\n",
                                                          [&] {
                                                              c.run(m_Screen.pHeap());
                                                              return 0;
                                                          });
                                        }),
                  "010");
    }
    CBalloonInfoManager::Destroy();
}

}  // namespace plus_balloon_test

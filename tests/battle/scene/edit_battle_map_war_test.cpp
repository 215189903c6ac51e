// A battle composed by the battle set-up editor (the dice thrown at a fixed time, then decided)
// fought through the strategy battle entry as a map war over a small realm: its per-tick log ends
// with the end line and its reason, and the same time gives the same log byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "edit/mode/edit_battle.h"
#include "gamedata/realm/butai.h"
#include "shell/headless/battle_log.h"

#include "battle/battle_fixture.h"

namespace edit_battle_map_war_test {

uint32_t uiFixedTime() { return 31'337u; }

struct SLog {
    std::string strText;
    std::string strOutcome;
    int32_t nTicks = 0;
};

class EditBattleMapWarTest : public battle_test::CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        AddRealm(1, 1, 1, 10).Name("\x8a\x43", "\x8a\x43");
        AddRealm(2, 2, 2, 20).Name("\x8b\x43", "\x8b\x43");
        Link(1, 2);
        for (int32_t n = 0; n < 8; ++n) {
            Officer(11 + n, 1, 1).Abilities(50 + n, 40 + n, 30, 20);
            Officer(21 + n, 2, 2).Abilities(45 + n, 50, 30 + n, 20);
        }
        Rebuild();
        for (int32_t p : {10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28}) {
            g_GameData.cGetButaiElement()->pGetRecord(static_cast<uint32_t>(p))->Set<SButaiSaveData::kCommander>(p);
        }
    }

    // The dice at the fixed time, the decide's hand-over fought as a map war; the log.
    SLog Run()
    {
        SLog log;
        m_Scene.SetTickObserver(
            [](void* context, CBtlSceneManager& scene) {
                auto* l = static_cast<SLog*>(context);
                l->strText += battle_log::strTick(scene);
                l->strOutcome = battle_log::strOutcome();
                ++l->nTicks;
            },
            &log);
        CEditBattleCtrl ctrl;
        ctrl.SetMapWar(1);
        SEditBattleParam& setup = ctrl.rGetSetup();
        edit_battle::nDiceKey(setup, 0, 0, &uiFixedTime);
        EXPECT_EQ(ctrl.PostProcess(), edit_battle::HANDOVER_STARTED);
        m_Scene.SetTickObserver(nullptr, nullptr);
        log.strText += battle_log::strEnd(m_Scene, log.strOutcome);
        return log;
    }
};

TEST_F(EditBattleMapWarTest, TheDicedBattleEndsWithItsReasonAndTheSameTimeGivesTheSameLog)
{
    const SLog first = Run();
    EXPECT_GT(first.nTicks, 10);
    const size_t end = first.strText.rfind("end winner ");
    ASSERT_NE(end, std::string::npos) << first.strText.substr(0, 400);
    EXPECT_EQ(first.strText.find('\n', end), first.strText.size() - 1) << "the end line closes the log";
    EXPECT_NE(first.strText.find(" reason ", end), std::string::npos);
    EXPECT_EQ(first.strText.find(" reason -1 ", end), std::string::npos) << first.strText.substr(end);

    TearDown();
    SetUp();
    const SLog second = Run();
    EXPECT_EQ(second.strText, first.strText);
}

}  // namespace edit_battle_map_war_test

// The officer and item editors of a game in progress, decided with values at the ends of their ranges,
// leave a realm the headless run's invariant check passes, and the month the computer then plays keeps
// it so.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "edit/mode/item_edit.h"
#include "edit/mode/person_edit.h"
#include "gamedata/full_realm_game_fixture.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "shell/game_system.h"
#include "shell/headless/realm_invariants.h"
#include "strategy/turn/turn_force_order.h"
#include "strategy/turn/turn_main.h"
#include "support/test_heap.h"

namespace edit_mode_month_test {

class EditModeMonthTest : public scn_test::FullRealmGameFixture {};

// The first serving officer of force other than its sovereign; -1 for none.
EPerson eServingOfficer(EForce force)
{
    const CForce* f = g_GameData.cGetForceElement()->pcGetForce(force);
    for (int32_t n = 0; n < CPerson::kPersonNum; ++n) {
        const CPerson* p = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)));
        if (p != nullptr && p->IsGeneki() && p->eGetForce() == force && p->eGetNumber() != f->eGetSovereign()) {
            return static_cast<EPerson>(n);
        }
    }
    return static_cast<EPerson>(-1);
}

TEST_F(EditModeMonthTest, DecidedOfficerAndItemEditsKeepTheRealmSoundThroughAComputerMonth)
{
    g_AdjustParamElement.Initialize();
    ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
    int32_t force = 0;
    while (force < CForce::kForceNum &&
           pcValid(g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(force))) == nullptr) {
        ++force;
    }
    ASSERT_LT(force, CForce::kForceNum);
    ASSERT_TRUE(pGetGame()->bNewGame(static_cast<EScenario>(0), static_cast<EForce>(force)));
    TurnDecideForceOrder();
    ASSERT_EQ(realm_invariants::RealmProblems(), std::vector<std::string>{}) << "before the edits";
    int32_t other = force + 1;
    while (other < CForce::kForceNum &&
           pcValid(g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(other))) == nullptr) {
        ++other;
    }
    ASSERT_LT(other, CForce::kForceNum);
    const EPerson officer = eServingOfficer(static_cast<EForce>(force));
    ASSERT_GE(officer, 0);

    CTestHeap heap;
    SQuorDialogParam param;
    param.pAllocator = heap.pGet();
    {
        // Every ability past its top, the most loyalty and salary, the shortest life (his death falls
        // due in the month that follows).
        CPersonEdit editor;
        editor.Initialize(param);
        editor.SetPerson(officer);
        ASSERT_NE(editor.pcGetWorking(), nullptr);
        editor.EditAbility({999, 999, 999, 999});
        editor.EditPersonal(999, 99'999);
        editor.EditLife(30);
        editor.EnterDecideButton();
    }
    const CPerson* edited = g_GameData.cGetPersonElement()->pcGetPerson(officer);
    EXPECT_EQ(edited->nGetTousotsuBase(), 100);
    EXPECT_EQ(edited->pGetRecord()->nGet<SPersonSaveData::kHouroku>(), 5000);
    // The first two items: one to the edited officer, one to the other force.
    std::vector<EItem> items;
    for (int32_t n = 0; n < 300 && items.size() < 2; ++n) {
        const CItem* item = pcValid(g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(n)));
        if (item != nullptr && static_cast<int32_t>(item->eGetKind()) != 22) {
            items.push_back(static_cast<EItem>(n));
        }
    }
    ASSERT_EQ(items.size(), 2u);
    {
        CItemEdit editor;
        editor.Initialize(param);
        editor.SetItem(items[0]);
        editor.SetItemPerson(officer);
        editor.EnterDecideButton();
    }
    {
        CItemEdit editor;
        editor.Initialize(param);
        editor.SetItem(items[1]);
        editor.SetItemForce(static_cast<EForce>(other));
        editor.EnterDecideButton();
    }
    EXPECT_EQ(g_GameData.cGetItemElement()->pcGetItem(items[0])->eGetOwner(), officer);
    EXPECT_EQ(g_GameData.cGetItemElement()->pcGetItem(items[1])->eGetForce(), other);
    ASSERT_EQ(realm_invariants::RealmProblems(), std::vector<std::string>{}) << "after the edits";

    const int32_t firstTurn = g_GameData.nGetCurrentTurn();
    TurnOperation();
    ASSERT_EQ(pGetGame()->nGetGameEndState(), CGame::kGameEndNone);
    ASSERT_EQ(g_GameData.nGetCurrentTurn(), firstTurn + 1);
    EXPECT_EQ(realm_invariants::RealmProblems(), std::vector<std::string>{}) << "after the month";
}

}  // namespace edit_mode_month_test

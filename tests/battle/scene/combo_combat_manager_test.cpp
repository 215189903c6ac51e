// Relationship combos in battle: the pairs chosen from the officers' relations and the combo table, at
// most one per type; nothing fires before tick 100; a combo that fires puts its tactic's effect in both
// units' slots once; a rivals' combo fires only when the two units attack each other.
#include <gtest/gtest.h>

#include "battle/field/unit_formation.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/combo_combat_manager.h"
#include "gamedata/combo.h"
#include "gamedata/game_data.h"
#include "gamedata/tactics.h"

#include "battle/battle_heap_support.h"
#include "battle/field/unit_field_fixture.h"

namespace combo_combat_manager_test {

using battle_test::CUnitFieldTest;
using C = SComboSaveData;
using U = CUnitFormation;

class ComboCombatTest : public CUnitFieldTest {
protected:
    // Combo-table entry id naming a and b (-1 for the generic relations), enabled, with its condition,
    // type and effect.
    static void Entry(int32_t id, int32_t a, int32_t b, bool enabled, int32_t condition, int32_t type, int32_t effect)
    {
        CComboElement* combos = g_GameData.cGetComboElement();
        combos->SetLoadedCount(std::max(combos->nGetLoadedCount(), id + 1));
        combos->Bind();
        C& r = *combos->pGetRecord(static_cast<uint32_t>(id));
        r.Set<C::kType>(id);
        r.Set<C::kPerson1>(a);
        r.Set<C::kPerson2>(b);
        r.Set<C::kUnique>(enabled ? 1 : 0);
        r.Set<C::kKind>(condition);
        r.Set<C::kGroup>(0);
        r.Set<C::kTacticsA>(type);
        r.Set<C::kTacticsB>(effect);
    }
    // Tactic n lasting ten seconds on the units it is put on.
    static void Tactic(int32_t n) { TacticRecord(n).Set<STacticsSaveData::kTime>(10'000); }
    void SetUp() override
    {
        CUnitFieldTest::SetUp();
        for (int32_t n = 695; n <= 699; ++n) {
            SetParam(n, 0);  // every present type is chosen
        }
        SetParam(700, 10);
        Tactic(202 + 5 * 2 + 1);
        Tactic(202);
    }
    CComboCombatManager& Combos() { return m_pWorld->Scene().rGetComboManager(); }
};

TEST_F(ComboCombatTest, PairsChosenFromRelationsFireAfterTick100)
{
    // Officers 100 and 101 (one army) are close friends: combo 98 of type 2 (fires at once), effect 1.
    // 100 and 116 (opposite sides) form unique combo 5, rivals, of type 0. 101 and 116 form unique combo
    // 6, which is not enabled.
    Person(100).Favorite(0, 101);
    Person(101).Favorite(0, 100);
    Entry(98, -1, -1, true, 0, 2, 1);
    Entry(5, 100, 116, true, 1, 0, 0);
    Entry(6, 101, 116, false, 1, 0, 0);
    U& a = Make(0, 1'000, ptNode(40, 40));
    U& b = Make(1, 1'000, ptNode(40, 44));
    U& enemy = Make(16, 1'000, ptNode(44, 40));
    Combos().ChoiceCombo();
    ASSERT_EQ(Combos().nGetChosenCount(), 2);
    EXPECT_EQ(Combos().psGetComboUnit(0)->eCombo, 5);  // types in ascending order
    EXPECT_EQ(Combos().psGetComboUnit(1)->eCombo, 98);
    EXPECT_EQ(Combos().psGetComboUnit(2), nullptr);
    EXPECT_EQ(Combos().CheckChosenUnit(16), 1);
    EXPECT_EQ(Combos().CheckChosenUnit(static_cast<EPerson>(101)), 0);

    // Nothing before tick 101.
    m_pWorld->Scene().SetTick(100);
    Combos().Update();
    EXPECT_FALSE(a.bIsTacticsEffected(static_cast<ETactics>(213)));
    // Then the friends' combo fires at once, into both units' slots, and only once.
    m_pWorld->Scene().SetTick(101);
    Combos().Update();
    EXPECT_TRUE(a.bIsTacticsEffected(static_cast<ETactics>(213)));
    EXPECT_TRUE(b.bIsTacticsEffected(static_cast<ETactics>(213)));
    EXPECT_EQ(Combos().psGetComboUnit(1)->eCombo, -1);
    EXPECT_FALSE(a.bIsTacticsEffected(static_cast<ETactics>(202)));
    // The rivals' combo waits until the two attack each other.
    a.rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, &enemy, &enemy, 0);
    Combos().Update();
    EXPECT_FALSE(enemy.bIsTacticsEffected(static_cast<ETactics>(202)));
    enemy.rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, &a, &a, 0);
    Combos().Update();
    EXPECT_TRUE(a.bIsTacticsEffected(static_cast<ETactics>(202)));
    EXPECT_TRUE(enemy.bIsTacticsEffected(static_cast<ETactics>(202)));
    EXPECT_EQ(Combos().psGetComboUnit(0)->eCombo, -1);
    m_pWorld->Scene().SetTick(0);
}

// The number of combos drawn: with parameters that allow one combo of two present types, one is chosen;
// with none allowed, none.
TEST_F(ComboCombatTest, TheNumberOfCombosFollowsTheParameters)
{
    Person(100).Favorite(0, 101);
    Person(101).Favorite(0, 100);
    Entry(98, -1, -1, true, 0, 2, 1);
    Entry(5, 100, 116, true, 1, 0, 0);
    Make(0, 1'000, ptNode(40, 40));
    Make(1, 1'000, ptNode(40, 44));
    Make(16, 1'000, ptNode(44, 40));
    for (int32_t n = 696; n <= 699; ++n) {
        SetParam(n, 1'000);  // two types roll r = RandI(parameter 697 - 1): below 1,000, one combo
    }
    Combos().ChoiceCombo();
    EXPECT_EQ(Combos().nGetChosenCount(), 1);
    SetParam(695, 1'000);  // below the first threshold: none
    Combos().ChoiceCombo();
    EXPECT_EQ(Combos().nGetChosenCount(), 0);
}

// A messenger's report is told when no banner is on screen; one that comes while a banner plays is
// not told (no banner is made for it, none waits), and the next report after that banner is.
TEST_F(ComboCombatTest, AReportIsToldOnlyWhileNoBannerIsOnScreen)
{
    // The banners' memory, which a shown battle gives them.
    battle_test::CTestHeap heap(1024u * 1024u);
    CComboSpriteManager& banners = Combos().rGetBanners();
    banners.Init(heap.pGet());
    struct SGiveBack {
        CComboSpriteManager& rBanners;
        ~SGiveBack() { rBanners.Destroy(); }
    } giveBack{banners};
    Combos().SetInfoMesDirection(CComboCombatManager::INFO_FORT_LOST);
    banners.Update();
    ASSERT_TRUE(banners.isOnScreen());
    const int32_t first = banners.nGetCurrent();
    ASSERT_NE(banners.pcGetLine(first, 0), nullptr);

    Combos().SetInfoMesDirection(CComboCombatManager::INFO_GATE_ATTACKED);
    EXPECT_EQ(banners.nGetQueued(), 0);
    EXPECT_EQ(banners.pcGetLine(first + 1, 0), nullptr);
    while (banners.isOnScreen()) {
        banners.Update();
    }
    EXPECT_EQ(banners.nGetCurrent(), -1);

    Combos().SetInfoMesDirection(CComboCombatManager::INFO_GATE_ATTACKED);
    banners.Update();
    EXPECT_TRUE(banners.isOnScreen());
    EXPECT_EQ(banners.nGetCurrent(), first + 1);
}

}  // namespace combo_combat_manager_test

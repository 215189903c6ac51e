// Tests of the force relations and secret plans: enemy tests, plan slots, the table of plans run
// against a force, sealing and the monthly count-down of the active plan.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "force_fixture.h"
#include "gamedata/realm/force.h"

namespace {

using force_test::CForceTest;

class ForceRelationTest : public CForceTest {};

// IsEnemy and IsTeki turn false as soon as a pact has months left, while IsJissitsuEnemy still
// accepts a pact that is about to run out. A force is never its own enemy.
TEST_F(ForceRelationTest, EnemiesAreForcesWithoutPacts) {
    CForce* a = MakeForce(0);
    MakeForce(1);
    EXPECT_FALSE(a->IsEnemy(static_cast<EForce>(0)));
    EXPECT_TRUE(a->IsEnemy(static_cast<EForce>(1)));
    a->SetNoWarfare(1, 5);
    EXPECT_FALSE(a->IsEnemy(static_cast<EForce>(1)));
    EXPECT_FALSE(a->IsTeki(static_cast<EForce>(1)));
    EXPECT_FALSE(a->IsJissitsuEnemy(static_cast<EForce>(1)));  // parameter 489 missing
    // The pact may have at most as many months left as parameter 489 says: 5 months pass with 6
    // and with 5 but fail with 4, and no pact at all passes.
    struct Case {
        int32_t param, months;
        bool jissitsu;
    };
    for (const Case& c : {Case{6, 5, true}, Case{5, 5, true}, Case{4, 5, false}, Case{6, 0, true}}) {
        SetParam(489, c.param);
        a->SetNoWarfare(1, c.months);
        // The alliance is held at 0 so that the no-warfare months alone decide each case.
        a->SetAliance(1, 0);
        EXPECT_EQ(a->IsJissitsuEnemy(static_cast<EForce>(1)), c.jissitsu) << c.param << " " << c.months;
    }
    a->SetNoWarfare(1, 2);
    // Two months alone would pass the limit of 6 set below; the nine of the alliance do not.
    a->SetAliance(1, 9);  // the larger of the two pacts counts
    SetParam(489, 6);
    EXPECT_FALSE(a->IsJissitsuEnemy(static_cast<EForce>(1)));
    EXPECT_FALSE(a->IsJissitsuEnemy(static_cast<EForce>(0)));
    // Add and Sub clamp to 0..60.
    a->AddAliance(1, 100);
    // The alliance held 9 months, and 109 is cut to 60; the two no-warfare months less 100 stop at
    // 0.
    EXPECT_EQ(a->nGetAliance(1), 60);
    a->SubNoWarfare(1, 100);
    EXPECT_EQ(a->nGetNoWarfare(1), 0);
}

TEST_F(ForceRelationTest, Plan7MakesFriendshipReadHundredOnlyThroughTheGetter) {
    CForce* a = MakeForce(0);
    MakeForce(1);
    a->SetFriendship(1, 20);
    RunPlan(1, 7, 0, 3);
    EXPECT_EQ(a->nGetFriendship(1), 100);
    EXPECT_EQ(a->pGetRecord()->nGetAt<SForceSaveData::kFriendship>(1), 20);
    // Working from the 100 the getter shows would leave 50. The stored 20 less 50 gives 0,
    // although SetFriendship itself can store -1.
    a->SubFriendship(1, 50);  // from the stored value, not below 0
    EXPECT_EQ(a->pGetRecord()->nGetAt<SForceSaveData::kFriendship>(1), 0);
}

TEST_F(ForceRelationTest, SortHisakuNeverMovesEmptySlots) {
    CForce* force = MakeForce(0);
    using Slots = std::array<int32_t, 3>;
    struct Case {
        Slots in, out;
    };
    // Plans are put in ascending order, but an empty slot keeps its place and also keeps the plans
    // on its two sides apart: 7, -1, 3 stays as it is, while -1, 9, 2 becomes -1, 2, 9.
    for (const Case& c : {Case{{7, -1, 3}, {7, -1, 3}}, Case{{9, 4, -1}, {4, 9, -1}}, Case{{9, 5, 1}, {1, 5, 9}},
                          Case{{-1, 9, 2}, {-1, 2, 9}}, Case{{3, 3, 1}, {1, 3, 3}}}) {
        for (uint32_t i = 0; i < 3; ++i) {
            force->SetHisaku(i, static_cast<EHisaku>(c.in[i]));
        }
        force->SortHisaku();
        const Slots got{force->eGetHisaku(0), force->eGetHisaku(1), force->eGetHisaku(2)};
        EXPECT_EQ(got, c.out) << c.in[0] << "," << c.in[1] << "," << c.in[2];
    }
}

TEST_F(ForceRelationTest, AddingAndRemovingPlansKeepsTheSlotsSorted) {
    CForce* force = MakeForce(0);
    EXPECT_TRUE(force->bAddHisaku(static_cast<EHisaku>(30)));
    EXPECT_TRUE(force->bAddHisaku(static_cast<EHisaku>(10)));
    EXPECT_EQ(force->eGetHisaku(0), 10);
    EXPECT_EQ(force->eGetHisaku(1), 30);
    // Removal only empties the slot, so the slots read -1, 30, -1 afterwards. A second removal
    // finds nothing and returns false.
    EXPECT_TRUE(force->bRemoveHisaku(static_cast<EHisaku>(10)));
    EXPECT_FALSE(force->bRemoveHisaku(static_cast<EHisaku>(10)));
    EXPECT_EQ(force->eGetHisaku(0), -1);  // the empty slot is not moved
    EXPECT_EQ(force->eGetHisaku(1), 30);
    // Full slots: false, but the slots are sorted all the same.
    force->SetHisaku(0, static_cast<EHisaku>(50));
    force->SetHisaku(1, static_cast<EHisaku>(40));
    force->SetHisaku(2, static_cast<EHisaku>(20));
    EXPECT_FALSE(force->bAddHisaku(static_cast<EHisaku>(5)));
    EXPECT_EQ(force->eGetHisaku(0), 20);
    EXPECT_EQ(force->eGetHisaku(1), 40);
    EXPECT_EQ(force->eGetHisaku(2), 50);
    EXPECT_FALSE(force->IsHaveHisaku(static_cast<EHisaku>(5)));
    EXPECT_TRUE(force->IsHaveHisaku(static_cast<EHisaku>(40)));
    EXPECT_EQ(force->GetNumHisaku(), 3);
    EXPECT_EQ(force->GetNumSenryakuHisaku(), 0);
    EXPECT_EQ(force->GetMostExpensiveHisakuCost(), -1);
}

TEST_F(ForceRelationTest, AttackTableGathersForcesBoostAndLongestMonths) {
    CForce* target = MakeForce(0);
    MakeForce(1);
    MakeForce(2);
    MakeForce(3);
    // Force 1 runs plan 22 against force 0 for 4 months; force 2 runs the same plan for 9 months
    // with the boost.
    RunPlan(1, 22, 0, 4);
    RunPlan(2, 22, 0, 9, true);
    RunPlan(1, 22, 0, 4);         // listed once
    RunPlan(3, 22, 5, 12, true);  // aimed elsewhere: not listed
    target->AddAttackHisaku(static_cast<EForce>(-1));
    target->AddAttackHisaku(static_cast<EForce>(7));  // does not exist
    int32_t months = 0, count = 0, boost = 0;
    EForce forces[40];
    // The forces come back in the order they were listed, the months are the larger of 4 and 9,
    // and one boosted plan is enough to set the boost. The output pointers may be left out, as the
    // shorter calls below do.
    ASSERT_TRUE(target->bHisakuTarget(static_cast<EHisaku>(22), &months, &count, forces, &boost));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(forces[0], 1);
    EXPECT_EQ(forces[1], 2);
    EXPECT_EQ(months, 9);
    EXPECT_NE(boost, 0);
    EXPECT_TRUE(target->bBoostHisakuTarget(static_cast<EHisaku>(22)));
    EXPECT_FALSE(target->bHisakuTarget(static_cast<EHisaku>(21)));
    // Plan numbers below 0 or past the last plan, 59, answer false without touching the table.
    EXPECT_FALSE(target->bHisakuTarget(static_cast<EHisaku>(-1)));
    EXPECT_FALSE(target->bHisakuTarget(static_cast<EHisaku>(60)));
    // A plan missing from the catalogue is never a target.
    g_GameData.cGetHisakuElement()->SetLoadedCount(20);
    EXPECT_FALSE(target->bHisakuTarget(static_cast<EHisaku>(22)));
    // Restored before the table is cleared, so that the next false comes from the emptied table
    // and not from the short catalogue.
    g_GameData.cGetHisakuElement()->SetLoadedCount(60);
    target->ClearAttackHisaku();
    EXPECT_FALSE(target->bHisakuTarget(static_cast<EHisaku>(22)));
    SAttackHisaku entry;
    entry.nCount = 1;
    entry.aeForce[0] = static_cast<EForce>(3);
    // The entry is stored as given: plan 5 counts as run against force 0 although force 3 is
    // running plan 22 against force 5. The entry for plan -1 is dropped.
    target->SetAttackHisaku(static_cast<EHisaku>(5), entry);
    target->SetAttackHisaku(static_cast<EHisaku>(-1), entry);
    EXPECT_TRUE(target->bHisakuTarget(static_cast<EHisaku>(5)));
    EXPECT_FALSE(target->bBoostHisakuTarget(static_cast<EHisaku>(5)));
}

TEST_F(ForceRelationTest, Plan8SealsTheTargetsOwnPlan) {
    CForce* sealed = MakeForce(0);
    CForce* sealer = MakeForce(1);
    CForce* other = MakeForce(2);
    RunPlan(0, 12, 2, 5);
    EXPECT_EQ(sealed->eGetHisakuActive(), 12);
    EXPECT_FALSE(sealed->bFuuinKouka());
    // Force 1 turns plan 8 on force 0. From then on the normal getter hides force 0's plan 12
    // behind -1, while the raw getter still reads it from the record.
    RunPlan(1, 8, 0, 5);
    EXPECT_EQ(sealed->eGetHisakuActive(), -1);
    EXPECT_EQ(sealed->eGetHisakuActiveRaw(), 12);
    EXPECT_TRUE(sealed->bFuuinKouka());
    // With an argument the question is whether that very force does the sealing; without one,
    // whether anybody does.
    EXPECT_TRUE(sealed->bFuuinKouka(sealer));
    EXPECT_FALSE(sealed->bFuuinKouka(other));
    // A force whose own plan 8 reads active cannot be sealed.
    EXPECT_FALSE(sealer->bFuuinKouka());
    // While sealed, the plan it runs does not count against its target.
    other->ClearAttackHisaku();
    other->AddAttackHisaku(static_cast<EForce>(0));  // the record's plan counts here
    EXPECT_TRUE(other->bHisakuTarget(static_cast<EHisaku>(12)));
}

TEST_F(ForceRelationTest, RecoveryPointsAndTemplate) {
    SetParam(703, 10);
    SetParam(704, 3);
    SetParam(705, 20);
    // The points are parameter 703 plus 704 for each unit of the argument, with that addition
    // capped at 705: 10 + 5 * 3 = 25, and for 50 the 150 is cut to 20, which gives 30.
    EXPECT_EQ(CForce::nGetRecoveryHisakuPoint(0), 10);
    EXPECT_EQ(CForce::nGetRecoveryHisakuPoint(5), 25);
    EXPECT_EQ(CForce::nGetRecoveryHisakuPoint(50), 30);
    CForce* force = MakeForce(0);
    for (uint32_t i = 0; i < 6; ++i) {
        force->SetTemplateHisaku(i, 7);
    }
    force->ClearTemplateHisaku();
    std::vector<int32_t> got;
    for (uint32_t i = 0; i < 6; ++i) {
        got.push_back(force->nGetTemplateHisaku(i));
    }
    // There are four template slots, so the writes to 4 and 5 are dropped and reading them gives
    // 0. Clearing sets only the first two slots to -1 and leaves the others at 7.
    EXPECT_EQ(got, std::vector<int32_t>({-1, -1, 7, 7, 0, 0}));
}

TEST_F(ForceRelationTest, LastMonthOfAPlayersPlanEndsItWithItsAnnouncements) {
    CForce* player = MakeForce(0, true);
    MakeForce(4);
    RunPlan(0, 24, 4, 2, true);
    player->SetHisakuSearched(true);
    // Emptied after the set-up so that the journal holds only what the count-down itself
    // announces.
    g_StandInJournal.Clear();
    player->ReduceHisakuCounter();
    // From 2 months to 1 the plan still runs, and the player only gets the notice 10115 that names
    // plan 24.
    EXPECT_EQ(player->nGetHisakuCounter(), 1);
    EXPECT_EQ(gd_test::JournalNames(),
              std::vector<std::string>({"message::Narration"}));
    EXPECT_EQ(g_StandInJournal.pGetCall(0)->anArg[0], 10115);
    EXPECT_EQ(g_StandInJournal.pGetCall(0)->anArg[2], 24);

    g_StandInJournal.Clear();
    // From 1 to 0 the plan ends: the active plan, the searched mark and the boost are cleared
    // together, and the sound comes before the narration 10114.
    player->ReduceHisakuCounter();
    EXPECT_EQ(player->nGetHisakuCounter(), 0);
    EXPECT_EQ(player->eGetHisakuActiveRaw(), -1);
    EXPECT_FALSE(player->IsHisakuSearched());
    EXPECT_FALSE(player->IsHisakuBoost());
    // (Plan 24's end also gives the target's city techniques back; the secret-plan command's tests
    // show that.)
    EXPECT_EQ(gd_test::JournalNames(), std::vector<std::string>({"sndmgrPlaySE", "message::Narration"}));
    EXPECT_EQ(g_StandInJournal.pGetCall(0)->anArg[0], 21);
    EXPECT_EQ(g_StandInJournal.pGetCall(1)->anArg[0], 10114);
    EXPECT_EQ(g_StandInJournal.pGetCall(1)->anArg[1], 0);

    // Nothing more once the plan has ended.
    g_StandInJournal.Clear();
    // With the counter at 0 and no active plan the call returns without a sound or a message, so
    // calling it each month is harmless.
    player->ReduceHisakuCounter();
    EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);
}

TEST_F(ForceRelationTest, ComputerPlanEndsQuietlyAndLosesStaleRecruitmentTargets) {
    CForce* force = MakeForce(2);
    gd_test::SetDistrict(g_GameData, 5, 2);
    gd_test::SetPerson(g_GameData, 40, 3, 5);
    gd_test::SetPerson(g_GameData, 41, 3, 5);
    // Unit 10 has command 8, and its first officer, 40, belongs to district 5 of force 2. That
    // makes it a recruitment by this force, so the end of plan 24 sets its target to -1. Unit 11
    // differs only in its command and keeps target 78.
    SActionUnitSaveData* mine = g_GameData.cGetActionUnitElement()->pGetRecord(10);
    mine->Set<SActionUnitSaveData::kCommand>(8);
    mine->SetAt<SActionUnitSaveData::kPerson>(0, 40);
    mine->Set<SActionUnitSaveData::kTarget>(77);
    SActionUnitSaveData* other = g_GameData.cGetActionUnitElement()->pGetRecord(11);
    other->Set<SActionUnitSaveData::kCommand>(10);  // not a recruitment
    other->SetAt<SActionUnitSaveData::kPerson>(0, 41);
    other->Set<SActionUnitSaveData::kTarget>(78);
    RunPlan(2, 24, 9, 1);  // aimed at a force that does not exist
    g_StandInJournal.Clear();
    force->ReduceHisakuCounter();
    EXPECT_EQ(force->eGetHisakuActiveRaw(), -1);
    EXPECT_EQ(mine->nGet<SActionUnitSaveData::kTarget>(), -1);
    EXPECT_EQ(other->nGet<SActionUnitSaveData::kTarget>(), 78);
    // Quietly: no sound, no narration.
    EXPECT_EQ(gd_test::JournalNames(), std::vector<std::string>());
}

TEST_F(ForceRelationTest, CountDownNeedsAPlanInTheCatalogueAndMonthsLeft) {
    CForce* force = MakeForce(0, true);
    MakeForce(1);
    // With 0 months the plan is left alone: it neither counts below 0 nor ends.
    RunPlan(0, 3, 1, 0);
    force->ReduceHisakuCounter();
    EXPECT_EQ(force->eGetHisakuActiveRaw(), 3);
    // Three loaded plans are numbers 0 to 2, so the active plan 3 lies outside the catalogue. The
    // counter gets 4 months first, so that only the missing plan can stop the count-down.
    g_GameData.cGetHisakuElement()->SetLoadedCount(3);
    force->SetHisakuCounter(4);
    force->ReduceHisakuCounter();
    EXPECT_EQ(force->nGetHisakuCounter(), 4);
    EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);
}

}  // namespace

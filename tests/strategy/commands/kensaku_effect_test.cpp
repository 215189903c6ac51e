// The proposals' own effects over the realm in memory: healing, food bought, soldiers cut down and
// injured, loyalty raised, defences worn down and repaired, who hears of them; and the proposal
// command's test with its refusals in their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "strategy/ai/hisaku_points_support.h"
#include "strategy/commands/strategy_kensaku_cmd_ctrl.h"
#include "text/mes_transcript.h"
#include "transcript_realm_fixture.h"

namespace kensaku_effect_test {

using V = std::vector<int32_t>;
using namespace ai_realm_fixture::realm;

// Force 1's proposer (district 2, cities 3, 4, 6) and the player's own (district 0, cities 0, 1).
constexpr int32_t kProposer = 21;
constexpr int32_t kUserProposer = 12;

class CKensakuEffectTest : public transcript_realm_fixture::CTranscriptRealmTest {
protected:
    using PFN_EFFECT = void (*)(CPerson*, CDistrict*, int32_t, int32_t);
    // The effect run by force 1's proposer (a computer district) or by the player's in his own district.
    static void Run(PFN_EFFECT effect, int32_t success, bool user = false) {
        effect(pcPerson(user ? kUserProposer : kProposer), pcDistrict(user ? kPlayerDistrict : kNeighbourDistrict),
               success, user ? 1 : 0);
    }
    // The numbered messages shown since the transcript was cleared, with their speakers.
    static std::vector<V> Lines() {
        std::vector<V> lines;
        for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
            lines.push_back(V{e->message.nMessage, e->nSpeaker});
        }
        return lines;
    }
    static V Soldiers(int32_t c) { return V{pcCity(c)->nGetSoldier(), pcCity(c)->nGetWoundSoldier()}; }
    static void Defend(int32_t c, int32_t barrier, V gates) {
        SCitySaveData* r = g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
        r->Set<SCitySaveData::kStage>(0);
        r->Set<SCitySaveData::kStage2>(-1);
        r->Set<SCitySaveData::kBarrier>(barrier);
        for (uint32_t i = 0; i < gates.size(); ++i) {
            r->SetAt<SCitySaveData::kGate>(i, gates[i]);
        }
    }
    static V Defences(int32_t c) {
        const CCity* city = pcCity(c);
        return V{city->nGetBarrierDefense(), city->nGetGateDefense(0), city->nGetGateDefense(1),
                 city->nGetGateDefense(2), city->nGetBarrierDefense2(), city->nGetGateDefense2(0)};
    }
};

TEST_F(CKensakuEffectTest, HealingMovesAShareOfTheWoundedAndAtLeastOneSoldier) {
    SetParam(508, 5);
    pcCity(3)->SetWoundSoldier(10);
    pcCity(4)->SetWoundSoldier(0);
    pcCity(6)->SetWoundSoldier(1000);
    Run(&CStrategyKensakuCmdCtrl::PostProsessShoheiKaifuku, 0);
    EXPECT_EQ(Soldiers(3), (V{25000, 10}));
    Run(&CStrategyKensakuCmdCtrl::PostProsessShoheiKaifuku, 1);
    // 10 x 5 / 100 is 0: one soldier all the same; a city without wounded gains one as well.
    EXPECT_EQ(Soldiers(3), (V{25001, 9}));
    EXPECT_EQ(Soldiers(4), (V{12001, 0}));
    EXPECT_EQ(Soldiers(6), (V{6050, 950}));
    // The player's force borders the healed enemy: its adviser warns the sovereign.
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0][0], 10454);
    const int32_t se = g_StandInJournal.nFind("sndmgrPlaySE");
    ASSERT_NE(se, -1);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(se))->anArg[0], 25);
}

TEST_F(CKensakuEffectTest, FoodIsBoughtWithGoldUpToTheStoresLimit) {
    SetParam(330, 50);
    struct SCase {
        int32_t gold, food;
        V after;  // gold, food
    };
    for (const SCase& c : {SCase{500, 1000, V{250, 1250}}, SCase{500, 10'000'000, V{500, 10'000'000}},
                           SCase{500, 9'999'900, V{400, 10'000'000}}, SCase{0, 1000, V{0, 1000}}}) {
        SCOPED_TRACE(c.food);
        pcDistrict(kNeighbourDistrict)->SetGold(c.gold);
        pcDistrict(kNeighbourDistrict)->SetFood(c.food);
        EXPECT_EQ(nGetAddFood(pcDistrict(kNeighbourDistrict), 0), c.after[1] - c.food);
        Run(&CStrategyKensakuCmdCtrl::PostProsessHyourouKounyuu, 1);
        EXPECT_EQ((V{pcDistrict(kNeighbourDistrict)->nGetGold(), pcDistrict(kNeighbourDistrict)->nGetFood()}), c.after);
    }
    EXPECT_EQ(nGetAddFood(nullptr, 0), 0);
}

TEST_F(CKensakuEffectTest, SoldiersOfEveryTargetCityAreCutDownAndTheTotalReported) {
    // The player's proposal against force 1: cities 3 and, once linked to city 2, 4 border him.
    Link(2, 4);
    SetParam(331, 10);
    ClearCreatedMessages();
    pcForce(kPlayer)->SetHisakuTargetForce(static_cast<EForce>(kNeighbour));
    pcCity(4)->SetSoldier(9);  // 9 x 10 / 100 is 0: it loses none
    Run(&CStrategyKensakuCmdCtrl::PostProsessHeikougeki, 1, true);
    EXPECT_EQ(Soldiers(3), (V{22500, 0}));
    EXPECT_EQ(Soldiers(4), (V{9, 0}));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0], (V{10458, kUserProposer}));
    EXPECT_EQ(uiMessage(0), 10458u);
    EXPECT_EQ(nMessageNum(0, 0), 2500);
}

TEST_F(CKensakuEffectTest, LoyaltyRisesByTheBaseTimesTheFactorInWholeHundreds) {
    SetParam(332, 3);
    struct SCase {
        int32_t factor, loyalty, after;
    };
    for (const SCase& c : {SCase{150, 50, 58}, SCase{150, 100, 103}, SCase{150, 255, 255}, SCase{150, 253, 255},
                           SCase{99, 50, 50}, SCase{200, 0, 26}}) {
        SCOPED_TRACE(testing::Message() << c.factor << " " << c.loyalty);
        SetParam(333, c.factor);
        pcPerson(22)->SetChuusei(c.loyalty);
        Run(&CStrategyKensakuCmdCtrl::PostProsessChuuseiJoushou, 1);
        EXPECT_EQ(pcPerson(22)->nGetChuuseiBase(), c.after);
    }
    // Officers of other forces are not touched.
    pcPerson(31)->SetChuusei(50);
    Run(&CStrategyKensakuCmdCtrl::PostProsessChuuseiJoushou, 1);
    EXPECT_EQ(pcPerson(31)->nGetChuuseiBase(), 50);
}

TEST_F(CKensakuEffectTest, DefencesWearDownButNeverBelowOne) {
    SetParam(329, 10);
    for (const V& c : {V{-1, -1}, V{0, 0}, V{1, 1}, V{2, 1}, V{100, 90}, V{5, 4}}) {
        EXPECT_EQ(nRetNewDeffence(c[0]), c[1]) << c[0];
    }
    // Plan 2 against the player's city 2: the absent second set stays absent, destroyed gates stay 0.
    pcForce(kNeighbour)->SetHisakuTargetForce(static_cast<EForce>(kPlayer));
    Defend(2, 500, V{100, 1, 0});
    Run(&CStrategyKensakuCmdCtrl::PostProsessToshiHakai, 1);
    EXPECT_EQ(Defences(2), (V{450, 90, 1, 0, -1, -1}));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0][0], 10451);
}

TEST_F(CKensakuEffectTest, RepairsMendStandingGatesOnly) {
    SetParam(856, 10);
    Defend(3, 100, V{100, 0, 795});
    const int32_t max = pcCity(3)->CalcMaxGateDef();
    ASSERT_GE(max, 800);
    Run(&CStrategyKensakuCmdCtrl::PostProsessBougyoKaifuku, 1);
    EXPECT_EQ(Defences(3), (V{100, 100 + max / 10, 0, std::min(max, 795 + max / 10), -1, -1}));
    // The player, an enemy neighbour of force 1, hears of it from his adviser.
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0][0], 10466);
}

TEST_F(CKensakuEffectTest, InjuriesTakeAtLeastOneSoldierAndNeverMoreThanTheCityHolds) {
    // Force 1 aims at the player: city 2 borders it. 1% of 50 soldiers is 0: the spread's bound is 1.
    pcForce(kNeighbour)->SetHisakuTargetForce(static_cast<EForce>(kPlayer));
    SetParam(854, 1);
    SetParam(855, 1);
    pcCity(2)->SetSoldier(50);
    Run(&CStrategyKensakuCmdCtrl::PostProsessHeiShougai, 1);
    const V after = Soldiers(2);
    EXPECT_GE(after[1], 1);
    EXPECT_LE(after[1], 1 + 10);
    EXPECT_EQ(after[0] + after[1], 50);
    // A share larger than the city: all of its soldiers, none more.
    SetParam(854, 500);
    SetParam(855, 500);
    pcCity(2)->SetSoldier(40);
    pcCity(2)->SetWoundSoldier(0);
    Run(&CStrategyKensakuCmdCtrl::PostProsessHeiShougai, 1);
    EXPECT_EQ(Soldiers(2), (V{0, 40}));
}

TEST_F(CKensakuEffectTest, ThePlayersTargetForceHearsItsAdviserOnTheAimedPlans) {
    pcForce(kNeighbour)->SetHisakuTargetForce(static_cast<EForce>(kPlayer));
    pcCity(2)->SetSoldier(0);  // plan 20 then finds no city to injure
    struct SCase {
        CKensakuEffectTest::PFN_EFFECT effect;
        int32_t warning;
    };
    for (const SCase& c : {SCase{&CStrategyKensakuCmdCtrl::PostProsessHeiShougai, 10463},
                           SCase{&CStrategyKensakuCmdCtrl::PostProsessTekiheiToubou, 10436},
                           SCase{&CStrategyKensakuCmdCtrl::PostProsessSeisanJyakutai, 10439},
                           SCase{&CStrategyKensakuCmdCtrl::PostProsessShisetsuHakai, 10442}}) {
        SCOPED_TRACE(c.warning);
        mes_transcript::Clear();
        Run(c.effect, 1);
        ASSERT_EQ(Lines().size(), 1u);
        EXPECT_EQ(Lines()[0][0], c.warning);
        EXPECT_NE(Lines()[0][1], kProposer);
        // A failure, like every computer proposal's own outcome, stays silent.
        mes_transcript::Clear();
        Run(c.effect, 0);
        EXPECT_TRUE(Lines().empty());
    }
    // Without a target force plans 22 to 24 do nothing at all.
    pcForce(kNeighbour)->SetHisakuTargetForce(static_cast<EForce>(-1));
    pcForce(kNeighbour)->SetHisakuBoost(false);
    Run(&CStrategyKensakuCmdCtrl::PostProsessTekiheiToubou, 1);
    EXPECT_FALSE(pcForce(kNeighbour)->IsHisakuBoost());
}

TEST_F(CKensakuEffectTest, ThePlayersOwnProposalReportsItsOutcome) {
    struct SCase {
        int32_t success;
        V line;  // message, sound
    };
    for (const SCase& c : {SCase{1, V{10422, 22}}, SCase{0, V{10425, 25}}}) {
        mes_transcript::Clear();
        g_StandInJournal.Clear();
        pcForce(kPlayer)->SetHisakuBoost(false);
        Run(&CStrategyKensakuCmdCtrl::PostProsessYusouHyourou, c.success, true);
        EXPECT_EQ(pcForce(kPlayer)->IsHisakuBoost(), c.success != 0);
        ASSERT_EQ(Lines().size(), 1u);
        EXPECT_EQ(Lines()[0], (V{c.line[0], kUserProposer}));
        const int32_t se = g_StandInJournal.nFind("sndmgrPlaySE");
        ASSERT_NE(se, -1);
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(se))->anArg[0], c.line[1]);
    }
    // Missing records: nothing happens.
    mes_transcript::Clear();
    CStrategyKensakuCmdCtrl::PostProsessYusouHyourou(nullptr, pcDistrict(kPlayerDistrict), 1, 1);
    CStrategyKensakuCmdCtrl::PostProsessYusouHyourou(pcPerson(kUserProposer), nullptr, 1, 1);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(CKensakuEffectTest, TheCommandIsRefusedInItsOrder) {
    hisaku_points_support::PutPlan(4, HISAKU_TYPE_OWN, 50, 6, 7);
    CForce* force = pcForce(kNeighbour);
    force->SetHisakuActive(static_cast<EHisaku>(4));
    force->SetHisakuPoint(500);
    CStrategyKensakuCmdCtrl ctrl;
    struct SCase {
        int32_t counter;
        bool searched;
        int32_t refusal;
    };
    for (const SCase& c : {SCase{0, true, 10225}, SCase{0, false, 10225}, SCase{1, true, 10224}}) {
        SCOPED_TRACE(c.refusal);
        force->SetHisakuCounter(c.counter);
        force->SetHisakuSearched(c.searched);
        ClearCreatedMessages();
        EXPECT_FALSE(ctrl.IsDoCommand(force, static_cast<ECity>(3)));
        EXPECT_EQ(uiMessage(0), static_cast<uint32_t>(c.refusal));
        EXPECT_EQ(ctrl.rGetParam().nNum, 0);
    }
    // Another force's city, a null force: no.
    force->SetHisakuCounter(5);
    force->SetHisakuSearched(false);
    EXPECT_FALSE(ctrl.IsDoCommand(force, static_cast<ECity>(0)));
    EXPECT_FALSE(ctrl.IsDoCommand(nullptr, static_cast<ECity>(3)));
    // The same state and points give the same seed.
    ctrl.IsDoCommand(force, static_cast<ECity>(3));
    const int32_t seed = ctrl.rGetParam().nSeed;
    ctrl.IsDoCommand(force, static_cast<ECity>(3));
    EXPECT_EQ(ctrl.rGetParam().nSeed, seed);
    EXPECT_GE(seed, 0);
}

}  // namespace kensaku_effect_test

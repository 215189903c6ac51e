// Test support for the army formation and the battle-plan choice: candidates of force 1 (a computer
// force) standing in its city 4 and of the player's directly ruled district, tactics and battle plans
// laid out by their records, and a formation run that gathers every output.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "ai_realm_fixture.h"
#include "gamedata/tactics.h"
#include "strategy/ai/strategy_algo_util.h"

namespace hensei_support {

using ai_realm_fixture::CAiRealmTest;
using realm_test::CPersonBuilder;
namespace realm = ai_realm_fixture::realm;

// The city the candidates leave from: force 1's city 4 (district 2).
inline constexpr int32_t kHomeCity = 4;
inline constexpr int32_t kUnitNum = 6;

// Everything a formation gives back.
struct SFormed {
    std::vector<int32_t> aLeader;           // persons[0..units)
    std::vector<int32_t> aPerson;           // persons[0..count) as left
    std::array<int32_t, kUnitNum> aHeika{};
    std::array<int32_t, kUnitNum> aSoldier{};
    int32_t nUnits = 0;
    int32_t nReserve = 0;
    int32_t nSangun = 0;
    int32_t nHisaku = 0;
    int32_t nPoint = 0;
};

// What a formation is asked for, beyond the candidates.
struct SOrder {
    CStrategyAlgoUtil::ESituation eSituation = CStrategyAlgoUtil::SITUATION_ENGUN;
    int32_t nUnits = 1;
    int32_t nSoldiers = 10000;
    int32_t nFrom = kHomeCity;
    int32_t nTarget = -1;  // -1: none
    int32_t nAttackPlans = 0;
    int32_t nArmy = -1;  // -1: none
    int32_t nIgnorePoints = 0;
};

class CHenseiTestBase : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        g_GameData.cGetTacticsElement()->SetLoadedCount(100);
        // Fighting strength = leadership + war unless a test says otherwise.
        SetParam(99, 1);
        SetParam(100, 1);
    }

    // Candidate p of force 1 in city 4 with leadership and war (intelligence and politics 50), no
    // skill, own arm 0, tactic 0, affinity 0 and no plan.
    CPersonBuilder Cand(int32_t p, int32_t tousotsu, int32_t buryoku) {
        return Fresh(Officer(p, realm::kNeighbourDistrict, kHomeCity), tousotsu, buryoku);
    }
    // The same for the player's directly ruled district, in city 0.
    CPersonBuilder PlayerCand(int32_t p, int32_t tousotsu, int32_t buryoku) {
        return Fresh(Officer(p, realm::kPlayerDistrict, 0), tousotsu, buryoku);
    }
    static CPersonBuilder Fresh(CPersonBuilder b, int32_t tousotsu, int32_t buryoku) {
        for (uint32_t s = 0; s < 20; ++s) {
            b.Skill(s, 0);
        }
        for (uint32_t i = 0; i < CPerson::kHisakuSlots; ++i) {
            b.Hisaku(i, -1);
        }
        return b.Abilities(tousotsu, buryoku, 50, 50)
            .Affinity(0)
            .Put<SPersonSaveData::kHeika>(0)
            .Put<SPersonSaveData::kTactics>(0);
    }
    // Puts force f under the supply cut-off plan (plan 6), or takes it away.
    static void CutOff(int32_t f, bool on) {
        Plan(6, 0, 0, 0, 1);
        SAttackHisaku attack{};
        if (on) {
            attack.aeForce[0] = static_cast<EForce>(realm::kDistant);
            attack.nCount = 1;
            attack.nMonths = 3;
        }
        pcForce(f)->SetAttackHisaku(static_cast<EHisaku>(6), attack);
    }
    // Tactic t with its destruction stat and the target bits of its word at byte 76.
    static void Tactic(int32_t t, int32_t hakai, int32_t target = 0) {
        STacticsSaveData* r = g_GameData.cGetTacticsElement()->pGetRecord(static_cast<uint32_t>(t));
        r->Set<STacticsSaveData::kNumber>(t);
        r->Set<STacticsSaveData::kHakaiPower>(hakai);
        r->Set<STacticsSaveData::kTarget>(target);
    }
    // Battle plan h usable on the attacking and defending side by those order values, of points.
    static void Plan(int32_t h, int32_t useAttack, int32_t useDefence, int32_t points = 0, int32_t type = 2) {
        SHisakuSaveData* r = g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(h));
        r->Set<SHisakuSaveData::kNumber>(h);
        r->pbyGet<SHisakuSaveData::kName>()[0] = 'H';
        r->Set<SHisakuSaveData::kType>(type);
        r->Set<SHisakuSaveData::kBattleUseFirst>(useAttack);
        r->Set<SHisakuSaveData::kBattleUseOther>(useDefence);
        r->Set<SHisakuSaveData::kPoint>(points);
    }

    // Forms an army from the candidates as asked.
    static SFormed Form(const SOrder& order, std::vector<int32_t> persons) {
        SFormed out;
        std::vector<EPerson> list;
        for (const int32_t p : persons) {
            list.push_back(static_cast<EPerson>(p));
        }
        EHeika heika[kUnitNum];
        int32_t soldiers[kUnitNum];
        for (int32_t i = 0; i < kUnitNum; ++i) {
            heika[i] = static_cast<EHeika>(-99);
            soldiers[i] = -99;
        }
        EPerson sangun = static_cast<EPerson>(-99);
        EHisaku hisaku = static_cast<EHisaku>(-99);
        int32_t point = -99;
        int32_t reserve = -99;
        int32_t units = order.nUnits;
        const CCity* target = order.nTarget >= 0 ? pcCity(order.nTarget) : nullptr;
        const CGunzei* army = order.nArmy >= 0 ? pcArmy(order.nArmy) : nullptr;
        CStrategyAlgoUtil::ExecuteHensei(pcCity(order.nFrom), target, list.data(), static_cast<int32_t>(list.size()),
                                         order.eSituation, units, order.nSoldiers, heika, soldiers, reserve, sangun,
                                         hisaku, point, order.nAttackPlans, army, order.nIgnorePoints);
        out.nUnits = units;
        for (int32_t i = 0; i < units && i < static_cast<int32_t>(list.size()); ++i) {
            out.aLeader.push_back(list[static_cast<size_t>(i)]);
        }
        for (const EPerson p : list) {
            out.aPerson.push_back(p);
        }
        for (int32_t i = 0; i < kUnitNum; ++i) {
            out.aHeika[static_cast<size_t>(i)] = heika[i];
            out.aSoldier[static_cast<size_t>(i)] = soldiers[i];
        }
        out.nReserve = reserve;
        out.nSangun = sangun;
        out.nHisaku = hisaku;
        out.nPoint = point;
        return out;
    }
};

}  // namespace hensei_support

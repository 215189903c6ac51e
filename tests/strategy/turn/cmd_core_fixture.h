// Test support for the command manager and the command actions: the domestic realm fixture with
// every action-unit slot numbered and the AI's manager recording what the units tell it, units laid
// out over the raw records, a realm of two forces, and the order in which units were carried out read
// back from the stand-in journal.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/stand_in_journal.h"
#include "rules/domestic_fixture.h"
#include "shell/game_system.h"
#include "strategy/turn/cmd_manager.h"
#include "support/realm_ids.h"
#include "support/recording_algo_manager.h"

namespace cmd_core_test {

using realm_test::kNone;

// The two forces every test may lay out (CCmdCoreTest::BuildRealm).
namespace realm {
inline constexpr int32_t kPlayer = 0;         // force 0, the player's
inline constexpr int32_t kSovereign = 1;      // rules force 0
inline constexpr int32_t kRuler1 = 2;         // rules district 1
inline constexpr int32_t kRuler2 = 3;         // rules district 2
inline constexpr int32_t kComputer = 1;       // force 1, a computer force: district 3, city 5
inline constexpr int32_t kCompSovereign = 5;
// Serving officers: 10 + d serves district d (0..3) in its first city.
inline constexpr int32_t kOfficerBase = 10;
}  // namespace realm

class CCmdCoreTest : public domestic_test::CDomesticTest {
protected:
    void SetUp() override {
        CDomesticTest::SetUp();
        // What a facility's yield reads beyond the domestic tables.
        g_GameData.cGetCityTypeElement()->Bind();
        g_GameData.cGetCityTechElement()->Bind();
        g_GameData.cGetCityTechEntityElement()->Bind();
        g_GameData.cGetSkillElement()->Bind();
        g_GameData.cGetRankElement()->Bind();
        for (uint32_t n = 0; n < CActionUnitElement::kCapacity; ++n) {
            g_GameData.cGetActionUnitElement()->pGetRecord(n)->Set<SActionUnitSaveData::kNumber>(static_cast<int32_t>(n));
        }
        g_CmdManager.SetOperationPass(0);
        g_CmdManager.GetIdouMsgManager().AllClear();
        g_CmdManager.GetYusouMsgManager().AllClear();
        m_pSavedAlgo = g_pStrategyAlgoManager;
        g_pStrategyAlgoManager = &m_Algo;
    }
    void TearDown() override {
        g_pStrategyAlgoManager = m_pSavedAlgo;
        g_CmdManager.SetOperationPass(0);
        g_CmdManager.GetIdouMsgManager().AllClear();
        g_CmdManager.GetYusouMsgManager().AllClear();
        CDomesticTest::TearDown();
    }

    // Force 0 (the player's when asked) with districts 0, 1 and 2 (cities 0 and 3, 1, 2), its
    // sovereign ruling the district given directly; force 1 with district 3 (city 5). Officer 10 + d
    // serves district d in its first city. Rebuilt.
    void BuildRealm(bool player = true, int32_t sovereignDistrict = 0) {
        using namespace realm;
        AddForce(kPlayer, kSovereign, player);
        const int32_t rulers[3] = {kSovereign, kRuler1, kRuler2};
        int32_t ruler[3] = {rulers[0], rulers[1], rulers[2]};
        std::swap(ruler[0], ruler[sovereignDistrict]);
        const int32_t firstCity[4] = {0, 1, 2, 5};
        for (int32_t d = 0; d < 3; ++d) {
            AddDistrict(d, kPlayer, ruler[d]);
            AddCity(firstCity[d], d, ruler[d]);
            Officer(ruler[d], d, firstCity[d]);
        }
        AddCity(3, 0, kNone);
        AddRealm(kComputer, 3, 5, kCompSovereign);
        for (int32_t d = 0; d < 4; ++d) {
            Officer(kOfficerBase + d, d, firstCity[d]);
        }
        Rebuild();
    }

    // Action unit u with the command, the officers (each located in it), the district of the first
    // officer (-1 without), the city, target and counter given.
    static CActionUnit* Unit(int32_t u, int32_t command, std::initializer_list<int32_t> persons, int32_t city,
                             int32_t target = kNone, int32_t counter = 0) {
        using S = SActionUnitSaveData;
        SActionUnitSaveData* r = g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(u));
        *r = SActionUnitSaveData{};
        r->Set<S::kNumber>(u);
        r->Set<S::kCommand>(command);
        r->Set<S::kCity>(city);
        r->Set<S::kTarget>(target);
        r->Set<S::kCounter>(counter);
        r->Set<S::kCounterStart>(counter);
        r->Set<S::kPurpose>(kNone);
        r->Set<S::kSecondCity>(kNone);
        r->Set<S::kSupplyKind>(kNone);
        uint32_t slot = 0;
        int32_t district = kNone;
        for (const int32_t p : persons) {
            r->SetAt<S::kPerson>(slot++, p);
            if (CPerson* person = pcPerson(p); person != nullptr) {
                person->SetLocationActionUnit(static_cast<EActionUnit>(u));
                if (district == kNone) {
                    district = person->eGetDistrict();
                }
            }
        }
        r->Set<S::kDistrict>(district);
        return pcUnit(u);
    }
    static CActionUnit* pcUnit(int32_t u) {
        return g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u));
    }
    static bool IsFree(int32_t u) { return pcUnit(u)->eGetCommand() == kNone; }

    // The units carried out since the journal was cleared, in order: every recorded action call
    // ("...CmdAction::Action", the unit's number) and every unit that ended (the AI's tally told of
    // it with 0), so that a cancelled or arrived unit counts as carried out.
    static std::vector<int32_t> Ran() {
        std::vector<int32_t> units;
        const std::string suffix = "CmdAction::Action";
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            const std::string name = call->pszName;
            const bool action = name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
            const bool ended = name == "CStrategyAlgoManager::UpdateJissitsuHeisou" && call->anArg[1] == 0;
            if (action || ended) {
                units.push_back(call->anArg[0]);
            }
        }
        return units;
    }

private:
    // The AI's manager, recording the tally notifications the units give it.
    recording_algo_manager::CRecordingAlgoManager m_Algo;
    CStrategyAlgoManager* m_pSavedAlgo = nullptr;
};

}  // namespace cmd_core_test

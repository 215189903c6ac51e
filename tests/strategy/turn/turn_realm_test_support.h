// Test support for the realm's monthly steps (union, countdowns, cities, disasters): a realm fixture
// with the calendar, the game key, the damage-protection technique and the force map at hand, and
// readers of what was shown, played and recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/stand_in_journal.h"
#include "move_test_support.h"
#include "rules/realm_fixture.h"
#include "strategy/screen/force_map.h"
#include "text/mes_transcript.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/person_mes.h"

namespace turn_realm_test_support {

using move_test_support::Shown;
using move_test_support::ShownNumbers;
using move_test_support::SoundsPlayed;

inline constexpr int32_t kProtectTech = 5;

// Forgets what was shown and recorded.
inline void ResetShown() {
    mes_transcript::Clear();
    ClearCreatedMessages();
    ClearNarrationJournal();
    ClearPersonMesJournal();
    g_StandInJournal.Clear();
}

// The arguments of the first recorded call of the name; empty when there is none.
inline std::vector<int32_t> JournalArgs(const char* name) {
    for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
        if (std::string(call->pszName) == name) {
            return {call->anArg[0], call->anArg[1], call->anArg[2], call->anArg[3]};
        }
    }
    return {};
}

// The realm fixture of these steps: no emperor, no union, the city techniques loaded (technique 5
// needs no facility), speaker 1350 named, the calendar at turn 0 (month 0) and nothing shown yet.
class CTurnRealmTest : public realm_test::CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        SGameBlock* block = g_GameData.pGetGameBlock();
        block->Set<SGameBlock::kEmperor>(-1);
        block->Set<SGameBlock::kUnionField>(-1);
        CCityTechElement* techs = g_GameData.cGetCityTechElement();
        techs->Bind();
        techs->SetLoadedCount(CCityTech::kCityTechNum);
        for (uint32_t n = 0; n < 3; ++n) {
            techs->pGetRecord(kProtectTech)->SetAt<SCityTechSaveData::kHouse>(n, -1);
        }
        for (int32_t c = 0; c < 40; ++c) {
            SCitySaveData* record = g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
            for (uint32_t n = 0; n < 12; ++n) {
                record->SetAt<SCitySaveData::kCityTech>(n, -1);
            }
        }
        Person(1350);
        ResetShown();
    }
    void TearDown() override {
        m_pMap.reset();
        ResetShown();
        CRealmTest::TearDown();
    }

    // The elapsed months (the scenario starts in month 0, so the month is turn % 12).
    static void Turn(int32_t turn) { g_GameData.SetCurrentTurn(turn); }
    static void GameKey(int32_t key) { g_GameData.pGetGameBlock()->Set<SGameBlock::kGameKey>(key); }
    // City c holds the damage-protection technique (it works while the city has a force).
    static void Protect(int32_t c) { pcCity(c)->SetCityTech(0, static_cast<ECityTech>(kProtectTech)); }
    // A force map exists, so that blinks and map effects are recorded.
    void MakeForceMap() { m_pMap = std::make_unique<CForceMap>(); }

private:
    std::unique_ptr<CForceMap> m_pMap;
};

}  // namespace turn_realm_test_support

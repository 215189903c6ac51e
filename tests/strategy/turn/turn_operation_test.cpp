// The month's settlement: its steps in order, the two game-end stops, the player's force held from the
// month's start, and the foreign tribes' hooks (their step order, the map effects' reset, the
// security recovery of the cities held by forces).
#include "strategy/turn/turn_operation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/event_situation.h"
#include "gamedata/foreigner_gunzei.h"
#include "rules/city_district_fixture.h"
#include "shell/game_system.h"
#include "strategy/screen/force_map.h"
#include "strategy/turn/turn_foreigner.h"
#include "strategy/turn/turn_main.h"

namespace turn_operation_test {

// What the recording steps saw, and what a test makes one of them do.
std::vector<std::string> s_OperationSteps;
void (*s_pfnOperationAct)(const std::string& step) = nullptr;

void OperationStep(const std::string& name) {
    s_OperationSteps.push_back(name);
    if (s_pfnOperationAct != nullptr) {
        s_pfnOperationAct(name);
    }
}
std::string WithForce(const char* name, EForce force) { return std::string(name) + "(" + std::to_string(force) + ")"; }

const SSettlementSteps kRecordingSteps = {
    .pfnUpdateForceMap = [](EForce f) { OperationStep(WithForce("UpdateForceMap", f)); },
    .pfnTurnJikangire = [] { OperationStep("TurnJikangire"); },
    .pfnTurnForeignerBushouToujou = [] { OperationStep("TurnForeignerBushouToujou"); },
    .pfnTurnBushouToujou = [] { OperationStep("TurnBushouToujou"); },
    .pfnUpdateBushouMeikanFlag = [](EForce f) { OperationStep(WithForce("UpdateBushouMeikanFlag", f)); },
    .pfnTurnBushouShibou = [] { OperationStep("TurnBushouShibou"); },
    .pfnTurnDisaster = [] { OperationStep("TurnDisaster"); },
    .pfnTurnForeignerRecoverSecurity = [] { OperationStep("TurnForeignerRecoverSecurity"); },
    .pfnTurnForeigner = [] { OperationStep("TurnForeigner"); },
    .pfnTurnIncome = [] { OperationStep("TurnIncome"); },
    .pfnTurnHourokuKazou = [] { OperationStep("TurnHourokuKazou"); },
    .pfnTurnHouroku = [] { OperationStep("TurnHouroku"); },
    .pfnTurnUpdateBushouData = [] { OperationStep("TurnUpdateBushouData"); },
    .pfnTurnHoryoDassou = [] { OperationStep("TurnHoryoDassou"); },
    .pfnTurnBushouGeya = [] { OperationStep("TurnBushouGeya"); },
    .pfnTurnMoveZaiya = [] { OperationStep("TurnMoveZaiya"); },
    .pfnTurnUpdateGameData = [] { OperationStep("TurnUpdateGameData"); },
    .pfnTurnUpdateForceData = [] { OperationStep("TurnUpdateForceData"); },
    .pfnTurnUpdateCityData = [] { OperationStep("TurnUpdateCityData"); },
    .pfnEventPullTrigger =
        [](const CEventSituation& s) {
            OperationStep("EventPullTrigger(" + std::to_string(s.nGetKind()) + "," + std::to_string(s.eGetForce()) +
                          "," + std::to_string(s.eGetPerson()) + "," + std::to_string(s.nGetValue()) + ")");
            return false;
        },
    .pfnTurnDecideForceOrder = [] { OperationStep("TurnDecideForceOrder"); },
    .pfnGyokujiRevival = [] { OperationStep("GyokujiRevival"); },
    .pfnUpdateBushouMeikanFlagAgain = [](EForce f) { OperationStep(WithForce("UpdateBushouMeikanFlag", f)); },
    .pfnTurnTravelerVisit = [] { OperationStep("TurnTravelerVisit"); },
};

// Every step of a month, as the recording steps see them with the player's force `user`.
std::vector<std::string> FullMonth(int32_t user) {
    const EForce f = static_cast<EForce>(user);
    return {WithForce("UpdateForceMap", static_cast<EForce>(-1)),
            "TurnJikangire",
            "TurnForeignerBushouToujou",
            "TurnBushouToujou",
            WithForce("UpdateBushouMeikanFlag", f),
            "TurnBushouShibou",
            "TurnDisaster",
            "TurnForeignerRecoverSecurity",
            "TurnForeigner",
            "TurnIncome",
            "TurnHourokuKazou",
            "TurnHouroku",
            "TurnUpdateBushouData",
            "TurnHoryoDassou",
            "TurnBushouGeya",
            "TurnMoveZaiya",
            "TurnUpdateGameData",
            "TurnUpdateForceData",
            "TurnUpdateCityData",
            "EventPullTrigger(3,-1,-1,0)",
            "TurnDecideForceOrder",
            "GyokujiRevival",
            WithForce("UpdateBushouMeikanFlag", f),
            "TurnTravelerVisit"};
}

// The city fixture's realm (buildings and designs bound) with the settlement's steps recorded.
class CTurnOperationTest : public city_test::CCityTest {
protected:
    void SetUp() override {
        CCityTest::SetUp();
        s_OperationSteps.clear();
        s_pfnOperationAct = nullptr;
        turn_script::SetSettlementSteps(&kRecordingSteps);
    }
    void TearDown() override {
        turn_script::SetSettlementSteps(nullptr);
        s_pfnOperationAct = nullptr;
        CCityTest::TearDown();
    }
};

TEST_F(CTurnOperationTest, TheMonthAdvancesTheCounterThenRunsEveryStepInOrder) {
    AddRealm(2, 0, 0, 50, true);
    Rebuild();
    g_GameData.SetCurrentTurn(5);
    TurnOperation();
    EXPECT_EQ(g_GameData.nGetCurrentTurn(), 6);
    EXPECT_EQ(s_OperationSteps, FullMonth(2));
    EXPECT_EQ(g_StandInJournal.uiCountOf("TurnOperation"), 1u);
    EXPECT_EQ(pGetGame()->nGetGameEndState(), CGame::kGameEndNone);

    // The counter stops at its largest value.
    g_GameData.SetCurrentTurn(32767);
    TurnOperation();
    EXPECT_EQ(g_GameData.nGetCurrentTurn(), 32767);
}

// The game-end state is tested after the time limit and after the deaths of age only: a step that
// ends the game in between stops the month at the next test, a later one does not shorten it.
TEST_F(CTurnOperationTest, TheMonthStopsOnlyAtItsTwoGameEndTests) {
    static std::string s_EndAt;
    struct SCase {
        const char* pszEndAt;
        const char* pszLastStep;  // null: the whole month
    };
    const SCase cases[] = {
        {"TurnJikangire", "TurnJikangire"},
        {"TurnBushouToujou", "TurnBushouShibou"},
        {"TurnBushouShibou", "TurnBushouShibou"},
        {"TurnDisaster", nullptr},
        {"TurnIncome", nullptr},
        {"TurnDecideForceOrder", nullptr},
    };
    AddRealm(2, 0, 0, 50, true);
    Rebuild();
    s_pfnOperationAct = [](const std::string& step) {
        if (step == s_EndAt) {
            pGetGame()->GameOver(0);
        }
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszEndAt);
        *pGetGame() = CGame();
        s_OperationSteps.clear();
        s_EndAt = c.pszEndAt;
        TurnOperation();
        std::vector<std::string> expected = FullMonth(2);
        if (c.pszLastStep != nullptr) {
            expected.erase(std::find(expected.begin(), expected.end(), c.pszLastStep) + 1, expected.end());
        }
        EXPECT_EQ(s_OperationSteps, expected);
        EXPECT_EQ(pGetGame()->nGetGameEndState(), CGame::kGameEndOver);
    }
}

// The player's force is taken as the month begins: both updates of the officer directory get it, even
// when the player's flag moves or his force falls during the month; -1 in a game without a player.
TEST_F(CTurnOperationTest, ThePlayersForceOfTheMonthsStartServesBothDirectoryUpdates) {
    static int32_t s_nChange;
    struct SCase {
        const char* pszName;
        int32_t nPlayer;  // -1: no player
        int32_t nChange;  // 0 none, 1 the flag moves to force 3 at the time limit, 2 force 2 falls at the deaths
        int32_t nExpected;
    };
    const SCase cases[] = {
        {"the player's force", 2, 0, 2},
        {"the flag moves to another force", 2, 1, 2},
        {"the player's force falls", 2, 2, 2},
        {"no player", -1, 0, -1},
        {"no player, one appears during the month", -1, 1, -1},
    };
    s_pfnOperationAct = [](const std::string& step) {
        if (s_nChange == 1 && step == "TurnJikangire") {
            pcForce(2)->SetPlayers(false);
            pcForce(3)->SetPlayers(true);
        } else if (s_nChange == 2 && step == "TurnBushouShibou") {
            g_GameData.cGetForceElement()->pGetRecord(2)->Set<SForceSaveData::kSovereign>(-1);
        }
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        AddForce(2, 50, c.nPlayer == 2);
        AddForce(3, 60, false);
        s_OperationSteps.clear();
        s_nChange = c.nChange;
        TurnOperation();
        EXPECT_EQ(s_OperationSteps, FullMonth(c.nExpected));
    }
}

// The game's own foreign-tribe step: the effects are reset first (on the map only when there is one);
// with no tribe and no army the ten steps that follow show and record nothing.
TEST_F(CTurnOperationTest, TheForeignStepClearsTheEffectsFirst) {
    CForeignerGunzeiElement* armies = g_GameData.cGetForeignerGunzeiElement();
    armies->Bind();
    for (const bool withMap : {false, true}) {
        SCOPED_TRACE(withMap ? "with a force map" : "without a force map");
        for (uint32_t g = 0; g < 6; ++g) {
            armies->pGetRecord(g)->Set<SForeignerGunzeiSaveData::kNumber>(static_cast<int32_t>(g));
            armies->pGetRecord(g)->Set<SForeignerGunzeiSaveData::kLeader>(-1);
            armies->pGetRecord(g)->Set<SForeignerGunzeiSaveData::kStateCity>(static_cast<int32_t>(g) * 7);
        }
        std::unique_ptr<CForceMap> map = withMap ? std::make_unique<CForceMap>() : nullptr;
        g_StandInJournal.Clear();
        TurnForeigner();
        std::vector<std::string> expected;
        if (withMap) {
            expected.assign(6, "CForceMap::UpdateForeignerEffect");
        }
        std::vector<std::string> names = JournalNames();
        names.erase(std::remove(names.begin(), names.end(), "CForceMap::~CForceMap"), names.end());
        EXPECT_EQ(names, expected);
        for (int32_t g = 0; g < 6; ++g) {
            EXPECT_EQ(armies->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(g))->eGetEffectCity(), -1);
            if (withMap) {
                EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(g))->anArg[0], g);
            }
        }
    }
}

// Cities held by an existing force regain security up to 1,000; any other city keeps its own.
TEST_F(CTurnOperationTest, OnlyCitiesOfExistingForcesRecoverSecurityUpToTheCap) {
    constexpr int32_t kShrineDesign = 35;  // kind 7, level 1
    Design(kShrineDesign, 7, 1);
    SetParam(902, 50);  // a level-1 shrine without a worker restores 50
    AddRealm(0, 0, 0, 50);
    AddCity(1, 0);
    AddCity(2, 0);
    AddForce(1, -1);
    AddDistrict(1, 1, -1);  // of a fallen force
    AddCity(3, 1);
    AddCity(4, -1);  // of no district
    AddCity(5, 0);
    g_GameData.cGetCityElement()->pGetRecord(5)->Set<SCitySaveData::kDistrict>(40);  // no such district
    Rebuild();
    struct SCase {
        int32_t nCity;
        int32_t nBefore;
        int32_t nAfter;
    };
    const SCase cases[] = {{0, 990, 1000}, {1, 500, 550}, {2, 1000, 1000}, {3, 500, 500}, {4, 500, 500}, {5, 500, 500}};
    for (const SCase& c : cases) {
        Slots(c.nCity, 1);
        Build(c.nCity, 0, kShrineDesign);
        pcCity(c.nCity)->SetSecurity(c.nBefore);
    }
    TurnForeignerRecoverSecurity();
    for (const SCase& c : cases) {
        EXPECT_EQ(pcCity(c.nCity)->nGetSecurity(), c.nAfter) << "city " << c.nCity;
    }
}

}  // namespace turn_operation_test

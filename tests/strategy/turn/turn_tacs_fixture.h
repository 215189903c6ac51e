// Test support for the force turns and the command loop: a realm in memory with the player's force,
// the strategy AI manager present (recording its bracket and runs), the screens' scripted requests and the game-end state reset, and
// a trace of the recorded calls of the screens and the steps around them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "strategy/turn/tacs_allocator.h"
#include "battle/scene/btl_entry.h"
#include "gamedata/game_block.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/stand_in_journal.h"
#include "rules/realm_fixture.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/zero_nin_mode.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "support/recording_algo_manager.h"
#include "support/tac_main_script.h"
#include "strategy/screen/force_map.h"
#include "strategy/screen/tac_domain_city.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/cmd_manager.h"
#include "strategy/turn/tacs_parts.h"
#include "text/mes_transcript.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/person_mes.h"

namespace turn_tacs_fixture {

// Force 0 is the player's: sovereign 10 governs district 0 from city 5 (his seat); city 6 of
// district 0 has no governor. Force 1 is the computer's: sovereign 20 in city 8 of district 1.
inline constexpr int32_t kPlayerForce = 0;
inline constexpr int32_t kPlayerSovereign = 10;
inline constexpr int32_t kPlayerSeat = 5;
inline constexpr int32_t kPlayerCity = 6;
inline constexpr int32_t kCompForce = 1;
inline constexpr int32_t kCompSovereign = 20;
inline constexpr int32_t kCompSeat = 8;
// The officer the adviser choice takes for the player's force once AddPlayerAdviser made him.
inline constexpr int32_t kPlayerAdviser = 11;

class CTurnTacsTest : public realm_test::CRealmTest {
protected:
    void SetUp() override {
        realm_test::CRealmTest::SetUp();
        // The tables the strategy AI reads when it decides for the computer's force.
        g_GameData.cGetCityTypeElement()->Bind();
        m_pSavedAlgo = g_pStrategyAlgoManager;
        g_pStrategyAlgoManager = &m_Algo;
        ResetTurnState();
        AddRealm(kPlayerForce, 0, kPlayerSeat, kPlayerSovereign, true);
        AddCity(kPlayerCity, 0);
        AddRealm(kCompForce, 1, kCompSeat, kCompSovereign);
        Rebuild();
        SetCurrentCity(-1);
        g_StandInJournal.Clear();
    }
    void TearDown() override {
        delete m_pScreen;
        m_pScreen = nullptr;
        g_pStrategyAlgoManager = m_pSavedAlgo;
        ResetTurnState();
        realm_test::CRealmTest::TearDown();
    }

    static void ResetTurnState() {
        tac_main_script::Clear();
        btl_entry_script::Clear();
        pGetGame()->ClearGameEndState();
        SetZeroNinMode(false);
        g_CmdManager.SetOperationPass(0);
        ResetTacsParts();
        ResetFramePump();
        ClearNarrationJournal();
        ClearPersonMesJournal();
        ClearCreatedMessages();
        mes_transcript::Clear();
    }

    // A young, clever officer serving the player's seat, whom the adviser choice takes (the lists
    // rebuilt).
    void AddPlayerAdviser() {
        Officer(kPlayerAdviser, 0, kPlayerSeat, 190).Abilities(50, 50, 80, 50);
        Rebuild();
    }

    // The facility designs as a game has them: design kind x 5 + level - 1.
    static void BindHouseDesigns() {
        CGameData& gd = g_GameData;
        gd.cGetHouseDesignElement()->Bind();
        for (uint32_t d = 0; d < CHouseDesignElement::kCapacity; ++d) {
            SHouseDesignSaveData* r = gd.cGetHouseDesignElement()->pGetRecord(d);
            r->Set<SHouseDesignSaveData::kNumber>(static_cast<int32_t>(d));
            r->Set<SHouseDesignSaveData::kKind>(static_cast<int32_t>(d / 5));
            r->Set<SHouseDesignSaveData::kLevel>(static_cast<int32_t>(d % 5) + 1);
        }
    }

    // The record number of argument slot of record kind in the first transcript entry of message that
    // has it, -1 when none has; the number argument slot likewise.
    static int32_t nArgObject(int32_t message, int32_t kind, int32_t slot) {
        for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
            for (uint32_t a = 0; e->message.nMessage == message && a < e->message.uiArgCount; ++a) {
                const SMesArg& arg = e->message.aArg[a];
                if (arg.eKind == CMsgArgs::ARG_BASE && arg.nObjectKind == kind && arg.nSlot == slot) {
                    return arg.nObjectNumber;
                }
            }
        }
        return -1;
    }
    static int32_t nArgNumber(int32_t message, int32_t slot) {
        for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
            for (uint32_t a = 0; e->message.nMessage == message && a < e->message.uiArgCount; ++a) {
                if (e->message.aArg[a].eKind == CMsgArgs::ARG_NUM && e->message.aArg[a].nSlot == slot) {
                    return e->message.aArg[a].nValue;
                }
            }
        }
        return -1;
    }

    // The city the player's screen showed last.
    static void SetCurrentCity(int32_t city) { g_GameData.pGetGameBlock()->Set<SGameBlock::kCurrentCity>(city); }
    static int32_t nGetCurrentCity() { return g_GameData.pGetGameBlock()->nGet<SGameBlock::kCurrentCity>(); }

    // A created and opened force map on city, as the force-turn loop hands it over.
    CTacMainBase* pMakeOpenForceMap(int32_t city) {
        auto* map = new CForceMap();
        EXPECT_TRUE(map->Create(static_cast<ECity>(city), 1, pGetTacsAllocator()));
        map->Open();
        g_StandInJournal.Clear();
        return map;
    }

    // The recorded calls whose name starts with one of the prefixes, as "name" or, for the calls
    // whose arguments matter here, "name(a,b,..)".
    static std::vector<std::string> Trace(const std::vector<std::string>& prefixes) {
        struct SArgs {
            const char* pszName;
            int32_t nCount;
        };
        static const SArgs kArgs[] = {
            {"CTacMainBase::SetUIVisible", 1},      {"CTacMainBase::SetActive", 1},
            {"CTacMainBase::EnableCityButtons", 1}, {"CTacMainBase::RedrawMap", 1},
            {"CTacMainBase::BlinkCity", 1},         {"CTacMainBase::BlinkCityStart", 1},
            {"CTacMainBase::BlinkCityEnd", 1},      {"CTacMainBase::DrawForceInfo", 1},
            {"CForceMap::Create", 3},               {"CTacDomainCity::Create", 3},
            {"CStrategyAlgoManager::Update", 1},    {"sndmgrChangeBGM", 1},
            {"doBattleTutorial", 1},                {"LoadTacsParts", 1},
            {"UnloadTacsParts", 1},                 {"CTacMainBase::BlinkCities2", 3},
        };
        std::vector<std::string> trace;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            const std::string name = call->pszName;
            bool wanted = false;
            for (const std::string& prefix : prefixes) {
                wanted = wanted || name.rfind(prefix, 0) == 0;
            }
            if (!wanted) {
                continue;
            }
            int32_t count = 0;
            for (const SArgs& args : kArgs) {
                count = name == args.pszName ? args.nCount : count;
            }
            std::string text = name;
            for (int32_t a = 0; a < count; ++a) {
                text += (a == 0 ? "(" : ",") + std::to_string(call->anArg[a]);
            }
            trace.push_back(count > 0 ? text + ")" : text);
        }
        return trace;
    }

    // The calls of the screens only.
    static std::vector<std::string> ScreenTrace() { return Trace({"CTacMainBase::", "CForceMap::", "CTacDomainCity::"}); }

    // Whether a recorded call carries the name.
    static bool bRecorded(const char* name) { return g_StandInJournal.nFind(name) >= 0; }

    // The numbered messages shown (spoken, narrated or asked) since the transcript was cleared, in
    // order; and where message is among them (-1 when it is not).
    static std::vector<int32_t> ShownMessages() {
        std::vector<int32_t> shown;
        for (uint32_t i = 0; const SMesTranscriptEntry* entry = mes_transcript::pGetEntry(i); ++i) {
            shown.push_back(entry->message.nMessage);
        }
        return shown;
    }
    static int32_t nShownAt(int32_t message) {
        const std::vector<int32_t> shown = ShownMessages();
        for (size_t i = 0; i < shown.size(); ++i) {
            if (shown[i] == message) {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    }

    CTacMainBase* m_pScreen = nullptr;

private:
    recording_algo_manager::CRecordingAlgoManager m_Algo;
    CStrategyAlgoManager* m_pSavedAlgo = nullptr;
};

}  // namespace turn_tacs_fixture

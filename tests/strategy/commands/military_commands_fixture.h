// Test support for the military commands: the strategy AI's realm (forces, districts, cities,
// officers, facilities, force 1's army 0 and the player's transport) with the troop-arm table loaded
// and every officer's unit record naming him, the food and least-force tuning the commits and tests
// read, and readers of the armies' units and the speeches the commands make.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/heika.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/gunzei.h"
#include "strategy/ai/ai_realm_fixture.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"
#include "support/made_messages.h"
#include "support/stand_in_calls.h"
#include "text/mes_transcript.h"
#include "text/person_mes.h"

namespace military_commands_test {

namespace realm = ai_realm_fixture::realm;
using realm_test::kNone;
using stand_in_calls::Recorded;

inline constexpr int32_t kLeastSoldier = 1000;     // tuning parameter 31
inline constexpr int32_t kFoodParam = 1;           // tuning parameter 290: a soldier eats 1 food a month
inline constexpr int32_t kInterceptionRate = 150;  // tuning parameter 431, percent
inline constexpr int32_t kRefusedFame = -50;       // tuning parameter 308

class CMilitaryCommandTest : public ai_realm_fixture::CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        CHeikaElement* heika = g_GameData.cGetHeikaElement();
        heika->SetLoadedCount(18);
        for (uint32_t n = 0; n < 18; ++n) {
            heika->pGetRecord(n)->Set<SHeikaSaveData::kNumber>(static_cast<int32_t>(n));
        }
        // Every officer's own unit names him, as the scenario's unit records do.
        for (uint32_t n = 0; n < CPerson::kPersonNum; ++n) {
            g_GameData.cGetButaiElement()->pGetRecord(n)->Set<SButaiSaveData::kCommander>(static_cast<int32_t>(n));
        }
        SetParam(31, kLeastSoldier);
        SetParam(290, kFoodParam);
        SetParam(431, kInterceptionRate);
        SetParam(308, kRefusedFame);
        ClearCreatedMessages();
        ClearPersonMesJournal();
        mes_transcript::Clear();
        shutsujin_cmd_script::Clear();
    }
    void TearDown() override {
        shutsujin_cmd_script::Clear();
        CAiRealmTest::TearDown();
    }

    // Starts the next case of a table: the realm laid out afresh for every case but the first.
    void NextCase() {
        if (m_bCaseRun) {
            TearDown();
            SetUp();
        }
        m_bCaseRun = true;
    }

    // A unit row: the officer (-1 an empty row), troop arm and soldiers.
    static SShutsujinUnitParam Row(int32_t officer, int32_t heika, int32_t soldiers) {
        return SShutsujinUnitParam{officer == kNone ? nullptr : pcPerson(officer), static_cast<EHeika>(heika), soldiers,
                                   0};
    }
    // A sortie record of the type from city against target with the rows and the reserve.
    static SStrategyShutsujinCmdParam Sortie(ETypeShutsuzin type, int32_t city, int32_t target,
                                             std::initializer_list<SShutsujinUnitParam> rows, int32_t reserve = 0) {
        SStrategyShutsujinCmdParam param;
        param.eType = type;
        param.eCity = static_cast<ECity>(city);
        param.eTargetCity = static_cast<ECity>(target);
        param.nYobihei = reserve;
        int32_t i = 0;
        for (const SShutsujinUnitParam& row : rows) {
            param.sUnit[i++] = row;
        }
        return param;
    }

    // The officers and soldiers of the army's units, slot by slot, as (officer, soldiers).
    static std::vector<std::pair<int32_t, int32_t>> Units(int32_t g) {
        std::vector<std::pair<int32_t, int32_t>> out;
        const CGunzei* army = pcArmy(g);
        for (uint32_t slot = 0; slot < CGunzei::kButaiSlots; ++slot) {
            const int32_t unit = army->eGetButai(slot);
            if (unit != -1) {
                const CButai* butai = g_GameData.cGetButaiElement()->pcGetButai(static_cast<EButai>(unit));
                out.emplace_back(unit, butai->nGetHeiryoku());
            }
        }
        return out;
    }
    // City c's stock of the arm (EHeisou 0..6).
    static int32_t nStock(int32_t c, int32_t arm) { return pcCity(c)->nGetHeisouNum(static_cast<EHeisou>(arm)); }

    // The speeches shown, as "P<speaker> <message>" and the arguments as set.
    static std::vector<std::string> Speeches() {
        std::vector<std::string> out;
        for (uint32_t i = 0; const SPersonMesCall* call = pGetPersonMesCall(i); ++i) {
            const int32_t speaker = call->pcSpeaker != nullptr ? call->pcSpeaker->eGetNumber() : -1;
            out.push_back("P" + std::to_string(speaker) + " " + std::to_string(call->message.nMessage) +
                          made_messages::strArgNumbers(call->message));
        }
        return out;
    }

private:
    bool m_bCaseRun = false;
};

}  // namespace military_commands_test

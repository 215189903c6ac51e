// Test support for the foreign tribes' armies: the battle fixture's realm with a tribe added (its
// foreign force, treasury and army slot, all number 1, led by officer 1200), the tribe's army laid out
// in a city in one statement, the six foreign army slots freed, facilities laid out in a city, a turn
// found whose draws suit a test, the tribe named, a force map at hand, and readers of what was shown and recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/foreigner.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/realm/kingdom.h"
#include "strategy/screen/force_map.h"
#include "turn_battle_support.h"

namespace foreigner_test_support {

using turn_battle_support::SUnitSpec;

// The tribe: tribe 1 behind foreign force 1, whose foreign district 1 (the treasury) its leader
// rules; its army uses foreign army slot 1. Officers 1201.. serve it.
inline constexpr int32_t kTribe = 1;
inline constexpr int32_t kTribeLeader = 1200;
inline constexpr int32_t kTribeOfficer = 1201;
inline constexpr int32_t kTreasuryGold = 3000;
inline constexpr int32_t kTreasuryFood = 40'000;

class CForeignerTest : public turn_battle_support::CTurnBattleTest {
protected:
    void SetUp() override {
        CTurnBattleTest::SetUp();
        CForeignerGunzeiElement* armies = g_GameData.cGetForeignerGunzeiElement();
        armies->Bind();
        for (uint32_t g = 0; g < 6; ++g) {
            using S = SForeignerGunzeiSaveData;
            S* r = armies->pGetRecord(g);
            *r = S{};
            r->Set<S::kNumber>(static_cast<int32_t>(g));
            r->Set<S::kLeader>(-1);
            for (uint32_t i = 0; i < S::kButaiSlots; ++i) {
                r->SetAt<S::kButai>(i, -1);
            }
            r->Set<S::kForeignerDistrict>(-1);
            r->Set<S::kCity>(-1);
            r->Set<S::kTargetCity>(-1);
            r->Set<S::kStateCity>(-1);
            r->Set<S::kOriginCity>(-1);
            r->Set<S::kBattleResult>(-1);
        }
        AddForeignerForce(kTribe, kTribe, kTribe, kTribeLeader);
        for (uint32_t f = 0; f < 6; ++f) {
            using F2 = SForeignerForceSaveData2;
            g_GameData.cGetForeignerForceElement()->pGetRecord2(f)->Set<F2::kMissionClient>(-1);
            g_GameData.cGetForeignerForceElement()->pGetRecord2(f)->Set<F2::kMissionCity>(-1);
        }
        pcTreasury()->SetGold(kTreasuryGold);
        pcTreasury()->SetFood(kTreasuryFood);
        using T = SForeignerSaveData;
        g_GameData.cGetForeignerElement()->pGetRecord(static_cast<uint32_t>(kTribe))->Set<T::kGunzei>(kTribe);
        ResetShown();
    }
    void TearDown() override {
        m_pMap.reset();
        CTurnBattleTest::TearDown();
    }

    // A fresh realm for the next case of a table.
    void Renew() {
        TearDown();
        SetUp();
    }

    // The tribe's army in city: its units (the first unit's officer leads it), each officer serving the
    // tribe; reserve and wounded as given, soldiers at departure the units' soldiers and the reserve.
    CForeignerGunzei* TribeArmy(int32_t city, std::initializer_list<SUnitSpec> units, int32_t reserve = 0,
                                int32_t wounded = 0) {
        using S = SForeignerGunzeiSaveData;
        S* r = g_GameData.cGetForeignerGunzeiElement()->pGetRecord(static_cast<uint32_t>(kTribe));
        r->Set<S::kLeader>(units.size() > 0 ? units.begin()->nOfficer : -1);
        r->Set<S::kForeignerDistrict>(kTribe);
        r->Set<S::kCity>(city);
        r->Set<S::kFormationSoldier>(reserve);
        r->Set<S::kSecondSoldier>(wounded);
        CForeignerGunzei* army = pcTribeArmy();
        int32_t sum = reserve;
        for (const SUnitSpec& u : units) {
            using B = SButaiSaveData;
            B* b = g_GameData.cGetButaiElement()->pGetRecord(static_cast<uint32_t>(u.nOfficer));
            b->Set<B::kCommander>(u.nOfficer);
            b->Set<B::kSoldier>(u.nSoldier);
            b->Set<B::kWounded>(u.nWounded);
            b->Set<B::kHeisou>(u.nArm);
            b->Set<B::kStatus>(u.nStatus);
            b->Set<B::kGunzei>(-1);
            Person(u.nOfficer).Mibun(kMibunGeneki).ForeignerDistrict(kTribe).Abilities(60, 60, 60, 60);
            army->AddButai(static_cast<EButai>(u.nOfficer));
            sum += u.nSoldier;
        }
        r->Set<S::kSoldier>(sum);
        return army;
    }

    // Facilities of city c: slot k holds the k-th pair's design (-1 an empty plot) in its status (1
    // finished, 0 under construction); designs are laid out by Design.
    static void Facilities(int32_t c, std::initializer_list<std::pair<int32_t, int32_t>> slots) {
        pcCity(c)->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(static_cast<int32_t>(slots.size()));
        int32_t k = 0;
        for (const auto& [design, status] : slots) {
            SHouseSaveData* r = g_GameData.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(c * 12 + k));
            r->Set<SHouseSaveData::kNumber>(c * 12 + k);
            r->Set<SHouseSaveData::kDesign>(design);
            r->Set<SHouseSaveData::kStatus>(status);
            r->Set<SHouseSaveData::kConstructCounter>(0);
            ++k;
        }
    }
    // House design d: of facility kind `kind` at level `level`.
    static void Design(int32_t d, int32_t kind, int32_t level) {
        g_GameData.cGetHouseDesignElement()->Bind();
        SHouseDesignSaveData* r = g_GameData.cGetHouseDesignElement()->pGetRecord(static_cast<uint32_t>(d));
        r->Set<SHouseDesignSaveData::kNumber>(d);
        r->Set<SHouseDesignSaveData::kKind>(kind);
        r->Set<SHouseDesignSaveData::kLevel>(level);
        r->pbyGet<SHouseDesignSaveData::kName>()[0] = 'D';
    }
    static CHouse* pcHouse(int32_t c, int32_t slot) {
        return g_GameData.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(c * 12 + slot));
    }

    // Sets the elapsed months to the first turn from 0 on whose draws pass the test (the calendar keys
    // every draw); fails the test when none of the first 5,000 does.
    static int32_t SeekTurn(const std::function<bool()>& test) {
        for (int32_t turn = 0; turn < 5000; ++turn) {
            g_GameData.SetCurrentTurn(turn);
            if (test()) {
                return turn;
            }
        }
        ADD_FAILURE() << "no turn suits the draws";
        return -1;
    }

    // A force map exists, so that the pointing out of cities and the map effects are recorded.
    void MakeForceMap() { m_pMap = std::make_unique<CForceMap>(); }

    static void ResetShown() {
        mes_transcript::Clear();
        ClearCreatedMessages();
        ClearNarrationJournal();
        ClearPersonMesJournal();
        yes_no_script::Clear();
        g_StandInJournal.Clear();
    }

    static CForeignerGunzei* pcTribeArmy() {
        return g_GameData.cGetForeignerGunzeiElement()->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(kTribe));
    }
    static CForeignerDistrict* pcTreasury() {
        return g_GameData.cGetForeignerDistrictElement()->pcGetForeignerDistrict(
            static_cast<EForeignerDistrict>(kTribe));
    }
    static CForeignerForce* pcTribeForce() {
        return g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(static_cast<EForeignerForce>(kTribe));
    }
    static EForeignerGunzei Army() { return static_cast<EForeignerGunzei>(kTribe); }
    // Names the tribe's foreign force through its kingdom record (short Latin, as a test reads it
    // back).
    static void NameTribe(const char* name) {
        g_GameData.cGetKingdomElement()->Bind();
        SKingdomSaveData* kingdom = g_GameData.cGetKingdomElement()->pGetRecord(
            static_cast<uint32_t>(pcTribeForce()->eGetKingdom()));
        ASSERT_NE(kingdom, nullptr);
        std::snprintf(reinterpret_cast<char*>(kingdom->pbyGet<SKingdomSaveData::kName>()),
                      SKingdomSaveData::kName.uiLength, "%s", name);
    }

    // The messages shown (those keep accepts, when given), each as "<kind><speaker> <number>" with N a
    // narration, P a speech, S a still, Q a question: "P1200 11338", "N 11339", "S 11345", "Q 11328".
    static std::vector<std::string> ShownLines(const std::function<bool(int32_t)>& keep = nullptr) {
        std::vector<std::string> out;
        for (const turn_battle_support::SShown& s : turn_battle_support::Shown()) {
            if (keep != nullptr && !keep(s.nMessage)) {
                continue;
            }
            std::string line;
            switch (s.eKind) {
            case MES_KIND_PERSON:
                line = "P" + std::to_string(s.nSpeaker);
                break;
            case MES_KIND_STILL:
                line = "S";
                break;
            case MES_KIND_YES_NO:
                line = "Q";
                break;
            default:
                line = "N";
                break;
            }
            out.push_back(line + " " + std::to_string(s.nMessage));
        }
        return out;
    }
    // The messages of an army's break-up and its announcement.
    static bool IsBreakupMessage(int32_t message) {
        return (message >= 11347 && message <= 11351) || message == 11436;
    }
    static bool IsNotBreakupMessage(int32_t message) { return !IsBreakupMessage(message); }

    // The sound effects played, in order.
    static std::vector<int32_t> Sounds() {
        std::vector<int32_t> ids;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::string(call->pszName) == "sndmgrPlaySE") {
                ids.push_back(call->anArg[0]);
            }
        }
        return ids;
    }
    // The recorded calls of the name, each as its first two arguments "a,b".
    static std::vector<std::string> Recorded(const char* name) {
        std::vector<std::string> out;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::string(call->pszName) == name) {
                out.push_back(std::to_string(call->anArg[0]) + "," + std::to_string(call->anArg[1]));
            }
        }
        return out;
    }

private:
    std::unique_ptr<CForceMap> m_pMap;
};

}  // namespace foreigner_test_support

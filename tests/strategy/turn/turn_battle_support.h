// Test support for the battle decision, the after-battle settlement and the fallen city: a realm of
// three forces laid out in memory, armies with their units built in one statement, the battle's army
// list, the ways between cities, a small heap for the settlement, and the game-end state, the
// zero-player mode, the scripted answers and what was shown reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/scene/btl_record.h"
#include "core/memory/memory_allocator.h"
#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/stand_in_journal.h"
#include "move_test_support.h"
#include "rules/realm_fixture.h"
#include "shell/game_system.h"
#include "shell/zero_nin_mode.h"
#include "strategy/turn/turn_battle.h"
#include "text/mes_transcript.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/person_mes.h"
#include "text/yes_no_narration.h"

namespace turn_battle_support {

using move_test_support::Shown;
using move_test_support::SShown;
using move_test_support::ShownNumbers;

// Force 0 is the player's: sovereign 10 rules district 0 (cities 5 and 6) directly; district 2 (city
// 7) is delegated to ruler 12. Force 1 is a computer's: sovereign 20, district 1, city 8. Force 3 is
// another computer's: sovereign 30, district 3, city 9.
inline constexpr int32_t kPlayerForce = 0;
inline constexpr int32_t kPlayerSovereign = 10;
inline constexpr int32_t kPlayerDistrict = 0;
inline constexpr int32_t kPlayerSeat = 5;
inline constexpr int32_t kPlayerCity = 6;
inline constexpr int32_t kDelegatedDistrict = 2;
inline constexpr int32_t kDelegatedRuler = 12;
inline constexpr int32_t kDelegatedCity = 7;
inline constexpr int32_t kCompForce = 1;
inline constexpr int32_t kCompSovereign = 20;
inline constexpr int32_t kCompDistrict = 1;
inline constexpr int32_t kCompSeat = 8;
inline constexpr int32_t kEnemyForce = 3;
inline constexpr int32_t kEnemySovereign = 30;
inline constexpr int32_t kEnemyDistrict = 3;
inline constexpr int32_t kEnemySeat = 9;

// One troop unit of an army: its officer (unit n is officer n's), soldiers, wounded, arm (-1 none),
// weapons and status (0 in the field, 1 retreated).
struct SUnitSpec {
    int32_t nOfficer;
    int32_t nSoldier = 1000;
    int32_t nWounded = 0;
    int32_t nArm = -1;
    int32_t nWeapons = 0;
    int32_t nStatus = 0;
};

using TArmyList = std::array<EGunzei, kBattleArmyListNum>;

class CTurnBattleTest : public realm_test::CRealmTest {
protected:
    static constexpr uint32_t kHeapSize = 64u << 10;

    void SetUp() override {
        CRealmTest::SetUp();
        ResetBattleState();
        AddRealm(kPlayerForce, kPlayerDistrict, kPlayerSeat, kPlayerSovereign, true);
        AddCity(kPlayerCity, kPlayerDistrict);
        AddDistrict(kDelegatedDistrict, kPlayerForce, kDelegatedRuler);
        AddCity(kDelegatedCity, kDelegatedDistrict, kDelegatedRuler);
        Officer(kDelegatedRuler, kDelegatedDistrict, kDelegatedCity);
        AddRealm(kCompForce, kCompDistrict, kCompSeat, kCompSovereign);
        AddRealm(kEnemyForce, kEnemyDistrict, kEnemySeat, kEnemySovereign);
        Person(1350);
        Rebuild();
        for (int32_t c = 0; c < 40; ++c) {
            pcCity(c)->InitializeCityCostData();
            for (int32_t& d : pcCity(c)->GetCityDistanceData().anCost) {
                d = -1;
            }
        }
        m_pHeapMemory = std::make_unique<uint8_t[]>(kHeapSize);
        ASSERT_TRUE(m_Heap.Init(m_pHeapMemory.get(), kHeapSize, 4, 4, 16));
        g_StandInJournal.Clear();
    }
    void TearDown() override {
        ResetBattleState();
        CRealmTest::TearDown();
    }

    static void ResetBattleState() {
        pGetGame()->ClearGameEndState();
        SetZeroNinMode(false);
        yes_no_script::Clear();
        mes_transcript::Clear();
        ClearCreatedMessages();
        ClearNarrationJournal();
        ClearPersonMesJournal();
        CBtlRecord::Initialize();
    }

    ovra::IMemoryAllocator* pAllocator() { return &m_Heap; }

    // Army g of district from home towards target, its units in slots 0.. (the first unit's officer
    // leads it), each officer serving the district and standing in the army; departure soldiers: the
    // units' soldiers and wounded unless given.
    CGunzei* MakeArmy(int32_t g, int32_t district, int32_t home, int32_t target, std::initializer_list<SUnitSpec> units,
                      int32_t departure = -1) {
        CGunzei* army = pcArmy(g);
        army->SetLeader(static_cast<EPerson>(units.size() > 0 ? units.begin()->nOfficer : -1));
        army->SetDistrict(static_cast<EDistrict>(district));
        army->SetCity(static_cast<ECity>(home));
        army->SetTargetCity(static_cast<ECity>(target));
        army->SetBattleResult(-1);
        int32_t sum = 0;
        uint32_t slot = 0;
        for (const SUnitSpec& u : units) {
            using S = SButaiSaveData;
            SButaiSaveData* r = g_GameData.cGetButaiElement()->pGetRecord(static_cast<uint32_t>(u.nOfficer));
            r->Set<S::kCommander>(u.nOfficer);
            r->Set<S::kSoldier>(u.nSoldier);
            r->Set<S::kWounded>(u.nWounded);
            r->Set<S::kHeisou>(u.nArm);
            r->Set<S::kEquipment>(u.nWeapons);
            r->Set<S::kStatus>(u.nStatus);
            r->Set<S::kGunzei>(-1);
            army->SetButai(slot++, static_cast<EButai>(u.nOfficer));
            Person(u.nOfficer).Mibun(kMibunGeneki).District(district).Location(CPerson::kLocationGunzeiFirst + g);
            sum += u.nSoldier + u.nWounded;
        }
        army->SetDepartureSoldier(departure >= 0 ? departure : sum);
        return army;
    }

    // The list with the given (position, army) entries, the rest -1.
    static TArmyList List(std::initializer_list<std::pair<int32_t, int32_t>> entries) {
        TArmyList list;
        list.fill(static_cast<EGunzei>(-1));
        for (const auto& [position, army] : entries) {
            list[static_cast<size_t>(position)] = static_cast<EGunzei>(army);
        }
        return list;
    }

    // From the fallen (or any) city, the way to city to: its movement cost and its distance in steps.
    static void Way(int32_t from, int32_t to, int32_t cost, int32_t distance) {
        pcCity(from)->GetCityCostData().anCost[to] = cost;
        pcCity(from)->GetCityDistanceData().anCost[to] = distance;
    }

    // Action unit u of a command from city, its officers placed on it.
    static CActionUnit* MakeActionUnit(int32_t u, int32_t command, int32_t district, int32_t city,
                                       std::initializer_list<int32_t> persons) {
        using S = SActionUnitSaveData;
        SActionUnitSaveData* r = g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(u));
        *r = SActionUnitSaveData{};
        r->Set<S::kNumber>(u);
        r->Set<S::kCommand>(command);
        r->Set<S::kDistrict>(district);
        r->Set<S::kCity>(city);
        r->Set<S::kTarget>(-1);
        r->Set<S::kCounter>(3);
        r->Set<S::kCounterStart>(3);
        r->Set<S::kPurpose>(-1);
        r->Set<S::kSecondCity>(-1);
        r->Set<S::kSupplyKind>(-1);
        uint32_t slot = 0;
        for (const int32_t p : persons) {
            r->SetAt<S::kPerson>(slot++, p);
            pcPerson(p)->SetLocationActionUnit(static_cast<EActionUnit>(u));
        }
        return g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u));
    }

    static CGunzei* pcArmy(int32_t g) { return g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g)); }
    static CButai* pcUnit(int32_t p) { return g_GameData.cGetButaiElement()->pcGetButai(static_cast<EButai>(p)); }

    // The names of the recorded calls that start with one of the prefixes, in order.
    static std::vector<std::string> Calls(std::initializer_list<const char*> prefixes) {
        std::vector<std::string> names;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            const std::string name = call->pszName;
            for (const char* prefix : prefixes) {
                if (name.rfind(prefix, 0) == 0) {
                    names.push_back(name);
                    break;
                }
            }
        }
        return names;
    }
    // The arguments of the first recorded call of the name; empty when there is none.
    static std::vector<int32_t> CallArgs(const char* name) {
        const int32_t i = g_StandInJournal.nFind(name);
        if (i < 0) {
            return {};
        }
        const SStandInCall* call = g_StandInJournal.pGetCall(static_cast<uint32_t>(i));
        return {call->anArg[0], call->anArg[1], call->anArg[2], call->anArg[3]};
    }
    static bool bShown(int32_t message) {
        for (const int32_t n : ShownNumbers()) {
            if (n == message) {
                return true;
            }
        }
        return false;
    }

private:
    std::unique_ptr<uint8_t[]> m_pHeapMemory;
    ovra::CMemoryAllocator m_Heap;
};

}  // namespace turn_battle_support

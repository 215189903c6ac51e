// Test support for the foreign tribes' month: the foreign-army fixture with the tribe's lands (the
// computer's seat, the other computer's seat and the player's second city), its home foreign city in
// its treasury, the appearance chances and the army-making parameters set to known values.
#pragma once

#include <cstdint>

#include "foreigner_test_support.h"
#include "gamedata/foreigner_city.h"
#include "strategy/turn/foreigner_initialise.h"

namespace foreigner_month_support {

using namespace foreigner_test_support;
using namespace turn_battle_support;

inline constexpr int32_t kHomeCity = 1;  // the tribe's foreign city
inline constexpr int32_t kHold = 4;      // parameter 1022: the months a broken-up tribe is held back

class CForeignerMonthTest : public CForeignerTest {
protected:
    void SetUp() override {
        CForeignerTest::SetUp();
        Person(kTribeLeader).Abilities(60, 60, 60, 60);
        using T = SForeignerSaveData;
        T* tribe = g_GameData.cGetForeignerElement()->pGetRecord(static_cast<uint32_t>(kTribe));
        tribe->Set<T::kForeignerCity>(kHomeCity);
        tribe->Set<T::kMission>(0);
        tribe->Set<T::kCounter>(0);
        for (uint32_t i = 0; i < 5; ++i) {
            tribe->SetAt<T::kLocalPerson>(i, -1);
        }
        for (const int32_t c : {kCompSeat, kEnemySeat, kPlayerCity}) {
            tribe->SetAt<T::kTerritory>(static_cast<uint32_t>(c), 1);
        }
        using F2 = SForeignerForceSaveData2;
        F2* f2 = g_GameData.cGetForeignerForceElement()->pGetRecord2(static_cast<uint32_t>(kTribe));
        f2->Set<F2::kMissionClient>(-1);
        f2->Set<F2::kMissionCity>(-1);
        g_GameData.cGetForeignerCityElement()->Bind();
        using C = SForeignerCitySaveData;
        C* home = g_GameData.cGetForeignerCityElement()->pGetRecord(static_cast<uint32_t>(kHomeCity));
        home->Set<C::kNumber>(kHomeCity);
        home->Set<C::kForeignerDistrict>(kTribe);
        pcTreasury()->ResetAllManagingCities();
        pcTreasury()->AddManagingCities(static_cast<EForeignerCity>(kHomeCity));
        pcTribeForce()->RecreateManagingDistricts();
        for (const int32_t c : {kPlayerSeat, kPlayerCity, kDelegatedCity, kCompSeat, kEnemySeat}) {
            pcCity(c)->SetSecurity(500);
            pcCity(c)->SetSoldier(10'000);
        }
        // Army making: no weak force, no strong or middle city; soldiers and reserves by parameters.
        SetParam(1151, -1);
        SetParam(1152, 1'000'000);
        SetParam(1182, 1'000'000);
        SetParam(1190, 1'000'000);
        SetParam(1023, 3);
        SetParam(1140, 4);
        SetParam(935, 1000);
        SetParam(936, 5);
        for (int32_t y = 0; y <= 5; ++y) {
            SetParam(937 + y, 2000 + 100 * y);
            SetParam(1114 + y, 4000 + 100 * y);
            SetParam(943 + y, 1500);
            SetParam(949 + y, 2500);
        }
        SetParam(1022, kHold);
        SetForeignerAppearTable(nullptr, 0);
    }
    void TearDown() override {
        SetForeignerAppearTable(nullptr, 0);
        CForeignerTest::TearDown();
    }

    static CForeigner* pcOwnTribe() { return pcTribe(kTribe); }
    // The tribe's chance of coming out in each season.
    static void AppearChance(int32_t percent) {
        uint8_t table[24] = {};
        for (int32_t s = 0; s < 4; ++s) {
            table[kTribe * 4 + s] = static_cast<uint8_t>(percent);
        }
        SetForeignerAppearTable(table, sizeof table);
    }
    // The tribe hired by force client against city.
    static void Hire(int32_t client, int32_t city) {
        using F2 = SForeignerForceSaveData2;
        F2* f2 = g_GameData.cGetForeignerForceElement()->pGetRecord2(static_cast<uint32_t>(kTribe));
        f2->Set<F2::kMissionClient>(client);
        f2->Set<F2::kMissionCity>(city);
        g_GameData.cGetForeignerElement()->pGetRecord(static_cast<uint32_t>(kTribe))->Set<SForeignerSaveData::kMission>(1);
    }
};

}  // namespace foreigner_month_support

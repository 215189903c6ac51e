// Test support for the sortie decision: the fixture realm with the tuning parameters every sortie
// test starts from, so that the realm's garrisons make sorties at all, and the computer's sortie that
// the whole-run tests start from.
#pragma once

#include <cstdint>

#include "ai_realm_fixture.h"

namespace shutsujin_test_support {

namespace realm = ai_realm_fixture::realm;

// The sortie commit's name in the commit journal.
inline const char* const kSortieCommit = "CStrategyShutsujinCmdCtrl::PostProcess";

// The computer's sortie: force 1's district 2, its army called home, sends city 3 against the
// player's front city 2 in month 10.
inline constexpr int32_t kComputerDistrict = realm::kNeighbourDistrict;
inline constexpr int32_t kComputerForce = realm::kNeighbour;
inline constexpr int32_t kComputerSource = 3;
inline constexpr int32_t kComputerTarget = realm::kFrontCity;
inline constexpr int32_t kComputerTurn = 10;

class CSortieRealmTest : public ai_realm_fixture::CAiRealmTest {
protected:
    // The month of the tests and the parameters: a target with fewer than 100 soldiers is weak, an
    // army has at most 3 units of 1,000 soldiers, a source needs 1,000 soldiers and so does any
    // attack, and the rating caps stand well above the garrisons.
    void SortieMonthAndParams(int32_t turn) {
        Turn(turn);
        SetParam(31, 100);
        SetParam(53, 3);
        SetParam(94, 1000);
        SetParam(96, 1000);
        for (const int32_t cap : {637, 643, 644, 645}) {
            SetParam(cap, 900'000);
        }
    }
};

// The realm set for the computer's sortie, and its run.
class CComputerSortieTest : public CSortieRealmTest {
protected:
    void SetUp() override {
        CSortieRealmTest::SetUp();
        SortieMonthAndParams(kComputerTurn);
        DisbandArmy();
    }
    bool bRunComputerSortie() { return bRunDecision(COMMAND_ALGO_SHUTSUJIN, kComputerDistrict); }
};

}  // namespace shutsujin_test_support

// The month's settlement on the content a game is played on: two years of settlements alone (the
// force turns do not run) keep every record inside its range and the realm's lists consistent.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content_builder/full_realm.h"
#include "edit/mode/city_edit.h"
#include "edit/mode/district_edit.h"
#include "edit/mode/force_edit.h"
#include "ui/lists/sel_data.h"
#include "gamedata/adjust_param.h"
#include "gamedata/full_realm_game_fixture.h"
#include "gamedata/game_data.h"
#include "platform/config/run_script.h"
#include "shell/game_system.h"
#include "strategy/turn/turn_main.h"
#include "support/test_heap.h"
#include "text/yes_no_narration.h"

namespace turn_settlement_invariants_test {

// Gathers each broken rule as a line of text and compares the list with an empty one, so a single
// failure names all the offending records together. The checker reads the global g_GameData, which
// the scenario load, the new game, the editors and TurnOperation all work on. Both tests load the
// tuning parameters and scenario 0, start a game with the first existing force and then advance
// month by month. One checks after each of 24 months; the other first pushes records to their
// limits through the editors and runs a single month.
constexpr int32_t kInvariantMonths = 24;
// The limits are inclusive. The edit test writes exactly 10,000,000 gold and 999,999 soldiers, so
// the month after it starts on the boundary and a gain that is not capped gets reported.
constexpr int32_t kInvariantGoldFoodMax = 10'000'000;
constexpr int32_t kInvariantSoldierMax = 999'999;
constexpr int32_t kInvariantSecurityMax = 1'000;
constexpr int32_t kInvariantLoyaltyMax = 255;
constexpr int32_t kInvariantStipendMax = 5'000;

// Appends to the list instead of asserting, so the scan goes on past the first bad record. Both
// ends pass: for a maximum of 1,000, the values 0 and 1,000 are accepted, while -1 and 1,001 each
// add a line.
void ExpectInRange(std::vector<std::string>& out, const std::string& what, int32_t value, int32_t max) {
    if (value < 0 || value > max) {
        out.push_back(what + " is " + std::to_string(value));
    }
}

// A location code names nothing, a city, a foreign city, an action unit, an army or a foreign army.
bool IsValidInvariantLocation(int32_t code) {
    // Each band is half-open: its first code plus its count already lies outside it. Of the
    // negative codes only -1 is accepted.
    return code == -1 || (code >= 0 && code < CPerson::kLocationCityNum) ||
           (code >= CPerson::kLocationForeignerCityFirst &&
            code < CPerson::kLocationForeignerCityFirst + CPerson::kForeignerNum) ||
           (code >= CPerson::kLocationActionUnitFirst &&
            code < CPerson::kLocationActionUnitFirst + CPerson::kLocationActionUnitNum) ||
           (code >= CPerson::kLocationGunzeiFirst &&
            code < CPerson::kLocationGunzeiFirst + CPerson::kLocationGunzeiNum) ||
           (code >= CPerson::kLocationForeignerGunzeiFirst &&
            code < CPerson::kLocationForeignerGunzeiFirst + CPerson::kForeignerNum);
}

// Every range the settlement must keep, and the force order's shape.
std::vector<std::string> InvariantProblems() {
    CGameData& gd = g_GameData;
    std::vector<std::string> out;
    for (int32_t d = 0; d < 40; ++d) {
        const CDistrict* district = pcValid(gd.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d)));
        // A null from pcValid means there is no district to check under this number, so it is
        // skipped, not reported.
        if (district != nullptr) {
            ExpectInRange(out, "gold of district " + std::to_string(d), district->nGetGold(), kInvariantGoldFoodMax);
            ExpectInRange(out, "food of district " + std::to_string(d), district->nGetFood(), kInvariantGoldFoodMax);
        }
    }
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const CCity* city = gd.cGetCityElement()->pcGetCity(static_cast<ECity>(c));
        const std::string name = "city " + std::to_string(c);
        // Cities are read without the pcValid filter used for districts and officers, so all
        // kCityNum records must hold the ranges.
        ExpectInRange(out, "soldiers of " + name, city->nGetSoldier(), kInvariantSoldierMax);
        ExpectInRange(out, "wounded of " + name, city->nGetWoundSoldier(), kInvariantSoldierMax);
        ExpectInRange(out, "security of " + name, city->nGetSecurity(), kInvariantSecurityMax);
    }
    for (int32_t p = 0; p < CPerson::kPersonNum; ++p) {
        const CPerson* person = pcValid(gd.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
        if (person == nullptr) {
            continue;
        }
        const std::string name = "officer " + std::to_string(p);
        ExpectInRange(out, "loyalty of " + name, person->nGetChuuseiBase(), kInvariantLoyaltyMax);
        ExpectInRange(out, "stipend of " + name, person->nGetHouroku(), kInvariantStipendMax);
        if (!IsValidInvariantLocation(person->eGetLocation())) {
            out.push_back("location of " + name + " is " + std::to_string(person->eGetLocation()));
        }
    }
    // Every existing force exactly once, packed from position 0, the rest -1.
    int32_t listed[CForce::kForceNum] = {};
    // Latches at the first -1 and is not reset. An order of 2, -1, 0 is therefore reported for
    // force 0, which is still counted below, so the same gap does not also show up as a missing
    // force.
    bool empty = false;
    for (uint32_t i = 0; i < SGameBlock::kForceOrderNum; ++i) {
        const int32_t f = gd.eGetForceOrder(i);
        if (f == -1) {
            empty = true;
            continue;
        }
        if (empty) {
            out.push_back("force order: force " + std::to_string(f) + " after an empty position");
        }
        // Must come before the count, because the value indexes listed and a number outside 0 to
        // kForceNum - 1 would write past the array.
        if (f < 0 || f >= CForce::kForceNum) {
            out.push_back("force order holds " + std::to_string(f));
            continue;
        }
        ++listed[f];
    }
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        const bool exists = pcValid(gd.cGetForceElement()->pcGetForce(static_cast<EForce>(f))) != nullptr;
        // Catches three faults with one comparison: an existing force listed 0 times, one listed
        // twice, and a force that no longer exists but is still listed.
        if (listed[f] != (exists ? 1 : 0)) {
            out.push_back("force " + std::to_string(f) + " listed " + std::to_string(listed[f]) + " times");
        }
    }
    // No officer in two stayer lists, nor twice in one.
    std::vector<int32_t> lists(CPerson::kPersonNum, 0);
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const CCity* city = gd.cGetCityElement()->pcGetCity(static_cast<ECity>(c));
        for (int32_t t = 0; t < CCity::STAYERS_TYPE_NUM; ++t) {
            const auto type = static_cast<CCity::ESTAYERSTYPE>(t);
            for (int32_t i = 0; i < city->nGetStayerNum(type); ++i) {
                const CPerson* stayer = city->pcGetStayer(type, i);
                // The counts are shared by all cities and stayer types, so a repeat is found
                // wherever it stands. Comparing with exactly 2 reports an officer once, however
                // many more times he appears. The null test has to stay first, since the right
                // side dereferences the stayer.
                if (stayer != nullptr && ++lists[static_cast<size_t>(stayer->eGetNumber())] == 2) {
                    out.push_back("officer " + std::to_string(stayer->eGetNumber()) + " stands in two stayer lists");
                }
            }
        }
    }
    return out;
}

// A game on the full realm from seed 1.
class CSettlementInvariantsTest : public scn_test::FullRealmGameFixture {};

TEST_F(CSettlementInvariantsTest, TwoYearsOfSettlementsKeepTheRealmInRange) {
    // The tuning parameters as the game's start-up loads them: with none, most steps change nothing.
    g_AdjustParamElement.Initialize();
    // Stops the test if the load left parameter 2 at zero, as months run without parameters would
    // prove little.
    ASSERT_NE(nAdjustParam(2), 0);
    ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
    int32_t force = 0;
    // The bound is tested before the lookup, so kForceNum is never passed to pcGetForce. If no
    // force exists the loop ends at kForceNum, which the assertion after it catches.
    while (force < CForce::kForceNum &&
           pcValid(g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(force))) == nullptr) {
        ++force;
    }
    ASSERT_LT(force, CForce::kForceNum);
    ASSERT_TRUE(pGetGame()->bNewGame(static_cast<EScenario>(0), static_cast<EForce>(force)));
    // A clean start is required, so that a problem found later can be put down to the settlement
    // and not to the scenario.
    ASSERT_EQ(InvariantProblems(), std::vector<std::string>{}) << "before the first month";
    const int32_t firstTurn = g_GameData.nGetCurrentTurn();
    // The districts' gold: two years of income and stipends change it.
    auto goldOfDistricts = [] {
        // The sum is 64-bit so that it stays correct even if a district's gold has left its range.
        int64_t gold = 0;
        for (int32_t d = 0; d < 40; ++d) {
            const CDistrict* district =
                pcValid(g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d)));
            if (district != nullptr) {
                gold += district->nGetGold();
            }
        }
        return gold;
    };
    const int64_t goldBefore = goldOfDistricts();

    for (int32_t month = 1; month <= kInvariantMonths; ++month) {
        SCOPED_TRACE("month " + std::to_string(month));
        TurnOperation();
        ASSERT_EQ(pGetGame()->nGetGameEndState(), CGame::kGameEndNone);
        // Each call must advance the calendar by exactly one month; otherwise the loop would not
        // cover the 24 months it claims.
        ASSERT_EQ(g_GameData.nGetCurrentTurn(), firstTurn + month);
        const std::vector<std::string> problems = InvariantProblems();
        ASSERT_EQ(problems, std::vector<std::string>{});
    }
    // Guards against an empty pass: a TurnOperation that only moved the calendar would keep every
    // range intact.
    EXPECT_NE(goldOfDistricts(), goldBefore);
}

// The edit mode's city, district and force editors, each decided at the ends of their ranges, leave a
// realm whose invariants hold through the month's settlement that follows.
TEST_F(CSettlementInvariantsTest, DecidedRecordEditsKeepTheRealmInRangeThroughAMonth) {
    g_AdjustParamElement.Initialize();
    ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
    int32_t force = 0;
    while (force < CForce::kForceNum &&
           pcValid(g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(force))) == nullptr) {
        ++force;
    }
    ASSERT_LT(force, CForce::kForceNum);
    ASSERT_TRUE(pGetGame()->bNewGame(static_cast<EScenario>(0), static_cast<EForce>(force)));
    // Declared outside the editor blocks because all three editors receive its allocator through
    // param, so it has to outlive them.
    CTestHeap heap;
    SQuorDialogParam param;
    param.pAllocator = heap.pGet();
    const CForce* edited = g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(force));
    const EDistrict district = edited->eGetSovereignDistrict();
    ECity city = static_cast<ECity>(-1);
    // Stops at the first city the force holds, which need not lie in the sovereign's district
    // edited below.
    for (int32_t c = 0; c < CCity::kCityNum && city < 0; ++c) {
        const CCity* candidate = pcValid(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        if (candidate != nullptr && candidate->eGetForce() == force) {
            city = static_cast<ECity>(c);
        }
    }
    ASSERT_GE(city, 0);
    ASSERT_GE(district, 0);
    {
        // Each editor lives in its own block and is destroyed before the next one is created. The
        // target is set before the pages are written, and the decision comes last.
        CCityEdit editor;
        editor.Initialize(param);
        editor.SetCity(city);
        SCityTechHeld held;
        held.Record();
        editor.WriteCityPage(999'999, 1, 1000);
        editor.WriteArmsPage(500, 500);
        const uint32_t armament[CCityEditArmamentDlg::SLIDER_NUM] = {999'999, 999'999, 999'999, 999'999, 999'999};
        editor.WriteArmamentPage(armament);
        // uiMakeTechnologyRows is given no array size, so this array must be large enough for all
        // the rows it makes.
        CSelData rows[37];
        const uint32_t count = editor.uiMakeTechnologyRows(rows);
        for (uint32_t r = 0; r < count; ++r) {
            // Sets the state of every row, not just the chosen ones: the first nine are selected
            // and the rest cleared. With fewer than nine rows, all are selected.
            rows[r].SetSelected(r < 9);
        }
        editor.WriteTechnologies(rows, count, 0);
        editor.EnterDecideButton();
        held.Settle();
    }
    {
        CDistrictEdit editor;
        editor.Initialize(param);
        editor.SetDistrict(district);
        editor.WriteDistrictPage(10'000'000, 10'000'000);
        editor.EnterDecideButton();
    }
    {
        CForceEdit editor;
        editor.Initialize(param);
        editor.SetForce(static_cast<EForce>(force));
        editor.WriteForcePage(9999, 2000, 100);
        editor.EnterDecideButton();
    }
    // Reads the game's own records back. If the decisions were dropped, the unedited realm would
    // pass the invariant checks and the test would show nothing.
    EXPECT_EQ(g_GameData.cGetCityElement()->pcGetCity(city)->nGetSoldier(), 999'999);
    EXPECT_EQ(g_GameData.cGetDistrictElement()->pcGetDistrict(district)->nGetGold(), 10'000'000);
    // Checked before the month runs, so that damage done by the editors is told apart from damage
    // done by the settlement.
    ASSERT_EQ(InvariantProblems(), std::vector<std::string>{}) << "after the edits";
    const int32_t firstTurn = g_GameData.nGetCurrentTurn();
    TurnOperation();
    ASSERT_EQ(pGetGame()->nGetGameEndState(), CGame::kGameEndNone);
    ASSERT_EQ(g_GameData.nGetCurrentTurn(), firstTurn + 1);
    EXPECT_EQ(InvariantProblems(), std::vector<std::string>{}) << "after the month";
}

}  // namespace turn_settlement_invariants_test

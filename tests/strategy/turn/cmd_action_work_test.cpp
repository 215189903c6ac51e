// The command actions' own work: a facility's turn of production credited by its design's type with
// the name bonus, result kinds and clamps; facility posts that lost their officer or facility;
// ExecuteCommand filling a unit and moving its officers out of their old units; the return action's
// countdown, arrival, report and re-routing; and the assignment commit that ends old work and starts
// the facility's command.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cmd_core_fixture.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/result.h"
#include "gamedata/technology.h"
#include "strategy/commands/strategy_haizoku_cmd_ctrl.h"
#include "strategy/turn/cmd_action_district.h"
#include "strategy/turn/cmd_action_work.h"

namespace cmd_action_work_test {

using namespace cmd_core_test;
using namespace cmd_core_test::realm;

constexpr int32_t kWorker = 100;
constexpr int32_t kSlot = 1;
constexpr EHouse kHouse = static_cast<EHouse>(kSlot);  // city 0, slot 1
constexpr int32_t kUnitNo = 20;
constexpr int32_t kKikan = 13;
constexpr int32_t kSkillMeishi = 2;

class CmdActionWorkTest : public CCmdCoreTest {
protected:
    void SetUp() override {
        CCmdCoreTest::SetUp();
        SetParam(280, 100);
    }
    // The realm, and city 0's slot 1 holding a completed level-1 facility of the kind whose design
    // produces the type given, worked by officer kWorker (skill 2 when asked) through a unit of the
    // code given.
    CHouse* Facility(int32_t kind, int32_t type, bool meishi, int32_t code = 0) {
        BuildRealm();
        Slots(0, 12);
        pDesignRecord(kind, 1)->Set<SHouseDesignSaveData::kProductionType>(type);
        pDesignRecord(kind, 1)->Set<SHouseDesignSaveData::kProductValue>(500);
        CHouse* house = PutHouse(0, kSlot, kind, 1);
        Officer(kWorker, 0, 0).Abilities(70, 70, 70, 70).Skill(kSkillMeishi, meishi ? 1 : 0);
        Unit(kUnitNo, code, {kWorker}, 0);
        Work(kWorker, house);
        return house;
    }
    static CResult* pcResult(EHouse h) { return g_GameData.cGetResultElement()->pcGetResult(static_cast<EResult>(h)); }
    // A result record that shows whether it was written: every field set to what no write gives.
    static void MarkResult(EHouse h) {
        SResultSaveData* r = g_GameData.cGetResultElement()->pGetRecord(static_cast<uint32_t>(h));
        r->Set<SResultSaveData::kDesign>(33);
        r->Set<SResultSaveData::kDistrict>(33);
        r->Set<SResultSaveData::kPerson>(333);
        r->Set<SResultSaveData::kKind>(13);
        r->SetAt<SResultSaveData::kValue>(0, 33);
        r->SetAt<SResultSaveData::kValue>(1, 33);
    }
    static bool IsMarked(EHouse h) {
        const CResult* r = pcResult(h);
        return r->eGetPerson() == 333 && r->eGetResultKind() == 13 && r->nGetResultValue(0) == 33;
    }
};

// One turn of production by the design's type: gold and food are recorded (kind 3 and one faith with
// the name bonus while faith can grow), soldiers join the city up to 999,999 and faith is added up
// to 9,999, the value recorded being what was actually added.
TEST_F(CmdActionWorkTest, AddIncomeByProductionType) {
    struct SCase {
        const char* pszName;
        int32_t nType;
        bool bMeishi;
        int32_t nFaith;
        int32_t nCitySoldiers;
        int32_t nKind;
        int32_t nFaithAfter;  // -1: the faith before plus the value recorded
        int32_t nSecond;
    };
    const SCase cases[] = {
        {"gold", PRODUCTION_TYPE_GOLD, false, 100, 0, 2, 100, 0},
        {"gold with the name bonus", PRODUCTION_TYPE_GOLD, true, 100, 0, 3, 101, 0},
        {"gold with the name bonus, faith full", PRODUCTION_TYPE_GOLD, true, 9999, 0, 2, 9999, 0},
        {"food with the name bonus", PRODUCTION_TYPE_FOOD, true, 9998, 0, 3, 9999, 0},
        {"soldiers", PRODUCTION_TYPE_SOLDIER, true, 100, 1000, 2, 100, 0},
        {"soldiers near the city's limit", PRODUCTION_TYPE_SOLDIER, false, 100, 999'990, 2, 100, 0},
        {"faith", PRODUCTION_TYPE_FAME, true, 100, 0, 2, -1, 7},
        {"faith near its limit", PRODUCTION_TYPE_FAME, false, 9995, 0, 2, -1, 7},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        SetParam(391, 7);
        CHouse* house = Facility(0, c.nType, c.bMeishi);
        pcForce(kPlayer)->SetFaith(c.nFaith);
        pcCity(0)->SetSoldier(c.nCitySoldiers);
        const int32_t income = house->CalcHouseIncome(static_cast<EProductionType>(c.nType), nullptr);
        ASSERT_GT(income, 0);
        MarkResult(kHouse);

        CCmdActionBase* action = g_CmdManager.pGetAction(static_cast<EQuorCmd>(0));
        action->AddIncome(pcUnit(kUnitNo), kHouse);

        const CResult* r = pcResult(kHouse);
        EXPECT_EQ(r->eGetDesign(), house->eGetDesign());
        EXPECT_EQ(r->eGetDistrict(), 0);
        EXPECT_EQ(r->eGetPerson(), kWorker);
        EXPECT_EQ(r->eGetResultKind(), c.nKind);
        EXPECT_EQ(r->nGetResultValue(1), c.nSecond);
        const int32_t value = r->nGetResultValue(0);
        switch (c.nType) {
        case PRODUCTION_TYPE_SOLDIER:
            EXPECT_EQ(value, std::min(income, 999'999 - c.nCitySoldiers));
            EXPECT_EQ(pcCity(0)->nGetSoldier(), c.nCitySoldiers + value);
            break;
        case PRODUCTION_TYPE_FAME:
            EXPECT_EQ(value, std::min(income, 9999 - c.nFaith));
            break;
        default:
            EXPECT_EQ(value, income);
            EXPECT_EQ(pcCity(0)->nGetSoldier(), c.nCitySoldiers);
            break;
        }
        EXPECT_EQ(pcForce(kPlayer)->nGetFaith(), c.nFaithAfter >= 0 ? c.nFaithAfter : c.nFaith + value);
    }
}

// Nothing is recorded for a facility outside the table, a design of no known type, or a city
// without district or force; a missing unit only leaves the officer out.
TEST_F(CmdActionWorkTest, AddIncomeRecordsNothingWithoutAPlace) {
    struct SCase {
        const char* pszName;
        int32_t nHouse;
        int32_t nType;
        int32_t nDistrictOfCity;  // city 0's district
        int32_t nForceOfDistrict;
    };
    const SCase cases[] = {
        {"no type", 1, 5, 0, kPlayer},
        {"city without district", 1, PRODUCTION_TYPE_GOLD, kNone, kPlayer},
        {"district without force", 1, PRODUCTION_TYPE_GOLD, 0, kNone},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Facility(0, c.nType, true);
        pcForce(kPlayer)->SetFaith(100);
        g_GameData.cGetCityElement()->pGetRecord(0)->Set<SCitySaveData::kDistrict>(c.nDistrictOfCity);
        g_GameData.cGetDistrictElement()->pGetRecord(0)->Set<SDistrictSaveData::kForce>(c.nForceOfDistrict);
        MarkResult(kHouse);
        g_CmdManager.pGetAction(static_cast<EQuorCmd>(0))->AddIncome(pcUnit(kUnitNo), kHouse);
        EXPECT_TRUE(IsMarked(kHouse));
        EXPECT_EQ(pcForce(kPlayer)->nGetFaith(), 100);
    }
    for (const int32_t h : {-1, -13, 480, 100000}) {
        g_CmdManager.pGetAction(static_cast<EQuorCmd>(0))->AddIncome(pcUnit(kUnitNo), static_cast<EHouse>(h));
    }
    EXPECT_TRUE(IsMarked(kHouse));
    // Without a unit the yield is still recorded, with no officer.
    g_GameData.cGetDistrictElement()->pGetRecord(0)->Set<SDistrictSaveData::kForce>(kPlayer);
    g_CmdManager.pGetAction(static_cast<EQuorCmd>(0))->AddIncome(nullptr, kHouse);
    EXPECT_EQ(pcResult(kHouse)->eGetPerson(), kNone);
    EXPECT_EQ(pcResult(kHouse)->eGetResultKind(), 2);
}

// Every facility-work code credits what the design produces, whatever the code says.
TEST_F(CmdActionWorkTest, FacilityWorkFollowsTheDesignNotTheCode) {
    for (const int32_t code : {0, 1, 2, 9}) {
        SCOPED_TRACE(code);
        TearDown();
        SetUp();
        CHouse* house = Facility(1, PRODUCTION_TYPE_FOOD, false, code);
        const int32_t food = house->CalcHouseIncome(PRODUCTION_TYPE_FOOD, nullptr);
        EXPECT_EQ(g_CmdManager.Action(pcUnit(kUnitNo), nullptr), kCmdResultDone);
        EXPECT_EQ(pcResult(kHouse)->nGetResultValue(0), food);
        EXPECT_EQ(pcResult(kHouse)->eGetResultKind(), 2);
        EXPECT_FALSE(IsFree(kUnitNo));
        EXPECT_EQ(pcUnit(kUnitNo)->nGetCounter(), 0);
    }
}

// A post whose officer or facility is gone is cancelled: 3, the unit free, its officers back in
// the unit's city.
TEST_F(CmdActionWorkTest, UnusablePostsAreCancelled) {
    struct SCase {
        const char* pszName;
        std::vector<int32_t> persons;
        int32_t nWorkerHouse;
    };
    const SCase cases[] = {
        {"no officer", {}, 1},
        {"officer 1,500", {1500}, 1},
        {"officer -2", {-2}, 1},
        {"facility -1", {kWorker}, -1},
        {"facility 480", {kWorker}, 480},
        {"facility -2", {kWorker}, -2},
    };
    for (const int32_t code : {0, 2}) {
        for (const SCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.pszName << ", code " << code);
            TearDown();
            SetUp();
            Facility(0, PRODUCTION_TYPE_GOLD, false, code);
            MarkResult(kHouse);
            pcPerson(kWorker)->pGetRecord()->Set<SPersonSaveData::kHouse>(c.nWorkerHouse);
            SActionUnitSaveData* r = g_GameData.cGetActionUnitElement()->pGetRecord(kUnitNo);
            for (uint32_t slot = 0; slot < 5; ++slot) {
                r->SetAt<SActionUnitSaveData::kPerson>(slot, slot < c.persons.size() ? c.persons[slot] : -1);
            }
            r->Set<SActionUnitSaveData::kCity>(3);
            EXPECT_EQ(g_CmdManager.Action(pcUnit(kUnitNo), nullptr), kCmdResultNothing);
            EXPECT_TRUE(IsFree(kUnitNo));
            EXPECT_TRUE(IsMarked(kHouse));
            if (!c.persons.empty() && c.persons[0] == kWorker) {
                EXPECT_EQ(pcPerson(kWorker)->eGetLocation(), 3);
            }
        }
    }
}

// ExecuteCommand fills the first free unit with what its command stores, moves the officer out of
// the unit he was in (which ends), posts him to the unit and his facility, and tells the AI's tally.
TEST_F(CmdActionWorkTest, ExecuteCommandFillsTheFirstFreeUnit) {
    struct SCase {
        const char* pszName;
        int32_t nCode;
        CActionUnit* (*make)(CPerson*, EHouse);
        int32_t nTarget;
        int32_t nCounter;
    };
    const SCase cases[] = {
        {"gold", 0, [](CPerson* p, EHouse h) { return CStraegyGetMoneyCmdAction::ExecuteCommand({p, h}); }, -1, 0},
        {"food", 1, [](CPerson* p, EHouse h) { return CStraegyGetFoodCmdAction::ExecuteCommand({p, h}); }, -1, 0},
        {"conscription", 2, [](CPerson* p, EHouse h) { return CStraegyBoheiCmdAction::ExecuteCommand({p, h}); }, -1, 0},
        {"patrol", 9, [](CPerson* p, EHouse h) { return CStraegyJyunsatsuCmdAction::ExecuteCommand({p, h}); }, -1, 0},
        {"production", 3,
         [](CPerson* p, EHouse h) { return CStraegySeizouCmdAction::ExecuteCommand({p, static_cast<EHeisou>(4), h}); }, 4,
         0},
        {"plot", 4,
         [](CPerson* p, EHouse h) {
             return CStraegyKeiryakuCmdAction::ExecuteCommand({p->eGetNumber(), h, D(0), static_cast<ECity>(3)});
         },
         -1, 0},
        {"search", 7,
         [](CPerson* p, EHouse h) { return CStraegyTansakuCmdAction::ExecuteCommand({p, kNoPerson, h}); }, -1, 0},
        {"open recruitment", 8,
         [](CPerson* p, EHouse h) { return CStraegyTouyouCmdAction::ExecuteCommand({p, nullptr, h, {}, {}, {}}); }, -1,
         0},
        {"research", 6,
         [](CPerson* p, EHouse h) {
             return CStraegyKenkyuuCmdAction::ExecuteCommand({pcCity(3), g_GameData.cGetTechnologyElement()->pcGetTechnology(
                                                                              static_cast<ETechnology>(5)),
                                                              {p, nullptr}, {h, static_cast<EHouse>(-1)}, 6});
         },
         5, 6},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Facility(0, PRODUCTION_TYPE_GOLD, false);
        // He stands in unit 20 with another officer; units 0 to 4 are taken.
        Unit(kUnitNo, kKikan, {kWorker, kOfficerBase}, 0, 0, 3);
        for (int32_t u = 0; u < 5; ++u) {
            Unit(u, 14, {}, 0);
        }
        g_StandInJournal.Clear();
        const CActionUnit* unit = c.make(pcPerson(kWorker), kHouse);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->nGetSlot(), 5);
        EXPECT_TRUE(IsFree(kUnitNo));
        EXPECT_EQ(unit->eGetCommand(), c.nCode);
        EXPECT_EQ(unit->eGetPerson(0), kWorker);
        for (uint32_t slot = 1; slot < 5; ++slot) {
            EXPECT_EQ(unit->eGetPerson(slot), kNone);
        }
        EXPECT_EQ(unit->eGetDistrict(), 0);
        EXPECT_EQ(unit->eGetCity(), c.nCode == 4 || c.nCode == 6 ? 3 : 0);
        EXPECT_EQ(unit->nGetTarget(), c.nTarget);
        EXPECT_EQ(unit->nGetCounter(), c.nCounter);
        EXPECT_EQ(unit->nGetCounterStart(), c.nCounter);
        EXPECT_EQ(unit->nGetSoldier(), 0);
        EXPECT_FALSE(unit->IsFlagA());
        EXPECT_EQ(unit->eGetGaikouPurpose(), kNone);
        EXPECT_EQ(unit->eGetSecondCity(), kNone);
        EXPECT_EQ(unit->eGetSupplyKind(), kNone);
        EXPECT_EQ(pcPerson(kWorker)->eGetLocation(), 256 + 5);
        EXPECT_EQ(pcPerson(kWorker)->eGetHouse(), kHouse);
        EXPECT_EQ(g_GameData.cGetHouseElement()->pcGetHouse(kHouse)->eGetWorker(), kWorker);
        const int32_t tally = g_StandInJournal.nFind("CStrategyAlgoManager::UpdateJissitsuHeisou");
        ASSERT_GE(tally, 0);
        // The old unit ended first, then the new one was counted.
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(tally))->anArg[0], kUnitNo);
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(tally))->anArg[1], 0);
        const int32_t made = g_StandInJournal.nFind("CStrategyAlgoManager::UpdateJissitsuHeisou", tally + 1);
        ASSERT_GE(made, 0);
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(made))->anArg[0], 5);
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(made))->anArg[1], 1);
    }
}

// A directed recruitment of an officer who cannot be won at all carries flag A; one who can does not.
TEST_F(CmdActionWorkTest, DirectedRecruitmentMarksAHopelessTarget) {
    BuildRealm();
    Officer(kWorker, 0, 0);
    Person(200).Mibun(kMibunZaiya).Location(0).Hate(0, kSovereign);
    Person(201).Mibun(kMibunZaiya).Location(0).Favorite(0, kSovereign);
    const CActionUnit* hopeless =
        CStraegyTouyouCmdAction::ExecuteCommand({pcPerson(kWorker), pcPerson(200), kHouse, {}, {}, {}});
    ASSERT_NE(hopeless, nullptr);
    EXPECT_TRUE(hopeless->IsFlagA());
    EXPECT_EQ(hopeless->nGetTarget(), 200);
    const CActionUnit* hopeful =
        CStraegyTouyouCmdAction::ExecuteCommand({pcPerson(kWorker), pcPerson(201), kHouse, {}, {}, {}});
    ASSERT_NE(hopeful, nullptr);
    EXPECT_FALSE(hopeful->IsFlagA());
    EXPECT_EQ(hopeful->nGetTarget(), 201);
}

// With every unit taken, or without an officer, nothing is made and the table stays as it was.
TEST_F(CmdActionWorkTest, ExecuteCommandWithoutRoomOrOfficerMakesNothing) {
    Facility(0, PRODUCTION_TYPE_GOLD, false);
    EXPECT_EQ(CStraegyGetMoneyCmdAction::ExecuteCommand({nullptr, kHouse}), nullptr);
    EXPECT_EQ(CStraegyKeiryakuCmdAction::ExecuteCommand({static_cast<EPerson>(1500), kHouse, D(0), static_cast<ECity>(0)}),
              nullptr);
    EXPECT_EQ(CStraegyKenkyuuCmdAction::ExecuteCommand({nullptr, nullptr, {pcPerson(kWorker), nullptr}, {}, 3}), nullptr);
    EXPECT_TRUE(IsFree(0));
    for (int32_t u = 0; u < CCmdManager::kActionUnitNum; ++u) {
        if (u != kUnitNo) {
            Unit(u, 14, {}, 0);
        }
    }
    EXPECT_EQ(CStraegyBoheiCmdAction::ExecuteCommand({pcPerson(kWorker), kHouse}), nullptr);
    EXPECT_EQ(pcUnit(kUnitNo)->eGetCommand(), 0);
    EXPECT_EQ(pcPerson(kWorker)->eGetLocation(), 256 + kUnitNo);
}

// The return: counted down turn by turn, arriving when no turn is left (into the city, the unit
// ended, and the move report told when the player rules the district himself).
TEST_F(CmdActionWorkTest, AReturnArrivesWhenItsTurnsRunOut) {
    struct SCase {
        const char* pszName;
        int32_t nCounter;
        int32_t nDistrict;  // of the officer and the home city
        std::vector<int32_t> results;
        bool bReported;
    };
    const SCase cases[] = {
        {"three turns", 3, 0, {1, 1, 0}, true},
        {"no turn left", 0, 0, {0}, true},
        {"one turn", 1, 0, {0}, true},
        {"a district the player does not rule himself", 0, 1, {0}, false},
        {"a computer force", 0, 3, {0}, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        BuildRealm();
        const int32_t home = c.nDistrict == 0 ? 3 : (c.nDistrict == 1 ? 1 : 5);
        Officer(kWorker, c.nDistrict, home);
        Unit(kUnitNo, kKikan, {kWorker}, home, home, c.nCounter);
        pcUnit(kUnitNo)->SetSoldier(300);
        const int32_t soldiers = pcCity(home)->nGetSoldier();
        std::vector<int32_t> results;
        for (size_t i = 0; i < c.results.size(); ++i) {
            results.push_back(g_CmdManager.Action(pcUnit(kUnitNo), nullptr));
            EXPECT_EQ(IsFree(kUnitNo), i + 1 == c.results.size());
        }
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(pcPerson(kWorker)->eGetLocation(), home);
        EXPECT_EQ(pcCity(home)->nGetSoldier(), soldiers + 300);
        const SIdouCmdMsgData& data = g_CmdManager.GetIdouMsgManager().GetData(CStrategyIdouCmdMsgManager::BLOCK_OTHER_ARRIVED);
        EXPECT_EQ(data.nNum, c.bReported ? 1 : 0);
        if (c.bReported) {
            EXPECT_EQ(data.aeFirstCity[0], home);
            EXPECT_EQ(data.eFirstPerson, kWorker);
        }
    }
}

// A return whose officer stands in another city than its target is sent on a fresh return towards
// the unit's city (2); one whose target or officer names nothing is cancelled (3).
TEST_F(CmdActionWorkTest, AReturnIsReroutedOrCancelled) {
    BuildRealm();
    Officer(kWorker, 0, 0);
    Unit(kUnitNo, kKikan, {kWorker}, 0, 0, 4);
    pcUnit(kUnitNo)->SetCounter(1);  // three turns spent of four
    pcPerson(kWorker)->SetLocationCity(static_cast<ECity>(3));
    EXPECT_EQ(g_CmdManager.Action(pcUnit(kUnitNo), nullptr), kCmdResultReturn);
    const CActionUnit* unit = pcUnit(kUnitNo);
    EXPECT_EQ(unit->eGetCommand(), kKikan);
    EXPECT_EQ(unit->eGetCity(), 0);
    EXPECT_EQ(unit->nGetTarget(), 0);
    EXPECT_EQ(unit->nGetCounter(), 3);
    EXPECT_EQ(unit->eGetPerson(0), kWorker);
    EXPECT_EQ(pcPerson(kWorker)->eGetLocation(), 256 + kUnitNo);
    EXPECT_EQ(g_CmdManager.GetIdouMsgManager().GetData(CStrategyIdouCmdMsgManager::BLOCK_OTHER_ARRIVED).nNum, 0);

    struct SCase {
        const char* pszName;
        std::vector<int32_t> persons;
        int32_t nTarget;
    };
    const SCase cases[] = {
        {"target city 40", {kWorker}, 40},
        {"target city 127", {kWorker}, 127},
        {"target -1", {kWorker}, -1},
        {"officer 1,500", {1500}, 0},
        {"officer -2", {-2}, 0},
        {"no officer", {}, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Unit(kUnitNo, kKikan, {}, 0, c.nTarget, 0);
        SActionUnitSaveData* r = g_GameData.cGetActionUnitElement()->pGetRecord(kUnitNo);
        for (uint32_t slot = 0; slot < c.persons.size(); ++slot) {
            r->SetAt<SActionUnitSaveData::kPerson>(slot, c.persons[slot]);
            if (c.persons[slot] == kWorker) {
                pcPerson(kWorker)->SetLocationActionUnit(static_cast<EActionUnit>(kUnitNo));
            }
        }
        EXPECT_EQ(g_CmdManager.Action(pcUnit(kUnitNo), nullptr), kCmdResultNothing);
        EXPECT_TRUE(IsFree(kUnitNo));
        EXPECT_EQ(pcPerson(kWorker)->eGetLocation(), 0);
    }
}

// The assignment commit: the facility's current work and the officer's end, and the command of the
// facility's kind starts with the officer; kinds with commands of their own start nothing.
TEST_F(CmdActionWorkTest, AssignmentEndsOldWorkAndStartsTheFacilitysCommand) {
    struct SCase {
        int32_t nKind;
        int32_t nCode;  // -1: no command starts
    };
    const SCase cases[] = {{0, 0}, {1, 1}, {2, 2}, {4, 4}, {7, 9}, {3, -1}, {5, -1}, {6, -1}};
    constexpr int32_t kOldWorker = 101;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nKind);
        TearDown();
        SetUp();
        BuildRealm();
        Slots(0, 12);
        CHouse* house = PutHouse(0, kSlot, c.nKind, 1);
        CHouse* other = PutHouse(0, 5, 0, 1);
        Officer(kOldWorker, 0, 0);
        Officer(kWorker, 0, 0);
        Unit(30, 0, {kOldWorker}, 0);
        Work(kOldWorker, house);
        Unit(31, 0, {kWorker}, 0);
        Work(kWorker, other);
        CStrategyHaizokuCmdCtrl::PostProcess(SStrategyHaizokuCmdParam{house, pcPerson(kWorker), nullptr, 1});
        if (c.nCode < 0) {
            EXPECT_TRUE(IsFree(30));
            EXPECT_TRUE(IsFree(31));
            EXPECT_EQ(pcPerson(kWorker)->pGetLocationActionUnit(), nullptr);
            EXPECT_EQ(house->eGetWorker(), kNone);
            continue;
        }
        EXPECT_TRUE(IsFree(30));
        EXPECT_TRUE(IsFree(31));
        EXPECT_EQ(pcPerson(kOldWorker)->eGetLocation(), 0);
        EXPECT_EQ(pcPerson(kOldWorker)->eGetHouse(), kNone);
        const CActionUnit* unit = pcPerson(kWorker)->pGetLocationActionUnit();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->eGetCommand(), c.nCode);
        EXPECT_EQ(unit->eGetPerson(0), kWorker);
        EXPECT_EQ(pcPerson(kWorker)->eGetHouse(), kHouse);
        EXPECT_EQ(house->eGetWorker(), kWorker);
        EXPECT_EQ(other->eGetWorker(), kNone);
    }
}

// Taking the worker off (no officer) only ends the facility's work.
TEST_F(CmdActionWorkTest, AssignmentWithoutAnOfficerOnlyEndsTheWork) {
    BuildRealm();
    Slots(0, 12);
    CHouse* house = PutHouse(0, kSlot, 0, 1);
    Officer(kWorker, 0, 0);
    Unit(30, 0, {kWorker}, 0);
    Work(kWorker, house);
    CStrategyHaizokuCmdCtrl::PostProcess(SStrategyHaizokuCmdParam{house, nullptr, nullptr, 0});
    EXPECT_TRUE(IsFree(30));
    EXPECT_EQ(house->eGetWorker(), kNone);
    EXPECT_EQ(pcPerson(kWorker)->eGetLocation(), 0);
    for (int32_t u = 0; u < CCmdManager::kActionUnitNum; ++u) {
        ASSERT_TRUE(IsFree(u)) << u;
    }
    CStrategyHaizokuCmdCtrl::PostProcess(SStrategyHaizokuCmdParam{nullptr, pcPerson(kWorker), nullptr, 0});
}

}  // namespace cmd_action_work_test

// The move actions: movement and transport over open and barred ways, the district ruler's rule,
// the countdown, arrival and return with their lines in the batched reports; the envoy's journey
// with its countdown frozen during the operation pass, the negotiation on arrival and the vanished
// target; the units the commands make; and units that name no officer or city.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/person.h"
#include "move_test_support.h"
#include "strategy/turn/cmd_action_move.h"
#include "ui/widgets/inp_event.h"

namespace cmd_action_move_test {

using namespace move_test_support;

constexpr int32_t kUnit = 5;
constexpr int32_t kIdou = 12;
constexpr int32_t kYusou = 11;
constexpr int32_t kGaikou = 10;
constexpr int32_t kKikan = 13;
constexpr int32_t kNoBlock = -1;
constexpr int32_t kUnitLocation = 256 + kUnit;

class CmdActionMoveTest : public CMoveRealmTest {
protected:
    // The one block of the report that holds data (-1 none), and that block's first city.
    static int32_t nIdouBlock(int32_t* city) {
        int32_t found = kNoBlock;
        for (int32_t b = 0; b < 4; ++b) {
            const SIdouCmdMsgData& data = g_CmdManager.GetIdouMsgManager().GetData(b);
            if (data.nNum > 0) {
                EXPECT_EQ(found, kNoBlock) << "more than one block";
                found = b;
                *city = data.aeFirstCity[0];
            }
        }
        return found;
    }
    static const SYusouCmdMsgData* pYusouBlock(int32_t* block) {
        const SYusouCmdMsgData* found = nullptr;
        *block = kNoBlock;
        for (int32_t b = 0; b < 4; ++b) {
            const SYusouCmdMsgData& data = g_CmdManager.GetYusouMsgManager().GetData(b);
            if (data.nNum > 0) {
                EXPECT_EQ(found, nullptr) << "more than one block";
                found = &data;
                *block = b;
            }
        }
        return found;
    }
    static int32_t nLocation(int32_t p) { return pcPerson(p)->eGetLocation(); }
};

// One movement turn per case: the result, what became of the unit and the officer, and the report.
TEST_F(CmdActionMoveTest, MovementTurn) {
    struct SCase {
        const char* pszName;
        int32_t nPerson;
        int32_t nDistrict;
        int32_t nSource;
        int32_t nTarget;
        int32_t nCounter;
        bool bOpen;
        int32_t nResult;
        int32_t nCommandAfter;  // -1: the unit is gone
        int32_t nLocationAfter;
        int32_t nDistrictAfter;
        int32_t nBlock;  // the movement report's block, -1 none
    };
    const SCase cases[] = {
        {"under way", kOfficerA, 0, 0, 1, 2, true, 1, kIdou, kUnitLocation, 0, kNoBlock},
        {"arrives within the district", kOfficerA, 0, 0, 1, 1, true, 0, -1, 1, 0, 1},
        {"arrives in the force's other district", kOfficerA, 0, 0, 2, 1, true, 0, -1, 2, 1, 1},
        {"arrives with no turn left", kOfficerA, 0, 0, 1, 0, true, 0, -1, 1, 0, 1},
        {"way barred", kOfficerA, 0, 0, 1, 3, false, 2, kKikan, kUnitLocation, 0, 3},
        {"way barred on the last turn", kOfficerA, 0, 0, 1, 1, false, 2, kKikan, kUnitLocation, 0, 3},
        {"the sovereign may not leave the district he rules", kSovereign, 0, 0, 2, 1, true, 2, kKikan, kUnitLocation,
         0, 2},
        {"the sovereign moves inside his district", kSovereign, 0, 0, 1, 1, true, 0, -1, 1, 0, 0},
        {"a district ruler may not leave his district", kRuler, 1, 2, 0, 1, true, 2, kKikan, kUnitLocation, 1,
         kNoBlock},
        {"a district ruler moves inside his district", kRuler, 1, 2, 3, 1, true, 0, -1, 3, 1, kNoBlock},
        {"an officer of another district arrives in the player's", kRulerMan, 1, 2, 1, 1, true, 0, -1, 1, 0, 1},
        {"an officer of another district moves inside it", kRulerMan, 1, 2, 3, 1, true, 0, -1, 3, 1, kNoBlock},
        {"a computer force's return is not told", kEnemyOfficer, 2, 4, 0, 1, false, 2, kKikan, kUnitLocation, 2,
         kNoBlock},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        SetWay(c.nSource, c.nTarget, c.bOpen);
        CActionUnit* unit = Unit(kUnit, kIdou, c.nDistrict, c.nSource, c.nTarget, c.nCounter, {c.nPerson});

        EXPECT_EQ(RunAction(kIdou, kUnit), c.nResult);
        EXPECT_EQ(unit->eGetCommand(), c.nCommandAfter);
        EXPECT_EQ(nLocation(c.nPerson), c.nLocationAfter);
        EXPECT_EQ(pcPerson(c.nPerson)->eGetDistrict(), c.nDistrictAfter);
        if (c.nCommandAfter == kIdou) {
            EXPECT_EQ(unit->nGetCounter(), c.nCounter - 1);
        }
        if (c.nCommandAfter == kKikan) {
            // Sent home: the return unit heads for the city the journey began in.
            EXPECT_EQ(unit->nGetTarget(), c.nSource);
            EXPECT_EQ(unit->eGetCity(), c.nSource);
            EXPECT_EQ(unit->eGetPerson(0), c.nPerson);
            EXPECT_GE(unit->nGetCounter(), 1);
        }
        int32_t city = -1;
        EXPECT_EQ(nIdouBlock(&city), c.nBlock);
        if (c.nBlock != kNoBlock) {
            EXPECT_EQ(city, c.nTarget);
        }
        EXPECT_EQ(g_CmdManager.GetYusouMsgManager().eGetSovereign(), -1);
    }
}

// A way cut after departure sends the officer back on the next turn, with the turns already spent.
TEST_F(CmdActionMoveTest, WayCutOnTheJourney) {
    SetWay(0, 1, true);
    CActionUnit* unit = Unit(kUnit, kIdou, 0, 0, 1, 4, {kOfficerA, kOfficerB});
    EXPECT_EQ(RunAction(kIdou, kUnit), 1);
    EXPECT_EQ(RunAction(kIdou, kUnit), 1);
    EXPECT_EQ(unit->nGetCounter(), 2);
    SetWay(0, 1, false);
    EXPECT_EQ(RunAction(kIdou, kUnit), 2);
    EXPECT_EQ(unit->eGetCommand(), kKikan);
    EXPECT_EQ(unit->nGetCounter(), 2);
    EXPECT_EQ(unit->eGetPerson(1), kOfficerB);
    int32_t city = -1;
    EXPECT_EQ(nIdouBlock(&city), 3);
    EXPECT_EQ(city, 1);
}

// One transport turn per case: the result, the soldiers delivered, the unit and the officer after,
// and the transport report.
TEST_F(CmdActionMoveTest, TransportTurn) {
    constexpr int32_t kSoldiers = 1000;
    constexpr int32_t kArm = 2;
    constexpr int32_t kArmCount = 5;
    struct SCase {
        const char* pszName;
        int32_t nPerson;
        int32_t nDistrict;
        int32_t nSource;
        int32_t nTarget;
        int32_t nCounter;
        bool bOpen;
        int32_t nResult;
        bool bDelivered;
        int32_t nCommandAfter;  // -1: the unit is gone
        int32_t nLocationAfter;
        int32_t nBlock;  // the transport report's block, -1 none
    };
    const SCase cases[] = {
        {"under way", kOfficerA, 0, 0, 1, 2, true, 1, false, kYusou, kUnitLocation, kNoBlock},
        {"delivered", kOfficerA, 0, 0, 1, 1, true, 0, true, -1, 1, 1},
        {"way barred: the load goes back", kOfficerA, 0, 0, 1, 1, false, 2, false, kKikan, kUnitLocation, 3},
        {"the sovereign delivers into another district and goes home", kSovereign, 0, 0, 2, 1, true, 0, true, kKikan,
         kUnitLocation, 0},
        {"a district ruler delivers into another district and goes home", kRuler, 1, 2, 0, 1, true, 0, true, kKikan,
         kUnitLocation, 1},
        {"a district ruler delivers inside his district and stays", kRuler, 1, 2, 3, 1, true, 0, true, -1, 3,
         kNoBlock},
        {"a barred way of another district is not told", kRulerMan, 1, 2, 3, 1, false, 2, false, kKikan,
         kUnitLocation, kNoBlock},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        SetWay(c.nSource, c.nTarget, c.bOpen);
        CActionUnit* unit = Unit(kUnit, kYusou, c.nDistrict, c.nSource, c.nTarget, c.nCounter, {c.nPerson});
        unit->SetSoldier(kSoldiers);
        unit->SetHeisouNum(static_cast<EHeisou>(kArm), kArmCount);
        const int32_t districtBefore = pcPerson(c.nPerson)->eGetDistrict();

        EXPECT_EQ(RunAction(kYusou, kUnit), c.nResult);
        EXPECT_EQ(pcCity(c.nTarget)->nGetSoldier(), c.bDelivered ? kSoldiers : 0);
        EXPECT_EQ(pcCity(c.nTarget)->nGetHeisouNum(static_cast<EHeisou>(kArm)), c.bDelivered ? kArmCount : 0);
        EXPECT_EQ(unit->eGetCommand(), c.nCommandAfter);
        EXPECT_EQ(nLocation(c.nPerson), c.nLocationAfter);
        if (c.nCommandAfter == kKikan) {
            EXPECT_EQ(unit->nGetTarget(), c.nSource);
            // A barred way brings the load home; a delivery brings the officers home empty-handed.
            EXPECT_EQ(unit->nGetSoldier(), c.bDelivered ? 0 : kSoldiers);
            EXPECT_EQ(pcPerson(c.nPerson)->eGetDistrict(), districtBefore);
        }
        int32_t block = kNoBlock;
        const SYusouCmdMsgData* data = pYusouBlock(&block);
        EXPECT_EQ(block, c.nBlock);
        if (data != nullptr) {
            EXPECT_EQ(data->aeFirstCity[0], c.nTarget);
            EXPECT_EQ(data->nSoldier, kSoldiers);
            EXPECT_EQ(data->anHeisou[kArm], kArmCount);
        }
        EXPECT_EQ(g_CmdManager.GetIdouMsgManager().eGetSovereign(), -1);
    }
}

// The envoy's turn per case: the negotiation opened on arrival, the vanished target, the result and
// the return home.
TEST_F(CmdActionMoveTest, DiplomacyTurn) {
    struct SCase {
        const char* pszName;
        int32_t nPerson;
        int32_t nDistrict;
        int32_t nCity;
        int32_t nTarget;
        int32_t nCounter;
        int32_t nResult;
        const char* pszCall;      // the negotiation recorded, or null
        int32_t nCallTarget;
        bool bNarrated;           // message 10137
        int32_t nCommandAfter;
    };
    const SCase cases[] = {
        {"under way", kOfficerA, 0, 0, 1, 2, 1, nullptr, 0, false, kGaikou},
        {"arrives at a force", kOfficerA, 0, 0, 1, 1, 0, "BeginGaikouKoushou", 1, false, kKikan},
        {"arrives with no turn left", kOfficerA, 0, 0, 1, 0, 0, "BeginGaikouKoushou", 1, false, kKikan},
        // The visit to a tribe runs for real (its own tests check it) and sends the envoy home itself.
        {"arrives at a foreign tribe", kOfficerA, 0, 0, 64 + 2, 1, 0, nullptr, 0, false, kKikan},
        {"the player's target force is gone", kOfficerA, 0, 0, 7, 3, 2, nullptr, 0, true, kKikan},
        {"the player's target tribe is gone", kOfficerA, 0, 0, 64 + 4, 3, 2, nullptr, 0, true, kKikan},
        {"a target that names nothing", kOfficerA, 0, 0, 50, 3, 2, nullptr, 0, true, kKikan},
        {"a computer force's target is gone", kEnemyOfficer, 2, 4, 7, 3, 2, nullptr, 0, false, kKikan},
        {"a computer force's envoy arrives", kEnemyOfficer, 2, 4, 0, 1, 0, "BeginGaikouKoushou", 0, false, kKikan},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        AddForeignerForce(2, 2, 1, 40);
        CActionUnit* unit = Unit(kUnit, kGaikou, c.nDistrict, c.nCity, c.nTarget, c.nCounter, {c.nPerson});

        // The player's visit to a tribe asks him in the foreign-tribe dialog, which he breaks off.
        CInpEvent::SetFrame([] {
            CInpEvent::s_bCancel = 1;
            return 0;
        });
        EXPECT_EQ(RunAction(kGaikou, kUnit), c.nResult);
        CInpEvent::SetFrame(nullptr);
        EXPECT_EQ(unit->eGetCommand(), c.nCommandAfter);
        if (c.nCommandAfter == kKikan) {
            EXPECT_EQ(unit->nGetTarget(), c.nCity);
            EXPECT_EQ(unit->eGetPerson(0), c.nPerson);
        }
        const int32_t force = pcPerson(c.nPerson)->eGetForce();
        if (c.pszCall != nullptr) {
            ASSERT_EQ(g_StandInJournal.uiCountOf(c.pszCall), 1u);
            const SStandInCall* call = g_StandInJournal.pGetCall(static_cast<uint32_t>(g_StandInJournal.nFind(c.pszCall)));
            EXPECT_EQ(call->anArg[0], kUnit);
            EXPECT_EQ(call->anArg[1], force);
            EXPECT_EQ(call->anArg[2], c.nCallTarget);
        } else {
            EXPECT_EQ(g_StandInJournal.uiCountOf("BeginGaikouKoushou"), 0u);
            EXPECT_EQ(g_StandInJournal.uiCountOf("BeginForeignerGaikouKoushou"), 0u);
        }
        const std::vector<SShown> shown = Shown();
        if (c.bNarrated) {
            ASSERT_EQ(ShownNumbers(), (std::vector<int32_t>{10137}));
            EXPECT_EQ(shown[0].eKind, MES_KIND_NARRATION);
            EXPECT_EQ(shown[0].nPerson(0), c.nPerson);
        } else {
            // A negotiation that runs may speak its own lines; the target-gone narration is not among them.
            const std::vector<int32_t> numbers = ShownNumbers();
            EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 10137), 0);
        }
    }
}

// However the negotiation ends, the envoy's way home takes as long as his way there: the return step
// runs once, not again from a standing start.
TEST_F(CmdActionMoveTest, TheEnvoysWayHomeTakesAsLongAsHisWayThere) {
    for (const int32_t target : {0, 1}) {
        SCOPED_TRACE(target);
        TearDown();
        SetUp();
        CActionUnit* unit = Unit(kUnit, kGaikou, 2, 4, target, 1, {kEnemyOfficer});
        g_GameData.cGetActionUnitElement()->pGetRecord(kUnit)->Set<SActionUnitSaveData::kCounterStart>(5);
        EXPECT_EQ(RunAction(kGaikou, kUnit), 0);
        ASSERT_EQ(unit->eGetCommand(), kKikan);
        EXPECT_EQ(unit->nGetCounter(), 5);
        EXPECT_EQ(unit->eGetPerson(0), kEnemyOfficer);
    }
}

// While the operation pass runs, the envoy's countdown stands still; a unit with no turn left still
// arrives.
TEST_F(CmdActionMoveTest, DiplomacyCountdownFrozenInOperationPass) {
    // The player's envoys that arrive are asked in the negotiation dialog, which they break off.
    CInpEvent::SetFrame([] {
        CInpEvent::s_bCancel = 1;
        return 0;
    });
    CActionUnit* unit = Unit(kUnit, kGaikou, 0, 0, 1, 2, {kOfficerA});
    g_CmdManager.SetOperationPass(1);
    EXPECT_EQ(RunAction(kGaikou, kUnit), 1);
    EXPECT_EQ(RunAction(kGaikou, kUnit), 1);
    EXPECT_EQ(unit->nGetCounter(), 2);
    g_CmdManager.SetOperationPass(0);
    EXPECT_EQ(RunAction(kGaikou, kUnit), 1);
    EXPECT_EQ(unit->nGetCounter(), 1);
    EXPECT_EQ(RunAction(kGaikou, kUnit), 0);
    EXPECT_EQ(g_StandInJournal.uiCountOf("BeginGaikouKoushou"), 1u);

    // The movement countdown is not frozen by the pass.
    SetWay(0, 1, true);
    CActionUnit* move = Unit(kUnit + 1, kIdou, 0, 0, 1, 2, {kOfficerB});
    g_CmdManager.SetOperationPass(1);
    EXPECT_EQ(RunAction(kIdou, kUnit + 1), 1);
    EXPECT_EQ(move->nGetCounter(), 1);

    g_CmdManager.SetOperationPass(1);
    CActionUnit* due = Unit(kUnit + 2, kGaikou, 0, 0, 1, 0, {kOfficerC});
    EXPECT_EQ(RunAction(kGaikou, kUnit + 2), 0);
    EXPECT_EQ(due->eGetCommand(), kKikan);
    EXPECT_EQ(g_StandInJournal.uiCountOf("BeginGaikouKoushou"), 2u);
    CInpEvent::SetFrame(nullptr);
}

// The units the movement and transport commands make.
TEST_F(CmdActionMoveTest, ExecuteCommandFillsTheFirstFreeUnit) {
    Unit(0, 0, 0, 0, -1, 0, {});
    SStrategyIdouCmdActionParam idou{static_cast<EPerson>(kOfficerA), static_cast<EDistrict>(0),
                                     static_cast<ECity>(0), static_cast<ECity>(2), 3};
    CActionUnit* move = CStraegyIdouCmdAction::ExecuteCommand(idou);
    ASSERT_EQ(move, pcUnit(1));
    EXPECT_EQ(move->eGetCommand(), kIdou);
    EXPECT_EQ(move->eGetPerson(0), kOfficerA);
    for (uint32_t slot = 1; slot < 5; ++slot) {
        EXPECT_EQ(move->eGetPerson(slot), -1);
    }
    EXPECT_EQ(move->eGetDistrict(), 0);
    EXPECT_EQ(move->eGetCity(), 0);
    EXPECT_EQ(move->nGetTarget(), 2);
    EXPECT_EQ(move->nGetCounter(), 3);
    EXPECT_EQ(move->nGetCounterStart(), 3);
    EXPECT_EQ(move->nGetSoldier(), 0);
    EXPECT_FALSE(move->IsReturn());
    EXPECT_EQ(move->eGetGaikouPurpose(), -1);
    EXPECT_EQ(move->eGetSecondCity(), -1);
    EXPECT_EQ(move->eGetSupplyKind(), -1);
    EXPECT_EQ(nLocation(kOfficerA), 256 + 1);

    SStrategyYusouCmdParam yusou{pcPerson(kRuler), pcCity(2), pcCity(0), 1200, {1, 0, 3, 0, 0, 0, 2}, 4, 99, 1};
    CActionUnit* transport = CStraegyYusouCmdAction::ExecuteCommand(yusou);
    ASSERT_EQ(transport, pcUnit(2));
    EXPECT_EQ(transport->eGetCommand(), kYusou);
    EXPECT_EQ(transport->eGetPerson(0), kRuler);
    EXPECT_EQ(transport->eGetPerson(1), -1);
    EXPECT_EQ(transport->eGetDistrict(), 1);
    EXPECT_EQ(transport->eGetCity(), 2);
    EXPECT_EQ(transport->nGetTarget(), 0);
    EXPECT_EQ(transport->nGetCounter(), 4);
    EXPECT_EQ(transport->nGetSoldier(), 1200);
    EXPECT_TRUE(transport->IsReturn());
    int32_t arms[7];
    transport->GetHeisouNumArray(arms);
    EXPECT_EQ(std::vector<int32_t>(arms, arms + 7), (std::vector<int32_t>{1, 0, 3, 0, 0, 0, 2}));
    EXPECT_EQ(transport->eGetGaikouPurpose(), -1);
    EXPECT_EQ(nLocation(kRuler), 256 + 2);

    // A transport without an officer or a city makes nothing.
    SStrategyYusouCmdParam noOfficer{nullptr, pcCity(2), pcCity(0), 10, {}, 1, 0, 0};
    EXPECT_EQ(CStraegyYusouCmdAction::ExecuteCommand(noOfficer), nullptr);
    EXPECT_EQ(pcUnit(3)->eGetCommand(), -1);
}

// With every unit in use the commands make nothing and the officers stay where they are.
TEST_F(CmdActionMoveTest, ExecuteCommandWithNoFreeUnit) {
    for (int32_t u = 0; u < CActionUnit::kActionUnitNum; ++u) {
        Unit(u, 0, 0, 0, -1, 0, {});
    }
    SStrategyIdouCmdActionParam idou{static_cast<EPerson>(kOfficerA), static_cast<EDistrict>(0),
                                     static_cast<ECity>(0), static_cast<ECity>(1), 2};
    EXPECT_EQ(CStraegyIdouCmdAction::ExecuteCommand(idou), nullptr);
    SStrategyYusouCmdParam yusou{pcPerson(kOfficerB), pcCity(0), pcCity(1), 10, {}, 2, 0, 0};
    EXPECT_EQ(CStraegyYusouCmdAction::ExecuteCommand(yusou), nullptr);
    EXPECT_EQ(nLocation(kOfficerA), 0);
    EXPECT_EQ(nLocation(kOfficerB), 0);
    for (int32_t u = 0; u < CActionUnit::kActionUnitNum; ++u) {
        ASSERT_EQ(pcUnit(u)->eGetCommand(), 0) << "unit " << u;
    }
}

// Units from a save that name no officer or no city: nothing done, the unit cancelled, nothing told
// and no negotiation opened.
TEST_F(CmdActionMoveTest, UnusableUnitsDoNothing) {
    struct SCase {
        const char* pszName;
        int32_t nPerson;
        int32_t nCity;
        int32_t nTarget;
    };
    const SCase cases[] = {
        {"officer 1,500", 1500, 0, 1},
        {"officer -2", -2, 0, 1},
        {"unit city 40", kOfficerA, 40, 1},
        {"unit city 127", kOfficerA, 127, 1},
        {"target city 40", kOfficerA, 0, 40},
        {"target city 127", kOfficerA, 0, 127},
    };
    for (int32_t code : {kGaikou, kYusou, kIdou}) {
        for (const SCase& c : cases) {
            // An envoy's target is a force or a tribe: a target of 40 or 127 is a vanished target.
            if (code == kGaikou && c.nTarget != 1) {
                continue;
            }
            SCOPED_TRACE(std::string(c.pszName) + ", command " + std::to_string(code));
            TearDown();
            SetUp();
            SetWay(0, 1, true);
            CActionUnit* unit = Unit(kUnit, code, 0, c.nCity, c.nTarget, 1, {c.nPerson});
            EXPECT_EQ(RunAction(code, kUnit), 3);
            EXPECT_EQ(unit->eGetCommand(), -1);
            for (int32_t u = 0; u < CActionUnit::kActionUnitNum; ++u) {
                ASSERT_EQ(pcUnit(u)->eGetCommand(), -1) << "unit " << u;
            }
            EXPECT_NE(nLocation(kOfficerA), kUnitLocation);
            if (c.nPerson == kOfficerA) {
                // Cancelled, the officer stands in the unit's city, or nowhere when it names none.
                EXPECT_EQ(nLocation(kOfficerA), c.nCity < 40 ? c.nCity : -1);
            }
            EXPECT_EQ(g_StandInJournal.uiCountOf("BeginGaikouKoushou"), 0u);
            EXPECT_TRUE(Shown().empty());
            EXPECT_EQ(g_CmdManager.GetIdouMsgManager().eGetSovereign(), -1);
            EXPECT_EQ(g_CmdManager.GetYusouMsgManager().eGetSovereign(), -1);
        }
    }
    // A null unit: nothing done.
    for (int32_t code : {kGaikou, kYusou, kIdou}) {
        EXPECT_EQ(g_CmdManager.pGetAction(static_cast<EQuorCmd>(code))->Action(nullptr, nullptr), 3);
    }
}

}  // namespace cmd_action_move_test

// The production action on a fixture realm: batches counted down and recorded in the workshop's
// result, their output added to the city's stock and the next batch's span; a full stock ending the
// unit and stopping its siblings, which the end of the district pass removes; the hindrance of
// secret plan 23; the officer's growth after a batch; and unit records that name nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "gamedata/hisaku.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/result.h"
#include "officer_step_test_support.h"
#include "rules/quorfunc.h"
#include "strategy/turn/cmd_action_seizou.h"
#include "support/content_messages.h"
#include "text/str_enum_text.h"

namespace seizou_action_test {

using namespace cmd_core_test::realm;
using realm_test::kNone;

constexpr int32_t kSeizou = 3;
constexpr int32_t kWorker = 100;
constexpr int32_t kUnitNo = 20;
constexpr int32_t kSlot = 1;
constexpr int32_t kBigArm = 4;  // an arm whose batches depend on the officer and the workshop
constexpr int32_t kBigArmMax = 999'999;
constexpr int32_t kSmallArmMax = 500;

class SeizouActionTest : public officer_step_test::COfficerStepTest {
protected:
    void SetUp() override {
        COfficerStepTest::SetUp();
        BuildRealm();
        for (const int32_t city : {0, 1, 3, 5}) {
            Slots(city, 12);
        }
        // Batches of the big arm: the conscription office's value 500 at the base rate 100.
        pDesignRecord(2, 1)->Set<SHouseDesignSaveData::kProductValue>(500);
        SetParam(280, 100);
        SetParam(787, 100);
        // Spans: arm 0 two turns, arm 1 three, the big arm two; no officer is quick enough to save one.
        SetParam(311, 2);
        SetParam(312, 3);
        SetParam(782, 2);
        SetParam(313, 1000);
        SetParam(449, 100);
        pcForce(kPlayer)->SetFaith(100);
    }

    // Officer o works slot `slot` of `city` (a level-1 workshop) through unit u making `arm`.
    CHouse* Producer(int32_t u, int32_t o, int32_t city, int32_t slot, int32_t arm, int32_t counter = 0) {
        Officer(o, pcCity(city)->eGetDistrict(), city).Abilities(50, 50, 60, 50);
        CHouse* house = PutHouse(city, slot, 3, 1);
        Unit(u, kSeizou, {o}, city, arm, counter);
        Work(o, house);
        return house;
    }
    static const CResult* pcResult(const CHouse* house) {
        return g_GameData.cGetResultElement()->pcGetResult(static_cast<EResult>(house->eGetNumber()));
    }
    static int32_t nStock(int32_t city, int32_t arm) { return pcCity(city)->nGetHeisouNum(static_cast<EHeisou>(arm)); }
    static void SetStock(int32_t city, int32_t arm, int32_t n) { pcCity(city)->SetHeisouNum(static_cast<EHeisou>(arm), n); }
    // The text argument of built message i in slot 0; null when unset.
    static const char* pszArgText(uint32_t i) {
        const SCreatedMessage* m = pGetCreatedMessage(i);
        for (uint32_t a = 0; m != nullptr && a < m->args.uiGetArgCount(); ++a) {
            if (m->args.pGetArg(a)->eKind == CMsgArgs::ARG_STR && m->args.pGetArg(a)->nSlot == 0) {
                return m->args.pGetArg(a)->pszText;
            }
        }
        return nullptr;
    }
};

// The player reads the arm in English: the hindrance and the full stock choose the arm's word by its
// number, where the program's own word for it is Japanese.
TEST_F(SeizouActionTest, ThePlayersTextsNameTheArmInEnglish) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    struct SCase {
        bool bHindered;  // else the stock fills
        int32_t nArm;
        const char* pszArm;
    };
    const SCase cases[] = {
        {true, 0, "battering rams"},
        {true, 1, "catapults"},
        {false, 0, "battering rams"},
        {false, kBigArm, "tiger armour"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszArm);
        TearDown();
        SetUp();
        if (c.bHindered) {
            SetParam(806, 1);
            pcForce(kPlayer)->SetTechnologyLevel(9, 0);
            SAttackHisaku attack;
            attack.aeForce[0] = F(kComputer);
            attack.nCount = 1;
            attack.nMonths = 3;
            pcForce(kPlayer)->SetAttackHisaku(static_cast<EHisaku>(23), attack);
            Producer(kUnitNo, kWorker, 0, kSlot, c.nArm, 3);
        } else {
            Producer(kUnitNo, kWorker, 0, kSlot, c.nArm);
            SetStock(0, c.nArm, c.nArm == kBigArm ? kBigArmMax : kSmallArmMax);
        }
        const std::string officer = pcPerson(kWorker)->strGetFullName();
        const std::string city = pcCity(0)->strGetName();
        ClearRecords();
        EXPECT_EQ(g_CmdManager.Action(pcUnit(kUnitNo), nullptr), kCmdResultDone);
        ASSERT_EQ(Messages(), std::vector<uint32_t>{c.bHindered ? 11009u : 11010u});
        EXPECT_EQ(content.strShown(pGetCreatedMessage(0)),
                  c.bHindered ? officer + "'s making of " + c.pszArm + " in " + city + " was hindered."
                              : "My lord " + std::string(pcPerson(kSovereign)->strGetFullName()) + ", the stores of " +
                                    c.pszArm + " are full. - " + officer);
    }
}

// A fresh unit makes its first batch on its first run; each batch records kind 4 with its output and
// starts the next with the arm's span (held to 31), the turns between record kind 3 with output 0.
TEST_F(SeizouActionTest, BatchesFollowEachOtherAtTheArmsSpan) {
    struct SRun {
        int32_t nKind;
        bool bOutput;  // the batch's output recorded and added to the stock (else 0, stock unchanged)
        int32_t nCounter;
    };
    struct SCase {
        const char* pszName;
        int32_t nArm;
        int32_t nSpanParam;
        int32_t nSpan;
        std::vector<SRun> runs;
    };
    const SCase cases[] = {
        {"arm 0, two turns a batch", 0, 311, 2, {{4, true, 2}, {3, false, 1}, {4, true, 2}}},
        {"the big arm, three turns a batch", kBigArm, 782, 3, {{4, true, 3}, {3, false, 2}, {3, false, 1}, {4, true, 3}}},
        {"a span of 0: a batch every turn", 1, 312, 0, {{4, true, 0}, {4, true, 0}}},
        {"a span of 40 is held to 31", kBigArm, 782, 40, {{4, true, 31}, {3, false, 30}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        SetParam(c.nSpanParam, c.nSpan);
        const CHouse* house = Producer(kUnitNo, kWorker, 0, kSlot, c.nArm);
        const int32_t output = house->CalcSeizouHeisou(static_cast<EHeisou>(c.nArm), P(kWorker));
        ASSERT_GT(output, 0);
        if (c.nArm == kBigArm) {
            ASSERT_GT(output, 1);
        }
        SetStock(0, c.nArm, 10);
        int32_t stock = 10;
        for (size_t r = 0; r < c.runs.size(); ++r) {
            SCOPED_TRACE(r);
            const SRun& run = c.runs[r];
            EXPECT_EQ(g_CmdManager.Action(pcUnit(kUnitNo), nullptr), kCmdResultDone);
            stock += run.bOutput ? output : 0;
            const CResult* result = pcResult(house);
            EXPECT_EQ(result->eGetResultKind(), run.nKind);
            EXPECT_EQ(result->nGetResultValue(0), c.nArm);
            EXPECT_EQ(result->nGetResultValue(1), run.bOutput ? output : 0);
            EXPECT_EQ(result->eGetPerson(), kWorker);
            EXPECT_EQ(pcUnit(kUnitNo)->nGetCounter(), run.nCounter);
            EXPECT_EQ(nStock(0, c.nArm), stock);
        }
        EXPECT_EQ(pcPerson(kWorker)->eGetLocation(), 256 + kUnitNo);
    }
}

// The batch that fills the city's stock (or lands on a full one) ends the unit, its officer back in
// the city and off the workshop, and stops every other unit making that arm in that city and district
// (target -1); the officer tells the player when his directly ruled district is concerned. The end of
// the district pass then removes the stopped units of the force, and only those.
TEST_F(SeizouActionTest, AFullStockEndsTheUnitAndStopsItsSiblings) {
    struct SCase {
        const char* pszName;
        int32_t nCity;
        int32_t nArm;
        int32_t nStockBefore;
        int32_t nMax;
        bool bSpeech;
    };
    const SCase cases[] = {
        {"the batch fills the big arm's stock", 0, kBigArm, kBigArmMax - 5, kBigArmMax, true},
        {"the stock was full already", 0, kBigArm, kBigArmMax, kBigArmMax, true},
        {"arm 0 reaches 500", 0, 0, kSmallArmMax - 1, kSmallArmMax, true},
        {"a district the player does not rule himself", 1, kBigArm, kBigArmMax - 5, kBigArmMax, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        const CHouse* house = Producer(kUnitNo, kWorker, c.nCity, 1, c.nArm);
        Producer(21, 101, c.nCity, 2, c.nArm, 3);  // a sibling
        Producer(22, 102, c.nCity, 3, 3);           // another arm
        const int32_t otherCity = c.nCity == 0 ? 3 : 0;
        Producer(23, 103, otherCity, 4, c.nArm);   // another city
        Unit(24, 2, {104}, c.nCity, c.nArm);       // another command
        Producer(26, 106, c.nCity, 5, c.nArm);     // another district's, in the same city
        g_GameData.cGetActionUnitElement()->pGetRecord(26)->Set<SActionUnitSaveData::kDistrict>(2);
        SetStock(c.nCity, c.nArm, c.nStockBefore);
        ClearRecords();

        EXPECT_EQ(g_CmdManager.Action(pcUnit(kUnitNo), nullptr), kCmdResultDone);
        EXPECT_EQ(nStock(c.nCity, c.nArm), c.nMax);
        EXPECT_TRUE(IsFree(kUnitNo));
        EXPECT_EQ(pcPerson(kWorker)->eGetLocation(), c.nCity);
        EXPECT_EQ(pcPerson(kWorker)->eGetHouse(), kNone);
        EXPECT_EQ(house->eGetWorker(), kNone);
        EXPECT_EQ(pcResult(house)->eGetResultKind(), 4);
        EXPECT_EQ(pcUnit(21)->nGetTarget(), -1);
        EXPECT_EQ(pcUnit(21)->nGetCounter(), 3);
        EXPECT_EQ(pcUnit(22)->nGetTarget(), 3);
        EXPECT_EQ(pcUnit(23)->nGetTarget(), c.nArm);
        EXPECT_EQ(pcUnit(24)->nGetTarget(), c.nArm);
        EXPECT_EQ(pcUnit(26)->nGetTarget(), c.nArm);
        if (c.bSpeech) {
            EXPECT_EQ(Messages(), std::vector<uint32_t>{11010});
            EXPECT_EQ(Speakers(), std::vector<int32_t>{kWorker});
            EXPECT_EQ(nArgPerson(0, 0), kWorker);
            EXPECT_EQ(nArgPerson(0, 1), kSovereign);
            EXPECT_STREQ(pszArgText(0), str::strGetHeisou(static_cast<EHeisou>(c.nArm)));
            EXPECT_EQ(Sounds(), std::vector<int32_t>{21});
        } else {
            EXPECT_TRUE(Messages().empty());
            EXPECT_TRUE(Sounds().empty());
        }

        // A stopped unit does nothing when it runs, and goes at the end of its force's district pass;
        // a stopped unit of another force, or a stopped conscription, stays.
        const int32_t stock = nStock(c.nCity, c.nArm);
        EXPECT_EQ(g_CmdManager.Action(pcUnit(21), nullptr), kCmdResultDone);
        EXPECT_EQ(pcUnit(21)->nGetCounter(), 3);
        EXPECT_EQ(nStock(c.nCity, c.nArm), stock);
        Producer(25, 105, 5, 1, -1);
        pcUnit(24)->SetTarget(-1);
        CStraegySeizouCmdAction::DisappearTargetInvalid(F(kPlayer));
        EXPECT_TRUE(IsFree(21));
        EXPECT_EQ(pcPerson(101)->eGetLocation(), c.nCity);
        EXPECT_EQ(pcHouse(c.nCity, 2)->eGetWorker(), kNone);
        for (const int32_t kept : {22, 23, 24, 25, 26}) {
            EXPECT_FALSE(IsFree(kept)) << kept;
        }
    }
}

// Under secret plan 23 a force whose technology 9 is lowered to 0 (arm 0) or 2 (arm 1) stops making
// that arm at once, before any countdown: the unit ends and its officer goes back to the city, with
// sound 25 and narration 11009 for the player's force. Other arms, higher levels and forces that are
// no target go on.
TEST_F(SeizouActionTest, PlanTwentyThreeStopsArmsZeroAndOne) {
    struct SCase {
        const char* pszName;
        int32_t nCity;  // 0: the player's; 5: the computer's
        int32_t nArm;
        int32_t nLevel;  // technology 9 before plan 23 lowers it by 1
        bool bTarget;
        bool bStopped;
    };
    const SCase cases[] = {
        {"arm 0 at level 0", 0, 0, 1, true, true},
        {"arm 0 at level 1", 0, 0, 2, true, false},
        {"arm 1 at level 2", 0, 1, 3, true, true},
        {"arm 1 at level 3", 0, 1, 4, true, false},
        {"the big arm at level 0", 0, kBigArm, 0, true, false},
        {"arm 0 without plan 23", 0, 0, 0, false, false},
        {"a computer force's arm 0 at level 0", 5, 0, 0, true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        SetParam(806, 1);
        const int32_t force = c.nCity == 0 ? kPlayer : kComputer;
        pcForce(force)->SetTechnologyLevel(9, c.nLevel);
        if (c.bTarget) {
            SAttackHisaku attack;
            attack.aeForce[0] = F(force == kPlayer ? kComputer : kPlayer);
            attack.nCount = 1;
            attack.nMonths = 3;
            pcForce(force)->SetAttackHisaku(static_cast<EHisaku>(23), attack);
        }
        const CHouse* house = Producer(kUnitNo, kWorker, c.nCity, kSlot, c.nArm, 3);
        ClearRecords();
        EXPECT_EQ(g_CmdManager.Action(pcUnit(kUnitNo), nullptr), kCmdResultDone);
        EXPECT_EQ(IsFree(kUnitNo), c.bStopped);
        if (!c.bStopped) {
            EXPECT_EQ(pcUnit(kUnitNo)->nGetCounter(), 2);
            EXPECT_EQ(pcResult(house)->eGetResultKind(), 3);
            EXPECT_TRUE(Messages().empty());
            continue;
        }
        EXPECT_EQ(pcPerson(kWorker)->eGetLocation(), c.nCity);
        EXPECT_EQ(house->eGetWorker(), kNone);
        if (force != kPlayer) {
            EXPECT_TRUE(Messages().empty());
            EXPECT_TRUE(Sounds().empty());
            continue;
        }
        EXPECT_EQ(Messages(), std::vector<uint32_t>{11009});
        EXPECT_EQ(uiGetNarrationCount(), 1u);
        EXPECT_EQ(nArgPerson(0, 0), kWorker);
        EXPECT_EQ(nArgCity(0, 0), c.nCity);
        EXPECT_EQ(pGetCreatedMessage(0)->args.pGetBase(OBJECT_KIND_HISAKU, 0),
                  g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(23)));
        EXPECT_STREQ(pszArgText(0), str::strGetHeisou(static_cast<EHeisou>(c.nArm)));
        EXPECT_EQ(Sounds(), std::vector<int32_t>{25});
    }
}

// After a batch the officer's intellect grows when the chance (parameter 473, plus 474 for arm 1)
// beats the draw keyed by the force, its faith and the officer; not when he cannot grow any more.
TEST_F(SeizouActionTest, ABatchMayMakeTheOfficerGrow) {
    struct SCase {
        const char* pszName;
        int32_t nArm;
        int32_t nChance;
        int32_t nChanceArm1;
        int32_t nGrowth;  // his intellect's growth byte before
        bool bGrows;
    };
    const SCase cases[] = {
        {"chance above the draw", 0, 41, 50, 0, true},
        {"chance equal to the draw", 0, 40, 50, 0, false},
        {"arm 1 adds parameter 474", 1, 20, 21, 0, true},
        {"arm 1 short by one", 1, 20, 20, 0, false},
        {"no room to grow", 0, 100, 0, 100, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        SetParam(473, c.nChance);
        SetParam(474, c.nChanceArm1);
        Producer(kUnitNo, kWorker, 0, kSlot, c.nArm);
        pcPerson(kWorker)->SetChiryokuGrow(c.nGrowth);
        ASSERT_TRUE(bKeyFor([] { return quorfunc::RandI(99, kPlayer, 100, kWorker, 0); }, [](int32_t d) { return d == 40; }));
        EXPECT_EQ(g_CmdManager.Action(pcUnit(kUnitNo), nullptr), kCmdResultDone);
        EXPECT_EQ(pcPerson(kWorker)->nGetChiryokuGrow(), c.nGrowth + (c.bGrows ? 1 : 0));
    }
    // A turn between batches makes nothing and draws nothing, even when every draw would pass; the
    // batch after it does.
    TearDown();
    SetUp();
    SetParam(473, 100);
    Producer(kUnitNo, kWorker, 0, kSlot, 0, 2);
    EXPECT_EQ(g_CmdManager.Action(pcUnit(kUnitNo), nullptr), kCmdResultDone);
    EXPECT_EQ(pcPerson(kWorker)->nGetChiryokuGrow(), 0);
    EXPECT_EQ(g_CmdManager.Action(pcUnit(kUnitNo), nullptr), kCmdResultDone);
    EXPECT_EQ(pcPerson(kWorker)->nGetChiryokuGrow(), 1);
}

// Unit records that name nothing: without an officer, or with an arm outside 0..6, the unit is
// cancelled (3, its officer back in the unit's city); a unit whose city, force or workshop is missing
// does nothing (0) and stays.
TEST_F(SeizouActionTest, UnitsThatNameNothing) {
    struct SCase {
        const char* pszName;
        std::vector<int32_t> persons;
        int32_t nArm;
        int32_t nCity;
        int32_t nDistrict;
        int32_t nHouse;  // the worker's workshop
        int32_t nResult;
        bool bCleared;
    };
    const SCase cases[] = {
        {"no officer", {}, kBigArm, 0, 0, kSlot, kCmdResultNothing, true},
        {"officer 1,500", {1500}, kBigArm, 0, 0, kSlot, kCmdResultNothing, true},
        {"officer -2", {-2}, kBigArm, 0, 0, kSlot, kCmdResultNothing, true},
        {"arm 7", {kWorker}, 7, 0, 0, kSlot, kCmdResultNothing, true},
        {"arm 1,299", {kWorker}, 1299, 0, 0, kSlot, kCmdResultNothing, true},
        {"arm -2", {kWorker}, -2, 0, 0, kSlot, kCmdResultNothing, true},
        {"city 40", {kWorker}, kBigArm, 40, 0, kSlot, kCmdResultDone, false},
        {"city -1", {kWorker}, kBigArm, -1, 0, kSlot, kCmdResultDone, false},
        {"district 40", {kWorker}, kBigArm, 0, 40, kSlot, kCmdResultDone, false},
        {"a district without force", {kWorker}, kBigArm, 0, 39, kSlot, kCmdResultDone, false},
        {"workshop -1", {kWorker}, kBigArm, 0, 0, -1, kCmdResultDone, false},
        {"workshop 480", {kWorker}, kBigArm, 0, 0, 480, kCmdResultDone, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Producer(kUnitNo, kWorker, 0, kSlot, kBigArm, 2);
        SActionUnitSaveData* r = g_GameData.cGetActionUnitElement()->pGetRecord(kUnitNo);
        for (uint32_t slot = 0; slot < 5; ++slot) {
            r->SetAt<SActionUnitSaveData::kPerson>(slot, slot < c.persons.size() ? c.persons[slot] : -1);
        }
        r->Set<SActionUnitSaveData::kTarget>(c.nArm);
        r->Set<SActionUnitSaveData::kCity>(c.nCity);
        r->Set<SActionUnitSaveData::kDistrict>(c.nDistrict);
        pcPerson(kWorker)->pGetRecord()->Set<SPersonSaveData::kHouse>(c.nHouse);
        const int32_t stock = nStock(0, kBigArm);
        EXPECT_EQ(g_CmdManager.Action(pcUnit(kUnitNo), nullptr), c.nResult);
        EXPECT_EQ(IsFree(kUnitNo), c.bCleared);
        EXPECT_EQ(nStock(0, kBigArm), stock);
        if (c.bCleared && !c.persons.empty() && c.persons[0] == kWorker) {
            EXPECT_EQ(pcPerson(kWorker)->eGetLocation(), c.nCity);
        }
    }
    EXPECT_EQ(g_CmdManager.pGetAction(static_cast<EQuorCmd>(kSeizou))->Action(nullptr, nullptr), kCmdResultNothing);
}

}  // namespace seizou_action_test

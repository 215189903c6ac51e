// The recruitment action: directed and open recruitment with their gone, hopeless and none tests and
// the precedence of the outcomes in the facility's result record; the recruiter's reports (messages
// 10150 to 10157) and the player's decisions in his seat district; how a joining is told; units
// whose records name nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/result.h"
#include "rules/quorfunc.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/cmd_action_touyou.h"
#include "talent_action_support.h"
#include "text/narration.h"

namespace touyou_action_test {

using namespace talent_action_test;
using namespace cmd_core_test::realm;

constexpr int32_t kTouyou = 8;
constexpr int32_t kSought = 200;
constexpr int32_t kOther = 300;
constexpr int32_t kHiddenNo = 400;
constexpr int32_t kGoldBase = 1000;  // parameter 343

class CTouyouActionTest : public CTalentActionTest {
protected:
    void SetUp() override {
        CTalentActionTest::SetUp();
        SetParam(343, kGoldBase);
    }
    int32_t Run(CTacMainBase* main = nullptr) { return m_Action.Action(pcUnit(kUnitNo), main); }
    // A recruiter of district d in city c seeking the officer given (kNone: an open recruitment).
    CActionUnit* Recruiter(int32_t d, int32_t c, int32_t sought = kNone, bool flagA = false, bool shuushuu = false) {
        return Worker(kTouyou, d, c, 127, shuushuu, sought, flagA);
    }

    CStraegyTouyouCmdAction m_Action;
};

// Directed recruitment: he joins, is gone or hopeless, or (hopeless when the post was given) is
// passed by; open recruitment: a candidate joins or is passed over, or with nobody to approach the
// recruiter searches, and "none" stands last. Gone, hopeless and joined turn the unit into an open
// recruitment.
TEST_F(CTouyouActionTest, OutcomesByPrecedence) {
    enum ESetup { kNothing, kSoughtWilling, kSoughtDead, kSoughtHopeless, kOtherWilling, kOtherHopeless, kHiddenFound,
                  kHiddenJoins };
    struct SCase {
        const char* pszName;
        ESetup eSetup;
        bool bDirected;
        bool bFlagA;
        bool bIll;
        bool bGold;            // skill 5 and parameter 342 at 100
        bool bComputerRefuses; // the district's gold floor out of reach
        int32_t nKind;
        int32_t nValue;  // kGoldBase: the gold drawn
        int32_t nJoined; // who serves district 3 afterwards (kNone: nobody)
        bool bOpenAfter;
    };
    const SCase cases[] = {
        {"the officer sought joins", kSoughtWilling, true, false, false, false, false, 12, kSought, kSought, true},
        {"the officer sought has died", kSoughtDead, true, false, false, false, false, 7, kSought, kNone, true},
        {"the officer sought is hopeless", kSoughtHopeless, true, false, false, false, false, 6, kSought, kNone, true},
        {"hopeless when given: passed by", kSoughtHopeless, true, true, false, false, false, 5, kSought, kNone, false},
        {"hopeless when given, yet willing now", kSoughtWilling, true, true, false, false, false, 12, kSought, kSought,
         true},
        {"in poor health he tests no hope", kSoughtHopeless, true, false, true, false, false, 5, kSought, kNone, false},
        {"a directed recruitment never searches", kNothing, true, false, false, true, false, 7, kSought, kNone, true},
        {"an open recruitment wins a candidate", kOtherWilling, false, false, false, false, false, 11, kOther, kOther,
         true},
        {"the computer passes the candidate over", kOtherWilling, false, false, false, false, true, 2, kOther, kNone,
         true},
        {"nobody to approach: the search discovers", kHiddenFound, false, false, false, false, false, 8, kHiddenNo,
         kNone, true},
        {"nobody to approach: the search recruits", kHiddenJoins, false, false, false, false, false, 9, kHiddenNo,
         kHiddenNo, true},
        {"nobody to approach: gold", kNothing, false, false, false, true, false, 13, kGoldBase, kNone, true},
        {"nobody to approach and nothing found", kNothing, false, false, false, false, false, 4, kNone, kNone, true},
        {"only hopeless candidates count as none", kOtherHopeless, false, false, false, false, false, 4, kNone, kNone,
         true},
        {"in poor health he makes no walk", kOtherHopeless, false, false, true, false, false, 2, kNone, kNone, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Recruiter(3, 5, c.bDirected ? kSought : kNone, c.bFlagA, c.bGold);
        Person(kSought);
        switch (c.eSetup) {
        case kSoughtWilling: Free(kSought, 5, EMind::kWilling); break;
        case kSoughtDead: Free(kSought, 5, EMind::kWilling).Dead(); break;
        case kSoughtHopeless: Free(kSought, 5, EMind::kUnwilling); break;
        case kOtherWilling: Free(kOther, 5, EMind::kWilling); break;
        case kOtherHopeless: Free(kOther, 5, EMind::kUnwilling); break;
        case kHiddenFound: Hidden(kHiddenNo, 5, EMind::kUnwilling); break;
        case kHiddenJoins: Hidden(kHiddenNo, 5, EMind::kWilling); break;
        case kNothing: break;
        }
        if (c.bIll) {
            Person(kWorker).Health(1);
        }
        SetParam(342, c.bGold ? 100 : 0);
        if (c.bComputerRefuses) {
            SetParam(300, 1'000'000'000);
        }
        pcDistrict(3)->SetGold(5000);
        Rebuild();
        const int32_t gold = kGoldBase + quorfunc::RandI(300, kWorker, 5000, 0, 0);

        EXPECT_EQ(Run(), kCmdResultUnderWay);
        const CResult* result = pcResult(5);
        EXPECT_EQ(result->eGetResultKind(), c.nKind);
        EXPECT_EQ(result->nGetResultValue(0), c.nValue == kGoldBase ? gold : c.nValue);
        EXPECT_EQ(result->eGetDesign(), kTalentKind * 5);
        EXPECT_EQ(result->eGetDistrict(), 3);
        EXPECT_EQ(result->eGetPerson(), kWorker);
        EXPECT_EQ(pcUnit(kUnitNo)->eGetCommand(), kTouyou);
        EXPECT_EQ(pcUnit(kUnitNo)->nGetTarget(), c.bOpenAfter ? kNone : kSought);
        for (const int32_t p : {kSought, kOther, kHiddenNo}) {
            EXPECT_EQ(pcPerson(p)->eGetDistrict() == 3, p == c.nJoined) << p;
        }
        if (c.bComputerRefuses) {
            EXPECT_EQ(pcPerson(kOther)->eGetRefusalForce(), kComputer);
        }
        EXPECT_EQ(nGold(3), c.bGold && !c.bDirected ? 5000 + gold : 5000);
    }
}

// In the player's seat district the recruiter tells, after sound effect 25, what became of the
// officer sought (serving the recruiter's force, a force at peace, dead, elsewhere; hopeless), and in
// January only, that an open recruitment has nobody to approach (with their number).
TEST_F(CTouyouActionTest, TheRecruiterReportsInTheSeatDistrict) {
    enum ESetup { kOwnForce, kPeaceForce, kEnemyForce, kDead, kFarAway, kHopeless, kWilling, kNobody, kOneHopeless };
    struct SCase {
        const char* pszName;
        ESetup eSetup;
        int32_t nTurn;
        std::vector<uint32_t> messages;
        int32_t nKind;
        int32_t nNumber;  // number 0 of the message, -999 unset
    };
    const SCase cases[] = {
        {"serves the recruiter's force", kOwnForce, 1, {10153}, 7, -999},
        {"serves a force at peace", kPeaceForce, 1, {10154}, 7, -999},
        {"serves an enemy force", kEnemyForce, 1, {10156}, 7, -999},
        {"has died", kDead, 1, {10155}, 7, -999},
        {"free in a far city", kFarAway, 1, {10156}, 7, -999},
        {"hopeless", kHopeless, 1, {10157}, 6, -999},
        {"willing: no report", kWilling, 1, {}, 12, -999},
        {"nobody to approach in January", kNobody, 12, {10150}, 4, 0},
        {"nobody to approach in February", kNobody, 13, {}, 4, -999},
        {"one hopeless candidate in January", kOneHopeless, 12, {10150}, 4, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        const bool directed = c.eSetup != kNobody && c.eSetup != kOneHopeless;
        Recruiter(0, 0, directed ? kSought : kNone);
        switch (c.eSetup) {
        case kOwnForce: Officer(kSought, 1, 1); break;
        case kPeaceForce:
            Officer(kSought, 3, 5);
            pcForce(kPlayer)->SetAliance(kComputer, 12);
            pcForce(kComputer)->SetAliance(kPlayer, 12);
            break;
        case kEnemyForce: Officer(kSought, 3, 5); break;
        case kDead: Free(kSought, 0, EMind::kWilling).Dead(); break;
        case kFarAway: Free(kSought, 2, EMind::kWilling); break;
        case kHopeless: Free(kSought, 0, EMind::kUnwilling); break;
        case kWilling: Free(kSought, 0, EMind::kWilling); break;
        case kNobody: break;
        case kOneHopeless: Free(kOther, 0, EMind::kUnwilling); break;
        }
        Rebuild();
        Turn(c.nTurn);
        ClearRecords();
        Run();
        EXPECT_EQ(pcResult(0)->eGetResultKind(), c.nKind);
        if (c.eSetup == kWilling) {
            EXPECT_EQ(Messages(), (std::vector<uint32_t>{10158, 10162}));
            continue;
        }
        EXPECT_EQ(Messages(), c.messages);
        if (c.messages.empty()) {
            EXPECT_TRUE(Sounds().empty());
            continue;
        }
        EXPECT_EQ(Sounds(), std::vector<int32_t>{25});
        EXPECT_EQ(Speakers(), std::vector<int32_t>{kWorker});
        EXPECT_EQ(nArgPerson(0, 0), kWorker);
        EXPECT_EQ(nArgPerson(0, 1), kSovereign);
        EXPECT_EQ(nArgPerson(0, 2), directed ? kSought : -2);
        EXPECT_EQ(nArgNum(0, 0), c.nNumber);
    }
}

// In the player's seat district the recruiter names whom he approaches (sound effect 23, message
// 10158) and the player decides, the screen's interface hidden around the dialog: the officer sought
// is only confirmed; another may be declined, and then refuses the player's force.
TEST_F(CTouyouActionTest, ThePlayerDecidesInHisSeatDistrict) {
    struct SCase {
        const char* pszName;
        bool bDirected;
        bool bDecline;
        const char* pszDialog;
        int32_t nKind;
        bool bJoins;
    };
    const SCase cases[] = {
        {"the officer sought is confirmed", true, true, "CStrategyTouyouCmdCtrl::DoKakuninHoryoTouyou", 12, true},
        {"another is taken", false, false, "CStrategyTouyouCmdCtrl::DoTansakuCommand", 11, true},
        {"another is declined", false, true, "CStrategyTouyouCmdCtrl::DoTansakuCommand", 2, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Recruiter(0, 0, c.bDirected ? kSought : kNone);
        Free(kSought, 0, EMind::kWilling);
        Rebuild();
        ClearRecords();
        if (c.bDecline) {
            g_StandInJournal.FailNext("CStrategyTouyouCmdCtrl::DoTansakuCommand");
        }
        CTacMainBase screen;
        Run(&screen);
        EXPECT_EQ(Messages(), c.bJoins ? (std::vector<uint32_t>{10158, 10162}) : std::vector<uint32_t>{10158});
        EXPECT_EQ(Speakers(), c.bJoins ? (std::vector<int32_t>{kWorker, kSought}) : std::vector<int32_t>{kWorker});
        EXPECT_EQ(nArgPerson(0, 0), kWorker);
        EXPECT_EQ(nArgPerson(0, 1), kSovereign);
        EXPECT_EQ(nArgPerson(0, 2), kSought);
        EXPECT_EQ(nArgPerson(0, 3), c.bDirected ? kSought : -1);
        EXPECT_EQ(Sounds(), std::vector<int32_t>{23});
        const std::string who = std::to_string(kWorker) + "," + std::to_string(kSought) + ",0,0";
        EXPECT_EQ(Calls(c.pszDialog), std::vector<std::string>{who});
        EXPECT_EQ(Calls("CStrategyTouyouCmdCtrl::DoTansakuCommand").empty(), c.bDirected);
        EXPECT_EQ(Calls("CStrategyTouyouCmdCtrl::DoKakuninHoryoTouyou").empty(), !c.bDirected);
        EXPECT_EQ(Calls("CTacMainBase::SetUIVisible"), (std::vector<std::string>{"0,0,0,0", "11000,0,0,0"}));
        const std::vector<std::string> voice = {std::to_string(kSought) + ",1,11,0"};
        EXPECT_EQ(Calls("sndmgrPlaySenryakuVoice"), c.bJoins ? voice : std::vector<std::string>{});
        EXPECT_EQ(pcResult(0)->eGetResultKind(), c.nKind);
        EXPECT_EQ(pcResult(0)->nGetResultValue(0), kSought);
        EXPECT_EQ(pcPerson(kSought)->eGetDistrict(), c.bJoins ? 0 : kNone);
        EXPECT_EQ(pcPerson(kSought)->eGetRefusalForce(), c.bJoins ? kNone : kPlayer);
    }
}

// A computer-run district of the player's own force recruits only while its recruitment plan is on;
// passed over, the officer refuses the force.
TEST_F(CTouyouActionTest, ThePlayersOtherDistrictsFollowTheirPlan) {
    for (const bool plan : {true, false}) {
        SCOPED_TRACE(plan ? "plan on" : "plan off");
        TearDown();
        SetUp();
        Recruiter(1, 1);
        Free(kOther, 1, EMind::kWilling);
        pcDistrict(1)->SetNaiseiPlan(1, plan ? 1 : 0);
        Rebuild();
        ClearRecords();
        Run();
        EXPECT_EQ(pcResult(1)->eGetResultKind(), plan ? 11 : 2);
        EXPECT_EQ(pcResult(1)->nGetResultValue(0), kOther);
        EXPECT_EQ(pcPerson(kOther)->eGetDistrict(), plan ? 1 : kNone);
        EXPECT_EQ(pcPerson(kOther)->eGetRefusalForce(), plan ? kNone : kPlayer);
        EXPECT_TRUE(Calls("CStrategyTouyouCmdCtrl::DoTansakuCommand").empty());
    }
}

// A joining is told when the recruiting force is the player's, the officer was the player's, or he is
// famous: the messenger reports an officer lost by the player; otherwise a narration names the
// recruiting force, and the former one when he had a district.
TEST_F(CTouyouActionTest, AJoiningIsToldWhereItConcernsThePlayer) {
    enum ESetup { kPlayersOfficer, kFamousFree, kFamousOfOtherForce, kOrdinaryFree };
    struct SCase {
        const char* pszName;
        ESetup eSetup;
        std::vector<uint32_t> messages;
        std::vector<int32_t> sounds;
        bool bNarration;
    };
    const SCase cases[] = {
        {"the player's officer is taken", kPlayersOfficer, {10163}, {25}, false},
        {"a famous free officer", kFamousFree, {10164}, {21}, true},
        {"a famous officer of another force", kFamousOfOtherForce, {10166}, {21}, true},
        {"an ordinary free officer", kOrdinaryFree, {}, {}, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        BuildRealm(c.eSetup != kFamousOfOtherForce);
        Person(kMessenger);
        Link(5, 2);
        // The others serving in city 2 are loyal, so that the officer laid out is the only candidate.
        Person(kRuler2).Chuusei(100);
        Person(kOfficerBase + 2).Chuusei(100);
        Recruiter(3, 5);
        if (c.eSetup == kPlayersOfficer || c.eSetup == kFamousOfOtherForce) {
            Officer(kOther, 2, 2);
            Minded(kOther, kCompSovereign, EMind::kWilling).Abilities(50, c.eSetup == kFamousOfOtherForce ? 95 : 50, 50,
                                                                    50);
        } else {
            Free(kOther, 5, EMind::kWilling).Abilities(50, c.eSetup == kFamousFree ? 95 : 50, 50, 50);
        }
        Rebuild();
        ClearRecords();
        ClearNarrationJournal();
        Run();
        EXPECT_EQ(pcResult(5)->eGetResultKind(), 11);
        EXPECT_EQ(pcPerson(kOther)->eGetDistrict(), 3);
        EXPECT_EQ(pcPerson(kOther)->eGetLocation(), 5);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(Sounds(), c.sounds);
        EXPECT_EQ(uiGetNarrationCount(), c.bNarration ? 1u : 0u);
        if (c.messages.empty()) {
            continue;
        }
        if (c.eSetup == kPlayersOfficer) {
            EXPECT_EQ(Speakers(), std::vector<int32_t>{kMessenger});
            EXPECT_EQ(Calls("sndmgrPlayBunkanVoice"), std::vector<std::string>{"50,1,0,0"});
            EXPECT_EQ(nArgPerson(0, 0), kMessenger);
            EXPECT_EQ(nArgPerson(0, 1), kCompSovereign);
            EXPECT_EQ(nArgPerson(0, 2), kOther);
            EXPECT_EQ(nArgCity(0, 0), 2);
        } else {
            EXPECT_EQ(nArgPerson(0, 0), kOther);
            EXPECT_EQ(nArgForce(0, 1), c.eSetup == kFamousOfOtherForce ? kPlayer : -2);
        }
        EXPECT_EQ(nArgForce(0, 0), kComputer);
    }
}

// Records that name nothing cancel the unit with result 3 and record nothing: the recruiter, his
// facility, its city's district or force missing, or a target outside the officer table.
TEST_F(CTouyouActionTest, UnitsNamingNothingAreCancelled) {
    struct SCase {
        const char* pszName;
        void (*pfnBreak)();
    };
    const SCase cases[] = {
        {"the recruiter is outside the table",
         [] {
             g_GameData.cGetActionUnitElement()->pGetRecord(kUnitNo)->SetAt<SActionUnitSaveData::kPerson>(0, -7);
         }},
        {"the facility is outside the table",
         [] { g_GameData.cGetPersonElement()->pGetRecord(kWorker)->Set<SPersonSaveData::kHouse>(490); }},
        {"the facility's city has no district",
         [] { g_GameData.cGetCityElement()->pGetRecord(5)->Set<SCitySaveData::kDistrict>(kNone); }},
        {"the district has no force",
         [] { g_GameData.cGetDistrictElement()->pGetRecord(3)->Set<SDistrictSaveData::kForce>(kNone); }},
        {"the target is outside the officer table",
         [] { g_GameData.cGetActionUnitElement()->pGetRecord(kUnitNo)->Set<SActionUnitSaveData::kTarget>(1600); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Recruiter(3, 5, kNone, false, true);
        Free(kOther, 5, EMind::kWilling);
        SetParam(342, 100);
        Rebuild();
        MarkResult(5);
        c.pfnBreak();
        EXPECT_EQ(Run(), kCmdResultNothing);
        EXPECT_TRUE(IsFree(kUnitNo));
        EXPECT_TRUE(IsMarked(5));
        EXPECT_EQ(pcPerson(kOther)->eGetDistrict(), kNone);
        EXPECT_EQ(nGold(3), 0);
    }
    EXPECT_EQ(m_Action.Action(nullptr, nullptr), kCmdResultNothing);
}

}  // namespace touyou_action_test

// The facility commands' tests and commits without their screens: the refusals in their order, the
// production, talent, construction and extension commits for the player and for the computer, what
// the player is told, the cancellations with their refunds, and the commits with every action unit in
// use, which make nothing and tell nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cmd_core_fixture.h"
#include "gamedata/adjust_param.h"
#include "gamedata/person.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/house_design.h"
#include "rules/quorfunc_produce.h"
#include "rules/quorfunc_recruit.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/haizoku_cmd_helpers.h"
#include "strategy/commands/strategy_haizoku_cmd_ctrl.h"
#include "strategy/commands/strategy_haizoku_seizou_cmd_ctrl.h"
#include "strategy/commands/strategy_haizoku_zinzai_cmd_ctrl.h"
#include "strategy/commands/strategy_kensetsu_cmd_ctrl.h"
#include "strategy/commands/strategy_zouchiku_cmd_ctrl.h"
#include "support/content_messages.h"
#include "text/mes_transcript.h"
#include "text/narration.h"
#include "text/person_mes.h"
#include "text/yes_no_narration.h"

namespace facility_cmd_commit_test {

using namespace cmd_core_test;
using namespace cmd_core_test::realm;

constexpr int32_t kOfficer = 100;
constexpr int32_t kWorker = 101;
constexpr int32_t kTarget = 102;
constexpr int32_t kSlot = 2;
constexpr int32_t kKindMarket = 0;
constexpr int32_t kKindWorkshop = 3;
constexpr int32_t kKindTalent = 6;
constexpr int32_t kKindShrine = 7;
constexpr int32_t kCmdSeizou = 3;
constexpr int32_t kCmdTansaku = 7;
constexpr int32_t kCmdTouyou = 8;
constexpr int32_t kArmHeavy = 2;
constexpr int32_t kSkillJinmyaku = 6;
constexpr int32_t kComputerCity = 5;
constexpr int32_t kComputerDistrict = 3;

class CFacilityCmdCommitTest : public CCmdCoreTest {
protected:
    void SetUp() override {
        CCmdCoreTest::SetUp();
        g_CommitJournal.Clear();
        ClearPersonMesJournal();
        mes_transcript::Clear();
        yes_no_script::Clear();
        BuildRealm();
        for (const int32_t c : {0, 1, kComputerCity}) {
            Slots(c, 12);
        }
    }
    void TearDown() override {
        g_CommitJournal.Clear();
        yes_no_script::Clear();
        CCmdCoreTest::TearDown();
    }

    // What the player was told since the last call: the sounds (voice of speaker, SE id) and the
    // messages shown (narration, speech or question with its number), each in its own order.
    static std::string strTold() {
        std::string out;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            const std::string name = call->pszName;
            if (name == "sndmgrPlaySE") {
                out += "se " + std::to_string(call->anArg[0]) + "\n";
            } else if (name == "sndmgrPlaySenryakuVoice") {
                out += "voice " + std::to_string(call->anArg[0]) + "\n";
            }
        }
        static const char* const kKinds[] = {"narration", "speech", "still", "question"};
        for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
            out += std::string(kKinds[e->eKind]) + " " + std::to_string(e->message.nMessage) + "\n";
        }
        g_StandInJournal.Clear();
        mes_transcript::Clear();
        return out;
    }
    // The number of the last message built (0 without one).
    static uint32_t uiLastMessage() {
        const uint32_t n = uiGetCreatedMessageCount();
        return n > 0 ? uiMessage(n - 1) : 0;
    }
    // Every action unit in use (a gold collection with nobody in it).
    static void FillUnits() {
        for (uint32_t u = 0; u < CActionUnitElement::kCapacity; ++u) {
            SActionUnitSaveData* r = g_GameData.cGetActionUnitElement()->pGetRecord(u);
            if (r->nGet<SActionUnitSaveData::kCommand>() == kNone) {
                r->Set<SActionUnitSaveData::kCommand>(0);
            }
        }
    }
    static int32_t nGold(int32_t d) { return pcDistrict(d)->nGetGold(); }
    static void SetCost(int32_t kind, int32_t level, int32_t base) {
        pDesignRecord(kind, level)->Set<SHouseDesignSaveData::kKensetsuCost>(base);
    }
};

// Each test's refusals in their order of precedence: a missing record answers false without a text,
// every refusal leaves its message in the controller, and an enabled explanation still answers true.
TEST_F(CFacilityCmdCommitTest, TestsRefuseInTheirOrder) {
    CStrategyHaizokuCmdCtrl haizoku;
    CStrategyZouchikuCmdCtrl zouchiku;
    CHouse* plot = pcHouse(0, kSlot);
    struct SCase {
        const char* pszName;
        int32_t nKind;     // -1: an empty plot
        int32_t nLevel;
        int32_t nStatus;
        int32_t nCounter;  // a running extension's months
        int32_t nGold;
        bool bOfficers;    // the city's officers can take orders
        bool bHaizoku;
        uint32_t uiHaizokuMsg;  // 0: no text
        bool bZouchiku;
        uint32_t uiZouchikuMsg;
    };
    const SCase cases[] = {
        {"empty plot", -1, 1, HOUSE_STATUS_COMPLETED, 0, 0, true, false, 10251, false, 10252},
        {"under construction", kKindMarket, 1, HOUSE_STATUS_BUILDING, 0, 0, true, false, 10250, false, 10247},
        {"extension running: an enabled explanation", kKindMarket, 1, HOUSE_STATUS_COMPLETED, 3, 0, true, true, 0,
         true, 10248},
        {"too little gold, nobody to order", kKindMarket, 1, HOUSE_STATUS_COMPLETED, 0, 0, false, false, 10258,
         false, 10246},
        {"maximum level", kKindMarket, 5, HOUSE_STATUS_COMPLETED, 0, 10'000'000, true, true, 0, false, 10249},
        {"enough gold", kKindMarket, 1, HOUSE_STATUS_COMPLETED, 0, 10'000'000, true, true, 0, true, 0},
    };
    SetCost(kKindMarket, 2, 5);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        if (c.nKind < 0) {
            g_GameData.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(plot->eGetNumber()))->Set<SHouseSaveData::kDesign>(-1);
        } else {
            PutHouse(0, kSlot, c.nKind, c.nLevel, c.nStatus, c.nCounter);
        }
        pcDistrict(0)->SetGold(c.nGold);
        for (const int32_t p : {kSovereign, kOfficerBase}) {
            Unit(40 + p, c.bOfficers ? 0 : 10, {p}, 0);
            if (c.bOfficers) {
                g_CmdManager.Clear(pcPerson(p));
            }
        }
        haizoku.SetDisableMsg(nullptr);
        zouchiku.SetDisableMsg(nullptr);
        ClearCreatedMessages();
        EXPECT_EQ(haizoku.IsDoCommand(plot->eGetNumber()), c.bHaizoku);
        EXPECT_EQ(uiGetCreatedMessageCount() > 0 ? uiMessage(0) : 0, c.uiHaizokuMsg);
        ClearCreatedMessages();
        EXPECT_EQ(zouchiku.IsDoCommand(plot), c.bZouchiku);
        EXPECT_EQ(uiLastMessage(), c.uiZouchikuMsg);
    }
    // Missing records: false and no text.
    ClearCreatedMessages();
    EXPECT_FALSE(haizoku.IsDoCommand(static_cast<EHouse>(-1)));
    EXPECT_FALSE(zouchiku.IsDoCommand(nullptr));
    EXPECT_FALSE(CStrategyHaizokuSeizouCmdCtrl().IsDoCommand(static_cast<EHouse>(-1)));
    EXPECT_FALSE(CStrategyHaizokuZinzaiCmdCtrl().IsDoCommand(nullptr));
    EXPECT_EQ(uiGetCreatedMessageCount(), 0u);
    EXPECT_TRUE(CStrategyKensetsuCmdCtrl().IsDoCommand());
}

// Production's test: nobody to order refuses with 10254 (the workshop's producing worker counts),
// nothing producible with 10255; talent's test refuses silently when nobody can take an order.
TEST_F(CFacilityCmdCommitTest, ProductionAndTalentTests) {
    CStrategyHaizokuSeizouCmdCtrl seizou;
    CStrategyHaizokuZinzaiCmdCtrl zinzai;
    CHouse* workshop = PutHouse(0, kSlot, kKindWorkshop, 1);
    for (const int32_t p : {kSovereign, kOfficerBase}) {
        Unit(40 + p, 10, {p}, 0);  // on the move: nobody can take an order
    }
    ClearCreatedMessages();
    EXPECT_FALSE(seizou.IsDoCommand(workshop->eGetNumber()));
    EXPECT_EQ(uiLastMessage(), 10254u);
    EXPECT_FALSE(zinzai.IsDoCommand(pcCity(0)));
    EXPECT_EQ(uiLastMessage(), 10254u);

    // A worker producing at the workshop counts; then what the workshop can produce decides between
    // true and 10255.
    Officer(kWorker, 0, 0);
    Unit(30, kCmdSeizou, {kWorker}, 0, kArmHeavy);
    Work(kWorker, workshop);
    ClearCreatedMessages();
    const bool can = seizou.IsDoCommand(workshop->eGetNumber());
    int32_t count = 0;
    int32_t arms[7] = {};
    int32_t reasons[7] = {};
    workshop->IsProduceable(count, arms, reasons);
    EXPECT_EQ(can, count > 0);
    EXPECT_EQ(uiLastMessage(), count > 0 ? 0u : 10255u);
    g_CmdManager.Clear(pcPerson(kOfficerBase));
    EXPECT_TRUE(zinzai.IsDoCommand(pcCity(0)));
}

// Production for the player and for the computer changes the realm the same way: the worker leaves,
// the officer's unit produces the arm with his span as its counter. Only the player's directly ruled
// district with the report flag hears the line (voice, speech 10583); a production broken off is
// narrated there. The computer's release form ends the work and makes nothing.
TEST_F(CFacilityCmdCommitTest, ProductionCommitForPlayerAndComputer) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    struct SCase {
        const char* pszName;
        int32_t nCity;
        int32_t nDistrict;
        int32_t nReport;
        const char* pszTold;
    };
    const SCase cases[] = {
        {"the player", 0, 0, 1, "voice 100\nnarration 10581\nspeech 10583\n"},
        {"the player without the flag", 0, 0, 0, ""},
        {"a delegated district", 1, 1, 1, ""},
        {"the computer", kComputerCity, kComputerDistrict, 0, ""},
    };
    int32_t spans[quorfunc::kProduceArmNum] = {};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CHouse* workshop = PutHouse(c.nCity, kSlot, kKindWorkshop, 1);
        Officer(kOfficer, c.nDistrict, c.nCity);
        Officer(kWorker, c.nDistrict, c.nCity);
        CActionUnit* old = Unit(30, kCmdSeizou, {kWorker}, c.nCity, 1);
        Work(kWorker, workshop);
        quorfunc::CalcSpanToProduce(spans, static_cast<EPerson>(kOfficer));
        strTold();
        ClearCreatedMessages();
        CStrategyHaizokuSeizouCmdCtrl::PostProcess(SStrategyHaizokuSeizouCmdParam{
            workshop, pcPerson(kOfficer), static_cast<EHeisou>(kArmHeavy), -1, old, c.nReport});
        // The player's line names the arm in English, by its number beside the program's word.
        bool spoken = false;
        for (uint32_t i = 0; const SCreatedMessage* m = pGetCreatedMessage(i); ++i) {
            if (m->args.uiGetMessageNumber() == 10583u) {
                spoken = true;
                EXPECT_EQ(content.strShown(m), "My lord " + std::string(pcPerson(kSovereign)->strGetFullName()) +
                                                   ", I will make heavy armour for you.");
            }
        }
        EXPECT_EQ(spoken, std::string(c.pszTold).find("speech 10583") != std::string::npos);
        EXPECT_TRUE(IsFree(30));
        const CActionUnit* made = workshop->pGetWorkActionUnit();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->eGetCommand(), kCmdSeizou);
        EXPECT_EQ(made->nGetTarget(), kArmHeavy);
        EXPECT_EQ(made->nGetCounter(), std::clamp(spans[kArmHeavy], 0, 31));
        EXPECT_EQ(workshop->eGetWorker(), kOfficer);
        EXPECT_EQ(strTold(), c.pszTold);

        // The release form: no officer, arm -1.
        CStrategyHaizokuSeizouCmdCtrl::PostProcess(SStrategyHaizokuSeizouCmdParam{
            workshop, nullptr, static_cast<EHeisou>(-1), -1, workshop->pGetWorkActionUnit(), 0});
        EXPECT_EQ(workshop->pGetWorkActionUnit(), nullptr);
        EXPECT_EQ(pcPerson(kOfficer)->pGetLocationActionUnit(), nullptr);
        EXPECT_EQ(strTold(), "");
        g_StandInJournal.Clear();
    }
    const SCommitEntry* entry = g_CommitJournal.pGetEntry(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->pszCommand, "CStrategyHaizokuSeizouCmdCtrl::PostProcess");
    EXPECT_EQ(std::vector<int32_t>(entry->anField, entry->anField + entry->uiFieldNum),
              (std::vector<int32_t>{kSlot, kOfficer, kArmHeavy, -1, 30, 1}));
}

// The talent commit: policy 0 recruits freely, 1 the named officer (flagged when he cannot be won),
// 2 searches; the line's mission follows the policy (12 for a free recruitment with skill 6).
TEST_F(CFacilityCmdCommitTest, TalentCommitFollowsThePolicy) {
    struct SCase {
        const char* pszName;
        int32_t nPolicy;
        bool bTarget;
        bool bSkill;
        int32_t nCommand;
        int32_t nMission;
    };
    const SCase cases[] = {
        {"free recruitment", 0, false, false, kCmdTouyou, 11},
        {"free recruitment with connections", 0, false, true, kCmdTouyou, 12},
        {"a named officer", 1, true, false, kCmdTouyou, 13},
        {"search", 2, false, false, kCmdTansaku, 10},
    };
    CHouse* office = PutHouse(0, kSlot, kKindTalent, 1);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Officer(kOfficer, 0, 0).Skill(kSkillJinmyaku, c.bSkill ? 1 : 0);
        Person(kTarget);
        strTold();
        ClearCreatedMessages();
        SStrategyHaizokuZinzaiCmdParam param{office, pcPerson(kOfficer), c.nPolicy,
                                             c.bTarget ? pcPerson(kTarget) : nullptr, 1};
        CStrategyHaizokuZinzaiCmdCtrl::PostProcess(param);
        const CActionUnit* made = office->pGetWorkActionUnit();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->eGetCommand(), c.nCommand);
        EXPECT_EQ(made->nGetTarget(), c.bTarget ? kTarget : kNone);
        if (c.bTarget) {
            int32_t chance = 0;
            quorfunc::IsTouyouSuccess(pcPerson(kOfficer), pcPerson(kTarget), chance, office->pGetDesign(), 0);
            EXPECT_EQ(made->IsFlagA(), chance <= 0);
        }
        EXPECT_EQ(strTold(), "voice 100\nspeech 10583\n");
        EXPECT_EQ(nMessageNum(uiGetCreatedMessageCount() - 1, 0), c.nMission);
        SStrategyHaizokuZinzaiCmdParam release{office, nullptr, 0, nullptr, 0};
        CStrategyHaizokuZinzaiCmdCtrl::PostProcess(release);
        EXPECT_EQ(office->pGetWorkActionUnit(), nullptr);
    }
}

// With all 1,300 action units in use the assignments release what the old work held, but make no unit
// and tell the player nothing: no voice, no line.
TEST_F(CFacilityCmdCommitTest, FullUnitTableMakesAndTellsNothing) {
    CHouse* market = PutHouse(0, kSlot, kKindMarket, 1);
    CHouse* workshop = PutHouse(0, kSlot + 1, kKindWorkshop, 1);
    CHouse* office = PutHouse(0, kSlot + 2, kKindTalent, 1);
    Officer(kOfficer, 0, 0);
    FillUnits();
    strTold();
    const int32_t gold = nGold(0);
    CStrategyHaizokuCmdCtrl::PostProcess(SStrategyHaizokuCmdParam{market, pcPerson(kOfficer), nullptr, 1});
    CStrategyHaizokuSeizouCmdCtrl::PostProcess(
        SStrategyHaizokuSeizouCmdParam{workshop, pcPerson(kOfficer), static_cast<EHeisou>(kArmHeavy), -1, nullptr, 1});
    for (const int32_t policy : {0, 2}) {
        SStrategyHaizokuZinzaiCmdParam param{office, pcPerson(kOfficer), policy, nullptr, 1};
        CStrategyHaizokuZinzaiCmdCtrl::PostProcess(param);
    }
    EXPECT_EQ(strTold(), "");
    EXPECT_EQ(pcPerson(kOfficer)->pGetLocationActionUnit(), nullptr);
    EXPECT_EQ(market->eGetWorker(), kNone);
    EXPECT_EQ(nGold(0), gold);
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 4u);
}

// Construction: the worker's unit stops, the design is placed under construction (built at once under
// plan 21) and paid; only the player's directly ruled district hears sound effect 34. The computer's
// construction changes the same records in silence.
TEST_F(CFacilityCmdCommitTest, ConstructionCommitAndCancel) {
    SetCost(kKindShrine, 1, 3);
    const CHouseDesign* shrine = g_GameData.cGetHouseDesignElement()->pcGetHouseDesign(Design(kKindShrine, 1));
    ASSERT_NE(shrine, nullptr);
    struct SCase {
        const char* pszName;
        int32_t nCity;
        int32_t nDistrict;
        int32_t nForce;
        int32_t nPlan;
        int32_t nStatus;
        const char* pszTold;
    };
    const SCase cases[] = {
        {"the player", 0, 0, kPlayer, -1, HOUSE_STATUS_BUILDING, "se 34\n"},
        {"the player under plan 21", 0, 0, kPlayer, CHouseDesign::kHisakuConstruction, HOUSE_STATUS_COMPLETED,
         "se 34\n"},
        {"the computer", kComputerCity, kComputerDistrict, kComputer, -1, HOUSE_STATUS_BUILDING, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CHouse* plot = PutHouse(c.nCity, kSlot, kKindMarket, 1, HOUSE_STATUS_COMPLETED, 4);
        Officer(kWorker, c.nDistrict, c.nCity);
        Unit(30, 0, {kWorker}, c.nCity);
        Work(kWorker, plot);
        pcForce(c.nForce)->SetHisakuActive(static_cast<EHisaku>(c.nPlan));
        pcDistrict(c.nDistrict)->SetGold(5000);
        const int32_t cost = shrine->nGetKensetsuCost(pcForce(c.nForce));
        EXPECT_EQ(cost > 0, c.nPlan == -1);  // plan 21 builds for nothing
        strTold();
        SStrategyKensetsuCmdParam param{nullptr, plot->eGetNumber(), Design(kKindShrine, 1)};
        CStrategyKensetsuCmdCtrl::PostProcess(param);
        EXPECT_TRUE(IsFree(30));
        EXPECT_EQ(plot->eGetDesign(), Design(kKindShrine, 1));
        EXPECT_EQ(plot->nGetStatus(), c.nStatus);
        EXPECT_EQ(plot->nGetConstructCounter(), 0);
        EXPECT_EQ(nGold(c.nDistrict), 5000 - cost);
        EXPECT_EQ(strTold(), c.pszTold);
        EXPECT_TRUE(CStrategyKensetsuCmdCtrl::IsEnableBuilding(pcDistrict(c.nDistrict), Design(kKindShrine, 1)));
        pcDistrict(c.nDistrict)->SetGold(cost - 1);
        EXPECT_EQ(CStrategyKensetsuCmdCtrl::IsEnableBuilding(pcDistrict(c.nDistrict), Design(kKindShrine, 1)),
                  cost == 0);
        pcDistrict(c.nDistrict)->SetGold(5000 - cost);

        // The cancellation: "no" changes nothing; "yes" (or silent) refunds and empties the plot.
        CStrategyKensetsuCmdCtrl ctrl;
        yes_no_script::PushAnswer(false);
        EXPECT_FALSE(ctrl.CancelCommand(nullptr, plot, 0));
        EXPECT_EQ(plot->eGetDesign(), Design(kKindShrine, 1));
        EXPECT_EQ(nGold(c.nDistrict), 5000 - cost);
        yes_no_script::PushAnswer(true);
        EXPECT_TRUE(ctrl.CancelCommand(nullptr, plot, 0));
        EXPECT_EQ(nGold(c.nDistrict), 5000);
        EXPECT_EQ(plot->eGetDesign(), -1);
        EXPECT_EQ(plot->nGetStatus(), -1);
        EXPECT_EQ(strTold(), "question 10272\nquestion 10272\n");
        EXPECT_TRUE(ctrl.CancelCommand(nullptr, plot, 1));  // nothing left to cancel
        EXPECT_TRUE(ctrl.CancelCommand(nullptr, nullptr, 0));
        EXPECT_EQ(strTold(), "");
        pcForce(c.nForce)->SetHisakuActive(static_cast<EHisaku>(-1));
    }
    // A missing design commits nothing beyond the journal.
    SStrategyKensetsuCmdParam none{nullptr, pcHouse(0, kSlot)->eGetNumber(), -1};
    CStrategyKensetsuCmdCtrl::PostProcess(none);
    EXPECT_EQ(pcHouse(0, kSlot)->eGetDesign(), -1);
    EXPECT_EQ(g_CommitJournal.uiCountOf("CStrategyKensetsuCmdCtrl::PostProcess"), 4u);
}

// Extension: the question by kind, then on yes the span (held to 12) and the payment with sound
// effect 34; no changes nothing. Its cancellation refunds up to 10,000,000 at most.
TEST_F(CFacilityCmdCommitTest, ExtensionQuestionCommitAndCancel) {
    SetCost(kKindShrine, 2, 4);
    CHouse* shrine = PutHouse(0, kSlot, kKindShrine, 1);
    const int32_t cost = shrine->nGetToushiCost();
    const int32_t span = shrine->nGetToushiSpan();
    ASSERT_GT(cost, 0);
    ASSERT_GT(span, 0);
    CStrategyZouchikuCmdCtrl ctrl;
    pcDistrict(0)->SetGold(cost + 10);
    strTold();
    yes_no_script::PushAnswer(false);
    EXPECT_FALSE(ctrl.DoCommand(nullptr, shrine));
    EXPECT_EQ(shrine->nGetConstructCounter(), 0);
    EXPECT_EQ(nGold(0), cost + 10);
    ClearCreatedMessages();
    yes_no_script::PushAnswer(true);
    EXPECT_TRUE(ctrl.DoCommand(nullptr, shrine));
    EXPECT_EQ(uiMessage(0), 10488u);
    EXPECT_EQ(nMessageNum(0, 2), 1 * nAdjustParam(391));
    EXPECT_EQ(nMessageNum(0, 3), 2 * nAdjustParam(391));
    EXPECT_EQ(shrine->nGetConstructCounter(), std::min(span, 12));
    EXPECT_EQ(nGold(0), 10);
    // The rules give spans of at most 8 months (levels 1 to 7); the record holds an extension's months to
    // 12 whatever is stored, so that a span of 15 would be kept as 12.
    const int32_t kept = shrine->nGetConstructCounter();
    shrine->SetConstructCounter(15);
    EXPECT_EQ(shrine->nGetConstructCounter(), 12);
    shrine->SetConstructCounter(kept);
    EXPECT_EQ(strTold(), "se 34\nquestion 10488\nquestion 10488\n");

    // The refund never raises the gold above 10,000,000.
    pcDistrict(0)->SetGold(10'000'000 - 1);
    yes_no_script::PushAnswer(true);
    EXPECT_TRUE(ctrl.CancelCommand(nullptr, shrine));
    EXPECT_EQ(shrine->nGetConstructCounter(), 0);
    EXPECT_EQ(nGold(0), 10'000'000);
    EXPECT_FALSE(ctrl.CancelCommand(nullptr, nullptr));

    // The computer's commit: the same span and payment, nothing told; a missing house pays nothing.
    CHouse* computer = PutHouse(kComputerCity, kSlot, kKindShrine, 1);
    pcDistrict(kComputerDistrict)->SetGold(cost + 1);
    strTold();
    SStrategyZouchikuCmdParam param{computer->eGetNumber()};
    CStrategyZouchikuCmdCtrl::PostProcess(param);
    EXPECT_EQ(computer->nGetConstructCounter(), std::min(computer->nGetToushiSpan(), 12));
    EXPECT_EQ(nGold(kComputerDistrict), cost + 1 - computer->nGetToushiCost());
    EXPECT_EQ(strTold(), "");
}

// The candidates' order: the current worker first when given, then the ability descending, then the
// weight of the design's skills the officer has, then the lowest number; without a worker he sorts
// like anybody else.
TEST_F(CFacilityCmdCommitTest, CandidatesSortByWorkerAbilitySkillsAndNumber) {
    constexpr int32_t kPolitics = 3;
    // The market of level 1 weighs skill 0 (2) and skill 8 (1).
    pDesignRecord(kKindMarket, 1)->SetAt<SHouseDesignSaveData::kSkill>(0, 0);
    pDesignRecord(kKindMarket, 1)->SetAt<SHouseDesignSaveData::kSkill>(1, 8);
    Officer(200, 0, 0).Abilities(50, 50, 50, 60);
    Officer(201, 0, 0).Abilities(50, 50, 50, 70);
    Officer(202, 0, 0).Abilities(50, 50, 50, 60).Skill(8, 1);
    Officer(203, 0, 0).Abilities(50, 50, 50, 60).Skill(0, 1);
    Officer(204, 0, 0).Abilities(50, 50, 50, 40);
    const CHouseDesign* design = g_GameData.cGetHouseDesignElement()->pcGetHouseDesign(Design(kKindMarket, 1));
    struct SCase {
        const char* pszName;
        int32_t nWorker;
        std::vector<int32_t> expected;
    };
    const SCase cases[] = {
        {"no worker", kNone, {201, 203, 202, 200, 204}},
        {"the worker first", 204, {204, 201, 203, 202, 200}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        EPerson officers[] = {static_cast<EPerson>(204), static_cast<EPerson>(200), static_cast<EPerson>(202),
                              static_cast<EPerson>(201), static_cast<EPerson>(203)};
        EXPECT_TRUE(haizoku_cmd::SortPerson(kPolitics, officers, 5, design, static_cast<EPerson>(c.nWorker)));
        EXPECT_EQ(std::vector<int32_t>(officers, officers + 5), c.expected);
    }
    EXPECT_EQ(haizoku_cmd::nSkillWeight(19), 2);
    EXPECT_EQ(haizoku_cmd::nSkillWeight(12), 0);
    EXPECT_EQ(haizoku_cmd::nSkillWeight(25), 0);
}

// The texts of broken-off work: production, research and plan development each with their message;
// other work and a null buffer leave the buffer as it was; a small buffer keeps whole characters.
TEST_F(CFacilityCmdCommitTest, CancelTextsByWork) {
    Officer(kWorker, 0, 0);
    struct SCase {
        int32_t nCommand;
        uint32_t uiCancel;  // 0: nothing written
        uint32_t uiKahi;
    };
    const SCase cases[] = {{kCmdSeizou, 10581, 10576}, {5, 10580, 10575}, {6, 10578, 10573}, {0, 0, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nCommand);
        const CActionUnit* unit = Unit(30, c.nCommand, {kWorker}, 0, 1);
        char text[128] = "untouched";
        ClearCreatedMessages();
        EXPECT_EQ(haizoku_cmd::GetCancelMsg(text, sizeof(text), pcCity(0), unit), c.uiCancel != 0);
        EXPECT_EQ(uiLastMessage(), c.uiCancel);
        if (c.uiCancel == 0) {
            EXPECT_STREQ(text, "untouched");
        }
        ClearCreatedMessages();
        EXPECT_EQ(haizoku_cmd::GetCancelKahiMsg(text, sizeof(text), pcPerson(kWorker), unit), c.uiKahi != 0);
        EXPECT_EQ(uiLastMessage(), c.uiKahi);
    }
    const CActionUnit* production = Unit(30, kCmdSeizou, {kWorker}, 0, 1);
    EXPECT_FALSE(haizoku_cmd::GetCancelMsg(nullptr, 16, pcCity(0), production));
    char small[6] = "xxxxx";
    EXPECT_TRUE(haizoku_cmd::GetCancelMsg(small, sizeof(small), pcCity(0), production));
    EXPECT_LE(std::strlen(small), 5u);
}

// The broken-off work as the player reads it: the question over the officer's work and the
// narration for the city, the production's arm named in English by its number.
TEST_F(CFacilityCmdCommitTest, BrokenOffWorkReadsInEnglish) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    Officer(kWorker, 0, 0);
    const std::string officer = pcPerson(kWorker)->strGetFullName();
    const std::string city = pcCity(0)->strGetName();
    auto ends = [](const std::string& text, const std::string& tail) {
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    struct SCase {
        int32_t nCommand;
        int32_t nTarget;
        std::string strQuestion;  // its tail for the work whose object the realm names
        std::string strNarration;
    };
    const SCase cases[] = {
        {kCmdSeizou, 1, officer + " is making catapults. Break off the production?",
         "The making of catapults in " + city + " has been broken off."},
        {kCmdSeizou, 6, officer + " is making repeating crossbows. Break off the production?",
         "The making of repeating crossbows in " + city + " has been broken off."},
        {6, 1, ". Break off the research?", " in " + city + " has been broken off."},
        {5, 1, ". Break off the development?", "in " + city + " has been broken off."},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.strQuestion);
        const CActionUnit* unit = Unit(30, c.nCommand, {kWorker}, 0, c.nTarget);
        char text[128] = {};
        ClearCreatedMessages();
        ASSERT_TRUE(haizoku_cmd::GetCancelKahiMsg(text, sizeof(text), pcPerson(kWorker), unit));
        const std::string question = content.strShown(pGetCreatedMessage(0));
        ClearCreatedMessages();
        ASSERT_TRUE(haizoku_cmd::GetCancelMsg(text, sizeof(text), pcCity(0), unit));
        const std::string narration = content.strShown(pGetCreatedMessage(0));
        if (c.nCommand == kCmdSeizou) {
            EXPECT_EQ(question, c.strQuestion);
            EXPECT_EQ(narration, c.strNarration);
        } else {
            EXPECT_TRUE(question.rfind(officer + " is ", 0) == 0 && ends(question, c.strQuestion)) << question;
            EXPECT_TRUE(ends(narration, c.strNarration)) << narration;
        }
    }
}

}  // namespace facility_cmd_commit_test

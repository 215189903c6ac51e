// The facility-assignment commit beyond the work it starts: its record in the commit journal, the
// stratagem office's unit made for the facility's district and city, and what it tells the player
// (only with the report flag, only in the player's directly ruled district).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cmd_core_fixture.h"
#include "gamedata/person.h"
#include "strategy/ai/strategy_base_algo.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_haizoku_cmd_ctrl.h"
#include "text/narration.h"
#include "text/person_mes.h"

namespace haizoku_cmd_ctrl_test {

using namespace cmd_core_test;
using namespace cmd_core_test::realm;

constexpr int32_t kNewOfficer = 100;
constexpr int32_t kOldWorker = 101;
constexpr int32_t kSlot = 1;
constexpr int32_t kCmdGetMoney = 0;
constexpr int32_t kCmdSeizou = 3;
constexpr int32_t kCmdKeiryaku = 4;
constexpr int32_t kCmdKenkyuu = 6;
constexpr int32_t kSkillCommerce = 0;
constexpr uint32_t kMsgLine = 10583;
constexpr uint32_t kMsgWorkerOff = 10599;
constexpr uint32_t kMsgCancelKenkyuu = 10578;
constexpr uint32_t kMsgCancelSeizou = 10581;

class CHaizokuCmdCtrlTest : public CCmdCoreTest {
protected:
    void SetUp() override {
        CCmdCoreTest::SetUp();
        g_CommitJournal.Clear();
        ClearPersonMesJournal();
    }
    void TearDown() override {
        g_CommitJournal.Clear();
        ClearPersonMesJournal();
        CCmdCoreTest::TearDown();
    }
    // The messages built since the test cleared them, by number.
    static std::vector<uint32_t> Messages() {
        std::vector<uint32_t> numbers;
        for (uint32_t i = 0; i < uiGetCreatedMessageCount() && pGetCreatedMessage(i) != nullptr; ++i) {
            numbers.push_back(uiMessage(i));
        }
        return numbers;
    }
};

// Every commit appends its record: facility, officer and unit by number (-1 for null), report flag;
// a null facility commits nothing more.
TEST_F(CHaizokuCmdCtrlTest, CommitAppendsItsRecordToTheJournal) {
    BuildRealm();
    Slots(0, 12);
    CHouse* house = PutHouse(0, kSlot, 0, 1);
    Officer(kNewOfficer, 0, 0);
    Officer(kOldWorker, 0, 0);
    CActionUnit* unit = Unit(30, kCmdGetMoney, {kOldWorker}, 0);
    Work(kOldWorker, house);
    g_CommitJournal.SetDecision(COMMAND_ALGO_HAIZOKU, 3);
    CStrategyHaizokuCmdCtrl::PostProcess(SStrategyHaizokuCmdParam{nullptr, pcPerson(kNewOfficer), unit, 0});
    EXPECT_FALSE(IsFree(30));
    CStrategyHaizokuCmdCtrl::PostProcess(SStrategyHaizokuCmdParam{house, pcPerson(kNewOfficer), unit, 1});
    g_CommitJournal.SetDecision(-1, -1);
    CStrategyHaizokuCmdCtrl::PostProcess(SStrategyHaizokuCmdParam{house, nullptr, nullptr, 0});

    ASSERT_EQ(g_CommitJournal.uiGetCount(), 3u);
    const std::vector<int32_t> expected[] = {
        {kNone, kNewOfficer, 30, 0}, {kSlot, kNewOfficer, 30, 1}, {kSlot, kNone, kNone, 0}};
    for (uint32_t i = 0; i < 3; ++i) {
        const SCommitEntry* entry = g_CommitJournal.pGetEntry(i);
        EXPECT_STREQ(entry->pszCommand, "CStrategyHaizokuCmdCtrl::PostProcess");
        EXPECT_EQ(std::vector<int32_t>(entry->anField, entry->anField + entry->uiFieldNum), expected[i]) << i;
        EXPECT_EQ(entry->nDecision, i < 2 ? COMMAND_ALGO_HAIZOKU : -1);
    }
}

// A stratagem office's plot unit works for the office's district and city.
TEST_F(CHaizokuCmdCtrlTest, StratagemOfficeWorksForItsDistrictAndCity) {
    BuildRealm();
    Slots(3, 12);
    CHouse* office = PutHouse(3, kSlot, 4, 1);  // city 3 of district 0
    Officer(kNewOfficer, 0, 0);
    CStrategyHaizokuCmdCtrl::PostProcess(SStrategyHaizokuCmdParam{office, pcPerson(kNewOfficer), nullptr, 0});
    const CActionUnit* unit = pcPerson(kNewOfficer)->pGetLocationActionUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->eGetCommand(), kCmdKeiryaku);
    EXPECT_EQ(unit->eGetDistrict(), 0);
    EXPECT_EQ(unit->eGetCity(), 3);
    EXPECT_EQ(office->eGetWorker(), kNewOfficer);
}

// What the player is told: with the report flag in his directly ruled district, the new officer's
// line (voice kind 0, message 10583 with the mission of the facility's kind, its second number with
// the skill), a worker taken off without a successor, and broken-off research or production; nothing
// without the flag or in a district he does not rule himself, though the work changes the same way.
TEST_F(CHaizokuCmdCtrlTest, ReportOnlyWithTheFlagInThePlayersOwnDistrict) {
    struct SCase {
        const char* pszName;
        int32_t nDistrict;       // the facility's city is the district's first
        int32_t nReport;
        bool bNewOfficer;
        bool bSkill;             // the new officer has the market's skill
        int32_t nOldWork;        // the old worker's unit command (-1: no old worker)
        int32_t nNewOldWork;     // the new officer's unit command elsewhere (-1: none)
        std::vector<uint32_t> messages;
        int32_t nMission;        // the line's mission (-1: no line)
    };
    const SCase cases[] = {
        {"assignment", 0, 1, true, false, -1, -1, {kMsgLine}, 1},
        {"assignment with the skill", 0, 1, true, true, -1, -1, {kMsgLine}, 2},
        {"worker taken off", 0, 1, false, false, kCmdGetMoney, -1, {kMsgWorkerOff}, -1},
        {"worker replaced: no narration for gold work", 0, 1, true, false, kCmdGetMoney, -1, {kMsgLine}, 1},
        {"research broken off", 0, 1, true, false, kCmdKenkyuu, -1, {kMsgCancelKenkyuu, kMsgLine}, 1},
        {"the new officer's production broken off", 0, 1, true, false, -1, kCmdSeizou, {kMsgCancelSeizou, kMsgLine}, 1},
        {"no report flag", 0, 0, true, false, kCmdKenkyuu, kCmdSeizou, {}, -1},
        {"a delegated district", 1, 1, true, false, kCmdKenkyuu, kCmdSeizou, {}, -1},
    };
    const int32_t firstCity[] = {0, 1};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        BuildRealm();
        const int32_t city = firstCity[c.nDistrict];
        Slots(city, 12);
        CHouse* market = PutHouse(city, kSlot, 0, 1);
        PutHouse(city, 5, 3, 1);
        Officer(kNewOfficer, c.nDistrict, city).Skill(kSkillCommerce, c.bSkill ? 1 : 0);
        if (c.nOldWork >= 0) {
            Officer(kOldWorker, c.nDistrict, city);
            Unit(30, c.nOldWork, {kOldWorker}, city, 2);
            Work(kOldWorker, market);
        }
        if (c.nNewOldWork >= 0) {
            Unit(31, c.nNewOldWork, {kNewOfficer}, city, 2);
            Work(kNewOfficer, pcHouse(city, 5));
        }
        ClearCreatedMessages();
        ClearPersonMesJournal();
        g_StandInJournal.Clear();
        CStrategyHaizokuCmdCtrl::PostProcess(
            SStrategyHaizokuCmdParam{market, c.bNewOfficer ? pcPerson(kNewOfficer) : nullptr, nullptr, c.nReport});

        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(uiGetPersonMesCount(), c.nMission >= 0 ? 1u : 0u);
        EXPECT_EQ(g_StandInJournal.nFind("sndmgrPlaySenryakuVoice") >= 0, c.nMission >= 0);
        if (c.nMission >= 0) {
            EXPECT_EQ(pGetPersonMesCall(0)->pcSpeaker, pcPerson(kNewOfficer));
            EXPECT_EQ(nMessageNum(uiGetCreatedMessageCount() - 1, 0), c.nMission);
        }
        EXPECT_TRUE(c.nOldWork < 0 || IsFree(30));
        EXPECT_TRUE(c.nNewOldWork < 0 || IsFree(31));
        EXPECT_EQ(market->eGetWorker(), c.bNewOfficer ? kNewOfficer : kNone);
    }
}

}  // namespace haizoku_cmd_ctrl_test

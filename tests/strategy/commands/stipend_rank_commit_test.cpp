// The stipend and rank commands' tests and commits over the AI's realm: stipends and loyalty held to
// their ranges, the officers whose stipend can still rise, the player's path committing each decision;
// the rank commit's loyalty and report, and the rank test's refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <string>
#include <vector>

#include "gamedata/person.h"
#include "gamedata/rank.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/ai/ai_realm_fixture.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_kanshaku_cmd_ctrl.h"
#include "strategy/commands/strategy_kazou_cmd_ctrl.h"
#include "support/made_messages.h"
#include "text/mes_transcript.h"

namespace stipend_rank_commit_test {

namespace realm = ai_realm_fixture::realm;

class StipendRankCommitTest : public ai_realm_fixture::CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        g_StandInJournal.Clear();
        mes_transcript::Clear();
        ClearCreatedMessages();
    }
    static void Rank(int32_t r, int32_t grade, int32_t kind, bool sovereign = false) {
        SRankSaveData* rec = g_GameData.cGetRankElement()->pGetRecord(static_cast<uint32_t>(r));
        rec->Set<SRankSaveData::kNumber>(r);
        rec->pbyGet<SRankSaveData::kName>()[0] = 'r';
        rec->Set<SRankSaveData::kIkai>(grade);
        rec->Set<SRankSaveData::kKind>(kind);
        rec->Set<SRankSaveData::kSovereign>(sovereign ? 1 : 0);
    }
    static SStrategyKazouCmdParam& Raise(std::initializer_list<int32_t> officers) {
        static SStrategyKazouCmdParam param;
        param.Clear();
        for (const int32_t p : officers) {
            param.aePerson[param.nCount++] = static_cast<EPerson>(p);
        }
        return param;
    }
    // Sound effects, voices and messages told, in order of kind.
    static std::string strTold() {
        std::string out;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::string(call->pszName) == "sndmgrPlaySE") {
                out += "se " + std::to_string(call->anArg[0]) + "; ";
            } else if (std::string(call->pszName) == "sndmgrPlaySenryakuVoice") {
                out += "voice " + std::to_string(call->anArg[0]) + " " + std::to_string(call->anArg[2]) + "; ";
            }
        }
        for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
            out += "says " + std::to_string(e->nSpeaker) + " " + std::to_string(e->message.nMessage) + "; ";
        }
        return out;
    }
};

// ---- stipends ----

// The raise adds P295 to the stipend up to 5,000 and P296 to loyalty up to 255; an officer at 5,000
// is no longer among those whose stipend can rise. Missing officers are passed over.
TEST_F(StipendRankCommitTest, RaisesStopAtTheirLimits) {
    SetParam(295, 20);
    SetParam(296, 10);
    Person(12).Houroku(4990).Chuusei(250);
    Person(13).Houroku(300).Chuusei(40);
    EPerson before[SStrategyKazouCmdParam::kPersonMax];
    const int32_t count = CStrategyKazouCmdCtrl::nGatherKazouPerson(pcForce(realm::kPlayer), before);
    ASSERT_GT(count, 0);
    CStrategyKazouCmdCtrl::PostProcess(Raise({12, 13, 1299}));
    EXPECT_EQ(pcPerson(12)->nGetHouroku(), 5000);
    EXPECT_EQ(pcPerson(12)->nGetChuuseiBase(), 255);
    EXPECT_EQ(pcPerson(13)->nGetHouroku(), 320);
    EXPECT_EQ(pcPerson(13)->nGetChuuseiBase(), 50);
    EPerson after[SStrategyKazouCmdParam::kPersonMax];
    EXPECT_EQ(CStrategyKazouCmdCtrl::nGatherKazouPerson(pcForce(realm::kPlayer), after), count - 1);
    EXPECT_EQ(std::find(after, after + count - 1, 12), after + count - 1);
    EXPECT_EQ(strTold(), "") << "the commit tells nothing";
}

// The sovereign draws no stipend and the dead are left out; with nobody left the test refuses 10601.
TEST_F(StipendRankCommitTest, TheTestRefusesWhenNoStipendCanRise) {
    CStrategyKazouCmdCtrl ctrl;
    EXPECT_EQ(ctrl.IsDoCommand(static_cast<ECity>(0)), 1);
    EPerson gathered[SStrategyKazouCmdParam::kPersonMax];
    const int32_t count = CStrategyKazouCmdCtrl::nGatherKazouPerson(pcForce(realm::kPlayer), gathered);
    EXPECT_EQ(std::find(gathered, gathered + count, realm::kPlayerSovereign), gathered + count);
    for (int32_t i = 0; i < count; ++i) {
        Person(gathered[i]).Houroku(5000);
    }
    EXPECT_EQ(ctrl.IsDoCommand(static_cast<ECity>(0)), 0);
    EXPECT_EQ(made_messages::nNumberOf(made_messages::strLastMade()), 10601);
}

// ---- ranks ----

// Rank 0 the sovereign's (grade 10); rank 1 grade 4, rank 2 grade 4, rank 3 grade 2.
class RankCommitTest : public StipendRankCommitTest {
protected:
    void SetUp() override {
        StipendRankCommitTest::SetUp();
        Rank(0, 10, CRank::kKindBoth, true);
        Rank(1, 4, CRank::kKindBoth);
        Rank(2, 4, CRank::kKindMilitary);
        Rank(3, 2, CRank::kKindCivil);
        Person(realm::kPlayerSovereign).Rank(0);
    }
    static SStrategyKanshakuCmdParam& Change(const std::vector<std::pair<int32_t, int32_t>>& pairs) {
        static SStrategyKanshakuCmdParam param;
        param.nCount = 0;
        for (const auto& [person, rank] : pairs) {
            param.aePerson[param.nCount] = static_cast<EPerson>(person);
            param.aeRank[param.nCount] = static_cast<ERank>(rank);
            ++param.nCount;
        }
        return param;
    }
};

// Withdrawing a grade-4 rank with P296 = 5 from an officer of loyalty 60: loyalty 40, sound effect 25
// and 10648 in his voice; a move down keeping a rank says 10649.
TEST_F(RankCommitTest, AWithdrawalCostsLoyaltyAndIsReported) {
    SetParam(296, 5);
    Person(12).Rank(1).Chuusei(60);
    CStrategyKanshakuCmdCtrl::PostProcess(Change({{12, -1}}));
    EXPECT_EQ(pcPerson(12)->nGetChuuseiBase(), 40);
    EXPECT_EQ(pcPerson(12)->eGetRank(), -1);
    EXPECT_EQ(strTold(), "se 25; says 12 10648; ");
    SetUp();
    SetParam(296, 5);
    Person(12).Rank(1).Chuusei(60);
    CStrategyKanshakuCmdCtrl::PostProcess(Change({{12, 3}}));
    EXPECT_EQ(pcPerson(12)->nGetChuuseiBase(), 50);
    EXPECT_EQ(strTold(), "se 25; says 12 10649; ");
}

// The speaker: the largest loss if any, else the largest gain; a promotion is told with the voice, a
// move between equal grades plainly; a computer force hears nothing; a missing P296 moves no loyalty;
// the sovereign's son keeps his loyalty but is told of his promotion; loyalty stops at 255.
TEST_F(RankCommitTest, TheOfficerMostConcernedReports) {
    struct SCase {
        const char* pszWhat;
        int32_t nParam;
        std::vector<std::pair<int32_t, int32_t>> changes;
        std::string told;
        int32_t nLoyalty12;
    };
    const std::vector<SCase> cases = {
        {"two promotions: the larger gain speaks", 5, {{13, 3}, {12, 1}}, "se 22; voice 12 7; says 12 10650; ", 110},
        {"a gain and a loss: the loss speaks", 5, {{12, 1}, {13, -1}}, "se 25; says 13 10648; ", 110},
        {"equal grades: nobody's loyalty moves", 5, {{14, 2}}, "se 21; says 14 10651; ", 90},
        {"no tuning parameter: no loyalty moves", 0, {{12, 1}}, "se 21; says 12 10651; ", 90},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        SetUp();
        if (c.nParam != 0) {
            SetParam(296, c.nParam);
        }
        Person(12).Chuusei(90);
        Person(13).Rank(3).Chuusei(90);
        Person(14).Rank(1).Chuusei(90);
        CStrategyKanshakuCmdCtrl::PostProcess(Change(c.changes));
        EXPECT_EQ(strTold(), c.told);
        EXPECT_EQ(pcPerson(12)->nGetChuuseiBase(), c.nLoyalty12);
    }
    // The sovereign's son draws no stipend: his rank rises and his loyalty stays, but the report goes by
    // the salary-blind change and speaks of a promotion.
    SetUp();
    SetParam(296, 5);
    Person(12).Father(realm::kPlayerSovereign).Chuusei(90);
    CStrategyKanshakuCmdCtrl::PostProcess(Change({{12, 1}}));
    EXPECT_EQ(pcPerson(12)->eGetRank(), 1);
    EXPECT_EQ(pcPerson(12)->nGetChuuseiBase(), 90);
    EXPECT_EQ(strTold(), "se 22; voice 12 7; says 12 10650; ");
    // Loyalty never passes 255: 250 and a rise of ten grades of 5.
    SetUp();
    SetParam(296, 5);
    Rank(4, 10, CRank::kKindBoth);
    Person(12).Chuusei(250);
    CStrategyKanshakuCmdCtrl::PostProcess(Change({{12, 4}}));
    EXPECT_EQ(pcPerson(12)->nGetChuuseiBase(), 255);
    SetUp();
    SetParam(296, 5);
    Person(21).Chuusei(90);
    CStrategyKanshakuCmdCtrl::PostProcess(Change({{21, 1}}));
    EXPECT_EQ(pcPerson(21)->eGetRank(), 1);
    EXPECT_EQ(pcPerson(21)->nGetChuuseiBase(), 110);
    EXPECT_EQ(strTold(), "") << "a computer force hears nothing";
}

// The test: nothing to confer or withdraw refuses 10639; free ranks with every officer away with the
// army refuse 10640; only withdrawal possible is allowed.
TEST_F(RankCommitTest, TheTestRefusals) {
    CStrategyKanshakuCmdCtrl ctrl;
    EXPECT_EQ(ctrl.IsDoCommand(static_cast<EDistrict>(realm::kNeighbourDistrict)), 0);
    EXPECT_EQ(made_messages::nNumberOf(made_messages::strLastMade()), 10639) << "the sovereign holds no rank";
    EXPECT_EQ(ctrl.IsDoCommand(static_cast<EDistrict>(realm::kPlayerDistrict)), 1);
    EXPECT_EQ(ctrl.IsDoCommand(static_cast<EDistrict>(99)), 0);
    // Force 1: its sovereign's rank above the others, but the officers outside its army moved out.
    Person(realm::kNeighbourSovereign).Rank(0);
    Rank(0, 10, CRank::kKindBoth, false);
    for (const int32_t p : {21, 22, 23, 24}) {
        Person(p).Mibun(kMibunZaiya);
    }
    Rebuild();
    ClearCreatedMessages();
    EXPECT_EQ(ctrl.IsDoCommand(static_cast<EDistrict>(realm::kNeighbourDistrict)), 0);
    EXPECT_EQ(made_messages::nNumberOf(made_messages::strLastMade()), 10640);
}

}  // namespace stipend_rank_commit_test

// The reward and judgement commits over the realm in memory: loyalty moved by the worth of an
// exchange and the officer's report of it, a record with a bad row that changes nothing, the tests of
// both commands, and executions, releases and banishments with their fame, items and recruitment
// orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "gamedata/action_unit.h"
#include "rules/quorfunc_other.h"
#include "strategy/ai/ai_item_support.h"
#include "strategy/commands/strategy_houbi_cmd_ctrl.h"
#include "strategy/commands/strategy_shobatsu_cmd_ctrl.h"
#include "support/content_messages.h"
#include "text/msg_args.h"
#include "text/mes_transcript.h"
#include "transcript_realm_fixture.h"

namespace houbi_shobatsu_commit_test {

using V = std::vector<int32_t>;
using namespace ai_realm_fixture::realm;

// Officer 12 serves the player's own district 0; officer 22 force 1's district 2.
constexpr int32_t kOwnOfficer = 12;
constexpr int32_t kOtherOfficer = 22;

class CCommitTest : public transcript_realm_fixture::CTranscriptRealmTest {
protected:
    static CItem* pcItem(int32_t n) { return g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(n)); }
    static void StoreItem(int32_t n, int32_t force, int32_t worth = 1) {
        ai_item_support::PlaceItem(n, -1, -1, worth, force, -1);
        g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(n))->Set<SItemSaveData::kNumber>(n);
    }
    static void HeldItem(int32_t n, int32_t officer, int32_t worth = 1) {
        ai_item_support::PlaceItem(n, -1, -1, worth, -1, officer);
        g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(n))->Set<SItemSaveData::kNumber>(n);
    }
    static V Sounds() {
        V sounds;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::string(call->pszName) == "sndmgrPlaySE") {
                sounds.push_back(call->anArg[0]);
            }
        }
        return sounds;
    }
    static int32_t nLoyalty(int32_t p) { return pcPerson(p)->nGetChuuseiBase(); }
};

// ---- rewards ----

TEST_F(CCommitTest, TheGainLessTheLossAndFivePerTakenItemWithAndWithoutTheWishTest) {
    int32_t gain = -99;
    EXPECT_TRUE(quorfunc::bGetChuuseiUp(pcPerson(kOwnOfficer), 10, 4, 1, gain, 0));
    EXPECT_EQ(gain, 1);
    // The sovereign wishes no stipend: no loyalty change, but the worth he sees without the test.
    EXPECT_FALSE(quorfunc::bGetChuuseiUp(pcPerson(kPlayerSovereign), 10, 4, 1, gain, 0));
    EXPECT_EQ(gain, 0);
    EXPECT_TRUE(quorfunc::bGetChuuseiUp(pcPerson(kPlayerSovereign), 10, 4, 1, gain, 1));
    EXPECT_EQ(gain, 1);
}

TEST_F(CCommitTest, TheRewardMovesItemsAndLoyaltyAndTheOfficerReportsInThePlayersDistrict) {
    struct SCase {
        const char* name;
        int32_t officer, loyalty, change, worth;
        int32_t after;
        V sounds, lines;
    };
    const SCase cases[] = {
        {"pleased", kOwnOfficer, 60, 1, 1, 61, V{22}, V{10630}},
        {"the sovereign is pleased, his loyalty stays", kPlayerSovereign, 80, 0, 6, 80, V{21}, V{10630}},
        {"a gain he does not value: silent", kOwnOfficer, 60, 3, -1, 63, V{}, V{}},
        {"nothing changes", kOwnOfficer, 60, 0, 0, 60, V{21}, V{10633}},
        {"a loss leaving him loyal", kOwnOfficer, 105, -5, -5, 100, V{21}, V{10633}},
        {"a loss below 100", kOwnOfficer, 104, -5, -5, 99, V{25}, V{10636}},
        {"held at 255", kOwnOfficer, 250, 20, 20, 255, V{22}, V{10630}},
        {"held at 0", kOwnOfficer, 3, -9, -9, 0, V{25}, V{10636}},
        {"another force's district: silent", kOtherOfficer, 60, 5, 5, 65, V{}, V{}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_StandInJournal.Clear();
        mes_transcript::Clear();
        pcPerson(c.officer)->SetChuusei(c.loyalty);
        SStrategyHoubiCmdParam param;
        param.pPerson = pcPerson(c.officer);
        param.nChuuseiUp = c.change;
        param.nWord = c.worth;
        CStrategyHoubiCmdCtrl::PostProcess(param);
        EXPECT_EQ(nLoyalty(c.officer), c.after);
        EXPECT_EQ(Sounds(), c.sounds);
        EXPECT_EQ(Messages(), c.lines);
        const bool voiced = g_StandInJournal.nFind("sndmgrPlaySenryakuVoice") != -1;
        EXPECT_EQ(voiced, c.worth > 0 && !c.sounds.empty());
    }
}

// In the player's set an officer who is pleased thanks his lord, and the sovereign rewarding himself
// does not call himself so.
TEST_F(CCommitTest, ThePleasedSpeechAddressesTheLordOnlyFromASubordinate) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    const struct {
        int32_t officer;
        bool lord;
    } cases[] = {{kOwnOfficer, true}, {kPlayerSovereign, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.officer);
        ClearCreatedMessages();
        SStrategyHoubiCmdParam param;
        param.pPerson = pcPerson(c.officer);
        param.nChuuseiUp = c.lord ? 1 : 0;
        param.nWord = 5;
        CStrategyHoubiCmdCtrl::PostProcess(param);
        const std::string said = content.strShownMade({10630});
        ASSERT_NE(said, "<none>");
        EXPECT_EQ(said.find("my lord") != std::string::npos, c.lord) << said;
    }
}

TEST_F(CCommitTest, GivenItemsBecomeTheOfficersAndTakenOnesGoToTheStore) {
    StoreItem(7, kNeighbour);
    HeldItem(8, kOtherOfficer);
    SStrategyHoubiCmdParam param;
    param.pPerson = pcPerson(kOtherOfficer);
    param.aGive[0].SetData(pcItem(7));
    param.nGiveNum = 1;
    param.aTake[0].SetData(pcItem(8));
    param.nTakeNum = 1;
    param.nForce = kNeighbour;
    CStrategyHoubiCmdCtrl::PostProcess(param);
    EXPECT_EQ((V{pcItem(7)->eGetOwner(), pcItem(7)->eGetForce()}), (V{kOtherOfficer, -1}));
    EXPECT_EQ((V{pcItem(8)->eGetOwner(), pcItem(8)->eGetForce()}), (V{-1, kNeighbour}));
}

TEST_F(CCommitTest, ARewardWithARowWithoutAnItemChangesNothing) {
    StoreItem(7, kNeighbour);
    pcPerson(kOtherOfficer)->SetChuusei(60);
    for (const bool inTaken : {false, true}) {
        SCOPED_TRACE(inTaken);
        SStrategyHoubiCmdParam param;
        param.pPerson = pcPerson(kOtherOfficer);
        param.aGive[0].SetData(pcItem(7));
        param.nGiveNum = inTaken ? 1 : 2;  // the second given row has no item
        param.nTakeNum = inTaken ? 1 : 0;  // the taken row has no item
        param.nChuuseiUp = 5;
        param.nForce = kNeighbour;
        CStrategyHoubiCmdCtrl::PostProcess(param);
        EXPECT_EQ(pcItem(7)->eGetOwner(), -1);
        EXPECT_EQ(pcItem(7)->eGetForce(), kNeighbour);
        EXPECT_EQ(nLoyalty(kOtherOfficer), 60);
    }
    // Without the officer nothing either; every call is journalled.
    SStrategyHoubiCmdParam param;
    param.nChuuseiUp = 5;
    CStrategyHoubiCmdCtrl::PostProcess(param);
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 3u);
}

TEST_F(CCommitTest, TheRewardCommandNeedsItemsInTheStoreOrHeldByOfficers) {
    CStrategyHoubiCmdCtrl ctrl;
    ClearCreatedMessages();
    EXPECT_FALSE(ctrl.IsDoCommand(static_cast<ECity>(3)));
    EXPECT_EQ(uiMessage(0), 10625u);
    // An officer holding an item: the command can be given (to take it back).
    HeldItem(8, kOtherOfficer);
    EXPECT_TRUE(ctrl.IsDoCommand(static_cast<ECity>(3)));
    // Items in the store: given when the force has serving officers.
    StoreItem(7, kAlly);
    EXPECT_TRUE(ctrl.IsDoCommand(static_cast<ECity>(5)));
    EXPECT_FALSE(ctrl.IsDoCommand(static_cast<ECity>(40)));
}

// ---- judgements ----

class CShobatsuCommitTest : public CCommitTest {
protected:
    void SetUp() override {
        CCommitTest::SetUp();
        SetParam(50, 7);
        SetParam(51, 3);
        // Officer 53 is a second captive held in city 3 by force 1.
        Person(53).Mibun(kMibunHoryo).District(kPlayerDistrict).Location(3).Born(175).Abilities(50, 50, 50, 50);
        Person(54).Mibun(kMibunHoryo).District(-1).Location(3).Born(175).Abilities(40, 40, 40, 40);
        RebuildAll();
    }
    static SStrategyShobatsuCmdParam Verdict(int32_t verdict, int32_t city, V persons) {
        static SStrategyShobatsuCmdParam s_Param;
        s_Param.Clear();
        std::fill(std::begin(s_Param.aePerson), std::end(s_Param.aePerson), static_cast<EPerson>(-1));
        s_Param.nVerdict = verdict;
        s_Param.eCity = static_cast<ECity>(city);
        s_Param.nCount = static_cast<int32_t>(persons.size());
        for (uint32_t i = 0; i < persons.size(); ++i) {
            s_Param.aePerson[i] = static_cast<EPerson>(persons[i]);
        }
        return s_Param;
    }
    static int32_t nFaith(int32_t f) { return pcForce(f)->nGetFaith(); }
};

TEST_F(CShobatsuCommitTest, FameMovesBySubordinatesExecutedAndCaptivesReleased) {
    struct SCase {
        int32_t verdict;
        int32_t gain;
        V mibun;  // of 53, 54 and 23 afterwards
    };
    for (const SCase& c : {SCase{1, 7, V{-1, -1, -1}}, SCase{0, 2 * 3, V{kMibunZaiya, kMibunZaiya, kMibunZaiya}}}) {
        SCOPED_TRACE(c.verdict);
        TearDown();
        SetUp();
        pcForce(kNeighbour)->SetFaith(100);
        SStrategyShobatsuCmdParam param = Verdict(c.verdict, 3, V{53, 54, 23});
        CStrategyShobatsuCmdCtrl::PostProcess(param);
        EXPECT_EQ(nFaith(kNeighbour), 100 + c.gain);
        if (c.verdict == 1) {
            for (const int32_t p : {53, 54, 23}) {
                EXPECT_FALSE(pcPerson(p)->IsExisting()) << p;
            }
        } else {
            EXPECT_FALSE(pcPerson(53)->IsHoryo());
            EXPECT_FALSE(pcPerson(23)->IsGeneki());
        }
        // Force 1 is the computer's and officer 23, who comes first, is its own: the player hears nothing.
        EXPECT_TRUE(Messages().empty());
        // Captive 54, once of the player's force, judged alone: he is named to the player.
        TearDown();
        SetUp();
        SStrategyShobatsuCmdParam alone = Verdict(c.verdict, 3, V{54});
        pcPerson(54)->pGetRecord()->Set<SPersonSaveData::kDistrict>(kPlayerDistrict);
        CStrategyShobatsuCmdCtrl::PostProcess(alone);
        EXPECT_EQ(Messages(), c.verdict == 1 ? (V{10614}) : (V{10624}));
    }
}

TEST_F(CShobatsuCommitTest, ItemsOfTheJudgedGoToTheStoreExceptReleasedCaptivesOwn) {
    HeldItem(7, 53, 3);
    HeldItem(8, 23, 9);
    SStrategyShobatsuCmdParam param = Verdict(0, 3, V{53, 23});
    CStrategyShobatsuCmdCtrl::PostProcess(param);
    EXPECT_EQ(pcItem(7)->eGetOwner(), 53);
    EXPECT_EQ((V{pcItem(8)->eGetOwner(), pcItem(8)->eGetForce()}), (V{-1, kNeighbour}));
}

TEST_F(CShobatsuCommitTest, RecruitmentOrdersAimedAtAJudgedOfficerLoseTheirTarget) {
    for (const int32_t verdict : {0, 1}) {
        SCOPED_TRACE(verdict);
        TearDown();
        SetUp();
        // Force 1's order and one of the player's, both aimed at captive 53.
        Unit(5, kQuorCmdTouyou, 3, 53, {21})->SetFlagA(true);
        Unit(6, kQuorCmdTouyou, 2, 53, {15})->SetFlagA(true);
        SStrategyShobatsuCmdParam param = Verdict(verdict, 3, V{53});
        CStrategyShobatsuCmdCtrl::PostProcess(param);
        EXPECT_EQ((V{pcUnit(5)->nGetTarget(), pcUnit(5)->IsFlagA() ? 1 : 0}), (V{-1, 0}));
        // Another force's order keeps its target.
        EXPECT_EQ((V{pcUnit(6)->nGetTarget(), pcUnit(6)->IsFlagA() ? 1 : 0}), (V{53, 1}));
    }
}

TEST_F(CShobatsuCommitTest, MissingOfficersInTheListArePassedOver) {
    SStrategyShobatsuCmdParam param = Verdict(1, 3, V{4095, 53, -2, 1300});
    CStrategyShobatsuCmdCtrl::PostProcess(param);
    EXPECT_FALSE(pcPerson(53)->IsExisting());
    // A list of nobody, a count past the list's room, a city without a force: nothing happens.
    pcForce(kNeighbour)->SetFaith(100);
    for (SStrategyShobatsuCmdParam other : {Verdict(1, 3, V{-1}), Verdict(0, 20, V{23})}) {
        CStrategyShobatsuCmdCtrl::PostProcess(other);
    }
    SStrategyShobatsuCmdParam over = Verdict(1, 3, V{});
    over.nCount = 5000;
    CStrategyShobatsuCmdCtrl::PostProcess(over);
    EXPECT_TRUE(pcPerson(23)->IsGeneki());
    EXPECT_EQ(nFaith(kNeighbour), 100);
}

TEST_F(CShobatsuCommitTest, TheCandidatesLeaveOutGovernorsAndTheSovereignsKin) {
    EPerson captives[SStrategyShobatsuCmdParam::kPersonMax];
    EPerson subordinates[SStrategyShobatsuCmdParam::kPersonMax];
    int32_t captiveCount = -1;
    int32_t subordinateCount = -1;
    CStrategyShobatsuCmdCtrl::GetEnableOrderPersonArray(pcCity(3), captives, captiveCount, subordinates,
                                                        subordinateCount);
    // Captives still of a force first; subordinates by the sum of their abilities, the weaker first.
    EXPECT_EQ(V(captives, captives + captiveCount), (V{53, 54}));
    EXPECT_EQ(V(subordinates, subordinates + subordinateCount), (V{23, 24, 21, 22}));
    CStrategyShobatsuCmdCtrl ctrl;
    EXPECT_TRUE(ctrl.IsDoCommand(static_cast<ECity>(3)));
    EXPECT_FALSE(ctrl.IsDoCommand(static_cast<ECity>(20)));
    EXPECT_EQ(CStrategyShobatsuCmdCtrl::nGetJunsatusPlus(nullptr), 0);
}

// The fame an officer's post brings: a built shrine (kind 7) of level 3 with P391 = 20 gives 60; the
// same shrine under construction, a market of that level and no post give nothing.
TEST_F(CShobatsuCommitTest, ThePostsFameIsTheShrinesLevelTimesItsParameter) {
    SetParam(391, 20);
    struct SCase {
        const char* pszName;
        int32_t nKind;
        int32_t nStatus;
        bool bPosted;
        int32_t nFame;
    };
    const SCase kCases[] = {
        {"a built shrine", 7, 1, true, 60},
        {"a shrine being built", 7, 0, true, 0},
        {"a market", 0, 1, true, 0},
        {"no post", 7, 1, false, 0},
    };
    constexpr int32_t kLevel = 3;
    constexpr uint32_t kPlot = 3 * 12 + 5;
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        const uint32_t design = static_cast<uint32_t>(c.nKind * 5 + kLevel - 1);
        SHouseDesignSaveData* d = g_GameData.cGetHouseDesignElement()->pGetRecord(design);
        d->Set<SHouseDesignSaveData::kKind>(c.nKind);
        d->Set<SHouseDesignSaveData::kLevel>(kLevel);
        SHouseSaveData* h = g_GameData.cGetHouseElement()->pGetRecord(kPlot);
        h->Set<SHouseSaveData::kDesign>(static_cast<int32_t>(design));
        h->Set<SHouseSaveData::kStatus>(c.nStatus);
        g_GameData.cGetPersonElement()->pGetRecord(23)->Set<SPersonSaveData::kHouse>(c.bPosted ? static_cast<int32_t>(kPlot) : -1);
        EXPECT_EQ(CStrategyShobatsuCmdCtrl::nGetJunsatusPlus(pcPerson(23)), c.nFame);
    }
}

}  // namespace houbi_shobatsu_commit_test

// The promoted officer's expedition: the event months, the event type by the tuning parameters, the
// choice with its fall-back, the teaching encounter, whether the expedition goes on, the safety
// release, the growth (rises by the present value, skills and troop arm, the limit of five gains,
// applying it) and the end with the biography and the officer serving.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "batteki_life_fixture.h"
#include "modes/promotion/batteki_expedition.h"
#include "modes/promotion/batteki_expedition_end.h"
#include "modes/promotion/batteki_growth.h"
#include "modes/promotion/batteki_result.h"
#include "modes/promotion/batteki_turn.h"
#include "events/event_situation.h"
#include "text/msg_args.h"

namespace promotion_test {

namespace {

using SGB = SGameBlock;

// The number arguments of the last made message msg, " n<slot>=<value>" each; empty when none was
// made.
std::string strNumbersOf(uint32_t msg) {
    std::string numbers;
    for (uint32_t i = 0; const SCreatedMessage* made = pGetCreatedMessage(i); ++i) {
        if (made->args.uiGetMessageNumber() != msg) {
            continue;
        }
        numbers.clear();
        for (uint32_t a = 0; const CMsgArgs::SArg* arg = made->args.pGetArg(a); ++a) {
            if (arg->eKind == CMsgArgs::ARG_NUM) {
                numbers += " n" + std::to_string(arg->nSlot) + "=" + std::to_string(arg->nValue);
            }
        }
    }
    return numbers;
}

EBattekiExpedition eSelected() {
    auto e = static_cast<EBattekiExpedition>(-1);
    BattekiExpeditionEventSelection(g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(kForce)), &e);
    return e;
}

}  // namespace

class CBattekiExpeditionTest : public CBattekiLifeTest {
protected:
    void SetUp() override {
        CBattekiLifeTest::SetUp();
        ClearCreatedMessages();
    }
    // The officer 67 of the encounter table in the officer's city, serving there.
    void Teacher() {
        Officer(67, 0, kCity).Abilities(70, 80, 60, 50).Put<SPersonSaveData::kTactics>(42).Skill(18, 1);
        Rebuild();
    }
};

// Events come two, four and six turns after the start, one each; the other turns nothing happens.
TEST_F(CBattekiExpeditionTest, EventsInTheSecondFourthAndSixthTurn) {
    for (int32_t e = 0; e < 6; ++e) {
        PutEvent(e, SEventSpec{});
    }
    SetParam(600, 100);
    CNotesHeard notes;
    int32_t events = 0;
    for (int32_t elapsed = 0; elapsed <= 6; ++elapsed) {
        SCOPED_TRACE(elapsed);
        StartedAgo(elapsed);
        const bool month = elapsed == 2 || elapsed == 4 || elapsed == 6;
        EXPECT_EQ(bBattekiExpedition(pcPlayer()), month);
        DoBattekiExpedition(pcPlayer());
        events += month ? 1 : 0;
        int32_t filled = 0;
        for (uint32_t k = 0; k < 3; ++k) {
            filled += pcLife()->eGetEvent(k) != -1 ? 1 : 0;
        }
        if (elapsed < 6) {
            EXPECT_EQ(filled, events);
            EXPECT_TRUE(pcLife()->IsActive());
        }
    }
    // The sixth turn's event ended the expedition: the record is released, the officer serves.
    EXPECT_FALSE(pcLife()->IsActive());
    EXPECT_EQ(pcLife()->eGetEvent(2) != -1, true);
    EXPECT_EQ(pcOfficer()->eGetMibun(), kMibunGeneki);
    EXPECT_EQ(g_GameData.pGetGameBlock()->nGet<SGB::kLastBattekiTurn>(), g_GameData.nGetCurrentTurn());
    // The chronicle's lines: one per event, then the end with the officer serving.
    EXPECT_EQ(notes.m_Lines, (std::vector<std::string>{"batteki expedition event elapsed=2 event=4 type=0",
                                                       "batteki expedition event elapsed=4 event=1 type=0",
                                                       "batteki expedition event elapsed=6 event=3 type=0",
                                                       "batteki expedition end officer=750 status=" +
                                                           std::to_string(kMibunGeneki)}));
    EXPECT_FALSE(bBattekiExpedition(pcPlayer()));
    EXPECT_FALSE(bBattekiExpedition(nullptr));
}

// The type by the elapsed turns and tuning parameters 594..598 (each against a keyed draw of 0..99):
// all 0 gives type 0 in every event month; all 100 the first choice whenever such an event exists.
TEST_F(CBattekiExpeditionTest, EventTypeByTuningParameters) {
    PutEvent(0, SEventSpec{.nType = 0});
    PutEvent(1, SEventSpec{.nType = 1});
    PutEvent(2, SEventSpec{.nType = 2});
    struct SCase {
        int32_t nParam;
        int32_t nElapsed;
        int32_t nType;
    };
    const SCase cases[] = {{0, 2, 0}, {0, 4, 1}, {0, 6, 0}, {100, 2, 1}, {100, 4, 2}, {100, 6, 2}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "parameters " << c.nParam << " elapsed " << c.nElapsed);
        for (int32_t p = 594; p <= 598; ++p) {
            SetParam(p, c.nParam);
        }
        StartedAgo(c.nElapsed);
        EXPECT_EQ(eGetBattekiExpeditionEventType(), c.nType);
    }
    // At elapsed 4 with P595 0: P596 decides between types 0 and 1 (type 0 when it wins).
    SetParam(595, 0);
    SetParam(596, 100);
    StartedAgo(4);
    EXPECT_EQ(eGetBattekiExpeditionEventType(), 0);
    // A type without an executable event is not chosen: without a historical event the first try fails.
    PutEvent(2, SEventSpec{.nType = 2, .nProvinces = 0});
    SetParam(597, 100);
    SetParam(598, 0);
    StartedAgo(6);
    EXPECT_EQ(eGetBattekiExpeditionEventType(), 0);
}

// The choice: an event of the type allowed in the province of the officer's city and not had yet;
// without one of the type any executable event; without any, none. Event 29 is never drawn.
TEST_F(CBattekiExpeditionTest, ChoiceByProvinceWithItsFallBack) {
    StartedAgo(2);
    SetParam(594, 0);
    EXPECT_EQ(eSelected(), -1);
    PutEvent(29, SEventSpec{.nType = 0});
    EXPECT_EQ(eSelected(), -1);
    PutEvent(3, SEventSpec{.nType = 1});
    EXPECT_EQ(eSelected(), 3);  // the type-0 pool is empty
    PutEvent(4, SEventSpec{.nType = 0, .nProvinces = 1 << kProvince});
    PutEvent(5, SEventSpec{.nType = 0, .nProvinces = 1 << (kProvince + 1)});
    EXPECT_EQ(eSelected(), 4);
    pcLife()->SetEvent(0, 4);
    EXPECT_FALSE(bBattekiExpeditionEventExecutable(static_cast<EBattekiExpedition>(4)));
    EXPECT_FALSE(bBattekiExpeditionEventExecutable(static_cast<EBattekiExpedition>(5)));
    EXPECT_EQ(eSelected(), 3);
}

// The teaching encounter: in a historical month, with one of the listed officers serving or free in
// the officer's city, by tuning parameter 599; at most once in an expedition.
TEST_F(CBattekiExpeditionTest, TeachingEncounterOnceWithAListedOfficer) {
    PutEvent(2, SEventSpec{.nType = 2});
    PutEvent(29, SEventSpec{.nType = 0});
    SetParam(597, 100);
    SetParam(599, 100);
    StartedAgo(6);
    EXPECT_EQ(eSelected(), 2);  // nobody of the table in the city
    Teacher();
    EXPECT_EQ(eSelected(), 29);
    SetParam(599, 0);
    EXPECT_EQ(eSelected(), 2);
    SetParam(599, 100);
    pcLife()->SetEvent(0, 29);
    EXPECT_EQ(eSelected(), 2);
    // A free officer of the table teaches too.
    pcLife()->SetEvent(0, -1);
    Person(67).Mibun(kMibunZaiya);
    Rebuild();
    EXPECT_EQ(eSelected(), 29);
}

// The telling: the adviser reports with the province; a historical event pulls its scene (trigger kind
// 9 with its index) and is recorded, one without an index is reported only; another event is told by
// the officer with the message of its number.
TEST_F(CBattekiExpeditionTest, EventsToldAndRecorded) {
    struct SCase {
        int32_t nEvent;
        int32_t nType;
        int32_t nScene;  // -1: none pulled
        int32_t nTold;   // the officer's message, -1: none
        bool bRecorded;
    };
    const SCase cases[] = {{31, 2, 0, -1, true}, {42, 2, 6, -1, true}, {43, 2, -1, -1, false},
                           {16, 0, -1, 11243, true}, {44, 1, -1, 11253, true}, {47, 0, -1, 11228, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nEvent);
        SetUp();
        StartedAgo(2);
        PutEvent(c.nEvent, SEventSpec{.nType = c.nType});
        int32_t next = -1;
        BattekiExpeditionEventExecute(pcPlayer(), static_cast<EBattekiExpedition>(c.nEvent), &next);
        EXPECT_EQ(next, kExpeditionContinue);
        std::vector<int32_t> told = {11225};
        if (c.nTold != -1) {
            told.push_back(c.nTold);
        }
        EXPECT_EQ(Messages(), told);
        const int32_t pulled = g_StandInJournal.nFind("EventPullTrigger");
        ASSERT_EQ(pulled >= 0, c.nScene >= 0);
        if (pulled >= 0) {
            const SStandInCall* call = g_StandInJournal.pGetCall(static_cast<uint32_t>(pulled));
            EXPECT_EQ(call->anArg[0], EVENT_TRIGGER_EXPEDITION);
            EXPECT_EQ(call->anArg[2], kOfficer);
            EXPECT_EQ(call->anArg[3], c.nScene);
        }
        EXPECT_EQ(pcLife()->eGetEvent(0), c.bRecorded ? c.nEvent : -1);
        TearDown();
    }
    SetUp();
}

// Whether the expedition goes on: after the first event always, after the second by tuning parameter
// 600, after the third never.
TEST_F(CBattekiExpeditionTest, GoesOnByElapsedTurnsAndParameter600) {
    struct SCase {
        int32_t nElapsed;
        int32_t nParam;
        int32_t nNext;
    };
    for (const SCase& c : {SCase{2, 0, 0}, SCase{4, 0, 1}, SCase{4, 100, 0}, SCase{6, 100, 1}, SCase{3, 100, -1}}) {
        SCOPED_TRACE(testing::Message() << "elapsed " << c.nElapsed << " P600 " << c.nParam);
        SetParam(600, c.nParam);
        StartedAgo(c.nElapsed);
        int32_t next = -1;
        BattekiExpeditionGetNext(pcPlayer(), &next);
        EXPECT_EQ(next, c.nNext);
    }
}

// The safety step: an expedition at its seventh turn, or an officer who left the player's side, is
// released with the last-promotion turn stamped; an expedition in its sixth turn stays.
TEST_F(CBattekiExpeditionTest, SafetyReleasesAnOverrunOrALostOfficer) {
    struct SCase {
        const char* pszName;
        int32_t nElapsed;  // -1: no expedition
        int32_t nDistrict;  // -1: he serves nobody
        bool bReleased;
    };
    const SCase cases[] = {
        {"sixth turn", 6, 0, false},
        {"seventh turn", 7, 0, true},
        {"training, serving", -1, 0, false},
        {"training, left the player", -1, -1, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetUp();
        if (c.nElapsed >= 0) {
            StartedAgo(c.nElapsed);
        }
        Person(kOfficer).District(c.nDistrict);
        BattekiExpeditionSafty();
        EXPECT_EQ(pcLife()->IsActive(), !c.bReleased);
        EXPECT_EQ(g_GameData.pGetGameBlock()->nGet<SGB::kLastBattekiTurn>(), c.bReleased ? 20 : 0);
        TearDown();
    }
    SetUp();
}

// A normal event's rise: the base rise scaled by P581 below 70, P582 from 70, P583 from 85, plus a draw
// of up to P603, never past 100; none without a base rise.
TEST_F(CBattekiExpeditionTest, NormalRiseByThePresentValue) {
    SetParam(581, 100);
    SetParam(582, 50);
    SetParam(583, 20);
    struct SCase {
        int32_t nBase;
        int32_t nCurrent;
        int32_t nRise;
    };
    const SCase cases[] = {{10, 69, 10}, {10, 70, 5}, {10, 84, 5}, {10, 85, 2},
                           {50, 99, 1},  {50, 100, 0}, {-1, 50, 0}, {0, 50, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "base " << c.nBase << " current " << c.nCurrent);
        EXPECT_EQ(nBattekiExpeditionNormalGrowthSub(c.nBase, c.nCurrent, 0), c.nRise);
    }
}

// Skills the officer lacks, a troop arm only with at most one new skill, and the limit of five gains:
// four rises and a skill keep no secret plan, three rises and a skill the last plan of the list.
TEST_F(CBattekiExpeditionTest, SkillsTroopArmAndTheLimitOfFiveGains) {
    SetParam(581, 100);
    for (int32_t h = 0; h < 60; ++h) {
        PutPlan(h, 0, 10 + h);
    }
    StartedAgo(6);
    PutEvent(0, SEventSpec{.anRise = {5, 5, 5, -1}, .anSkill = {3, 4}, .nHeika = 13});
    SBattekiExpeditionGrowth growth;
    BattekiExpeditionGrowthSub(static_cast<EBattekiExpedition>(0), &growth, 0);
    EXPECT_EQ(growth.aeSkill[0], 3);
    EXPECT_EQ(growth.aeSkill[1], 4);
    EXPECT_EQ(growth.eHeika, -1);
    EXPECT_EQ((std::array<int32_t, 4>{growth.anAbility[0], growth.anAbility[1], growth.anAbility[2],
                                      growth.anAbility[3]}),
              (std::array<int32_t, 4>{5, 5, 5, 0}));
    Person(kOfficer).Skill(4, 1);
    growth = SBattekiExpeditionGrowth{};
    BattekiExpeditionGrowthSub(static_cast<EBattekiExpedition>(0), &growth, 0);
    EXPECT_EQ(growth.aeSkill[0], 3);
    EXPECT_EQ(growth.aeSkill[1], -1);
    EXPECT_EQ(growth.eHeika, 13);

    // With skill 18 he learns plans: at the end as many as he has room for, then cut by the limit.
    Person(kOfficer).Skill(18, 1);
    struct SCase {
        std::array<int32_t, 4> rises;
        std::array<bool, 3> kept;
    };
    for (const SCase& c : {SCase{{5, 5, 5, 5}, {false, false, false}}, SCase{{5, 5, 5, -1}, {false, false, true}},
                           SCase{{5, -1, -1, -1}, {true, true, true}}}) {
        PutEvent(1, SEventSpec{.anRise = c.rises, .anSkill = {3, -1}, .anHisaku = {7, 8, 9}});
        growth = SBattekiExpeditionGrowth{};
        BattekiExpeditionGrowthSub(static_cast<EBattekiExpedition>(1), &growth, kExpeditionExit);
        for (uint32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(growth.aeHisaku[i] != -1, c.kept[i]) << i;
        }
    }
    // Without skill 18 no plan.
    Person(kOfficer).Skill(18, 0);
    growth = SBattekiExpeditionGrowth{};
    BattekiExpeditionGrowthSub(static_cast<EBattekiExpedition>(1), &growth, kExpeditionExit);
    EXPECT_EQ(growth.aeHisaku[0], -1);
}

// The growth written into the officer: abilities held to 100, skills, plans into the free slots, a
// foreign troop arm into the record's mask (a plain one changes nothing), tactics after the learned
// ones and none past the fifth slot.
TEST_F(CBattekiExpeditionTest, ApplyingTheGrowth) {
    Person(kOfficer).Abilities(99, 50, 50, 50).Hisaku(0, 3).Hisaku(2, 4);
    pcLife()->SetTactics(0, 10);
    pcLife()->SetTactics(1, 11);
    pcLife()->SetTactics(2, 12);
    SBattekiExpeditionGrowth growth;
    growth.anAbility[0] = 5;
    growth.anAbility[1] = 0;
    growth.aeSkill[0] = 6;
    growth.aeHisaku[0] = 20;
    growth.aeHisaku[1] = 21;
    growth.aeHisaku[2] = 22;
    growth.eHeika = 13;
    growth.aeTactics[0] = 30;
    growth.aeTactics[1] = 31;
    growth.aeTactics[2] = 32;
    DoBattekiExpeditionGrowth(&growth);
    const CPerson* officer = pcOfficer();
    EXPECT_EQ(officer->nGetTousotsuBase(), 100);
    EXPECT_EQ(officer->nGetBuryokuBase(), 50);
    EXPECT_TRUE(officer->IsGetSkills(static_cast<ESkill>(6)));
    EXPECT_EQ((std::array<int32_t, 5>{officer->eGetHisaku(0), officer->eGetHisaku(1), officer->eGetHisaku(2),
                                      officer->eGetHisaku(3), officer->eGetHisaku(4)}),
              (std::array<int32_t, 5>{3, 20, 4, 21, 22}));
    EXPECT_EQ(pcLife()->nGetForeignerHeikaBits(), 1 << 1);
    EXPECT_EQ((std::array<int32_t, 5>{pcLife()->eGetTactics(0), pcLife()->eGetTactics(1), pcLife()->eGetTactics(2),
                                      pcLife()->eGetTactics(3), pcLife()->eGetTactics(4)}),
              (std::array<int32_t, 5>{10, 11, 12, 30, 31}));
    growth = SBattekiExpeditionGrowth{};
    growth.eHeika = 5;
    DoBattekiExpeditionGrowth(&growth);
    EXPECT_EQ(pcLife()->nGetForeignerHeikaBits(), 1 << 1);
}

// The teaching encounter's gains: the table's two abilities by P601 and P602 (held so that the
// ability reaches at most 100), the teacher's skill 18 and tactic.
TEST_F(CBattekiExpeditionTest, TeachingEncounterGains) {
    Teacher();
    SetParam(601, 7);
    SetParam(602, 60);
    SetParam(611, 10);
    PutEvent(29, SEventSpec{});
    StartedAgo(6);
    SBattekiExpeditionGrowth growth;
    BattekiExpeditionGrowthSub(static_cast<EBattekiExpedition>(29), &growth, kExpeditionExit);
    // Officer 67 teaches leadership and war.
    EXPECT_EQ(growth.anAbility[0], 7);
    EXPECT_EQ(growth.anAbility[1], 100 - pcOfficer()->nGetBuryoku());
    EXPECT_EQ(growth.anAbility[2], -1);
    EXPECT_EQ(growth.aeSkill[0], 18);
    EXPECT_EQ(growth.aeTactics[0], 42);
    EXPECT_EQ(growth.aeTactics[1], -1);
}

// After the first event the expedition goes on silently, after the second with the adviser's word.
TEST_F(CBattekiExpeditionTest, GoingOnAfterTheFirstAndTheSecondEvent) {
    StartedAgo(2);
    BattekiExpeditionPostProcessContinue(pcPlayer());
    EXPECT_TRUE(Messages().empty());
    StartedAgo(4);
    BattekiExpeditionPostProcessContinue(pcPlayer());
    EXPECT_EQ(Messages(), (std::vector<int32_t>{11256}));
}

// The biography's ability list: highest first, equal values in the order leadership, war,
// intelligence, politics; starting values of 215 or more make the origin of kind 1 whatever the
// tuning parameters.
TEST_F(CBattekiExpeditionTest, AbilityListAndOriginKind) {
    const int32_t starting[4] = {50, 60, 60, 40};
    for (uint32_t i = 0; i < 4; ++i) {
        pcLife()->SetRecordedParam(i, starting[i]);
    }
    SSortParam list[4];
    int32_t sum = 0;
    GetRetsudenParam(pcLife(), list, sum, 1);
    EXPECT_EQ(sum, 210);
    EXPECT_EQ((std::array<int32_t, 4>{list[0].nId, list[1].nId, list[2].nId, list[3].nId}),
              (std::array<int32_t, 4>{2, 3, 1, 4}));
    GetRetsudenParam(pcLife(), list, sum, 0);
    EXPECT_EQ(sum, 200);
    EXPECT_EQ((std::array<int32_t, 4>{list[0].nId, list[1].nId, list[2].nId, list[3].nId}),
              (std::array<int32_t, 4>{1, 2, 3, 4}));

    pcLife()->SetTraining(0, 1);
    pcLife()->SetTraining(2, 3);
    SetParam(576, 1000);
    SetParam(577, 1000);
    SetParam(578, 1000);
    struct SCase {
        int32_t nSum;
        int32_t nKind;
    };
    for (const SCase& c : {SCase{214, 5}, SCase{215, 1}}) {
        pcLife()->SetRecordedParam(0, c.nSum - 160);
        ClearCreatedMessages();
        MakeBattekiPersonBiography(pcLife(), pcPlayer());
        EXPECT_NE(strNumbersOf(11262).find(" n1=" + std::to_string(c.nKind)), std::string::npos) << c.nSum;
    }
}

// The end: the review sheet, the adviser, the biography, the officer serving at the ruler's side,
// the final sheet, his thanks, the record released and the turn stamped; a missing training record
// leaves the biography as it was and the rest still happens.
TEST_F(CBattekiExpeditionTest, TheEndMakesHimServe) {
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "a training record missing" : "every record");
        SetUp();
        pcLife()->SetTraining(0, 1);
        pcLife()->SetTraining(1, 2);
        pcLife()->SetTraining(2, 3);
        if (missing) {
            SetRawField(pcLife()->pGetRecord()->aby, RawI32(92), 60);
        }
        CPersonBiography* biography =
            g_GameData.cGetPersonBiographyElement()->pcGetPersonBiography(static_cast<EPersonBiography>(150));
        std::memcpy(biography->pGetRecord()->pbyGet<SPersonBiographySaveData::kText>(), "old", 4);
        StartedAgo(6);
        Person(kOfficer).Mibun(kMibunZaiya).Houroku(0);
        Rebuild();
        Person(kOfficer).Mibun(kMibunGeneki);
        ClearCreatedMessages();
        BattekiExpeditionPostProcessExit(pcPlayer());
        EXPECT_EQ(Messages(), (std::vector<int32_t>{11257, 11259, 11260}));
        std::vector<int32_t> kinds;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::string(call->pszName) == "CBattekiResultDialog::DoModal") {
                kinds.push_back(call->anArg[0]);
            }
        }
        EXPECT_EQ(kinds, (std::vector<int32_t>{BATTEKI_RESULT_REVIEW, BATTEKI_RESULT_FINAL}));
        EXPECT_EQ(std::string(biography->strGetText()) == "old", missing);
        EXPECT_EQ(strNumbersOf(11291).empty(), missing);
        const CPerson* officer = pcOfficer();
        EXPECT_EQ(officer->eGetMibun(), kMibunGeneki);
        EXPECT_EQ(officer->eGetLocationCity(), pcPerson(kRuler)->eGetLocationCity());
        EXPECT_EQ(officer->eGetHouse(), -1);
        EXPECT_EQ(officer->nGetShikanNen(), g_GameData.nGetCurrentYear());
        EXPECT_FALSE(pcLife()->IsActive());
        EXPECT_EQ(pcLife()->nGetTrainingCount(), 0);
        EXPECT_EQ(g_GameData.pGetGameBlock()->nGet<SGB::kLastBattekiTurn>(), 20);
        TearDown();
    }
    SetUp();
}

// The biography is cut to its 1,000 bytes on a whole character: a two-byte character whose lead byte
// is the 1,000th byte is left out whole; a text that fits is kept whole.
TEST_F(CBattekiExpeditionTest, TheBiographyIsCutOnAWholeCharacter) {
    CPersonBiography* biography =
        g_GameData.cGetPersonBiographyElement()->pcGetPersonBiography(static_cast<EPersonBiography>(150));
    ASSERT_NE(biography, nullptr);
    std::string kana;
    for (int32_t i = 0; i < 300; ++i) {
        kana += "\x82\xa0";
    }
    struct SCase {
        std::string strText;
        std::string strKept;
    };
    const SCase cases[] = {
        // Lead bytes on the odd bytes from 501 on, byte 999 among them.
        {std::string(501, 'a') + kana, std::string(501, 'a') + kana.substr(0, 498)},
        {std::string(500, 'a') + kana, std::string(500, 'a') + kana.substr(0, 500)},
        {"short", "short"},
    };
    for (const SCase& c : cases) {
        PutBattekiBiography(*biography, c.strText.c_str());
        EXPECT_EQ(std::string(biography->strGetText()), c.strKept) << c.strKept.size();
    }
}

}  // namespace promotion_test

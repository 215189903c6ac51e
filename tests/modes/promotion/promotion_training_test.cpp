// The promoted officer's trainings: what is offered by his type, the number of trainings and his
// intelligence, the six offered from their groups, the step that finds nothing to offer, the keyed
// successes with their guarantee, the senior officer, a whole training with its reports and gains,
// and the third training carried out in the turn the expedition starts.
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "batteki_life_fixture.h"
#include "modes/promotion/batteki_result.h"
#include "modes/promotion/batteki_training_run.h"
#include "modes/promotion/batteki_training_select.h"
#include "modes/promotion/batteki_turn.h"

namespace promotion_test {

namespace {

std::vector<int32_t> Offered() {
    int32_t list[50];
    int32_t n = 0;
    CSelectBattekiTrainingDialog::PickUpTrainingKind(list, n);
    return std::vector<int32_t>(list, list + n);
}

// A plain training: leadership +2 at rate 50.
constexpr STrainingEntry kPlain{0, 2, -1, 50};

}  // namespace

class CBattekiTrainingTest : public CBattekiLifeTest {};

// Trainings 0..5 have grades 0..5: the officer's type and the trainings he has had pick grades 0..2 or
// 3..5; a training he has had is not offered again.
TEST_F(CBattekiTrainingTest, GradesByTypeAndTrainingsHad) {
    for (int32_t t = 0; t < 6; ++t) {
        PutTraining(t, t, {kPlain});
    }
    struct SCase {
        int32_t nType;
        std::vector<int32_t> had;
        std::vector<int32_t> offered;
    };
    const SCase cases[] = {
        {0, {}, {0, 1, 2}},      {0, {20}, {3, 4, 5}},    {0, {20, 21}, {0, 1, 2}}, {1, {}, {3, 4, 5}},
        {1, {20}, {0, 1, 2}},    {1, {20, 21}, {3, 4, 5}}, {2, {}, {0, 1, 2}},      {2, {20}, {0, 1, 2}},
        {0, {1, 4}, {0, 2}},     {1, {4}, {0, 1, 2}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.nType << " had " << c.had.size());
        pcLife()->SetType(c.nType);
        for (uint32_t k = 0; k < 3; ++k) {
            pcLife()->SetTraining(k, k < c.had.size() ? c.had[k] : -1);
        }
        EXPECT_EQ(Offered(), c.offered);
    }
}

// Skills 18 and 19 need base intelligence of P611 - 10; a training with nothing left to gain, or with
// a sure entry that can no longer succeed, is not offered.
TEST_F(CBattekiTrainingTest, WiseSkillsAndTrainingsWithoutAGain) {
    SetParam(611, 60);
    PutTraining(0, 0, {{4, 0, 18, 40}, kPlain});
    PutTraining(1, 0, {{4, 0, 19, 40}});
    PutTraining(2, 0, {{4, 0, 3, 40}});
    // Leadership 85 + 10 passes 90: every entry fails for sure.
    PutTraining(3, 0, {{0, 10, -1, 40}});
    // A sure entry (rate 100) that fails for sure refuses the training though another could pass.
    PutTraining(4, 0, {{0, 10, -1, 100}, {1, 2, -1, 30}});
    Person(kOfficer).Abilities(85, 50, 49, 50);
    EXPECT_EQ(Offered(), (std::vector<int32_t>{2}));
    Person(kOfficer).Abilities(85, 50, 50, 50);
    EXPECT_EQ(Offered(), (std::vector<int32_t>{0, 1, 2}));
    // A skill he has counts as a gain no more.
    Person(kOfficer).Skill(3, 1);
    EXPECT_EQ(Offered(), (std::vector<int32_t>{0, 1}));
}

// Six of the eligible: two of group C (grades 2, 5), two of B (1, 4), two of A (0, 3), each group
// standing in for the one above it when empty; positions 0 and 1 go on with group A when C and B are
// both empty, and the offer ends when no group is left. Never a training twice.
TEST_F(CBattekiTrainingTest, SixFromTheirGroups) {
    struct SCase {
        const char* pszName;
        std::vector<int32_t> grades;  // of trainings 0, 1, ...
        std::array<int32_t, 3> perGroup;  // offered of A, B, C
    };
    const SCase cases[] = {
        {"three of each", {0, 3, 0, 1, 4, 1, 2, 5, 2}, {2, 2, 2}},
        {"only group A", {0, 0, 3, 0}, {4, 0, 0}},
        {"one of C, six of A", {2, 0, 0, 0, 0, 0, 0}, {5, 0, 1}},
        {"B empty", {2, 2, 2, 0}, {1, 0, 2}},
        {"B and A empty", {2, 5, 2}, {0, 0, 2}},
        {"one of B, A empty", {4, 2, 2, 2}, {0, 1, 2}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        for (int32_t t = 0; t < 10; ++t) {
            PutTraining(t, t < static_cast<int32_t>(c.grades.size()) ? c.grades[t] % 3 : -1, {kPlain});
        }
        int32_t list[50];
        int32_t n = 0;
        CSelectBattekiTrainingDialog::PickUpTrainingKind(list, n);
        CSelectBattekiTrainingDialog::SelectTrainingKind(list, n);
        const std::vector<int32_t> offered(list, list + n);
        std::array<int32_t, 3> perGroup = {};
        for (const int32_t t : offered) {
            ++perGroup[c.grades[t] % 3];
        }
        EXPECT_EQ(perGroup, c.perGroup);
        EXPECT_EQ(std::set<int32_t>(offered.begin(), offered.end()).size(), offered.size());
    }
}

// The step asks nothing with three trainings had or on an expedition; with nothing eligible the
// adviser's announcement stands alone: no dialog opens (it could not be closed) and the turn goes on.
TEST_F(CBattekiTrainingTest, TheChoiceStepAndNothingToOffer) {
    for (uint32_t k = 0; k < 3; ++k) {
        pcLife()->SetTraining(k, 40 + static_cast<int32_t>(k));
    }
    StartBattekiTraining(pcPlayer());
    pcLife()->SetTraining(2, -1);
    StartedAgo(1);
    StartBattekiTraining(pcPlayer());
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(JournalNames().empty());

    pcLife()->SetStartTurn(CBattekiPerson::kNoStartTurn);
    StartBattekiTraining(pcPlayer());
    EXPECT_EQ(Messages(), (std::vector<int32_t>{11139}));
    EXPECT_EQ(JournalNames(), (std::vector<std::string>{"CSelectBattekiTrainingCtrl::NoTraining"}));
    EXPECT_EQ(pcLife()->nGetTrainingCount(), 2);
    // Another force's turn asks nothing.
    AddRealm(1, 1, 1, 6);
    Rebuild();
    EXPECT_FALSE(CSelectBattekiTrainingCtrl::IsDoCommand(pcForce(1)));
    // The choice goes into the next slot.
    CSelectBattekiTrainingCtrl::PostProcess(SBattekiTrainingParam{0, 7});
    EXPECT_EQ(pcLife()->eGetTraining(2), 7);
}

// The successes: each entry by a keyed draw against its rate, then the first by rate that can still
// succeed until two have; an entry that cannot succeed never does.
TEST_F(CBattekiTrainingTest, SuccessesWithTheirGuarantee) {
    struct SCase {
        const char* pszName;
        std::vector<STrainingEntry> entries;
        int32_t nLeadership;
        std::array<int32_t, 4> flags;  // by rate, highest first
    };
    const SCase cases[] = {
        {"all rates 0", {{0, 2, -1, 0}, {1, 2, -1, 0}, {2, 2, -1, 0}, {3, 2, -1, 0}}, 50, {1, 1, 0, 0}},
        {"all rates 100", {{0, 2, -1, 100}, {1, 2, -1, 100}, {2, 2, -1, 100}, {3, 2, -1, 100}}, 50, {1, 1, 1, 1}},
        {"the surest cannot succeed", {{0, 10, -1, 100}, {1, 2, -1, 0}, {2, 2, -1, 0}}, 85, {0, 1, 1, 0}},
        {"one entry", {{1, 2, -1, 0}}, 50, {1, 0, 0, 0}},
        {"a skill he has", {{4, 0, 3, 100}, {1, 2, -1, 0}}, 50, {0, 1, 0, 0}},
    };
    Person(kOfficer).Skill(3, 1);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        PutTraining(9, 0, {});
        SBattekiTrainingSaveData* r = g_GameData.cGetBattekiTrainingElement()->pGetRecord(9);
        for (uint32_t k = 0; k < c.entries.size(); ++k) {
            SetRawField(r->aby, SBattekiTrainingSaveData::kKind[k], c.entries[k].nKind);
            SetRawField(r->aby, SBattekiTrainingSaveData::kBonus[k], c.entries[k].nBonus);
            SetRawField(r->aby, SBattekiTrainingSaveData::kSkill[k], c.entries[k].nSkill);
            SetRawField(r->aby, SBattekiTrainingSaveData::kRate[k], c.entries[k].nRate);
        }
        Person(kOfficer).Abilities(c.nLeadership, 50, 50, 50);
        const CBattekiTraining* training = batteki::pcTraining(9);
        SBattekiTrainingTypeParam entries[4];
        training->SetTrainingParamToStruct(entries, 1);
        int32_t flags[4] = {9, 9, 9, 9};
        CheckSuccessOrFailBattekiTraining(pcLife(), training, entries, flags);
        EXPECT_EQ((std::array<int32_t, 4>{flags[0], flags[1], flags[2], flags[3]}), c.flags);
    }
}

// The senior: a serving officer of the ruler's district with the service and the ability the training
// asks (never the ruler or the adviser); nobody qualified gives 1353 for leadership and war trainings,
// 1350 for intelligence and politics ones; a training without a type has none.
TEST_F(CBattekiTrainingTest, SeniorOfTheRulersDistrict) {
    const CPerson* ruler = pcPerson(kRuler);
    SetParam(632, 5);
    SetParam(580, 60);
    for (const int32_t t : {0, 4, 15, 25}) {
        PutTraining(t, 0, {kPlain});
    }
    // Training 4 is of type 4 (leadership), 0 of type 0 (politics), 25 of type 15 (politics); 15 has
    // no type.
    EXPECT_EQ(eSelectSeniorPerson(ruler, static_cast<EBattekiTraining>(4)), 1353);
    EXPECT_EQ(eSelectSeniorPerson(ruler, static_cast<EBattekiTraining>(0)), 1350);
    EXPECT_EQ(eSelectSeniorPerson(ruler, static_cast<EBattekiTraining>(25)), 1350);
    EXPECT_EQ(eSelectSeniorPerson(ruler, static_cast<EBattekiTraining>(15)), -1);
    EXPECT_EQ(eSelectSeniorPerson(nullptr, static_cast<EBattekiTraining>(4)), -1);
    // Officer 11 leads well and has served long; 12 leads well but is new; the ruler leads best.
    Person(kRuler).Abilities(99, 99, 99, 99);
    Person(11).Abilities(80, 10, 10, 10).ShikanNen(g_GameData.nGetCurrentYear() - 10);
    Person(12).Abilities(80, 10, 10, 10).ShikanNen(g_GameData.nGetCurrentYear());
    Person(10).Abilities(10, 10, 10, 10).ShikanNen(g_GameData.nGetCurrentYear() - 10);
    EXPECT_EQ(eSelectSeniorPerson(ruler, static_cast<EBattekiTraining>(4)), 11);
    EXPECT_EQ(eSelectSeniorPerson(ruler, static_cast<EBattekiTraining>(0)), 1350);
}

// A whole training step: the last chosen training carried out, the adviser, the senior and the
// officer report, the sheet of kind 0 shows the increase, which is written into the officer.
TEST_F(CBattekiTrainingTest, TheTrainingStepAppliesTheSheetsIncrease) {
    PutTraining(8, 0, {{0, 5, -1, 100}, {3, 3, -1, 100}, {4, 0, 7, 100}, {1, 2, -1, 100}});
    PutTraining(2, 0, {kPlain});
    pcLife()->SetTraining(0, 2);
    pcLife()->SetTraining(1, 8);
    Person(kOfficer).Abilities(50, 50, 60, 50);
    DoBattekiTraining(pcPlayer());
    EXPECT_EQ(Messages(), (std::vector<int32_t>{11146, 11179, 11147}));
    const int32_t sheet = g_StandInJournal.nFind("CBattekiResultDialog::DoModal");
    ASSERT_GE(sheet, 0);
    const SStandInCall* call = g_StandInJournal.pGetCall(static_cast<uint32_t>(sheet));
    EXPECT_EQ(call->anArg[0], BATTEKI_RESULT_TRAINING);
    EXPECT_EQ(call->anArg[2], 8);
    const SStandInCall* increase = g_StandInJournal.pGetCall(static_cast<uint32_t>(sheet) + 1);
    EXPECT_EQ((std::array<int32_t, 4>{increase->anArg[0], increase->anArg[1], increase->anArg[2], increase->anArg[3]}),
              (std::array<int32_t, 4>{5, 2, 3, 0}));
    const CPerson* officer = pcOfficer();
    EXPECT_EQ(officer->nGetTousotsuBase(), 55);
    EXPECT_EQ(officer->nGetBuryokuBase(), 52);
    EXPECT_EQ(officer->nGetChiryokuBase(), 63);
    EXPECT_EQ(officer->nGetSeijiBase(), 50);
    EXPECT_TRUE(officer->IsGetSkills(static_cast<ESkill>(7)));
    // Nothing without a training chosen, on an expedition, or for another force.
    g_StandInJournal.Clear();
    StartedAgo(1);
    DoBattekiTraining(pcPlayer());
    EXPECT_EQ(g_StandInJournal.nFind("CBattekiResultDialog::DoModal"), -1);
}

// The turn the expedition starts: the third training (chosen the turn before) is carried out first,
// then the officer leaves; the choice step then asks nothing.
TEST_F(CBattekiTrainingTest, TheThirdTrainingRunsBeforeTheExpeditionStarts) {
    PutTraining(5, 0, {{1, 4, -1, 100}});
    for (uint32_t k = 0; k < 3; ++k) {
        pcLife()->SetTraining(k, k == 2 ? 5 : 1 + static_cast<int32_t>(k));
    }
    yes_no_script::PushAnswer(true);
    const CForce* force = pcPlayer();
    CNotesHeard notes;
    DoBattekiEvent(force);
    DoBattekiExpedition(force);
    DoBattekiTraining(force);
    StartBattekiExpedition(force);
    StartBattekiTraining(force);
    const int32_t sheet = g_StandInJournal.nFind("CBattekiResultDialog::DoModal");
    const int32_t start = g_StandInJournal.nFind("CBattekiExpeditionStartStartCmdDialog::DoModal");
    ASSERT_GE(sheet, 0);
    EXPECT_GT(start, sheet);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(sheet))->anArg[2], 5);
    EXPECT_EQ(pcOfficer()->nGetBuryokuBase(), 54);
    EXPECT_EQ(pcLife()->nGetStartTurn(), g_GameData.nGetCurrentTurn());
    EXPECT_EQ(nShown(11139), 0);
    // The chronicle's lines: the third training (record 5, its one entry succeeding), then the start.
    EXPECT_EQ(notes.m_Lines, (std::vector<std::string>{"batteki training 2 kind=5 successes=1",
                                                       "batteki expedition start officer=750 province=-1"}));
}

}  // namespace promotion_test

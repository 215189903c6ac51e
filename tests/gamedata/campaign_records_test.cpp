// Promotion and campaign records: the expedition, promoted-officer, training and campaign-stage
// fields, the promoted officer's abilities and skills, the training options sorted by success rate,
// the cap test of an option, and the campaign stages staying out of saves.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "game_data_fixture.h"

namespace {

using gd_test::CGameDataTest;
using SBP = SBattekiPersonSaveData;

// The officer the promoted officer stands for in these tests. The index has to name a real
// officer: 1,500 already finds none, as the last part of the abilities test shows.
constexpr int32_t kOfficer = 321;

// Each test starts from an initialised g_GameData holding one officer, one promoted officer linked
// to him and one training. The tests write record bytes directly and read them back through the
// getters, so a wrong offset, width or sign in a getter shows up as a wrong number.
class CCampaignRecordsTest : public CGameDataTest {
protected:
    void SetUp() override {
        CGameDataTest::SetUp();
        g_GameData.Initialize();
        SPersonSaveData* p = gd_test::SetPerson(g_GameData, kOfficer);
        // Four different values, so that an accessor reaching the wrong ability is noticed.
        // OptionCapTest also counts on them: its bonuses are chosen to land on 90 or 91 from these
        // bases.
        p->Set<SPersonSaveData::kTousotsuBase>(60);
        p->Set<SPersonSaveData::kBuryokuBase>(70);
        p->Set<SPersonSaveData::kChiryokuBase>(80);
        p->Set<SPersonSaveData::kSeijiBase>(90);
        m_pPerson = g_GameData.cGetBattekiPersonElement()->pcGetBattekiPerson(static_cast<EBattekiPerson>(2));
        // Only the link to the officer is set. The in-use flag stays clear, because
        // CurrentPromotedOfficerIsTheFirstInUse first expects that no promoted officer is in use.
        m_pPerson->pGetRecord()->Set<SBP::kPerson>(kOfficer);
        m_pTraining = g_GameData.cGetBattekiTrainingElement()->pcGetBattekiTraining(static_cast<EBattekiTraining>(4));
    }

    // Writes option i of the training: kind, bonus, skill, rate.
    void SetOption(uint32_t i, int32_t kind, int32_t bonus, int32_t skill, int32_t rate) {
        using T = SBattekiTrainingSaveData;
        // Each field of an option has its own descriptor, picked by i from four parallel arrays;
        // callers pass 0 to 3. The values are signed and must fit their fields, for example -8 to
        // 7 for the kind.
        uint8_t* r = m_pTraining->pGetRecord()->aby;
        SetRawField(r, T::kKind[i], kind);
        SetRawField(r, T::kBonus[i], bonus);
        SetRawField(r, T::kSkill[i], skill);
        SetRawField(r, T::kRate[i], rate);
    }

    // Both point into the tables of g_GameData, which owns the records; SetUp looks them up again
    // for each test.
    CBattekiPerson* m_pPerson = nullptr;
    CBattekiTraining* m_pTraining = nullptr;
};

TEST_F(CCampaignRecordsTest, ExpeditionAndStageFieldsAndTheirBounds) {
    CBattekiExpedition* e = g_GameData.cGetBattekiExpeditionElement()->pcGetBattekiExpedition(static_cast<EBattekiExpedition>(49));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(g_GameData.cGetBattekiExpeditionElement()->pcGetBattekiExpedition(static_cast<EBattekiExpedition>(50)), nullptr);
    uint8_t* r = e->pGetRecord()->aby;
    // The number sits in the top seven bits. The 25 bits below are all ones, so a getter taking
    // one bit too many would give 99 instead of 49.
    StoreBigEndian(r, 4, (49u << 25) | 0x01FFFFFFu);
    // The name starts at byte 1, inside the word just stored, so it has to be written after that
    // word. The fifth byte copied is the literal's terminator.
    std::memcpy(r + 1, "\x89\x93\x90\xaa", 5);
    StoreBigEndian(r + 16, 4, 0xFFFF7FFFu);  // type bits 15..12 = 0111
    for (uint32_t i = 0; i < 6; ++i) {
        StoreBigEndian(r + 20 + 4 * i, 4, i == 3 ? 1u : 0u);
    }
    // Four signed bytes, 0xFE reading as -2. Politics comes before intelligence here, unlike the
    // order in which SetUp fills the officer.
    r[44] = 5;
    r[45] = 0xFE;
    r[46] = 7;
    r[47] = 8;
    StoreBigEndian(r + 48, 4, 0xFFFFFFFFu);
    StoreBigEndian(r + 52, 4, 17u);
    // Offsets are the start of a run plus four bytes a slot: 56 + 16 is the last of five tactics,
    // 76 + 8 the last of three hisaku, and the troop arm byte follows at 88.
    StoreBigEndian(r + 56 + 16, 4, 33u);
    StoreBigEndian(r + 76 + 8, 4, 59u);
    r[88] = 200;
    EXPECT_EQ(e->eGetNumber(), 49);
    EXPECT_STREQ(e->strGetName(), "\x89\x93\x90\xaa");
    EXPECT_EQ(e->eGetType(), 7);
    // The seventh entry asks for a slot past the six province words. Reading on would give
    // 0x05FE0708, made of the ability bytes at +44, so the expected 0 proves the bound.
    const int32_t provinces[] = {0, 0, 0, 1, 0, 0, 0};
    for (uint32_t i = 0; i < 7; ++i) {
        EXPECT_EQ(e->eGetProvince(i), provinces[i]) << i;
    }
    EXPECT_EQ(e->nGetTousotsuUp(), 5);
    EXPECT_EQ(e->nGetBuryokuUp(), -2);
    EXPECT_EQ(e->nGetSeijiUp(), 7);
    EXPECT_EQ(e->nGetChiryokuUp(), 8);
    EXPECT_EQ(e->eGetSkill(0), -1);
    EXPECT_EQ(e->eGetSkill(1), 17);
    EXPECT_EQ(e->eGetSkill(2), 0);  // past the two slots: 0, not the next field
    EXPECT_EQ(e->eGetTactics(4), 33);
    EXPECT_EQ(e->eGetTactics(5), 0);
    EXPECT_EQ(e->eGetHisaku(2), 59);
    EXPECT_EQ(e->eGetHisaku(3), 0);
    EXPECT_EQ(e->eGetHeika(), 200);  // read unsigned: at or above 18, no troop arm

    CCampaignStageElement* stages = g_GameData.cGetCampaignStageElement();
    EXPECT_EQ(stages->pcGetCampaignStage(static_cast<ECampaignStage>(30)), nullptr);
    CCampaignStage* s = stages->pcGetCampaignStage(static_cast<ECampaignStage>(29));
    uint8_t* sr = s->pGetRecord()->aby;
    // The officer takes the twelve bits 24 to 13. Both neighbours are filled with ones, so a read
    // that is too wide cannot give 1234.
    StoreBigEndian(sr, 4, 0xFE000000u | (1234u << 13) | 0x1FFFu);
    sr[20] = 5;
    StoreBigEndian(sr + 24 + 16, 4, 1499u);
    // The two next-stage bytes come straight after the five joining officers. They are not zero,
    // so eGetJoinPerson(5) would pick them up if it were not bounded. 0xFF is a stored -1, which
    // differs from the 0 returned for a slot that does not exist.
    sr[44] = 14;
    sr[45] = 0xFF;
    EXPECT_EQ(s->eGetPerson(), 1234);
    EXPECT_EQ(s->nGetGrade(), 5);
    EXPECT_EQ(s->eGetJoinPerson(4), 1499);
    EXPECT_EQ(s->eGetJoinPerson(5), 0);
    EXPECT_EQ(s->eGetNextStage(0), 14);
    EXPECT_EQ(s->eGetNextStage(1), -1);
    EXPECT_EQ(s->eGetNextStage(2), 0);
    EXPECT_EQ(s->eGetObjectKind(), 5);
}

TEST_F(CCampaignRecordsTest, CampaignStagesAreNeverSavedButPromotedOfficersAre) {
    CCampaignStageElement* stages = g_GameData.cGetCampaignStageElement();
    // The table and the buffer get different fill bytes, so a copy in either direction would
    // change one of them: 0x11 appearing in the table or 0x42 in the image.
    std::memset(stages->pbyGetRecordBytes(), 0x42, CCampaignStageElement::kArrayBytes);
    std::vector<uint8_t> image(CCampaignStageElement::kArrayBytes, 0x11);
    EXPECT_EQ(stages->SaveSaveDataToMemory(image.data()), 0u);
    EXPECT_EQ(stages->LoadSaveDataFromMemory(image.data()), 0u);
    EXPECT_EQ(image, std::vector<uint8_t>(CCampaignStageElement::kArrayBytes, 0x11));
    EXPECT_EQ(stages->pbyGetRecordBytes()[100], 0x42);
    EXPECT_EQ(stages->uiGetImageBytes(), 0u);

    // The promotion tables are image blocks of their whole arrays.
    EXPECT_EQ(g_GameData.cGetBattekiPersonElement()->uiGetImageBytes(), 1'600u);
    // 5,400 bytes over 50 expeditions is 108 bytes a record.
    EXPECT_EQ(g_GameData.cGetBattekiExpeditionElement()->uiGetImageBytes(), 5'400u);
    EXPECT_EQ(g_GameData.cGetBattekiTrainingElement()->uiGetImageBytes(), 2'600u);
}

TEST_F(CCampaignRecordsTest, CurrentPromotedOfficerIsTheFirstInUse) {
    CBattekiPersonElement* table = g_GameData.cGetBattekiPersonElement();
    EXPECT_EQ(table->eGetValidBattekiPerson(), -1);
    // Record 7 is marked before record 4, so the answer 4 shows that the lowest index wins and not
    // the first one marked.
    table->pGetRecord(7)->Set<SBP::kActive>(1);
    table->pGetRecord(4)->Set<SBP::kActive>(1);
    EXPECT_EQ(table->eGetValidBattekiPerson(), 4);
    // Other bits of the word do not count.
    table->pGetRecord(4)->Set<SBP::kActive>(0);
    // Record 1 gets every bit of its first word except bit 26, the in-use flag. It lies before
    // record 7, so a search testing the whole word would answer 1.
    StoreBigEndian(table->pGetRecord(1)->aby, 4, ~(1u << 26));
    EXPECT_EQ(table->eGetValidBattekiPerson(), 7);

    // The end of a promotion clears the use and the trainings, nothing else.
    CBattekiPerson* p = table->pcGetBattekiPerson(static_cast<EBattekiPerson>(7));
    // The officer and the event are set so that Clear has something to leave alone, and the
    // training so that it has something to wipe.
    p->pGetRecord()->Set<SBP::kPerson>(kOfficer);
    p->SetTraining(0, 3);
    p->SetEvent(0, 9);
    p->Clear();
    EXPECT_FALSE(p->IsActive());
    EXPECT_EQ(p->nGetTrainingCount(), 0);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(p->eGetTraining(i), -1);
    }
    EXPECT_EQ(p->eGetEvent(0), 9);
    EXPECT_EQ(p->eGetPerson(), kOfficer);
    // Record 7 was the last one in use, so the search finds nothing again, although record 1 still
    // has its other bits set.
    EXPECT_EQ(table->eGetValidBattekiPerson(), -1);
}

TEST_F(CCampaignRecordsTest, PromotedOfficerFieldsSettersAndTrainingCount) {
    // The count stops at the first -1 and ignores what follows: {-1, 4, 5} gives 0 and {0, -1, 5}
    // gives 1. Training 0 is a real entry and counts.
    const struct {
        int32_t an[3];
        int32_t nCount;
    } counts[] = {
        {{-1, -1, -1}, 0}, {{-1, 4, 5}, 0}, {{0, -1, 5}, 1}, {{0, 49, -1}, 2}, {{1, 2, 3}, 3},
    };
    for (const auto& c : counts) {
        for (uint32_t i = 0; i < 3; ++i) {
            m_pPerson->SetTraining(i, c.an[i]);
        }
        EXPECT_EQ(m_pPerson->nGetTrainingCount(), c.nCount) << c.an[0] << "," << c.an[1] << "," << c.an[2];
    }

    // Setters: what each stores for a value, through slot 1 of each run.
    enum ERun { SKILLS, TRAINING, EVENT, TACTICS };
    // -1 means none and is stored as it is, while anything lower becomes 0, not -1. Values too
    // high are cut to the top of the range: 1 for a skill flag, 49 for trainings and events, 254
    // for tactics.
    const struct {
        ERun eRun;
        int32_t nIn;
        int32_t nStored;
    } cases[] = {
        {SKILLS, 5, 1},     {SKILLS, -1, -1},     {SKILLS, -2, 0},    {TRAINING, -1, -1}, {TRAINING, 50, 49}, {TRAINING, -2, 0},
        {EVENT, -1, -1},    {EVENT, 70, 49},      {EVENT, -2, 0},     {TACTICS, -1, -1},  {TACTICS, 255, 254},
        {TACTICS, -5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "run " << c.eRun << " value " << c.nIn);
        int32_t stored = 0;
        switch (c.eRun) {
        case SKILLS: m_pPerson->SetSkills(1, c.nIn); stored = m_pPerson->eGetSkills(1); break;
        case TRAINING: m_pPerson->SetTraining(1, c.nIn); stored = m_pPerson->eGetTraining(1); break;
        case EVENT: m_pPerson->SetEvent(1, c.nIn); stored = m_pPerson->eGetEvent(1); break;
        case TACTICS: m_pPerson->SetTactics(1, c.nIn); stored = m_pPerson->eGetTactics(1); break;
        }
        EXPECT_EQ(stored, c.nStored);
    }
    // An index past a run is ignored by the setters and reads 0.
    const std::vector<uint8_t> before(m_pPerson->pGetRecord()->aby, m_pPerson->pGetRecord()->aby + 160);
    // Each index is one past the end of its run, where an unchecked write would fall into other
    // bytes of the record. Comparing 160 bytes catches that wherever it lands.
    m_pPerson->SetSkills(20, 1);
    m_pPerson->SetTraining(3, 7);
    m_pPerson->SetEvent(3, 7);
    m_pPerson->SetTactics(5, 7);
    EXPECT_EQ(std::vector<uint8_t>(m_pPerson->pGetRecord()->aby, m_pPerson->pGetRecord()->aby + 160), before);
    EXPECT_EQ(m_pPerson->eGetSkills(20), 0);
    EXPECT_EQ(m_pPerson->eGetTactics(5), 0);

    // The packed word 0, +8 and +140 fields.
    uint8_t* r = m_pPerson->pGetRecord()->aby;
    // From the top: number in five bits, the in-use bit, officer in twelve bits from bit 14, and
    // from bit 6 a signed byte that is recorded parameter 0. Parameters 1 to 3 are the signed
    // bytes at +4 to +6, and index 4 reads 0.
    StoreBigEndian(r, 4, (9u << 27) | (1u << 26) | (1499u << 14) | (0xFFu << 6));
    r[4] = 12;
    r[5] = 0xF0;
    r[6] = 100;
    // The value reaches down to bit 23, so it straddles two bytes; the top byte alone would read
    // 127.
    StoreBigEndian(r + 8, 4, 254u << 23);
    StoreBigEndian(r + 104, 2, 0xFFFF);
    // The troop bits are the six bits 21 to 16. Bits 23 and 22 above them are ones, so reading a
    // full byte would give 0xEA instead of 0x2A.
    StoreBigEndian(r + 140, 4, (2u << 29) | (0x2Au << 16) | 0x00C0FFFFu);
    EXPECT_EQ(m_pPerson->eGetNumber(), 9);
    EXPECT_TRUE(m_pPerson->IsActive());
    EXPECT_EQ(m_pPerson->eGetPerson(), 1499);
    const int32_t recorded[] = {-1, 12, -16, 100, 0};
    for (uint32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(m_pPerson->nGetRecordedParam(i), recorded[i]) << i;
    }
    EXPECT_EQ(m_pPerson->eGetTactic(), 254);
    EXPECT_EQ(m_pPerson->nGetStartTurn(), -1);
    EXPECT_EQ(m_pPerson->eGetType(), 2);
    EXPECT_EQ(m_pPerson->nGetForeignerHeikaBits(), 0x2A);
}

TEST_F(CCampaignRecordsTest, PromotedOfficerAbilitiesAndSkillsGoThroughTheOfficer) {
    EXPECT_EQ(m_pPerson->nGetTousotsu(), 60);
    EXPECT_EQ(m_pPerson->nGetBuryoku(), 70);
    EXPECT_EQ(m_pPerson->nGetChiryoku(), 80);
    EXPECT_EQ(m_pPerson->nGetSeiji(), 90);
    const struct {
        int32_t nIn;
        int32_t nStored;
    } clamps[] = {{0, 1}, {-40, 1}, {1, 1}, {55, 55}, {100, 100}, {101, 100}, {127, 100}};
    // The results are read from the officer's own record and not through the promoted officer's
    // getters, which shows that the setters change the officer himself. They keep each ability
    // within 1 to 100.
    const SPersonSaveData* record = g_GameData.cGetPersonElement()->pGetRecord(kOfficer);
    for (const auto& c : clamps) {
        m_pPerson->SetTousotsu(c.nIn);
        m_pPerson->SetBuryoku(c.nIn);
        m_pPerson->SetChiryoku(c.nIn);
        m_pPerson->SetSeiji(c.nIn);
        EXPECT_EQ(record->nGet<SPersonSaveData::kTousotsuBase>(), c.nStored) << c.nIn;
        EXPECT_EQ(record->nGet<SPersonSaveData::kBuryokuBase>(), c.nStored) << c.nIn;
        EXPECT_EQ(record->nGet<SPersonSaveData::kChiryokuBase>(), c.nStored) << c.nIn;
        EXPECT_EQ(record->nGet<SPersonSaveData::kSeijiBase>(), c.nStored) << c.nIn;
    }

    // Skills: the promotion's own word, else the officer's.
    g_GameData.cGetPersonElement()->pGetRecord(kOfficer)->SetAt<SPersonSaveData::kSkill>(6, 1);
    // Skill 3 is set only in the promotion and skill 6 only on the officer, so each source is
    // tested alone; skill 4 is in neither.
    m_pPerson->SetSkills(3, 1);
    EXPECT_TRUE(m_pPerson->IsGetSkills(static_cast<ESkill>(3)));
    EXPECT_TRUE(m_pPerson->IsGetSkills(static_cast<ESkill>(6)));
    EXPECT_FALSE(m_pPerson->IsGetSkills(static_cast<ESkill>(4)));

    // Without an officer: -1 abilities, no skills, setters change nothing.
    const std::vector<uint8_t> before(g_GameData.cGetPersonElement()->pbyGetRecordBytes(),
                                      g_GameData.cGetPersonElement()->pbyGetRecordBytes() + CPersonElement::kArrayBytes);
    // No officer, the first index past the table, and the highest positive value a signed
    // twelve-bit field can hold.
    for (int32_t none : {-1, 1500, 2047}) {
        m_pPerson->pGetRecord()->Set<SBP::kPerson>(none);
        EXPECT_EQ(m_pPerson->pcGetPerson(), nullptr);
        EXPECT_EQ(m_pPerson->nGetTousotsu(), -1);
        EXPECT_EQ(m_pPerson->nGetBuryoku(), -1);
        EXPECT_EQ(m_pPerson->nGetChiryoku(), -1);
        EXPECT_EQ(m_pPerson->nGetSeiji(), -1);
        // Skill 3 is still set in the promotion's own words, yet the answer is no: without an
        // officer those words do not count either.
        EXPECT_FALSE(m_pPerson->IsGetSkills(static_cast<ESkill>(3)));
        m_pPerson->SetTousotsu(50);
        m_pPerson->SetSeiji(50);
    }
    EXPECT_EQ(std::vector<uint8_t>(g_GameData.cGetPersonElement()->pbyGetRecordBytes(),
                                   g_GameData.cGetPersonElement()->pbyGetRecordBytes() + CPersonElement::kArrayBytes),
              before);
}

TEST_F(CCampaignRecordsTest, TrainingOptionsDecodeAndSortStablyByRate) {
    // Every field at its extreme, so that neighbouring fields would spill into each other.
    SetOption(0, -8, -128, 31, 127);
    // Together with option 0 this covers both ends of each range: -8 to 7 for the kind, -128 to
    // 127 for bonus and rate, -32 to 31 for the skill. Options 2 and 3 share rate 50 to test the
    // order of equals.
    SetOption(1, 7, 127, -32, -128);
    SetOption(2, 4, -1, -1, 50);
    SetOption(3, 3, 10, 19, 50);
    StoreBigEndian(m_pTraining->pGetRecord()->aby + 16, 4,
                   (uiLoadBigEndian(m_pTraining->pGetRecord()->aby + 16, 4) & ~0xF000u) | (5u << 12));
    EXPECT_EQ(m_pTraining->nGetCategory(), 5);
    // Index 4 is past the four options, and the getters differ there: kind and bonus answer -1,
    // skill and rate 0.
    const int32_t kinds[] = {-8, 7, 4, 3, -1, -1};
    const int32_t bonuses[] = {-128, 127, -1, 10, -1};
    const int32_t skills[] = {31, -32, -1, 19, 0};
    const int32_t rates[] = {127, -128, 50, 50, 0};
    for (int32_t i = 0; i < 5; ++i) {
        const auto index = static_cast<EBATTEKI_TRAINING_INDEX>(i);
        EXPECT_EQ(m_pTraining->eGetTrainingKind(index), kinds[i]) << i;
        EXPECT_EQ(m_pTraining->nGetAbilityBonus(index), bonuses[i]) << i;
        EXPECT_EQ(m_pTraining->eGetSkill(index), skills[i]) << i;
        EXPECT_EQ(m_pTraining->nGetSuccessRate(index), rates[i]) << i;
    }
    EXPECT_EQ(m_pTraining->eGetTrainingKind(static_cast<EBATTEKI_TRAINING_INDEX>(-1)), -1);

    SBattekiTrainingTypeParam out[4];
    // With 0 as the second argument the options come out in record order; with 1 they are sorted
    // by falling rate.
    m_pTraining->SetTrainingParamToStruct(out, 0);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(out[i].nIndex, i);
        EXPECT_EQ(out[i].nRate, rates[i]);
        EXPECT_EQ(out[i].nKind, kinds[i]);
    }
    // Sorted: 127, then the two 50s in record order, then -128; each entry keeps its option.
    m_pTraining->SetTrainingParamToStruct(out, 1);
    const int32_t order[] = {0, 2, 3, 1};
    for (int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const int32_t o = order[i];
        EXPECT_EQ(out[i].nIndex, o);
        EXPECT_EQ(out[i].nKind, kinds[o]);
        EXPECT_EQ(out[i].nBonus, bonuses[o]);
        EXPECT_EQ(out[i].nSkill, skills[o]);
        EXPECT_EQ(out[i].nRate, rates[o]);
    }
}

TEST_F(CCampaignRecordsTest, OptionCapTest) {
    // Options stored by falling success rate: place i is option i.
    // Leadership 60, war 70, intelligence 80, politics 90.
    const struct {
        // Kinds 0 to 3 are leadership, war, politics and intelligence, so 2 and 3 are swapped
        // against the order of the abilities listed above. Kind 4 teaches a skill and looks only
        // at whether he has it: a bonus of 50 changes nothing.
        int32_t nKind;
        int32_t nBonus;
        int32_t nSkill;
        bool bFail;
    } cases[] = {
        {0, 30, 0, false},  // 60 + 30 = 90: not above the cap
        {0, 31, 0, true},   // 91
        {1, 20, 0, false},  // war 70 + 20
        {1, 21, 0, true},
        {2, 0, 0, false},   // politics 90 + 0
        {2, 1, 0, true},
        {3, 11, 0, true},   // intelligence 80 + 11
        {3, 10, 0, false},
        {4, 50, 6, true},   // a skill he has
        {4, 50, 7, false},  // a skill he lacks
        {5, 100, 0, false}, // no such kind
        {-1, 100, 0, false},
    };
    g_GameData.cGetPersonElement()->pGetRecord(kOfficer)->SetAt<SPersonSaveData::kSkill>(6, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.nKind << " bonus " << c.nBonus);
        // Each case is tried in all four places. The other options get kind 9, which has no cap,
        // and the rates 80, 70, 60, 50 already fall, so sorting leaves each option at its own
        // index.
        for (uint32_t place = 0; place < 4; ++place) {
            for (uint32_t i = 0; i < 4; ++i) {
                SetOption(i, i == place ? c.nKind : 9, i == place ? c.nBonus : 0, i == place ? c.nSkill : 0,
                          80 - static_cast<int32_t>(i) * 10);
            }
            EXPECT_EQ(m_pTraining->IsAbsolutelyFail(m_pPerson, static_cast<EBATTEKI_TRAINING_INDEX>(place)), c.bFail)
                << "place " << place;
        }
    }

    // An ability of 0 or less never fails; nor does an index outside the four options, where the
    // record holds no bonus to read; without a promoted officer every option fails.
    SetOption(0, 0, 100, 0, 90);
    // The bonus of 100 would pass the cap from either base, 0 + 100 or -5 + 100, so the false
    // answers come from the rule on the ability alone.
    g_GameData.cGetPersonElement()->pGetRecord(kOfficer)->Set<SPersonSaveData::kTousotsuBase>(0);
    EXPECT_FALSE(m_pTraining->IsAbsolutelyFail(m_pPerson, static_cast<EBATTEKI_TRAINING_INDEX>(0)));
    g_GameData.cGetPersonElement()->pGetRecord(kOfficer)->Set<SPersonSaveData::kTousotsuBase>(-5);
    EXPECT_FALSE(m_pTraining->IsAbsolutelyFail(m_pPerson, static_cast<EBATTEKI_TRAINING_INDEX>(0)));
    // With leadership at 99, option 0 would fail, so an outside index wrongly brought back to 0
    // would be noticed. The last index is the lowest int, written as a subtraction because its
    // positive counterpart does not fit an int.
    g_GameData.cGetPersonElement()->pGetRecord(kOfficer)->Set<SPersonSaveData::kTousotsuBase>(99);
    for (int32_t outside : {4, 5, 100, -1, -2147483647 - 1}) {
        EXPECT_FALSE(m_pTraining->IsAbsolutelyFail(m_pPerson, static_cast<EBATTEKI_TRAINING_INDEX>(outside))) << outside;
    }
    EXPECT_TRUE(m_pTraining->IsAbsolutelyFail(nullptr, static_cast<EBATTEKI_TRAINING_INDEX>(0)));
    // Index 7 would give false with an officer present, so the missing officer is decided before
    // the index.
    EXPECT_TRUE(m_pTraining->IsAbsolutelyFail(nullptr, static_cast<EBATTEKI_TRAINING_INDEX>(7)));

    // Options out of rate order: the kind comes from the sorted place, the bonus from the record's
    // option at that index. Option 1 (leadership, rate 90) sorts to place 0; option 0's bonus of 40
    // is added: 60 + 40 > 90, while option 1's own bonus (0) would not fail.
    g_GameData.cGetPersonElement()->pGetRecord(kOfficer)->Set<SPersonSaveData::kTousotsuBase>(60);
    // Leadership has to be back at 60 here: with the 99 left from the checks above, even a bonus
    // of 0 would be over the cap and the two options could not be told apart.
    SetOption(0, 9, 40, 0, 10);
    SetOption(1, 0, 0, 0, 90);
    SetOption(2, 9, 0, 0, 5);
    SetOption(3, 9, 0, 0, 1);
    EXPECT_TRUE(m_pTraining->IsAbsolutelyFail(m_pPerson, static_cast<EBATTEKI_TRAINING_INDEX>(0)));
}

}  // namespace

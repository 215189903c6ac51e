// The sample's promoted-officer content (see sample_promotion.h): the values and records that let the
// player's force of a sample game be offered a promotion in its first turns and take the promoted
// officer through his trainings and expedition.
#include "content_builder/sample_promotion.h"

#include <cstdint>
#include <iterator>

#include "content_builder/sample_records.h"
#include "gamedata/batteki_expedition.h"
#include "gamedata/batteki_training.h"
#include "gamedata/person.h"

namespace content_builder {

namespace {

constexpr SAdjustParamValue kPromotionAdjustParams[] = {
    {559, 3},    // expedition growth at or above which the result panel says "medium rise"
    {560, 6},    // expedition growth above which it says "large rise"
    {569, 1},    // turns after the last promotion before the next can be offered
    {570, 10},   // promotion chance factor (times the missing officers and the turns waited)
    {571, 10},   // second promotion chance factor
    {572, 2},    // special candidate: cities divisor of the chance
    {573, 0},    // special candidate: officers below which the chance grows
    {574, 10},   // special candidate: least chance in percent
    {575, 30},   // special candidate: most chance in percent
    {576, 60},   // candidate talk: best ability above which it is praised
    {577, 45},   // candidate talk: second ability above which both are praised
    {578, 180},  // candidate talk: sum of abilities below which he is called raw
    {580, 60},   // training senior: least ability in the trained column
    {581, 3},    // expedition rise in percent of an ability below 70
    {582, 2},    // expedition rise in percent of an ability from 70
    {583, 1},    // expedition rise in percent of an ability from 85
    {594, 40},   // expedition, elapsed 2: chance in percent of an event of type 1
    {595, 30},   // expedition, elapsed 4: chance of an event of type 2
    {596, 50},   // expedition, elapsed 4: chance of type 0 rather than 1 otherwise
    {597, 30},   // expedition, elapsed 6: chance of an event of type 2
    {598, 50},   // expedition, elapsed 6: chance of type 1 rather than 0 otherwise
    {599, 50},   // expedition: chance in percent of the teaching encounter
    {600, 100},  // expedition: chance in percent that it goes on after the second event (always)
    {601, 3},    // encounter: rise of the teacher's first ability
    {602, 2},    // encounter: rise of his second ability
    {603, 2},    // encounter: most extra rise drawn
    {611, 70},   // intelligence the wise skills need (ten less to be offered them)
    {613, 240},  // biography: ability sum of the first career kind
    {614, 85},   // biography: best ability of the second career kind
    {615, 75},   // biography: second ability of the third career kind
    {632, 5},    // training senior: least years of service
    {910, 50},   // expedition: chance in percent of learning fewer plans
};

constexpr bool isPromotionTableAscending()
{
    for (size_t i = 1; i < std::size(kPromotionAdjustParams); ++i) {
        if (kPromotionAdjustParams[i - 1].uiParam >= kPromotionAdjustParams[i].uiParam) {
            return false;
        }
    }
    return true;
}
static_assert(isPromotionTableAscending(), "each parameter once, in ascending order");

// The two instructors of the promotion's candidate talk and the trainings' fall-back seniors.
struct SPromotionInstructor {
    int32_t nNumber;
    const char* pszSei;
    const char* pszMei;
    int32_t nSex;
};
// Invented names (Shift-JIS): "Kurogane Shizuka" the civil instructor, "Arata Gen" the martial one.
constexpr SPromotionInstructor kPromotionInstructors[] = {
    {1350, "\x8d\x95\x8b\xe0", "\x90\xc3", 1},
    {1353, "\x8d\x72\x93\x63", "\x8c\xb9", 0},
};
constexpr int32_t kPromotionInstructorBirth = 150;
constexpr int32_t kPromotionInstructorAbility = 80;

// Training entries by rule: kinds 0 leadership, 1 war, 2 politics, 3 intelligence, 4 a skill.
constexpr int32_t kPromotionTrainingNum = 18;
constexpr int32_t kPromotionEventNum = 12;
// The trainings' names by place (剣術、槍術、弓術、馬術、兵法、軍略、政務、算術、書道、礼法、水練、築城、医術、弁舌、商才、農耕、詩文、天文)
// and the expeditions' by number (討賊、治水、開墾、護送、視察、遊学、交易、巡礼、修行、探索、救援、鎮撫).
constexpr const char* kTrainingNames[] = {
    "\x8c\x95\x8f\x70", "\x91\x84\x8f\x70", "\x8b\x7c\x8f\x70", "\x94\x6e\x8f\x70", "\x95\xba\x96\x40",
    "\x8c\x52\x97\xaa", "\x90\xad\x96\xb1", "\x8e\x5a\x8f\x70", "\x8f\x91\x93\xb9", "\x97\xe7\x96\x40",
    "\x90\x85\x97\xfb", "\x92\x7a\x8f\xe9", "\x88\xe3\x8f\x70", "\x95\xd9\x90\xe3", "\x8f\xa4\x8d\xcb",
    "\x94\x5f\x8d\x6b", "\x8e\x8d\x95\xb6", "\x93\x56\x95\xb6"
};
constexpr const char* kExpeditionNames[] = {
    "\x93\xa2\x91\xaf", "\x8e\xa1\x90\x85", "\x8a\x4a\x8d\xa4", "\x8c\xec\x91\x97", "\x8e\x8b\x8e\x40",
    "\x97\x56\x8a\x77", "\x8c\xf0\x88\xd5", "\x8f\x84\x97\xe7", "\x8f\x43\x8d\x73", "\x92\x54\x8d\xf5",
    "\x8b\x7e\x89\x87", "\x92\xc1\x95\x8f"
};
constexpr int32_t kPromotionSkillKind = 4;
constexpr int32_t kPromotionNoHeika = 0xFF;

void FillPromotionSlots(CScenarioBuilder& builder)
{
    using S = SPersonSaveData;
    for (int32_t p = 750; p <= 785; ++p) {
        builder.EditRecord<S>(DATA_KIND_PERSON, static_cast<uint32_t>(p), [](S& r) { r.Set<S::kMibun>(kMibunShibou); });
    }
    for (const SPromotionInstructor& in : kPromotionInstructors) {
        builder.EditRecord<S>(DATA_KIND_PERSON, static_cast<uint32_t>(in.nNumber), [&](S& r) {
            PutText(r.pbyGet<S::kSeiName>(), S::kSeiName.uiLength, in.pszSei);
            PutText(r.pbyGet<S::kMeiName>(), S::kMeiName.uiLength, in.pszMei);
            r.Set<S::kSex>(in.nSex);
            r.Set<S::kFace>(in.nNumber);
            r.Set<S::kBirthYear>(kPromotionInstructorBirth);
            r.Set<S::kDebutYear>(kPromotionInstructorBirth + kDebutAge);
            r.Set<S::kDeathYear>(kPromotionInstructorBirth + 90);
            r.Set<S::kTousotsuBase>(kPromotionInstructorAbility);
            r.Set<S::kBuryokuBase>(kPromotionInstructorAbility);
            r.Set<S::kChiryokuBase>(kPromotionInstructorAbility);
            r.Set<S::kSeijiBase>(kPromotionInstructorAbility);
            r.Set<S::kMibun>(kMibunOutOfPlay);
        });
    }
}

// The place of training t among the sample's trainings, or -1: the trainings that have a senior's
// kind (0..14 and 25..39; the others are carried out by nobody) from the first on.
int32_t nPromotionTrainingPlace(int32_t t)
{
    const int32_t place = t <= 14 ? t : (t >= 25 && t <= 39 ? t - 10 : -1);
    return place < kPromotionTrainingNum ? place : -1;
}

// The place-th training: grade place / 3 (three trainings of each grade 0..5), named from
// kTrainingNames, entries on two abilities and a skill with rates that fall with the grade.
void FillPromotionTrainings(CScenarioBuilder& builder)
{
    using S = SBattekiTrainingSaveData;
    builder.EditAllRecords<S>(DATA_KIND_BATTEKI_TRAINING, [](S& r, uint32_t slot) {
        const int32_t t = static_cast<int32_t>(slot);
        r = S{};
        r.Set<S::kNumber>(t);
        for (uint32_t k = 0; k < CBattekiTraining::kOptionNum; ++k) {
            SetRawField(r.aby, S::kKind[k], -1);
            SetRawField(r.aby, S::kSkill[k], -1);
        }
        const int32_t place = nPromotionTrainingPlace(t);
        if (place < 0) {
            r.Set<S::kCategory>(-1);
            return;
        }
        PutText(r.pbyGet<S::kName>(), S::kName.uiLength, kTrainingNames[place]);
        const int32_t grade = place / 3;
        r.Set<S::kCategory>(grade);
        const int32_t first = t % 4;
        const int32_t second = (t + 1) % 4;
        const int32_t entries[3][4] = {
            {first, 3 + grade % 3, -1, 70 - 5 * grade},
            {second, 2 + t % 3, -1, 55 - 5 * grade},
            {kPromotionSkillKind, 0, t % 18, 40 - 4 * grade},
        };
        for (uint32_t k = 0; k < 3; ++k) {
            SetRawField(r.aby, S::kKind[k], entries[k][0]);
            SetRawField(r.aby, S::kBonus[k], entries[k][1]);
            SetRawField(r.aby, S::kSkill[k], entries[k][2]);
            SetRawField(r.aby, S::kRate[k], entries[k][3]);
        }
    });
}

// Event e: type e % 3 in every province, named "Exx"; a rise on one or two abilities, a skill for
// every third, a tactic for every fourth; no plans and no troop arm.
void FillPromotionExpeditions(CScenarioBuilder& builder)
{
    using S = SBattekiExpeditionSaveData;
    builder.EditAllRecords<S>(DATA_KIND_BATTEKI_EXPEDITION, [](S& r, uint32_t slot) {
        const int32_t e = static_cast<int32_t>(slot);
        r = S{};
        r.Set<S::kNumber>(e);
        r.Set<S::kTousotsuUp>(-1);
        r.Set<S::kBuryokuUp>(-1);
        r.Set<S::kChiryokuUp>(-1);
        r.Set<S::kSeijiUp>(-1);
        FillArray<S::kSkill>(r, kNone);
        FillArray<S::kTactics>(r, kNone);
        FillArray<S::kHisaku>(r, kNone);
        r.Set<S::kHeika>(kPromotionNoHeika);
        if (e >= kPromotionEventNum) {
            return;  // no province: never chosen
        }
        PutText(r.pbyGet<S::kName>(), S::kName.uiLength, kExpeditionNames[e]);
        r.Set<S::kType>(e % 3);
        FillArray<S::kProvince>(r, 1);
        const int32_t rise = 2 + e % 3;
        switch (e % 4) {
        case 0: r.Set<S::kTousotsuUp>(rise); break;
        case 1: r.Set<S::kBuryokuUp>(rise); break;
        case 2: r.Set<S::kChiryokuUp>(rise); break;
        default: r.Set<S::kSeijiUp>(rise); break;
        }
        if (e % 2 == 0) {
            r.Set<S::kBuryokuUp>(1);
        }
        if (e % 3 == 0) {
            r.SetAt<S::kSkill>(0, 2 + e % 16);
        }
        if (e % 4 == 0) {
            r.SetAt<S::kTactics>(0, e % 20);
        }
    });
}

}  // namespace

std::span<const SAdjustParamValue> GetPromotionAdjustParamTable() { return kPromotionAdjustParams; }

void FillPromotionRecords(CScenarioBuilder& builder)
{
    FillPromotionSlots(builder);
    FillPromotionTrainings(builder);
    FillPromotionExpeditions(builder);
}

}  // namespace content_builder

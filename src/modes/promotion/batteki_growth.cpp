// An expedition event's gains: ability rises scaled by the present value, skills and a troop arm,
// secret plans for an officer with skill 18, tactics within the limit of five gains, the teaching
// encounter's gains from its officer, and the gains written into the promoted officer.
#include "modes/promotion/batteki_growth.h"

#include <algorithm>

#include "gamedata/game_data.h"
#include "modes/promotion/batteki_event.h"
#include "modes/promotion/batteki_util.h"
#include "rules/quorfunc.h"

namespace {

// Works out what one expedition event teaches the promoted officer and writes it into him in a
// separate step. The gains collect in one growth record, where -1 means nothing, and its fields
// are filled in a fixed order because later ones read earlier ones: the intelligence rise decides
// on skills, the skills decide on secret plans, and rises, skills and plans together limit the
// tactics. The teaching encounter takes its own path, with a teacher drawn from the officers in
// the same city. Random choices are keyed draws with an inclusive upper bound. Nothing reaches the
// officer until the finished record is applied.
constexpr int32_t kParamRiseLow = 581;
constexpr int32_t kParamRiseMid = 582;
constexpr int32_t kParamRiseHigh = 583;
constexpr int32_t kParamEncountFirst = 601;
constexpr int32_t kParamRiseDraw = 603;
constexpr int32_t kParamFewPlans = 910;
constexpr int32_t kHisakuNum = 60;
constexpr int32_t kPlanSlots = 5;
constexpr int32_t kTacticSlots = 5;
constexpr int32_t kEventTactics = 5;
constexpr int32_t kPlanKindRare = 2;
constexpr int32_t kRarePlansMax = 3;

// The order inside each ability pair matters: the first is raised by P601 and the second by P602,
// so {0, 1} and {1, 0} teach the same abilities by different amounts.
constexpr SBattekiEncountData kEncount[] = {
    {67, {0, 1}},  {116, {0, 1}}, {251, {0, 1}}, {109, {0, 1}}, {273, {1, 0}},
    {437, {1, 0}}, {134, {1, 0}}, {165, {2, 0}}, {194, {2, 0}}, {361, {2, 3}},
    {824, {2, 3}}, {224, {0, 2}}, {152, {0, 2}}, {417, {3, 0}}, {235, {3, 0}},
};

// The unsigned comparison rejects negative ids together with those of 60 and more, so -1 from an
// empty slot yields null here without a separate test.
const CHisaku* pcPlan(int32_t h) {
    return static_cast<uint32_t>(h) < static_cast<uint32_t>(kHisakuNum)
               ? pcBound(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h)))
               : nullptr;
}

bool IsSkill(int32_t s) { return static_cast<uint32_t>(s) < CPerson::kSkillNum; }

// The event's troop arm as the signed byte it is stored as (-1: none).
int32_t nEventHeika(const CBattekiExpedition& event) { return static_cast<int8_t>(event.eGetHeika()); }

// The officer's effective ability a (0 leadership, 1 war, 2 intelligence, 3 politics).
int32_t nEffective(const CPerson& officer, int32_t a) {
    switch (a) {
    case batteki::kNouryokuTousotsu: return officer.nGetTousotsu();
    case batteki::kNouryokuBuryoku: return officer.nGetBuryoku();
    case batteki::kNouryokuChiryoku: return officer.nGetChiryoku();
    // Any other index reads politics; BattekiExpeditionEncountGrowth has already turned away
    // values outside 0..3.
    default: return officer.nGetSeiji();
    }
}

// Whether the intelligence reaches the wise skills: effective intelligence plus the growth's
// intelligence field (-1 while no rise is set) against P611.
bool IsWiseEnough(const CPerson& officer, const SBattekiExpeditionGrowth& growth) {
    return officer.nGetChiryoku() + growth.anAbility[batteki::kNouryokuChiryoku] >= batteki::nParam(batteki::kParamWiseSkill);
}

bool IsAmongSkills(const SBattekiExpeditionGrowth& growth, int32_t s) {
    return std::find(std::begin(growth.aeSkill), std::end(growth.aeSkill), s) != std::end(growth.aeSkill);
}

// The teaching encounter's gains.
void EncountGrowth(SBattekiExpeditionGrowth* growth, const CPerson& officer, const CBattekiExpedition& event,
                   int32_t next) {
    // Must start as null, because the selection leaves a pointer that is already set alone.
    const SBattekiEncountData* entry = nullptr;
    BattekiExpeditionEncountBushouSelect(&entry);
    if (entry == nullptr) {
        return;
    }
    // The rises come first, since a gain in intelligence can lift the officer over the threshold
    // for skills 18 and 19 in the next step.
    for (int32_t j = 0; j < 2; ++j) {
        BattekiExpeditionEncountGrowth(growth, entry->aeNouryoku[j], kParamEncountFirst + j);
    }
    const CPerson* teacher = batteki::pcPersonOf(entry->ePerson);
    SetBattekiExpeditionSkill(growth, &officer, &event, teacher);
    SetBattekiExpeditionHisaku(growth, &officer, &event, next, teacher);
    growth->aeTactics[0] = teacher != nullptr ? teacher->eGetTactics() : 0;
}

// The tactics of a normal event within the limit of five gains: the secret plans beyond the limit
// dropped (the last of the list kept first), then tactics the record lacks drawn by the officer key.
void LimitAndDrawTactics(SBattekiExpeditionGrowth* growth, const CPerson& officer, const CBattekiPerson& record,
                         const CBattekiExpedition& event) {
    // Only real rises count as gains; a field of 0 takes no room in the limit.
    int32_t nA = 0;
    for (const int32_t rise : growth->anAbility) {
        nA += rise > 0 ? 1 : 0;
    }
    // The event's troop arm and skills are counted as the event lists them, even those the officer
    // already has and which were therefore not put into growth.
    int32_t nS = nEventHeika(event) != -1 ? 1 : 0;
    for (uint32_t i = 0; i < SBattekiExpeditionGrowth::kSkillNum; ++i) {
        nS += event.eGetSkill(i) != -1 ? 1 : 0;
    }
    int32_t nH = 0;
    // Runs from the last slot down, so the plans at the front are the ones dropped. With two
    // rises, two skills and three plans, the last plan gives 2 + 2 + 0 + 1 = 5 and stays; the next
    // gives 6 and is cleared, as is the first.
    for (int32_t slot = SBattekiExpeditionGrowth::kHisakuNum - 1; slot >= 0; --slot) {
        if (static_cast<uint32_t>(growth->aeHisaku[slot]) >= static_cast<uint32_t>(kHisakuNum)) {
            continue;
        }
        if (nA + nS + nH + 1 >= 6) {
            growth->aeHisaku[slot] = -1;
        } else {
            ++nH;
        }
    }
    int32_t filledEvents = 0;
    for (uint32_t k = 0; k < 3; ++k) {
        filledEvents += record.eGetEvent(k) != -1 ? 1 : 0;
    }
    int32_t filledTactics = 0;
    for (uint32_t k = 0; k < kTacticSlots; ++k) {
        filledTactics += record.eGetTactics(k) != -1 ? 1 : 0;
    }
    // A historical event grants at most one tactic. Otherwise the room shrinks with the other
    // gains: 2 rises, 2 skills and 1 plan leave 6 - 5 = 1. The value can fall below zero, in which
    // case the draw loop does not run.
    const int32_t cap = event.eGetType() == batteki::kHistoryType ? 1 : 6 - nA - nS - nH;
    // The record may hold two tactics more than its filled events: with 2 events and 3 tactics,
    // one more may be learned. The inner max keeps a record that is already ahead from giving a
    // negative number.
    int32_t t = std::min(std::max(0, filledEvents + 2 - filledTactics), cap);

    int32_t candidates[kEventTactics];
    int32_t n = 0;
    for (uint32_t i = 0; i < kEventTactics; ++i) {
        const int32_t tactic = event.eGetTactics(i);
        // An entry of -1 counts as known as long as the record has an empty tactic slot, since
        // that slot also reads -1. With all five slots filled, t is at most 3 + 2 - 5 = 0, so
        // nothing is drawn then.
        bool known = tactic == record.eGetTactic();
        for (uint32_t k = 0; k < kTacticSlots && !known; ++k) {
            known = tactic == record.eGetTactics(k);
        }
        if (!known) {
            candidates[n++] = tactic;
        }
    }
    std::fill(std::begin(growth->aeTactics), std::end(growth->aeTactics), -1);
    // There can be fewer unknown tactics than allowed ones; without this bound the loop would draw
    // from an empty list.
    t = std::min(t, n);
    const int32_t key = batteki::nOfficerKey(&officer);
    for (int32_t i = 0; i < t; ++i) {
        const int32_t r = quorfunc::RandI(n - 1, key, 0, 0, 0);
        growth->aeTactics[i] = candidates[r];
        // The last candidate takes the drawn one's place and the list shrinks, so no entry is
        // drawn twice although the key stays the same.
        candidates[r] = candidates[n - 1];
        --n;
    }
}

}  // namespace

namespace batteki {

int32_t nOfficerKey(const CPerson* officer) { return officer != nullptr ? officer->nGetFace() : 0; }

}  // namespace batteki

void BattekiExpeditionEncountBushouSelect(const SBattekiEncountData** out) {
    // A pointer that is already set is kept, so an earlier choice is not drawn again.
    if (out == nullptr || *out != nullptr) {
        return;
    }
    const CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
    const CCity* city =
        officer != nullptr ? pcBound(cGetCityElement()->pcGetCity(officer->eGetLocationCity())) : nullptr;
    if (city == nullptr) {
        return;
    }
    // Sized for the whole table, so it holds even when every listed officer stays in the city. The
    // entries point into the constant table and stay valid after the return.
    const SBattekiEncountData* found[std::size(kEncount)];
    int32_t n = 0;
    for (const SBattekiEncountData& entry : kEncount) {
        const auto p = static_cast<EPerson>(entry.ePerson);
        if (city->IsIncluded(CCity::STAYERS_GENEKI, p) || city->IsIncluded(CCity::STAYERS_ZAIYA, p)) {
            found[n++] = &entry;
        }
    }
    if (n == 0) {
        return;
    }
    *out = n == 1 ? found[0] : found[quorfunc::RandI(n - 1, batteki::nOfficerKey(officer), 0, 0, 0)];
}

void BattekiExpeditionGrowthSub(EBattekiExpedition e, SBattekiExpeditionGrowth* growth, int32_t next) {
    const CBattekiExpedition* event = pcBound(cGetBattekiExpeditionElement()->pcGetBattekiExpedition(e));
    const CBattekiPerson* record = batteki::pcValidRecord();
    const CPerson* officer = record != nullptr ? batteki::pcOfficerOf(batteki::eValid()) : nullptr;
    if (growth == nullptr || event == nullptr || officer == nullptr) {
        return;
    }
    // The encounter returns before LimitAndDrawTactics, so the limit on gains does not apply to
    // it.
    if (e == batteki::kEventDenju) {
        EncountGrowth(growth, *officer, *event, next);
        return;
    }
    const int32_t bases[4] = {event->nGetTousotsuUp(), event->nGetBuryokuUp(), event->nGetChiryokuUp(),
                              event->nGetSeijiUp()};
    // These are the record's own values, whereas the encounter measures against the officer's
    // effective abilities.
    const int32_t currents[4] = {record->nGetTousotsu(), record->nGetBuryoku(), record->nGetChiryoku(),
                                 record->nGetSeiji()};
    for (int32_t a = 0; a < 4; ++a) {
        growth->anAbility[a] = nBattekiExpeditionNormalGrowthSub(bases[a], currents[a], a);
    }
    // The order is fixed: skills read the intelligence rise set above, plans need to know whether
    // skill 18 is being learned now, and the last step counts and may clear the plans.
    SetBattekiExpeditionSkill(growth, officer, event, nullptr);
    SetBattekiExpeditionHisaku(growth, officer, event, next, nullptr);
    LimitAndDrawTactics(growth, *officer, *record, *event);
}

int32_t nBattekiExpeditionNormalGrowthSub(int32_t base, int32_t current, int32_t a) {
    // Gives 0 and not -1, so in a normal event all four fields are set and a missing rise adds
    // nothing when the intelligence test sums them.
    if (base == -1) {
        return 0;
    }
    // The key is the ability index plus one, so each of the four abilities draws with its own key.
    const int32_t r = quorfunc::RandI(batteki::nParam(kParamRiseDraw), a + 1, 0, 0, 0);
    // The rate depends on the present value in three bands: below 70, 70 to 84, and 85 and up. The
    // division drops the fraction: a base of 7 at 50 percent gives 3 before the draw is added.
    const int32_t percent = batteki::nParam(current < 70 ? kParamRiseLow : current < 85 ? kParamRiseMid : kParamRiseHigh);
    int32_t g = base * percent / 100 + r;
    // With a present value of 97 and a rise of 6 the sum is 103, so the rise is cut to 3 and the
    // ability ends at exactly 100.
    if (current + g >= 101) {
        g = 100 - current;
    }
    return g;
}

void BattekiExpeditionEncountGrowth(SBattekiExpeditionGrowth* growth, int32_t a, int32_t p) {
    const CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
    if (growth == nullptr || officer == nullptr || static_cast<uint32_t>(a) >= SBattekiExpeditionGrowth::kAbilityNum) {
        return;
    }
    int32_t g = batteki::nParam(p) + quorfunc::RandI(batteki::nParam(kParamRiseDraw), a + 1, 0, 0, 0);
    const int32_t effective = nEffective(*officer, a);
    if (effective + g > 100) {
        // An ability already past 100 through items or rank gains nothing rather than losing points.
        g = std::max(0, 100 - effective);
    }
    growth->anAbility[a] = g;
}

void SetBattekiExpeditionSkill(SBattekiExpeditionGrowth* growth, const CPerson* officer, const CBattekiExpedition* event,
                               const CPerson* teacher) {
    if (growth == nullptr || officer == nullptr || event == nullptr) {
        return;
    }
    // Counts the new skills and is also the next free slot, so they are packed from the front. The
    // slots are not cleared first, which means growth must arrive with its skills still at -1.
    uint32_t k = 0;
    for (uint32_t i = 0; i < SBattekiExpeditionGrowth::kSkillNum; ++i) {
        const int32_t s = event->eGetSkill(i);
        if (!IsSkill(s) || officer->IsGetSkills(static_cast<ESkill>(s))) {
            continue;
        }
        if ((s == batteki::kSkillHisaku || s == batteki::kSkillWise) && !IsWiseEnough(*officer, *growth)) {
            continue;
        }
        growth->aeSkill[k++] = s;
    }
    const int32_t heika = nEventHeika(*event);
    // The troop arm gives way when both skill slots were filled by new skills.
    if (k < SBattekiExpeditionGrowth::kSkillNum && heika >= 0 && heika < CBattekiExpedition::kHeikaNum) {
        growth->eHeika = heika;
    }
    // The teacher passes on skill 18 only in the teaching event, when the officer lacks it, is
    // wise enough, has not just been given it by the event itself, and a skill slot is still free.
    if (event->eGetNumber() != batteki::kEventDenju || teacher == nullptr ||
        !teacher->IsGetSkills(static_cast<ESkill>(batteki::kSkillHisaku)) ||
        officer->IsGetSkills(static_cast<ESkill>(batteki::kSkillHisaku)) || !IsWiseEnough(*officer, *growth) ||
        IsAmongSkills(*growth, batteki::kSkillHisaku) || k >= SBattekiExpeditionGrowth::kSkillNum) {
        return;
    }
    growth->aeSkill[k] = batteki::kSkillHisaku;
}

void SetBattekiExpeditionHisaku(SBattekiExpeditionGrowth* growth, const CPerson* officer,
                                const CBattekiExpedition* event, int32_t next, const CPerson* teacher) {
    const EBattekiPerson b = batteki::eValid();
    if (growth == nullptr || officer == nullptr || event == nullptr || static_cast<uint32_t>(b) >= 10u) {
        return;
    }
    // Cleared before the skill test, so an officer without skill 18 leaves with no plans whatever
    // the record held before.
    std::fill(std::begin(growth->aeHisaku), std::end(growth->aeHisaku), -1);
    // A skill 18 gained from this same event counts too, which is why the skills have to be set
    // first.
    if (!officer->IsGetSkills(static_cast<ESkill>(batteki::kSkillHisaku)) && !IsAmongSkills(*growth, batteki::kSkillHisaku)) {
        return;
    }
    bool owned[kHisakuNum] = {};
    int32_t free = kPlanSlots;
    int32_t rare = 0;
    for (uint32_t k = 0; k < kPlanSlots; ++k) {
        const int32_t h = officer->eGetHisaku(k);
        if (static_cast<uint32_t>(h) >= static_cast<uint32_t>(kHisakuNum)) {
            continue;
        }
        owned[h] = true;
        --free;
        const CHisaku* plan = pcPlan(h);
        rare += plan != nullptr && plan->eGetType() == kPlanKindRare ? 1 : 0;
    }
    // The final event and historical events may fill all free slots. Otherwise a draw from 0 to 99
    // below P910 allows 2 plans and any other draw 3, never more than are free.
    int32_t most = free;
    if (next != 1 && event->eGetType() != batteki::kHistoryType) {
        most = std::min(free, quorfunc::RandI(99, b, 0, 0, 0) < batteki::nParam(kParamFewPlans) ? 2 : 3);
    }
    int32_t offered[3];
    int32_t nOffered = 0;
    if (teacher != nullptr && teacher->IsGetSkills(static_cast<ESkill>(batteki::kSkillHisaku))) {
        // One plan at most per group: kinds 0 and 1 compete for the first place, kind 2 has the
        // second, other kinds are passed over. The comparison is strict, so on equal points the
        // plan in the earlier slot stays.
        int32_t best[2] = {-1, -1};
        for (uint32_t k = 0; k < kPlanSlots; ++k) {
            const int32_t h = teacher->eGetHisaku(k);
            const CHisaku* plan = pcPlan(h);
            if (plan == nullptr) {
                continue;
            }
            const int32_t kind = plan->eGetType();
            const int32_t group = kind == 0 || kind == 1 ? 0 : kind == kPlanKindRare ? 1 : -1;
            if (group >= 0 && (best[group] == -1 || plan->nGetPoint() > pcPlan(best[group])->nGetPoint())) {
                best[group] = h;
            }
        }
        for (const int32_t h : best) {
            if (h != -1) {
                offered[nOffered++] = h;
            }
        }
    } else {
        for (uint32_t i = 0; i < SBattekiExpeditionGrowth::kHisakuNum; ++i) {
            if (pcPlan(event->eGetHisaku(i)) != nullptr) {
                offered[nOffered++] = event->eGetHisaku(i);
            }
        }
    }
    int32_t kept[3];
    int32_t n = 0;
    for (int32_t i = 0; i < nOffered; ++i) {
        const CHisaku* plan = pcPlan(offered[i]);
        // Plans he already owns are skipped, and rare ones as well once he owns three of them.
        if (plan == nullptr || owned[offered[i]] || (plan->eGetType() == kPlanKindRare && rare >= kRarePlansMax)) {
            continue;
        }
        kept[n++] = offered[i];
    }
    // The cut comes before the shuffle, so the plans offered first are the ones kept. In a normal
    // event the shuffled order still matters, because LimitAndDrawTactics drops plans from the
    // front.
    n = std::max(0, std::min(n, most));
    BattekiShuffleBuffer(kept, static_cast<uint32_t>(n), b);
    BattekiShuffleBuffer(kept, static_cast<uint32_t>(n), b);
    for (int32_t i = 0; i < n; ++i) {
        growth->aeHisaku[i] = kept[i];
    }
}

void DoBattekiExpeditionGrowth(const SBattekiExpeditionGrowth* growth) {
    CBattekiPerson* record = batteki::pcValidRecord();
    if (growth == nullptr || record == nullptr) {
        return;
    }
    using Setter = void (CBattekiPerson::*)(int32_t);
    using Getter = int32_t (CBattekiPerson::*)() const;
    // Both tables follow the order of anAbility, and the shared index pairs each getter with its
    // setter; reordering one alone would write a rise into the wrong ability.
    constexpr Getter kGet[4] = {&CBattekiPerson::nGetTousotsu, &CBattekiPerson::nGetBuryoku,
                                &CBattekiPerson::nGetChiryoku, &CBattekiPerson::nGetSeiji};
    constexpr Setter kSet[4] = {&CBattekiPerson::SetTousotsu, &CBattekiPerson::SetBuryoku,
                                &CBattekiPerson::SetChiryoku, &CBattekiPerson::SetSeiji};
    for (uint32_t a = 0; a < 4; ++a) {
        if (growth->anAbility[a] != -1) {
            (record->*kSet[a])(std::clamp((record->*kGet[a])() + growth->anAbility[a], 1, 100));
        }
    }
    CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
    if (officer == nullptr) {
        return;
    }
    for (const int32_t s : growth->aeSkill) {
        if (s != -1 && !record->IsGetSkills(static_cast<ESkill>(s))) {
            officer->pGetRecord()->SetAt<SPersonSaveData::kSkill>(
                static_cast<uint32_t>(std::clamp(s, 0, static_cast<int32_t>(CPerson::kSkillNum) - 1)), 1);
        }
    }
    // The slot only moves forward: occupied slots are passed over, gaps between them are filled,
    // and plans that find no room among the five are lost. Entries of -1 left by the limit take up
    // no slot.
    uint32_t slot = 0;
    for (const int32_t h : growth->aeHisaku) {
        if (static_cast<uint32_t>(h) >= static_cast<uint32_t>(kHisakuNum)) {
            continue;
        }
        while (slot < kPlanSlots && officer->eGetHisaku(slot) != -1) {
            ++slot;
        }
        if (slot >= kPlanSlots) {
            break;
        }
        officer->SetHisaku(slot, static_cast<EHisaku>(h));
        ++slot;
    }
    if (growth->eHeika >= 0 && growth->eHeika < CBattekiExpedition::kHeikaNum) {
        // A negative result means the arm has no foreign counterpart, and nothing is recorded.
        // Otherwise its bit joins the mask: index 2 adds 4 and leaves the other bits as they were.
        const int32_t foreign = eGetForeignerHeikaFromHeika(growth->eHeika);
        if (foreign >= 0) {
            record->SetForeignerHeikaBits(record->nGetForeignerHeikaBits() | (1 << foreign));
        }
    }
    // Finds the first empty tactic slot and appends from there; tactics beyond the fifth slot are
    // dropped.
    uint32_t n = 0;
    while (n < kTacticSlots && record->eGetTactics(n) != -1) {
        ++n;
    }
    for (const int32_t t : growth->aeTactics) {
        if (t != -1 && n < kTacticSlots) {
            record->SetTactics(n++, t);
        }
    }
}

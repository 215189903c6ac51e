// The training step: the test, the keyed successes with their guarantee, the senior officer, the
// reports, the result sheet and the gains.
#include "modes/promotion/batteki_training_run.h"

#include <algorithm>

#include "gamedata/game_data.h"
#include "modes/promotion/batteki_event.h"
#include "modes/promotion/batteki_growth.h"
#include "modes/promotion/batteki_notes.h"
#include "modes/promotion/batteki_result.h"
#include "modes/promotion/batteki_training_select.h"
#include "modes/promotion/batteki_turn.h"
#include "modes/promotion/batteki_util.h"
#include "rules/quorfunc.h"
#include "rules/sort_func.h"

namespace {

// Carries one training from its stored choice to the officer's record. DoBasicBattekiTraining
// loads the last chosen training's entries, has a 0 or 1 flag worked out for each, notes the
// number of successes and hands the flags on. ShowBattekiTrainingResult then finds the senior,
// plays the announcement and the two reports, runs the result dialog, and only after that applies
// the increase the dialog gives back. The senior is found by turning the training into a type and
// the type into an ability column, which serves both as a filter and as a sort key. Sorting the
// seniors overwrites the sorter's temporary value of every candidate.
constexpr int32_t kParamSeniorService = 632;
constexpr int32_t kParamSeniorAbility = 580;
constexpr int32_t kSeniorMartial = 1353;
constexpr int32_t kSeniorCivil = 1350;
constexpr int32_t kGuaranteed = 2;
constexpr uint32_t kMsgTrainingAnnounce = 11146;
constexpr uint32_t kMsgSeniorReport = 11179;
constexpr uint32_t kMsgOfficerReport = 11147;
constexpr uint32_t kCaptionTrainingResult = 65;
constexpr uint32_t kDistrictPersonMax = 1500;

// A kind outside this range marks an unused entry, which is neither drawn for nor raised by the
// guarantee.
bool IsEntry(int32_t kind) { return kind >= 0 && kind <= kBattekiTrainingSkillKind; }

// The senior's type of training t (trainings 0..14 types 0..14, 25..39 types 15..29), -1 for none.
int32_t nTrainingType(int32_t t) {
    if (t >= 0 && t <= 14) {
        return t;
    }
    // The second block closes up behind the first: training 25 becomes type 15 and 39 becomes type
    // 29, while 15..24 have no type.
    return t >= 25 && t <= 39 ? t - 10 : -1;
}

// The officer-parameter column of a type: 15 leadership, 16 war, 17 intelligence, 18 politics.
int32_t nColumnOfType(int32_t type) {
    switch (type) {
    case 4: case 5: case 8: case 10: case 13: case 19: return kBattekiPPTousotsu;
    case 1: case 2: case 6: case 7: case 11: case 28: return kBattekiPPBuryoku;
    case 3: case 9: case 14: case 16: case 17: case 18: case 21: case 24: case 26: case 29: return kBattekiPPChiryoku;
    // Takes the remaining types 0, 12, 15, 20, 22, 23, 25 and 27, but also any value that is no
    // type, so a caller must turn away -1 beforehand.
    default: return kBattekiPPSeiji;
    }
}

int32_t nColumnValue(const CPerson& person, int32_t column) {
    switch (column) {
    case kBattekiPPTousotsu: return person.nGetTousotsu();
    case kBattekiPPBuryoku: return person.nGetBuryoku();
    case kBattekiPPChiryoku: return person.nGetChiryoku();
    default: return person.nGetSeiji();
    }
}

E_PERSONSORT eSecondKey(int32_t column) {
    switch (column) {
    case kBattekiPPTousotsu: return PERSONSORT_TOUSOTSU;
    case kBattekiPPBuryoku: return PERSONSORT_BURYOKU;
    case kBattekiPPChiryoku: return PERSONSORT_CHIRYOKU;
    case kBattekiPPSeiji: return PERSONSORT_SEIJI;
    // A column outside the four gives no valid key; nColumnOfType returns only those four.
    default: return static_cast<E_PERSONSORT>(-1);
    }
}

}  // namespace

void DoBattekiTraining(const CForce* force) {
    if (bCheckBattekiTraining(force)) {
        DoBasicBattekiTraining(force);
    }
}

bool bCheckBattekiTraining(const CForce* force) {
    const CForce* user = quorfunc::pGetUserForce();
    if (force == nullptr || user == nullptr || user->eGetNumber() != force->eGetNumber()) {
        return false;
    }
    const CBattekiPerson* record = batteki::pcValidRecord();
    return record != nullptr && record->nGetStartTurn() == CBattekiPerson::kNoStartTurn &&
           record->nGetTrainingCount() > 0;
}

void DoBasicBattekiTraining(const CForce* force) {
    const CBattekiPerson* record = batteki::pcValidRecord();
    // Tested again because this function can be called without bCheckBattekiTraining, and a count
    // of 0 would ask for slot -1 below.
    if (record == nullptr || record->nGetTrainingCount() == 0) {
        return;
    }
    // Trainings fill the slots from 0 upwards, so with two chosen the last one stands in slot 1.
    const EBattekiTraining t = record->eGetTraining(static_cast<uint32_t>(record->nGetTrainingCount() - 1));
    const CBattekiTraining* training = batteki::pcTraining(t);
    if (training == nullptr) {
        return;
    }
    SBattekiTrainingTypeParam entries[CBattekiTraining::kOptionNum];
    training->SetTrainingParamToStruct(entries, 1);
    // Zeroed here because the check returns early when the record has no officer, leaving later
    // flags unwritten.
    int32_t flags[CBattekiTraining::kOptionNum] = {};
    CheckSuccessOrFailBattekiTraining(record, training, entries, flags);
    int32_t successes = 0;
    // Each flag is 0 or 1, so the sum is the number of successes.
    for (const int32_t flag : flags) {
        successes += flag;
    }
    batteki::NoteTraining(record->nGetTrainingCount() - 1, t, successes);
    int32_t order[CBattekiTraining::kOptionNum];
    for (uint32_t k = 0; k < CBattekiTraining::kOptionNum; ++k) {
        order[k] = entries[k].nIndex;
    }
    ShowBattekiTrainingResult(force, flags, t, record->eGetNumber(), order);
}

void CheckSuccessOrFailBattekiTraining(const CBattekiPerson* record, const CBattekiTraining* training,
                                       const SBattekiTrainingTypeParam entries[4], int32_t flags[4]) {
    if (training == nullptr || entries == nullptr || flags == nullptr) {
        return;
    }
    const CPerson* officer = record != nullptr ? record->pcGetPerson() : nullptr;
    bool failing[CBattekiTraining::kOptionNum];
    for (uint32_t k = 0; k < CBattekiTraining::kOptionNum; ++k) {
        failing[k] = training->IsAbsolutelyFail(record, static_cast<EBATTEKI_TRAINING_INDEX>(k));
        flags[k] = 0;
        if (!IsEntry(entries[k].nKind) || failing[k]) {
            continue;
        }
        // The officer is part of the draw's key, so without him nothing can be drawn; leaving here
        // also skips the guarantee.
        if (officer == nullptr) {
            return;
        }
        // The entry's position k is in the key, which gives each entry a draw of its own.
        const int32_t r =
            quorfunc::RandI(99, record->eGetNumber(), batteki::nOfficerKey(officer), static_cast<int32_t>(k), 0);
        // The comparison is strict over draws of 0..99: a rate of 35 wins on 0..34, 100 wins on
        // every draw and 0 on none.
        flags[k] = entries[k].nRate > r ? 1 : 0;
    }
    int32_t successes = 0;
    for (uint32_t k = 0; k < CBattekiTraining::kOptionNum; ++k) {
        successes += flags[k];
    }
    // Raises failed entries from the front until two have succeeded, whatever their rate. With
    // four usable entries, flags 0,0,1,0 become 1,0,1,0. If only one entry can succeed the loop
    // runs out and the count stays at one.
    for (uint32_t k = 0; k < CBattekiTraining::kOptionNum && successes < kGuaranteed; ++k) {
        if (IsEntry(entries[k].nKind) && !failing[k] && flags[k] == 0) {
            flags[k] = 1;
            ++successes;
        }
    }
}

EPerson eSelectSeniorPerson(const CPerson* ruler, EBattekiTraining t) {
    const auto none = static_cast<EPerson>(-1);
    // The unsigned comparison refuses negative trainings along with those past the end, since -1
    // turns into a huge number.
    if (ruler == nullptr || static_cast<uint32_t>(t) >= static_cast<uint32_t>(batteki::kTrainingNum)) {
        return none;
    }
    CDistrict* district = pcBound(cGetDistrictElement()->pcGetDistrict(ruler->eGetDistrict()));
    const CBattekiTraining* training = batteki::pcTraining(t);
    const int32_t type = nTrainingType(t);
    if (district == nullptr || training == nullptr || type < 0) {
        return none;
    }
    const EPerson adviser = quorfunc::eGetAdviserPerson(ruler->eGetForce());
    SBattekiTrainingTypeParam entries[CBattekiTraining::kOptionNum];
    // The order of the entries has no effect here, because their skills are only counted.
    training->SetTrainingParamToStruct(entries, 0);
    const int32_t column = nColumnOfType(type);

    // Every officer stands in one city at most, so the district's serving officers fit the table's size.
    EPerson stayers[kDistrictPersonMax];
    int32_t count = 0;
    quorfunc::GetDistrictPersonArray(district, stayers, count, 0, 0);
    EPerson candidates[kDistrictPersonMax];
    int32_t values[kDistrictPersonMax];
    int32_t n = 0;
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(kDistrictPersonMax); ++i) {
        const CPerson* person = batteki::pcPersonOf(stayers[i]);
        // Both thresholds are inclusive: an officer exactly at the required service and ability
        // stays a candidate.
        if (person == nullptr || stayers[i] == ruler->eGetNumber() || stayers[i] == adviser ||
            person->CalcShikanYear() < batteki::nParam(kParamSeniorService) ||
            nColumnValue(*person, column) < batteki::nParam(kParamSeniorAbility)) {
            continue;
        }
        int32_t value = 0;
        // The value is the number of entries, 0..4, whose skill he already has. An entry without a
        // skill holds -1 and must be passed over before the cast.
        for (const SBattekiTrainingTypeParam& entry : entries) {
            value += entry.nSkill != -1 && person->IsGetSkills(static_cast<ESkill>(entry.nSkill)) ? 1 : 0;
        }
        candidates[n] = stayers[i];
        values[n] = value;
        ++n;
    }
    // Has to come before the draw, which would otherwise get an upper bound of -1 and index an
    // empty list.
    if (n == 0) {
        return static_cast<EPerson>(column == kBattekiPPTousotsu || column == kBattekiPPBuryoku ? kSeniorMartial
                                                                                              : kSeniorCivil);
    }
    // Only the candidates are reordered; values no longer lines up with them afterwards and must
    // not be read by the same index.
    SortSeniorPerson(candidates, values, n, column);
    // The draw covers the whole list, so any candidate can be chosen, not just the first. The sort
    // fixes which officer a given draw lands on, regardless of the order the district listed them
    // in.
    return candidates[quorfunc::RandI(n - 1, t, 0, 0, 0)];
}

void SortSeniorPerson(EPerson* list, const int32_t* values, int32_t n, int32_t column) {
    if (list == nullptr || values == nullptr || n <= 0) {
        return;
    }
    // The sorter reads its first key from each person's temporary data, so the values must be
    // stored there before the sort.
    for (int32_t i = 0; i < n; ++i) {
        sort_func::SetPersonTmpData(list[i], values[i]);
    }
    // Number comes last so that no two officers tie. An officer with value 2 and ability 70 stands
    // before one with value 1 and ability 95, because ability only decides between equal values.
    const E_PERSONSORT keys[5] = {PERSONSORT_TMP_DATA, eSecondKey(column), PERSONSORT_NATURE_RANK,
                                  PERSONSORT_AFFINITY_DIFFERENCE, PERSONSORT_NUMBER};
    const int32_t ascending[5] = {0, 0, 1, 1, 1};
    sort_func::bPersonSort(list, static_cast<uint32_t>(n), keys, ascending, 5, static_cast<EPerson>(-1), nullptr,
                           nullptr);
}

void ShowBattekiTrainingResult(const CForce* force, int32_t flags[4], EBattekiTraining t, EBattekiPerson b,
                               const int32_t order[4]) {
    const CPerson* officer = batteki::pcOfficerOf(b);
    const CPerson* ruler = batteki::pcRuler(force);
    const CPerson* adviser = batteki::pcAdviserOf(force);
    const CPerson* senior = batteki::pcPersonOf(eSelectSeniorPerson(ruler, t));
    const CBattekiTraining* training = batteki::pcTraining(t);
    // All five are needed before anything is said. If one is missing there are no reports, no
    // sheet and no gains, although the caller has already noted the training.
    if (officer == nullptr || ruler == nullptr || adviser == nullptr || senior == nullptr || training == nullptr) {
        return;
    }
    CMsgArgs announce = batteki::Args(kMsgTrainingAnnounce, adviser, ruler);
    announce.SetBase(2, officer);
    announce.SetBase(3, senior);
    announce.SetStr(0, training->strGetName());
    batteki::Say(adviser, announce);
    ShowReportMsg(t, b, ruler, senior, flags, order);

    CBattekiResultDialog dialog;
    dialog.SetKind(BATTEKI_RESULT_TRAINING);
    dialog.SetCaption(kCaptionTrainingResult);
    SBattekiResultInput input;
    input.eBattekiPerson = b;
    input.eTraining = t;
    for (uint32_t k = 0; k < 4; ++k) {
        input.anSuccess[k] = flags[k];
    }
    dialog.SetInput(input);
    dialog.DoModal();
    // Read after the dialog has run; this increase, not the flags, is what gets written into the
    // officer.
    const SBattekiResultIncreaseParam increase = dialog.GetIncrease();
    SetBattekiPersonParamUp(b, increase);
}

void ShowReportMsg(EBattekiTraining t, EBattekiPerson b, const CPerson* ruler, const CPerson* senior, int32_t flags[4],
                   const int32_t order[4]) {
    const CBattekiTraining* training = batteki::pcTraining(t);
    const CPerson* officer = batteki::pcOfficerOf(b);
    if (training == nullptr || flags == nullptr || order == nullptr) {
        return;
    }
    int32_t shown[4];
    for (int32_t k = 0; k < 4; ++k) {
        // An index outside 0..3 falls back to the entry's own position, so flags is never read out
        // of bounds.
        const int32_t j = order[k] >= 0 && order[k] <= 3 ? order[k] : k;
        shown[k] = flags[j] != 0 ? 1 : 0;
    }
    const auto report = [&](uint32_t msg, const CPerson* speaker, const CPerson* first, const CPerson* second,
                            const CPerson* third) {
        CMsgArgs args = batteki::Args(msg, first, second);
        if (third != nullptr) {
            // Only the senior's report names a third person; the officer's own report leaves this
            // slot unset.
            args.SetBase(2, third);
        }
        for (int32_t k = 0; k < 4; ++k) {
            args.SetNum(k, shown[k]);
        }
        // Numbers 0..3 carry the successes, so the training's number follows in slot 4.
        args.SetNum(4, training->eGetNumber());
        args.SetStr(0, training->strGetName());
        batteki::Say(speaker, args);
    };
    report(kMsgSeniorReport, senior, senior, ruler, officer);
    report(kMsgOfficerReport, officer, officer, ruler, nullptr);
}

void SetBattekiPersonParamUp(EBattekiPerson b, const SBattekiResultIncreaseParam& increase) {
    CBattekiPerson* record = cGetBattekiPersonElement()->pcGetBattekiPerson(b);
    CPerson* officer = batteki::pcOfficerOf(b);
    // Both are checked before the first write, so the abilities cannot be raised without the
    // skills being handled too.
    if (record == nullptr || officer == nullptr) {
        return;
    }
    // The abilities arrive in the order leadership, war, intelligence, politics. A value of 97
    // with a gain of 5 stops at 100, and a negative change cannot go below 1.
    record->SetTousotsu(std::clamp(record->nGetTousotsu() + increase.anAbility[0], 1, 100));
    record->SetBuryoku(std::clamp(record->nGetBuryoku() + increase.anAbility[1], 1, 100));
    record->SetChiryoku(std::clamp(record->nGetChiryoku() + increase.anAbility[2], 1, 100));
    record->SetSeiji(std::clamp(record->nGetSeiji() + increase.anAbility[3], 1, 100));
    for (uint32_t s = 0; s < CPerson::kSkillNum; ++s) {
        // Any nonzero mark counts as a new skill and is stored as 1; a skill he already has is
        // left untouched.
        if (increase.anNewSkill[s] != 0 && !officer->IsGetSkills(static_cast<ESkill>(s))) {
            officer->pGetRecord()->SetAt<SPersonSaveData::kSkill>(s, 1);
        }
    }
}

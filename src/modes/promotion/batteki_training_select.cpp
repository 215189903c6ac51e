// The training choice: the test and the adviser's announcement, the eligible trainings and the six
// offered from their groups, the card dialog run and the choice stored.
#include "modes/promotion/batteki_training_select.h"

#include <algorithm>

#include "core/system/cafe_system.h"
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "modes/promotion/batteki_event.h"
#include "modes/promotion/batteki_growth.h"
#include "modes/promotion/batteki_turn.h"
#include "modes/promotion/batteki_util.h"
#include "rules/quorfunc.h"

namespace {

constexpr int32_t kWiseMargin = 10;
constexpr uint32_t kMsgChoiceAnnounce = 11139;
constexpr int32_t kCaptionChoice = 64;
constexpr int32_t kHelpTopic = 119;

// Stage 0 admits grades 0..2, stage 1 grades 3..5: by the officer's type and the trainings chosen.
int32_t nStage(int32_t type, int32_t chosen) {
    switch (type) {
    case 0: return chosen == 1 ? 1 : 0;
    case 1: return chosen == 1 ? 0 : 1;
    default: return 0;
    }
}

bool IsGradeOfStage(int32_t grade, int32_t stage) {
    return grade >= 0 && grade >= 3 * stage && grade <= 3 * stage + 2;
}

bool IsChosen(const CBattekiPerson& record, int32_t t) {
    for (uint32_t k = 0; k < CBattekiPerson::kTrainingSlots; ++k) {
        if (record.eGetTraining(k) == t) {
            return true;
        }
    }
    return false;
}

// Takes a keyed entry of group (of m entries), moving the last into its place; -1 when empty.
int32_t nTakeFrom(int32_t* group, int32_t& m, int32_t key) {
    if (m <= 0) {
        return -1;
    }
    const int32_t r = quorfunc::RandI(m - 1, key, 0, 0, 0);
    const int32_t taken = group[r];
    group[r] = group[m - 1];
    --m;
    return taken;
}

}  // namespace

void StartBattekiTraining(const CForce* force) {
    if (!CSelectBattekiTrainingCtrl::IsDoCommand(force)) {
        return;
    }
    const CPerson* adviser = batteki::pcAdviserOf(force);
    const CPerson* ruler = batteki::pcRuler(force);
    const CBattekiPerson* record = batteki::pcValidRecord();
    const CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
    if (record == nullptr || officer == nullptr) {
        return;
    }
    CMsgArgs args = batteki::Args(kMsgChoiceAnnounce, adviser, ruler);
    args.SetBase(2, officer);
    args.SetNum(0, record->nGetTrainingCount());
    batteki::Say(adviser, args);
    CSelectBattekiTrainingCtrl::DoCommand(batteki::pGetAllocator(), batteki::pGetAllocator());
}

bool CSelectBattekiTrainingCtrl::IsDoCommand(const CForce* force) {
    const CForce* user = quorfunc::pGetUserForce();
    if (force == nullptr || user == nullptr || user->eGetNumber() != force->eGetNumber()) {
        return false;
    }
    const CBattekiPerson* record = batteki::pcValidRecord();
    return record != nullptr && record->nGetStartTurn() == CBattekiPerson::kNoStartTurn &&
           record->nGetTrainingCount() < batteki::kTrainingsNeeded;
}

void CSelectBattekiTrainingCtrl::DoCommand(ovra::IMemoryAllocator* /*allocator*/, ovra::IMemoryAllocator* work) {
    const CBattekiPerson* record = batteki::pcValidRecord();
    if (record == nullptr) {
        return;
    }
    // With no eligible training the dialog would show no card and could not be closed (it has no
    // cancel): the step ends instead and the turn goes on.
    int32_t list[batteki::kTrainingNum];
    int32_t n = 0;
    CSelectBattekiTrainingDialog::PickUpTrainingKind(list, n);
    if (n == 0) {
        g_StandInJournal.Record("CSelectBattekiTrainingCtrl::NoTraining", record->eGetNumber());
        return;
    }
    CSelectBattekiTrainingDialog dialog;
    dialog.Setup(work, record->eGetNumber());
    if (dialog.DoModal(nullptr) != 0) {
        PostProcess(dialog.GetParam());
    }
}

void CSelectBattekiTrainingDialog::Setup(ovra::IMemoryAllocator* work, int32_t record) {
    SQuorDialogParam param = batteki::DialogParam(work, 432, kCaptionChoice);
    Initialize(param);
    m_dwButtonFlags |= CQuorDialog::kDecide;
    m_eHelpId = static_cast<EHelpId>(kHelpTopic);
    SetParam(SBattekiTrainingParam{record, -1});
}

void CSelectBattekiTrainingCtrl::PostProcess(const SBattekiTrainingParam& param) {
    CBattekiPerson* record =
        cGetBattekiPersonElement()->pcGetBattekiPerson(static_cast<EBattekiPerson>(param.eBattekiPerson));
    if (record == nullptr) {
        return;
    }
    const int32_t slot = record->nGetTrainingCount();
    if (slot < batteki::kTrainingsNeeded) {
        record->SetTraining(static_cast<uint32_t>(slot), param.eTraining);
    }
}

void CSelectBattekiTrainingDialog::PickUpTrainingKind(int32_t* list, int32_t& n) {
    n = 0;
    const CBattekiPerson* record = batteki::pcValidRecord();
    if (list == nullptr || record == nullptr) {
        return;
    }
    const int32_t stage = nStage(record->eGetType(), record->nGetTrainingCount());
    const bool wise = record->nGetChiryoku() >= batteki::nParam(batteki::kParamWiseSkill) - kWiseMargin;
    for (int32_t t = 0; t < batteki::kTrainingNum; ++t) {
        const CBattekiTraining* training =
            pcBound(cGetBattekiTrainingElement()->pcGetBattekiTraining(static_cast<EBattekiTraining>(t)));
        if (training == nullptr || IsChosen(*record, t) || !IsGradeOfStage(training->nGetCategory(), stage)) {
            continue;
        }
        bool possible = false;
        bool refused = false;
        SBattekiTrainingTypeParam entries[CBattekiTraining::kOptionNum];
        training->SetTrainingParamToStruct(entries, 0);
        for (uint32_t k = 0; k < CBattekiTraining::kOptionNum; ++k) {
            const auto index = static_cast<EBATTEKI_TRAINING_INDEX>(k);
            const bool failing = training->IsAbsolutelyFail(record, index);
            possible = possible || (training->eGetTrainingKind(index) != -1 && !failing);
            const bool wiseSkill =
                entries[k].nKind == kBattekiTrainingSkillKind && (entries[k].nSkill == batteki::kSkillHisaku || entries[k].nSkill == batteki::kSkillWise);
            refused = refused || (wiseSkill && !wise) || (entries[k].nRate == 100 && failing);
        }
        if (possible && !refused) {
            list[n++] = t;
        }
    }
}

void CSelectBattekiTrainingDialog::SelectTrainingKind(int32_t* list, int32_t& n) {
    const CBattekiPerson* record = batteki::pcValidRecord();
    if (list == nullptr || record == nullptr) {
        n = 0;
        return;
    }
    int32_t groups[3][batteki::kTrainingNum];  // A, B, C
    int32_t sizes[3] = {};
    for (int32_t i = 0; i < n && i < batteki::kTrainingNum; ++i) {
        const CBattekiTraining* training =
            pcBound(cGetBattekiTrainingElement()->pcGetBattekiTraining(static_cast<EBattekiTraining>(list[i])));
        const int32_t grade = training != nullptr ? training->nGetCategory() : -1;
        if (grade >= 0 && grade <= 5) {
            const int32_t g = grade % 3;
            groups[g][sizes[g]++] = list[i];
        }
    }
    // Positions 0 and 1 prefer group C, 2 and 3 group B, 4 and 5 group A; each falls back to the groups
    // below it. An empty group is never drawn from (positions 0 and 1 go on with group A when B and C
    // are both empty); when no group is left the offer ends there.
    static constexpr int32_t kPreferred[CSelectBattekiTrainingDialog::kCardNum] = {2, 2, 1, 1, 0, 0};
    int32_t filled = 0;
    for (const int32_t preferred : kPreferred) {
        int32_t taken = -1;
        for (int32_t g = preferred; g >= 0 && taken == -1; --g) {
            taken = nTakeFrom(groups[g], sizes[g], g);
        }
        if (taken == -1) {
            break;
        }
        list[filled++] = taken;
    }
    n = filled;
    BattekiShuffleBuffer(list, static_cast<uint32_t>(n), record->eGetNumber());
    BattekiShuffleBuffer(list, static_cast<uint32_t>(n), record->eGetNumber());
}

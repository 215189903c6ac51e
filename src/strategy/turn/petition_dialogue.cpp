// The petition dialogue of the growth sub-command: the healthy officers gathered, the adviser's
// opening, the petition list and the officer list with its confirmation, on a 2 MiB heap of its own
// that goes back to the game allocator on every way out.
#include <cstdint>
#include <new>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "params/param_person.h"
#include "params/param_petition.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_other.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/turn/petition.h"
#include "strategy/turn/petition_detail.h"
#include "strategy/turn/turn_realm_report.h"
#include "strategy/turn/turn_scratch_heap.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"

namespace {

using petition_detail::kSlotNum;

constexpr int32_t kPetitionParamGrowCap = 447;
constexpr int32_t kPetitionParamAbilityCap = 448;
constexpr uint32_t kPetitionMsgNobodyHealthy = 10696;
constexpr uint32_t kPetitionMsgOpening = 10697;
constexpr uint32_t kPetitionMsgPresenter = 10698;
constexpr uint32_t kPetitionMsgNobodyQualifies = 10699;
constexpr uint32_t kPetitionMsgConfirm = 10700;

// The officers' columns per raised ability (0..3): related tabs 31 to 34, each with that ability's
// column right after the name.
constexpr int32_t kPetitionRelatedTabFirst = 31;

// The adviser's line with the adviser and the ruler as its officers.
void SpeakAsAdviser(const CForce& force, CMsgArgs& args) {
    const CPerson* adviser = realm_lookup::pcBoundPerson(quorfunc::eGetAdviserPerson(force.eGetNumber()));
    args.SetBase(0, adviser);
    args.SetBase(1, realm_lookup::pcBoundPerson(force.eGetSovereign()));
    turn_realm::Speak(adviser, args);
}

// The data of the last chosen row of the list; null when none is chosen.
void* pLastChosen(const CSelData* rows, int32_t count) {
    void* chosen = nullptr;
    for (int32_t i = 0; i < count; ++i) {
        if (rows[i].isSelected()) {
            chosen = rows[i].pGetData();
        }
    }
    return chosen;
}

// Opens a list of the petitions' dialogue (one choice, which the player may decline) under its
// caption; false when it was cancelled.
bool bOpenPetitionDialogueList(EDataKind kind, CSelData* rows, int32_t count, LIST_TAB_PARAM* tabs,
                               ovra::IMemoryAllocator* allocator) {
    for (int32_t i = 0; i < count; ++i) {
        rows[i].SetSelected(false);
    }
    CListManager::AddCaption(DLGCAPTION_PETITION);
    CListCtrl list;
    const int32_t result = list.nOpen(LISTTYPE_NORMAL, kind, rows, static_cast<uint32_t>(count), 1, 1, LBMODE_NORMAL,
                                      nullptr, tabs, 0, CANCEL_CLOSE, allocator, nullptr, 0, 0, nullptr, 0);
    CListManager::RemoveCaption(DLGCAPTION_PETITION);
    return result >= 0;
}

// Whether the officer may take the petition on: he can still train its ability, or he lacks the
// skill it teaches and reaches the needed value (in the raised ability).
bool IsPetitionTaker(const CPerson& person, const CPetition& petition, int32_t growCap, int32_t abilityCap) {
    int32_t base = 0;
    int32_t grow = 0;
    petition_detail::GetAbilityBaseGrow(person, petition.eGetRaisedAbility(), base, grow);
    if (petition.nGetIncrease() > 0 && grow < growCap && base + grow < abilityCap) {
        return true;
    }
    const ESkill skill = petition.eGetSkill();
    return petition_detail::IsTeachableSkill(skill) && !person.IsGetSkills(skill) &&
           base + grow >= petition.nGetNeedValue();
}

}  // namespace

const CPetition* pSelPetitionList(CForce* force, ovra::IMemoryAllocator* allocator) {
    if (force == nullptr) {
        return nullptr;
    }
    const CDistrict* district = realm_lookup::pcValidDistrict(force->eGetSovereignDistrict());
    CSelData rows[kSlotNum];
    int32_t count = 0;
    for (int32_t i = 0; i < kSlotNum; ++i) {
        const uint32_t slot = static_cast<uint32_t>(i);
        const CPetition* petition = petition_detail::pcPetition(g_GameData.eGetOccurPetition(slot));
        if (petition == nullptr || g_GameData.IsGetSolveFlag(slot) != 0 || petition->eGetRaisedAbility() == -1) {
            continue;
        }
        const bool payable = district != nullptr && petition->nGetFoodCost() <= district->nGetFood() &&
                             petition->nGetGoldCost() <= district->nGetGold();
        rows[count++] = CSelData(const_cast<CPetition*>(petition), payable && isAvailablePetition(force, petition));
    }
    if (!bOpenPetitionDialogueList(kListDataPetition, rows, count,
                                   SParamPetition::pGetTabSet(SParamPetition::kTabSetFeature), allocator)) {
        return nullptr;
    }
    return static_cast<const CPetition*>(pLastChosen(rows, count));
}

CPerson* pSelBushouList(const CPetition* petition, const EPerson* list, int32_t count,
                        ovra::IMemoryAllocator* allocator) {
    if (petition == nullptr || list == nullptr || count < 1 || allocator == nullptr) {
        return nullptr;
    }
    void* block = allocator->Alloc(static_cast<uint32_t>(count) * sizeof(CSelData),
                                   ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        return nullptr;
    }
    auto* rows = static_cast<CSelData*>(block);
    const int32_t growCap = nAdjustParam(kPetitionParamGrowCap);
    const int32_t abilityCap = nAdjustParam(kPetitionParamAbilityCap);
    int32_t rowNum = 0;
    for (int32_t i = 0; i < count; ++i) {
        CPerson* person = realm_lookup::pcBoundPerson(list[i]);
        if (person != nullptr && IsPetitionTaker(*person, *petition, growCap, abilityCap)) {
            new (&rows[rowNum++]) CSelData(person);
        }
    }
    if (rowNum == 0) {
        turn_realm::Narrate(CMsgArgs(kPetitionMsgNobodyQualifies));
        for (int32_t i = 0; i < count; ++i) {
            if (CPerson* person = realm_lookup::pcBoundPerson(list[i])) {
                new (&rows[rowNum++]) CSelData(person);
            }
        }
    }
    // Without one of the four tab sets the list is not opened: as if cancelled.
    const EParamPerson kind = petition->eGetRaisedAbility();
    CPerson* chosen = nullptr;
    while (petition_detail::IsAbility(kind) &&
           bOpenPetitionDialogueList(kListDataPerson, rows, rowNum, SParamPerson::pUseRelatedTab(kPetitionRelatedTabFirst + kind), allocator)) {
        CPerson* picked = static_cast<CPerson*>(pLastChosen(rows, rowNum));
        if (picked == nullptr) {
            break;
        }
        CMsgArgs question(kPetitionMsgConfirm);
        question.SetBase(0, picked);
        question.SetStr(0, petition->strGetName());
        if (bYesNoNarration(CreateMessage(question), nullptr)) {
            chosen = picked;
            break;
        }
    }
    for (int32_t i = 0; i < rowNum; ++i) {
        rows[i].~CSelData();
    }
    allocator->Free(block);
    return chosen;
}

void DoPetition(CForce* force) {
    if (force == nullptr) {
        return;
    }
    static EPerson s_aePetitionHealthy[CPerson::kPersonNum];
    int32_t healthy = 0;
    petition_detail::bVisitServingOfficers(*force, [&](const CPerson& person) {
        if (person.nGetHealth() == 0 && healthy < CPerson::kPersonNum) {
            s_aePetitionHealthy[healthy++] = person.eGetNumber();
        }
        return false;
    });
    if (healthy == 0) {
        CMsgArgs args(kPetitionMsgNobodyHealthy);
        SpeakAsAdviser(*force, args);
        return;
    }
    const int32_t remaining = nAdjustParam(petition_detail::kParamGrantLimit) - g_GameData.GetSolvedPetitionNum();
    if (remaining <= 0) {
        return;
    }
    CMsgArgs opening(kPetitionMsgOpening);
    opening.SetNum(0, petition_detail::nWaitingPetitionNum());
    opening.SetNum(1, remaining);
    SpeakAsAdviser(*force, opening);

    // The lists work on a heap of their own, given back whichever way the dialogue ends.
    CTurnScratchHeap heap;
    if (!heap.bCreate("the petitions")) {
        return;
    }
    const CPetition* petition = nullptr;
    CPerson* officer = nullptr;
    while (officer == nullptr) {
        petition = pSelPetitionList(force, heap.pGetAllocator());
        if (petition == nullptr) {
            return;
        }
        if (const CPerson* presenter = realm_lookup::pcValidPerson(petition->eGetPresenter())) {
            CMsgArgs args(kPetitionMsgPresenter);
            args.SetBase(0, presenter);
            args.SetNum(0, petition->eGetNumber());
            turn_realm::Speak(presenter, args);
        }
        const EParamPerson kind = petition->eGetRaisedAbility();
        const E_PERSONSORT keys[] = {
            petition_detail::IsAbility(kind) ? quorfunc::eGetPersonSort(kind) : PERSONSORT_TOUSOTSU,
            PERSONSORT_NUMBER};
        const int32_t ascending[] = {0, 1};
        sort_func::bPersonSort(s_aePetitionHealthy, static_cast<uint32_t>(healthy), keys, ascending, 2,
                               static_cast<EPerson>(-1), nullptr, nullptr);
        officer = pSelBushouList(petition, s_aePetitionHealthy, healthy, heap.pGetAllocator());
    }
    DoPetitionResult(force, officer, petition);
}

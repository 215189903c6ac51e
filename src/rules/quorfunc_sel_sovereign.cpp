// The player's choice of a successor: the force's succession order shown as a modal list, confirmed
// with a yes/no question, on a working block of its own.
#include <cstdint>
#include <new>

#include "gamedata/game_data.h"
#include "params/param_person.h"
#include "rules/list_work_block.h"
#include "rules/quorfunc.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"

namespace {

// The candidates open with the successor choice's related tab first.
constexpr int32_t kRelatedTabSuccessor = 27;

constexpr uint32_t kMsgSameDistrict = 5072;
constexpr uint32_t kMsgOtherDistrict = 5073;

// Asks the player whether the chosen officer shall succeed; marks the force when he stands in
// another district than the dead sovereign and the player agrees.
bool bConfirm(const CPerson* chosen, const CPerson* dead, EForce force) {
    const bool sameDistrict = dead != nullptr && chosen->eGetDistrict() == dead->eGetDistrict();
    CMsgArgs args(sameDistrict ? kMsgSameDistrict : kMsgOtherDistrict);
    args.SetBase(0, chosen);
    const bool yes = bYesNoNarration(CreateMessage(args), nullptr);
    if (yes && !sameDistrict) {
        if (CForce* handle = g_GameData.cGetForceElement()->pcGetForce(force)) {
            handle->SetWork(1);
        }
    }
    return yes;
}

}  // namespace

EPerson eSelSovereignList(EPerson deadSovereign, const CForce* force) {
    constexpr EPerson kNone = static_cast<EPerson>(-1);
    if (force == nullptr) {
        return kNone;
    }
    int32_t excluded[CPerson::kSearchPersonNum] = {};
    if (static_cast<uint32_t>(deadSovereign) < static_cast<uint32_t>(CPerson::kSearchPersonNum)) {
        excluded[deadSovereign] = 1;
    }
    EPerson order[CPerson::kSearchPersonNum];
    const int32_t count = quorfunc::SelectSovereign(force->eGetNumber(), excluded, order);
    if (count <= 0) {
        return kNone;
    }
    // Without a working block (or a heap over it) no list can be shown: the first of the order succeeds.
    CListWorkBlock block;
    ovra::CMemoryAllocator& work = *block.pGetAllocator();
    CSelData* rows = nullptr;
    if (block.bIsReady()) {
        rows = static_cast<CSelData*>(
            work.Alloc(static_cast<uint32_t>(count) * sizeof(CSelData), ovra::MakeAllocInfo(ovra::kAllocTagGame)));
    }
    if (rows == nullptr) {
        return order[0];
    }
    CPersonElement* table = g_GameData.cGetPersonElement();
    for (int32_t i = 0; i < count; ++i) {
        new (&rows[i]) CSelData(table->pcGetPerson(order[i]), true);
    }
    const CPerson* dead = table->pcGetPerson(deadSovereign);
    EPerson chosen = kNone;
    while (chosen == kNone) {
        CListManager::AddCaption(DLGCAPTION_SELECT_SUCCESSOR);
        CListCtrl list;
        list.nOpen(LISTTYPE_NORMAL, kListDataPerson, rows, static_cast<uint32_t>(count), 1, 1, LBMODE_NORMAL, nullptr,
                   SParamPerson::pUseRelatedTab(kRelatedTabSuccessor), kListPriorityOverDialog, CANCEL_NONE, &work, &work, 0, 0, nullptr, 0);
        CListManager::RemoveCaption(DLGCAPTION_SELECT_SUCCESSOR);
        const CPerson* person = nullptr;
        for (int32_t i = 0; i < count && person == nullptr; ++i) {
            if (rows[i].isSelected()) {
                person = static_cast<const CPerson*>(rows[i].pGetData());
            }
        }
        // Nothing chosen: the list is shown again, as after a no.
        if (person != nullptr && bConfirm(person, dead, force->eGetNumber())) {
            chosen = person->eGetNumber();
        }
    }
    for (int32_t i = 0; i < count; ++i) {
        rows[i].~CSelData();
    }
    work.Free(rows);
    return chosen;
}

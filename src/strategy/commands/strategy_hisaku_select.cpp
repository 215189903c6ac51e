// The secret-plan dialog before a battle with its confirmations, over a given list, a force's battle
// plans or all of a force's plans.
#include "strategy/commands/strategy_hisaku_select.h"

#include "battle/ui/btl_hisaku_select.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/commands/strategy_hisaku_cmd_dialog.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"

namespace strategy_hisaku_select_cpp {

constexpr EHisaku kNoPlan = static_cast<EHisaku>(-1);
constexpr CREGION kArea{0, 0, 1024, 472};
constexpr uint32_t kPriority = 0x50000;
constexpr uint32_t kDialogId = 1024;
constexpr int32_t kCaption = 46;
constexpr CNPOINT kDecideAt{442, 410};
constexpr int32_t kHelp = 412;
constexpr int32_t kCancelKindPlain = 1;
constexpr int32_t kDecideKindConfirm = 8;
constexpr int32_t kFirstBattlePlan = 10;
constexpr int32_t kLastBattlePlan = 19;

// One run of the dialog: true when decided, with the plan chosen (-1 none).
bool bRunDialog(EHisaku* plans, EHisaku def, ovra::IMemoryAllocator* allocator, int32_t confirm, EHisaku& picked)
{
    // The dialog is a local built anew on each call, so a repeated question in SelectHisaku starts
    // again from def and keeps nothing of the earlier selection.
    CHisakuCmdDialog dialog(kArea, allocator);
    SQuorDialogParam param;
    param.pAllocator = allocator;
    param.dwReserved = 0;
    param.uiWindowId = 0x20000;
    param.uiPriority = kPriority;
    param.rgRequest = kArea;
    param.uiDialogId = kDialogId;
    param.eCaption = static_cast<E_DLGCAPTION>(kCaption);
    param.ptDecideOffset = kDecideAt;
    param.rgBase = CREGION(0, 0, 1024, 576);
    dialog.Initialize(param);
    dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel;
    dialog.SetDistrict(nullptr);
    // SetHisakuList writes -1 over out-of-range entries in the caller's own array, so plans must
    // be writable; a second run then sees the already corrected list.
    dialog.SetHisakuList(plans);
    dialog.SetDefaultHisaku(def);
    dialog.SetDlgType(CHisakuCmdDialog::HISAKU_DLG_COUNCIL);
    dialog.m_eHelpId = static_cast<EHelpId>(kHelp);
    if (confirm != 0) {
        dialog.m_eDecideKind = static_cast<CQuorDialog::E_DECIDEBTN>(kDecideKindConfirm);
    } else {
        dialog.m_nCancelKind = kCancelKindPlain;
    }
    // Set before the dialog runs, so that a cancel leaves the caller with -1 and not with an old
    // pick.
    picked = kNoPlan;
    if (dialog.DoModal(nullptr) != 1) {
        return false;
    }
    SStrategyHisakuCmdParam result{};
    dialog.GetParam(result);
    // Can still be -1 after a decide, since the dialog may be decided with nothing selected;
    // callers must not read true as "a plan was picked".
    picked = result.eHisaku;
    return true;
}

// The force's valid plans in slot order into plans (room for three, -1 after the last).
void ListForcePlans(const CForce* force, EHisaku plans[CForce::kHisakuSlots])
{
    int32_t count = 0;
    // Every slot is emptied first because the second loop writes only the valid plans, packed to
    // the front: slots 4, -1, 12 with valid records become 4, 12, -1.
    for (int32_t i = 0; i < CForce::kHisakuSlots; ++i) {
        plans[i] = kNoPlan;
    }
    for (int32_t i = 0; i < CForce::kHisakuSlots; ++i) {
        const EHisaku plan = force->eGetHisaku(static_cast<uint32_t>(i));
        const CHisaku* record = plan != kNoPlan ? g_GameData.cGetHisakuElement()->pcGetHisaku(plan) : nullptr;
        if (record != nullptr && record->IsDataValid()) {
            plans[count++] = plan;
        }
    }
}

}  // namespace strategy_hisaku_select_cpp

using namespace strategy_hisaku_select_cpp;

namespace hisaku_select {

uint32_t uiConfirmMessage(EHisaku picked)
{
    // Plan 13 asks 5366 + 3 = 5369; plan 4 and -1 both fall outside 10..19 and ask 5376.
    const int32_t plan = static_cast<int32_t>(picked);
    return plan >= kFirstBattlePlan && plan <= kLastBattlePlan
               ? kMsgConfirmFirst + static_cast<uint32_t>(plan - kFirstBattlePlan)
               : kMsgConfirmNone;
}

}  // namespace hisaku_select

EHisaku SelectHisaku(EHisaku* plans, EHisaku def, ovra::IMemoryAllocator* allocator, int32_t confirm)
{
    for (;;) {
        EHisaku picked = kNoPlan;
        const bool decided = bRunDialog(plans, def, allocator, confirm, picked);
        if (confirm == 0) {
            // A decide without a selection returns -1 here, unlike a cancel, which returns def.
            return decided ? picked : def;
        }
        // Nobody can answer, or pick again, where the dialog cannot be shown.
        if (mes_win_reader::isActive() || allocator == nullptr) {
            // This comes after the dialog run and drops whatever it picked, so with confirm set
            // such a run answers def even if a plan was decided.
            return def;
        }
        const uint32_t message = hisaku_select::uiConfirmMessage(decided ? picked : kNoPlan);
        if (bYesNoNarration(CreateMessage(CMsgArgs(message)), nullptr)) {
            // The message, not decided, settles the answer: a picked plan 4 was asked about with
            // 5376, so yes returns def and not 4.
            return message == hisaku_select::kMsgConfirmNone ? def : picked;
        }
    }
}

EHisaku SelectBtlHisaku(const CForce* force, EHisaku def, ovra::IMemoryAllocator* allocator, int32_t confirm)
{
    const bool exists = force != nullptr && force->pGetRecord() != nullptr;
    // Recorded ahead of both early returns, so a call that shows no dialog still leaves its entry,
    // with -1 for a missing force.
    g_StandInJournal.Record("SelectBtlHisaku", exists ? static_cast<int32_t>(force->eGetNumber()) : -1, def, confirm);
    if (!exists) {
        return kNoPlan;
    }
    EHisaku plans[CForce::kHisakuSlots] = {kNoPlan, kNoPlan, kNoPlan};
    if (nListBattleHisaku(force, plans) == 0) {
        // Returns -1 rather than def, so a caller can get no plan even though it passed a default.
        return kNoPlan;
    }
    return SelectHisaku(plans, def, allocator, confirm);
}

EHisaku SelectAllHisaku(EHisaku def, const CForce* force, ovra::IMemoryAllocator* allocator)
{
    if (force == nullptr || force->pGetRecord() == nullptr) {
        return kNoPlan;
    }
    EHisaku plans[CForce::kHisakuSlots];
    ListForcePlans(force, plans);
    // ListForcePlans packs the valid plans to the front, so an empty first entry means that no
    // slot held one.
    if (plans[0] == kNoPlan) {
        return kNoPlan;
    }
    return SelectHisaku(plans, def, allocator, 0);
}

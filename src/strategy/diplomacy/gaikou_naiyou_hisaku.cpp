// The passing of a secret plan between two forces in a negotiation, with the receiver giving up one
// of its plans when its slots are taken.
#include "core/lowlib/geometry.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"
#include "rules/sort_func.h"
#include "strategy/commands/strategy_hisaku_cmd_dialog.h"
#include "strategy/diplomacy/gaikou_naiyou.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace gaikou_naiyou_hisaku {

constexpr int32_t kHisakuSlots = 3;
constexpr int32_t kGiveUpDlgType = 3;
constexpr CREGION kGiveUpDlgArea{0, 0, 1024, 472};
constexpr uint32_t kMsgGiveUpAsk = 10312;
constexpr uint32_t kMsgGiveUpChosen = 10314;

void NarratePlan(uint32_t message, EHisaku plan) {
    CMsgArgs args(message);
    args.SetBase(0, pcBound(cGetHisakuElement()->pcGetHisaku(plan)));
    Narration(CreateMessage(args), nullptr, 1, 0);
}

// The player's force picks a plan to give up for p.
void PlayerGivesUp(CForce* receiver, EHisaku p, bool receiverIsTarget, ovra::IMemoryAllocator* alloc) {
    if (receiverIsTarget) {
        NarratePlan(kMsgGiveUpAsk, p);
    }
    CHisakuCmdDialog dialog(kGiveUpDlgArea, alloc);
    dialog.SetDlgType(kGiveUpDlgType);
    dialog.SetForce(receiver, 0, 0);
    // The question was asked above (or not at all): the dialog asks nothing of its own.
    dialog.SetHaikiNarration(1, pcBound(cGetHisakuElement()->pcGetHisaku(p)));
    EHisaku chosen = p;
    if (dialog.DoModal(nullptr) != 0 && dialog.GetParam(chosen)) {
        NarratePlan(kMsgGiveUpChosen, chosen);
        receiver->bRemoveHisaku(chosen);
        receiver->bAddHisaku(p);
    }
}

// A computer force gives up the first of its valid plans after a keyed shuffle and the plan order.
void ComputerGivesUp(CForce* receiver, EHisaku p, int32_t key) {
    EHisaku list[kHisakuSlots] = {};
    int32_t n = 0;
    for (int32_t i = 0; i < kHisakuSlots; ++i) {
        const EHisaku h = receiver->eGetHisaku(static_cast<uint32_t>(i));
        const CHisaku* plan = pcBound(cGetHisakuElement()->pcGetHisaku(h));
        if (plan != nullptr && plan->IsDataValid()) {
            list[n++] = h;
        }
    }
    if (n == 0) {
        return;
    }
    for (int32_t i = 0; i < n; ++i) {
        const int32_t j = quorfunc::RandI(n - 1, i, key, 0, 0);
        if (j >= 0 && j < n) {
            const EHisaku t = list[i];
            list[i] = list[j];
            list[j] = t;
        }
    }
    static constexpr E_HISAKUSORT kKeys[2] = {HISAKUSORT_NONE_1, HISAKUSORT_DISP_ORDER};
    static constexpr int32_t kAscending[2] = {1, 1};
    sort_func::bHisakuSort(list, static_cast<uint32_t>(n), kKeys, kAscending, 2, static_cast<EHisaku>(-1));
    receiver->bRemoveHisaku(list[0]);
    receiver->bAddHisaku(p);
}

}  // namespace gaikou_naiyou_hisaku

void DoGaikouHisakuTransfer(CForce* receiver, CForce* giver, EHisaku p, int32_t key, bool receiverIsTarget,
                            EDistrict /*district*/, ovra::IMemoryAllocator* alloc) {
    namespace h = gaikou_naiyou_hisaku;
    if (receiver == nullptr || giver == nullptr) {
        return;
    }
    const int32_t held = receiver->GetNumHisaku();
    if (held < h::kHisakuSlots && !(held == h::kHisakuSlots - 1 && receiver->bIsHisakuKaihatsu())) {
        receiver->bAddHisaku(p);
    } else if (receiver->IsPlayers()) {
        h::PlayerGivesUp(receiver, p, receiverIsTarget, alloc);
    } else {
        h::ComputerGivesUp(receiver, p, key);
    }
    giver->bRemoveHisaku(p);
}

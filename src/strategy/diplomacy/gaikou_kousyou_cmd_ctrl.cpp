// The negotiation command controller: the dialog's frame and record for one step, the modal run and
// the contents written back.
#include "strategy/diplomacy/gaikou_kousyou_cmd_ctrl.h"

#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/diplomacy/gaikou_dialog_frame.h"
#include "strategy/diplomacy/gaikou_kousyou_cmd_dialog.h"
#include "text/mes_win.h"

namespace {

constexpr int32_t kCaptionYoukyuu = 55;
constexpr int32_t kCaptionSaishuu = 56;
constexpr int32_t kCaptionWithDemand = 58;
constexpr int32_t kCaptionWithoutDemand = 59;

}  // namespace

E_DLGCAPTION CStrategyGaikouKousyouCmdCtrl::eGetCaption(E_GAIKOUSTATE step, EGaikouNaiyou demandKind,
                                                        int32_t demandValue) {
    switch (step) {
        case GAIKOUSTATE_YOUKYUU:
            return static_cast<E_DLGCAPTION>(kCaptionYoukyuu);
        case GAIKOUSTATE_SAISHUU:
            return static_cast<E_DLGCAPTION>(kCaptionSaishuu);
        default:
            break;
    }
    const bool demand = demandKind != GAIKOU_NAIYOU_NONE || demandValue != 0;
    return static_cast<E_DLGCAPTION>(demand ? kCaptionWithDemand : kCaptionWithoutDemand);
}

void CStrategyGaikouKousyouCmdCtrl::DoCommand(CForce* target, CPerson* envoy, int32_t attemptsLeft,
                                              EGaikouNaiyou& demandKind, int32_t& demandValue,
                                              EGaikouNaiyou& askKind, int32_t& askValue, EGaikouNaiyou& offerKind,
                                              int32_t& offerValue, E_GAIKOUSIDE side, EPlayerReply* reply,
                                              E_GAIKOUSTATE step, int32_t& result, ovra::IMemoryAllocator* a,
                                              ovra::IMemoryAllocator* /*b*/) {
    SQuorDialogParam frame = MakeGaikouDialogFrame(a, kDialogHeight, eGetCaption(step, demandKind, demandValue));
    // Recorded so that a negotiation can be checked to ask the player at the steps it should.
    g_StandInJournal.Record("CStrategyGaikouKousyouCmdCtrl::DoCommand", side, step, attemptsLeft,
                            target != nullptr ? target->eGetNumber() : -1);
    g_StandInJournal.Record("CStrategyGaikouKousyouCmdCtrl::Frame", frame.eCaption, kHelpId, frame.rgRequest.height,
                            frame.pAllocator != nullptr ? 1 : 0);

    // A run without a player (the message window's reader answers in his place and no player's input
    // script plays) has nobody to choose: the step is broken off, the contents staying as handed in.
    if (mes_win_reader::isPlayerless()) {
        result = 0;
        return;
    }

    SStrategyGaikouKousyouCmdParam record{};
    record.eSide = side;
    record.pEnvoy = envoy;
    record.pTargetForce = target;
    record.nKousyouCount = attemptsLeft;
    record.nReserved4 = 0;
    record.eYoukyuuNaiyou = demandKind;
    record.nYoukyuuValue = demandValue;
    record.eTeijiNaiyou = askKind;
    record.nTeijiValue = askValue;
    record.pPlayerReply = reply;
    record.eDenyReason = 0;
    record.eState = step;
    record.eKaitouNaiyou = offerKind;
    record.nKaitouValue = offerValue;

    CGaikouKousyouCmdDialog dialog;
    dialog.Initialize(frame);
    dialog.m_eHelpId = static_cast<EHelpId>(kHelpId);
    dialog.SetParam(record);
    if (dialog.DoModal(nullptr) != 0) {
        dialog.GetParam(record);
        result = 1;
    } else {
        result = 0;
    }
    demandKind = record.eYoukyuuNaiyou;
    demandValue = record.nYoukyuuValue;
    askKind = record.eTeijiNaiyou;
    askValue = record.nTeijiValue;
    offerKind = record.eKaitouNaiyou;
    offerValue = record.nKaitouValue;
}

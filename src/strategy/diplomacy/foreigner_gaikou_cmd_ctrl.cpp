// The foreign negotiation's choice controller: the foreign-tribe dialog's frame, its modal run and the
// choice handed back in the visit's request.
#include "strategy/diplomacy/foreigner_gaikou_cmd_ctrl.h"

#include "gamedata/foreigner_force.h"
#include "gamedata/person.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/diplomacy/foreigner_gaikou_cmd_dialog.h"
#include "strategy/diplomacy/gaikou_dialog_frame.h"

void CStrategyForeignerGaikouKousyouCmdCtrl::DoCommand(CForeignerForce* tribe, CPerson* envoy,
                                                       SForeignerGaikouData& data, ovra::IMemoryAllocator* a,
                                                       ovra::IMemoryAllocator* /*b*/) {
    // Recorded so that a visit can be checked to ask the player once.
    g_StandInJournal.Record("CStrategyForeignerGaikouKousyouCmdCtrl::DoCommand",
                            tribe != nullptr ? tribe->eGetNumber() : kNoIndex,
                            envoy != nullptr ? envoy->eGetNumber() : kNoIndex);
    SQuorDialogParam frame = MakeGaikouDialogFrame(a, kDialogHeight, static_cast<E_DLGCAPTION>(kCaption));

    CForeignerGaikouKousyouCmdDialog dialog;
    dialog.Initialize(frame);
    dialog.m_dwButtonFlags |= CQuorDialog::kCancel;
    dialog.m_nCancelKind = kCancelKind;
    dialog.SetParam(tribe, envoy);
    dialog.m_eHelpId = static_cast<EHelpId>(kHelpId);
    if (dialog.DoModal(nullptr) != 0) {
        dialog.GetData(data);
    } else {
        data.nNoVisit = 1;
    }
}

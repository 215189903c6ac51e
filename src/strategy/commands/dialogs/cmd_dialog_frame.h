// The frame of the command dialogs' runs: the creation parameters every command fills for its dialog,
// and the run itself (initialise, set the target, decide and cancel buttons, the help topic, the modal
// wait over the parent), which tells whether the decision may be committed.
#pragma once

#include <cstdint>

#include "ui/dialogs/strategy_cmd_dialog.h"

namespace ovra {
class IMemoryAllocator;
}

namespace cmd_dialog_frame {

// The inner view's id unless a command gives another, the drawing priority of the dialogs and the x of
// the decide button centred in the 1,024-pixel dialog.
inline constexpr uint32_t kInnerId = 1024;
inline constexpr uint32_t kPriority = 0x50000;
inline constexpr int32_t kDecideX = (1024 - CQuorDialog::kButtonWidth) / 2;

// The creation parameters of a command dialog of height, its decide button at decideY, its caption
// and inner-view id: the whole width at the dialogs' priority over the standard background region.
// allocator null: the engine system's default allocator.
SQuorDialogParam MakeParam(ovra::IMemoryAllocator* allocator, int32_t height, int32_t decideY, E_DLGCAPTION caption,
                           uint32_t innerId = kInnerId);

// Runs dialog (constructed by the caller in its own storage): Initialize(param), set(dialog), the decide
// and cancel buttons, the help topic, DoModal(parent). True only when the dialog was decided and its
// GetParam filled record: a cancel, an interrupted wait or a refused GetParam commit nothing.
template <class TDialog, class TRecord, class FSet>
bool bRun(TDialog& dialog, SQuorDialogParam& param, EHelpId help, FSet set, TRecord& record, CView* parent = nullptr) {
    dialog.Initialize(param);
    set(dialog);
    dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
    dialog.m_eHelpId = help;
    if (dialog.DoModal(parent) == 0) {
        return false;
    }
    return dialog.GetParam(record);
}

}  // namespace cmd_dialog_frame

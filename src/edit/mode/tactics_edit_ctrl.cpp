// The tactic editor's entry: the dialog parameters, the modal run over one tactic and its result; and
// the editor's script, which runs it without its screen for tests.
#include "edit/mode/tactics_edit_ctrl.h"

#include "edit/mode/tactics_edit.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Runs the tactic editor for one tactic and reduces its outcome to a result of 1 or 0. The entry
// counts the opening, sets up a dialog on the stack and then either shows it modally or, when a
// script is pending, drives it directly. The script state is shared by the entry and the push
// functions, so a push must come before the opening it is meant for.
struct SScript {
    int32_t bPending = 0;
    tactics_edit_ctrl_script::PFN_APPLY pfnApply = nullptr;
    uint32_t uiRuns = 0;
    ETactics eLast = static_cast<ETactics>(-1);
};
SScript s_Script;

}  // namespace

ETactics CTacticsEditCtrl::DoCommand(ovra::IMemoryAllocator* a, ovra::IMemoryAllocator* b, CSelData* /*rows*/,
                                     uint32_t /*count*/, CView* /*parent*/, ETactics tactic, int32_t& result,
                                     int32_t /*unused*/)
{
    ++s_Script.uiRuns;
    s_Script.eLast = tactic;
    SQuorDialogParam param;
    param.pAllocator = pWidgetAllocator(a);
    param.dwReserved = 0;
    static_cast<void>(pWidgetAllocator(b));
    param.uiPriority = 0x58000;
    param.rgRequest = CREGION(0, 0, 1024, 492);
    param.rgBase = CREGION(0, 0, 1024, 576);
    param.uiDialogId = 0x10000;
    param.eCaption = static_cast<E_DLGCAPTION>(CTacticsEdit::kCaption);
    CTacticsEdit dialog;
    dialog.Initialize(param);
    dialog.SetTactics(tactic);
    if (s_Script.bPending != 0) {
        const tactics_edit_ctrl_script::PFN_APPLY apply = s_Script.pfnApply;
        // Consumed before the callback runs, so one push serves one opening; the run count and
        // last tactic are carried over.
        s_Script = SScript{0, nullptr, s_Script.uiRuns, s_Script.eLast};
        result = 0;
        STacticsSaveData* working = dialog.pGetWorking();
        if (apply != nullptr && working != nullptr) {
            CTactics handle;
            handle.Initialize(STacticsInit{working});
            apply(handle);
            // The callback writes through its own handle and bypasses ChangeLine, so the tactic
            // must be marked touched here before the apply step, which takes touched tactics.
            dialog.TouchCurrent();
            dialog.EnterThirdButton();
        }
        return tactic;
    }
    result = dialog.DoModal(nullptr) == 1 ? 1 : 0;
    return tactic;
}

namespace tactics_edit_ctrl_script {

void PushApply(PFN_APPLY apply)
{
    s_Script.bPending = 1;
    s_Script.pfnApply = apply;
}

void PushLeave() { PushApply(nullptr); }

void Clear() { s_Script = SScript{}; }

uint32_t uiGetRunCount() { return s_Script.uiRuns; }

ETactics eGetLastTactic() { return s_Script.eLast; }

}  // namespace tactics_edit_ctrl_script

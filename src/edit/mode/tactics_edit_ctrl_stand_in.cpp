// Least body of the tactic editor: the call is recorded in the stand-in journal; a scripted apply is
// carried out as the editor's apply does it.
#include "edit/mode/tactics_edit_ctrl.h"

#include "edit/mode/tactics_edit_manager.h"
#include "gamedata/stand_in_journal.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"

namespace {

tactics_edit_ctrl_script::PFN_APPLY s_pfnApply = nullptr;

}  // namespace

ETactics CTacticsEditCtrl::DoCommand(ovra::IMemoryAllocator* /*a*/, ovra::IMemoryAllocator* /*b*/,
                                     CSelData* /*rows*/, uint32_t /*count*/, CView* /*parent*/, ETactics tactic,
                                     int32_t& result, int32_t /*unused*/)
{
    g_StandInJournal.Record("CTacticsEditCtrl::DoCommand", tactic);
    result = 0;
    CTactics* edited = g_TacticsEditManager.pcGetEditTactics(tactic);
    tactics_edit_ctrl_script::PFN_APPLY apply = s_pfnApply;
    s_pfnApply = nullptr;
    if (apply == nullptr || edited == nullptr) {
        return tactic;
    }
    apply(*edited);
    g_TacticsEditManager.ReflectEditTactics(tactic);
    if (CListCtrl* list = CListManager::pGetActiveListCtrl()) {
        list->SetFlag(CListCtrl::FLAG_CHANGED, 1);
    }
    result = 1;
    return tactic;
}

namespace tactics_edit_ctrl_script {

void PushApply(PFN_APPLY apply) { s_pfnApply = apply; }

void Clear() { s_pfnApply = nullptr; }

}  // namespace tactics_edit_ctrl_script

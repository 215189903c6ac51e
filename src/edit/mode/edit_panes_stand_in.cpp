// Least bodies of edit mode's officer and item editors until they exist: each records its call in the
// stand-in journal (the editor's name, the record's index and its mode word); the officer editor carries
// out a scripted apply.
#include "edit/mode/edit_panes.h"

#include "edit/creation/person_edit_manager.h"
#include "gamedata/stand_in_journal.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"

namespace {

person_edit_ctrl_script::PFN_APPLY s_pfnPersonApply = nullptr;

}  // namespace

void CItemEditCtrl::DoCommand(ovra::IMemoryAllocator*, ovra::IMemoryAllocator*, EItem item, int32_t mode)
{
    g_StandInJournal.Record("CItemEditCtrl::DoCommand", item, mode);
}

void CPersonEditCtrl::DoCommand(ovra::IMemoryAllocator*, ovra::IMemoryAllocator*, EPerson person, int32_t first,
                                int32_t second)
{
    g_StandInJournal.Record("CPersonEditCtrl::DoCommand", person, first, second);
    person_edit_ctrl_script::PFN_APPLY apply = s_pfnPersonApply;
    s_pfnPersonApply = nullptr;
    CEditPerson* edited = g_PersonEditManager.isEditPersonCreated() && static_cast<int32_t>(person) >= 0
                              ? g_PersonEditManager.pcGetEditPerson(static_cast<EEditPerson>(person))
                              : nullptr;
    if (apply == nullptr || edited == nullptr) {
        return;
    }
    apply(*edited);
    edited->pGetRecord()->Set<SEditPersonSaveData::kEdited>(1);
    g_PersonEditManager.ReflectEditPerson(person);
    if (CListCtrl* list = CListManager::pGetActiveListCtrl()) {
        list->SetFlag(CListCtrl::FLAG_CHANGED, 1);
    }
}

namespace person_edit_ctrl_script {

void PushApply(PFN_APPLY apply) { s_pfnPersonApply = apply; }

void Clear() { s_pfnPersonApply = nullptr; }

}  // namespace person_edit_ctrl_script

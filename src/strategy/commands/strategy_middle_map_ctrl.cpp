// The middle-map controller: the dialog's frame by the list-box mode and its modal run, and the row
// converters between sovereigns and their forces and foreign forces for the diplomacy dialogs.
#include "strategy/commands/strategy_middle_map_ctrl.h"

#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "strategy/commands/middle_map_dialog.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/widget_alloc.h"

int32_t CStrategyMiddleMapCtrl::DoCommand(ovra::IMemoryAllocator* a, ovra::IMemoryAllocator* b, CView* /*parent*/,
                                          SStrategyMiddleMapParam param)
{
    static_cast<void>(b);
    SQuorDialogParam frame = CMiddleMapDialog::MakeFrame(a, param, CREGION(0, 79, 1024, 440));
    CMiddleMapDialog dialog;
    dialog.Initialize(frame);
    dialog.SetParam(param);
    dialog.m_dwButtonFlags |= CQuorDialog::kCancel;
    if (param.eSelMode == LBMODE_MULTI) {
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide;
    } else if (param.eSelMode == LBMODE_JUMP || param.eSelMode == LBMODE_JUMP_EDIT) {
        dialog.m_nCancelKind = 1;
        if (CListManager::nGetListCtrlKindNum() > 1) {
            dialog.m_dwButtonFlags |= CQuorDialog::kDecide;
            dialog.m_eDecideKind = static_cast<CQuorDialog::E_DECIDEBTN>(10);
        }
    }
    return dialog.DoModal(nullptr);
}

namespace strategy_middle_map_ctrl_cpp {

// Replaces each row's object by what convert gives, up to the first row without an object or whose
// replacement cannot be found.
template <class TConvert>
void ChangeRows(CSelData* rows, uint32_t count, TConvert convert)
{
    for (uint32_t r = 0; rows != nullptr && r < count && rows[r].pGetData() != nullptr; ++r) {
        void* replacement = convert(rows[r].pGetData());
        if (replacement == nullptr) {
            return;
        }
        rows[r].SetData(replacement);
    }
}

CPerson* pcPerson(EPerson n) { return g_GameData.cGetPersonElement()->pcGetPerson(n); }

}  // namespace strategy_middle_map_ctrl_cpp

using namespace strategy_middle_map_ctrl_cpp;

void ChangeDataSovereignToForce(CSelData* rows, uint32_t count)
{
    ChangeRows(rows, count, [](void* object) -> void* {
        return g_GameData.cGetForceElement()->pcGetForce(static_cast<CPerson*>(object)->eGetForce());
    });
}

void ChangeDataForceToSovereign(CSelData* rows, uint32_t count)
{
    ChangeRows(rows, count, [](void* object) -> void* { return pcPerson(static_cast<CForce*>(object)->eGetSovereign()); });
}

void ChangeDataSovereignToForeignerForce(CSelData* rows, uint32_t count)
{
    ChangeRows(rows, count, [](void* object) -> void* {
        return g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(
            static_cast<CPerson*>(object)->eGetForeignerForce());
    });
}

void ChangeDataForeignerForceToSovereign(CSelData* rows, uint32_t count)
{
    ChangeRows(rows, count,
               [](void* object) -> void* { return pcPerson(static_cast<CForeignerForce*>(object)->eGetSovereign()); });
}

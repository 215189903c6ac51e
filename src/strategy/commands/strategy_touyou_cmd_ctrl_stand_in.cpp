// The least form of the recruitment controller's dialogs: recorded calls with scripted answers.
#include "strategy/commands/strategy_touyou_cmd_ctrl.h"

#include "gamedata/person.h"
#include "gamedata/stand_in_journal.h"

namespace {

int32_t nTouyouDialogPerson(const CPerson* person) {
    return pcBound(person) != nullptr ? static_cast<int32_t>(person->eGetNumber()) : -1;
}

void RecordTouyouDialog(const char* name, const SStrategyTouyouCmdParam& param) {
    g_StandInJournal.Record(name, nTouyouDialogPerson(param.pPerson), nTouyouDialogPerson(param.pTarget));
}

}  // namespace

void CStrategyTouyouCmdCtrl::DoTansakuCommand(ovra::IMemoryAllocator* /*allocator*/, SStrategyTouyouCmdParam& param) {
    RecordTouyouDialog("CStrategyTouyouCmdCtrl::DoTansakuCommand", param);
    // The call is recorded before the officer is cleared, so the journal keeps the number of the
    // officer who was offered. Without a scripted failure the record stays unchanged.
    if (g_StandInJournal.bTakeFailure("CStrategyTouyouCmdCtrl::DoTansakuCommand")) {
        param.pTarget = nullptr;
    }
}

void CStrategyTouyouCmdCtrl::DoKakunin(ovra::IMemoryAllocator* /*allocator*/, SStrategyTouyouCmdParam& param) {
    RecordTouyouDialog("CStrategyTouyouCmdCtrl::DoKakunin", param);
}

void CStrategyTouyouCmdCtrl::DoKakuninHoryoTouyou(ovra::IMemoryAllocator* /*allocator*/,
                                                  SStrategyTouyouCmdParam& param) {
    RecordTouyouDialog("CStrategyTouyouCmdCtrl::DoKakuninHoryoTouyou", param);
}

int32_t CStrategyTouyouCmdCtrl::DoKakunin2(ovra::IMemoryAllocator* /*allocator*/, SStrategyTouyouCmdParam& param) {
    g_StandInJournal.Record("CStrategyTouyouCmdCtrl::DoKakunin2", nTouyouDialogPerson(param.pTarget));
    // A failure scripted under this exact name gives 0, otherwise the answer is 1.
    return g_StandInJournal.bTakeFailure("CStrategyTouyouCmdCtrl::DoKakunin2") ? 0 : 1;
}

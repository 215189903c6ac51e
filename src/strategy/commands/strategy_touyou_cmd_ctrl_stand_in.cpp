// The least form of the recruitment controller's appointment confirmation: a recorded call with a
// scripted answer.
#include "strategy/commands/strategy_touyou_cmd_ctrl.h"

#include "gamedata/person.h"
#include "gamedata/stand_in_journal.h"

int32_t CStrategyTouyouCmdCtrl::DoKakunin2(ovra::IMemoryAllocator* /*allocator*/, SStrategyTouyouCmdParam& param) {
    const CPerson* target = pcBound(param.pTarget);
    g_StandInJournal.Record("CStrategyTouyouCmdCtrl::DoKakunin2", target != nullptr ? target->eGetNumber() : -1);
    return g_StandInJournal.bTakeFailure("CStrategyTouyouCmdCtrl::DoKakunin2") ? 0 : 1;
}

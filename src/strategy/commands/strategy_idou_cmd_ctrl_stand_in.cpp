// The movement command's least body until the command's screens are built: the commit step that
// makes each officer's movement unit and narrates the move for the player's own district.
#include "strategy/commands/strategy_idou_cmd_ctrl.h"

#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/turn/cmd_action_move.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace {

// Turns a decided move into action units and narrates it for the player's own district. The commit
// holds the officer number to range, writes the journal entry, resolves the destination and then
// has pcMakeMoveUnits create the units. That method returns the first officer who got a unit, and
// his district decides whether the move is narrated, so the units must be made before the report.
constexpr int32_t kIdouMsgMoved = 10287;
constexpr int32_t kIdouJournalHead = 4;

}  // namespace

const CPerson* CStrategyIdouCmdCtrl::pcMakeMoveUnits(const EPerson* persons, int32_t count, ECity target,
                                                     int32_t turns) {
    const CPerson* first = nullptr;
    for (int32_t i = 0; persons != nullptr && i < count; ++i) {
        // An officer number that does not resolve is skipped without stopping the rest of the
        // list.
        const CPerson* person = realm_lookup::pcValidPerson(persons[i]);
        if (person == nullptr) {
            continue;
        }
        // The starting city and the district are read from the officer himself, so officers listed
        // together may set out from different places.
        SStrategyIdouCmdActionParam move{person->eGetNumber(), person->eGetDistrict(), person->eGetLocationCity(),
                                         target, turns};
        if (CStraegyIdouCmdAction::ExecuteCommand(move) != nullptr && first == nullptr) {
            first = person;
        }
    }
    return first;
}

void CStrategyIdouCmdCtrl::PostProcess(SStrategyIdouCmdParam& param) {
    const int32_t count = FuncMinMax(0, param.nCount, SStrategyIdouCmdParam::kPersonNum);
    // Sized for the four head values and the longest list, so the loop below cannot run past the
    // end once count is held to range.
    int32_t fields[kIdouJournalHead + SStrategyIdouCmdParam::kPersonNum] = {
        param.nCount, param.nTurn, static_cast<int32_t>(param.eTargetCity), param.bQuiet};
    for (int32_t i = 0; i < count; ++i) {
        fields[kIdouJournalHead + i] = param.aePerson[i];
    }
    g_CommitJournal.Append("CStrategyIdouCmdCtrl::PostProcess", fields,
                           static_cast<uint32_t>(kIdouJournalHead + count));

    // The entry is already in the journal by now, so a move with an unknown destination is still
    // recorded.
    const CCity* target = realm_lookup::pcBoundCity(param.eTargetCity);
    if (target == nullptr) {
        return;
    }
    const CPerson* first = pcMakeMoveUnits(param.aePerson, count, target->eGetNumber(), param.nTurn);
    // When no unit was made, first is null, the district stays null and nothing is narrated.
    const CDistrict* district = first != nullptr ? realm_lookup::pcValidDistrict(first->eGetDistrict()) : nullptr;
    if (param.bQuiet == 0 && district != nullptr && district->IsUserDistrict()) {
        CMsgArgs args(kIdouMsgMoved);
        args.SetBase(0, first);
        args.SetBase(0, target);
        Narration(CreateMessage(args), nullptr, 1, 0);
    }
}

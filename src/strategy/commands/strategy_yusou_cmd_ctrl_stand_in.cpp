// The transport command's least bodies until the military commands are built: the food a transport
// consumes, and the commit step that makes the transport unit and takes its load from the source.
#include "strategy/commands/strategy_yusou_cmd_ctrl.h"

#include <cstdint>
#include <limits>

#include "core/lowlib/func_min_max.h"
#include "gamedata/action_unit.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/gunzei.h"
#include "rules/city_util.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/command_commit_journal.h"

namespace {

// The record's fields as numbers, in its order (officer and cities by number, -1 for none).
void JournalYusouParam(const SStrategyYusouCmdParam& param) {
    const CPerson* person = pcBound(param.pPerson);
    const CCity* source = pcBound(param.pSourceCity);
    const CCity* target = pcBound(param.pTargetCity);
    // The size must match the writes below: four leading values, one per arm, and three closing
    // ones.
    int32_t fields[4 + SStrategyYusouCmdParam::kHeisouNum + 3] = {};
    uint32_t n = 0;
    fields[n++] = person != nullptr ? person->eGetNumber() : -1;
    fields[n++] = source != nullptr ? source->eGetNumber() : -1;
    fields[n++] = target != nullptr ? target->eGetNumber() : -1;
    fields[n++] = param.nSoldier;
    for (const int32_t arm : param.anHeisou) {
        fields[n++] = arm;
    }
    fields[n++] = param.nTurn;
    fields[n++] = param.nFood;
    fields[n++] = param.nReturn;
    g_CommitJournal.Append("CStrategyYusouCmdCtrl::PostProcess", fields, n);
}

}  // namespace

// Gives 0 early for a missing city, no soldiers or no travel time, so the food rate is only asked
// for a real trip.
int32_t CStrategyYusouCmdCtrl::nGetShouhiHyourou(ECity from, ECity to, int32_t soldiers) {
    const CCity* source = realm_lookup::pcBoundCity(from);
    const CCity* target = realm_lookup::pcBoundCity(to);
    if (source == nullptr || target == nullptr || soldiers <= 0) {
        return 0;
    }
    const int32_t turns = city_util::nGetYusouNeedTurn(source, target);
    if (turns <= 0) {
        return 0;
    }
    // Widening before the multiplication keeps a large army on a long trip from overflowing; the
    // result is then held to the largest 32-bit value.
    const int64_t food = static_cast<int64_t>(nGetEatFoodOneMonth(soldiers, source->eGetForce(), 1, 0)) * turns;
    return static_cast<int32_t>(FuncMin<int64_t>(food, std::numeric_limits<int32_t>::max()));
}

void CStrategyYusouCmdCtrl::PostProcess(SStrategyYusouCmdParam& param) {
    JournalYusouParam(param);
    // The journal entry is already written at this point, so a transport whose unit could not be
    // made is still recorded, while the stocks stay untouched.
    if (CStraegyYusouCmdAction::ExecuteCommand(param) == nullptr) {
        return;
    }
    CCity* source = pcBound(param.pSourceCity);
    if (source == nullptr) {
        return;
    }
    // A city without a valid district skips the food payment, but its soldiers and arms are still
    // taken.
    if (CDistrict* district = realm_lookup::pcValidDistrict(source->eGetDistrict()); district != nullptr) {
        // The floor keeps the stock from going negative: 800 food less a load of 1000 leaves 0.
        district->SetFood(FuncMax(0, district->nGetFood() - param.nFood));
    }
    source->SetSoldier(FuncMax(0, source->nGetSoldier() - param.nSoldier));
    source->AddYusouSoldier(param.nSoldier);
    // Each arm is moved from the city's stock to its in-transport count under the same index as in
    // the record.
    for (int32_t arm = 0; arm < SStrategyYusouCmdParam::kHeisouNum; ++arm) {
        const EHeisou heisou = static_cast<EHeisou>(arm);
        source->SubHeisouNum(heisou, param.anHeisou[arm]);
        source->AddYusouHeisouNum(heisou, param.anHeisou[arm]);
    }
}

// The corps-policy command's refusal.
#include "strategy/commands/strategy_houshin_cmd_ctrl.h"

#include "gamedata/realm/force.h"
#include "rules/realm_lookup.h"
#include "text/msg_args.h"

namespace {
// Decides whether a force may open the command, by resolving its number and then counting the
// districts it manages.
constexpr uint32_t kHoushinMsgNoCorps = 11035;
}  // namespace

bool CStrategyHoushinCmdCtrl::IsDoCommand(EForce number) {
    const CForce* force = realm_lookup::pcValidForce(number);
    if (force == nullptr) {
        return false;
    }
    // A count of 1 is refused with a text; 2 is the least that passes.
    if (force->nGetManagingDistrictNum() <= 1) {
        SetDisableMsg(CreateMessage(CMsgArgs(kHoushinMsgNoCorps)));
        return false;
    }
    return true;
}

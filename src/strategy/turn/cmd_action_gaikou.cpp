// The diplomacy action: an envoy travels to a force or a foreign tribe, opens the negotiation on
// arrival and travels home; a target that vanished on the way sends him back at once.
#include "core/lowlib/func_min_max.h"
#include "core/system/cafe_system.h"
#include "gamedata/action_unit.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "strategy/diplomacy/gaikou_koushou.h"
#include "strategy/turn/cmd_action_move.h"
#include "strategy/turn/cmd_manager.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace {

// Told to the player when his envoy's target has gone.
constexpr uint32_t kGaikouMsgTargetGone = 10137;
// Targets below this name a force.
constexpr int32_t kGaikouForceTargetEnd = 40;

// The game's standard allocator, which the negotiation's screens work in; null before start-up.
ovra::IMemoryAllocator* pGaikouAllocator() {
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    return system != nullptr ? system->pGetAllocator() : nullptr;
}

}  // namespace

int32_t CStraegyGaikouCmdAction::Action(CActionUnit* unit, CTacMainBase* main) {
    if (pcBound(unit) == nullptr) {
        return kCmdResultNothing;
    }
    // An envoy with no officer or no home city to return to cannot go on.
    if (unit->pGetTopPerson() == nullptr || pcBound(cGetCityElement()->pcGetCity(unit->eGetCity())) == nullptr) {
        Clear(unit);
        return kCmdResultNothing;
    }

    const int32_t target = unit->nGetTarget();
    CForce* force = target < kGaikouForceTargetEnd ? pcValid(cGetForceElement()->pcGetForce(static_cast<EForce>(target)))
                                                   : nullptr;
    CForeignerForce* tribe =
        force == nullptr ? pcValid(cGetForeignerForceElement()->pcGetForeignerForce(unit->eGetTargetForeignerForce()))
                         : nullptr;
    if (force == nullptr && tribe == nullptr) {
        if (unit->IsUserForce()) {
            CMsgArgs args(kGaikouMsgTargetGone);
            args.SetBase(0, unit->pGetPerson(0));
            Narration(CreateMessage(args), nullptr, 1, 0);
        }
        unit->pExecuteReturnProcess();
        return kCmdResultReturn;
    }

    // The journey stands still while the force's officers make their operation pass.
    if (g_CmdManager.nGetOperationPass() == 0) {
        unit->SetCounter(FuncMax(0, unit->nGetCounter() - 1));
    }
    if (unit->nGetCounter() > 0) {
        return kCmdResultUnderWay;
    }

    ovra::IMemoryAllocator* allocator = pGaikouAllocator();
    if (force != nullptr) {
        BeginGaikouKoushou(unit, unit->pGetForce(), force, allocator, allocator, main);
        // Most endings of a negotiation already sent the envoy home: a second return step would make
        // his journey home again from a standing start, one month long whatever the distance.
        if (unit->eGetCommand() != kQuorCmdKikan) {
            unit->pExecuteReturnProcess();
        }
    } else {
        // The visit to a tribe sends the envoy home itself, before a withdrawn army breaks up.
        BeginForeignerGaikouKoushou(unit, unit->pGetForce(), tribe, allocator, allocator, main);
    }
    return kCmdResultDone;
}

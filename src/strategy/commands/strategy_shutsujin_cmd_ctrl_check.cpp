// Whether a sortie can be ordered from a city, with the refusal texts the sortie and subjugation tests
// share, and what the sortie's target map says of each city around the source.
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"
#include "text/msg_args.h"

namespace {

// Answers two questions for the sortie command: whether a city may send an army at all, and what
// the map should say about a city picked as target. The first runs the shared attack test and
// turns its reason code into a message on the controller. The second works in two steps: a context
// is filled for the source city, then searched by city to get a message id, where 0 means no text.
constexpr uint32_t kShutsujinMsgNoTarget = 10652;
constexpr uint32_t kShutsujinMsgNoPerson = 10653;
constexpr uint32_t kShutsujinMsgNoFood = 10654;
constexpr uint32_t kShutsujinMsgNoSoldier = 10655;
constexpr uint32_t kShutsujinMsgTargeted = 10658;
constexpr uint32_t kShutsujinMsgAllied = 10659;
constexpr uint32_t kShutsujinMsgNoWar = 10660;
constexpr EAdjustParam kShutsujinParamLeastSoldier = static_cast<EAdjustParam>(31);

bool bShutsujinMapHolds(const ECity* list, int32_t count, ECity city) {
    for (int32_t i = 0; i < count; ++i) {
        if (list[i] == city) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Turns a reason from the attack test into a disable message; the food and soldier texts also
// carry the least amount needed as number 0. An unknown reason returns false and leaves the
// controller's message as it was.
bool bSetSortieReadyRefusal(CStrategyBaseCmdCtrl& ctrl, int32_t reason, EForce force, ETypeShutsuzin type) {
    CMsgArgs args;
    switch (reason) {
    case quorfunc::ATACK_DENY_NO_PERSON:
        args.SetMsgID(kShutsujinMsgNoPerson);
        break;
    case quorfunc::ATACK_DENY_FOOD:
        args.SetMsgID(kShutsujinMsgNoFood);
        args.SetNum(0, quorfunc::nCalcShutsuzinLeastFood(force, type));
        break;
    case quorfunc::ATACK_DENY_SOLDIER:
        args.SetMsgID(kShutsujinMsgNoSoldier);
        args.SetNum(0, nGetAdjustParam(kShutsujinParamLeastSoldier));
        break;
    default:
        return false;
    }
    ctrl.SetDisableMsg(CreateMessage(args));
    return true;
}

int32_t CStrategyShutsujinCmdCtrl::IsDoCommand(ECity city) {
    const CCity* handle = realm_lookup::pcBoundCity(city);
    const CDistrict* district = handle != nullptr ? realm_lookup::pcValidDistrict(handle->eGetDistrict()) : nullptr;
    if (district == nullptr) {
        return 0;
    }
    int32_t reason = 0;
    if (quorfunc::IsAtackable(city, reason, static_cast<EForce>(-1), SHUTSUZIN_SHUTSUJIN, -1)) {
        return 1;
    }
    // The lack of a target is handled here because the shared helper has no text for it and would
    // return false.
    if (reason == quorfunc::ATACK_DENY_NO_TARGET) {
        SetDisableMsg(CreateMessage(CMsgArgs(kShutsujinMsgNoTarget)));
    } else {
        bSetSortieReadyRefusal(*this, reason, district->eGetForce(), SHUTSUZIN_SHUTSUJIN);
    }
    return 0;
}

void CStrategyShutsujinCmdCtrl::MakeMapContext(ECity city, SShutsujinMapContext& context) {
    // Cleared before the lookups, so a source without a valid force yields an empty context
    // instead of the lists of an earlier call.
    context = SShutsujinMapContext{};
    const CCity* handle = realm_lookup::pcBoundCity(city);
    const CForce* force = handle != nullptr ? realm_lookup::pcValidForce(handle->eGetForce()) : nullptr;
    if (force == nullptr) {
        return;
    }
    context.nTargeted = quorfunc::CalcTargetedCities(city, context.aeTargeted);
    for (uint32_t n = 0; n < static_cast<uint32_t>(CCity::kNearbyNum); ++n) {
        const CCity* near = realm_lookup::pcBoundCity(handle->eGetNearbyCity(n));
        const CForce* other = near != nullptr ? realm_lookup::pcValidForce(near->eGetForce()) : nullptr;
        // Neighbours without a valid force and those of the source's own force belong in neither
        // list.
        if (other == nullptr || other == force) {
            continue;
        }
        // The two tests are independent, so one neighbour can stand in both lists; the size checks
        // drop entries beyond kNearbyMax.
        if (force->nGetAliance(other->eGetNumber()) > 0 && context.nAlly < SShutsujinMapContext::kNearbyMax) {
            context.aeAlly[context.nAlly++] = near->eGetNumber();
        }
        if (force->nGetNoWarfare(other->eGetNumber()) > 0 && context.nNoWar < SShutsujinMapContext::kNearbyMax) {
            context.aeNoWar[context.nNoWar++] = near->eGetNumber();
        }
    }
}

uint32_t CStrategyShutsujinCmdCtrl::uiGetMapButtonDisableMsg(const SShutsujinMapContext* context, ECity city) {
    if (context == nullptr) {
        return 0;
    }
    // Later tests overwrite earlier ones, so alliance beats the no-war term, which beats being
    // targeted. A city in both aeTargeted and aeAlly gets 10658 first and ends as 10659.
    uint32_t message = 0;
    if (bShutsujinMapHolds(context->aeTargeted, context->nTargeted, city)) {
        message = kShutsujinMsgTargeted;
    }
    if (bShutsujinMapHolds(context->aeNoWar, context->nNoWar, city)) {
        message = kShutsujinMsgNoWar;
    }
    if (bShutsujinMapHolds(context->aeAlly, context->nAlly, city)) {
        message = kShutsujinMsgAllied;
    }
    return message;
}

// The battle expression nodes: the battle functions over the owning expression's objects and
// positions, the battle's node pool and the building of a battle expression.
#include "battle/ai/btl_symbol_node_pool.h"

#include <algorithm>
#include <cstdlib>

#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_units.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "rules/quorfunc.h"

namespace {

using btl_algo::SUnitArray;

constexpr int32_t kNoBattleValue = CSymbolNode::nInvalid();
// These two ceilings are constants, not read from the object, and serve as the maximum endurance
// of a headquarters and a gate.
constexpr int32_t kHomeEnduranceMax = 30'000;
constexpr int32_t kGateEnduranceMax = 1'200;
// With both components below this, the sum of their squares is at most 2,147,221,512 and still
// fits a signed 32-bit integer.
constexpr int32_t kHalveFrom = 32'767;

// Multiplies as unsigned because signed overflow is undefined; 65,536 x 65,536 gives 0.
int32_t nWrapMul(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }

// A unit's power: troops x base strength (wrapping).
int32_t nUnitPower(const CUnitFormation& unit)
{
    return nWrapMul(unit.nGetHeiryoku(), unit.nGetBattleValue(CUnitFormation::BATTLE_VALUE_BASE_POWER));
}

// Counts whatever the list holds, while nPowerOf sums only units and stops at 32 of them, so the
// two can cover different objects.
int32_t nCount(const CFocusableObjList* list) { return list != nullptr ? list->nGetCount() : 0; }

int32_t nPowerOf(const CFocusableObjList* list)
{
    int32_t sum = 0;
    // Walks all 32 slots; the unused ones are null and leave the sum as it is.
    for (const SUnitArray units = btl_algo::sUnitsOf(list); const CUnitFormation* unit : units.ap) {
        sum = unit != nullptr ? static_cast<int32_t>(static_cast<uint32_t>(sum) + static_cast<uint32_t>(nUnitPower(*unit))) : sum;
    }
    return sum;
}

}  // namespace

int32_t CBtlSymbolNode::nLength(const CNPOINT& v)
{
    // Widened before abs, since the lowest 32-bit value has no positive 32-bit counterpart.
    int64_t x = std::abs(int64_t{v.x});
    int64_t y = std::abs(int64_t{v.y});
    int32_t n = 0;
    // Both components are halved together to keep the direction. (60,000, 80,000) becomes (15,000,
    // 20,000) after two rounds; its root 25,000 shifted left by 2 gives 100,000. The bits shifted
    // out make long lengths approximate.
    while (x >= kHalveFrom || y >= kHalveFrom) {
        x >>= 1;
        y >>= 1;
        ++n;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(quorfunc::SqrtI(static_cast<int32_t>(x * x + y * y))) << n);
}

int32_t CBtlSymbolNode::nGetFunctionSize() const
{
    if ((m_uiSymbol & kFunctionBit) == 0) {
        return CSymbolNode::nGetFunctionSize();
    }
    // Indexed by EFunction, so a new function needs its operand count at the same position. The
    // two custom range functions, 16 and 20, take three operands.
    static constexpr int8_t kArity[FN_NUM] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1, 3};
    const uint32_t id = m_uiSymbol & kIdMask;
    return id < FN_NUM ? kArity[id] : 0;
}

int32_t CBtlSymbolNode::nEvaluation() const
{
    return (m_uiSymbol & kFunctionBit) != 0 ? nEvaluateFunction(m_uiSymbol & kIdMask) : nEvaluateGeneral();
}

int32_t CBtlSymbolNode::nEvaluateFunction(uint32_t id) const
{
    const CBtlSymbolExpression* context = m_pContext;
    if (context == nullptr || id >= FN_NUM || id == FN_NULL) {
        return kNoBattleValue;
    }
    // These functions take no operand, so they must be answered before nChild(0) is read below.
    switch (id) {
    case FN_DISTANCE: return nLength(*context->pcGetPos(0) - *context->pcGetPos(1));
    case FN_DISTANCE_RATE:
        // The product needs 64 bits: the full diagonal times 255 is already past the 32-bit range.
        // Half the diagonal, 4,634,095, gives 127, and anything beyond the diagonal is capped at
        // 255.
        return static_cast<int32_t>(std::min<int64_t>(int64_t{nLength(*context->pcGetPos(0) - *context->pcGetPos(1))} * 255 / kFieldDiagonal, 255));
    case FN_IS_ALLY: {
        const IBtlFocusableObj* a = context->pcGetObj(0);
        const IBtlFocusableObj* b = context->pcGetObj(1);
        // A missing object makes this 0, not the invalid value.
        return a != nullptr && b != nullptr && a->eGetBattleSide() == b->eGetBattleSide() ? 1 : 0;
    }
    default: break;
    }
    const int32_t a = nChild(0);
    switch (id) {
    case FN_MILLI_METER: return a;
    case FN_METER: return nWrapMul(a, 1'024);
    case FN_SQUARE: return nWrapMul(a, 51'200);
    case FN_YOBIHEI:
        // Sides other than 0 and 1 name no reserve.
        return (a == 0 || a == 1) && g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->nGetYobihei(a) : kNoBattleValue;
    default: break;
    }
    // The object functions: operand 0 picks object and position 0 or 1; anything else is invalid.
    IBtlFocusableObj* obj = context->pcGetObj(a);
    const CNPOINT* at = context->pcGetPos(a);
    // The position serves as the range check on the operand: it is null only for an index other
    // than 0 or 1, whereas the object may be null for a valid index too.
    if (at == nullptr) {
        return kNoBattleValue;
    }
    const CUnitFormation* unit = btl_algo::pcUnitOf(obj);
    switch (id) {
    case FN_HEIKA: return unit != nullptr ? btl_algo::nTroopType(*unit) : kNoBattleValue;
    // FN_POWER gives the same figure as FN_ENDURANCE. The product of troops and base strength is
    // used only by the range power functions.
    case FN_ENDURANCE:
    case FN_POWER:
    case FN_ENDURANCE_MAX: {
        // A missing object is treated as a plain point and ends at the invalid value.
        const EBtlObjType kind = obj != nullptr ? obj->eGetObjType() : BTL_OBJ_POINT;
        const bool max = id == FN_ENDURANCE_MAX;
        if (kind == BTL_OBJ_UNIT) {
            return max ? unit->nGetHeiryokuMax() : unit->nGetHeiryoku();
        }
        if (kind == BTL_OBJ_HEADQUARTERS) {
            // A headquarters' current endurance is its side's reserve. Without a scene manager it
            // is 0 here, while FN_YOBIHEI then gives the invalid value.
            return max ? kHomeEnduranceMax : g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->nGetYobihei(obj->eGetBattleSide()) : 0;
        }
        if (kind == BTL_OBJ_DOOR) {
            return max ? kGateEnduranceMax : static_cast<const CBtlObjDoor*>(obj)->nGetEndurance();
        }
        return kNoBattleValue;
    }
    case FN_NUM_IN_BATTLE: return unit != nullptr ? nCount(unit->pcGetUnitList(CUnitFormation::UNIT_LIST_CONTACT)) : kNoBattleValue;
    case FN_NUM_ATTACK_RANGE: return unit != nullptr ? nCount(unit->pcGetUnitList(CUnitFormation::UNIT_LIST_ATTACK_RANGE)) : kNoBattleValue;
    case FN_NUM_SIGHT_RANGE: return unit != nullptr ? nCount(unit->pcGetUnitList(CUnitFormation::UNIT_LIST_SIGHT)) : kNoBattleValue;
    case FN_NUM_SENPOU_RANGE: return unit != nullptr ? nCount(unit->pcGetUnitList(CUnitFormation::UNIT_LIST_TACTIC_RANGE)) : kNoBattleValue;
    case FN_POWER_ATTACK_RANGE: return unit != nullptr ? nPowerOf(unit->pcGetUnitList(CUnitFormation::UNIT_LIST_ATTACK_RANGE)) : kNoBattleValue;
    case FN_POWER_SIGHT_RANGE: return unit != nullptr ? nPowerOf(unit->pcGetUnitList(CUnitFormation::UNIT_LIST_SIGHT)) : kNoBattleValue;
    case FN_POWER_SENPOU_RANGE: return unit != nullptr ? nPowerOf(unit->pcGetUnitList(CUnitFormation::UNIT_LIST_TACTIC_RANGE)) : kNoBattleValue;
    case FN_NUM_CUSTOM_RANGE:
    case FN_POWER_CUSTOM_RANGE: {
        const int32_t own = obj != nullptr ? obj->eGetBattleSide() : 0;
        // A non-zero second operand picks the object's own side, zero the opposing one: 0 gives 1,
        // 1 gives 0, and 2 stays 2. Without an object the own side is taken as 0.
        const int32_t side = nChild(1) != 0 ? own : own == 0 ? 1 : own == 2 ? 2 : 0;
        // The reach is in position units, so three squares are 153,600.
        const int32_t reach = nChild(2);
        CUnitManager* units = g_pUnitManager;
        int32_t count = 0;
        int32_t power = 0;
        for (const SUnitArray list = btl_algo::sUnitsOf(units != nullptr ? units->pcGetListSides(side) : nullptr);
             const CUnitFormation* other : list.ap) {
            // Measured in a straight line from the stored position, which is set separately from
            // the object and may lie elsewhere. The object itself is left out, and a unit exactly
            // at the reach counts.
            if (other != nullptr && other != obj && nLength(other->ptGetCommanderPos() - *at) <= reach) {
                ++count;
                power = static_cast<int32_t>(static_cast<uint32_t>(power) + static_cast<uint32_t>(nUnitPower(*other)));
            }
        }
        return id == FN_NUM_CUSTOM_RANGE ? count : power;
    }
    default: return kNoBattleValue;
    }
}

bool CBtlSymbolExpression::bAddSymbol(int32_t symbol)
{
    // The invalid value marks a free node: stored, its node would be handed out again and the list
    // would run into itself.
    if (static_cast<uint32_t>(symbol) == kInvalid) {
        return false;
    }
    CBtlSymbolNode* node = g_pBtlSymbolNodePool != nullptr ? g_pBtlSymbolNodePool->GetFreeNode() : nullptr;
    if (node == nullptr) {
        return false;
    }
    // A function node without its context evaluates to the invalid value.
    node->SetContext(this);
    node->SetSymbol(static_cast<uint32_t>(symbol));
    // The tail starts as the expression itself, so the first node is linked directly behind the
    // root.
    m_pTail->SetNext(node);
    m_pTail = node;
    return true;
}

bool CBtlSymbolExpression::bCreate(const int32_t* symbols, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        if (!bAddSymbol(symbols[i])) {
            return false;
        }
    }
    // Runs once the whole list is linked; after a failed append the depths are not built.
    CreateDepth();
    return true;
}

void CBtlSymbolExpression::CreateDepth()
{
    SetSymbol(kOperatorBit | OP_ROOT);
    // Qualified because the CreateDepth without parameters hides the base's version.
    CSymbolNode::CreateDepth(0);
}

// An expression with no symbols is invalid, even though bCreate succeeds with a count of 0.
int32_t CBtlSymbolExpression::nEvaluation() const { return pcGetNext() != nullptr ? nEvaluateGeneral() : nInvalid(); }

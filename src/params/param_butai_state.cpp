// The battle-unit columns of the unit's battle state: the seven state flags, the agitation and revival
// counters, the view range, the unit attacked, the attack counters and the current battle values.
#include <cstdint>

#include "battle/field/unit_formation.h"
#include "params/param_butai.h"
#include "params/param_text.h"

namespace {

// The state word's flags: routing, reviving, in ambush, burning, strengthened, weakened, agitated.
constexpr uint32_t kFlagDebacle = 1u << 0;
constexpr uint32_t kFlagReawake = 1u << 1;
constexpr uint32_t kFlagAmbush = 1u << 2;
// These are bit masks, not running numbers: bit 3 is not tested here, so this mask is 16, and the
// agitated one below is 2048.
constexpr uint32_t kFlagBurned = 1u << 4;
constexpr uint32_t kFlagEnhanced = 1u << 5;
constexpr uint32_t kFlagWeakened = 1u << 6;
constexpr uint32_t kFlagAgitated = 1u << 11;

// The columns receive their unit as an untyped pointer, and this cast neither checks nor adjusts
// it. The pointer must therefore have been stored as a CUnitFormation, not as a pointer to one of
// its bases, and must not be null, because the callers dereference the result at once.
const CUnitFormation* pcStateUnitOf(void* object)
{
    return static_cast<const CUnitFormation*>(object);
}

// Reduces one bit of the state word to 0 or 1, the form the flag columns hand to strExist. A state
// of 0x12 has bits 1 and 4 set, so the reviving and burning columns both give 1 and the others 0;
// the flags do not exclude one another.
int32_t nFlag(void* object, uint32_t flag)
{
    return (pcStateUnitOf(object)->dwGetState() & flag) != 0 ? 1 : 0;
}

// Shared by the seven battle-value columns, which differ only in the enumerator they pass; the
// value is returned without clamping.
int32_t nBattleValue(void* object, CUnitFormation::EBattleValue value)
{
    return pcStateUnitOf(object)->nGetBattleValue(value);
}

// The unit the current state aims at; null when the state aims at nothing, at an object that is no
// unit, or the stack's index lies outside its 16 entries.
const CUnitFormation* pcTargetUnit(void* object)
{
    const CUnitState* state = pcStateUnitOf(object)->rGetStateStack().pcGetCurrent();
    // There may be no current state, so it is tested before its target is read; both cases end in
    // the same null below.
    const IBtlFocusableObj* target = state != nullptr ? state->pTarget : nullptr;
    // The object type has to be settled before the downcast, since static_cast does not check it
    // and a target of another kind would be read as a unit.
    if (target == nullptr || target->eGetObjType() != BTL_OBJ_UNIT) {
        return nullptr;
    }
    return static_cast<const CUnitFormation*>(target);
}

}  // namespace

// ---- state flags (columns 13 to 19) ----

const char* SParamButai::str_debacle(void* object)
{
    // The text is built from the column's own number, so what is shown cannot disagree with the
    // value; the other flag columns follow the same pattern.
    return param_text::strExist(i_debacle(object));
}
int32_t SParamButai::i_debacle(void* object)
{
    return nFlag(object, kFlagDebacle);
}

const char* SParamButai::str_reawake(void* object)
{
    return param_text::strExist(i_reawake(object));
}
int32_t SParamButai::i_reawake(void* object)
{
    return nFlag(object, kFlagReawake);
}

const char* SParamButai::str_enhanced(void* object)
{
    return param_text::strExist(i_enhanced(object));
}
int32_t SParamButai::i_enhanced(void* object)
{
    return nFlag(object, kFlagEnhanced);
}

const char* SParamButai::str_weakened(void* object)
{
    return param_text::strExist(i_weakened(object));
}
int32_t SParamButai::i_weakened(void* object)
{
    return nFlag(object, kFlagWeakened);
}

const char* SParamButai::str_agitated(void* object)
{
    return param_text::strExist(i_agitated(object));
}
int32_t SParamButai::i_agitated(void* object)
{
    return nFlag(object, kFlagAgitated);
}

const char* SParamButai::str_ambush(void* object)
{
    return param_text::strExist(i_ambush(object));
}
int32_t SParamButai::i_ambush(void* object)
{
    return nFlag(object, kFlagAmbush);
}

const char* SParamButai::str_burned(void* object)
{
    return param_text::strExist(i_burned(object));
}
int32_t SParamButai::i_burned(void* object)
{
    return nFlag(object, kFlagBurned);
}

// ---- counters and view range (columns 20 to 22) ----

const char* SParamButai::str_agitated_counter(void* object)
{
    // The counter is formatted from the numeric column, so a change to how the number is obtained
    // also reaches the text.
    return SParam::ParamStr(i_agitated_counter(object), 0);
}
int32_t SParamButai::i_agitated_counter(void* object)
{
    return pcStateUnitOf(object)->nGetAgitationCounter();
}

const char* SParamButai::str_reawake_counter(void* object)
{
    return SParam::ParamStr(i_reawake_counter(object), 0);
}
int32_t SParamButai::i_reawake_counter(void* object)
{
    return pcStateUnitOf(object)->nGetRevivalCounter();
}

// A view range below 1 counts as 1.
const char* SParamButai::str_view_range(void* object)
{
    return SParam::ParamStr(i_view_range(object), 0);
}
int32_t SParamButai::i_view_range(void* object)
{
    const int32_t range = pcStateUnitOf(object)->nGetViewRange();
    // Ranges of 0 and -2 both become 1, while 4 stays 4. The text column reads through this method
    // and so shows the raised value too.
    return range < 1 ? 1 : range;
}

// ---- the unit attacked (columns 23 and 40) ----

const char* SParamButai::str_target_unit(void* object)
{
    const CUnitFormation* target = pcTargetUnit(object);
    // The name is that of the unit aimed at, not of the row's own unit; without a target the text
    // is empty.
    return target != nullptr ? strUnitName(target) : kParamEmptyText;
}
int32_t SParamButai::i_target_unit(void* object)
{
    const CUnitFormation* target = pcTargetUnit(object);
    // The const_cast only satisfies the untyped parameter of i_commander, which reads the unit
    // through a const pointer. The result is -1 both without a target and when the target's
    // commander does not resolve; in the second case the text column still shows the unit suffix.
    return target != nullptr ? i_commander(const_cast<CUnitFormation*>(target)) : -1;
}

// Columns 23 and 40 give the same result, so a change to the target unit column changes this one
// as well.
const char* SParamButai::str_atk_target(void* object)
{
    return str_target_unit(object);
}
int32_t SParamButai::i_atk_target(void* object)
{
    return i_target_unit(object);
}

// ---- columns that only sort by the commanding officer's number (24 and 25) ----

const char* SParamButai::str_atk_dir(void* /*object*/)
{
    // The cell stays blank although the numeric side has a value, which is there for ordering
    // alone.
    return kParamEmptyText;
}
int32_t SParamButai::i_atk_dir(void* object)
{
    // The number is taken straight from the unit without looking up the officer, so unlike
    // i_commander it is not replaced by -1 when he does not resolve.
    return pcStateUnitOf(object)->eGetBushouID();
}

const char* SParamButai::str_first_atk(void* object)
{
    // Both the text and the number are passed on from the column above, so the two columns order
    // units alike.
    return str_atk_dir(object);
}
int32_t SParamButai::i_first_atk(void* object)
{
    return i_atk_dir(object);
}

// ---- attack counters and battle values (columns 26 to 34) ----

const char* SParamButai::str_before_atk(void* object)
{
    return SParam::ParamStr(i_before_atk(object), 0);
}
int32_t SParamButai::i_before_atk(void* object)
{
    // The count is returned as the unit holds it, without the lower limit that the view range has.
    return pcStateUnitOf(object)->nGetBeforeAttack();
}

const char* SParamButai::str_after_atk(void* object)
{
    return SParam::ParamStr(i_after_atk(object), 0);
}
int32_t SParamButai::i_after_atk(void* object)
{
    return pcStateUnitOf(object)->nGetAfterAttack();
}

const char* SParamButai::str_power(void* object)
{
    return SParam::ParamStr(i_power(object), 0);
}
int32_t SParamButai::i_power(void* object)
{
    // The enumerator alone decides which value this column shows, so it must match the column; a
    // wrong one would still compile and show a plausible number.
    return nBattleValue(object, CUnitFormation::BATTLE_VALUE_POWER);
}

const char* SParamButai::str_offence(void* object)
{
    return SParam::ParamStr(i_offence(object), 0);
}
int32_t SParamButai::i_offence(void* object)
{
    return nBattleValue(object, CUnitFormation::BATTLE_VALUE_OFFENCE);
}

const char* SParamButai::str_defence(void* object)
{
    return SParam::ParamStr(i_defence(object), 0);
}
int32_t SParamButai::i_defence(void* object)
{
    return nBattleValue(object, CUnitFormation::BATTLE_VALUE_DEFENCE);
}

const char* SParamButai::str_lr_offence(void* object)
{
    return SParam::ParamStr(i_lr_offence(object), 0);
}
int32_t SParamButai::i_lr_offence(void* object)
{
    // This is a battle value of its own, read separately and not derived from the offence column
    // above.
    return nBattleValue(object, CUnitFormation::BATTLE_VALUE_LR_OFFENCE);
}

const char* SParamButai::str_range(void* object)
{
    return SParam::ParamStr(i_range(object), 0);
}
int32_t SParamButai::i_range(void* object)
{
    // This is the unit's range as a battle value, separate from the view range, so the minimum of
    // 1 does not apply here.
    return nBattleValue(object, CUnitFormation::BATTLE_VALUE_RANGE);
}

const char* SParamButai::str_destructe(void* object)
{
    return SParam::ParamStr(i_destructe(object), 0);
}
int32_t SParamButai::i_destructe(void* object)
{
    return nBattleValue(object, CUnitFormation::BATTLE_VALUE_DESTRUCTION);
}

const char* SParamButai::str_mobile(void* object)
{
    return SParam::ParamStr(i_mobile(object), 0);
}
int32_t SParamButai::i_mobile(void* object)
{
    // As with the other battle values, the unit is asked again on each call and nothing is cached,
    // so text and number follow the unit's state at the time of the call.
    return nBattleValue(object, CUnitFormation::BATTLE_VALUE_MOBILITY);
}

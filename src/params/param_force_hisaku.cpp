// The force columns of secret plans and research: the technology researched, the plan in effect
// (effective and as stored) with its counter and target, the proposal and boost flags, the three held
// plans one by one and compacted, the plan being developed, plan points and counts, and the seal.
#include "params/param_force.h"

#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/technology.h"
#include "params/param_force_detail.h"
#include "params/param_order.h"
#include "params/param_text.h"
#include "text/str_enum_text.h"

using param_force_detail::pcForceOf;
using param_force_detail::pcForceRowOf;

namespace {

const CHisaku* pcPlan(EHisaku plan)
{
    return pcBound(cGetHisakuElement()->pcGetHisaku(plan));
}

const char* strPlanName(const CHisaku* plan)
{
    return plan != nullptr ? plan->strGetName() : kParamEmptyText;
}

int32_t nPlanNumber(const CHisaku* plan)
{
    return plan != nullptr ? static_cast<int32_t>(plan->eGetIndex()) : -1;
}

// The plan in effect of a force: the effective one (-1 while the force is sealed) or the stored one.
EHisaku ePlanInEffect(const CForce* force, bool stored)
{
    return stored ? force->eGetHisakuActiveRaw() : force->eGetHisakuActive();
}

// The plan counter while the plan in effect resolves; -1 otherwise.
int32_t nPlanCounter(const CForce* force, bool stored)
{
    return pcPlan(ePlanInEffect(force, stored)) != nullptr ? force->nGetHisakuCounter() : -1;
}

const char* strPlanCounter(int32_t months)
{
    return months >= 1 ? str::strGetMonthTerm(months) : kParamEmptyText;
}

const CForce* pcTargetForce(const CForce* force)
{
    return pcBound(cGetForceElement()->pcGetForce(force->eGetHisakuTargetForce()));
}

// The target force's name while the plan in effect resolves and is aimed at another force.
const char* strPlanTarget(const CForce* force, bool stored)
{
    const CHisaku* plan = pcPlan(ePlanInEffect(force, stored));
    const CForce* target = pcTargetForce(force);
    if (plan == nullptr || plan->eGetType() != HISAKU_TYPE_OTHER || target == nullptr) {
        return kParamEmptyText;
    }
    return target->strGetName();
}

int32_t nPlanTarget(const CForce* force)
{
    const CForce* target = pcTargetForce(force);
    return target != nullptr ? static_cast<int32_t>(target->eGetNumber()) : -1;
}

// Plan-target order: plans aimed at another force first, by the target's reading; then the other
// plans; rows without a plan in effect last. Descending reverses the groups and the readings, empty
// readings still last.
int32_t nPlanTargetOrder(const CSelData* a, const CSelData* b, bool stored, bool descending)
{
    const CForce* forceA = pcForceRowOf(a);
    const CForce* forceB = pcForceRowOf(b);
    const CHisaku* planA = pcPlan(ePlanInEffect(forceA, stored));
    const CHisaku* planB = pcPlan(ePlanInEffect(forceB, stored));
    const int32_t later = descending ? -1 : 1;
    if (planA == nullptr) {
        return planB == nullptr ? 0 : later;
    }
    if (planB == nullptr) {
        return -later;
    }
    const bool aimedA = planA->eGetType() == HISAKU_TYPE_OTHER;
    const bool aimedB = planB->eGetType() == HISAKU_TYPE_OTHER;
    if (!aimedA) {
        return aimedB ? later : 0;
    }
    if (!aimedB) {
        return -later;
    }
    const CForce* targetA = pcTargetForce(forceA);
    const CForce* targetB = pcTargetForce(forceB);
    return param_order::nRecordReading(targetA, targetB, descending);
}

// The plan in held slot `slot`; null when the slot is empty, the plan does not resolve or no force
// is given.
const CHisaku* pcHeldPlan(void* object, uint32_t slot)
{
    const CForce* force = pcForceOf(object);
    return force != nullptr ? pcPlan(force->eGetHisaku(slot)) : nullptr;
}

// The development unit of the force; null when it does not resolve or no force is given.
const CActionUnit* pcDevelopmentUnit(void* object)
{
    const CForce* force = pcForceOf(object);
    return force != nullptr ? pcBound(cGetActionUnitElement()->pcGetActionUnit(force->eGetHisakuUnit())) : nullptr;
}

const CHisaku* pcDevelopedPlan(void* object)
{
    const CActionUnit* unit = pcDevelopmentUnit(object);
    return unit != nullptr ? pcPlan(static_cast<EHisaku>(unit->nGetTarget())) : nullptr;
}

const CTechnology* pcResearched(void* object)
{
    return pcBound(cGetTechnologyElement()->pcGetTechnology(pcForceOf(object)->eGetTechnologyGaining()));
}

// Plan-count order: not a strict ordering. It answers 1 when a holds fewer plans than b and 0 when it
// holds more, so that under the stable list sort ascending lists the forces with more plans first;
// equal counts go by slot 0's plan.
int32_t nPlanCountOrder(const CSelData* a, const CSelData* b, bool descending)
{
    const int32_t na = SParamForce::i_hisaku_num(a->pGetData());
    const int32_t nb = SParamForce::i_hisaku_num(b->pGetData());
    if (na != nb) {
        return (descending ? nb < na : na < nb) ? 1 : 0;
    }
    return descending ? SParamForce::less_hisaku1_decend(a, b) : SParamForce::less_hisaku1_acend(a, b);
}

}  // namespace

const char* SParamForce::str_hisaku(int32_t n, void* force)
{
    if (static_cast<uint32_t>(n) >= static_cast<uint32_t>(CForce::kHisakuSlots)) {
        return kParamEmptyText;
    }
    const char* used[CForce::kHisakuSlots] = {};
    uint32_t count = 0;
    for (uint32_t slot = 0; slot < static_cast<uint32_t>(CForce::kHisakuSlots); ++slot) {
        const char* name = strPlanName(pcHeldPlan(force, slot));
        if (name[0] != '\0') {
            used[count++] = name;
        }
    }
    return used[n] != nullptr ? used[n] : kParamEmptyText;
}

// ---- research (columns 34, 35) ----

const char* SParamForce::str_tech_gaining(void* object)
{
    const CTechnology* technology = pcResearched(object);
    return technology != nullptr ? technology->strGetName() : kParamEmptyText;
}
int32_t SParamForce::i_tech_gaining(void* object)
{
    const CTechnology* technology = pcResearched(object);
    return technology != nullptr ? static_cast<int32_t>(technology->eGetIndex()) : -1;
}

// The research's remaining months are not kept: every force shows 0 months.
const char* SParamForce::str_gainingturn(void* /*object*/)
{
    return str::strGetMonthTerm(0);
}
int32_t SParamForce::i_gainingturn(void* /*object*/)
{
    return 0;
}

// ---- the plan in effect (columns 42, 43, 69 and as stored 82, 83, 84) ----

const char* SParamForce::str_hisakuactive(void* object)
{
    return strPlanName(pcPlan(ePlanInEffect(pcForceOf(object), false)));
}
int32_t SParamForce::i_hisakuactive(void* object)
{
    return nPlanNumber(pcPlan(ePlanInEffect(pcForceOf(object), false)));
}

const char* SParamForce::str_hisakucounter(void* object)
{
    return strPlanCounter(i_hisakucounter(object));
}
int32_t SParamForce::i_hisakucounter(void* object)
{
    return nPlanCounter(pcForceOf(object), false);
}

const char* SParamForce::str_hisaku_target(void* object)
{
    return strPlanTarget(pcForceOf(object), false);
}
int32_t SParamForce::i_hisaku_target(void* object)
{
    return nPlanTarget(pcForceOf(object));
}
int32_t SParamForce::less_hisaku_target_acend(const CSelData* a, const CSelData* b)
{
    return nPlanTargetOrder(a, b, false, false);
}
int32_t SParamForce::less_hisaku_target_decend(const CSelData* a, const CSelData* b)
{
    return nPlanTargetOrder(a, b, false, true);
}

const char* SParamForce::str_savedata_hisakuactive(void* object)
{
    return strPlanName(pcPlan(ePlanInEffect(pcForceOf(object), true)));
}
int32_t SParamForce::i_savedata_hisakuactive(void* object)
{
    return nPlanNumber(pcPlan(ePlanInEffect(pcForceOf(object), true)));
}

const char* SParamForce::str_savedata_hisakucounter(void* object)
{
    return strPlanCounter(i_savedata_hisakucounter(object));
}
int32_t SParamForce::i_savedata_hisakucounter(void* object)
{
    return nPlanCounter(pcForceOf(object), true);
}

const char* SParamForce::str_savedata_hisaku_target(void* object)
{
    return strPlanTarget(pcForceOf(object), true);
}
int32_t SParamForce::i_savedata_hisaku_target(void* object)
{
    return nPlanTarget(pcForceOf(object));
}
int32_t SParamForce::less_savedata_hisaku_target_acend(const CSelData* a, const CSelData* b)
{
    return nPlanTargetOrder(a, b, true, false);
}
int32_t SParamForce::less_savedata_hisaku_target_decend(const CSelData* a, const CSelData* b)
{
    return nPlanTargetOrder(a, b, true, true);
}

// ---- the proposal and boost flags (columns 53, 54) ----

const char* SParamForce::str_kensakuzumi(void* object)
{
    return param_text::strExist(i_kensakuzumi(object));
}
int32_t SParamForce::i_kensakuzumi(void* object)
{
    return pcForceOf(object)->IsHisakuSearched() ? 1 : 0;
}

const char* SParamForce::str_hisaku_boost(void* object)
{
    return param_text::strExist(i_hisaku_boost(object));
}
int32_t SParamForce::i_hisaku_boost(void* object)
{
    return pcForceOf(object)->IsHisakuBoost() ? 1 : 0;
}

// ---- the held plans (columns 55 to 59) ----

const char* SParamForce::str_hisaku1(void* object)
{
    return strPlanName(pcHeldPlan(object, 0));
}
int32_t SParamForce::i_hisaku1(void* object)
{
    return nPlanNumber(pcHeldPlan(object, 0));
}

const char* SParamForce::str_hisaku2(void* object)
{
    return strPlanName(pcHeldPlan(object, 1));
}
int32_t SParamForce::i_hisaku2(void* object)
{
    return nPlanNumber(pcHeldPlan(object, 1));
}

const char* SParamForce::str_hisaku3(void* object)
{
    return strPlanName(pcHeldPlan(object, 2));
}
int32_t SParamForce::i_hisaku3(void* object)
{
    return nPlanNumber(pcHeldPlan(object, 2));
}

// The used slots' names in slot order, each but the last of the three texts followed by a blank.
const char* SParamForce::str_hisaku_all(void* object)
{
    return g_RingStringBuffer.strFormat("%s %s %s", str_hisaku(0, object), str_hisaku(1, object),
                                        str_hisaku(2, object));
}
int32_t SParamForce::i_hisaku_all(void* object)
{
    return i_hisaku1(object) + i_hisaku2(object) + i_hisaku3(object);
}
int32_t SParamForce::less_hisaku_all_acend(const CSelData* a, const CSelData* b)
{
    return nPlanCountOrder(a, b, false);
}
int32_t SParamForce::less_hisaku_all_decend(const CSelData* a, const CSelData* b)
{
    return nPlanCountOrder(a, b, true);
}

const char* SParamForce::str_hisaku_num(void* object)
{
    return SParam::ParamStr(i_hisaku_num(object), 0);
}
int32_t SParamForce::i_hisaku_num(void* object)
{
    return pcForceOf(object)->GetNumHisaku();
}

// ---- the plan being developed (columns 60, 61) ----

const char* SParamForce::str_kaihatsuchuu_hisaku(void* object)
{
    return strPlanName(pcDevelopedPlan(object));
}
int32_t SParamForce::i_kaihatsuchuu_hisaku(void* object)
{
    return nPlanNumber(pcDevelopedPlan(object));
}

const char* SParamForce::str_kaihatsu_kikan(void* object)
{
    const int32_t months = i_kaihatsu_kikan(object);
    return months != -1 ? SParam::ParamStr(months, 0) : kParamEmptyText;
}
int32_t SParamForce::i_kaihatsu_kikan(void* object)
{
    const CActionUnit* unit = pcDevelopmentUnit(object);
    return unit != nullptr ? unit->nGetCounter() : -1;
}

// ---- plan points and counts (columns 68, 74 to 76) ----

const char* SParamForce::str_hisaku_point(void* object)
{
    return SParam::ParamStr(i_hisaku_point(object), 0);
}
int32_t SParamForce::i_hisaku_point(void* object)
{
    return pcForceOf(object)->nGetHisakuPoint();
}

const char* SParamForce::str_hisaku_shiyou(void* object)
{
    return SParam::ParamStr(i_hisaku_shiyou(object), 0);
}
int32_t SParamForce::i_hisaku_shiyou(void* object)
{
    return pcForceOf(object)->nGetHisakuShiyou();
}

const char* SParamForce::str_hisaku_kaikin(void* object)
{
    return SParam::ParamStr(i_hisaku_kaikin(object), 0);
}
int32_t SParamForce::i_hisaku_kaikin(void* object)
{
    return pcForceOf(object)->nGetHisakuKaikin();
}

const char* SParamForce::str_gihou_kenkyuu(void* object)
{
    return SParam::ParamStr(i_gihou_kenkyuu(object), 0);
}
int32_t SParamForce::i_gihou_kenkyuu(void* object)
{
    return pcForceOf(object)->nGetGihouKenkyuu();
}

// ---- the seal (column 85) ----

const char* SParamForce::str_fuuin_chuu(void* object)
{
    return param_text::strCircle(i_fuuin_chuu(object) == 1 ? 1 : 0);
}
int32_t SParamForce::i_fuuin_chuu(void* object)
{
    const CForce* force = pcForceOf(object);
    if (force == nullptr) {
        return -1;
    }
    return force->bFuuinKouka(nullptr) ? 1 : 0;
}

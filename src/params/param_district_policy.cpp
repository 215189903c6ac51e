// The district policy columns: the attack and transport plans of a delegated district with their
// target cities (shown only for the player's districts that the player does not rule directly), and
// the thirteen domestic-plan flags of every district.
#include <cstdint>

#include "gamedata/game_data.h"
#include "params/param_district.h"
#include "params/param_district_detail.h"
#include "params/param_order.h"
#include "params/param_text.h"
#include "text/str_enum_text.h"

using param_district_detail::pcDistrictOf;
using param_district_detail::pcDistrictRowOf;

namespace {

constexpr int32_t kPlanWithTarget = 1;

// A district of the player's force whose ruler is not the sovereign: the player sets its policies.
bool IsDelegatedDistrict(const CDistrict* district)
{
    return district->IsPlayers() && !district->IsUserDistrict();
}

// The city a delegated district aims at under plan 1 (plan the attack or the transport plan, target
// its target field); null for any other district or plan, and when the target does not resolve.
const CCity* pcPolicyTarget(const CDistrict* district, int32_t plan, ECity target)
{
    if (!IsDelegatedDistrict(district) || plan != kPlanWithTarget) {
        return nullptr;
    }
    return pcBound(cGetCityElement()->pcGetCity(target));
}

const CCity* pcAttackTarget(const CDistrict* district)
{
    return pcPolicyTarget(district, district->eGetPlan(), district->eGetPlanTarget());
}
const CCity* pcTransTarget(const CDistrict* district)
{
    return pcPolicyTarget(district, district->eGetTransPlan(), district->eGetTransTarget());
}

int32_t nPolicyPlan(const CDistrict* district, int32_t plan)
{
    return IsDelegatedDistrict(district) ? plan : SParam::i_none(nullptr);
}

int32_t nTargetNumber(const CCity* city)
{
    return city != nullptr ? static_cast<int32_t>(city->eGetNumber()) : -1;
}

// The target's name, looked up again by the value: the none text for -1 and for a number that names
// no city.
const char* strTargetName(int32_t value)
{
    const CCity* city = value != -1 ? pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(value))) : nullptr;
    return city != nullptr ? city->strGetName() : kParamNoneText;
}

// The target order: rows without a target last in both directions, the others by the target city's
// reading (although the text shows its name).
template <const CCity* (*Target)(const CDistrict*)>
int32_t nCompareTarget(const CSelData* a, const CSelData* b, bool descending)
{
    return param_order::nRecordObjectReading(Target(pcDistrictRowOf(a)), Target(pcDistrictRowOf(b)), descending);
}

// Domestic-plan flag n of the district, as 1 or 0.
int32_t nNaiseiPlanFlag(void* object, uint32_t n)
{
    return pcDistrictOf(object)->IsGetNaiseiPlan(n) != 0 ? 1 : 0;
}

}  // namespace

// ---- the attack and transport plans (columns 19 to 22) ----

const char* SParamDistrict::str_plan(void* object)
{
    const int32_t plan = i_plan(object);
    return plan == -1 ? kParamNoneText : str::strGetDistrictPlan(static_cast<EDistrictPlan>(plan));
}
int32_t SParamDistrict::i_plan(void* object)
{
    const CDistrict* district = pcDistrictOf(object);
    return nPolicyPlan(district, district->eGetPlan());
}

const char* SParamDistrict::str_target(void* object)
{
    return strTargetName(i_target(object));
}
int32_t SParamDistrict::i_target(void* object)
{
    return nTargetNumber(pcAttackTarget(pcDistrictOf(object)));
}
int32_t SParamDistrict::less_target_acend(const CSelData* a, const CSelData* b)
{
    return nCompareTarget<&pcAttackTarget>(a, b, false);
}
int32_t SParamDistrict::less_target_decend(const CSelData* a, const CSelData* b)
{
    return nCompareTarget<&pcAttackTarget>(a, b, true);
}

const char* SParamDistrict::str_trans_plan(void* object)
{
    const int32_t plan = i_trans_plan(object);
    return plan == -1 ? kParamNoneText : str::strGetTransPlan(static_cast<ETransPlan>(plan));
}
int32_t SParamDistrict::i_trans_plan(void* object)
{
    const CDistrict* district = pcDistrictOf(object);
    return nPolicyPlan(district, district->eGetTransPlan());
}

const char* SParamDistrict::str_trans_target(void* object)
{
    return strTargetName(i_trans_target(object));
}
int32_t SParamDistrict::i_trans_target(void* object)
{
    return nTargetNumber(pcTransTarget(pcDistrictOf(object)));
}
int32_t SParamDistrict::less_trans_target_acend(const CSelData* a, const CSelData* b)
{
    return nCompareTarget<&pcTransTarget>(a, b, false);
}
int32_t SParamDistrict::less_trans_target_decend(const CSelData* a, const CSelData* b)
{
    return nCompareTarget<&pcTransTarget>(a, b, true);
}

// ---- the domestic-plan flags (columns 30 to 42), of every district ----

#define PARAM_DISTRICT_NAISEI_PLAN(stem, flag)                     \
    const char* SParamDistrict::str_##stem(void* object)          \
    {                                                              \
        return param_text::strExist(i_##stem(object));            \
    }                                                              \
    int32_t SParamDistrict::i_##stem(void* object)                \
    {                                                              \
        return nNaiseiPlanFlag(object, flag);                      \
    }

PARAM_DISTRICT_NAISEI_PLAN(naisei_plan1, 0)
PARAM_DISTRICT_NAISEI_PLAN(naisei_plan2, 1)
PARAM_DISTRICT_NAISEI_PLAN(naisei_plan3, 2)
PARAM_DISTRICT_NAISEI_PLAN(naisei_plan4, 3)
PARAM_DISTRICT_NAISEI_PLAN(naisei_plan5, 4)
PARAM_DISTRICT_NAISEI_PLAN(naisei_plan6, 5)
PARAM_DISTRICT_NAISEI_PLAN(naisei_plan7, 6)
PARAM_DISTRICT_NAISEI_PLAN(naisei_plan8, 7)
PARAM_DISTRICT_NAISEI_PLAN(naisei_plan9, 8)
PARAM_DISTRICT_NAISEI_PLAN(naisei_plan10, 9)
PARAM_DISTRICT_NAISEI_PLAN(naisei_plan11, 10)
PARAM_DISTRICT_NAISEI_PLAN(naisei_plan12, 11)
PARAM_DISTRICT_NAISEI_PLAN(naisei_plan13, 12)

#undef PARAM_DISTRICT_NAISEI_PLAN

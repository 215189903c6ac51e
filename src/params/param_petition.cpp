// The petition columns: text, wound risk, skill taught, fame gained, the cost, the ability raised and
// the ability required with their packed values, validity and number.
#include "params/param_petition.h"

#include <climits>

#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/game_data.h"
#include "gamedata/petition.h"
#include "gamedata/skill.h"
#include "params/param_order.h"
#include "params/param_text.h"
#include "text/str_enum_text.h"

namespace {

// The packed values: the gold cost above every food cost, an ability's code above its amount.
constexpr int32_t kPetitionGoldShift = 16;
constexpr int32_t kPetitionAbilityShift = 8;
constexpr int32_t kPetitionAmountTop = 255;
// The four abilities a petition raises or requires: 0 leadership .. 3 politics.
constexpr uint32_t kPetitionAbilityNum = 4;

constexpr char kPetitionGoldFormat[] = "\x8b\xe0%d";           // "金%d"
constexpr char kPetitionFoodFormat[] = "\x95\xba\x97\xc6%d";   // "兵糧%d"
constexpr char kPetitionRaiseFormat[] = "%s%s%d";
constexpr char kPetitionPlus[] = "\x81\x7b";          // "＋"
constexpr char kPetitionFameFormat[] = "+%d";

const CPetition* pcPetitionOf(void* object)
{
    return static_cast<const CPetition*>(object);
}

int32_t nPetitionNumber(void* object)
{
    return static_cast<int32_t>(pcPetitionOf(object)->eGetNumber());
}

// The word of an ability code; the empty text for any code but 0..3.
const char* strPetitionAbility(int32_t code)
{
    if (static_cast<uint32_t>(code) >= kPetitionAbilityNum) {
        return kParamEmptyText;
    }
    return param_text::strWord(str::strGetParamPerson(static_cast<EParamPerson>(code)));
}

// The kind of a petition's cost (0 free, 1 food, 2 gold) and its amount: what the cost column orders by.
struct SPetitionCost {
    int32_t nKind;
    int32_t nAmount;
};
constexpr int32_t kPetitionCostFree = 0;
constexpr int32_t kPetitionCostFood = 1;
constexpr int32_t kPetitionCostGold = 2;

SPetitionCost PetitionCost(const CPetition& petition)
{
    if (petition.nGetGoldCost() > 0) {
        return {kPetitionCostGold, petition.nGetGoldCost()};
    }
    if (petition.nGetFoodCost() > 0) {
        return {kPetitionCostFood, petition.nGetFoodCost()};
    }
    return {kPetitionCostFree, 0};
}

const CSkill* pcTaughtSkill(void* object)
{
    return pcBound(cGetSkillElement()->pcGetSkill(pcPetitionOf(object)->eGetSkill()));
}

}  // namespace

// ---- text, wound risk, skill, fame (columns 0 to 3) ----

const char* SParamPetition::str_name(void* object)
{
    return pcPetitionOf(object)->strGetName();
}
int32_t SParamPetition::i_name(void* object)
{
    return nPetitionNumber(object);
}

const char* SParamPetition::str_woundrisk(void* object)
{
    return param_text::strWord(str::strGetPetitionWoundRisk(i_woundrisk(object)));
}
int32_t SParamPetition::i_woundrisk(void* object)
{
    return pcPetitionOf(object)->nGetRisk();
}

const char* SParamPetition::str_skill(void* object)
{
    const CSkill* skill = pcTaughtSkill(object);
    return skill != nullptr ? skill->strGetName() : kParamEmptyText;
}
int32_t SParamPetition::i_skill(void* object)
{
    return pcTaughtSkill(object) != nullptr ? static_cast<int32_t>(pcPetitionOf(object)->eGetSkill()) : -1;
}

const char* SParamPetition::str_meisei(void* object)
{
    const int32_t fame = i_meisei(object);
    return fame > 0 ? g_RingStringBuffer.strFormat(kPetitionFameFormat, fame) : kParamEmptyText;
}
int32_t SParamPetition::i_meisei(void* object)
{
    return pcPetitionOf(object)->nGetMeiseiChange();
}

// ---- the cost (column 4): gold costs above food costs above none ----

const char* SParamPetition::str_cost(void* object)
{
    const SPetitionCost cost = PetitionCost(*pcPetitionOf(object));
    if (cost.nKind == kPetitionCostFree) {
        return kParamEmptyText;
    }
    const char* format = cost.nKind == kPetitionCostGold ? kPetitionGoldFormat : kPetitionFoodFormat;
    return g_RingStringBuffer.strFormat(format, cost.nAmount);
}
// The gold cost shifted up past every food cost; a gold cost too large for the shift keeps the largest
// value, so it still counts as a cost (the comparators order by kind and amount, never by this value).
int32_t SParamPetition::i_cost(void* object)
{
    const SPetitionCost cost = PetitionCost(*pcPetitionOf(object));
    if (cost.nKind != kPetitionCostGold) {
        return cost.nAmount;
    }
    return cost.nAmount <= (INT32_MAX >> kPetitionGoldShift) ? cost.nAmount << kPetitionGoldShift : INT32_MAX;
}
int32_t SParamPetition::less_cost(const CSelData* a, const CSelData* b)
{
    const SPetitionCost ca = PetitionCost(*pcPetitionOf(a->pGetData()));
    const SPetitionCost cb = PetitionCost(*pcPetitionOf(b->pGetData()));
    return ca.nKind != cb.nKind ? param_order::nCompare(ca.nKind, cb.nKind)
                                : param_order::nCompare(ca.nAmount, cb.nAmount);
}

// ---- the ability raised and the ability required (columns 5 and 6) ----

const char* SParamPetition::str_upvalue(void* object)
{
    const CPetition* petition = pcPetitionOf(object);
    const int32_t amount = petition->nGetIncrease();
    if (amount <= 0) {
        return kParamEmptyText;
    }
    return g_RingStringBuffer.strFormat(kPetitionRaiseFormat, strPetitionAbility(petition->eGetRaisedAbility()),
                                        kPetitionPlus, amount);
}
// The ability above the amount, the larger amount first: ability x 256 + 255 - amount.
int32_t SParamPetition::i_upvalue(void* object)
{
    const CPetition* petition = pcPetitionOf(object);
    const int32_t ability = petition->eGetRaisedAbility();
    const int32_t amount = petition->nGetIncrease();
    if (ability == -1 || amount <= 0) {
        return -1;
    }
    return (ability << kPetitionAbilityShift) + kPetitionAmountTop - amount;
}

const char* SParamPetition::str_needspec(void* object)
{
    if (object == nullptr) {
        return kParamEmptyText;
    }
    const CPetition* petition = pcPetitionOf(object);
    const int32_t ability = petition->eGetNeedAbility();
    const int32_t amount = petition->nGetNeedValue();
    if (ability == -1 || amount <= 0) {
        return kParamEmptyText;
    }
    return g_RingStringBuffer.strFormat("%s%d", strPetitionAbility(ability), amount);
}
// The ability above the amount, the smaller amount first: ability x 256 + amount.
int32_t SParamPetition::i_needspec(void* object)
{
    if (object == nullptr) {
        return -1;
    }
    const CPetition* petition = pcPetitionOf(object);
    const int32_t ability = petition->eGetNeedAbility();
    const int32_t amount = petition->nGetNeedValue();
    if (ability == -1 || amount <= 0) {
        return -1;
    }
    return (ability << kPetitionAbilityShift) + amount;
}

// ---- validity and number (columns 7 and 8) ----

const char* SParamPetition::str_valid(void* object)
{
    return param_text::strExist(i_valid(object));
}
int32_t SParamPetition::i_valid(void* object)
{
    return pcPetitionOf(object)->IsDataValid() ? 1 : 0;
}

const char* SParamPetition::str_index(void* object)
{
    return SParam::ParamStr(i_index(object), 0);
}
int32_t SParamPetition::i_index(void* object)
{
    return nPetitionNumber(object);
}

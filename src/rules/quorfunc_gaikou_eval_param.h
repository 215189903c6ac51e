// The tuning parameters and data numbers the diplomacy evaluation reads, shared by its sources.
#pragma once

#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/data_index.h"
#include "rules/realm_lookup.h"

class CForce;
class CPerson;

namespace quorfunc::gaikou_eval {

enum EGaikouParam : int32_t {
    kParamFoodValue = 347,           // value factor of food (tenths)
    kParamItemValue = 348,           // value factor of an item's rank
    kParamHoryoValue = 349,          // value factor of a prisoner
    kParamGihouValue = 350,          // value factor of a technique
    kParamSoldierValue = 351,        // value factor of soldiers (tenths)
    kParamHisakuBound = 352,         // search bound factor of secret plans
    kParamDoumeiBase = 353,          // alliance base value
    kParamDoumeiCityDiff = 354,      // alliance city-difference factor
    kParamYouseiValue = 355,         // value of a request
    kParamTeisenBase = 357,          // ceasefire base value
    kParamTeisenCity = 358,          // ceasefire per-city factor
    kParamMitsugiRate = 359,         // percentage of tribute values and of the offer in the difference
    kParamSaDemand = 360,            // difference factor with a demand
    kParamTruceBonus = 361,          // success bonus of a truce
    kParamUnionBonus = 362,          // success bonus of common union membership
    kParamAllyBonus = 363,           // success bonus of an alliance
    kParamMitsugiGold = 383,         // share of the sovereign district's gold a tribute may take
    kParamMitsugiFood = 384,         // share of its food
    kParamMitsugiItem = 385,         // tribute factor of an item
    kParamMitsugiHoryo = 386,        // tribute factor of a prisoner
    kParamMitsugiGihou = 387,        // tribute factor of a technique
    kParamMitsugiSoldier = 388,      // share of its soldiers
    kParamKankokuThreshold = 445,    // threshold of the surrender-advice rate
    kParamSaNoDemand = 486,          // difference factor without a demand
    kParamDoumeiEnchou = 536,        // percentage value of an alliance extension
    kParamTeisenEnchou = 537,        // percentage value of a ceasefire extension
    kParamBenzetsuRate = 543,        // eloquence bonus percentage
    kParamBenzetsuLow = 544,         // eloquence bonus of a value below 1
    kParamDoumeiEnchouTerm = 546,    // longest remaining alliance term that may still be extended
    kParamTeisenEnchouTerm = 547,    // longest remaining truce term that may still be extended
    kParamSaSecondStep = 631,        // percentage of the second step of the difference
    kParamMitsugiItem2 = 642,        // second tribute factor of an item
    kParamGihouAdvanced = 1024,      // technique bonus of the more advanced receiver
    kParamGihouDemanded = 1025,      // technique bonus of a demanded technique
};

// Technology 16 scales tribute and offer values; technology 21 adds to the proposer's fame.
inline constexpr int32_t kTechnologyMitsugi = 16;
inline constexpr int32_t kTechnologyMeisei = 21;
// Skill 9: eloquence (two negotiations a visit, the eloquence bonus).
inline constexpr ESkill kSkillBenzetsu = static_cast<ESkill>(9);
// Secret plan 7: friendship.
inline constexpr EHisaku kHisakuShinzen = static_cast<EHisaku>(7);
// Officer rank 3, whose first holder counts in the force rating.
inline constexpr int32_t kRankKakuzuke = 3;

inline int32_t P(EGaikouParam id) { return nGetAdjustParam(static_cast<EAdjustParam>(id)); }

// Whether one of the count numbers in list is value.
template <class T>
bool bListed(const T* list, int32_t count, int32_t value) {
    for (int32_t i = 0; i < count; ++i) {
        if (static_cast<int32_t>(list[i]) == value) {
            return true;
        }
    }
    return false;
}

// The force of number f when it exists (has a sovereign); null otherwise, for an empty slot too.
using realm_lookup::pcValidForce;
// The ruler of a force; null for a null force or when its sovereign names no record.
CPerson* pcGetRuler(const CForce* force);
// The number of a force handle; -1 for null.
EForce eForceOf(const CForce* force);

}  // namespace quorfunc::gaikou_eval

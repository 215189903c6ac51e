// Diplomacy terms a force accepts: gold, food, soldiers, items, technologies, plans and prisoners.
#include "rules/quorfunc_gaikou_terms.h"

#include <algorithm>

#include "gamedata/adjust_param.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "rules/quorfunc_domestic.h"
#include "rules/quorfunc_war.h"
#include "rules/realm_lookup.h"
#include "strategy/ai/strategy_algo_util.h"

namespace quorfunc {
namespace {

constexpr int32_t kParamShoudakuGoldKeep = 366;     // gold the sovereign district keeps back
constexpr int32_t kParamShoudakuSoldierMax = 368;   // the most soldiers handed over at once
constexpr int32_t kParamShoudakuRate = 369;         // share in percent given to a force not allied
constexpr int32_t kParamShoudakuRateAlly = 370;     // share in percent given to an ally
constexpr int32_t kParamShoudakuFoodKeep = 371;     // months' food (percent) the district keeps back
constexpr int32_t kParamShoudakuItemRankMax = 1176; // items of this rank or above are never handed over

constexpr int32_t kShoudakuUnit = 500;              // amounts are handed over in multiples of this
constexpr int32_t kLongAllianceTerm = 12;           // a shorter alliance with a neighbour gives no soldiers or plans
constexpr int32_t kReferenceLevelCap = 3;
constexpr int32_t kPrisonerScanNum = 1300;

// Items never handed over: those granting these skills, the life-lengthening ones while officers
// age, and item 178.
constexpr int32_t kKeptSkills[] = {10, 18, 19};
constexpr int32_t kKeptItem = 178;

// Rounds a non-negative amount down to a multiple of the hand-over unit; the wide amount is first held
// to what an int32 carries.
int32_t nRoundDownToUnit(int64_t amount) {
    const int64_t held = std::clamp<int64_t>(amount, 0, INT32_MAX);
    return static_cast<int32_t>(held / kShoudakuUnit * kShoudakuUnit);
}

// Q: the share in percent b gives a, larger for an ally of a.
int32_t nShoudakuRate(const CForce* a, const CForce* b) {
    return nAdjustParam(a->nGetAliance(b->eGetNumber()) >= 1 ? kParamShoudakuRateAlly : kParamShoudakuRate);
}

// b's sovereign district; null when it has none.
using realm_lookup::pcSovereignDistrict;

// a borders b and their alliance is younger than a long one.
bool bShortAllianceNeighbour(const CForce* a, const CForce* b) {
    return a->nGetAliance(b->eGetNumber()) < kLongAllianceTerm && IsNearbyForce(a->eGetNumber(), b->eGetNumber());
}

// Some valid force owning a city next to b's cities has more soldiers in all than b.
bool bStrongerNeighbour(const CForce* b) {
    EForce forces[CForce::kForceNum];
    int32_t n = 0;
    CStrategyAlgoUtil::GatherNearbyForce(b, forces, n, 0);
    const int32_t own = b->CalcTotalAllSoldier();
    for (int32_t i = 0; i < n; ++i) {
        const CForce* other = realm_lookup::pcValidForce(forces[i]);
        if (other != nullptr && other->CalcTotalAllSoldier() > own) {
            return true;
        }
    }
    return false;
}

}  // namespace

int32_t CalcGaikouShoudakuGold(CForce* a, CForce* b) {
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    const CDistrict* district = pcSovereignDistrict(b);
    const int64_t gold = district != nullptr ? district->nGetGold() : 0;
    const int64_t spare = std::max<int64_t>(0, gold - nAdjustParam(kParamShoudakuGoldKeep));
    return nRoundDownToUnit(spare * nShoudakuRate(a, b) / 100);
}

int32_t CalcGaikouShoudakuFood(CForce* a, CForce* b) {
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    const CDistrict* district = pcSovereignDistrict(b);
    const int64_t food = district != nullptr ? district->nGetFood() : 0;
    const int64_t soldiers = b->CalcTotalAllSoldier();
    const int64_t eat = nGetEatFoodOneMonthPerHundred(b->eGetNumber(), 0, 0);
    const int64_t reserve = soldiers * eat / 100 * nAdjustParam(kParamShoudakuFoodKeep) / 100;
    return nRoundDownToUnit(std::max<int64_t>(0, food - reserve) * nShoudakuRate(a, b) / 100);
}

int32_t CalcGaikouShoudakuSoldier(CForce* a, CForce* b) {
    if (a == nullptr || b == nullptr || bShortAllianceNeighbour(a, b) || bStrongerNeighbour(b)) {
        return 0;
    }
    const CPerson* ruler = g_GameData.cGetPersonElement()->pcGetPerson(b->eGetSovereign());
    const CCity* seat = ruler != nullptr ? ruler->pGetLocationCity() : nullptr;
    if (seat == nullptr) {
        return 0;
    }
    int32_t strongest = 0;
    for (uint32_t i = 0; i < static_cast<uint32_t>(CCity::kNearbyNum); ++i) {
        const CCity* near = g_GameData.cGetCityElement()->pcGetCity(seat->eGetNearbyCity(i));
        if (near != nullptr && near->eGetForce() != b->eGetNumber()) {
            strongest = std::max(strongest, near->nGetSoldier());
        }
    }
    const int32_t most = nAdjustParam(kParamShoudakuSoldierMax);
    return nRoundDownToUnit(std::clamp(seat->nGetSoldier() - strongest, 0, std::max(most, 0)));
}

bool bGaikouShoudakuItem(CForce* b, EItem item, int32_t) {
    if (b == nullptr) {
        return false;
    }
    const CItem* record = g_GameData.cGetItemElement()->pcGetItem(item);
    if (record == nullptr || !record->IsDataValid()) {
        return false;
    }
    const int32_t skill = record->eGetSkill();
    if (std::find(std::begin(kKeptSkills), std::end(kKeptSkills), skill) != std::end(kKeptSkills)) {
        return false;
    }
    const int32_t lifespan = g_GameData.pGetGameBlock()->nGet<SGameBlock::kLifespan>();
    if (lifespan != SGameBlock::kLifespanNoDeath && record->eGetEffectTitle() == ITEM_EFFECT_LONGER_LIFE) {
        return false;
    }
    return record->nGetRank() < nAdjustParam(kParamShoudakuItemRankMax) && record->eGetForce() == b->eGetNumber() &&
           record->eGetNumber() != kKeptItem;
}

int32_t GatherGaikouShoudakuItem(CForce* b, EItem* out, int32_t unused) {
    if (b == nullptr) {
        return 0;
    }
    int32_t count = 0;
    for (int32_t i = 0; i < kGaikouItemRoom; ++i) {
        if (bGaikouShoudakuItem(b, static_cast<EItem>(i), unused)) {
            out[count++] = static_cast<EItem>(i);
        }
    }
    return count;
}

int32_t GatherGaikouShoudakuTechnology(CForce* a, CForce* b, ETechnology* out, int32_t, ETechnology reference) {
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    const int32_t r = reference != -1 ? b->nGetTechnologyLevelBase(reference) + 1 : -1;
    const int32_t ceiling = std::max(r, std::min(r + 1, kReferenceLevelCap));
    int32_t count = 0;
    for (int32_t t = 0; t < CTechnology::kTechnologyNum; ++t) {
        const int32_t level = a->nGetTechnologyLevelBase(t);
        if (r > 0 && level >= ceiling) {
            continue;
        }
        if (level < a->nGetMaxTechnologyLevel(t) && level < b->nGetTechnologyLevelBase(t) &&
            level < b->nGetMaxTechnologyLevel(t) - 1) {
            out[count++] = static_cast<ETechnology>(t);
        }
    }
    return count;
}

int32_t GatherGaikouShoudakuHisaku(CForce* a, CForce* b, EHisaku* out, int32_t unchecked) {
    if (a == nullptr || b == nullptr || (unchecked == 0 && bShortAllianceNeighbour(a, b))) {
        return 0;
    }
    int32_t count = 0;
    for (int32_t h = 0; h < kGaikouHisakuRoom; ++h) {
        const EHisaku plan = static_cast<EHisaku>(h);
        if (b->IsHaveHisaku(plan) && (unchecked != 0 || IsHiaskuDevelopable(b->eGetNumber(), plan))) {
            out[count++] = plan;
        }
    }
    return count;
}

int32_t GatherGaikouShoudakuHoryo(CForce* a, CForce* b, EPerson* out, int32_t) {
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    int32_t count = 0;
    for (int32_t p = 0; p < kPrisonerScanNum && count < kGaikouHoryoRoom; ++p) {
        const CPerson* person = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p));
        if (person == nullptr || !person->IsHoryo() || person->eGetForce() != a->eGetNumber()) {
            continue;
        }
        const int32_t where = person->eGetLocation();
        if (where < 0 || where >= CCity::kCityNum) {
            continue;
        }
        const CCity* city = g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(where));
        if (city != nullptr && city->eGetForce() == b->eGetNumber()) {
            out[count++] = static_cast<EPerson>(p);
        }
    }
    return count;
}

int32_t GatherYoukyuKanouTecnology(EForce first, EForce second, int32_t reversed, ETechnology* out) {
    CForceElement* forces = g_GameData.cGetForceElement();
    const CForce* holder = forces->pcGetForce(reversed != 0 ? second : first);
    const CForce* demander = forces->pcGetForce(reversed != 0 ? first : second);
    if (holder == nullptr || demander == nullptr) {
        return 0;
    }
    int32_t count = 0;
    for (int32_t t = 0; t < CForce::kTechnologyNum; ++t) {
        const int32_t held = holder->nGetTechnologyLevelBase(t);
        const int32_t own = demander->nGetTechnologyLevelBase(t);
        const int32_t most = demander->nGetMaxTechnologyLevel(t);
        if (held != 0 && !demander->IsGetTechnologyStudying(t) && most != 0 && most != own && own < held) {
            out[count++] = static_cast<ETechnology>(t);
        }
    }
    return count;
}

}  // namespace quorfunc

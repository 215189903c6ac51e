// Sort values of the catalogue kinds: secret plans, troop arms, items, ranks, city technologies and
// the city-technology entities.
#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/rank.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/city_tech_entity.h"
#include "rules/sort_func_value.h"

namespace sort_func {

namespace {

// What every key of an entity gives when its technology is missing, and what an entity key outside
// the kind gives: after the last technology number.
constexpr int32_t kNoCityTech = 37;

// A handle can exist without a record behind it, so both are tested, the pointer first. The value
// functions below call this before they touch any other member.
template <class THandle>
bool isBound(const THandle* handle) {
    return handle != nullptr && handle->pGetRecord() != nullptr;
}

}  // namespace

// The plan's index is read once and serves the number key, the temporary data lookup and the three
// keys that test for one fixed plan. Unbound plans, HISAKUSORT_NONE_1 and unknown keys give 0, the
// same as plan number 0.
int32_t nHisakuValue(const CHisaku* hisaku, E_HISAKUSORT key) {
    if (!isBound(hisaku)) {
        return 0;
    }
    const int32_t number = hisaku->eGetIndex();
    switch (key) {
    case HISAKUSORT_NUMBER:
        return number;
    case HISAKUSORT_NONE_1:
        return 0;
    case HISAKUSORT_COM_USE:
        return hisaku->nGetBattleUseFirst();
    case HISAKUSORT_COM_USE2:
        return hisaku->nGetBattleUseOther();
    case HISAKUSORT_DISP_ORDER:
        return hisaku->nGetDispOrder();
    case HISAKUSORT_TMP_DATA:
        return nGetHisakuTmpData(static_cast<EHisaku>(number));
    case HISAKUSORT_POINT:
        return hisaku->nGetPoint();
    // This key and the two after it single out one plan each: for plan 22 only HISAKUSORT_IS_22 is
    // true.
    case HISAKUSORT_IS_23:
        return nFlag(number == 23);
    case HISAKUSORT_IS_22:
        return nFlag(number == 22);
    case HISAKUSORT_IS_24:
        return nFlag(number == 24);
    default:
        return 0;
    }
}

// Both values are read straight from the save record by field, which is why the bound test has to
// come first.
int32_t nHeikaValue(const CHeika* heika, E_HEIKASORT key) {
    if (!isBound(heika)) {
        return 0;
    }
    switch (key) {
    case HEIKASORT_NUMBER:
        return heika->pGetRecord()->nGet<SHeikaSaveData::kNumber>();
    case HEIKASORT_TYPE:
        return heika->pGetRecord()->nGet<SHeikaSaveData::kEquipType>();
    default:
        return 0;
    }
}

// An unbound item gives 0 for each key, so in ascending order it ties with item number 0 and does
// not go to the end.
int32_t nItemValue(const CItem* item, E_ITEMSORT key) {
    if (!isBound(item)) {
        return 0;
    }
    switch (key) {
    case ITEMSORT_NUMBER:
        return item->eGetNumber();
    case ITEMSORT_RANK:
        return item->nGetRank();
    case ITEMSORT_KIND:
        return item->eGetKind();
    default:
        return 0;
    }
}

// The && binds tighter than the ?:, so the index is read only when the rank is bound and the key
// is RANKSORT_NUMBER; in other cases the result is 0.
int32_t nRankValue(const CRank* rank, E_RANKSORT key) {
    return isBound(rank) && key == RANKSORT_NUMBER ? rank->eGetIndex() : 0;
}

// Unbound technologies and unknown keys give 0, unlike the entity function below, which has 37 for
// a missing technology.
int32_t nCityTechValue(const CCityTech* tech, E_CITYTECHSORT key) {
    if (!isBound(tech)) {
        return 0;
    }
    switch (key) {
    case CITYTECHSORT_INDEX:
        return tech->eGetIndex();
    case CITYTECHSORT_PRIORITY:
        return tech->nGetPriority();
    default:
        return 0;
    }
}

// Two kinds of missing data give different values: an unbound entity gives 0, while a bound entity
// whose technology cannot be found gives 37. In ascending order by technology index the first
// therefore ties with technology 0 and the second goes after the real ones.
int32_t nCityTechEntityValue(const CCityTechEntity* entity, E_CITYTECHENTITYSORT key) {
    if (!isBound(entity)) {
        return 0;
    }
    // Both entity keys describe the technology and not the entity, so it is resolved once here,
    // before the key is looked at. This is why even an unknown key gives 37.
    const CCityTech* tech = g_GameData.cGetCityTechElement()->pcGetCityTech(entity->eGetCityTech());
    if (!isBound(tech)) {
        return kNoCityTech;
    }
    switch (key) {
    case CITYTECHENTITYSORT_TECH_INDEX:
        return tech->eGetIndex();
    case CITYTECHENTITYSORT_TECH_TYPE:
        return tech->nGetType();
    default:
        return kNoCityTech;
    }
}

}  // namespace sort_func

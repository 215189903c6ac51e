// Sort values of the plans, action units, forces, foreign forces, troop arms, buildings, items,
// ranks, city technologies, their entities and battle units. Least forms until each kind's keys
// exist: the record number, the keys that read the family's own temporary values and references,
// and the kind's default for every other key.
#include <cstdint>

#include "gamedata/game_data.h"
#include "rules/sort_func_value.h"

namespace sort_func {

namespace {

// A catalogue record's number: its first byte, signed.
template <class THandle>
int32_t nFirstByteNumber(const THandle& handle) {
    return nGetRawField(handle.pGetRecord()->aby, RawI8(0));
}

template <class THandle>
bool isBound(const THandle* handle) {
    return handle != nullptr && handle->pGetRecord() != nullptr;
}

}  // namespace

int32_t nHisakuValue(const CHisaku* hisaku, E_HISAKUSORT key) {
    if (!isBound(hisaku)) {
        return 0;
    }
    switch (key) {
    case HISAKUSORT_NUMBER:
        return nFirstByteNumber(*hisaku);
    case HISAKUSORT_TMP_DATA:
        return nGetHisakuTmpData(static_cast<EHisaku>(nFirstByteNumber(*hisaku)));
    default:
        return 0;
    }
}

int32_t nActionUnitValue(const CActionUnit* unit, E_ACTIONUNITSORT key) {
    if (!isBound(unit)) {
        return 0;
    }
    switch (key) {
    case ACTIONUNITSORT_NUMBER:
        return unit->nGetNumber();
    case ACTIONUNITSORT_KANREN:
        return usGetActionUnitKanren(static_cast<EActionUnit>(unit->nGetNumber()));
    default:
        return 0;
    }
}

// Least form until the buildings' designs and workers are read here: no relation value.
int32_t nCalcActionUnitKanren(const CActionUnit* /*unit*/) { return 0; }

int32_t nForceValue(const CForce* force, E_FORCESORT key) {
    if (!isBound(force)) {
        return key == FORCESORT_AISHOU ? 149 : 0;
    }
    switch (key) {
    case FORCESORT_NUMBER:
        return force->eGetNumber();
    case FORCESORT_TMP_DATA:
        return nGetForceTmpData(force->eGetNumber());
    case FORCESORT_TMP_DATA2:
        return nGetForceTmpData2(force->eGetNumber());
    default:
        return 0;
    }
}

int32_t nForeignerForceValue(const CForeignerForce* force, E_FOREIGNERFORCESORT key) {
    if (!isBound(force)) {
        return 0;
    }
    switch (key) {
    case FOREIGNERFORCESORT_NUMBER:
        return force->eGetNumber();
    case FOREIGNERFORCESORT_TMP_DATA:
        return nGetForeignerForceTmpData(force->eGetNumber());
    case FOREIGNERFORCESORT_TMP_DATA2:
        return nGetForeignerForceTmpData2(force->eGetNumber());
    default:
        return 0;
    }
}

int32_t nHeikaValue(const CHeika* heika, E_HEIKASORT key) {
    return isBound(heika) && key == HEIKASORT_NUMBER ? nFirstByteNumber(*heika) : 0;
}

int32_t nHouseValue(const CHouse* house, E_HOUSESORT key) {
    if (!isBound(house)) {
        return 0;
    }
    switch (key) {
    case HOUSESORT_NUMBER:
        return house->eGetNumber();
    case HOUSESORT_IS_REF_HOUSE:
        return house->eGetNumber() == eGetHouseSortReference() ? 1 : 0;
    case HOUSESORT_TMP_DATA:
        return nGetHouseTmpData(house->eGetNumber());
    case HOUSESORT_TMP_DATA2:
        return nGetHouseTmpData2(house->eGetNumber());
    default:
        return 0;
    }
}

int32_t nItemValue(const CItem* item, E_ITEMSORT key) {
    return isBound(item) && key == ITEMSORT_NUMBER ? item->pGetRecord()->nGet<SItemSaveData::kNumber>() : 0;
}

int32_t nRankValue(const CRank* rank, E_RANKSORT key) {
    return isBound(rank) && key == RANKSORT_NUMBER ? nFirstByteNumber(*rank) : 0;
}

int32_t nCityTechValue(const CCityTech* tech, E_CITYTECHSORT key) {
    return isBound(tech) && key == CITYTECHSORT_INDEX ? tech->eGetIndex() : 0;
}

int32_t nCityTechEntityValue(const CCityTechEntity* entity, E_CITYTECHENTITYSORT key) {
    if (!isBound(entity)) {
        return 0;
    }
    const CCityTech* tech = g_GameData.cGetCityTechElement()->pcGetCityTech(entity->eGetCityTech());
    if (!isBound(tech)) {
        return 37;
    }
    return key == CITYTECHENTITYSORT_TECH_INDEX ? tech->eGetIndex() : 37;
}

// Least form until the battle field's units exist: no unit has a value or a leader.
int32_t nUnitValue(const CUnitFormation* /*unit*/, E_UNITSORT /*key*/, int32_t /*position*/) { return kNoValue; }

const char* strGetUnitSortRuby(const CUnitFormation* /*unit*/) { return nullptr; }

}  // namespace sort_func

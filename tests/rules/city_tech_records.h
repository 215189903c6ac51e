// Test support for city technologies and buildings laid out in memory: the 37 technologies named "T"
// (reading "t") without requirements, the 480 entities numbered and empty with every city's slots
// empty, house designs of no kind, the buildings numbered empty plots and their result records empty;
// technologies offered, designs and buildings set in one statement.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/city_tech_entity.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/realm/result.h"

namespace city_tech_records {

// The 37 technologies alone, named and without requirements.
inline void LayOutTechnologies() {
    CCityTechElement* techs = g_GameData.cGetCityTechElement();
    techs->Bind();
    techs->SetLoadedCount(CCityTech::kCityTechNum);
    for (uint32_t t = 0; t < static_cast<uint32_t>(CCityTech::kCityTechNum); ++t) {
        SCityTechSaveData* r = techs->pGetRecord(t);
        r->Set<SCityTechSaveData::kNumber>(static_cast<int32_t>(t));
        r->pbyGet<SCityTechSaveData::kName>()[0] = 'T';
        r->pbyGet<SCityTechSaveData::kRuby>()[0] = 't';
        for (uint32_t n = 0; n < static_cast<uint32_t>(CCityTech::kRequirementNum); ++n) {
            r->SetAt<SCityTechSaveData::kHouse>(n, -1);
            r->SetAt<SCityTechSaveData::kRequiredLv>(n, 0);
        }
    }
}

inline void LayOut() {
    CGameData& gd = g_GameData;
    LayOutTechnologies();
    CCityTechEntityElement* entities = gd.cGetCityTechEntityElement();
    entities->Bind();
    entities->SetLoadedCount(CCityTechEntity::kEntityNum);
    for (uint32_t e = 0; e < static_cast<uint32_t>(CCityTechEntity::kEntityNum); ++e) {
        SCityTechEntitySaveData* r = entities->pGetRecord(e);
        r->Set<SCityTechEntitySaveData::kNumber>(static_cast<int32_t>(e));
        r->Set<SCityTechEntitySaveData::kCityTech>(-1);
    }
    entities->ResetAllChange();
    for (int32_t c = 0; c < 40; ++c) {
        for (uint32_t n = 0; n < static_cast<uint32_t>(CCity::kCityTechSlotNum); ++n) {
            gd.cGetCityElement()->pcGetCity(static_cast<ECity>(c))->SetCityTech(n, static_cast<ECityTech>(-1));
        }
    }
    CHouseDesignElement* designs = gd.cGetHouseDesignElement();
    designs->Bind();
    for (uint32_t d = 0; d < CHouseDesignElement::kCapacity; ++d) {
        SHouseDesignSaveData* r = designs->pGetRecord(d);
        r->Set<SHouseDesignSaveData::kNumber>(static_cast<int32_t>(d));
        r->Set<SHouseDesignSaveData::kKind>(-1);
    }
    for (uint32_t h = 0; h < CHouseElement::kCapacity; ++h) {
        SHouseSaveData* r = gd.cGetHouseElement()->pGetRecord(h);
        r->Set<SHouseSaveData::kNumber>(static_cast<int32_t>(h));
        r->Set<SHouseSaveData::kDesign>(-1);
        r->Set<SHouseSaveData::kStatus>(HOUSE_STATUS_COMPLETED);
    }
}

// The 480 result records numbered and empty: no district, no officer, kind 0, both values -1.
inline void LayOutResults() {
    CResultElement* results = g_GameData.cGetResultElement();
    results->Bind();
    for (uint32_t h = 0; h < CResultElement::kCapacity; ++h) {
        SResultSaveData* r = results->pGetRecord(h);
        r->Set<SResultSaveData::kNumber>(static_cast<int32_t>(h));
        r->Set<SResultSaveData::kDistrict>(-1);
        r->Set<SResultSaveData::kPerson>(-1);
        r->Set<SResultSaveData::kKind>(0);
        r->SetAt<SResultSaveData::kValue>(0, -1);
        r->SetAt<SResultSaveData::kValue>(1, -1);
    }
}

// Design d of facility kind and level.
inline void Design(int32_t d, int32_t kind, int32_t level) {
    SHouseDesignSaveData* r = g_GameData.cGetHouseDesignElement()->pGetRecord(static_cast<uint32_t>(d));
    r->Set<SHouseDesignSaveData::kKind>(kind);
    r->Set<SHouseDesignSaveData::kLevel>(level);
}
// Building slot k of city c with the design (-1: an empty plot) and status.
inline CHouse* Build(int32_t c, int32_t k, int32_t design, int32_t status = HOUSE_STATUS_COMPLETED) {
    const uint32_t h = static_cast<uint32_t>(c * CCity::kHouseSlotMax + k);
    SHouseSaveData* r = g_GameData.cGetHouseElement()->pGetRecord(h);
    r->Set<SHouseSaveData::kDesign>(design);
    r->Set<SHouseSaveData::kStatus>(status);
    return g_GameData.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(h));
}
// Technology t needs the facility kinds at the levels (up to three pairs).
inline void Needs(int32_t t, const std::vector<std::pair<int32_t, int32_t>>& needs) {
    SCityTechSaveData* r = g_GameData.cGetCityTechElement()->pGetRecord(static_cast<uint32_t>(t));
    uint32_t n = 0;
    for (const auto& [kind, level] : needs) {
        r->SetAt<SCityTechSaveData::kHouse>(n, kind);
        r->SetAt<SCityTechSaveData::kRequiredLv>(n, level);
        ++n;
    }
}
inline CCityTechEntity* Entity(int32_t e) {
    return g_GameData.cGetCityTechEntityElement()->pcGetCityTechEntity(static_cast<ECityTechEntity>(e));
}
// Slot s of city c offers technology t (the entity too); the entity.
inline CCityTechEntity* Offer(int32_t c, int32_t s, int32_t t) {
    g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c))->SetCityTech(static_cast<uint32_t>(s),
                                                                                 static_cast<ECityTech>(t));
    g_GameData.cGetCityTechEntityElement()
        ->pGetRecord(static_cast<uint32_t>(c * CCity::kCityTechSlotNum + s))
        ->Set<SCityTechEntitySaveData::kCityTech>(t);
    return Entity(c * CCity::kCityTechSlotNum + s);
}

}  // namespace city_tech_records

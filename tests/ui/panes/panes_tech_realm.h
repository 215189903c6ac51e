// The pane tests' city technologies, facilities and force technologies over the small realm: facility
// designs by kind and level, facilities in a city's places, city technologies with their requirements
// placed in a city, and named force technologies.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/city_tech_entity.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/technology.h"
#include "params/catalogue_fixture.h"

namespace panes_tech_realm {

// Binds the tables the technology page and boxes read; every city place empty, every entity without a
// technology, every facility an empty plot.
inline void Bind()
{
    CGameData& gd = g_GameData;
    gd.cGetCityTechElement()->Bind();
    gd.cGetCityTechElement()->SetLoadedCount(CCityTech::kCityTechNum);
    gd.cGetCityTechEntityElement()->Bind();
    gd.cGetCityTechEntityElement()->SetLoadedCount(CCityTechEntity::kEntityNum);
    gd.cGetHouseDesignElement()->Bind();
    gd.cGetTechnologyElement()->Bind();
    for (uint32_t e = 0; e < static_cast<uint32_t>(CCityTechEntity::kEntityNum); ++e) {
        SCityTechEntitySaveData* r = gd.cGetCityTechEntityElement()->pGetRecord(e);
        r->Set<SCityTechEntitySaveData::kNumber>(static_cast<int32_t>(e));
        r->Set<SCityTechEntitySaveData::kCityTech>(-1);
    }
    for (uint32_t c = 0; c < 40; ++c) {
        for (uint32_t i = 0; i < 12; ++i) {
            gd.cGetCityElement()->pGetRecord(c)->SetAt<SCitySaveData::kCityTech>(i, -1);
            SHouseSaveData* h = gd.cGetHouseElement()->pGetRecord(c * 12 + i);
            h->Set<SHouseSaveData::kNumber>(static_cast<int32_t>(c * 12 + i));
            h->Set<SHouseSaveData::kDesign>(-1);
        }
    }
}

// Design n of a kind and level.
inline void Design(int32_t n, int32_t kind, int32_t level, const char* name)
{
    SHouseDesignSaveData* r = g_GameData.cGetHouseDesignElement()->pGetRecord(static_cast<uint32_t>(n));
    r->Set<SHouseDesignSaveData::kNumber>(n);
    r->Set<SHouseDesignSaveData::kKind>(kind);
    r->Set<SHouseDesignSaveData::kLevel>(level);
    catalogue_test::PutText(r, SHouseDesignSaveData::kName, name);
}

// The city's facility places: slots places, place k holding design designs[k] (-1: an empty plot),
// finished (status 1) unless listed as building.
inline void Houses(int32_t city, int32_t slots, std::initializer_list<int32_t> designs,
                   std::initializer_list<int32_t> building = {})
{
    g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(city))->Set<SCitySaveData::kHouseSlotNum>(slots);
    uint32_t k = 0;
    for (int32_t design : designs) {
        SHouseSaveData* h = g_GameData.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(city) * 12 + k);
        h->Set<SHouseSaveData::kDesign>(design);
        int32_t status = 1;
        for (int32_t b : building) {
            status = b == static_cast<int32_t>(k) ? 0 : status;
        }
        h->Set<SHouseSaveData::kStatus>(status);
        ++k;
    }
}

// City technology t of a type requiring up to three facility kinds (-1 none) at levels.
inline void CityTech(int32_t t, int32_t type, std::initializer_list<int32_t> kinds, std::initializer_list<int32_t> levels,
                     const char* name)
{
    SCityTechSaveData* r = g_GameData.cGetCityTechElement()->pGetRecord(static_cast<uint32_t>(t));
    r->Set<SCityTechSaveData::kNumber>(t);
    r->Set<SCityTechSaveData::kType>(type);
    catalogue_test::PutText(r, SCityTechSaveData::kName, name);
    catalogue_test::PutText(r, SCityTechSaveData::kRuby, name);
    for (uint32_t i = 0; i < 3; ++i) {
        r->SetAt<SCityTechSaveData::kHouse>(i, -1);
        r->SetAt<SCityTechSaveData::kRequiredLv>(i, 0);
    }
    uint32_t i = 0;
    for (int32_t kind : kinds) {
        r->SetAt<SCityTechSaveData::kHouse>(i++, kind);
    }
    i = 0;
    for (int32_t level : levels) {
        r->SetAt<SCityTechSaveData::kRequiredLv>(i++, level);
    }
}

// Technology t placed at place i of a city (the city's place and its entity).
inline void Place(int32_t city, int32_t i, int32_t t)
{
    g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(city))->SetAt<SCitySaveData::kCityTech>(
        static_cast<uint32_t>(i), t);
    g_GameData.cGetCityTechEntityElement()
        ->pGetRecord(static_cast<uint32_t>(city * 12 + i))
        ->Set<SCityTechEntitySaveData::kCityTech>(t);
}

// Force technology t of a category, named.
inline void Technology(int32_t t, int32_t kind, const char* name)
{
    STechnologySaveData* r = g_GameData.cGetTechnologyElement()->pGetRecord(static_cast<uint32_t>(t));
    r->Set<STechnologySaveData::kNumber>(t);
    r->Set<STechnologySaveData::kKind>(kind);
    catalogue_test::PutText(r, STechnologySaveData::kName, name);
}

}  // namespace panes_tech_realm

// Test support for cities: binds the handles of the tables the city questions reach.
#pragma once

#include "gamedata/game_data.h"

namespace city_test {

// Binds every handle of the tables a city reads to its record (a fresh game data has unbound handles).
inline void BindCityTables() {
    g_GameData.cGetCityElement()->Bind();
    g_GameData.cGetCityTypeElement()->Bind();
    g_GameData.cGetCityTechElement()->Bind();
    g_GameData.cGetCityTechEntityElement()->Bind();
    g_GameData.cGetDistrictElement()->Bind();
    g_GameData.cGetForceElement()->Bind();
    g_GameData.cGetPersonElement()->Bind();
    g_GameData.cGetHouseElement()->Bind();
    g_GameData.cGetHouseDesignElement()->Bind();
    g_GameData.cGetSkillElement()->Bind();
    g_GameData.cGetHisakuElement()->Bind();
    g_GameData.cGetActionUnitElement()->Bind();
}

}  // namespace city_test

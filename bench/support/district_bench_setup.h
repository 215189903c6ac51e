// The full realm put back with one computer district grown to a given number of cities, for the
// benchmarks of the AI's district decisions.
#pragma once

#include <cstdint>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "shell/game_system.h"
#include "strategy/commands/command_commit_journal.h"
#include "support/full_realm_bench_env.h"

namespace full_realm_bench {

// The full realm put back, with the first district of a computer force given cityCount cities (taken
// from other districts) and the most gold and food a district holds; null when that cannot be done.
inline CDistrict* pcGrownComputerDistrict(int32_t cityCount) {
    const std::vector<uint8_t>& image = FullRealmEnv().FullImage();
    *pGetGame() = CGame();
    if (!g_GameData.LoadSaveDataFromMemory(image.data(), static_cast<uint32_t>(image.size()))) {
        return nullptr;
    }
    g_GameData.Initialize();
    int32_t chosen = -1;
    for (int32_t d = 0; d < 40 && chosen == -1; ++d) {
        const CDistrict* district = pcValid(g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d)));
        const CForce* force = district != nullptr ? pcValid(district->pGetForce()) : nullptr;
        if (force != nullptr && !force->IsPlayers()) {
            chosen = d;
        }
    }
    if (chosen == -1) {
        return nullptr;
    }
    int32_t held = 0;
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const SCitySaveData* r = g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
        held += r->nGet<SCitySaveData::kDistrict>() == chosen ? 1 : 0;
    }
    for (int32_t c = 0; c < CCity::kCityNum && held < cityCount; ++c) {
        SCitySaveData* r = g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
        if (r->nGet<SCitySaveData::kDistrict>() != chosen) {
            r->Set<SCitySaveData::kDistrict>(chosen);
            ++held;
        }
    }
    g_GameData.Initialize();
    g_CommitJournal.Clear();
    CDistrict* district = pcValid(g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(chosen)));
    if (district != nullptr) {
        district->SetGold(CDistrict::kGoldMax);
        district->SetFood(CDistrict::kGoldMax);
    }
    return district;
}

}  // namespace full_realm_bench

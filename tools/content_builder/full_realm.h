// The full sample realm, the content tree a new game is played on: 40 cities with roads between
// those whose lands meet, six forces in fifteen districts with some neutral cities between
// them, a few hundred officers in families, items, the whole catalogues, two foreign tribes; the base
// scenario, a playable scenario over it, the online scenario, and the content files around them.
// Everything is made from small tables and rules in code, the same on every run.
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/sample_content.h"
#include "content_builder/sample_distance.h"
#include "content_builder/scenario_builder.h"

namespace content_builder {

inline constexpr uint32_t kFullRealmCityNum = 40;
inline constexpr uint32_t kFullRealmForceNum = 6;
inline constexpr uint32_t kFullRealmDistrictNum = 15;
// The catalogues' loaded counts: 60 secret plans, 18 troop arms, 30 tactics, 37 city techniques, two
// foreign tribes (the second waits at home, full_realm_tribes.h).
inline constexpr uint32_t kFullRealmPlanNum = 60;
inline constexpr uint32_t kFullRealmArmNum = 18;
inline constexpr uint32_t kFullRealmTacticNum = 30;
inline constexpr uint32_t kFullRealmCityTechNum = 37;
inline constexpr uint32_t kFullRealmTribeNum = 2;
// The soldiers of the tribe's army (its leader's troop unit).
inline constexpr int32_t kFullRealmTribeSoldiers = 2400;
// The base scenario's calendar origin, and that of the playable scenario 1 (six years on).
inline constexpr int32_t kFullRealmStartYear0 = 190;
inline constexpr int32_t kFullRealmStartMonth0 = 0;
inline constexpr int32_t kFullRealmStartYear1 = 196;
inline constexpr int32_t kFullRealmStartMonth1 = 3;
// The playable scenario 2, ten years on: the second in date order.
inline constexpr int32_t kFullRealmScenario2 = 2;
inline constexpr int32_t kFullRealmStartYear2 = 200;
inline constexpr int32_t kFullRealmStartMonth2 = 0;
// Scenario 1 renames city 0 and gives every district this much more gold.
inline constexpr int32_t kFullRealmScenario1GoldBonus = 3000;
// The scenario the online mode loads.
inline constexpr int32_t kFullRealmOnlineScenario = 98;

// The map: every city's neighbour slots (-1 empty), each link listed at both ends.
const SCityMap& GetFullRealmMap();
// The city-distance resource of that map (resource 504).
inline constexpr uint32_t kCityDistanceResourceId = 504;

// Scenario 0: every kind, the whole realm. Scenario 1: its header (start year and title), its game
// block, the cities (city 0 renamed) and the districts (more gold), loaded over scenario 0. Scenario
// 2: its header and scenario 0's game block, every kind loaded from scenario 0. Scenario 98: its
// header and a game block without force order.
CScenarioBuilder MakeFullRealmScenario0();
CScenarioBuilder MakeFullRealmScenario1();
CScenarioBuilder MakeFullRealmScenario2();
CScenarioBuilder MakeFullRealmScenario98();

// The resources every realm's content tree carries: the game's pixel shaders, the city distances, the
// tribes' appearance table, the sample's battle and city stages with their formations and the battle
// AI's map data. The writers place them by kind, the second call flattens them and adds the sample's
// portrait files drawn again with more faces (they replace the sample's own).
std::vector<SBundleWriter> FullRealmBundleWriters();
std::vector<SContentResource> BuildFullRealmResources();

// The faces the realm's portrait files draw besides the sample's: every officer slot before the
// promoted officers' (each officer's face is his own number) and the messenger's face of the battle's
// banners in the small sizes; in every size the faces of the realm's officers (whom the battle's
// opening and tactic cut-ins and the loading screen's biography show large), the promoted officers'
// faces, the faces a new campaign's officer can have (the one he is made with and those the officer
// making draws when asked to fill him in) and the face of the campaign's guide, who speaks with his
// large portrait.
inline constexpr uint32_t kFullRealmPortraitOfficers = 750;
inline constexpr uint32_t kNewCampaignFace = 1228;
std::vector<uint32_t> FullRealmLargeFaces();
// The faces of the base scenario's officers (every record with a name among those the game can hand
// out), in rising order, each once.
std::vector<uint32_t> FullRealmOfficerFaces();
std::vector<SContentResource> BuildFullRealmPortraitResources();

// The content tree the build writes: scenarios 0, 1, 2 and 98, the tuning-parameter files, the network
// configuration, and the resource bundles with the game's pixel shaders, the city distances, the
// tribes' appearance table and the sample's battle and city stages (btl_stage_content.h), its UI parts
// in the look given.
std::vector<SContentFile> BuildFullRealmContent(EPartLook look = EPartLook::ID_CODED, const BundleSink& sink = {});

}  // namespace content_builder

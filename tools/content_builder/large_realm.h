// The large realm the benchmarks play on: the full realm's map, catalogues and foreign tribe, with
// every one of the 40 cities held by one of sixteen forces in twenty-four districts, about a thousand
// serving officers besides free, undiscovered, captive and not yet appeared ones, every kind of
// facility, action units and armies under way, the tribe's army in the field and secret plans held.
// Made by rule, the same on every run.
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/full_realm_plan.h"
#include "content_builder/sample_content.h"
#include "content_builder/scenario_builder.h"

namespace content_builder {

inline constexpr uint32_t kLargeRealmForceNum = 16;
inline constexpr uint32_t kLargeRealmDistrictNum = 24;
// Per city: serving officers, free ones, an undiscovered one, a captive and one not yet appeared.
inline constexpr uint32_t kLargeRealmServingPerCity = 24;
inline constexpr uint32_t kLargeRealmFreePerCity = 2;
// Armies under way (one from each of the first eight forces' seats) and moves under way (one per district of two
// cities).
inline constexpr uint32_t kLargeRealmArmyNum = 8;
inline constexpr uint32_t kLargeRealmMoveNum = 16;

// Scenario 0 of the large realm.
CScenarioBuilder MakeLargeRealmScenario0();
// The content tree with the large realm as scenario 0 (the online scenario beside it, the full
// realm's resources).
std::vector<SContentFile> BuildLargeRealmContent(EPartLook look = EPartLook::ID_CODED, const BundleSink& sink = {});
// That tree without its resource bundles, in the id-coded look: those bundles are the full realm's
// id-coded ones byte for byte, and a caller that has them written shares them instead of building
// them again (they are nearly all of the tree's bytes and of its building).
std::vector<SContentFile> BuildLargeRealmContentWithoutBundles();
// The large realm's officers by number (an unnamed entry for a number no officer takes).
std::vector<SFullOfficer> LargeRealmOfficers();

}  // namespace content_builder

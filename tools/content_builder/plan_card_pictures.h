// The secret plans' card pictures (UI-part group 304): for each of the 60 plans a picture of what the
// plan is (a fort on fire, a flood, troops in ambush, a night raid, falling rocks, a forged letter, a
// spy with his dagger, a chest of gold, a sealed pact, a battle formation seen from above, a fortress
// wall, wind, thunder or mist, linked ships, a map of the plan), and the same picture darkened for a
// plan that cannot be chosen. The id-coded set writes the same parts id-coded.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"
#include "content_builder/part_look.h"
#include "content_builder/link_file_writer.h"

namespace content_builder {

inline constexpr int32_t kPlanCardGroup = 304;
inline constexpr int32_t kPlanCardFirst = 5353;
inline constexpr int32_t kPlanCardCount = 60;
// The darkened cards follow the plain ones.
inline constexpr int32_t kPlanCardDarkFirst = kPlanCardFirst + kPlanCardCount;
inline constexpr int32_t kPlanCardLast = kPlanCardDarkFirst + kPlanCardCount - 1;

// What a plan's picture shows.
enum class EPlanScene : uint32_t {
    FIRE,
    FLOOD,
    AMBUSH,
    NIGHT,
    ROCKS,
    LETTER,
    SPY,
    GOLD,
    PACT,
    FORMATION,
    WALL,
    STORM,
    SHIPS,
    MAP,
};
EPlanScene ePlanSceneOf(int32_t plan);

// A card part's size: about 0.3 of the card's picture, which the card stretches to its 240 x 324, so
// that the 120 parts, three abreast, fit one texture 256 x 4096.
SIdCodedPartSize PlanCardPartSize();

// The pixel x, y of a card part (plain or darkened).
SPartColour PlanCardPixel(int32_t part, int32_t x, int32_t y);

// The group's archive for parts first..last in the look.
Bytes BuildPlanCardArchive(EPartLook look, uint32_t first, uint32_t last);

}  // namespace content_builder

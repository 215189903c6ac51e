// The player's marks of a city's technologies and of the skills a building asks of its worker: the
// city pane's technology icon by the technology's kind and status (its technology views show it
// before the name), and the house selection's skill marks, each skill's as the worker holds it or
// lacks it (and the special skill's held look).
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The technology icons: three a kind from kTechIconFirst (the status's offsets: kTechIconIdle the
// technology not in effect, kTechIconActive in effect, kTechIconHindered hindered by a plan), the
// kinds in this order: special, development, the four troop-arm technologies (12 to 15), defence,
// obstruction. The part before the first (kTechHighlight) is the flash the city view lays over a
// city panel's technology marker that has just gone out of effect, stretched to the marker's 84 x 28
// (its grey falls from white toward dark as the flash fades); a missing entity's icon of the first
// kind names it too. It and the last are the range's ends.
inline constexpr int32_t kTechIconFirst = 4841;
inline constexpr int32_t kTechIconKindNum = 8;
inline constexpr int32_t kTechIconIdle = 0;
inline constexpr int32_t kTechIconActive = 1;
inline constexpr int32_t kTechIconHindered = 2;
inline constexpr int32_t kTechHighlight = kTechIconFirst - 1;
inline constexpr int32_t kTechIconRangeFirst = kTechHighlight;
inline constexpr int32_t kTechIconRangeLast = kTechIconFirst + 3 * kTechIconKindNum - 1;

// The skill marks: skill s's held mark kSkillMarkHeldFirst + s, its lacking mark
// kSkillMarkLackingFirst + s, for the twenty skills; the special skill's held mark.
inline constexpr int32_t kSkillNum = 20;
inline constexpr int32_t kSkillMarkHeldFirst = 1427;
inline constexpr int32_t kSkillMarkLackingFirst = kSkillMarkHeldFirst + kSkillNum;
inline constexpr int32_t kSpecialSkillMark = 4925;

// Whether the part is one of these marks.
bool bIsSkillTechMark(int32_t part);

// The size of such a mark in both sets, the size its view shows it at: a technology icon 32 x 32 (as
// large as the city pane's technology view leaves it before the name and above the first facility
// row), the highlight 84 x 28 (a technology marker's), a skill mark 36 x 20 (a house button's skill
// cell); 0 x 0 for any other part.
SIdCodedPartSize SkillTechMarkSize(int32_t part);

// A technology icon's pixel: a small rounded plate with the kind's symbol (a star, a rising arrow,
// a spear, a horseshoe, a bow, crossed spears, a shield, a cross), bright in the kind's colour in a
// gold rim while in effect, dim grey while not, dark red under a red strike while hindered; the
// highlight a pale plate in a white rim, the marker's shape, lit from above.
// A skill mark's pixel: a rounded plate lettered with the skill's name, lit teal in a gold rim with
// pale letters for a skill the worker holds (the special skill's crimson), a dark grey plate with grey
// letters for one he lacks (a star, hollow for a lacking skill, where the font is missing).
SPartColour SkillTechMarkPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder

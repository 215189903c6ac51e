// The player's pictures of the city view and its command windows: the pieces of a house's marker pin
// (its plates, the officer's medallion and the face's round mask, the sheets of the design names and
// levels, the icons of the work and construction counters), the construction window's design pictures
// (each facility kind's building on a card with its name) and the sizes of the windows' own parts.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The pin's pieces (group 0): the base plates (a standing house, the same at the highest level, a
// house of the kinds whose worker produces or researches, the same at the highest level), the
// officer's medallion and its gilded look, the face's mask, the design names' and levels' sheets and
// the counters' icons (weapon production, other work, construction).
inline constexpr int32_t kPinPlateFirst = 161;
inline constexpr int32_t kPinPlateLast = 164;
inline constexpr int32_t kPinMedallion = 177;
inline constexpr int32_t kPinMedallionTop = 178;
inline constexpr int32_t kFaceMask = 166;
inline constexpr int32_t kPinDesignNames = 176;
inline constexpr int32_t kPinLevels = 175;
inline constexpr int32_t kPinWeaponIcon = 145;
inline constexpr int32_t kPinWorkIcon = 147;
inline constexpr int32_t kPinBuildIcon = 150;
// The design names' sheet: a row of this height for each facility kind at the pin's row offsets, and
// the row of a house without a kind last; the levels' sheet: a row for each level 1-5.
inline constexpr int32_t kPinNameRow = 18;
inline constexpr int32_t kPinNameRows = 11;
inline constexpr int32_t kPinLevelRow = 20;

// The construction window's design pictures, one a facility kind (kinds 0-7), drawn over its
// buttons' 96 x 112.
inline constexpr int32_t kDesignPictureFirst = 1413;
inline constexpr int32_t kDesignPictureLast = 1420;

// The house selection's pictures (group 95): each facility kind's building (kinds 0-7), the vacant
// plot, a house under way, a house whose worker produces weapons, one whose worker researches, drawn
// over its buttons' 120 x 112; its level figures, levels 1-5 of a house that can be chosen, then of
// one that cannot; and its state icons (group 0): a house under way, its worker producing weapons, its
// worker researching.
inline constexpr int32_t kHousePictureFirst = 1506;
inline constexpr int32_t kHousePictureLast = 1517;
inline constexpr int32_t kHouseLevelFirst = 1524;
inline constexpr int32_t kHouseLevelLast = 1533;
inline constexpr int32_t kHouseIconUnderWay = 149;
inline constexpr int32_t kHouseIconWeapons = 144;
inline constexpr int32_t kHouseIconResearch = 146;

// The size both sets give a part of the city view's windows in the groups of the id-coded pictures
// (the design pictures, the windows' title pictures, the panels behind their values); 0 x 0 for any
// other part.
SIdCodedPartSize CityWindowPartSize(int32_t part);

// Whether part is one of the pictures below; its pixel at (x, y) in a part of this size.
bool bIsCityViewPicture(int32_t part);
SPartColour CityViewPicturePixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);

// The name a facility kind's pictures are lettered with (kinds 0-7); "Vacant" for any other.
const char* pcFacilityKindName(int32_t kind);

// A facility kind's building card (kinds 0-7; see-through for any other) at this size: the kind's
// building between a sky and the ground in a rim, name lettered across a band at its foot (the
// construction window's design pictures, the promotion's house choice).
SPartColour FacilityCardPixel(int32_t kind, const char* name, const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder

// The layout constants the screens share, defined once and read-only from before the first screen:
// the standard block (sizes of dialog captions, buttons and plates, offsets of icons and cursors, the
// side pieces of large dialogs, text areas of menu buttons, the screen size), the small realm map on
// which the player picks a city, the talk-animation frame size and the scroll cursor margin.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

namespace layout {

// ---- Standard block: 68 points, then 8 regions, in this order ------------------------------------

inline constexpr CNPOINT kStdPoints[68] = {
    {72, 40},   {96, 40},   {120, 40},  {144, 40},  {168, 40},                          // 1-5
    {68, 40},   {92, 40},   {116, 40},  {140, 40},  {164, 40},                          // 6-10
    {92, 40},   {40, 40},                                                               // 11-12
    {72, 40},   {96, 40},   {120, 40},  {144, 40},  {168, 40},                          // 13-17
    {52, 32},   {68, 32},   {84, 32},   {100, 32},  {116, 32},                          // 18-22
    {48, 24},   {64, 24},   {80, 24},   {96, 24},   {96, 24},                           // 23-27
    {48, 22},   {64, 22},   {80, 22},   {96, 22},   {96, 22},                           // 28-32
    {831, 0},   {948, 0},   {872, 0},   {911, 0},   {848, 0},   {965, 0},   {807, 0},   // 33-39
    {54, 15},   {21, 25},   {18, 16},                                                   // 40-42
    {242, 15},  {484, 40},  {42, 10},   {400, 20},  {1280, 720}, {1280, 720},           // 43-48
    {-176, -52}, {12, 4},   {80, 60},   {48, 48},   {232, 40},  {140, 56},              // 49-54
    {-20, 10},  {0, 10},    {20, 20},   {12, 10},   {8, 3},                             // 55-59
    {8, 2},     {8, 2},     {8, 2},     {8, 2},     {8, 2},                             // 60-64
    {8, 16},    {0, 2},     {24, 24},   {16, 16},                                       // 65-68
};

inline constexpr CREGION kStdRegions[8] = {
    {0, -88, 240, 88},  {1554, -88, 366, 88}, {0, 172, 312, 100}, {1608, 172, 312, 88},
    {27, 51, 110, 22},  {27, 29, 110, 44},    {27, 39, 110, 44},  {20, 24, 110, 66},
};

// The entries the screens read, by what they stand for (point n is kStdPoints[n - 1]).
inline constexpr const CNPOINT& kDialogBandPos = kStdPoints[42];       // in the standard dialog's background
inline constexpr const CNPOINT& kDialogBandSize = kStdPoints[43];
inline constexpr const CNPOINT& kScreenSize = kStdPoints[46];
inline constexpr const CNPOINT& kHelpPlateOffset = kStdPoints[48];     // from the standard dialog's frame
inline constexpr const CNPOINT& kHelpButtonPos = kStdPoints[49];       // inside the help plate
inline constexpr const CNPOINT& kHelpPlateSize = kStdPoints[50];
inline constexpr const CNPOINT& kHelpButtonSize = kStdPoints[51];
inline constexpr const CNPOINT& kCaptionPlateSize = kStdPoints[52];
inline constexpr const CNPOINT& kCommandButtonSize = kStdPoints[53];   // decide, cancel and third button
inline constexpr const CNPOINT& kPageLeftIconOffset = kStdPoints[54];  // from the left edge of a tab row
inline constexpr const CNPOINT& kPageRightIconOffset = kStdPoints[55]; // from the right edge of a tab row
inline constexpr const CNPOINT& kPageIconSize = kStdPoints[56];
inline constexpr const CNPOINT& kCardPicturePos = kStdPoints[57];      // inside a card's surface
inline constexpr const CNPOINT& kTitleTextOffset = kStdPoints[58];
inline constexpr const CNPOINT& kBalloonCellSize = kStdPoints[64];     // per half-width character
inline constexpr const CNPOINT& kBalloonPitch = kStdPoints[65];        // between characters, between lines
// The side pieces of large dialogs, 0 to 3 (LayoutHelper::UpdateDialogSideParts).
inline constexpr const CREGION* kDialogSidePieces = &kStdRegions[0];
inline constexpr int32_t kDialogSidePieceNum = 4;
// Text areas of menu string buttons, relative to the button (the text is centred in them).
inline constexpr const CREGION& kMenuButtonTextLow = kStdRegions[4];
inline constexpr const CREGION& kMenuButtonText = kStdRegions[5];
inline constexpr const CREGION& kMenuButtonTextLower = kStdRegions[6];  // region 6, 10 pixels lower
inline constexpr const CREGION& kMenuButtonTextTall = kStdRegions[7];

// ---- City map block: one city point and one country region per city (0-39) -----------------------

inline constexpr int32_t kCityMapCityNum = 40;

// Pixels from the top-left corner of the small realm map, indexed by city number.
inline constexpr CNPOINT kCityMapPoints[kCityMapCityNum] = {
    {278, 20},  {236, 44},  {197, 47},  {206, 73},  {191, 105}, {157, 89},  {222, 95},  {254, 95},
    {272, 148}, {248, 146}, {227, 119}, {186, 132}, {186, 158}, {195, 178}, {149, 131}, {111, 134},
    {74, 121},  {46, 87},   {227, 176}, {217, 205}, {250, 192}, {281, 191}, {285, 222}, {202, 230},
    {148, 160}, {163, 187}, {137, 201}, {177, 211}, {115, 170}, {144, 228}, {173, 239}, {119, 252},
    {179, 270}, {145, 265}, {109, 204}, {81, 155},  {61, 172},  {75, 214},  {52, 199},  {68, 260},
};

inline constexpr CREGION kCityMapRegions[kCityMapCityNum] = {
    {256, 3, 52, 60},   {214, 17, 52, 48},  {171, 29, 44, 40},  {186, 61, 52, 36},  {171, 66, 48, 64},
    {137, 52, 40, 76},  {199, 80, 48, 36},  {235, 77, 64, 40},  {255, 112, 40, 68}, {233, 122, 36, 56},
    {205, 107, 56, 32}, {176, 115, 64, 36}, {163, 144, 56, 32}, {176, 143, 64, 56}, {134, 105, 52, 48},
    {77, 113, 64, 44},  {18, 99, 100, 44},  {15, 55, 60, 56},   {208, 165, 68, 32}, {194, 195, 44, 32},
    {231, 175, 48, 44}, {261, 175, 44, 48}, {230, 202, 76, 48}, {187, 214, 56, 40}, {124, 148, 52, 32},
    {147, 173, 40, 40}, {121, 176, 40, 48}, {158, 190, 40, 40}, {95, 153, 44, 48},  {118, 213, 72, 40},
    {143, 232, 52, 32}, {96, 238, 48, 40},  {166, 257, 36, 44}, {135, 255, 36, 36}, {86, 190, 40, 56},
    {41, 133, 60, 48},  {34, 153, 52, 36},  {62, 170, 52, 84},  {5, 182, 64, 44},   {21, 239, 92, 72},
};

// A city's point and its country region on the small realm map (city 0 to 39).
inline constexpr const CNPOINT& ptGetCity(int32_t city) { return kCityMapPoints[city]; }
inline constexpr const CREGION& rgGetCountry(int32_t city) { return kCityMapRegions[city]; }

// ---- Talk-animation frame size and scroll cursor margin ------------------------------------------

// One frame of the message window's talk animation, and so its sprite.
inline constexpr CNPOINT kTalkAnimeFrameSize = {24, 20};

// The focus cursor of a scroll view around its focused line: added to the line's region, it stands
// 14 left of and 10 above the line's corner and is 20 wider and 12 higher.
inline constexpr CREGION kScrollCursorMargin = {-14, -10, 20, 12};

}  // namespace layout

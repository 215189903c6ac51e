// The small city map's layout: the size of its map picture and each city's dot offset from the map's
// corner, shared by the map view and by the content builder, which draws the picture with the cities
// where their dots stand.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

inline constexpr int32_t kMinimapCityNum = 40;
inline constexpr int32_t kMinimapWidth = 206;
inline constexpr int32_t kMinimapHeight = 172;
inline constexpr int32_t kMinimapDotSide = 8;

// The dots' offsets from the view's corner, by city.
inline constexpr CNPOINT kaMinimapDot[kMinimapCityNum] = {
    {167, 5},  {148, 19}, {132, 19}, {138, 34}, {118, 51}, {99, 41},   {136, 43}, {154, 45}, {154, 65}, {141, 67},
    {129, 58}, {120, 63}, {112, 72}, {121, 81}, {94, 68},  {61, 69},   {31, 67},  {9, 43},   {149, 80}, {145, 96},
    {170, 84}, {186, 87}, {189, 99}, {135, 110}, {98, 78}, {106, 86},  {92, 88},  {118, 97}, {74, 84},  {97, 99},
    {110, 117}, {87, 111}, {114, 133}, {87, 130}, {69, 96}, {47, 79},  {27, 90},  {40, 108}, {16, 99},  {42, 129}};

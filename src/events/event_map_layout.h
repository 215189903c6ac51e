// The event map's layout: the map picture's resource and size, and each city's area on it (in map
// coordinates), shared by the event map view and by the sample content, which draws the map picture
// and the cities' tint masks from it.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

inline constexpr uint32_t kEvMapPicture = 1420;
inline constexpr int32_t kEvMapWidth = 1280;
inline constexpr int32_t kEvMapHeight = 720;
inline constexpr int32_t kEvMapCityNum = 40;

inline constexpr CREGION kEvMapCityArea[kEvMapCityNum] = {
    {994, 57, 116, 112},  // 0
    {831, 63, 172, 116},  // 1
    {680, 109, 176, 84},  // 2
    {733, 175, 164, 72},  // 3
    {684, 180, 124, 116},  // 4
    {561, 156, 155, 150},  // 5
    {771, 219, 84, 48},  // 6
    {840, 200, 252, 100},  // 7
    {892, 247, 164, 144},  // 8
    {860, 287, 80, 96},  // 9
    {767, 247, 132, 64},  // 10
    {720, 286, 160, 56},  // 11
    {669, 329, 128, 48},  // 12
    {707, 294, 208, 132},  // 13
    {542, 253, 192, 104},  // 14
    {369, 285, 204, 76},  // 15
    {140, 272, 340, 76},  // 16
    {128, 182, 208, 112},  // 17
    {829, 359, 128, 68},  // 18
    {757, 405, 188, 60},  // 19
    {883, 377, 144, 108},  // 20
    {988, 379, 116, 96},  // 21
    {867, 433, 280, 204},  // 22
    {735, 444, 240, 188},  // 23
    {545, 344, 168, 36},  // 24
    {628, 378, 112, 48},  // 25
    {537, 378, 144, 64},  // 26
    {661, 388, 108, 76},  // 27
    {455, 353, 144, 68},  // 28
    {528, 421, 224, 72},  // 29
    {591, 467, 188, 96},  // 30
    {438, 464, 216, 140},  // 31
    {654, 541, 128, 100},  // 32
    {551, 527, 120, 96},  // 33
    {415, 415, 128, 104},  // 34
    {218, 327, 256, 80},  // 35
    {195, 372, 196, 72},  // 36
    {287, 387, 220, 148},  // 37
    {93, 420, 256, 104},  // 38
    {88, 489, 384, 200},  // 39
};

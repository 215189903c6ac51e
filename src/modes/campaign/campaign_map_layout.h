// The campaign's stage map in map pixels: each stage panel's place (its top left; a panel is 180 x
// 180) and each road's rectangle, shared by the map and by the sample content, which draws each road's
// picture at its rectangle's size.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

inline constexpr int32_t kCampaignMapStageNum = 15;
inline constexpr int32_t kCampaignMapRoadNum = 14;
inline constexpr int32_t kCampaignMapPanelSize = 180;

inline constexpr CNPOINT kCampaignMapPanel[kCampaignMapStageNum] = {
    {96, 113},  {275, 216}, {335, 40},  {555, 4},   {501, 184}, {932, 227}, {739, 107}, {909, 16},
    {1395, 130}, {1196, 181}, {1157, 5}, {1598, 92}, {1813, 18}, {2000, 148}, {2257, 78},
};
inline constexpr CREGION kCampaignMapRoad[kCampaignMapRoadNum] = {
    {167, 251, 160, 120}, {210, 160, 160, 108}, {398, 336, 204, 72}, {398, 181, 148, 164}, {424, 133, 204, 72},
    {636, 133, 160, 200}, {793, 242, 192, 144}, {842, 160, 204, 108}, {1060, 128, 189, 260}, {1271, 106, 160, 200},
    {1306, 260, 204, 108}, {1503, 202, 168, 108}, {1706, 151, 168, 108}, {1880, 135, 160, 200},
};

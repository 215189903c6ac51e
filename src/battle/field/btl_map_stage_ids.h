// The battle map's stage ids and the files of a stage: which map a stage shows, which city map a city
// stage shows, and the resource ids of every file of a stage. Battle stages are 0..44 (27 maps),
// versus stages 45..49 (maps 0..4), city stages 50 and up (20 city maps, by the city).
#pragma once

#include <cstdint>

namespace btl_map_stage_ids {

inline constexpr uint32_t kBattleStageNum = 45;
inline constexpr uint32_t kFirstVsStage = 45;
inline constexpr uint32_t kFirstCityStage = 50;
inline constexpr uint32_t kCityNum = 40;
// Stage 14 takes its files from ids of its own, stage 43 its height file.
inline constexpr uint32_t kSpecialStage = 14;
inline constexpr uint32_t kSpecialStageDataStage = 43;

// The map of battle stages 0..44 (maps 0..26), stored as map + 1.
inline constexpr uint8_t kStageMapPlusOne[kBattleStageNum] = {
    2, 3,  7, 10, 4, 20, 5, 6,  12, 1,  9,  11, 16, 10, 14, 15, 3,  7,  12, 13, 17, 11, 5,
    6, 10, 8, 4,  1, 19, 13, 9, 6,  3, 5,  8,  21, 22, 9,  18, 23, 24, 25, 26, 27, 2,
};
// The city map (0..19) of each city 0..39.
inline constexpr uint8_t kCityMap[kCityNum] = {2,  1,  2,  1,  0,  2,  1,  6,  5,  6,  5,  5,  4,  5,
                                               3,  7,  8,  8,  11, 11, 9,  10, 10, 11, 14, 15, 12, 13,
                                               15, 14, 13, 13, 15, 15, 18, 18, 17, 17, 16, 19};
// The map-bitmap resource of battle stages 0..44.
inline constexpr uint16_t kBattleBmp[kBattleStageNum] = {
    832, 833, 837, 840, 834, 850, 835, 836, 842, 831, 839, 841, 846, 867, 727, 845, 860, 864, 869, 870, 847, 868, 872,
    873, 875, 838, 861, 858, 849, 843, 866, 863, 871, 862, 865, 851, 852, 874, 848, 853, 854, 855, 856, 857, 859,
};
// The mini-map picture of battle stages 0..44 and of the versus stages 45..49.
inline constexpr uint16_t kBattleMinimap[kBattleStageNum] = {
    1184, 1185, 1189, 1192, 1186, 1202, 1187, 1188, 1194, 1183, 1191, 1193, 1198, 1219, 1196,
    1197, 1212, 1216, 1221, 1222, 1199, 1220, 1224, 1225, 1227, 1190, 1213, 1210, 1201, 1195,
    1218, 1215, 1223, 1214, 1217, 1203, 1204, 1226, 1200, 1205, 1206, 1207, 1208, 1209, 1211,
};
inline constexpr uint16_t kVsMinimap[5] = {101, 102, 103, 771, 772};
// The path finder's map-info files of the versus stages.
inline constexpr uint16_t kVsMapInfo[5] = {107, 108, 109, 725, 726};

constexpr bool isCity(uint32_t stage) { return stage >= kFirstCityStage; }
constexpr bool isVs(uint32_t stage) { return stage - kFirstVsStage < 5; }
constexpr bool isFirstVs(uint32_t stage) { return stage - kFirstVsStage < 3; }
constexpr bool isBattle(uint32_t stage) { return stage < kBattleStageNum; }

// The map of a battle or versus stage; 0 for any other id.
constexpr uint32_t uiMapOf(uint32_t stage)
{
    return isBattle(stage) ? kStageMapPlusOne[stage] - 1u : isVs(stage) ? stage - kFirstVsStage : 0;
}
// The city map of a city stage: by the city (stage - 50) mod 40.
constexpr uint32_t uiCityMapOf(uint32_t stage) { return kCityMap[(stage - kFirstCityStage) % kCityNum]; }

// The files of a stage. The versus stages 45..47 and 48..49 each have their own ranges; a city stage
// has no position texture (0).
// The mini-map picture of a stage; 0 (none) for a city stage.
constexpr uint32_t uiMinimapFileID(uint32_t stage)
{
    return isBattle(stage) ? kBattleMinimap[stage] : isVs(stage) ? kVsMinimap[stage - kFirstVsStage] : 0;
}
// The mid map of a battle stage, the overview picture the deployment scene shows: one a battle map,
// in the block of 27 ids after the map-info files (994 to 1,020), the first of the two blocks of the
// battle maps' bundle that no other file of a map takes; 0 (none) for a versus or city stage.
inline constexpr uint32_t kFirstMidmapFile = 994;
constexpr uint32_t uiMidmapFileID(uint32_t stage) { return isBattle(stage) ? kFirstMidmapFile + uiMapOf(stage) : 0; }
constexpr uint32_t uiBmpFileID(uint32_t stage)
{
    return isCity(stage) ? 1275 + uiCityMapOf(stage)
           : isBattle(stage) ? kBattleBmp[stage]
           : isFirstVs(stage) ? 71 + stage - kFirstVsStage
                              : 773 + stage - (kFirstVsStage + 3);
}
constexpr uint32_t uiPositionFileID(uint32_t stage)
{
    return isCity(stage) ? 0
           : isBattle(stage) ? (stage == kSpecialStage ? 728u : kBattleBmp[stage] + 45u)
           : isFirstVs(stage) ? 74 + stage - kFirstVsStage
                              : 767 + stage - (kFirstVsStage + 3);
}
constexpr uint32_t uiDepthFileID(uint32_t stage)
{
    return isCity(stage) ? 1295 + uiCityMapOf(stage)
           : isBattle(stage) ? (stage == kSpecialStage ? 729u : kBattleBmp[stage] + 90u)
           : isFirstVs(stage) ? 77 + stage - kFirstVsStage
                              : 769 + stage - (kFirstVsStage + 3);
}
constexpr uint32_t uiStageDataFileID(uint32_t stage)
{
    return isCity(stage) ? 1255 + uiCityMapOf(stage)
           : isBattle(stage) ? (stage == kSpecialStage            ? 735u
                                : stage == kSpecialStageDataStage ? 736u
                                                                  : 1228 + uiMapOf(stage))
           : isFirstVs(stage) ? 104 + uiMapOf(stage)
                              : 720 + uiMapOf(stage);
}
// The rendered grid of grid type t (0..2; a city map has one file for all three).
constexpr uint32_t uiGridRenderdFileID(uint32_t stage, uint32_t t)
{
    return isCity(stage) ? 1357 + uiCityMapOf(stage)
           : isBattle(stage) ? (stage == kSpecialStage ? 732 - t : 1102 + 27 * t + uiMapOf(stage))
           : isFirstVs(stage) ? 92 + 3 * t + uiMapOf(stage)
                              : 715 + 2 * t + uiMapOf(stage) - 3;
}
constexpr uint32_t uiCellDepthFileID(uint32_t stage)
{
    return isCity(stage) ? 1337 + uiCityMapOf(stage)
           : isBattle(stage) ? (stage == kSpecialStage ? 734u : 1075 + uiMapOf(stage))
           : isFirstVs(stage) ? 89 + uiMapOf(stage)
                              : 718 + uiMapOf(stage);
}
constexpr uint32_t uiBmp2WorldTblFileID(uint32_t stage)
{
    return isCity(stage) ? 1317 + uiCityMapOf(stage)
           : isBattle(stage) ? (stage == kSpecialStage ? 733u : 804 + uiMapOf(stage))
           : isFirstVs(stage) ? 68 + uiMapOf(stage)
                              : 735 + uiMapOf(stage);
}
// The object arrangement file of a stage.
constexpr uint32_t uiArrDataFileID(uint32_t stage)
{
    return isCity(stage) ? 1377 + uiCityMapOf(stage)
           : isBattle(stage) ? 1048 + uiMapOf(stage)
           : isFirstVs(stage) ? 86 + uiMapOf(stage)
                              : 741 + uiMapOf(stage);
}
// The texture groups of a stage's field-object pictures, colour and depth: by map for the battle maps
// and the versus maps, one pair for every city map.
inline constexpr uint32_t kBattleColorGroup = 164;
inline constexpr uint32_t kBattleDepthGroup = 196;
inline constexpr uint32_t kVsColorGroup = 159;
inline constexpr uint32_t kVsDepthGroup = 191;
inline constexpr uint32_t kCityColorGroup = 223;
inline constexpr uint32_t kCityDepthGroup = 224;
constexpr uint32_t uiObjectColorGroup(uint32_t stage)
{
    return isCity(stage) ? kCityColorGroup : (isVs(stage) ? kVsColorGroup : kBattleColorGroup) + uiMapOf(stage);
}
constexpr uint32_t uiObjectDepthGroup(uint32_t stage)
{
    return isCity(stage) ? kCityDepthGroup : (isVs(stage) ? kVsDepthGroup : kBattleDepthGroup) + uiMapOf(stage);
}
// The path finder's map-info file of a battle or versus stage.
constexpr uint32_t uiMapInfoFileID(uint32_t stage)
{
    return stage == kSpecialStage ? 737u : isVs(stage) ? kVsMapInfo[stage - kFirstVsStage] : 967 + uiMapOf(stage);
}

}  // namespace btl_map_stage_ids

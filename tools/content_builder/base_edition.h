// The base edition's save files in their older layouts, for the tests of the imports: the system
// data, the made officers, the edited officers and the card-mode server data, as they lie in the base
// edition's save folder.
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/sample_content.h"

namespace content_builder {

// The files' names in the save area ("\" between folders) and their sizes.
inline constexpr const char kBaseSystemDataName[] = "Quor\\Sdata.vqx";
inline constexpr const char kBaseMadeOfficersName[] = "Quor\\EditData.vqx";
inline constexpr const char kBaseEditedOfficersName[] = "Quor\\BushouData.vqx";
inline constexpr const char kBaseCardDataName[] = "Quor\\NetCSSrv.vqx";
inline constexpr uint32_t kBaseSystemDataBytes = 1368;
inline constexpr uint32_t kBaseMadeOfficersBytes = 595200;
inline constexpr uint32_t kBaseEditedOfficersBytes = 5200;
inline constexpr uint32_t kBaseCardDataBytes = 34552;

// The settings the base edition's system data carries, each where the older layout keeps it: words
// that kept their place (message speed, game level), the music volume byte, and words that moved
// (controller type from 384 to 400, battle operation mode from 412 to 428, camera zoom from 424 to
// 552, battle effect from 428 to 448). The older layout also holds a word at 552 that is no camera
// zoom: kBaseStrayWordAt552.
inline constexpr int32_t kBaseMessageSpeed = 2;
inline constexpr int32_t kBaseGameLevel = 1;
inline constexpr uint32_t kBaseBgmVolume = 60;
inline constexpr int32_t kBaseControllerType = 2;
inline constexpr int32_t kBaseBattleOperationMode = 0;
inline constexpr int32_t kBaseCameraZoom = 3;
inline constexpr int32_t kBaseBattleEffect = 1;
inline constexpr int32_t kBaseStrayWordAt552 = 7;

// The made officers of the base edition's file: officers 1000 and 1001 in the older record (their
// troop arm and tactic in the older word at +68); officer 1150, a registered officer, whose record
// the import passes over. Their family names and abilities:
inline constexpr uint32_t kBaseMadeOfficerNum = 2;
inline constexpr int32_t kBaseMadeOfficerFirst = 1000;
inline constexpr int32_t kBaseRegisteredOfficer = 1150;
inline constexpr int32_t kBaseMadeHeika = 2;
inline constexpr int32_t kBaseMadeTactics = 1;

// The four files. The edited officers' older layout is read by nothing yet: the file is 1,300 zero
// words. The card data is the server data's own layout; it carries the byte pattern (offset x 7) mod
// 256 so that a copy can be told from untouched memory.
std::vector<SContentFile> BuildBaseEditionFiles();
// The system data alone, and the made officers alone.
Bytes BuildBaseSystemData();
Bytes BuildBaseMadeOfficers();

}  // namespace content_builder

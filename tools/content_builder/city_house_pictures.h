// The city maps' buildings: the pictures of the city view's colour and depth groups, one a house
// state by the object offsets the city view shows a house with (a vacant plot, a building site, and
// each of the eight kinds of building as what it is: a market of stalls, fields with a farmhouse, a
// recruiting office with its drill yard, a smithy, a walled stratagem office, a two-roofed academy, a
// lookout tower and a guard post), and the arrangement of a city map that stands every house slot's
// forty records in a block of the town between its streets.
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/btl_arr_content.h"
#include "content_builder/link_file_writer.h"
#include "content_builder/sample_content.h"

namespace content_builder {

// A building's picture on the city map, in screen pixels of the 1,280-pixel-wide view: it fills the
// middle of a block between two streets.
inline constexpr int32_t kCityHouseWidth = 68;
inline constexpr int32_t kCityHouseHeight = 38;
// The house slots a city map arranges (twelve), each with its forty records.
inline constexpr int32_t kCityHouseSlots = 12;
inline constexpr int32_t kCityRecordsPerSlot = 40;
// The object offsets of a house's pictures: a vacant plot, a site under construction, then a
// building kind's picture at kCityHouseKindPart[kind] (kinds 0-7: market, fields, recruiting office,
// workshop, stratagem office, academy, search, patrol station), at the highest level and while it is
// extended further on.
inline constexpr uint32_t kCityVacantPart = 0;
inline constexpr uint32_t kCitySitePart = 1;
inline constexpr uint32_t kCityHouseKindPart[8] = {2, 3, 4, 5, 6, 8, 9, 10};
// A building of the highest level is its kind's picture this far on (walled, with gilded corners and
// gate), one being extended this far (under a scaffold).
inline constexpr uint32_t kCityHouseTopLevelPart = 10;
inline constexpr uint32_t kCityHouseExtendingPart = 20;

// The pixels (0xAARRGGBB, 0 see-through; row by row, kCityHouseWidth x kCityHouseHeight) of colour
// picture part; the parts no house state shows are a plain town house.
std::vector<uint32_t> CityHousePicture(uint32_t part);
// The decoded UI-part archive of the city view's colour group (n parts, the pictures above as far as
// n reaches) or of its depth group (n parts, each the building's rectangle in one middle grey).
Bytes BuildCityHousePictureArchive(uint32_t n, bool depth);
// The records of a city map (its index 0-19): twelve slots, each forty records at one block of the
// town, nearest the town's middle first, clear of its streets and water; every record on colour
// part kCitySitePart (the picture a house keeps while the city view shows one the group does not
// hold) and depth part 0.
std::vector<SArrRecord> CityHouseRecords(uint32_t cityMap);
// Where slot's building stands on a city map: its top-left square.
CNPOINT ptCityHouseSquare(uint32_t cityMap, int32_t slot);

// The archives of the city view's colour and depth groups.
std::vector<SContentResource> SampleCityHouseResources();

}  // namespace content_builder

// The country drawn for a person, for the player's set of UI parts: the force map's country map
// (4943) with its cities' territory pieces (4975 + city) and city icons, and the middle map's
// background (1130) with its city areas (1131 + city) and icons. Both maps are made by one rule
// from the cities' places on each map and from the realm's own cities (their names, kinds and the
// city graph's links, read from the base scenario's records): sea around a land with a coast,
// plains, hills and mountains where the cities leave room, rivers running from the heights to the
// sea, roads along every link of the city graph, each city's mark by its kind and its name beside
// it. A city's territory is the land its area holds that lies nearer its own place than that of any
// other city whose area holds it, so the territories never overlap and each city's place lies in
// its own: the pieces and areas, drawn white to be tinted by the owner's colour, are hit by their
// pixels exactly where the territory is.
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/id_coded_parts.h"
#include "core/lowlib/geometry.h"

namespace content_builder {

inline constexpr int32_t kLandCityNum = 40;

// A drawn map: its pixels and, for each pixel, the city whose territory it is (-1 for sea and for
// land of no city's area) and whether a road or a sea route crosses it.
struct SLandPicture {
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    std::vector<SPartColour> pixels;
    std::vector<int8_t> owner;
    std::vector<uint8_t> road;
    // Each city's area rectangle and place on this map.
    CREGION argArea[kLandCityNum];
    CNPOINT aptCity[kLandCityNum];
};

// The force map's country drawn in its 1280 x 720 reference frame, and the middle map's at its own
// 656 x 428; each built once per process.
const SLandPicture& ForceMapLand();
const SLandPicture& MiddleMapLand();
// The force map's country without the cities' marks, names and roads (the campaign's stage map,
// whose screen lays its own stages and roads over it).
const SLandPicture& BareCountryLand();
// The event map's country at its 1,280 x 720, without the cities' marks, names and roads (the
// event's screen puts its own points and names on it); its masks (2611 + city) are the cities'
// territories at their areas' sizes.
const SLandPicture& EventMapLand();

// The province a city of the realm lies in (0 to 5, as the base scenario gives it); -1 for a number of
// no city.
int32_t nLandCityProvince(int32_t city);

// The colours of a road over the land and of a sea route's dashes.
inline constexpr SPartColour kLandRoadColour{112, 74, 38, 255};
inline constexpr SPartColour kLandSeaRouteColour{236, 230, 206, 255};

// The information panes' small city map at its 206 x 172, each city's place the middle of the dot the
// view lays over it, without the cities' marks, names and roads.
const SLandPicture& MinimapLand();

// The small country map at 308 x 400 (the city picker's background and the start-up country map's
// picture), each city's area its country rectangle on the small map and its place the small map's
// city point, without the cities' marks, names and roads (the maps' buttons and dots show them).
const SLandPicture& SmallMapLand();
// A territory piece's pixel: the city's own land on this map, cut from the city's area and stretched
// to size, white so that the program tints it (inside at the alpha given, stronger along the border
// with a dark outer line); see-through elsewhere.
SPartColour TerritoryPiecePixel(const SLandPicture& land, int32_t city, const SIdCodedPartSize& size, int32_t x,
                                int32_t y, uint8_t inside);

// Whether the player's set draws this part from the land (the maps, pieces, areas, city icons, the
// force map's flags and idle-officer badge, the information panes' small map and its city dot),
// and its pixel x, y at this size.
bool bIsLandPart(int32_t part);
SPartColour LandPartPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);

// The size a map part has in both sets, 0 x 0 for a part that is none: the country map at the force
// map's reference frame, each piece at its city's area.
SIdCodedPartSize LandPartSize(int32_t part);

}  // namespace content_builder

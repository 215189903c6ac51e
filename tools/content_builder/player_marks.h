// The player's small marks, each a symbol a person reads at a glance: the city kinds of the city
// panel's type button, the force chip of the force bar (a frame and a white banner the bar tints with
// the force's colour), the force map's soldier plate; and the gauges' bars and their tracks.
#pragma once

#include <vector>

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The city kinds by their numbers (the city record's type): large, agricultural, commercial,
// academic, normal, medical.
constexpr int32_t kCityKindCount = 6;
// The part of each city kind's mark (the city panel's type button shows it).
constexpr int32_t kCityKindPart[kCityKindCount] = {154, 156, 157, 155, 153, 158};

// A city kind's mark (kind 0..5): a plate of the kind's colour, its symbol light on it (a castle, a
// sheaf of rice, a coin, an open book, a house, a cross).
SPartColour CityKindMarkPixel(int32_t kind, const SIdCodedPartSize& size, int32_t x, int32_t y);

// A city's picture in a list of cities (kind 0..5): the kind's plate with its symbol large in its
// upper three quarters, where the list's name plate leaves it showing.
SPartColour CityPicturePixel(int32_t kind, const SIdCodedPartSize& size, int32_t x, int32_t y);
// The part of the city lists' picture of each city kind (kinds 3 and 5 share one).
constexpr int32_t kCityPicturePart[kCityKindCount] = {1408, 1410, 1409, 1411, 1412, 1411};

// The city panel's technology markers: two parts a technique (4751 + 2 x technique, the second its
// look while the city lacks the facilities it needs), and the hindered mark laid over a marker.
constexpr int32_t kTechMarkerFirst = 4751;
constexpr int32_t kTechMarkerLast = 4824;
constexpr int32_t kTechHinderedMark = 4838;
// A technique's marker: a plate in the colour of the building kind the technique needs, its name
// lettered light on it; greyed in its second look.
SPartColour TechMarkerPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);
// The lettering (coverage bytes, size.uiWidth x size.uiHeight) of a technique marker's name; empty
// where the technique has no name or no font is at hand.
std::vector<uint8_t> TechMarkerLettering(int32_t part, const SIdCodedPartSize& size);
// The hindered mark: a red rim and a red bar struck across, see-through elsewhere so that the
// marker under it still reads.
SPartColour TechHinderedPixel(const SIdCodedPartSize& size, int32_t x, int32_t y);

// The tutorial's attention circles (the large and the small, each drawn at its own size): a ring as
// wide as the part, orange with a lit upper edge between dark lines and a soft glow outside it,
// see-through inside, so that what it circles shows and the ring reads as "press here".
constexpr int32_t kAttentionRingLarge = 4532;
constexpr int32_t kAttentionRingSmall = 4533;
SPartColour AttentionRingPixel(const SIdCodedPartSize& size, int32_t x, int32_t y);

// The force chip's frame (under): a dark roundel with a gold rim.
SPartColour ForceChipFramePixel(const SIdCodedPartSize& size, int32_t x, int32_t y);
// The force chip's banner (over the frame, tinted by the force's colour): a white pennant shaded
// from light to a little darker, so that the tint reads as the force's colour.
SPartColour ForceChipBannerPixel(const SIdCodedPartSize& size, int32_t x, int32_t y);

// The emperor's emblem on the city pane and the city map's line (1116, 48 x 28): a crimson plaque in
// a gold rim bearing a gold sun with eight rays, see-through round its cut corners.
constexpr int32_t kEmperorEmblem = 1116;
SPartColour EmperorEmblemPixel(const SIdCodedPartSize& size, int32_t x, int32_t y);

// The force map's soldier plate: the soldier figure (a helmet over a spear) at its left, and at its
// right a see-through window framed dark where the soldier count's digits show (the plate's place
// and the number's are fixed by the map, and the digits draw under the plate: the window is where
// they fall).
SPartColour SoldierPlatePixel(const SIdCodedPartSize& size, int32_t x, int32_t y);
// The soldier plate's window (where the digits stand), in the plate's pixels.
struct SPlateWell {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};
constexpr SPlateWell kSoldierPlateWell{20, 7, 29, 14};

// A gauge's bar, cut or stretched along its length by the value: the same in every column, a
// rounded band lit along its top, blue for the player's side, red for the other.
SPartColour GaugeBarPixel(bool players, const SIdCodedPartSize& size, int32_t y);
// A gauge's track, the plate under its bar: a dark groove in a rim, its inside nearly black so that
// the bar's length reads against it.
SPartColour GaugeTrackPixel(const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder

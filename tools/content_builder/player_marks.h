// The player's small marks, each a symbol a person reads at a glance: the city kinds of the city
// panel's type button, the force chip of the force bar (a frame and a white banner the bar tints with
// the force's colour), the force map's soldier plate; and the gauges' bars and their tracks.
#pragma once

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

// The force chip's frame (under): a dark roundel with a gold rim.
SPartColour ForceChipFramePixel(const SIdCodedPartSize& size, int32_t x, int32_t y);
// The force chip's banner (over the frame, tinted by the force's colour): a white pennant shaded
// from light to a little darker, so that the tint reads as the force's colour.
SPartColour ForceChipBannerPixel(const SIdCodedPartSize& size, int32_t x, int32_t y);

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

// The player's item pictures: each item's still painted as the thing its kind is (a horse, a sword, a
// spear, a bow, a book, a map, a medicine jar, a seal, an ornament), in the still size of the portrait
// files, its colours and details varied by the still's number.
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/sample_content.h"
#include "content_builder/scenario_builder.h"

namespace content_builder {

enum class EItemThing : uint32_t { HORSE, SWORD, SPEAR, BOW, BOOK, MAP, MEDICINE, SEAL, ORNAMENT };

// The thing an item kind (the item record's, 0 to 22) shows.
EItemThing ItemThingOfKind(int32_t kind);

// An item's still and the thing it shows.
struct SItemLook {
    uint32_t uiStill = 0;
    EItemThing eThing = EItemThing::ORNAMENT;
};
// The stills of a scenario's items with their things; a still no item shows takes a thing by number.
std::vector<SItemLook> ItemLooksOfScenario(const CScenarioBuilder& scenario);
SItemLook ItemLookOfNumber(uint32_t still);

// The RGBA8 pixels of an item's still (the still size's texture side squared, its picture rectangle at
// the top-left corner, transparent outside).
Bytes ItemPixels(const SItemLook& look);

}  // namespace content_builder

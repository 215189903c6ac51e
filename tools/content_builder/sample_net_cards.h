// The card mode's sample content: a small card catalogue over officers of the realm, the record-card
// parts a new player's block names, and the online configuration entries the card rules read.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gamedata/net_parts.h"

namespace content_builder {

class CScenarioBuilder;

// A record-card part every player owns from the start: its number, layer (1 plate, 2 base, 3
// decoration), group (a base's colour, an avatar's type: 0 officer, 1 animal, 2 item, 3 mascot, 4
// other) and picture (its image in the layer's set; an avatar's picture draws a figure of its type).
// Those a new player's record card names (plate 3, base 12, decoration 164), and beside them plate 1,
// bases 2 (colour 2) and 13, and an avatar of each type for the customisation to choose from.
struct SSampleNetPart {
    int32_t nPart;
    int32_t nLayer;
    int32_t nGroup;
    int32_t nPicture;
};
std::span<const SSampleNetPart> SampleNetParts();
// The whole parts catalogue (287 records, each carrying its number) with the sample's parts in it.
std::vector<SNetPartsSaveData> SampleNetPartsCatalogue();

// Writes the sample card kinds and parts into a scenario that carries the online catalogues.
void FillSampleNetCards(CScenarioBuilder& builder);
// The online configuration's value of entry i (0 for the entries the sample leaves unset).
int32_t nSampleNetConfigValue(uint32_t i);

}  // namespace content_builder

// The card mode's sample content: a small card catalogue over officers of the realm, the record-card
// parts a new player's block names, and the online configuration entries the card rules read.
#pragma once

#include <cstdint>

namespace content_builder {

class CScenarioBuilder;

// Writes the sample card kinds and parts into a scenario that carries the online catalogues.
void FillSampleNetCards(CScenarioBuilder& builder);
// The online configuration's value of entry i (0 for the entries the sample leaves unset).
int32_t nSampleNetConfigValue(uint32_t i);

}  // namespace content_builder

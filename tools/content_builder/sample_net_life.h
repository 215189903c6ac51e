// The sample's online configuration entries of the card data's life cycle: the starter cards, the
// early-bonus and early-player deadlines, and the brave a match left running costs.
#pragma once

#include <cstdint>
#include <map>

namespace content_builder {

// Adds those entries (number to value) to entries.
void AddSampleLifeCycleEntries(std::map<uint32_t, int32_t>& entries);

}  // namespace content_builder

// The sample online configuration's entries of the card storage: play points, draw weights, the
// match rules, the secret plans' acquisition, the collaboration windows and the campaign rotation.
#pragma once

#include <cstdint>
#include <map>

namespace content_builder {

// Adds the entries to e (number to value).
void AddSampleNetStorageEntries(std::map<uint32_t, int32_t>& e);

}  // namespace content_builder

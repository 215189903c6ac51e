// The promotion screens' own UI-part groups of the sample content (the house pictures, the plates,
// frames, title bar, radar and bar parts and troop-arm icons) written into a screen test's resources,
// so that its pictures show the parts the program shows.
#pragma once

#include <cstdint>
#include <map>

#include "content_builder/sample_promotion_parts.h"

namespace promotion_test {

template <class Bytes>
void WritePromotionParts(std::map<uint32_t, Bytes>& resources)
{
    for (const content_builder::SContentResource& r : content_builder::SamplePromotionPartResources()) {
        resources[r.uiId] = Bytes(r.data.begin(), r.data.end());
    }
}

}  // namespace promotion_test

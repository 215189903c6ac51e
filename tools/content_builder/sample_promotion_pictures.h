// The promotion screens' backgrounds in the program's content: the candidates' stills of the martial
// and the civil houses (1463, 1464) and the expedition farewell's (1446), invented pictures of the
// screen's size as the background loader reads them (uncompressed rows of 32-bit pixels); and the
// portraits of the promoted officers' faces 1900..1935.
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/sample_content.h"

namespace content_builder {

inline constexpr uint32_t kPromotionStillWidth = 1280;
inline constexpr uint32_t kPromotionStillHeight = 720;
inline constexpr uint32_t kPromotionStillFarewell = 1446;
inline constexpr uint32_t kPromotionStillMartial = 1463;
inline constexpr uint32_t kPromotionStillCivil = 1464;

// The still's pixels, R, G, B, A bytes row by row from the top; empty for another number.
Bytes PromotionStillPixels(uint32_t still);
// The three stills as resources.
std::vector<SContentResource> PromotionStillResources();
// The promoted officers' faces, 1900..1935.
std::vector<uint32_t> PromotionFaces();
// The plain portrait files with the promoted officers' faces drawn besides the sample's own (they
// replace the sample's files in the content given them); built once per process.
const std::vector<SContentResource>& PromotionFaceResources();

}  // namespace content_builder

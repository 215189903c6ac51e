// The tactic banners' part sizes in the sample content.
#include "content_builder/sample_banner_parts.h"

namespace content_builder {

namespace {

// The nine pieces of the banner's plate in either battle colour and of its face frame, and the
// tactics' pictures (one a tactic number) at half the 168 x 32 the banner draws them, so that the 109
// of them share a texture of 256 x 1024.
constexpr int32_t kPlateFirst = 2243;
constexpr int32_t kFrameLast = 2269;
constexpr int32_t kTacticFirst = 2810;
constexpr int32_t kTacticLast = 2918;
constexpr SIdCodedPartSize kPiece = {8, 8};
constexpr SIdCodedPartSize kTacticPicture = {84, 16};

}  // namespace

SIdCodedPartSize BannerPartSize(int32_t part)
{
    if (part >= kPlateFirst && part <= kFrameLast) {
        return kPiece;
    }
    if (part >= kTacticFirst && part <= kTacticLast) {
        return kTacticPicture;
    }
    return {0, 0};
}

}  // namespace content_builder

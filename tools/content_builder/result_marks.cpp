// The player's pictures of the battle result's column marks (side badges and side banners, the online
// result's side plates among the banners) and of the
// versus presentation's badges and emblem.
#include "content_builder/result_marks.h"

#include <algorithm>
#include <cstdlib>

#include "content_builder/colour_mix.h"

namespace content_builder {

namespace result_marks {

constexpr SPartColour kClear{0, 0, 0, 0};
constexpr SPartColour kDark{28, 20, 12, 255};
constexpr SPartColour kGold{214, 176, 92, 255};
constexpr SPartColour kGoldLight{248, 226, 150, 255};
constexpr SPartColour kSilver{176, 182, 194, 255};
constexpr SPartColour kSilverLight{226, 230, 238, 255};
constexpr SPartColour kBronze{164, 116, 72, 255};
constexpr SPartColour kLetter{250, 242, 220, 255};

// A mark's look: its rim's two tones and its fill from top to bottom.
struct SMarkLook {
    SPartColour rim;
    SPartColour rimLight;
    SPartColour fillTop;
    SPartColour fillBottom;
};
constexpr SMarkLook kWonBadge{kGold, kGoldLight, {168, 40, 30, 255}, {104, 20, 14, 255}};
constexpr SMarkLook kLostBadge{kSilver, kSilverLight, {76, 84, 104, 255}, {40, 44, 58, 255}};
constexpr SMarkLook kPlainBadge{kBronze, kGold, {84, 60, 40, 255}, {50, 34, 22, 255}};
constexpr SMarkLook kAttackerBanner{kGold, kGoldLight, {172, 44, 32, 255}, {110, 22, 16, 255}};
constexpr SMarkLook kDefenderBanner{kGold, kGoldLight, {46, 74, 150, 255}, {24, 38, 90, 255}};
constexpr SMarkLook kEmblemBadge{kGold, kGoldLight, {96, 40, 120, 255}, {44, 16, 62, 255}};

// The badges' corner radius.
constexpr int32_t kBadgeRadius = 12;

// The pixel at depth (0 the outline) inside a mark's edge: a dark outline, the rim lit along its outer
// line, a dark line, a thin inner rim, then the fill with its lettering.
SPartColour MarkPixel(const SMarkLook& look, int32_t depth, int32_t y, int32_t height, uint8_t letter)
{
    if (depth == 0 || depth == 4) {
        return kDark;
    }
    if (depth <= 3) {
        return depth == 1 ? look.rimLight : look.rim;
    }
    if (depth == kMarkRimDepth - 1) {
        return BlendColour(look.rim, look.fillTop, 1, 2);
    }
    return BlendColour(BlendColour(look.fillTop, look.fillBottom, y, height - 1), kLetter, letter, 255);
}

// The depth of x, y inside a rounded rectangle of this size; -1 outside it.
int32_t nRoundedDepth(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    const int32_t cx = std::clamp(x, kBadgeRadius, w - 1 - kBadgeRadius);
    const int32_t cy = std::clamp(y, kBadgeRadius, h - 1 - kBadgeRadius);
    const int32_t dx = x - cx;
    const int32_t dy = y - cy;
    if (dx == 0 || dy == 0) {
        return std::min({x, y, w - 1 - x, h - 1 - y});
    }
    // In a corner: the distance from the corner circle's rim, rounded down.
    int32_t root = 0;
    while ((root + 1) * (root + 1) <= dx * dx + dy * dy) {
        ++root;
    }
    return root > kBadgeRadius ? -1 : kBadgeRadius - root;
}

// The depth of x, y inside a banner of this size, whose right end is cut by a swallow tail: -1 in the
// tail's notch.
int32_t nBannerDepth(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    // The notch's edge: kSideBannerTail columns in at the middle row, none at the top and bottom rows.
    const int32_t fromMiddle = std::abs(2 * y - (h - 1));
    const int32_t right = w - 1 - kSideBannerTail * (h - 1 - fromMiddle) / std::max(h - 1, 1);
    return x > right ? -1 : std::min({x, y, h - 1 - y, right - x});
}

}  // namespace result_marks

SPartColour SideMarkPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y, uint8_t letter)
{
    using namespace result_marks;
    if (bIsSideBannerPart(part)) {
        const int32_t depth = nBannerDepth(size, x, y);
        const SMarkLook& look =
            part == kSideBannerAttacker || part == kOnlineSideBannerOwn ? kAttackerBanner : kDefenderBanner;
        return depth < 0 ? kClear : MarkPixel(look, depth, y, size.uiHeight, letter);
    }
    const int32_t depth = nRoundedDepth(size, x, y);
    const SMarkLook& look = part == kSideBadgeWon || part == kVersusRankUpBadge || part == kTitleRiseBanner ? kWonBadge
                            : part == kSideBadgeLost || part == kVersusRankDownBadge || part == kTitleFallBanner
                                ? kLostBadge
                            : part == kVersusEmblem                                  ? kEmblemBadge
                                                                                     : kPlainBadge;
    return depth < 0 ? kClear : MarkPixel(look, depth, y, size.uiHeight, letter);
}

}  // namespace content_builder

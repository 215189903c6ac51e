// The player's set's card-acquisition pictures: the direction tiles' arrows and the centre's star.
#include "content_builder/sample_card_directions.h"

#include <algorithm>
#include <cstdlib>

#include "content_builder/colour_mix.h"

namespace content_builder {

namespace card_directions {

constexpr int32_t kWidth = kCardDirectionSize.uiWidth;
constexpr int32_t kHeight = kCardDirectionSize.uiHeight;
// The compass's centre and its ring's radius and width.
constexpr int32_t kCx = kWidth / 2;
constexpr int32_t kCy = kHeight / 2;
constexpr int32_t kRing = 40;
constexpr int32_t kRingWidth = 2;
// The arrow from its tail to its tip along its way, its shaft's half width, where its head begins and
// the head's half width there; the dot on the ring where it points.
constexpr int32_t kArrowHalf = 32;
constexpr int32_t kShaftHalf = 7;
constexpr int32_t kHeadStart = 4;
constexpr int32_t kHeadHalf = 22;
constexpr int32_t kDot = 5;
// The star's long and short reach.
constexpr int32_t kStarLong = 38;
constexpr int32_t kStarShort = 10;

constexpr SPartColour kOutline{48, 32, 16, 255};
constexpr SPartColour kGold{216, 176, 72, 255};
constexpr SPartColour kFieldTop{36, 58, 104, 255};
constexpr SPartColour kFieldBottom{18, 28, 58, 255};
constexpr SPartColour kRingColour{126, 117, 88, 255};
constexpr SPartColour kArrow{244, 232, 200, 255};
constexpr SPartColour kInk{40, 28, 16, 255};
constexpr SPartColour kRed{204, 52, 40, 255};

SPartColour Field(int32_t y)
{
    return MixColour(kFieldTop, kFieldBottom, y, kHeight - 1, EMixRounding::TOWARD_FROM);
}

// Whether (u, v), u along the arrow's way and v across it, lies in the arrow grown by grow pixels.
bool bInArrow(int32_t u, int32_t v, int32_t grow)
{
    const int32_t across = std::abs(v);
    if (u < -kArrowHalf - grow || u > kArrowHalf + grow) {
        return false;
    }
    if (u < kHeadStart) {
        return across <= kShaftHalf + grow;
    }
    // The head narrows from its base to the tip.
    return across * (kArrowHalf - kHeadStart) <= (kHeadHalf + grow) * (kArrowHalf + grow - u);
}

// Whether (dx, dy) lies in the four-pointed star grown by grow pixels: two crossed diamonds.
bool bInStar(int32_t dx, int32_t dy, int32_t grow)
{
    const int32_t ax = std::abs(dx);
    const int32_t ay = std::abs(dy);
    const int32_t longer = kStarLong + grow;
    const int32_t shorter = kStarShort + grow;
    return ax * longer + ay * shorter <= longer * shorter || ax * shorter + ay * longer <= longer * shorter;
}

SCardDirection Way(int32_t part)
{
    switch (part) {
    case 5841:
        return {1, 0};
    case 5842:
        return {-1, 0};
    case 5844:
        return {0, 1};
    case 5845:
        return {0, -1};
    default:
        return {0, 0};
    }
}

SPartColour Pixel(int32_t part, int32_t x, int32_t y)
{
    // The frame: a dark outline, a gold rim, then the field darkening downwards.
    const int32_t edge = std::min({x, y, kWidth - 1 - x, kHeight - 1 - y});
    if (edge == 0) {
        return kOutline;
    }
    if (edge <= 3) {
        return kGold;
    }
    const int32_t dx = x - kCx;
    const int32_t dy = y - kCy;
    const SCardDirection way = Way(part);
    if (way.nX == 0 && way.nY == 0) {
        // The centre: the star, its northern point red.
        if (bInStar(dx, dy, 0)) {
            return dy < 0 && std::abs(dx) * kStarLong <= (kStarLong + dy) * kStarShort ? kRed : kGold;
        }
        if (bInStar(dx, dy, 2)) {
            return kInk;
        }
    } else {
        const int32_t u = dx * way.nX + dy * way.nY;
        const int32_t v = dy * way.nX - dx * way.nY;
        if (bInArrow(u, v, 0)) {
            return kArrow;
        }
        if (bInArrow(u, v, 2)) {
            return kInk;
        }
        // The ring's dot where the arrow points.
        const int32_t px = dx - way.nX * kRing;
        const int32_t py = dy - way.nY * kRing;
        if (px * px + py * py <= kDot * kDot) {
            return kRed;
        }
    }
    const int32_t r2 = dx * dx + dy * dy;
    if (r2 >= (kRing - kRingWidth) * (kRing - kRingWidth) && r2 <= kRing * kRing) {
        return kRingColour;
    }
    return Field(y);
}

}  // namespace card_directions

SCardDirection CardDirectionOf(int32_t part) { return card_directions::Way(part); }

bool bIsCardDirectionPart(int32_t part) { return part >= kCardDirectionFirst && part <= kCardDirectionLast; }

SPartColour CardDirectionPixel(int32_t part, int32_t x, int32_t y) { return card_directions::Pixel(part, x, y); }

}  // namespace content_builder

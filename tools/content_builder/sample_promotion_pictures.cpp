// The promotion screens' backgrounds (see sample_promotion_pictures.h), drawn by rule: an evening road
// for the farewell, a training yard with its posts for the martial houses, a hall of paper screens for
// the civil ones; and the promoted officers' portraits.
#include "content_builder/sample_promotion_pictures.h"

#include "content_builder/sample_portraits.h"

namespace content_builder {

namespace {

struct SPromotionRgb {
    uint8_t r;
    uint8_t g;
    uint8_t b;
};

SPromotionRgb PromotionMix(SPromotionRgb a, SPromotionRgb b, uint32_t t, uint32_t range) {
    const auto mix = [&](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>((x * (range - t) + y * t) / range);
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

// The farewell: the sky from night blue to the glow at the horizon, the dark fields below and the
// road narrowing towards the middle of the horizon.
SPromotionRgb FarewellPixel(uint32_t x, uint32_t y) {
    constexpr uint32_t kHorizon = kPromotionStillHeight * 3 / 5;
    if (y < kHorizon) {
        return PromotionMix({24, 32, 72}, {236, 150, 72}, y, kHorizon);
    }
    const uint32_t depth = y - kHorizon;
    const uint32_t half = 4 + depth * 3 / 2;
    const uint32_t centre = kPromotionStillWidth / 2;
    const bool road = x + half >= centre && x <= centre + half;
    return road ? PromotionMix({150, 120, 84}, {196, 170, 128}, depth, kPromotionStillHeight - kHorizon)
                : PromotionMix({52, 60, 36}, {28, 36, 20}, depth, kPromotionStillHeight - kHorizon);
}

// The training yard: a pale sky, the yard's sand, a row of wooden posts and a red banner band.
SPromotionRgb MartialPixel(uint32_t x, uint32_t y) {
    constexpr uint32_t kGround = kPromotionStillHeight / 2;
    const bool post = y > kGround - 160 && y < kGround + 40 && x % 160 >= 70 && x % 160 < 90;
    if (post) {
        return {92, 60, 36};
    }
    if (y >= 90 && y < 130) {
        return {168, 36, 32};
    }
    if (y < kGround) {
        return PromotionMix({196, 214, 230}, {232, 232, 220}, y, kGround);
    }
    return PromotionMix({214, 184, 130}, {176, 140, 92}, y - kGround, kPromotionStillHeight - kGround);
}

// The hall: paper screens in dark wooden frames over a polished floor.
SPromotionRgb CivilPixel(uint32_t x, uint32_t y) {
    constexpr uint32_t kFloor = kPromotionStillHeight * 3 / 4;
    if (y >= kFloor) {
        return PromotionMix({120, 80, 48}, {84, 52, 30}, y - kFloor, kPromotionStillHeight - kFloor);
    }
    const bool frame = x % 128 < 10 || y % 96 < 8 || y + 12 >= kFloor;
    return frame ? SPromotionRgb{70, 44, 28} : SPromotionRgb{238, 230, 206};
}

}  // namespace

Bytes PromotionStillPixels(uint32_t still) {
    SPromotionRgb (*pixel)(uint32_t, uint32_t) = nullptr;
    switch (still) {
    case kPromotionStillFarewell: pixel = &FarewellPixel; break;
    case kPromotionStillMartial: pixel = &MartialPixel; break;
    case kPromotionStillCivil: pixel = &CivilPixel; break;
    default: return {};
    }
    Bytes out;
    out.reserve(size_t{kPromotionStillWidth} * kPromotionStillHeight * 4);
    for (uint32_t y = 0; y < kPromotionStillHeight; ++y) {
        for (uint32_t x = 0; x < kPromotionStillWidth; ++x) {
            const SPromotionRgb c = pixel(x, y);
            out.push_back(c.r);
            out.push_back(c.g);
            out.push_back(c.b);
            out.push_back(255);
        }
    }
    return out;
}

std::vector<SContentResource> PromotionStillResources() {
    std::vector<SContentResource> resources;
    for (const uint32_t still : {kPromotionStillFarewell, kPromotionStillMartial, kPromotionStillCivil}) {
        resources.push_back(SContentResource{still, PromotionStillPixels(still)});
    }
    return resources;
}

std::vector<uint32_t> PromotionFaces() {
    constexpr uint32_t kFirst = 1900;
    constexpr uint32_t kCount = 36;
    std::vector<uint32_t> faces;
    for (uint32_t k = 0; k < kCount; ++k) {
        faces.push_back(kFirst + k);
    }
    return faces;
}

const std::vector<SContentResource>& PromotionFaceResources() {
    static const std::vector<SContentResource> resources = PlainPortraitResourcesWith(PromotionFaces());
    return resources;
}

}  // namespace content_builder

// The online cards' skill icons drawn for a person: each skill's symbol as a shape in the unit square
// (inside or not at a point), sampled four times a pixel each way over a rounded plate of the
// skill's family (card_skill_icons.h).
#include "content_builder/card_skill_icons.h"

#include <algorithm>
#include <cmath>

#include "content_builder/colour_mix.h"

namespace content_builder {

namespace card_skill_icons_cpp {

constexpr double kPi = 3.14159265358979;
constexpr SPartColour kClear{0, 0, 0, 0};
constexpr SPartColour kOutline{28, 20, 12, 255};
constexpr SPartColour kGold{214, 176, 92, 255};
constexpr SPartColour kInk{250, 242, 220, 255};
// The plates by family: combat (the hero, the duel), movement (swift, water), arms (archery, siege,
// engines) and the mind (calm, strategist, schemes).
constexpr SPartColour kFamilyPlate[4] = {{150, 48, 40, 255}, {44, 86, 150, 255}, {78, 110, 52, 255}, {96, 58, 132, 255}};
constexpr int32_t kFamilyOf[10] = {0, 0, 1, 1, 2, 2, 2, 3, 3, 3};

double dSegment(double u, double v, double u0, double v0, double u1, double v1)
{
    const double du = u1 - u0;
    const double dv = v1 - v0;
    const double t = std::clamp(((u - u0) * du + (v - v0) * dv) / std::max(du * du + dv * dv, 1e-9), 0.0, 1.0);
    return std::hypot(u - (u0 + t * du), v - (v0 + t * dv));
}

// Whether (u, v) lies inside the triangle a, b, c.
bool isInTriangle(double u, double v, double au, double av, double bu, double bv, double cu, double cv)
{
    const double d1 = (u - bu) * (av - bv) - (au - bu) * (v - bv);
    const double d2 = (u - cu) * (bv - cv) - (bu - cu) * (v - cv);
    const double d3 = (u - au) * (cv - av) - (cu - au) * (v - av);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

}  // namespace card_skill_icons_cpp

bool bIsInStar(double u, double v, double shrink)
{
    using card_skill_icons_cpp::kPi;
    const double a = std::atan2(v - 0.54, u - 0.5) + kPi / 2;
    const double r = std::hypot(u - 0.5, v - 0.54);
    const double sector = std::fmod(a + 10 * kPi, 2 * kPi / 5) - kPi / 5;
    const double edge = 0.2 + 0.28 * (1 - std::abs(sector) / (kPi / 5));
    return r < edge - shrink;
}

namespace card_skill_icons_cpp {

// The symbol of a slot at (u, v): u across the symbol's box from 0 to 1, v down it (a box 4 wide by 3
// high, the plate's inside).
bool isSymbol(int32_t slot, double u, double v)
{
    const double x = u * 4.0 / 3.0;  // in units of the box's height
    const double y = v;
    const double cx = 2.0 / 3.0;
    switch (slot) {
    case 0:  // a five-pointed star
        return bIsInStar(x - cx + 0.5, y);
    case 1:  // two crossed blades with their guards
        return dSegment(x, y, cx - 0.36, 0.9, cx + 0.34, 0.1) < 0.06 || dSegment(x, y, cx + 0.36, 0.9, cx - 0.34, 0.1) < 0.06 ||
               dSegment(x, y, cx - 0.38, 0.62, cx - 0.12, 0.86) < 0.05 || dSegment(x, y, cx + 0.38, 0.62, cx + 0.12, 0.86) < 0.05;
    case 2:  // a lightning bolt
        return isInTriangle(x, y, cx + 0.14, 0.04, cx - 0.3, 0.56, cx + 0.04, 0.56) ||
               isInTriangle(x, y, cx - 0.14, 0.96, cx + 0.3, 0.44, cx - 0.04, 0.44);
    case 3: {  // three waves
        for (int32_t row = 0; row < 3; ++row) {
            const double base = 0.24 + row * 0.26;
            if (std::abs(y - (base + 0.07 * std::sin((x - 0.1) * 2 * kPi * 1.4))) < 0.055 && x > 0.08 && x < 1.26) {
                return true;
            }
        }
        return false;
    }
    case 4:  // an arrow flying right: its shaft, head and feathers
        return (dSegment(x, y, 0.16, 0.5, 1.0, 0.5) < 0.05) || isInTriangle(x, y, 1.2, 0.5, 0.92, 0.3, 0.92, 0.7) ||
               dSegment(x, y, 0.12, 0.3, 0.3, 0.5) < 0.045 || dSegment(x, y, 0.12, 0.7, 0.3, 0.5) < 0.045 ||
               dSegment(x, y, 0.28, 0.3, 0.46, 0.5) < 0.045 || dSegment(x, y, 0.28, 0.7, 0.46, 0.5) < 0.045;
    case 5: {  // a tower with battlements and a gate
        const bool body = std::abs(x - cx) < 0.3 && y > 0.28 && y < 0.94;
        const bool merlon = y > 0.1 && y <= 0.28 && std::abs(x - cx) < 0.36 &&
                            std::fmod(x - (cx - 0.36) + 10, 0.24) < 0.14;
        const bool gate = std::abs(x - cx) < 0.1 && y > 0.66 && y < 0.94;
        return (body || merlon) && !gate;
    }
    case 6: {  // a wheel: rim, hub and spokes
        const double r = std::hypot(x - cx, y - 0.5);
        if (r > 0.3 && r < 0.42) {
            return true;
        }
        if (r < 0.1) {
            return true;
        }
        const double a = std::atan2(y - 0.5, x - cx);
        const double spoke = std::fmod(a + 10 * kPi, kPi / 3);
        return r < 0.36 && std::min(spoke, kPi / 3 - spoke) * r < 0.035;
    }
    case 7:  // a crescent moon
        return std::hypot(x - cx, y - 0.5) < 0.4 && std::hypot(x - cx - 0.18, y - 0.4) > 0.33;
    case 8: {  // a folding fan: a sector over its handle, ribbed
        const double r = std::hypot(x - cx, y - 0.9);
        const double a = std::atan2(0.9 - y, x - cx);
        const bool leaf = r > 0.3 && r < 0.8 && a > kPi * 0.2 && a < kPi * 0.8;
        const double rib = std::fmod(a - kPi * 0.2 + 10 * kPi, kPi * 0.1);
        return (leaf && !(rib < 0.05 * kPi / 0.8 * 0.5 && r > 0.34)) || (r < 0.3 && a > kPi * 0.4 && a < kPi * 0.6);
    }
    case 9: {  // an eye: an almond with a dark ring and its pupil
        const double dx = (x - cx) / 0.58;
        const double half = 0.34 * (1 - dx * dx);
        if (std::abs(dx) >= 1 || std::abs(y - 0.5) >= half) {
            return false;
        }
        const double r = std::hypot(x - cx, y - 0.5);
        return r > 0.2 || r < 0.1;
    }
    default:
        return false;
    }
}

SPartColour IconPixel(int32_t slot, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    // The plate: rounded corners cut off, a dark outline, a gold rim and the family's fill.
    const int32_t cornerX = std::min(x, w - 1 - x);
    const int32_t cornerY = std::min(y, h - 1 - y);
    if (cornerX + cornerY < 2) {
        return kClear;
    }
    const int32_t edge = std::min(cornerX, cornerY);
    if (edge == 0 || cornerX + cornerY == 2) {
        return kOutline;
    }
    if (edge == 1) {
        return kGold;
    }
    const SPartColour fill = kFamilyPlate[kFamilyOf[std::clamp(slot, 0, 9)]];
    // The symbol over the plate's inside (2 pixels in from each side), sampled 4 x 4 a pixel.
    const double inW = std::max(w - 4, 1);
    const double inH = std::max(h - 4, 1);
    int32_t hits = 0;
    for (int32_t sy = 0; sy < 4; ++sy) {
        for (int32_t sx = 0; sx < 4; ++sx) {
            const double u = (x - 2 + (sx + 0.5) / 4) / inW;
            const double v = (y - 2 + (sy + 0.5) / 4) / inH;
            // The symbol's box is 4 : 3; the plate's inside a little wider, so the box is centred.
            const double box = inH * 4 / 3;
            const double bu = (u * inW - (inW - box) / 2) / box;
            hits += isSymbol(slot, bu, v) ? 1 : 0;
        }
    }
    // Lit from above: a third darker at the bottom.
    const SPartColour shaded = MixColour(fill, kOutline, y, 3 * std::max(h - 1, 1), EMixRounding::NEAREST);
    return MixColour(shaded, kInk, hits, 16, EMixRounding::NEAREST);
}

}  // namespace card_skill_icons_cpp

SPartColour CardSkillIconPixel(int32_t slot, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    return card_skill_icons_cpp::IconPixel(slot, size, x, y);
}

}  // namespace content_builder

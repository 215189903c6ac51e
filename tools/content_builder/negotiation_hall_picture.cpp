// The audience hall behind a first-rank negotiation (negotiation_hall_picture.h).
#include "content_builder/negotiation_hall_picture.h"

#include <algorithm>
#include <cmath>

#include "content_builder/paint_mix.h"

namespace content_builder {

namespace negotiation_hall_cpp {

using paint::SRgb;

// From a (t 0) to b (t 1), t held to that range.
SRgb Towards(const SRgb& a, const SRgb& b, double t) { return paint::Mix(a, b, static_cast<float>(std::clamp(t, 0.0, 1.0))); }
SRgb Scale(const SRgb& c, double k) { return paint::Shade(c, static_cast<float>(k)); }

constexpr SRgb kLacquer{150, 30, 26};
constexpr SRgb kLacquerDark{70, 12, 10};
constexpr SRgb kGold{214, 168, 70};
constexpr SRgb kGoldDark{120, 86, 30};
constexpr SRgb kCrimson{110, 16, 30};
constexpr SRgb kStoneLight{112, 104, 96};
constexpr SRgb kStoneDark{74, 68, 64};
constexpr SRgb kGrout{40, 34, 30};
constexpr SRgb kInk{24, 14, 10};

// Where the back wall meets the floor, and the point the floor's lines run to.
constexpr double kWallFoot = 0.66;
constexpr double kVanishU = 0.5;
constexpr double kVanishV = 0.40;
// The pillars' middles across the hall and their half width.
constexpr double kPillars[] = {0.13, 0.27, 0.73, 0.87};
constexpr double kPillarHalf = 0.024;

// The drapes at the sides, widening toward the floor, folded: their colour, or false where u is not in
// one.
bool bDrape(double u, double v, SRgb* out)
{
    const double reach = 0.04 + 0.025 * v;
    const double inside = u < 0.5 ? u : 1.0 - u;
    if (inside >= reach) {
        return false;
    }
    const double fold = 0.5 + 0.5 * std::sin(inside * 260.0 + v * 3.0);
    SRgb c = Towards(Scale(kCrimson, 0.55), kCrimson, fold);
    if (std::abs(v - 0.56) < 0.012) {
        c = Towards(kGoldDark, kGold, fold);  // the tie-back cord
    }
    *out = reach - inside < 0.003 ? kInk : c;
    return true;
}

// The valance across the top, scalloped, its lower edge trimmed in gold.
bool bValance(double u, double v, SRgb* out)
{
    const double edge = 0.06 + 0.018 * std::abs(std::sin(u * 3.14159265 * 14.0));
    if (v >= edge) {
        return false;
    }
    *out = edge - v < 0.008 ? kGold : Towards(kCrimson, Scale(kCrimson, 0.7), v / edge);
    return true;
}

// A lacquered pillar, rounded by its shading, gold bands near its top and foot on a stone plinth.
bool bPillar(double u, double v, SRgb* out)
{
    if (v > kWallFoot + 0.055) {
        return false;
    }
    for (const double middle : kPillars) {
        const double d = (u - middle) / kPillarHalf;
        if (std::abs(d) >= 1.0) {
            continue;
        }
        if (v > kWallFoot + 0.025) {
            *out = std::abs(d) > 0.92 ? kGrout : Towards(kStoneLight, kStoneDark, (d + 1.0) / 2.0);
            return true;
        }
        const double round = std::sqrt(1.0 - d * d);
        const double lit = std::clamp(round * (1.0 - 0.45 * d), 0.0, 1.25);
        const bool band = std::abs(v - 0.12) < 0.014 || std::abs(v - (kWallFoot + 0.008)) < 0.014;
        const SRgb base = band ? kGold : kLacquer;
        *out = std::abs(d) > 0.93 ? kInk : Towards(Scale(base, 0.35), base, lit);
        return true;
    }
    return false;
}

// The throne on its dais before the gold screen, in the middle of the back wall.
bool bThrone(double u, double v, SRgb* out)
{
    const double du = std::abs(u - 0.5);
    // The dais: three steps, each wider than the one above it.
    for (int32_t step = 0; step < 3; ++step) {
        const double top = 0.57 + 0.03 * step;
        if (v >= top && v < top + 0.03 && du < 0.12 + 0.035 * step) {
            *out = v - top < 0.005 ? Towards(kStoneLight, SRgb{220, 210, 190}, 0.4) : Towards(kStoneLight, kStoneDark, (v - top) / 0.03);
            return true;
        }
    }
    // The throne: a gold seat and arms, a red cushioned back in a gold rim.
    if (v >= 0.30 && v < 0.57 && du < 0.05) {
        const bool back = v < 0.45 && du < 0.036;
        const bool seat = v >= 0.45 && v < 0.50;
        const bool arm = v >= 0.40 && v < 0.50 && du >= 0.036;
        const bool leg = v >= 0.50 && (du > 0.038 || du < 0.006);
        if (back) {
            *out = 0.036 - du < 0.002 || v - 0.30 < 0.004 ? kInk
                   : 0.036 - du < 0.007 || v - 0.30 < 0.012  ? kGold
                                                              : Towards(kLacquer, kLacquerDark, (v - 0.30) / 0.15);
            return true;
        }
        if (seat || arm || leg) {
            // Black lacquer in a gold edge, so that the throne stands out of the screen behind it.
            const bool rim = seat ? (v - 0.45 < 0.006 || 0.05 - du < 0.005) : (0.05 - du < 0.004 || du < 0.01);
            *out = rim ? kGold : Towards(kInk, kLacquerDark, 0.5);
            return true;
        }
    }
    // The folding screen behind it: six gold leaves parted by dark lines, clouds drifting over them.
    if (v >= 0.20 && v < 0.57 && du < 0.15) {
        const double leaf = (u - 0.35) / 0.05;
        if (leaf - std::floor(leaf) < 0.06 || v - 0.20 < 0.008 || 0.15 - du < 0.006) {
            *out = kGoldDark;
            return true;
        }
        const double cloud = std::sin(u * 90.0 + std::sin(v * 40.0) * 2.0) * std::sin(v * 70.0);
        *out = cloud > 0.8 ? Towards(kGold, SRgb{240, 224, 170}, 0.3) : Towards(kGold, kGoldDark, (v - 0.20) / 0.6);
        return true;
    }
    return false;
}

// The back wall: red lacquer in tall panels under a gold frieze of repeated lozenges.
SRgb Wall(double u, double v)
{
    if (v >= 0.075 && v < 0.115) {
        const double cell = u * 48.0 - std::floor(u * 48.0);
        const double lozenge = std::abs(cell - 0.5) * 2.0 + std::abs((v - 0.095) / 0.02);
        return lozenge < 0.8 ? kGold : kGoldDark;
    }
    SRgb c = Towards(kLacquer, kLacquerDark, std::clamp((v - 0.1) / kWallFoot, 0.0, 1.0) * 0.7);
    const double panel = u * 11.0 - std::floor(u * 11.0);
    if (panel < 0.02 || kWallFoot - v < 0.01) {
        c = Scale(c, 0.55);
    }
    return c;
}

// The floor: stone tiles in a chequer running toward the back, a red runner up the middle to the dais
// edged in gold.
SRgb Floor(double u, double v)
{
    const double depth = 1.0 / (v - kVanishV);
    const double across = (u - kVanishU) * depth;
    if (std::abs(across) < 0.55) {
        return std::abs(across) > 0.5 ? kGold : Towards(kCrimson, kLacquer, 0.4);
    }
    const double tu = across * 3.0;
    const double tv = depth * 2.4;
    const double fu = tu - std::floor(tu);
    const double fv = tv - std::floor(tv);
    if (fu < 0.04 || fv < 0.06) {
        return kGrout;
    }
    const bool light = (static_cast<int64_t>(std::floor(tu)) + static_cast<int64_t>(std::floor(tv))) % 2 == 0;
    return light ? kStoneLight : kStoneDark;
}

}  // namespace negotiation_hall_cpp

SPartColour NegotiationHallPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace negotiation_hall_cpp;
    const double u = (x + 0.5) / std::max<int32_t>(size.uiWidth, 1);
    const double v = (y + 0.5) / std::max<int32_t>(size.uiHeight, 1);
    SRgb c{};
    if (!bDrape(u, v, &c) && !bValance(u, v, &c) && !bPillar(u, v, &c) && !bThrone(u, v, &c)) {
        c = v < kWallFoot ? Wall(u, v) : Floor(u, v);
    }
    // Darker toward the edges, and held below full light so that the dialogs' panels stand out.
    const double r2 = (u - 0.5) * (u - 0.5) * 2.4 + (v - 0.48) * (v - 0.48) * 2.0;
    c = Scale(c, 0.86 * (1.0 - std::min(r2, 1.0) * 0.5));
    const auto channel = [](double value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)); };
    return SPartColour{channel(c.r), channel(c.g), channel(c.b), 255};
}

}  // namespace content_builder

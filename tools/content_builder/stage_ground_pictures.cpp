// The stages' ground drawn as what it is (stage_ground_pictures.h).
#include "content_builder/stage_ground_pictures.h"

#include <algorithm>
#include <cmath>

#include "content_builder/btl_stage_design.h"

namespace content_builder {

namespace stage_ground_cpp {

constexpr int32_t kSide = 256;
// The least pixels a square at which the camps and forts are drawn as works rather than plain colours
// (the mid map's, not the mini map's one or so).
constexpr double kSmallWorksPps = 1.5;

using namespace btl_stage_design;

struct SRgb {
    double r, g, b;
};
SRgb Mix(const SRgb& a, const SRgb& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
SRgb Shade(const SRgb& c, double amount)
{
    return amount >= 0 ? Mix(c, {255, 255, 255}, amount) : Mix(c, {0, 0, 0}, -amount);
}
uint32_t dwOf(const SRgb& c)
{
    const auto ch = [](double v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    return 0xFF000000u | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
}

// A hash of a lattice point to -1..1, and value noise over it.
double Hash(int32_t x, int32_t y, uint32_t seed)
{
    uint32_t h = static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 2246822519u ^ seed * 3266489917u;
    h = (h ^ (h >> 15)) * 2246822519u;
    h ^= h >> 13;
    return (h & 0xFFFFu) / 32767.5 - 1.0;
}
double Noise(double x, double y, uint32_t seed)
{
    const int32_t x0 = static_cast<int32_t>(std::floor(x));
    const int32_t y0 = static_cast<int32_t>(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double a = Hash(x0, y0, seed) + (Hash(x0 + 1, y0, seed) - Hash(x0, y0, seed)) * sx;
    const double b = Hash(x0, y0 + 1, seed) + (Hash(x0 + 1, y0 + 1, seed) - Hash(x0, y0 + 1, seed)) * sx;
    return a + (b - a) * sy;
}

// The kinds drawn alike.
bool isGrass(uint8_t k) { return k == kPlain || k == kMeadow || k == kTier1 || k == kTier2; }
bool isRoad(uint8_t k) { return k == kRoad || k == kRoughRoad || k == kPath || k == kRoughPath; }
bool isWater(uint8_t k) { return k == kWater || k == kDeepWater; }
bool isWood(uint8_t k) { return k == kForest || k == kDenseForest || k == kBramble; }
bool isStone(uint8_t k) { return k == kWall || k == kTower || k == kRampart; }
bool isGateKind(uint8_t k) { return k == kGate || k == kBarredGate; }

SRgb Base(uint8_t k)
{
    switch (k) {
    case kMountain:
        return {118, 110, 100};
    case kCampA:
        return {196, 60, 52};
    case kCampB:
        return {60, 90, 180};
    case kFort:
        return {150, 112, 70};
    case kPlain:
        return {118, 160, 78};
    case kMeadow:
        return {134, 174, 88};
    case kRoad:
    case kRoughRoad:
        return {186, 156, 108};
    case kPath:
    case kRoughPath:
        return {196, 178, 132};
    case kWall:
        return {152, 148, 140};
    case kRampart:
        return {128, 116, 78};
    case kMarsh:
        return {100, 118, 80};
    case kGate:
        return {142, 96, 52};
    case kBarredGate:
        return {112, 74, 40};
    case kTower:
        return {172, 166, 156};
    case kHill:
        return {122, 150, 74};
    case kHilltop:
        return {140, 156, 86};
    case kForest:
        return {54, 96, 46};
    case kDenseForest:
        return {40, 78, 36};
    case kTier2:
        return {128, 164, 84};
    case kWater:
        return {58, 104, 164};
    case kTier1:
        return {124, 162, 82};
    case kSlopeHigh:
        return {128, 136, 78};
    case kSlopeLow:
        return {124, 148, 78};
    case kDeepWater:
        return {36, 74, 130};
    case kRock:
        return {104, 100, 96};
    case kRoof:
        return {122, 64, 52};
    case kRamp3:
    case kRamp2:
    case kRamp1:
        return {164, 156, 140};
    default:
        return {50, 80, 40};
    }
}

class CGround {
public:
    CGround(const std::vector<uint8_t>& terrain, double sx, double sy, double pps)
        : m_Terrain(terrain), m_dX(sx), m_dY(sy), m_dPps(pps)
    {
        m_nX = std::clamp(static_cast<int32_t>(std::floor(sx)), 0, kSide - 1);
        m_nY = std::clamp(static_cast<int32_t>(std::floor(sy)), 0, kSide - 1);
        m_dFx = sx - std::floor(sx);
        m_dFy = sy - std::floor(sy);
        m_byKind = Kind(m_nX, m_nY);
    }

    uint32_t dwPixel() const
    {
        const double edge = dEdge();
        if (m_dPps < 3) {
            if (m_dPps >= kSmallWorksPps && (m_byKind == kCampA || m_byKind == kCampB || m_byKind == kFort)) {
                return dwOf(SmallWorks(edge));
            }
            // Too small for grain: the kind's colour, darker along its edge.
            SRgb c = Base(m_byKind);
            return dwOf(edge * m_dPps < 1 && !isGrass(m_byKind) ? Shade(c, -0.25) : c);
        }
        return dwOf(Drawn(edge));
    }

private:
    uint8_t Kind(int32_t x, int32_t y) const
    {
        x = std::clamp(x, 0, kSide - 1);
        y = std::clamp(y, 0, kSide - 1);
        return m_Terrain[static_cast<size_t>(x) * kSide + y];
    }
    // Whether a neighbouring square draws as another ground (a road meeting a path does not).
    bool isOther(uint8_t k) const
    {
        if (k == m_byKind) {
            return false;
        }
        const auto same = [&](bool (*f)(uint8_t)) { return f(k) && f(m_byKind); };
        return !(same(isGrass) || same(isRoad) || same(isWater) || same(isWood));
    }
    // The distance (in squares) to the nearest square drawn as another ground, up to 1.
    double dEdge() const
    {
        double d = 1.0;
        for (int32_t dy = -1; dy <= 1; ++dy) {
            for (int32_t dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dy == 0) || !isOther(Kind(m_nX + dx, m_nY + dy))) {
                    continue;
                }
                const double ex = dx < 0 ? m_dFx : (dx > 0 ? 1 - m_dFx : 0);
                const double ey = dy < 0 ? m_dFy : (dy > 0 ? 1 - m_dFy : 0);
                d = std::min(d, dx != 0 && dy != 0 ? std::hypot(ex, ey) : std::max(ex, ey));
            }
        }
        return d;
    }
    // A camp's headquarters or a fort too small for its grain (the mid map's two or so pixels a
    // square), drawn in whole picture pixels so that it still reads as what it is: the headquarters a
    // tent of broad upright stripes, its side's colour and white, in a dark outline; the fort a deck of boards
    // a few pixels apart inside a ring of stakes, dark and light by turns.
    SRgb SmallWorks(double edge) const
    {
        const SRgb base = Base(m_byKind);
        const double rim = edge * m_dPps;
        const auto period = [this](double squares, double pixels) {
            const double t = squares * m_dPps / pixels;
            return t - std::floor(t);
        };
        if (m_byKind == kFort) {
            if (rim < 2) {
                return period(m_dX + m_dY, 2) < 0.5 ? SRgb{64, 40, 22} : SRgb{150, 108, 62};
            }
            return period(m_dY, 3) < 0.34 ? Shade(base, -0.35) : Shade(base, 0.08);
        }
        if (rim < 1) {
            return {40, 30, 26};
        }
        return period(m_dX, 6) < 0.5 ? base : SRgb{236, 230, 216};
    }

    // Whether the square above (smaller y) draws as another ground: the lit side of walls and roofs.
    bool isOpenAbove() const { return isOther(Kind(m_nX, m_nY - 1)); }
    double Grain(double scale, uint32_t seed) const { return Noise(m_dX * scale, m_dY * scale, seed); }

    SRgb Drawn(double edge) const
    {
        const SRgb base = Base(m_byKind);
        const double px = 1.0 / m_dPps;  // one picture pixel, in squares
        if (isGrass(m_byKind)) {
            SRgb c = Shade(base, Grain(1.3, 1) * 0.06 + Grain(6, 2) * 0.05);
            if (m_byKind == kMeadow && Hash(static_cast<int32_t>(m_dX * 4), static_cast<int32_t>(m_dY * 4), 3) > 0.93) {
                c = {226, 214, 120};
            }
            return c;
        }
        if (isRoad(m_byKind)) {
            // A packed road with a darker verge and a little gravel.
            SRgb c = Shade(base, Grain(5, 4) * 0.06);
            if (edge < 0.14 + 0.06 * Grain(3, 5)) {
                c = Mix(Shade(base, -0.3), {110, 140, 70}, 0.3);
            }
            if (Hash(static_cast<int32_t>(m_dX * 6), static_cast<int32_t>(m_dY * 6), 6) > 0.9) {
                c = Shade(c, -0.12);
            }
            return c;
        }
        if (isWater(m_byKind)) {
            const double wave = std::sin((m_dX * 0.8 + m_dY * 2.4) * 3.0 + Grain(0.7, 7) * 3);
            SRgb c = Shade(base, wave > 0.85 ? 0.22 : Grain(2, 8) * 0.05);
            if (edge < 0.12) {
                c = {196, 184, 140};  // the bank
            } else if (edge < 0.3) {
                c = Mix({120, 162, 196}, c, (edge - 0.12) / 0.18);
            }
            return c;
        }
        if (isWood(m_byKind)) {
            // Tree crowns on a jittered lattice, lit from the upper left.
            const double cell = m_byKind == kForest ? 0.9 : 0.7;
            const double gx = m_dX / cell;
            const double gy = m_dY / cell;
            SRgb c = Shade(base, -0.15);
            double best = 9;
            double lit = 0;
            for (int32_t oy = -1; oy <= 1; ++oy) {
                for (int32_t ox = -1; ox <= 1; ++ox) {
                    const int32_t cx = static_cast<int32_t>(std::floor(gx)) + ox;
                    const int32_t cy = static_cast<int32_t>(std::floor(gy)) + oy;
                    const double tx = cx + 0.5 + Hash(cx, cy, 9) * 0.3;
                    const double ty = cy + 0.5 + Hash(cx, cy, 10) * 0.3;
                    const double d = std::hypot(gx - tx, gy - ty);
                    if (d < best) {
                        best = d;
                        lit = ((tx - gx) + (ty - gy)) / 0.6;
                    }
                }
            }
            if (best < 0.46) {
                c = Shade(base, std::clamp(lit, -1.0, 1.0) * 0.22 + (best > 0.4 ? -0.3 : 0));
            }
            if (m_byKind == kBramble && Hash(static_cast<int32_t>(m_dX * 7), static_cast<int32_t>(m_dY * 7), 11) > 0.8) {
                c = {120, 40, 60};
            }
            return c;
        }
        if (m_byKind == kWall || m_byKind == kTower) {
            // Courses of dressed stone; the top lit, a dark line where the wall ends.
            const double rows = m_byKind == kTower ? 4 : 3;
            const double row = m_dY * rows;
            const double shift = static_cast<int32_t>(std::floor(row)) % 2 == 0 ? 0.0 : 0.5;
            const double block = m_dX * 2 + shift;
            const bool mortar = row - std::floor(row) < 1.2 * px * rows || block - std::floor(block) < 1.2 * px * 2;
            SRgb c = mortar ? Shade(base, -0.35) : Shade(base, Grain(4, 12) * 0.08);
            if (edge < 1.5 * px) {
                c = {46, 42, 40};
            } else if (isOpenAbove() && m_dFy < 0.22) {
                c = Shade(c, 0.25);
            }
            return c;
        }
        if (m_byKind == kRampart) {
            SRgb c = Shade(base, Grain(3, 13) * 0.08);
            return edge < 0.18 ? Mix(c, {110, 150, 70}, 0.6) : c;
        }
        if (isGateKind(m_byKind)) {
            // Planks with iron bands inside a dark frame; a barred gate crossed by its bars.
            const double plank = m_dX * 4 - std::floor(m_dX * 4);
            SRgb c = plank < 1.5 * px * 4 ? Shade(base, -0.4) : Shade(base, Grain(8, 14) * 0.1);
            const double band = m_dY * 2 - std::floor(m_dY * 2);
            if (band > 0.42 && band < 0.58) {
                c = {64, 60, 60};
            }
            if (m_byKind == kBarredGate && std::abs(m_dFx - m_dFy) < 0.08) {
                c = {64, 60, 60};
            }
            return edge < 2 * px ? SRgb{40, 28, 20} : c;
        }
        if (m_byKind == kFort) {
            // A wooden deck behind a palisade of stakes.
            const double board = m_dY * 3 - std::floor(m_dY * 3);
            SRgb c = board < 1.2 * px * 3 ? Shade(base, -0.3) : Shade(base, Grain(6, 15) * 0.08);
            if (edge < 0.22) {
                const double stake = (m_dX + m_dY) * 5 - std::floor((m_dX + m_dY) * 5);
                c = stake < 0.25 ? SRgb{70, 44, 24} : SRgb{122, 84, 46};
            }
            return c;
        }
        if (m_byKind == kCampA || m_byKind == kCampB) {
            // The headquarters: a striped tent in its side's colour, its ridge lit.
            const double stripe = (m_dX + m_dY) * 1.5 - std::floor((m_dX + m_dY) * 1.5);
            SRgb c = stripe < 0.5 ? base : SRgb{236, 230, 216};
            if (edge < 2 * px) {
                c = {40, 30, 26};
            }
            return c;
        }
        if (m_byKind == kHill || m_byKind == kHilltop || m_byKind == kSlopeHigh || m_byKind == kSlopeLow) {
            const double contour = Grain(0.6, 16) * 4 + (m_byKind == kHilltop ? 2 : 0);
            SRgb c = Shade(base, Grain(3, 17) * 0.06);
            if (contour - std::floor(contour) < 0.08) {
                c = Shade(c, -0.18);
            }
            return c;
        }
        if (m_byKind == kMountain || m_byKind == kRock) {
            SRgb c = Shade(base, Grain(2.5, 18) * 0.18);
            return std::abs(Grain(1.5, 19)) < 0.04 ? Shade(c, -0.35) : c;
        }
        if (m_byKind == kMarsh) {
            return Grain(2.2, 20) > 0.35 ? SRgb{84, 116, 128} : Shade(base, Grain(5, 21) * 0.06);
        }
        if (m_byKind == kRoof) {
            const double row = m_dY * 4 - std::floor(m_dY * 4);
            SRgb c = row < 1.5 * px * 4 ? Shade(base, -0.35) : base;
            return edge < 1.5 * px ? SRgb{40, 26, 22} : c;
        }
        if (m_byKind == kRamp1 || m_byKind == kRamp2 || m_byKind == kRamp3) {
            const double step = m_dY * 3 - std::floor(m_dY * 3);
            return step < 0.2 ? Shade(base, -0.3) : Shade(base, (m_byKind - kRamp3) * 0.06);
        }
        return base;
    }

    const std::vector<uint8_t>& m_Terrain;
    double m_dX;
    double m_dY;
    double m_dPps;
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    double m_dFx = 0;
    double m_dFy = 0;
    uint8_t m_byKind = 0;
};

}  // namespace stage_ground_cpp

uint32_t dwStageGroundPixel(const std::vector<uint8_t>& terrain, double sx, double sy, double pixelsPerSquare)
{
    return stage_ground_cpp::CGround(terrain, sx, sy, pixelsPerSquare).dwPixel();
}

}  // namespace content_builder

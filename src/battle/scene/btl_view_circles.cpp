// The battle view's sight circles, tactic area and shader constants, and the units' halo colours.
#include "battle/scene/btl_view_circles.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace btl_view {

namespace {

// The fog fades over the last 100 of a radius.
constexpr int32_t kFade = 100;

void Place(SFriendUnitFormationInfo* records, int32_t n, const CNPOINT& centre, int32_t inner, int32_t outer)
{
    if (n < 0 || n >= kCircleNum) {
        return;
    }
    SFriendUnitFormationInfo& record = records[n / 4];
    record.anInner[n % 4] = inner;
    record.anOuter[n % 4] = outer;
    record.asCentre[n % 4][0] = static_cast<int16_t>(centre.x / 1024);
    record.asCentre[n % 4][1] = static_cast<int16_t>(centre.y / 1024);
}

// The texel of a field point and the texels a unit spans there (the point itself, 1 without a mapping).
void Texel(FieldToTexel toTexel, int32_t x, int32_t y, float texel[3])
{
    texel[0] = static_cast<float>(x);
    texel[1] = static_cast<float>(y);
    texel[2] = 1.0f;
    if (toTexel != nullptr && !toTexel(CNPOINT(x, y), texel)) {
        texel[0] = static_cast<float>(x);
        texel[1] = static_cast<float>(y);
        texel[2] = 1.0f;
    }
}

// A tile's span along one axis of the grid (origin, tiles per texel): the texels whose tile the
// shader finds to be tile n, widened by pad; the first and the last tile reach on without bound.
void TileSpan(double origin, double perTexel, int32_t n, int32_t last, double pad, double* lo, double* hi)
{
    constexpr double kEndless = std::numeric_limits<double>::infinity();
    *lo = n == 0 ? -kEndless : origin + n / perTexel - pad;
    *hi = n == last ? kEndless : origin + (n + 1) / perTexel + pad;
}

// How far a point lies from the span lo-hi along one axis (0 inside it), and the farthest the span
// reaches from it.
double fOutside(double at, double lo, double hi) { return std::max({lo - at, at - hi, 0.0}); }
double fFarthest(double at, double lo, double hi) { return std::max(at - lo, hi - at); }

bool isFinite(const float* circle)
{
    return std::isfinite(circle[0]) && std::isfinite(circle[1]) && std::isfinite(circle[2]) && std::isfinite(circle[3]);
}

}  // namespace

void SetCircle(SFriendUnitFormationInfo* records, int32_t n, const CNPOINT& centre, int32_t radius, bool fog)
{
    if (!fog) {
        Place(records, n, centre, kOpenInner * kOpenInner, kOpenOuter * kOpenOuter);
        return;
    }
    const int32_t r = std::max(radius, 1);
    const int32_t inner = r > kFade ? (r - kFade) * (r - kFade) : 0;
    Place(records, n, centre, inner, r * r);
}

void FillLastGroup(SFriendUnitFormationInfo* records, int32_t count)
{
    if (count <= 0 || count % 4 == 0 || count > kCircleNum) {
        return;
    }
    SFriendUnitFormationInfo& record = records[(count - 1) / 4];
    for (int32_t k = count % 4; k < 4; ++k) {
        record.anInner[k] = record.anInner[0];
        record.anOuter[k] = record.anOuter[0];
        record.asCentre[k][0] = record.asCentre[0][0];
        record.asCentre[k][1] = record.asCentre[0][1];
    }
}

void BuildConstants(const SFriendUnitFormationInfo* records, int32_t count, const SSenpouUnitFormationInfo& tactic,
                    const CNPOINT& screen, const CNPOINT& map, const CNPOINT& mapScreenOffset, FieldToTexel toTexel,
                    SViewConstants* out)
{
    const float mx = static_cast<float>(map.x != 0 ? map.x : 1);
    const float my = static_cast<float>(map.y != 0 ? map.y : 1);
    const float view[8] = {static_cast<float>(-mapScreenOffset.x) / mx, static_cast<float>(-mapScreenOffset.y) / my,
                           static_cast<float>(screen.x) / mx, static_cast<float>(screen.y) / my, 0.75f, 0.65625f,
                           0.0f, 0.0f};
    std::copy(std::begin(view), std::end(view), out->afView);
    for (int32_t n = 0; n < kShaderCircleNum; ++n) {
        float* circle = out->aafCircle[n];
        if (n >= count) {
            std::fill(circle, circle + 4, -1.0f);
            continue;
        }
        const SFriendUnitFormationInfo& record = records[n / 4];
        float texel[3];
        Texel(toTexel, record.asCentre[n % 4][0], record.asCentre[n % 4][1], texel);
        // Squared radii: squared units times squared texels a unit.
        const float area = texel[2] * texel[2];
        const float inner = static_cast<float>(record.anInner[n % 4]) * area;
        const float outer = static_cast<float>(record.anOuter[n % 4]) * area;
        circle[0] = texel[0];
        circle[1] = texel[1];
        circle[2] = inner;
        circle[3] = 1.0f / std::max(outer - inner, 1.0f);
    }
    const bool noDirection = tactic.asDirection[0][0] == 0;
    float centre[3];
    Texel(toTexel, tactic.asCentre[0][0], tactic.asCentre[0][1], centre);
    // The half-sizes scale by the texels a unit; the area terms are products of four of them.
    const float k = centre[2];
    const float k4 = k * k * k * k;
    const float t[12] = {centre[0],
                         centre[1],
                         noDirection ? -32768.0f : static_cast<float>(tactic.asDirection[0][0]),
                         noDirection ? 0.0f : static_cast<float>(tactic.asDirection[0][1]),
                         static_cast<float>(tactic.asHalf[0]) * k,
                         static_cast<float>(tactic.asHalf[1]) * k,
                         static_cast<float>(tactic.nStrength) / 255.0f,
                         static_cast<float>(tactic.nComplement) / 255.0f,
                         static_cast<float>(tactic.nDepth),
                         static_cast<float>(tactic.nOuterBand) * k4,
                         static_cast<float>(tactic.nInnerBand) * k4,
                         static_cast<float>(tactic.nFullArea) * k4};
    std::copy(std::begin(t), std::end(t), out->afTactic);
}

void BuildSightTiles(float mapWidth, float mapHeight, SViewConstants* constants)
{
    float* out = constants->afTiles;
    std::fill(out, out + kSightTileFloats, 0.0f);
    const double x0 = static_cast<double>(constants->afView[0]) * mapWidth;
    const double y0 = static_cast<double>(constants->afView[1]) * mapHeight;
    const double spanX = static_cast<double>(constants->afView[2]) * mapWidth;
    const double spanY = static_cast<double>(constants->afView[3]) * mapHeight;
    // Tiles per texel as the shader multiplies by them.
    const float perX = static_cast<float>(kSightTileColumns / spanX);
    const float perY = static_cast<float>(kSightTileRows / spanY);
    const bool hasGrid = std::isfinite(x0) && std::isfinite(y0) && spanX > 0.0 && spanY > 0.0 &&
                         std::isfinite(perX) && std::isfinite(perY) && perX > 0.0f && perY > 0.0f;
    if (hasGrid) {
        out[0] = static_cast<float>(x0);
        out[1] = static_cast<float>(y0);
        out[2] = perX;
        out[3] = perY;
    }
    // Places past the count are skipped by the shader, and so left out everywhere; a circle with a
    // value that is not finite, a negative inner radius or no fall-off (w = 0) is never left out, and
    // with one such in use no circle stands for the others in a tile it covers.
    uint32_t unused = 0;
    uint32_t kept = 0;
    double reach[kShaderCircleNum] = {};
    for (int32_t n = 0; n < kShaderCircleNum; ++n) {
        const float* c = constants->aafCircle[n];
        if (c[3] < 0.0f) {
            unused |= 1u << n;
        } else if (!isFinite(c) || c[2] < 0.0f || c[3] == 0.0f) {
            kept |= 1u << n;
        } else {
            // Sight is above 0 only where the squared distance is below inner + 1 / w; the margin
            // covers the rounding of the shader's arithmetic.
            const double r2 = static_cast<double>(c[2]) + 1.0 / static_cast<double>(c[3]);
            reach[n] = std::sqrt(std::max(r2, 0.0)) * 1.001 + 1.0;
        }
    }
    const double pad = 1.0 + 1e-4 * (std::fabs(x0) + std::fabs(y0) + std::fabs(spanX) + std::fabs(spanY));
    for (int32_t tile = 0; tile < kSightTileNum; ++tile) {
        uint32_t left = unused;
        if (hasGrid) {
            const int32_t column = tile % kSightTileColumns;
            const int32_t row = tile / kSightTileColumns;
            double lx = 0.0, hx = 0.0, ly = 0.0, hy = 0.0;
            TileSpan(x0, perX, column, kSightTileColumns - 1, pad, &lx, &hx);
            TileSpan(y0, perY, row, kSightTileRows - 1, pad, &ly, &hy);
            const bool bounded = std::isfinite(lx) && std::isfinite(hx) && std::isfinite(ly) && std::isfinite(hy);
            int32_t covering = -1;
            for (int32_t n = 0; n < kShaderCircleNum; ++n) {
                const uint32_t bit = 1u << n;
                if ((unused & bit) != 0 || (kept & bit) != 0) {
                    continue;
                }
                const float* c = constants->aafCircle[n];
                const double dx = fOutside(c[0], lx, hx);
                const double dy = fOutside(c[1], ly, hy);
                if (dx * dx + dy * dy > reach[n] * reach[n]) {
                    left |= bit;
                    continue;
                }
                // Within the inner disc the shader's sight is exactly 1.
                const double fx = fFarthest(c[0], lx, hx);
                const double fy = fFarthest(c[1], ly, hy);
                if (covering < 0 && kept == 0 && bounded && fx * fx + fy * fy <= static_cast<double>(c[2]) * 0.9999) {
                    covering = n;
                }
            }
            if (covering >= 0) {
                // Its sight is 1 over the whole tile, which the shader then takes without measuring.
                out[4 + tile * 2] = kSightTileWithin;
                continue;
            }
        }
        out[4 + tile * 2] = static_cast<float>(left & 0xFFFFu);
        out[4 + tile * 2 + 1] = static_cast<float>(left >> 16);
    }
}

int32_t nArmyColourEntry(int32_t army) { return army % 10 != 0 ? 2 * (army / 10) + 1 : 2 * (army / 10); }

bool bHaloColour(int32_t entry, uint8_t rgb[3])
{
    static constexpr uint8_t kColours[4][3] = {{128, 128, 255}, {50, 255, 50}, {255, 0, 0}, {255, 255, 0}};
    if (entry < 0 || entry > 3) {
        return false;
    }
    std::copy(kColours[entry], kColours[entry] + 3, rgb);
    return true;
}

uint8_t byHaloAlpha(uint8_t unitAlpha, int32_t fadeCounter)
{
    const float fade = std::max(0.0f, 1.0f - 0.2f * static_cast<float>(10 - std::min(fadeCounter, 10)));
    return static_cast<uint8_t>(static_cast<float>(unitAlpha) * fade);
}

}  // namespace btl_view

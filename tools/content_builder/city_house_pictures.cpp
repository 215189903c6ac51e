// The city maps' buildings, drawn as seen from the south and above: a roof over a front wall, on a
// plot of trodden earth.
#include "content_builder/city_house_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <utility>

#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_map_stage_ids.h"
#include "content_builder/archive_writer.h"
#include "content_builder/btl_stage_content.h"
#include "content_builder/btl_stage_design.h"
#include "content_builder/g1t_writer.h"
#include "strategy/mapfx/town_layouts.h"
#include "ui/framework/parts_mgr_rows.h"

namespace content_builder {

namespace {

constexpr int32_t kW = kCityHouseWidth;
constexpr int32_t kH = kCityHouseHeight;
// The groups the city view loads its buildings from.
constexpr uint32_t kColourGroup = 223;
constexpr uint32_t kDepthGroup = 224;
// The record kind of a house on a city map.
constexpr uint32_t kHouseRecordKind = 61;

constexpr uint32_t kInk = 0xFF2A2018u;
constexpr uint32_t kEarth = 0xFFB49A72u;
constexpr uint32_t kEarthEdge = 0xFF8C7452u;
constexpr uint32_t kPlaster = 0xFFEEE6D4u;
constexpr uint32_t kTimber = 0xFF6A4426u;
constexpr uint32_t kDarkTile = 0xFF4A4E58u;

uint32_t dwShade(uint32_t c, double k)
{
    uint32_t out = c & 0xFF000000u;
    for (int32_t shift = 0; shift < 24; shift += 8) {
        const double v = std::clamp(static_cast<double>((c >> shift) & 0xFF) * k, 0.0, 255.0);
        out |= static_cast<uint32_t>(v) << shift;
    }
    return out;
}

// One picture being drawn, pixels row by row.
class CHousePainter {
public:
    CHousePainter() { m_Pixels.fill(0); }

    uint32_t dwAt(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < kW && y < kH ? m_Pixels[y * kW + x] : 0; }
    void Dot(int32_t x, int32_t y, uint32_t c)
    {
        if (x >= 0 && y >= 0 && x < kW && y < kH) {
            m_Pixels[y * kW + x] = c;
        }
    }
    void Rect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t c)
    {
        for (int32_t y = y0; y <= y1; ++y) {
            for (int32_t x = x0; x <= x1; ++x) {
                Dot(x, y, c);
            }
        }
    }
    void Frame(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t c)
    {
        Rect(x0, y0, x1, y0, c);
        Rect(x0, y1, x1, y1, c);
        Rect(x0, y0, x0, y1, c);
        Rect(x1, y0, x1, y1, c);
    }
    void Disc(double cx, double cy, double rx, double ry, uint32_t c)
    {
        for (int32_t y = 0; y < kH; ++y) {
            for (int32_t x = 0; x < kW; ++x) {
                const double dx = (x + 0.5 - cx) / rx;
                const double dy = (y + 0.5 - cy) / ry;
                if (dx * dx + dy * dy <= 1.0) {
                    Dot(x, y, c);
                }
            }
        }
    }
    void Line(double x0, double y0, double x1, double y1, uint32_t c)
    {
        const int32_t steps = static_cast<int32_t>(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
        for (int32_t i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            Dot(static_cast<int32_t>(std::lround(x0 + (x1 - x0) * t)), static_cast<int32_t>(std::lround(y0 + (y1 - y0) * t)), c);
        }
    }

    // The plot: trodden earth over the whole picture but its cut corners, a darker rim.
    void Plot(uint32_t ground = kEarth)
    {
        for (int32_t y = 0; y < kH; ++y) {
            for (int32_t x = 0; x < kW; ++x) {
                const int32_t dx = std::min(x, kW - 1 - x);
                const int32_t dy = std::min(y, kH - 1 - y);
                if (dx + dy < 3) {
                    continue;
                }
                const bool rim = dx == 0 || dy == 0 || dx + dy == 3;
                // A little grain, so that the earth is not one flat colour.
                const bool grain = ((x * 7 + y * 13) % 11) == 0;
                Dot(x, y, rim ? kEarthEdge : grain ? dwShade(ground, 0.92) : ground);
            }
        }
    }
    // A hipped roof seen from the south: from y0 (the ridge's row) down to the eave at y1 over x0..x1,
    // its ends sloping in by the roof's depth; rows of tiles, a darker ridge and eave.
    void Roof(int32_t x0, int32_t x1, int32_t y0, int32_t y1, uint32_t c)
    {
        const int32_t depth = y1 - y0;
        for (int32_t y = y0; y <= y1; ++y) {
            const int32_t inset = (y1 - y) * 2 / 3;
            for (int32_t x = x0 + inset; x <= x1 - inset; ++x) {
                uint32_t p = c;
                if (y == y0) {
                    p = dwShade(c, 0.6);  // the ridge
                } else if (y == y1) {
                    p = dwShade(c, 0.55);  // the eave's shadow line
                } else if ((y - y0) % 3 == 0) {
                    p = dwShade(c, 0.8);  // a course of tiles
                } else if (x < x0 + inset + 2 || x > x1 - inset - 2) {
                    p = dwShade(c, x < x0 + inset + 2 ? 1.15 : 0.75);  // the hip ends, lit from the west
                } else if (depth > 0 && (x * 2 + y) % 9 == 0) {
                    p = dwShade(c, 0.9);
                }
                Dot(x, y, p);
            }
        }
    }
    // A front wall from y0 to y1 over x0..x1: plaster between timber posts, a dark foot.
    void Wall(int32_t x0, int32_t x1, int32_t y0, int32_t y1, uint32_t plaster = kPlaster, int32_t bay = 8)
    {
        Rect(x0, y0, x1, y1, plaster);
        for (int32_t x = x0; x <= x1; x += bay) {
            Rect(x, y0, x, y1, kTimber);
        }
        Rect(x1, y0, x1, y1, kTimber);
        Rect(x0, y1, x1, y1, dwShade(plaster, 0.5));
    }
    void Door(int32_t x, int32_t y0, int32_t y1, int32_t w, uint32_t c = 0xFF3A2616u)
    {
        Rect(x, y0, x + w - 1, y1, c);
        Frame(x - 1, y0 - 1, x + w, y1, kTimber);
    }
    void Window(int32_t x, int32_t y) { Rect(x, y, x + 2, y + 1, 0xFF3A3A42u); }
    // A pole with a banner of colour c flying east from its top.
    void Banner(int32_t x, int32_t yTop, int32_t yFoot, uint32_t c)
    {
        Rect(x, yTop, x, yFoot, kInk);
        Rect(x + 1, yTop + 1, x + 7, yTop + 5, c);
        Rect(x + 1, yTop + 5, x + 7, yTop + 5, dwShade(c, 0.6));
    }
    // A tree: a round crown lit from the north-west over a trunk.
    void Tree(double cx, double cy, double r, uint32_t c = 0xFF3E7A34u)
    {
        Rect(static_cast<int32_t>(cx), static_cast<int32_t>(cy), static_cast<int32_t>(cx) + 1, static_cast<int32_t>(cy + r + 2), kTimber);
        Disc(cx, cy, r + 0.8, r * 0.85 + 0.8, 0xFF1E3418u);
        Disc(cx, cy, r, r * 0.85, c);
        Disc(cx - r / 3, cy - r / 3, r / 2, r / 2.4, dwShade(c, 1.3));
    }

    const std::array<uint32_t, kW * kH>& rPixels() const { return m_Pixels; }

private:
    std::array<uint32_t, kW * kH> m_Pixels;
};

// A plain town house: plaster under a dark tiled roof.
void TownHouse(CHousePainter& p)
{
    p.Plot();
    p.Roof(10, 57, 5, 18, kDarkTile);
    p.Wall(12, 55, 19, 31);
    p.Door(30, 24, 30, 6);
    p.Window(18, 23);
    p.Window(45, 23);
}

void VacantPlot(CHousePainter& p)
{
    // Bare earth marked out for building: a stake at each corner, a rope between them, a board.
    p.Plot(0xFFC2AA80u);
    for (int32_t x = 8; x <= 58; x += 2) {
        p.Dot(x, 8, 0xFFE8E0C8u);
        p.Dot(x, 30, 0xFFE8E0C8u);
    }
    for (int32_t y = 8; y <= 30; y += 2) {
        p.Dot(8, y, 0xFFE8E0C8u);
        p.Dot(59, y, 0xFFE8E0C8u);
    }
    for (const auto& [x, y] : {std::pair{7, 6}, std::pair{58, 6}, std::pair{7, 28}, std::pair{58, 28}}) {
        p.Rect(x, y, x + 1, y + 3, kTimber);
    }
    p.Rect(30, 14, 39, 19, 0xFFD8C8A0u);
    p.Frame(30, 14, 39, 19, kTimber);
    p.Rect(34, 20, 35, 25, kTimber);
}

void BuildingSite(CHousePainter& p)
{
    // A timber frame going up: posts, beams and braces, the roof's rafters, a stack of logs.
    p.Plot();
    p.Rect(10, 30, 57, 31, 0xFF8A8070u);  // the stone footing
    for (int32_t x = 12; x <= 54; x += 7) {
        p.Rect(x, 12, x + 1, 30, 0xFF9A6A3Au);
    }
    p.Rect(10, 12, 57, 13, 0xFF7A5230u);
    p.Rect(10, 21, 57, 21, 0xFF7A5230u);
    for (int32_t x = 12; x < 54; x += 14) {
        p.Line(x + 1, 21, x + 8, 30, 0xFF7A5230u);
    }
    for (int32_t x = 14; x <= 52; x += 6) {
        p.Line(x, 12, 33.5, 3, 0xFFB07C44u);
    }
    for (int32_t k = 0; k < 3; ++k) {
        p.Disc(60, 33 - k * 2.2, 2.2, 1.3, 0xFFA07040u);
        p.Disc(55, 33 - k * 2.2, 2.2, 1.3, 0xFF8A5C32u);
    }
}

void Market(CHousePainter& p)
{
    // A long shop house, its front open to the street under striped awnings, baskets of goods.
    p.Plot();
    p.Roof(4, 63, 3, 14, 0xFF8C6440u);
    p.Wall(6, 61, 15, 21, kPlaster, 11);
    const uint32_t stripes[3][2] = {{0xFFC83C30u, 0xFFF4EEE0u}, {0xFF3C6AB4u, 0xFFF4EEE0u}, {0xFF3C8A48u, 0xFFF0E6C0u}};
    for (int32_t s = 0; s < 3; ++s) {
        const int32_t x0 = 6 + s * 19;
        for (int32_t y = 22; y <= 26; ++y) {
            for (int32_t x = x0 - (y - 22) / 2; x <= x0 + 17 + (y - 22) / 2; ++x) {
                p.Dot(x, y, stripes[s][(x / 3) % 2]);
            }
        }
        p.Rect(x0 - 2, 27, x0 + 19, 27, dwShade(stripes[s][0], 0.5));
        // The goods on the counter below.
        const uint32_t goods[4] = {0xFFE0B040u, 0xFFD05A2Au, 0xFF8AB040u, 0xFFB48A5Au};
        for (int32_t g = 0; g < 4; ++g) {
            p.Disc(x0 + 2.5 + g * 4.3, 31, 1.8, 1.4, goods[(g + s) % 4]);
        }
        p.Rect(x0, 33, x0 + 17, 33, kTimber);
    }
}

void Fields(CHousePainter& p)
{
    // Rows of green crops and golden grain, a thatched farmhouse in the north-west corner.
    p.Plot(0xFF8A6C44u);
    for (int32_t y = 3; y < kH - 3; ++y) {
        for (int32_t x = 3; x < kW - 3; ++x) {
            const bool grain = x > 40;
            const bool furrow = (y + (grain ? 1 : 0)) % 3 == 0;
            const uint32_t crop = grain ? 0xFFD2B04Au : 0xFF5A9A3Cu;
            p.Dot(x, y, furrow ? dwShade(crop, 0.7) : ((x + y) % 5 == 0 ? dwShade(crop, 1.15) : crop));
        }
    }
    p.Rect(40, 3, 40, kH - 4, 0xFF7A5A34u);  // the ridge path between the fields
    p.Rect(3, 3, 24, 19, kEarth);
    p.Roof(4, 23, 3, 12, 0xFFC8A860u);  // thatch
    p.Wall(6, 21, 13, 18, 0xFFD8C8A8u, 7);
    p.Door(12, 15, 18, 3);
}

void RecruitingOffice(CHousePainter& p)
{
    // A barracks hall under a dark roof, a sanded drill yard before it with the force's banner.
    p.Plot(0xFFD0BE94u);
    p.Roof(4, 44, 3, 14, kDarkTile);
    p.Wall(6, 42, 15, 24, kPlaster, 6);
    p.Door(21, 18, 24, 5);
    p.Banner(52, 3, 22, 0xFFC8302Au);
    // Racks of spears and two rows of drilling figures.
    for (int32_t x = 47; x <= 62; x += 3) {
        p.Line(x, 26, x + 1, 33, kTimber);
        p.Dot(x + 1, 25, 0xFFB0B0B8u);
    }
    for (int32_t x = 8; x <= 40; x += 5) {
        for (int32_t row = 0; row < 2; ++row) {
            p.Dot(x + row * 2, 28 + row * 3, 0xFF6A3A2Au);
            p.Dot(x + row * 2, 29 + row * 3, 0xFF3A4A6Au);
        }
    }
}

void Workshop(CHousePainter& p)
{
    // A smithy: a stone chimney with its smoke, the forge glowing in the open door, an anvil.
    p.Plot(0xFFA89478u);
    p.Roof(6, 55, 8, 18, 0xFF5A4A40u);
    p.Wall(8, 53, 19, 31, 0xFFC8B898u, 9);
    p.Rect(42, 2, 47, 12, 0xFF7A7670u);
    p.Frame(42, 2, 47, 12, 0xFF4A4640u);
    p.Disc(47, 2.5, 3, 2, 0xC0A8A8A8u);
    p.Disc(52, 1.5, 2.5, 1.5, 0x90B8B8B8u);
    p.Rect(18, 23, 29, 31, 0xFF2A1A10u);
    p.Disc(23.5, 29, 4, 2.5, 0xFFF08A2Au);
    p.Disc(23.5, 29.5, 2, 1.2, 0xFFFFD860u);
    p.Rect(58, 30, 63, 31, 0xFF3A3A40u);
    p.Rect(59, 32, 62, 34, 0xFF3A3A40u);
    p.Window(36, 24);
}

void StratagemOffice(CHousePainter& p)
{
    // A hall under a slate-purple roof behind a white wall with a tiled coping and a small gate.
    p.Plot(0xFFB8A888u);
    p.Roof(10, 57, 2, 13, 0xFF5A4670u);
    p.Wall(12, 55, 14, 22, 0xFFE4DCCAu, 11);
    for (int32_t x = 4; x <= 63; ++x) {
        p.Dot(x, 26, dwShade(0xFF5A4670u, 0.7));
        p.Dot(x, 27, 0xFF5A4670u);
    }
    p.Rect(4, 28, 63, 33, 0xFFF0ECE2u);
    p.Rect(4, 34, 63, 34, 0xFF8A8478u);
    p.Rect(29, 25, 38, 26, 0xFF3A2E4Au);
    p.Rect(30, 27, 37, 34, 0xFF6A4426u);
    p.Rect(33, 28, 34, 34, 0xFF3A2616u);
}

void Academy(CHousePainter& p)
{
    // A hall of two roofs in green copper on red pillars, a pine beside it.
    p.Plot(0xFFC4B48Eu);
    const uint32_t copper = 0xFF4E9A82u;
    p.Roof(14, 51, 1, 8, copper);
    p.Wall(20, 45, 9, 12, 0xFFEAE0C8u, 5);
    p.Roof(8, 57, 13, 21, copper);
    p.Rect(11, 22, 54, 31, 0xFFE8DEC8u);
    for (int32_t x = 12; x <= 53; x += 6) {
        p.Rect(x, 22, x + 1, 31, 0xFFB8322Au);
    }
    p.Rect(11, 31, 54, 32, 0xFF8A8070u);
    p.Rect(28, 33, 37, 34, 0xFF9A9080u);  // the steps
    p.Tree(61, 14, 5, 0xFF2E6A3Au);
}

void LookoutTower(CHousePainter& p)
{
    // A tall lookout of timber with a lantern under its little roof, a lodge at its foot.
    p.Plot();
    p.Roof(4, 33, 15, 23, 0xFF7A5A3Au);
    p.Wall(6, 31, 24, 31, kPlaster, 8);
    p.Door(16, 27, 31, 4);
    p.Line(42, 33, 46, 8, kTimber);
    p.Line(56, 33, 52, 8, kTimber);
    p.Line(43, 28, 55, 20, 0xFF8A5A30u);
    p.Line(55, 28, 43, 20, 0xFF8A5A30u);
    p.Rect(44, 8, 54, 11, 0xFF9A6A3Au);
    p.Roof(41, 57, 1, 6, 0xFF5A4A40u);
    p.Rect(48, 9, 50, 10, 0xFFF0C040u);
}

void GuardPost(CHousePainter& p)
{
    // A guard post: white walls under a dark roof, a red lantern, spears by the gate, a blue banner.
    p.Plot(0xFFB4A482u);
    p.Roof(6, 53, 4, 15, kDarkTile);
    p.Wall(8, 51, 16, 29, 0xFFF2EEE4u, 11);
    p.Door(26, 21, 29, 8, 0xFF4A3020u);
    p.Rect(37, 18, 39, 21, 0xFFD83A2Au);
    p.Rect(37, 17, 39, 17, kInk);
    for (int32_t x = 14; x <= 22; x += 4) {
        p.Line(x, 31, x, 20, kTimber);
        p.Dot(x, 19, 0xFFC0C0C8u);
    }
    p.Banner(57, 6, 31, 0xFF2A4AA8u);
}

// A building of the highest level: a stone-walled compound with a gilded gate and gilded finials at
// the corners, the plot inside paved.
void TopLevel(CHousePainter& p)
{
    constexpr uint32_t kStone = 0xFF9C988Cu;
    constexpr uint32_t kGold = 0xFFE8B830u;
    for (int32_t x = 1; x < kW - 1; ++x) {
        for (const int32_t y : {1, 2, kH - 3, kH - 2}) {
            p.Dot(x, y, (x + y) % 4 == 0 ? dwShade(kStone, 0.7) : kStone);
        }
    }
    for (int32_t y = 1; y < kH - 1; ++y) {
        for (const int32_t x : {1, 2, kW - 3, kW - 2}) {
            p.Dot(x, y, (x + y) % 4 == 0 ? dwShade(kStone, 0.7) : kStone);
        }
    }
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{kW - 3, 2}, std::pair{2, kH - 3}, std::pair{kW - 3, kH - 3}}) {
        p.Disc(x + 0.5, y + 0.5, 2.2, 2.2, kGold);
    }
    p.Rect(kW / 2 - 5, kH - 4, kW / 2 + 4, kH - 2, kGold);
    p.Rect(kW / 2 - 2, kH - 4, kW / 2 + 1, kH - 2, 0xFF6A2A1Au);
}

// A building being extended: a timber scaffold of poles, boards and a ladder over its east end, a
// stack of logs before it.
void Scaffolding(CHousePainter& p)
{
    constexpr uint32_t kPole = 0xFFB07C44u;
    constexpr uint32_t kBoard = 0xFF7A5230u;
    for (int32_t x = 40; x <= 62; x += 7) {
        p.Rect(x, 2, x, 32, kPole);
    }
    for (int32_t y = 6; y <= 30; y += 8) {
        p.Rect(38, y, 63, y + 1, kBoard);
    }
    p.Line(40, 32, 61, 4, kPole);
    for (int32_t y = 8; y <= 30; y += 3) {
        p.Rect(33, y, 36, y, kPole);
    }
    p.Rect(33, 6, 33, 32, kBoard);
    p.Rect(36, 6, 36, 32, kBoard);
    for (int32_t k = 0; k < 3; ++k) {
        p.Disc(8 + k * 4.5, 33.5, 2.2, 1.3, 0xFFA07040u);
    }
}

void DrawPart(CHousePainter& p, uint32_t part)
{
    using Draw = void (*)(CHousePainter&);
    constexpr Draw kKinds[8] = {Market, Fields, RecruitingOffice, Workshop, StratagemOffice, Academy, LookoutTower, GuardPost};
    if (part == kCityVacantPart) {
        VacantPlot(p);
        return;
    }
    if (part == kCitySitePart) {
        BuildingSite(p);
        return;
    }
    for (int32_t kind = 0; kind < 8; ++kind) {
        if (kCityHouseKindPart[kind] == part) {
            kKinds[kind](p);
            return;
        }
        if (kCityHouseKindPart[kind] + kCityHouseTopLevelPart == part) {
            kKinds[kind](p);
            TopLevel(p);
            return;
        }
        if (kCityHouseKindPart[kind] + kCityHouseExtendingPart == part) {
            kKinds[kind](p);
            Scaffolding(p);
            return;
        }
    }
    TownHouse(p);
}

// The squares of a city map's town: its street lines across and down (squares), from its layout.
struct STownGrid {
    std::vector<int32_t> columns;
    std::vector<int32_t> rows;
};

STownGrid TownGrid(uint32_t cityMap)
{
    const town_layouts::SLayout layout = town_layouts::MakeLayout(static_cast<int32_t>(cityMap % town_layouts::kMapNum));
    STownGrid grid;
    constexpr int32_t kSquareMm = 50 * town_layouts::kMm;
    for (int32_t i = 0; i < town_layouts::kInterSectionMax; ++i) {
        const town_layouts::SInterSection& s = layout.aInterSection[i];
        if (s.x < 0 || s.y < 0) {
            break;
        }
        grid.columns.push_back(s.x / kSquareMm);
        grid.rows.push_back(s.y / kSquareMm);
    }
    for (std::vector<int32_t>* v : {&grid.columns, &grid.rows}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    return grid;
}

}  // namespace

std::vector<uint32_t> CityHousePicture(uint32_t part)
{
    CHousePainter p;
    DrawPart(p, part);
    return std::vector<uint32_t>(p.rPixels().begin(), p.rPixels().end());
}

Bytes BuildCityHousePictureArchive(uint32_t n, bool depth)
{
    // The parts side by side in rows of a 1,024-pixel-wide sheet.
    constexpr int32_t kPerRow = 1024 / kW;
    const int32_t rows = (static_cast<int32_t>(n) + kPerRow - 1) / kPerRow;
    SG1TTexture texture;
    texture.uiLog2Width = 10;
    texture.uiLog2Height = 6;
    while ((1 << texture.uiLog2Height) < rows * kH) {
        ++texture.uiLog2Height;
    }
    const int32_t width = 1 << texture.uiLog2Width;
    Bytes& pixels = texture.levels.emplace_back(static_cast<size_t>(width) * (1u << texture.uiLog2Height) * 4, 0);
    std::vector<SUiPartRecord> records;
    for (uint32_t part = 0; part < n; ++part) {
        const int32_t left = static_cast<int32_t>(part) % kPerRow * kW;
        const int32_t top = static_cast<int32_t>(part) / kPerRow * kH;
        records.push_back(SUiPartRecord{static_cast<uint16_t>(left), static_cast<uint16_t>(top), kW, kH, 0});
        CHousePainter p;
        if (depth) {
            p.Rect(0, 0, kW - 1, kH - 1, 0xFF808080u);
        } else {
            DrawPart(p, part);
        }
        for (int32_t y = 0; y < kH; ++y) {
            for (int32_t x = 0; x < kW; ++x) {
                const uint32_t c = p.dwAt(x, y);
                uint8_t* out = &pixels[(static_cast<size_t>(top + y) * width + left + x) * 4];
                out[0] = static_cast<uint8_t>(c >> 16);
                out[1] = static_cast<uint8_t>(c >> 8);
                out[2] = static_cast<uint8_t>(c);
                out[3] = static_cast<uint8_t>(c >> 24);
            }
        }
    }
    Bytes g1t;
    if (!bBuildG1T({texture}, &g1t)) {
        return {};
    }
    return BuildUiPartArchive(records, g1t);
}

CNPOINT ptCityHouseSquare(uint32_t cityMap, int32_t slot)
{
    const std::vector<SArrRecord> records = CityHouseRecords(cityMap);
    const size_t first = static_cast<size_t>(std::clamp(slot, 0, kCityHouseSlots - 1)) * kCityRecordsPerSlot;
    return first < records.size() ? records[first].square : CNPOINT();
}

std::vector<SArrRecord> CityHouseRecords(uint32_t cityMap)
{
    using namespace btl_stage_design;
    constexpr int32_t kSide = btl_map_grid::kSquareSide;
    // The building's footprint in squares: 5 pixels a square across, 720 / 256 down.
    constexpr int32_t kSquaresAcross = (kW + 4) / 5;
    constexpr int32_t kSquaresDown = kH * kSide / 720;
    const STownGrid grid = TownGrid(cityMap);
    const SStageDesign design = SampleStageDesign(btl_map_stage_ids::kFirstCityStage +
                                                  static_cast<uint32_t>(std::find(std::begin(btl_map_stage_ids::kCityMap),
                                                                                  std::end(btl_map_stage_ids::kCityMap), cityMap) -
                                                                        std::begin(btl_map_stage_ids::kCityMap)));
    const auto kindAt = [&](int32_t sx, int32_t sy) {
        return sx >= 0 && sy >= 0 && sx < kSide && sy < kSide ? design.terrain[static_cast<size_t>(sx) * kSide + sy]
                                                              : static_cast<uint8_t>(kMeadow);
    };
    // Every block between two streets whose middle is clear of street and water, as its top-left
    // square; nearest the town's middle first.
    struct SBlock {
        CNPOINT square;
        int32_t nDistance;
    };
    std::vector<SBlock> blocks;
    if (grid.columns.size() >= 2 && grid.rows.size() >= 2) {
        const int32_t midX = (grid.columns.front() + grid.columns.back()) / 2;
        const int32_t midY = (grid.rows.front() + grid.rows.back()) / 2;
        for (size_t c = 0; c + 1 < grid.columns.size(); ++c) {
            for (size_t r = 0; r + 1 < grid.rows.size(); ++r) {
                const int32_t cx = (grid.columns[c] + grid.columns[c + 1]) / 2;
                const int32_t cy = (grid.rows[r] + grid.rows[r + 1]) / 2;
                const CNPOINT square(cx - kSquaresAcross / 2, cy - kSquaresDown / 2);
                bool clear = true;
                for (int32_t sx = square.x + 1; sx < square.x + kSquaresAcross - 1 && clear; ++sx) {
                    for (int32_t sy = square.y + 1; sy < square.y + kSquaresDown - 1 && clear; ++sy) {
                        const uint8_t k = kindAt(sx, sy);
                        clear = k != kRoad && k != kWater && k != kDeepWater;
                    }
                }
                if (clear) {
                    blocks.push_back({square, std::abs(cx - midX) * 5 + std::abs(cy - midY) * 3});
                }
            }
        }
    }
    std::stable_sort(blocks.begin(), blocks.end(), [](const SBlock& a, const SBlock& b) { return a.nDistance < b.nDistance; });
    std::vector<SArrRecord> records;
    for (int32_t slot = 0; slot < kCityHouseSlots && static_cast<size_t>(slot) < blocks.size(); ++slot) {
        const CNPOINT square = blocks[static_cast<size_t>(slot)].square;
        for (int32_t k = 0; k < kCityRecordsPerSlot; ++k) {
            records.push_back({kHouseRecordKind, square, ptCityLayout(square), CNPOINT(kW, kH), kCitySitePart, 0});
        }
    }
    return records;
}

std::vector<SContentResource> SampleCityHouseResources()
{
    std::vector<SContentResource> resources;
    const auto add = [&resources](const SG1TKnownRow& row) {
        if (row.uiGroup == kColourGroup || row.uiGroup == kDepthGroup) {
            resources.push_back({row.uiArchiveId, BuildLzpArchive(BuildCityHousePictureArchive(
                                                      row.uiLastPart - row.uiFirstPart + 1, row.uiGroup == kDepthGroup))});
        }
    };
    // The colour group is a named row of the program's table, the depth group a derived one.
    std::for_each(std::begin(kG1TNamedRows), std::end(kG1TNamedRows), add);
    std::for_each(std::begin(kG1TLoadedDerivedRows), std::end(kG1TLoadedDerivedRows), add);
    return resources;
}

}  // namespace content_builder

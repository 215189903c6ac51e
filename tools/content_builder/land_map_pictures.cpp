// The country drawn for a person: the land made by rule around the cities' places, its territories,
// roads and names, and the map parts cut from it (land_map_pictures.h).
#include "content_builder/land_map_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "content_builder/full_realm.h"
#include "content_builder/player_parts.h"
#include "events/event_map_layout.h"
#include "font_builder/text_lettering.h"
#include "gamedata/realm/city.h"
#include "strategy/screen/force_map_layout.h"
#include "strategy/screen/middle_map_layout.h"
#include "ui/panes/di_minimap_layout.h"
#include "ui/framework/parts_mgr_rows.h"
#include "ui/widgets/layout_constants.h"

namespace content_builder {

namespace land_map_cpp {

constexpr int32_t kCities = kLandCityNum;
constexpr int32_t kSmallMapLandWidth = 308;
constexpr int32_t kSmallMapLandHeight = 400;

// The map parts.
constexpr int32_t kCountryMapPart = 4943;
constexpr int32_t kFirstPiecePart = 4975;
constexpr int32_t kMiddleBackgroundPart = 1130;
constexpr int32_t kFirstAreaPart = 1131;
// The force map's icons by level: colour layer p (p + 1 focused) from 4954, picture from 4962.
constexpr int32_t kFirstColourLayerPart = 4954;
constexpr int32_t kFirstIconPart = 4962;
constexpr int32_t kLastIconPart = 4969;
// The middle map's icons by level: 4865, 4868, 4871, 4874, each with its focused picture after it.
// The force map's idle-officer badge and its two flags (a district's, a sovereign city's, the latter
// tinted by the relation's colour).
constexpr int32_t kIdleBadgePart = 4952;
constexpr int32_t kDistrictFlagPart = 4970;
constexpr int32_t kSovereignFlagPart = 4971;
constexpr int32_t kFirstMiddleIconPart = 4865;
constexpr int32_t kLastMiddleIconPart = 4875;
// The information panes' small city map and the dot it lays over each city, tinted by the owner's
// colour.
constexpr int32_t kMinimapPart = 1171;
constexpr int32_t kMinimapDotPart = 1172;
// How far round its dot a city's land reaches on the small map: the dots stand 10 to 25 apart, so
// that neighbours' lands meet and the realm reads as one land.
constexpr int32_t kMinimapCityReach = 20;
// The event map's masks, one a city over its area: its group's parts from the sixth on.
constexpr int32_t kEventMapGroup = 137;
constexpr int32_t nFirstEventMaskPart()
{
    for (const SG1TKnownRow& row : kG1TNamedRows) {
        if (row.uiGroup == kEventMapGroup) {
            return static_cast<int32_t>(row.uiFirstPart) + 5;
        }
    }
    return -1;
}
constexpr int32_t kFirstEventMaskPart = nFirstEventMaskPart();
static_assert(kFirstEventMaskPart > 0);

// The city record's types are 0 large, 1 agricultural, 2 commercial, 3 academic, 4 normal and 5
// medical (the city panel's kind marks show them so): the large cities are drawn as walled castles,
// larger and with larger names, the others as towns.
constexpr int32_t kLargeCityType = 0;
bool isCastleType(int32_t type) { return type == kLargeCityType; }

// Colours of the land.
constexpr SPartColour kDeepSea{38, 72, 118, 255};
constexpr SPartColour kShallowSea{66, 112, 156, 255};
constexpr SPartColour kSurf{196, 214, 222, 255};
constexpr SPartColour kBeach{214, 200, 150, 255};
constexpr SPartColour kLowland{112, 158, 82, 255};
constexpr SPartColour kPlain{136, 166, 90, 255};
constexpr SPartColour kHill{150, 150, 96, 255};
constexpr SPartColour kHighland{140, 122, 92, 255};
constexpr SPartColour kPeakLight{206, 194, 172, 255};
constexpr SPartColour kPeakDark{104, 88, 72, 255};
constexpr SPartColour kPeakLine{70, 58, 46, 255};
constexpr SPartColour kSnow{244, 244, 246, 255};
constexpr SPartColour kRiver{58, 118, 188, 255};
constexpr SPartColour kRoad = kLandRoadColour;
constexpr SPartColour kRoadEdge{214, 190, 140, 255};
constexpr SPartColour kSeaRoute = kLandSeaRouteColour;
constexpr SPartColour kTownGround{214, 196, 150, 255};
constexpr SPartColour kWallStone{150, 146, 140, 255};
constexpr SPartColour kWallLine{60, 56, 52, 255};
constexpr SPartColour kInk{34, 26, 18, 255};
constexpr SPartColour kHalo{252, 246, 228, 255};
constexpr SPartColour kClear{0, 0, 0, 0};
constexpr SPartColour kWhite{255, 255, 255, 255};

SPartColour Mix(const SPartColour& a, const SPartColour& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return SPartColour{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255};
}

// Value noise: a hash of the lattice corners, smoothly interpolated; three octaves summed to about
// -1 to 1.
double Lattice(int32_t x, int32_t y, uint32_t seed)
{
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFu) / 32767.5 - 1.0;
}
double Smooth(double x, double y, uint32_t seed)
{
    const int32_t x0 = static_cast<int32_t>(std::floor(x));
    const int32_t y0 = static_cast<int32_t>(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double top = Lattice(x0, y0, seed) + (Lattice(x0 + 1, y0, seed) - Lattice(x0, y0, seed)) * sx;
    const double bottom = Lattice(x0, y0 + 1, seed) + (Lattice(x0 + 1, y0 + 1, seed) - Lattice(x0, y0 + 1, seed)) * sx;
    return top + (bottom - top) * sy;
}
double Noise(double x, double y, double period, uint32_t seed)
{
    return (Smooth(x / period, y / period, seed) * 0.6 + Smooth(2 * x / period, 2 * y / period, seed + 1) * 0.28 +
            Smooth(4 * x / period, 4 * y / period, seed + 2) * 0.12);
}

// A chamfer distance (3-4, divided by 3) from the pixels where from is set.
std::vector<float> Distance(int32_t w, int32_t h, const std::vector<uint8_t>& from)
{
    constexpr float kFar = 1e9f;
    std::vector<float> d(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < d.size(); ++i) {
        d[i] = from[i] != 0 ? 0.0f : kFar;
    }
    const auto at = [&](int32_t x, int32_t y) -> float& { return d[static_cast<size_t>(y) * w + x]; };
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            float v = at(x, y);
            if (x > 0) v = std::min(v, at(x - 1, y) + 1.0f);
            if (y > 0) v = std::min(v, at(x, y - 1) + 1.0f);
            if (x > 0 && y > 0) v = std::min(v, at(x - 1, y - 1) + 1.3333f);
            if (x < w - 1 && y > 0) v = std::min(v, at(x + 1, y - 1) + 1.3333f);
            at(x, y) = v;
        }
    }
    for (int32_t y = h - 1; y >= 0; --y) {
        for (int32_t x = w - 1; x >= 0; --x) {
            float v = at(x, y);
            if (x < w - 1) v = std::min(v, at(x + 1, y) + 1.0f);
            if (y < h - 1) v = std::min(v, at(x, y + 1) + 1.0f);
            if (x < w - 1 && y < h - 1) v = std::min(v, at(x + 1, y + 1) + 1.3333f);
            if (x > 0 && y < h - 1) v = std::min(v, at(x - 1, y + 1) + 1.3333f);
            at(x, y) = v;
        }
    }
    return d;
}

// A link of the city graph (lower city first), drawn as a road.
struct SLandLink {
    int32_t nFrom;
    int32_t nTo;
};

// The realm's cities as the base scenario holds them.
struct SRealmCity {
    std::string strName;  // Shift-JIS
    int32_t nType = 0;
    int32_t nProvince = 0;
};
struct SRealm {
    std::array<SRealmCity, kCities> cities;
    std::vector<SLandLink> links;
};
SRealm ReadRealm()
{
    SRealm realm;
    const CScenarioBuilder scenario = MakeFullRealmScenario0();
    for (int32_t c = 0; c < kCities; ++c) {
        const SCitySaveData r = scenario.GetRecord<SCitySaveData>(DATA_KIND_CITY, static_cast<uint32_t>(c));
        const uint8_t* name = r.pbyGet<SCitySaveData::kName>();
        const size_t length = SCitySaveData::kName.uiLength;
        realm.cities[c].strName.assign(reinterpret_cast<const char*>(name),
                                       std::find(name, name + length, uint8_t{0}) - name);
        realm.cities[c].nType = r.nGet<SCitySaveData::kType>();
        realm.cities[c].nProvince = r.nGet<SCitySaveData::kProvince>();
        for (uint32_t i = 0; i < SCitySaveData::kNearby.uiCount; ++i) {
            const int32_t n = r.nGetAt<SCitySaveData::kNearby>(i);
            if (n > c && n < kCities) {
                realm.links.push_back({c, n});
            }
        }
    }
    return realm;
}
const SRealm& Realm()
{
    static const SRealm realm = ReadRealm();
    return realm;
}

// What keeps a name's place clear on a map: the box around each city's place that its icon (and on
// the force map its soldier plate and flag) covers, and the places a name may take around it.
struct SMapStyle {
    double dScale;         // feature sizes, 1 at the force map's reference frame
    int32_t nNameCell;     // the letter height of a name (a capital's two pixels more)
    CREGION rgIconClear;   // relative to the city's place
    int32_t nNameGap;      // between the clear box and a name
    int32_t nKeepLand;     // radius around a city's place that stays land
    uint32_t uiSeed;
    // The cities' marks, names and roads (a map whose screen puts its own points and names on it
    // has none: its places are not the marks').
    bool bCities = true;
    // Whether a city's area holds only the ellipse its rectangle bounds (a map whose areas are drawn
    // round the cities' places, so that its coast does not follow their rectangles).
    bool bRoundAreas = false;
};

struct SBox {
    int32_t x0, y0, x1, y1;  // x1, y1 exclusive
    int32_t nArea() const { return std::max(0, x1 - x0) * std::max(0, y1 - y0); }
};
int32_t nOverlap(const SBox& a, const SBox& b)
{
    return SBox{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)}.nArea();
}

class CLandPainter {
public:
    CLandPainter(SLandPicture& picture, const SMapStyle& style) : m_Pic(picture), m_Style(style)
    {
        const size_t n = static_cast<size_t>(m_Pic.nWidth) * m_Pic.nHeight;
        m_Pic.pixels.assign(n, kDeepSea);
        m_Pic.owner.assign(n, -1);
        m_Pic.road.assign(n, 0);
        m_Land.assign(n, 0);
    }

    void Paint()
    {
        Territories();
        Coast();
        Terrain();
        Mountains();
        Rivers();
        if (m_Style.bCities) {
            Marks();
            Roads();
            Names();
        }
    }

private:
    size_t at(int32_t x, int32_t y) const { return static_cast<size_t>(y) * m_Pic.nWidth + x; }
    bool isInside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < m_Pic.nWidth && y < m_Pic.nHeight; }
    double s() const { return m_Style.dScale; }
    static bool isInEllipse(int32_t x, int32_t y, const CREGION& a)
    {
        const double dx = (x + 0.5 - a.x - a.width / 2.0) / (a.width / 2.0);
        const double dy = (y + 0.5 - a.y - a.height / 2.0) / (a.height / 2.0);
        return dx * dx + dy * dy <= 1.0;
    }

    // Each pixel of some city's area goes to the nearest city (by a slightly wavy distance) among
    // those whose area holds it; a city's own place and its near ring are always its own.
    void Territories()
    {
        for (int32_t y = 0; y < m_Pic.nHeight; ++y) {
            for (int32_t x = 0; x < m_Pic.nWidth; ++x) {
                double best = 1e18;
                int32_t owner = -1;
                for (int32_t c = 0; c < kCities; ++c) {
                    const CREGION& a = m_Pic.argArea[c];
                    if (x < a.x || y < a.y || x >= a.x + a.width || y >= a.y + a.height ||
                        (m_Style.bRoundAreas && !isInEllipse(x, y, a))) {
                        continue;
                    }
                    const double dx = x - m_Pic.aptCity[c].x;
                    const double dy = y - m_Pic.aptCity[c].y;
                    double d = std::sqrt(dx * dx + dy * dy);
                    if (d < m_Style.nKeepLand) {
                        d -= 1e6;
                    }
                    d += Noise(x, y, 22 * s(), m_Style.uiSeed + 11) * 7 * s();
                    if (d < best) {
                        best = d;
                        owner = c;
                    }
                }
                m_Pic.owner[at(x, y)] = static_cast<int8_t>(owner);
            }
        }
    }

    // The land: the cities' areas worn by a ragged coast (and grown a little where they leave narrow
    // gaps); what the sea takes belongs to no city.
    void Coast()
    {
        const int32_t w = m_Pic.nWidth;
        const int32_t h = m_Pic.nHeight;
        std::vector<uint8_t> in(m_Pic.owner.size());
        for (size_t i = 0; i < in.size(); ++i) {
            in[i] = m_Pic.owner[i] >= 0 ? 1 : 0;
        }
        // Closed over narrow gaps, then opened: the corners of the areas rounded into capes and bays.
        const std::vector<float> toInside = Distance(w, h, in);
        std::vector<uint8_t> outsideClosed(in.size());
        for (size_t i = 0; i < in.size(); ++i) {
            outsideClosed[i] = toInside[i] < 14 * s() ? 0 : 1;
        }
        const std::vector<float> toOutsideClosed = Distance(w, h, outsideClosed);
        std::vector<uint8_t> core(in.size());
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                const size_t i = at(x, y);
                core[i] = toOutsideClosed[i] > (24 + Noise(x, y, 36 * s(), m_Style.uiSeed + 3) * 10) * s() ? 1 : 0;
            }
        }
        const std::vector<float> toCore = Distance(w, h, core);
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                const size_t i = at(x, y);
                const double n = Noise(x, y, 18 * s(), m_Style.uiSeed + 4);
                bool land = toCore[i] < (20 + n * 7) * s() && toInside[i] < (4 + n * 4) * s();
                for (int32_t c = 0; c < kCities && !land; ++c) {
                    const int32_t dx = x - m_Pic.aptCity[c].x;
                    const int32_t dy = y - m_Pic.aptCity[c].y;
                    land = dx * dx + dy * dy <= m_Style.nKeepLand * m_Style.nKeepLand && in[i] != 0;
                }
                m_Land[i] = land ? 1 : 0;
                if (!land) {
                    m_Pic.owner[i] = -1;
                }
            }
        }
        std::vector<uint8_t> sea(m_Land.size());
        for (size_t i = 0; i < sea.size(); ++i) {
            sea[i] = 1 - m_Land[i];
        }
        m_ToSea = Distance(w, h, sea);
        m_ToLand = Distance(w, h, m_Land);
        std::vector<uint8_t> places(m_Land.size(), 0);
        for (int32_t c = 0; c < kCities; ++c) {
            places[at(m_Pic.aptCity[c].x, m_Pic.aptCity[c].y)] = 1;
        }
        m_ToCity = Distance(w, h, places);
        m_Height.assign(m_Land.size(), 0.0);
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                const size_t i = at(x, y);
                m_Height[i] = std::min<double>(m_ToSea[i] * 0.9, m_ToCity[i]) / s() +
                              Noise(x, y, 30 * s(), m_Style.uiSeed + 5) * 10;
            }
        }
    }

    // The ground by height: lowland by the sea and the cities, plains, hills and highland; the sea
    // shallow by the coast with a line of surf, a beach along the shore.
    void Terrain()
    {
        for (int32_t y = 0; y < m_Pic.nHeight; ++y) {
            for (int32_t x = 0; x < m_Pic.nWidth; ++x) {
                const size_t i = at(x, y);
                const double grain = Noise(x, y, 9 * s(), m_Style.uiSeed + 7) * 0.08;
                if (m_Land[i] == 0) {
                    const double d = m_ToLand[i] / s();
                    m_Pic.pixels[i] = d < 1.5 ? kSurf : Mix(kShallowSea, kDeepSea, (d - 1.5) / 18 + grain);
                    continue;
                }
                const double sea = m_ToSea[i] / s();
                const double e = m_Height[i];
                const double range = isRange(x, y) ? 1.0 : 0.55;
                const double r = e * range;
                SPartColour ground = r < 16 ? Mix(kLowland, kPlain, r / 16 + grain)
                                   : r < 28 ? Mix(kPlain, kHill, (r - 16) / 12 + grain)
                                            : Mix(kHill, kHighland, (r - 28) / 10 + grain);
                if (sea < 2.5) {
                    ground = kBeach;
                }
                m_Pic.pixels[i] = ground;
            }
        }
    }

    void Put(int32_t x, int32_t y, const SPartColour& colour)
    {
        if (isInside(x, y)) {
            m_Pic.pixels[at(x, y)] = colour;
        }
    }
    void Disc(double cx, double cy, double r, const SPartColour& colour)
    {
        for (int32_t y = static_cast<int32_t>(std::floor(cy - r)); y <= static_cast<int32_t>(std::ceil(cy + r)); ++y) {
            for (int32_t x = static_cast<int32_t>(std::floor(cx - r)); x <= static_cast<int32_t>(std::ceil(cx + r)); ++x) {
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) {
                    Put(x, y, colour);
                }
            }
        }
    }
    bool isNearCity(int32_t x, int32_t y, double r) const { return m_ToCity[at(x, y)] < r; }
    bool isNearRoad(int32_t x, int32_t y, double r) const
    {
        for (const SLandLink& link : Realm().links) {
            const CNPOINT a = m_Pic.aptCity[link.nFrom];
            const CNPOINT b = m_Pic.aptCity[link.nTo];
            const double vx = b.x - a.x;
            const double vy = b.y - a.y;
            const double len2 = vx * vx + vy * vy;
            const double t = len2 > 0 ? std::clamp(((x - a.x) * vx + (y - a.y) * vy) / len2, 0.0, 1.0) : 0.0;
            const double dx = a.x + t * vx - x;
            const double dy = a.y + t * vy - y;
            if (dx * dx + dy * dy < r * r) {
                return true;
            }
        }
        return false;
    }

    // Peaks on a jittered grid where the land rises highest, away from the cities and the roads: a
    // lit and a shaded face, snow on the highest.
    void Mountains()
    {
        const double step = 12 * s();
        for (double gy = step / 2; gy < m_Pic.nHeight; gy += step * 0.8) {
            for (double gx = step / 2; gx < m_Pic.nWidth; gx += step) {
                const int32_t x = static_cast<int32_t>(gx + Noise(gx, gy, 5, m_Style.uiSeed + 21) * step * 0.5);
                const int32_t y = static_cast<int32_t>(gy + Noise(gx, gy, 5, m_Style.uiSeed + 23) * step * 0.4);
                if (!isInside(x, y) || m_Land[at(x, y)] == 0 || m_Height[at(x, y)] < 26 || !isRange(x, y) ||
                    m_ToSea[at(x, y)] < 8 * s() || isNearCity(x, y, 22 * s()) || isNearRoad(x, y, 8 * s())) {
                    continue;
                }
                Peak(x, y, m_Height[at(x, y)] > 38);
            }
        }
    }
    // The mountains stand in ranges: bands where a slow noise crosses its middle.
    bool isRange(int32_t x, int32_t y) const { return std::abs(Noise(x, y, 90 * s(), m_Style.uiSeed + 41)) < 0.13; }
    void Peak(int32_t px, int32_t py, bool snow)
    {
        const double half = 7 * s();
        const double tall = 9 * s();
        for (int32_t y = static_cast<int32_t>(py - tall); y <= py; ++y) {
            const double t = (y - (py - tall)) / tall;  // 0 at the top, 1 at the foot
            const double reach = half * t;
            for (int32_t x = static_cast<int32_t>(px - reach); x <= static_cast<int32_t>(px + reach); ++x) {
                const bool edge = x <= px - reach + 1 || x >= px + reach - 1 || y == py;
                const bool lit = x < px + (py - y) * 0.15;
                SPartColour colour = edge ? kPeakLine : (lit ? kPeakLight : kPeakDark);
                if (snow && !edge && t < 0.35) {
                    colour = lit ? kSnow : Mix(kSnow, kPeakDark, 0.35);
                }
                Put(x, y, colour);
            }
        }
    }

    // Rivers: from the highest ground, well apart, each step down to the neighbour nearest the sea
    // (a little wandering), until it reaches the sea; wider towards the mouth.
    void Rivers()
    {
        std::vector<std::pair<double, size_t>> tops;
        for (int32_t y = 0; y < m_Pic.nHeight; y += 3) {
            for (int32_t x = 0; x < m_Pic.nWidth; x += 3) {
                const size_t i = at(x, y);
                if (m_Land[i] != 0 && m_Height[i] > 26 && isRange(x, y) && !isNearCity(x, y, 18 * s())) {
                    tops.push_back({m_Height[i], i});
                }
            }
        }
        std::sort(tops.begin(), tops.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<CNPOINT> sources;
        for (const auto& [height, i] : tops) {
            const CNPOINT p(static_cast<int32_t>(i % m_Pic.nWidth), static_cast<int32_t>(i / m_Pic.nWidth));
            const bool apart = std::all_of(sources.begin(), sources.end(), [&](const CNPOINT& q) {
                return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) > 90 * s() * 90 * s();
            });
            if (apart) {
                sources.push_back(p);
            }
            if (sources.size() >= 9) {
                break;
            }
        }
        for (const CNPOINT& source : sources) {
            std::vector<CNPOINT> course{source};
            CNPOINT p = source;
            while (m_Land[at(p.x, p.y)] != 0 && course.size() < 4000) {
                CNPOINT next = p;
                double best = m_ToSea[at(p.x, p.y)];
                for (int32_t dy = -1; dy <= 1; ++dy) {
                    for (int32_t dx = -1; dx <= 1; ++dx) {
                        const int32_t nx = p.x + dx;
                        const int32_t ny = p.y + dy;
                        if ((dx == 0 && dy == 0) || !isInside(nx, ny) || m_ToSea[at(nx, ny)] >= m_ToSea[at(p.x, p.y)]) {
                            continue;
                        }
                        const double score = m_ToSea[at(nx, ny)] + Noise(nx, ny, 14 * s(), m_Style.uiSeed + 31) * 1.6;
                        if (score < best || next == p) {
                            best = score;
                            next = CNPOINT(nx, ny);
                        }
                    }
                }
                if (next == p) {
                    break;
                }
                p = next;
                course.push_back(p);
            }
            for (size_t k = 0; k < course.size(); ++k) {
                const double width = (1.0 + 1.4 * k / std::max<size_t>(course.size(), 1)) * s();
                Disc(course[k].x, course[k].y, width, kRiver);
            }
        }
    }

    // The roads: a straight road along every link of the city graph over the land, light edged; a
    // dashed sea route where a link crosses the water.
    void Roads()
    {
        const double width = 1.6 * s();
        for (int32_t pass = 0; pass < 2; ++pass) {
            for (const SLandLink& link : Realm().links) {
                const CNPOINT a = m_Pic.aptCity[link.nFrom];
                const CNPOINT b = m_Pic.aptCity[link.nTo];
                const double length = std::hypot(b.x - a.x, b.y - a.y);
                for (double t = 0; t <= length; t += 0.5) {
                    const double x = a.x + (b.x - a.x) * t / length;
                    const double y = a.y + (b.y - a.y) * t / length;
                    const int32_t ix = static_cast<int32_t>(std::lround(x));
                    const int32_t iy = static_cast<int32_t>(std::lround(y));
                    if (!isInside(ix, iy)) {
                        continue;
                    }
                    const bool land = m_Land[at(ix, iy)] != 0;
                    if (pass == 0) {
                        if (land) {
                            Disc(x, y, width + 1.2, kRoadEdge);
                        }
                        continue;
                    }
                    const bool dash = std::fmod(t, 8 * s()) < 5 * s();
                    if (land || dash) {
                        Disc(x, y, land ? width : width * 0.8, land ? kRoad : kSeaRoute);
                        MarkRoad(x, y, width);
                    }
                }
            }
        }
    }
    void MarkRoad(double cx, double cy, double r)
    {
        for (int32_t y = static_cast<int32_t>(std::floor(cy - r)); y <= static_cast<int32_t>(std::ceil(cy + r)); ++y) {
            for (int32_t x = static_cast<int32_t>(std::floor(cx - r)); x <= static_cast<int32_t>(std::ceil(cx + r)); ++x) {
                if (isInside(x, y) && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) {
                    m_Pic.road[at(x, y)] = 1;
                }
            }
        }
    }

    // Each city's ground under its icon: a walled square of stone for a castle, a round town ground
    // for a town; a capital's larger. The roads run on through it.
    void Marks()
    {
        for (int32_t c = 0; c < kCities; ++c) {
            const SRealmCity& city = Realm().cities[c];
            const CNPOINT p = m_Pic.aptCity[c];
            const double grow = city.nType == kLargeCityType ? 1.2 : 1.0;
            if (isCastleType(city.nType)) {
                const int32_t r = static_cast<int32_t>(std::lround(15 * s() * grow));
                for (int32_t y = -r; y <= r; ++y) {
                    for (int32_t x = -r; x <= r; ++x) {
                        const bool line = std::abs(x) == r || std::abs(y) == r;
                        const bool wall = std::abs(x) >= r - 2 * s() || std::abs(y) >= r - 2 * s();
                        Put(p.x + x, p.y + y, line ? kWallLine : (wall ? kWallStone : kTownGround));
                    }
                }
            } else {
                Disc(p.x, p.y, 14 * s() * grow, kWallLine);
                Disc(p.x, p.y, 13 * s() * grow, kTownGround);
            }
        }
    }

    // The names: each city's lettered beside its icon, at the first place around it (below, above,
    // right, left) that covers the least of the other cities' icons and names and of the picture's
    // edge; dark letters on a light halo.
    void Names()
    {
        font_builder::IGlyphPainter* painter = pcPlayerLetterPainter();
        if (painter == nullptr) {
            return;
        }
        std::vector<SBox> taken;
        for (int32_t c = 0; c < kCities; ++c) {
            const CNPOINT p = m_Pic.aptCity[c];
            const CREGION& k = m_Style.rgIconClear;
            taken.push_back({p.x + k.x, p.y + k.y, p.x + k.x + k.width, p.y + k.y + k.height});
        }
        for (int32_t c = 0; c < kCities; ++c) {
            const SRealmCity& city = Realm().cities[c];
            const int32_t cell = m_Style.nNameCell + (city.nType == kLargeCityType ? 2 : 0);
            const int32_t w = font_builder::nLetteredWidth(city.strName, cell) + 4;
            const int32_t h = cell + 4;
            const CNPOINT p = m_Pic.aptCity[c];
            const CREGION& k = m_Style.rgIconClear;
            const int32_t gap = m_Style.nNameGap;
            const SBox around[] = {
                {p.x - w / 2, p.y + k.y + k.height + gap, 0, 0},
                {p.x - w / 2, p.y + k.y - gap - h, 0, 0},
                {p.x + k.x + k.width + gap, p.y - h / 2, 0, 0},
                {p.x + k.x - gap - w, p.y - h / 2, 0, 0},
            };
            SBox best{};
            int64_t bestCost = INT64_MAX;
            for (SBox box : around) {
                box.x1 = box.x0 + w;
                box.y1 = box.y0 + h;
                int64_t cost = 0;
                for (size_t t = 0; t < taken.size(); ++t) {
                    if (t != static_cast<size_t>(c)) {
                        cost += nOverlap(box, taken[t]);
                    }
                }
                cost += static_cast<int64_t>(box.nArea() - nOverlap(box, {0, 0, m_Pic.nWidth, m_Pic.nHeight})) * 4;
                if (cost < bestCost) {
                    bestCost = cost;
                    best = box;
                }
            }
            taken.push_back(best);
            Letter(*painter, city.strName, cell, best);
        }
    }
    void Letter(font_builder::IGlyphPainter& painter, const std::string& name, int32_t cell, const SBox& box)
    {
        const int32_t w = box.x1 - box.x0;
        const int32_t h = box.y1 - box.y0;
        std::vector<uint8_t> ink(static_cast<size_t>(w) * h, 0);
        font_builder::LetterLine(painter, name, cell, w, h, ink.data());
        const auto inkAt = [&](int32_t x, int32_t y) -> int32_t {
            return x >= 0 && y >= 0 && x < w && y < h ? ink[static_cast<size_t>(y) * w + x] : 0;
        };
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                int32_t halo = 0;
                for (int32_t dy = -2; dy <= 2; ++dy) {
                    for (int32_t dx = -2; dx <= 2; ++dx) {
                        if (dx * dx + dy * dy <= 5) {
                            halo = std::max(halo, inkAt(x + dx, y + dy));
                        }
                    }
                }
                const int32_t px = box.x0 + x;
                const int32_t py = box.y0 + y;
                if (!isInside(px, py) || halo == 0) {
                    continue;
                }
                SPartColour& pixel = m_Pic.pixels[at(px, py)];
                pixel = Mix(pixel, kHalo, std::min(1.0, halo / 160.0) * 0.85);
                pixel = Mix(pixel, kInk, inkAt(x, y) / 255.0);
            }
        }
    }

    SLandPicture& m_Pic;
    SMapStyle m_Style;
    std::vector<uint8_t> m_Land;
    std::vector<float> m_ToSea;
    std::vector<float> m_ToLand;
    std::vector<float> m_ToCity;
    std::vector<double> m_Height;
};

// The force map's reference frame with each city's area and place, not yet drawn.
SLandPicture ForceMapFrame()
{
    SLandPicture picture;
    picture.nWidth = kForceMapReferenceWidth;
    picture.nHeight = kForceMapReferenceHeight;
    for (int32_t c = 0; c < kCities; ++c) {
        const SForceMapCityLayout& l = kForceMapCityLayout[c];
        picture.argArea[c] = CREGION(l.x, l.y, l.w, l.h);
        picture.aptCity[c] = CNPOINT(l.ax, l.ay);
    }
    return picture;
}

SLandPicture MakeForceMapLand()
{
    SLandPicture picture = ForceMapFrame();
    // The icon (24 x 24 about the anchor) and the soldier plate below it keep their place clear.
    const SMapStyle style{1.0, 14, CREGION(-13, -13, 38, 37), 1, 16, 0x51u};
    CLandPainter(picture, style).Paint();
    return picture;
}

SLandPicture MakeMiddleMapLand()
{
    SLandPicture picture;
    picture.nWidth = 656;
    picture.nHeight = 428;
    for (int32_t c = 0; c < kCities; ++c) {
        picture.argArea[c] = kMiddleMapCityLayout[c].rgArea;
        picture.aptCity[c] = kMiddleMapCityLayout[c].ptCity;
    }
    // The icon (12 x 12 about the city's place) and the selection marker over it.
    const SMapStyle style{0.62, 12, CREGION(-8, -8, 16, 16), 1, 9, 0x51u};
    CLandPainter(picture, style).Paint();
    return picture;
}

// The force map's country at its reference frame without the cities' marks, names and roads: the
// campaign's stage map, whose screen lays its own stages and roads over it.
SLandPicture MakeBareCountryLand()
{
    SLandPicture picture = ForceMapFrame();
    SMapStyle style{1.0, 14, CREGION(-6, -6, 12, 12), 1, 12, 0x51u};
    style.bCities = false;
    CLandPainter(picture, style).Paint();
    return picture;
}

// The event map at its 1,280 x 720: each city's place the middle of its area; no marks, names or
// roads, as the event's screen puts its own points and names on it.
SLandPicture MakeEventMapLand()
{
    SLandPicture picture;
    picture.nWidth = kEvMapWidth;
    picture.nHeight = kEvMapHeight;
    for (int32_t c = 0; c < kCities; ++c) {
        const CREGION& a = kEvMapCityArea[c];
        picture.argArea[c] = a;
        picture.aptCity[c] = CNPOINT(a.x + a.width / 2, a.y + a.height / 2);
    }
    SMapStyle style{1.0, 14, CREGION(-6, -6, 12, 12), 1, 12, 0x57u};
    style.bCities = false;
    CLandPainter(picture, style).Paint();
    return picture;
}

// The small country map: the picker's and the start-up map's layout, the features at half the force
// map's.
SLandPicture MakeSmallMapLand()
{
    SLandPicture picture;
    picture.nWidth = kSmallMapLandWidth;
    picture.nHeight = kSmallMapLandHeight;
    for (int32_t c = 0; c < kCities; ++c) {
        picture.argArea[c] = layout::rgGetCountry(c);
        picture.aptCity[c] = layout::ptGetCity(c);
    }
    SMapStyle style{0.55, 8, CREGION(-4, -4, 8, 8), 1, 6, 0x5Bu};
    style.bCities = false;
    CLandPainter(picture, style).Paint();
    return picture;
}

// The information panes' small city map: the whole realm at 206 x 172, each city's place the middle
// of its dot and its area the disc round it; no marks, names or roads (the dots stand for the cities).
SLandPicture MakeMinimapLand()
{
    SLandPicture picture;
    picture.nWidth = kMinimapWidth;
    picture.nHeight = kMinimapHeight;
    for (int32_t c = 0; c < kCities; ++c) {
        const CNPOINT p(kaMinimapDot[c].x + kMinimapDotSide / 2, kaMinimapDot[c].y + kMinimapDotSide / 2);
        picture.argArea[c] = CREGION(p.x - kMinimapCityReach, p.y - kMinimapCityReach, 2 * kMinimapCityReach,
                                     2 * kMinimapCityReach);
        picture.aptCity[c] = p;
    }
    SMapStyle style{0.45, 6, CREGION(-3, -3, 6, 6), 1, 5, 0x5Du};
    style.bCities = false;
    style.bRoundAreas = true;
    CLandPainter(picture, style).Paint();
    return picture;
}

// The small map's city dot: a white disc the view tints with the owner's colour, in a dark ring that
// keeps it apart from the land round it; see-through at the corners.
SPartColour MinimapDotPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const double r = std::min(size.uiWidth, size.uiHeight) / 2.0;
    const double dx = x + 0.5 - size.uiWidth / 2.0;
    const double dy = y + 0.5 - size.uiHeight / 2.0;
    const double d = std::sqrt(dx * dx + dy * dy);
    return d <= r - 1.4 ? kWhite : d <= r ? SPartColour{34, 26, 18, 235} : kClear;
}

// A territory pixel: the city's own land white (tinted by the owner's colour when drawn), faint
// inside so that the land shows, strong along its border with a dark outer line; clear elsewhere.
SPartColour TerritoryPixel(const SLandPicture& land, int32_t city, const SIdCodedPartSize& size, int32_t x, int32_t y,
                           uint8_t inside = 84)
{
    const CREGION& area = land.argArea[city];
    const int32_t px = area.x + x * area.width / std::max<int32_t>(size.uiWidth, 1);
    const int32_t py = area.y + y * area.height / std::max<int32_t>(size.uiHeight, 1);
    const auto ownerAt = [&](int32_t ax, int32_t ay) -> int32_t {
        return ax >= 0 && ay >= 0 && ax < land.nWidth && ay < land.nHeight
                   ? land.owner[static_cast<size_t>(ay) * land.nWidth + ax]
                   : -1;
    };
    if (ownerAt(px, py) != city) {
        return kClear;
    }
    int32_t border = 99;
    for (int32_t dy = -3; dy <= 3; ++dy) {
        for (int32_t dx = -3; dx <= 3; ++dx) {
            if (ownerAt(px + dx, py + dy) != city) {
                border = std::min(border, std::max(std::abs(dx), std::abs(dy)));
            }
        }
    }
    if (border <= 1) {
        return SPartColour{70, 70, 70, 230};
    }
    if (border <= 3) {
        return SPartColour{255, 255, 255, 200};
    }
    return SPartColour{255, 255, 255, inside};
}

SPartColour PicturePixel(const SLandPicture& land, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t px = x * land.nWidth / std::max<int32_t>(size.uiWidth, 1);
    const int32_t py = y * land.nHeight / std::max<int32_t>(size.uiHeight, 1);
    return land.pixels[static_cast<size_t>(std::clamp(py, 0, land.nHeight - 1)) * land.nWidth +
                       std::clamp(px, 0, land.nWidth - 1)];
}

// The city icons, by development level 1 to 4, drawn on a 24 x 24 grid and scaled to the part: a
// village of two houses, a town of three behind a fence, a castle with a tower, a great castle with
// a two-roofed keep. The colour layer holds the roofs and banner (white, tinted by the owner's light
// colour; outlined in gold when focused), the picture the walls, fences and ground.
struct SIconShape {
    bool roof;
    SPartColour colour;
};
bool isIn(double x, double y, double x0, double y0, double x1, double y1) { return x >= x0 && x < x1 && y >= y0 && y < y1; }
// A roof: a triangle over [x0, x1) with its top at y0 and its eaves at y1.
bool isRoof(double x, double y, double x0, double y0, double x1, double y1)
{
    if (y < y0 || y >= y1) {
        return false;
    }
    const double half = (x1 - x0) / 2 * (y - y0 + 1) / (y1 - y0);
    const double mid = (x0 + x1) / 2;
    return x >= mid - half && x < mid + half;
}
// What a 24 x 24 icon of a level shows at (x, y): roof (for the colour layer), wall, or nothing.
enum class EIconPixel { NONE, ROOF, WALL, STONE, WOOD, DARK };
EIconPixel IconShape(int32_t level, double x, double y)
{
    switch (level) {
    case 1:
        if (isRoof(x, y, 2, 6, 12, 12) || isRoof(x, y, 11, 9, 21, 15)) return EIconPixel::ROOF;
        if (isIn(x, y, 4, 12, 10, 19) || isIn(x, y, 13, 15, 19, 21)) return isIn(x, y, 6, 15, 8, 19) ? EIconPixel::DARK : EIconPixel::WALL;
        return EIconPixel::NONE;
    case 2:
        if (isRoof(x, y, 1, 5, 10, 10) || isRoof(x, y, 8, 3, 17, 9) || isRoof(x, y, 14, 7, 23, 12)) return EIconPixel::ROOF;
        if (isIn(x, y, 3, 10, 9, 16) || isIn(x, y, 10, 9, 15, 16) || isIn(x, y, 16, 12, 21, 16)) return EIconPixel::WALL;
        if (isIn(x, y, 1, 16, 23, 21) && (static_cast<int32_t>(x) % 3 != 0 || y < 17)) return EIconPixel::WOOD;
        return EIconPixel::NONE;
    case 3:
        if (isRoof(x, y, 6, 1, 18, 7) || isIn(x, y, 2, 7, 5, 10) || isIn(x, y, 19, 7, 22, 10)) return EIconPixel::ROOF;
        if (isIn(x, y, 8, 7, 16, 13)) return isIn(x, y, 11, 9, 13, 11) ? EIconPixel::DARK : EIconPixel::WALL;
        if (isIn(x, y, 1, 13, 23, 22) || isIn(x, y, 2, 10, 5, 13) || isIn(x, y, 19, 10, 22, 13))
            return isIn(x, y, 10, 17, 14, 22) ? EIconPixel::DARK : EIconPixel::STONE;
        return EIconPixel::NONE;
    default:
        if (isRoof(x, y, 7, 0, 17, 5) || isRoof(x, y, 4, 7, 20, 11) || isIn(x, y, 0, 12, 3, 14) || isIn(x, y, 21, 12, 24, 14))
            return EIconPixel::ROOF;
        if (isIn(x, y, 9, 5, 15, 7) || isIn(x, y, 7, 11, 17, 15)) return isIn(x, y, 11, 12, 13, 14) ? EIconPixel::DARK : EIconPixel::WALL;
        if (isIn(x, y, 0, 15, 24, 23) || isIn(x, y, 0, 14, 3, 15) || isIn(x, y, 21, 14, 24, 15))
            return isIn(x, y, 10, 18, 14, 23) ? EIconPixel::DARK : EIconPixel::STONE;
        return EIconPixel::NONE;
    }
}
SPartColour IconPixel(int32_t level, bool colourLayer, bool focused, bool tinted, const SIdCodedPartSize& size,
                      int32_t x, int32_t y)
{
    const auto shape = [&](int32_t ax, int32_t ay) {
        return IconShape(level, (ax + 0.5) * 24.0 / std::max<int32_t>(size.uiWidth, 1),
                         (ay + 0.5) * 24.0 / std::max<int32_t>(size.uiHeight, 1));
    };
    const EIconPixel here = shape(x, y);
    const bool edge = here != EIconPixel::NONE &&
                      (shape(x - 1, y) == EIconPixel::NONE || shape(x + 1, y) == EIconPixel::NONE ||
                       shape(x, y - 1) == EIconPixel::NONE || shape(x, y + 1) == EIconPixel::NONE ||
                       x == 0 || y == 0 || x == size.uiWidth - 1 || y == size.uiHeight - 1);
    if (colourLayer) {
        if (here != EIconPixel::ROOF) {
            return kClear;
        }
        if (edge) {
            return focused ? SPartColour{255, 214, 90, 255} : SPartColour{40, 40, 40, 255};
        }
        return focused ? kWhite : SPartColour{226, 226, 226, 255};
    }
    if (here == EIconPixel::NONE || (here == EIconPixel::ROOF && tinted)) {
        return kClear;
    }
    if (edge) {
        return focused ? SPartColour{120, 80, 10, 255} : SPartColour{36, 30, 26, 255};
    }
    SPartColour colour;
    switch (here) {
    case EIconPixel::ROOF:
        colour = {150, 52, 40, 255};
        break;
    case EIconPixel::WALL:
        colour = {236, 228, 206, 255};
        break;
    case EIconPixel::STONE:
        colour = (y % 4 == 0 || (x + (y / 4) * 3) % 6 == 0) ? SPartColour{112, 108, 104, 255} : kWallStone;
        break;
    case EIconPixel::WOOD:
        colour = {146, 100, 56, 255};
        break;
    default:
        colour = {50, 40, 34, 255};
        break;
    }
    return focused ? Mix(colour, kWhite, 0.25) : colour;
}

// A flag on its pole (12 x 16 as drawn, scaled to the part): a district's cream pennant, a sovereign
// city's white banner for the relation's tint.
SPartColour FlagPixel(bool sovereign, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const double fx = (x + 0.5) * 12.0 / std::max<int32_t>(size.uiWidth, 1);
    const double fy = (y + 0.5) * 16.0 / std::max<int32_t>(size.uiHeight, 1);
    if (fx < 2) {
        return fy < 16 ? SPartColour{60, 40, 24, 255} : kClear;  // the pole
    }
    const double reach = sovereign ? 12 : 12 - std::abs(fy - 5) * 2;
    if (fy < 1 || fy > (sovereign ? 10 : 9) || fx > reach) {
        return kClear;
    }
    const bool edge = fy < 2 || fy > (sovereign ? 9 : 8) || fx > reach - 1;
    return edge ? SPartColour{50, 40, 30, 255} : (sovereign ? kWhite : SPartColour{236, 222, 180, 255});
}

// The idle-officer badge: a gold disc with a dark rim and a light mark.
SPartColour BadgePixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const double r = std::hypot(x + 0.5 - size.uiWidth / 2.0, y + 0.5 - size.uiHeight / 2.0) * 12.0 /
                     std::max<int32_t>(std::min(size.uiWidth, size.uiHeight), 1);
    if (r > 6) {
        return kClear;
    }
    if (r > 4.8) {
        return SPartColour{60, 40, 10, 255};
    }
    const double cx = (x + 0.5) * 12.0 / std::max<int32_t>(size.uiWidth, 1);
    const double cy = (y + 0.5) * 12.0 / std::max<int32_t>(size.uiHeight, 1);
    const bool mark = std::abs(cx - 6) < 1 && (cy < 6.5 || (cy > 7.5 && cy < 9));
    return mark ? SPartColour{255, 250, 230, 255} : SPartColour{222, 170, 50, 255};
}

}  // namespace land_map_cpp

const SLandPicture& ForceMapLand()
{
    static const SLandPicture land = land_map_cpp::MakeForceMapLand();
    return land;
}

const SLandPicture& MiddleMapLand()
{
    static const SLandPicture land = land_map_cpp::MakeMiddleMapLand();
    return land;
}

const SLandPicture& BareCountryLand()
{
    static const SLandPicture land = land_map_cpp::MakeBareCountryLand();
    return land;
}

int32_t nLandCityProvince(int32_t city)
{
    return city >= 0 && city < kLandCityNum ? land_map_cpp::Realm().cities[city].nProvince : -1;
}

const SLandPicture& MinimapLand()
{
    static const SLandPicture land = land_map_cpp::MakeMinimapLand();
    return land;
}

const SLandPicture& SmallMapLand()
{
    static const SLandPicture land = land_map_cpp::MakeSmallMapLand();
    return land;
}

SPartColour TerritoryPiecePixel(const SLandPicture& land, int32_t city, const SIdCodedPartSize& size, int32_t x,
                                int32_t y, uint8_t inside)
{
    return city >= 0 && city < kLandCityNum ? land_map_cpp::TerritoryPixel(land, city, size, x, y, inside)
                                             : SPartColour{0, 0, 0, 0};
}

const SLandPicture& EventMapLand()
{
    static const SLandPicture land = land_map_cpp::MakeEventMapLand();
    return land;
}

bool bIsLandPart(int32_t part)
{
    using namespace land_map_cpp;
    return part == kCountryMapPart || (part >= kFirstPiecePart && part < kFirstPiecePart + land_map_cpp::kCities) ||
           part == kMiddleBackgroundPart || (part >= kFirstAreaPart && part < kFirstAreaPart + land_map_cpp::kCities) ||
           (part >= kFirstColourLayerPart && part <= kLastIconPart) || part == kIdleBadgePart ||
           part == kDistrictFlagPart || part == kSovereignFlagPart || part == kMinimapPart || part == kMinimapDotPart ||
           (part >= kFirstEventMaskPart && part < kFirstEventMaskPart + land_map_cpp::kCities) ||
           (part >= kFirstMiddleIconPart && part <= kLastMiddleIconPart && (part - kFirstMiddleIconPart) % 3 != 2);
}

SPartColour LandPartPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace land_map_cpp;
    if (part == kCountryMapPart) {
        return PicturePixel(ForceMapLand(), size, x, y);
    }
    if (part == kMiddleBackgroundPart) {
        return PicturePixel(MiddleMapLand(), size, x, y);
    }
    if (part == kMinimapPart) {
        return PicturePixel(MinimapLand(), size, x, y);
    }
    if (part == kMinimapDotPart) {
        return MinimapDotPixel(size, x, y);
    }
    if (part >= kFirstPiecePart && part < kFirstPiecePart + land_map_cpp::kCities) {
        return TerritoryPixel(ForceMapLand(), part - kFirstPiecePart, size, x, y);
    }
    if (part >= kFirstAreaPart && part < kFirstAreaPart + land_map_cpp::kCities) {
        return TerritoryPixel(MiddleMapLand(), part - kFirstAreaPart, size, x, y);
    }
    if (part >= kFirstEventMaskPart && part < kFirstEventMaskPart + land_map_cpp::kCities) {
        // Stronger inside than the strategy maps' pieces: the event map shows whose the land is.
        return TerritoryPixel(EventMapLand(), part - kFirstEventMaskPart, size, x, y, 150);
    }
    if (part == kIdleBadgePart) {
        return BadgePixel(size, x, y);
    }
    if (part == kDistrictFlagPart || part == kSovereignFlagPart) {
        return FlagPixel(part == kSovereignFlagPart, size, x, y);
    }
    if (part >= kFirstMiddleIconPart && part <= kLastMiddleIconPart) {
        const int32_t index = part - kFirstMiddleIconPart;
        return IconPixel(index / 3 + 1, false, index % 3 == 1, false, size, x, y);
    }
    if (part >= kFirstIconPart) {
        const int32_t index = part - kFirstIconPart;
        return IconPixel(index / 2 + 1, false, index % 2 == 1, true, size, x, y);
    }
    const int32_t index = part - kFirstColourLayerPart;
    return IconPixel(index / 2 + 1, true, index % 2 == 1, true, size, x, y);
}

SIdCodedPartSize LandPartSize(int32_t part)
{
    using namespace land_map_cpp;
    if (part == kCountryMapPart) {
        return {static_cast<uint16_t>(kForceMapReferenceWidth), static_cast<uint16_t>(kForceMapReferenceHeight)};
    }
    if (part >= kFirstPiecePart && part < kFirstPiecePart + land_map_cpp::kCities) {
        const SForceMapCityLayout& l = kForceMapCityLayout[part - kFirstPiecePart];
        return {static_cast<uint16_t>(l.w), static_cast<uint16_t>(l.h)};
    }
    if (part >= kFirstEventMaskPart && part < kFirstEventMaskPart + land_map_cpp::kCities) {
        const CREGION& a = kEvMapCityArea[part - kFirstEventMaskPart];
        return {static_cast<uint16_t>(a.width), static_cast<uint16_t>(a.height)};
    }
    return {0, 0};
}

}  // namespace content_builder

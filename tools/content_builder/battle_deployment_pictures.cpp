// The player's pictures of the deployment scene: its signs, places, place cursors and row plates.
#include "content_builder/battle_deployment_pictures.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "content_builder/battle_field_marks.h"
#include "content_builder/colour_mix.h"
#include "content_builder/shape_distance.h"

namespace content_builder {

namespace battle_deployment_pictures {

constexpr SPartColour kClear{0, 0, 0, 0};
constexpr SPartColour kOutline{28, 20, 12, 255};
constexpr SPartColour kLight{246, 240, 222, 255};
constexpr SPartColour kGold{232, 190, 92, 255};
constexpr SPartColour kGoldLight{252, 226, 150, 255};
constexpr SPartColour kRefused{150, 150, 150, 255};
// The places' grounds: trodden earth, the stone of a fort.
constexpr SPartColour kEarth{104, 90, 62, 255};
constexpr SPartColour kStone{112, 110, 104, 255};

// What a sign or a place shows.
enum class ELook {
    HEADQUARTERS,
    SPEAR_CAMP,
    HORSE_CAMP,
    BOW_CAMP,
    FORMATION,
    FORT,
};

// A sign: what it shows and its colour column (0 the player's side, 1 the other side, 2 neither).
struct SSign {
    int32_t nPart;
    ELook eLook;
    int32_t nColumn;
};
// The legend shows the first look of a pair for a side that defends the field and the second for one
// that attacks it; the places' pictures pair the same way.
constexpr SSign kaSigns[] = {
    {4584, ELook::FORMATION, 0},   {4585, ELook::FORMATION, 1},   {5957, ELook::SPEAR_CAMP, 0},
    {5958, ELook::SPEAR_CAMP, 1},  {5959, ELook::SPEAR_CAMP, 0},  {5960, ELook::SPEAR_CAMP, 1},
    {5961, ELook::HORSE_CAMP, 0},  {5962, ELook::HORSE_CAMP, 1},  {5963, ELook::HORSE_CAMP, 0},
    {5964, ELook::HORSE_CAMP, 1},  {5965, ELook::BOW_CAMP, 0},    {5966, ELook::BOW_CAMP, 1},
    {5967, ELook::BOW_CAMP, 0},    {5968, ELook::BOW_CAMP, 1},    {5969, ELook::FORMATION, 0},
    {5970, ELook::FORMATION, 1},   {5973, ELook::HEADQUARTERS, 0}, {5974, ELook::HEADQUARTERS, 1},
    {5975, ELook::FORT, 2},
    // The pair between the formation's and the headquarters', which no place takes (the last kind of
    // fort shows its ground itself): that fort's sign by side.
    {5971, ELook::FORT, 0},        {5972, ELook::FORT, 1},
};

// A place's ground or cursor: its look, its colour column, whether it is a cursor (and one over a
// place that cannot take the army), whether something stands on it (the camp's stronger works, an
// army of the arrangement at a fort), and for a headquarters the way its road runs (true: from the
// bottom left to the top right).
struct SPlace {
    int32_t nPart;
    ELook eLook;
    int32_t nColumn;
    bool bCursor;
    bool bRefused;
    bool bManned;
    bool bRising;
};
constexpr SPlace kaPlaces[] = {
    // The headquarters, the player's side's in the two ways the map lays them, then the other side's.
    {5976, ELook::HEADQUARTERS, 0, true, false, false, true},
    {5977, ELook::HEADQUARTERS, 0, false, false, false, true},
    {5978, ELook::HEADQUARTERS, 0, true, true, false, true},
    {5979, ELook::HEADQUARTERS, 1, false, false, false, true},
    {5980, ELook::HEADQUARTERS, 0, true, false, false, false},
    {5981, ELook::HEADQUARTERS, 0, false, false, false, false},
    {5982, ELook::HEADQUARTERS, 0, true, true, false, false},
    {5983, ELook::HEADQUARTERS, 1, false, false, false, false},
    // The other side's headquarters cursors in the two ways, which no place takes (its own grounds
    // serve as its cursors).
    {5984, ELook::HEADQUARTERS, 1, true, false, false, true},
    {5985, ELook::HEADQUARTERS, 1, true, false, false, false},
    // The forts: one of no look of its own, the fort that takes no army (bare, then with an army of
    // the arrangement on it), the forts of the last kind by side, bare and manned.
    {5986, ELook::FORT, 2, false, false, false, false},
    {5987, ELook::FORT, 2, false, false, false, false},
    {5988, ELook::FORT, 1, false, false, false, false},
    {5989, ELook::FORT, 0, false, false, false, false},
    {5990, ELook::FORT, 2, false, false, true, false},
    {5991, ELook::FORT, 1, false, false, true, false},
    {5992, ELook::FORT, 0, false, false, true, false},
    // The strengthening camps: the player's side's cursor, ground and refused cursor, the other
    // side's ground; the same for a camp of stronger works.
    {5993, ELook::SPEAR_CAMP, 0, true, false, false, false},
    {5994, ELook::SPEAR_CAMP, 0, false, false, false, false},
    {5995, ELook::SPEAR_CAMP, 0, true, true, false, false},
    {5996, ELook::SPEAR_CAMP, 1, false, false, false, false},
    {5997, ELook::SPEAR_CAMP, 0, true, false, true, false},
    {5998, ELook::SPEAR_CAMP, 0, false, false, true, false},
    {5999, ELook::SPEAR_CAMP, 0, true, true, true, false},
    {6000, ELook::SPEAR_CAMP, 1, false, false, true, false},
    // The formation.
    {6001, ELook::FORMATION, 0, true, false, false, false},
    {6002, ELook::FORMATION, 0, false, false, false, false},
    {6003, ELook::FORMATION, 0, true, true, false, false},
    {6004, ELook::FORMATION, 1, false, false, false, false},
    // The cursor of a place of no cursor of its own: the fort's square.
    {kDeploymentCursor, ELook::FORT, 0, true, false, false, false},
};

// A pixel's centre.
float fCentre(int32_t v) { return static_cast<float>(v) + 0.5f; }

// The formation's sign: a roundel of the colour with three ranks of three light dots on it.
SPartColour FormationSignPixel(const SPartColour& colour, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const float w = static_cast<float>(size.uiWidth);
    const float h = static_cast<float>(size.uiHeight);
    const float r = std::min(w, h) / 2.0f - 1.5f;
    const float cx = w / 2.0f;
    const float cy = h / 2.0f;
    const float px = fCentre(x);
    const float py = fCentre(y);
    const float roundel = shape::Ellipse(px, py, cx, cy, r, r);
    if (roundel >= -2.0f) {
        return InkedShapePixel(roundel + 1.0f, roundel < -1.0f ? ShadeColour(colour, 40) : colour);
    }
    const float step = r * 0.5f;
    for (int32_t row = -1; row <= 1; ++row) {
        for (int32_t column = -1; column <= 1; ++column) {
            const float dot = std::hypot(px - cx - column * step, py - cy - row * step) - r * 0.16f;
            if (dot < 0.0f) {
                return kLight;
            }
        }
    }
    return ShadeColour(colour, -10);
}

// A place's outline's signed distance at the pixel's centre: inset from the part's sides so that a
// cursor's glow round it stays inside the part.
float fPlaceDistance(ELook look, const SIdCodedPartSize& size, float px, float py)
{
    constexpr float kInset = 5.0f;
    const float cx = static_cast<float>(size.uiWidth) / 2.0f;
    const float cy = static_cast<float>(size.uiHeight) / 2.0f;
    const float hx = cx - kInset;
    const float hy = cy - kInset;
    const float dx = std::fabs(px - cx);
    const float dy = std::fabs(py - cy);
    switch (look) {
    case ELook::HEADQUARTERS:
        // An octagon: a square of walls with its corners cut.
        return std::max({dx - hx, dy - hy, (dx + dy - (hx + hy - 12.0f)) / std::sqrt(2.0f)});
    case ELook::SPEAR_CAMP:
    case ELook::HORSE_CAMP:
    case ELook::BOW_CAMP:
        return shape::Ellipse(px, py, cx, cy, hx, hy);
    case ELook::FORMATION:
        return shape::Box(px, py, cx, cy, hx, hy, 4.0f);
    case ELook::FORT:
        return shape::Box(px, py, cx, cy, hx, hy, 1.0f);
    }
    return 1.0f;
}

// The inside of a place's ground at depth (pixels in from its outline, past its rim).
SPartColour GroundPixel(const SPlace& place, const SIdCodedPartSize& size, float px, float py, float depth)
{
    const float cx = static_cast<float>(size.uiWidth) / 2.0f;
    const float cy = static_cast<float>(size.uiHeight) / 2.0f;
    switch (place.eLook) {
    case ELook::HEADQUARTERS: {
        // The road through the camp the way the headquarters faces, lighter than the earth.
        const float slope = place.bRising ? -1.0f : 1.0f;
        const float road = std::fabs((py - cy) - slope * (px - cx) * (cy / cx)) / std::sqrt(2.0f);
        return road < 4.0f ? ShadeColour(kEarth, 36) : kEarth;
    }
    case ELook::SPEAR_CAMP:
    case ELook::HORSE_CAMP:
    case ELook::BOW_CAMP: {
        // The stockade's stakes: a ring of dark posts inside the rim, doubled on stronger works.
        const float angle = std::atan2(py - cy, px - cx);
        const bool post = std::fmod(angle * 12.0f / 3.14159265f + 12.0f, 1.0f) < 0.55f;
        const bool ring = depth < 3.0f || (place.bManned && depth >= 5.0f && depth < 7.0f);
        return ring && post ? ShadeColour(kEarth, -44) : kEarth;
    }
    case ELook::FORMATION: {
        // The ranks: dots of the side's colour in rows across the square.
        const SPartColour colour = MiniMapColumnColour(place.nColumn);
        const float u = std::fmod(px - cx + 60.0f, 10.0f) - 5.0f;
        const float v = std::fmod(py - cy + 60.0f, 9.0f) - 4.5f;
        return std::hypot(u, v) < 2.2f ? ShadeColour(colour, 30) : kEarth;
    }
    case ELook::FORT: {
        // Courses of stone; an army of the arrangement stands on a manned fort as a block of ranks.
        if (place.bManned && std::fabs(px - cx) < 16.0f && std::fabs(py - cy) < 10.0f) {
            const float u = std::fmod(px - cx + 60.0f, 8.0f) - 4.0f;
            const float v = std::fmod(py - cy + 60.0f, 7.0f) - 3.5f;
            return std::hypot(u, v) < 2.0f ? kLight : ShadeColour(kStone, -40);
        }
        const int32_t course = static_cast<int32_t>(py) / 8;
        const bool joint = static_cast<int32_t>(py) % 8 == 0 || (static_cast<int32_t>(px) + course * 6) % 12 == 0;
        return joint ? ShadeColour(kStone, -24) : kStone;
    }
    }
    return kEarth;
}

SPartColour PlacePixel(const SPlace& place, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const float px = fCentre(x);
    const float py = fCentre(y);
    const float d = fPlaceDistance(place.eLook, size, px, py);
    if (place.bCursor) {
        // A glow in a band outside the outline, brightest next to it; nothing inside.
        if (d < 0.0f || d > 4.5f) {
            return kClear;
        }
        const SPartColour glow = place.bRefused ? kRefused : d < 1.5f ? kGoldLight : kGold;
        return WithAlpha(glow, static_cast<int32_t>(255.0f * std::clamp(1.0f - (d - 1.5f) / 3.0f, 0.0f, 1.0f)));
    }
    if (d >= -1.0f) {
        return InkedShapePixel(d, kOutline);
    }
    // The rim of the side's colour, lit along its outer line.
    if (d >= -4.0f) {
        const SPartColour rim = MiniMapColumnColour(place.nColumn);
        return d >= -2.0f ? ShadeColour(rim, 40) : rim;
    }
    if (d >= -5.0f) {
        return kOutline;
    }
    return GroundPixel(place, size, px, py, -5.0f - d);
}

}  // namespace battle_deployment_pictures

SPartColour DeploymentSignPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace battle_deployment_pictures;
    const SSign* sign = std::find_if(std::begin(kaSigns), std::end(kaSigns), [part](const SSign& s) { return s.nPart == part; });
    if (sign == std::end(kaSigns)) {
        return kClear;
    }
    switch (sign->eLook) {
    case ELook::FORMATION:
        return FormationSignPixel(MiniMapColumnColour(sign->nColumn), size, x, y);
    case ELook::HEADQUARTERS:
        return MiniMapIconPixel(SMiniMapIconCell{EMiniMapIcon::HEADQUARTERS, sign->nColumn}, size, x, y);
    case ELook::SPEAR_CAMP:
        return MiniMapIconPixel(SMiniMapIconCell{EMiniMapIcon::SPEAR_CAMP, sign->nColumn}, size, x, y);
    case ELook::HORSE_CAMP:
        return MiniMapIconPixel(SMiniMapIconCell{EMiniMapIcon::HORSE_CAMP, sign->nColumn}, size, x, y);
    case ELook::BOW_CAMP:
        return MiniMapIconPixel(SMiniMapIconCell{EMiniMapIcon::BOW_CAMP, sign->nColumn}, size, x, y);
    case ELook::FORT:
        return MiniMapIconPixel(SMiniMapIconCell{EMiniMapIcon::FORT, sign->nColumn}, size, x, y);
    }
    return kClear;
}

SPartColour DeploymentPlacePixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace battle_deployment_pictures;
    const SPlace* place = std::find_if(std::begin(kaPlaces), std::end(kaPlaces), [part](const SPlace& p) { return p.nPart == part; });
    return place == std::end(kaPlaces) ? kClear : PlacePixel(*place, size, x, y);
}

SPartColour DeploymentRowPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace battle_deployment_pictures;
    const int32_t index = std::clamp(part - kDeploymentRowFirst, 0, kDeploymentRowLast - kDeploymentRowFirst);
    const bool further = index >= 3;
    const int32_t piece = index % 3;
    int32_t edge = std::min(y, size.uiHeight - 1 - y);
    if (piece == 0) {
        edge = std::min(edge, x);
    } else if (piece == 2) {
        edge = std::min(edge, size.uiWidth - 1 - x);
    }
    const SPartColour fill = further ? SPartColour{34, 70, 80, 255} : SPartColour{86, 50, 34, 255};
    if (edge == 0) {
        return kOutline;
    }
    if (edge == 1) {
        return y < size.uiHeight / 2 ? kGoldLight : kGold;
    }
    // Lit from above: lighter at the top, darker towards the foot.
    return ShadeColour(fill, 14 - 28 * y / std::max<int32_t>(size.uiHeight - 1, 1));
}

}  // namespace content_builder

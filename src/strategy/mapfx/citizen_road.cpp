// The town graph's pieces: occupancy, the look-ahead, base points, intersections and roads.
#include "strategy/mapfx/citizen_road.h"

#include "battle/field/btl_map_grid.h"
#include "rules/quorfunc.h"
#include "strategy/mapfx/citizen_base_obj.h"

using citizen_geo::ptMeter;

// Keeps the town as a graph of paths: points link to roads, each road links to two end points, and
// every path records the objects on it in a fixed set of places. Looking ahead searches a path's
// own occupants first and then those of its direct neighbours, no further. End points must be
// created before their road, which enters itself in their links and takes itself out again when
// destroyed. Distances, road tests and heights are worked out in whole metres with integers,
// mostly by comparing scaled products instead of dividing.
CNPOINT citizen_geo::ptHeading(const CNPOINT& v)
{
    const int32_t len = quorfunc::SqrtI(v.x * v.x + v.y * v.y);
    if (len == 0) {
        return CNPOINT(0, 0);
    }
    // Multiplying before dividing keeps the precision: for (3, 4) the length is 5 and x becomes 3
    // * kHeadingLength / 5, while 3 / 5 alone would be 0.
    return CNPOINT(v.x * kHeadingLength / len, v.y * kHeadingLength / len);
}

int32_t citizen_geo::nGroundHeight(const CNPOINT& pos)
{
    const CNPOINT m = ptMeter(pos);
    // Cells are 50 metres wide and stored column by column: (120, 260) metres is cell 2, 5 and
    // index 2 * 257 + 5 = 519. The cap holds far positions just past the last column.
    const int32_t cx = m.x / 50 < 257 ? m.x / 50 : 257;
    const int32_t cy = m.y / 50 < 257 ? m.y / 50 : 257;
    const int32_t index = cx * 257 + cy;
    const int32_t* heights = btl_map_grid::GetHeightTable();
    // 66048 is 257 * 257 - 1, the last entry; an index outside the table reads entry 0 instead.
    return index < 0 || index > 66048 ? heights[0] : heights[index];
}

// ---- the base ----

void CCitizenBasePath::ResetData()
{
    m_isValid = 0;
    for (CCitizenBasePath*& link : m_apLink) {
        link = nullptr;
    }
    for (CCitizenBaseObj*& place : m_apOccupant) {
        place = nullptr;
    }
    m_ptPos = CNPOINT(0, 0);
    m_nWidth = 0;
}

bool CCitizenBasePath::bCreate(const CNPOINT& pos, int32_t width)
{
    // Clearing first matters because the objects are reused: links and occupants from an earlier
    // town must not survive into this one.
    ResetData();
    m_ptPos = pos;
    m_nWidth = width;
    m_isValid = 1;
    return true;
}

void CCitizenBasePath::EnterCitizenBaseObj(CCitizenBaseObj* obj)
{
    CCitizenBaseObj** free = nullptr;
    for (CCitizenBaseObj*& place : m_apOccupant) {
        if (place == obj) {
            return;  // already here: a second place would outlive its leave
        }
        // The first free place is only remembered, since the object may still turn up in a later
        // place. When all places are taken the object is silently not entered, which bHasCapacity
        // can tell beforehand.
        if (place == nullptr && free == nullptr) {
            free = &place;
        }
    }
    if (free != nullptr) {
        *free = obj;
    }
}

void CCitizenBasePath::LeaveCitizenBaseObj(const CCitizenBaseObj* obj)
{
    for (CCitizenBaseObj*& place : m_apOccupant) {
        if (place != nullptr && place == obj) {
            // One match is enough, because entering never gives an object two places.
            place = nullptr;
            return;
        }
    }
}

bool CCitizenBasePath::bHasCapacity() const
{
    for (const CCitizenBaseObj* place : m_apOccupant) {
        if (place == nullptr) {
            return true;
        }
    }
    return false;
}

int32_t CCitizenBasePath::nGetOccupantCount() const
{
    int32_t n = 0;
    for (const CCitizenBaseObj* place : m_apOccupant) {
        n += place != nullptr ? 1 : 0;
    }
    return n;
}

// Finds the nearest occupant in a corridor ahead of self. For dir (16384, 0), radii of 1 metre
// each, a = 3 and b = 2, the range is 6 metres and w is 32768. An object at (4, 1) has cross
// -16384 and dot 65536, below w * a = 98304, so it is found; at (4, 2) cross is -32768 and it is
// missed.
CCitizenBaseObj* CCitizenBasePath::pcGetInternExistCitizenBaseObj(const CCitizenBaseObj* self, const CNPOINT& dir,
                                                                  int32_t a, int32_t b) const
{
    if (self == nullptr) {
        return nullptr;
    }
    const CNPOINT s = ptMeter(self->ptGetPos());
    const int32_t rs = citizen_geo::nMeter(self->nGetRadius());
    // The limit is kept squared so that no root is needed, and it shrinks with each hit; of two
    // equally near objects the first in the array stays.
    int32_t best = (a * b) * (a * b);
    CCitizenBaseObj* result = nullptr;
    for (CCitizenBaseObj* other : m_apOccupant) {
        if (other == nullptr || other == self) {
            continue;
        }
        const CNPOINT p = ptMeter(other->ptGetPos());
        const CNPOINT d(p.x - s.x, p.y - s.y);
        const int32_t dist2 = d.x * d.x + d.y * d.y;
        if (dist2 >= best) {
            continue;
        }
        const int32_t w = (rs + citizen_geo::nMeter(other->nGetRadius())) * 16384;
        const int32_t cross = dir.y * d.x - dir.x * d.y;
        const int32_t dot = dir.x * d.x + dir.y * d.y;
        // cross measures the sideways offset and dot the distance ahead, both multiplied by the
        // length of dir. A dot of 0 or less means beside or behind, so that object is ignored.
        if (-w < cross && cross < w && 0 < dot && dot < w * a) {
            best = dist2;
            result = other;
        }
    }
    return result;
}

// ---- base points ----

bool CCitizenBasePoint::bCreate(const CNPOINT& pos)
{
    // The width starts at 0 and grows as roads are attached; the ground height is read once here
    // and kept.
    CCitizenBasePath::bCreate(pos, 0);
    m_nHeight = citizen_geo::nGroundHeight(pos);
    return true;
}

// Gives the greatest of the minimum heights of the linked roads that pt lies on, or 0 when it lies
// on none or all are below 0.
int32_t CCitizenBasePoint::nGetMinHeight(const CNPOINT& pt) const
{
    int32_t height = 0;
    for (int32_t i = 0; i < kRoadNum; ++i) {
        const CCitizenRoad* road = pcGetCitizenRoad(i);
        if (road != nullptr && road->bIsOnThis(pt)) {
            const int32_t h = road->nGetMinHeight(pt);
            height = h > height ? h : height;
        }
    }
    return height;
}

bool CCitizenBasePoint::bAttachRoad(CCitizenRoad* road)
{
    if (road == nullptr) {
        return false;
    }
    for (int32_t i = 0; i < kRoadNum; ++i) {
        if (m_apLink[i] == nullptr) {
            m_apLink[i] = road;
            // The point becomes as wide as its widest road. Detaching a road does not shrink it
            // again.
            m_nWidth = road->nGetWidth() > m_nWidth ? road->nGetWidth() : m_nWidth;
            return true;
        }
    }
    return false;
}

// True means only that a road was given, not that it was linked here.
bool CCitizenBasePoint::bDetachRoad(CCitizenRoad* road)
{
    if (road == nullptr) {
        return false;
    }
    for (int32_t i = 0; i < kRoadNum; ++i) {
        if (m_apLink[i] == road) {
            m_apLink[i] = nullptr;
        }
    }
    return true;
}

bool CCitizenBasePoint::bIsOnPoint(const CNPOINT& pt, const CNPOINT& dir, int32_t w) const
{
    const CNPOINT p = ptMeter(pt);
    const CNPOINT c = ptMeter(m_ptPos);
    // True once pt lies at least w beyond the centre along dir. Both sides carry the length of
    // dir, which saves a division: for dir (3, 4), w of 2 metres and an offset of (2, 1), 10 >= 2
    // * 5 holds.
    return dir.x * (p.x - c.x) + dir.y * (p.y - c.y) >= citizen_geo::nMeter(w) * quorfunc::SqrtI(dir.x * dir.x + dir.y * dir.y);
}

CCitizenRoad* CCitizenBasePoint::pcGetCitizenRoad(int32_t i) const
{
    if (i < 0 || i >= kRoadNum) {
        return nullptr;
    }
    return dynamic_cast<CCitizenRoad*>(m_apLink[i]);
}

CCitizenBaseObj* CCitizenInterSection::pcGetExistCitizenBaseObj(const CCitizenBaseObj* self, const CNPOINT& dir,
                                                                int32_t a, int32_t b) const
{
    if (CCitizenBaseObj* found = pcGetInternExistCitizenBaseObj(self, dir, a, b)) {
        return found;
    }
    // The first linked path with a hit ends the search, so the result is the nearest on that path
    // and not necessarily the nearest of all.
    for (const CCitizenBasePath* link : m_apLink) {
        if (link != nullptr) {
            if (CCitizenBaseObj* found = link->pcGetInternExistCitizenBaseObj(self, dir, a, b)) {
                return found;
            }
        }
    }
    return nullptr;
}

// ---- roads ----

bool CCitizenRoad::bCreate(CCitizenBasePoint* const ends[2], int32_t width, uint32_t arch)
{
    // Bad input is turned down before anything is reset, so the road keeps its former state.
    if (ends == nullptr || width < 1 || ends[0] == nullptr || ends[1] == nullptr) {
        return false;
    }
    ResetData();
    const CNPOINT mid((ends[0]->ptGetPos().x + ends[1]->ptGetPos().x) / 2,
                      (ends[0]->ptGetPos().y + ends[1]->ptGetPos().y) / 2);
    CCitizenBasePath::bCreate(mid, width);
    // The links have to follow the base's bCreate, which clears them, and the width must be set
    // before bAttachRoad reads it.
    m_apLink[0] = ends[0];
    m_apLink[1] = ends[1];
    if (!ends[0]->bAttachRoad(this) || !ends[1]->bAttachRoad(this)) {
        return false;
    }
    m_uiArch = arch;
    return true;
}

void CCitizenRoad::Destroy()
{
    for (int32_t i = 0; i < 2; ++i) {
        // The ends are released while the links still name them; otherwise the points would keep a
        // pointer to a road that has ended.
        if (CCitizenBasePoint* end = pcGetCitizenBasePoint(i)) {
            end->bDetachRoad(this);
        }
    }
    CCitizenBasePath::Destroy();
}

// The order of the search decides the answer: the road's own occupants, then end 0, then end 1,
// and the first path with a hit wins.
CCitizenBaseObj* CCitizenRoad::pcGetExistCitizenBaseObj(const CCitizenBaseObj* self, const CNPOINT& dir, int32_t a,
                                                        int32_t b) const
{
    if (CCitizenBaseObj* found = pcGetInternExistCitizenBaseObj(self, dir, a, b)) {
        return found;
    }
    for (int32_t i = 0; i < 2; ++i) {
        if (m_apLink[i] != nullptr) {
            if (CCitizenBaseObj* found = m_apLink[i]->pcGetInternExistCitizenBaseObj(self, dir, a, b)) {
                return found;
            }
        }
    }
    return nullptr;
}

namespace {

// The four measures of a point against the segment from a to b (all in metres): the offsets to
// either side seen from a and from b, and the reaches past either end.
struct SRoadMeasure {
    // All five values carry the segment's length as a factor, so lim stands for the width. c2
    // always equals -c1, so testing both against lim bounds the offset on both sides.
    int32_t c1, c2, dA, dB, lim;
};

SRoadMeasure Measure(const CNPOINT& a, const CNPOINT& b, const CNPOINT& p, int32_t widthMetres)
{
    const CNPOINT d(b.x - a.x, b.y - a.y);
    const int32_t len = quorfunc::SqrtI(d.x * d.x + d.y * d.y);
    SRoadMeasure m;
    m.lim = widthMetres * len;
    m.c1 = d.y * (p.x - a.x) - d.x * (p.y - a.y);
    m.c2 = (a.y - b.y) * (p.x - b.x) - (a.x - b.x) * (p.y - b.y);
    m.dA = d.x * (p.x - a.x) + d.y * (p.y - a.y);
    m.dB = (a.x - b.x) * (p.x - b.x) + (a.y - b.y) * (p.y - b.y);
    return m;
}

}  // namespace

bool CCitizenRoad::bIsOnThis(const CNPOINT& pt) const
{
    const CCitizenBasePoint* e0 = pcGetCitizenBasePoint(0);
    const CCitizenBasePoint* e1 = pcGetCitizenBasePoint(1);
    if (e0 == nullptr || e1 == nullptr) {
        return false;
    }
    const SRoadMeasure m = Measure(ptMeter(e0->ptGetPos()), ptMeter(e1->ptGetPos()), ptMeter(pt), citizen_geo::nMeter(m_nWidth));
    // The full width is allowed to each side and past each end. From (0, 0) to (10, 0) with width
    // 2, lim is 20: (4, 1) passes with offsets -10 and 10, while (-3, 0) fails because dA is -30.
    return m.c1 <= m.lim && m.c2 <= m.lim && m.dA >= -m.lim && m.dB >= -m.lim;
}

bool CCitizenRoad::bIsOnLine(const CNPOINT& pt, const CCitizenBasePoint* from) const
{
    const CCitizenBasePoint* a = pcGetCitizenBasePoint(0);
    const CCitizenBasePoint* b = pcGetCitizenBasePoint(1);
    if (from != nullptr) {
        // Given a start point, the line is turned to run away from it; a point that is not an end
        // of this road gives false.
        b = pcGetOppositeCitizenBasePoint(from);
        if (b == nullptr) {
            return false;
        }
        a = from;
    }
    if (a == nullptr || b == nullptr) {
        return false;
    }
    const SRoadMeasure m = Measure(ptMeter(a->ptGetPos()), ptMeter(b->ptGetPos()), ptMeter(pt), citizen_geo::nMeter(m_nWidth));
    // Without a start point the strip has no ends. With one, pt must not have passed the far end,
    // but may lie any distance behind the start.
    return m.c1 <= m.lim && m.c2 <= m.lim && (from == nullptr || m.dB >= 0);
}

CNPOINT CCitizenRoad::ptGetMilliMeterDir(const CCitizenBasePoint* from) const
{
    const CCitizenBasePoint* to = pcGetOppositeCitizenBasePoint(from);
    // This also catches a null from, which has no opposite, before from is read below.
    if (to == nullptr) {
        return CNPOINT(0, 0);
    }
    return CNPOINT(to->ptGetPos().x - from->ptGetPos().x, to->ptGetPos().y - from->ptGetPos().y);
}

int32_t CCitizenRoad::nGetMeterLength() const
{
    const CCitizenBasePoint* e0 = pcGetCitizenBasePoint(0);
    const CCitizenBasePoint* e1 = pcGetCitizenBasePoint(1);
    if (e0 == nullptr || e1 == nullptr) {
        return 0;
    }
    // Converting to metres before squaring keeps the sum within 32 bits: 12800 metres on both
    // axes, 256 cells of 50, gives 327,680,000.
    const CNPOINT d = ptMeter(CNPOINT(e0->ptGetPos().x - e1->ptGetPos().x, e0->ptGetPos().y - e1->ptGetPos().y));
    return quorfunc::SqrtI(d.x * d.x + d.y * d.y);
}

CCitizenBasePoint* CCitizenRoad::pcGetCitizenBasePoint(int32_t i) const
{
    if (i < 0 || i >= 2) {
        return nullptr;
    }
    return dynamic_cast<CCitizenBasePoint*>(m_apLink[i]);
}

CCitizenBasePoint* CCitizenRoad::pcGetOppositeCitizenBasePoint(const CCitizenBasePoint* p) const
{
    if (p == nullptr) {
        return nullptr;
    }
    if (p == m_apLink[0]) {
        return pcGetCitizenBasePoint(1);
    }
    if (p == m_apLink[1]) {
        return pcGetCitizenBasePoint(0);
    }
    return nullptr;
}

int32_t CCitizenRoad::nGetHeight(const CNPOINT& pt) const
{
    const CCitizenBasePoint* e0 = pcGetCitizenBasePoint(0);
    const CCitizenBasePoint* e1 = pcGetCitizenBasePoint(1);
    if (e0 == nullptr || e1 == nullptr) {
        return 0;
    }
    const CNPOINT a = ptMeter(e0->ptGetPos());
    const CNPOINT b = ptMeter(e1->ptGetPos());
    const CNPOINT p = ptMeter(pt);
    const CNPOINT d(b.x - a.x, b.y - a.y);
    int32_t l2 = d.x * d.x + d.y * d.y;
    // Two ends at the same place would make the squared length 0; raising it to 1 keeps the
    // divisions below valid.
    l2 = l2 < 1 ? 1 : l2;
    const int32_t t = d.x * (p.x - a.x) + d.y * (p.y - a.y);
    const int32_t hA = e0->nGetHeight(pt);
    const int32_t hB = e1->nGetHeight(pt);
    // u runs from -256 at the first end through 0 in the middle to 256 at the second.
    const int32_t u = ((2 * t - l2) * 256) / l2;
    // The arch is a parabola: for arch 4 it adds 49152 * 200 / 65536 = 150 at the middle and 100
    // at a quarter of the way. Near the ends the bracket turns negative, so the arch must be cast
    // to signed; an unsigned product would become huge and slip past the clamp to 0.
    int32_t rise = ((49152 - u * u) * static_cast<int32_t>(m_uiArch) * 50) / 65536;
    rise = rise < 0 ? 0 : rise;
    // The straight slope between the end heights carries the arch: with ends at 10 and 30, the
    // middle of that road is 10 + 10 + 150 = 170.
    return hA + ((hB - hA) * t) / l2 + rise;
}

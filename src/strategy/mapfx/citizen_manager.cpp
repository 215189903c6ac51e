// The citizen manager: the town's fixed arrays, its making from the layout tables, the walker count
// and start places, the pools with their search hints, the frame and the ending.
#include "strategy/mapfx/citizen_manager.h"

#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_manager.h"
#include "core/lowlib/angle.h"
#include "core/lowlib/census.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/rank.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"
#include "strategy/mapfx/town_layouts.h"
#include "strategy/screen/tac_domain_city.h"
#include "ui/framework/event_record.h"

// Builds a city's town, runs it frame by frame and tears it down, all inside fixed arrays. bCreate
// fills them from the map's layout in dependency order: intersections, the roads joining them,
// pillars, house plots, then walkers spread over the roads by length. Update gives each valid
// element the capped time since the last frame, and a mouse release reaches pillars and walkers
// through the same ForEachObj walk. isValid marks a slot as in use: the pool searches look for
// invalid slots, and Destroy ends the valid ones, with roads going before the intersections they
// are linked to.
CCitizenManager* g_pCitizenManager = nullptr;

namespace {

// A free slot of a pool from its hint round to it, which becomes the new hint; null when none.
template <class T>
T* pcFreeSlot(T* pool, int32_t count, int32_t& hint)
{
    for (int32_t n = 0; n < count; ++n) {
        // The scan begins at the hint itself and wraps: with 64 slots, hint 62 and slots 62 and 63
        // taken, the third try is (62 + 2) % 64 = 0.
        const int32_t i = (hint + n) % count;
        if (!pool[i].isValid()) {
            // The slot is not reserved here. It stays free until its bCreate makes it valid, so a
            // second search before that returns the same object. A full pool leaves the hint as it
            // was.
            hint = i;
            return &pool[i];
        }
    }
    return nullptr;
}

}  // namespace

CCitizenManager::CCitizenManager()
{
    // Identities run through one number range without overlap: intersections 0-127, roads 128-255,
    // house plots 256-267. A change to one array size shifts the numbers of those after it.
    for (int32_t i = 0; i < kInterSectionNum; ++i) {
        m_aInterSection[i].SetIdentity(i);
        m_aRoad[i].SetIdentity(kInterSectionNum + i);
    }
    for (int32_t i = 0; i < kHouseNum; ++i) {
        m_aHouse[i].SetIdentity(kInterSectionNum + kRoadNum + i);
    }
}

CCitizenManager::~CCitizenManager() { Destroy(); }

// The index is not checked, and a type without a case of its own lands in the m_aBunkan pool, so
// callers must keep type within 0-5 and i below kPoolNum.
CCitizenBaseObj& CCitizenManager::rWalker(int32_t type, int32_t i)
{
    switch (type) {
    case CITIZEN_SHOUNIN:
        return m_aShounin[i];
    case CITIZEN_SHOKUNIN:
        return m_aShokunin[i];
    case CITIZEN_NOUMIN:
        return m_aNoumin[i];
    case CITIZEN_TABIBITO:
        return m_aTabibito[i];
    case CITIZEN_HEISHI:
        return m_aHeishi[i];
    default:
        return m_aBunkan[i];
    }
}

// Each pool owns one fixed entry of m_anHint, because a hint is a slot number of that pool; the
// pillars' entry 6 stays below kPillerNum, the others below kPoolNum.
CCitizenShouninObj* CCitizenManager::pcGetAvailableCitizenShouninObj() { return pcFreeSlot(m_aShounin, kPoolNum, m_anHint[0]); }
CCitizenShokuninObj* CCitizenManager::pcGetAvailableCitizenShokuninObj() { return pcFreeSlot(m_aShokunin, kPoolNum, m_anHint[1]); }
CCitizenNouminObj* CCitizenManager::pcGetAvailableCitizenNouminObj() { return pcFreeSlot(m_aNoumin, kPoolNum, m_anHint[2]); }
CCitizenTabibitoObj* CCitizenManager::pcGetAvailableCitizenTabibitoObj() { return pcFreeSlot(m_aTabibito, kPoolNum, m_anHint[3]); }
CCitizenHeishiObj* CCitizenManager::pcGetAvailableCitizenHeishiObj() { return pcFreeSlot(m_aHeishi, kPoolNum, m_anHint[4]); }
CCitizenBunkanObj* CCitizenManager::pcGetAvailableCitizenBunkanObj() { return pcFreeSlot(m_aBunkan, kPoolNum, m_anHint[5]); }
CCitizenPillerObj* CCitizenManager::pcGetAvailableCitizenPillerObj() { return pcFreeSlot(m_aPiller, kPillerNum, m_anHint[6]); }

CCitizenBaseObj* CCitizenManager::pcGetAvailable(ECitizenObjType type)
{
    switch (type) {
    case CITIZEN_SHOUNIN:
        return pcGetAvailableCitizenShouninObj();
    case CITIZEN_SHOKUNIN:
        return pcGetAvailableCitizenShokuninObj();
    case CITIZEN_NOUMIN:
        return pcGetAvailableCitizenNouminObj();
    case CITIZEN_TABIBITO:
        return pcGetAvailableCitizenTabibitoObj();
    case CITIZEN_HEISHI:
        return pcGetAvailableCitizenHeishiObj();
    case CITIZEN_BUNKAN:
        return pcGetAvailableCitizenBunkanObj();
    case CITIZEN_PILLER:
        return pcGetAvailableCitizenPillerObj();
    default:
        return nullptr;
    }
}

CCitizenBaseObj* CCitizenManager::pcCreateCitizenBaseObjOnRoad(ECitizenObjType type, int32_t fraction, int32_t pace,
                                                               CCitizenRoad* road)
{
    // The unsigned cast turns a negative type into a large number, so one comparison rejects both
    // ends of the range. Null comes back for a bad type or a full pool.
    CCitizenBaseObj* obj = static_cast<uint32_t>(type) < 7u ? pcGetAvailable(type) : nullptr;
    if (obj != nullptr) {
        obj->bCreate(road, fraction, CNPOINT(0, 0), pace, CITIZEN_STATE_ON_ROAD);
    }
    return obj;
}

CCitizenBaseObj* CCitizenManager::pcCreateCitizenBaseObjOnHouse(ECitizenObjType type, ECitizenObjState /*state*/,
                                                                const CNPOINT& offset, int32_t pose, CCitizenHouse* house)
{
    CCitizenBaseObj* obj = static_cast<uint32_t>(type) < 7u ? pcGetAvailable(type) : nullptr;
    if (obj != nullptr) {
        // The state argument is ignored: the object starts in CITIZEN_STATE_AT_POINT at pace 48.
        // The pose travels in the parameter that carries the fraction when an object is created on
        // a road.
        obj->bCreate(house, pose, offset, 48, CITIZEN_STATE_AT_POINT);
    }
    return obj;
}

int32_t CCitizenManager::nGetHeight(const CNPOINT& pos) { return citizen_geo::nGroundHeight(pos); }

void CCitizenManager::MilliMeterToScreenWithZAlpha(CNPOINT& screen, uint32_t& zAlpha, const CNPOINT& pos)
{
    // Both outputs are set before the map manager is tested, so a caller gets zeros rather than
    // stale values when there is no map.
    screen = CNPOINT(0, 0);
    zAlpha = 0;
    if (g_pBtlMapManager == nullptr) {
        return;
    }
    int32_t depth = 0;
    g_pBtlMapManager->MilliMeterToMapBmpWithZAlpha(static_cast<EZoomMode>(1), &screen, &depth, pos);
    zAlpha = static_cast<uint32_t>(depth);
    // The projection gives a position on the map bitmap; adding the screen offset turns it into
    // one on the screen.
    screen = screen + g_pBtlMapManager->ptGetScreenOffset();
}

bool CCitizenManager::bIsPlayerCity() const { return m_pCity != nullptr && m_pCity->IsPlayers(); }

int32_t CCitizenManager::nWalkerCount(const CCity& city)
{
    // The grade stays 0 if the force, its sovereign or that person's rank cannot be found, so the
    // count still works for a city without a ruler.
    int32_t grade = 0;
    if (const CForce* force = pcValid(cGetForceElement()->pcGetForce(city.eGetForce()))) {
        if (const CPerson* ruler = pcValid(cGetPersonElement()->pcGetPerson(force->eGetSovereign()))) {
            if (const CRank* rank = pcValid(cGetRankElement()->pcGetRank(ruler->eGetRank()))) {
                grade = rank->nGetIkai();
            }
        }
    }
    const int32_t facilities = city.nGetHouseNum(1) + (city.eGetCityType() == 0 ? 2 : 0);
    const int32_t f = facilities * nAdjustParam(439);
    const int32_t g = grade * nAdjustParam(440);
    // Each factor is at least 1, so a zero on one side does not wipe out the other. If parameters
    // 439 and 440 were both 100, 3 facilities and grade 5 would add 300 * 500 / 10000 = 15 walkers
    // to parameter 438; with grade 0 the integer division would give 300 / 10000 = 0.
    return nAdjustParam(438) + ((f > 1 ? f : 1) * (g > 1 ? g : 1)) / 10000;
}

void CCitizenManager::FitTerrain()
{
    const town_layouts::SLayout* layout = town_layouts::pcGetLayout(m_nMapNo);
    if (layout == nullptr) {
        return;
    }
    // Only the third block of kGridPointNum points in the rendered table is changed; the two
    // blocks before it stay untouched.
    CNPOINT* grid = btl_map_grid::GetRenderdTable() + 2 * btl_map_grid::kGridPointNum;
    int32_t* depths = btl_map_grid::GetCellDepthTable();
    const auto vertex = [grid](int32_t x, int32_t y) -> CNPOINT& {
        // Clamping keeps a record that reaches past the map edge inside the grid, whose vertices
        // run from 0 to 256 on both axes.
        x = x < 0 ? 0 : (x > 256 ? 256 : x);
        y = y < 0 ? 0 : (y > 256 ? 256 : y);
        return grid[x * btl_map_grid::kGridSide + y];
    };
    const auto depth = [depths](int32_t x, int32_t y) -> int32_t& {
        return depths[CBtlMapManager::nGetCellDepthIndex(x, y)];
    };
    for (int32_t n = 0; n < town_layouts::kTerrainMax && !town_layouts::isEnd(layout->aTerrain[n]); ++n) {
        const town_layouts::STerrain& t = layout->aTerrain[n];
        const int32_t dx = t.x1 - t.x0, dy = t.y1 - t.y0, ex = t.qx1 - t.qx0, ey = t.qy1 - t.qy0;
        // Records whose two ranges do not run along the same axis are skipped. Together with the
        // next test this leaves a positive span, which the divisions in the loop depend on.
        if ((dx > 0 && dy > 0) || (dx == 0 && dy == 0) || (ex > 0 && ey > 0) || (ex == 0 && ey == 0) ||
            (dx == 0) != (ex == 0) || (dy == 0) != (ey == 0)) {
            continue;
        }
        const bool row = dx > 0 && ex > 0;
        if (!row && !(dy > 0 && ey > 0)) {
            continue;
        }
        // The end points and depths are copied before the loop, because the loop may overwrite
        // those same vertices and cells and later steps must still blend from the old values.
        const CNPOINT v0 = vertex(t.x0, t.y0);
        const CNPOINT v1 = vertex(t.x1, t.y1);
        const int32_t d0 = depth(t.x0, t.y0);
        const int32_t d1 = depth(t.x1, t.y1);
        const int32_t span = row ? dx : dy;
        const int32_t from = row ? t.qx0 : t.qy0;
        const int32_t to = row ? t.qx1 : t.qy1;
        for (int32_t k = from; k <= to; ++k) {
            const int32_t s = k - (row ? t.x0 : t.y0);
            // The span maps to 128 of the byte angle's 256 steps, half a turn, so the sine is zero
            // at both ends and greatest in the middle. With x0 = 10, x1 = 14 and k = 12, s is 2
            // and the angle 64, a quarter turn.
            const int32_t sine = CAngle(static_cast<uint8_t>((s * 128) / span)).lSin256();
            const int32_t gx = row ? k : t.qx0;
            const int32_t gy = row ? t.qy0 : k;
            CNPOINT& v = vertex(gx, gy);
            v.x = (v0.x * (span - s) + v1.x * s) / span;
            // The squared sine over 65536 runs from 0 to 1, so the arch fades out smoothly at both
            // ends and takes its full value off y at the middle.
            v.y = (v0.y * (span - s) + v1.y * s) / span - (sine * sine * t.arch) / 65536;
            depth(gx, gy) = (d0 * (span - s) + d1 * s) / span;
        }
    }
}

bool CCitizenManager::bCreate(ECity city, CHouse* const* houses, int32_t houseCount, ovra::IMemoryAllocator* allocator)
{
    if (houses == nullptr || allocator == nullptr) {
        return false;
    }
    // Starting the clock here keeps the first Update from counting the time before the town
    // existed.
    m_uiLastTime = uiOSGetTimeMs32();
    m_pCity = pcValid(cGetCityElement()->pcGetCity(city));
    m_pAllocator = allocator;
    if (m_pCity == nullptr) {
        return false;
    }
    m_nMapNo = static_cast<int32_t>(CBtlMapManager::uiCityMapIndex(CBtlMapManager::kFirstCityStage + static_cast<uint32_t>(city)));
    const town_layouts::SLayout* layout = town_layouts::pcGetLayout(m_nMapNo);
    FitTerrain();
    // Intersections, roads (up to one naming an intersection that is not there) and pillars.
    for (int32_t i = 0; i < kInterSectionNum && !town_layouts::isEnd(layout->aInterSection[i]); ++i) {
        // An intersection keeps its layout index as its array index, since the road records name
        // their ends by that number.
        m_aInterSection[i].bCreate(CNPOINT(layout->aInterSection[i].x, layout->aInterSection[i].y));
    }
    m_nRoadCount = 0;
    for (int32_t i = 0; i < kRoadNum && !town_layouts::isEnd(layout->aRoad[i]); ++i) {
        const town_layouts::SRoad& r = layout->aRoad[i];
        if (r.a < 0 || r.a >= kInterSectionNum || r.b < 0 || r.b >= kInterSectionNum ||
            !m_aInterSection[r.a].isValid() || !m_aInterSection[r.b].isValid()) {
            break;
        }
        CCitizenBasePoint* const ends[2] = {&m_aInterSection[r.a], &m_aInterSection[r.b]};
        m_aRoad[i].bCreate(ends, r.width * 1024, static_cast<uint32_t>(r.arch));
        // Creation stops at the first bad record, so the count covers an unbroken run of indices
        // from 0 and the walker placement can loop over it directly.
        m_nRoadCount = i + 1;
    }
    for (int32_t i = 0; i < kPillerNum && !town_layouts::isEnd(layout->aPiller[i]); ++i) {
        const town_layouts::SPiller& p = layout->aPiller[i];
        // Pillars come after the roads because each one stands on a road that must already be
        // valid.
        if (p.road < 0 || p.road >= kRoadNum || !m_aRoad[p.road].isValid()) {
            break;
        }
        m_aPiller[i].bCreate(&m_aRoad[p.road], p.radius, CNPOINT(p.x, p.y), 0, CITIZEN_STATE_FIXED);
    }
    // House plots at their buildings' cells; a plot whose object lies past the field objects is skipped.
    for (int32_t k = 0; k < houseCount && k < kHouseNum; ++k) {
        CHouse* house = houses[k];
        if (house == nullptr || g_pBtlObjManager == nullptr) {
            continue;
        }
        const uint32_t id = CTacDomainCity::uiHouseToObjID(k, houseCount, house->eGetDesign(), house->nGetStatus(),
                                                           house->eGetKind(), house->nGetDesignLevel(),
                                                           house->nGetConstructCounter() > 0 ? 1 : 0);
        // Comparing as unsigned also throws out an id that would be negative as a signed number.
        if (id >= static_cast<uint32_t>(g_pBtlObjManager->nGetArrDataNum())) {
            continue;
        }
        const SBtlArrData* arr = g_pBtlObjManager->pcGetArrData(static_cast<int32_t>(id));
        if (arr == nullptr) {
            continue;
        }
        const int32_t cx = arr->nGet<SBtlArrData::kSquareX>();
        const int32_t cy = arr->nGet<SBtlArrData::kSquareY>();
        // The plot sits at the far corner of its cell: square 10 gives (10 + 1) * 50 * 1024 =
        // 563200. The array index stays the plot number, so skipped plots leave gaps.
        m_aHouse[k].bCreate(CNPOINT(((cx + 1) * 50) * 1024, ((cy + 1) * 50) * 1024), house);
    }
    // The road walkers: kinds in turn, each on a road drawn by length at a drawn fraction of it.
    const int32_t count = nWalkerCount(*m_pCity);
    int32_t cumulative[kRoadNum] = {};
    int32_t total = 0;
    for (int32_t i = 0; i < m_nRoadCount; ++i) {
        if (m_aRoad[i].isValid()) {
            // The extra 1 gives a road of length 0 a small share of the draws too. An invalid road
            // keeps 0 here, which no draw from 0 up can fall below.
            total += m_aRoad[i].nGetMeterLength() + 1;
            cumulative[i] = total;
        }
    }
    for (int32_t k = 0; k < count; ++k) {
        const int32_t type = k % 7;
        const int32_t draw = quorfunc::RandI(total, type, k, 0, 0);
        int32_t road = -1;
        int32_t prev = 0;
        for (int32_t i = 0; i < m_nRoadCount; ++i) {
            // For lengths 9 and 19 the sums are 10 and 30. A draw of 14 is not below 10 but is
            // below 30, so it picks road 1 with prev 10.
            if (draw < cumulative[i]) {
                road = i;
                prev = i > 0 ? cumulative[i - 1] : 0;
                break;
            }
        }
        if (road == -1) {
            road = 0;
            prev = m_nRoadCount > 0 ? cumulative[m_nRoadCount - 1] : 0;
        }
        // This also covers a town without roads: the fallback road 0 is then invalid and no walker
        // is placed.
        if (!m_aRoad[road].isValid()) {
            continue;
        }
        const int32_t side = quorfunc::RandI(2, k, type, 0, 0);
        // A side of 0 gives pace 48, a side of 1 gives (32 + 48) / 2 = 40.
        const int32_t pace = (32 * side + 48 * (2 - side)) / 2;
        const int32_t length = m_aRoad[road].nGetMeterLength();
        // The draw's distance into the road's share becomes a position in 256ths: 4 into length 19
        // gives 1024 / 19 = 53. The extra 1 in the share lets the result reach 256, hence the
        // clamp to 255.
        int32_t fraction = ((draw - prev) * 256) / (length > 1 ? length : 1);
        fraction = fraction < 0 ? 0 : (fraction > 255 ? 255 : fraction);
        // The result is not needed: when the pool of this kind is full, the walker is left out and
        // the loop goes on.
        pcCreateCitizenBaseObjOnRoad(static_cast<ECitizenObjType>(type), fraction, pace, &m_aRoad[road]);
    }
    return true;
}

void CCitizenManager::Update()
{
    census::Updated("g_pCitizenManager");
    const uint32_t now = uiOSGetTimeMs32();
    // Unsigned subtraction stays right when the millisecond counter wraps: from 0xFFFFFFF0 to 0x10
    // is 32 ms.
    uint32_t elapsed = now - m_uiLastTime;
    elapsed = elapsed > kMaxElapsedMs ? kMaxElapsedMs : elapsed;
    for (CCitizenRoad& road : m_aRoad) {
        if (road.isValid()) {
            road.Update(elapsed);
        }
    }
    for (CCitizenInterSection& point : m_aInterSection) {
        if (point.isValid()) {
            point.Update(elapsed);
        }
    }
    ForEachObj([elapsed](CCitizenBaseObj& obj) {
        // Validity is tested when the walk reaches each slot, so an object ended earlier in the
        // same frame is passed over.
        if (obj.isValid()) {
            obj.Update(elapsed);
        }
    });
    for (CCitizenHouse& house : m_aHouse) {
        if (house.isValid()) {
            house.Update(elapsed);
        }
    }
    // The real time is stored, not the capped one, so time beyond the cap is dropped instead of
    // being caught up in later frames.
    m_uiLastTime = now;
}

void CCitizenManager::OnMouseLeftUp(EVENT_DATA* event)
{
    if (event == nullptr) {
        return;
    }
    const CNPOINT point = event->ptPos;
    // The walk does not stop at an object that reacts; each valid one gets the point and decides
    // for itself.
    ForEachObj([&point](CCitizenBaseObj& obj) {
        if (obj.isValid()) {
            obj.Action(point);
        }
    });
}

// Repeated calls do no harm because each element is tested first; the destructor relies on this
// after an explicit call. The pool hints are kept, so the next town's searches start where the
// last ones ended.
void CCitizenManager::Destroy()
{
    for (CCitizenHouse& house : m_aHouse) {
        if (house.isValid()) {
            house.Destroy();
        }
    }
    for (int32_t type = kKindNum - 1; type >= 0; --type) {
        for (int32_t i = 0; i < kPoolNum; ++i) {
            if (rWalker(type, i).isValid()) {
                rWalker(type, i).Destroy();
            }
        }
    }
    for (CCitizenPillerObj& piller : m_aPiller) {
        if (piller.isValid()) {
            piller.Destroy();
        }
    }
    // Roads go before intersections because a road's Destroy detaches it from both of its end
    // points.
    for (CCitizenRoad& road : m_aRoad) {
        if (road.isValid()) {
            road.Destroy();
        }
    }
    for (CCitizenInterSection& point : m_aInterSection) {
        if (point.isValid()) {
            point.Destroy();
        }
    }
    m_pCity = nullptr;
}

// The battle AI's map analysis: its creation from the map's AI data (points, objects, lines, wall
// points, routes) and its route queries.
#include "battle/ai/btl_algo_map_info.h"

#include <algorithm>
#include <new>
#include <type_traits>

#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_units.h"
#include "battle/field/btl_base_obj.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/file/resource_piece.h"
#include "core/lowlib/big_endian.h"
#include "core/memory/memory_allocator_if.h"
#include "rules/quorfunc.h"

using btl_algo::SUnitArray;
using btl_algo::sUnitsOf;

namespace {

// One square's edge in position units, 50 * 1024, the same factor ptSquareCentre multiplies by.
constexpr int32_t kSquareMm = 51'200;
// The object manager's slots are walked up to this number; a slot may be empty, so each result of
// pcGetObj is tested.
constexpr int32_t kObjSlotNum = 480;
// The versus stages 45..49 read an entry this far behind their map's own, so map 3 would read
// entry 30.
constexpr uint32_t kVersusIndexShift = 27;
// A route's fort takes its point's weight on this line as its deployment priority.
constexpr int32_t kDeployPriorityLine = 7;

// Adds no half square, so square 3 gives 153600; ptGetAlgoRouteTargetMilliMeter does add the half
// when it turns a path node into a position.
CNPOINT ptSquareCentre(int32_t x, int32_t y) { return CNPOINT(x * 50 * 1024, y * 50 * 1024); }

// The centre square of a headquarters, fort or gate; false for other objects.
bool bCentreSquare(const IBtlFocusableObj& obj, CNPOINT* out)
{
    // On false, out is left untouched and the caller has to supply its own square.
    switch (obj.eGetObjType()) {
    case BTL_OBJ_HEADQUARTERS: *out = static_cast<const CBtlObjHeadQuarters&>(obj).ptGetCenterSquare(); return true;
    case BTL_OBJ_FORT: *out = static_cast<const CBtlObjFort&>(obj).ptGetCenterSquare(); return true;
    case BTL_OBJ_DOOR: *out = static_cast<const CBtlObjDoor&>(obj).ptGetCenterSquare(); return true;
    default: return false;
    }
}

}  // namespace

CBtlAlgoMapInfo::CBtlAlgoMapInfo() = default;

CBtlAlgoMapInfo::~CBtlAlgoMapInfo() { Destroy(); }

// Takes one block for count objects and value-initialises each in place. m_pAllocator must be set
// already, and the block must go back through Destroy with the same count, because one destructor
// is run per object. Null means the allocator refused.
template <class T>
T* CBtlAlgoMapInfo::pTake(uint32_t count)
{
    void* block = m_pAllocator->Alloc(static_cast<uint32_t>(sizeof(T)) * count, ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        return nullptr;
    }
    T* objects = static_cast<T*>(block);
    for (uint32_t n = 0; n < count; ++n) {
        new (&objects[n]) T();
    }
    return objects;
}

uint32_t CBtlAlgoMapInfo::uiResourceIndex(uint32_t stage)
{
    const uint32_t map = CBtlMapManager::uiStageIDToMapID(stage);
    return stage >= 45 && stage <= 49 ? map + kVersusIndexShift : map;
}

// Gives 0 when the word does not lie wholly inside the bytes: index 2 needs a size of at least 12.
// The end is computed in 64 bits so that a large index cannot wrap past the test.
uint32_t CBtlAlgoMapInfo::dwReadFlagWord(const uint8_t* bytes, uint32_t size, uint32_t index)
{
    const uint64_t end = (uint64_t{index} + 1) * 4;
    return bytes != nullptr && end <= size ? uiReadBe32(bytes + index * 4) : 0;
}

// The points are blanked before the size test, so after a false return out holds default points
// and no leftovers. Each point is read field by field at its byte offset, independent of the
// host's byte order.
bool CBtlAlgoMapInfo::bReadPoints(const uint8_t* bytes, uint32_t size, uint32_t index, SAlgoPoint* out)
{
    for (int32_t i = 0; i < kPointNum; ++i) {
        out[i] = SAlgoPoint{};
    }
    const uint64_t end = (uint64_t{index} + 1) * kBlockBytes;
    if (bytes == nullptr || end > size) {
        return false;
    }
    const uint8_t* block = bytes + static_cast<uint64_t>(index) * kBlockBytes;
    for (int32_t i = 0; i < kPointNum; ++i) {
        const uint8_t* p = block + i * kPointBytes;
        SAlgoPoint& point = out[i];
        point.nX = static_cast<int32_t>(uiReadBe32(p));
        point.nY = static_cast<int32_t>(uiReadBe32(p + 4));
        std::copy(p + 8, p + 16, point.abyWeight);
        std::copy(p + 16, p + 24, point.abyPriority);
        std::copy(p + 24, p + 32, point.abySortie);
        std::copy(p + 32, p + 40, point.abyRoute);
        // Only the low twelve bits are taken from the data; bCreateFromPoints masks the same way,
        // so both ways of creation start from the same set of flags.
        point.dwFlags = uiReadBe32(p + 40) & 0xFFFu;
        point.uiLinked = uiReadBe32(p + 44);
        point.uiFallback = uiReadBe32(p + 48);
        point.nGateDirection = static_cast<int32_t>(uiReadBe32(p + 52));
    }
    return true;
}

bool CBtlAlgoMapInfo::bTakeBasics(ovra::IMemoryAllocator* allocator)
{
    // Set before the first take, because pTake allocates through it and Destroy frees only while
    // it is set.
    m_pAllocator = allocator;
    m_pObjects = pTake<CFocusableObjList>(1);
    m_pPointObjects = m_pObjects != nullptr ? pTake<CFocusableObjList>(1) : nullptr;
    m_psPoints = m_pPointObjects != nullptr ? pTake<SAlgoPoint>(kPointNum) : nullptr;
    m_pOwnPoints = m_psPoints != nullptr ? pTake<CBtlObjPoint>(kPointNum) : nullptr;
    // Each take runs only if the one before succeeded, so a null last pointer stands for a failure
    // of any of the four. Destroy then gives back those that were made.
    if (m_pOwnPoints == nullptr) {
        Destroy();
        return false;
    }
    // These entries carry 255 and 0, whereas BindObjects adds a point's object with the point's
    // index and 1.
    for (int32_t n = 0; n < kObjSlotNum && g_pBtlObjManager != nullptr; ++n) {
        if (CBtlBaseObj* obj = g_pBtlObjManager->pcGetObj(n)) {
            m_pObjects->Add(obj, 255, 0);
        }
    }
    return true;
}

// Takes new blocks without giving back earlier ones, so a created analysis must go through Destroy
// before it is created again. A null allocator is refused before any member changes.
bool CBtlAlgoMapInfo::bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator)
{
    if (allocator == nullptr) {
        return false;
    }
    m_uiStage = stageId;
    if (!bTakeBasics(allocator)) {
        return false;
    }
    // Of the two tables only the stage's own word and block are read; a missing one reads as zero.
    const uint32_t index = uiResourceIndex(stageId);
    uint8_t flag[4];
    const bool flagRead = bReadResourcePiece(kFlagResource, uint64_t{index} * sizeof flag, flag, sizeof flag);
    m_dwMapFlags = dwReadFlagWord(flagRead ? flag : nullptr, sizeof flag, 0);
    uint8_t block[kBlockBytes];
    const bool blockRead = bReadResourcePiece(kPointResource, uint64_t{index} * kBlockBytes, block, kBlockBytes);
    // The block was read on its own, so its index is 0 here. The result is not tested: an
    // unreadable block leaves blank points and the creation goes on.
    bReadPoints(blockRead ? block : nullptr, kBlockBytes, 0, m_psPoints);
    return bBuild();
}

// Takes the flags and kPointNum points from the caller instead of the resources. The points are
// copied, but an object named in pObj is kept by pointer and has to outlive the analysis.
bool CBtlAlgoMapInfo::bCreateFromPoints(uint32_t stageId, ovra::IMemoryAllocator* allocator, uint32_t mapFlags,
                                        const SAlgoPoint* points)
{
    if (allocator == nullptr) {
        return false;
    }
    m_uiStage = stageId;
    if (!bTakeBasics(allocator)) {
        return false;
    }
    m_dwMapFlags = mapFlags;
    for (int32_t i = 0; i < kPointNum; ++i) {
        m_psPoints[i] = points[i];
        m_psPoints[i].dwFlags &= 0xFFFu;
    }
    return bBuild();
}

// The order matters: BindObjects finds the objects, gate directions and wall sides; DeriveLines
// and MakeRoutes read the points' objects, and bMakeWallPoints needs the directions and the side
// count.
bool CBtlAlgoMapInfo::bBuild()
{
    BindObjects();
    DeriveLines();
    if (!bMakeWallPoints()) {
        Destroy();
        return false;
    }
    MakeRoutes();
    return true;
}

void CBtlAlgoMapInfo::BindObjects()
{
    m_nLineNum = 0;
    for (int32_t k = 0; k < 7; ++k) {
        for (int32_t i = 0; i < kPointNum; ++i) {
            if (m_psPoints[i].abyWeight[k] != 0) {
                m_nLineNum = k + 1;
            }
        }
    }
    const CBtlObjManager* objects = g_pBtlObjManager;
    for (int32_t i = 0; i < kPointNum; ++i) {
        SAlgoPoint& point = m_psPoints[i];
        if (!point.isUsed()) {
            continue;
        }
        const CNPOINT square(point.nX, point.nY);
        // A hand-built analysis may name the object itself (a gate so named counts as met on the walk).
        IBtlFocusableObj* found = point.pObj;
        // A preset object skips the slot walk below, so what the walk would note about a gate's
        // barrier and direction is noted here.
        if (found != nullptr && found->eGetObjType() == BTL_OBJ_DOOR) {
            const CBtlObjDoor* gate = static_cast<const CBtlObjDoor*>(found);
            m_bBarrierMap = m_bBarrierMap || gate->isBarrier();
            if (gate->nGetIndex() >= 0 && gate->nGetIndex() < 4) {
                m_anGateDirection[gate->nGetIndex()] = point.nGateDirection;
            }
        }
        // The walk ends at the first object containing the square. What it notes about special
        // forts, barriers and wall sides therefore comes from every object met up to that one, not
        // just from the match.
        for (int32_t n = 0; n < kObjSlotNum && objects != nullptr && found == nullptr; ++n) {
            CBtlBaseObj* obj = objects->pcGetObj(n);
            if (obj == nullptr) {
                continue;
            }
            if (obj->eGetObjType() == BTL_OBJ_HEADQUARTERS && static_cast<CBtlObjHeadQuarters*>(obj)->bIsInsideSquare(square)) {
                found = obj;
            } else if (obj->eGetObjType() == BTL_OBJ_FORT) {
                CBtlObjFort* fort = static_cast<CBtlObjFort*>(obj);
                // Only effect kinds 0..5 on a fort with endurance left count; the last such fort
                // met stays recorded, and MakeRoutes may replace it with one on a route.
                if (fort->nGetEffectKind() < 6 && fort->nGetEffectKind() >= 0 && fort->nGetEndurance() > 0) {
                    m_nSpecialFort = fort->nGetIndex();
                }
                if (fort->bIsInsideSquare(square)) {
                    found = obj;
                }
            } else if (obj->eGetObjType() == BTL_OBJ_DOOR) {
                CBtlObjDoor* gate = static_cast<CBtlObjDoor*>(obj);
                m_bBarrierMap = m_bBarrierMap || gate->isBarrier();
                // Added for each gate met, matching or not, so the sum is an upper bound for the
                // wall arrays: a point with both flags that meets three gates adds 6. Destroy uses
                // the same number to free them, so it must not change after bMakeWallPoints.
                m_uiWallSides += ((point.dwFlags & SAlgoPoint::kWallSide1) != 0 ? 1u : 0u) +
                                 ((point.dwFlags & SAlgoPoint::kWallSide2) != 0 ? 1u : 0u);
                if (gate->bIsInsideSquare(square)) {
                    found = obj;
                    if (gate->nGetIndex() >= 0 && gate->nGetIndex() < 4) {
                        m_anGateDirection[gate->nGetIndex()] = point.nGateDirection;
                    }
                }
            }
        }
        if (found == nullptr) {
            m_pOwnPoints[i].SetMilliMeterPos(ptSquareCentre(point.nX, point.nY));
            found = &m_pOwnPoints[i];
        }
        point.pObj = found;
        m_pObjects->Add(found, i, 1);
        m_pPointObjects->Add(found, i, 1);
    }
}

// Zeroes the region byte of the four squares that meet at the object's centre: centre (20, 30)
// clears x 19..20 by y 29..30. Objects without a centre square use the point's own square from the
// data; squares without a node or region byte are passed over.
void CBtlAlgoMapInfo::AreaStep(const IBtlFocusableObj& object, int32_t point)
{
    CNPOINT centre;
    if (!bCentreSquare(object, &centre)) {
        centre = CNPOINT(m_psPoints[point].nX, m_psPoints[point].nY);
    }
    for (int32_t dx = -1; dx <= 0; ++dx) {
        for (int32_t dy = -1; dy <= 0; ++dy) {
            const SBtlPathNode* node = btl_algo::psNodeOfSquare(centre.x + dx, centre.y + dy);
            if (node != nullptr && node->pbyRegion != nullptr) {
                *node->pbyRegion = 0;
            }
        }
    }
}

// Must run after BindObjects, since it tells gates from other objects through pObj and needs the
// line count.
void CBtlAlgoMapInfo::DeriveLines()
{
    const auto nonGate = [](const SAlgoPoint& p) { return p.pObj != nullptr && p.pObj->eGetObjType() != BTL_OBJ_DOOR; };
    m_nSiegeLine = 0;
    if (isNoneGateMap()) {
        m_nSiegeLine = std::min(m_nLineNum - 1, 1);
        m_nWaitLine = std::min(m_nSiegeLine + 1, m_nLineNum - 1);
        // The wait line has already been worked out from the earlier value, so with five lines
        // this stage has both siege and wait line at 2.
        if (m_uiStage == 39) {
            m_nSiegeLine = 2;
        }
    } else {
        bool siegeFound = false;
        for (int32_t k = 2; k <= 7 && !siegeFound; ++k) {
            for (int32_t i = 0; i < kPointNum && !siegeFound; ++i) {
                if (m_psPoints[i].isUsed() && bPointOnLine(m_psPoints[i], k) && nonGate(m_psPoints[i])) {
                    m_nSiegeLine = k - 1;
                    siegeFound = true;
                }
            }
        }
        // Handles just the first line that has a non-gate point, but all such points on it: the
        // break comes after the inner loop has finished.
        for (int32_t k = 0; k <= 7; ++k) {
            bool any = false;
            for (int32_t i = 0; i < kPointNum; ++i) {
                if (m_psPoints[i].isUsed() && bPointOnLine(m_psPoints[i], k) && nonGate(m_psPoints[i])) {
                    any = true;
                    AreaStep(*m_psPoints[i].pObj, i);
                }
            }
            if (any) {
                break;
            }
        }
        m_nWaitLine = std::min(m_nSiegeLine + 1, m_nLineNum - 1);
    }
    // Only the first nine points are marked, and here all the weights count, including the one
    // left out of m_nLineNum.
    for (int32_t i = 0; i < 9; ++i) {
        bool onLine = false;
        for (int32_t k = 0; k < SAlgoPoint::kLineNum; ++k) {
            onLine = onLine || m_psPoints[i].abyWeight[k] != 0;
        }
        if (!onLine) {
            m_psPoints[i].dwFlags |= SAlgoPoint::kNoLine;
        }
    }
}

// Without wall sides nothing is taken and the creation still succeeds, with both wall pointers
// null. On a refused take the caller, bBuild, gives back what was made.
bool CBtlAlgoMapInfo::bMakeWallPoints()
{
    m_nWallPointNum = 0;
    if (m_uiWallSides == 0) {
        return true;
    }
    const uint32_t count = m_uiWallSides * 3;
    m_psWall = pTake<SWallPoint>(count);
    m_pWallObjects = m_psWall != nullptr ? pTake<CBtlObjPoint>(count) : nullptr;
    if (m_pWallObjects == nullptr) {
        return false;
    }
    struct SStep {
        int32_t bx, by, sx, sy;
    };
    // Indexed by gate direction, then by wall side: bx, by lead from the gate to the first point
    // and sx, sy from each point to the next. A gate at (40, 40) with direction 0 tries (40, 46),
    // (40, 51) and (40, 56) on its first side.
    static constexpr SStep kSides[4][2] = {
        {{0, 6, 0, 5}, {0, -6, 0, -5}},
        {{0, -6, 0, -5}, {0, 6, 0, 5}},
        {{-5, 1, -5, 0}, {6, 1, 5, 0}},
        {{5, 1, 5, 0}, {-6, 1, -5, 0}},
    };
    for (int32_t i = 0; i < kPointNum; ++i) {
        const SAlgoPoint& point = m_psPoints[i];
        if (point.pObj == nullptr || point.pObj->eGetObjType() != BTL_OBJ_DOOR) {
            continue;
        }
        // The direction comes from the map data and indexes kSides, so it is clamped to 0..3; the
        // mask keeps the gate index inside the four stored directions.
        const int32_t d = std::clamp(m_anGateDirection[static_cast<const CBtlObjDoor*>(point.pObj)->nGetIndex() & 3], 0, 3);
        for (int32_t s = 0; s < 2; ++s) {
            if ((point.dwFlags & (s == 0 ? SAlgoPoint::kWallSide1 : SAlgoPoint::kWallSide2)) == 0) {
                continue;
            }
            for (int32_t n = 0; n < 3 && static_cast<uint32_t>(m_nWallPointNum) < count; ++n) {
                const SStep& step = kSides[d][s];
                const int32_t x = point.nX + step.bx + step.sx * n;
                const int32_t y = point.nY + step.by + step.sy * n;
                const SBtlPathNode* node = btl_algo::psNodeOfSquare(x, y);
                // A square off the grid, impassable or without the wall flag is dropped and the
                // next one takes its slot. The list stays dense, and m_nWallPointNum may end below
                // count.
                if (node == nullptr || node->isFlag(SBtlPathNode::kFlagImpassable) || !node->isFlag(btl_algo::kWallFlag)) {
                    continue;
                }
                m_pWallObjects[m_nWallPointNum].SetMilliMeterPos(ptSquareCentre(x, y));
                m_pWallObjects[m_nWallPointNum].SetBattleSide(point.pObj->eGetBattleSide());
                // Links the wall point back to its gate by the index into m_psPoints.
                m_psWall[m_nWallPointNum].uiGatePoint = static_cast<uint32_t>(i);
                ++m_nWallPointNum;
            }
        }
    }
    return true;
}

// Needs the objects bound by BindObjects. Each route is built once from the data and stored twice,
// once for each side's direction of travel.
void CBtlAlgoMapInfo::MakeRoutes()
{
    // The routes run between the stage's fixed points without a unit: each battle of a stage whose grid
    // is as it was takes them from the path finder's kept searches.
    if (g_pBtlPathFinder != nullptr) {
        g_pBtlPathFinder->BeginKeptSearches();
    }
    for (int32_t r = 0; r < kRoutesPerSide; ++r) {
        SAlgoPoint* order[kPointNum] = {};
        int32_t n = 0;
        bool barrier = false;
        int32_t firstFort = kNoFort;
        // abyRoute holds a point's place on the route counted from 1, and each pass looks for
        // place n + 1. The route ends at the first missing place: 1, 2, 4 gives two points. If two
        // points share a place, the one with the lower index is taken.
        for (bool took = true; took && n < kPointNum;) {
            took = false;
            for (int32_t i = 0; i < kPointNum && !took; ++i) {
                SAlgoPoint& point = m_psPoints[i];
                if (!point.isUsed() || point.abyRoute[r] != n + 1) {
                    continue;
                }
                order[n++] = &point;
                took = true;
                if (point.pObj->eGetObjType() == BTL_OBJ_DOOR) {
                    m_bRouteGate = true;
                    barrier = barrier || static_cast<CBtlObjDoor*>(point.pObj)->isBarrier();
                } else if (point.pObj->eGetObjType() == BTL_OBJ_FORT) {
                    CBtlObjFort* fort = static_cast<CBtlObjFort*>(point.pObj);
                    if (fort->nGetEndurance() > 0) {
                        fort->SetDeployPriority(point.abyWeight[kDeployPriorityLine]);
                        // The first standing fort in the order of the data's places; both
                        // directions of the route get this same fort, although the attack runs the
                        // other way.
                        if (firstFort == kNoFort) {
                            firstFort = fort->nGetIndex();
                        }
                        if (fort->nGetEffectKind() >= 0 && fort->nGetEffectKind() < 6) {
                            m_nSpecialFort = fort->nGetIndex();
                        }
                    }
                }
            }
        }
        if (n == 0) {
            continue;
        }
        // The highest filled route number plus one, not a count of filled routes: routes 0 and 2
        // give 3.
        m_nRouteNum = r + 1;
        // The attack routes fill the first kRoutesPerSide entries and the defence routes the rest.
        // Places A, B, C become A, B, C for the defence and C, B, A for the attack.
        SAlgoRoute& defence = m_aRoute[kRoutesPerSide + r];
        SAlgoRoute& attack = m_aRoute[r];
        for (int32_t k = 0; k < n; ++k) {
            defence.apPoint[k] = order[k];
            attack.apPoint[k] = order[n - 1 - k];
        }
        for (SAlgoRoute* route : {&attack, &defence}) {
            route->nPointNum = n;
            route->bBarrier = barrier;
            route->nFirstFort = firstFort;
            // Without a path finder the route keeps its points but has an empty path, and
            // ptGetAlgoRouteTargetMilliMeter then answers with the unit's own position.
            if (g_pBtlPathFinder == nullptr) {
                continue;
            }
            // Every point, start and goal included, is handed over as a way point whose two ends
            // coincide, so that the search is led through the points in route order.
            CBtlPathList ways;
            for (int32_t k = 0; k < n; ++k) {
                const CNPOINT at = ptSquareCentre(route->apPoint[k]->nX, route->apPoint[k]->nY);
                ways.AddAtTail(at, at);
            }
            const CNPOINT start = ptSquareCentre(route->apPoint[0]->nX, route->apPoint[0]->nY);
            const CNPOINT goal = ptSquareCentre(route->apPoint[n - 1]->nX, route->apPoint[n - 1]->nY);
            g_pBtlPathFinder->bMakePath(&route->sPath, start, goal, nullptr, 0, &ways);
        }
    }
    // Closes what BeginKeptSearches opened; an early return added between the two would have to
    // close it as well.
    if (g_pBtlPathFinder != nullptr) {
        g_pBtlPathFinder->EndKeptSearches();
    }
}

// Can be called on a partly made or already destroyed analysis: null pointers are skipped, and
// without an allocator only the fields are reset. bTakeBasics, bBuild and the destructor rely on
// this.
void CBtlAlgoMapInfo::Destroy()
{
    for (SAlgoRoute& route : m_aRoute) {
        route.sPath.Clear();
        std::fill(std::begin(route.apPoint), std::end(route.apPoint), nullptr);
        route.nPointNum = 0;
        route.bBarrier = false;
        route.nFirstFort = kNoFort;
    }
    if (m_pAllocator != nullptr) {
        // Destroys the objects one by one, frees the block and nulls the member. The count must be
        // the one given to pTake.
        const auto give = [this](auto*& p, uint32_t count) {
            using T = std::remove_reference_t<decltype(*p)>;
            if (p != nullptr) {
                for (uint32_t n = 0; n < count; ++n) {
                    p[n].~T();
                }
                m_pAllocator->Free(p);
            }
            p = nullptr;
        };
        // The wall counts are read here, so m_uiWallSides may be zeroed only after these calls.
        // The blocks go back in the reverse order of their taking.
        give(m_pWallObjects, m_uiWallSides * 3);
        give(m_psWall, m_uiWallSides * 3);
        give(m_pOwnPoints, kPointNum);
        give(m_psPoints, kPointNum);
        give(m_pPointObjects, 1);
        give(m_pObjects, 1);
    }
    m_dwMapFlags = 0;
    m_nRouteNum = 0;
    m_uiWallSides = 0;
    m_nWallPointNum = 0;
    m_nLineNum = m_nSiegeLine = m_nWaitLine = 0;
    m_anCurrentLine[0] = m_anCurrentLine[1] = 0;
    m_anVisible[0] = m_anVisible[1] = m_anVisiblePrev[0] = m_anVisiblePrev[1] = 0;
    m_nMinEndurance = kNoGate;
    m_nGateRate = 0;
    m_bRouteGate = m_bBarrierMap = m_bBarrierFallen = false;
    m_nSpecialFort = kNoFort;
    std::fill(std::begin(m_anGateDirection), std::end(m_anGateDirection), 0);
    m_bDivisorLogged = false;
    m_pAllocator = nullptr;
}

// The bound is the number of points made, not the capacity taken. The pointer holds until Destroy.
CBtlObjPoint* CBtlAlgoMapInfo::pcGetWallPointObj(int32_t n) const
{
    return n >= 0 && n < m_nWallPointNum ? &m_pWallObjects[n] : nullptr;
}

bool CBtlAlgoMapInfo::isNoneGateMap() const { return (m_uiStage >= 45 && m_uiStage <= 49) || m_uiStage == 39; }

// True for side 0 in every case; for the other side only while its current line is 0 or on a
// gateless stage.
bool CBtlAlgoMapInfo::isUnarmedHeadQuarters(int32_t side) const
{
    return side == 0 || m_anCurrentLine[1] == 0 || isNoneGateMap();
}

// ---- routes ----

SAlgoRoute* CBtlAlgoMapInfo::psGetAlgoRouteRnd(int32_t side, int32_t avoidBarrier, int32_t r)
{
    // The test on the route count also protects the clamp below, whose upper bound would otherwise
    // fall under its lower one.
    if (!btl::bSide(side) || m_nRouteNum <= 0) {
        return nullptr;
    }
    r = std::clamp(r, 0, m_nRouteNum - 1);
    // Tries the routes in turn from r and wraps round: with three routes and r = 2 the order is 2,
    // 0, 1. If each has a barrier, route r is returned after all, so avoiding is a preference and
    // not a promise.
    if (avoidBarrier != 0 && m_bBarrierMap) {
        for (int32_t k = 0; k < m_nRouteNum; ++k) {
            SAlgoRoute* route = psGetRoute(side, (r + k) % m_nRouteNum);
            if (!route->bBarrier) {
                return route;
            }
        }
    }
    return psGetRoute(side, r);
}

// With no routes the draw gets -1 as its limit; its result is then unused, because the other
// overload returns null first.
SAlgoRoute* CBtlAlgoMapInfo::psGetAlgoRouteRnd(int32_t side, int32_t avoidBarrier)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const int32_t troops = scene != nullptr ? scene->nGetSideTotal(side) : 0;
    return psGetAlgoRouteRnd(side, avoidBarrier, quorfunc::RandI(m_nRouteNum - 1, troops, 0, 0, 0));
}

// Tries in order: the path node nearest the goal that is marked for the unit, the path node
// closest to the commander, the path's own target. A null unit gives a default point, and a unit
// without a usable route its commander's position.
CNPOINT CBtlAlgoMapInfo::ptGetAlgoRouteTargetMilliMeter(const CUnitFormation* unit) const
{
    const SAlgoRoute* route = unit != nullptr ? unit->rGetAlgo().psRoute : nullptr;
    if (route == nullptr || route->sPath.nodes.isEmpty() || g_pBtlPathFinder == nullptr) {
        return unit != nullptr ? unit->ptGetCommanderPos() : CNPOINT();
    }
    const uint32_t home = unit->eGetBattleSide() == 1 ? SBtlPathNode::kFlagHeadQuarters1 : SBtlPathNode::kFlagHeadQuarters0;
    // Walks from the goal backwards, so the first hit is the one furthest along the route. Nodes
    // of the unit's own headquarters are passed over.
    for (const SBtlPathListElem* e = route->sPath.nodes.psGetTail(); e != nullptr && e->psNode != nullptr; e = e->psPrev) {
        if (!e->psNode->isFlag(home) && e->psNode->bIsInfo(SUnitInfo::eINFO_ZONE, unit->nGetUnitID())) {
            return e->ptPoint;
        }
    }
    const CNPOINT grid = unit->ptGetCommanderPos();
    const SBtlPathNode* own = btl_algo::psNodeOfSquare(grid.x / 1024 / 50, grid.y / 1024 / 50);
    const SBtlPathListElem* best = nullptr;
    int32_t bestDistance = 0;
    for (const SBtlPathListElem* e = route->sPath.nodes.psGetFirst(); e != nullptr; e = e->psNext) {
        // If the commander stands on no known node, every element is skipped and the path's target
        // is returned at the end.
        if (e->psNode == nullptr || e->psNode->isFlag(home) || own == nullptr) {
            continue;
        }
        const int32_t distance = g_pBtlPathFinder->nGetNodeDistanceMilliMeter(e->psNode, own);
        // Equal distances go to the later element, which lies further towards the goal.
        if (best == nullptr || distance <= bestDistance) {
            best = e;
            bestDistance = distance;
        }
    }
    if (best != nullptr) {
        // Node coordinates are shifted by 64 squares against positions, and half a square leads to
        // the middle: nX 0 gives 64 * 51200 + 25600 = 3302400.
        return CNPOINT((best->psNode->nX + 64) * kSquareMm + kSquareMm / 2, (best->psNode->nY + 64) * kSquareMm + kSquareMm / 2);
    }
    return route->sPath.ptTarget;
}

// Returns the lowest numbered route, other than current, that no detected enemy threatens. Null
// means there is none, which the caller has to handle.
SAlgoRoute* CBtlAlgoMapInfo::psGetAlgoRouteSafe(int32_t side, const SAlgoRoute* current)
{
    CUnitManager* units = g_pUnitManager;
    const SUnitArray enemies = sUnitsOf(units != nullptr && btl::bSide(side) ? units->pcGetListSides(1 - side) : nullptr);
    for (int32_t r = 0; r < m_nRouteNum && btl::bSide(side); ++r) {
        SAlgoRoute* route = psGetRoute(side, r);
        if (route == current) {
            continue;
        }
        bool threatened = false;
        for (int32_t i = 0; i < enemies.n && !threatened; ++i) {
            if (!btl_algo::bDetected(*enemies.ap[i])) {
                continue;
            }
            // Point 0, where the side's route starts, is not examined. A contested point is looked
            // at only inside the enemy loop, so it rules a route out only if at least one enemy is
            // detected.
            for (int32_t k = 1; k <= 8 && k < SAlgoRoute::kPointMax && !threatened; ++k) {
                const SAlgoPoint* point = route->apPoint[k];
                threatened = point != nullptr && ((point->dwFlags & SAlgoPoint::kContested) != 0 ||
                                                  (point->pObj != nullptr && point->pObj == enemies.ap[i]->rGetAlgo().pDefencePoint));
            }
        }
        if (!threatened) {
            return route;
        }
    }
    return nullptr;
}

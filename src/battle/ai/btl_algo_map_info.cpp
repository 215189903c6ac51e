// The battle AI's map analysis: its creation from the map's AI data (points, objects, lines, wall
// points, routes) and its per-step refresh (who holds each point, the walls, the weakest gate, the
// defence points and the current lines).
#include "battle/ai/btl_algo_map_info.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <type_traits>
#include <vector>

#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_units.h"
#include "battle/field/btl_base_obj.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_state_stack.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/file/err_log_file.h"
#include "core/file/file_res_man_stream.h"
#include "core/lowlib/big_endian.h"
#include "core/memory/memory_allocator_if.h"
#include "gamedata/adjust_param.h"
#include "rules/quorfunc.h"

using btl_algo::SUnitArray;
using btl_algo::sUnitsOf;

namespace {

constexpr int32_t kSquareMm = 51'200;
constexpr int32_t kHoldRange = 409'600;
constexpr int32_t kObjSlotNum = 480;
constexpr uint32_t kVersusIndexShift = 27;
constexpr int32_t kGateRateParam = 174;
constexpr uint32_t kWallFlag = SBtlPathNode::kFlagRestricted;

// A whole resource's bytes; empty when it does not open or cannot be read whole.
std::vector<uint8_t> ReadResource(uint32_t id)
{
    std::vector<uint8_t> bytes;
    CResManFileInputStream stream;
    if (!stream.Open(id, 0)) {
        return bytes;
    }
    bytes.resize(stream.GetFileSize());
    if (!bytes.empty() && stream.Read(reinterpret_cast<char*>(bytes.data()), 0, static_cast<uint32_t>(bytes.size())) != bytes.size()) {
        bytes.clear();
    }
    stream.Close();
    return bytes;
}

CNPOINT ptSquareCentre(int32_t x, int32_t y) { return CNPOINT(x * 50 * 1024, y * 50 * 1024); }

int32_t nClampSquare(int32_t v) { return std::clamp(v, 64, 191); }

const SBtlPathNode* psNodeOfSquare(int32_t x, int32_t y)
{
    return g_pBtlPathFinder != nullptr ? g_pBtlPathFinder->psGetNode(nClampSquare(x) - 64, nClampSquare(y) - 64) : nullptr;
}

// The centre square of a headquarters, fort or gate; false for other objects.
bool bCentreSquare(const IBtlFocusableObj& obj, CNPOINT* out)
{
    switch (obj.eGetObjType()) {
    case BTL_OBJ_HEADQUARTERS: *out = static_cast<const CBtlObjHeadQuarters&>(obj).ptGetCenterSquare(); return true;
    case BTL_OBJ_FORT: *out = static_cast<const CBtlObjFort&>(obj).ptGetCenterSquare(); return true;
    case BTL_OBJ_DOOR: *out = static_cast<const CBtlObjDoor&>(obj).ptGetCenterSquare(); return true;
    default: return false;
    }
}

bool bDetected(const CUnitFormation& unit) { return (unit.dwGetState() & CUnitFormation::kUnitSpotted) != 0; }

// Whether a detected unit of the side other than side holds obj in its attack-range list.
bool bThreatenedBy(const IBtlFocusableObj* obj, int32_t side)
{
    CUnitManager* units = g_pUnitManager;
    const SUnitArray enemies = sUnitsOf(units != nullptr ? units->pcGetListSides(side == 0 ? 1 : 0) : nullptr);
    for (int32_t i = 0; i < enemies.n; ++i) {
        const CFocusableObjList* reach = enemies.ap[i]->pcGetUnitList(CUnitFormation::UNIT_LIST_ATTACK_RANGE);
        if (bDetected(*enemies.ap[i]) && reach != nullptr && reach->psSearchObj(obj) != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace

CBtlAlgoMapInfo::CBtlAlgoMapInfo() = default;

CBtlAlgoMapInfo::~CBtlAlgoMapInfo() { Destroy(); }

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

uint32_t CBtlAlgoMapInfo::dwReadFlagWord(const uint8_t* bytes, uint32_t size, uint32_t index)
{
    const uint64_t end = (uint64_t{index} + 1) * 4;
    return bytes != nullptr && end <= size ? uiReadBe32(bytes + index * 4) : 0;
}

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
        point.dwFlags = uiReadBe32(p + 40) & 0xFFFu;
        point.uiLinked = uiReadBe32(p + 44);
        point.uiFallback = uiReadBe32(p + 48);
        point.nGateDirection = static_cast<int32_t>(uiReadBe32(p + 52));
    }
    return true;
}

bool CBtlAlgoMapInfo::bTakeBasics(ovra::IMemoryAllocator* allocator)
{
    m_pAllocator = allocator;
    m_pObjects = pTake<CFocusableObjList>(1);
    m_pPointObjects = m_pObjects != nullptr ? pTake<CFocusableObjList>(1) : nullptr;
    m_psPoints = m_pPointObjects != nullptr ? pTake<SAlgoPoint>(kPointNum) : nullptr;
    m_pOwnPoints = m_psPoints != nullptr ? pTake<CBtlObjPoint>(kPointNum) : nullptr;
    if (m_pOwnPoints == nullptr) {
        Destroy();
        return false;
    }
    for (int32_t n = 0; n < kObjSlotNum && g_pBtlObjManager != nullptr; ++n) {
        if (CBtlBaseObj* obj = g_pBtlObjManager->pcGetObj(n)) {
            m_pObjects->Add(obj, 255, 0);
        }
    }
    return true;
}

bool CBtlAlgoMapInfo::bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator)
{
    if (allocator == nullptr) {
        return false;
    }
    m_uiStage = stageId;
    if (!bTakeBasics(allocator)) {
        return false;
    }
    const uint32_t index = uiResourceIndex(stageId);
    const std::vector<uint8_t> flags = ReadResource(kFlagResource);
    const std::vector<uint8_t> points = ReadResource(kPointResource);
    m_dwMapFlags = dwReadFlagWord(flags.data(), static_cast<uint32_t>(flags.size()), index);
    bReadPoints(points.data(), static_cast<uint32_t>(points.size()), index, m_psPoints);
    return bBuild();
}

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
        if (found != nullptr && found->eGetObjType() == BTL_OBJ_DOOR) {
            const CBtlObjDoor* gate = static_cast<const CBtlObjDoor*>(found);
            m_bBarrierMap = m_bBarrierMap || gate->isBarrier();
            if (gate->nGetIndex() >= 0 && gate->nGetIndex() < 4) {
                m_anGateDirection[gate->nGetIndex()] = point.nGateDirection;
            }
        }
        for (int32_t n = 0; n < kObjSlotNum && objects != nullptr && found == nullptr; ++n) {
            CBtlBaseObj* obj = objects->pcGetObj(n);
            if (obj == nullptr) {
                continue;
            }
            if (obj->eGetObjType() == BTL_OBJ_HEADQUARTERS && static_cast<CBtlObjHeadQuarters*>(obj)->bIsInsideSquare(square)) {
                found = obj;
            } else if (obj->eGetObjType() == BTL_OBJ_FORT) {
                CBtlObjFort* fort = static_cast<CBtlObjFort*>(obj);
                if (fort->nGetEffectKind() < 6 && fort->nGetEffectKind() >= 0 && fort->nGetEndurance() > 0) {
                    m_nSpecialFort = fort->nGetIndex();
                }
                if (fort->bIsInsideSquare(square)) {
                    found = obj;
                }
            } else if (obj->eGetObjType() == BTL_OBJ_DOOR) {
                CBtlObjDoor* gate = static_cast<CBtlObjDoor*>(obj);
                m_bBarrierMap = m_bBarrierMap || gate->isBarrier();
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

void CBtlAlgoMapInfo::AreaStep(const IBtlFocusableObj& object, int32_t point)
{
    CNPOINT centre;
    if (!bCentreSquare(object, &centre)) {
        centre = CNPOINT(m_psPoints[point].nX, m_psPoints[point].nY);
    }
    for (int32_t dx = -1; dx <= 0; ++dx) {
        for (int32_t dy = -1; dy <= 0; ++dy) {
            const SBtlPathNode* node = psNodeOfSquare(centre.x + dx, centre.y + dy);
            if (node != nullptr && node->pbyRegion != nullptr) {
                *node->pbyRegion = 0;
            }
        }
    }
}

void CBtlAlgoMapInfo::DeriveLines()
{
    const auto nonGate = [](const SAlgoPoint& p) { return p.pObj != nullptr && p.pObj->eGetObjType() != BTL_OBJ_DOOR; };
    m_nSiegeLine = 0;
    if (isNoneGateMap()) {
        m_nSiegeLine = std::min(m_nLineNum - 1, 1);
        m_nWaitLine = std::min(m_nSiegeLine + 1, m_nLineNum - 1);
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
        const int32_t d = std::clamp(m_anGateDirection[static_cast<const CBtlObjDoor*>(point.pObj)->nGetIndex() & 3], 0, 3);
        for (int32_t s = 0; s < 2; ++s) {
            if ((point.dwFlags & (s == 0 ? SAlgoPoint::kWallSide1 : SAlgoPoint::kWallSide2)) == 0) {
                continue;
            }
            for (int32_t n = 0; n < 3 && static_cast<uint32_t>(m_nWallPointNum) < count; ++n) {
                const SStep& step = kSides[d][s];
                const int32_t x = point.nX + step.bx + step.sx * n;
                const int32_t y = point.nY + step.by + step.sy * n;
                const SBtlPathNode* node = psNodeOfSquare(x, y);
                if (node == nullptr || node->isFlag(SBtlPathNode::kFlagImpassable) || !node->isFlag(kWallFlag)) {
                    continue;
                }
                m_pWallObjects[m_nWallPointNum].SetMilliMeterPos(ptSquareCentre(x, y));
                m_pWallObjects[m_nWallPointNum].SetBattleSide(point.pObj->eGetBattleSide());
                m_psWall[m_nWallPointNum].uiGatePoint = static_cast<uint32_t>(i);
                ++m_nWallPointNum;
            }
        }
    }
    return true;
}

void CBtlAlgoMapInfo::MakeRoutes()
{
    for (int32_t r = 0; r < kRoutesPerSide; ++r) {
        SAlgoPoint* order[kPointNum] = {};
        int32_t n = 0;
        bool barrier = false;
        int32_t firstFort = kNoFort;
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
        m_nRouteNum = r + 1;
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
            if (g_pBtlPathFinder == nullptr) {
                continue;
            }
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
}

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

CBtlObjPoint* CBtlAlgoMapInfo::pcGetWallPointObj(int32_t n) const
{
    return n >= 0 && n < m_nWallPointNum ? &m_pWallObjects[n] : nullptr;
}

bool CBtlAlgoMapInfo::isNoneGateMap() const { return (m_uiStage >= 45 && m_uiStage <= 49) || m_uiStage == 39; }

bool CBtlAlgoMapInfo::isUnarmedHeadQuarters(int32_t side) const
{
    return side == 0 || m_anCurrentLine[1] == 0 || isNoneGateMap();
}

// ---- the per-step refresh ----

void CBtlAlgoMapInfo::ManagedUpdate()
{
    if (m_psPoints == nullptr) {
        return;
    }
    UpdatePointControl();
    UpdatePointsOnWall();
    UpdateVisibleUnitNum();
    UpdateMinEndurance();
    UpdateCurrentDefenceTarget();
}

void CBtlAlgoMapInfo::UpdatePointControl()
{
    const auto holder = [](int32_t side) { return side == 0 ? SAlgoPoint::kHeld0 : SAlgoPoint::kHeld1; };
    CUnitManager* units = g_pUnitManager;
    for (SFocusableObjNode* node = m_pPointObjects->psGetNodeAt(0); node != nullptr; node = node->pNext) {
        SAlgoPoint* point = psGetPoint(node->nValue);
        IBtlFocusableObj* obj = node->pObj;
        if (point == nullptr || obj == nullptr) {
            continue;
        }
        const int32_t side = obj->eGetBattleSide();
        switch (obj->eGetObjType()) {
        case BTL_OBJ_HEADQUARTERS:
            point->dwFlags = (point->dwFlags | holder(side)) & ~SAlgoPoint::kContested;
            if (static_cast<CBtlObjHeadQuarters*>(obj)->isUnderAttack() || bThreatenedBy(obj, side)) {
                point->dwFlags |= SAlgoPoint::kContested;
            }
            break;
        case BTL_OBJ_FORT: {
            const CBtlObjFort* fort = static_cast<const CBtlObjFort*>(obj);
            if (side == BTL_SIDE_NONE) {
                point->dwFlags &= ~(SAlgoPoint::kHeld0 | SAlgoPoint::kHeld1);
            } else {
                point->dwFlags = (point->dwFlags | holder(side)) & ~holder(1 - side);
            }
            if (m_nSpecialFort == fort->nGetIndex() && fort->nGetEndurance() <= 0) {
                m_nSpecialFort = kNoFort;
            }
            break;
        }
        case BTL_OBJ_DOOR: {
            CBtlObjDoor* gate = static_cast<CBtlObjDoor*>(obj);
            if (gate->nGetEndurance() > 0) {
                const int32_t own = side == 1 ? 1 : 0;
                point->dwFlags = (point->dwFlags | holder(own)) & ~SAlgoPoint::kContested;
                if (gate->isUnderAttack() || bThreatenedBy(obj, side)) {
                    point->dwFlags |= SAlgoPoint::kContested;
                }
            } else {
                const int32_t taker = side == 1 ? 0 : 1;
                point->dwFlags = (point->dwFlags | holder(taker)) & ~holder(1 - taker);
                m_bBarrierFallen = m_bBarrierFallen || gate->isBarrier();
            }
            break;
        }
        case BTL_OBJ_POINT: {
            const CNPOINT at = btl_algo::ptTargetOf(*obj);
            for (int32_t s = 0; s < 2 && units != nullptr; ++s) {
                const uint32_t seen = units->dwGetSeenMask(s);
                bool noted[2] = {false, false};
                for (int32_t id = 0; id < btl::kUnitSlotNum; ++id) {
                    const CUnitFormation* unit = (seen >> id & 1u) != 0 ? units->pcGetUnit(id) : nullptr;
                    if (unit == nullptr || !btl::bSide(unit->eGetBattleSide())) {
                        continue;
                    }
                    if (btl_algo::nPathDistance(unit->ptGetHeadMilliMeterPos(), at) < kHoldRange ||
                        btl_algo::nPathDistance(unit->ptGetCommanderPos(), at) < kHoldRange) {
                        noted[unit->eGetBattleSide()] = true;
                    }
                }
                if (noted[0] != noted[1]) {
                    const int32_t held = noted[0] ? 0 : 1;
                    point->dwFlags = (point->dwFlags | holder(held)) & ~holder(1 - held);
                }
            }
            break;
        }
        default:
            break;
        }
    }
}

void CBtlAlgoMapInfo::UpdatePointsOnWall()
{
    CUnitManager* units = g_pUnitManager;
    const SUnitArray attackers = sUnitsOf(units != nullptr ? units->pcGetListSides(0) : nullptr);
    for (int32_t n = 0; n < m_nWallPointNum; ++n) {
        const CNPOINT at = btl_algo::ptTargetOf(m_pWallObjects[n]);
        int32_t best = kNoGate;
        for (int32_t i = 0; i < attackers.n; ++i) {
            if (bDetected(*attackers.ap[i])) {
                const CNPOINT target = btl_algo::ptTargetOf(*attackers.ap[i]);
                best = std::min(best, CUnitManager::nPointNorm(CNPOINT(target.x - at.x, target.y - at.y)));
            }
        }
        m_psWall[n].nDistance = best;
    }
}

void CBtlAlgoMapInfo::UpdateVisibleUnitNum()
{
    m_anVisiblePrev[0] = m_anVisible[0];
    m_anVisiblePrev[1] = m_anVisible[1];
    m_anVisible[0] = m_anVisible[1] = 0;
    CUnitManager* units = g_pUnitManager;
    const SUnitArray all = sUnitsOf(units != nullptr ? units->pcGetListAll() : nullptr);
    for (int32_t i = 0; i < all.n; ++i) {
        if (bDetected(*all.ap[i]) && btl::bSide(all.ap[i]->eGetBattleSide())) {
            ++m_anVisible[all.ap[i]->eGetBattleSide()];
        }
    }
}

int32_t CBtlAlgoMapInfo::nGateRate(int64_t damage, int32_t weakest, int32_t divisor)
{
    const int64_t term = damage * 20 * 10 * 100 / (divisor > 0 ? divisor : 1);
    const int64_t x = std::max<int64_t>(term, 50);
    return static_cast<int32_t>(std::min<int64_t>(weakest, x) * 100 / x);
}

void CBtlAlgoMapInfo::UpdateMinEndurance()
{
    const CBtlObjDoor* weakest = nullptr;
    for (int32_t i = 0; i < 9; ++i) {
        const SAlgoPoint& point = m_psPoints[i];
        if (point.abyWeight[1] == 0 || point.pObj == nullptr || point.pObj->eGetObjType() != BTL_OBJ_DOOR) {
            continue;
        }
        const CBtlObjDoor* gate = static_cast<const CBtlObjDoor*>(point.pObj);
        if (weakest == nullptr || gate->nGetEndurance() <= weakest->nGetEndurance()) {
            weakest = gate;
        }
    }
    m_nMinEndurance = weakest != nullptr ? weakest->nGetEndurance() : kNoGate;
    if (weakest == nullptr) {
        m_nGateRate = 0;
        return;
    }
    int64_t damage = 0;
    CUnitManager* units = g_pUnitManager;
    const SUnitArray attackers = sUnitsOf(units != nullptr ? units->pcGetListSides(0) : nullptr);
    for (int32_t i = 0; i < attackers.n; ++i) {
        const CFocusableObjList* reach = attackers.ap[i]->pcGetUnitList(CUnitFormation::UNIT_LIST_ATTACK_RANGE);
        if (reach != nullptr && reach->psSearchObj(weakest) != nullptr) {
            damage += attackers.ap[i]->nGetDamageForDoor(weakest->isBarrier() ? 1 : 0);
        }
    }
    const int32_t divisor = nAdjustParam(kGateRateParam);
    if (divisor <= 0 && !m_bDivisorLogged) {
        m_bDivisorLogged = true;
        char line[120];
        std::snprintf(line, sizeof(line), "battle AI: tuning parameter %d is %d; the gate rate divides by 1\n",
                      kGateRateParam, static_cast<int>(divisor));
        g_ErrLogFile.Write(line);
    }
    m_nGateRate = nGateRate(damage, m_nMinEndurance, divisor);
}

void CBtlAlgoMapInfo::UpdateCurrentDefenceTarget()
{
    CUnitManager* units = g_pUnitManager;
    const CBtlObjManager* objects = g_pBtlObjManager;
    const SUnitArray all = sUnitsOf(units != nullptr ? units->pcGetListAll() : nullptr);
    for (int32_t u = 0; u < all.n; ++u) {
        CUnitFormation& unit = *all.ap[u];
        const int32_t state = unit.eGetState();
        if (state == UNIT_STATE_AT_HEADQUARTERS || state == UNIT_STATE_REAWAKE || state == UNIT_STATE_AT_FORT) {
            continue;
        }
        const CNPOINT commander = unit.ptGetCommanderPos();
        const SBtlPathNode* own = btl_algo::psNodeAt(commander);
        const bool onWall = own != nullptr && own->isFlag(kWallFlag);
        IBtlFocusableObj* best = nullptr;
        uint32_t bestIndex = SAlgoPoint::kNone;
        int32_t bestDistance = 0;
        for (SFocusableObjNode* node = m_pPointObjects->psGetNodeAt(0); node != nullptr; node = node->pNext) {
            const SAlgoPoint* point = psGetPoint(node->nValue);
            if (point == nullptr || (point->dwFlags & SAlgoPoint::kNoLine) != 0) {
                continue;
            }
            const SBtlPathNode* at = btl_algo::psNodeAt(btl_algo::ptTargetOf(*node->pObj));
            if (at == nullptr || !(at->isFlag(SBtlPathNode::kFlagOutsideCastle) || at->isFlag(kWallFlag))) {
                continue;
            }
            if (onWall) {
                const SBtlPathNode* square = psNodeOfSquare(point->nX, point->nY);
                if (square == nullptr || !square->isFlag(SBtlPathNode::kFlagGate)) {
                    continue;
                }
            }
            const int32_t distance = btl_algo::nPathDistance(btl_algo::ptTargetOf(*node->pObj), commander);
            if (best == nullptr || distance < bestDistance) {
                best = node->pObj;
                bestIndex = static_cast<uint32_t>(node->nValue);
                bestDistance = distance;
            }
        }
        const int32_t side = unit.eGetBattleSide() == 1 ? 1 : 0;
        if (best == nullptr) {
            best = objects != nullptr ? objects->pcGetHeadQuartersBySide(side) : nullptr;
            bestIndex = kHomePoint[side];
        }
        CUnitFormation::SAlgoBlock& ai = unit.rGetAlgo();
        ai.pDefencePoint = best;
        ai.uiDefencePointIndex = bestIndex;
        if (bestIndex != SAlgoPoint::kNone && btl_algo::bListed(unit, CUnitFormation::UNIT_LIST_CONTACT) &&
            unit.rGetStateStack().pcGetTarget() == nullptr) {
            if (SAlgoPoint* point = psGetPoint(static_cast<int32_t>(bestIndex))) {
                point->dwFlags |= SAlgoPoint::kPressed;
            }
        }
    }
}

void CBtlAlgoMapInfo::ManagedUpdateAfterChangeAlgo()
{
    if (m_psPoints == nullptr) {
        return;
    }
    UpdateCurrentLine();
    CheckLastLineFallen();
}

void CBtlAlgoMapInfo::UpdateCurrentLine()
{
    const CBtlAlgoManager* manager = g_pBtlAlgoManager;
    const auto algo = [manager](int32_t side) { return manager != nullptr ? manager->uiGetAlgoIndex(side) : 13u; };
    // Side 1.
    {
        const uint32_t g = algo(1);
        int32_t limit = g == 4 || g == 7 ? m_nSiegeLine + 1 : m_nLineNum;
        int32_t current = 0;
        bool stop = false;
        for (int32_t l = 0; l < limit && l < SAlgoPoint::kLineNum && !stop; ++l) {
            bool any = false;
            for (int32_t i = 0; i < kPointNum && !stop; ++i) {
                const SAlgoPoint& point = m_psPoints[i];
                if (point.abyWeight[l] == 0) {
                    continue;
                }
                any = true;
                if ((point.dwFlags & SAlgoPoint::kContested) != 0) {
                    int32_t m = l + 1;
                    while (m < SAlgoPoint::kLineNum && point.abyWeight[m] != 0) {
                        ++m;
                    }
                    limit = m;
                }
                if ((point.dwFlags & SAlgoPoint::kHeld0) != 0 && (point.dwFlags & SAlgoPoint::kNoLineFallBack) == 0) {
                    stop = true;
                }
            }
            if (any && !stop) {
                current = l;
            }
        }
        if (g >= 9 && g != 12) {
            current = std::min(current + 1, m_nLineNum - 1);
        }
        m_anCurrentLine[1] = current;
    }
    // Side 0.
    {
        const uint32_t g = algo(0);
        m_anCurrentLine[0] = m_nLineNum - 1;
        int32_t lowest = 0;
        if (g == 12) {
            int32_t w = m_nWaitLine;
            if (w >= m_nSiegeLine + 1 && w >= 0 && w < SAlgoPoint::kLineNum) {
                bool pressed = true;
                for (int32_t i = 0; i < kPointNum; ++i) {
                    const SAlgoPoint& point = m_psPoints[i];
                    const EBtlObjType kind = point.pObj != nullptr ? point.pObj->eGetObjType() : BTL_OBJ_POINT;
                    if (point.abyWeight[w] != 0 && kind != BTL_OBJ_HEADQUARTERS && kind != BTL_OBJ_DOOR &&
                        (point.dwFlags & (SAlgoPoint::kPressed | SAlgoPoint::kOutOfLines)) == 0) {
                        pressed = false;
                    }
                }
                if (pressed) {
                    ++w;
                }
            }
            m_nWaitLine = std::max(w, m_nSiegeLine + 1);
            if (CBtlMapManager::uiStageIDToMapID(m_uiStage) == 11) {
                m_nWaitLine = m_nLineNum - 1;
            }
            lowest = m_nWaitLine + 1;
        }
        for (int32_t l = m_nLineNum - 1; l >= lowest && l >= 0; --l) {
            bool any = false;
            bool held = false;
            for (int32_t i = 0; i < kPointNum && l < SAlgoPoint::kLineNum; ++i) {
                const SAlgoPoint& point = m_psPoints[i];
                if (point.abyWeight[l] != 0 && (point.dwFlags & SAlgoPoint::kOutOfLines) == 0) {
                    any = true;
                    held = held || (point.dwFlags & SAlgoPoint::kHeld0) != 0;
                }
            }
            if (any && !held) {
                m_anCurrentLine[0] = l;
                break;
            }
        }
    }
}

void CBtlAlgoMapInfo::CheckLastLineFallen()
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (CBtlRecord::IsLastLineFallen() || m_anCurrentLine[1] != 0 || m_uiStage == 39 ||
        (scene != nullptr && scene->isOnline(0)) || m_nLineNum == 0) {
        return;
    }
    CBtlRecord::SetLastLineFallen();
    if (g_pBtlDirectionManager != nullptr) {
        g_pBtlDirectionManager->SetDirectionData(static_cast<E_DIRECTION>(11));
    }
    ClearAlgoPointTempFlag();
}

void CBtlAlgoMapInfo::ClearAlgoPointTempFlag()
{
    for (int32_t i = 0; i < kPointNum && m_psPoints != nullptr; ++i) {
        m_psPoints[i].dwFlags &= ~(SAlgoPoint::kHeld0 | SAlgoPoint::kHeld1 | SAlgoPoint::kPressed);
    }
}

// ---- routes ----

SAlgoRoute* CBtlAlgoMapInfo::psGetAlgoRouteRnd(int32_t side, int32_t avoidBarrier, int32_t r)
{
    if (!btl::bSide(side) || m_nRouteNum <= 0) {
        return nullptr;
    }
    r = std::clamp(r, 0, m_nRouteNum - 1);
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

SAlgoRoute* CBtlAlgoMapInfo::psGetAlgoRouteRnd(int32_t side, int32_t avoidBarrier)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const int32_t troops = scene != nullptr ? scene->nGetSideTotal(side) : 0;
    return psGetAlgoRouteRnd(side, avoidBarrier, quorfunc::RandI(m_nRouteNum - 1, troops, 0, 0, 0));
}

CNPOINT CBtlAlgoMapInfo::ptGetAlgoRouteTargetMilliMeter(const CUnitFormation* unit) const
{
    const SAlgoRoute* route = unit != nullptr ? unit->rGetAlgo().psRoute : nullptr;
    if (route == nullptr || route->sPath.nodes.isEmpty() || g_pBtlPathFinder == nullptr) {
        return unit != nullptr ? unit->ptGetCommanderPos() : CNPOINT();
    }
    const uint32_t home = unit->eGetBattleSide() == 1 ? SBtlPathNode::kFlagHeadQuarters1 : SBtlPathNode::kFlagHeadQuarters0;
    for (const SBtlPathListElem* e = route->sPath.nodes.psGetTail(); e != nullptr && e->psNode != nullptr; e = e->psPrev) {
        if (!e->psNode->isFlag(home) && e->psNode->bIsInfo(SUnitInfo::eINFO_ZONE, unit->nGetUnitID())) {
            return e->ptPoint;
        }
    }
    const CNPOINT grid = unit->ptGetCommanderPos();
    const SBtlPathNode* own = psNodeOfSquare(grid.x / 1024 / 50, grid.y / 1024 / 50);
    const SBtlPathListElem* best = nullptr;
    int32_t bestDistance = 0;
    for (const SBtlPathListElem* e = route->sPath.nodes.psGetFirst(); e != nullptr; e = e->psNext) {
        if (e->psNode == nullptr || e->psNode->isFlag(home) || own == nullptr) {
            continue;
        }
        const int32_t distance = g_pBtlPathFinder->nGetNodeDistanceMilliMeter(e->psNode, own);
        if (best == nullptr || distance <= bestDistance) {
            best = e;
            bestDistance = distance;
        }
    }
    if (best != nullptr) {
        return CNPOINT((best->psNode->nX + 64) * kSquareMm + kSquareMm / 2, (best->psNode->nY + 64) * kSquareMm + kSquareMm / 2);
    }
    return route->sPath.ptTarget;
}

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
            if (!bDetected(*enemies.ap[i])) {
                continue;
            }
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

int32_t CBtlAlgoMapInfo::nEvaluateHeadQuartersPowerRate(int32_t side, int32_t detectedOnly, CFocusableObjList* out) const
{
    constexpr int32_t kHomeReach = 1'228'800;
    CUnitManager* units = g_pUnitManager;
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const CBtlObjHeadQuarters* home = g_pBtlObjManager != nullptr && btl::bSide(side) ? g_pBtlObjManager->pcGetHeadQuartersBySide(side) : nullptr;
    int64_t pool = scene != nullptr ? scene->nGetYobihei(side) : 0;
    int64_t poolLead = 25;
    int32_t poolNum = 1;
    int32_t power = 0;
    const SUnitArray list = sUnitsOf(units != nullptr && btl::bSide(side) ? units->pcGetListSides(side) : nullptr);
    const CNPOINT at = home != nullptr ? btl_algo::ptTargetOf(*home) : CNPOINT();
    for (int32_t i = 0; i < list.n; ++i) {
        CUnitFormation& unit = *list.ap[i];
        if (unit.isOutOfPlay()) {
            continue;
        }
        const bool detected = bDetected(unit);
        if ((home != nullptr && home->nGetAlertTimer() != 0) || detectedOnly == 0 || detected) {
            const SBtlPathNode* node = btl_algo::psNodeAt(unit.ptGetCommanderPos());
            const bool outside = node != nullptr && node->isFlag(SBtlPathNode::kFlagOutsideCastle);
            const int32_t distance = btl_algo::nPathDistance(unit.ptGetCommanderPos(), at);
            if (side == 1 && !isUnarmedHeadQuarters(1) ? outside : distance > kHomeReach) {
                continue;
            }
            if (out != nullptr) {
                out->Add(&unit, distance, 0);
            }
        } else if (out != nullptr) {
            out->Add(&unit, 0, 0);
        }
        if (detected) {
            power += CBtlAlgoManager::nGetPowerRate(&unit);
        } else {
            pool += unit.nGetHeiryoku();
            poolLead += unit.nGetTousotsu();
            ++poolNum;
        }
    }
    power += CBtlAlgoManager::nGetPowerRate(static_cast<int32_t>(std::min<int64_t>(pool, INT32_MAX)),
                                            static_cast<int32_t>(poolLead / poolNum));
    if (out != nullptr && out->nGetCount() >= 2) {
        out->MergeSort(1);
    }
    return power;
}

int32_t CBtlAlgoMapInfo::nEvaluatePowerRate(int32_t side, const CNPOINT& centre, int32_t radius, int32_t detectedOnly,
                                            CFocusableObjList* out) const
{
    CUnitManager* units = g_pUnitManager;
    const SUnitArray list = sUnitsOf(units != nullptr && btl::bSide(side) ? units->pcGetListSides(side) : nullptr);
    int32_t power = 0;
    for (int32_t i = 0; i < list.n; ++i) {
        CUnitFormation& unit = *list.ap[i];
        if (unit.isOutOfPlay() || (detectedOnly != 0 && !bDetected(unit))) {
            continue;
        }
        const int32_t distance = btl_algo::nPathDistance(unit.ptGetCommanderPos(), centre);
        if (distance < radius) {
            power += CBtlAlgoManager::nGetPowerRate(&unit);
            if (out != nullptr) {
                out->Add(&unit, distance, 0);
            }
        }
    }
    return power;
}

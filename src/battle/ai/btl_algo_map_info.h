// The battle AI's picture of the battle map: ten AI points with their defence lines read from the
// map's data (resources 670 and 671), each bound to the field object on it or to a point of its own,
// the wall points beside the gates, up to eight routes per side built as paths, and per AI step who
// holds each point, how near the attacker is to the walls, the weakest gate, each unit's defence point
// and each side's current line.
#pragma once

#include <cstdint>

#include "battle/field/btl_path_list.h"
#include "battle/field/btl_types.h"
#include "core/lowlib/geometry.h"

class CBtlObjPoint;
class CFocusableObjList;
class CUnitFormation;
class IBtlFocusableObj;
namespace ovra {
class IMemoryAllocator;
}

// One AI point of the map data (60 bytes in resource 671, big-endian words), with its run-time flags
// and object.
struct SAlgoPoint {
    static constexpr int32_t kLineNum = 8;
    // Flags from the data.
    static constexpr uint32_t kKey = 0x1;
    static constexpr uint32_t kNoLineFallBack = 0x10;
    static constexpr uint32_t kWallSide1 = 0x40;
    static constexpr uint32_t kWallSide2 = 0x80;
    static constexpr uint32_t kOutOfLines = 0x800;
    // Flags set at run time: held by side 0 / 1, contested, pressed, on no defence line.
    static constexpr uint32_t kHeld0 = 0x100000;
    static constexpr uint32_t kHeld1 = 0x200000;
    static constexpr uint32_t kContested = 0x400000;
    static constexpr uint32_t kPressed = 0x800000;
    static constexpr uint32_t kNoLine = 0x1000000;
    static constexpr uint32_t kNone = 255;

    int32_t nX = 0;
    int32_t nY = 0;
    uint8_t abyWeight[kLineNum] = {};
    uint8_t abyPriority[kLineNum] = {};
    uint8_t abySortie[kLineNum] = {};
    uint8_t abyRoute[kLineNum] = {};
    uint32_t dwFlags = 0;
    uint32_t uiLinked = kNone;
    uint32_t uiFallback = kNone;
    int32_t nGateDirection = 0;
    IBtlFocusableObj* pObj = nullptr;

    bool isUsed() const { return nX >= 64 && nX <= 196 && nY >= 64 && nY <= 196; }
};

// A route of a side: its points in order, its path, whether it passes a barrier gate and the slot of
// its first standing fort (6 none).
struct SAlgoRoute {
    static constexpr int32_t kPointMax = 10;
    SAlgoPoint* apPoint[kPointMax] = {};
    SBtlPath sPath;
    int32_t nPointNum = 0;
    bool bBarrier = false;
    int32_t nFirstFort = 6;
};

class CBtlAlgoMapInfo {
public:
    static constexpr int32_t kPointNum = 10;
    static constexpr uint32_t kFlagResource = 670;
    static constexpr uint32_t kPointResource = 671;
    static constexpr uint32_t kPointBytes = 60;
    static constexpr uint32_t kBlockBytes = kPointNum * kPointBytes;
    static constexpr int32_t kRoutesPerSide = 8;
    static constexpr int32_t kNoFort = 6;
    static constexpr int32_t kNoGate = 0x7FFFFFFF;
    // A headquarters' point index for side 0 and side 1.
    static constexpr uint32_t kHomePoint[2] = {9, 0};

    struct SWallPoint {
        uint32_t uiGatePoint = 0;
        int32_t nDistance = 0;
    };

    CBtlAlgoMapInfo();
    ~CBtlAlgoMapInfo();
    CBtlAlgoMapInfo(const CBtlAlgoMapInfo&) = delete;
    CBtlAlgoMapInfo& operator=(const CBtlAlgoMapInfo&) = delete;

    // Reads the stage's points and builds the analysis from allocator; false for a null allocator and
    // when a take fails (what was taken is given back).
    bool bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator);
    void Destroy();
    // Reads the map's flag word and ten points of map index from the resources' bytes: a block is read
    // only when it lies wholly inside its resource; otherwise the word is 0 and no point is used.
    static uint32_t dwReadFlagWord(const uint8_t* bytes, uint32_t size, uint32_t index);
    static bool bReadPoints(const uint8_t* bytes, uint32_t size, uint32_t index, SAlgoPoint* out);
    // The resources' index of a stage (its map id, + 27 on the versus stages).
    static uint32_t uiResourceIndex(uint32_t stage);
    // The gate rate: min(weakest, X) x 100 / X with X = max(damage x 20 x 10 x 100 / divisor, 50),
    // the product in 64 bits and a divisor of 0 or less taken as 1.
    static int32_t nGateRate(int64_t damage, int32_t weakest, int32_t divisor);

    void ManagedUpdate();
    void ManagedUpdateAfterChangeAlgo();
    void ClearAlgoPointTempFlag();
    void UpdatePointControl();
    void UpdatePointsOnWall();
    void UpdateVisibleUnitNum();
    void UpdateMinEndurance();
    void UpdateCurrentDefenceTarget();
    void UpdateCurrentLine();
    void CheckLastLineFallen();

    SAlgoRoute* psGetAlgoRouteRnd(int32_t side, int32_t avoidBarrier, int32_t r);
    SAlgoRoute* psGetAlgoRouteRnd(int32_t side, int32_t avoidBarrier);
    SAlgoRoute* psGetAlgoRouteSafe(int32_t side, const SAlgoRoute* current);
    CNPOINT ptGetAlgoRouteTargetMilliMeter(const CUnitFormation* unit) const;
    // The strength around the side's headquarters (its reserve pooled with its undetected units), and
    // around a centre within a radius; out (when given) gets the units counted with their distances.
    int32_t nEvaluateHeadQuartersPowerRate(int32_t side, int32_t detectedOnly, CFocusableObjList* out) const;
    int32_t nEvaluatePowerRate(int32_t side, const CNPOINT& centre, int32_t radius, int32_t detectedOnly,
                               CFocusableObjList* out) const;
    bool isNoneGateMap() const;
    bool isUnarmedHeadQuarters(int32_t side) const;

    // The analysis's data.
    const CFocusableObjList* pcGetObjList() const { return m_pObjects; }
    const CFocusableObjList* pcGetPointObjList() const { return m_pPointObjects; }
    SAlgoPoint* psGetPoint(int32_t n) const { return m_psPoints != nullptr && n >= 0 && n < kPointNum ? &m_psPoints[n] : nullptr; }
    uint32_t dwGetMapFlags() const { return m_dwMapFlags; }
    SAlgoRoute* psGetRoute(int32_t side, int32_t r) { return btl::bSide(side) && r >= 0 && r < kRoutesPerSide ? &m_aRoute[side * kRoutesPerSide + r] : nullptr; }
    int32_t nGetRouteNum() const { return m_nRouteNum; }
    int32_t nGetWallPointNum() const { return m_nWallPointNum; }
    const SWallPoint* psGetWallPoint(int32_t n) const { return n >= 0 && n < m_nWallPointNum ? &m_psWall[n] : nullptr; }
    CBtlObjPoint* pcGetWallPointObj(int32_t n) const;
    int32_t nGetLineNum() const { return m_nLineNum; }
    int32_t nGetSiegeLine() const { return m_nSiegeLine; }
    int32_t nGetWaitLine() const { return m_nWaitLine; }
    int32_t nGetCurrentLine(int32_t side) const { return btl::bSide(side) ? m_anCurrentLine[side] : 0; }
    int32_t nGetVisibleNum(int32_t side) const { return btl::bSide(side) ? m_anVisible[side] : 0; }
    int32_t nGetMinEndurance() const { return m_nMinEndurance; }
    int32_t nGetGateRate() const { return m_nGateRate; }
    bool isRouteGate() const { return m_bRouteGate; }
    bool isBarrierMap() const { return m_bBarrierMap; }
    bool isBarrierFallen() const { return m_bBarrierFallen; }
    int32_t nGetSpecialFort() const { return m_nSpecialFort; }
    // The direction the map data gives gate g (0 +x, 1 -x, 2 +y, 3 -y).
    int32_t nGetGateDirection(int32_t g) const { return g >= 0 && g < 4 ? m_anGateDirection[g] : 0; }
    // The stage the analysis was made for.
    uint32_t uiGetStageID() const { return m_uiStage; }

    // Tests build an analysis by hand: the points as given (a point without an object bound by the slot
    // walk), then the lines, wall points and routes as bCreate derives them.
    bool bCreateFromPoints(uint32_t stageId, ovra::IMemoryAllocator* allocator, uint32_t mapFlags, const SAlgoPoint* points);
    // Tests set what the per-step updates derive: a side's current line, the barrier's state.
    void SetCurrentLine(int32_t side, int32_t line)
    {
        if (btl::bSide(side)) {
            m_anCurrentLine[side] = line;
        }
    }
    void SetSpecialFort(int32_t slot) { m_nSpecialFort = slot; }
    void SetBarrier(bool barrierMap, bool fallen)
    {
        m_bBarrierMap = barrierMap;
        m_bBarrierFallen = fallen;
    }

private:
    template <class T>
    T* pTake(uint32_t count);
    bool bTakeBasics(ovra::IMemoryAllocator* allocator);
    // From the points read: objects, lines, wall points and routes; false when a take fails.
    bool bBuild();
    void BindObjects();
    void DeriveLines();
    void AreaStep(const IBtlFocusableObj& object, int32_t point);
    bool bMakeWallPoints();
    void MakeRoutes();
    bool bPointOnLine(const SAlgoPoint& point, int32_t line) const { return line >= 0 && line < SAlgoPoint::kLineNum && point.abyWeight[line] != 0; }

    CFocusableObjList* m_pObjects = nullptr;
    CFocusableObjList* m_pPointObjects = nullptr;
    SAlgoPoint* m_psPoints = nullptr;
    CBtlObjPoint* m_pOwnPoints = nullptr;
    SWallPoint* m_psWall = nullptr;
    CBtlObjPoint* m_pWallObjects = nullptr;
    uint32_t m_dwMapFlags = 0;
    SAlgoRoute m_aRoute[2 * kRoutesPerSide];
    int32_t m_nRouteNum = 0;
    uint32_t m_uiWallSides = 0;
    int32_t m_nWallPointNum = 0;
    int32_t m_nLineNum = 0;
    int32_t m_nSiegeLine = 0;
    int32_t m_nWaitLine = 0;
    int32_t m_anCurrentLine[2] = {};
    int32_t m_anVisible[2] = {};
    int32_t m_anVisiblePrev[2] = {};
    int32_t m_nMinEndurance = kNoGate;
    int32_t m_nGateRate = 0;
    bool m_bRouteGate = false;
    bool m_bBarrierMap = false;
    bool m_bBarrierFallen = false;
    int32_t m_nSpecialFort = kNoFort;
    int32_t m_anGateDirection[4] = {};
    uint32_t m_uiStage = 0;
    bool m_bDivisorLogged = false;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

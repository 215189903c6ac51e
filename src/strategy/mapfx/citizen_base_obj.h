// A town walker: a small state machine that walks the road network (along a road, across the base
// point at its end, onto a road chosen at random), steps around others and obstacles, and draws itself
// as an animated sprite placed through the city map's projection. The kinds only choose its creation
// values.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "strategy/mapfx/citizen_road.h"
#include "ui/framework/quor_sprite.h"

class CQuorAnime;
class CQuorSurface;
class CCitizenBaseObj;

// One update step of a walker's state.
class CBaseFuncUpdate {
public:
    virtual ~CBaseFuncUpdate() = default;
    virtual bool operator()(CCitizenBaseObj* walker, uint32_t budget) = 0;
};

class CCitizenBaseObj {
public:
    // Walking and standing rows of the walker pictures.
    static constexpr int32_t kRowWalk = 1;
    static constexpr int32_t kRowStand = 3;
    static constexpr uint32_t kPriority = 256;
    static constexpr int32_t kTurnLock = 1000;

    class CFuncUpdateDecideBasePointDir : public CBaseFuncUpdate {
    public:
        bool operator()(CCitizenBaseObj* w, uint32_t budget) override { return w->UpdateDecideBasePointDir(budget); }
    };
    class CFuncUpdateMoveBasePoint : public CBaseFuncUpdate {
    public:
        bool operator()(CCitizenBaseObj* w, uint32_t budget) override { return w->UpdateMoveBasePoint(budget); }
    };
    class CFuncUpdateDecideRoadDir : public CBaseFuncUpdate {
    public:
        bool operator()(CCitizenBaseObj* w, uint32_t budget) override { return w->UpdateDecideRoadDir(budget); }
    };
    class CFuncUpdateMoveRoad : public CBaseFuncUpdate {
    public:
        bool operator()(CCitizenBaseObj* w, uint32_t budget) override { return w->UpdateMoveRoad(budget); }
    };
    class CFuncUpdateFromRoadToBasePoint : public CBaseFuncUpdate {
    public:
        bool operator()(CCitizenBaseObj* w, uint32_t budget) override { return w->UpdateFromRoadToBasePoint(budget); }
    };
    class CFuncUpdateFromBasePointToRoad : public CBaseFuncUpdate {
    public:
        bool operator()(CCitizenBaseObj* w, uint32_t budget) override { return w->UpdateFromBasePointToRoad(budget); }
    };

    CCitizenBaseObj() { ResetData(); }
    virtual ~CCitizenBaseObj() = default;
    CCitizenBaseObj(const CCitizenBaseObj&) = delete;
    CCitizenBaseObj& operator=(const CCitizenBaseObj&) = delete;

    virtual bool bCreate(CCitizenBasePath* path, int32_t placement, const CNPOINT& point, int32_t pace,
                         ECitizenObjState state) = 0;
    virtual void Destroy() = 0;
    virtual bool Action(const CNPOINT& point) = 0;
    virtual bool bIsObstacle() const = 0;
    virtual bool UpdateDecideBasePointDir(uint32_t budget);
    virtual bool UpdateMoveBasePoint(uint32_t budget);
    virtual bool UpdateDecideRoadDir(uint32_t budget);
    virtual bool UpdateMoveRoad(uint32_t budget);
    virtual bool UpdateFromRoadToBasePoint(uint32_t budget);
    virtual bool UpdateFromBasePointToRoad(uint32_t budget);

    void ResetData();
    bool bInternCreate(CCitizenBasePath* path, int32_t placement, const CNPOINT& point, int32_t radius, int32_t pace,
                       int32_t divisor, int32_t spriteNo, ECitizenObjState state);
    void InternDestroy();
    // One frame with the elapsed milliseconds.
    void Update(uint32_t elapsedMs);
    void UpdateAnimation();
    bool bIsInternOnMap(const CNPOINT& p) const;
    bool bIsInternOnPath(const CNPOINT& p) const;
    // The sprite's screen area holds the point (the kinds' hit test).
    bool bHitSprite(const CNPOINT& point) const;

    bool isValid() const { return m_isValid != 0; }
    const CNPOINT& ptGetPos() const { return m_ptPos; }
    const CNPOINT& ptGetNextPos() const { return m_ptNextPos; }
    const CNPOINT& ptGetExitPoint() const { return m_ptExit; }
    const CNPOINT& ptGetHeading() const { return m_ptHeading; }
    int32_t nGetRadius() const { return m_nRadius; }
    int32_t nGetAnimeRow() const { return m_nAnimeRow; }
    int32_t nGetAnimeColumn() const { return m_nAnimeColumn; }
    int32_t nGetTurnLock() const { return m_nTurnLock; }
    void SetTurnLock(int32_t lock) { m_nTurnLock = lock; }
    int32_t nGetPace() const { return m_nPace; }
    int32_t nGetDivisor() const { return m_nDivisor; }
    uint32_t uiGetAnimeClock() const { return m_uiAnimeClock; }
    CCitizenBasePath* pcGetPrevPath() const { return m_pPrevPath; }
    CCitizenBasePath* pcGetCurPath() const { return m_pCurPath; }
    CCitizenBasePath* pcGetNextRoad() const { return m_pNextRoad; }
    CCitizenBasePoint* pcGetFarPoint() const { return m_pFarPoint; }
    const CBaseFuncUpdate* pcGetFunc() const { return m_pFunc; }
    bool isFunc(const CBaseFuncUpdate& f) const { return m_pFunc == &f; }
    const CFuncUpdateDecideBasePointDir& rDecideBasePointDir() const { return m_FuncDecideBasePointDir; }
    const CFuncUpdateMoveBasePoint& rMoveBasePoint() const { return m_FuncMoveBasePoint; }
    const CFuncUpdateDecideRoadDir& rDecideRoadDir() const { return m_FuncDecideRoadDir; }
    const CFuncUpdateMoveRoad& rMoveRoad() const { return m_FuncMoveRoad; }
    const CFuncUpdateFromRoadToBasePoint& rFromRoadToBasePoint() const { return m_FuncFromRoadToBasePoint; }
    const CFuncUpdateFromBasePointToRoad& rFromBasePointToRoad() const { return m_FuncFromBasePointToRoad; }
    CQuorAnime* pcGetAnime() const { return m_pAnime; }
    const CQuorSprite& rGetSprite() const { return m_Sprite; }

private:
    // A candidate of a move: the position and the sub-millimetre remainders it leaves.
    struct SStep {
        CNPOINT pos;
        CNPOINT frac;
    };
    SStep Advance(const CNPOINT& d, int32_t steps) const;
    // The shared move toward v with guide points b (the piece's centre) and g (its goal).
    void Move(uint32_t budget, const CNPOINT& v, const CNPOINT& b, const CNPOINT& g);
    // The first free of the diagonal and square sidesteps to side s; false when neither is.
    bool bSideStep(const CNPOINT& v, int32_t steps, int32_t s, SStep* out) const;
    void Commit(const SStep& step, int32_t lock)
    {
        m_ptNextPos = step.pos;
        m_ptFrac = step.frac;
        m_nTurnLock = lock;
    }
    CCitizenRoad* pcNextRoad() const;
    // Leaves the previous piece for the current one when it has room, going on to next; false (wait)
    // when it is full.
    bool bHandOver(CBaseFuncUpdate* next);

    int32_t m_isValid;
    CNPOINT m_ptPos;
    CNPOINT m_ptNextPos;
    CNPOINT m_ptExit;
    CNPOINT m_ptHeading;
    int32_t m_nRadius;
    int32_t m_nAnimeRow = kRowWalk;
    int32_t m_nAnimeColumn;
    int32_t m_nTurnLock;
    CQuorSurface* m_pSurface;
    CQuorAnime* m_pAnime;
    CQuorSprite m_Sprite;
    uint32_t m_uiAnimeClock;
    int32_t m_nAnimePhase;
    CCitizenBasePath* m_pPrevPath;
    CCitizenBasePath* m_pCurPath;
    CCitizenBasePath* m_pNextRoad;
    CCitizenBasePoint* m_pFarPoint;
    int32_t m_nPace;
    int32_t m_nDivisor = 1;
    uint32_t m_uiRemainder;
    CNPOINT m_ptFrac;
    CFuncUpdateDecideBasePointDir m_FuncDecideBasePointDir;
    CFuncUpdateMoveBasePoint m_FuncMoveBasePoint;
    CFuncUpdateDecideRoadDir m_FuncDecideRoadDir;
    CFuncUpdateMoveRoad m_FuncMoveRoad;
    CFuncUpdateFromRoadToBasePoint m_FuncFromRoadToBasePoint;
    CFuncUpdateFromBasePointToRoad m_FuncFromBasePointToRoad;
    CBaseFuncUpdate* m_pFunc;
};

// A soldier cell of a battle unit: a share of its troops drawn as one or three figures. The cell
// walks each tick towards the point its unit gives it (hurrying when far behind or re-seated, easing
// in when near, stepping around obstacle edges one axis at a time), its figures follow it at their
// own small offsets and turn one of twelve directions per step; near its unit's flag point a cell
// that an obstacle holds up walks round it on a short path of its own. It chooses the motion its
// situation calls for and keeps the motion's clock with its hit moments. It keeps what the reach pass
// gives it (its target soldier or object and its fight flags), the hits it takes, and its fate: a
// leaving cell falls at the next tick boundary and a fallen or leaving one can be brought back. The
// sprites that draw the figures come with the battle's display.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "battle/field/btl_path_list.h"
#include "core/lowlib/geometry.h"

struct SBtlPathNode;
class CQuorSprite;
class IBtlFocusableObj;
class CUnitFormation;
namespace ovra {
class IMemoryAllocator;
}

class CUnitSoldier {
public:
    // Cell flags: the figure is leaving the formation; it has fallen; it carries the banner; it is far
    // from its goal; it walks round an obstacle (detour); it strides (runs); it is marked by its cell
    // (code 2) and by another rule; it is re-seated (walks to its lunge point); a siege machine (not
    // hittable); in the front rank.
    static constexpr uint32_t kCellLeaving = 0x1;
    static constexpr uint32_t kCellDead = 0x2;
    static constexpr uint32_t kCellBanner = 0x8;
    static constexpr uint32_t kCellFar = 0x10;
    static constexpr uint32_t kCellPathMark = 0x40;
    static constexpr uint32_t kCellStriding = 0x80;
    static constexpr uint32_t kCellMarked = 0x400;
    static constexpr uint32_t kCellMarked2 = 0x800;
    static constexpr uint32_t kCellLunge = 0x1000;
    static constexpr uint32_t kCellSiege = 0x2000;
    static constexpr uint32_t kCellFrontRank = 0x4000;

    // The motions of a cell.
    enum EMotionState : int32_t {
        MOTION_STAND = 0,
        MOTION_WALK = 1,
        MOTION_RUN = 2,
        MOTION_ATTACK = 3,
        MOTION_READY = 4,
        MOTION_SHOOT = 6,
        MOTION_FALL = 7,
        MOTION_CHARGE = 8,
        MOTION_STATE_NUM = 9,
    };
    // Soldier kinds (motion kinds) 0..14; the figures of a cell; the twelve directions.
    static constexpr int32_t kKindNum = 15;
    static constexpr int32_t kFigureMax = 3;
    static constexpr int32_t kDirNum = 12;
    // The cell's step length when hurrying at least; the distance beyond which it is far from its goal.
    static constexpr int32_t kHurrySpeed = 15'360;
    static constexpr int32_t kFarDistance = 102'400;

    CUnitSoldier() = default;
    CUnitSoldier(const CUnitSoldier&) = delete;
    CUnitSoldier& operator=(const CUnitSoldier&) = delete;

    // Owner, kind and figures: one figure for kinds 1, 3, 4, 5, 8, 9, 10, 11 and 13, else three, each
    // with its animation phase and, but for kinds 3 and 4, its own small offset and direction jitter
    // (drawn from the unit's id and the figure's place: they only change how the figures look). The
    // cell is placed at (0, 0) facing (32,768, 0). False without a unit.
    bool bCreate(CUnitFormation* unit, int32_t kind, int32_t index);
    CUnitFormation* pcGetUnit() const { return m_pUnit; }
    // Whether kind is one of kinds.
    static bool isKindOf(int32_t kind, std::initializer_list<int32_t> kinds)
    {
        return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    }
    // The kind (0..14; other values are taken as 0).
    void SetAnime(int32_t kind);
    int32_t nGetKind() const { return m_nKind; }
    int32_t nGetFigureNum() const { return m_nFigureNum; }

    // The soldier's position in millimetres: where attackers aim.
    CNPOINT ptGetTargetMilliMeterPos() const { return m_ptPosition; }
    void SetMilliMeterPos(const CNPOINT& position) { m_ptPosition = position; }
    // Where it stood before the tick's step.
    const CNPOINT& ptGetPrevMilliMeterPos() const { return m_ptPrevPosition; }
    void SetPrevMilliMeterPos(const CNPOINT& position) { m_ptPrevPosition = position; }
    // The point it walks to this tick.
    const CNPOINT& ptGetDestination() const { return m_ptDestination; }
    // Where it is drawn this frame (between the previous position and the position).
    const CNPOINT& ptGetDisplayPos() const { return m_ptDisplay; }
    const CNPOINT& ptGetVelocity() const { return m_ptVelocity; }
    uint32_t dwGetCellFlags() const { return m_dwCellFlags; }
    void SetCellFlags(uint32_t flags) { m_dwCellFlags = flags; }
    // The path-grid node the soldier stands on; null while on none.
    const SBtlPathNode* psGetBtlPathNode() const { return m_psNode; }
    void SetBtlPathNode(const SBtlPathNode* node) { m_psNode = node; }
    // Its formation cell: row 0..16, column -8..8.
    int32_t nGetRow() const { return m_nRow; }
    int32_t nGetColumn() const { return m_nColumn; }
    void SetCell(int32_t row, int32_t column)
    {
        m_nRow = row;
        m_nColumn = column;
    }

    // Where the cell is re-seated to (with cell flag kCellLunge); the next Move walks there instead.
    const CNPOINT& ptGetLungePoint() const { return m_ptLunge; }
    void SetLungePoint(const CNPOINT& point) { m_ptLunge = point; }
    // One tick's walk towards goal, at most speed unless hurrying (see the source for the rules).
    void Move(const CNPOINT& goal, int32_t speed);
    // Placed at once facing direction (the unit's direction; (32,768, 0) without a unit), the figures
    // at their offsets where they may stand; a re-seat is dropped.
    void Warp(const CNPOINT& position);
    void Warp(const CNPOINT& position, const CNPOINT& direction);
    // The path round an obstacle while the cell walks round one (kCellPathMark), and the element it is at.
    const CBtlPathList& rGetDetour() const { return m_Detour; }
    const SBtlPathListElem* psGetDetourAt() const { return m_psDetourAt; }
    // The drawn positions at the tick fraction (0..256) of the frame.
    void UpdateCurtPos(int32_t fraction);

    // Falling: on a tick boundary a leaving cell falls; Kill stops it where it is, as fallen.
    void ManagedUpdate(int32_t tickBoundary);
    void Kill();
    // A leaving or fallen cell comes back at the commander's previous position, standing; a living
    // one is left as it is (false).
    bool bRecover();

    // A figure's position, previous position and direction (0..11); figure outside 0..2: the first.
    const CNPOINT& ptGetFigurePos(int32_t figure) const { return m_aFigure[nFigure(figure)].ptPos; }
    const CNPOINT& ptGetFigureDisplayPos(int32_t figure) const { return m_aFigure[nFigure(figure)].ptDisplay; }
    int32_t nGetFigureDir(int32_t figure) const { return m_aFigure[nFigure(figure)].nDir; }
    const CNPOINT& ptGetFigureOffset(int32_t figure) const { return m_aFigure[nFigure(figure)].ptOffset; }
    int32_t nGetFigureJitter(int32_t figure) const { return m_aFigure[nFigure(figure)].nJitter; }
    // The direction figure wants for a step of the given length (0: standing), from its target, the
    // unit's target or the unit's facing.
    int32_t nUpdateAnimeDir(int32_t figure, const CNPOINT& step, int32_t length) const;

    // The motion: asked for the next animation update, or (later false) at once.
    void SetMotionState(EMotionState state, int32_t loop, int32_t later);
    EMotionState eGetMotionState() const { return m_eMotion; }
    EMotionState eGetNextMotionState() const { return m_eNextMotion; }
    int32_t isMotionLoop() const { return m_nLoop; }
    // Chooses the motion the cell's situation calls for; whether the motion changed. tickBoundary:
    // whether the scene is on a tick boundary (a change between walking and another motion waits for
    // one).
    bool UpdateMotionState(int32_t tickBoundary);
    // The animation number the kind plays in a motion (the motion table).
    static int32_t nGetAnimeNumber(int32_t kind, EMotionState state);
    // The motion's clock: advances by frameMs (faster while re-seated or charging) over a motion of
    // length ms (nothing for 0), wrapping a looping motion and holding a one-shot one at its end. Returns
    // whether the hit moment of the motion was passed in this frame for the first time of its cycle.
    bool bAdvanceAnime(int32_t frameMs, uint32_t length);
    uint32_t uiGetAnimeTime() const { return m_uiAnimeTime; }
    int32_t isCycleCompleted() const { return m_nCycleDone; }
    // The hit moment of a motion of the given length for the kind.
    static uint32_t uiGetHitMoment(int32_t kind, uint32_t length);

    // What the reach pass gives the soldier: its target (a soldier of an enemy unit or a field object;
    // null: none) and its fight flags.
    static constexpr uint32_t kFightAbsent = 0x10;
    static constexpr uint32_t kFightEngaged = 0x20;
    static constexpr uint32_t kFightShooting = 0x100;
    static constexpr uint32_t kFightExcluded = 0x400;
    static constexpr uint32_t kFightBarred = 0x1000;
    static constexpr uint32_t kFightShootsObjects = 0x2000;
    // The target: a soldier cell of an enemy unit, or a field object (null: none); setting one clears
    // the other.
    const void* pcGetTarget() const
    {
        return m_pTargetSoldier != nullptr ? static_cast<const void*>(m_pTargetSoldier) : static_cast<const void*>(m_pTargetObj);
    }
    CUnitSoldier* pcGetTargetSoldier() const { return m_pTargetSoldier; }
    void SetTarget(CUnitSoldier* soldier)
    {
        m_pTargetSoldier = soldier;
        m_pTargetObj = nullptr;
    }
    void SetTarget(const IBtlFocusableObj* obj)
    {
        m_pTargetSoldier = nullptr;
        m_pTargetObj = obj;
    }
    void ClearTarget()
    {
        m_pTargetSoldier = nullptr;
        m_pTargetObj = nullptr;
    }
    // Hits taken: nothing for a banner bearer or a cell that cannot be hit.
    void Damage(int32_t n);
    int32_t nGetDamage() const { return m_nDamage; }
    void ResetDamage() { m_nDamage = 0; }
    // The strike of a tick: an enemy soldier cell as target takes one hit.
    void UpdateBattle();
    // One turning step of twelve directions from current towards wanted, the shorter way (back by one
    // when wanted is opposite).
    static int32_t nStepDir(int32_t current, int32_t wanted);
    uint32_t dwGetFightFlags() const { return m_dwFightFlags; }
    void SetFightFlags(uint32_t flags) { m_dwFightFlags = flags; }

    // ---- drawing (a shown battle only; nothing here changes what the battle computes) ----
    // One sprite a figure on the picture of the cell's kind, and one beneath it on the shadow picture of
    // its unit's arms (none without shadow pictures), registered with the active sprite screen; true
    // without a picture for the kind or a sprite screen (the cell then draws nothing). False when the
    // sprites cannot be had.
    bool bCreateSprites(ovra::IMemoryAllocator* allocator);
    void DestroySprites(ovra::IMemoryAllocator* allocator);
    // The frame: on a tick boundary the alpha steps (leaving -8, fallen -4, living +16; the shown alpha
    // +32, an unfocused ambush's down to 96), the alpha between them by the tick fraction and at most
    // the unit's, the motion's clock by the frame time, and each figure's frame of its motion and
    // direction placed at its drawn position, in the side's colour and the unit's highlight.
    void ManagedDraw(int32_t tickBoundary, int32_t fraction, uint8_t unitAlpha, int32_t frameMs);
    // The hit moment of a shown cell, whose first figure stands at screen with depth: the strike's flash
    // (kinds 6, 12 and 14 striking or charging) and the projectiles of its motion from its figures
    // towards its aim (the soldier it strikes unless it shoots, else its unit's target), in the battle
    // colour of its unit's group. False when its motion launches nothing (the hit is still to come).
    bool bStrike(const CNPOINT& screen, int32_t depth);
    // The projectile kind a strike of the kind in the motion launches (kNoArrow: none): in ranged mode
    // shots and charges; else strikes (kind 3 at a field object; kinds 0 and 1 of arms other than
    // siege, closing in on a soldier or focused) and kind 0's charge.
    static constexpr int32_t kNoArrow = -1;
    static int32_t nGetStrikeArrow(int32_t kind, EMotionState motion, bool ranged, bool atObject, bool siegeArms,
                                   bool closeIn);
    // The brightness the figures move towards: plain 64; pending selection pulses 16..128 with the
    // unit's blink value (0..1,000); selected 128, focused 96; and, unless pending, a flash of the icon
    // (value of max) adds 255 x (value / max)^2, up to 255 in all.
    static int32_t nGetBrightness(uint32_t dispFlags, int32_t blink, int32_t flash, int32_t flashMax);
    // The effect a run leaves behind (kNoDust: none): at the end of a run's cycle, for a cell in the
    // last two of its formation's rows, on a draw of 0: dust, or splash on a square of water (flag
    // 0x1000).
    static constexpr int32_t kNoDust = -1;
    static int32_t nGetDust(EMotionState motion, int32_t cycleDone, int32_t row, int32_t rowsUsed, uint32_t squareFlags,
                            int32_t draw);
    // Figure sprite k and its shadow (null without sprites); the figures' and shadows' alpha this frame.
    const CQuorSprite* pcGetSprite(int32_t figure) const;
    const CQuorSprite* pcGetShadowSprite(int32_t figure) const;
    uint8_t byGetFigureAlpha() const { return m_byFigureAlpha; }
    // The pointer's tests against the first figure as last drawn: whether a screen point lies in its
    // screen region (edges included), or a screen region meets it. False for a fallen cell, a cell of a
    // unit asked to reawake, and a cell not drawn yet.
    bool bIsOverlapped(const CNPOINT& screenPoint) const;
    bool bIsRegionOverlapped(const CREGION& region) const;
    // The first figure's screen point as last drawn (its region is what the tests above read); the draw
    // places both.
    const CNPOINT& ptGetScreenPos() const { return m_ptScreen; }
    void SetScreenPlace(const CNPOINT& point, const CREGION& region)
    {
        m_ptScreen = point;
        m_rgScreen = region;
        m_bDrawn = true;
    }
    // The cell's fade (now, before, target) and its figures' alpha at once.
    void SetAlpha(uint8_t alpha)
    {
        m_abyAlpha[0] = m_abyAlpha[1] = m_abyAlpha[2] = alpha;
        m_byFigureAlpha = alpha;
    }
    uint8_t byGetShadowAlpha() const { return m_byShadowAlpha; }
    // Hides every figure.
    void SetUnvisible();
    // Whether the soldier takes part in the fighting: present, not excluded, not fallen or leaving.
    bool bCanFight() const
    {
        return (m_dwFightFlags & (kFightAbsent | kFightExcluded)) == 0 && (m_dwCellFlags & (kCellDead | kCellLeaving)) == 0;
    }

private:
    struct SFigure {
        CNPOINT ptDisplay;
        CNPOINT ptPrev;
        CNPOINT ptPos;
        CNPOINT ptOffset;
        int32_t nDir = 0;
        int32_t nJitter = 0;
        int32_t nPhase = 0;
    };
    static int32_t nFigure(int32_t figure) { return figure >= 0 && figure < kFigureMax ? figure : 0; }
    // Whether the pointer may meet the cell: drawn, living, its unit not asked to reawake.
    bool bHittable() const;
    // Where figure k stands for a cell position (its layout offset and its own offset), and that
    // place or position when it may not stand there.
    CNPOINT ptFigureHome(int32_t k, const CNPOINT& position, uint32_t flags) const;
    // The direction the unit faces, with the figure's jitter while the cell stands.
    int32_t nFacingOf(const SFigure& figure) const;
    // Whether a step from the cell's square onto b is closed to soldiers (false without a path finder).
    bool bClosed(const CNPOINT& a, const CNPOINT& b, uint32_t flags) const;
    // The walk round an obstacle: started or ended near the unit's flag point, and the goal it gives.
    void UpdateDetour(const CNPOINT& goal);
    CNPOINT ptDetourGoal(const CNPOINT& given);
    void ClearDetour();

    CUnitFormation* m_pUnit = nullptr;
    CNPOINT m_ptDisplay;
    CNPOINT m_ptPosition;
    CNPOINT m_ptPrevPosition;
    CNPOINT m_ptDestination;
    CNPOINT m_ptLunge;
    CNPOINT m_ptVelocity;
    CNPOINT m_ptAccel;
    uint32_t m_dwCellFlags = 0;
    int32_t m_nRow = 0;
    int32_t m_nColumn = 0;
    int32_t m_nKind = 0;
    int32_t m_nFigureNum = kFigureMax;
    SFigure m_aFigure[kFigureMax];
    // Where the first figure was last drawn, and whether it has been.
    CNPOINT m_ptScreen;
    CREGION m_rgScreen;
    bool m_bDrawn = false;
    EMotionState m_eMotion = MOTION_STAND;
    EMotionState m_eNextMotion = MOTION_STAND;
    int32_t m_nLoop = 0;
    int32_t m_nNextLoop = 0;
    uint32_t m_uiAnimeTime = 0;
    int32_t m_nCycleDone = 0;
    int32_t m_nHitDone = 0;
    const SBtlPathNode* m_psNode = nullptr;
    CBtlPathList m_Detour;
    SBtlPathListElem* m_psDetourAt = nullptr;
    CUnitSoldier* m_pTargetSoldier = nullptr;
    const IBtlFocusableObj* m_pTargetObj = nullptr;
    uint32_t m_dwFightFlags = 0;
    int32_t m_nDamage = 0;
    // Drawing: the figures' sprites, the alpha bytes (between ticks, before, target, shown), the alpha
    // drawn and the highlight brightness.
    CQuorSprite* m_pSprites = nullptr;
    CQuorSprite* m_pShadowSprites = nullptr;
    int32_t m_nSprites = 0;
    uint8_t m_abyAlpha[4] = {255, 255, 255, 255};
    uint8_t m_byFigureAlpha = 255;
    uint8_t m_byShadowAlpha = 127;
    int32_t m_nBright = 64;
};

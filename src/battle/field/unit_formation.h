// A battle unit on the field: one officer with his troops, made in a unit manager's slot from its unit
// source (soldier figures laid out by its formation, state stack, relation lists, duel result record)
// and destroyed at the battle's end, with the values the tactic formulas, the unit sort, the battle's
// lists, the orders and the path finder read, its unit and display flags, its state hash and its own
// log of found paths. It moves as a formation along the paths it makes (unit_formation_move.cpp),
// keeps its formation shape (unit_formation_shape.cpp), derives its status (unit_formation_status.cpp)
// and notices the units it meets (unit_formation_conflict.cpp); it fights (unit_formation_battle.cpp,
// unit_formation_arms_strike.cpp), keeps its condition (unit_formation_condition.cpp), meets its officer's
// fate (unit_formation_fate.cpp) and holds the tactic effects put on it (unit_formation_tactics.cpp).
// A shown battle draws it (unit_formation_draw.cpp, its route signs unit_formation_signs.cpp) and
// plays its sounds (unit_formation_sound.cpp).
#pragma once

#include <climits>
#include <cstdint>

#include "battle/field/btl_cycle.h"
#include "battle/field/btl_focusable_obj.h"
#include "battle/field/btl_path_list.h"
#include "battle/field/btl_path_node.h"
#include "battle/field/unit_formation_def.h"
#include "battle/field/unit_soldier.h"
#include "battle/field/unit_state_stack.h"
#include "gamedata/data_index.h"

class CFocusableObjList;
class CTactics;
class CUnitFormation;
class CUnitSrc;
class CUnitIcon;
class CBtlSEObject;
class CEffectAnime;
class CQuorSprite;
struct SFortEffect;
enum EZoomMode : int32_t;
enum EEffect : int32_t;
namespace ovra {
class IMemoryAllocator;
}

// A duel's result as the unit keeps it: the two units, the outcome word and whether the loser was
// taken.
struct CSingleCombatResult {
    int32_t anWord[4];
};

// One of a unit's eight running tactic effects: the tactic (null: the slot is free), the unit that cast
// it, the milliseconds left, the terms it gives the unit (computed when it is set) and the soldier term
// (read again at each application).
struct STacticsEffect {
    enum ETerm : int32_t {
        TERM_TOUSOTSU = 0,
        TERM_BURYOKU,
        TERM_CHIRYOKU,
        TERM_POWER,
        TERM_OFFENCE,
        TERM_PROTECTION,
        TERM_MOBILITY,  // speed rate in tenths
        TERM_DESTRUCTION,
        TERM_RANGE,  // range rate in tenths
        TERM_ATTACK_SPEED,
        TERM_VIEW,  // alert rate in tenths
        TERM_NUM,
    };
    const CTactics* pTactics = nullptr;
    CUnitFormation* pCaster = nullptr;
    int32_t nTime = 0;
    int32_t anTerm[TERM_NUM] = {};
    int32_t nHeiryoku = 0;
};

struct SAlgoRoute;

class CUnitFormation : public IBtlFocusableObj {
    // The unit states' transitions and updates read and write the unit's fields.
    friend class CUnitStateMachine;

public:
    // The battle AI's working state of the unit, written by the battle AI only (the restart wait stays
    // the unit's own timer below). Flags: ordered to rout, guard duty, on-wall duty, headquarters
    // duty, ordered alone, cancel timer running, engaged with a headquarters, called back home.
    struct SAlgoBlock {
        static constexpr uint32_t kRout = 0x1;
        static constexpr uint32_t kGuard = 0x2;
        static constexpr uint32_t kOnWall = 0x4;
        static constexpr uint32_t kHeadQuartersDuty = 0x8;
        static constexpr uint32_t kAlone = 0x10;
        static constexpr uint32_t kTimerRunning = 0x20;
        static constexpr uint32_t kAtHeadQuarters = 0x40;
        static constexpr uint32_t kCalledBack = 0x80;
        static constexpr uint32_t kNoPoint = 255;

        uint32_t dwFlags = 0;
        SAlgoRoute* psRoute = nullptr;
        int32_t nCancelTimer = 0;
        IBtlFocusableObj* pTarget = nullptr;
        IBtlFocusableObj* pDefencePoint = nullptr;
        IBtlFocusableObj* pDestination = nullptr;
        uint32_t uiPointIndex = kNoPoint;
        uint32_t uiDefencePointIndex = kNoPoint;
        uint32_t dwGroupMask = 0;
    };

    // Unit flags (the flag word of dwGetState): routed, reawake requested, in ambush, sealed by a
    // tactic, move ordered (the ordered destination holds), the blocked-path mark the orders clear, the
    // destination flag shown.
    static constexpr uint32_t kUnitRouted = 0x1;
    static constexpr uint32_t kUnitReawake = 0x2;
    static constexpr uint32_t kUnitInAmbush = 0x4;
    static constexpr uint32_t kUnitSealed = 0x8;
    static constexpr uint32_t kUnitWeakened = 0x40;
    static constexpr uint32_t kUnitAgitated = 0x800;
    static constexpr uint32_t kUnitShifted = 0x1000;
    static constexpr uint32_t kUnitMoveOrdered = 0x2000;
    static constexpr uint32_t kUnitSpotted = 0x8000;
    static constexpr uint32_t kUnitSpecialPath = 0x20000;
    static constexpr uint32_t kUnitNearEnemyHeadQuarters = 0x40000;
    static constexpr uint32_t kUnitMoving = 0x80000;
    static constexpr uint32_t kUnitRangedMode = 0x100000;
    static constexpr uint32_t kUnitReinforcement = 0x400000;
    static constexpr uint32_t kUnitSpecialAttack = 0x40000000;
    static constexpr uint32_t kUnitPathBlocked = 0x200000;
    static constexpr uint32_t kUnitTacticHighlight = 0x800000;
    static constexpr uint32_t kUnitSamePoint = 0x4000000;
    static constexpr uint32_t kUnitStatusHidden = 0x8000000;
    static constexpr uint32_t kUnitDestinationShown = 0x10000000;
    static constexpr uint32_t kUnitWayPointsDrawn = 0x20000000;
    // Display flags: a player's unit, under the pointer, focused, pending selection, selected (its
    // route shows), a new order given.
    static constexpr uint32_t kDispPlayers = 0x1;
    static constexpr uint32_t kDispPointer = 0x2;
    static constexpr uint32_t kDispFocus = 0x4;
    static constexpr uint32_t kDispPending = 0x8;
    static constexpr uint32_t kDispSelected = 0x10;
    static constexpr uint32_t kDispNewOrder = 0x20;
    // Initial values.
    static constexpr int32_t kAlertRangeStart = 400;
    static constexpr int32_t kAlertHistoryStart = 32'767;
    static constexpr int32_t kAlertHistoryNum = 8;
    static constexpr int32_t kEnduranceStart = 1'000;
    static constexpr int32_t kGarrisonNone = 6;
    static constexpr uint8_t kAlphaOpaque = 255;
    // Way-points a unit keeps; the grace time an order gives a unit that has none.
    static constexpr int32_t kMiddleTargetMax = 10;
    static constexpr int32_t kOrderGraceMs = 5'000;
    // The relation lists, in order.
    enum EUnitList : int32_t {
        UNIT_LIST_SIGHT = 0,
        UNIT_LIST_ATTACK_RANGE,
        UNIT_LIST_CONTACT,
        UNIT_LIST_RANGED,
        UNIT_LIST_THREAT,
        UNIT_LIST_CAPTURE,
        UNIT_LIST_TACTIC_RANGE,
        UNIT_LIST_AREA_ATTACK,
        UNIT_LIST_NUM,
    };
    // The formation's rows and the length of a direction.
    static constexpr int32_t kRowNum = 17;
    static constexpr int32_t kDirectionLength = 32'768;
    // The path-grid square, 50 millimetres with 10 fraction bits.
    static constexpr int32_t kSquare = 51'200;

    // State bits: captured, killed, withdrawn; a unit with any of them is out of play and no longer
    // counts in line counts.
    static constexpr uint32_t kStateCaptured = 0x80;
    static constexpr uint32_t kStateKilled = 0x100;
    static constexpr uint32_t kStateWithdrawn = 0x200;
    static constexpr uint32_t kStateGone = kStateCaptured | kStateKilled | kStateWithdrawn;

    // Every field at its initial value (Initialize's values).
    CUnitFormation() = default;
    // Destroy. A unit is copied only while it owns nothing (never made, or destroyed).
    ~CUnitFormation() override;
    CUnitFormation(const CUnitFormation&) = default;
    CUnitFormation& operator=(const CUnitFormation&) = default;

    // Every field back to its initial value; the unit must own nothing (after Destroy).
    void Initialize();
    // Makes the unit of slot id for side and army from source with allocator's figures, state stack,
    // relation lists (from the battle's node pool) and duel result record; withIcon (a shown battle)
    // adds the figures' sprites. False, with nothing changed, for a null source or allocator, and
    // after Destroy when a part cannot be had.
    bool bCreate(uint32_t id, EBTL_SIDE side, int32_t army, const CUnitSrc* source, ovra::IMemoryAllocator* allocator,
                 int32_t withIcon);
    // Frees every owned part and brings the unit back to its initial values; nothing for a unit never
    // made.
    void Destroy();
    // The unit's icon on the battle field (made with a shown battle's units; null otherwise), and its
    // making with the route signs for a unit without one: false, with nothing kept, when either
    // cannot be made.
    CUnitIcon* pcGetIcon() const { return m_pIcon; }
    bool bCreateIcon();
    // A unit put together elsewhere (tests and tools) takes an icon its maker made and releases.
    void SetIcon(CUnitIcon* icon) { m_pIcon = icon; }
    // The screen point of the unit's commander (the icon's unit point).
    CNPOINT ptGetScreenPoint() const;
    // Whether the unit's officer commands its side in the battle's set-up record (false without an
    // officer or a record).
    bool bIsLeader() const;
    // Whether the unit was made and not destroyed (its figures exist).
    bool isCreated() const { return m_pFigures != nullptr && m_pAllocator != nullptr; }
    // Places the unit at once: head, previous head, ordered destination and placement at position,
    // facing direction (scaled to 32,768), the rows laid behind the head, every figure on its slot
    // (spares at the position); with reform the formation is laid anew in the normal type.
    void Warp(const CNPOINT& position, const CNPOINT& direction, int32_t reform);
    // The unit's state hash: troops, officer endurance, wounded, the head's points, the commander's
    // previous position, the positions and cell marks of the figures of the formation, the reawake
    // countdown and the alert range, summed wrapping.
    uint32_t nGetHash() const;

    // A unit is a battle-field object of kind 0 that attackers may aim at where it stands. Its frame:
    // on a tick boundary its leaving figures fall; in a shown battle its figures choose their motions.
    void ManagedUpdate() override;
    EBtlObjType eGetObjType() const override { return BTL_OBJ_UNIT; }
    bool isAttackTargetable() const override { return true; }
    void ptGetTargetMilliMeterPos(CNPOINT& out) const override { out = m_ptPos; }

    // The unit's id, its unit slot 0..31 (-1 before it takes one): 0..15 are side 0's, 16..31 side 1's;
    // its bit in every unit mask.
    int32_t nGetUnitID() const { return m_nUnitID; }
    uint32_t unGetUnitID() const { return static_cast<uint32_t>(m_nUnitID); }
    void SetUnitID(int32_t id) { m_nUnitID = id; }
    // The army 0..19 the unit belongs to.
    int32_t nGetGunzei() const { return m_nGunzei; }
    void SetGunzei(int32_t army) { m_nGunzei = army; }
    // Set while the unit skips conflict checks (the path finder's costs and its enemy test then skip it).
    bool isPassThrough() const { return m_bPassThrough; }
    void SetPassThrough(bool passThrough) { m_bPassThrough = passThrough; }
    // The units engaged with it, one bit per unit id.
    uint32_t dwGetTargetMask() const { return m_dwTargetMask; }
    void SetTargetMask(uint32_t mask) { m_dwTargetMask = mask; }
    // The count of its formation offsets.
    int32_t nGetFormationDepth() const { return m_nFormationDepth; }
    void SetFormationDepth(int32_t depth) { m_nFormationDepth = depth; }
    uint32_t dwGetState() const { return m_dwState; }
    void SetState(uint32_t state) { m_dwState = state; }
    bool isOutOfPlay() const { return (m_dwState & kStateGone) != 0; }
    // The commander soldier, whose position the path finder reads; null while there is none.
    const CUnitSoldier* pcGetCommander() const { return m_pcCommander; }
    void SetCommander(const CUnitSoldier* soldier) { m_pcCommander = soldier; }
    // The unit's own log of found paths, searched and extended by the path finder.
    bool bFindSamePath(int32_t row, SBtlPath* path, const SBtlPathNode* start, const SBtlPathNode* goal) const
    {
        return m_PathLog.bFindSamePath(row, path, start, goal);
    }
    void AddPathLog(int32_t row, SBtlPath* path) { m_PathLog.AddPathLog(row, path); }
    const CBtlPathLog& rGetPathLog() const { return m_PathLog; }

    // The unit leader's war ability in battle with the war bonuses of the tactic effects on the unit,
    // and his intelligence (either may be negative).
    int32_t nGetBuryoku() const
    {
        int64_t war = m_nBuryoku;
        for (const STacticsEffect& e : m_aTacticsEffect) {
            war += e.pTactics != nullptr ? e.anTerm[STacticsEffect::TERM_BURYOKU] : 0;
        }
        return static_cast<int32_t>(war < INT32_MIN ? INT32_MIN : war > INT32_MAX ? INT32_MAX : war);
    }
    int32_t nGetChiryoku() const { return m_nChiryoku; }
    // The unit's soldiers when it took the field.
    int32_t nGetSortieHeiryoku() const { return m_nSortieHeiryoku; }
    // The path-grid node under the unit's commander; null while the unit stands on none.
    const SBtlPathNode* psGetCommanderBtlPathNode() const { return m_psCommanderNode; }
    // The officer leading the unit; -1 for none.
    EPerson eGetBushouID() const { return m_eBushou; }
    // The unit's leadership in battle.
    int32_t nGetTousotsu() const { return m_nTousotsu; }
    // The troop arm, taken from the unit's source when the unit is made.
    EHeika eGetHeika() const { return m_eHeika; }
    // The first battle status value: the leadership with its bonuses.
    int32_t nGetTousotsuStatus() const { return m_nTousotsuStatus; }
    // Current soldiers, and wounded soldiers (losses that can still return to the ranks).
    int32_t nGetHeiryoku() const { return m_nHeiryoku; }
    int32_t nGetShouhei() const { return m_nShouhei; }

    void SetBuryoku(int32_t n) { m_nBuryoku = n; }
    void SetChiryoku(int32_t n) { m_nChiryoku = n; }
    void SetSortieHeiryoku(int32_t n) { m_nSortieHeiryoku = n; }
    void SetCommanderBtlPathNode(const SBtlPathNode* node) { m_psCommanderNode = node; }
    void SetBushouID(EPerson person) { m_eBushou = person; }
    void SetTousotsu(int32_t n) { m_nTousotsu = n; }
    void SetHeika(EHeika heika) { m_eHeika = heika; }
    void SetTousotsuStatus(int32_t n) { m_nTousotsuStatus = n; }
    void SetHeiryoku(int32_t n) { m_nHeiryoku = n; }
    // Lowers the troops by up to n (never below 0) and adds the wounded share of the loss (tuning
    // parameter 160 in percent); the troops actually lost.
    int32_t nReduceHeiryoku(int32_t n);
    // Wounded back into the ranks: at most n, at most the wounded, never above the troops maximum.
    void RecoveryHeiryokuFromDamaged(int32_t n);
    // Where the unit stands (its target point and formation head), in millimetres.
    void SetMilliMeterPos(const CNPOINT& position) { m_ptPos = position; }
    const CNPOINT& ptGetHeadMilliMeterPos() const { return m_ptPos; }
    // Its defence value against fort and headquarters shots.
    int32_t nGetObjDefence() const { return m_nObjDefence; }
    void SetObjDefence(int32_t defence) { m_nObjDefence = defence; }
    // Its soldiers, the first kSoldierNum of its list (null past the last).
    static constexpr int32_t kSoldierNum = 8;
    const CUnitSoldier* pcGetSoldier(int32_t n) const { return n >= 0 && n < kSoldierNum ? m_apSoldier[n] : nullptr; }
    void SetSoldier(int32_t n, const CUnitSoldier* soldier)
    {
        if (n >= 0 && n < kSoldierNum) {
            m_apSoldier[n] = soldier;
        }
    }
    void SetShouhei(int32_t n) { m_nShouhei = n; }

    // The current battle values the unit keeps up to date: battle power, offence, defence, indirect
    // offence, range, destruction and mobility.
    enum EBattleValue : int32_t {
        BATTLE_VALUE_POWER = 0,
        BATTLE_VALUE_OFFENCE,
        BATTLE_VALUE_DEFENCE,
        BATTLE_VALUE_LR_OFFENCE,
        BATTLE_VALUE_RANGE,
        BATTLE_VALUE_DESTRUCTION,
        BATTLE_VALUE_MOBILITY,
        BATTLE_VALUE_BASE_POWER,
        BATTLE_VALUE_BASE_OFFENCE,
        BATTLE_VALUE_BASE_DEFENCE,
        BATTLE_VALUE_BASE_LR_OFFENCE,
        BATTLE_VALUE_BASE_DESTRUCTION,
        BATTLE_VALUE_NUM,
    };
    int32_t nGetBattleValue(EBattleValue value) const
    {
        return static_cast<uint32_t>(value) < BATTLE_VALUE_NUM ? m_anBattleValue[value] : 0;
    }
    void SetBattleValue(EBattleValue value, int32_t n)
    {
        if (static_cast<uint32_t>(value) < BATTLE_VALUE_NUM) {
            m_anBattleValue[value] = n;
        }
    }
    // The agitation and revival counters, the view range, the before- and after-attack counters.
    int32_t nGetAgitationCounter() const { return m_nAgitationCounter; }
    int32_t nGetRevivalCounter() const { return m_nRevivalCounter; }
    int32_t nGetViewRange() const { return m_nViewRange; }
    int32_t nGetBeforeAttack() const { return m_nBeforeAttack; }
    int32_t nGetAfterAttack() const { return m_nAfterAttack; }
    void SetAgitationCounter(int32_t n) { m_nAgitationCounter = n; }
    void SetRevivalCounter(int32_t n) { m_nRevivalCounter = n; }
    void SetViewRange(int32_t n) { m_nViewRange = n; }
    void SetBeforeAttack(int32_t n) { m_nBeforeAttack = n; }
    void SetAfterAttack(int32_t n) { m_nAfterAttack = n; }
    // The unit's soldier set, its figures; null before they exist. A set handed in by a caller is not
    // the unit's own and is never freed by it.
    const CUnitSoldier* pcGetUnitSoldier() const { return m_pFigures; }
    void SetUnitSoldier(CUnitSoldier* soldiers) { m_pFigures = soldiers; }
    // The unit's stack of states.
    const CUnitStateStack& rGetStateStack() const { return m_StateStack; }
    CUnitStateStack& rGetStateStack() { return m_StateStack; }
    int32_t eGetState() const { return m_StateStack.eGetState(); }

    // ---- what the orders read and write ----
    const CUnitSrc* pcGetSource() const { return m_pSource; }
    int32_t nGetHeiryokuMax() const { return m_nHeiryokuMax; }
    void SetHeiryokuMax(int32_t n) { m_nHeiryokuMax = n; }
    // The arms' category: 0 spears, 1 cavalry, 2 bows, 3 siege.
    int32_t nGetHeikaCategory() const { return m_nHeikaCategory; }
    uint32_t dwGetDispFlags() const { return m_dwDispFlags; }
    void SetDispFlags(uint32_t flags) { m_dwDispFlags = flags; }
    const CNPOINT& ptGetOrderedDestination() const { return m_ptOrdered; }
    const CNPOINT& ptGetPrevHeadMilliMeterPos() const { return m_ptPrevHead; }
    const CNPOINT& ptGetDirection() const { return m_ptDirection; }
    IBtlFocusableObj* pcGetAttackTarget() const { return m_pAttackTarget; }
    void SetAttackTarget(IBtlFocusableObj* target) { m_pAttackTarget = target; }
    IBtlFocusableObj* pcGetDestinationObj() const { return m_pDestinationObj; }
    const CNPOINT& ptGetDestination() const { return m_ptDestination; }
    // The units ordered together with this one.
    uint32_t dwGetGroupMask() const { return m_dwGroupMask; }
    void SetGroupMask(uint32_t mask) { m_dwGroupMask = mask; }
    uint32_t dwGetBlockingUnits() const { return m_dwBlockingUnits; }
    void SetBlockingUnits(uint32_t mask) { m_dwBlockingUnits = mask; }
    IBtlFocusableObj* pcGetBlockingObj() const { return m_pBlockingObj; }
    void SetBlockingObj(IBtlFocusableObj* obj) { m_pBlockingObj = obj; }
    int32_t nGetGraceTime() const { return m_nGraceTime; }
    void SetGraceTime(int32_t ms) { m_nGraceTime = ms; }
    // The way-points ordered, and the ones being drawn.
    int32_t nGetMiddleTargetNum() const { return m_nMiddleTargetNum; }
    const CNPOINT& ptGetMiddleTarget(int32_t n) const { return m_aptMiddleTarget[n < 0 || n >= kMiddleTargetMax ? 0 : n]; }
    // Adds a way-point; false (nothing added) when ten are held.
    bool AddMiddleTarget(const CNPOINT& point);
    void ClearMiddleTarget() { m_nMiddleTargetNum = 0; }
    int32_t nGetMiddleTargetVirtualNum() const { return m_nMiddleTargetVirtualNum; }
    void SetMiddleTargetVirtualNum(int32_t n) { m_nMiddleTargetVirtualNum = n; }
    void ClearMiddleTargetVirtual()
    {
        m_nMiddleTargetVirtualNum = 0;
        m_dwState &= ~kUnitWayPointsDrawn;
    }
    // The way-points of the current path, and its goal.
    // The destination of the current path ((0, 0) without one).
    CNPOINT ptGetPathGoal() const { return m_pPath != nullptr ? m_pPath->ptTarget : CNPOINT(); }
    uint32_t dwGetPathOptions() const { return m_dwPathOptions; }
    // The order's marks: the ordered destination (valid with kUnitMoveOrdered) and the destination the
    // flag shows (a point or an object).
    void SetOrderedDestination(const CNPOINT& point) { m_ptOrdered = point; }
    void SetDestination(const CNPOINT& point, IBtlFocusableObj* obj)
    {
        m_ptDestination = point;
        m_pDestinationObj = obj;
    }
    void SetDestinationObj(IBtlFocusableObj* obj) { m_pDestinationObj = obj; }
    // Relation list n (null outside the lists and before the unit is made).
    CFocusableObjList* pcGetUnitList(int32_t n) const
    {
        return n >= 0 && n < UNIT_LIST_NUM ? m_apUnitList[n] : nullptr;
    }
    CSingleCombatResult* pcGetSingleCombatResult() const { return m_pSingleCombatResult; }
    // The officer's endurance in battle, the alert range, the reawake countdown, the garrison fort.
    int32_t nGetOfficerEndurance() const { return m_nOfficerEndurance; }
    int32_t nGetAlertRange() const { return m_nAlertRange; }
    // The status sets it every tick; tests set it directly.
    void SetAlertRange(int32_t range) { m_nAlertRange = range; }
    int32_t nGetReawakeCountdown() const { return m_nReawakeCountdown; }
    int32_t nGetGarrisonFort() const { return m_nGarrisonFort; }
    // The figures: how many the formation holds, how many exist, figure n (null outside them).
    int32_t nGetFormationCount() const { return m_nFormationCount; }
    int32_t nGetFigureNum() const { return m_nFigureNum; }
    CUnitSoldier* pcGetFigure(int32_t n) const { return n >= 0 && n < m_nFigureNum ? &m_pFigures[n] : nullptr; }
    // The fade of the unit's figures (now, before, target); 255 opaque.
    uint8_t byGetAlpha() const { return m_abyAlpha[0]; }
    // The unit's own blink cycle (0..1,000), advanced by the frame time of every frame of a shown battle:
    // its figures pulse with it while it waits to join the selection.
    const SCycle& rGetBlink() const { return m_Blink; }
    void SetAlpha(uint8_t alpha)
    {
        m_abyAlpha[0] = alpha;
        m_abyAlpha[1] = alpha;
        m_abyAlpha[2] = alpha;
    }
    // The banner shown for the unit.
    uint32_t uiGetFlagID() const { return m_uiFlagID; }
    void SetFlagID(uint32_t id) { m_uiFlagID = id; }

    // ---- movement (unit_formation_move.cpp) ----
    // The unit's speed on the square of position: its speed status x the terrain factor of the
    // square's kind for its terrain class / 20.
    int32_t nGetSpeed(const CNPOINT& position) const;
    void UpdateMinSpeed();
    int32_t nGetMinSpeed() const { return m_nMinSpeed; }
    // The slowest minimum speed of the moving units of the march group, or the own one.
    int32_t nGetGroupSpeed() const;
    // The path from from to to through the way-points (null: none): with tryWithBit4 first with path
    // option 16 added, then with the options, then with none. False when every try fails.
    bool bMakePath(const CNPOINT& from, const CNPOINT& to, uint32_t flags, int32_t tryWithBit4,
                   const CBtlPathList* wayPoints);
    // The unit's path to destination from its commander through its way-points, the formation laid
    // anew unless the unit is marching on or its commander stands on a narrow square; false when no path
    // is found.
    bool bMoveCommand(const CNPOINT& destination, uint32_t flags);
    // Empties the path and clears the figures' path marks.
    void ClearPath();
    // The head stops at the last path square its figures cover.
    void ForceStop();
    // The tick's movement, in the unit manager's order.
    void UpdateDst();
    void ManagedMove();
    void UpdateSafety();
    // The rows' drawn positions at the tick fraction (0..256); with tickRan the head's square gets the
    // unit's information.
    void UpdateCurtPos(int32_t fraction, int32_t tickRan);
    // The lunge toward the attack target: every formation figure but the commander and those lunging
    // already gets a lunge point a short way (a longer one in a special attack) toward it; cavalry
    // lunges each time its engagement clock passes a multiple of ten seconds.
    void StartTempMove();
    void UpdateTempMove();
    // The unit's path (null before the unit is made).
    const SBtlPath* pcGetPath() const { return m_pPath; }
    // Whether the unit is on its last leg (an empty path counts).
    bool isLastLeg() const;
    int32_t nGetWayPointIndex() const { return m_nWayPointIndex; }
    const CNPOINT& ptGetHeadDestination() const { return m_ptHeadDestination; }
    int32_t nGetFacing() const { return m_nFacing; }
    // The commander figure's position (the head before there are figures).
    CNPOINT ptGetCommanderPos() const;
    // The step towards goal at most speed long (the goal itself when nearer).
    static CNPOINT ptStepTowards(const CNPOINT& from, const CNPOINT& goal, int32_t speed);
    // The soldier kind of the arms' figures: 0 for arms 3, 2 for arms 4, else the arms record's.
    int32_t nGetArmsMotionKind() const;
    void SetDirection(const CNPOINT& direction) { m_ptDirection = direction; }
    // The unit's default path options (the states' paths use them).
    void SetPathOptions(uint32_t options) { m_dwPathOptions = options; }
    int32_t nGetUnsafeSince() const { return m_nUnsafeSince; }

    // ---- formation (unit_formation_shape.cpp) ----
    struct SRow {
        CNPOINT ptPos;
        CNPOINT ptPrev;
        CNPOINT ptTarget;
        CNPOINT ptDirection;
        CNPOINT ptDisplay;
    };
    const SRow& rGetRow(int32_t row) const { return m_aRow[row < 0 || row >= kRowNum ? 0 : row]; }
    EFormationSize eGetFormationSize() const { return m_eFormationSize; }
    EFormationType eGetFormationType() const { return m_eFormationType; }
    int32_t nGetFormationKind() const { return m_nFormationKind; }
    int32_t nGetRowsUsed() const { return m_nRowsUsed; }
    int32_t nGetSpacing() const { return unit_formation_def::kSpacing[m_eFormationType == FORMATION_TYPE_COLUMN ? 1 : 0]; }
    // The offset of the cell back rows behind and side columns beside a point facing dir (length
    // 32,768), with 64-bit products.
    CNPOINT ptGetRelativePos(int32_t dirX, int32_t dirY, int32_t back, int32_t side) const;
    // base + that offset, or the enterable point towards it when the line to it is blocked.
    CNPOINT ptGetRelativePosEnterable(const CNPOINT& base, int32_t dirX, int32_t dirY, int32_t back,
                                      int32_t side) const;
    // The slot of a figure in column (-8..8) of row.
    CNPOINT ptGetSoldierDst(int32_t column, int32_t row) const;
    void ResetFormationHead();
    void AlignSubFormation();
    void SoldierReformation(EFormationSize size, EFormationType type);

    // ---- status (unit_formation_status.cpp) ----
    void UpdateStatus();
    // The effect words of the forts that reach the unit, ORed: its side's forts (a fort of kind 6 or
    // more only near the commander of a unit not routed; a smaller one marks the unit as in a small
    // fort), and the attrition of the other side's forts unless the arms are immune; the fort category
    // boost of the unit's category.
    void GetFortEffectMerged(SFortEffect& out);
    bool isFortCategoryBoost() const { return m_bFortCategoryBoost; }
    bool isFortBoostStarted() const { return m_bFortBoostStarted; }
    bool isInSmallFort() const { return m_bInSmallFort; }
    bool isAttritionActive() const { return m_bAttritionActive; }
    bool isRecoveryActive() const { return m_bRecoveryActive; }
    int32_t nGetAttackStartDelay() const { return m_nAttackStartDelay; }
    int32_t nGetAttackInterval() const { return m_nAttackInterval; }
    int32_t nGetSpecialInterval() const { return m_nSpecialInterval; }
    int32_t nGetLatentInterval() const { return m_nLatentInterval; }
    uint32_t dwGetLatent() const { return m_dwLatent; }
    void SetLatent(uint32_t latent) { m_dwLatent = latent; }
    int32_t nGetTerrainClass() const { return m_nTerrainClass; }
    int32_t nGetEngageClock() const { return m_nEngageClock; }
    void SetEngageClock(int32_t ms) { m_nEngageClock = ms; }

    // ---- collisions (unit_formation_conflict.cpp) ----
    void SetUnitInfo();
    void CheckUnitConflict();
    bool bCheckAvoidEnemy();
    bool bCheckSlideAttack(int32_t preferFirst);
    void CheckOverlapFort();
    bool bInsideUnenterable() const;
    uint32_t dwGetConflictMask() const { return m_dwConflictMask; }
    int32_t nGetFriendlyConflicts() const { return m_nFriendlyConflicts; }
    int32_t nGetEnemyConflicts() const { return m_nEnemyConflicts; }
    // The unit manager clears the tick's conflicts before the checks.
    void ClearConflicts()
    {
        m_dwConflictMask = 0;
        m_nFriendlyConflicts = 0;
        m_nEnemyConflicts = 0;
    }
    int32_t nGetAtFort() const { return m_nAtFort; }
    bool isUnhinderedRetreat() const { return m_bUnhinderedRetreat; }
    void SetUnhinderedRetreat(bool on) { m_bUnhinderedRetreat = on; }

    // ---- the state machine's fields ----
    // The unit's update of a tick (unit_formation_condition.cpp): the bonuses, the tactic and fort
    // effects, the condition, the provocation, poison and agitation timers, the alert test every fifth
    // tick, the state machine, then the derived status.
    void UpdateState();
    // The outstanding officers' bonuses: last stand, the war and intelligence latent bits, and the two
    // bonus tactics granted within the battle's first 50 ticks.
    void UpdateBonus();
    // Rout, the return to the headquarters, rally, the officer's end and the status indicators.
    void UpdateCondition();
    // The alert test over the damage handed to the unit since the last one.
    void UpdateAleart();
    // Takes the unit off the field to wait ticks at its headquarters, laid out at its approach point.
    void SetReawake(int32_t ticks);
    // The unit leaves its group (every partner forgets it) and the player's selection.
    void DissolveGroup();
    // The soldier figures follow the troops (unit_formation_figures.cpp): the figures the troops' size
    // needs, brought back or sent off, the formation closing its ranks when it moves.
    void UpdateFigures();
    // ---- drawing (unit_formation_draw.cpp; a shown battle only, reading the unit) ----
    // The figures' sprites of a shown battle, and their end.
    bool bCreateFigureSprites();
    void DestroyFigureSprites();
    // The frame's drawing: on a tick frame the unit's alpha target steps by 32 towards shown (visible
    // from the viewing side, not at headquarters, rerouted or waiting, not withdrawn or waiting to
    // reawake) or hidden; the alpha of the frame between them by the tick fraction; every figure of
    // the formation draws itself. A withdrawn or waiting unit shows nothing.
    void ManagedDraw(int32_t layer);
    // The unit's two effect queues advanced by the frame at their places beside its icon (the first at
    // the icon's corner + (18, 12), the second + (84, 32)); nothing without an icon.
    void UpdateEffectQueues(uint32_t frameMs);
    // The unit's two effect queues: the tactic and fort effects beside the icon's corner, the floating
    // numbers further right and down. An effect is started where its queue plays it.
    static constexpr int32_t kEffectQueueBeside = 0;
    static constexpr int32_t kEffectQueueNumbers = 1;
    // Where an effect of the unit's icon starts: that of queue 0 at the icon's corner + (18, 12), of
    // queue 1 at + (84, 32), at the depth of the commander less 2; false without an icon.
    bool bGetIconEffectPoint(int32_t queue, CNPOINT& screen, uint32_t& depth) const;
    // A floating number of value at the icon's second place (the player's kind when the unit's side
    // is the player's); nothing without an icon or display.
    void ShowIconNumber(int32_t value);
    // Effect kind at the screen point of the commander, depthAbove over its depth, in the side colour
    // of colourOf when one is given; null without display or when nothing starts.
    CEffectAnime* pcCreateCommanderEffect(int32_t kind, int32_t depthAbove, const CUnitFormation* colourOf) const;
    // A new zoom: every figure of the formation re-takes its motion.
    void ChangeZoom(EZoomMode zoom);
    // The two status overlays at the commander (the second 18 pixels higher), kept as the unit's state
    // asks: removed while the viewing side does not see the unit, it stands at its headquarters, waits
    // or garrisons, or its overlays are hidden; an ended one forgotten, one of another kind than
    // wanted or no longer kept removed, a wanted one missing started (looping).
    void DrawEffect();
    static constexpr int32_t kOverlayNum = 2;
    // The kind overlay k wants now (118: none), and whether an overlay of a kind is kept.
    EEffect eGetWantedOverlay(int32_t k) const;
    bool bIsOverlayKept(EEffect kind) const;
    CEffectAnime* pcGetOverlay(int32_t k) const { return k >= 0 && k < kOverlayNum ? m_apOverlay[k] : nullptr; }
    void RemoveOverlays();
    // The route signs (unit_formation_signs.cpp): sign 0 the destination flag, signs 1..10 the
    // way-points (sign 11 is made and never shown). Made from the battle's parts with the unit's icon
    // (none without the parts or a sprite screen); false when they cannot be had.
    static constexpr int32_t kSignNum = 12;
    static constexpr int32_t kWayPointSignNum = 10;
    bool bCreateSigns();
    void DestroySigns();
    const CQuorSprite* pcGetSign(int32_t k) const;
    // All signs hidden, then, for a selected unit of a side the player commands that no other selected
    // unit sent to the same point stands for: the flag at the destination object (a headquarters' or
    // fort's centre, a gate's front; none for a unit) or point while the order sign is shown, and the
    // way-points (the provisional ones while laid, else the path's but its goal), up to ten.
    void DrawDestination();

    // ---- sounds (unit_formation_sound.cpp) ----
    // Where the unit's sounds sound: its commander figure's display position.
    CNPOINT ptGetSoundPos() const;
    // One positional sound at the commander, once; with onlyOnScreen nothing unless the commander
    // stands on the screen widened by 64. The playing object, null when refused.
    CBtlSEObject* PlayShot3DSE(int32_t se, int32_t onlyOnScreen) const;
    // The looping sound's number while it plays, else -1; its stop.
    int32_t nGetCurrentSE() const;
    void StopCurrentSE();
    // Each frame: the looping sound (march while moving and seen, fighting noise in turns while it has
    // a target), following the commander, stopped after a second off screen and while paused.
    void UpdateLoop3DSE(uint32_t frameMs);
    // The march on the commander's ground; the fighting noise of turn 0..2.
    int32_t nGetMarchSE() const;
    int32_t nGetFightSE(int32_t turn) const;
    bool isOwnLoopSE() const;
    // Brings back up to n figures sent off, the commander first; sends off n figures of the formation.
    void SoldierRecover(int32_t n);
    void SoldierDebacle(int32_t n, EFormationSize size);
    // The figures of the formation not sent off.
    int32_t nGetFiguresAlive() const;
    // A siege unit loses its machines: its officer's own arms (category and terrain class kept), bit
    // 0x4000, that arms' figures re-seated and the surplus hidden.
    void OnLoseHeiki();
    // The officer's fate when his unit is finished (unit_formation_fate.cpp): 128 captured, 256
    // killed, 512 withdrawn; changes nothing.
    int32_t OnAnnihilation(int32_t afterDuel, int32_t atBattleEnd) const;
    static constexpr int32_t kFateCaptured = 0x80;
    static constexpr int32_t kFateKilled = 0x100;
    static constexpr int32_t kFateWithdrawn = 0x200;
    // Status-indicator bits and the other unit flags the condition keeps.
    static constexpr uint32_t kUnitStrengthened = 0x20;
    static constexpr uint32_t kUnitStrengthenedAsk = 0x1000000;
    static constexpr uint32_t kUnitWeakenedAsk = 0x2000000;
    static constexpr uint32_t kUnitSiegeLost = 0x4000;
    static constexpr uint32_t kUnitReformation = 0x80000000;
    // Latent bits: tactic 200 granted, last stand or provoked, war 90, war 100 or provoked, tactic 201
    // granted, intelligence 100.
    static constexpr uint32_t kLatentTactic200 = 0x1;
    static constexpr uint32_t kLatentLastStand = 0x2;
    static constexpr uint32_t kLatentWar90 = 0x4;
    static constexpr uint32_t kLatentWar100 = 0x8;
    static constexpr uint32_t kLatentTactic201 = 0x10;
    static constexpr uint32_t kLatentWise = 0x20;
    int32_t nGetAlertFlag() const { return m_nAlertFlag; }
    const int32_t* pnGetAlertHistory() const { return m_anAlertHistory; }
    int32_t nGetPoisonTimer() const { return m_nPoisonTimer; }
    void SetPoisonTimer(int32_t ms) { m_nPoisonTimer = ms; }
    int32_t nGetAiRestartTimer() const { return m_nAiRestartTimer; }
    // The battle AI's block (cleared by Initialize, both point indices 255).
    SAlgoBlock& rGetAlgo() { return m_Algo; }
    const SAlgoBlock& rGetAlgo() const { return m_Algo; }
    void SetAiRestartTimer(int32_t ms) { m_nAiRestartTimer = ms; }
    void SetAgitationTimer(int32_t ms) { m_nAgitationTimer = ms; }
    void SetCaptor(CUnitFormation* captor) { m_pCaptor = captor; }
    // Set by a battle event: the officer can only be captured.
    int32_t isCaptureOnly() const { return m_nCaptureOnly; }
    void SetCaptureOnly(int32_t only) { m_nCaptureOnly = only; }
    // Set by a battle event in a campaign battle: the field object the unit waits for (the battle
    // AI's campaign objective) and the waiting flag that holds it there. A unit waiting for a point
    // without the flag stops waiting once it comes near the point (UpdateDst).
    IBtlFocusableObj* pcGetWaitObj() const { return m_pWaitObj; }
    int32_t isWaiting() const { return m_nWaiting; }
    void SetWait(IBtlFocusableObj* object, int32_t waiting)
    {
        m_pWaitObj = object;
        m_nWaiting = waiting;
    }

    // ---- special attacks (unit_formation_arms_strike.cpp) ----
    // The per-tick check whether the special attack may run against the present target.
    void CheckSpecialAttack();
    bool bIsConditionSpecialAttack() const { return (m_dwState & kUnitSpecialAttack) != 0; }
    // The hit effect and sound of this unit's special attack on target (display only).
    void CreateSpecialAttackEffect(CUnitFormation* target, int32_t atFirstSoldier);
    int32_t nGetSpecialScope() const { return m_nSpecialScope; }
    void SetSpecialScope(int32_t scope) { m_nSpecialScope = scope; }
    void SetSpecialLockout(int32_t ms) { m_nSpecialLockout = ms; }

    // ---- tactic effects (unit_formation_tactics.cpp) ----
    static constexpr int32_t kTacticsSlotNum = 8;
    // Rebuilds the tactic-range list (the argument is not used).
    void UpdateListUnitInSenpouRange(int32_t unused) const;
    // Rebuilds the area-attack list of the volley's area blow.
    void UpdateListUnitInCircleAttack();
    // Whether the unit may invoke its tactic now.
    bool bExecutableSenpou() const;
    ETactics eGetTactics() const;
    // Puts the effect into a slot (the same tactic's slot is extended); the slot, -1 when all 8 are busy
    // with other tactics or the tactic is not one of the table's.
    int32_t SetTacticsEffect(CUnitFormation* caster, const CTactics* tactic);
    void SetTacticsEffect(int32_t slot, CUnitFormation* caster, const CTactics* tactic, int32_t extend);
    void ExecuteTacticsEffect(CUnitFormation* caster, const CTactics* tactic);
    void UpdateTacticsEffect();
    bool bIsTacticsEffected(const CTactics* tactic) const;
    bool bIsTacticsEffected(ETactics tactic) const;
    void ClearTacticsEffect(ETactics tactic);
    void ClearTacticsEffect(STacticsEffect* slot);
    void ClearAllTacticsEffect();
    void UpdateFortEffect();
    // Leaves hiding and ends the ambush tactic's effect.
    void ClearAmbush();

    // ---- an ambush found (unit_formation_ambush.cpp) ----
    // This unit meets ambusher's ambush: false when ambusher is null or not hidden, or when this unit,
    // wise, keeps its calm (its sign, sound and latent-ability tutorial); otherwise it is agitated for
    // a time that the ambusher's greater intelligence lengthens, and true.
    bool bOnAmbushAgitated(CUnitFormation* ambusher);
    // This unit's march ran into ambusher hidden ahead: seen from the viewing side, the ambush's sound
    // and (with display) its sight; this unit's agitation with the ambush tutorial; the ambush ends.
    void DiscoverAmbush(CUnitFormation& ambusher);
    // The slots merged as the status reads them.
    void GetTacticsEffectMerged(STacticsEffect& out) const;
    const STacticsEffect& rGetTacticsEffect(int32_t slot) const
    {
        return m_aTacticsEffect[slot < 0 || slot >= kTacticsSlotNum ? 0 : slot];
    }
    CUnitFormation* pcGetProvoker() const { return m_pProvoker; }
    void SetProvoker(CUnitFormation* unit) { m_pProvoker = unit; }
    int32_t nGetProvokedTimer() const { return m_nProvokedTimer; }
    void SetProvokedTimer(int32_t ms) { m_nProvokedTimer = ms; }
    void SetReawakeCountdown(int32_t ticks) { m_nReawakeCountdown = ticks; }
    void SetGarrisonFort(int32_t fort) { m_nGarrisonFort = fort; }
    bool isRoutRouteHeld() const { return m_bRoutRouteHeld; }
    void SetRoutRouteHeld(bool held) { m_bRoutRouteHeld = held; }
    // The point a move of the state machine heads for (the path's destination).
    void SetHeikaCategory(int32_t category) { m_nHeikaCategory = category; }

    // ---- positional relations (kept by the unit manager) ----
    // The units of its side whose commanders stand within 100 mm of its commander; the units it marches
    // with (the closure over its group partners within 800 mm).
    uint32_t dwGetNeighbourMask() const { return m_dwNeighbourMask; }
    void SetNeighbourMask(uint32_t mask) { m_dwNeighbourMask = mask; }
    uint32_t dwGetMarchGroup() const { return m_dwMarchGroup; }
    void SetMarchGroup(uint32_t mask) { m_dwMarchGroup = mask; }
    // Whether the arms have a ranged coefficient, and whether they always fight at range.
    bool bHasRangedAttack() const;
    bool bAlwaysRanged() const;

    // ---- combat (unit_formation_battle.cpp) ----
    // The tick's battle: a pending duel result, then the engagement clock and the strikes at the top
    // state's attack target on their beats.
    void UpdateBattle();
    // One strike at the attack target of the top state.
    void UpdateAttack();
    // The fixing every damage rule ends with (at least 1).
    int32_t nFixDamage(int32_t damage) const;
    int32_t nGetDamageForHeadQuarters() const;
    int32_t nGetDamageForDoor(int32_t barrier) const;
    int32_t nGetDamageForFort(int32_t mainFort) const;
    int32_t nGetDamageRush(int32_t damage) const;
    // Removes up to n soldiers without wounded; the soldiers removed.
    int32_t nReduceHeiryokuWithoutShouhei(int32_t n);
    void AddDamageLog(int32_t damage) { m_nDamageLog = static_cast<int32_t>(static_cast<uint32_t>(m_nDamageLog) + static_cast<uint32_t>(damage)); }
    int32_t nGetDamageLog() const { return m_nDamageLog; }
    void ClearDamageLog() { m_nDamageLog = 0; }
    void UpdateSingleCombatResult();
    void SetOfficerEndurance(int32_t endurance) { m_nOfficerEndurance = endurance; }
    CUnitFormation* pcGetCaptor() const { return m_pCaptor; }
    int32_t nGetHeiryokuAtTick() const { return m_nHeiryokuAtTick; }
    void SetHeiryokuAtTick(int32_t n) { m_nHeiryokuAtTick = n; }
    IBtlFocusableObj* pcGetLastAttackTarget() const { return m_pLastAttackTarget; }
    int32_t nGetSpecialLockout() const { return m_nSpecialLockout; }
    int32_t nGetAgitationTimer() const { return m_nAgitationTimer; }
    int32_t nGetCondition() const { return m_nCondition; }
    // The status's intervals as the combat reads them (tests set them directly).
    void SetAttackTiming(int32_t startDelay, int32_t interval, int32_t specialInterval, int32_t latentInterval)
    {
        m_nAttackStartDelay = startDelay;
        m_nAttackInterval = interval;
        m_nSpecialInterval = specialInterval;
        m_nLatentInterval = latentInterval;
    }
    void SetFortCategoryBoost(bool on) { m_bFortCategoryBoost = on; }
    void SetFortBoostStarted(bool on) { m_bFortBoostStarted = on; }
    void AddMiddleTargetVirtual(const CNPOINT& point);

private:
    // The kinds of strike.
    void StrikeUnit(CUnitFormation& target, int32_t e, bool attackBeat, bool specialBeat, bool latentBeat);
    void StrikeHeadQuarters(IBtlFocusableObj& target, int32_t e, bool chargeBeat);
    void StrikeFort(IBtlFocusableObj& target, int32_t e, bool chargeBeat);
    void StrikeGate(IBtlFocusableObj& target, int32_t e, bool chargeBeat);
    // Soldiers removed from target by a blow of damage, with the record's counting.
    void ApplyBlow(CUnitFormation& target, int32_t damage);
    // This unit strikes target from its ambush: the ambush's sight (with display), its sound for a
    // side the player commands, target's agitation with the ambush tutorial (unit_formation_ambush.cpp).
    void BurstAmbush(CUnitFormation& target);
    // Whether the strike that runs now is a charge beat (set for the time of a strike).
    bool m_bChargeBeat = false;

    // The figures of the formation laid out from the cell table (type 0) of the unit's kind and size:
    // the siege machines of arms 3 and 4 first, then the commander and the soldiers in row order; the
    // rest spares. False when the figures cannot be had.
    bool bCreateFigures();
    // The figure's path node from its position (the commander's also the unit's).
    void SetFigureNode(CUnitSoldier& figure);
    // Whether a figure of this unit stands on the element's square.
    bool bHoldsFigure(const SBtlPathListElem* element) const;
    // A sign shown at a battle position less its anchor, at its depth, drawn over a field object's
    // square without the depth test.
    void ShowSign(int32_t k, const CNPOINT& position);
    // Where the destination flag stands; false for a unit as destination.
    bool bGetDestinationSignPos(CNPOINT& position) const;
    // The element of the current way-point's leg end (the last element without one).
    SBtlPathListElem* psWayPointElement() const;
    void DropFirstWayPoint();
    // The row trail behind the head destination.
    void UpdateRowTargets(int32_t speed);
    // The blocking test of the front at a path square; true when the walk stops there.
    bool bFrontBlocked(const CNPOINT& centre, const CNPOINT& previous);
    // The enterable point the unit's figures may take between two points (flags as the Parts give).
    CNPOINT ptEnterable(const CNPOINT& from, const CNPOINT& to, uint32_t flags) const;

    int32_t m_nUnitID = -1;
    int32_t m_nGunzei = 0;
    CNPOINT m_ptPos;
    bool m_bPassThrough = false;
    uint32_t m_dwTargetMask = 0;
    int32_t m_nFormationDepth = 0;
    uint32_t m_dwState = 0;
    const CUnitSoldier* m_pcCommander = nullptr;
    // The looping sound in play, the time the commander stood off screen, the fighting noise's turn.
    CBtlSEObject* m_pLoopSE = nullptr;
    int32_t m_nLoopEffect = -1;
    // The status overlays (the effect manager's) and the route signs (owned).
    CEffectAnime* m_apOverlay[kOverlayNum] = {};
    CQuorSprite* m_pSigns = nullptr;
    int32_t m_nOffScreenMs = 0;
    int32_t m_nFightTurn = 0;
    CBtlPathLog m_PathLog;
    int32_t m_nBuryoku = 0;
    int32_t m_nChiryoku = 0;
    int32_t m_nSortieHeiryoku = 0;
    const SBtlPathNode* m_psCommanderNode = nullptr;
    EPerson m_eBushou = static_cast<EPerson>(-1);
    int32_t m_nTousotsu = 0;
    EHeika m_eHeika = static_cast<EHeika>(-1);
    int32_t m_nTousotsuStatus = 0;
    int32_t m_nHeiryoku = 0;
    int32_t m_nShouhei = 0;
    int32_t m_anBattleValue[BATTLE_VALUE_NUM] = {};
    int32_t m_nAgitationCounter = 0;
    int32_t m_nRevivalCounter = 0;
    int32_t m_nViewRange = 0;
    int32_t m_nBeforeAttack = 0;
    int32_t m_nAfterAttack = 0;
    CUnitStateStack m_StateStack;
    int32_t m_nObjDefence = 0;
    const CUnitSoldier* m_apSoldier[kSoldierNum] = {};
    // Made by bCreate.
    const CUnitSrc* m_pSource = nullptr;
    CUnitIcon* m_pIcon = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_nHeiryokuMax = 0;
    int32_t m_nHeiryokuAtTick = 0;
    int32_t m_nHeikaCategory = 0;
    int32_t m_nCondition = 0;
    int32_t m_nOfficerEndurance = kEnduranceStart;
    int32_t m_nReawakeCountdown = 0;
    int32_t m_nAlertRange = kAlertRangeStart;
    int32_t m_anAlertHistory[kAlertHistoryNum] = {kAlertHistoryStart, kAlertHistoryStart, kAlertHistoryStart,
                                                  kAlertHistoryStart, kAlertHistoryStart, kAlertHistoryStart,
                                                  kAlertHistoryStart, kAlertHistoryStart};
    int32_t m_nAlertIndex = 0;
    int32_t m_nAlertFlag = 0;
    SAlgoBlock m_Algo;
    uint32_t m_dwDispFlags = 0;
    uint32_t m_uiFlagID = 0;
    CNPOINT m_ptHeadDestination;
    // The pace of this tick's step that made the head destination (UpdateDst's step along the path,
    // whole millimetres, so up to a few short of the pace); 0 when the destination is no such step.
    int32_t m_nHeadStep = 0;
    CNPOINT m_ptDirection;
    CNPOINT m_ptPrevHead;
    CNPOINT m_ptOrdered;
    CNPOINT m_ptPlacement;
    CNPOINT m_ptPlacementDirection;
    CNPOINT m_ptDestination;
    IBtlFocusableObj* m_pAttackTarget = nullptr;
    IBtlFocusableObj* m_pDestinationObj = nullptr;
    IBtlFocusableObj* m_pBlockingObj = nullptr;
    uint32_t m_dwBlockingUnits = 0;
    uint32_t m_dwGroupMask = 0;
    int32_t m_nGraceTime = 0;
    int32_t m_nGarrisonFort = kGarrisonNone;
    int32_t m_nUnsafeSince = -1;
    uint8_t m_abyAlpha[3] = {kAlphaOpaque, kAlphaOpaque, kAlphaOpaque};
    SCycle m_Blink{0, 1'000, 1};
    CNPOINT m_aptMiddleTarget[kMiddleTargetMax] = {};
    int32_t m_nMiddleTargetNum = 0;
    int32_t m_nMiddleTargetVirtualNum = 0;
    uint32_t m_dwPathOptions = 0;
    CUnitSoldier* m_pFigures = nullptr;
    int32_t m_nFigureNum = 0;
    int32_t m_nFormationCount = 0;
    CFocusableObjList* m_apUnitList[UNIT_LIST_NUM] = {};
    CSingleCombatResult* m_pSingleCombatResult = nullptr;
    // Movement, formation, status and collisions.
    SBtlPath* m_pPath = nullptr;
    int32_t m_nWayPointIndex = 0;
    SRow m_aRow[kRowNum] = {};
    int32_t m_nMinSpeed = 0;
    int32_t m_nFacing = 0;
    int32_t m_nTerrainClass = 0;
    int32_t m_nFormationKind = 0;
    EFormationSize m_eFormationSize = FORMATION_SIZE_SMALLEST;
    EFormationType m_eFormationType = FORMATION_TYPE_NORMAL;
    int32_t m_nRowsUsed = 0;
    CUnitSoldier* m_pSiege = nullptr;
    int32_t m_nAttackStartDelay = 0;
    int32_t m_nAttackInterval = 1;
    int32_t m_nSpecialInterval = 5'000;
    int32_t m_nLatentInterval = 2'147'483'647;
    uint32_t m_dwLatent = 0;
    int32_t m_nEngageClock = 0;
    uint32_t m_dwConflictMask = 0;
    int32_t m_nFriendlyConflicts = 0;
    int32_t m_nEnemyConflicts = 0;
    int32_t m_nAtFort = 0;
    bool m_bUnhinderedRetreat = false;
    CUnitFormation* m_pProvoker = nullptr;
    int32_t m_nProvokedTimer = 0;
    bool m_bRoutRouteHeld = false;
    bool m_bFortCategoryBoost = false;
    bool m_bFortBoostStarted = false;
    bool m_bInSmallFort = false;
    bool m_bAttritionActive = false;
    bool m_bRecoveryActive = false;
    uint32_t m_dwNeighbourMask = 0;
    uint32_t m_dwMarchGroup = 0;
    int32_t m_nDamageLog = 0;
    CUnitFormation* m_pCaptor = nullptr;
    IBtlFocusableObj* m_pLastAttackTarget = nullptr;
    int32_t m_nSpecialLockout = 0;
    int32_t m_nAgitationTimer = 0;
    int32_t m_nPoisonTimer = 0;
    int32_t m_nAiRestartTimer = 0;
    int32_t m_nSpecialScope = 0;
    int32_t m_nCaptureOnly = 0;
    IBtlFocusableObj* m_pWaitObj = nullptr;
    int32_t m_nWaiting = 0;
    STacticsEffect m_aTacticsEffect[kTacticsSlotNum] = {};
    CNPOINT m_aptMiddleTargetVirtual[kMiddleTargetMax] = {};
};


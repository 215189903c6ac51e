// The strategy base and the strategy frame of the battle AI: the per-side working lists, the per-point
// bookkeeping and the fixed order of one AI step (target lists, cancel timers, the active units by
// delegation and leadership, the strategy's duties, grouping, reflexes, the command output, the
// general retreat, the secret plan and the tactics). The strategies fill in its abstract steps.
#pragma once

#include <cstdint>

#include "battle/field/btl_types.h"
#include "battle/field/focusable_obj_list.h"
#include "core/lowlib/geometry.h"

class CUnitFormation;
class IBtlFocusableObj;
struct SAlgoRoute;
namespace ovra {
class IMemoryAllocator;
}

// The strategy base: the allocator and the hold timer.
class CBtlAlgoBase {
public:
    CBtlAlgoBase() = default;
    virtual ~CBtlAlgoBase() = default;
    CBtlAlgoBase(const CBtlAlgoBase&) = delete;
    CBtlAlgoBase& operator=(const CBtlAlgoBase&) = delete;

    virtual bool bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator) = 0;
    virtual void Destroy() = 0;
    virtual void ManagedUpdate(EBTL_SIDE side) = 0;

    int32_t nGetHoldTimer() const { return m_nHoldTimer; }
    void SetHoldTimer(int32_t ms) { m_nHoldTimer = ms; }

protected:
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_nHoldTimer = 0;
};

// One map point's bookkeeping of an AI step.
struct SAlgoPointTemp {
    static constexpr int32_t kMemberNum = 16;
    int32_t nCapacity = 0;
    int32_t nSent = 0;
    int32_t nMemberNum = 0;
    int32_t nDemand = 0;
    CUnitFormation* apMember[kMemberNum] = {};
};

// One candidate of the AI's tactic use.
struct SAlgoTactics {
    int32_t eTactics = 0;
    CUnitFormation* pUnit = nullptr;
    int32_t ePartnerTactics = -1;
    CUnitFormation* pPartner = nullptr;
    int32_t nReserved = 0;
    int32_t nCost = 0;
    uint32_t uiSortKey = 0;
};

class CBtlAlgoCommon : public CBtlAlgoBase {
public:
    static constexpr int32_t kPointNum = 10;
    static constexpr int32_t kTacticWorkNum = 110;
    // The cancel timer's drop per AI step, and the grouping distance (four path squares).
    static constexpr int32_t kStepMs = 1'000;
    static constexpr int32_t kGroupDistance = 204'800;
    // The gate offset of an own gate (eight path squares), the closing-up's spread and time limit.
    static constexpr int32_t kGateOffset = 409'600;
    static constexpr int32_t kUniteSpread = 409'600;
    static constexpr int32_t kUniteTimeLimit = 300'000;

    // Every command the output sends: type, parameters, side and queue selector (tests record them).
    using CommandRecorder = void (*)(void* context, int32_t type, const int32_t* params, int32_t count,
                                     int32_t side, int32_t selector);

    CBtlAlgoCommon() = default;
    ~CBtlAlgoCommon() override;

    // Takes the three lists and the per-target block (objects of the map analysis + 32 lists) from
    // allocator; false for a null allocator and when a take fails (what was taken is given back).
    bool bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator) override;
    void Destroy() override;
    // One AI step of the side.
    void ManagedUpdate(EBTL_SIDE side) override;

    // The strategy's steps.
    virtual void UpdateEach(EBTL_SIDE side) = 0;
    virtual void UpdateActiveList(EBTL_SIDE side) = 0;
    virtual void ExecUnitReflex(EBTL_SIDE side) = 0;
    virtual void ExecAllRetreat(EBTL_SIDE /*side*/) {}
    // The side's secret plan, once the general conditions hold and its rule picks the moment: one
    // plan command {side, plan}.
    virtual void ExecHisaku(EBTL_SIDE side);

    // ---- targeting, capacity, restart, rout and return (btl_algo_targeting.cpp) ----
    // The side's active units shared among the working target list by each point's capacity.
    void ExecUnitTargeting(EBTL_SIDE side);
    // How many units each map point should get (capacity and demand of the ten point records).
    virtual void UpdateCapacity(EBTL_SIDE side);
    // Badly weakened units sent home (AI flag 0x1) and out of the active list.
    virtual void ExecRout(EBTL_SIDE side);
    // Units waiting at the headquarters sent out again, a guard kept while it is threatened.
    void ExecRestart(EBTL_SIDE side);
    // Units called back while enemies are near the own headquarters.
    virtual void ExecReturnToHeadQuarters(EBTL_SIDE side);

    // ---- unit reflexes (btl_algo_reflex.cpp, btl_algo_reflex_forts.cpp) ----
    // The cancel timer of a reflex's destination (left alone while AI flag 0x20 holds).
    static constexpr int32_t kReflexMs = 10'000;
    static constexpr int32_t kAssaultMs = 20'000;
    static constexpr int32_t kFarFortMs = 30'000;
    static constexpr int32_t kWallEnemyMs = 4'000;
    // Where the unit falls back to; null when it holds or the side never falls back.
    IBtlFocusableObj* pcGetBackPoint(const CUnitFormation* unit) const;
    void ReflexGoBackwardYumi(CFocusableObjList* candidates, const CFocusableObjList* enemies);
    virtual void ReflexGoBackward(CFocusableObjList* candidates, const CFocusableObjList* enemies);
    void ReflexAttackNearHeadQuarters(CFocusableObjList* candidates, IBtlFocusableObj* headQuarters, int32_t power);
    virtual void ReflexGroupAssaultHeadQuarters(EBTL_SIDE side, CFocusableObjList* candidates,
                                                IBtlFocusableObj* headQuarters, int32_t power);
    void ReflexReturnToHeadQuarters(EBTL_SIDE side, CFocusableObjList* candidates);
    void ReflexGetFort(EBTL_SIDE side, CFocusableObjList* candidates, CFocusableObjList* forts, int32_t far,
                       int32_t enduranceZeroOnly);
    virtual void ReflexGetFort2nd(EBTL_SIDE /*side*/, CFocusableObjList* /*candidates*/, CFocusableObjList* /*forts*/) {}
    virtual void ReflexAttackNearEnemy(CFocusableObjList* candidates, CFocusableObjList* targets, int32_t exclusive,
                                       int32_t zone, EBTL_SIDE side);
    void ReflexGoOnWall(CFocusableObjList* candidates, int32_t force);
    void ReflexGoOnBarrier(CFocusableObjList* candidates);
    void ReflexGoDownWall(CFocusableObjList* candidates);
    void ReflexDefenceSPFort(CFocusableObjList* candidates);
    void CollectTargetForts(CFocusableObjList* out, EBTL_SIDE side) const;
    void CollectTargetForts2nd(CFocusableObjList* out, EBTL_SIDE side) const;
    // The forts of the reflexes: CollectTargetForts, less the pressed points' forts for the waiting attack.
    void CollectReflexForts(EBTL_SIDE side, CFocusableObjList& out) const;
    void ExecDefenceHeadQuarters(EBTL_SIDE side);
    // A reflex's order: the destination, and the cancel timer unless AI flag 0x20 holds it.
    static void GiveDestination(CUnitFormation& unit, IBtlFocusableObj* destination, int32_t ms);
    // The troop types a unit fares well against (bit t for troop type t), from its type and matchup
    // level; with ruleLevel the empty set at matchup level 3 or at the side's game level 0.
    static uint32_t uiMatchupSet(const CUnitFormation& unit, bool ruleLevel);
    // The active units without an AI destination, added in list order (node value -1).
    void CollectFreeUnits(CFocusableObjList& out) const;
    // The enemy side's detected units, added in list order (node value -1).
    static void CollectDetectedEnemies(EBTL_SIDE side, CFocusableObjList& out);
    // Every active unit without guard duty follows route (AI flag 0x40 set).
    void FollowRoute(SAlgoRoute* route);

    // ---- secret plans (btl_algo_plans.cpp) ----
    // The side's strength: its units' powers and the power of its total troops at their average
    // leadership (0 without units).
    static int32_t nSideStrength(int32_t side);
    // The rule of battle plan plan (10..19, 30..34); false for any other number.
    bool bPlanRule(EBTL_SIDE side, int32_t plan);
    bool bExecHisakuMusaku(EBTL_SIDE side);
    bool bExecHisakuEnbou(EBTL_SIDE side);
    bool bExecHisakuFukuhei(EBTL_SIDE side);
    bool bExecHisakuKujou(EBTL_SIDE side);
    bool bExecHisakuEnpei(EBTL_SIDE side);
    bool bExecHisakuKijin(EBTL_SIDE side);
    bool bExecHisakuKinshutsu(EBTL_SIDE side);
    bool bExecHisakuKobu(EBTL_SIDE side);
    bool bExecHisakuRenkan(EBTL_SIDE side);
    bool bExecHisakuKinki(EBTL_SIDE side);
    bool bExecHisakuGihou(EBTL_SIDE side);
    bool bExecHisakuKekou(EBTL_SIDE side);
    bool bExecHisakuSaihai(EBTL_SIDE side);
    bool bExecHisakuChiyu(EBTL_SIDE side);
    bool bExecHisakuHobaku(EBTL_SIDE side);

    // ---- tactics (btl_algo_tactics.cpp) ----
    // At most one tactic (with a partner two commands) of the best-ranked accepted unit.
    virtual void ExecSenpou(EBTL_SIDE side);
    bool bAcceptExecuteTactics(SAlgoTactics* entry, int32_t primary);
    // The rule of tactic class n (0..25; every other class accepts nothing).
    static bool bAcceptExecuteTacticsClass(int32_t n, CUnitFormation* unit, EBTL_SIDE side);
    const SAlgoTactics& rGetTacticWork(int32_t n) const { return m_aTactics[n < 0 || n >= kTacticWorkNum ? 0 : n]; }
    int32_t nGetTacticWorkNum() const { return m_nTacticWorkNum; }

    // The frame's steps.
    void UpdateCancelTimer(EBTL_SIDE side);
    void ExecUnitPriority(EBTL_SIDE side, int32_t kind);
    void UpdateGrouping();

    // The command output.
    void EnqueueMoveCommand(uint32_t mask, CNPOINT position, EBTL_SIDE side);
    void EnqueueCommand(uint32_t mask, IBtlFocusableObj* target, EBTL_SIDE side, int32_t hqDuty);
    void EnqueueCommands(EBTL_SIDE side);
    void ExecUnitUnite(EBTL_SIDE side);

    CFocusableObjList* pcGetActiveList() const { return m_pActive; }
    CFocusableObjList* pcGetTargetList() const { return m_pTargets; }
    CFocusableObjList* pcGetReferenceList() const { return m_pReference; }
    CFocusableObjList* pcGetPerTargetList(uint32_t n) const { return n < m_uiPerTargetNum ? &m_pPerTarget[n] : nullptr; }
    uint32_t uiGetPerTargetNum() const { return m_uiPerTargetNum; }
    SAlgoPointTemp& rGetPointTemp(int32_t n) { return m_aPoint[n < 0 || n >= kPointNum ? 0 : n]; }
    bool isNoFallback() const { return m_bNoFallback; }
    // The units the last step's movement pass listed.
    int32_t nGetMovedNum() const { return m_nMovedNum; }
    void SetNoFallback(bool on) { m_bNoFallback = on; }

    // The recorder of every command the AI sends (null: none); the commands are queued all the same.
    static void SetCommandRecorder(CommandRecorder recorder, void* context);
    // The target code of an attack on obj (unit id, 32 + headquarters, 34 + gate, 38 + fort); -1 none.
    static int32_t nTargetCode(const IBtlFocusableObj* obj);
    // The goal position of a unit for grouping.
    static CNPOINT ptGroupGoal(const CUnitFormation& unit);

protected:
    // The frame's capacity rule; with favoured 0 or more (the converged attack's focus seed) the
    // reference node at position favoured modulo their count - 1 gets half the active units as extra
    // demand, gates get no extra and enemies count wherever they stand; waitLine: the wait line's
    // weights instead of the current line's.
    void CapacityRule(EBTL_SIDE side, int32_t favoured, bool waitLine);
    // The rout factor of a unit from its officer (4..8 and above).
    static int32_t nRoutFactor(const CUnitFormation& unit);
    // The groups of the candidates: the first remaining candidate's group (its group mask) taken out of
    // work in turn; the members as a list.
    static void TakeGroup(CFocusableObjList& work, CFocusableObjList& group);
    // A working copy of the candidates in their walk order.
    static void CopyCandidates(const CFocusableObjList* from, CFocusableObjList& to);
    // The enemies whose commanders stand within the member's view range x 15 / 10 (the plain view
    // range) of its commander, and the member's relation list n, each once into out.
    static void AddThreatsNear(const CUnitFormation& member, const CFocusableObjList* enemies, int32_t list,
                               CFocusableObjList& out);
    // The frame's creation for a strategy that never falls back and follows one route of routeSide.
    bool bCreateOnRoute(uint32_t stageId, ovra::IMemoryAllocator* allocator, int32_t routeSide, SAlgoRoute*& route);
    // A unit and a fort it may take, with the pair's value (distance with the fort's slot in its low byte).
    struct SFortPair {
        CUnitFormation* pUnit;
        IBtlFocusableObj* pFort;
        int32_t nValue;
    };
    static constexpr int32_t kFortPairMax = 32 * 6;
    // The pairs taken in ascending order (as a head-inserting list sorts stably): each fort still listed
    // goes to its unit for ms, the unit leaves the candidates and its other pairs; with fortOnce the fort
    // leaves the list too (each fort to one unit).
    static void AssignFortPairs(SFortPair* pairs, int32_t count, CFocusableObjList* candidates, CFocusableObjList* forts,
                                int32_t ms, bool fortOnce);
    // The forts of CollectTargetForts (byLines: with its line test and the plan-13 test).
    void CollectForts(CFocusableObjList* out, EBTL_SIDE side, bool byLines) const;

    // Hands a command to the unit manager with the selector (and to the recorder).
    static void Send(int32_t type, const int32_t* params, int32_t count, EBTL_SIDE side, int32_t selector);

    int32_t m_nReserved = 0;
    CFocusableObjList* m_pActive = nullptr;
    CFocusableObjList* m_pPerTarget = nullptr;
    CFocusableObjList* m_pTargets = nullptr;
    CFocusableObjList* m_pReference = nullptr;
    SAlgoPointTemp m_aPoint[kPointNum] = {};
    SAlgoTactics m_aTactics[kTacticWorkNum] = {};
    uint32_t m_uiPerTargetNum = 0;
    bool m_bNoFallback = false;
    int32_t m_nMovedNum = 0;
    int32_t m_nTacticWorkNum = 0;

private:
    // The list taken from the allocator and constructed; null when refused.
    CFocusableObjList* pNewList();
    void DeleteList(CFocusableObjList*& list);
    // The three lists and the per-target block back to the allocator.
    void GiveBackLists();
    // The own-side part of EnqueueCommand.
    void EnqueueOwnSide(uint32_t mask, IBtlFocusableObj* target, EBTL_SIDE side, int32_t hqDuty);
    // The target pass's wall points for the ranged members of an order to an own gate; false when
    // the gate has none for the unit's point.
    bool bSendToWallPoints(uint32_t members, const CUnitFormation& leader, IBtlFocusableObj* gate, EBTL_SIDE side,
                           int32_t hqDuty);
};

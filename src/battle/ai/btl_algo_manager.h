// The battle AI's manager: per battle it makes the thirteen strategies, the AI's map analysis and the
// expression node pool from the battle's allocator and reads the AI tactic table; at battle start it
// chooses each side's strategy; once per AI step (every tenth tick) it refreshes the map analysis and
// runs each stepped side's strategy. It gives no order itself: the strategies queue them.
#pragma once

#include <cstdint>

#include "battle/field/btl_types.h"

class CBtlAlgoBase;
class CBtlAlgoMapInfo;
class CBtlSymbolNodePool;
class CFocusableObjList;
class CUnitFormation;
namespace ovra {
class IMemoryAllocator;
}

class CBtlAlgoManager {
public:
    // The strategy table's size and the indices of its kinds: 0..8 defence, 9..12 offence, 13 or more
    // no strategy.
    static constexpr uint32_t kAlgoNum = 13;
    static constexpr uint32_t kFirstOffence = 9;
    // The AI tactic table: 255 entries of {base score, class}.
    static constexpr int32_t kTacticNum = 255;
    static constexpr uint32_t kTacticResource = 672;
    static constexpr int32_t kReserveCap = 2'000;
    static constexpr int32_t kPowerDivisor = 56'250;
    // The versus stages, on which both sides fight the converged attack.
    static constexpr bool bVersusStage(uint32_t stage) { return stage >= 45 && stage <= 49; }

    // Called at each AI step for each stepped side, after its strategy ran (the run's log).
    using StepObserver = void (*)(void* context, int32_t tick, int32_t side);
    // Called when the change of strategy gives the side another index (the run's log).
    using ChangeObserver = void (*)(void* context, int32_t tick, int32_t side, uint32_t before, uint32_t after);

    // What the change of strategy weighs for an attacker and for a defender.
    struct SOffenceFacts {
        bool bTrap = false;
        bool bEnoughPoints = false;
        bool bLowPoints = false;
        bool bLate = false;
        bool bBarrier = false;
        bool bOutside = false;
        bool bIdle = false;
        bool bRegrouping = false;
    };
    struct SDefenceFacts {
        bool bNoGate = false;
        bool bFallen = false;
        bool bSiege = false;
        bool bBarrier = false;
        bool bSortie = false;
        bool bArmsThreat = false;
        bool bTacticThreat = false;
        int32_t nMinGate = 0;
        int32_t nOwn = 0;
        int32_t nEnemy = 0;
        int32_t nThreatArmy = 0;
    };

    // Recorded: "CBtlAlgoManager::CBtlAlgoManager". No allocator, every field 0.
    CBtlAlgoManager();
    ~CBtlAlgoManager();
    CBtlAlgoManager(const CBtlAlgoManager&) = delete;
    CBtlAlgoManager& operator=(const CBtlAlgoManager&) = delete;

    // Creates the battle AI of the stage from allocator: false for a null allocator (nothing changed)
    // and when a take from the allocator fails (what was taken is given back).
    bool bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator);
    // Frees what bCreate took; nothing without an allocator.
    void Destroy();
    bool isCreated() const { return m_pAllocator != nullptr; }

    // One call per battle tick: on AI steps (tick 10, 20, ...) the map analysis and the sides'
    // strategies.
    void ManagedUpdate();
    // Chooses the side's strategy (at start: atStart 1).
    void SelectAlgo(int32_t side, int32_t atStart);
    void SelectAlgoOffence(int32_t side, int32_t atStart);
    void SelectAlgoDefence(int32_t side, int32_t atStart);
    // Re-weighs the side's strategy during the battle: the attacker's (side 0) by the offence rules,
    // every other side's by the defence rules; a versus stage always gives the converged attack.
    void ChangeAlgo(int32_t side);
    void ChangeAlgoOffence(int32_t side);
    void ChangeAlgoDefence(int32_t side);
    // The facts the rules read now; the army whose command points and tactics the attacker weighs.
    SOffenceFacts sGatherOffence(int32_t side);
    SDefenceFacts sGatherDefence(int32_t side);
    static int32_t nAnalysedArmy(int32_t side);

    // The AI's power of a unit, and of troops led with a factor: 1..255.
    static int32_t nGetPowerRate(const CUnitFormation* unit);
    static int32_t nGetPowerRate(int32_t troops, int32_t factor);
    // The sum of the powers of the units of the list (other objects skipped).
    static int32_t nGetPowerRateFromList(const CFocusableObjList* list);
    // The tuning value of a game level.
    int32_t nGetGameLevelParam(int32_t level) const;
    bool bIsForeignerKill() const;
    bool bIsForeignerAttack(int32_t side) const;

    // The side's strategy index; a battle event's setting (refused, false, for 13 or more).
    uint32_t uiGetAlgoIndex(int32_t side) const { return btl::bSide(side) ? m_auiAlgo[side] : kAlgoNum; }
    void SetAlgoIndex(int32_t side, uint32_t index)
    {
        if (btl::bSide(side)) {
            m_auiAlgo[side] = index;
        }
    }
    bool bSetAlgoByEvent(int32_t side, uint32_t index);
    int32_t nGetReserveAtCreate(int32_t side) const { return btl::bSide(side) ? m_anReserve[side] : 0; }
    int32_t nGetGameLevel(int32_t side) const { return btl::bSide(side) ? m_anLevel[side] : 0; }
    void SetGameLevel(int32_t side, int32_t level)
    {
        if (btl::bSide(side)) {
            m_anLevel[side] = level;
        }
    }
    bool isInitialSiege() const { return m_bInitialSiege; }
    bool isCounterSwitch() const { return m_bCounterSwitch; }
    bool isCounterThreat() const { return m_bCounterThreat; }
    // The change flags as a saved or constructed battle gives them.
    void SetChangeFlags(bool initialSiege, bool counterSwitch, bool counterThreat)
    {
        m_bInitialSiege = initialSiege;
        m_bCounterSwitch = counterSwitch;
        m_bCounterThreat = counterThreat;
    }
    // Set by the waiting attack when its wait ends (the change of strategy); read by the tactic rules.
    bool isWaitLeft() const { return m_bWaitLeft; }
    bool isRegroup() const { return m_bRegroup; }
    void SetRegroup(bool regroup) { m_bRegroup = regroup; }
    void SetWaitLeft(bool left) { m_bWaitLeft = left; }
    int32_t nGetForeignTimeOffset() const { return m_nForeignOffset; }
    // The seconds a plan's time window stays open (0 throughout a battle).
    int32_t nGetPlanDelay() const { return m_nPlanDelay; }
    // Whether the AI queued the side's plan in this battle: a plan is invoked once, also while the
    // battle has not yet marked it as taken effect.
    bool isPlanQueued(int32_t side) const { return btl::bSide(side) && m_abPlanQueued[side]; }
    void SetPlanQueued(int32_t side)
    {
        if (btl::bSide(side)) {
            m_abPlanQueued[side] = true;
        }
    }
    CBtlAlgoBase* pcGetAlgo(uint32_t index) const { return index < kAlgoNum ? m_apAlgo[index] : nullptr; }
    CBtlAlgoMapInfo* pcGetMapInfo() const { return m_pMapInfo; }
    ovra::IMemoryAllocator* pGetAllocator() const { return m_pAllocator; }
    // The AI tactic table's words of tactic t (0 outside the table).
    int32_t nGetTacticScore(int32_t t) const { return t >= 0 && t < kTacticNum ? m_aanTactic[t][0] : 0; }
    int32_t nGetTacticClass(int32_t t) const { return t >= 0 && t < kTacticNum ? m_aanTactic[t][1] : 0; }

    // Off: no AI step runs at all (replays give the orders); the run's observer of AI steps.
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool isEnabled() const { return m_bEnabled; }
    void SetStepObserver(StepObserver observer, void* context)
    {
        m_pfnObserver = observer;
        m_pObserverContext = context;
    }
    // The observer of strategy changes (it shares the step observer's context).
    void SetChangeObserver(ChangeObserver observer) { m_pfnChangeObserver = observer; }
    // The strategy indices a run forces after the selection at battle start (kAlgoNum or more: keep).
    void SetForcedAlgo(uint32_t side0, uint32_t side1)
    {
        m_auiForced[0] = side0;
        m_auiForced[1] = side1;
    }
    // A strategy of the caller's that runs for the side in place of the table's (null: the table's);
    // the caller keeps it alive for the battle.
    void SetSideAlgo(int32_t side, CBtlAlgoBase* algo)
    {
        if (btl::bSide(side)) {
            m_apSideAlgo[side] = algo;
        }
    }
    // The forced indices applied as a battle event would (the scene calls it after SelectAlgo).
    void ApplyForcedAlgo();

    // The battle's creation and end as the scene calls them: bCreate, then SelectAlgo for both sides
    // and the forced indices; false when bCreate fails.
    bool bStartBattle(uint32_t stageId, ovra::IMemoryAllocator* allocator);

    // The tactic table's big-endian words from bytes, in order ({score, class} per tactic): as many
    // whole words as size holds, up to the table's; the entries past them are left as they are.
    static void ReadTacticWords(const uint8_t* bytes, uint32_t size, int32_t (&table)[kTacticNum][2]);

    // The table's creation order of the strategy indices.
    static const uint32_t s_auiCreateOrder[kAlgoNum];

private:
    // Takes a T from the allocator and constructs it; null when refused.
    template <class T>
    T* pNew();
    template <class T>
    void Delete(T*& object);
    void LoadTacticTable();
    // The index of the weighted draw r over weights (the first whose running sum exceeds r); -1 none.
    static int32_t nWalkWeights(const int32_t* weights, int32_t count, int32_t r);
    // The defence rules of the besieged defence.
    void ChangeFromBesieged(int32_t side, const SDefenceFacts& facts);

    uint32_t m_auiAlgo[btl::kSideNum] = {};
    int32_t m_anReserve[btl::kSideNum] = {};
    int32_t m_anLevel[btl::kSideNum] = {};
    bool m_bInitialSiege = false;
    bool m_bCounterSwitch = false;
    bool m_bCounterThreat = false;
    bool m_bWaitLeft = false;
    bool m_bRegroup = false;
    bool m_abPlanQueued[btl::kSideNum] = {};
    CBtlAlgoBase* m_apAlgo[kAlgoNum] = {};
    CBtlAlgoMapInfo* m_pMapInfo = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_nPlanDelay = 0;
    int32_t m_nForeignOffset = 0;
    int32_t m_aanTactic[kTacticNum][2] = {};

    bool m_bEnabled = true;
    StepObserver m_pfnObserver = nullptr;
    void* m_pObserverContext = nullptr;
    ChangeObserver m_pfnChangeObserver = nullptr;
    uint32_t m_auiForced[btl::kSideNum] = {kAlgoNum, kAlgoNum};
    CBtlAlgoBase* m_apSideAlgo[btl::kSideNum] = {};
};

// The one battle AI manager of the program, made by start-up; null until then.
extern CBtlAlgoManager* g_pBtlAlgoManager;
// The expression node pool of the running battle (null outside a battle).
extern CBtlSymbolNodePool* g_pBtlSymbolNodePool;

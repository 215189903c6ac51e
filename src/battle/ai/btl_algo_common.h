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
    virtual void ExecSenpou(EBTL_SIDE side) = 0;
    virtual void ExecAllRetreat(EBTL_SIDE /*side*/) {}
    virtual void ExecHisaku(EBTL_SIDE /*side*/) {}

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

private:
    // The list taken from the allocator and constructed; null when refused.
    CFocusableObjList* pNewList();
    void DeleteList(CFocusableObjList*& list);
    // The own-side part of EnqueueCommand.
    void EnqueueOwnSide(uint32_t mask, IBtlFocusableObj* target, EBTL_SIDE side, int32_t hqDuty);
    // The target pass's wall points for the ranged members of an order to an own gate; false when
    // the gate has none for the unit's point.
    bool bSendToWallPoints(uint32_t members, const CUnitFormation& leader, IBtlFocusableObj* gate, EBTL_SIDE side,
                           int32_t hqDuty);
};

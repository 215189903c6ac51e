// The thirteen strategies of the battle AI's strategy table, each on the strategy frame: the all-round
// defence (its target points and reflex order serve most others), the converged, counter and assault
// defences, the offence strategies (all-round, breakthrough along one route, converged on one drawn
// point, waiting on a line) with the attacker's general retreat. The besieged family (indices 4 to 8)
// fights as the all-round defence until its own rules exist.
#pragma once

#include <cstdint>

#include "battle/ai/btl_algo_common.h"

struct SAlgoRoute;

class CBtlAlgoDefenceAllRound : public CBtlAlgoCommon {
public:
    bool bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator) override;
    void UpdateEach(EBTL_SIDE side) override;
    void UpdateActiveList(EBTL_SIDE side) override;
    void ExecUnitReflex(EBTL_SIDE side) override;
};

class CBtlAlgoDefenceConverged : public CBtlAlgoDefenceAllRound {
public:
    bool bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator) override;
    void UpdateEach(EBTL_SIDE side) override;
    SAlgoRoute* psGetRoute() const { return m_psRoute; }

private:
    SAlgoRoute* m_psRoute = nullptr;
};

class CBtlAlgoDefenceCounter : public CBtlAlgoDefenceAllRound {
public:
    static constexpr int32_t kRouteTableNum = 36;
    bool bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator) override;
    void UpdateEach(EBTL_SIDE side) override;
    uint32_t uiGetRouteOf(uint32_t unitId) const { return unitId < kRouteTableNum ? m_auiRoute[unitId] : 0; }

private:
    uint32_t m_auiRoute[kRouteTableNum] = {};
};

class CBtlAlgoDefenceAssult : public CBtlAlgoCommon {
public:
    bool bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator) override;
    void UpdateEach(EBTL_SIDE side) override;
    void UpdateActiveList(EBTL_SIDE /*side*/) override {}
    void ExecUnitReflex(EBTL_SIDE side) override;
    SAlgoRoute* psGetRoute() const { return m_psRoute; }

private:
    SAlgoRoute* m_psRoute = nullptr;
};

class CBtlAlgoDefenceBesieged : public CBtlAlgoDefenceAllRound {};
class CBtlAlgoDefenceBarrier final : public CBtlAlgoDefenceBesieged {};
class CBtlAlgoDefenceFort final : public CBtlAlgoDefenceBesieged {};
class CBtlAlgoDefenceSuicide final : public CBtlAlgoDefenceBesieged {};
class CBtlAlgoDefenceSuicide_R final : public CBtlAlgoDefenceBesieged {};

class CBtlAlgoOffenceAllRound : public CBtlAlgoDefenceAllRound {
public:
    // The general retreat's limits: the tick before which an outmatched attacker only stops holding,
    // the share of its starting troops and the troops below which it retreats.
    static constexpr int32_t kRetreatTick = 1'000;
    static constexpr int32_t kRetreatShare = 5;
    static constexpr int32_t kRetreatCap = 30'000;

    bool bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator) override;
    void UpdateEach(EBTL_SIDE side) override;
    void UpdateActiveList(EBTL_SIDE side) override;
    void ReflexGetFort2nd(EBTL_SIDE side, CFocusableObjList* candidates, CFocusableObjList* forts) override;
    void ExecAllRetreat(EBTL_SIDE side) override;
};

class CBtlAlgoOffenceBreakthrough final : public CBtlAlgoOffenceAllRound {
public:
    bool bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator) override;
    void UpdateEach(EBTL_SIDE side) override;
    void UpdateActiveList(EBTL_SIDE /*side*/) override {}
    void ExecUnitReflex(EBTL_SIDE side) override;
    SAlgoRoute* psGetRoute() const { return m_psRoute; }

private:
    SAlgoRoute* m_psRoute = nullptr;
};

class CBtlAlgoOffenceConverged final : public CBtlAlgoOffenceAllRound {
public:
    bool bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator) override;
    void UpdateCapacity(EBTL_SIDE side) override;
    uint32_t uiGetFocusSeed() const { return m_uiSeed; }
    void SetFocusSeed(uint32_t seed) { m_uiSeed = seed; }

private:
    uint32_t m_uiSeed = 0;
};

class CBtlAlgoOffenceWait final : public CBtlAlgoOffenceAllRound {
public:
    bool bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator) override;
    void UpdateActiveList(EBTL_SIDE side) override;
    void ReflexGoBackward(CFocusableObjList* candidates, const CFocusableObjList* enemies) override;
    void ReflexGroupAssaultHeadQuarters(EBTL_SIDE /*side*/, CFocusableObjList* /*candidates*/,
                                        IBtlFocusableObj* /*headQuarters*/, int32_t /*power*/) override {}
    void ReflexAttackNearEnemy(CFocusableObjList* candidates, CFocusableObjList* targets, int32_t exclusive, int32_t zone,
                               EBTL_SIDE side) override;
    void ExecSenpou(EBTL_SIDE /*side*/) override {}
    void ExecAllRetreat(EBTL_SIDE side) override;
};

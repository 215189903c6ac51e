// The thirteen strategies of the battle AI's strategy table, each on the strategy frame: the all-round
// defence (its target points and reflex order serve most others), the converged, counter and assault
// defences, the offence strategies (all-round, breakthrough along one route, converged on one drawn
// point, waiting on a line) with the attacker's general retreat, and the walled defences (besieged,
// barrier, the last stands) and the fort defence.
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

// The besieged defence: gate guards and wall duty while a line stands, the headquarters once the last
// line falls; for six AI steps after the change of strategy made it current its units hold.
class CBtlAlgoDefenceBesieged : public CBtlAlgoDefenceAllRound {
public:
    // The cancel timers of the hold: units bound for the enemy headquarters, all others (sent home).
    static constexpr int32_t kLockEnemyHomeMs = 10'000'000;
    static constexpr int32_t kLockHomeMs = 5'000;

    bool bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator) override;
    void UpdateEach(EBTL_SIDE side) override;
    void UpdateCapacity(EBTL_SIDE side) override;
    void ExecUnitReflex(EBTL_SIDE side) override;
    // Each gate of the reference list at 200 or less gets the strongest listed guard.
    void ExecDefenceGate(EBTL_SIDE side);
    // The hold: units bound for the enemy headquarters keep it, all others go home.
    void LockTargetForBesiege(EBTL_SIDE side);
    // The last stands' route out (null until stored).
    SAlgoRoute* psGetSortieRoute() const { return m_psSortie; }

protected:
    // The free units after the three headquarters reflexes.
    void HeadQuartersReflexes(EBTL_SIDE side, CFocusableObjList& free);
    // Wall-climbing free units onto the walls (all of them when the gates are whole) or down; the
    // units given a destination leave the free list.
    void WallDuty(CFocusableObjList& free);
    // The detected enemies that threaten the side (byZones: with the zone comparison).
    void CollectThreats(EBTL_SIDE side, bool byZones, CFocusableObjList& out) const;
    // The last stands' duties: mobile units out along the safest route; byPower: inner units only
    // while the own power holds against the enemies near home.
    void ExecSortie(EBTL_SIDE side, bool byPower);
    // The last stands' first reflexes (headquarters, walls); false when no free unit is left.
    bool bLastStandReflexes(EBTL_SIDE side, CFocusableObjList& free);
    // The free units without a route and, when there are any, the threats without the zone test.
    void LastStandThreats(EBTL_SIDE side, CFocusableObjList& free, CFocusableObjList& unrouted, CFocusableObjList& threats) const;

    SAlgoRoute* m_psSortie = nullptr;
};

class CBtlAlgoDefenceBarrier final : public CBtlAlgoDefenceBesieged {
public:
    void UpdateEach(EBTL_SIDE side) override;
    void ExecUnitReflex(EBTL_SIDE side) override;
};

// The fort defence: units tied to the special fort, recovery at the headquarters, matched
// counter-attacks around the fort and relief of the defence forts.
class CBtlAlgoDefenceFort final : public CBtlAlgoDefenceBesieged {
public:
    // The cancel timers of its orders: to the fort or a counter-attack, home when routed, a relief.
    static constexpr int32_t kFortMs = 30'000;
    static constexpr int32_t kRoutMs = 8'000;
    static constexpr int32_t kReliefMs = 99'999'999;
    // The troops below which a unit counts as weak.
    static constexpr int32_t kFewTroops = 1'500;

    void UpdateEach(EBTL_SIDE side) override;
    void ExecUnitReflex(EBTL_SIDE side) override;
    void ExecRout(EBTL_SIDE side) override;
    virtual void ExecDeffenceFort(EBTL_SIDE side);
    // Its own return home, only on a map without a special fort.
    virtual void ReflexReturnToHeadQuarters(EBTL_SIDE side, CFocusableObjList* candidates);
    virtual void ReflexGoSPFort(CFocusableObjList* candidates);
    virtual void ReflexAttackAroundFort(CFocusableObjList* candidates, CFocusableObjList* enemies, int32_t exclusive,
                                        int32_t zone, EBTL_SIDE side);
    virtual void ReflexGoForRecover(EBTL_SIDE side, CFocusableObjList* candidates);
    virtual void ReflexGoToDFFort(EBTL_SIDE side, CFocusableObjList* candidates);
};

// The last stand: mobile units out along the safest route while the power holds.
class CBtlAlgoDefenceSuicide final : public CBtlAlgoDefenceBesieged {
public:
    bool bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator) override;
    void UpdateEach(EBTL_SIDE side) override;
    void ExecUnitReflex(EBTL_SIDE side) override;
};

// The reckless last stand: every mobile unit out; its reflexes weigh the threats and issue nothing.
class CBtlAlgoDefenceSuicide_R final : public CBtlAlgoDefenceBesieged {
public:
    bool bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator) override;
    void UpdateEach(EBTL_SIDE side) override;
    void ExecUnitReflex(EBTL_SIDE side) override;
    // The threats its last reflex step counted.
    int32_t nGetLastThreats() const { return m_nLastThreats; }

private:
    int32_t m_nLastThreats = 0;
};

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

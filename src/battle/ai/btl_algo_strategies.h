// The thirteen strategies of the battle AI's strategy table, each on the strategy frame. Until their
// own rules exist (the next battle AI issue replaces the least rule) every strategy runs one least
// rule: each idle unit is sent at the nearest enemy unit its side has spotted, else side 0's units at
// side 1's headquarters while side 1's hold; a unit that may invoke its tactic casts it once a battle.
// The rule writes AI targets only; the orders leave through the frame's command output.
#pragma once

#include <cstdint>

#include "battle/ai/btl_algo_common.h"

class CBtlAlgoLeastRule : public CBtlAlgoCommon {
public:
    bool bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator) override;
    void UpdateActiveList(EBTL_SIDE /*side*/) override {}
    void UpdateEach(EBTL_SIDE side) override;
    void ExecUnitReflex(EBTL_SIDE /*side*/) override {}
    void ExecSenpou(EBTL_SIDE side) override;

    // The slot of the nearest enemy unit the unit's side has spotted (the lower slot on equal
    // distances); -1 when none.
    static int32_t nNearestSpottedEnemy(const CUnitFormation& unit);
    // A unit the rule may send: on the field with troops, not routed, not at its headquarters, in a
    // fort or re-awaking, without a target.
    static bool bIdle(const CUnitFormation& unit);

private:
    // The units that have cast their tactic this battle.
    uint32_t m_dwCast = 0;
};

class CBtlAlgoDefenceAssult final : public CBtlAlgoLeastRule {};
class CBtlAlgoDefenceCounter final : public CBtlAlgoLeastRule {};
class CBtlAlgoDefenceConverged final : public CBtlAlgoLeastRule {};
class CBtlAlgoDefenceAllRound final : public CBtlAlgoLeastRule {};
class CBtlAlgoDefenceBesieged final : public CBtlAlgoLeastRule {};
class CBtlAlgoDefenceBarrier final : public CBtlAlgoLeastRule {};
class CBtlAlgoDefenceFort final : public CBtlAlgoLeastRule {};
class CBtlAlgoDefenceSuicide final : public CBtlAlgoLeastRule {};
class CBtlAlgoDefenceSuicide_R final : public CBtlAlgoLeastRule {};
class CBtlAlgoOffenceBreakthrough final : public CBtlAlgoLeastRule {};
class CBtlAlgoOffenceAllRound final : public CBtlAlgoLeastRule {};
class CBtlAlgoOffenceConverged final : public CBtlAlgoLeastRule {};
class CBtlAlgoOffenceWait final : public CBtlAlgoLeastRule {};

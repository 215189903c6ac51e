// A soldier figure of a battle unit: least form (the position, the position before the tick's step,
// the cell flags and the path node the path finder reads, set by the owner) until the units' soldiers
// exist.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

struct SBtlPathNode;

class CUnitSoldier {
public:
    // Cell flags: the figure is leaving the formation; it has fallen.
    static constexpr uint32_t kCellLeaving = 0x1;
    static constexpr uint32_t kCellDead = 0x2;

    CUnitSoldier() = default;

    // The soldier's position in millimetres: where attackers aim.
    CNPOINT ptGetTargetMilliMeterPos() const { return m_ptPosition; }
    void SetMilliMeterPos(const CNPOINT& position) { m_ptPosition = position; }
    // Where it stood before the tick's step.
    const CNPOINT& ptGetPrevMilliMeterPos() const { return m_ptPrevPosition; }
    void SetPrevMilliMeterPos(const CNPOINT& position) { m_ptPrevPosition = position; }
    uint32_t dwGetCellFlags() const { return m_dwCellFlags; }
    void SetCellFlags(uint32_t flags) { m_dwCellFlags = flags; }
    // The path-grid node the soldier stands on; null while on none.
    const SBtlPathNode* psGetBtlPathNode() const { return m_psNode; }
    void SetBtlPathNode(const SBtlPathNode* node) { m_psNode = node; }

private:
    CNPOINT m_ptPosition;
    CNPOINT m_ptPrevPosition;
    uint32_t m_dwCellFlags = 0;
    const SBtlPathNode* m_psNode = nullptr;
};

// A soldier of a battle unit: least form (the position and path node the path finder reads, set by
// the owner) until the battle field's units exist.
#pragma once

#include "core/lowlib/geometry.h"

struct SBtlPathNode;

class CUnitSoldier {
public:
    CUnitSoldier() = default;

    // The soldier's position in millimetres: where attackers aim.
    CNPOINT ptGetTargetMilliMeterPos() const { return m_ptPosition; }
    void SetMilliMeterPos(const CNPOINT& position) { m_ptPosition = position; }
    // The path-grid node the soldier stands on; null while on none.
    const SBtlPathNode* psGetBtlPathNode() const { return m_psNode; }
    void SetBtlPathNode(const SBtlPathNode* node) { m_psNode = node; }

private:
    CNPOINT m_ptPosition;
    const SBtlPathNode* m_psNode = nullptr;
};

// A soldier cell's step (the least one: straight towards its destination), its hits and its turning.
#include "battle/field/unit_soldier.h"

#include "battle/field/unit_manager.h"

void CUnitSoldier::Move(const CNPOINT& destination, int32_t speed)
{
    m_ptPrevPosition = m_ptPosition;
    m_ptDestination = destination;
    const CNPOINT d = destination - m_ptPosition;
    const int32_t distance = CUnitManager::nPointNorm(d);
    if (distance <= speed || distance == 0) {
        m_ptPosition = destination;
        return;
    }
    CNPOINT step;
    CUnitManager::nPointScale(&step, d, speed);
    m_ptPosition = m_ptPosition + step;
}

void CUnitSoldier::Warp(const CNPOINT& position)
{
    m_ptPosition = position;
    m_ptPrevPosition = position;
    m_ptDestination = position;
}

void CUnitSoldier::Damage(int32_t n)
{
    if ((m_dwCellFlags & (kCellBanner | kCellSiege)) == 0) {
        m_nDamage += n;
    }
}

void CUnitSoldier::UpdateBattle()
{
    if (m_pTargetSoldier != nullptr) {
        m_pTargetSoldier->Damage(1);
    }
}

int32_t CUnitSoldier::nStepDir(int32_t current, int32_t wanted)
{
    constexpr int32_t kDirections = 12;
    const int32_t k = ((wanted + 6 - current + kDirections) % kDirections + kDirections) % kDirections;
    if (k < 6) {
        return (current + 11) % kDirections;
    }
    return k == 6 ? current : (current + 13) % kDirections;
}

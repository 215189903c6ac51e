// A soldier figure's least step: straight towards its destination.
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

// The estrangement manager's construction, per-turn reset.
#include "strategy/turn/strategy_rikan_manager.h"

CStrategyRikanManager::CStrategyRikanManager()
    : m_eForce(static_cast<EForce>(kNoIndex)), m_nRikanActive(0), m_nKeiryakuDone(0), m_anPoint{}, m_nTotal(0) {}

void CStrategyRikanManager::Initialize(EForce force) {
    m_eForce = force;
    m_nRikanActive = 0;
    m_nKeiryakuDone = 0;
    for (int32_t& point : m_anPoint) {
        point = 0;
    }
    m_nTotal = 0;
}

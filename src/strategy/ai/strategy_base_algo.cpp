// The base of every strategy AI decision: its manager, its district and the run of one decision.
#include "strategy/ai/strategy_base_algo.h"

#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"

bool CStrategyBaseAlgo::bCreate(CStrategyAlgoManager* manager) {
    if (manager == nullptr) {
        return false;
    }
    m_pManager = manager;
    return true;
}

void CStrategyBaseAlgo::Update(CDistrict* district, CTacMainBase* screen, int32_t unused) {
    static_cast<void>(unused);
    m_pDistrict = district;
    Update(screen);
}

CForce* CStrategyBaseAlgo::pGetForce() const {
    return m_pDistrict != nullptr ? m_pDistrict->pGetForce() : nullptr;
}

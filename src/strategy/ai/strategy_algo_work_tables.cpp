// The strategy AI's shared scratch tables: the per-city officer lists, taken from the heap once.
#include "strategy/ai/strategy_algo_work_tables.h"

#include <new>

bool CStrategyAlgoWorkTables::bReservePersonLists() {
    if (m_pePersonList == nullptr) {
        // Left uninitialised: every run writes the entries it reads.
        m_pePersonList.reset(new (std::nothrow) EPerson[static_cast<size_t>(kCityNum) * kPersonNum]);
    }
    return m_pePersonList != nullptr;
}

EPerson* CStrategyAlgoWorkTables::pGetPersonList(int32_t city) {
    if (m_pePersonList == nullptr || static_cast<uint32_t>(city) >= static_cast<uint32_t>(kCityNum)) {
        return nullptr;
    }
    return m_pePersonList.get() + static_cast<size_t>(city) * kPersonNum;
}

// The strategy AI manager: construction, the slots, the program's manager pointer and the queries
// over the picture of the realm the refresh builds.
#include "strategy/ai/strategy_algo_manager.h"

#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "rules/realm_lookup.h"

// Binds the manager's slots to its own decisions and answers questions about cities and forces
// from the member tables. bCreate must run before a slot yields a decision; Destory ends each
// decision and empties the slots, while the manager's own decision objects live on as members.
// Most queries share one range-checked lookup and show the realm as the last refresh left it, or
// zeros before the first.
CStrategyAlgoManager* g_pStrategyAlgoManager = nullptr;

namespace {

// Entry n of a 40-entry table; 0 for n outside 0..39.
int32_t nTableEntry(const int32_t (&table)[CStrategyAlgoManager::kTableNum], int32_t n) {
    // The cast turns a negative n into a huge value, so one comparison covers both ends: -1
    // becomes 4294967295 and yields 0.
    return static_cast<uint32_t>(n) < static_cast<uint32_t>(CStrategyAlgoManager::kTableNum) ? table[n] : 0;
}

}  // namespace

CStrategyAlgoManager::CStrategyAlgoManager() = default;

CStrategyAlgoManager::~CStrategyAlgoManager() = default;

bool CStrategyAlgoManager::bCreate() {
    for (int32_t n = 0; n < COMMAND_ALGO_NUM; ++n) {
        CStrategyBaseAlgo* decision = m_Decisions.pGetDecision(static_cast<ECommandAlgo>(n));
        m_apSlot[n] = decision;
        decision->bCreate(this);
    }
    return true;
}

void CStrategyAlgoManager::Destory() {
    for (CStrategyBaseAlgo*& slot : m_apSlot) {
        // Slots may be null before bCreate, after an earlier Destory or through SetAlgo, so
        // repeated calls do nothing more.
        if (slot != nullptr) {
            slot->Destroy();
        }
        slot = nullptr;
    }
}

CStrategyBaseAlgo* CStrategyAlgoManager::pGetAlgo(ECommandAlgo algo) const {
    return static_cast<uint32_t>(algo) < static_cast<uint32_t>(COMMAND_ALGO_NUM) ? m_apSlot[algo] : nullptr;
}

CStrategyHaizokuAlgo* CStrategyAlgoManager::pGetHaizokuAlgo() const {
    // The slot holds the manager's own assignment decision unless a test put another there.
    return m_apSlot[COMMAND_ALGO_HAIZOKU] == &m_Decisions.m_Haizoku ? const_cast<CStrategyHaizokuAlgo*>(&m_Decisions.m_Haizoku)
                                                                    : nullptr;
}

// The slot only borrows decision, which must stay alive until it is replaced or Destory has called
// its Destroy.
void CStrategyAlgoManager::SetAlgo(ECommandAlgo algo, CStrategyBaseAlgo* decision) {
    if (static_cast<uint32_t>(algo) >= static_cast<uint32_t>(COMMAND_ALGO_NUM)) {
        return;
    }
    if (decision != nullptr) {
        decision->bCreate(this);
    }
    m_apSlot[algo] = decision;
}

bool CStrategyAlgoManager::bIsZensenCity(ECity city) const { return nTableEntry(m_anZensen, city) != 0; }

bool CStrategyAlgoManager::bIsJissitsuZensenCity(ECity city) const { return nTableEntry(m_anJissitsuZensen, city) != 0; }

// The refresh sets both nearby flags only for cities of the force being run; for other forces'
// cities they stay false.
bool CStrategyAlgoManager::bIsZensenNearbyCity(ECity city) const { return nTableEntry(m_anZensenNearby, city) != 0; }

bool CStrategyAlgoManager::bIsJissitsuZensenNearbyCity(ECity city) const {
    return nTableEntry(m_anJissitsuZensenNearby, city) != 0;
}

// Set for a city backing a lone front-line city of its own force, or having exactly one front-line
// neighbour of that force; cleared when the city is itself on the de-facto front.
bool CStrategyAlgoManager::bIsShadowStriker(ECity city) const { return nTableEntry(m_anShadowStriker, city) != 0; }

int32_t CStrategyAlgoManager::nGetShadowStrikerNum(const CDistrict* district) const {
    if (district == nullptr) {
        return 0;
    }
    int32_t count = 0;
    for (int32_t i = 0; i < district->nGetManagingCityNum(); ++i) {
        const CCity* city = district->pcGetManagingCity(i);
        if (city != nullptr && bIsShadowStriker(city->eGetNumber())) {
            ++count;
        }
    }
    return count;
}

bool CStrategyAlgoManager::bIsMidFielder(ECity city) const {
    return !bIsJissitsuZensenCity(city) && !bIsShadowStriker(city) && bIsJissitsuZensenNearbyCity(city);
}

int32_t CStrategyAlgoManager::nGetKeikaiCityNum(ECity city) const { return nTableEntry(m_anKeikaiCount, city); }

int32_t CStrategyAlgoManager::nGetMaxKeikaiCitySoldier(ECity city) const { return nTableEntry(m_anMaxKeikaiSoldier, city); }

int32_t CStrategyAlgoManager::nGetMaxKeikaiCityJissitsuSoldier(ECity city) const {
    return nTableEntry(m_anMaxKeikaiJissitsu, city);
}

// Hostile neighbours of strength 5000, 8000 and 3000 leave 8000 and 5000 in the tables, giving
// 13000. With one such neighbour the second term is 0.
int32_t CStrategyAlgoManager::nGetMaxAndMaxSecondKeikaiCityJissitsuSoldier(ECity city) const {
    return nTableEntry(m_anMaxKeikaiJissitsu, city) + nTableEntry(m_anMaxSecondKeikaiJissitsu, city);
}

int32_t CStrategyAlgoManager::nGetTotalZensenSoldier(EForce force) const { return nTableEntry(m_anTotalZensenSoldier, force); }

int32_t CStrategyAlgoManager::nGetTotalKeikaiSoldier(EForce force) const { return nTableEntry(m_anTotalKeikaiSoldier, force); }

int32_t CStrategyAlgoManager::nGetJissitsuHeisou(ECity city, EHeisou arm) const {
    const CCity* record = realm_lookup::pcBoundCity(city);
    if (record == nullptr || static_cast<uint32_t>(city) >= static_cast<uint32_t>(kTableNum) ||
        static_cast<uint32_t>(arm) >= static_cast<uint32_t>(kHeisouNum)) {
        return 0;
    }
    // The stock is read live, so the sum can change between refreshes: 2000 on the way plus 3000
    // held gives 5000.
    return m_aanJissitsuHeisou[city][arm] + record->nGetHeisouNum(arm, nullptr, nullptr, nullptr);
}

// A null out asks for the count alone. Otherwise out needs room for all 37 entries, of which a
// refresh leaves those past count at -1. A bad city leaves out untouched.
void CStrategyAlgoManager::nGatherFrontCityTech(ECity city, ECityTech* out, int32_t& count) const {
    if (static_cast<uint32_t>(city) >= static_cast<uint32_t>(kTableNum)) {
        count = 0;
        return;
    }
    if (out != nullptr) {
        for (int32_t t = 0; t < kCityTechNum; ++t) {
            out[t] = m_aaeFrontCityTech[city][t];
        }
    }
    count = m_anFrontCityTechCount[city];
}

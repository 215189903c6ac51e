// The strategy AI manager's per-city roles: the three flag tables its turn analysis fills, and the
// midfielder judged from them.
#include "strategy/ai/strategy_algo_manager.h"

namespace {

// Holds three role flags per city in one file-wide table, shared by all manager objects.
// SetCityRoles overwrites a city's three flags together, and the queries only read them.
constexpr uint32_t kCityNum = 40;

struct SCityRoles {
    bool abZensen[kCityNum];
    bool abZensenNearby[kCityNum];
    bool abShadowStriker[kCityNum];
};

// constinit requires constant initialisation, so the flags already read false during other files'
// static initialisation.
constinit SCityRoles s_Roles = {};

bool bFlag(const bool (&table)[kCityNum], ECity city) {
    return static_cast<uint32_t>(city) < kCityNum && table[city];
}

}  // namespace

bool CStrategyAlgoManager::bIsJissitsuZensenCity(ECity city) { return bFlag(s_Roles.abZensen, city); }

bool CStrategyAlgoManager::bIsJissitsuZensenNearbyCity(ECity city) { return bFlag(s_Roles.abZensenNearby, city); }

bool CStrategyAlgoManager::bIsShadowStriker(ECity city) { return bFlag(s_Roles.abShadowStriker, city); }

// Nearby alone gives true; nearby with shadow striker or front also set gives false.
bool CStrategyAlgoManager::bIsMidFielder(ECity city) {
    return !bIsJissitsuZensenCity(city) && !bIsShadowStriker(city) && bIsJissitsuZensenNearbyCity(city);
}

void CStrategyAlgoManager::SetCityRoles(ECity city, bool zensen, bool zensenNearby, bool shadowStriker) {
    // Ignored here, an out-of-range city also reads false in every query.
    if (static_cast<uint32_t>(city) >= kCityNum) {
        return;
    }
    s_Roles.abZensen[city] = zensen;
    s_Roles.abZensenNearby[city] = zensenNearby;
    s_Roles.abShadowStriker[city] = shadowStriker;
}

void CStrategyAlgoManager::ClearCityRoles() { s_Roles = {}; }

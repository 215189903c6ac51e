// An officer's age, the year of his natural death and his years in service.
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"

namespace {

// CalcDeathYear returns this as it stands: base year, lifespan, rank and item effects are not
// applied to it.
constexpr int32_t kNoDeathYear = 350;
constexpr int32_t kLongerLifespanYears = 20;

}  // namespace

// Counts the birth year as year one: born in 180, an officer is 21 in 200.
int32_t CPerson::CalcAge() const {
    if (IsMitoujou() || IsShibou()) {
        return -1;
    }
    return g_GameData.nGetCurrentYear() - nGetBirthYear() + 1;
}

int32_t CPerson::CalcDeathYear() const {
    const int32_t setting = g_GameData.pGetGameBlock()->nGet<SGameBlock::kLifespan>();
    if (setting == SGameBlock::kLifespanNoDeath) {
        return kNoDeathYear;
    }
    int32_t year = nGetDeathYearBase();
    // The no-death setting has already returned, so the 20 years go to each other non-zero
    // setting.
    if (setting != 0) {
        year += kLongerLifespanYears;
    }
    if (nGetDeathReason() != 0) {
        // With nature rank 3 this adds 2 * 3 + 4 = 10 years.
        year += 2 * nGetNatureRank() + 4;
    }
    return year + nGetItemEffect(ITEM_EFFECT_LONGER_LIFE);
}

int32_t CPerson::CalcShikanYear() const {
    const CForce* force = cGetForceElement()->pcGetForce(eGetForce());
    // A sovereign has no years of service, just like an officer without an existing force.
    if (force == nullptr || force->eGetSovereign() == eGetNumber()) {
        return -1;
    }
    return g_GameData.nGetCurrentYear() - nGetShikanNen() + 1;
}

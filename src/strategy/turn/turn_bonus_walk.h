// The walk the bonus steps build their officer lists in: the force's districts in order, the cities
// of each district in order, the serving officers who stay in each city in list order; and the
// facility an officer works.
#pragma once

#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/record_table.h"

namespace turn_bonus {

// Calls visit(CPerson&) for every serving officer of the force's cities, in the walk's order.
template <class TVisit>
void ForEachServingOfficer(const CForce& force, TVisit visit) {
    int32_t districtNum = 0;
    CDistrict* const* districts = force.pGetManagingDistrictsArray(&districtNum);
    for (int32_t d = 0; d < districtNum; ++d) {
        const CDistrict* district = districts[d];
        for (int32_t c = 0; district != nullptr && c < district->nGetManagingCityNum(); ++c) {
            const CCity* city = district->pcGetManagingCity(c);
            for (int32_t i = 0; city != nullptr && i < city->nGetStayerNum(CCity::STAYERS_GENEKI); ++i) {
                if (CPerson* person = city->pcGetStayer(CCity::STAYERS_GENEKI, i); person != nullptr) {
                    visit(*person);
                }
            }
        }
    }
}

// The facility the officer works; null when he works none.
inline CHouse* pcWorkHouse(const CPerson& person) { return pcBound(cGetHouseElement()->pcGetHouse(person.eGetHouse())); }

// Whether the facility is of a kind whose workers take part in the politics and growth steps:
// gold, food, soldiers, plans, talent and security (kinds 0, 1, 2, 4, 6 and 7).
inline bool bBonusHouseKind(const CHouse& house) {
    const int32_t kind = house.eGetKind();
    return kind == 0 || kind == 1 || kind == 2 || kind == 4 || kind == 6 || kind == 7;
}

// Up to max officers of the force that pass test, in the walk's order; returns their number.
template <class TTest>
int32_t nCollectOfficers(const CForce& force, EPerson* out, int32_t max, TTest test) {
    int32_t n = 0;
    ForEachServingOfficer(force, [&](const CPerson& person) {
        if (n < max && test(person)) {
            out[n++] = person.eGetNumber();
        }
    });
    return n;
}

// The elapsed-month counter and the calendar month (0..11).
inline int32_t nElapsedMonths() { return g_GameData.pGetGameBlock()->nGet<SGameBlock::kTurn>(); }
inline int32_t nCurrentMonth() { return g_GameData.eGetCurrentMonth(); }

// Plays a sound effect the way the turn's announcements do.
void PlayBonusSE(int32_t id);

}  // namespace turn_bonus

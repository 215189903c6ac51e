// The de-facto strength of a city, asked of the city and read from the snapshot of every city: its
// own and its wounded soldiers and those of the transports underway to it, as a plain sum over the
// units' handles gives it, after every single change of a transport, a unit's command or a city's
// soldiers over many drawn realms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "ai_realm_fixture.h"
#include "gamedata/action_unit.h"
#include "gamedata/realm/city.h"
#include "strategy/ai/strategy_algo_strengths.h"

namespace strategy_algo_strengths_test {

using ai_realm_fixture::CAiRealmTest;
using S = SActionUnitSaveData;

class CJissitsuSnapshotTest : public CAiRealmTest {
protected:
    // The plain sum: the city's soldiers, its wounded up to 20,000, and the soldiers of every unit
    // whose handle shows a transport to the city.
    static int32_t nPlainStrength(const CCity& city) {
        int32_t total = city.nGetSoldier() + std::min(city.nGetWoundSoldier(), 20'000);
        for (int32_t u = 0; u < CActionUnit::kActionUnitNum; ++u) {
            const CActionUnit* unit = pcBound(g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u)));
            if (unit != nullptr && unit->eGetCommand() == kQuorCmdYusou && unit->nGetTarget() == city.eGetNumber()) {
                total += unit->nGetSoldier();
            }
        }
        return total;
    }
    // Every bound city's entry against its own count and the plain sum.
    static void ExpectEveryCityAsItCounts(const char* change) {
        const CJissitsuSnapshot snapshot;
        for (int32_t c = 0; c < CCity::kCityNum; ++c) {
            const CCity* city = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
            if (city != nullptr) {
                const int32_t plain = nPlainStrength(*city);
                ASSERT_EQ(city->nGetJissitsuHeiryoku(), plain) << change << ", city " << c;
                ASSERT_EQ(snapshot.nOf(*city), plain) << change << ", city " << c;
            }
        }
    }
};

TEST_F(CJissitsuSnapshotTest, EveryCityAsItCountsItselfAfterEachChange) {
    std::mt19937 draw(20'261'230u);
    const auto pick = [&draw](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(draw); };
    CActionUnitElement* units = g_GameData.cGetActionUnitElement();
    for (int32_t realmDrawn = 0; realmDrawn < 20; ++realmDrawn) {
        // Transports and other units spread over the whole table, to cities in and out of the realm.
        for (int32_t n = 0; n < 60; ++n) {
            SActionUnitSaveData* r = units->pGetRecord(static_cast<uint32_t>(pick(0, CActionUnitElement::kCapacity - 1)));
            r->Set<S::kCommand>(pick(0, 3) != 0 ? kQuorCmdYusou : pick(-1, 20));
            r->Set<S::kTarget>(pick(-1, CCity::kCityNum + 5));
            r->Set<S::kSoldier>(pick(0, 60'000));
        }
        for (int32_t c = 0; c < CCity::kCityNum; ++c) {
            if (CCity* city = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(c)))) {
                city->SetSoldier(pick(0, 90'000));
                city->SetWoundSoldier(pick(0, 40'000));
            }
        }
        ExpectEveryCityAsItCounts("the drawn realm");
        for (int32_t step = 0; step < 40; ++step) {
            SActionUnitSaveData* r = units->pGetRecord(static_cast<uint32_t>(pick(0, CActionUnitElement::kCapacity - 1)));
            CCity* city = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(pick(0, CCity::kCityNum - 1))));
            const char* change = "";
            switch (pick(0, 4)) {
                case 0:
                    change = "a transport's target";
                    r->Set<S::kCommand>(kQuorCmdYusou);
                    r->Set<S::kTarget>(pick(-1, CCity::kCityNum + 5));
                    break;
                case 1:
                    change = "a unit's load";
                    r->Set<S::kSoldier>(pick(0, 60'000));
                    break;
                case 2:
                    change = "a unit's command";
                    r->Set<S::kCommand>(r->nGet<S::kCommand>() == kQuorCmdYusou ? pick(-1, 10) : kQuorCmdYusou);
                    break;
                case 3:
                    change = "a city's soldiers";
                    if (city != nullptr) {
                        city->SetSoldier(pick(0, 90'000));
                    }
                    break;
                default:
                    change = "a city's wounded";
                    if (city != nullptr) {
                        city->SetWoundSoldier(pick(0, 40'000));
                    }
                    break;
            }
            ExpectEveryCityAsItCounts(change);
        }
    }
}

}  // namespace strategy_algo_strengths_test

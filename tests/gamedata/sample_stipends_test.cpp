// The stipends the content's tuning gives, on the first scenario of the sample realm and of the large
// realm (which wishes in steps of its own): every paid officer wishes for some pay and no more than
// the cap, the wishes follow the officers' worth (the sample's), and a force's wished stipends stay a small share of
// its cities' monthly gold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/adjust_param.h"
#include "gamedata/full_realm_game_fixture.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/realm_content_folder.h"

namespace sample_stipends_test {
namespace {

constexpr int32_t kParamSalaryStep = 295;
constexpr int32_t kParamWishMax = 297;
// The share of a force's monthly gold its officers' wishes may take at the start, at most.
constexpr int32_t kStipendShareMaxPercent = 40;

// Its tear-down puts the tuning the test loads back.
class SampleStipendsTest : public scn_test::FullRealmGameFixture {};

// Each force's paid officers and what they wish for of it, against its cities' monthly gold. Left at
// 0 the tuning made every wish 0 (the final sheet's "俸禄 0"); at steps of 50 with a base of 6 and a
// divisor of 100 the wishes came to three times a force's gold and the forces emptied their stores;
// the large realm at the sample's steps wished for three quarters of it.
TEST_F(SampleStipendsTest, EveryPaidOfficerWishesForPayHisForceCanMeet)
{
    for (const scn_test::SNamedRealm& realm : scn_test::BothRealms(m_Folders.Content())) {
        SCOPED_TRACE(realm.pszRealm);
        ASSERT_NO_FATAL_FAILURE(realm.start());
        g_AdjustParamElement.Initialize();
        const int32_t step = nAdjustParam(kParamSalaryStep);
        const int32_t cap = nAdjustParam(kParamWishMax);
        ASSERT_GT(step, 0);
        ASSERT_GE(cap, step);
        std::vector<std::string> faults;
        int32_t paid = 0;
        int32_t lowest = cap;
        int32_t highest = 0;
        for (int32_t f = 0; f < CForce::kForceNum; ++f) {
            const CForce* force = pcValid(cGetForceElement()->pcGetForce(static_cast<EForce>(f)));
            if (force == nullptr) {
                continue;
            }
            int64_t wished = 0;
            for (uint32_t n = 0; n < CPerson::kPersonNum; ++n) {
                const CPerson* person = pcValid(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)));
                int32_t wish = -1;
                if (person == nullptr || !person->IsGeneki() || person->eGetForce() != f ||
                    !person->CalcKibouHouroku(wish, static_cast<EForce>(-1), 0)) {
                    continue;
                }
                ++paid;
                wished += wish;
                lowest = std::min(lowest, wish);
                highest = std::max(highest, wish);
                if (wish < step || wish > cap) {
                    faults.push_back("officer " + std::to_string(n) + " wishes for " + std::to_string(wish));
                }
            }
            int32_t districts = 0;
            CDistrict* const* managed = force->pGetManagingDistrictsArray(&districts);
            int64_t income = 0;
            for (int32_t i = 0; i < districts; ++i) {
                if (managed[i] != nullptr) {
                    income += managed[i]->CalcDistrictIncome(PRODUCTION_TYPE_GOLD);
                }
            }
            if (wished * 100 > income * kStipendShareMaxPercent) {
                faults.push_back("force " + std::to_string(f) + " wishes " + std::to_string(wished) +
                                 " gold a month of " + std::to_string(income));
            }
        }
        EXPECT_GT(paid, 40);
        // The better officers wish for more; in the large realm, at its base of one step, every officer
        // wishes for one step until his years or his force's cities add another.
        if (std::string(realm.pszRealm) == "the sample realm") {
            EXPECT_GT(highest, lowest);
        } else {
            EXPECT_EQ(highest, step);
        }
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    }
}

}  // namespace
}  // namespace sample_stipends_test

// The full realm's officers of the last scenario slots: the tutorial battles' commanders have names,
// and a foreign force that loses every serving officer is taken over by its fallback sovereign, who
// comes back to serve in his tribe's city.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gamedata/foreigner_force.h"
#include "gamedata/full_realm_game_fixture.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc.h"

namespace full_realm_reserve_test {

class CFullRealmReserveTest : public scn_test::FullRealmGameFixture {
protected:
    static const CPerson* pcOfficer(int32_t n)
    {
        return pcValid(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)));
    }
};

// The commanders of the three tutorial battles, their strategist and the six fallback sovereigns
// are officers with names, so that the deployment rows and the cut-ins name them.
TEST_F(CFullRealmReserveTest, TheTutorialsOfficersHaveNames)
{
    ASSERT_NO_FATAL_FAILURE(StartNewGame());
    std::vector<int32_t> numbers;
    for (int32_t n = 1361; n <= 1372; ++n) {
        numbers.push_back(n);
    }
    numbers.insert(numbers.end(), {1373, 1379, 1380, 1385, 1391, 1397, 1403, 1409});
    for (const int32_t n : numbers) {
        const CPerson* officer = pcOfficer(n);
        ASSERT_NE(officer, nullptr) << n;
        EXPECT_NE(officer->pGetRecord()->pbyGet<SPersonSaveData::kSeiName>()[0], 0) << n;
        EXPECT_NE(officer->pGetRecord()->pbyGet<SPersonSaveData::kMeiName>()[0], 0) << n;
        EXPECT_GT(officer->pGetRecord()->nGet<SPersonSaveData::kTousotsuBase>(), 0) << n;
    }
}

// Each of the realm's foreign forces, its serving officers dead one by one and its sovereign last,
// is ruled by its fallback sovereign, who now serves in the force's own foreign city.
TEST_F(CFullRealmReserveTest, AForeignForceWithoutOfficersFallsToItsFallbackSovereign)
{
    ASSERT_NO_FATAL_FAILURE(StartNewGame());
    struct SCase {
        int32_t nForeignForce;
        int32_t nFallback;
    };
    for (const SCase c : {SCase{0, 1373}, SCase{1, 1379}}) {
        SCOPED_TRACE(c.nForeignForce);
        CForeignerForce* force =
            g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(static_cast<EForeignerForce>(c.nForeignForce));
        ASSERT_NE(force, nullptr);
        const EPerson sovereign = force->eGetSovereign();
        ASSERT_NE(pcOfficer(sovereign), nullptr);
        int32_t killed = 0;
        for (int32_t n = 0; n < CPerson::kSearchPersonNum; ++n) {
            const CPerson* p = pcOfficer(n);
            if (p != nullptr && n != sovereign && p->IsGeneki() && p->eGetForeignerForce() == c.nForeignForce) {
                quorfunc::KillPerson(static_cast<EPerson>(n), static_cast<EPerson>(-1), 1, 0);
                ++killed;
            }
        }
        EXPECT_GT(killed, 0);
        quorfunc::KillPerson(sovereign, static_cast<EPerson>(-1), 1, 0);

        EXPECT_EQ(force->eGetSovereign(), c.nFallback);
        const CPerson* fallback = pcOfficer(c.nFallback);
        ASSERT_NE(fallback, nullptr);
        EXPECT_TRUE(fallback->IsGeneki());
        EXPECT_EQ(fallback->eGetForeignerForce(), c.nForeignForce);
        EXPECT_EQ(fallback->eGetLocationForeignerCity(), c.nForeignForce);
    }
}

}  // namespace full_realm_reserve_test

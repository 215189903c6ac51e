// The sovereigns' ranks against their forces' fame, on the first scenario of the sample realm and of
// the large realm: a new game's sovereigns hold the rank their fame gives, so the first month opens
// with no promotion, while the ranks above stay within reach of a force whose fame grows; and the fame
// a rank asks for rises with its grade.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/adjust_param.h"
#include "gamedata/full_realm_game_fixture.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/rank.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm_content_folder.h"
#include "strategy/turn/turn_bonus.h"

namespace sample_ranks_test {
namespace {

// The fame that lifts a sovereign of the sovereigns' first grade into the grade above.
constexpr int32_t kTopGradeFame = 1000;

// Its tear-down puts the tuning the test loads back.
class SampleRanksTest : public scn_test::FullRealmGameFixture {};

CPerson* pRulerOf(const CForce& force) { return pcValid(cGetPersonElement()->pcGetPerson(force.eGetSovereign())); }

// Each force's sovereign put through the month's promotion as the game starts: the table once
// asked no fame of the emperor and the most of the lesser posts, and every sovereign of the sample
// rose to emperor or grand marshal in the first months, five of six in the first.
TEST_F(SampleRanksTest, ANewGamesSovereignsHoldTheRankTheirFameGives)
{
    for (const scn_test::SNamedRealm& realm : scn_test::BothRealms(m_Folders.Content())) {
        SCOPED_TRACE(realm.pszRealm);
        ASSERT_NO_FATAL_FAILURE(realm.start());
        g_AdjustParamElement.Initialize();
        std::vector<std::string> faults;
        int32_t sovereigns = 0;
        for (int32_t f = 0; f < CForce::kForceNum; ++f) {
            const CForce* force = pcValid(cGetForceElement()->pcGetForce(static_cast<EForce>(f)));
            CPerson* ruler = force != nullptr ? pRulerOf(*force) : nullptr;
            if (ruler == nullptr) {
                continue;
            }
            ++sovereigns;
            const int32_t before = ruler->eGetRank();
            const CRank* rank = pcValid(cGetRankElement()->pcGetRank(static_cast<ERank>(before)));
            ASSERT_NE(rank, nullptr) << "force " << f;
            if (rank->nGetMeisei() > force->CalcMeisei()) {
                faults.push_back("force " + std::to_string(f) + "'s rank " + std::to_string(before) + " asks " +
                                 std::to_string(rank->nGetMeisei()) + " fame of " +
                                 std::to_string(force->CalcMeisei()));
            }
            ExecuteGetKanshaku(force);
            if (ruler->eGetRank() != before) {
                faults.push_back("force " + std::to_string(f) + " (fame " + std::to_string(force->CalcMeisei()) +
                                 ") promoted from rank " + std::to_string(before) + " to " +
                                 std::to_string(ruler->eGetRank()));
            }
        }
        EXPECT_GE(sovereigns, 6);
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);

        // A sovereign whose force's fame has grown to the grade above is promoted into it.
        CForce* first = cGetForceElement()->pcGetForce(static_cast<EForce>(0));
        ASSERT_NE(pcValid(first), nullptr);
        CPerson* ruler = pRulerOf(*first);
        ASSERT_NE(ruler, nullptr);
        const int32_t before = ruler->eGetRank();
        const int32_t grade = cGetRankElement()->pcGetRank(static_cast<ERank>(before))->nGetIkai();
        first->SetFaith(kTopGradeFame);
        ExecuteGetKanshaku(first);
        const CRank* after = pcValid(cGetRankElement()->pcGetRank(static_cast<ERank>(ruler->eGetRank())));
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->nGetIkai(), grade + 1) << "rank " << before << " to " << ruler->eGetRank();
    }
}

// Over the whole table, a rank of a higher grade never asks less fame than one of a lower grade.
TEST_F(SampleRanksTest, TheFameARankAsksRisesWithItsGrade)
{
    for (const scn_test::SNamedRealm& realm : scn_test::BothRealms(m_Folders.Content())) {
        SCOPED_TRACE(realm.pszRealm);
        ASSERT_NO_FATAL_FAILURE(realm.start());
        std::vector<std::string> faults;
        for (int32_t a = 0; a < CRank::kRankNum; ++a) {
            const CRank* high = pcValid(cGetRankElement()->pcGetRank(static_cast<ERank>(a)));
            for (int32_t b = 0; high != nullptr && b < CRank::kRankNum; ++b) {
                const CRank* low = pcValid(cGetRankElement()->pcGetRank(static_cast<ERank>(b)));
                if (low != nullptr && high->nGetIkai() > low->nGetIkai() &&
                    high->nGetMeisei() < low->nGetMeisei()) {
                    faults.push_back("rank " + std::to_string(a) + " (grade " + std::to_string(high->nGetIkai()) +
                                     ") asks " + std::to_string(high->nGetMeisei()) + ", rank " + std::to_string(b) +
                                     " (grade " + std::to_string(low->nGetIkai()) + ") " +
                                     std::to_string(low->nGetMeisei()));
                }
            }
        }
        EXPECT_TRUE(faults.empty()) << faults.size() << " pairs, the first: " << (faults.empty() ? "" : faults[0]);
    }
}

}  // namespace
}  // namespace sample_ranks_test

// The historical course on the content a game is played on: the full realm has no history of its own,
// so the computer is off the course from the first month and its forces may propose alliances in the
// first year (on the course they propose none until its first deadline, a year in).
#include <gtest/gtest.h>

#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/full_realm_game_fixture.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/force.h"
#include "gamedata/person.h"
#include "shell/game_system.h"
#include "strategy/ai/strategy_algo_util.h"

namespace full_realm_course_test {

class CFullRealmCourseTest : public scn_test::FullRealmGameFixture {};

TEST_F(CFullRealmCourseTest, TheComputerIsOffTheCourseFromTheFirstMonth)
{
    g_AdjustParamElement.Initialize();
    ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
    int32_t forces = 0;
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        const CForce* force = pcValid(g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f)));
        if (force == nullptr) {
            continue;
        }
        ++forces;
        const CPerson* sovereign = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(force->eGetSovereign()));
        ASSERT_NE(sovereign, nullptr) << f;
        EXPECT_TRUE(sovereign->IsSovereign()) << f;
    }
    ASSERT_GE(forces, 4);
    EXPECT_EQ(g_GameData.eGetCurrentMonth(), 0);
    // Kind 0: the test an alliance proposal asks (it passes only off the course).
    EXPECT_TRUE(CStrategyAlgoUtil::bCheckIF(0));
}

}  // namespace full_realm_course_test

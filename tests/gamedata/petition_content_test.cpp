// The sample's petition table as the game loads it: 100 named petitions, each training one of the
// four abilities or teaching a skill to an officer who reaches a value some officer can have, with
// costs, risks and the fame they need within the fields' ranges; every skill can be learnt.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>

#include "content_fixture.h"
#include "gamedata/petition.h"

namespace petition_content_test {

class PetitionContentTest : public scn_test::ContentFixture {};

TEST_F(PetitionContentTest, SamplePetitionsAreWholeAndWithinRange) {
    WriteSampleContent();
    CGameData& g = g_GameData;
    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
    g.Initialize();
    std::set<int32_t> skills;
    int32_t training = 0;
    for (int32_t n = 0; n < 100; ++n) {
        SCOPED_TRACE(n);
        const CPetition* petition = g.cGetPetitionElement()->pcGetPetition(static_cast<EPetition>(n));
        ASSERT_NE(petition, nullptr);
        EXPECT_EQ(petition->eGetNumber(), n);
        EXPECT_GT(std::strlen(petition->strGetName()), 0u);
        EXPECT_GE(petition->eGetRaisedAbility(), 0);
        EXPECT_LE(petition->eGetRaisedAbility(), 3);
        EXPECT_GE(petition->nGetRisk(), 0);
        EXPECT_LE(petition->nGetRisk(), 2);
        EXPECT_GE(petition->nGetGoldCost(), 0);
        EXPECT_GE(petition->nGetFoodCost(), 0);
        EXPECT_GE(petition->nGetNeedMeisei(), 0);
        // Anyone is measured in some ability, and the value can be reached.
        EXPECT_GE(petition->eGetNeedAbility(), 0);
        EXPECT_LE(petition->eGetNeedAbility(), 3);
        EXPECT_GE(petition->nGetNeedValue(), 0);
        EXPECT_LE(petition->nGetNeedValue(), 100);
        if (petition->nGetIncrease() > 0) {
            EXPECT_EQ(petition->eGetSkill(), -1);
            ++training;
        } else {
            EXPECT_GE(petition->eGetSkill(), 0);
            EXPECT_LT(petition->eGetSkill(), 20);
            skills.insert(petition->eGetSkill());
        }
    }
    EXPECT_GT(training, 0);
    EXPECT_EQ(skills.size(), 20u);
    EXPECT_EQ(g.cGetPetitionElement()->pcGetPetition(static_cast<EPetition>(100)), nullptr);
}

}  // namespace petition_content_test

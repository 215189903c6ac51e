// An officer's skill masks over the sample realm, where skills come from the skill words, the items
// held and the techniques of the city an officer serves in: every mask tells each skill as the
// one-skill test does.
#include <gtest/gtest.h>

#include <cstdint>

#include "content_fixture.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "support/case_draw.h"

namespace person_skill_mask_realm_test {

using namespace content_builder;

class PersonSkillMaskRealmTest : public scn_test::ContentFixture {
protected:
    void LoadSample() {
        WriteSampleContent();
        g_AdjustParamElement.Initialize();
        ASSERT_TRUE(g_GameData.LoadScenario(static_cast<EScenario>(0)));
        g_GameData.Initialize();
    }
    static uint32_t uiSkillsOneByOne(const CPerson& p, uint32_t mask) {
        uint32_t held = 0;
        for (uint32_t s = 0; s < 32; ++s) {
            if ((mask >> s & 1u) != 0 && p.IsGetSkills(static_cast<ESkill>(s))) {
                held |= 1u << s;
            }
        }
        return held;
    }
};

TEST_F(PersonSkillMaskRealmTest, EveryMaskTellsTheSkillsAsTheOneSkillTest) {
    LoadSample();
    // The city techniques' skills (12..16) with and without their words, so that a city's technique
    // is what grants some of them.
    constexpr uint32_t kCityTechSkills = 0x1F000u;
    testsupport::CCaseDraw next(12);
    uint32_t byCity = 0;
    for (uint32_t n = 0; n < kSampleRealmOfficerNum; ++n) {
        SCOPED_TRACE(n);
        CPerson* p = cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n));
        ASSERT_NE(p, nullptr);
        for (int32_t round = 0; round < 8; ++round) {
            for (uint32_t w = 0; w < CPerson::kSkillNum; ++w) {
                p->pGetRecord()->SetAt<SPersonSaveData::kSkill>(w, round == 0 || next(4) != 0 ? 0 : 1);
            }
            const uint32_t masks[] = {0xFFFFFFFFu, kCityTechSkills, 0x1Fu, 0xFFF00000u,
                                      static_cast<uint32_t>(next(1 << 15)) << 17 | static_cast<uint32_t>(next(1 << 17))};
            for (const uint32_t mask : masks) {
                EXPECT_EQ(p->uiGetSkills(mask), uiSkillsOneByOne(*p, mask)) << round << " " << mask;
            }
            if (round == 0) {
                byCity |= uiSkillsOneByOne(*p, kCityTechSkills);
            }
        }
    }
    // Some officer holds a city technique's skill through his city alone.
    EXPECT_NE(byCity, 0u);
}

}  // namespace person_skill_mask_realm_test

// Skills: lookups 0..19, the strategy/battle split of the skill numbers, the scenario link that must
// cover the table, and texts that end at the record's end without a terminator.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "content_fixture.h"
#include "game_data_fixture.h"
#include "gamedata/scenario_file.h"
#include "gamedata/skill.h"

namespace {

class SkillTest : public gd_test::CGameDataTest {
protected:
    void SetUp() override {
        gd_test::CGameDataTest::SetUp();
        Table()->Bind();
    }
    static CSkillElement* Table() { return g_GameData.cGetSkillElement(); }
};

TEST_F(SkillTest, LookupsCoverTwentySkills) {
    EXPECT_NE(Table()->pcGetSkill(static_cast<ESkill>(0)), nullptr);
    EXPECT_EQ(Table()->pcGetSkill(static_cast<ESkill>(19))->pGetRecord(), Table()->pGetRecord(19));
    EXPECT_EQ(Table()->pcGetSkill(static_cast<ESkill>(20)), nullptr);
    EXPECT_EQ(Table()->pcGetSkill(static_cast<ESkill>(-1)), nullptr);
    EXPECT_EQ(Table()->pcGetSkill(static_cast<ESkill>(0))->eGetObjectKind(), OBJECT_KIND_SKILL);
}

// The split reads the record's own number (6 bits, signed), not the slot.
TEST_F(SkillTest, StrategyAndBattleSkills) {
    struct SCase {
        int32_t number;
        bool tac;
        bool btl;
    };
    const SCase cases[] = {
        {0, true, false},   {9, true, false},   {10, false, true},  {17, false, true},
        {18, true, true},   {19, true, true},   {20, false, false}, {31, false, false},
        {-1, false, false}, {-32, false, false},
    };
    SSkillSaveData* r = Table()->pGetRecord(5);
    r->aby[0] = 0x03;  // the two low bits of the first byte are not part of the number
    const CSkill* skill = Table()->pcGetSkill(static_cast<ESkill>(5));
    for (const SCase& c : cases) {
        r->Set<SSkillSaveData::kNumber>(c.number);
        EXPECT_EQ(skill->eGetNumber(), c.number);
        EXPECT_EQ(skill->IsTacSkill(), c.tac) << "skill " << c.number;
        EXPECT_EQ(skill->IsBtlSkill(), c.btl) << "skill " << c.number;
    }
}

// A text field without its terminator is read up to the field's end: the short explanation ends
// with the record itself.
TEST_F(SkillTest, TextsWithoutTerminatorStopAtTheirField) {
    SSkillSaveData* r = Table()->pGetRecord(19);
    std::memset(r->aby, 'C', sizeof(SSkillSaveData));
    const CSkill* skill = Table()->pcGetSkill(static_cast<ESkill>(19));
    EXPECT_EQ(std::string(skill->strGetName()), std::string(5, 'C'));
    EXPECT_EQ(std::string(skill->strGetRuby()), std::string(7, 'C'));
    EXPECT_EQ(std::string(skill->strGetExplanation()), std::string(61, 'C'));
    EXPECT_EQ(std::string(skill->strGetShortExplanation()), std::string(58, 'C'));
    r->aby[74 + 10] = 0;
    EXPECT_EQ(std::string(skill->strGetShortExplanation()), std::string(10, 'C'));
}

// The skill link must cover the whole table, 20 x 132 bytes; a longer one fills the table and stops
// there.
class SkillScenarioTest : public scn_test::ContentFixture {};

TEST_F(SkillScenarioTest, OnlyALinkCoveringTheTableLoads) {
    struct SCase {
        uint32_t bytes;
        bool loaded;
    };
    const SCase cases[] = {{2'640, true}, {2'639, false}, {2'641, true}, {19 * 132, false}, {21 * 132, true}};
    for (const SCase& c : cases) {
        content_builder::CScenarioBuilder builder(0);
        builder.SetLink(DATA_KIND_SKILL, content_builder::Bytes(c.bytes, 0x44));
        WriteScenario(0, builder);
        CSkillElement& table = *g_GameData.cGetSkillElement();
        std::memset(table.pbyGetRecordBytes(), 0, CSkillElement::kArrayBytes);
        CScenarioFile file;
        ASSERT_TRUE(file.bOpen(static_cast<EScenario>(0), 0));
        EXPECT_EQ(table.LoadScenario(file), c.loaded) << c.bytes << " bytes";
        EXPECT_TRUE(file.Close());
        EXPECT_EQ(table.pGetRecord(0)->aby[0], c.loaded ? 0x44 : 0) << c.bytes << " bytes";
    }
}

}  // namespace

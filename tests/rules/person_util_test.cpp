// Officer and skill utilities: the strongest ability with its tie rule, the voice-to-talk table, the
// biography text by officer number and skill names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gamedata/person_biography.h"
#include "gamedata/skill.h"
#include "realm_fixture.h"
#include "rules/person_util.h"
#include "rules/skill_util.h"
#include "support/made_messages.h"
#include "text/msg_args.h"

namespace {

using realm_test::CRealmTest;

// Created messages gather in one shared list. It is emptied before a test because the biography
// tests count its entries and read them by position.
class PersonUtilTest : public CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        ClearCreatedMessages();
    }
};

TEST_F(PersonUtilTest, StrongestAbilityTakesTheFirstOfEqualValues) {
    struct SCase {
        int32_t abilities[4];
        int32_t health;
        int32_t k;
        int32_t v;
    } const cases[] = {
        {{80, 80, 70, 60}, 0, 0, 80},
        {{70, 80, 80, 60}, 0, 1, 80},
        {{1, 2, 3, 3}, 0, 2, 3},
        {{10, 10, 10, 11}, 0, 3, 11},
        {{50, 50, 50, 50}, 0, 0, 50},
        // Effective values decide: halved by poor health, 90 and 91 tie at 45.
        {{60, 90, 91, 20}, 1, 1, 45},
        {{-5, -9, -7, -3}, 0, 0, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.abilities[0] << " " << c.abilities[1] << " " << c.abilities[2] << " "
                                          << c.abilities[3]);
        // The same officer is used again in each case, so health is written every time, or the
        // poor health of one case would halve the next. With it 90 / 2 and 91 / 2 both give 45,
        // and index 1 comes before index 2.
        Person(10).Abilities(c.abilities[0], c.abilities[1], c.abilities[2], c.abilities[3]).Health(c.health);
        // Both results start at -1, which no case expects, so a call that returned true without
        // writing them would be noticed.
        EParamPerson k = static_cast<EParamPerson>(-1);
        int32_t v = -1;
        EXPECT_TRUE(person_util::bGetMaxParamPerson(pcPerson(10), k, v));
        EXPECT_EQ(k, c.k);
        EXPECT_EQ(v, c.v);
        EXPECT_EQ(person_util::eGetMaxParamPerson(pcPerson(10)), c.k);
    }
}

TEST_F(PersonUtilTest, StrongestAbilityOfNoOfficer) {
    EParamPerson k = static_cast<EParamPerson>(7);
    int32_t v = 9;
    EXPECT_FALSE(person_util::bGetMaxParamPerson(nullptr, k, v));
    // On failure the results keep what the caller had in them. The short form below has no way to
    // report failure and gives 0, which is also the index of the first ability, so a caller has to
    // check for null first.
    EXPECT_EQ(k, 7);
    EXPECT_EQ(v, 9);
    EXPECT_EQ(person_util::eGetMaxParamPerson(nullptr), 0);
}

TEST_F(PersonUtilTest, VoiceToTalk) {
    // The seams of the table, and numbers outside it.
    const int32_t cases[][2] = {{0, 0},  {13, 13}, {14, 8}, {15, 14}, {16, 15}, {22, 16}, {29, 8},
                                {30, 7}, {31, 9},  {43, 1}, {44, 4},  {45, 0},  {-1, 0},  {127, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        // Numbers outside the table, such as 45, -1 and 127, give talk type 0, the same as voice
        // 0.
        EXPECT_EQ(person_util::eVoice2Talk(static_cast<EVoiceType>(c[0])), c[1]);
    }
}

TEST_F(PersonUtilTest, VoiceToTalkCoversSeventeenTalkTypes) {
    bool seen[17] = {};
    for (int32_t v = 0; v < 45; ++v) {
        const int32_t t = person_util::eVoice2Talk(static_cast<EVoiceType>(v));
        // These stop the test before an index outside the 17 flags is written. The flags then show
        // that each talk type is reached by at least one of the 45 voices.
        ASSERT_GE(t, 0);
        ASSERT_LT(t, 17);
        seen[t] = true;
    }
    for (bool s : seen) {
        EXPECT_TRUE(s);
    }
}

TEST_F(PersonUtilTest, BiographyTextByOfficerNumber) {
    g_GameData.cGetPersonBiographyElement()->Bind();
    const char kWritten[] = "\x8e\x6f\x90\x67";
    // The record behind officer 770, whose biography must come back as this text: record 170 is
    // 600 below his number.
    SPersonBiographySaveData* record = g_GameData.cGetPersonBiographyElement()->pGetRecord(170);
    std::memcpy(record->pbyGet<SPersonBiographySaveData::kText>(), kWritten, sizeof(kWritten));
    // The biography is either a message about the officer (its text, empty without message files) or a
    // text of its own.
    struct SCase {
        int32_t person;
        const char* message;  // the message made, in its numbered form; null for none
        const char* text;
    } const cases[] = {
        {0, "#15000 b2.0", ""},    {749, "#15749 b2.0", ""},  {750, nullptr, ""},        {770, nullptr, kWritten},
        {785, nullptr, ""},        {786, nullptr, ""},        {790, nullptr, ""},        {799, nullptr, ""},
        {800, "#20735 b2.0", ""},  {899, "#20834 b2.0", ""},  {900, "#20776 b2.0", ""},  {999, "#20875 b2.0", ""},
        {1150, "#20841 b2.0", ""}, {1296, "#20987 b2.0", ""}, {1299, "#20990 b2.0", ""}, {1300, "#20769 b2.0", ""},
        {1349, "#20818 b2.0", ""}, {1350, nullptr, ""},       {1470, nullptr, ""},       {1471, "#20991 b2.0", ""},
        {1499, "#21019 b2.0", ""},
        // Made officers and officer 1297: the made officers' message.
        {1000, "#15751 b2.0", ""}, {1149, "#15751 b2.0", ""}, {1297, "#15751 b2.0", ""},
    };
    // The message number is the officer number plus an offset that changes by range: 749 + 15000 =
    // 15749, 899 + 19935 = 20834, 999 + 19876 = 20875, 1299 + 19691 = 20990, 1349 + 19469 = 20818
    // and 1499 + 19520 = 21019. Officer 1297 lies inside a range but takes 15751 instead of 20988.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.person);
        // Cleared for each officer, so the list compared below holds what this one call made, and
        // an officer with a text of his own must leave it empty.
        ClearCreatedMessages();
        EXPECT_EQ(std::string(person_util::strGetBiography(pcPerson(c.person))), c.text);
        const std::vector<std::string> made =
            c.message != nullptr ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(made_messages::astrMade(), made);
    }
    ClearCreatedMessages();
    EXPECT_EQ(std::string(person_util::strGetBiography(nullptr)), "");
    EXPECT_EQ(uiGetCreatedMessageCount(), 0u);
}

TEST_F(PersonUtilTest, MadeOfficerBiographyNamesTheOfficer) {
    person_util::strGetBiography(pcPerson(1003));
    ASSERT_EQ(uiGetCreatedMessageCount(), 1u);
    const SCreatedMessage* made = pGetCreatedMessage(0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->args.uiGetMessageNumber(), 15751u);
    // The message must carry the officer in slot 0 for his object kind, because made officers
    // share one message and the text can tell them apart just by this argument.
    EXPECT_EQ(made->args.pGetBase(pcPerson(1003)->eGetObjectKind(), 0), pcPerson(1003));
}

TEST_F(PersonUtilTest, SkillNames) {
    g_GameData.cGetSkillElement()->Bind();
    // Three bytes: the two of the name and the closing zero.
    std::memcpy(g_GameData.cGetSkillElement()->pGetRecord(19)->pbyGet<SSkillSaveData::kName>(), "\x90\xe6", 3);
    EXPECT_EQ(std::string(skill_util::strGetSkillName(static_cast<ESkill>(19))), "\x90\xe6");
    // A skill without a name gives a null pointer and not an empty text, as does a number outside
    // the table, so callers must check before building a string from it.
    EXPECT_EQ(skill_util::strGetSkillName(static_cast<ESkill>(20)), nullptr);
    EXPECT_EQ(skill_util::strGetSkillName(static_cast<ESkill>(-1)), nullptr);
}

}  // namespace

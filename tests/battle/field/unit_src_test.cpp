// The unit source record's builders: from a troop unit (its officer's names, face, tactic, arms,
// abilities with the strategist's bonus, bravery, condition and skills; the unit's arms, soldiers and
// wounded), from an officer alone or with arms and troops, and from an online card (abilities raised by
// its level, skills 10..19 only); failed lookups, and the full name of the name parts.
#include "battle/field/unit_src.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gamedata/net_card.h"
#include "gamedata/realm/butai.h"

#include "rules/realm_fixture.h"

namespace unit_src_test {

class UnitSrcTest : public realm_test::CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        g_GameData.cGetNetCardElement()->Initialize();
        // "Zhang" "Fei", reading "ZF": face 12, tactic 7, own arms 4, bravery 3, condition 2, skills 1 and 19.
        Person(20)
            .Name("\x92\xa3", "\x94\xf2")
            .Ruby("ZF")
            .Abilities(70, 90, 40, 20)
            .Skill(1, 1)
            .Skill(19, 1)
            .Put<SPersonSaveData::kFace>(12)
            .Put<SPersonSaveData::kTactics>(7)
            .Put<SPersonSaveData::kHeika>(4)
            .Put<SPersonSaveData::kBravery>(3)
            .Health(2);
        SButaiSaveData* troop = g_GameData.cGetButaiElement()->pGetRecord(20);
        troop->Set<SButaiSaveData::kCommander>(20);
        troop->Set<SButaiSaveData::kHeika>(9);
        troop->Set<SButaiSaveData::kSoldier>(5200);
        troop->Set<SButaiSaveData::kWounded>(300);
    }
};

TEST_F(UnitSrcTest, BuildersFillTheRecordFromTheirSources) {
    const CPerson* officer = pcPerson(20);
    struct SCase {
        const char* pszName;
        int32_t nBuilder;  // 0 troop unit (bonus 5), 1 officer with arms 2 and 800 troops (bonus 1), 2 officer alone
        int32_t nArms, nTroops, nWounded, nTousotsu;
    };
    const SCase cases[] = {
        {"troop unit", 0, 9, 5200, 300, officer->nGetTousotsu() + 5},
        {"officer with arms", 1, 2, 800, 0, officer->nGetTousotsu() + 1},
        {"officer alone", 2, 4, 30'000, 0, officer->nGetTousotsu()},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CUnitSrc source;
        const bool built = c.nBuilder == 0   ? source.bCreate(static_cast<EButai>(20), 5)
                           : c.nBuilder == 1 ? source.bCreate(static_cast<EPerson>(20), static_cast<EHeika>(2), 800, 1)
                                             : source.bCreate(static_cast<EPerson>(20));
        ASSERT_TRUE(built);
        EXPECT_EQ(source.uiValid, 1u);
        EXPECT_EQ(source.ePerson, 20);
        EXPECT_STREQ(source.szLeadingName, "\x92\xa3");
        EXPECT_STREQ(source.szTrailingName, "\x94\xf2");
        EXPECT_STREQ(source.szRuby, "ZF");
        EXPECT_EQ(source.nFace, 12);
        EXPECT_EQ(source.eTactics, 7);
        EXPECT_EQ(source.eBushouHeika, 4);
        EXPECT_EQ(source.eHeika, c.nArms);
        EXPECT_EQ(source.nHeiryoku, c.nTroops);
        EXPECT_EQ(source.nShouhei, c.nWounded);
        EXPECT_EQ(source.nEndurancePercent, 100);
        EXPECT_EQ(source.nTousotsu, c.nTousotsu);
        EXPECT_EQ(source.nBuryoku, officer->nGetBuryoku());
        EXPECT_EQ(source.nChiryoku, officer->nGetChiryoku());
        EXPECT_EQ(source.nBravery, 3);
        EXPECT_EQ(source.nCondition, 2);
        for (int32_t n = 0; n < CUnitSrc::kSkillNum; ++n) {
            EXPECT_EQ(source.auiSkill[n], n == 1 || n == 19 ? 1u : 0u) << n;
        }
        EXPECT_STREQ(source.strGetFullName(), "\x92\xa3\x94\xf2");
    }
}

TEST_F(UnitSrcTest, FailedLookupsLeaveTheRecordEmpty) {
    CUnitSrc source;
    EXPECT_FALSE(source.bCreate(static_cast<EButai>(1500), 0));
    EXPECT_FALSE(source.bCreate(static_cast<EButai>(-1), 0));
    EXPECT_EQ(source.ePerson, -1);
    EXPECT_FALSE(source.bCreate(static_cast<EPerson>(1500)));
    EXPECT_EQ(source.ePerson, -1);
    // A troop unit whose officer does not exist writes only the officer.
    g_GameData.cGetButaiElement()->pGetRecord(21)->Set<SButaiSaveData::kCommander>(-1);
    EXPECT_FALSE(source.bCreate(static_cast<EButai>(21), 0));
    EXPECT_EQ(source.ePerson, -1);
    EXPECT_FALSE(source.isValid());
    EXPECT_FALSE(source.bCreate(static_cast<ENetCard>(808), 0));
    EXPECT_FALSE(source.isValid());
    EXPECT_STREQ(source.strGetFullName(), "");
}

TEST_F(UnitSrcTest, ACardGivesItsAbilitiesAtItsLevelAndOnlyTheCardSkills) {
    SNetCardSaveData* card = g_GameData.cGetNetCardElement()->pGetRecord(33);
    using S = SNetCardSaveData;
    card->Set<S::kPerson>(20);
    card->Set<S::kFaceCG>(44);
    std::memcpy(card->pbyGet<S::kFamilyName>(), "AB", 2);
    // A given name longer than the record's part is cut at its bound.
    std::memcpy(card->pbyGet<S::kGivenName>(), "CDEFGHIJKL", 10);
    std::memcpy(card->pbyGet<S::kRubi>(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 36);
    card->Set<S::kSoldier>(4000);
    card->Set<S::kTousotsu>(50);
    card->Set<S::kBuryoku>(60);
    card->Set<S::kChiryoku>(70);
    card->Set<S::kHeika>(5);
    card->Set<S::kTactics>(-3);
    card->Set<S::kValiant>(-2);
    card->SetAt<S::kSkill>(0, 1);
    card->SetAt<S::kSkill>(9, 4);
    Person(20).Skill(3, 1);  // the officer's own skills do not count for a card

    CUnitSrc source;
    ASSERT_TRUE(source.bCreate(static_cast<ENetCard>(33), 0));
    const int32_t level = CNetConfig::nGetLevel(0);
    EXPECT_EQ(source.ePerson, 20);
    EXPECT_EQ(source.nFace, 44);
    EXPECT_STREQ(source.szLeadingName, "AB");
    EXPECT_STREQ(source.szTrailingName, "CDEF");
    EXPECT_EQ(std::string(source.szRuby), "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_STREQ(source.strGetFullName(), "ABCDEF");
    EXPECT_EQ(source.eHeika, 5);
    EXPECT_EQ(source.eBushouHeika, 5);
    EXPECT_EQ(source.eTactics, -3);
    EXPECT_EQ(source.nHeiryoku, 4000);
    EXPECT_EQ(source.nShouhei, 0);
    EXPECT_EQ(source.nTousotsu, 50 + level - 1);
    EXPECT_EQ(source.nBuryoku, 60 + level - 1);
    EXPECT_EQ(source.nChiryoku, 70 + level - 1);
    EXPECT_EQ(source.nBravery, -2);
    EXPECT_EQ(source.nCondition, 0);
    for (int32_t n = 0; n < CUnitSrc::kSkillNum; ++n) {
        EXPECT_EQ(source.auiSkill[n], n == 10 || n == 19 ? 1u : 0u) << n;
    }
}

}  // namespace unit_src_test

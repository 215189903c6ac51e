// The foreign tribes' month: the appearance table, the counters and friendship recovery, the gating
// of random appearances, the choice of the city, the appearance notice with the first-time
// explanation, appearances on request and fulfilled missions, the security armies cost, and officers
// entering a tribe's service in January.
#include "strategy/turn/foreigner_turn.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content_builder/full_realm_tribes.h"
#include "core/resource/resource_fixture.h"
#include "foreigner_month_support.h"
#include "rules/quorfunc.h"
#include "support/content_messages.h"
#include "strategy/turn/foreigner_initialise.h"

namespace foreigner_month_test {

using namespace foreigner_month_support;

// Whether a line shows message number (its last five digits).
bool Shows(const std::vector<std::string>& lines, const std::string& number) {
    for (const std::string& l : lines) {
        if (l.size() >= 5 && l.substr(l.size() - 5) == number) {
            return true;
        }
    }
    return false;
}

TEST(ForeignerAppearTable, ShortOrMissingBytesLeaveZerosAndNumbersOutsideReadZero) {
    uint8_t bytes[30];
    for (uint8_t i = 0; i < 30; ++i) {
        bytes[i] = static_cast<uint8_t>(i + 1);
    }
    SetForeignerAppearTable(bytes, 30);
    EXPECT_EQ(nGetForeignerAppearRate(static_cast<EForeignerForce>(0), 0), 1);
    EXPECT_EQ(nGetForeignerAppearRate(static_cast<EForeignerForce>(5), 3), 24);  // the 25th byte is not read
    EXPECT_EQ(nGetForeignerAppearRate(static_cast<EForeignerForce>(6), 0), 0);
    EXPECT_EQ(nGetForeignerAppearRate(static_cast<EForeignerForce>(-1), 0), 0);
    EXPECT_EQ(nGetForeignerAppearRate(static_cast<EForeignerForce>(0), 4), 0);
    SetForeignerAppearTable(bytes, 5);
    EXPECT_EQ(nGetForeignerAppearRate(static_cast<EForeignerForce>(1), 0), 5);
    EXPECT_EQ(nGetForeignerAppearRate(static_cast<EForeignerForce>(1), 1), 0);
    SetForeignerAppearTable(nullptr, 24);
    EXPECT_EQ(nGetForeignerAppearRate(static_cast<EForeignerForce>(0), 0), 0);
    // Without the resource (no bundles open) every chance is 0.
    SetForeignerAppearTable(bytes, 24);
    ForeignerInitialise();
    for (int32_t ff = 0; ff < 6; ++ff) {
        for (int32_t s = 0; s < 4; ++s) {
            EXPECT_EQ(nGetForeignerAppearRate(static_cast<EForeignerForce>(ff), s), 0);
        }
    }
}

// The table read from resource 1677 in the bundles: the sample content's table whole, a short resource
// with zeros after its bytes (never the next resource's bytes), a long one cut at 24 bytes, a missing
// one all zeros.
class ForeignerAppearResourceTest : public restest::ResourceFixture {
protected:
    void TearDown() override {
        SetForeignerAppearTable(nullptr, 0);
        ResourceFixture::TearDown();
    }
};

TEST_F(ForeignerAppearResourceTest, TheTableComesFromItsResource) {
    const restest::Bytes sample = content_builder::BuildTribeAppearanceResource();
    ASSERT_EQ(sample.size(), 24u);
    const restest::Bytes next = restest::Pattern(32, 7);
    struct SCase {
        const char* pszName;
        bool bPresent;
        restest::Bytes data;
    };
    const SCase cases[] = {
        {"the sample table", true, sample},
        {"short", true, restest::Bytes{9, 8, 7, 6, 5}},
        {"long", true, restest::Pattern(40, 3)},
        {"missing", false, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_Resources.clear();
        if (c.bPresent) {
            m_Resources[kForeignerAppearResource] = c.data;
        }
        m_Resources[kForeignerAppearResource + 1] = next;
        SetForeignerAppearTable(next.data(), 24);
        StartResources();
        ForeignerInitialise();
        for (uint32_t i = 0; i < 24; ++i) {
            const int32_t expected = i < c.data.size() ? c.data[i] : 0;
            EXPECT_EQ(nGetForeignerAppearRate(static_cast<EForeignerForce>(i / 4), static_cast<int32_t>(i % 4)), expected)
                << i;
        }
        TermResManager();
    }
}

// The counters fall by one to 0; friendship is regained up to 100 by the tribes of foreign forces
// other than 0.
TEST_F(CForeignerMonthTest, CountersFallAndFriendshipRecovers) {
    pcOwnTribe()->SetCounter(3);
    DecForeignerCounter();
    EXPECT_EQ(pcOwnTribe()->nGetCounter(), 2);
    pcOwnTribe()->SetCounter(0);
    DecForeignerCounter();
    EXPECT_EQ(pcOwnTribe()->nGetCounter(), 0);

    g_GameData.SetForeignerAttackCounter(2);
    ForeignerVisitCounter();
    EXPECT_EQ(g_GameData.nGetForeignerAttackCounter(), 1);
    ForeignerVisitCounter();
    ForeignerVisitCounter();
    EXPECT_EQ(g_GameData.nGetForeignerAttackCounter(), 0);

    SetParam(828, 7);
    pcOwnTribe()->SetFriendship(kPlayerForce, 50);
    pcOwnTribe()->SetFriendship(kCompForce, 97);
    pcOwnTribe()->SetFriendship(5, 10);  // no such force
    ForeignerRecoverRequestP();
    EXPECT_EQ(pcOwnTribe()->nGetFriendship(kPlayerForce), 57);
    EXPECT_EQ(pcOwnTribe()->nGetFriendship(kCompForce), 100);
    EXPECT_EQ(pcOwnTribe()->nGetFriendship(5), 10);

    // Foreign force 0 takes no part, though its tribe is the same record.
    AddForeignerForce(0, 0, kTribe, 1210);
    g_GameData.cGetForeignerForceElement()->pGetRecord2(1)->Set<SForeignerForceSaveData2::kForeigner>(2);
    pcOwnTribe()->SetFriendship(kPlayerForce, 50);
    ForeignerRecoverRequestP();
    EXPECT_EQ(pcOwnTribe()->nGetFriendship(kPlayerForce), 50);
}

// Random appearances: from month 12 on, only in months 0, 3, 6 and 9, only while no army is out; the
// army comes out in a city of the tribe's lands and holds the tribe back 12 months.
TEST_F(CForeignerMonthTest, RandomAppearanceIsGatedByMonthSeasonAndArmiesOut) {
    SetParam(676, 100);
    AppearChance(100);
    for (int32_t turn = 8; turn <= 27; ++turn) {
        SCOPED_TRACE(turn);
        Renew();
        SetParam(676, 100);
        AppearChance(100);
        g_GameData.SetCurrentTurn(turn);
        const bool due = turn >= 12 && g_GameData.eGetCurrentMonth() % 3 == 0;
        ForeignerAppear();
        EXPECT_EQ(pcTribeArmy()->IsUsed(), due);
        if (due) {
            const int32_t city = pcTribeArmy()->eGetCity();
            EXPECT_TRUE(pcOwnTribe()->IsCity(static_cast<ECity>(city)));
            EXPECT_EQ(pcOwnTribe()->nGetCounter(), 12);
            EXPECT_EQ(pcTribeArmy()->eGetLeader(), kTribeLeader);
        }
    }
    // Another tribe's army out: no random appearance, even in month 0.
    Renew();
    SetParam(676, 100);
    AppearChance(100);
    g_GameData.SetCurrentTurn(24);
    using S = SForeignerGunzeiSaveData;
    g_GameData.cGetForeignerGunzeiElement()->pGetRecord(4)->Set<S::kLeader>(1230);
    ForeignerAppear();
    EXPECT_FALSE(pcTribeArmy()->IsUsed());
    EXPECT_FALSE(ForeignerAppearProcess_AppearJudgement());
    // Chance 0 or a counter still running: no tribe is chosen.
    g_GameData.cGetForeignerGunzeiElement()->pGetRecord(4)->Set<S::kLeader>(-1);
    AppearChance(0);
    EXPECT_EQ(ForeignerAppearProcess_ChioceForeigner(), -1);
    AppearChance(100);
    pcOwnTribe()->SetCounter(1);
    EXPECT_EQ(ForeignerAppearProcess_ChioceForeigner(), -1);
    pcOwnTribe()->SetCounter(0);
    EXPECT_EQ(ForeignerAppearProcess_ChioceForeigner(), kTribe);
}

// The judgement and the city choice follow their draws; cities at perfect order, outside the lands or
// held by no force are never chosen.
TEST_F(CForeignerMonthTest, TheAppearanceCityIsDrawnAmongTheLandsBelowPerfectOrder) {
    SetParam(676, 40);
    const int32_t turn = SeekTurn([] { return quorfunc::RandI(99, 0, 0, 0, 0) >= 40; });
    SCOPED_TRACE(turn);
    EXPECT_FALSE(ForeignerAppearProcess_AppearJudgement());
    SeekTurn([] { return quorfunc::RandI(99, 0, 0, 0, 0) < 40; });
    EXPECT_TRUE(ForeignerAppearProcess_AppearJudgement());

    const EForeignerForce ff = static_cast<EForeignerForce>(kTribe);
    const int32_t lands[] = {kPlayerCity, kCompSeat, kEnemySeat};
    EXPECT_EQ(ForeignerAppearProcess_ChioceCity(ff), lands[quorfunc::RandI(2, kTribe, 3, 0, 0)]);
    pcCity(kCompSeat)->SetSecurity(1000);
    const int32_t two[] = {kPlayerCity, kEnemySeat};
    EXPECT_EQ(ForeignerAppearProcess_ChioceCity(ff), two[quorfunc::RandI(1, kTribe, 2, 0, 0)]);
    pcCity(kPlayerCity)->SetSecurity(1000);
    EXPECT_EQ(ForeignerAppearProcess_ChioceCity(ff), kEnemySeat);
    pcCity(kEnemySeat)->SetSecurity(1000);
    EXPECT_EQ(ForeignerAppearProcess_ChioceCity(ff), -1);
    EXPECT_EQ(ForeignerAppearProcess_ChioceCity(static_cast<EForeignerForce>(6)), -1);
    EXPECT_EQ(ForeignerAppearProcess_ChioceCity(static_cast<EForeignerForce>(-1)), -1);
}

// The notice: a random appearance elsewhere, one in the player's city, and one the player hired; the
// first-time explanation only once and never once its flag is set.
TEST_F(CForeignerMonthTest, TheAppearanceNoticeAndTheFirstTimeExplanation) {
    const EForeignerForce ff = static_cast<EForeignerForce>(kTribe);
    // No army: nothing is shown.
    ForeignerAppearNoticeProcess(ff, static_cast<ECity>(kCompSeat));
    EXPECT_TRUE(ShownLines().empty());

    g_GameData.SetSenryakuKaisetsu2(1, 1);
    TribeArmy(kCompSeat, {{kTribeLeader, 2000}});
    MakeForceMap();
    ResetShown();
    ForeignerAppearNoticeProcess(ff, static_cast<ECity>(kCompSeat));
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"P1200 11322", "N 11323"}));
    EXPECT_EQ(Sounds(), std::vector<int32_t>{21});
    EXPECT_EQ(Recorded("CForceMap::UpdateForeignerAnime").size(), 1u);
    EXPECT_EQ(Recorded("CTacMainBase::BlinkCities"), std::vector<std::string>{std::to_string(1 << kCompSeat) + ",0"});

    ResetShown();
    ForeignerAppearNoticeProcess(ff, static_cast<ECity>(kPlayerCity));
    EXPECT_EQ(Sounds(), std::vector<int32_t>{25});

    Hire(kPlayerForce, kCompSeat);
    ResetShown();
    ForeignerAppearNoticeProcess(ff, static_cast<ECity>(kCompSeat));
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"P1200 11324", "N 11325"}));
    EXPECT_EQ(Sounds(), std::vector<int32_t>{22});

    Hire(kCompForce, kPlayerCity);
    ResetShown();
    ForeignerAppearNoticeProcess(ff, static_cast<ECity>(kPlayerCity));
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"N 11325"}));
    EXPECT_EQ(Sounds(), std::vector<int32_t>{25});

    // The explanation: shown once, then its flag holds it back.
    g_GameData.SetSenryakuKaisetsu2(1, 0);
    ResetShown();
    ForeignerAppearNoticeProcess(ff, static_cast<ECity>(kPlayerCity));
    EXPECT_TRUE(Shows(ShownLines(), "11357"));
    EXPECT_NE(g_GameData.IsSenryakuKaisetsu2(1), 0);
    ResetShown();
    ForeignerAppearNoticeProcess(ff, static_cast<ECity>(kPlayerCity));
    EXPECT_FALSE(Shows(ShownLines(), "11357"));
}

// A hired tribe comes out in its target unless another tribe's army stands there; once the client
// holds the target, the army breaks up with the announcement.
TEST_F(CForeignerMonthTest, HiredTribesComeOutAtTheirTargetAndLeaveOnceItFalls) {
    g_GameData.SetSenryakuKaisetsu2(1, 1);
    Hire(kCompForce, kEnemySeat);
    using S = SForeignerGunzeiSaveData;
    S* other = g_GameData.cGetForeignerGunzeiElement()->pGetRecord(4);
    other->Set<S::kLeader>(1230);
    other->Set<S::kCity>(kEnemySeat);
    ForeignerRequestAppear();
    EXPECT_FALSE(pcTribeArmy()->IsUsed());
    other->Set<S::kLeader>(-1);
    ForeignerRequestAppear();
    ASSERT_TRUE(pcTribeArmy()->IsUsed());
    EXPECT_EQ(pcTribeArmy()->eGetCity(), kEnemySeat);
    EXPECT_EQ(pcTribeArmy()->eGetTargetCity(), kEnemySeat);
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"N 11325"}));

    // The target still the enemy's: the mission goes on.
    ForeignerMissionClear();
    EXPECT_TRUE(pcTribeArmy()->IsUsed());
    // The client took it.
    pcCity(kEnemySeat)->pGetRecord()->Set<SCitySaveData::kDistrict>(kCompDistrict);
    ResetShown();
    ForeignerMissionClear();
    EXPECT_FALSE(pcTribeArmy()->IsUsed());
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"N 11351"}));
    EXPECT_FALSE(pcOwnTribe()->IsMission());
    EXPECT_EQ(pcTribeForce()->eGetMissionClient(), -1);
    EXPECT_EQ(pcTribeForce()->eGetMissionCity(), -1);
    EXPECT_EQ(pcOwnTribe()->nGetCounter(), kHold);
}

// Each army costs its city 80 to 120 security, never more than it has, with the narration of the drop.
TEST_F(CForeignerMonthTest, ArmiesCostTheirCitySecurity) {
    TribeArmy(kCompSeat, {{kTribeLeader, 2000}});
    pcCity(kCompSeat)->SetSecurity(500);
    ForeignerDropSecurity();
    const int32_t drop = 80 + quorfunc::RandI(40, kTribe, kCompSeat, 0, 0);
    EXPECT_EQ(pcCity(kCompSeat)->nGetSecurity(), 500 - drop);
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"N 11340"}));
    EXPECT_EQ(Shown().back().nNum(0), drop);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{21});

    pcTribeArmy()->pGetRecord()->Set<SForeignerGunzeiSaveData::kCity>(kPlayerCity);
    pcCity(kPlayerCity)->SetSecurity(50);
    ResetShown();
    ForeignerDropSecurity();
    EXPECT_EQ(pcCity(kPlayerCity)->nGetSecurity(), 0);
    EXPECT_EQ(Shown().back().nNum(0), 50);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{24});

    // A city held by no force, or a city number outside the realm: nothing.
    pcTribeArmy()->pGetRecord()->Set<SForeignerGunzeiSaveData::kCity>(45);
    ResetShown();
    ForeignerDropSecurity();
    EXPECT_TRUE(ShownLines().empty());
}

// The drop's narration as the player's set reads it: it names the tribe, and a city whose order is
// already gone loses none, and the notice says so instead of a fall by 0.
TEST_F(CForeignerMonthTest, TheShakenCitysNoticeNeverTellsOfAFallByNothing) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    const struct {
        int32_t nSecurity;
        const char* pszSaid;
        const char* pszUnsaid;
    } cases[] = {
        {500, "order fell by ", "no order"},
        {0, "no order is left there to lose.", "fell by"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nSecurity);
        TribeArmy(kCompSeat, {{kTribeLeader, 2000}});
        pcCity(kCompSeat)->SetSecurity(c.nSecurity);
        ResetShown();
        NameTribe("Ebi");
        ForeignerDropSecurity();
        const std::string shown = content.strShownMade({11340});
        EXPECT_EQ(shown.rfind("The tribe Ebi stands in ", 0), 0u) << shown;
        EXPECT_NE(shown.find(c.pszSaid), std::string::npos) << shown;
        EXPECT_EQ(shown.find(c.pszUnsaid), std::string::npos) << shown;
    }
}

// In January, officers not yet in play whose year has come and who stand in a foreign city enter the
// tribe's service there.
TEST_F(CForeignerMonthTest, OfficersEnterTheTribesServiceInJanuaryOfTheirYear) {
    const int32_t year = g_GameData.nGetCurrentYear();
    Person(300).Mibun(kMibunMitoujou).Location(64 + kHomeCity).Debut(year);
    Person(301).Mibun(kMibunMitoujou).Location(64 + kHomeCity).Debut(year + 1);
    Person(302).Mibun(kMibunMitoujou).Location(kCompSeat).Debut(year);
    SeekTurn([] { return g_GameData.eGetCurrentMonth() == 1; });
    TurnForeignerBushouToujou();
    EXPECT_TRUE(pcPerson(300)->IsMitoujou());
    SeekTurn([] { return g_GameData.eGetCurrentMonth() == 0; });
    TurnForeignerBushouToujou();
    EXPECT_TRUE(pcPerson(300)->IsGeneki());
    EXPECT_EQ(pcPerson(300)->eGetForeignerDistrict(), kTribe);
    EXPECT_TRUE(pcPerson(301)->IsMitoujou());
    EXPECT_TRUE(pcPerson(302)->IsMitoujou());
}

}  // namespace foreigner_month_test

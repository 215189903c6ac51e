// The emperor: ended or taken in by the force that takes his city (quietly or not), and installed
// anew by script events.
#include <gtest/gtest.h>

#include <cstdint>

#include "gamedata/stand_in_journal.h"
#include "realm_check.h"
#include "realm_fixture.h"
#include "rules/quorfunc_emperor.h"
#include "text/narration.h"

namespace {

using realm_test::CRealmTest;

class EmperorTest : public CRealmTest {
protected:
    static constexpr int32_t kEmperor = 20;

    void SetUp() override {
        CRealmTest::SetUp();
        ClearNarrationJournal();
        AddRealm(0, 0, 5, 1);         // computer force 0 holds city 5, where the emperor stays
        AddRealm(1, 1, 6, 2, true);   // the player's force 1 holds city 6
        Person(kEmperor).Mibun(kMibunOutOfPlay).Location(5);
        SetEmperor(kEmperor);
    }
    void TearDown() override {
        ClearNarrationJournal();
        CRealmTest::TearDown();
    }
    static void SetEmperor(int32_t p) { g_GameData.pGetGameBlock()->Set<SGameBlock::kEmperor>(p); }
    static int32_t nEmperor() { return g_GameData.pGetGameBlock()->nGet<SGameBlock::kEmperor>(); }
    static const CPerson& Officer(int32_t p) { return *cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)); }
    static int32_t nLastSe() {
        const int32_t i = g_StandInJournal.nFind("sndmgrPlaySE");
        return i < 0 ? -1 : g_StandInJournal.pGetCall(static_cast<uint32_t>(i))->anArg[0];
    }
};

TEST_F(EmperorTest, AForceTakesHimInOrEndsHim) {
    const struct {
        const char* pszCase;
        int32_t nKingdom;
        int32_t nRulerRank;
        int32_t nQuiet;
        bool bEnds;
        int32_t nSe;
    } cases[] = {
        {"taken in", -1, 5, 0, false, 21},
        {"taken in quietly", -1, 5, 1, false, -1},
        {"kingdom 36 ends him", 36, 5, 0, true, 21},
        {"ruler of rank 0 ends him", 3, 0, 0, true, 21},
        {"ends him quietly", -1, 0, 1, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        SetEmperor(kEmperor);
        Person(kEmperor).Mibun(kMibunOutOfPlay).Location(5);
        Person(1).Rank(c.nRulerRank);
        pcForce(0)->SetKingdom(static_cast<EKingdom>(c.nKingdom));
        g_StandInJournal.Clear();
        ClearNarrationJournal();

        quorfunc::DoEmperorOpe(static_cast<ECity>(5), c.nQuiet);
        EXPECT_EQ(nLastSe(), c.nSe);
        EXPECT_EQ(uiGetNarrationCount(), c.nQuiet == 0 ? 1u : 0u);
        EXPECT_EQ(nEmperor(), c.bEnds ? -1 : kEmperor);
        EXPECT_EQ(Officer(kEmperor).eGetMibun(), c.bEnds ? kMibunShibou : kMibunOutOfPlay);
        // Ending him writes only his status: he keeps his place.
        EXPECT_EQ(Officer(kEmperor).eGetLocation(), 5);
    }
}

TEST_F(EmperorTest, OnlyHisOwnCityAndALivingEmperorCount) {
    // The player's force hears its own sound when it takes him in.
    Person(kEmperor).Location(6);
    quorfunc::DoEmperorOpe(static_cast<ECity>(6), 0);
    EXPECT_EQ(nLastSe(), 23);

    // Another city, a missing city, a city without a force, a dead emperor, no emperor: nothing.
    g_StandInJournal.Clear();
    ClearNarrationJournal();
    Person(1).Rank(0);
    quorfunc::DoEmperorOpe(static_cast<ECity>(5), 0);
    quorfunc::DoEmperorOpe(static_cast<ECity>(40), 0);
    quorfunc::DoEmperorOpe(static_cast<ECity>(-1), 0);
    AddCity(7, -1);
    Person(kEmperor).Location(7);
    quorfunc::DoEmperorOpe(static_cast<ECity>(7), 0);
    Person(kEmperor).Location(5).Dead();
    quorfunc::DoEmperorOpe(static_cast<ECity>(5), 0);
    Person(kEmperor).Mibun(kMibunOutOfPlay);
    SetEmperor(-1);
    quorfunc::DoEmperorOpe(static_cast<ECity>(5), 0);
    EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);
    EXPECT_EQ(uiGetNarrationCount(), 0u);
    EXPECT_EQ(Officer(kEmperor).eGetMibun(), kMibunOutOfPlay);
}

TEST_F(EmperorTest, ChangeEmperorPassesThePlace) {
    // A new emperor takes the present one's place; the present one dies without a place.
    Person(21).Mibun(kMibunZaiya).Location(6);
    quorfunc::ChangeEmperor(static_cast<EPerson>(21));
    EXPECT_EQ(nEmperor(), 21);
    EXPECT_EQ(Officer(21).eGetMibun(), kMibunOutOfPlay);
    EXPECT_EQ(Officer(21).eGetLocation(), 5);
    EXPECT_EQ(Officer(kEmperor).eGetMibun(), kMibunShibou);
    EXPECT_EQ(Officer(kEmperor).eGetLocation(), -1);

    // Installing the present emperor again leaves him as he is.
    quorfunc::ChangeEmperor(static_cast<EPerson>(21));
    EXPECT_EQ(nEmperor(), 21);
    EXPECT_EQ(Officer(21).eGetMibun(), kMibunOutOfPlay);
    EXPECT_EQ(Officer(21).eGetLocation(), 5);

    // No emperor: the present one dies.
    quorfunc::ChangeEmperor(static_cast<EPerson>(-1));
    EXPECT_EQ(nEmperor(), -1);
    EXPECT_EQ(Officer(21).eGetMibun(), kMibunShibou);
    EXPECT_EQ(Officer(21).eGetLocation(), -1);

    // Installed while none exists, he keeps his own place; a number past the table is held to 1,499.
    Person(22).Mibun(kMibunZaiya).Location(6);
    quorfunc::ChangeEmperor(static_cast<EPerson>(22));
    EXPECT_EQ(Officer(22).eGetLocation(), 6);
    EXPECT_EQ(Officer(22).eGetMibun(), kMibunOutOfPlay);
    quorfunc::ChangeEmperor(static_cast<EPerson>(5000));
    EXPECT_EQ(nEmperor(), 1499);
    EXPECT_EQ(Officer(22).eGetMibun(), kMibunShibou);
}

// The installed emperor leaves the city list he stood in; an officer held by a force's lists and
// offices (serving, even as a sovereign, or a prisoner) is not installed and nothing changes.
TEST_F(EmperorTest, ChangeEmperorKeepsTheCityListsTrue) {
    const struct {
        const char* pszCase;
        int32_t nMibun;
        bool bInstalled;
    } cases[] = {
        {"undiscovered", kMibunMihakken, true},
        {"free", kMibunZaiya, true},
        {"serving", kMibunGeneki, false},
        {"prisoner", kMibunHoryo, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        SetEmperor(kEmperor);
        Person(kEmperor).Mibun(kMibunOutOfPlay).Location(5);
        Person(21).Mibun(c.nMibun).District(1).Location(6);
        Rebuild();
        quorfunc::ChangeEmperor(static_cast<EPerson>(21));
        EXPECT_EQ(nEmperor(), c.bInstalled ? 21 : kEmperor);
        EXPECT_EQ(Officer(21).eGetMibun(), c.bInstalled ? kMibunOutOfPlay : c.nMibun);
        EXPECT_EQ(Officer(kEmperor).eGetMibun(), c.bInstalled ? kMibunShibou : kMibunOutOfPlay);
        EXPECT_REALM_CONSISTENT();
    }

    // The sovereign of the player's force stays its sovereign, serving in his city.
    SetEmperor(kEmperor);
    Person(kEmperor).Mibun(kMibunOutOfPlay).Location(5);
    Rebuild();
    quorfunc::ChangeEmperor(static_cast<EPerson>(2));
    EXPECT_EQ(nEmperor(), kEmperor);
    EXPECT_EQ(Officer(2).eGetMibun(), kMibunGeneki);
    EXPECT_EQ(Officer(2).eGetLocation(), 6);
    EXPECT_REALM_CONSISTENT();
}

}  // namespace

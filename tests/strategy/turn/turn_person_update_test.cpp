// The officers' monthly update: recovery and illness against the shared draw, who hears of them, the
// loyalty captives lose by duty and affinity, and refusals that run out (counters past 127 included).
#include "strategy/turn/turn_person_update.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "officer_step_test_support.h"
#include "rules/quorfunc.h"

namespace turn_person_update_test {

using namespace cmd_core_test::realm;
using realm_test::kNone;

constexpr int32_t kSubject = 60;
constexpr uint32_t kMsgRecovered = 10044;
constexpr uint32_t kMsgIll = 10045;

class CTurnPersonUpdateTest : public officer_step_test::COfficerStepTest {
protected:
    void SetUp() override {
        COfficerStepTest::SetUp();
        BuildRealm();
        // The realm's own officers never fall ill of age here.
        for (int32_t p : {kSovereign, kRuler1, kRuler2, kCompSovereign, 10, 11, 12, 13}) {
            Person(p).DeathYear(400);
        }
    }
    static CPerson* pcSubject() { return pcPerson(kSubject); }
    // A game key under which the subject's draw is 50.
    static void DrawFifty() {
        ASSERT_TRUE(bKeyFor([] { return nGetRandEkibyouOrKaifuku(static_cast<EPerson>(kSubject)); },
                            [](int32_t draw) { return draw == 50; }));
    }
};

// The shared draw is RandI(99, officer, 0, 0, 0).
TEST_F(CTurnPersonUpdateTest, TheDrawIsKeyedByTheOfficerAlone) {
    for (int32_t p : {0, 60, 1299}) {
        EXPECT_EQ(nGetRandEkibyouOrKaifuku(static_cast<EPerson>(p)), quorfunc::RandI(99, p, 0, 0, 0));
    }
}

// A wounded or ill officer recovers when parameter 23 is above his draw; only a serving officer of
// the player's district tells his sovereign. Officers not in play are left alone.
TEST_F(CTurnPersonUpdateTest, RecoveryAgainstParameter23) {
    struct SCase {
        const char* pszName;
        int32_t nStatus;
        int32_t nDistrict;
        int32_t nHealth;
        int32_t nRecovery;
        int32_t nHealthAfter;
        bool bTold;
    };
    const SCase cases[] = {
        {"serving in the player's district", kMibunGeneki, 0, 2, 51, 0, true},
        {"wounded", kMibunGeneki, 0, 1, 51, 0, true},
        {"chance equal to the draw", kMibunGeneki, 0, 2, 50, 2, false},
        {"serving elsewhere", kMibunGeneki, 3, 2, 51, 0, false},
        {"free in the player's district", kMibunZaiya, 0, 2, 51, 0, false},
        {"captive", kMibunHoryo, 0, 1, 51, 0, false},
        {"dead", kMibunShibou, 0, 2, 100, 2, false},
        {"not appeared", kMibunMitoujou, 0, 2, 100, 2, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Person(kSubject).Mibun(c.nStatus).District(c.nDistrict).Location(c.nDistrict == 0 ? 0 : 5).Health(c.nHealth);
        Rebuild();
        SetParam(23, c.nRecovery);
        DrawFifty();
        ClearRecords();
        TurnUpdateBushouData();
        EXPECT_EQ(pcSubject()->nGetHealth(), c.nHealthAfter);
        if (c.bTold) {
            EXPECT_EQ(Sounds(), (std::vector<int32_t>{23}));
            EXPECT_EQ(Speakers(), (std::vector<int32_t>{kSubject}));
            EXPECT_EQ(Messages(), (std::vector<uint32_t>{kMsgRecovered}));
            EXPECT_EQ(nArgPerson(0, 1), kSovereign);
        } else {
            EXPECT_TRUE(Messages().empty());
        }
    }
}

// A healthy officer falls ill of age when parameter 24 x (years past his death year + 1) is above his
// draw: not in a game's first 12 months, not under lifespan setting 2, not before his death year.
// Anyone of the player's district who falls ill is heard of, whatever his status.
TEST_F(CTurnPersonUpdateTest, IllnessOfAge) {
    struct SCase {
        const char* pszName;
        int32_t nYearsPast;  // the current year less his death year
        int32_t nMonthsElapsedMin;
        int32_t nLifespan;
        int32_t nChance;     // parameter 24
        int32_t nStatus;
        int32_t nDistrict;
        bool bIll;
        bool bTold;
    };
    const SCase cases[] = {
        {"three years past: 4 x 13 > 50", 3, 0, 0, 13, kMibunGeneki, 0, true, true},
        {"three years past: 4 x 12 < 50", 3, 0, 0, 12, kMibunGeneki, 0, false, false},
        {"in his death year: 51 > 50", 0, 0, 0, 51, kMibunGeneki, 3, true, false},
        {"a year before it", -1, 0, 0, 100, kMibunGeneki, 0, false, false},
        {"free in the player's district", 3, 0, 0, 13, kMibunZaiya, 0, true, true},
        {"lifespan setting 1", 3, 0, 1, 100, kMibunGeneki, 0, true, true},
        {"lifespan setting 2", 3, 0, 2, 100, kMibunGeneki, 0, false, false},
        {"first year of the game", 3, 11, 0, 100, kMibunGeneki, 0, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        g_GameData.pGetGameBlock()->Set<SGameBlock::kLifespan>(c.nLifespan);
        Person(kSubject).Mibun(c.nStatus).District(c.nDistrict).Location(c.nDistrict == 0 ? 0 : 5).Health(0);
        Person(kSubject).DeathYear(202);
        Rebuild();
        const int32_t deathYear = pcSubject()->CalcDeathYear();
        // Year = 200 + turn / 12; "first year of the game" keeps the turn at 11 whatever the year.
        const int32_t turn = c.nMonthsElapsedMin != 0 ? c.nMonthsElapsedMin : (deathYear + c.nYearsPast - 200) * 12;
        SetYear(c.nMonthsElapsedMin != 0 ? deathYear + c.nYearsPast : 200);
        Turn(turn);
        SetParam(24, c.nChance);
        DrawFifty();
        ClearRecords();
        TurnUpdateBushouData();
        EXPECT_EQ(pcSubject()->nGetHealth(), c.bIll ? 2 : 0);
        EXPECT_EQ(Messages(), c.bTold ? std::vector<uint32_t>{kMsgIll} : std::vector<uint32_t>{});
        EXPECT_EQ(Sounds(), c.bTold ? std::vector<int32_t>{25} : std::vector<int32_t>{});
    }
}

// A captive loses max(1, (band + 1) / 2 + (4 - duty) / 2) loyalty a month, not below 0; nothing with
// duty 4 and the closest band, as the sovereign's close kin, or without a district of his own.
TEST_F(CTurnPersonUpdateTest, CaptivesLoseLoyaltyByDutyAndAffinity) {
    struct SCase {
        const char* pszName;
        int32_t nGiri;
        int32_t nAffinity;  // the sovereign's is 0: distance 1..4 band 1, 36..75 band 4
        int32_t nLoyalty;
        int32_t nDistrict;
        bool bSon;
        int32_t nLoyaltyAfter;
    };
    const SCase cases[] = {
        {"duty 0, band 4", 0, 40, 100, 3, false, 96},
        {"duty 4, band 1", 4, 2, 100, 3, false, 99},
        {"duty 4, band 0", 4, 0, 100, 3, false, 100},
        {"duty 0, band 0", 0, 0, 100, 3, false, 98},
        {"duty 15, band 0: at least 1", 15, 0, 100, 3, false, 99},
        {"duty 0, band 3", 0, 20, 100, 3, false, 96},
        {"not below 0", 0, 40, 3, 3, false, 0},
        {"the sovereign's son", 0, 40, 100, 3, true, 100},
        {"district 40", 0, 40, 100, 40, false, 100},
        {"district -2", 0, 40, 100, -2, false, 100},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Person(kCompSovereign).Affinity(0);
        Person(kSubject)
            .Mibun(kMibunHoryo)
            .District(c.nDistrict)
            .Location(0)
            .Giri(c.nGiri)
            .Affinity(c.nAffinity)
            .Chuusei(c.nLoyalty)
            .Father(c.bSon ? kCompSovereign : kNone);
        Rebuild();
        TurnUpdateBushouData();
        EXPECT_EQ(pcSubject()->nGetChuuseiBase(), c.nLoyaltyAfter);
    }
}

// The refusal counter counts up to parameter 1206, then the refusal ends; counters past 127 keep
// counting, and stop at 255.
TEST_F(CTurnPersonUpdateTest, RefusalsRunOutAtParameter1206) {
    struct SCase {
        int32_t nLimit;
        int32_t nCounter;
        int32_t nForce;
        int32_t nCounterAfter;
        int32_t nForceAfter;
    };
    const SCase cases[] = {
        {3, 0, 1, 1, 1},        {3, 2, 1, 3, 1},       {3, 3, 1, 0, kNone},    {3, 1, kNone, 1, kNone},
        {200, 127, 1, 128, 1},  {200, 199, 1, 200, 1}, {200, 200, 1, 0, kNone}, {255, 255, 1, 0, kNone},
        {300, 255, 1, 255, 1},  {0, 5, 1, 0, kNone},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << c.nLimit << ", counter " << c.nCounter);
        SetParam(1206, c.nLimit);
        Person(kSubject).Mibun(kMibunZaiya).Location(0);
        pcSubject()->SetRefusalForce(static_cast<EForce>(c.nForce));
        pcSubject()->SetRefusalForceCounter(c.nCounter);
        ASSERT_EQ(pcSubject()->nGetRefusalForceCounter(), c.nCounter);
        TurnUpdateBushouData();
        EXPECT_EQ(pcSubject()->nGetRefusalForceCounter(), c.nCounterAfter);
        EXPECT_EQ(pcSubject()->eGetRefusalForce(), c.nForceAfter);
    }

    // With parameter 1206 at 3 a refusal begun at 0 ends in the fourth update, even for the dead.
    SetParam(1206, 3);
    Person(kSubject).Dead();
    pcSubject()->SetRefusalForce(static_cast<EForce>(1));
    pcSubject()->SetRefusalForceCounter(0);
    std::vector<int32_t> counters;
    for (int32_t month = 0; month < 4; ++month) {
        TurnUpdateBushouData();
        counters.push_back(pcSubject()->eGetRefusalForce() == 1 ? pcSubject()->nGetRefusalForceCounter() : -1);
    }
    EXPECT_EQ(counters, (std::vector<int32_t>{1, 2, 3, -1}));
}

}  // namespace turn_person_update_test

// Resignations and free officers' moves: who resigns (pay, army, loyalty against duty, the draw), the
// one announcement per city, the first year's rest, who moves and where, and cities with nowhere to go.
#include "strategy/turn/turn_geya.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "officer_step_test_support.h"
#include "rules/quorfunc.h"

namespace turn_geya_test {

using namespace cmd_core_test::realm;
using realm_test::kNone;

constexpr int32_t kSubject = 80;
constexpr int32_t kSpeaker = 1350;
constexpr int32_t kNoForceCity = 6;
constexpr uint32_t kMsgHere = 10046;
constexpr uint32_t kMsgAway = 10047;

class CTurnGeyaTest : public officer_step_test::COfficerStepTest {
protected:
    void SetUp() override {
        COfficerStepTest::SetUp();
        BuildRealm();
        Person(kSpeaker);
        // The realm's own officers are loyal.
        for (int32_t p : {kRuler1, kRuler2, 10, 11, 12, 13}) {
            Person(p).Chuusei(255);
        }
        Turn(13);
    }
    static bool IsFree(int32_t p) { return pcPerson(p)->eGetMibun() == kMibunZaiya; }
    static int32_t nCityOf(int32_t p) { return pcPerson(p)->eGetLocation(); }
};

// He resigns when paid, not in an army, with loyalty below 80 - 5 x duty and min(100, 160 - 2 x
// loyalty) above RandI(99, officer, sovereign); then he is free and refuses his force.
TEST_F(CTurnGeyaTest, ResignationByLoyaltyDutyAndDraw) {
    struct SCase {
        const char* pszName;
        int32_t nGiri;
        int32_t nLoyalty;
        int32_t nDraw;  // -1: any
        int32_t nLocation;
        bool bSon;
        int32_t nTurn;
        bool bResigns;
    };
    const SCase cases[] = {
        {"duty 15, loyalty 4", 15, 4, -1, 5, false, 13, true},
        {"duty 15, loyalty 5", 15, 5, -1, 5, false, 13, false},
        {"duty 0, loyalty 79: chance 2, draw 1", 0, 79, 1, 5, false, 13, true},
        {"duty 0, loyalty 79: chance 2, draw 2", 0, 79, 2, 5, false, 13, false},
        {"duty 0, loyalty 80", 0, 80, -1, 5, false, 13, false},
        {"loyalty 50: chance 60, draw 59", 0, 50, 59, 5, false, 13, true},
        {"loyalty 50: chance 60, draw 60", 0, 50, 60, 5, false, 13, false},
        {"in an army", 0, 0, -1, 2048 + 3, false, 13, false},
        {"the sovereign's son", 0, 0, -1, 5, true, 13, false},
        {"the first year", 0, 0, -1, 5, false, 11, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Officer(kSubject, 3, 5).Giri(c.nGiri).Chuusei(c.nLoyalty).Father(c.bSon ? kCompSovereign : kNone);
        Rebuild();
        Person(kSubject).Location(c.nLocation);
        Turn(c.nTurn);
        if (c.nDraw >= 0) {
            ASSERT_TRUE(bKeyFor([] { return quorfunc::RandI(99, kSubject, kCompSovereign, 0, 0); },
                                [&](int32_t d) { return d == c.nDraw; }));
        }
        TurnBushouGeya();
        EXPECT_EQ(IsFree(kSubject), c.bResigns);
        if (c.bResigns) {
            EXPECT_EQ(pcPerson(kSubject)->eGetRefusalForce(), kComputer);
            EXPECT_EQ(pcPerson(kSubject)->nGetRefusalForceCounter(), 0);
        }
    }
}

// Three resignations in one of the player's cities give one announcement by officer 1350, naming the
// officer of the highest natural rank, with number 3; elsewhere only a famous officer is announced,
// the first famous one of his city.
TEST_F(CTurnGeyaTest, OneAnnouncementPerCity) {
    const int32_t here[][2] = {{81, 1}, {82, 3}, {83, 2}};  // officer, natural rank
    for (const auto& h : here) {
        Officer(h[0], 0, 0).NatureRank(h[1]).Chuusei(0).Abilities(50, 50, 50, 50);
    }
    Officer(84, 3, 5).NatureRank(3).Chuusei(0).Abilities(50, 50, 50, 50);  // not famous
    Officer(85, 3, 5).NatureRank(2).Chuusei(0).Abilities(50, 95, 50, 50);  // famous
    Officer(86, 3, 5).NatureRank(1).Chuusei(0).Abilities(50, 96, 50, 50);  // famous, later
    Rebuild();
    ClearRecords();
    TurnBushouGeya();
    for (int32_t p : {81, 82, 83, 84, 85, 86}) {
        EXPECT_TRUE(IsFree(p)) << p;
    }
    EXPECT_EQ(Messages(), (std::vector<uint32_t>{kMsgHere, kMsgAway}));
    EXPECT_EQ(Speakers(), (std::vector<int32_t>{kSpeaker, kSpeaker}));
    EXPECT_EQ(nArgPerson(0, 0), kSpeaker);
    EXPECT_EQ(nArgPerson(0, 1), kSovereign);
    EXPECT_EQ(nArgPerson(0, 2), 82);
    EXPECT_EQ(nArgNum(0, 0), 3);
    EXPECT_EQ(nArgPerson(1, 1), kCompSovereign);
    EXPECT_EQ(nArgPerson(1, 2), 85);
    EXPECT_EQ(nArgNum(1, 0), 3);
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{25, 21}));
    EXPECT_EQ(CallArgs("CHanyouStill::Open"), (std::vector<int32_t>{5}));
    EXPECT_EQ(CallArgs("sndmgrPlaySenryakuVoice", 0), (std::vector<int32_t>{kSpeaker}));
    EXPECT_EQ(CallArgs("sndmgrPlaySenryakuVoice", 2), (std::vector<int32_t>{23}));
}

// A free officer leaves a city whose force he refuses or whose sovereign he hates in any month; the
// others wander only in months 0, 3, 6 and 9 when parameter 22 beats the draw of their list position.
// He goes to an existing neighbour; with none (empty slots or numbers naming no city) he stays.
TEST_F(CTurnGeyaTest, FreeOfficersMove) {
    struct SCase {
        const char* pszName;
        int32_t nCity;
        int32_t nTurn;
        int32_t nWander;  // parameter 22
        bool bHates;
        bool bRefuses;
        bool bMoves;
    };
    const SCase cases[] = {
        {"hates the sovereign, month 1", 0, 13, 0, true, false, true},
        {"refuses the force, month 1", 0, 13, 0, false, true, true},
        {"plain, month 1", 0, 13, 100, false, false, false},
        {"plain, month 3", 0, 15, 100, false, false, true},
        {"plain, month 3, parameter 22 missing", 0, 15, 0, false, false, false},
        {"city of no force, month 1", kNoForceCity, 13, 100, false, false, false},
        {"city of no force, month 0", kNoForceCity, 24, 100, false, false, true},
        {"the first year", 0, 11, 100, true, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        SetParam(22, c.nWander);
        Link(c.nCity, 7);
        Link(c.nCity, 8);
        Person(kSubject).Mibun(kMibunZaiya).Location(c.nCity).Hate(0, c.bHates ? kSovereign : kNone);
        Rebuild();
        pcPerson(kSubject)->SetRefusalForce(static_cast<EForce>(c.bRefuses ? kPlayer : kNone));
        Turn(c.nTurn);
        TurnMoveZaiya();
        // Alone in the list he is at position 0.
        const int32_t to = quorfunc::RandI(1, 0, c.nCity, 0, 0) == 0 ? 7 : 8;
        EXPECT_EQ(nCityOf(kSubject), c.bMoves ? to : c.nCity);
        EXPECT_TRUE(IsFree(kSubject));
    }
}

// A city without an existing neighbour keeps its free officers.
TEST_F(CTurnGeyaTest, NowhereToGoMeansStaying) {
    SetParam(22, 100);
    Turn(15);
    for (int32_t neighbour : {kNone, 40, 127, -2, 1500}) {
        SCOPED_TRACE(neighbour);
        AddCity(kNoForceCity, kNone, kNone, {neighbour, neighbour});
        Person(kSubject).Mibun(kMibunZaiya).Location(kNoForceCity).Hate(0, kNone);
        Rebuild();
        TurnMoveZaiya();
        EXPECT_EQ(nCityOf(kSubject), kNoForceCity);
    }
}

}  // namespace turn_geya_test

// The prisoners' escape: who tries (time held, the cities' turns, the chance by ability, cities of
// no force), how many (parameter 999, best first), the guards of the patrol stations, the player's
// reports with rows of more than ten, and the release with its refusal.
#include "strategy/turn/turn_horyo_escape.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "officer_step_test_support.h"
#include "rules/quorfunc.h"

namespace turn_horyo_escape_test {

using namespace cmd_core_test::realm;
using realm_test::kNone;

constexpr int32_t kPrisoner = 70;
constexpr int32_t kNoForceCity = 6;  // no district
constexpr uint32_t kMsgAttempt = 10037;
constexpr uint32_t kMsgAttemptSummary = 10038;
constexpr uint32_t kMsgGuard = 10039;
constexpr uint32_t kMsgStoppedHere = 10042;

class CTurnHoryoEscapeTest : public officer_step_test::COfficerStepTest {
protected:
    void SetUp() override {
        COfficerStepTest::SetUp();
        BuildRealm();
        SetParam(999, 20);
    }
    // Officer p of the computer force (district 3), held in city c since the capture turn, with the
    // war ability and intelligence given.
    realm_test::CPersonBuilder Prisoner(int32_t p, int32_t c, int32_t captured, int32_t war, int32_t intelligence) {
        return Person(p)
            .Mibun(kMibunHoryo)
            .District(3)
            .Location(c)
            .Abilities(50, war, intelligence, 50)
            .Put<SPersonSaveData::kHihobaku>(captured);
    }
    static bool IsFree(int32_t p) { return pcPerson(p)->eGetMibun() != kMibunHoryo; }
    // A key under which the prisoner's draw in city c is the value given.
    static void CandidateDraw(int32_t p, int32_t c, int32_t value) {
        ASSERT_TRUE(bKeyFor([=] { return quorfunc::RandI(99, p, c, 0, 0); }, [=](int32_t d) { return d == value; }));
    }
};

// He tries once held more than three months, in a month whose parity matches his city's number (any
// month in a city of no force), and gets away when his ability / 5 (at least 50 / 5) beats the draw;
// in a city of no force always. Parameter 999 at 0 stops everyone.
TEST_F(CTurnHoryoEscapeTest, CandidatesByTimeTurnAndAbility) {
    struct SCase {
        const char* pszName;
        int32_t nCity;
        int32_t nTurn;
        int32_t nWar;
        int32_t nIntelligence;
        int32_t nDraw;
        int32_t nKeep;
        bool bEscaped;
    };
    const SCase cases[] = {
        {"held 5 months, odd month, even city", 0, 15, 54, 54, 9, 20, true},
        {"the draw equals the chance", 0, 15, 54, 54, 10, 20, false},
        {"40 and 30 count as 50", 0, 15, 40, 30, 9, 20, true},
        {"60 gives 12", 0, 15, 60, 10, 11, 20, true},
        {"the intelligence counts", 0, 15, 10, 60, 11, 20, true},
        {"held 3 months", 0, 13, 54, 54, 0, 20, false},
        {"held 4 months, wrong parity", 0, 14, 54, 54, 0, 20, false},
        {"held 4 months, odd city", 1, 14, 54, 54, 9, 20, true},
        {"city of no force, any month and draw", kNoForceCity, 14, 10, 10, 99, 20, true},
        {"parameter 999 at 0", kNoForceCity, 14, 10, 10, 99, 0, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        SetParam(999, c.nKeep);
        Prisoner(kPrisoner, c.nCity, 10, c.nWar, c.nIntelligence);
        Rebuild();
        Turn(c.nTurn);
        CandidateDraw(kPrisoner, c.nCity, c.nDraw);
        TurnHoryoDassou();
        EXPECT_EQ(IsFree(kPrisoner), c.bEscaped);
        // He refuses the force that held him, none when it was a city of no force.
        if (c.bEscaped) {
            EXPECT_EQ(pcPerson(kPrisoner)->eGetRefusalForce(), c.nCity == kNoForceCity ? kNone : kPlayer);
            EXPECT_EQ(pcPerson(kPrisoner)->eGetMibun(), kMibunGeneki) << "back to his own force";
        }
    }
}

// With parameter 999 at 3 the three best (war or intelligence, lower numbers first on a tie) try; the
// others stay.
TEST_F(CTurnHoryoEscapeTest, TheBestTryFirst) {
    SetParam(999, 3);
    const int32_t abilities[][3] = {{70, 80, 10}, {71, 60, 10}, {72, 80, 10}, {73, 10, 90}, {74, 50, 10}};
    for (const auto& a : abilities) {
        Prisoner(a[0], kNoForceCity, 0, a[1], a[2]);
    }
    Rebuild();
    Turn(14);
    TurnHoryoDassou();
    EXPECT_TRUE(IsFree(73));
    EXPECT_TRUE(IsFree(70));
    EXPECT_TRUE(IsFree(72));
    EXPECT_FALSE(IsFree(71));
    EXPECT_FALSE(IsFree(74));
}

// Guard posts are patrol stations whose worker has skill 7; with G posts the stop chance is
// 20 + G x parameter 993, at most 80, against RandI(99, prisoner, 0, 0, 0). A stopped prisoner stays;
// in the player's city the attempt and the stop are both told, the strongest guard speaking.
TEST_F(CTurnHoryoEscapeTest, GuardsStopAttempts) {
    struct SCase {
        const char* pszName;
        int32_t nPosts;
        int32_t nPerGuard;
        int32_t nGuardDraw;
        bool bStopped;
    };
    const SCase cases[] = {
        {"three posts at 30: 80", 3, 30, 79, true},
        {"three posts at 30: not 110", 3, 30, 80, false},
        {"one post at 30", 1, 30, 49, true},
        {"one post at 30, draw 50", 1, 30, 50, false},
        {"parameter 993 missing: 20", 2, 0, 19, true},
        {"no post", 0, 30, 0, false},
    };
    constexpr int32_t kCity = 2;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        SetParam(993, c.nPerGuard);
        Slots(kCity, 12);
        // Posts in slots 0.., a strong watchman in slot 1 (the guard), a shrine-less watchman in slot 9
        // and a patrol station worked by an officer without skill 7 in slot 10.
        for (int32_t k = 0; k < c.nPosts; ++k) {
            Officer(200 + k, 2, kCity).Abilities(50, k == 1 ? 90 : 60, 50, 50).Skill(7, 1);
            Work(200 + k, PutHouse(kCity, k, 7, 1));
        }
        Officer(210, 2, kCity).Abilities(50, 99, 50, 50).Skill(7, 1);
        Work(210, PutHouse(kCity, 9, 6, 1));
        Officer(211, 2, kCity).Abilities(50, 99, 50, 50);
        Work(211, PutHouse(kCity, 10, 7, 1));
        Prisoner(kPrisoner, kCity, 0, 54, 54);
        Rebuild();
        Turn(15);
        ASSERT_TRUE(bKeyFor(
            [] { return quorfunc::RandI(99, kPrisoner, kCity, 0, 0) * 100 + quorfunc::RandI(99, kPrisoner, 0, 0, 0); },
            [&](int32_t d) { return d / 100 < 10 && d % 100 == c.nGuardDraw; }));
        ClearRecords();
        TurnHoryoDassou();
        EXPECT_EQ(IsFree(kPrisoner), !c.bStopped);
        std::vector<uint32_t> messages{kMsgAttempt, kMsgAttemptSummary};
        std::vector<int32_t> sounds{25};
        if (c.bStopped) {
            messages.push_back(kMsgGuard);
            messages.push_back(kMsgStoppedHere);
            sounds.push_back(23);
            const int32_t guard = c.nPosts >= 2 ? 201 : 200;
            EXPECT_EQ(nArgPerson(2, 0), guard);
            EXPECT_EQ(nArgPerson(3, 0), guard);
            EXPECT_EQ(nArgPerson(3, 1), kPrisoner);
            EXPECT_EQ(nArgCity(3, 0), kCity);
        }
        EXPECT_EQ(Messages(), messages);
        EXPECT_EQ(Sounds(), sounds);
    }
}

// Twelve attempts in one of the player's cities: every one is counted, ten are named; the others'
// own force hears nothing. An escape attempt by the player's officer held elsewhere goes to row B.
TEST_F(CTurnHoryoEscapeTest, RowsCountEveryAttemptAndNameTen) {
    constexpr int32_t kCity = 2;
    Key(77);
    Turn(15);  // the draws depend on the month
    std::vector<int32_t> prisoners;
    for (int32_t p = 300; p < 1300 && prisoners.size() < 12; ++p) {
        if (quorfunc::RandI(99, p, kCity, 0, 0) < 20) {
            prisoners.push_back(p);
            Prisoner(p, kCity, 0, 100, 100);
        }
    }
    ASSERT_EQ(prisoners.size(), 12u);
    Rebuild();
    ClearRecords();
    TurnHoryoDassou();
    for (int32_t p : prisoners) {
        EXPECT_TRUE(IsFree(p)) << p;
    }
    std::vector<uint32_t> messages(10, kMsgAttempt);
    messages.push_back(kMsgAttemptSummary);
    EXPECT_EQ(Messages(), messages);
    EXPECT_EQ(nArgNum(10, 0), 12);
    EXPECT_EQ(nArgCity(10, 0), kCity);
    EXPECT_EQ(nArgPerson(0, 1), kSovereign) << "told to the ruler of the city's force";
    EXPECT_EQ(CallArgs("CTacMainBase::BlinkCity"), std::vector<int32_t>{}) << "no force map";

    // The player's officer held in the computer's city 5 (odd: an even month).
    TearDown();
    SetUp();
    Person(kPrisoner).Mibun(kMibunHoryo).District(1).Location(5).Abilities(50, 54, 54, 50);
    Rebuild();
    Turn(14);
    CandidateDraw(kPrisoner, 5, 0);
    ClearRecords();
    TurnHoryoDassou();
    EXPECT_TRUE(IsFree(kPrisoner));
    EXPECT_EQ(Messages(), (std::vector<uint32_t>{kMsgAttempt, kMsgAttemptSummary}));
    EXPECT_EQ(nArgPerson(0, 1), kCompSovereign);
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{23}));
    EXPECT_EQ(pcPerson(kPrisoner)->eGetRefusalForce(), kComputer);
}

// A prisoner listed in a city whose location names no city (a stale list) is passed over.
TEST_F(CTurnHoryoEscapeTest, APrisonerWithoutACityStays) {
    for (int32_t code : {40, 127, -2, 4000}) {
        SCOPED_TRACE(code);
        Prisoner(kPrisoner, kNoForceCity, 0, 50, 50);
        Rebuild();
        Person(kPrisoner).Location(code);
        Turn(14);
        TurnHoryoDassou();
        EXPECT_FALSE(IsFree(kPrisoner));
    }
}

}  // namespace turn_horyo_escape_test

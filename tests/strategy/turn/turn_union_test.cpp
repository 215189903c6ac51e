// The game-wide monthly step: the union's countdown with its warning and dissolution, and the realm
// stage's entering and leaving bands.
#include "strategy/turn/turn_union.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gamedata/game_data.h"
#include "turn_realm_test_support.h"

namespace turn_union_test {

using turn_realm_test_support::ResetShown;
using turn_realm_test_support::Shown;
using turn_realm_test_support::ShownNumbers;
using turn_realm_test_support::SoundsPlayed;

constexpr int32_t kPlayerSovereign = 10;
constexpr int32_t kRivalSovereign = 20;
constexpr int32_t kSpeaker = 1350;

// Force 0 (the player's when asked) in city 0, force 1 in city 1; the soldiers of the realm lie in
// those two cities.
class CTurnUnionTest : public turn_realm_test_support::CTurnRealmTest {
protected:
    void Realm(bool player) {
        AddRealm(0, 0, 0, kPlayerSovereign, player);
        AddRealm(1, 1, 1, kRivalSovereign);
        Rebuild();
    }
    // The value goes into the game block as given, so a case can start from a stage outside 0..3.
    static void Stage(int32_t stage) { g_GameData.pGetGameBlock()->Set<SGameBlock::kRealmStage>(stage); }
    static int32_t nStage() { return g_GameData.pGetGameBlock()->nGet<SGameBlock::kRealmStage>(); }
    // Sets only the union's force and counter. Each force carries its own membership flag, which a
    // test has to set separately.
    static void Union(int32_t force, int32_t counter) {
        g_GameData.pGetGameBlock()->Set<SGameBlock::kUnionField>(force);
        g_GameData.pGetGameBlock()->Set<SGameBlock::kUnionCounter>(counter);
    }
    static int32_t nUnionForce() { return g_GameData.pGetGameBlock()->nGet<SGameBlock::kUnionField>(); }
    // The stage thresholds of the example: enter 1, 2, 3 at 100,000, 200,000, 300,000; leave them at
    // 80,000, 150,000, 250,000.
    void Thresholds() {
        // Between a leaving threshold and its entering one the present stage holds: 90,000
        // soldiers keep stage 1 at 1, but would not lift stage 0.
        SetParam(4, 100000);
        SetParam(5, 200000);
        SetParam(6, 300000);
        SetParam(7, 80000);
        SetParam(8, 150000);
        SetParam(9, 250000);
    }
    // The realm's soldiers: split over the two forces' cities, part of them wounded.
    static void Soldiers(int32_t total) {
        // The last part is taken by subtraction, so rounding loses no one: 99,999 becomes 49,999,
        // 24,999 wounded and 25,001. The threshold cases need this, since one soldier decides
        // them. They also need the wounded counted: without them 100,000 would come to 75,000 and
        // miss stage 1.
        pcCity(0)->SetSoldier(total / 2);
        pcCity(1)->SetWoundSoldier(total / 4);
        pcCity(1)->SetSoldier(total - total / 2 - total / 4);
    }
};

TEST_F(CTurnUnionTest, TheStageMovesOnlyWhenTheTotalLeavesItsBand) {
    Realm(true);
    Thresholds();
    struct SCase {
        int32_t nStage;
        int32_t nSoldiers;
        int32_t nExpected;
        bool bTold;
    };
    // Once the total leaves the band, the new stage follows from the entering thresholds and may
    // skip one: 300,000 takes stage 1 straight to 3, and 80,000 takes stage 2 to 0, being below
    // 100,000.
    const SCase cases[] = {
        {1, 90000, 1, false},   // inside (80,000, 200,000)
        {1, 80000, 0, true},    // the leaving threshold itself leaves
        {1, 200000, 2, true},   // the next entering threshold enters
        {1, 300000, 3, true},
        {0, 99999, 0, false},
        {0, 100000, 1, true},   // exactly parameter 4
        {2, 150001, 2, false},
        {2, 150000, 1, true},
        {2, 80000, 0, true},
        {3, 250001, 3, false},
        {3, 250000, 2, true},
        {7, 0, 7, false},       // a stage outside 0..3 is left as it is
        {-2, 500000, -2, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.nStage << ", soldiers " << c.nSoldiers);
        Stage(c.nStage);
        Soldiers(c.nSoldiers);
        ResetShown();
        TurnUpdateGameData();
        EXPECT_EQ(nStage(), c.nExpected);
        if (!c.bTold) {
            EXPECT_TRUE(ShownNumbers().empty());
            EXPECT_TRUE(SoundsPlayed().empty());
            continue;
        }
        // An assertion rather than an expectation, because the first entry is read next and must
        // exist.
        ASSERT_EQ(ShownNumbers(), std::vector<int32_t>{10009});
        EXPECT_EQ(SoundsPlayed(), std::vector<int32_t>{21});
        const auto shown = Shown()[0];
        EXPECT_EQ(shown.nSpeaker, kSpeaker);
        EXPECT_EQ(shown.nPerson(0), kSpeaker);
        EXPECT_EQ(shown.nPerson(1), kPlayerSovereign);
        // The message carries the old stage first, then the new one.
        EXPECT_EQ(shown.nNum(0), c.nStage);
        EXPECT_EQ(shown.nNum(1), c.nExpected);
    }
}

TEST_F(CTurnUnionTest, ARecomputedStageIsToldEvenWhenUnchangedButNeverWithoutAPlayer) {
    Realm(true);
    Thresholds();
    // Leaving the band is what triggers the message, not a different result: 80,000 meets the
    // leaving threshold, yet lies between 50,000 and 200,000, so the message reads 1 to 1.
    SetParam(4, 50000);  // 80,000 leaves stage 1 and enters it again
    Stage(1);
    Soldiers(80000);
    TurnUpdateGameData();
    EXPECT_EQ(nStage(), 1);
    ASSERT_EQ(ShownNumbers(), std::vector<int32_t>{10009});
    EXPECT_EQ(Shown()[0].nNum(0), 1);
    EXPECT_EQ(Shown()[0].nNum(1), 1);

    // Without the player's flag the stage still moves, from 0 to 2 at 250,000; only the message
    // and the sound fall away.
    pcForce(0)->SetPlayers(false);
    ResetShown();
    Stage(0);
    Soldiers(250000);
    TurnUpdateGameData();
    EXPECT_EQ(nStage(), 2);
    EXPECT_TRUE(ShownNumbers().empty());
    EXPECT_TRUE(SoundsPlayed().empty());
}

TEST_F(CTurnUnionTest, TheUnionCountsDownWarnsAMemberPlayerAndDissolvesAtZero) {
    SetParam(30, 24);
    Thresholds();  // stage 0 holds with no soldiers
    struct SCase {
        const char* pszName;
        int32_t nForce;    // the union force as the game block holds it
        int32_t nCounter;
        bool bPlayerMember;
        int32_t nCounterAfter;
        bool bDissolved;
        std::vector<int32_t> shown;
        std::vector<int32_t> sounds;
    };
    // The warning at counter 2 needs a player who is a member, while the dissolution is told to an
    // outside player too. A counter already at 0 dissolves the union without going negative. Only
    // -1 means no union: -2 still counts down, and a force that is not in the realm dissolves
    // unannounced.
    const std::vector<SCase> cases = {
        {"member player at 2", 1, 2, true, 1, false, {10007}, {}},
        {"member player at 1", 1, 1, true, 0, true, {10008}, {21}},
        {"player outside at 2", 1, 2, false, 1, false, {}, {}},
        {"player outside at 1", 1, 1, false, 0, true, {10008}, {21}},
        {"counter 0 left by editing", 1, 0, false, 0, true, {10008}, {21}},
        {"no union", -1, 0, false, 0, false, {}, {}},
        {"union force gone", 2, 1, true, 0, true, {}, {}},
        {"union force 40", 40, 1, true, 0, true, {}, {}},
        {"union force -2", -2, 2, true, 1, false, {}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Realm(true);
        Stage(0);
        Soldiers(0);
        Union(c.nForce, c.nCounter);
        // Both flags are written anew for each case, since a dissolution in the case before has
        // cleared them.
        pcForce(0)->SetUnionMember(c.bPlayerMember);
        pcForce(1)->SetUnionMember(c.nForce != -1);
        ResetShown();
        TurnUpdateGameData();
        EXPECT_EQ(g_GameData.nGetUnionCounter(), c.nCounterAfter);
        EXPECT_EQ(ShownNumbers(), c.shown);
        EXPECT_EQ(SoundsPlayed(), c.sounds);
        if (c.bDissolved) {
            EXPECT_EQ(nUnionForce(), -1);
            EXPECT_FALSE(pcForce(0)->IsUnionMember());
            EXPECT_FALSE(pcForce(1)->IsUnionMember());
        } else {
            EXPECT_EQ(nUnionForce(), c.nForce);
        }
        if (!c.shown.empty()) {
            // Holds for both messages, as every case that shows one has force 1 as the union
            // force.
            EXPECT_EQ(Shown()[0].nBase(OBJECT_KIND_FORCE, 0), 1);
        }
        // One less than the 24 set as parameter 30, and the same whether the counter started at 1
        // or 0.
        if (c.shown == std::vector<int32_t>{10008}) {
            EXPECT_EQ(Shown()[0].nNum(0), 23);
        }
    }
}

TEST_F(CTurnUnionTest, TwoMonthsFromCounterTwoWarnThenDissolve) {
    Realm(true);
    Thresholds();
    Union(1, 2);
    pcForce(0)->SetUnionMember(true);
    pcForce(1)->SetUnionMember(true);
    pcForce(0)->SetNoWarfare(1, 30);
    pcForce(1)->SetNoWarfare(0, 30);
    // Nothing is cleared between the two months, so the list gathers both messages in order while
    // the counter goes from 2 to 1 to 0.
    TurnUpdateGameData();
    TurnUpdateGameData();
    EXPECT_EQ(ShownNumbers(), (std::vector<int32_t>{10007, 10008}));
    EXPECT_EQ(nUnionForce(), -1);
    EXPECT_EQ(g_GameData.nGetUnionCounter(), 0);
}

}  // namespace turn_union_test

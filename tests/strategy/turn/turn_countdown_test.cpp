// The forces' monthly countdowns: truce and alliance reminders and ends, missions (frozen, dropped,
// reminded, cancelled), quarterly fame from technology 21 and the expire and permission turns.
#include "strategy/turn/turn_countdown.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gamedata/game_data.h"
#include "turn_realm_test_support.h"

namespace turn_countdown_test {

using turn_realm_test_support::ResetShown;
using turn_realm_test_support::Shown;
using turn_realm_test_support::ShownNumbers;
using turn_realm_test_support::SoundsPlayed;

// Relations are tested between these three numbers: pairs with kPlayer may show messages, while
// kRival with kThird stands for two computer forces whose truces, alliances and missions are
// expected to run silently.
constexpr int32_t kPlayer = 0;
constexpr int32_t kRival = 1;
constexpr int32_t kThird = 2;

// Forces 0 (the player's), 1 and 2, each in a city of its own, no two cities neighbours.
class CTurnCountdownTest : public turn_realm_test_support::CTurnRealmTest {
protected:
    void SetUp() override {
        CTurnRealmTest::SetUp();
        AddRealm(kPlayer, 0, 0, 10, true);
        AddRealm(kRival, 1, 1, 20);
        AddRealm(kThird, 2, 2, 30);
        Rebuild();
        Turn(1);  // no fame month
    }
    // Each force keeps its own count towards the other, so both sides are written. Passing 0
    // clears the pair, which the table test uses between rows.
    static void Truce(int32_t a, int32_t b, int32_t months) {
        pcForce(a)->SetNoWarfare(b, months);
        pcForce(b)->SetNoWarfare(a, months);
    }
    // Writes both directions, unlike the table rows of the alliance test, which give the count to
    // one side only and call this with 0 to clean up.
    static void Alliance(int32_t a, int32_t b, int32_t months) {
        pcForce(a)->SetAliance(b, months);
        pcForce(b)->SetAliance(a, months);
    }
    // Runs one month's step and answers the messages it showed.
    static std::vector<int32_t> Month() {
        // Cleared before the step, so the returned list holds this month only. Shown() and
        // SoundsPlayed() read after the call therefore describe the same month, until the next
        // call clears them.
        ResetShown();
        TurnUpdateForceData();
        return ShownNumbers();
    }
};

// With parameter 547 at 3 and a truce of 4, the first month leaves 3 and shows 10020, the second
// leaves 2 and shows nothing, the third leaves 1 with 10013, the fourth leaves 0 with 10014, and
// the fifth finds nothing to count.
TEST_F(CTurnCountdownTest, ThePlayersTruceIsRemindedAtTheParameterAndAtOneThenEnds) {
    SetParam(547, 3);
    Truce(kPlayer, kRival, 4);
    const std::vector<std::vector<int32_t>> months = {{10020}, {}, {10013}, {10014}, {}};
    for (size_t m = 0; m < months.size(); ++m) {
        SCOPED_TRACE(testing::Message() << "month " << m + 1);
        EXPECT_EQ(Month(), months[m]);
        if (m == 0) {
            // The message carries the months left after the count went down, 3, not the 4 that
            // were stored before the step.
            EXPECT_EQ(Shown()[0].nNum(0), 3);
            EXPECT_EQ(Shown()[0].nBase(OBJECT_KIND_FORCE, 0), kPlayer);
            EXPECT_EQ(Shown()[0].nBase(OBJECT_KIND_FORCE, 1), kRival);
            EXPECT_TRUE(SoundsPlayed().empty());
        }
        if (m == 3) {
            EXPECT_EQ(SoundsPlayed(), std::vector<int32_t>{21});
        }
    }
    // The fifth month ran with the count at 0 already, so this also holds that a finished truce
    // does not go below zero.
    EXPECT_EQ(pcForce(kPlayer)->nGetNoWarfare(kRival), 0);
    EXPECT_EQ(pcForce(kRival)->nGetNoWarfare(kPlayer), 0);
}

TEST_F(CTurnCountdownTest, TruceMessagesDependOnWhoIsConcerned) {
    // Ten is more than any row has left after its step, so the reminder tied to the parameter,
    // 10020, stays out of the expected lists.
    SetParam(547, 10);
    struct SCase {
        const char* pszName;
        int32_t nA, nB, nMonths;
        bool bUnion;
        std::vector<int32_t> shown;
    };
    const std::vector<SCase> cases = {
        {"player at 2, reminder at 1", kPlayer, kRival, 2, false, {10013}},
        {"union members at 2: no reminder", kPlayer, kRival, 2, true, {}},
        {"player at 1: end", kPlayer, kRival, 1, false, {10014}},
        {"computers at 1: silent end", kRival, kThird, 1, false, {}},
        {"computers at 2: silent", kRival, kThird, 2, false, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Truce(c.nA, c.nB, c.nMonths);
        // Written in every row, so the true of the union row does not carry over into the rows
        // after it.
        pcForce(c.nA)->SetUnionMember(c.bUnion);
        pcForce(c.nB)->SetUnionMember(c.bUnion);
        EXPECT_EQ(Month(), c.shown);
        // Both sides hold a count, yet one step takes exactly one month from each: a truce of 2
        // reads 1 on either side, also where no message is shown.
        EXPECT_EQ(pcForce(c.nA)->nGetNoWarfare(c.nB), c.nMonths - 1);
        EXPECT_EQ(pcForce(c.nB)->nGetNoWarfare(c.nA), c.nMonths - 1);
        Truce(c.nA, c.nB, 0);
    }
}

TEST_F(CTurnCountdownTest, AllianceRemindersAndEnds) {
    struct SCase {
        const char* pszName;
        int32_t nParam;
        int32_t nA, nB, nMonths;
        std::vector<int32_t> shown;
        std::vector<int32_t> sounds;
    };
    // A row may show two messages: with parameter 1 and 2 months stored, the count falls to 1,
    // which matches the parameter (10021) and is also the last month (10017). With parameter 5 and
    // 6 months stored only the parameter matches.
    const std::vector<SCase> cases = {
        // A missing reminder parameter (0) still reminds in the month the alliance ends.
        {"parameter missing, player at 1", 0, kPlayer, kRival, 1, {10021, 10018}, {21}},
        {"reminder at 1 with parameter 1", 1, kPlayer, kRival, 2, {10021, 10017}, {21}},
        {"reminder only", 5, kPlayer, kRival, 6, {10021}, {}},
        {"rival's side of the player's alliance", 5, kRival, kPlayer, 2, {}, {}},
        {"computers end silently", 0, kRival, kThird, 1, {}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetParam(546, c.nParam);
        // Only nA's side is set, so the row shows whose count drives the messages: the rival's
        // count towards the player falls from 2 to 1 without any.
        pcForce(c.nA)->SetAliance(c.nB, c.nMonths);
        EXPECT_EQ(Month(), c.shown);
        EXPECT_EQ(SoundsPlayed(), c.sounds);
        EXPECT_EQ(pcForce(c.nA)->nGetAliance(c.nB), c.nMonths - 1);
        Alliance(c.nA, c.nB, 0);
    }
    // An ended alliance ends in both directions.
    SetParam(546, 0);
    Alliance(kRival, kThird, 1);
    Month();
    EXPECT_EQ(pcForce(kThird)->nGetAliance(kRival), 0);
}

TEST_F(CTurnCountdownTest, MissionsCountDownUnlessFrozenOrAimlessAndAreCancelledAtZero) {
    struct SCase {
        const char* pszName;
        int32_t nForce;
        int32_t nClient;
        int32_t nCounter;
        int32_t nCounterAfter;
        int32_t nClientAfter;
        std::vector<int32_t> shown;
    };
    // Two outcomes differ in the client. A mission whose client names no living force has its
    // counter put to 0 at once, from 5, and keeps the client number; one that counts down from 1
    // to 0 is cancelled and its client becomes -1.
    const std::vector<SCase> cases = {
        {"frozen self-mission", kRival, kRival, 5, 5, kRival, {}},
        {"client gone", kRival, 5, 5, 0, 5, {}},
        {"client 40", kRival, 40, 5, 0, 40, {}},
        {"client -2", kRival, -2, 5, 0, -2, {}},
        {"player reminded at 1", kPlayer, kRival, 2, 1, kRival, {10015}},
        {"computer not reminded", kRival, kThird, 2, 1, kThird, {}},
        {"player's mission ends", kPlayer, kRival, 1, 0, -1, {10016}},
        {"mission for the player ends", kRival, kPlayer, 1, 0, -1, {10016}},
        {"computers' mission ends silently", kRival, kThird, 1, 0, -1, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CForce* force = pcForce(c.nForce);
        // Written straight into the record, so that rows can hold numbers such as 40 and -2 that
        // name no force.
        force->pGetRecord2()->Set<SForceSaveData2::kMissionClient>(c.nClient);
        force->SetMissionCity(static_cast<ECity>(1));
        force->SetMissionCounter(c.nCounter);
        EXPECT_EQ(Month(), c.shown);
        EXPECT_EQ(force->nGetMissionCounter(), c.nCounterAfter);
        EXPECT_EQ(force->eGetMissionClient(), c.nClientAfter);
        // Rows alternate between two forces, so a leftover would run on. The player's counter left
        // at 1 by the reminder row would end in the next row and add 10016 there.
        force->SetMissionCounter(0);
        force->SetMissionClient(static_cast<EForce>(-1));
    }
}

// Both forces have the technology at level 3 and parameter 397 at 50, and both gain 50 in months
// 0, 3, 6 and 9. Only one 10019 is shown, because the rival's gain is not reported.
TEST_F(CTurnCountdownTest, TechnologyTwentyOneAddsFameQuarterly) {
    SetParam(397, 50);
    pcForce(kPlayer)->SetTechnologyLevel(21, 3);
    pcForce(kRival)->SetTechnologyLevel(21, 3);
    for (int32_t month = 0; month < 12; ++month) {
        SCOPED_TRACE(testing::Message() << "month " << month);
        Turn(month);
        // Set back to 100 each month, so the result is 150 or 100 and gains do not add up towards
        // the cap.
        pcForce(kPlayer)->SetFaith(100);
        pcForce(kRival)->SetFaith(100);
        const bool quarter = month % 3 == 0;
        EXPECT_EQ(Month(), quarter ? std::vector<int32_t>{10019} : std::vector<int32_t>{});
        EXPECT_EQ(pcForce(kPlayer)->nGetFaith(), quarter ? 150 : 100);
        EXPECT_EQ(pcForce(kRival)->nGetFaith(), quarter ? 150 : 100);
        if (quarter) {
            EXPECT_EQ(Shown()[0].nNum(0), 50);
        }
    }
    // At the cap the fame does not rise: nothing to tell.
    Turn(3);
    // The player has no room left, so the gain is zero and 10019 is left out even in a fame month.
    pcForce(kPlayer)->SetFaith(CForce::kFaithMax);
    EXPECT_EQ(Month(), std::vector<int32_t>{});
}

// The expire turn goes 2, 1, 0, 0 and the permission turn 1, 0, 0, 0. The third month is there to
// show that neither count passes below zero.
TEST_F(CTurnCountdownTest, ExpireAndPermissionTurnsRunDownToZero) {
    CForce* force = pcForce(kRival);
    force->SetExpireTurn(2);
    force->SetDiplomaPermissionTurn(1);
    Month();
    EXPECT_EQ(force->nGetExpireTurn(), 1);
    EXPECT_EQ(force->nGetDiplomaPermissionTurn(), 0);
    Month();
    Month();
    EXPECT_EQ(force->nGetExpireTurn(), 0);
    EXPECT_EQ(force->nGetDiplomaPermissionTurn(), 0);
}

}  // namespace turn_countdown_test

// The diplomacy evaluation: content values, the evaluation difference and its inverse, pact tests
// with their reasons, success rates and estimates, friendships after a proposal, ratings and grades.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "gaikou_eval_fixture.h"
#include "gamedata/action_unit.h"
#include "gamedata/game_block.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "rules/realm_lookup.h"
#include "strategy/diplomacy/gaikou_seiji.h"
#include "support/case_draw.h"

namespace gaikou_test {
namespace {

using namespace quorfunc;

// The map has forces 0 to 3, and even the tests that add forces stop at number 7, so 50 stands for
// a side that is not there.
constexpr EForce kNoForce = static_cast<EForce>(50);

// Turns the plain numbers of the tables into the enumeration. It also lets a row pass a number
// such as 15, which the tests expect to be handled as an unknown kind.
EGaikouNaiyou K(int32_t k) { return static_cast<EGaikouNaiyou>(k); }

// ---------------------------------------------------------------------------------------------
// Content values.

TEST_F(CGaikouEvalTest, ContentValues) {
    // Held by B with rank 4. As plain content the rank is squared, 4 x 4 x 10 = 160; as a tribute
    // it enters once, (4 x 200 / 100) x 2 x 10 x 8 / 10 = 128.
    MakeItem(7, 4, 1);
    // Technology 3: A at level 1 (sum 1), B at level 3 (sum 3).
    pcForce(0)->SetTechnologyLevel(3, 1);
    // Who is demanding decides whose level counts. Demanded, A's level gives 1 + 1 + 2 = 4, and 16
    // / 2 + 1 = 9 makes 900; offered, B's level gives 3 + 1 + 1 = 5, and 25 / 2 + 1 = 13 makes
    // 1,300.
    pcForce(1)->SetTechnologyLevel(3, 3);
    // Prisoner candidates (their abilities are the base values): 50 peaks at exactly 90, 51 at 91;
    // 52 is the spouse of B's ruler, 53 his son, 54 his sworn brother.
    Person(50).Abilities(70, 90, 60, 40);
    // The two candidates stand on either side of the limit. The sum of 50 is 260 and counts
    // plainly, 260 x 2 = 520, while 51 has a sum of only 121 but earns 150 on top, (150 + 121) x 2
    // = 542.
    Person(51).Abilities(91, 10, 10, 10);
    // Officer 20 is B's ruler. The marriage is entered on both records, here and on 52, and the
    // sworn group 20 is shared with 54; the son is tied to him through his own father entry alone.
    Person(20).Mate(0, 52).Sworn(20);
    Person(52).Abilities(10, 10, 10, 10).Mate(0, 20);
    Person(53).Abilities(10, 10, 10, 10).Father(20);
    Person(54).Abilities(10, 10, 10, 10).Sworn(20);
    Person(55).Abilities(10, 10, 10, 10);

    struct Case {
        EForce a, b;
        // The tribute kind and amount are tk and t. They carry the value in the rows whose kind is
        // 14 or 0: with demand 1 the tribute is evaluated, with demand 0 the same tribute comes
        // out as 1.
        int32_t kind, amount, tk, t, demand, expected;
        const char* what;
    };
    // F(x) = x x 8 / 10 for the tribute (A's technology 16 is 0, parameter 359 is 100).
    const Case cases[] = {
        {A, B, 1, 1000, 0, 0, 0, 1000, "gold"},
        {A, B, 1, 1000, 0, 0, 1, 1000, "gold demanded"},
        {A, B, 2, 1000, 0, 0, 0, 500, "food x 5 / 10"},
        {A, B, 3, 7, 0, 0, 0, 160, "item rank 4 squared x 10"},
        {A, B, 3, 400, 0, 0, 0, 1, "no such item"},
        {A, B, 4, 50, 0, 0, 0, 520, "prisoner peaking at 90: no bonus"},
        {A, B, 4, 51, 0, 0, 0, (150 + 121) * 2, "prisoner peaking at 91"},
        {A, B, 4, 52, 0, 0, 0, (200 + 40) * 2, "spouse of b's ruler"},
        {A, B, 4, 53, 0, 0, 1, (200 + 40) * 2, "son of b's ruler"},
        {A, B, 4, 54, 0, 0, 0, (180 + 40) * 2, "sworn brother of b's ruler"},
        {A, B, 4, 55, 0, 0, 0, 40 * 2, "unrelated prisoner"},
        {A, B, 4, 1600, 0, 0, 0, 1, "no such officer"},
        {A, B, 5, 3, 0, 0, 1, (16 / 2 + 1) * 100, "technique demanded: A level 1 + 1 + 2"},
        {A, B, 5, 3, 0, 0, 0, (25 / 2 + 1) * 100, "technique offered: B level 3 + 1 + 1 (B ahead)"},
        {A, B, 5, 30, 0, 0, 0, 1, "no such technology"},
        {A, B, 6, 1000, 0, 0, 0, 300, "soldiers x 3 / 10"},
        {A, B, 7, 12, 0, 0, 0, 1, "secret plan"},
        {A, B, 8, 0, 0, 0, 0, 400, "alliance, equal city counts"},
        {A, C, 8, 0, 0, 0, 0, 390, "alliance with a smaller partner"},
        {C, A, 8, 0, 0, 0, 0, 410, "alliance with a larger partner"},
        {A, B, 12, 0, 0, 0, 0, 200, "alliance extension at 50 %"},
        {A, B, 9, 4, 0, 0, 0, 300, "request"},
        {A, B, 9, 99, 0, 0, 0, 1, "request without a city"},
        {A, B, 10, 0, 0, 0, 0, 200 + 2 * 20, "ceasefire"},
        {A, B, 13, 0, 0, 0, 0, 200 + 2 * 20 * 60 / 100, "ceasefire extension"},
        {A, B, 11, 0, 0, 0, 0, 1, "surrender advice"},
        {A, B, 15, 0, 0, 0, 0, 1, "unknown kind"},
        {A, B, 14, 0, 1, 10000, 0, 1, "tribute offered"},
        {A, B, 0, 0, 1, 10000, 0, 1, "nothing offered"},
        {A, B, 14, 0, 1, 10000, 1, 8000, "gold tribute within the 50 % share"},
        {A, B, 14, 0, 1, 30000, 1, 16000, "gold tribute capped at 20,000"},
        {A, B, 0, 0, 2, 10000, 1, 4000, "food tribute"},
        {A, B, 0, 0, 2, 90000, 1, 8000, "food tribute capped"},
        {A, B, 14, 0, 3, 7, 1, (4 * 200 / 100) * 2 * 10 * 8 / 10, "item tribute: rank not squared"},
        {A, B, 14, 0, 3, 400, 1, 0, "item tribute without an item"},
        {A, B, 14, 0, 4, 50, 1, ((150 + 260) * 50 / 100) * 2 * 8 / 10, "prisoner tribute peaking at 90"},
        {A, B, 14, 0, 4, 1600, 1, 0, "prisoner tribute without an officer"},
        {A, B, 14, 0, 5, 3, 1, (3 + 1) * 100 * 100 / 100 * 8 / 10, "technique tribute"},
        {A, B, 14, 0, 5, 30, 1, 0, "technique tribute without a technology"},
        {A, B, 14, 0, 6, 1000, 1, 1000 * 3 / 10 * 8 / 10, "soldier tribute"},
        {A, B, 14, 0, 6, 5000, 1, 1600 * 3 / 10 * 8 / 10, "soldier tribute capped at 10 % of 16,000"},
        {A, B, 14, 0, 7, 3, 1, 0, "plan tribute"},
        {A, B, 0, 0, 0, 0, 1, 0, "nothing demanded"},
        {kNoForce, B, 1, 1000, 0, 0, 0, 0, "no proposer"},
        {A, kNoForce, 1, 1000, 0, 0, 0, 0, "no partner"},
        {A, static_cast<EForce>(7), 1, 1000, 0, 0, 0, 0, "partner without a ruler"},
    };
    // Tributes are capped first and scaled afterwards. 30,000 gold is held to half of B's 40,000,
    // and 20,000 x 8 / 10 = 16,000; 5,000 soldiers are held to 1,600, and 1,600 x 3 / 10 x 8 / 10
    // = 384. Content that names no record is worth 1 outside a tribute and 0 inside one, and a
    // missing side makes the whole value 0.
    for (const Case& c : cases) {
        EXPECT_EQ(CalcGaikouNaiyouHyoukaValue(c.a, c.b, K(c.kind), c.amount, K(c.tk), c.t, c.demand), c.expected)
            << c.what;
    }
    // The two named forms are the two demand flags.
    EXPECT_EQ(CalcYoukyuuNaiyouHyoukaValue(A, B, K(14), 0, K(1), 10000), 8000);
    EXPECT_EQ(CalcTeijiNaiyouHyoukaValue(A, B, K(14), 0, K(1), 10000), 1);

    // Technology 16 of the proposer raises tributes: (T + 8) / 10.
    pcForce(0)->SetTechnologyLevel(16, 2);
    // Level 2 makes the factor (2 + 8) / 10, so the full 10,000 counts where level 0 left 8,000.
    EXPECT_EQ(CalcYoukyuuNaiyouHyoukaValue(A, B, K(14), 0, K(1), 10000), 10000);
    // A partner without a sovereign district values nothing.
    pcDistrict(1)->SetRuler(static_cast<EPerson>(21));
    // District 1 now belongs to officer 21 while B's sovereign is still 20, so B has no district
    // under its own ruler. This comes last because nothing puts the district back within the test.
    EXPECT_EQ(CalcTeijiNaiyouHyoukaValue(A, B, K(1), 1000, K(0), 0), 0);
}

// ---------------------------------------------------------------------------------------------
// The evaluation difference.

TEST_F(CGaikouEvalTest, EvaluationDifference) {
    // The values y and o are already evaluated, not amounts. The offer is scaled by technology 16
    // to V = o x (T + 8) / 10, D = V - y is what it exceeds the demand by, and the result is D x K
    // / (V + 1), cut off toward zero. A plain of 1 stops there; 0 adds the second step, which
    // parameter 631 steers.
    struct Case {
        int32_t demandKind, y, o, plain, p631, tech16, expected;
        const char* what;
    };
    // In the 200 % row D x K stays 200 x 50 = 10,000, but the divisor grows from 1,201 to 2,202,
    // so 8 falls to 4. With V = 800 and no demand, K is 30 and 800 x 30 / 801 gives 29.
    const Case cases[] = {
        // V = 1200, D = 200, K = 50: 10,000 / 1,201.
        {1, 1000, 1500, 1, 100, 0, 8, "offer outweighs"},
        {1, 1000, 1500, 0, 100, 0, 8, "second step at 100 %: unchanged"},
        {1, 1000, 1500, 0, 199, 0, 8, "199 % is still one whole hundred"},
        {1, 1000, 1500, 0, 99, 0, 50, "below 100 % W = D and R = K"},
        {1, 1000, 1500, 0, 0, 0, 50, "a missing percentage counts as 1"},
        {1, 1000, 1500, 0, 200, 0, 4, "200 %: W = V + 1 + (Y + 1) = 2,202"},
        // V = 400, D = -600: -30,000 / 401.
        {1, 1000, 500, 1, 100, 0, -74, "demand outweighs"},
        {1, 1000, 0, 1, 100, 0, -100, "clamped at -100"},
        {1, 0, 1000000, 1, 100, 0, 49, "nothing demanded of value"},
        {1, 0, 1000000, 0, 50, 0, 50, "K itself"},
        // K = 486 without a demand; R below 1 is raised to 1.
        {0, 0, 0, 1, 100, 0, 1, "no demand, no offer"},
        {0, 5000, 0, 1, 100, 0, 1, "no demand kind: never below 1"},
        {0, 0, 1000, 1, 100, 0, 29, "no demand kind: K = 30"},
        // Technology 16 at 2: V = O.
        {1, 1000, 1500, 1, 100, 2, 16, "technology 16 raises the offer"},
        // V = -1 becomes 1: O = -2 gives (-16 / 10) = -1.
        {1, 0, -2, 1, 100, 0, 25, "V of -1 counts as 1"},
        // 64-bit steps: D x K x 1,000,000 is far beyond 32 bits.
        {1, 0, 2000000000, 1, 100, 0, 49, "large values stay exact"},
    };
    // The fixture is not rebuilt between these rows, so both the percentage and the technology
    // level are written each time; otherwise a row would inherit the settings of the one before.
    for (const Case& c : cases) {
        SetParam(631, c.p631);
        pcForce(0)->SetTechnologyLevel(16, c.tech16);
        EXPECT_EQ(CalcKoushouHyoukachiSa(A, B, K(c.demandKind), c.y, c.o, c.plain), c.expected) << c.what;
    }
    // An offer of 1,000 against nothing would give a positive difference between two present
    // forces, so the 0 comes from the missing side.
    EXPECT_EQ(CalcKoushouHyoukachiSa(kNoForce, B, K(1), 0, 1000, 1), 0);
    EXPECT_EQ(CalcKoushouHyoukachiSa(A, kNoForce, K(1), 0, 1000, 1), 0);
}

// The reverse turns a wanted value back into an amount, for the kinds whose value is proportional
// to the amount. Other kinds leave the caller's amount as it was, so a caller has to start it with
// something meaningful.
TEST_F(CGaikouEvalTest, ReverseValues) {
    struct Case {
        int32_t kind, value, before, expected;
    };
    // Starting from -5 shows whether the amount was written at all, since no row can compute that
    // number.
    const Case cases[] = {
        {1, 700, -5, 700},
        {2, 500, -5, 1000},   // value x 10 / 5
        {6, 300, -5, 1000},   // value x 10 / 3
        {3, 500, -5, -5},     // not an amount-valued kind
        {8, 500, -5, -5},
    };
    // Each row goes through the general form with the demand flag set and through the offering
    // form. Gold, food and soldiers have the same factor in both directions, so both must find the
    // same amount.
    for (const Case& c : cases) {
        int32_t amount = c.before;
        CalcGaikouNaiyouHyoukaValueReverse(A, B, K(c.kind), amount, K(0), 0, 1, c.value);
        EXPECT_EQ(amount, c.expected) << c.kind;
        amount = c.before;
        CalcTeijiNaiyouHyoukaValueReverse(A, B, K(c.kind), amount, K(0), 0, c.value);
        EXPECT_EQ(amount, c.expected) << c.kind;
        // The inverse gives back the value it started from.
        if (c.expected != c.before) {
            // The round trip is exact because the values divide without remainder: 500 x 10 / 5 =
            // 1,000 and 1,000 x 5 / 10 = 500. A value that left a remainder could come back
            // smaller.
            EXPECT_EQ(CalcTeijiNaiyouHyoukaValue(A, B, K(c.kind), amount, K(0), 0), c.value) << c.kind;
        }
    }
    // A factor of 0 leaves the amount as it was.
    SetParam(347, 0);
    SetParam(351, 0);
    // Food divides by parameter 347 and soldiers by parameter 351, so a factor of 0 must be caught
    // before the division. Gold is left out, as its value is the amount itself.
    for (int32_t kind : {2, 6}) {
        int32_t amount = 9;
        CalcGaikouNaiyouHyoukaValueReverse(A, B, K(kind), amount, K(0), 0, 0, 500);
        EXPECT_EQ(amount, 9) << kind;
    }
}

// The search looks for the smallest offer value, not the smallest amount, that lifts the
// difference to the wanted one. Bisection relies on the difference not falling while the offer
// grows, and the kind of the offer sets how far it may look.
TEST_F(CGaikouEvalTest, ReverseDifferenceBisection) {
    SetParam(631, 50);  // R above 0 becomes K = 50: a plain step function of the offer
    struct Case {
        int32_t demandKind, demandValue, offerKind, wanted;
    };
    // The wanted differences lie above, at and below 0, so the search is tried where the offer has
    // to win and where it may stay worth less than the demand.
    const Case cases[] = {
        {1, 1000, 1, 50}, {1, 1000, 1, 1}, {1, 1000, 1, -50}, {1, 5000, 2, 0},
        {1, 100, 3, 50},  {1, 100, 5, -20}, {1, 3000, 6, -10}, {1, 30, 7, 50},
    };
    // The result goes back unchanged as the offer value with plain 0, so the check includes the
    // second step. Reaching the wanted difference is half of the proof; missing it at one less
    // shows that no smaller neighbour would do.
    for (const Case& c : cases) {
        int32_t offer = -1;
        CalcKoushouHyoukachiSaReverse(A, B, K(c.demandKind), c.demandValue, K(c.offerKind), offer, c.wanted);
        // The smallest offer value whose difference reaches the wanted one.
        EXPECT_GE(CalcKoushouHyoukachiSa(A, B, K(c.demandKind), c.demandValue, offer, 0), c.wanted)
            << c.offerKind << " " << offer;
        // A result of 0 is what the search gives when it has no range, and the next check would
        // then try an offer of -1. Stopping here keeps that case apart from a wrong minimum.
        ASSERT_GT(offer, 0) << c.offerKind;
        EXPECT_LT(CalcKoushouHyoukachiSa(A, B, K(c.demandKind), c.demandValue, offer - 1, 0), c.wanted)
            << c.offerKind << " " << offer;
    }
    // A difference beyond reach ends at the kind's upper bound.
    struct Bound {
        int32_t offerKind, bound;
    };
    // The bounds are values too, so the largest amount of a kind is passed through its factor:
    // 10,000,000 food become 5,000,000 and 999,999 soldiers become 299,999.
    const Bound bounds[] = {
        {1, 10'000'000}, {2, 5 * 10'000'000 / 10}, {3, 10 * 10'000}, {4, 3 * 1330 / 10},
        {5, 100 * 13},   {6, 3 * 999'999 / 10},    {7, 1 * 60'000},
    };
    for (const Bound& b : bounds) {
        int32_t offer = -1;
        // A demand kind gives K = 50, and the difference cannot rise above K, so 100 stays out of
        // reach whatever the offer. The search must then end exactly on the bound.
        CalcKoushouHyoukachiSaReverse(A, B, K(1), 1'000'000'000, K(b.offerKind), offer, 100);
        EXPECT_EQ(offer, b.bound) << b.offerKind;
    }
    // No range for other kinds, and a range of 0 (or below) searches nothing.
    for (int32_t kind : {0, 8, 9, 14}) {
        // Starting from -1 makes the expected 0 a written result instead of a variable left alone.
        int32_t offer = -1;
        CalcKoushouHyoukachiSaReverse(A, B, K(1), 100, K(kind), offer, 10);
        EXPECT_EQ(offer, 0) << kind;
    }
    // Parameter 352 is the factor in the range of kind 7, 1 x 60,000 above, so 0 empties that
    // range. The negative parameter 351 further down does the same to kind 6 with a bound below 0.
    SetParam(352, 0);
    int32_t offer = -1;
    CalcKoushouHyoukachiSaReverse(A, B, K(1), 100, K(7), offer, 10);
    EXPECT_EQ(offer, 0);
    SetParam(351, -4);
    offer = -1;
    CalcKoushouHyoukachiSaReverse(A, B, K(1), 100, K(6), offer, 10);
    EXPECT_EQ(offer, 0);
    // A bound that does not fit 32 bits is held to the largest value instead of wrapping.
    SetParam(347, 10000);
    // The bound would be 10,000 x 10,000,000 / 10 = 10,000,000,000, beyond the 2,147,483,647 that
    // fit. Wrapped to 32 bits it could come out small or negative and end the search far too
    // early.
    offer = -1;
    CalcKoushouHyoukachiSaReverse(A, B, K(1), 1'000'000'000, K(2), offer, 100);
    EXPECT_EQ(offer, INT32_MAX);
}

// ---------------------------------------------------------------------------------------------
// Pact tests with their reasons.

struct SPactCase {
    const char* what;
    // Runs on a freshly built map, so a row states just its departure from four hostile forces
    // without missions. As a std::function it can hold lambdas with and without the captured
    // fixture in one table.
    std::function<void()> setup;
    EForce a, b;
    // With 1 the row asks about prolonging a pact that must already exist and be short enough;
    // with 0 it asks about a new one.
    int32_t extension;
    int32_t expected;
    int32_t reason;  // -1: left as it was (primed with 99)
};

TEST_F(CGaikouEvalTest, AllianceAndCeasefireTests) {
    const auto none = [] {};
    // In these rows reason 3 means that the existing pacts stand in the way, 4 that b has no enemy
    // to justify an alliance, 5 that b's own mission aims at a, and 6 that b has given another
    // force a mission against a. A mission aimed at a third force does no harm, so the target
    // city's owner decides.
    const SPactCase alliance[] = {
        {"hostile pair, b fears its neighbour C", none, A, B, 0, 1, -1},
        {"b allied with a third force", [] { Ally(B, C, 5); }, A, B, 0, 0, 3},
        {"already allied: a counts as a third force", [] { Ally(A, B, 5); }, A, B, 0, 0, 3},
        {"extension within parameter 546", [] { Ally(A, B, 3); }, A, B, 1, 1, -1},
        {"extension at exactly parameter 546", [] { Ally(A, B, 6); }, A, B, 1, 1, -1},
        {"extension above parameter 546", [] { Ally(A, B, 7); }, A, B, 1, 0, 3},
        {"extension without an alliance", none, A, B, 1, 0, 3},
        {"extension while b is allied with a third force", [] { Ally(A, B, 3); Ally(B, C, 3); }, A, B, 1, 0, 3},
        {"extension without parameter 546", [this] { Ally(A, B, 3); SetParam(546, 0); }, A, B, 1, 0, 3},
        {"no enemy anywhere", [] { Truce(A, B, 5); Truce(B, C, 5); Truce(B, D, 5); }, A, B, 0, 0, 4},
        {"an enemy beyond a's land", [] { Truce(A, B, 5); Truce(B, C, 5); }, A, B, 0, 1, -1},
        {"neutral pair: a's own truce does not hide the others", [] { Truce(A, B, 5); }, A, B, 0, 1, -1},
        // C borders only B: with B and A in truce with C the search reaches D through them.
        {"enemy found by the movement search", [] { Truce(C, B, 5); Truce(C, A, 5); }, B, C, 0, 1, -1},
        {"search finds no enemy", [] { Truce(C, B, 5); Truce(C, A, 5); Truce(C, D, 5); }, B, C, 0, 0, 4},
        {"a mission given by b against a city of a",
         [] { pcForce(3)->SetMissionClient(B); pcForce(3)->SetMissionCity(static_cast<ECity>(0)); }, A, B, 0, 0, 6},
        {"a mission given by b against a third force",
         [] { pcForce(3)->SetMissionClient(B); pcForce(3)->SetMissionCity(static_cast<ECity>(4)); }, A, B, 0, 1, -1},
        {"b's own mission aims at a", [] { pcForce(1)->SetMissionCity(static_cast<ECity>(1)); }, A, B, 0, 0, 5},
        {"b's own mission aims elsewhere", [] { pcForce(1)->SetMissionCity(static_cast<ECity>(4)); }, A, B, 0, 1, -1},
        {"no proposer", none, kNoForce, B, 0, 1, -1},
        {"no partner", none, A, kNoForce, 1, 1, -1},
    };
    // Pacts and missions stay in the shared game data, so the fixture is taken down and built
    // again before each setup. Without that, an alliance from one row would turn a later one into
    // a refusal.
    for (const SPactCase& c : alliance) {
        TearDown();
        SetUp();
        c.setup();
        // The number 99 is none of the expected reasons. If it is still there afterwards, the test
        // wrote nothing, which is what an agreement and a missing side must both do.
        EGaikouDenyReason reason = static_cast<EGaikouDenyReason>(99);
        EXPECT_EQ(HanteiDoumei(c.a, c.b, reason, c.extension), c.expected) << c.what;
        EXPECT_EQ(reason, c.reason == -1 ? 99 : c.reason) << c.what;
    }
    // The shape is the same as for alliances, with two differences: b's alliance with a third
    // force does not count against a ceasefire, and the limit for an extension is parameter 547,
    // so 4 months pass and 5 do not. An enemy is still required, and allies and forces in truce
    // are not enemies.
    const SPactCase ceasefire[] = {
        {"hostile pair", none, A, B, 0, 1, -1},
        {"an alliance with a third force does not block a ceasefire", [] { Ally(B, C, 5); }, A, B, 0, 1, -1},
        {"extension within parameter 547", [] { Truce(A, B, 4); }, A, B, 1, 1, -1},
        {"extension above parameter 547", [] { Truce(A, B, 5); }, A, B, 1, 0, 3},
        {"extension without a truce", none, A, B, 1, 0, 3},
        {"no enemy", [] { Ally(B, C, 5); Truce(A, B, 3); Ally(B, D, 5); }, A, B, 0, 0, 4},
        {"a mission given by b against a city of a",
         [] { pcForce(2)->SetMissionClient(B); pcForce(2)->SetMissionCity(static_cast<ECity>(1)); }, A, B, 0, 0, 6},
        {"b's own mission aims at a", [] { pcForce(1)->SetMissionCity(static_cast<ECity>(0)); }, A, B, 0, 0, 5},
        {"no partner", none, A, kNoForce, 0, 1, -1},
    };
    // The reset comes before the setup, so what the last alliance row left behind is gone as well.
    for (const SPactCase& c : ceasefire) {
        TearDown();
        SetUp();
        c.setup();
        EGaikouDenyReason reason = static_cast<EGaikouDenyReason>(99);
        EXPECT_EQ(HanteiTeisen(c.a, c.b, reason, c.extension), c.expected) << c.what;
        EXPECT_EQ(reason, c.reason == -1 ? 99 : c.reason) << c.what;
    }
}

TEST_F(CGaikouEvalTest, RequestTest) {
    // B can attack city 4 (C's) from city 3, where two of its officers stand with 12,000 soldiers.
    const auto base = [this] {
        // With 20 and 21 in city 2, these two are the officers B has in city 3. Taking one of them
        // out of service is enough to make the attack impossible, as a row below does.
        Officer(22, 1, 3);
        Officer(23, 1, 3);
        pcCity(3)->SetSoldier(12'000);
        Rebuild();
        // The alliance is part of the base because a request needs one. A row withdraws it by
        // calling Ally with 0 months, which leaves no pact.
        Ally(A, B, 10);
    };
    struct Case {
        const char* what;
        std::function<void()> setup;
        EForce a;
        int32_t city;
        int32_t expected, reason;
    };
    // The order of the checks shows in the food row: it lacks the alliance too, yet the answer is
    // 9 and not 11. Reason 11 covers a missing alliance as well as an attack B cannot make,
    // whether for soldiers, officers, reach or because the city is a's. A missing city or proposer
    // is no refusal and leaves the reason alone.
    const Case cases[] = {
        {"allied partner able to attack", [] {}, A, 4, 1, -1},
        {"9,999 food comes first", [] { pcDistrict(1)->SetFood(9'999); Ally(A, B, 0); }, A, 4, 0, 9},
        {"10,000 food is enough", [] { pcDistrict(1)->SetFood(10'000); }, A, 4, 1, -1},
        {"b works for another force", [] { pcForce(1)->SetMissionClient(D); }, A, 4, 0, 10},
        {"b already works for a", [] { pcForce(1)->SetMissionClient(A); }, A, 4, 1, -1},
        {"no alliance", [] { Ally(A, B, 0); }, A, 4, 0, 11},
        {"truce is not enough", [] { Ally(A, B, 0); Truce(A, B, 9); }, A, 4, 0, 11},
        {"too few soldiers", [] { pcCity(3)->SetSoldier(9'999); }, A, 4, 0, 11},
        {"one officer only", [this] { Person(23).Mibun(kMibunZaiya); Rebuild(); }, A, 4, 0, 11},
        {"a city of a itself", [] {}, A, 1, 0, 11},
        {"a city out of b's reach", [] {}, A, 5, 0, 11},
        {"a mission of b already aims there",
         [] { pcForce(3)->SetMissionClient(B); pcForce(3)->SetMissionCity(static_cast<ECity>(4)); }, A, 4, 0, 5},
        {"a's own mission aims there", [] { pcForce(0)->SetMissionCity(static_cast<ECity>(4)); }, A, 4, 0, 5},
        {"no such city", [] {}, A, 99, 1, -1},
        {"no proposer", [] {}, kNoForce, 4, 1, -1},
    };
    // The row's setup runs after the base, so it can take away what the base has just granted.
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        base();
        c.setup();
        EGaikouDenyReason reason = static_cast<EGaikouDenyReason>(99);
        EXPECT_EQ(HanteiYousei(c.a, B, static_cast<ECity>(c.city), reason), c.expected) << c.what;
        EXPECT_EQ(reason, c.reason == -1 ? 99 : c.reason) << c.what;
    }
}

TEST_F(CGaikouEvalTest, SurrenderAdviceTest) {
    // B: 16,000 soldiers and rating 0, so a needs 80,000 soldiers in its cities facing B (city 1).
    struct Case {
        const char* what;
        std::function<void()> setup;
        int32_t expected, reason;
    };
    // Returns the setup itself, with the numbers captured by value because it runs long after this
    // call has ended. Soldiers and wounded are separate so that the rows can show that both count
    // in full.
    const auto border = [](int32_t soldiers, int32_t wounded) {
        return [soldiers, wounded] {
            pcCity(1)->SetSoldier(soldiers);
            pcCity(1)->SetWoundSoldier(wounded);
        };
    };
    // B's 16,000 soldiers times 5 shares make 80,000, met by 60,000 + 20,000 and missed by one man
    // less. Rated 1 it takes 7 shares, 112,000 = 90,000 + 22,000. With 2,000 soldiers B counts as
    // 5,000, so 25,000 are enough. The row of equal fame is short of soldiers too but gets 12, so
    // fame is tested before strength.
    const Case cases[] = {
        {"exactly enough at the border", border(60'000, 20'000), 1, -1},
        {"one soldier short", border(60'000, 19'999), 0, 13},
        {"equal fame", [] { pcForce(0)->SetFaith(300); }, 0, 12},
        {"b rated 1 needs 7 shares",
         [this, border] { border(60'000, 20'000)(); Person(20).NatureRank(1); }, 0, 13},
        {"b rated 1, 112,000 at the border",
         [this, border] { border(90'000, 22'000)(); Person(20).NatureRank(1); }, 1, -1},
        {"a small b counts as 5,000",
         [border] { border(25'000, 0)(); pcCity(2)->SetSoldier(1'000); pcCity(3)->SetSoldier(1'000); }, 1, -1},
        {"allied", [border] { border(60'000, 20'000)(); Ally(A, B, 3); }, 0, 13},
        {"in truce", [border] { border(60'000, 20'000)(); Truce(A, B, 3); }, 0, 13},
    };
    // Ratings and soldiers changed by one row would shift the threshold of the next, so each row
    // starts from the rebuilt map.
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.setup();
        EGaikouDenyReason reason = static_cast<EGaikouDenyReason>(99);
        EXPECT_EQ(HanteiKankoku(A, B, reason), c.expected) << c.what;
        EXPECT_EQ(reason, c.reason == -1 ? 99 : c.reason) << c.what;
    }
    EGaikouDenyReason reason = GAIKOU_DENY_NONE;
    // As in the pact tests, a missing side on either end counts as no objection.
    EXPECT_EQ(HanteiKankoku(kNoForce, B, reason), 1);
    EXPECT_EQ(HanteiKankoku(A, kNoForce, reason), 1);
}

TEST_F(CGaikouEvalTest, AudienceTest) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        int32_t expected, reason;
    };
    // Unlike the pact tests, an audience that is granted writes reason 0, so the 99 must
    // disappear. The union rows need both halves, one force as the target and the other as a
    // member; being the target alone refuses nobody. The permitted turn binds a player's force and
    // ends on the turn itself, 3 against 3.
    const Case cases[] = {
        {"received: the reason is cleared", [] {}, 1, 0},
        {"b's ruler hates a's ruler", [this] { Person(20).Hate(0, 10); }, 0, 1},
        {"b's ruler hates the envoy", [this] { Person(20).Hate(2, 11); }, 0, 15},
        {"the player before the permitted turn",
         [] { pcForce(0)->SetPlayers(true); pcForce(1)->SetDiplomaPermissionTurn(3); }, 0, 2},
        {"the player on the permitted turn",
         [] { pcForce(0)->SetPlayers(true); pcForce(1)->SetDiplomaPermissionTurn(3); g_GameData.SetCurrentTurn(3); }, 1,
         0},
        {"a computer force is never held back", [] { pcForce(1)->SetDiplomaPermissionTurn(3); }, 1, 0},
        {"a's mission aims at b", [] { pcForce(0)->SetMissionCity(static_cast<ECity>(3)); }, 0, 5},
        {"a mission given by a against b",
         [] { pcForce(3)->SetMissionClient(A); pcForce(3)->SetMissionCity(static_cast<ECity>(2)); }, 0, 6},
        {"a is the union's target, b a member",
         [] { g_GameData.pGetGameBlock()->Set<SGameBlock::kUnionField>(0); pcForce(1)->SetUnionMember(true); }, 0, 7},
        {"b is the union's target, a a member",
         [] { g_GameData.pGetGameBlock()->Set<SGameBlock::kUnionField>(1); pcForce(0)->SetUnionMember(true); }, 0, 8},
        {"union target without membership", [] { g_GameData.pGetGameBlock()->Set<SGameBlock::kUnionField>(1); }, 1, 0},
        {"a without ruler", [] { pcForce(0)->SetSovereign(static_cast<EPerson>(-1)); }, 0, -1},
    };
    // The current turn and the union's target belong to the whole game, not to one force, so they
    // too have to be reset between the rows.
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.setup();
        EGaikouDenyReason reason = static_cast<EGaikouDenyReason>(99);
        // Envoy 11 is A's second officer. He is passed separately from the ruler because b's ruler
        // may hate either one, and the two cases have different reasons.
        EXPECT_EQ(HanteiMenkai(pcForce(0), pcForce(1), static_cast<EPerson>(11), reason), c.expected) << c.what;
        EXPECT_EQ(reason, c.reason == -1 ? 99 : c.reason) << c.what;
    }
    EGaikouDenyReason reason = static_cast<EGaikouDenyReason>(99);
    // A missing force is refused here, where the pact tests answer 1. The reason keeps its 99 in
    // both calls, so a caller cannot read it as an explanation.
    EXPECT_EQ(HanteiMenkai(nullptr, pcForce(1), static_cast<EPerson>(11), reason), 0);
    EXPECT_EQ(HanteiMenkai(pcForce(0), nullptr, static_cast<EPerson>(11), reason), 0);
    EXPECT_EQ(reason, 99);
}

// ---------------------------------------------------------------------------------------------
// Fame deviation, force rating, grade and the envoy's helpers.

TEST_F(CGaikouEvalTest, FameDeviation) {
    // Fame 500, 300, 200, 100: mean 275, mean deviation 125.
    EXPECT_EQ(CalcMeiseiHensachi(A), 68);
    // The deviation is 50 + (fame - mean) x 10 / mean deviation. B stands 25 above the mean, 25 x
    // 10 / 125 = 2; C stands 75 below, which is -6; D stands 175 below, which is -14.
    EXPECT_EQ(CalcMeiseiHensachi(B), 52);
    EXPECT_EQ(CalcMeiseiHensachi(C), 44);
    EXPECT_EQ(CalcMeiseiHensachi(D), 36);
    // A force that does not exist gets the lower limit, whatever the fame of the others.
    EXPECT_EQ(CalcMeiseiHensachi(kNoForce), 25);
    // A force that is not valid is measured with its own fame against the valid ones: without D's
    // ruler the spread is of 500, 300 and 200 (mean 333, mean deviation 111), and D's 100 stands at
    // 30, alone or in a pair.
    const EPerson ruler = pcForce(3)->eGetSovereign();
    pcForce(3)->SetSovereign(static_cast<EPerson>(-1));
    // From (100 - 333) x 10 / 111 = -20.99, cut off toward zero to -20. Rounding to the nearest
    // number would give 29.
    EXPECT_EQ(CalcMeiseiHensachi(D), 30);
    int32_t fameA = 0;
    int32_t fameD = 0;
    CalcMeiseiHensachiPair(A, D, fameA, fameD);
    // A rises above the others at (500 - 333) x 10 / 111 = 15, and D's own 100 does not enter the
    // mean in the pair either.
    EXPECT_EQ(fameA, 65);
    EXPECT_EQ(fameD, 30);
    // D has to be valid again before the next part, which counts on six valid forces.
    pcForce(3)->SetSovereign(ruler);
    // Six forces, one far ahead: +30 is held to 75; one far behind: -30 held to 25.
    for (int32_t f = 4; f < 6; ++f) {
        AddForce(f, 50 + f);
    }
    for (int32_t f = 0; f < 6; ++f) {
        // The mean is 1,000 and the mean deviation (5,000 + 5 x 1,000) / 6 = 1,666, so A stands at
        // 50 + 50,000 / 1,666 = 80 before the limit applies. Four forces could not reach this far,
        // so two more are added.
        pcForce(f)->SetFaith(f == 0 ? 6000 : 0);
    }
    EXPECT_EQ(CalcMeiseiHensachi(A), 75);
    for (int32_t f = 0; f < 6; ++f) {
        pcForce(f)->SetFaith(f == 0 ? 0 : 6000);
    }
    EXPECT_EQ(CalcMeiseiHensachi(A), 25);
    // Equal fame: no spread gives 50; so does a single valid force.
    for (int32_t f = 0; f < 6; ++f) {
        // With all fame equal the mean deviation is 0 and cannot be a divisor; 50, the middle, is
        // the answer in its place.
        pcForce(f)->SetFaith(100);
    }
    EXPECT_EQ(CalcMeiseiHensachi(A), 50);
    for (int32_t f = 1; f < 6; ++f) {
        pcForce(f)->SetSovereign(static_cast<EPerson>(-1));
    }
    // Alone, A is its own mean, so its fame cannot matter.
    pcForce(0)->SetFaith(900);
    EXPECT_EQ(CalcMeiseiHensachi(A), 50);
    // No valid force at all.
    pcForce(0)->SetSovereign(static_cast<EPerson>(-1));
    // With no valid force left there is nothing to measure against, and the result is 0, below the
    // limits of 25 and 75 that hold elsewhere. It also differs from the 25 a missing force gets
    // while others are valid.
    EXPECT_EQ(CalcMeiseiHensachi(A), 0);
}

// The deviations of two forces from one measure are the two measured alone, over tables of up to
// eight forces with fame at random (ties and a lone force among them), a missing slot and an empty one.
TEST_F(CGaikouEvalTest, FameDeviationsOfAPairAreTheDeviationsAlone) {
    testsupport::CCaseDraw next(3);
    for (int32_t f = 4; f < 8; ++f) {
        AddForce(f, 50 + f);
    }
    for (int32_t trial = 0; trial < 40; ++trial) {
        for (int32_t f = 0; f < 8; ++f) {
            // About one slot in four loses its ruler and drops out of the mean. The rulers drawn
            // back in are the officers the forces were set up with, 10, 20, 30, 40 and then 54 to
            // 57, so a refilled slot is valid again.
            pcForce(f)->SetSovereign(static_cast<EPerson>(next(4) == 0 ? -1 : (f < 4 ? 10 * (f + 1) : 50 + f)));
            // Five possible values for eight forces make ties common, and now and then all valid
            // forces share one fame.
            pcForce(f)->SetFaith(100 * next(5));
        }
        // The range runs one past the forces at both ends, -1 for no force and 8 for a slot never
        // filled. Both orders of a pair occur, and so does a force paired with itself.
        for (int32_t a = -1; a < 9; ++a) {
            for (int32_t b = -1; b < 9; ++b) {
                SCOPED_TRACE(testing::Message() << "trial " << trial << " forces " << a << ", " << b);
                // No deviation can be -7, so an output the pair function forgot to write cannot
                // pass for a result.
                int32_t fameA = -7;
                int32_t fameB = -7;
                CalcMeiseiHensachiPair(static_cast<EForce>(a), static_cast<EForce>(b), fameA, fameB);
                EXPECT_EQ(fameA, CalcMeiseiHensachi(static_cast<EForce>(a)));
                EXPECT_EQ(fameB, CalcMeiseiHensachi(static_cast<EForce>(b)));
            }
        }
    }
}

// The rating is the highest of several parts: the ruler's natural rank, that of the first serving
// officer of rank 3 in the force, and 3 for a player's force or when fewer than three forces are
// valid. A force without a valid ruler is rated 0 before any of these is looked at.
TEST_F(CGaikouEvalTest, ForceRating) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        EForce f;
        int32_t expected;
    };
    // The row with ranks 1 and 3 shows that the first holder hides a later and better one: 12
    // would give 3, but 11 comes first and gives 1. A holder with -2 does not pull the ruler's 3
    // down, since the highest part wins.
    const Case cases[] = {
        {"ruler of natural rank 0", [] {}, A, 0},
        {"ruler of natural rank 2", [this] { Person(10).NatureRank(2); }, A, 2},
        {"officer of rank 3", [this] { Person(11).Rank(3).NatureRank(3); }, A, 3},
        {"officer above the ruler",
         [this] {
             Person(10).NatureRank(2);
             Person(11).Rank(3).NatureRank(3);
         },
         A, 3},
        {"ruler above the officer",
         [this] {
             Person(10).NatureRank(2);
             Person(11).Rank(3).NatureRank(1);
         },
         A, 2},
        {"the first holder of rank 3 counts",
         [this] {
             Person(11).Rank(3).NatureRank(1);
             Officer(12, 0, 0).Rank(3).NatureRank(3);
         },
         A, 1},
        {"a holder who is not serving", [this] { Person(11).Rank(3).NatureRank(3).Mibun(kMibunHoryo); }, A, 0},
        {"a holder of another force", [this] { Person(21).Rank(3).NatureRank(3); }, A, 0},
        {"another rank", [this] { Person(11).Rank(4).NatureRank(3); }, A, 0},
        {"ruler of the highest rank above the first holder",
         [this] {
             Person(10).NatureRank(3);
             Person(11).Rank(3).NatureRank(-2);
         },
         A, 3},
        {"the player's force", [] { pcForce(0)->SetPlayers(true); }, A, 3},
        {"the player's force with a holder below the highest rank",
         [this] {
             pcForce(0)->SetPlayers(true);
             Person(11).Rank(3).NatureRank(1);
         },
         A, 3},
        {"fewer than three forces",
         [] {
             pcForce(2)->SetSovereign(static_cast<EPerson>(-1));
             pcForce(3)->SetSovereign(static_cast<EPerson>(-1));
         },
         A, 3},
        {"three forces", [] { pcForce(3)->SetSovereign(static_cast<EPerson>(-1)); }, A, 0},
        {"no ruler", [] { pcForce(0)->SetSovereign(static_cast<EPerson>(-1)); }, A, 0},
        {"no force", [] {}, kNoForce, 0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.setup();
        EXPECT_EQ(HanteiSeiryokuKakudsuke(c.f), c.expected) << c.what;
        // The test of a level gives what the rating gives, whichever part reaches it.
        for (int32_t level = -1; level <= 4; ++level) {
            // The ratings here run from 0 to 3, so level -1 must be met and level 4 must fail.
            // Asking for a level can stop at the first part that reaches it, which is why it is
            // compared with the full rating for each row.
            EXPECT_EQ(IsSeiryokuKakudsukeAtLeast(c.f, level), c.expected >= level) << c.what << ", level " << level;
        }
    }
}

// The rating read from the officers' records is what a plain walk over the officers' handles gives:
// the first serving holder of rank 3 of the force counts with his natural rank. Over many drawn
// officers of every rank, status (the values beside rank 3 and serving among them), district and
// natural rank, one officer changed at a time.
TEST_F(CGaikouEvalTest, ForceRatingAsThePlainWalkOverTheOfficers) {
    using realm_lookup::pcValidForce;
    // States the rule in its slowest and plainest form, on purpose without sharing the search of
    // the tested function. When the rule changes, both have to change.
    const auto plainRating = [](EForce f) {
        const CForce* force = pcValidForce(f);
        const CPerson* ruler = force != nullptr ? pcPerson(static_cast<int32_t>(force->eGetSovereign())) : nullptr;
        // Comes first, so that neither the player's flag nor a small number of forces can raise a
        // force without a valid ruler above 0.
        if (ruler == nullptr || !ruler->IsDataValid()) {
            return 0;
        }
        int32_t valid = 0;
        for (int32_t g = 0; g < CForce::kForceNum; ++g) {
            valid += pcValidForce(static_cast<EForce>(g)) != nullptr ? 1 : 0;
        }
        int32_t officer = 0;
        for (int32_t p = 0; p < CPerson::kSearchPersonNum; ++p) {
            const CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
            if (person != nullptr && person->eGetRank() == 3 && person->eGetMibun() == kMibunGeneki &&
                person->eGetForce() == f) {
                // The walk ends with the first match even if his natural rank is low or negative;
                // searching on for a better holder would give a different rating.
                officer = person->nGetNatureRank();
                break;
            }
        }
        // The officer part stays 0 when nobody matches, and the two conditions give 0 when they
        // fail. A ruler of natural rank -4 therefore still leaves the rating at 0 and not below.
        return std::max({ruler->nGetNatureRank(), valid < 3 ? 3 : 0, force->IsPlayers() ? 3 : 0, officer});
    };
    testsupport::CCaseDraw next(11);
    // The 3 stands twice so that holders turn up often. The numbers 35, 67 and -125 agree with 3
    // in their low five bits, so a comparison that read just part of the field would take them for
    // rank 3.
    const int32_t ranks[] = {3, 3, 2, 4, 0, -1, 7, 35, 67, -125};
    const int32_t statuses[] = {kMibunGeneki, kMibunGeneki, kMibunZaiya, kMibunHoryo, 2, 4, -1, 7, -8};
    for (int32_t step = 0; step < 400; ++step) {
        // Four draws in five fall on officers below 60, among them the map's own, so the first
        // holder keeps changing. The rest go anywhere in the searched range and reach its far end.
        const int32_t p = next(5) == 0 ? next(CPerson::kSearchPersonNum) : next(60);
        // The fields are written straight into the record and nothing is rebuilt between the
        // steps, so the rating must see a change at once.
        SPersonSaveData* r = g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p));
        r->Set<SPersonSaveData::kRank>(ranks[next(10)]);
        r->Set<SPersonSaveData::kMibun>(statuses[next(9)]);
        if (next(3) == 0) {
            // Gives -1 to 4: no district, one of the four on the map, or number 4, which the map
            // does not have. In the other steps the officer keeps his place.
            r->Set<SPersonSaveData::kDistrict>(next(6) - 1);
        }
        r->Set<SPersonSaveData::kNatureRank>(next(8) - 4);
        if (next(40) == 0) {
            // Kept rare because a player's force is rated at least 3, which would hide most
            // differences in the officer part.
            pcForce(next(4))->SetPlayers(next(2) == 0);
        }
        for (int32_t f = -1; f < 5; ++f) {
            SCOPED_TRACE(testing::Message() << "step " << step << " force " << f);
            const int32_t plain = plainRating(static_cast<EForce>(f));
            // The changes pile up from step to step, so the test stops at the first mismatch,
            // whose step and force the trace names; later ones would mostly repeat it.
            ASSERT_EQ(HanteiSeiryokuKakudsuke(static_cast<EForce>(f)), plain);
            for (int32_t level = -1; level <= 4; ++level) {
                ASSERT_EQ(IsSeiryokuKakudsukeAtLeast(static_cast<EForce>(f), level), plain >= level) << level;
            }
        }
    }
}

TEST_F(CGaikouEvalTest, ProspectGradeAndEnvoyHelpers) {
    const int32_t grades[][2] = {
        {-1, 0}, {0, 0}, {-5, 1}, {1, 1}, {19, 1}, {20, 2}, {39, 2}, {40, 3}, {59, 3},
        {60, 4}, {79, 4}, {80, 5}, {99, 5}, {100, 6}, {150, 6},
    };
    // Grade 0 is for a rate of 0 and for exactly -1, the answer of a refused estimate; another
    // negative such as -5 falls into the lowest grade of a real chance. Above that a grade begins
    // at each multiple of 20, and 100 and more share grade 6.
    for (const auto& g : grades) {
        EXPECT_EQ(eGetSeikouMikomi(g[0]), g[1]) << g[0];
    }
    EXPECT_EQ(CalcSaidaiKousyouCount(nullptr), 0);
    // One negotiation is the base for an officer, skill 9 adds the second, and no officer means
    // none.
    EXPECT_EQ(CalcSaidaiKousyouCount(pcPerson(11)), 1);
    Person(11).Skill(9, 1);
    EXPECT_EQ(CalcSaidaiKousyouCount(pcPerson(11)), 2);
    // Eloquence: parameter 544 below 1, else value x 150 / 100, at least 1.
    const int32_t bonus[][2] = {{-5, 3}, {0, 3}, {1, 1}, {2, 3}, {10, 15}};
    // Cut off after the multiplication: 1 x 150 / 100 stays 1, 2 gives 3 and 10 gives 15. Values
    // of 0 and below do not go through the percentage but take the 3 of parameter 544.
    for (const auto& b : bonus) {
        EXPECT_EQ(nGetBenzetsuBonus(b[0]), b[1]) << b[0];
    }
    SetParam(543, 50);
    // 1 x 50 / 100 would be 0, so the least bonus of 1 applies; 9 x 50 / 100 is cut to 4.
    EXPECT_EQ(nGetBenzetsuBonus(1), 1);
    EXPECT_EQ(nGetBenzetsuBonus(9), 4);
}

TEST_F(CGaikouEvalTest, ForceItemsAndReinforcementTargets) {
    MakeItem(9, 1, 0);
    MakeItem(7, 1, 1);
    MakeItem(3, 1, 1);
    EItem items[kForceItemMax];
    // The list comes in the order of the item numbers, not in the order the items were made: 3
    // before 7. A stop on a wrong count keeps the next lines from reading entries that were not
    // filled.
    ASSERT_EQ(GatherForceItem(B, items), 2);
    EXPECT_EQ(items[0], 3);
    EXPECT_EQ(items[1], 7);
    EXPECT_EQ(GatherForceItem(A, items), 1);
    EXPECT_EQ(GatherForceItem(D, items), 0);

    // A attacks 5 (from 0) and 2 (from 1); C attacks 3; both reach city 3 once 1 meets 3. City 6,
    // reached by both, has no owner.
    Link(1, 3);
    Link(1, 6);
    Link(4, 6);
    Rebuild();
    ECity cities[CCity::kCityNum];
    // With the new roads A can reach 2, 3, 5 and 6, and C can reach 3 and 6. Both share 3 and 6,
    // and of these only 3 has an owner to attack.
    ASSERT_EQ(GatherCityEngunShutsugeki(A, C, cities), 1);
    EXPECT_EQ(cities[0], 3);
    // A city that A's own mission already aims at is no longer offered as a target for
    // reinforcements.
    pcForce(0)->SetMissionCity(static_cast<ECity>(3));
    EXPECT_EQ(GatherCityEngunShutsugeki(A, C, cities), 0);
    // The mission is lifted again, so that the two zeros below come from the missing force and not
    // from the mission.
    pcForce(0)->SetMissionCity(static_cast<ECity>(-1));
    EXPECT_EQ(GatherCityEngunShutsugeki(A, kNoForce, cities), 0);
    EXPECT_EQ(GatherCityEngunShutsugeki(kNoForce, C, cities), 0);
}

TEST_F(CGaikouEvalTest, ReceivableLists) {
    EHisaku plans[kReceiveHisakuMax];
    CForce* b = pcForce(1);
    EXPECT_EQ(nGatherReceiveHisaku(plans, nullptr), 0);
    // With nothing held and nothing in development, all 60 plans can be received.
    EXPECT_EQ(nGatherReceiveHisaku(plans, b), 60);
    b->SetHisaku(0, static_cast<EHisaku>(5));
    b->SetHisaku(1, static_cast<EHisaku>(9));
    ASSERT_EQ(nGatherReceiveHisaku(plans, b), 58);
    EXPECT_EQ(std::count(plans, plans + 58, 5) + std::count(plans, plans + 58, 9), 0);
    // One free slot while a plan is in development: nothing.
    SActionUnitSaveData* unit = g_GameData.cGetActionUnitElement()->pGetRecord(4);
    unit->Set<SActionUnitSaveData::kCommand>(5);
    // This record stands for the development of plan 12. B sees it once its number is entered as
    // the force's plan unit, and from then on it occupies a slot: 2 held and 1 in development fill
    // all three.
    unit->Set<SActionUnitSaveData::kTarget>(12);
    b->SetHisakuUnit(static_cast<EActionUnit>(4));
    EXPECT_EQ(nGatherReceiveHisaku(plans, b), 0);
    // Two free slots: every plan not held except the one in development.
    b->SetHisaku(1, static_cast<EHisaku>(-1));
    // B now holds plan 5 and develops 12, so 60 - 2 = 58 remain.
    ASSERT_EQ(nGatherReceiveHisaku(plans, b), 58);
    EXPECT_EQ(std::count(plans, plans + 58, 12) + std::count(plans, plans + 58, 5), 0);
    // All three slots are filled and the development is cleared afterwards, so the empty list is
    // due to the held plans alone.
    for (uint32_t i = 0; i < 3; ++i) {
        b->SetHisaku(i, static_cast<EHisaku>(i));
    }
    b->SetHisakuUnit(static_cast<EActionUnit>(-1));
    EXPECT_EQ(nGatherReceiveHisaku(plans, b), 0);

    ETechnology techs[kReceiveTechnologyMax];
    EXPECT_EQ(nGatherReceiveTechnology(techs, nullptr), 0);
    EXPECT_EQ(nGatherReceiveTechnology(techs, b), 0);  // every maximum is 0
    for (int32_t t = 0; t < 25; ++t) {
        // Levels are raised for 25 technologies although the list ends at 21. The last three show
        // that a number beyond the receivable ones stays out even when B could still advance in
        // it.
        b->SetMaxTechnologyLevel(t, 3);
    }
    b->SetTechnologyLevel(2, 3);  // at its maximum
    SActionUnitSaveData* research = g_GameData.cGetActionUnitElement()->pGetRecord(6);
    research->Set<SActionUnitSaveData::kCommand>(6);
    research->Set<SActionUnitSaveData::kTarget>(4);
    b->SetTechnologyUnit(static_cast<EActionUnit>(6));  // studying 4
    // Of the 22 candidates, 2 has reached its maximum and 4 is already being studied, which leaves
    // 20.
    ASSERT_EQ(nGatherReceiveTechnology(techs, b), 20);  // 0..21 without 2 and 4
    EXPECT_EQ(std::count(techs, techs + 20, 2) + std::count(techs, techs + 20, 4), 0);
    // The last entry is the highest receivable number, so the list is in ascending order and
    // nothing from 22 on has slipped in.
    EXPECT_EQ(techs[19], 21);
}

// ---------------------------------------------------------------------------------------------
// Success rates, judgement and estimates.

class CGaikouRateTest : public CGaikouEvalTest {
protected:
    static constexpr EPerson kEnvoy = static_cast<EPerson>(11);
    // The extra values come after the base setup, which clears the items and sets the parameters.
    // The loops below call this version when they rebuild, so the item and both limits return for
    // each row.
    void SetUp() override {
        CGaikouEvalTest::SetUp();
        MakeItem(7, 20, 0);    // A's item: 20 x 20 x 10 = 4,000
        // The 60,000 are the limit of 100,000 less the 40,000 gold B already has. A row below sets
        // the limit to 41,000, and just 1,000 of an offered 3,000 then count.
        SetParam(367, 100'000);  // B takes in up to 60,000 gold
        SetParam(369, 50);       // B gives half its gold
    }
};

// Demand 1,000 gold for item 7: the envoy's politics 50 gives talk -15, fame (68 - 52) / 2 = 8,
// difference 2,200 x 50 / 3,201 = 34, friendship 50 gives 0: 27.
TEST_F(CGaikouRateTest, SuccessRateTable) {
    // The sums in the table are built on talk -15, which holds for politics 50. If the base map
    // changed, this stops the test before many rows fail for one cause.
    ASSERT_EQ(nGetGaikouSeiji(pcPerson(11)), 50);
    struct Case {
        const char* what;
        std::function<void()> setup;
        int32_t demandKind, demandAmount, offerKind, offerAmount;
        int32_t expected;
    };
    // The base sum is -15 + 8 + 34 = 27, where 34 comes from 4,000 x 8 / 10 = 3,200 less the
    // demand of 1,000. Most rows add or take one part. Technology 21 at level 5 lifts A's fame
    // from 68 to 85, (85 - 52) / 2 = 16 in place of 8. A gift is certain, even one B has no use
    // for, while the same plan in exchange for gold gives 0.
    const Case cases[] = {
        {"hostile pair", [] {}, 1, 1000, 3, 7, 27},
        {"allied pair", [] { Ally(A, B, 5); }, 1, 1000, 3, 7, 27 + 9},
        {"pair in truce", [] { Truce(A, B, 5); }, 1, 1000, 3, 7, 27 + 5},
        {"both in the union",
         [] {
             pcForce(0)->SetUnionMember(true);
             pcForce(1)->SetUnionMember(true);
         },
         1, 1000, 3, 7, 27 + 7},
        {"only a in the union", [] { pcForce(0)->SetUnionMember(true); }, 1, 1000, 3, 7, 27},
        {"friendship 90", [] { pcForce(1)->SetFriendship(0, 90); }, 1, 1000, 3, 7, 27 + 20},
        {"friendship 0", [] { pcForce(1)->SetFriendship(0, 0); }, 1, 1000, 3, 7, 27 - 25},
        {"b is the player", [] { pcForce(1)->SetPlayers(true); }, 1, 1000, 3, 7, 27 + 25},
        {"rulers 30 apart", [this] { Person(20).Affinity(30); }, 1, 1000, 3, 7, 27 - 15},
        {"technology 21 of a", [] { pcForce(0)->SetTechnologyLevel(21, 5); }, 1, 1000, 3, 7, 27 + 8},
        {"eloquent envoy", [this] { Person(11).Abilities(50, 50, 50, 80); }, 1, 1000, 3, 7, 27 + 64 - 25},
        {"clamped at 100",
         [this] {
             pcForce(1)->SetPlayers(true);
             Ally(A, B, 5);
             Person(11).Abilities(50, 50, 50, 100);
         },
         0 + 1, 10, 3, 7, 100},
        {"clamped at 0", [] { pcForce(1)->SetFriendship(0, 0); }, 1, 30000, 3, 7, 0},
        // Food for gold: 500 against 2,400 gives 1,900 x 50 / 2,401 = 39.
        {"gold offer within what b takes", [] {}, 2, 1000, 1, 3000, -15 + 8 + 39},
        {"gold offer capped at 1,000", [this] { SetParam(367, 41'000); }, 2, 1000, 1, 3000, -15 + 8 + 18},
        {"a gift", [] {}, 0, 0, 1, 10, 100},
        {"a gift of a plan b holds", [] { pcForce(1)->SetHisaku(0, static_cast<EHisaku>(5)); }, 0, 0, 7, 5, 100},
        {"nothing for nothing", [] {}, 0, 0, 0, 0, 0},
        {"a plan b holds", [] { pcForce(1)->SetHisaku(0, static_cast<EHisaku>(5)); }, 1, 10, 7, 5, 0},
        {"a plan number out of range", [] {}, 1, 10, 7, 60, 0},
        {"a technology b has at its maximum", [] {}, 1, 10, 5, 3, 0},
        {"a technology b can receive", [] { pcForce(1)->SetMaxTechnologyLevel(3, 2); }, 1, 10, 5, 3, -1},
        {"a technology number out of range", [] { pcForce(1)->SetMaxTechnologyLevel(3, 2); }, 1, 10, 5, 22, 0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.setup();
        const int32_t rate = CalcKoushouSeihiRate(A, B, kEnvoy, K(c.demandKind), c.demandAmount, K(c.offerKind),
                                                  c.offerAmount, nullptr, nullptr);
        // An expected -1 stands for any chance above 0: the row is about the technology being
        // accepted, not about its exact rate.
        if (c.expected >= 0) {
            EXPECT_EQ(rate, c.expected) << c.what;
        } else {
            EXPECT_GT(rate, 0) << c.what;
        }
    }
}

TEST_F(CGaikouRateTest, FameOverridesAndMissingRecords) {
    const int32_t fameA = 80;
    const int32_t fameB = 30;
    // The given fames replace the calculated deviations, so the part becomes (80 - 30) / 2 = 25
    // where 68 and 52 gave 8. A caller that already has both can pass them in.
    EXPECT_EQ(CalcKoushouSeihiRate(A, B, kEnvoy, K(1), 1000, K(3), 7, &fameA, &fameB), -15 + 25 + 34);
    // Fame plus four times technology 21 is held to 85.
    pcForce(0)->SetTechnologyLevel(21, 5);
    // 80 + 4 x 5 = 100 is held to 85, and (85 - 30) / 2 = 27.
    EXPECT_EQ(CalcKoushouSeihiRate(A, B, kEnvoy, K(1), 1000, K(3), 7, &fameA, &fameB), -15 + 27 + 34);
    // The gift of 10 gold would be certain with all records present, so each 0 here is due to the
    // one that is missing.
    EXPECT_EQ(CalcKoushouSeihiRate(A, B, static_cast<EPerson>(-1), K(0), 0, K(1), 10, nullptr, nullptr), 0);
    EXPECT_EQ(CalcKoushouSeihiRate(kNoForce, B, kEnvoy, K(0), 0, K(1), 10, nullptr, nullptr), 0);
    EXPECT_EQ(CalcKoushouSeihiRate(A, kNoForce, kEnvoy, K(0), 0, K(1), 10, nullptr, nullptr), 0);
}

TEST_F(CGaikouRateTest, JudgementFollowsTheRate) {
    // Forty keys give many rolls for the same proposal. A certain gift must succeed and an empty
    // proposal must fail for each of them, which a lucky roll or two could not show.
    for (int32_t key = 0; key < 40; ++key) {
        EXPECT_EQ(HanteiKoushou(A, B, kEnvoy, K(0), 0, K(1), 10, key, nullptr, nullptr), 1) << key;
        EXPECT_EQ(HanteiKoushou(A, B, kEnvoy, K(0), 0, K(0), 0, key, nullptr, nullptr), 0) << key;
        // The expected result repeats the roll with the same key, envoy and partner. The
        // comparison is strict, so a roll equal to the rate fails.
        const int32_t expected = 27 > RandI(99, key, kEnvoy, B, 0) ? 1 : 0;
        EXPECT_EQ(HanteiKoushou(A, B, kEnvoy, K(1), 1000, K(3), 7, key, nullptr, nullptr), expected) << key;
    }
}

TEST_F(CGaikouRateTest, SurrenderAdviceRate) {
    // Politics 50, affinity band 0, fame 68 - 52, natural rank 0: 50 + 16 - 2 = 64.
    struct Case {
        const char* what;
        std::function<void()> setup;
        EPerson envoy;
        EForce b;
        int32_t expected;
    };
    // The sum is never returned; it is compared with parameter 445, and the rate is either 100 or
    // 0. The comparison is strict, which the rows at 63 and 64 pin down. A ruler of natural rank 3
    // brings the sum to 34, below the 40. Missing records give 0.
    const Case cases[] = {
        {"64 above 40", [] {}, kEnvoy, B, 100},
        {"64 is not above 64", [this] { SetParam(445, 64); }, kEnvoy, B, 0},
        {"64 above 63", [this] { SetParam(445, 63); }, kEnvoy, B, 100},
        {"natural rank 3: 64 - 32 + 2", [this] { Person(20).NatureRank(3); }, kEnvoy, B, 0},
        {"an envoy without a force", [this] { Person(11).District(-1); }, kEnvoy, B, 0},
        {"no envoy", [] {}, static_cast<EPerson>(-1), B, 0},
        {"no partner", [] {}, kEnvoy, kNoForce, 0},
        {"a partner without ruler", [] { pcForce(1)->SetSovereign(static_cast<EPerson>(-1)); }, kEnvoy, B, 0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.setup();
        EXPECT_EQ(CalcKankokuSeihiRate(c.envoy, c.b), c.expected) << c.what;
    }
}

TEST_F(CGaikouRateTest, OutrightRefusal) {
    // B gives up to half its 40,000 gold; it holds item 8 and prisoner 12 of A.
    MakeItem(8, 5, 1);
    SetParam(1176, 50);
    // The prisoner belongs to A but sits in B's city 2, which is what makes him something B can
    // hand over.
    Officer(12, 0, 2).Mibun(kMibunHoryo);
    Rebuild();
    struct Case {
        const char* what;
        int32_t kind, amount, possible, reason;
    };
    // Half of B's 40,000 gold is 20,000, so one more is refused. Reason 14 stands for goods B does
    // not have or will not give, while pacts, requests and surrender advice hand on the reasons of
    // their own tests: 3, 11 and 13. A tribute and an empty demand cannot be refused at this
    // stage.
    const Case cases[] = {
        {"gold within the consent", 1, 20000, 1, -1},
        {"gold beyond it", 1, 20001, 0, 14},
        {"an item b gives", 3, 8, 1, -1},
        {"an item b does not hold", 3, 7, 0, 14},
        {"a prisoner b holds", 4, 12, 1, -1},
        {"an officer b does not hold", 4, 13, 0, 14},
        {"a plan b cannot develop", 7, 5, 0, 14},
        {"a technology b does not have", 5, 3, 0, 14},
        {"alliance: the alliance test", 8, 0, 1, -1},
        {"ceasefire extension without truce", 13, 0, 0, 3},
        {"alliance extension without alliance", 12, 0, 0, 3},
        {"request: 16,000 soldiers but no alliance", 9, 4, 0, 11},
        {"surrender advice: a is weak", 11, 0, 0, 13},
        {"a tribute", 14, 0, 1, -1},
        {"nothing", 0, 0, 1, -1},
    };
    for (const Case& c : cases) {
        // The result is an output, so it starts at a number that is neither yes nor no.
        int32_t possible = -7;
        EGaikouDenyReason reason = static_cast<EGaikouDenyReason>(99);
        DecideZettaiHiseiritsu(pcForce(0), pcForce(1), K(c.kind), c.amount, possible, reason);
        EXPECT_EQ(possible, c.possible) << c.what;
        EXPECT_EQ(reason, c.reason == -1 ? 99 : c.reason) << c.what;
    }
}

TEST_F(CGaikouRateTest, EstimatesAgreeWithTheEvaluation) {
    EGaikouDenyReason reason = static_cast<EGaikouDenyReason>(99);
    CForce* a = pcForce(0);
    CForce* b = pcForce(1);
    CPerson* envoy = pcPerson(11);
    // The full estimate is the success rate while the reference content outweighs the offer ...
    const int32_t rate = CalcKoushouSeihiRate(A, B, kEnvoy, K(1), 1000, K(3), 7, nullptr, nullptr);
    // The full estimate is compared with this rate, so its number is fixed first; if both were
    // wrong in the same way, the comparison alone would not show it.
    EXPECT_EQ(rate, 27);
    // The three kinds come first, for the demand, the reference and the offer, and then their
    // amounts in the same order. The offered item is worth 4,000, below the reference of 5,000
    // gold, so the rate decides.
    EXPECT_EQ(nCheckSeikouMikomi(SEIKOU_MIKOMI_TYPE_FULL, a, b, envoy, K(1), K(1), K(3), 1000, 5000, 7, nullptr,
                                 nullptr, 0, reason),
              rate);
    EXPECT_EQ(reason, 0);
    // ... and certain once the offer is worth the reference.
    EXPECT_EQ(nCheckSeikouMikomi(SEIKOU_MIKOMI_TYPE_FULL, a, b, envoy, K(1), K(1), K(3), 1000, 4000, 7, nullptr,
                                 nullptr, 0, reason),
              100);
    // Refused outright: the caller's reason is written.
    EXPECT_EQ(nCheckSeikouMikomi(SEIKOU_MIKOMI_TYPE_FULL, a, b, envoy, K(1), K(1), K(3), 25000, 5000, 7, nullptr,
                                 nullptr, 0, reason),
              -1);
    // 25,000 gold are more than the half B gives, so the outright refusal comes before any rate,
    // and its reason replaces the 0 of the earlier estimates.
    EXPECT_EQ(reason, 14);
    // Like for like is no trade, two items are.
    MakeItem(8, 5, 1);
    SetParam(1176, 50);
    const int32_t same[][2] = {{1, -1}, {7, -1}, {3, 100}};
    for (const auto& k : same) {
        // For items the amount is the item's number: B's 8 is demanded and A's 7 offered, so each
        // side owns what it gives. For gold and plans both sides name the same 100.
        const int32_t demandAmount = k[0] == 3 ? 8 : 100;
        const int32_t offerAmount = k[0] == 3 ? 7 : 100;
        // Whether the trade is refused is all that matters here, so any other result is folded
        // into 100 before the comparison.
        EXPECT_EQ(nCheckSeikouMikomi(SEIKOU_MIKOMI_TYPE_FULL, a, b, envoy, K(k[0]), K(0), K(k[0]), demandAmount, 0,
                                     offerAmount, nullptr, nullptr, 0, reason) == -1
                      ? -1
                      : 100,
                  k[1])
            << k[0];
    }
    // Surrender advice goes by its own rate.
    pcCity(1)->SetSoldier(80'000);
    // With 80,000 soldiers A has exactly 5 times B's 16,000 and passes the advice test; without
    // them the estimate would be a refusal and never reach the rate.
    EXPECT_EQ(nCheckSeikouMikomi(SEIKOU_MIKOMI_TYPE_FULL, a, b, envoy, K(11), K(0), K(0), 0, 0, 0, nullptr, nullptr, 0,
                                 reason),
              CalcKankokuSeihiRate(kEnvoy, B));
    // The refusal check alone, with a local reason.
    reason = static_cast<EGaikouDenyReason>(99);
    EXPECT_EQ(nCheckSeikouMikomi(SEIKOU_MIKOMI_TYPE_REFUSAL, a, b, envoy, K(1), K(0), K(0), 25000, 0, 0, nullptr,
                                 nullptr, 0, reason),
              -1);
    // The refusal is known from the -1 alone. Its reason stays inside, and the caller's 99 is
    // replaced by 0, so a caller who needs the reason must ask for the full estimate.
    EXPECT_EQ(reason, 0);
    EXPECT_EQ(nCheckSeikouMikomi(SEIKOU_MIKOMI_TYPE_REFUSAL, a, b, envoy, K(1), K(0), K(0), 100, 0, 0, nullptr,
                                 nullptr, 0, reason),
              100);
    EXPECT_EQ(nCheckSeikouMikomi(static_cast<ESeikouMikomiType>(3), a, b, envoy, K(1), K(0), K(0), 100, 0, 0, nullptr,
                                 nullptr, 0, reason),
              0);
}

TEST_F(CGaikouRateTest, ListEstimate) {
    EGaikouNaiyou kinds[] = {K(1), K(3), K(6)};
    // The amounts belong to the kinds at the same position, and the count passed with them covers
    // both arrays. For kind 3 the entry is an item number, not a quantity.
    int32_t amounts[] = {5000, 7, 2000};
    struct Case {
        int32_t demandKind, offerKind, offerAmount, expected;
    };
    // A listed 5,000 gold admits offers up to 5,000 and refuses 5,001, whereas item 6 is not
    // covered by a listed 7. Without a demand or without an offer the list is not held against the
    // proposal, so food passes there although it is not listed.
    const Case cases[] = {
        {1, 1, 5000, 100}, {1, 1, 4999, 100}, {1, 1, 5001, -1},  // quantities: at least the offer
        {2, 3, 7, 100},    {2, 3, 6, -1},                         // records: exactly the offer
        {2, 6, 2000, 100}, {2, 2, 10, -1},                         // a kind not listed
        {0, 2, 10, 100},   {14, 2, 10, 100}, {2, 0, 0, 100},       // nothing demanded or offered
    };
    EGaikouDenyReason reason = static_cast<EGaikouDenyReason>(99);
    for (const Case& c : cases) {
        // The list answers without an envoy or a reference, so a null officer is fine for this
        // type.
        EXPECT_EQ(nCheckSeikouMikomi(SEIKOU_MIKOMI_TYPE_LIST, pcForce(0), pcForce(1), nullptr, K(c.demandKind), K(0),
                                     K(c.offerKind), 10, 0, c.offerAmount, kinds, amounts, 3, reason),
                  c.expected)
            << c.demandKind << " " << c.offerKind << " " << c.offerAmount;
        EXPECT_EQ(reason, 0);
    }
    // A missing list is not the same as a list without a match: it gives 0, where an unlisted kind
    // gives -1.
    EXPECT_EQ(nCheckSeikouMikomi(SEIKOU_MIKOMI_TYPE_LIST, pcForce(0), pcForce(1), nullptr, K(1), K(0), K(1), 10, 0, 1,
                                 nullptr, amounts, 3, reason),
              0);
}

// ---------------------------------------------------------------------------------------------
// Friendships after a settled proposal.

TEST_F(CGaikouRateTest, FriendshipChange) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        int32_t demandKind, demandAmount, offerKind, offerAmount;
        int32_t friendshipA, friendshipB, eloquence;
    };
    // What b gains a loses: the 34 lowers A's friendship to 16 and raises B's to 84. The tribute
    // value of the item is (20 x 200 / 100) x 2 x 10 x 8 / 10 = 640 and replaces the demand when
    // it is larger, 3,200 - 640 = 2,560. For the greedy demand -6,800 x 50 / 3,201 = -106 is held
    // to -100, and the friendships then stop at 100 and 0.
    const Case cases[] = {
        // d = 2,200 x 50 / 3,201 = 34; the offer as a tribute (640) is below the demand.
        {"offer outweighs", [] {}, 1, 1000, 3, 7, 50 - 34, 50 + 34, 0},
        {"eloquent envoy", [this] { Person(11).Skill(9, 1); }, 1, 1000, 3, 7, 50 - 34, 50 + 34, 1},
        // d = 3,100 x 50 / 3,201 = 48, but the tribute value 640 outweighs the demand of 100:
        // 2,560 x 50 / 3,201 = 39.
        {"the offer as a tribute", [] {}, 1, 100, 3, 7, 50 - 39, 50 + 39, 0},
        {"the player's b keeps the first difference", [] { pcForce(1)->SetPlayers(true); }, 1, 100, 3, 7, 50 - 48,
         50 + 48, 0},
        // A gift: K = 30; 2,560 x 30 / 3,201 = 23; a's friendship stays.
        {"a gift", [] {}, 0, 0, 3, 7, 50, 50 + 23, 0},
        // The demand outweighs: -100 after clamping.
        {"a greedy demand", [] {}, 1, 10000, 3, 7, 100, 0, 0},
        // Under the plan b's friendship toward a reads 100 and stays; eloquence and cleared are untouched.
        {"under a's friendship plan", [] { pcForce(0)->SetHisakuActive(static_cast<EHisaku>(7)); }, 1, 1000, 3, 7,
         50 - 34, 100, 7},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.setup();
        int32_t fa = -9;
        int32_t fb = -9;
        // Primed with 7 so that the row under the plan can tell an output left alone from one set
        // to 0 or 1.
        int32_t cleared = 7;
        int32_t eloquence = 7;
        CalcShinshouHendou(pcForce(0), pcForce(1), pcPerson(11), K(c.demandKind), c.demandAmount, K(c.offerKind),
                           c.offerAmount, fa, fb, cleared, eloquence);
        EXPECT_EQ(fa, c.friendshipA) << c.what;
        EXPECT_EQ(fb, c.friendshipB) << c.what;
        EXPECT_EQ(eloquence, c.eloquence) << c.what;
        // An expected eloquence of 7 marks the row in which neither output is written; in the
        // others cleared must have become 0.
        EXPECT_EQ(cleared, c.eloquence == 7 ? 7 : 0) << c.what;
    }
    // Without an envoy nobody is eloquent; without a force nothing is written.
    TearDown();
    SetUp();
    int32_t fa = -9;
    int32_t fb = -9;
    int32_t cleared = 7;
    int32_t eloquence = 7;
    CalcShinshouHendou(pcForce(0), pcForce(1), nullptr, K(1), 1000, K(3), 7, fa, fb, cleared, eloquence);
    // The output still holds 7 before the call, so this 0 was written for the missing envoy.
    EXPECT_EQ(eloquence, 0);
    // The call before has filled both outputs, so they are primed again; otherwise its results
    // could not be told from untouched ones.
    fa = fb = -9;
    CalcShinshouHendou(nullptr, pcForce(1), nullptr, K(1), 1000, K(3), 7, fa, fb, cleared, eloquence);
    EXPECT_EQ(fa, -9);
    EXPECT_EQ(fb, -9);
}

}  // namespace
}  // namespace gaikou_test

// Tests of an officer's suitability: the assignment scores, the war council and research tests, the
// cost of a secret plan, the guard rate and the choice of suitable plans.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "core/lowlib/int_math.h"
#include "gamedata/person.h"
#include "realm/force_fixture.h"

namespace person_suitability_test {

namespace {

using S = SPersonSaveData;

// Officers and secret plans are built here by writing their records in g_GameData directly, so a
// test decides which abilities, skills and plan slots its result rests on. Officer and Plan work
// by number: a second call with the same number rewrites the same record, and pointers from
// earlier calls refer to that record too.
class PersonSuitabilityTest : public force_test::CForceTest {
protected:
    // The base fixture is set up first, then the technology and arm tables that the research test
    // fills by index.
    void SetUp() override {
        CForceTest::SetUp();
        g_GameData.cGetTechnologyElement()->Bind();
        g_GameData.cGetHeikaElement()->Bind();
        // The arm numbers used below, 0 to 3 and the missing arm 9, all lie under this count.
        g_GameData.cGetHeikaElement()->SetLoadedCount(10);
    }

    // Officer p in good health, without rank, force or plans, with the four base abilities.
    CPerson* Officer(int32_t p, int32_t l, int32_t w, int32_t i, int32_t pol, std::initializer_list<int32_t> skills = {}) {
        SPersonSaveData* r = gd_test::SetPerson(g_GameData, p, kMibunZaiya);
        // Rank, arm and the five plan slots use -1 for none. A test that needs an arm, a plan or a
        // district writes it after this call.
        r->Set<S::kRank>(-1);
        r->Set<S::kHeika>(-1);
        r->Set<S::kTousotsuBase>(l);
        r->Set<S::kBuryokuBase>(w);
        r->Set<S::kChiryokuBase>(i);
        r->Set<S::kSeijiBase>(pol);
        for (uint32_t k = 0; k < 5; ++k) {
            r->SetAt<S::kHisaku>(k, -1);
        }
        // Skills are only switched on in this loop, never off, so the tests keep skilled and plain
        // officers under separate numbers instead of relying on a second call to remove a skill.
        for (int32_t s : skills) {
            r->SetAt<S::kSkill>(static_cast<uint32_t>(s), 1);
        }
        return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p));
    }

    // Plan h of a type and points; named (in use) unless told otherwise.
    void Plan(int32_t h, int32_t type, int32_t points = 100, bool valid = true) {
        SHisakuSaveData* r = g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(h));
        r->Set<SHisakuSaveData::kNumber>(h);
        // Clearing the whole name first is what lets a later call with valid false take a named
        // plan out of use again. One nonzero first byte then marks the plan as in use.
        std::memset(r->pbyGet<SHisakuSaveData::kName>(), 0, SHisakuSaveData::kName.uiLength);
        if (valid) {
            r->pbyGet<SHisakuSaveData::kName>()[0] = 'P';
        }
        r->Set<SHisakuSaveData::kType>(type);
        r->Set<SHisakuSaveData::kPoint>(points);
    }

    // The cast checks no range, so tests can also pass -1, 60 or the marker 99 as a plan.
    static EHisaku H(int32_t h) { return static_cast<EHisaku>(h); }
};

// A score starts from a base and loses what its flags name: an ability, a skill bonus or both. The
// base may already contain bonuses, as in the market score, or be a plain ability times four, as
// in 320 = 4 * 80 and 280 = 4 * 70.
TEST_F(PersonSuitabilityTest, AssignmentScoresSubtractWhatEachFlagNames) {
    // Distinct bonuses, so that every wrong bonus shows in the sum.
    SetParam(320, 3);
    SetParam(321, 5);
    SetParam(83, 7);
    SetParam(324, 11);
    const CPerson* all = Officer(10, 60, 70, 80, 50, {0, 1, 2, 4, 18, 19});
    // The same abilities without skills: comparing him with the skilled officer separates the
    // ability part of a score from the bonus part.
    const CPerson* none = Officer(11, 60, 70, 80, 50);
    enum EScore { AKAJI, HISAKU_KEIRYAKUFU, KEIRYAKU, KANSHI, ICHIBA, BOHEIJO, HATAKE, EASY_REIBYOU, EASY_KEIRYAKUFU };
    // One call shape for methods with zero, one or four flags, so that a single table can drive
    // them all. Scores without flags ignore a to d, and the two easy scores read only a.
    auto score = [](const CPerson* p, EScore s, int32_t a, int32_t b, int32_t c, int32_t d) {
        switch (s) {
        case AKAJI:
            return p->CalcHaizokuAlgoAkaji();
        case HISAKU_KEIRYAKUFU:
            return p->CalcHaizokuAlgoHisakuKeiryakufu();
        case KEIRYAKU:
            return p->CalcHaizokuAlgoKeiryakuKeiryakufu(a, b, c, d);
        case KANSHI:
            return p->CalcHaizokuAlgoKanshiHoshuuReibyou();
        case ICHIBA:
            return p->CalcHaizokuAlgoNormalIchiba(a, b, c, d);
        case BOHEIJO:
            return p->CalcHaizokuAlgoNormalBoheijo(a, b, c, d);
        case HATAKE:
            return p->CalcHaizokuAlgoNormalHatake(a, b, c, d);
        case EASY_REIBYOU:
            return p->CalcHaizokuAlgoEasyReibyou(a);
        case EASY_KEIRYAKUFU:
            return p->CalcHaizokuAlgoEasyKeiryakufu(a);
        }
        // Reached only for a value outside the enum; no row expects -1, so such a value would fail
        // the comparison.
        return -1;
    };
    // L 60, W 70, I 80, P 50; bonuses: skill 0 -> 3, skill 1 -> 5, skills 2/18/19 -> 7, skill 4 -> 11.
    const struct {
        // The flags change meaning with the score. Leadership is taken off by c in KEIRYAKU but by
        // b in ICHIBA and HATAKE, so a row must be read against the parameter order of its own
        // method.
        const CPerson* person;
        EScore score;
        int32_t a, b, c, d;
        // Written as base less deductions, so a failing row shows which part is off. For the
        // skilled officer ICHIBA starts at 4 * (25 + 3 + 7) = 140, and flag b leaves 140 - 60 - 11
        // = 69. The plain officer starts at 4 * 25 = 100 and loses nothing to flag a, which names
        // only a skill he lacks.
        int32_t expected;
    } cases[] = {
        {all, AKAJI, 0, 0, 0, 0, 25 + 3},
        {none, AKAJI, 0, 0, 0, 0, 25},
        {all, HISAKU_KEIRYAKUFU, 0, 0, 0, 0, 80 + 7 + 7},
        {none, HISAKU_KEIRYAKUFU, 0, 0, 0, 0, 80},
        {all, KEIRYAKU, 0, 0, 0, 0, 320},
        {all, KEIRYAKU, 1, 0, 0, 0, 320 - 50 - 7 - 3},
        {all, KEIRYAKU, 0, 1, 0, 0, 320 - 50 - 7 - 5},
        {all, KEIRYAKU, 1, 1, 0, 0, 320 - 50 - 7 - 3 - 5},  // P and the skill-2 bonus only once
        {all, KEIRYAKU, 0, 0, 1, 0, 320 - 60 - 11},
        {all, KEIRYAKU, 0, 0, 0, 1, 320 - 70},
        {none, KEIRYAKU, 1, 1, 1, 1, 320 - 60 - 70 - 50},
        {all, KANSHI, 0, 0, 0, 0, 280 - 60 - 80 - 50},
        {all, ICHIBA, 0, 0, 0, 0, 4 * (25 + 3 + 7)},
        {all, ICHIBA, 1, 0, 0, 0, 140 - 5},
        {all, ICHIBA, 0, 1, 0, 0, 140 - 60 - 11},
        {all, ICHIBA, 0, 0, 1, 0, 140 - 80},
        {all, ICHIBA, 0, 0, 0, 1, 140 - 70},
        {none, ICHIBA, 1, 1, 0, 0, 100 - 60},
        {all, BOHEIJO, 0, 0, 0, 0, 4 * (36 + 11)},
        {all, BOHEIJO, 1, 0, 0, 0, 188 - 50 - 3},
        {all, BOHEIJO, 0, 1, 0, 0, 188 - 50 - 5},
        {all, BOHEIJO, 0, 0, 1, 0, 188 - 80},
        {all, BOHEIJO, 0, 0, 0, 1, 188 - 70},
        {all, HATAKE, 0, 0, 0, 0, 4 * (25 + 5 + 7)},
        {all, HATAKE, 1, 0, 0, 0, 148 - 3},
        {all, HATAKE, 0, 1, 0, 0, 148 - 60},  // the leadership flag takes no skill-4 bonus here
        {all, HATAKE, 0, 0, 1, 0, 148 - 80},
        {all, HATAKE, 0, 0, 0, 1, 148 - 70 - 11},  // the war flag does
        {none, HATAKE, 0, 0, 0, 1, 100 - 70},
        {all, EASY_REIBYOU, 0, 0, 0, 0, 280},
        {all, EASY_REIBYOU, 1, 0, 0, 0, 280 - 80},
        {all, EASY_KEIRYAKUFU, 0, 0, 0, 0, 320},
        {all, EASY_KEIRYAKUFU, 1, 0, 0, 0, 320 - 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "score " << c.score << " flags " << c.a << c.b << c.c << c.d
                                          << (c.person == all ? " skilled" : " plain"));
        EXPECT_EQ(score(c.person, c.score, c.a, c.b, c.c, c.d), c.expected);
    }
}

// Two separate grounds admit an officer: ruling the force, as 100 does without any skill, or
// holding skill 18. Officers 12 and 13 differ only in that skill, 14 shows that it needs no force,
// and 15 shows that the neighbouring skill 17 does not count.
TEST_F(PersonSuitabilityTest, WarCouncilTakesTheSovereignOrAStrategist) {
    MakeForce(0);  // ruled by officer 100
    gd_test::SetDistrict(g_GameData, 0, 0);
    Officer(100, 50, 50, 50, 50)->pGetRecord()->Set<S::kDistrict>(0);
    Officer(12, 50, 50, 50, 50)->pGetRecord()->Set<S::kDistrict>(0);
    Officer(13, 50, 50, 50, 50, {18})->pGetRecord()->Set<S::kDistrict>(0);
    Officer(14, 50, 50, 50, 50, {18});  // without a force
    Officer(15, 50, 50, 50, 50, {17});
    const struct {
        int32_t person;
        bool expected;
    } cases[] = {{100, true}, {12, false}, {13, true}, {14, true}, {15, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.person);
        EXPECT_EQ(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(c.person))->IsAbleToSangun(),
                  c.expected);
    }
}

// Research passes when the officer's arm shares the class of the technology's arm and his
// abilities reach the threshold of the force's current level plus the requirement's offset. At
// level 1 with offset 10, intelligence 80 meets 60 + 10; at level 0 it misses 100 + 10.
TEST_F(PersonSuitabilityTest, ResearchNeedsTheArmClassAndTheLeveledRequirements) {
    // Arms 1 and 3 are spears (class 0), arm 2 cavalry (class 1).
    const int32_t armClass[4] = {2, 0, 1, 0};
    for (uint32_t h = 0; h < 4; ++h) {
        g_GameData.cGetHeikaElement()->pGetRecord(h)->Set<SHeikaSaveData::kEquipType>(armClass[h]);
    }
    // Technology 4 of arm 1: intelligence >= level threshold + 10.
    STechnologySaveData* tech = g_GameData.cGetTechnologyElement()->pGetRecord(4);
    tech->Set<STechnologySaveData::kNumber>(4);
    tech->Set<STechnologySaveData::kHeika>(1);
    // Slot 0 of kParam holds the ability kind, here 2 for intelligence, and slot 0 of kParamVal
    // the offset added to the threshold. Kind -1 leaves a slot empty.
    tech->SetAt<STechnologySaveData::kParam>(0, 2);
    tech->SetAt<STechnologySaveData::kParamVal>(0, 10);
    tech->SetAt<STechnologySaveData::kParam>(1, -1);
    // The threshold parameter is 315 plus the level. Level 0 is the hardest of the three here, so
    // a mix-up of levels changes the outcome.
    SetParam(315, 100);  // level 0
    SetParam(316, 60);   // level 1
    SetParam(317, 70);   // level 2
    MakeForce(0);
    gd_test::SetDistrict(g_GameData, 0, 0);
    CPerson* p = Officer(10, 50, 50, 80, 50);
    // The district ties him to force 0, whose technology level picks the threshold.
    p->pGetRecord()->Set<S::kDistrict>(0);
    const ETechnology t = static_cast<ETechnology>(4);

    struct SCase {
        const char* what;
        int32_t arm;       // the officer's arm
        int32_t level;     // the force's level of technology 4
        int32_t kind0;     // requirement 0's ability kind
        int32_t kind1;     // requirement 1's ability kind (offset 0)
        bool expected;
    };
    const SCase cases[] = {
        {"level 1: 80 >= 60 + 10", 3, 1, 2, -1, true},
        {"level 2: 80 >= 70 + 10", 3, 2, 2, -1, true},
        {"level 0: 80 < 100 + 10", 3, 0, 2, -1, false},
        {"level 5 has no threshold", 3, 5, 2, -1, true},
        {"another arm class", 2, 1, 2, -1, false},
        {"his arm is missing: no class test", 9, 1, 2, -1, true},
        {"no arm at all", -1, 1, 2, -1, true},
        {"a requirement of kind 5", 3, 1, 5, -1, false},
        {"no requirement", 3, 0, -1, -1, true},
        {"politics 50 < 60", 3, 1, 2, 3, false},
        {"leadership 50 < 60 in the second slot", 3, 1, -1, 0, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The arm, the level and both requirement kinds are rewritten for every case, so no case
        // depends on the one before it.
        p->pGetRecord()->Set<S::kHeika>(c.arm);
        Force(0)->SetTechnologyLevel(4, c.level);
        tech->SetAt<STechnologySaveData::kParam>(0, c.kind0);
        tech->SetAt<STechnologySaveData::kParam>(1, c.kind1);
        EXPECT_EQ(p->IsAbleToKenyuu(t), c.expected);
    }
    // A technology of a missing arm skips the class test; a missing technology and a missing force fail.
    tech->SetAt<STechnologySaveData::kParam>(0, -1);
    tech->SetAt<STechnologySaveData::kParam>(1, -1);
    // Arm 2 failed the class test in the table, so passing now can only come from the technology
    // having no arm.
    p->pGetRecord()->Set<S::kHeika>(2);
    tech->Set<STechnologySaveData::kHeika>(-1);
    EXPECT_TRUE(p->IsAbleToKenyuu(t));
    EXPECT_FALSE(p->IsAbleToKenyuu(static_cast<ETechnology>(22)));
    EXPECT_FALSE(p->IsAbleToKenyuu(static_cast<ETechnology>(-1)));
    // With both requirements empty and the class test skipped, leaving the district is the only
    // change since the passing check, so the lost force alone causes the refusal.
    p->pGetRecord()->Set<S::kDistrict>(-1);
    EXPECT_FALSE(p->IsAbleToKenyuu(t));
}

// From the plan's points come off a share of the intelligence, a share of what exceeds the border,
// and the strategist bonus; the result is then raised to the floor and last held to the cap. For
// the strategist with 80 that is 500 - 80 - (80 - 60) / 2 - 30 = 380.
TEST_F(PersonSuitabilityTest, PlanCostFromIntelligenceWithFloorAndCap) {
    Plan(5, 0, 500);
    Plan(6, 0, 0);                 // free
    Plan(7, 0, 500, false);        // not in use
    SetParam(998, 100);            // the whole intelligence
    SetParam(708, 60);             // above 60 ...
    SetParam(709, 50);             // ... half again
    SetParam(711, 30);             // the strategist bonus
    SetParam(712, 2000);
    const struct {
        const char* what;
        int32_t intel;
        bool strategist;
        int32_t plan;
        // Floor is parameter 984, cap 712 and rate 998, the percentage of intelligence that
        // counts. With floor 400 and cap 350 the 380 becomes 400 and then 350, which fixes the
        // order of the two steps.
        int32_t floor, cap, rate;
        // Both shares are truncated separately: 83 at 50 percent gives 41, and half of the 23
        // above the border gives 11, so the cost is 448. Free, unused and missing plans cost 0 and
        // are not lifted to the floor of 100.
        int32_t expected;
    } cases[] = {
        {"strategist", 80, true, 5, 0, 2000, 100, 500 - 80 - 10 - 30},
        {"no strategist", 80, false, 5, 0, 2000, 100, 500 - 80 - 10},
        {"below the border", 50, false, 5, 0, 2000, 100, 450},
        {"truncated weight", 83, false, 5, 0, 2000, 50, 500 - 41 - 11},
        {"raised to the floor", 80, true, 5, 400, 2000, 100, 400},
        {"the cap after the floor", 80, true, 5, 400, 350, 100, 350},
        {"a free plan costs nothing", 10, false, 6, 100, 2000, 100, 0},
        {"a plan not in use", 80, false, 7, 100, 2000, 100, 0},
        {"no plan", 80, false, -1, 100, 2000, 100, 0},
        {"beyond the catalogue", 80, false, 60, 100, 2000, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // These three parameters are written per case, replacing the values set before the table
        // for the cap and the rate.
        SetParam(984, c.floor);
        SetParam(712, c.cap);
        SetParam(998, c.rate);
        // The strategist and the plain officer have different numbers, so skill 18 from one case
        // cannot linger on the officer of the next.
        const CPerson* p = c.strategist ? Officer(10, 50, 50, c.intel, 50, {18}) : Officer(11, 50, 50, c.intel, 50);
        EXPECT_EQ(p->nCalcHisakuPoint(H(c.plan)), c.expected);
    }
}

// The largest cost is taken over the officer's five slots, with plans not in use passed over. A
// zero intelligence rate keeps the costs equal to the plan points, so the expected values can be
// read from the plans.
TEST_F(PersonSuitabilityTest, LargestPlanCostOverHisSlots) {
    SetParam(998, 0);
    SetParam(712, 2000);
    Plan(1, 2, 300);         // battle
    Plan(2, 0, 500);         // own force
    Plan(3, 2, 900, false);  // battle, not in use
    Plan(4, 2, 200);         // battle
    CPerson* p = Officer(10, 50, 50, 50, 50);
    EXPECT_EQ(p->nCalcMaxHisakuPoint(0), 0);  // no plans
    // Plan 3 has the highest points, 900, but is not in use, so it would show at once if the name
    // were not checked. The largest cost sits in neither the first nor the last filled slot.
    const int32_t slots[5] = {4, 3, 2, 1, -1};
    for (uint32_t i = 0; i < 5; ++i) {
        p->pGetRecord()->SetAt<S::kHisaku>(i, slots[i]);
    }
    EXPECT_EQ(p->nCalcMaxHisakuPoint(0), 500);
    // Argument 1 narrows the search to battle plans: the 500 of plan 2 drops out and plan 1 with
    // 300 beats plan 4 with 200.
    EXPECT_EQ(p->nCalcMaxHisakuPoint(1), 300);
    // Emptying slots 3 and 0 removes plans 1 and 4, the two battle plans in use. Plan 2 remains
    // but is not a battle plan, so the result falls to 0.
    p->pGetRecord()->SetAt<S::kHisaku>(3, -1);
    p->pGetRecord()->SetAt<S::kHisaku>(0, -1);
    EXPECT_EQ(p->nCalcMaxHisakuPoint(1), 0);  // only the unused battle plan is left
}

// Both sides lose half the strategist bonus, 15, when they lack skill 18. The difference is scaled
// by parameter 990 as a percentage, 991 is added, and the result is kept between 754 and 755.
// Guard 80 against 70 - 15 = 55 gives 25 * 2 + 10 = 60.
TEST_F(PersonSuitabilityTest, GuardRateComparesIntelligenceLessTheMissingStrategistBonus) {
    SetParam(711, 30);  // g = 15
    SetParam(990, 200);
    SetParam(991, 10);
    SetParam(754, -50);
    SetParam(755, 90);
    const CPerson* guard = Officer(10, 50, 50, 80, 50, {18});
    const CPerson* plainGuard = Officer(11, 50, 50, 80, 50);
    Officer(20, 50, 50, 70, 50);        // no strategist: 55
    Officer(21, 50, 50, 70, 50, {18});  // strategist: 70
    Officer(22, 50, 50, 20, 50);        // 5
    Officer(23, 50, 50, 110, 50);       // 95
    const struct {
        const CPerson* guard;
        // For a strategist guard against officer 22 the sum is (80 - 5) * 2 + 10 = 160, which the
        // upper bound cuts to 90. An attacker number without an officer gives 0, not the added 10.
        int32_t attacker;
        int32_t expected;
    } cases[] = {
        {guard, 20, (80 - 55) * 2 + 10},
        {guard, 21, (80 - 70) * 2 + 10},
        {plainGuard, 21, (65 - 70) * 2 + 10},
        {guard, 22, 90},         // held to the upper bound
        {plainGuard, 23, -50},   // held to the lower bound
        {guard, -1, 0},
        {guard, 1500, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attacker);
        EXPECT_EQ(c.guard->nCalcGuardHisakuRate(H(5), static_cast<EPerson>(c.attacker)), c.expected);
        // The plan does not enter the rate: a missing plan must give the same value as plan 5.
        EXPECT_EQ(c.guard->nCalcGuardHisakuRate(H(-1), static_cast<EPerson>(c.attacker)), c.expected);
    }
}

// The catalogue holds more battle and force plans than one choice takes, so the tests can tell
// which plan of a group was picked and whether a pick was repeated.
class SuitableHisakuTest : public PersonSuitabilityTest {
protected:
    void SetUp() override {
        PersonSuitabilityTest::SetUp();
        // Battle 10, 11, 12; for or against forces 20, 21, 22; counter-measures 30, 31; passed over:
        // a battle plan not in use and a plan of another type.
        Plan(10, 2);
        Plan(11, 2);
        Plan(12, 2);
        Plan(20, 0);
        Plan(21, 1);
        Plan(22, 0);
        Plan(30, 3);
        Plan(31, 3);
        Plan(40, 2, 100, false);
        Plan(41, 5);
    }

    // The returned count and the five output slots; slots past the count are expected to hold -1.
    struct SChoice {
        int32_t count;
        int32_t plans[5];
    };
    static SChoice Choose(int32_t lead, int32_t intel, int32_t seed) {
        // The marker 99 is no plan in the catalogue and not the empty value either, so a slot the
        // call leaves unwritten shows up in the comparison.
        EHisaku out[5] = {H(99), H(99), H(99), H(99), H(99)};
        SChoice c{};
        // A seed of 0 or more fixes the choice by itself, while -1 makes it draw from the random
        // generator.
        c.count = CPerson::nCalcSuitableHisaku(lead, intel, out, seed);
        for (int32_t i = 0; i < 5; ++i) {
            c.plans[i] = out[i];
        }
        return c;
    }
    static bool bIn(int32_t h, std::initializer_list<int32_t> group) {
        for (int32_t g : group) {
            if (g == h) {
                return true;
            }
        }
        return false;
    }
};

// Leadership sets how many battle plans come first: two at 85, one at 60 and 70, none at 50.
// Intelligence sets the picks after them: three at 100, two at 90, one at 50 and 79. B stands for
// the force plans 20 to 22 and C for the counter-measures. The first battle pick sits at seed
// modulo 3: 7 and 4 both give index 1, plan 11, and 0 gives plan 10.
TEST_F(SuitableHisakuTest, SeededChoiceFollowsTheSeedAndReplacesEachPick) {
    const struct {
        int32_t lead, intel, seed;
        SChoice expected;
    } cases[] = {
        // Two battle plans, then B, B and C.
        {85, 100, 7, {5, {11, 10, 21, 20, 31}}},
        // No battle plan; two coin picks: 7 is odd (C), 7 + 7 = 14 even (B).
        {50, 90, 7, {2, {31, 20, -1, -1, -1}}},
        // One battle plan; one coin pick: 4 is even (B).
        {70, 50, 4, {2, {11, 21, -1, -1, -1}}},
        {60, 79, 0, {2, {10, 20, -1, -1, -1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lead << "/" << c.intel << " seed " << c.seed);
        // A second run with the same seed would differ if the choice kept state between calls.
        for (int32_t run = 0; run < 2; ++run) {  // the same plans every time
            const SChoice got = Choose(c.lead, c.intel, c.seed);
            EXPECT_EQ(got.count, c.expected.count);
            for (int32_t i = 0; i < 5; ++i) {
                EXPECT_EQ(got.plans[i], c.expected.plans[i]) << "slot " << i;
            }
        }
    }
}

// Leadership 85 and intelligence 100 ask for two battle plans, two force plans and a
// counter-measure. When one group is too small the whole choice collapses to plan 0 with a count
// of 1; the groups that would have sufficed are not used in part.
TEST_F(SuitableHisakuTest, TooFewPlansOfATypeGivePlanZeroOnly) {
    struct SPlanOfType {
        int32_t plan, type;
    };
    const struct {
        const char* what;
        std::initializer_list<SPlanOfType> catalogue;
    } cases[] = {
        {"one battle plan", {{10, 2}, {20, 0}, {21, 1}, {30, 3}}},
        {"one plan for forces", {{10, 2}, {11, 2}, {20, 0}, {30, 3}, {31, 3}}},
        {"no counter-measure", {{10, 2}, {11, 2}, {20, 0}, {21, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp has already filled the catalogue, so all 60 plans are taken out of use before the
        // case adds its own. Otherwise the leftover plans would fill up the short group.
        for (int32_t h = 0; h < 60; ++h) {
            Plan(h, 0, 100, false);
        }
        for (const SPlanOfType& p : c.catalogue) {
            Plan(p.plan, p.type);
        }
        // The shortage must give the same answer for a seeded and for a random choice.
        for (int32_t seed : {7, -1}) {
            const SChoice got = Choose(85, 100, seed);
            EXPECT_EQ(got.count, 1);
            EXPECT_EQ(got.plans[0], 0);
            for (int32_t i = 1; i < 5; ++i) {
                EXPECT_EQ(got.plans[i], -1);
            }
        }
    }
}

// Chance may decide which plan is picked, but not the layout: two different battle plans, two
// different force plans, then one counter-measure. Two hundred generator states stand in for
// chance while keeping a failure repeatable by its start value.
TEST_F(SuitableHisakuTest, RandomChoiceStaysInItsGroupsAndNeverRepeatsAPick) {
    for (int32_t start = 1; start <= 200; ++start) {
        SCOPED_TRACE(start);
        // The first choice draws from the generator and moves it on, so the state has to be set
        // again before the second choice for the two to be comparable.
        Srand(start);
        const SChoice got = Choose(85, 100, -1);
        // The slot checks below presume five plans, so a wrong count ends the test here.
        ASSERT_EQ(got.count, 5);
        EXPECT_TRUE(bIn(got.plans[0], {10, 11, 12}));
        EXPECT_TRUE(bIn(got.plans[1], {10, 11, 12}));
        EXPECT_NE(got.plans[0], got.plans[1]);
        EXPECT_TRUE(bIn(got.plans[2], {20, 21, 22}));
        EXPECT_TRUE(bIn(got.plans[3], {20, 21, 22}));
        EXPECT_NE(got.plans[2], got.plans[3]);
        EXPECT_TRUE(bIn(got.plans[4], {30, 31}));
        // The same generator state gives the same plans.
        Srand(start);
        const SChoice again = Choose(85, 100, -1);
        for (int32_t i = 0; i < 5; ++i) {
            EXPECT_EQ(again.plans[i], got.plans[i]);
        }
    }
}

}  // namespace

}  // namespace person_suitability_test

// Officer abilities and derived values: effective abilities under health, items, ranks and plans,
// growth, strategist grade, commanded soldiers, fame, rarity, age and death year, pay, loyalty,
// rank changes, leaving a force and the union's execution test.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/item.h"
#include "gamedata/kaisou_data.h"
#include "gamedata/kaisou_data_kind.h"
#include "gamedata/kizuna.h"
#include "gamedata/person.h"
#include "gamedata/rank.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/realm_fixture.h"
#include "shell/campaign_flag.h"
#include "support/case_draw.h"

namespace {

using realm_test::CPersonBuilder;
using realm_test::CRealmTest;

// Checks what an officer derives from his record: abilities, soldiers, rarity, years, pay,
// loyalty, and the effects of changing rank or leaving a force. Each test writes fields into a
// small realm through builders and setters, then asks the officer through pcPerson. All of it
// lives in the shared g_GameData, so a fixture's SetUp has to bind the tables before a record is
// written, and tests that reuse an officer rewrite the fields that matter. The derived fixtures
// add a realm for pay, for rank records and for leaving a force.
constexpr int32_t kPlanMoreSoldiers = 3;
constexpr int32_t kPlanWisdom = 8;
// This plan acts on the force it is aimed at, so it is set with TargetOfPlan, while the two above
// are made active on the officer's own force.
constexpr int32_t kPlanLessLeadership = 22;

// The plain cast lets tests ask for numbers outside the four abilities, such as -1 and 4.
EParamPerson Param(int32_t k) { return static_cast<EParamPerson>(k); }

// Common ground for the tests on officers: rank and bond tables bound, no item owned, and static
// helpers that write one rank, item, plan or bond each.
class PersonAbilityTest : public CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        g_GameData.cGetRankElement()->Bind();
        // Until this call the bond table has no records, and SetBond would write through a null
        // pointer; PersonRarityUnboundBondsTest relies on that unbound state.
        g_GameData.cGetKizunaElement()->Bind();
        for (int32_t i = 0; i < 300; ++i) {
            CItem* item = g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(i));
            // An item left with an owner would add its effect to that officer's values, so each of
            // the 300 starts with none and GiveItem hands out the ones a case needs.
            item->SetOwnerOnlyStartup(static_cast<EPerson>(-1));
        }
    }
    void TearDown() override {
        // Only the campaign reward test sets this flag. Left on, it would break that test's first
        // check when the tests are repeated in one process.
        SetCampaignAllCleared(false);
        CRealmTest::TearDown();
    }

    // Rank r of kind (1 military, 2 civil, 3 both) with an ability bonus and extra soldiers.
    static void SetRank(int32_t r, int32_t kind, int32_t bonus, int32_t soldiers = 0, const char* name = "R") {
        SRankSaveData* rec = g_GameData.cGetRankElement()->pGetRecord(static_cast<uint32_t>(r));
        rec->Set<SRankSaveData::kNumber>(r);
        rec->Set<SRankSaveData::kKind>(kind);
        rec->Set<SRankSaveData::kBonus>(bonus);
        rec->Set<SRankSaveData::kSoldier>(soldiers);
        // The terminating zero is copied along, so a shorter name fully replaces a longer one. The
        // name with its zero has to fit the record's field.
        std::memcpy(rec->pbyGet<SRankSaveData::kName>(), name, std::strlen(name) + 1);
    }
    // Item i given to officer p with an effect.
    static void GiveItem(int32_t i, int32_t p, EItemEffect title, int32_t value) {
        // An index given a second time overwrites the effect and owner of the first, so an officer
        // who is to hold several items needs a different index for each.
        CItem* item = g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(i));
        item->SetEffectTitle(title);
        item->SetEffectValue(value);
        item->SetOwner(static_cast<EPerson>(p));
    }
    // Force f is the target of plan h run by force by.
    static void TargetOfPlan(int32_t f, int32_t h, int32_t by) {
        // One attacker is entered: force by goes into the first place and the count says that only
        // this place is filled.
        SAttackHisaku s;
        s.aeForce[0] = static_cast<EForce>(by);
        s.nCount = 1;
        s.nMonths = 3;
        pcForce(f)->SetAttackHisaku(static_cast<EHisaku>(h), s);
    }
    static void SetLifespan(int32_t setting) {
        g_GameData.pGetGameBlock()->Set<RawBits(0, 12, 10)>(setting);
    }
    // Bond k naming the officers.
    static void SetBond(int32_t k, std::initializer_list<int32_t> persons) {
        SKizunaSaveData* rec = g_GameData.cGetKizunaElement()->pGetRecord(static_cast<uint32_t>(k));
        // One byte is enough to make the name non-empty, and a bond with an empty name is passed
        // over when bond officers are looked up.
        rec->pbyGet<SKizunaSaveData::kName>()[0] = 'K';
        uint32_t i = 0;
        for (int32_t p : persons) {
            rec->SetAt<SKizunaSaveData::kPerson>(i++, p);
        }
        for (; i < SKizunaSaveData::kPersonNum; ++i) {
            // -1 marks a free place. A 0 would name officer 0 as a member of the bond.
            rec->SetAt<SKizunaSaveData::kPerson>(i, -1);
        }
    }
};

// ---- effective abilities ----

struct SAbilityCase {
    const char* name;
    int32_t base;      // every ability's base byte
    int32_t grow;      // every ability's growth byte
    // 0 is healthy; 1 halves base plus growth.
    int32_t health;
    int32_t rankKind;  // -1: no rank
    int32_t rankBonus;
    // The numbers follow the order of the expected values: 0 raises leadership, 1 war and 3
    // politics.
    int32_t itemTitle;  // -1: no item
    int32_t itemValue;
    bool plan22;        // his force is the target of plan 22 (parameter 803 = 50)
    bool plan8;         // his force runs plan 8 (parameter 804 = 10)
    // Matters only together with plan8. Plan 8 without the boost leaves the abilities as they are.
    bool plan8Boost;
    int32_t expected[4];  // leadership, war, intelligence, politics
};

// The cases fix the order of the steps. Growth is added to the base, poor health halves the sum,
// the result is raised to at least 1, and only then do rank and item bonuses come on top. With
// base 60, poor health and a bonus of 5 this gives 60 / 2 + 5 = 35, where adding first would give
// 32. With base -5 and a war item of 3 it gives 1 + 3 = 4, where adding first would give 1.
TEST_F(PersonAbilityTest, EffectiveAbilitiesApplyHealthMinimumBonusesAndPlans) {
    const SAbilityCase cases[] = {
        {"healthy", 80, 5, 0, -1, 0, -1, 0, false, false, false, {85, 85, 85, 85}},
        {"poor health halves", 80, 5, 1, -1, 0, -1, 0, false, false, false, {42, 42, 42, 42}},
        {"negative base floors at 1", -5, 0, 0, -1, 0, -1, 0, false, false, false, {1, 1, 1, 1}},
        {"minimum before item bonus", -5, 0, 0, -1, 0, 1, 3, false, false, false, {1, 4, 1, 1}},
        {"military rank", 60, 0, 0, 1, 5, -1, 0, false, false, false, {65, 65, 60, 60}},
        {"civil rank", 60, 0, 0, 2, 5, -1, 0, false, false, false, {60, 60, 65, 65}},
        {"both-kinds rank after the halving", 60, 0, 1, 3, 5, -1, 0, false, false, false, {35, 35, 35, 35}},
        {"rank of no kind", 60, 0, 0, 0, 5, -1, 0, false, false, false, {60, 60, 60, 60}},
        {"leadership item", 60, 0, 0, -1, 0, 0, 7, false, false, false, {67, 60, 60, 60}},
        {"politics item", 60, 0, 0, -1, 0, 3, 7, false, false, false, {60, 60, 60, 67}},
        {"plan 22 lowers leadership only", 80, 0, 0, -1, 0, -1, 0, true, false, false, {40, 80, 80, 80}},
        {"boosted plan 8 raises wisdom", 80, 0, 0, -1, 0, -1, 0, false, true, true, {80, 80, 90, 90}},
        {"plan 8 without boost", 80, 0, 0, -1, 0, -1, 0, false, true, false, {80, 80, 80, 80}},
    };
    for (const SAbilityCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so each case first takes that realm down and
        // builds a new one. Otherwise the ranks, items and plans of earlier cases would still
        // count.
        TearDown();
        SetUp();
        // Parameter 803 works as a percentage: leadership 80 becomes 80 * 50 / 100 = 40. Parameter
        // 804 is a plain addition, 80 + 10 = 90.
        SetParam(803, 50);
        SetParam(804, 10);
        // The arguments are force, district, city and sovereign; officer 10 then joins the same
        // district and city.
        AddRealm(0, 0, 0, 1);
        CPersonBuilder b = Officer(10, 0, 0).Abilities(c.base, c.base, c.base, c.base).Health(c.health);
        b.Grow(c.grow, c.grow, c.grow, c.grow);
        if (c.rankKind >= 0) {
            SetRank(7, c.rankKind, c.rankBonus);
            b.Rank(7);
        }
        if (c.itemTitle >= 0) {
            GiveItem(0, 10, static_cast<EItemEffect>(c.itemTitle), c.itemValue);
        }
        if (c.plan22) {
            // Force 1 has no realm in this test. Its number is needed only as the plan's
            // originator.
            TargetOfPlan(0, kPlanLessLeadership, 1);
        }
        if (c.plan8) {
            pcForce(0)->SetHisakuActive(static_cast<EHisaku>(kPlanWisdom));
            pcForce(0)->SetHisakuBoost(c.plan8Boost);
        }
        const CPerson* p = pcPerson(10);
        EXPECT_EQ(p->nGetTousotsu(), c.expected[0]);
        EXPECT_EQ(p->nGetBuryoku(), c.expected[1]);
        EXPECT_EQ(p->nGetChiryoku(), c.expected[2]);
        EXPECT_EQ(p->nGetSeiji(), c.expected[3]);
        for (int32_t k = 0; k < 4; ++k) {
            // The getter by number has to agree with the four named ones, 0 to 3 being leadership,
            // war, intelligence and politics.
            EXPECT_EQ(p->nGetNouryoku(Param(k)), c.expected[k]);
        }
        const CPerson::SAbilities all = p->GetAbilities();
        EXPECT_EQ((std::vector<int32_t>{all.nTousotsu, all.nBuryoku, all.nChiryoku, all.nSeiji}),
                  std::vector<int32_t>(c.expected, c.expected + 4));
    }
}

// The four abilities read together are the four read alone, over officers of every health, rank,
// force and plan state, holding several items each (of the ability kinds and others, repeated kinds
// with their values in any order); so are they on the force terms given, whichever force's they are.
TEST_F(PersonAbilityTest, AbilitiesTogetherAreTheAbilitiesAlone) {
    testsupport::CCaseDraw next(5);
    SetParam(803, 50);
    SetParam(804, 10);
    AddRealm(0, 0, 0, 1);
    AddRealm(1, 1, 1, 2);
    for (int32_t r = 0; r < 4; ++r) {
        // Rank r gets kind r, so the four ranks cover no kind, military, civil and both. Their
        // bonuses of 1 to 4 differ, which lets a mix-up of ranks show.
        SetRank(r, r, 1 + r);
    }
    // Counts on through all trials, so no item changes hands. Officers keep what they were given
    // in earlier trials and their holdings grow until the 300 items are used up.
    int32_t item = 0;
    for (int32_t trial = 0; trial < 20; ++trial) {
        // -1 means that no plan is active. Force 1 keeps a boosted plan 8 throughout, so the terms
        // of the two forces often differ.
        pcForce(0)->SetHisakuActive(static_cast<EHisaku>(next(2) == 0 ? kPlanWisdom : -1));
        pcForce(0)->SetHisakuBoost(next(2) == 0);
        pcForce(1)->SetHisakuActive(static_cast<EHisaku>(kPlanWisdom));
        pcForce(1)->SetHisakuBoost(true);
        if (next(2) == 0) {
            // Nothing lifts this plan again, so a force once drawn as the target remains one in
            // the later trials.
            TargetOfPlan(next(2), kPlanLessLeadership, 1);
        }
        for (int32_t p = 10; p < 20; ++p) {
            CPersonBuilder b = Officer(p, next(2), 0)
                                   .Abilities(next(120) - 10, next(100), next(100), next(100))
                                   .Grow(next(20), next(20), next(20), next(20))
                                   .Health(next(3));
            // The range begins at -1 for no rank and ends at 3, the last rank set up above.
            b.Rank(next(5) - 1);
            for (int32_t n = next(5); n > 0 && item < 300; --n) {
                // The effect numbers start at -1 and go beyond the four abilities, so items that
                // must not change an ability are among those held.
                GiveItem(item++, p, static_cast<EItemEffect>(next(7) - 1), next(15));
            }
            const CPerson* person = pcPerson(p);
            const CPerson::SAbilities all = person->GetAbilities();
            SCOPED_TRACE(testing::Message() << "trial " << trial << " officer " << p);
            EXPECT_EQ(all.nTousotsu, person->nGetTousotsu());
            EXPECT_EQ(all.nBuryoku, person->nGetBuryoku());
            EXPECT_EQ(all.nChiryoku, person->nGetChiryoku());
            EXPECT_EQ(all.nSeiji, person->nGetSeiji());
            // On the terms of his force read before, of the other force, of no force or of a force
            // not his own: the same four.
            const CPerson::SForceTerms own = person->GetForceTerms();
            // Officer 10 borrows the terms of 11, who at that point still has the state of the
            // trial before. The other officers borrow from 10, whose force may be the same as
            // theirs or not.
            const CPerson::SForceTerms other = pcPerson(p == 10 ? 11 : 10)->GetForceTerms();
            // Terms read in advance may save a lookup but must not change a result. The last two
            // entries carry zeros with no force or the opposite force, so using them unchecked
            // would lose his own force's plan effects.
            const CPerson::SForceTerms terms[] = {
                own, other, {nullptr, 0, 0}, {pcForce(1 - person->eGetForce()), 0, 0}};
            for (const CPerson::SForceTerms& t : terms) {
                const CPerson::SAbilities on = person->GetAbilities(t);
                EXPECT_EQ((std::vector<int32_t>{on.nTousotsu, on.nBuryoku, on.nChiryoku, on.nSeiji}),
                          (std::vector<int32_t>{all.nTousotsu, all.nBuryoku, all.nChiryoku, all.nSeiji}));
            }
        }
    }
}

// Both plan parameters are set, yet without a force there is no plan to apply them, and the
// abilities stay at the base of 80.
TEST_F(PersonAbilityTest, PlanBonusesNeedAForce) {
    SetParam(803, 50);
    SetParam(804, 10);
    // A free officer whose district field names nothing.
    Person(10).Mibun(kMibunZaiya).Location(0).Abilities(80, 80, 80, 80);
    EXPECT_EQ(pcPerson(10)->nGetTousotsu(), 80);
    EXPECT_EQ(pcPerson(10)->nGetChiryoku(), 80);
    EXPECT_EQ(pcPerson(10)->nGetBuryoku(), 80);
}

// The same four abilities are read on three levels: base 70, 90, 40, 20; with growth 95, 90, 50,
// 25; and effective. The highest moves from war on the first level to leadership on the second, so
// a maximum taken from the wrong level shows.
TEST_F(PersonAbilityTest, SumsAndMaximaOfBaseGrowthAndEffectiveValues) {
    AddRealm(0, 0, 0, 1);
    Officer(10, 0, 0).Abilities(70, 90, 40, 20).Grow(25, 0, 10, 5).Health(1);
    SetRank(3, 1, 4);
    // Person opens the existing record again and changes only the named field; the abilities
    // written through Officer stay.
    Person(10).Rank(3);
    const CPerson* p = pcPerson(10);
    EXPECT_EQ(p->nGet4ParamBaseMax(), 90);
    EXPECT_EQ(p->nGet4ParamBaseSum(), 220);
    EXPECT_EQ(p->nGetTousotsuBG(), 95);
    EXPECT_EQ(p->nGet4ParamBGMax(), 95);
    EXPECT_EQ(p->nGet4ParamBGSum(), 260);
    // Poor health: 95/2 + 4, 90/2 + 4, 50/2, 25/2.
    EXPECT_EQ(p->nGet4ParamMax(), 51);
    EXPECT_EQ(p->nGet4ParamSum(), 51 + 49 + 25 + 12);
    // A number outside 0 to 3 reads as 0 and reaches no ability.
    EXPECT_EQ(p->nGetNouryoku(Param(4)), 0);
    EXPECT_EQ(p->nGetNouryoku(Param(-1)), 0);
}

TEST_F(PersonAbilityTest, GrowthNeedsHealthAndRoomBelowTheCap) {
    // The cap applies to the growth byte alone: 49 still has room, 50 has none. Poor health
    // refuses even with growth at 0.
    SetParam(449, 50);
    struct SCase {
        int32_t health;
        int32_t grow;
        int32_t k;
        bool expected;
    } const cases[] = {
        {0, 49, 0, true}, {0, 50, 0, false}, {1, 0, 0, false}, {0, 49, 3, true},
        {0, 50, 3, false}, {0, 0, 4, false}, {0, 0, -1, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "health " << c.health << " grow " << c.grow << " k " << c.k);
        // Growth is written only to the ability asked about. For 4 and -1 nothing is written, so
        // the number itself is what gets refused.
        Person(10).Health(c.health).Grow(c.k == 0 ? c.grow : 0, 0, 0, c.k == 3 ? c.grow : 0);
        EXPECT_EQ(pcPerson(10)->IsEnableGrow(Param(c.k)), c.expected);
    }
}

TEST_F(PersonAbilityTest, StrategistGradeBands) {
    // The parameter is the lowest intelligence that earns a grade: 49 gives 0 and 50 gives 1. The
    // other cases stand on both sides of the steps at 80, 90, 95 and 100.
    SetParam(1147, 50);
    const int32_t cases[][2] = {{49, 0}, {50, 1}, {79, 1}, {80, 2}, {89, 2}, {90, 3},
                                {94, 3}, {95, 4}, {99, 4}, {100, 5}, {127, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        Person(10).Abilities(0, 0, c[0], 0);
        EXPECT_EQ(pcPerson(10)->nGetStrategistEffect(), c[1]);
    }
}

// ---- soldiers he may command ----

TEST_F(PersonAbilityTest, CommandedSoldiers) {
    // Leadership is rounded down to a multiple of five and counts 100 soldiers a point, with 5000
    // on top, so 84 gives 8000 + 5000. The total is held between 0 and 30000: a rank of 20000
    // would make 33000, and parameter 794 at -20000 would make 1000 - 20000 + 5000 = -14000. A
    // boosted plan 3 skips the sum and gives the full 30000.
    struct SCase {
        const char* name;
        int32_t leadership;
        int32_t rankSoldiers;  // -1: no rank
        bool plan3;
        bool boost;
        int32_t param794;
        int32_t expected;
    } const cases[] = {
        {"plain", 80, -1, false, false, 3000, 8000 + 5000},
        {"leadership rounds down to fives", 84, -1, false, false, 3000, 8000 + 5000},
        {"rank adds soldiers", 80, 2000, false, false, 3000, 8000 + 2000 + 5000},
        {"capped", 80, 20000, false, false, 3000, 30000},
        {"plan 3 adds its parameter", 80, -1, true, false, 3000, 8000 + 3000 + 5000},
        {"plan 3 boosted gives the cap", 10, -1, true, true, 0, 30000},
        {"plan 3 floor is 0 without boost", 10, -1, true, false, -20000, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        SetParam(794, c.param794);
        AddRealm(0, 0, 0, 1);
        CPersonBuilder b = Officer(10, 0, 0).Abilities(c.leadership, 0, 0, 0);
        if (c.rankSoldiers >= 0) {
            // Kind 0 and bonus 0 keep this rank from raising leadership, so it changes the number
            // through its soldiers alone.
            SetRank(9, 0, 0, c.rankSoldiers);
            b.Rank(9);
        }
        if (c.plan3) {
            pcForce(0)->SetHisakuActive(static_cast<EHisaku>(kPlanMoreSoldiers));
            pcForce(0)->SetHisakuBoost(c.boost);
        }
        EXPECT_EQ(pcPerson(10)->nGetShikiHeiryoku(), c.expected);
    }
}

TEST_F(PersonAbilityTest, CommandedSoldiersWithoutForce) {
    Person(10).Mibun(kMibunZaiya).Location(0).Abilities(80, 0, 0, 0);
    // -1 says that he has no force to command for, as distinct from a command of 0 soldiers.
    EXPECT_EQ(pcPerson(10)->nGetShikiHeiryoku(), -1);
    // Serving a foreign force only: no rank soldiers, capped at 30,000.
    AddForeignerForce(0, 0, 0, 11);
    Person(10).ForeignerDistrict(0);
    SetRank(9, 0, 0, 5000);
    Person(10).Rank(9);
    // His rank would bring 5000 more, 18000 in all, but counts only in a force of the realm.
    EXPECT_EQ(pcPerson(10)->nGetShikiHeiryoku(), 8000 + 5000);
    Person(10).Abilities(127, 0, 0, 0).Grow(120, 0, 0, 0);
    // The item is what carries him over the limit. 127 + 120 = 247 rounds down to 245 and gives
    // 29500; with 30 more, 277 rounds down to 275 and gives 32500, which is cut to 30000.
    GiveItem(0, 10, ITEM_EFFECT_LEADERSHIP, 30);
    EXPECT_EQ(pcPerson(10)->nGetShikiHeiryoku(), 30000);
}

// ---- fame, rarity, the campaign reward ----

TEST_F(PersonAbilityTest, FamousByAbilityOrByName) {
    // Growth counts towards fame: 80 + 10 reaches 90, while the 89 of officer 13 falls just short.
    Person(11).Abilities(80, 0, 0, 0).Grow(10, 0, 0, 0);
    Person(13).Abilities(0, 0, 0, 89);
    // Officers 10 and 437 are famous by their number whatever their abilities. Officer 438 has the
    // same low values and shows that the number decides.
    Person(10).Abilities(1, 1, 1, 1);
    Person(437).Abilities(1, 1, 1, 1);
    Person(438).Abilities(1, 1, 1, 1);
    EXPECT_TRUE(pcPerson(11)->IsFamous());
    EXPECT_FALSE(pcPerson(13)->IsFamous());
    EXPECT_TRUE(pcPerson(10)->IsFamous());
    EXPECT_TRUE(pcPerson(437)->IsFamous());
    EXPECT_FALSE(pcPerson(438)->IsFamous());
}

TEST_F(PersonAbilityTest, RarityOrderOfTests) {
    // Leadership of 90 gives 3. Below that, 70, a place in a bond or being a woman gives 2, then
    // 40 gives 1 and anything less 0. Only base leadership is compared: every case also has growth
    // of 50, which would lift 39 to 89 if it were counted.
    SetParam(1424, 90);
    SetParam(1425, 70);
    SetParam(1426, 40);
    // The empty first place checks that the search goes on past a -1 to find officers 20 and 21.
    SetBond(3, {-1, 20, 21});
    SetBond(7, {22});
    struct SCase {
        int32_t person;
        int32_t leadership;
        bool female;
        int32_t rarity;
        int32_t bond;
    } const cases[] = {
        {10, 90, false, 3, 0}, {20, 95, false, 3, 1}, {21, 39, false, 2, 1}, {22, 0, false, 2, 1},
        {10, 70, false, 2, 0}, {10, 69, true, 2, 0},  {10, 69, false, 1, 0}, {10, 40, false, 1, 0},
        {10, 39, false, 0, 0}, {10, 39, true, 2, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "officer " << c.person << " leadership " << c.leadership);
        Person(c.person).Abilities(c.leadership, 0, 0, 0).Sex(c.female ? 1 : 0).Grow(50, 0, 0, 0);
        // -5 is never a result, so the check below also proves that a 0 was really written.
        int32_t bond = -5;
        EXPECT_EQ(pcPerson(c.person)->eGetRarelity(&bond), c.rarity);
        // The bond is reported even where it does not decide the rarity: officer 20 has 3 from
        // leadership and still gets 1 here.
        EXPECT_EQ(bond, c.bond);
        EXPECT_EQ(pcPerson(c.person)->eGetRarelity(nullptr), c.rarity);
    }
}

// With the bond table never bound (a game data that has not been initialised), nobody is a bond
// officer: the rarity comes from leadership and sex alone.
class PersonRarityUnboundBondsTest : public CRealmTest {};

TEST_F(PersonRarityUnboundBondsTest, NoBondOfficers) {
    // Secures the premise of the test: the handle of bond 0 exists, but there is no record behind
    // it. Were the table bound, the checks below would prove nothing about this state.
    ASSERT_EQ(g_GameData.cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(0))->pGetRecord(), nullptr);
    SetParam(1424, 90);
    SetParam(1425, 70);
    SetParam(1426, 40);
    Person(20).Abilities(39, 0, 0, 0).Sex(0).Grow(50, 0, 0, 0);
    int32_t bond = -5;
    EXPECT_EQ(pcPerson(20)->eGetRarelity(&bond), 0);
    EXPECT_EQ(bond, 0);
    Person(21).Abilities(70, 0, 0, 0).Sex(0).Grow(50, 0, 0, 0);
    // Leadership still works without the table: 70 meets parameter 1425 and gives 2.
    EXPECT_EQ(pcPerson(21)->eGetRarelity(&bond), 2);
    EXPECT_EQ(bond, 0);
    // A handle without a record has to answer that it is not valid, and must not read a name
    // through the null pointer.
    EXPECT_FALSE(g_GameData.cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(0))->IsDataValid());
}

TEST_F(PersonAbilityTest, BondListNamesEveryFilledSlotOfNamedBonds) {
    SetBond(0, {5, -1, 6});
    SetBond(49, {5});
    // A bond without a name does not count.
    g_GameData.cGetKizunaElement()->pGetRecord(10)->SetAt<SKizunaSaveData::kPerson>(0, 9);
    // The call is told no capacity, so the array has to be large enough for every filled place of
    // the named bonds.
    EPerson out[250];
    int32_t count = -1;
    quorfunc::GetKizunaPersonArray(out, count);
    // The list runs by bond and then by place, skips the -1 and keeps repeats: officer 5 stands in
    // bonds 0 and 49 and appears twice.
    ASSERT_EQ(count, 3);
    EXPECT_EQ(out[0], 5);
    EXPECT_EQ(out[1], 6);
    EXPECT_EQ(out[2], 5);
    count = 7;
    quorfunc::GetKizunaPersonArray(nullptr, count);
    // Without an array the call returns early and leaves the count as it was, not at 0.
    EXPECT_EQ(count, 7);
}

TEST_F(PersonAbilityTest, CampaignRewardOnlyForItsOfficerOnceCleared) {
    Person(1297);
    Person(1296);
    EXPECT_FALSE(pcPerson(1297)->IsGetShinsan());
    SetCampaignAllCleared(true);
    // Both conditions are needed: officer 1297 had no reward before the flag was set, and his
    // neighbour 1296 has none after it.
    EXPECT_TRUE(pcPerson(1297)->IsGetShinsan());
    EXPECT_FALSE(pcPerson(1296)->IsGetShinsan());
}

// ---- years ----

TEST_F(PersonAbilityTest, AgeCountsTheBirthYearExceptForTheAbsentAndTheDead) {
    // 200 - 180 = 20, and the birth year itself makes it 21. The two statuses without an age give
    // -1.
    SetYear(200);
    const int32_t cases[][2] = {{kMibunMitoujou, -1}, {kMibunMihakken, 21}, {kMibunZaiya, 21},
                                {kMibunGeneki, 21},   {kMibunHoryo, 21},    {kMibunShibou, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        Person(10).Born(180).Mibun(c[0]);
        EXPECT_EQ(pcPerson(10)->CalcAge(), c[1]);
    }
}

TEST_F(PersonAbilityTest, DeathYear) {
    struct SCase {
        int32_t setting;
        int32_t reason;
        int32_t nature;
        int32_t item;  // longer-life item value, 0: none
        int32_t expected;
    } const cases[] = {
        {0, 0, 2, 0, 230}, {1, 0, 2, 0, 250}, {0, 1, 2, 0, 238}, {1, 2, -1, 0, 252},
        {0, 0, 0, 5, 235}, {1, 1, 1, 3, 259}, {2, 1, 3, 9, 350},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "setting " << c.setting << " reason " << c.reason << " item " << c.item);
        TearDown();
        SetUp();
        SetLifespan(c.setting);
        Person(10).Mibun(kMibunGeneki).DeathYear(230).Put<SPersonSaveData::kDeathReason>(c.reason).NatureRank(c.nature);
        if (c.item != 0) {
            GiveItem(4, 10, ITEM_EFFECT_LONGER_LIFE, c.item);
            // A second item of the same effect must not add to the first: the case with value 5
            // expects 235, not 236.
            GiveItem(5, 10, ITEM_EFFECT_LONGER_LIFE, 1);
        }
        EXPECT_EQ(pcPerson(10)->CalcDeathYear(), c.expected);
    }
}

TEST_F(PersonAbilityTest, YearsInService) {
    SetYear(200);
    // The sovereign is given a starting year as well, so his -1 below comes from his position and
    // not from a missing year.
    AddRealm(0, 0, 0, 1).ShikanNen(180);
    Officer(10, 0, 0).ShikanNen(195);
    Person(11).Mibun(kMibunZaiya).Location(0).ShikanNen(195);
    // The first year counts as a full one: 200 - 195 + 1 = 6.
    EXPECT_EQ(pcPerson(10)->CalcShikanYear(), 6);
    EXPECT_EQ(pcPerson(1)->CalcShikanYear(), -1);
    EXPECT_EQ(pcPerson(11)->CalcShikanYear(), -1);
}

// ---- pay, treatment, loyalty ----

class PersonSalaryTest : public PersonAbilityTest {
protected:
    void SetUp() override {
        PersonAbilityTest::SetUp();
        SetYear(200);
        // Their parts in the wanted salary: 291 is the starting 100, 292 the 10 for each year
        // served, 293 the 20 for each city, 294 the divisor 50, 295 the step factor 5 and 297 the
        // upper limit.
        SetParam(291, 100);
        SetParam(292, 10);
        SetParam(293, 20);
        SetParam(294, 50);
        SetParam(295, 5);
        SetParam(297, 1000);
        // Force 0 of five cities ruled by 1; officer 10 (best base 80, six years of service); his
        // brother 12 is the sovereign's son. Force 1 ruled by 2.
        AddRealm(0, 0, 0, 1);
        for (int32_t c = 1; c < 5; ++c) {
            // Together with city 0 of the realm these make the five cities that the salary
            // examples count.
            AddCity(c, 0);
        }
        Officer(10, 0, 0).Abilities(80, 30, 20, 10).ShikanNen(195).Houroku(300);
        Officer(12, 0, 0).Father(1).Abilities(80, 0, 0, 0).ShikanNen(195).Houroku(300);
        AddRealm(1, 1, 5, 2);
        Rebuild();
    }
};

TEST_F(PersonSalaryTest, SalaryDrawnOnlyByPaidServingOfficers) {
    Person(11).Mibun(kMibunZaiya).Location(0).Houroku(200);
    Person(1).Houroku(500);
    struct SCase {
        int32_t person;
        bool paid;
        int32_t salary;
    } const cases[] = {{10, true, 300}, {12, false, 0}, {1, false, 0}, {11, false, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.person);
        // An unpaid officer has to get 0 written here, not just the answer false. All three of
        // them have a salary in their records (300, 500 and 200), which must not leak out.
        int32_t salary = -7;
        EXPECT_EQ(pcPerson(c.person)->bCalcHouroku(salary, 0), c.paid);
        EXPECT_EQ(salary, c.salary);
    }
}

TEST_F(PersonSalaryTest, SalaryWanted) {
    struct SCase {
        const char* name;
        int32_t person;
        // -1 means his own force. For another force his years of service no longer limit the sum,
        // but the cities counted are still the five of his own force; force 1 holds only one.
        int32_t force;
        // Nonzero works out the sum for an unpaid officer too, while the answer stays false.
        int32_t always;
        bool paid;
        int32_t wish;
    } const cases[] = {
        // Own force: min(6 x 10, 5 x 20) / 10 = 6; (100 + 6) x 80 / 50 = 169; x 5.
        {"own force", 10, -1, 0, true, 845},
        {"own force by number", 10, 0, 0, true, 845},
        // Another force: 5 x 20 / 10 = 10; 110 x 80 / 50 = 176.
        {"another force", 10, 1, 0, true, 880},
        {"the sovereign's son", 12, -1, 0, false, 0},
        {"the sovereign's son, counted anyway", 12, -1, 1, false, 845},
        {"the sovereign's son elsewhere", 12, 1, 0, true, 880},
        {"the sovereign himself", 1, -1, 0, false, 0},
        // A number naming no force counts as a force without a sovereign.
        {"a force that does not exist", 10, 39, 0, true, 880},
        {"a number past the forces", 10, 77, 0, true, 880},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t wish = -7;
        EXPECT_EQ(pcPerson(c.person)->CalcKibouHouroku(wish, static_cast<EForce>(c.force), c.always), c.paid);
        EXPECT_EQ(wish, c.wish);
    }
}

TEST_F(PersonSalaryTest, SalaryWantedLimitsAndDivisor) {
    int32_t wish = 0;
    // Without a force: one city, 20 / 10 = 2; 102 x 80 / 50 = 163.
    Person(11).Mibun(kMibunZaiya).Location(0).Abilities(80, 0, 0, 0);
    EXPECT_TRUE(pcPerson(11)->CalcKibouHouroku(wish, static_cast<EForce>(-1), 0));
    EXPECT_EQ(wish, 815);
    // The sum of 845 is now over the limit and is cut to it.
    SetParam(297, 500);
    pcPerson(10)->CalcKibouHouroku(wish, static_cast<EForce>(-1), 0);
    EXPECT_EQ(wish, 500);
    // The limit is raised first, because a divisor of 1 makes the sum 106 * 80 * 5 = 42400, which
    // the old limit would hide.
    SetParam(297, 100000);
    SetParam(294, 0);  // held to 1
    pcPerson(10)->CalcKibouHouroku(wish, static_cast<EForce>(-1), 0);
    EXPECT_EQ(wish, 106 * 80 * 5);
    // The floor of 1 before the step factor.
    Person(10).Abilities(0, 0, 0, 0);
    // With no ability the product is 0. It is raised to 1 and then multiplied by the step factor,
    // so the lowest wish is 5 and not 1.
    pcPerson(10)->CalcKibouHouroku(wish, static_cast<EForce>(-1), 0);
    EXPECT_EQ(wish, 5);
}

TEST_F(PersonSalaryTest, Treatment) {
    struct SCase {
        int32_t person;
        int32_t salary;
        // 1 means paid exactly what he wants, 0 more, 2 less, and -1 that no comparison applies.
        int32_t result;
        // The distance from the wanted 845 in whole steps of five, without a sign: 800 is 45 short
        // and gives 9, 900 is 55 over and gives 11. At 844 the result is 2 with 0 steps, so the
        // steps alone do not show whether he is content.
        int32_t steps;
    } const cases[] = {
        {10, 845, 1, 0}, {10, 800, 2, 9}, {10, 844, 2, 0}, {10, 900, 0, 11}, {10, 0, 2, 169},
        {12, 100, -1, 0},  // not paid
        {1, 100, -1, 0},   // the sovereign
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.person << " paid " << c.salary);
        Person(c.person).Houroku(c.salary);
        int32_t steps = -7;
        EXPECT_EQ(pcPerson(c.person)->CalcTaiguu(steps), c.result);
        EXPECT_EQ(steps, c.steps);
    }
    // Not serving, or no force.
    int32_t steps = -7;
    Person(10).Mibun(kMibunHoryo);
    EXPECT_EQ(pcPerson(10)->CalcTaiguu(steps), -1);
    EXPECT_EQ(steps, 0);
    // He is put back in service, so the missing district is the only reason left for -1.
    Person(10).Mibun(kMibunGeneki).District(-1);
    EXPECT_EQ(pcPerson(10)->CalcTaiguu(steps), -1);
}

TEST_F(PersonSalaryTest, StartingLoyalty) {
    // Distances in affinity are measured from this 40.
    Person(1).Affinity(40);
    struct SCase {
        const char* name;
        int32_t affinity;
        int32_t loyalty;
        int32_t district;
        bool favourite;
        int32_t father;
        int32_t expected;
    } const cases[] = {
        {"favourite sovereign", 40, 3, 0, true, -1, 100},
        {"kin of the sovereign", 0, 3, 0, false, 1, 100},
        // Distance 30: (75 - 30) / 3 + 75 = 90 beats (60 + 1) / 2 + 50 = 80.
        {"affinity wins", 10, 60, 0, false, -1, 90},
        // Distance 75: 75; loyalty 100 kept: 50 + 50 = 100.
        {"kept loyalty wins", 115, 100, 0, false, -1, 100},
        // Loyalty above 100 counts as 100.
        {"kept loyalty held to 100", 115, 200, 0, false, -1, 100},
        // Without a district the old loyalty counts 0: max(75, 50).
        {"no district", 115, 200, -1, false, -1, 75},
        {"same affinity", 40, 0, 0, false, -1, 100},
    };
    // Kinship is what gives 100 in the second case: at distance 40, affinity alone would give (75
    // - 40) / 3 + 75 = 86 and the old loyalty of 3 only 52. With equal affinity the same formula
    // reaches 75 / 3 + 75 = 100 by itself.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same officer serves all cases and each call overwrites his loyalty, so every field
        // that counts is written again; -1 clears the favourite of an earlier case.
        Person(20).Mibun(kMibunZaiya).Location(0).Affinity(c.affinity).Chuusei(c.loyalty).District(c.district)
            .Father(c.father)
            .Favorite(0, c.favourite ? 1 : -1);
        // The argument is the district whose sovereign he is measured against. His own district
        // field decides only whether his old loyalty counts.
        pcPerson(20)->InitializeChuusei(static_cast<EDistrict>(0));
        EXPECT_EQ(pcPerson(20)->nGetChuuseiBase(), c.expected);
    }
}

TEST_F(PersonSalaryTest, StartingLoyaltyLeavesOfficerAloneWithoutDistrictForceOrSovereign) {
    // A finished calculation gives at least 50, so a loyalty still at 33 after all four calls
    // shows that each of them stopped early.
    Person(20).Chuusei(33).Affinity(0);
    pcPerson(20)->InitializeChuusei(static_cast<EDistrict>(-1));
    pcPerson(20)->InitializeChuusei(static_cast<EDistrict>(40));
    AddDistrict(7, -1, -1);  // a district of no force
    pcPerson(20)->InitializeChuusei(static_cast<EDistrict>(7));
    AddDistrict(9, 32, -1);  // force 32 has no sovereign
    pcPerson(20)->InitializeChuusei(static_cast<EDistrict>(9));
    EXPECT_EQ(pcPerson(20)->nGetChuuseiBase(), 33);
}

// ---- rank changes ----

class PersonRankTest : public PersonAbilityTest {
protected:
    void SetUp() override {
        PersonAbilityTest::SetUp();
        g_GameData.cGetKingdomElement()->Bind();
        g_GameData.cGetKaisouDataElement()->Bind();
        g_GameData.cGetKaisouDataKindElement()->Bind();
        for (uint32_t i = 0; i < CKaisouDataElement::kCapacity; ++i) {
            SKaisouDataSaveData* r = g_GameData.cGetKaisouDataElement()->pGetRecord(i);
            r->Set<SKaisouDataSaveData::kNumber>(static_cast<int32_t>(i));
            // Kind -1 marks a record as free. Without it, leftover kinds could be counted as
            // entries already made.
            r->Set<SKaisouDataSaveData::kKind>(-1);
        }
        for (int32_t k : {kKaisouRank, kKaisouKingdom}) {
            SKaisouDataKindSaveData* r = g_GameData.cGetKaisouDataKindElement()->pGetRecord(static_cast<uint32_t>(k));
            r->Set<SKaisouDataKindSaveData::kNumber>(k);
            // Room for ten entries of each kind, far more than the single one a case makes.
            r->Set<SKaisouDataKindSaveData::kMaxNum>(10);
        }
        SetRank(5, 1, 0, 0, "\x91\xe5");
        // Force 2 (the player's, kingdom 3) ruled by 30 in city 6; officer 31 serves there.
        AddRealm(2, 4, 6, 30, true);
        Officer(31, 4, 6);
        g_GameData.cGetForceElement()->pGetRecord(2)->Set<SForceSaveData::kKingdom>(3);
        // Three bytes are copied: the two of the name and its terminating zero. The kingdom entry
        // is later expected to carry this text.
        std::memcpy(g_GameData.cGetKingdomElement()->pGetRecord(3)->pbyGet<SKingdomSaveData::kName>(), "\x8a\xbf", 3);
    }

    static constexpr int32_t kKaisouRank = 13;
    static constexpr int32_t kKaisouKingdom = 14;

    static int32_t nRecords(int32_t kind) { return quorfunc::GetNumKaisouData(static_cast<EKaisouDataKind>(kind)); }
    static const CKaisouData* pcRecord(int32_t kind) {
        return quorfunc::pGetKaisouDataFromKind(static_cast<EKaisouDataKind>(kind));
    }
};

TEST_F(PersonRankTest, RankChangeStoresAndRecordsForSovereigns) {
    struct SCase {
        const char* name;
        int32_t person;
        int32_t rank;
        // Nonzero stores the rank but makes no entry.
        int32_t quiet;
        // Ranks are held to 0 to 81, with -1 kept as no rank. Whether an entry is made depends on
        // the rank asked for: -2 is stored as 0 and still makes no kingdom entry.
        int32_t stored;
        int32_t kaisouKind;  // -1: nothing recorded
        const char* text;
    } const cases[] = {
        {"quiet", 30, 5, 1, 5, -1, nullptr},
        {"past the ranks", 30, 90, 0, 81, -1, nullptr},
        {"none", 30, -1, 0, -1, -1, nullptr},
        {"sovereign takes a rank", 30, 5, 0, 5, kKaisouRank, "\x91\xe5"},
        {"officer takes a rank", 31, 5, 0, 5, -1, nullptr},
        {"kingdom", 30, 0, 0, 0, kKaisouKingdom, "\x8a\xbf"},
        {"kingdom for an officer too", 31, 0, 0, 0, kKaisouKingdom, "\x8a\xbf"},
        {"below the ranks", 30, -2, 0, 0, -1, nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint32_t i = 0; i < CKaisouDataElement::kCapacity; ++i) {
            g_GameData.cGetKaisouDataElement()->pGetRecord(i)->Set<SKaisouDataSaveData::kKind>(-1);
        }
        // 40 is not among the stored results, so a call that left the rank alone would be noticed.
        Person(c.person).Rank(40);
        pcPerson(c.person)->ChangeRank(static_cast<ERank>(c.rank), c.quiet);
        EXPECT_EQ(pcPerson(c.person)->eGetRank(), c.stored);
        if (c.kaisouKind < 0) {
            // Both kinds are added up, so an entry under the wrong kind is caught as well.
            EXPECT_EQ(nRecords(kKaisouRank) + nRecords(kKaisouKingdom), 0);
            continue;
        }
        EXPECT_EQ(nRecords(kKaisouRank) + nRecords(kKaisouKingdom), 1);
        const CKaisouData* record = pcRecord(c.kaisouKind);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->eGetForce(), 2);
        EXPECT_EQ(record->eGetCity(), 6);
        EXPECT_EQ(record->eGetPerson(), c.person);
        // Force 2 was set up as the player's, which is why the entry counts as involving him.
        EXPECT_TRUE(record->IsUserKanyo());
        EXPECT_EQ(record->nGetValue(), 0);
        EXPECT_EQ(std::string(record->strGetText(0)), c.text);
    }
}

TEST_F(PersonRankTest, KingdomRecordNeedsForceAndKingdom) {
    Person(10).Mibun(kMibunZaiya).Location(0);
    // The rank is stored although he has no force; only the entry is left out.
    pcPerson(10)->ChangeRank(static_cast<ERank>(0), 0);
    EXPECT_EQ(pcPerson(10)->eGetRank(), 0);
    // Now there is a force but no kingdom to name. The count below covers this call and the one
    // for the free officer.
    g_GameData.cGetForceElement()->pGetRecord(2)->Set<SForceSaveData::kKingdom>(-1);
    pcPerson(30)->ChangeRank(static_cast<ERank>(0), 0);
    EXPECT_EQ(nRecords(kKaisouKingdom), 0);
    // Not the player's force: recorded as not involving him.
    g_GameData.cGetForceElement()->pGetRecord(2)->Set<SForceSaveData::kKingdom>(3);
    g_GameData.cGetForceElement()->pGetRecord(2)->Set<SForceSaveData::kPlayer>(0);
    pcPerson(30)->ChangeRank(static_cast<ERank>(0), 0);
    ASSERT_NE(pcRecord(kKaisouKingdom), nullptr);
    EXPECT_FALSE(pcRecord(kKaisouKingdom)->IsUserKanyo());
}

// ---- leaving a force ----

class PersonGeyaTest : public PersonAbilityTest {
protected:
    void SetUp() override {
        PersonAbilityTest::SetUp();
        // Force 0 holds cities 0, 1 and 2; force 1 holds city 3; officer 10 serves in city 0.
        AddRealm(0, 0, 0, 1);
        AddCity(1, 0);
        AddCity(2, 0);
        AddRealm(1, 1, 3, 2);
        Officer(10, 0, 0);
        Rebuild();
    }
    // He left his force: a free officer standing in the given city, in no district.
    static void ExpectFreeIn(int32_t city) {
        EXPECT_EQ(pcPerson(10)->eGetMibun(), kMibunZaiya);
        EXPECT_EQ(pcPerson(10)->eGetLocation(), city);
        EXPECT_EQ(pcPerson(10)->eGetDistrict(), -1);
    }
};

TEST_F(PersonGeyaTest, GoesToANeighbourOutsideTheRefusedForce) {
    Link(0, 1);
    Link(0, 3);
    Link(0, 2);
    // A counter above 0 beforehand shows that naming a refused force starts it again from 0.
    pcPerson(10)->SetRefusalForceCounter(9);
    pcPerson(10)->DoGeya(static_cast<EForce>(0), 0);
    EXPECT_EQ(pcPerson(10)->eGetRefusalForce(), 0);
    EXPECT_EQ(pcPerson(10)->nGetRefusalForceCounter(), 0);
    // Cities 1 and 2 belong to the refused force 0, which leaves city 3 whatever order the
    // neighbours are drawn in.
    ExpectFreeIn(3);
}

TEST_F(PersonGeyaTest, AllNeighboursRefusedTakesTheFirstOfTheShuffledList) {
    Link(0, 1);
    Link(0, 2);
    AddCity(4, 0);
    Link(0, 4);
    // Starts in the order of the links and then repeats the ten swaps that DoGeya makes. The
    // number of rounds, the range of 0 to 2 and the arguments of RandI have to match its own, or
    // the expected city would differ.
    ECity order[] = {static_cast<ECity>(1), static_cast<ECity>(2), static_cast<ECity>(4)};
    for (int32_t i = 0; i < 10; ++i) {
        const int32_t a = quorfunc::RandI(2, 10, 0, i, 0);
        const int32_t b = quorfunc::RandI(2, 10, i, 0, 0);
        std::swap(order[a], order[b]);
    }
    pcPerson(10)->DoGeya(static_cast<EForce>(0), 1);
    ExpectFreeIn(order[0]);
}

TEST_F(PersonGeyaTest, KeepsTheRefusalWhenNoForceIsGiven) {
    Link(0, 3);
    Link(0, 1);
    pcPerson(10)->SetRefusalForce(static_cast<EForce>(1));
    pcPerson(10)->SetRefusalForceCounter(4);
    pcPerson(10)->DoGeya(static_cast<EForce>(-1), 0);
    EXPECT_EQ(pcPerson(10)->eGetRefusalForce(), 1);
    EXPECT_EQ(pcPerson(10)->nGetRefusalForceCounter(), 4);
    // The kept refusal still steers him: city 3 belongs to force 1, so he goes to city 1 although
    // that belongs to the force he has just left.
    ExpectFreeIn(1);
}

TEST_F(PersonGeyaTest, RefusedForceIsHeldToTheForces) {
    Link(0, 3);
    pcPerson(10)->DoGeya(static_cast<EForce>(55), 0);
    // 39 is the highest force number, and larger ones are brought down to it before being stored.
    EXPECT_EQ(pcPerson(10)->eGetRefusalForce(), 39);
}

TEST_F(PersonGeyaTest, CityWithoutNeighboursKeepsHimInHisCity) {
    pcPerson(10)->DoGeya(static_cast<EForce>(0), 0);
    // With no links there is nowhere to go, so he becomes free on the spot, even though the city
    // belongs to the refused force.
    ExpectFreeIn(0);
}

TEST_F(PersonGeyaTest, StopsHisActionUnitFirst) {
    Link(0, 3);
    // The unit is filled in by hand. Its city 0 is the place whose neighbours he can go to, and a
    // command other than -1 makes it a unit in action.
    SActionUnitSaveData* unit = g_GameData.cGetActionUnitElement()->pGetRecord(5);
    unit->Set<SActionUnitSaveData::kNumber>(5);
    unit->Set<SActionUnitSaveData::kCommand>(0);
    unit->Set<SActionUnitSaveData::kDistrict>(0);
    unit->Set<SActionUnitSaveData::kCity>(0);
    // Locations from 256 up name an action unit, so 261 puts him in unit 5 and no longer directly
    // in a city.
    Person(10).Location(256 + 5);
    pcPerson(10)->DoGeya(static_cast<EForce>(0), 1);
    // The unit he led is gone and he stands free in the neighbour of another force.
    EXPECT_EQ(unit->nGet<SActionUnitSaveData::kCommand>(), -1);
    ExpectFreeIn(3);
}

TEST_F(PersonGeyaTest, NothingWithoutACityOfAllegiance) {
    Link(0, 3);
    Person(10).Location(-1);
    pcPerson(10)->DoGeya(static_cast<EForce>(1), 0);
    // The city is given back, so this time being dead is the only thing that stops the call.
    Person(10).Location(0).Dead();
    pcPerson(10)->DoGeya(static_cast<EForce>(1), 0);
    EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);
    // Both calls named force 1, so a refusal still at -1 shows that they ended before storing it.
    EXPECT_EQ(pcPerson(10)->eGetRefusalForce(), -1);
}

// ---- the union's execution test ----

TEST_F(PersonAbilityTest, UnionAlwaysExecutesTheTargetSovereignAndHisFamily) {
    // Force 0 (sovereign 1) is the union's target; force 2 is a member, force 3 is not.
    AddRealm(0, 0, 0, 1);
    // These two values make the ties: officer 12 shares father 50 and so is a brother, and officer
    // 13 shares the sworn number 1.
    Person(1).Father(50).Sworn(1);
    Officer(11, 0, 0).Father(1);     // son
    Officer(12, 0, 0).Father(50);    // brother
    Officer(13, 0, 0).Sworn(1);      // sworn brother
    Officer(14, 0, 0);               // unrelated
    AddRealm(1, 1, 1, 5);
    Officer(15, 1, 1).Father(1);     // a son serving another force
    AddRealm(2, 2, 2, 6);
    AddRealm(3, 3, 3, 7);
    pcForce(2)->SetUnionMember(true);
    // The field holds the number of the force the union is formed against.
    g_GameData.pGetGameBlock()->Set<SGameBlock::kUnionField>(0);
    // Each row is officer, judging force and expected answer. The son in force 1 is spared because
    // he does not serve the target, and force 3 may not judge because it is no member. -1 and 40
    // name no force.
    const int32_t cases[][3] = {
        {1, 2, 1}, {11, 2, 1}, {12, 2, 1}, {13, 2, 1}, {14, 2, 0}, {15, 2, 0},
        {1, 3, 0}, {1, -1, 0}, {1, 40, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "officer " << c[0] << " force " << c[1]);
        EXPECT_EQ(pcPerson(c[0])->IsAbsoluteExecution(static_cast<EForce>(c[1])), c[2] != 0);
    }
    // With no target there is no union, and the sovereign who was condemned above is no longer so.
    g_GameData.pGetGameBlock()->Set<SGameBlock::kUnionField>(-1);
    EXPECT_FALSE(pcPerson(1)->IsAbsoluteExecution(static_cast<EForce>(2)));
}

}  // namespace

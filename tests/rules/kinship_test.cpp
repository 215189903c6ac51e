// Kinship and affinity: the relation rules in their order, forces keeping officers apart, the
// affinity ring and its bands, sworn brotherhoods and the first grandchild of a list.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "realm_fixture.h"
#include "rules/quorfunc.h"
#include "support/realm_ids.h"

namespace {

using realm_test::kNone;


class KinshipTest : public realm_test::CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        // Two forces, one district each.
        AddRealm(0, 0, 0, 1);
        AddRealm(1, 1, 1, 2);
    }
    // Officer p serving force f (district f, city f).
    realm_test::CPersonBuilder In(int32_t p, int32_t f) { return Officer(p, f, f); }
};

TEST_F(KinshipTest, RelationRulesInTheirOrder) {
    // A family of force 0: grandfather 10, his sons 11 and 12 (12 by wife 13), 11's son 14, 12's
    // daughter 15, a cousin 16 only in the family line, a sworn pair 17/18.
    In(10, 0).BloodLine(10);
    In(13, 0).Female().Mate(0, 10);
    In(11, 0).Father(10).BloodLine(10);
    In(12, 0).Parents(10, 13).BloodLine(10);
    In(14, 0).Father(11).BloodLine(10);
    In(15, 0).Female().Father(12).BloodLine(10).Mate(1, 16);
    In(16, 0).BloodLine(10);
    In(17, 0).Sworn(17);
    In(18, 0).Sworn(17);
    In(19, 0).Mother(13);
    In(20, 0);
    In(21, 0);
    struct SCase {
        int32_t a, b, expected;
        const char* what;
    };
    const SCase cases[] = {
        {11, 10, 4, "child and father"},
        {10, 11, 4, "father and child"},
        {13, 12, 4, "mother and child, also through the mate's line"},
        {12, 10, 4, "a parent in the same family line is a parent"},
        {10, 13, 3, "spouse named in b's slots"},
        {13, 10, 3, "spouse named in a's slots"},
        {15, 16, 3, "a spouse who is also a cousin in the line"},
        {11, 12, 2, "brothers through the father"},
        {12, 19, 2, "half-brothers through the mother"},
        {14, 10, 2, "grandchild and grandfather"},
        {10, 15, 2, "grandfather and granddaughter"},
        {13, 15, 2, "grandmother through the father's mother"},
        {17, 18, 2, "sworn brothers"},
        {14, 15, 1, "cousins: the same family line"},
        {14, 16, 1, "the same family line"},
        {20, 21, 0, "no fathers, no mothers, no line"},
        {17, 20, 0, "sworn head and a stranger"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(quorfunc::CalcBloodRelation(P(c.a), P(c.b), 0), c.expected) << c.what;
    }
}

TEST_F(KinshipTest, OfficersOfDifferentForcesAreUnrelatedUnlessAsked) {
    In(10, 0).Father(30);
    In(11, 1).Father(30);
    In(30, 0);
    EXPECT_EQ(quorfunc::CalcBloodRelation(P(10), P(11), 0), 0);
    EXPECT_EQ(quorfunc::CalcBloodRelation(P(10), P(11), 1), 2);
    // A father in another force.
    EXPECT_EQ(quorfunc::CalcBloodRelation(P(11), P(30), 0), 0);
    EXPECT_EQ(quorfunc::CalcBloodRelation(P(11), P(30), 1), 4);
    // Two officers of no force (free officers) count as one force.
    Person(40).Mibun(kMibunZaiya).Father(30);
    Person(41).Mibun(kMibunZaiya).Father(30);
    EXPECT_EQ(quorfunc::CalcBloodRelation(P(40), P(41), 0), 2);
}

TEST_F(KinshipTest, MissingOfficersAndEmptyLinksRelateToNobody) {
    In(10, 0);
    In(11, 0);
    // Every link -1 on both sides: -1 never matches -1.
    EXPECT_EQ(quorfunc::CalcBloodRelation(P(10), P(11), 1), 0);
    EXPECT_EQ(quorfunc::CalcBloodRelation(P(10), P(-1), 1), 0);
    EXPECT_EQ(quorfunc::CalcBloodRelation(P(-1), P(10), 1), 0);
    EXPECT_EQ(quorfunc::CalcBloodRelation(P(1500), P(10), 1), 0);
    // The same line of -1 is no line.
    Person(12).Mibun(kMibunZaiya);
    Person(13).Mibun(kMibunZaiya);
    EXPECT_EQ(quorfunc::CalcBloodRelation(P(12), P(13), 0), 0);
}

TEST_F(KinshipTest, RelationToTheSovereign) {
    In(10, 0).Father(1);
    In(11, 1).Father(1);
    In(12, 0).BloodLine(5);
    Person(1).BloodLine(5);
    EXPECT_EQ(quorfunc::CalcBloodRelationSovereign(P(10)), 4);
    // His father rules another force: the sovereign of 11's force is officer 2.
    EXPECT_EQ(quorfunc::CalcBloodRelationSovereign(P(11)), 0);
    EXPECT_EQ(quorfunc::CalcBloodRelationSovereign(P(12)), 1);
    EXPECT_EQ(quorfunc::CalcBloodRelationSovereign(P(-1)), 0);
    EXPECT_EQ(quorfunc::CalcBloodRelationSovereign(P(1500)), 0);
}

TEST_F(KinshipTest, AffinityDistanceOnTheRing) {
    struct SCase {
        int32_t a, b, d;
    };
    const SCase cases[] = {
        {0, 0, 0}, {0, 149, 1}, {149, 0, 1}, {10, 85, 75}, {0, 75, 75}, {0, 76, 74},
        {20, 30, 10}, {140, 5, 15}, {74, 149, 75}, {200, 0, 50}, {-10, 0, 10},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(quorfunc::CalcAffinityDefference(c.a, c.b), c.d) << c.a << " " << c.b;
    }
}

TEST_F(KinshipTest, AffinityBands) {
    struct SCase {
        int32_t a, b, band;
    };
    const SCase cases[] = {
        {50, 50, 0},                               // the same value
        {50, 51, 1},   {50, 54, 1},                // 1..4
        {50, 55, 2},   {50, 60, 2},                // 5..10
        {50, 61, 3},   {50, 85, 3},                // 11..35
        {50, 86, 4},   {0, 75, 4},                 // 36..75
        {148, 3, 2},                               // across the end of the ring: 5
        {-100, 100, 4},                            // off the ring: 200 apart, 50 across
        {255, 0, 0},                               // off the ring: 105 apart, no band
    };
    int32_t row = 0;
    for (const SCase& c : cases) {
        Person(100 + row).Affinity(c.a);
        Person(200 + row).Affinity(c.b);
        EXPECT_EQ(quorfunc::CalcAffinity(P(100 + row), P(200 + row)), c.band) << c.a << " " << c.b;
        ++row;
    }
    EXPECT_EQ(quorfunc::CalcAffinity(P(100), P(-1)), 0);
}

TEST_F(KinshipTest, SwornSiblings) {
    // Head 10 with members 11, 12 (dead) and 13; 20 heads another group with 21.
    In(10, 0).Sworn(10);
    In(11, 0).Sworn(10);
    In(12, 0).Sworn(10).Dead();
    In(13, 1).Sworn(10);
    In(20, 0).Sworn(20);
    In(21, 0).Sworn(20);
    In(30, 0);
    EPerson out[1500];
    ASSERT_EQ(quorfunc::GatherBrotherInLow(P(10), out), 2);
    EXPECT_EQ(out[0], 11);
    EXPECT_EQ(out[1], 13);
    ASSERT_EQ(quorfunc::GatherBrotherInLow(P(13), out), 2);
    EXPECT_EQ(out[0], 10);
    EXPECT_EQ(out[1], 11);
    EXPECT_EQ(quorfunc::GatherBrotherInLow(P(30), out), 0);
    EXPECT_EQ(quorfunc::GatherBrotherInLow(P(-1), out), 0);
    // A member whose head names him is counted too (his head's group and his own).
    In(22, 0).Sworn(21);
    ASSERT_EQ(quorfunc::GatherBrotherInLow(P(21), out), 2);
    EXPECT_EQ(out[0], 20);
    EXPECT_EQ(out[1], 22);
}

class GrandChildTest : public KinshipTest {};

TEST_F(GrandChildTest, TheChildHimselfIsNeverTheGrandchild) {
    In(10, 0);
    In(11, 0).Father(10);
    In(12, 0).Father(11).Born(190);
    const EPerson list[] = {P(11), P(12)};
    EXPECT_EQ(quorfunc::eGetGrandChild(P(10), list, 2), 12);
    const EPerson onlyChild[] = {P(11)};
    EXPECT_EQ(quorfunc::eGetGrandChild(P(10), onlyChild, 1), -1);
}

TEST_F(GrandChildTest, MissingOfficersGiveNone) {
    In(10, 0);
    In(11, 0).Father(10);
    In(12, 0).Father(11);
    const EPerson list[] = {P(12), P(-1)};
    EXPECT_EQ(quorfunc::eGetGrandChild(P(10), list, 2), -1);
    const EPerson list2[] = {P(12)};
    EXPECT_EQ(quorfunc::eGetGrandChild(P(10), list2, 0), -1);
    // Officers without parents are no grandchildren of a missing officer.
    In(13, 0);
    In(14, 0);
    const EPerson orphans[] = {P(13), P(14)};
    EXPECT_EQ(quorfunc::eGetGrandChild(P(-1), orphans, 2), -1);
}

// The order of the candidates needs the sex and birth-year sort keys.
TEST_F(GrandChildTest, GrandsonsBeforeGranddaughtersThenByChildThenEldest) {
    In(10, 0);
    In(11, 0).Father(10);               // first child (found through a listed grandchild's father)
    In(12, 0).Female().Mother(10);      // a daughter of 10 (10 as mother field: any parent counts)
    In(20, 0).Female().Father(11).Born(180);  // granddaughter, eldest
    In(21, 0).Father(12).Born(190);           // grandson through the second child
    In(22, 0).Mother(12).Born(185);           // grandson through the second child, elder
    In(23, 0).Father(11).Born(195);           // grandson through the first child, youngest
    const EPerson list[] = {P(20), P(21), P(22), P(23)};
    // The children list: 11 (father of 20), 12 (father of 21), then 12 again through mothers.
    EXPECT_EQ(quorfunc::eGetGrandChild(P(10), list, 4), 23);
    const EPerson noFirstChild[] = {P(20), P(21), P(22)};
    EXPECT_EQ(quorfunc::eGetGrandChild(P(10), noFirstChild, 3), 22);
    const EPerson onlyDaughter[] = {P(21), P(20)};
    // 21 brings child 12 first; 20 is female: 21 first.
    EXPECT_EQ(quorfunc::eGetGrandChild(P(10), onlyDaughter, 2), 21);
}

}  // namespace

// Tests of the foreign-tribe rules: look-ups, supplies by force size, revision factors, requested
// gold, attack targets and requests, surcharge, discount, break-up rate and the information pane.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "rules/foreigner_util.h"
#include "rules/foreign_fixture.h"
#include "strategy/diplomacy/gaikou_seiji.h"

namespace {

using foreign_test::CForeignTest;

// The casts are unchecked on purpose: tests pass numbers such as -1, 6 or 40 through them to reach
// the range checks of the rules.
constexpr EForeignerForce FF(int32_t n) { return static_cast<EForeignerForce>(n); }
constexpr EForce F(int32_t n) { return static_cast<EForce>(n); }
constexpr ECity C(int32_t n) { return static_cast<ECity>(n); }
constexpr EForeignerGunzei G(int32_t n) { return static_cast<EForeignerGunzei>(n); }

// Returns the address of the element's own object, so look-up results can be compared by identity.
CForeignerGunzei* pArmy(int32_t g) { return g_GameData.cGetForeignerGunzeiElement()->pcGetForeignerGunzei(G(g)); }
CForeignerForce* pForeignForce(int32_t ff) { return g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(FF(ff)); }

// Copies the first n entries of an output array. The rules return the count and leave the rest of
// the array unset, so n must come from the same call; n = 0 gives an empty vector.
std::vector<int32_t> Cities(const ECity* out, int32_t n) { return std::vector<int32_t>(out, out + n); }
std::vector<int32_t> Forces(const EForeignerForce* out, int32_t n) { return std::vector<int32_t>(out, out + n); }

// Shared realm builder for the tribe tests. Force, district and sovereign numbers are tied
// together (force 3 has district 3 and officer 103), so a wrong look-up shows up as a wrong
// number.
class CForeignerUtilTest : public CForeignTest {
protected:
    // Force f with district f ruled by its sovereign 100 + f, holding cities first..first + n - 1.
    void ForceWithCities(int32_t f, int32_t first, int32_t n) {
        AddForce(f, 100 + f);
        AddDistrict(f, f, 100 + f);
        // Later calls may take over a city given out earlier, so the order of calls matters. Call
        // Rebuild() once the whole realm has been laid out.
        for (int32_t c = first; c < first + n; ++c) {
            AddCity(c, f, c == first ? 100 + f : realm_test::kNone);
        }
        // With n = 0 the city `first` may belong to another force, so the sovereign is not posted
        // there. Force 8 in the supplies test depends on this, since its `first`, city 31, goes to
        // force 9.
        if (n > 0) {
            Officer(100 + f, f, first);
        }
    }
};

// ---- look-ups ----

TEST_F(CForeignerUtilTest, LookUpsFollowTheForcesTribeFieldAndOnlyArmiesInUse) {
    // Force number and tribe number differ here so that a look-up using the force number as the
    // tribe number would fail.
    AddForeignerForce(1, 1, 3, 1373);  // foreign force 1 is of tribe 3
    AddForeignerForce(2, 2, 2, 1379);
    AddForeignerForce(3, 3, 4, -1);    // not valid: no sovereign
    ForeignArmy(0, 1, 9, -1);          // a free slot standing in city 9
    ForeignArmy(1, 2, 5);
    // Armies 2 and 3 both belong to foreign force 1, which makes the choice of the lower number
    // below a real one.
    ForeignArmy(2, 1, 6);
    ForeignArmy(3, 1, 7);

    using foreigner_util::pcGetForeigner;
    EXPECT_EQ(pcGetForeigner(FF(1)), pcTribe(3));
    EXPECT_EQ(pcGetForeigner(FF(2)), pcTribe(2));
    EXPECT_EQ(pcGetForeigner(FF(3)), nullptr);
    EXPECT_EQ(pcGetForeigner(FF(-1)), nullptr);
    EXPECT_EQ(pcGetForeigner(FF(6)), nullptr);
    EXPECT_EQ(pcGetForeigner(G(0)), nullptr);
    EXPECT_EQ(pcGetForeigner(G(1)), pcTribe(2));
    EXPECT_EQ(pcGetForeigner(G(2)), pcTribe(3));
    EXPECT_EQ(pcGetForeigner(G(6)), nullptr);

    EXPECT_EQ(foreigner_util::pcGetForeignerForce(G(0)), nullptr);
    EXPECT_EQ(foreigner_util::pcGetForeignerForce(G(1)), pForeignForce(2));
    EXPECT_EQ(foreigner_util::pcGetForeignerForce(G(-1)), nullptr);

    // The first army in number order.
    EXPECT_EQ(foreigner_util::pcGetForeignerGunzei(FF(1)), pArmy(2));
    EXPECT_EQ(foreigner_util::pcGetForeignerGunzei(FF(2)), pArmy(1));
    EXPECT_EQ(foreigner_util::pcGetForeignerGunzei(FF(0)), nullptr);
    EXPECT_EQ(foreigner_util::pcGetForeignerGunzei(FF(6)), nullptr);
    EXPECT_EQ(foreigner_util::pcGetForeignerGunzei(FF(-1)), nullptr);
    EXPECT_TRUE(foreigner_util::IsAppearForeignerGunzei(FF(1)));
    EXPECT_FALSE(foreigner_util::IsAppearForeignerGunzei(FF(0)));
    EXPECT_TRUE(foreigner_util::IsExistForeignerGunzei(FF(2)));
    EXPECT_FALSE(foreigner_util::IsExistForeignerGunzei(FF(3)));
    // Slots 1, 2 and 3 count. Slot 0 has a district and a city but no leader, and the leader
    // decides whether a slot is in use.
    EXPECT_EQ(foreigner_util::nGetAppearForeignerGunzeiNum(), 3);

    // In this overload ff is the foreign force to leave out, not the one to look for: the answer
    // is whether an army of somebody else stands in the city. A number outside 0..5 leaves nobody
    // out.
    struct SCase {
        int32_t city;
        int32_t ff;
        bool expected;
    };
    const SCase cases[] = {
        {5, 1, true},    // foreign force 2's army stands there
        {5, 2, false},   // only ff's own army
        {5, 6, true},    // 6 and above: any army
        {5, -1, true},
        {6, 1, false},
        {6, 2, true},
        {8, 6, false},   // nobody there
        {9, 6, false},   // a free slot does not count
        {40, 6, false},  // past the cities
        {-1, 6, false},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(foreigner_util::IsExistForeignerGunzei(C(c.city), FF(c.ff)), c.expected)
            << "city " << c.city << " ff " << c.ff;
    }
}

// ---- supplies ----

TEST_F(CForeignerUtilTest, SuppliesUseTheBaseOfTheForcesSizeClassPlusFriendship) {
    // With each parameter returning its own number, an expected value names the parameter read.
    // The food factors are 1032..1036 and the food bases 1037..1066; the soldier factors are
    // 1067..1071 and the soldier bases 1072..1101.
    ParamsReadOwnNumber(1032, 1101);
    ForceWithCities(1, 0, 1);
    ForceWithCities(2, 1, 2);
    ForceWithCities(3, 3, 3);
    ForceWithCities(4, 6, 4);
    ForceWithCities(5, 10, 5);
    ForceWithCities(6, 15, 7);
    ForceWithCities(7, 22, 9);
    ForceWithCities(8, 31, 0);  // a force without cities
    ForceWithCities(9, 31, 9);
    // The forces above already hold all forty cities, so a tenth city for force 9 has to come from
    // another force. This also gives a force that lost its last city, next to force 8, which had
    // none.
    AddCity(0, 9);  // force 9 takes force 1's only city: ten against none
    Rebuild();
    for (int32_t ff = 1; ff <= 5; ++ff) {
        AddForeignerForce(ff, ff, ff, 1372 + ff);
    }
    // The bases of each foreign force for size classes 0..5.
    const int32_t kFoodBase[6][6] = {{},
                                     {1042, 1041, 1040, 1039, 1038, 1037},
                                     {1048, 1047, 1046, 1045, 1044, 1043},
                                     {1054, 1053, 1052, 1051, 1050, 1049},
                                     {1060, 1059, 1058, 1057, 1056, 1055},
                                     {1066, 1065, 1064, 1063, 1062, 1061}};
    // Within a row the number falls as the class rises. The food base is 1042 + 6 x (ff - 1) -
    // class and the soldier base is 35 higher: ff 3 with class 2 gives 1042 + 12 - 2 = 1052 for
    // food and 1087 for soldiers.
    const int32_t kSoldierBase[6][6] = {{},
                                        {1077, 1076, 1075, 1074, 1073, 1072},
                                        {1083, 1082, 1081, 1080, 1079, 1078},
                                        {1089, 1088, 1087, 1086, 1085, 1084},
                                        {1095, 1094, 1093, 1092, 1091, 1090},
                                        {1101, 1100, 1099, 1098, 1097, 1096}};
    struct SCase {
        int32_t force;
        int32_t cities;
        int32_t sizeClass;
    };
    // Class 0 is the largest force and class 5 one without cities. Ten cities give class 0, five
    // to nine class 1, then four, three and two cities give classes 2, 3 and 4.
    const SCase cases[] = {
        {1, 0, 5}, {8, 0, 5}, {2, 2, 4}, {3, 3, 3}, {4, 4, 2}, {5, 5, 1}, {6, 7, 1}, {7, 9, 1}, {9, 10, 0},
    };
    for (const SCase& c : cases) {
        // Stops the test if the realm was not built with the intended city counts, because the
        // size class expected below would then mean nothing.
        ASSERT_EQ(pcForce(c.force)->CalcTotalCityNum(), c.cities) << "force " << c.force;
        for (int32_t ff = 1; ff <= 5; ++ff) {
            // Friendship 0 cancels the factor term, so the result is the base alone.
            Friendship(ff, c.force, 0);
            EXPECT_EQ(foreigner_util::nCalcSupplyFood(FF(ff), F(c.force)), kFoodBase[ff][c.sizeClass])
                << "ff " << ff << " force " << c.force;
            EXPECT_EQ(foreigner_util::nCalcSupplySoldier(FF(ff), F(c.force)), kSoldierBase[ff][c.sizeClass])
                << "ff " << ff << " force " << c.force;
            // The _Sub forms take a city count instead of a force and return the base without the
            // friendship term.
            EXPECT_EQ(foreigner_util::nCalcSupplyFood_Sub(FF(ff), c.cities), kFoodBase[ff][c.sizeClass]);
            EXPECT_EQ(foreigner_util::nCalcSupplySoldier_Sub(FF(ff), c.cities), kSoldierBase[ff][c.sizeClass]);
            // The per-force factor times the tribe's friendship with that force.
            Friendship(ff, c.force, 7);
            // For ff 2 and force 2 (class 4) the food is 1033 x 7 + 1044 = 8275.
            EXPECT_EQ(foreigner_util::nCalcSupplyFood(FF(ff), F(c.force)), (1031 + ff) * 7 + kFoodBase[ff][c.sizeClass]);
            EXPECT_EQ(foreigner_util::nCalcSupplySoldier(FF(ff), F(c.force)),
                      (1066 + ff) * 7 + kSoldierBase[ff][c.sizeClass]);
        }
    }
}

// The fallback is 1, not 0, for both kinds of supply. Callers can't tell it from a genuine supply
// of 1.
TEST_F(CForeignerUtilTest, SuppliesAreOneForForeignForceZeroMissingTribesAndForcesPastTheTable) {
    ParamsReadOwnNumber(1032, 1101);
    ForceWithCities(1, 0, 3);
    Rebuild();
    AddForeignerForce(0, 0, 0, 1385);
    AddForeignerForce(1, 1, 1, 1373);
    AddForeignerForce(2, 2, 2, -1);  // not valid: no tribe through it
    // A high friendship makes a result from the normal formula large, so it can't be mistaken for
    // the fallback of 1.
    Friendship(0, 1, 50);
    Friendship(1, 1, 50);
    struct SCase {
        int32_t ff;
        int32_t force;
    };
    // In order: foreign force 0, a force past the table, a negative force, a foreign force without
    // a sovereign, and foreign force numbers on either side of 0..5.
    const SCase cases[] = {{0, 1}, {1, 40}, {1, -1}, {2, 1}, {6, 1}, {-1, 1}};
    for (const SCase& c : cases) {
        EXPECT_EQ(foreigner_util::nCalcSupplyFood(FF(c.ff), F(c.force)), 1) << "ff " << c.ff << " force " << c.force;
        EXPECT_EQ(foreigner_util::nCalcSupplySoldier(FF(c.ff), F(c.force)), 1) << "ff " << c.ff << " force " << c.force;
    }
    for (int32_t ff : {0, 6, -1}) {
        EXPECT_EQ(foreigner_util::nCalcSupplyFood_Sub(FF(ff), 3), 1);
        EXPECT_EQ(foreigner_util::nCalcSupplySoldier_Sub(FF(ff), 3), 1);
    }
    // The same tribe through foreign force 1 does supply.
    EXPECT_EQ(foreigner_util::nCalcSupplyFood(FF(1), F(1)), 1032 * 50 + 1039);
}

// ---- revision factors ----

TEST_F(CForeignerUtilTest, RevisionFactorsPickTheParameterOfTheirClass) {
    // The factors are per mille: 1000 leaves an amount unchanged, and it is also the answer for an
    // affinity class outside 0..4.
    ParamsReadOwnNumber(700, 1031);
    struct SCase {
        int32_t (*op)(int32_t);
        const char* name;
        int32_t input;
        int32_t expected;
    };
    // Inputs sit on both sides of the class limits. Politics splits at 90, 80 and 70. Attack and
    // evacuate go up one parameter per five points from 741 and 810 and stop at 35: attack 34
    // gives 741 + 34 / 5 = 747, while 35 and 40 both give 748.
    const SCase cases[] = {
        {foreigner_util::nGetSeijiRevision, "seiji", 120, 718},
        {foreigner_util::nGetSeijiRevision, "seiji", 90, 718},
        {foreigner_util::nGetSeijiRevision, "seiji", 89, 719},
        {foreigner_util::nGetSeijiRevision, "seiji", 80, 719},
        {foreigner_util::nGetSeijiRevision, "seiji", 79, 720},
        {foreigner_util::nGetSeijiRevision, "seiji", 70, 720},
        {foreigner_util::nGetSeijiRevision, "seiji", 69, 721},
        {foreigner_util::nGetSeijiRevision, "seiji", -5, 721},
        {foreigner_util::nGetAffnityRevision, "affinity", 0, 722},
        {foreigner_util::nGetAffnityRevision, "affinity", 2, 724},
        {foreigner_util::nGetAffnityRevision, "affinity", 4, 726},
        {foreigner_util::nGetAffnityRevision, "affinity", 5, 1000},
        {foreigner_util::nGetAffnityRevision, "affinity", -1, 1000},
        {foreigner_util::nGetAttackRevision, "attack", 40, 748},
        {foreigner_util::nGetAttackRevision, "attack", 35, 748},
        {foreigner_util::nGetAttackRevision, "attack", 34, 747},
        {foreigner_util::nGetAttackRevision, "attack", 25, 746},
        {foreigner_util::nGetAttackRevision, "attack", 20, 745},
        {foreigner_util::nGetAttackRevision, "attack", 19, 744},
        {foreigner_util::nGetAttackRevision, "attack", 10, 743},
        {foreigner_util::nGetAttackRevision, "attack", 5, 742},
        {foreigner_util::nGetAttackRevision, "attack", 4, 741},
        {foreigner_util::nGetAttackRevision, "attack", 0, 741},
        {foreigner_util::nGetEvacuateRevision, "evacuate", 35, 817},
        {foreigner_util::nGetEvacuateRevision, "evacuate", 30, 816},
        {foreigner_util::nGetEvacuateRevision, "evacuate", 29, 815},
        {foreigner_util::nGetEvacuateRevision, "evacuate", 5, 811},
        {foreigner_util::nGetEvacuateRevision, "evacuate", 4, 810},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.op(c.input), c.expected) << c.name << "(" << c.input << ")";
    }
}

TEST_F(CForeignerUtilTest, RequestRevisionFollowsFriendshipUnlessThePlanOfFriendshipRuns) {
    ParamsReadOwnNumber(700, 1031);
    AddForce(1, 101);
    struct SCase {
        int32_t friendship;
        int32_t expected;
    };
    // Friendship 100 has a class of its own (734). Below it the limits are 80, 60, 40 and 20, and
    // negative values fall into the lowest class.
    const SCase cases[] = {{100, 734}, {99, 735}, {80, 735}, {79, 736}, {60, 736}, {59, 737},
                           {40, 737}, {39, 738}, {20, 738}, {19, 739}, {0, 739}, {-1, 739}};
    for (const SCase& c : cases) {
        EXPECT_EQ(foreigner_util::nGetRequestPRevision(F(1), c.friendship), c.expected) << c.friendship;
    }
    // While plan 7 is active for the asking force, friendship is ignored and the factor is that of
    // friendship 100, here even at friendship 0.
    pcForce(1)->SetHisakuActive(static_cast<EHisaku>(7));
    EXPECT_EQ(foreigner_util::nGetRequestPRevision(F(1), 0), 734);
    // Another force's plan does not count.
    EXPECT_EQ(foreigner_util::nGetRequestPRevision(F(2), 0), 739);
}

TEST_F(CForeignerUtilTest, NegotiationRevisionFollowsTheLevelOfTechnologySixteen) {
    ParamsReadOwnNumber(1026, 1031);
    AddForce(1, 101);
    for (int32_t level = 0; level <= 5; ++level) {
        pcForce(1)->SetTechnologyLevel(16, level);
        EXPECT_EQ(foreigner_util::nGetNegotiationRevision(F(1)), 1026 + level) << level;
    }
    // Technology 15 at its top level must not influence the result; with technology 16 back at 0
    // the answer returns to 1026.
    pcForce(1)->SetTechnologyLevel(15, 5);
    pcForce(1)->SetTechnologyLevel(16, 0);
    EXPECT_EQ(foreigner_util::nGetNegotiationRevision(F(1)), 1026);
    // A force number outside the table gives the neutral factor 1000 instead of a parameter.
    EXPECT_EQ(foreigner_util::nGetNegotiationRevision(F(-1)), 1000);
    EXPECT_EQ(foreigner_util::nGetNegotiationRevision(F(40)), 1000);
}

// ---- requested gold ----

class CRequestGoldTest : public CForeignerUtilTest {
protected:
    static constexpr int32_t kEnvoy = 10;

    // The base SetUp runs first because it resets the realm and frees the foreign armies;
    // everything after it builds on that empty state.
    void SetUp() override {
        CForeignerUtilTest::SetUp();
        // Force 1 of three cities; its envoy has politics 75; the tribe's friendship with it is 50;
        // technology 16 at level 2; the two sovereigns' affinities 20 apart (class 3).
        ForceWithCities(1, 0, 3);
        // Force 2 serves as the other client in the cases where the tribe is already hired.
        ForceWithCities(2, 3, 1);
        // The envoy shares affinity 30 with the tribe's sovereign while his own sovereign has 10.
        // Using the envoy by mistake would give a difference of 0 and parameter 722 instead of
        // 725.
        Officer(kEnvoy, 1, 0).Abilities(50, 50, 50, 75).Affinity(30);
        Person(101).Affinity(10);
        Rebuild();
        pcForce(1)->SetTechnologyLevel(16, 2);
        AddForeignerForce(1, 1, 1, 1373);
        Person(1373).Affinity(30);
        Friendship(1, 1, 50);
        // Every factor 1000 unless a case says otherwise.
        for (int32_t id : {718, 719, 720, 721, 722, 723, 724, 725, 726, 734, 735, 736, 737, 738, 739, 1026, 1027, 1028,
                           1029, 1030, 1031}) {
            // Neutral factors make the price equal to its base, and a test then changes just the
            // factors it is about.
            SetParam(id, 1000);
        }
    }
};

TEST_F(CRequestGoldTest, GoldIsTheBaseOfThePurposeScaledByFourFactorsInUnsigned32Bits) {
    // Politics 75 falls into the 70..79 class, so parameter 720 is the one the cases below vary.
    // If this failed, the expected gold would be wrong for another reason.
    ASSERT_EQ(nGetGaikouSeiji(pcPerson(kEnvoy)), 75);
    struct SCase {
        const char* name;
        // Purpose 8 asks for an attack, 9 for a withdrawal, 10 for soldiers and 11 for food. The
        // first two supply nothing, the last two report an amount.
        int32_t purpose;
        int32_t base;      // value of the base's parameter (741/810 for 8/9)
        int32_t factor;    // the value of each of the four factors' parameters (720, 725, 737, 1028)
        bool mission;      // the tribe works on a mission ...
        int32_t client;    // ... for this force
        int32_t expected;
        int32_t supplied;
    };
    // In the wrapping case 5,000,000,000 - 4,294,967,296 = 705,032,704, and dividing by 1000
    // leaves 705,032. The later steps multiply to 705,032,000, which fits, so the wrap happens
    // once. In the last case 400 halved four times is 25, and being hired by another force doubles
    // it to 50.
    const SCase cases[] = {
        {"attack", 8, 1000, 1000, false, -1, 1000, 0},
        // Each step truncates: 7 -> 10 -> 15 -> 22 -> 33 (not 7 x 1.5^4 = 35).
        {"attack, stepwise", 8, 7, 1500, false, -1, 33, 0},
        // 3,000,000 x 1000 does not fit in signed 32 bits but does unsigned.
        {"attack, unsigned product", 8, 3'000'000, 1000, false, -1, 3'000'000, 0},
        // 5,000,000 x 1000 wraps modulo 2^32 before the division.
        {"attack, wrapping product", 8, 5'000'000, 1000, false, -1, 705'032, 0},
        {"withdrawal", 9, 400, 1000, false, -1, 400, 0},
        {"withdrawal, hired by another", 9, 400, 1000, true, 2, 800, 0},
        {"withdrawal, hired by the envoy's force", 9, 400, 1000, true, 1, 400, 0},
        {"withdrawal, client but no mission", 9, 400, 1000, false, 2, 400, 0},
        {"withdrawal, hired, factors", 9, 400, 500, true, 2, 50, 0},
    };
    for (const SCase& c : cases) {
        SetParam(c.purpose == 8 ? 741 : 810, c.base);
        for (int32_t id : {720, 725, 737, 1028}) {
            SetParam(id, c.factor);
        }
        // Mission and client are set in each pass, so nothing carries over from the case before.
        // The price doubles when a mission runs and its client is a force other than the envoy's.
        Mission(1, c.mission);
        MissionClient(1, c.client);
        // The odd starting value shows that a successful call writes the supply even when it is 0.
        int32_t supplied = -7;
        EXPECT_EQ(foreigner_util::nCalcRequestGold(c.purpose, FF(1), static_cast<EPerson>(kEnvoy), &supplied), c.expected)
            << c.name;
        EXPECT_EQ(supplied, c.supplied) << c.name;
        // The supply pointer is optional; passing null must not change the price.
        EXPECT_EQ(foreigner_util::nCalcRequestGold(c.purpose, FF(1), static_cast<EPerson>(kEnvoy), nullptr), c.expected)
            << c.name;
    }
}

TEST_F(CRequestGoldTest, SoldiersAndFoodArePricedFromTheSupplyAndReportIt) {
    // Soldiers: 2 x 50 + 30 = 130 supplied, 130 x 15 / 10 = 195 gold. Food: 3 x 50 + 20 = 170,
    // 170 x 250 / 100 = 425 gold. (Force 1 has three cities: size class 3.)
    SetParam(1067, 2);
    SetParam(1074, 30);
    // The two prices use different scales: parameter 351 is divided by 10 and parameter 717 by
    // 100.
    SetParam(351, 15);
    SetParam(1032, 3);
    SetParam(1039, 20);
    SetParam(717, 250);
    int32_t supplied = -7;
    EXPECT_EQ(foreigner_util::nCalcRequestGold(10, FF(1), static_cast<EPerson>(kEnvoy), &supplied), 195);
    EXPECT_EQ(supplied, 130);
    EXPECT_EQ(foreigner_util::nCalcRequestGold(11, FF(1), static_cast<EPerson>(kEnvoy), &supplied), 425);
    EXPECT_EQ(supplied, 170);
    // With the factors: the affinity of the two sovereigns (class 3, parameter 725), not the envoy's.
    SetParam(725, 2000);
    // The neighbouring classes get values that would stand out: reading 724 would give 1275 gold
    // and reading 722 would give 2125, against the right 850.
    SetParam(724, 3000);
    SetParam(722, 5000);
    EXPECT_EQ(foreigner_util::nCalcRequestGold(11, FF(1), static_cast<EPerson>(kEnvoy), &supplied), 850);
    // The envoy's politics (75: parameter 720) and the friendship (50: parameter 737).
    SetParam(720, 500);
    SetParam(737, 1100);
    // The order of the truncating steps matters. Politics comes before affinity: 425 -> 212 -> 424
    // -> 466. Doubling first would keep the half and end at 467.
    EXPECT_EQ(foreigner_util::nCalcRequestGold(11, FF(1), static_cast<EPerson>(kEnvoy), &supplied), 466);
}

TEST_F(CRequestGoldTest, OtherPurposesAndMissingPartiesAskNothingAndLeaveTheSupplyAlone) {
    // A base of 1000 means that a purpose 8 case which slipped past its check would return a price
    // other than 0.
    SetParam(741, 1000);
    Person(20).Mibun(kMibunZaiya).Location(0);      // a free officer: no district
    Person(21).Serve(30, 0);                        // a district that does not exist in any force
    AddForeignerForce(2, 2, 7, 1379);               // foreign force 2: tribe 7 is past the table
    struct SCase {
        const char* name;
        int32_t purpose;
        int32_t ff;
        int32_t envoy;
    };
    const SCase cases[] = {
        {"purpose 7", 7, 1, kEnvoy},       {"purpose 12", 12, 1, kEnvoy},   {"purpose -1", -1, 1, kEnvoy},
        {"no envoy", 8, 1, -1},            {"envoy past table", 8, 1, 1500}, {"free envoy", 8, 1, 20},
        {"envoy without force", 8, 1, 21}, {"foreign force 6", 8, 6, kEnvoy}, {"foreign force -1", 8, -1, kEnvoy},
        {"no tribe", 8, 2, kEnvoy},
    };
    for (const SCase& c : cases) {
        // On these paths the function returns 0 and does not write the supply, so a caller that
        // reads it must set it beforehand.
        int32_t supplied = -7;
        EXPECT_EQ(foreigner_util::nCalcRequestGold(c.purpose, FF(c.ff), static_cast<EPerson>(c.envoy), &supplied), 0)
            << c.name;
        EXPECT_EQ(supplied, -7) << c.name;
    }
}

// ---- attack targets and requests ----

class CAttackTargetTest : public CForeignerUtilTest {
protected:
    void SetUp() override {
        CForeignerUtilTest::SetUp();
        // Force 1: cities 0, 1. Force 2: cities 2, 3, 4, 5, 9, 10. Force 3: city 6. Force 4: city 7.
        // City 8 belongs to nobody.
        ForceWithCities(1, 0, 2);
        ForceWithCities(2, 2, 4);
        AddCity(9, 2);
        AddCity(10, 2);
        ForceWithCities(3, 6, 1);
        ForceWithCities(4, 7, 1);
        // Force 1's cities 0 and 1 touch cities 2 to 8 and city 10. City 9 is linked to city 5
        // alone, so it belongs to an enemy but is not next to force 1.
        for (auto [a, b] : {std::pair{0, 2}, {0, 3}, {1, 4}, {1, 5}, {1, 6}, {0, 7}, {1, 8}, {5, 9}, {0, 10}}) {
            Link(a, b);
        }
        Rebuild();
    }
};

// Each city of the realm tests one condition, so the expected list depends on all of them
// together.
TEST_F(CAttackTargetTest, AttackableCitiesAreTribeLandsOfEnemiesNextToTheForceFreeOfOtherTribesArmies) {
    AddForeignerForce(1, 1, 1, 1373);
    AddForeignerForce(2, 2, 2, 1379);
    // City 10 is left out of the tribe's lands although it is an enemy city next to force 1, and
    // city 0 is included although force 1 owns it.
    Territory(1, {0, 2, 3, 4, 5, 6, 7, 8, 9});
    ForeignArmy(0, 2, 3);  // another foreign force's army stands in city 3
    ForeignArmy(1, 1, 4);  // ff's own army in city 4 does not block it
    // The owner's view decides: force 1 keeps a truce with force 3 that force 3 does not keep, and
    // force 4 is allied toward force 1.
    pcForce(1)->SetNoWarfare(3, 6);
    pcForce(4)->SetAliance(1, 6);
    ECity out[40];
    const int32_t n = foreigner_util::nCalcAttackableCity(FF(1), F(1), out);
    // Dropped are 0 (force 1's own), 3 (another foreign force's army), 7 (its owner is allied to
    // force 1), 8 (no owner), 9 (not adjacent) and 10 (not tribe land). City 6 stays because its
    // owner, force 3, keeps no truce.
    EXPECT_EQ(Cities(out, n), (std::vector<int32_t>{2, 4, 5, 6}));
    // A foreign force without a tribe finds nothing.
    EXPECT_EQ(foreigner_util::nCalcAttackableCity(FF(3), F(1), out), 0);
}

TEST_F(CAttackTargetTest, RequestsGoToValidTribesOneToFiveWithoutArmyOrMissionThatFindATarget) {
    for (int32_t ff = 0; ff <= 5; ++ff) {
        AddForeignerForce(ff, ff, ff, 1373 + ff);
        Territory(ff, {2});
    }
    Territory(4, {9});  // foreign force 4 ...
    pTribeRecord(4)->SetAt<SForeignerSaveData::kTerritory>(2, 0);  // ... has only city 9, not next to force 1
    // City 20 is far from the target, so foreign force 2 drops out because it has an army at all,
    // not because that army blocks city 2.
    ForeignArmy(0, 2, 20);  // foreign force 2 is in the field
    Mission(3, true);
    EForeignerForce out[6];
    int32_t n = foreigner_util::nCalcRequestAttackFForce(F(1), out);
    // Foreign force 3 is on a mission and 4 has no reachable target, which leaves 1 and 5, listed
    // in number order.
    EXPECT_EQ(Forces(out, n), (std::vector<int32_t>{1, 5}));
    // Foreign force 0 is never offered, even with a target and nothing else against it.
    EXPECT_EQ(foreigner_util::nCalcAttackableCity(FF(0), F(1), nullptr), 1);
    // A foreign force that loses its sovereign is no longer valid.
    pForeignForce(5)->SetSovereign(static_cast<EPerson>(-1));
    n = foreigner_util::nCalcRequestAttackFForce(F(1), out);
    EXPECT_EQ(Forces(out, n), (std::vector<int32_t>{1}));
}

// ---- surcharge, discount, break-up rate ----

TEST_F(CForeignerUtilTest, SurchargeFollowsTheTribesFriendshipWithTheForce) {
    // The surcharge parameters are percentages: 1000 x 150 / 100 = 1500. They apply from
    // friendship 60, 40, 20 and below 20.
    SetParam(756, 150);
    SetParam(757, 130);
    SetParam(758, 120);
    SetParam(759, 110);
    AddForeignerForce(1, 1, 1, 1373);
    struct SCase {
        int32_t friendship;
        int32_t expected;
    };
    const SCase cases[] = {{100, 1500}, {60, 1500}, {59, 1300}, {40, 1300}, {39, 1200}, {20, 1200}, {19, 1100}, {0, 1100}};
    for (const SCase& c : cases) {
        // Force 5 is not set up in this test; the tribe's friendship entry for that number is
        // enough for the surcharge.
        Friendship(1, 5, c.friendship);
        EXPECT_EQ(foreigner_util::nCalcFukkakeRequestGold(1000, FF(1), F(5)), c.expected) << c.friendship;
    }
    // An invalid foreign force gives 0, not the gold passed in.
    EXPECT_EQ(foreigner_util::nCalcFukkakeRequestGold(1000, FF(2), F(5)), 0);  // foreign force 2 is not valid
    EXPECT_EQ(foreigner_util::nCalcFukkakeRequestGold(1000, FF(6), F(5)), 0);
}

TEST_F(CForeignerUtilTest, DiscountFollowsTheNegotiatorsDiplomaticPolitics) {
    // Unlike the surcharge, these are per mille: 1000 x 700 / 1000 = 700. The limits are politics
    // 90, 80 and 70.
    SetParam(760, 700);
    SetParam(761, 800);
    SetParam(762, 900);
    SetParam(763, 950);
    SetParam(545, 10);
    AddForce(1, 101);
    AddDistrict(1, 1, 101);
    struct SCase {
        int32_t politics;
        bool boosted;  // force 1 runs plan 7 boosted: +10
        int32_t gold;
        int32_t expected;
    };
    // Politics 85 with the boost counts as 95 and moves from 800 to 700. The negative amount shows
    // that this calculation is signed, unlike the unsigned steps of nCalcRequestGold.
    const SCase cases[] = {
        {95, false, 1000, 700}, {90, false, 1000, 700}, {89, false, 1000, 800}, {80, false, 1000, 800},
        {79, false, 1000, 900}, {70, false, 1000, 900}, {69, false, 1000, 950}, {85, true, 1000, 700},
        {69, false, -1000, -950},
    };
    for (const SCase& c : cases) {
        Officer(10, 1, 0).Abilities(50, 50, 50, c.politics);
        // The plan, searched and boost settings are rewritten for each case, so the boosted row
        // does not affect the one after it.
        pcForce(1)->SetHisakuActive(static_cast<EHisaku>(c.boosted ? 7 : -1));
        pcForce(1)->SetHisakuSearched(c.boosted);
        pcForce(1)->SetHisakuBoost(c.boosted);
        EXPECT_EQ(foreigner_util::nCalcNegiriRequestGold(c.gold, pcPerson(10)), c.expected)
            << c.politics << (c.boosted ? " boosted" : "");
    }
    // Without a negotiator the politics count as 0, which gives the smallest discount instead of
    // an error.
    EXPECT_EQ(foreigner_util::nCalcNegiriRequestGold(1000, nullptr), 950);
}

TEST_F(CForeignerUtilTest, BreakUpRateReadsParameters647To659) {
    // The range is wider than the table, so an unchecked index of -1 or 13 would show up as 646 or
    // 660 instead of the expected 0.
    ParamsReadOwnNumber(640, 665);
    struct SCase {
        int32_t index;
        int32_t expected;
    };
    const SCase cases[] = {{-1, 0}, {0, 647}, {5, 652}, {12, 659}, {13, 0}, {1000, 0}};
    for (const SCase& c : cases) {
        EXPECT_EQ(foreigner_util::nCalcForeignerGunzeiBreakupRate(c.index), c.expected) << c.index;
    }
}

// ---- the information pane ----

TEST_F(CForeignerUtilTest, PaneListsValidForeignForcesAndForceZeroOnlyWithAnArmyInUse) {
    AddForeignerForce(0, 0, 0, 1385);
    AddForeignerForce(1, 1, 1, 1373);
    // Without a sovereign, foreign force 2 is not valid and stays out of every list below.
    AddForeignerForce(2, 2, 2, -1);
    AddForeignerForce(3, 3, 3, 1379);
    EForeignerForce out[6];
    int32_t n = foreigner_util::nCalcForeignerForceForDetailInfo(out);
    EXPECT_EQ(Forces(out, n), (std::vector<int32_t>{1, 3}));
    ForeignArmy(4, 0, 12, -1);  // a free slot of foreign force 0's district
    n = foreigner_util::nCalcForeignerForceForDetailInfo(out);
    EXPECT_EQ(Forces(out, n), (std::vector<int32_t>{1, 3}));
    // The same slot now gets the default leader 1400, which puts it in use and brings foreign
    // force 0 into the list, in first place by number.
    ForeignArmy(4, 0, 12);
    n = foreigner_util::nCalcForeignerForceForDetailInfo(out);
    EXPECT_EQ(Forces(out, n), (std::vector<int32_t>{0, 1, 3}));
}

// ---- diplomatic politics ----

TEST_F(CForeignerUtilTest, DiplomaticPoliticsAddsTheBoostOfPlanSevenOnly) {
    SetParam(545, 12);
    AddForce(1, 101);
    AddDistrict(1, 1, 101);
    Officer(10, 1, 0).Abilities(50, 50, 50, 60);
    Person(11).Mibun(kMibunZaiya).Location(0).Abilities(50, 50, 50, 60);
    // The officer's own value is read back rather than assumed to be 60, so the cases measure just
    // what the boost adds.
    const int32_t plain = pcPerson(10)->nGetSeiji();
    struct SCase {
        int32_t plan;
        bool boost;
        int32_t added;
    };
    // The bonus needs both conditions: plan 7 without the boost adds nothing, and neither does the
    // boost with another plan or with none.
    const SCase cases[] = {{7, true, 12}, {7, false, 0}, {5, true, 0}, {-1, true, 0}};
    for (const SCase& c : cases) {
        pcForce(1)->SetHisakuActive(static_cast<EHisaku>(c.plan));
        pcForce(1)->SetHisakuSearched(true);
        pcForce(1)->SetHisakuBoost(c.boost);
        EXPECT_EQ(nGetGaikouSeiji(pcPerson(10)), plain + c.added) << c.plan << (c.boost ? " boosted" : "");
    }
    // An officer of no force, and no officer at all.
    EXPECT_EQ(nGetGaikouSeiji(pcPerson(11)), pcPerson(11)->nGetSeiji());
    // Null is accepted and counts as politics 0.
    EXPECT_EQ(nGetGaikouSeiji(nullptr), 0);
}

}  // namespace

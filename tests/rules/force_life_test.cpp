// Forces made and removed outside battle: a new force declaring independence in a city (and doing
// nothing when no district slot is free), a force absorbed by another, a force dissolved by an event.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "gamedata/item.h"
#include "gundan_fixture.h"
#include "rules/quorfunc_force_life.h"

namespace gundan_test {
namespace {

using namespace realm;

constexpr int32_t kNewForce = 5;

class ForceLifeTest : public CGundanTest {
protected:
    // The bytes of every officer, force, district and city record and every city's and district's
    // lists, to see that nothing changed.
    static std::vector<uint8_t> RealmSnapshot() {
        std::vector<uint8_t> out;
        auto add = [&out](const auto* r) {
            const auto* bytes = reinterpret_cast<const uint8_t*>(r);
            out.insert(out.end(), bytes, bytes + sizeof(*r));
        };
        for (uint32_t p = 0; p < 1500; ++p) {
            add(g_GameData.cGetPersonElement()->pGetRecord(p));
        }
        for (uint32_t n = 0; n < 40; ++n) {
            add(g_GameData.cGetForceElement()->pGetRecord(n));
            add(g_GameData.cGetDistrictElement()->pGetRecord(n));
            add(g_GameData.cGetCityElement()->pGetRecord(n));
            for (int32_t t = 0; t < CCity::STAYERS_TYPE_NUM; ++t) {
                for (int32_t i = 0; const CPerson* s = pcCity(static_cast<int32_t>(n))->pcGetStayer(
                                        static_cast<CCity::ESTAYERSTYPE>(t), i);
                     ++i) {
                    out.push_back(static_cast<uint8_t>(s->eGetNumber()));
                }
                out.push_back(0xEE);
            }
            for (int32_t c : Cities(static_cast<int32_t>(n))) {
                out.push_back(static_cast<uint8_t>(c));
            }
            out.push_back(0xDD);
            for (int32_t d : Districts(static_cast<int32_t>(n))) {
                out.push_back(static_cast<uint8_t>(d));
            }
            out.push_back(0xCC);
        }
        return out;
    }
    static void Appear(int32_t ruler, int32_t city, int32_t force, int32_t gold = 1000, int32_t food = 2000,
                       int32_t soldiers = 3000) {
        quorfunc::AppearForce(P(ruler), static_cast<ECity>(city), static_cast<EForce>(force), gold, food, soldiers);
    }
};

// Officer 40 of force A rebels in city 3 (district 1, whose ruler's sovereign stays in city 0 of
// district 0) together with officers 41 and 42.
TEST_F(ForceLifeTest, AppearForceFoundsANewForceInTheCity) {
    BuildRealm(false);
    for (int32_t p : {40, 41, 42}) {
        Officer(p, 1, 3);
    }
    Rebuild();
    pcForce(kForceA)->SetAliance(kNewForce, 7);
    pcForce(kForceB)->SetNoWarfare(kNewForce, 3);
    pcForce(kForceC)->SetFriendship(kNewForce, 90);
    pcForce(kNewForce)->SetAliance(kForceA, 7);

    Appear(40, 3, kNewForce, 20'000'000, -5, 2'000'000);

    // The city's corps was merged into the sovereign's first, which freed district slot 1 for the new
    // force.
    EXPECT_EQ(Cities(0), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(Districts(kForceA), std::vector<int32_t>{0});
    const CForce* force = pcForce(kNewForce);
    EXPECT_TRUE(force->IsDataValid());
    EXPECT_EQ(force->eGetSovereign(), 40);
    EXPECT_EQ(Districts(kNewForce), std::vector<int32_t>{1});
    const CDistrict* district = pcDistrict(1);
    EXPECT_EQ(district->eGetForce(), kNewForce);
    EXPECT_EQ(district->eGetRuler(), 40);
    EXPECT_EQ(district->nGetGold(), 20'000'000);  // stored as given
    EXPECT_EQ(district->nGetFood(), -5);
    EXPECT_EQ(district->eGetPlan(), 0);
    EXPECT_EQ(district->eGetPlanTarget(), -1);
    EXPECT_EQ(district->eGetTransTarget(), -1);
    EXPECT_EQ(Cities(1), std::vector<int32_t>{3});
    EXPECT_EQ(pcCity(3)->eGetDistrict(), 1);
    EXPECT_EQ(pcCity(3)->nGetSoldier(), 999'999);
    EXPECT_EQ(pcCity(3)->eGetTaishu(), 40);
    // The rebel serves his own force in the city; the old force's officers left for their
    // sovereign's city.
    EXPECT_EQ(pcPerson(40)->eGetMibun(), kMibunGeneki);
    EXPECT_EQ(pcPerson(40)->eGetLocation(), 3);
    EXPECT_EQ(pcPerson(40)->eGetDistrict(), 1);
    EXPECT_EQ(pcPerson(40)->nGetChuuseiBase(), 100);
    for (int32_t p : {41, 42}) {
        EXPECT_EQ(pcPerson(p)->eGetLocation(), 0) << p;
        EXPECT_EQ(pcPerson(p)->eGetForce(), kForceA) << p;
    }
    // Friendship 50 both ways with every force, its own slot included; no alliance or truce.
    for (int32_t f = 0; f < 40; ++f) {
        EXPECT_EQ(force->nGetFriendship(f), 50) << f;
        EXPECT_EQ(force->nGetAliance(f), 0) << f;
        EXPECT_EQ(force->nGetNoWarfare(f), 0) << f;
    }
    for (int32_t f : {kForceA, kForceB, kForceC}) {
        EXPECT_EQ(pcForce(f)->nGetFriendship(kNewForce), 50) << f;
        EXPECT_EQ(pcForce(f)->nGetAliance(kNewForce), 0) << f;
        EXPECT_EQ(pcForce(f)->nGetNoWarfare(kNewForce), 0) << f;
    }
    EXPECT_REALM_CONSISTENT();
}

TEST_F(ForceLifeTest, AppearForceDoesNothingWithoutRecordsOrAFreeDistrictSlot) {
    struct SCase {
        const char* pszName;
        int32_t nRuler;
        int32_t nCity;
        int32_t nForce;
        bool bFillDistricts;
    };
    const SCase cases[] = {
        {"every district slot taken", 40, 3, kNewForce, true},
        {"no officer", 1500, 3, kNewForce, false},
        {"a nameless officer slot", 1200, 3, kNewForce, false},
        {"no city", 40, 40, kNewForce, false},
        {"no force", 40, 3, 40, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        BuildRealm(false);
        Officer(40, 1, 3);
        Officer(41, 1, 3);
        if (c.bFillDistricts) {
            for (int32_t d = 5; d < 40; ++d) {
                AddDistrict(d, kForceC, kNone);
            }
        }
        Rebuild();
        const std::vector<uint8_t> before = RealmSnapshot();

        Appear(c.nRuler, c.nCity, c.nForce);

        EXPECT_EQ(RealmSnapshot(), before);
        EXPECT_EQ(Districts(kForceA), (std::vector<int32_t>{0, 1}));
        EXPECT_FALSE(pcForce(kNewForce)->IsDataValid());
        EXPECT_REALM_CONSISTENT();
    }
}

// The rebel rises in city 4, the one city of force B's sovereign district, where the sovereign
// stands: the neighbouring corps of district 3 (city 5) is merged into his, and he leaves for city 5.
TEST_F(ForceLifeTest, AppearForceLeavesTheOldRulerACorps) {
    BuildRealm(false);
    Officer(43, 2, 4);
    Rebuild();

    Appear(43, 4, kNewForce);

    EXPECT_EQ(Districts(kForceB), std::vector<int32_t>{2});
    EXPECT_EQ(Cities(2), std::vector<int32_t>{5});
    EXPECT_EQ(pcPerson(kRulerB3)->eGetDistrict(), 2);
    EXPECT_EQ(pcPerson(kSovereignB)->eGetLocation(), 5);
    EXPECT_EQ(pcPerson(kSovereignB)->eGetDistrict(), 2);
    // District 3 was freed by the merge and founds the new force.
    EXPECT_EQ(Districts(kNewForce), std::vector<int32_t>{3});
    EXPECT_EQ(Cities(3), std::vector<int32_t>{4});
    EXPECT_EQ(pcPerson(43)->eGetForce(), kNewForce);
    EXPECT_REALM_CONSISTENT();
}

// The old sovereign stands in the rebel's city 0, his district keeps another city: his officers go to
// the best other city, those of his own district first (city 3), then the lowest number.
TEST_F(ForceLifeTest, AppearForceSendsTheOldForceToItsRulersBestCity) {
    BuildRealm(false);
    AddCity(3, 0, kNone);
    AddCity(1, 1, kNone);
    Officer(40, 0, 0);
    Officer(41, 0, 0);
    Rebuild();

    Appear(40, 0, kNewForce);

    for (int32_t p : {kSovereignA, 41}) {
        EXPECT_EQ(pcPerson(p)->eGetLocation(), 3) << p;
        EXPECT_EQ(pcPerson(p)->eGetDistrict(), 0) << p;
    }
    EXPECT_EQ(Cities(0), std::vector<int32_t>{3});
    EXPECT_EQ(pcCity(0)->eGetForce(), kNewForce);
    EXPECT_EQ(pcPerson(40)->eGetLocation(), 0);
    EXPECT_REALM_CONSISTENT();
}

// Force B (districts 2, 3 and 5) is absorbed by force A; force D is A's ally, force C is not.
TEST_F(ForceLifeTest, CombineForceHandsEverythingToTheAbsorber) {
    constexpr int32_t kForceD = 3;
    BuildRealm(false);
    AddDistrict(5, kForceB, 7);
    AddCity(7, 5, 7);
    Officer(7, 5, 7);
    AddRealm(kForceD, 6, 8, 4).Born(150);
    Link(7, 8);
    // B's officers held prisoner: 70 by A (city 0), 71 by A's ally D (city 8), 72 by C (city 6).
    Person(70).Mibun(kMibunHoryo).District(2).Location(0);
    Person(71).Mibun(kMibunHoryo).District(2).Location(8);
    Person(72).Mibun(kMibunHoryo).District(2).Location(6);
    Rebuild();
    pcForce(kForceD)->SetAliance(kForceA, 10);
    pcForce(kForceA)->SetAliance(kForceD, 10);
    SItemSaveData* item = g_GameData.cGetItemElement()->pGetRecord(7);
    item->pbyGet<SItemSaveData::kName>()[0] = 'K';
    g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(7))->SetForce(static_cast<EForce>(kForceB));
    g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(7))->SetStatus(ITEM_STATUS_HELD);
    EXPECT_REALM_CONSISTENT() << "before";

    quorfunc::CombineForce(static_cast<EForce>(kForceB), static_cast<EForce>(kForceA), 1, 1);

    EXPECT_FALSE(pcForce(kForceB)->IsDataValid());
    for (int32_t d : {2, 3, 5}) {
        EXPECT_FALSE(pcDistrict(d)->IsDataValid()) << d;
    }
    for (int32_t c : {4, 5, 7}) {
        EXPECT_EQ(pcCity(c)->eGetDistrict(), 0) << c;
    }
    for (int32_t p : {kSovereignB, kRulerB3, 7}) {
        EXPECT_EQ(pcPerson(p)->eGetForce(), kForceA) << p;
    }
    EXPECT_EQ(g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(7))->eGetForce(), kForceA);
    // Held by A: free and serving A where he is.
    EXPECT_EQ(pcPerson(70)->eGetMibun(), kMibunGeneki);
    EXPECT_EQ(pcPerson(70)->eGetDistrict(), 0);
    EXPECT_EQ(pcPerson(70)->eGetLocation(), 0);
    // Held by A's ally: released.
    EXPECT_NE(pcPerson(71)->eGetMibun(), kMibunHoryo);
    // Held by C: still C's prisoner, now of A's sovereign district.
    EXPECT_EQ(pcPerson(72)->eGetMibun(), kMibunHoryo);
    EXPECT_EQ(pcPerson(72)->eGetLocation(), 6);
    EXPECT_EQ(pcPerson(72)->eGetDistrict(), 0);
    // The event's form says nothing.
    EXPECT_EQ(Calls({"StillMes"}), std::vector<std::string>{});
    EXPECT_REALM_CONSISTENT() << "after";
}

TEST_F(ForceLifeTest, DisappearForceFromEventDissolvesEveryDistrictSilently) {
    struct SCase {
        const char* pszName;
        int32_t nLast;
    };
    const SCase cases[] = {
        {"the sovereign's district last", 2},
        {"another district last", 3},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        BuildRealm(false, true);

        quorfunc::DisappearForceFromEvent(static_cast<EForce>(kForceB), static_cast<EDistrict>(c.nLast));

        EXPECT_FALSE(pcForce(kForceB)->IsDataValid());
        EXPECT_FALSE(pcDistrict(2)->IsDataValid());
        EXPECT_FALSE(pcDistrict(3)->IsDataValid());
        EXPECT_EQ(pcCity(4)->eGetDistrict(), -1);
        EXPECT_EQ(pcCity(5)->eGetDistrict(), -1);
        EXPECT_EQ(Districts(kForceB), std::vector<int32_t>{});
        // Silent: no still message and no game over for the only player force.
        EXPECT_EQ(Calls({"StillMes", "sndmgrPlaySE"}), std::vector<std::string>{});
        EXPECT_EQ(pGetGame()->nGetGameEndState(), CGame::kGameEndNone);
        EXPECT_TRUE(pcForce(kForceA)->IsDataValid());
        EXPECT_REALM_CONSISTENT();
    }
}

TEST_F(ForceLifeTest, DisappearForceFromEventNeedsTheForceAndOneOfItsDistricts) {
    BuildRealm(false);
    quorfunc::DisappearForceFromEvent(static_cast<EForce>(kForceB), static_cast<EDistrict>(0));
    quorfunc::DisappearForceFromEvent(static_cast<EForce>(kForceB), static_cast<EDistrict>(40));
    quorfunc::DisappearForceFromEvent(static_cast<EForce>(7), static_cast<EDistrict>(2));
    EXPECT_TRUE(pcForce(kForceA)->IsDataValid());
    EXPECT_TRUE(pcForce(kForceB)->IsDataValid());
    EXPECT_EQ(Districts(kForceB), (std::vector<int32_t>{2, 3}));
    EXPECT_REALM_CONSISTENT();
}

}  // namespace
}  // namespace gundan_test

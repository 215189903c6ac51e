// Districts: the judgement of officers (usefulness, taking into service, the best recruiter), the
// ruler's reading, and the food and soldier shortage estimates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "gamedata/realm/district.h"
#include "gamedata/realm/gunzei.h"
#include "house_fixture.h"

namespace house_test {
namespace {

using S = SPersonSaveData;

// The game level: bits 15..13 of the game block's first word.
constexpr SRawField kGameLevel = RawSignedBits(0, 15, 13);

// Force 0 (the player's, sovereign 100) holds districts 0 and 2; district 0 manages cities 0 and 3,
// district 2 city 4. Force 1 (sovereign 101) holds district 1 with city 1.
class CDistrictOfficerTest : public CHouseTest {
protected:
    void SetUp() override {
        CHouseTest::SetUp();
        for (CElement* table : {static_cast<CElement*>(g_GameData.cGetItemElement()),
                                static_cast<CElement*>(g_GameData.cGetRankElement()),
                                static_cast<CElement*>(g_GameData.cGetGunzeiElement()),
                                static_cast<CElement*>(g_GameData.cGetButaiElement()),
                                static_cast<CElement*>(g_GameData.cGetCityTechElement()),
                                static_cast<CElement*>(g_GameData.cGetCityTechEntityElement())}) {
            table->Initialize();
        }
        for (uint32_t g = 0; g < CGunzeiElement::kCapacity; ++g) {
            SGunzeiSaveData* army = g_GameData.cGetGunzeiElement()->pGetRecord(g);
            army->Set<SGunzeiSaveData::kLeader>(-1);
            army->Set<SGunzeiSaveData::kDistrict>(-1);
            for (uint32_t slot = 0; slot < 10; ++slot) {
                army->SetAt<SGunzeiSaveData::kButai>(slot, -1);
            }
        }
        for (uint32_t i = 0; i < CItemElement::kCapacity; ++i) {
            g_GameData.cGetItemElement()->pGetRecord(i)->Set<SItemSaveData::kOwner>(-1);
        }
        gd_test::SetDistrict(g_GameData, 2, 0);
        gd_test::SetCity(g_GameData, 3, 0);
        gd_test::SetCity(g_GameData, 4, 2);
        for (int32_t c : {3, 4}) {
            City(c)->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(3);
            City(c)->pGetRecord()->Set<SCitySaveData::kType>(0);
        }
        District(0)->AddManagingCities(static_cast<ECity>(0));
        District(0)->AddManagingCities(static_cast<ECity>(3));
        District(1)->AddManagingCities(static_cast<ECity>(1));
        District(2)->AddManagingCities(static_cast<ECity>(4));
        District(0)->SetRuler(static_cast<EPerson>(100));
        District(1)->SetRuler(static_cast<EPerson>(101));
        Force(0)->AddManagingDistricts(static_cast<EDistrict>(0));
        Force(0)->AddManagingDistricts(static_cast<EDistrict>(2));
        Force(1)->AddManagingDistricts(static_cast<EDistrict>(1));
        MakeOfficer(100, 50, 50, 50, 50);
        MakeOfficer(101, 50, 50, 50, 50);
    }

    // Officer p with the four base abilities, no growth, good health, no skills and no ties.
    static S* MakeOfficer(int32_t p, int32_t t, int32_t b, int32_t c, int32_t s, int32_t mibun = 3) {
        S* r = gd_test::SetPerson(g_GameData, p, mibun);
        r->Set<S::kTousotsuBase>(t);
        r->Set<S::kBuryokuBase>(b);
        r->Set<S::kChiryokuBase>(c);
        r->Set<S::kSeijiBase>(s);
        r->Set<S::kTousotsuGrow>(0);
        r->Set<S::kBuryokuGrow>(0);
        r->Set<S::kChiryokuGrow>(0);
        r->Set<S::kSeijiGrow>(0);
        r->Set<S::kHealth>(0);
        r->Set<S::kRank>(-1);
        for (uint32_t k = 0; k < S::kSkill.uiCount; ++k) {
            r->SetAt<S::kSkill>(k, 0);
        }
        r->Set<S::kFather>(-1);
        r->Set<S::kMother>(-1);
        r->Set<S::kBloodRelation>(-1);
        r->Set<S::kBrotherInLaw>(-1);
        for (uint32_t i = 0; i < S::kMatePerson.uiCount; ++i) {
            r->SetAt<S::kMatePerson>(i, -1);
        }
        for (uint32_t i = 0; i < S::kFavorites.uiCount; ++i) {
            r->SetAt<S::kFavorites>(i, -1);
            r->SetAt<S::kHates>(i, -1);
        }
        return r;
    }
    static S* Record(int32_t p) { return g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p)); }
    static void Serve(int32_t city, int32_t p) {
        City(city)->AddStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(p));
    }
};

TEST_F(CDistrictOfficerTest, RulerNameAndReading) {
    std::memcpy(Record(100)->pbyGet<S::kRuby>(), "\x82\xa0\x82\xa2", 4);
    EXPECT_STREQ(District(0)->strGetRuby(), "\x82\xa0\x82\xa2");
    EXPECT_STREQ(District(0)->strGetName(), "\x92\xa3\x8e\x9c");
    // No ruler, or a ruler slot without an officer.
    District(0)->SetRuler(static_cast<EPerson>(-1));
    EXPECT_EQ(District(0)->strGetRuby(), nullptr);
    District(0)->SetRuler(static_cast<EPerson>(900));
    EXPECT_EQ(District(0)->strGetRuby(), nullptr);
    EXPECT_EQ(District(0)->strGetName(), nullptr);
}

TEST_F(CDistrictOfficerTest, UsefulAndSuperUsefulOfficers) {
    // Skill 4 is held in the force's other district, skill 6 only by the other force.
    MakeOfficer(200, 40, 40, 40, 40)->SetAt<S::kSkill>(4, 1);
    Serve(4, 200);
    MakeOfficer(201, 40, 40, 40, 40)->SetAt<S::kSkill>(6, 1);
    Serve(1, 201);
    int32_t flags[20];
    District(0)->GatherHaveSkills(flags);
    for (int32_t k = 0; k < 20; ++k) {
        EXPECT_EQ(flags[k], k == 4 ? 1 : 0) << k;
    }

    struct Case {
        int32_t t, b, c, s, chiryokuGrow, skill;
        bool useful, super;
    };
    const Case cases[] = {
        {60, 60, 60, 60, 0, -1, false, false},
        {60, 79, 60, 60, 0, -1, false, false},
        {60, 80, 60, 60, 0, -1, true, false},
        {60, 60, 84, 60, 0, -1, true, false},
        {60, 60, 85, 60, 0, -1, true, true},
        {60, 60, 80, 60, 5, -1, true, true},    // base and growth together
        {70, 60, 60, 60, 0, -1, true, false},   // leadership 70
        {60, 60, 60, 70, 0, -1, true, false},   // politics 70
        {69, 75, 75, 69, 0, -1, false, false},  // the 70 test is for leadership and politics only
        {60, 60, 60, 60, 0, 4, false, false},   // a skill the force has already
        {60, 60, 60, 60, 0, 6, true, true},     // a skill the force lacks
    };
    for (const Case& c : cases) {
        S* r = MakeOfficer(300, c.t, c.b, c.c, c.s, 2);
        r->Set<S::kChiryokuGrow>(c.chiryokuGrow);
        if (c.skill >= 0) {
            r->SetAt<S::kSkill>(static_cast<uint32_t>(c.skill), 1);
        }
        EXPECT_EQ(District(0)->IsUsefullBushou(static_cast<EPerson>(300)), c.useful)
            << c.t << " " << c.b << " " << c.c << " " << c.s << " skill " << c.skill;
        EXPECT_EQ(District(0)->IsSuperUsefulBushou(static_cast<EPerson>(300)), c.super)
            << c.t << " " << c.b << " " << c.c << " " << c.s << " skill " << c.skill;
    }
    for (int32_t p : {-1, 1500}) {
        EXPECT_FALSE(District(0)->IsUsefullBushou(static_cast<EPerson>(p)));
        EXPECT_FALSE(District(0)->IsSuperUsefulBushou(static_cast<EPerson>(p)));
    }
    // A district without a force gathers nothing, so any skill is missing.
    CDistrict* none = District(9);
    none->GatherHaveSkills(flags);
    EXPECT_EQ(flags[4], 0);
}

// The force's skills against their plain gathering over every district of the force, its managed
// cities and their serving officers, as officers with random skills take service in the force's
// three cities and the other force's, up to every skill held and beyond.
TEST_F(CDistrictOfficerTest, GatheredSkillsAreEveryServingOfficersOfTheForce) {
    auto plain = [](const CDistrict& district) {
        std::vector<int32_t> have(20, 0);
        for (int32_t d = 0; d < 40; ++d) {
            const CDistrict* other = g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d));
            if (other == nullptr || other->eGetForce() != district.eGetForce()) {
                continue;
            }
            for (int32_t c = 0; c < other->nGetManagingCityNum(); ++c) {
                for (int32_t i = 0; other->pcGetManagingCity(c) != nullptr &&
                                    i < other->pcGetManagingCity(c)->nGetStayerNum(CCity::STAYERS_GENEKI);
                     ++i) {
                    const CPerson* p = other->pcGetManagingCity(c)->pcGetStayer(CCity::STAYERS_GENEKI, i);
                    for (int32_t k = 0; k < 20; ++k) {
                        have[static_cast<size_t>(k)] |= p->IsGetSkills(static_cast<ESkill>(k)) ? 1 : 0;
                    }
                }
            }
        }
        return have;
    };
    std::mt19937 rng(7);
    bool allHeld = false;
    for (int32_t p = 200; p < 260; ++p) {
        S* r = MakeOfficer(p, 40, 40, 40, 40);
        for (uint32_t k = 0; k < 20; ++k) {
            r->SetAt<S::kSkill>(k, rng() % 6 == 0 ? 1 : 0);
        }
        const int32_t cities[] = {0, 3, 4, 1};
        Serve(cities[rng() % 4], p);
        for (const int32_t d : {0, 1, 2}) {
            int32_t flags[20];
            District(d)->GatherHaveSkills(flags);
            EXPECT_EQ(std::vector<int32_t>(std::begin(flags), std::end(flags)), plain(*District(d))) << p << " " << d;
            allHeld = allHeld || std::count(std::begin(flags), std::end(flags), 1) == 20;
        }
    }
    EXPECT_TRUE(allHeld);
}

TEST_F(CDistrictOfficerTest, TouyouHanteiSteps) {
    CDistrict* d = District(0);
    const EPerson p = static_cast<EPerson>(300);
    // No house slots from here on unless a case asks: the count of officers never falls short.
    City(0)->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(0);
    City(3)->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(0);
    ASSERT_EQ(d->CalcMoneyIncomeAndExpenditure(), 0);
    d->SetGold(1000);
    SetParam(301, 50);  // half the gold counts: 500

    enum Tie { NONE, ITEM, DEAD_ITEM, FAVORITE, CHILD, PARENT, SPOUSE, SWORN, BLOOD, UNBORN_CHILD, USEFUL, SLOT };
    struct Case {
        int32_t floor;
        Tie tie;
        bool expected;
    };
    const Case cases[] = {
        {500, NONE, false},  {501, USEFUL, false}, {501, SLOT, false}, {500, USEFUL, true},
        {500, SLOT, true},   {500, ITEM, true},    {500, DEAD_ITEM, false}, {500, FAVORITE, true},
        {500, CHILD, true},  {500, PARENT, true},  {500, SPOUSE, true},     {500, SWORN, true},
        {500, BLOOD, true},  {500, UNBORN_CHILD, true},
    };
    for (const Case& c : cases) {
        SetParam(300, c.floor);
        MakeOfficer(100, 50, 50, 50, 50);
        S* r = MakeOfficer(300, 60, 60, 60, 60, 2);
        MakeOfficer(301, 10, 10, 10, 10, kMibunZaiya);
        SItemSaveData* item = g_GameData.cGetItemElement()->pGetRecord(7);
        std::memset(item->pbyGet<SItemSaveData::kName>(), 0, SItemSaveData::kName.uiLength);
        item->Set<SItemSaveData::kOwner>(-1);
        City(0)->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(c.tie == SLOT ? 1 : 0);
        switch (c.tie) {
            case ITEM:
            case DEAD_ITEM:
                if (c.tie == ITEM) {
                    item->pbyGet<SItemSaveData::kName>()[0] = 'a';
                }
                item->Set<SItemSaveData::kOwner>(300);
                break;
            case FAVORITE: Record(100)->SetAt<S::kFavorites>(2, 300); break;
            case CHILD: r->Set<S::kFather>(100); break;
            case PARENT: Record(100)->Set<S::kMother>(300); break;
            case SPOUSE: Record(100)->SetAt<S::kMatePerson>(1, 300); break;
            case SWORN:
                r->Set<S::kBrotherInLaw>(12);
                Record(100)->Set<S::kBrotherInLaw>(12);
                break;
            case BLOOD:
                r->Set<S::kBloodRelation>(33);
                Record(100)->Set<S::kBloodRelation>(33);
                break;
            case UNBORN_CHILD:
                Record(301)->Set<S::kMibun>(kMibunMitoujou);
                Record(301)->Set<S::kMother>(300);
                break;
            case USEFUL: r->Set<S::kSeijiBase>(80); break;
            default: break;
        }
        EXPECT_EQ(d->TouyouHantei(p), c.expected) << "floor " << c.floor << " tie " << c.tie;
    }
}

TEST_F(CDistrictOfficerTest, TouyouHanteiIgnoresUnownedItemsForAMissingOfficer) {
    City(0)->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(0);
    City(3)->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(0);
    // A valid item without an owner stores -1 as its owner.
    SItemSaveData* item = g_GameData.cGetItemElement()->pGetRecord(0);
    item->pbyGet<SItemSaveData::kName>()[0] = 'a';
    ASSERT_EQ(g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(0))->eGetOwner(), -1);
    EXPECT_FALSE(District(0)->TouyouHantei(static_cast<EPerson>(-1)));
    EXPECT_FALSE(District(0)->TouyouHantei(static_cast<EPerson>(1500)));
}

// The judgement in its plain form, step by step from the realm's own queries.
bool bPlainTouyouHantei(const CDistrict& d, EPerson p) {
    if (d.nGetGold() * nGetAdjustParam(static_cast<EAdjustParam>(301)) / 100 + d.CalcMoneyIncomeAndExpenditure() <
        nGetAdjustParam(static_cast<EAdjustParam>(300))) {
        return false;
    }
    int32_t slots = 0;
    int32_t wanted = 0;
    d.GetNumOfTekiseiBushoou(slots, wanted);
    if (d.CalcTotalPersonNum() < slots) {
        return true;
    }
    const CPerson* person = g_GameData.cGetPersonElement()->pcGetPerson(p);
    if (person == nullptr) {
        return false;
    }
    for (uint32_t i = 0; i < CItemElement::kCapacity; ++i) {
        const CItem* item = g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(i));
        if (item != nullptr && item->IsDataValid() && item->eGetOwner() == p) {
            return true;
        }
    }
    const CPerson* ruler = g_GameData.cGetPersonElement()->pcGetPerson(d.eGetSovereign());
    if (ruler != nullptr && ruler->IsDataValid() &&
        (ruler->IsFavorite(p) || ruler->IsOyako(p) || ruler->IsHaiguusha(p) || ruler->IsGikyoudai(p) ||
         ruler->IsSameBloodRelation(p))) {
        return true;
    }
    return person->IsExistMitoujouChildren() || d.IsUsefullBushou(p);
}

// The judgement, alone and with one basis kept over a search, judges every officer as its plain
// form does, whatever the district can afford, its room, the items' owners, the parents of officers
// still to appear, the sovereign's favourites and the skills served; officers past the basis's table
// (1,350, and a record whose number says 1,350) and missing ones (-1, 1,500) among them, in a random
// order.
TEST_F(CDistrictOfficerTest, KeptBasisJudgesAsThePlainForm) {
    CDistrict* d = District(0);
    constexpr int32_t kFirst = 200;
    constexpr int32_t kPool = 40;
    constexpr int32_t kFar = 1350;
    int32_t taken = 0;
    int32_t judged = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        std::mt19937 rng(seed);
        auto pick = [&rng](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
        auto someone = [&] {
            const int32_t r = pick(kPool + 3);
            return r < kPool ? kFirst + r : (r == kPool ? kFar : -1);
        };
        for (int32_t c : {0, 3, 4}) {
            City(c)->ResetAllStayers();
        }
        City(0)->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(pick(4) == 0 ? 12 : 0);
        City(3)->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(0);
        d->SetGold(pick(2000));
        SetParam(300, pick(3) == 0 ? 1500 : 0);
        SetParam(301, 50);
        MakeOfficer(100, 50, 50, 50, 50);
        for (uint32_t i = 0; i < S::kFavorites.uiCount; ++i) {
            Record(100)->SetAt<S::kFavorites>(i, pick(3) == 0 ? someone() : -1);
        }
        std::vector<EPerson> order;
        for (int32_t p = kFirst; p < kFirst + kPool + 10; ++p) {
            const bool unborn = p >= kFirst + kPool;
            S* r = MakeOfficer(p, 40 + pick(32), 40 + pick(42), 40 + pick(42), 40 + pick(32),
                               unborn ? kMibunMitoujou : (pick(2) == 0 ? kMibunZaiya : 2));
            for (uint32_t k = 0; k < 20; ++k) {
                r->SetAt<S::kSkill>(k, pick(12) == 0 ? 1 : 0);
            }
            if (unborn) {
                r->Set<S::kFather>(someone());
                r->Set<S::kMother>(someone());
            } else if (pick(3) == 0) {
                Serve(pick(2) == 0 ? 0 : 4, p);
            }
            order.push_back(static_cast<EPerson>(p));
        }
        MakeOfficer(kFar, 60, 60, 60, 60, kMibunZaiya);
        Record(kFirst + 7)->Set<S::kNumber>(kFar);
        for (uint32_t i = 0; i < 12; ++i) {
            SItemSaveData* item = g_GameData.cGetItemElement()->pGetRecord(i);
            std::memset(item->pbyGet<SItemSaveData::kName>(), 0, SItemSaveData::kName.uiLength);
            item->pbyGet<SItemSaveData::kName>()[0] = pick(4) == 0 ? 0 : 'a';
            item->Set<SItemSaveData::kOwner>(someone());
        }
        for (int32_t p : {kFar, -1, 1300, 1500}) {
            order.push_back(static_cast<EPerson>(p));
        }
        std::shuffle(order.begin(), order.end(), rng);
        CDistrict::STouyouBasis basis;
        for (const EPerson p : order) {
            const bool plain = bPlainTouyouHantei(*d, p);
            EXPECT_EQ(d->TouyouHantei(p), plain) << "seed " << seed << " officer " << p;
            EXPECT_EQ(d->TouyouHantei(p, basis), plain) << "seed " << seed << " officer " << p;
            taken += plain ? 1 : 0;
            ++judged;
        }
    }
    // Both answers come often enough for the cases to mean something.
    EXPECT_GT(taken, judged / 5);
    EXPECT_LT(taken, judged * 4 / 5);
}

// The one walk gives the two sums it stands for, the gold income and the balance after salaries,
// as markets are built and officers take service (the sovereign unpaid) in either city of the district
// and in the other district's city.
TEST_F(CDistrictOfficerTest, GoldIncomeAndBalanceInOneWalk) {
    SetParam(2, 5);
    SetParam(289, 10);
    CDistrict* d = District(0);
    struct SStep {
        int32_t nCity, nSlot, nLevel;  // a market of level nLevel, none for 0
        int32_t nOfficer, nSalary;     // an officer taking service there, none for -1
    };
    const SStep steps[] = {{0, 0, 2, -1, 0}, {3, 1, 1, 300, 40}, {0, 1, 0, 301, 75}, {3, 0, 3, 100, 500},
                           {4, 0, 2, 302, 60}, {0, 2, 1, 303, 1000}};
    bool salaried = false;
    for (const SStep& step : steps) {
        if (step.nLevel > 0) {
            Build(step.nCity, step.nSlot, 0, step.nLevel);
        }
        if (step.nOfficer >= 0) {
            MakeOfficer(step.nOfficer, 50, 50, 50, 50)->Set<S::kHouroku>(step.nSalary);
            Serve(step.nCity, step.nOfficer);
        }
        int32_t income = -7;
        int32_t balance = -7;
        d->CalcGoldIncomeAndBalance(income, balance);
        EXPECT_EQ(income, d->CalcDistrictIncome(PRODUCTION_TYPE_GOLD)) << step.nCity << " " << step.nOfficer;
        EXPECT_EQ(balance, d->CalcMoneyIncomeAndExpenditure()) << step.nCity << " " << step.nOfficer;
        salaried = salaried || balance < income;
    }
    EXPECT_TRUE(salaried);
}

TEST_F(CDistrictOfficerTest, BestRecruitorHasTheHighestPolitics) {
    CDistrict* d = District(0);
    EXPECT_EQ(d->eGetBestRecruitor(), -1);  // cities without officers
    MakeOfficer(310, 90, 90, 90, 50);
    MakeOfficer(311, 10, 10, 10, 70);
    MakeOfficer(312, 10, 10, 10, 70);                      // equal to 311, found later
    MakeOfficer(313, 10, 10, 10, 90)->Set<S::kHealth>(1);  // poor health halves it to 45
    MakeOfficer(314, 10, 10, 10, 99);                      // serves another district
    Serve(0, 310);
    Serve(0, 311);
    Serve(3, 312);
    Serve(3, 313);
    Serve(4, 314);
    EXPECT_EQ(d->eGetBestRecruitor(), 311);
    EXPECT_EQ(District(2)->eGetBestRecruitor(), 314);
    d->ResetAllManagingCities();
    EXPECT_EQ(d->eGetBestRecruitor(), -1);
}

TEST_F(CDistrictOfficerTest, FoodShortage) {
    CDistrict* d = District(0);
    SetParam(290, 1);  // a hundred soldiers eat 100 a month
    ASSERT_EQ(nGetEatFoodOneMonthPerHundred(static_cast<EForce>(0), 0, 0), 100);
    City(0)->SetSoldier(3000);
    City(3)->SetWoundSoldier(500);
    City(4)->SetSoldier(1500);  // S = 5,000 over the force, eating 5,000
    d->SetFood(2000);
    District(2)->SetFood(4000);  // F = 6,000
    // A finished recruiting office gives the district a notional recruitment B.
    SetParam(75, 40);
    Build(0, 0, 2, 1);
    const int32_t b = d->nCalcMinashiBoheiryou();
    const int32_t h = d->nCalcMinashiHyourouShuunyuu();
    ASSERT_GT(b, 0);

    struct Case {
        int32_t p76, p77, p78, p79, p80;
        int32_t share;  // before the district's part (2 of the force's 3 cities) and H
    };
    const Case cases[] = {
        // need = 5,000 x 12 / 10 = 6,000: spare = max(0, p76)
        {0, 12, 10, 2, 1'000'000, b},
        {900, 12, 10, 2, 1'000'000, b - 450},
        // p77 missing counts 1: need 500, spare 5,500
        {0, 0, 10, 2, 1'000'000, b - 2750},
        {0, 12, 30, 2, 1'000'000, b * 3},
        {0, 12, 10, 2, 7, 7},  // capped by p80
        {0, 12, 10, -3, 1'000'000, b},
    };
    for (const Case& c : cases) {
        SetParam(76, c.p76);
        SetParam(77, c.p77);
        SetParam(78, c.p78);
        SetParam(79, c.p79);
        SetParam(80, c.p80);
        EXPECT_EQ(d->nCalcFoodShortage(nullptr), c.share * 2 / 3 - h) << c.p76 << " " << c.p77 << " " << c.p78;
    }
    SetParam(79, 0);
    EXPECT_EQ(d->nCalcFoodShortage(nullptr), 0);
    EXPECT_EQ(d->nCalcJissitsuFoodShortage(nullptr), 0);
    // Without a force: no soldiers, no food, one city.
    SetParam(79, 1);
    SetParam(76, 0);
    CDistrict* none = District(9);
    none->AddManagingCities(static_cast<ECity>(5));
    EXPECT_EQ(none->nCalcFoodShortage(nullptr), 0);
}

TEST_F(CDistrictOfficerTest, JissitsuFoodShortageCountsRisingFieldsAndNewOffices) {
    CDistrict* d = District(0);
    SetParam(290, 1);
    City(0)->SetSoldier(5000);  // eat = 5,000
    d->SetFood(1000);
    District(2)->SetFood(2000);  // F = 3,000
    SetParam(74, 30);            // the first level of a field
    SetParam(75, 40);
    SetParam(77, 10);
    SetParam(78, 10);
    SetParam(79, 2);
    SetParam(80, 1'000'000);
    SetParam(1145, 1);
    SetCityTypeEffect(0, 1, 50);  // fields yield half as much again
    // City 0: a field rising to level 2 (design values 400 - 200), one being extended at level 1, a
    // level-5 field being built (not counted), a finished one (not counted); city 3: a field at
    // level 3 being built (600 - 400). Recruiting offices: one being built, one finished.
    Build(0, 0, 1, 2, 0);
    Build(0, 1, 1, 1)->SetConstructCounter(2);
    Build(0, 2, 1, 5, 0);
    Build(0, 3, 1, 4);
    Build(3, 0, 1, 3, 0);
    Build(0, 4, 2, 1, 0);
    Build(0, 5, 2, 1);
    const int32_t rising = (200 + 30) * 150 / 100 + 200 * 150 / 100;
    const int32_t p = Force(0)->CalcTotalIncome(PRODUCTION_TYPE_SOLDIER);
    const int32_t income = 700;
    // eat = 5,000; deficit = max(eat - F - (700 + rising), p1146); spare = max(F - eat x 12 / 10, p76)
    SetParam(77, 12);
    struct Case {
        int32_t otherFood, p1146, p76;
    };
    for (const Case& c : {Case{2000, 0, 0}, Case{2000, 2000, 0}, Case{2000, 0, 300}, Case{8000, 0, 0}}) {
        District(2)->SetFood(c.otherFood);
        SetParam(1146, c.p1146);
        SetParam(76, c.p76);
        const int32_t food = 1000 + c.otherFood;
        const int32_t deficit = std::max(5000 - food - (income + rising), c.p1146);
        const int32_t spare = std::max(food - 6000, c.p76);
        const int32_t share = ((p + 40 * 1) * 10) / 10 - spare / 2 + deficit / 2;
        EXPECT_EQ(d->nCalcJissitsuFoodShortage(&income), share * 2 / 3 - income - rising)
            << c.otherFood << " " << c.p1146 << " " << c.p76;
    }
    District(2)->SetFood(2000);
    SetParam(77, 10);
    // Without an income given the district's own food income counts.
    const int32_t own = d->CalcDistrictIncome(PRODUCTION_TYPE_FOOD);
    SetParam(1146, 0);
    SetParam(76, 0);
    const int32_t deficit = std::max(5000 - 3000 - (own + rising), 0);
    const int32_t share = (p + 40) - 0 / 2 + deficit / 2;  // spare = max(-2,000, 0)
    EXPECT_EQ(d->nCalcJissitsuFoodShortage(nullptr), share * 2 / 3 - own - rising);
    // A missing city type makes the whole estimate 0.
    City(3)->pGetRecord()->Set<SCitySaveData::kType>(60);
    EXPECT_EQ(d->nCalcJissitsuFoodShortage(&income), 0);
}

TEST_F(CDistrictOfficerTest, SoldierShortage) {
    CDistrict* d = District(0);  // 12 + 3 house slots over two cities
    Build(0, 0, 2, 1);
    Build(3, 1, 2, 3, 0);
    const int32_t offices = City(0)->nGetHouseDesignKindNum(HOUSE_DESIGN_KIND_BOHEIJO, 0, 0, nullptr) +
                            City(3)->nGetHouseDesignKindNum(HOUSE_DESIGN_KIND_BOHEIJO, 0, 0, nullptr);
    ASSERT_EQ(offices, 2);
    // Four forces exist, so the force rating of force 0 is its sovereign's natural rank (3 for the
    // player's force), at least 1 here, and capped by the game level + 1.
    MakeForce(2);
    MakeForce(3);
    struct Case {
        int32_t level, p68, natureRank;
        bool player;
        int32_t expected;
    };
    const Case cases[] = {
        {2, 0, 1, false, 15 - 2},      // parameter 68 missing divides by 1
        {2, 0, 0, false, 15 - 2},      // a rating of 0 counts as 1
        {2, 0, 2, false, 30 - 2},
        {2, 0, 3, false, 45 - 2},
        {0, 0, 3, false, 15 - 2},      // the game level caps the rating
        {1, 0, 3, false, 30 - 2},
        {2, 0, 0, true, 45 - 2},       // the player's force rates 3
        {0, 0, 1, false, 15 - 2},
        {2, 4, 1, false, 3 - 2},
        {2, 4, 3, false, 11 - 2},
        {2, 10, 1, false, 2 - 2},      // at least one office per city
        {-1, 0, 3, false, 2 - 2},      // level -1 caps the rating to 0
    };
    for (const Case& c : cases) {
        g_GameData.pGetGameBlock()->Set<kGameLevel>(c.level);
        SetParam(68, c.p68);
        Force(0)->SetPlayers(c.player);
        g_GameData.cGetPersonElement()->pGetRecord(100)->Set<S::kNatureRank>(c.natureRank);
        EXPECT_EQ(d->nCalcSoldierShortage(), c.expected) << c.level << " " << c.p68 << " " << c.natureRank;
    }
    // A district without a force rates 0: one office per city.
    g_GameData.pGetGameBlock()->Set<kGameLevel>(2);
    SetParam(68, 0);
    CDistrict* none = District(9);
    none->AddManagingCities(static_cast<ECity>(5));
    none->AddManagingCities(static_cast<ECity>(6));
    EXPECT_EQ(none->nCalcSoldierShortage(), 2);
}

}  // namespace
}  // namespace house_test

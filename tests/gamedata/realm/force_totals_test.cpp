// Tests of the force's totals over its districts, its fame bonuses, its prisoners, its wisest
// officer and the ranks it holds and can grant.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "force_fixture.h"
#include "gamedata/game_block.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house_design.h"
#include "strategy/ai/strategy_algo_util.h"

namespace {

using force_test::CForceTest;

// Force 0 holds districts 0 (cities 0, 1) and 1 (city 2); force 1 holds district 2 (city 3).
class ForceTotalsTest : public CForceTest {
protected:
    void SetUp() override {
        CForceTest::SetUp();
        g_GameData.cGetGunzeiElement()->Bind();
        g_GameData.cGetButaiElement()->Bind();
        for (auto* e : std::initializer_list<CElement*>{g_GameData.cGetCityTypeElement(), g_GameData.cGetHouseElement(), g_GameData.cGetHouseDesignElement(), g_GameData.cGetTechnologyElement(), g_GameData.cGetCityTechElement(), g_GameData.cGetCityTechEntityElement(), g_GameData.cGetSkillElement(), g_GameData.cGetForeignerForceElement()}) {
            e->Initialize();
        }
        g_GameData.cGetItemElement()->Bind();
        g_GameData.cGetRankElement()->Bind();
        g_GameData.pGetGameBlock()->Set<SGameBlock::kEmperor>(-1);
        MakeForce(0);
        MakeForce(1);
        const int32_t districtForce[3] = {0, 0, 1};
        for (int32_t d = 0; d < 3; ++d) {
            gd_test::SetDistrict(g_GameData, d, districtForce[d]);
        }
        const int32_t cityDistrict[4] = {0, 0, 1, 2};
        for (int32_t c = 0; c < 40; ++c) {
            gd_test::SetCity(g_GameData, c, c < 4 ? cityDistrict[c] : -1);
            for (uint32_t n = 0; n < 6; ++n) {
                g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->SetAt<SCitySaveData::kNearby>(n, -1);
            }
        }
        for (int32_t c = 0; c < 4; ++c) {
            District(cityDistrict[c])->AddManagingCities(static_cast<ECity>(c));
        }
        for (uint32_t g = 0; g < CGunzeiElement::kCapacity; ++g) {
            g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g))->ClearGunzei();
        }
        Force(0)->RecreateManagingDistricts();
        Force(1)->RecreateManagingDistricts();
    }

    CDistrict* District(int32_t d) { return g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d)); }
    CCity* City(int32_t c) { return g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)); }

    // A serving officer of district d standing in city c, with the given intelligence base and rank.
    SPersonSaveData* Officer(int32_t p, int32_t d, int32_t c, int32_t chiryoku = 50, int32_t rank = -1,
                             int32_t mibun = kMibunGeneki) {
        SPersonSaveData* r = gd_test::SetPerson(g_GameData, p, mibun, d, c);
        r->Set<SPersonSaveData::kChiryokuBase>(chiryoku);
        r->Set<SPersonSaveData::kRank>(rank);
        City(c)->AddStayer(mibun == kMibunHoryo ? CCity::STAYERS_HORYO : CCity::STAYERS_GENEKI, static_cast<EPerson>(p));
        return r;
    }

    // Rank r with a grade and the sovereign-only flag.
    void Rank(int32_t r, int32_t grade, bool sovereignOnly = false) {
        SRankSaveData* rec = g_GameData.cGetRankElement()->pGetRecord(static_cast<uint32_t>(r));
        rec->Set<SRankSaveData::kNumber>(r);
        std::memcpy(rec->pbyGet<SRankSaveData::kName>(), "R", 2);
        rec->Set<SRankSaveData::kIkai>(grade);
        rec->Set<SRankSaveData::kSovereign>(sovereignOnly ? 1 : 0);
    }
};

TEST_F(ForceTotalsTest, SoldierTotalsTakeEveryDistrictOfTheForceOnly) {
    City(0)->SetSoldier(1000);
    City(1)->SetWoundSoldier(200);
    City(2)->SetSoldier(30);   // second district
    City(3)->SetSoldier(5000);  // another force's
    EXPECT_EQ(Force(0)->CalcTotalAllSoldier(), 1230);
    EXPECT_EQ(Force(1)->CalcTotalAllSoldier(), 5000);
    EXPECT_EQ(Force(5)->CalcTotalAllSoldier(), 0);
    // The strategy AI's receiving limit follows the force's total.
    EXPECT_EQ(CStrategyAlgoUtil::nCalcJuryouLimitSoldier(Force(0)), 998'500);
}

TEST_F(ForceTotalsTest, DistrictSumsCoverBothDistricts) {
    City(0)->SetSoldier(1000);
    City(2)->SetSoldier(300);
    struct SCase {
        const char* name;
        int32_t (*force)(const CForce&);
        int32_t (*district)(const CDistrict&);
    };
    const SCase cases[] = {
        {"money", [](const CForce& f) { return f.CalcTotalMoneyBalance(); },
         [](const CDistrict& d) { return d.CalcMoneyIncomeAndExpenditure(); }},
        {"gold income", [](const CForce& f) { return f.CalcTotalIncome(PRODUCTION_TYPE_GOLD); },
         [](const CDistrict& d) { return d.CalcDistrictIncome(PRODUCTION_TYPE_GOLD); }},
        {"soldier income", [](const CForce& f) { return f.CalcTotalIncome(PRODUCTION_TYPE_SOLDIER); },
         [](const CDistrict& d) { return d.CalcDistrictIncome(PRODUCTION_TYPE_SOLDIER); }},
        {"shousha", [](const CForce& f) { return f.CalcTotalShoushaNum(); },
         [](const CDistrict& d) { return d.CalcTotalShoushaNum(); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.force(*Force(0)), c.district(*District(0)) + c.district(*District(1)));
    }
}

TEST_F(ForceTotalsTest, FameAddsTheItemAndTheEmperorOnlyForTheirForce) {
    Force(0)->SetFaith(1000);
    EXPECT_EQ(Force(0)->CalcMeisei(), 1000);
    // The fame item, owned by force 0.
    SItemSaveData* item = g_GameData.cGetItemElement()->pGetRecord(178);
    std::memcpy(item->pbyGet<SItemSaveData::kName>(), "I", 2);
    item->Set<SItemSaveData::kEffectValue>(300);
    item->Set<SItemSaveData::kForce>(0);
    EXPECT_EQ(Force(0)->CalcMeisei(), 1300);
    EXPECT_EQ(Force(1)->CalcMeisei(), 0);
    // The emperor stands in city 2 (force 0).
    Officer(700, 2, 2);  // district 2 is force 1's, but he stands in force 0's city
    g_GameData.pGetGameBlock()->Set<SGameBlock::kEmperor>(700);
    EXPECT_EQ(Force(0)->CalcMeisei(), 1800);
    EXPECT_EQ(Force(1)->CalcMeisei(), 0);
    // Never above the cap.
    Force(0)->SetFaith(9900);
    EXPECT_EQ(Force(0)->CalcMeisei(), 9999);
    // A dead emperor and an item of another force give nothing.
    g_GameData.cGetPersonElement()->pGetRecord(700)->Set<SPersonSaveData::kMibun>(kMibunShibou);
    item->Set<SItemSaveData::kForce>(1);
    Force(0)->SetFaith(1000);
    EXPECT_EQ(Force(0)->CalcMeisei(), 1000);
}

TEST_F(ForceTotalsTest, RubyIsTheSovereignsReading) {
    SPersonSaveData* r = gd_test::SetPerson(g_GameData, 100, kMibunGeneki, 0, 0);
    std::memcpy(r->pbyGet<SPersonSaveData::kRuby>(), "\x82\xa0", 3);
    EXPECT_STREQ(Force(0)->strGetRuby(), "\x82\xa0");
    Force(0)->pGetRecord()->Set<SForceSaveData::kSovereign>(-1);
    EXPECT_STREQ(Force(0)->strGetRuby(), "");
}

TEST_F(ForceTotalsTest, PrisonersInTheForcesCities) {
    Officer(10, 2, 0, 50, -1, kMibunHoryo);  // of force 1, held in city 0
    Officer(11, 0, 2, 50, -1, kMibunHoryo);  // of force 0, held in city 2
    Officer(12, 2, 3, 50, -1, kMibunHoryo);  // held by force 1
    EXPECT_TRUE(Force(0)->IsHoryo(static_cast<EPerson>(10)));
    EXPECT_TRUE(Force(0)->IsHoryo(static_cast<EPerson>(11)));
    EXPECT_FALSE(Force(0)->IsHoryo(static_cast<EPerson>(12)));
    EXPECT_FALSE(Force(0)->IsHoryo(static_cast<EPerson>(-1)));
    std::vector<EPerson> out(1500, static_cast<EPerson>(-1));
    ASSERT_EQ(Force(0)->GatherHoryo(out.data(), static_cast<EForce>(1)), 1);
    EXPECT_EQ(out[0], 10);
    EXPECT_EQ(Force(0)->GatherHoryo(out.data(), static_cast<EForce>(3)), 0);
}

TEST_F(ForceTotalsTest, WisestOfficerWithAndWithoutTheFloors) {
    Officer(100, 0, 0, 20);  // the sovereign
    Officer(417, 1, 2, 10);
    Officer(30, 0, 1, 60);
    Officer(31, 0, 1, 60);   // ties with 30: the first found stays
    Officer(32, 2, 3, 120);  // another force
    const int32_t best = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(30))->nGetChiryoku();
    ASSERT_LT(best, 100);
    EXPECT_LT(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(417))->nGetChiryoku(), best);
    EXPECT_LT(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(100))->nGetChiryoku(), best);
    EXPECT_EQ(Force(0)->eGetMaxChiryokuPerson(0), 30);
    EXPECT_EQ(Force(0)->eGetMaxChiryokuPerson(1), 417);
    EXPECT_EQ(Force(1)->eGetMaxChiryokuPerson(1), 32);
    g_GameData.cGetPersonElement()->pGetRecord(32)->Set<SPersonSaveData::kMibun>(kMibunZaiya);
    EXPECT_EQ(Force(1)->eGetMaxChiryokuPerson(1), -1);
}

TEST_F(ForceTotalsTest, RanksHeldAndGrantable) {
    for (int32_t r = 0; r < 6; ++r) {
        Rank(r, r);  // grade r
    }
    Rank(2, 2, true);     // kept for sovereigns
    Officer(100, 0, 0, 50, 5);  // the sovereign, grade 5
    Officer(20, 0, 1, 50, 3);
    Officer(21, 1, 2, 50, 1);
    SPersonSaveData* inArmy = Officer(22, 0, 0, 50, 4);
    inArmy->Set<SPersonSaveData::kLocation>(CPerson::kLocationGunzeiFirst + 0);
    District(0)->AddPrisoners(static_cast<EPerson>(40));
    gd_test::SetPerson(g_GameData, 40, kMibunHoryo, 2, 0)->Set<SPersonSaveData::kRank>(0);

    int32_t flags[82];
    std::fill(std::begin(flags), std::end(flags), 7);
    EXPECT_EQ(Force(0)->nCalcPrisonerRank(flags), 1);
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[1], 7);  // not cleared

    EXPECT_EQ(Force(0)->nCalcBoshuRank(flags), 2);  // 20 and 21; not the sovereign, not the army's
    EXPECT_EQ(flags[3], 1);
    EXPECT_EQ(flags[1], 1);
    EXPECT_EQ(flags[4], 0);
    EXPECT_EQ(flags[5], 0);

    // Grades below 5, not sovereign-only: 0, 1, 3, 4; minus held ranks 3 and 1, the army's 4 and the
    // prisoner's 0.
    EXPECT_EQ(Force(0)->nCalcJuyoRank(flags, 0), 0);
    // With all: officers outside armies keep their ranks grantable; the army's 4 and nothing of the
    // prisoners is cleared.
    EXPECT_EQ(Force(0)->nCalcJuyoRank(flags, 1), 3);
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[1], 1);
    EXPECT_EQ(flags[2], 0);
    EXPECT_EQ(flags[3], 1);
    EXPECT_EQ(flags[4], 0);
    // A sovereign without a rank grants nothing.
    g_GameData.cGetPersonElement()->pGetRecord(100)->Set<SPersonSaveData::kRank>(-1);
    EXPECT_EQ(Force(0)->nCalcJuyoRank(flags, 1), 0);
}

TEST_F(ForceTotalsTest, EnvoysToForeignTribes) {
    // Tribes 0..3 exist with numbers 0..3 (number 0 is never a target); tribes 4 and 5 do not.
    for (uint32_t k = 0; k < 6; ++k) {
        SForeignerForceSaveData* r = g_GameData.cGetForeignerForceElement()->pGetRecord(k);
        r->Set<SForeignerForceSaveData::kNumber>(static_cast<int32_t>(k));
        r->Set<SForeignerForceSaveData::kSovereign>(k < 4 ? 900 + static_cast<int32_t>(k) : -1);
    }
    const CForeignerForce* tribe2 = g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(static_cast<EForeignerForce>(2));
    const CForeignerForce* tribe3 = g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(static_cast<EForeignerForce>(3));
    EForeignerForce out[6];
    ASSERT_EQ(Force(0)->nCalcForeignerGaikouTarget(out), 3);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[2], 3);
    // An officer of force 0 goes to tribe 2.
    gd_test::SetPerson(g_GameData, 60, kMibunGeneki, 0, CPerson::kLocationActionUnitFirst + 12);
    SActionUnitSaveData* unit = g_GameData.cGetActionUnitElement()->pGetRecord(12);
    unit->Set<SActionUnitSaveData::kCommand>(10);
    unit->Set<SActionUnitSaveData::kTarget>(CActionUnit::kForeignerTargetBase + 2);
    EXPECT_TRUE(Force(0)->bExistShishaUnit(tribe2));
    EXPECT_FALSE(Force(0)->bExistShishaUnit(tribe3));
    EXPECT_FALSE(Force(1)->bExistShishaUnit(tribe2));
    ASSERT_EQ(Force(0)->nCalcForeignerGaikouTarget(out), 2);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[1], 3);
    EXPECT_EQ(Force(1)->nCalcForeignerGaikouTarget(nullptr), 3);
}

}  // namespace

// The derived lists of the foreign records: stayers of foreign cities, the cities of a foreign
// district and the districts of a foreign force, kept null-terminated and in step with their counts.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foreigner_fixture.h"

namespace foreigner_test {
namespace {

class ForeignerListsTest : public CForeignerTest {
protected:
    static std::vector<CForeignerCity*> Cities(const CForeignerDistrict* d) {
        std::vector<CForeignerCity*> out;
        for (int32_t i = 0; i < d->nGetManagingCityNum(); ++i) {
            out.push_back(d->pcGetManagingCity(i));
        }
        return out;
    }
    // The district numbers of the force's list up to its null entry, then the entry after it.
    static std::vector<int32_t> Districts(const CForeignerForce* f) {
        int32_t count = -1;
        CForeignerDistrict* const* list = f->pGetManagingDistrictsArray(&count);
        std::vector<int32_t> out;
        int32_t i = 0;
        for (; list[i] != nullptr; ++i) {
            out.push_back(list[i]->eGetNumber());
        }
        EXPECT_EQ(i, count);
        return out;
    }
};

TEST_F(ForeignerListsTest, StayersOfAForeignCity) {
    for (int32_t p : {5, 6, 7}) {
        gd_test::SetPerson(g_GameData, p);
    }
    CForeignerCity* city = FCity(1);
    const CCity::ESTAYERSTYPE duty = CCity::STAYERS_GENEKI;
    city->AddStayer(duty, static_cast<EPerson>(5));
    city->AddStayer(duty, static_cast<EPerson>(6));
    city->AddStayer(duty, static_cast<EPerson>(5));     // already a stayer
    city->AddStayer(duty, static_cast<EPerson>(1500));  // no officer
    city->AddStayer(duty, static_cast<EPerson>(-1));
    city->AddStayer(CCity::STAYERS_HORYO, static_cast<EPerson>(7));  // the one list, whatever the type
    ASSERT_EQ(city->nGetStayerNum(), 3);
    EXPECT_TRUE(city->IsIncluded(duty, static_cast<EPerson>(7)));
    EXPECT_FALSE(city->IsIncluded(duty, static_cast<EPerson>(8)));
    EXPECT_FALSE(city->IsIncluded(duty, static_cast<EPerson>(-1)));

    // Removing an officer who is not listed changes neither the entries nor the count.
    city->RemoveStayer(duty, static_cast<EPerson>(8), 0);
    city->RemoveStayer(duty, static_cast<EPerson>(1500), 0);
    EXPECT_EQ(city->nGetStayerNum(), 3);
    city->RemoveStayer(duty, static_cast<EPerson>(5), 0);
    ASSERT_EQ(city->nGetStayerNum(), 2);
    EXPECT_EQ(city->pcGetStayer(0)->eGetNumber(), 6);
    EXPECT_EQ(city->pcGetStayer(1)->eGetNumber(), 7);
    EXPECT_EQ(city->pcGetStayer(2), nullptr);
    EXPECT_FALSE(city->IsIncluded(duty, static_cast<EPerson>(5)));

    city->ResetAllStayers();
    EXPECT_EQ(city->nGetStayerNum(), 0);
    EXPECT_EQ(city->pcGetStayer(0), nullptr);
    EXPECT_EQ(city->nGetHouseNum(3), 0);
}

TEST_F(ForeignerListsTest, StayerListHoldsAtMostThirteenHundred) {
    CForeignerCity* city = FCity(0);
    for (int32_t p = 0; p < 1301; ++p) {
        city->AddStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(p));
    }
    EXPECT_EQ(city->nGetStayerNum(), 1300);
    EXPECT_FALSE(city->IsIncluded(CCity::STAYERS_GENEKI, static_cast<EPerson>(1300)));
    city->RemoveStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(0), 0);
    EXPECT_EQ(city->nGetStayerNum(), 1299);
    EXPECT_EQ(city->pcGetStayer(1298), g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(1299)));
    EXPECT_EQ(city->pcGetStayer(1299), nullptr);
}

TEST_F(ForeignerListsTest, DistrictCitiesKeepOneEntryEachAndAtMostSix) {
    for (int32_t c = 0; c < 6; ++c) {
        MakeCity(c, 2);
    }
    CForeignerDistrict* district = FDistrict(2);
    EXPECT_FALSE(district->IsInManagingCities(static_cast<EForeignerCity>(0)));  // empty list
    district->AddManagingCities(static_cast<EForeignerCity>(3));
    district->AddManagingCities(static_cast<EForeignerCity>(3));
    district->AddManagingCities(static_cast<EForeignerCity>(6));   // no such city
    district->AddManagingCities(static_cast<EForeignerCity>(-1));
    EXPECT_EQ(Cities(district), (std::vector<CForeignerCity*>{FCity(3)}));
    for (int32_t c : {0, 1, 2, 4, 5}) {
        district->AddManagingCities(static_cast<EForeignerCity>(c));
    }
    EXPECT_EQ(district->nGetManagingCityNum(), 6);
    EXPECT_EQ(district->pcGetManagingCity(6), nullptr);

    // A seventh city is refused: a second list of six takes the first six.
    CForeignerDistrict* other = FDistrict(4);
    for (int32_t c = 5; c >= 0; --c) {
        other->AddManagingCities(static_cast<EForeignerCity>(c));
    }
    other->AddManagingCities(static_cast<EForeignerCity>(0));
    EXPECT_EQ(other->nGetManagingCityNum(), 6);

    // Removing a city that is not listed leaves the list and its count as they are.
    district->RemoveManagingCities(static_cast<EForeignerCity>(3));
    EXPECT_EQ(district->nGetManagingCityNum(), 5);
    district->RemoveManagingCities(static_cast<EForeignerCity>(3));
    district->RemoveManagingCities(static_cast<EForeignerCity>(-1));
    EXPECT_EQ(Cities(district), (std::vector<CForeignerCity*>{FCity(0), FCity(1), FCity(2), FCity(4), FCity(5)}));
    EXPECT_FALSE(district->IsInManagingCities(static_cast<EForeignerCity>(3)));
    EXPECT_TRUE(district->IsInManagingCities(static_cast<EForeignerCity>(5)));
    EXPECT_FALSE(district->IsInManagingCities(static_cast<EForeignerCity>(6)));

    district->ResetAllManagingCities();
    EXPECT_EQ(district->nGetManagingCityNum(), 0);
    EXPECT_FALSE(district->IsInManagingCities(static_cast<EForeignerCity>(0)));
}

TEST_F(ForeignerListsTest, DistrictCountsTheStayersOfItsCities) {
    for (int32_t p = 10; p < 15; ++p) {
        gd_test::SetPerson(g_GameData, p);
    }
    MakeCity(0, 1);
    MakeCity(1, 1);
    FCity(0)->AddStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(10));
    FCity(0)->AddStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(11));
    FCity(1)->AddStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(12));
    FCity(2)->AddStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(13));  // not the district's
    MakeDistrict(1, 3, 10, 400, 900);
    MakeDistrict(2, 3, 99, 50, 60);
    FDistrict(1)->AddManagingCities(static_cast<EForeignerCity>(0));
    FDistrict(1)->AddManagingCities(static_cast<EForeignerCity>(1));
    FDistrict(2)->AddManagingCities(static_cast<EForeignerCity>(2));
    EXPECT_EQ(FDistrict(1)->CalcTotalPersonNum(), 3);

    MakeForeignForce(3, 99);
    FForce(3)->RecreateManagingDistricts();
    EXPECT_EQ(FForce(3)->CalcTotalPersonNum(), 4);
    EXPECT_EQ(FForce(3)->nGetGoldTotal(), 450);
    EXPECT_EQ(FForce(3)->nGetFoodTotal(), 960);
}

TEST_F(ForeignerListsTest, ForceDistrictsKeepTheSovereignsFirst) {
    // Districts 0..3 of foreign force 1, the sovereign (officer 50) ruling district 2.
    MakeForeignForce(1, 50);
    MakeDistrict(0, 1, 40);
    MakeDistrict(1, 1, 41);
    MakeDistrict(2, 1, 50);
    MakeDistrict(3, 1, 43);
    MakeDistrict(4, 2, 44);  // another force's
    CForeignerForce* force = FForce(1);

    force->RecreateManagingDistricts();
    EXPECT_EQ(Districts(force), (std::vector<int32_t>{2, 1, 0, 3}));
    EXPECT_EQ(force->eGetSovereignDistrict(), 2);

    // A fifth district does not fit.
    force->AddManagingDistricts(static_cast<EForeignerDistrict>(4));
    EXPECT_EQ(Districts(force), (std::vector<int32_t>{2, 1, 0, 3}));

    // Removing the first of three leaves the other two in order, then the sovereign's comes first.
    force->ResetAllManagingDistricts();
    FDistrict(2)->SetRuler(static_cast<EPerson>(45));
    for (int32_t d : {0, 1, 2}) {
        force->AddManagingDistricts(static_cast<EForeignerDistrict>(d));
    }
    EXPECT_EQ(Districts(force), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(force->eGetSovereignDistrict(), -1);
    force->RemoveManagingDistricts(static_cast<EForeignerDistrict>(0));
    EXPECT_EQ(Districts(force), (std::vector<int32_t>{1, 2}));
    FDistrict(2)->SetRuler(static_cast<EPerson>(50));
    force->KeepSovDistTop();
    EXPECT_EQ(Districts(force), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(force->eGetSovereignDistrict(), 2);

    // A district that is not listed: the list and its count stay as they are.
    force->RemoveManagingDistricts(static_cast<EForeignerDistrict>(3));
    force->RemoveManagingDistricts(static_cast<EForeignerDistrict>(-1));
    EXPECT_EQ(Districts(force), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(force->nGetManagingDistrictNum(), 2);

    // The sovereign's district already first stays first, even with a later one of his too.
    FDistrict(1)->SetRuler(static_cast<EPerson>(50));
    force->KeepSovDistTop();
    EXPECT_EQ(Districts(force), (std::vector<int32_t>{2, 1}));

    force->ResetAllManagingDistricts();
    EXPECT_EQ(Districts(force), (std::vector<int32_t>{}));
    EXPECT_EQ(force->eGetSovereignDistrict(), -1);
}

TEST_F(ForeignerListsTest, RecreateSkipsEmptyDistrictsAndOtherForces) {
    MakeForeignForce(2, 60);
    MakeDistrict(5, 2, 60);
    MakeDistrict(1, 2, 61);
    MakeDistrict(3, 4, 62);
    // District 0: an empty slot whose force field is -1.
    CForeignerForce* force = FForce(2);
    force->RecreateManagingDistricts();
    EXPECT_EQ(Districts(force), (std::vector<int32_t>{5, 1}));
    // Recreating again does not double the entries.
    force->RecreateManagingDistricts();
    EXPECT_EQ(Districts(force), (std::vector<int32_t>{5, 1}));
    EXPECT_FALSE(FDistrict(0)->IsDataValid());
    EXPECT_TRUE(FDistrict(5)->IsDataValid());
}

}  // namespace
}  // namespace foreigner_test

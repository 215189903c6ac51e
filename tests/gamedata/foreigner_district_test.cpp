// Foreign districts and cities: the ruler's names, clamping setters, and the foreign force a city
// reaches through its managing district.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "foreigner_fixture.h"

namespace foreigner_test {
namespace {

class ForeignerDistrictTest : public CForeignerTest {};

TEST_F(ForeignerDistrictTest, NamesOfTheRulerOrNull) {
    SPersonSaveData* r = gd_test::SetPerson(g_GameData, 321);
    std::memset(r->aby + 12, 'k', 25);  // a reading filling its whole field
    r->aby[37] = 'Z';                   // the byte after the field
    MakeDistrict(1, 2, 321);
    EXPECT_EQ(std::string(FDistrict(1)->strGetName()), "\x92\xa3\x8e\x9c");
    EXPECT_EQ(std::string(FDistrict(1)->strGetRuby()), std::string(25, 'k'));
    for (int32_t ruler : {-1, 1500}) {
        FDistrict(1)->pGetRecord()->Set<SForeignerDistrictSaveData::kRuler>(ruler);
        EXPECT_EQ(FDistrict(1)->strGetName(), nullptr) << ruler;
        EXPECT_EQ(FDistrict(1)->strGetRuby(), nullptr) << ruler;
    }
}

TEST_F(ForeignerDistrictTest, SettersClamp) {
    CForeignerDistrict* d = FDistrict(0);
    struct SCase {
        int32_t value, stored;
    };
    const SCase money[] = {{-1, 0}, {0, 0}, {10'000'000, 10'000'000}, {10'000'001, 10'000'000}, {INT32_MIN, 0}};
    for (const SCase& c : money) {
        d->SetGold(c.value);
        d->SetFood(c.value);
        EXPECT_EQ(d->nGetGold(), c.stored) << c.value;
        EXPECT_EQ(d->nGetFood(), c.stored) << c.value;
    }
    const SCase officers[] = {{-1, -1}, {-2, 0}, {0, 0}, {1499, 1499}, {1500, 1499}};
    for (const SCase& c : officers) {
        d->SetRuler(static_cast<EPerson>(c.value));
        FCity(0)->SetTaishu(static_cast<EPerson>(c.value));
        EXPECT_EQ(d->eGetRuler(), c.stored) << c.value;
        EXPECT_EQ(FCity(0)->eGetTaishu(), c.stored) << c.value;
    }
    // The ruler's bits only: number and force around them keep their values.
    MakeDistrict(3, 4, 10);
    FDistrict(3)->SetRuler(static_cast<EPerson>(-1));
    EXPECT_EQ(FDistrict(3)->eGetNumber(), 3);
    EXPECT_EQ(FDistrict(3)->eGetForeignerForce(), 4);
    EXPECT_EQ(FDistrict(3)->pGetRecord()->aby[3] & 0x3F, 0);
}

TEST_F(ForeignerDistrictTest, CityReachesItsForceThroughTheDistrict) {
    MakeDistrict(2, 5, 10);
    MakeDistrict(3, -1, 11);  // empty: its force field reads -1
    struct SCase {
        int32_t district, force;
    };
    const SCase cases[] = {{2, 5}, {3, -1}, {6, -1}, {-1, -1}};
    for (const SCase& c : cases) {
        MakeCity(4, c.district);
        EXPECT_EQ(FCity(4)->eGetForeignerForce(), c.force) << c.district;
    }
    EXPECT_EQ(FCity(4)->eGetNumber(), 4);
    EXPECT_EQ(FCity(4)->eGetObjectKind(), 65);
    EXPECT_EQ(FDistrict(2)->eGetObjectKind(), 66);
}

}  // namespace
}  // namespace foreigner_test

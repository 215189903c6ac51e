// The city view's location tables read from resources 533-535: a short resource fills what it has and
// leaves the rest zero, a missing one leaves its table zero, a longer one is read only as far as the
// table goes, and counts out of range are cut.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/resource/resource_fixture.h"
#include "strategy/screen/tac_domain_city.h"

namespace tac_domain_city_location_test {
namespace {

using View = CTacDomainCity;

class TacDomainCityLocationTest : public restest::ResourceFixture {};

TEST_F(TacDomainCityLocationTest, ResourcesAreReadWithinTheTables)
{
    // 533: city 0's record only (count 6, four points and a fifth that is not kept), then city 1's
    // count -2; nothing for the 38 others.
    restest::Bytes flags;
    for (int32_t word : {6, 10, 11, 20, 21, 30, 31, 40, 41}) {
        restest::AppendBe32(flags, static_cast<uint32_t>(word));
    }
    restest::AppendBe32(flags, static_cast<uint32_t>(-2));
    m_Resources[View::kFlagLocationRes] = flags;
    // 535: 6,000 bytes, every word 1 (count 1 for every city), more than the 4,640 of the table.
    restest::Bytes effects;
    for (int32_t i = 0; i < 1500; ++i) {
        restest::AppendBe32(effects, 1);
    }
    m_Resources[View::kEffectLocationRes] = effects;
    StartResources();
    View::InitLocation();

    const View::SPointLocation& first = View::rGetFlagLocation(0);
    EXPECT_EQ(first.nCount, 4);
    EXPECT_EQ(first.anPoint[3][0], 40);
    EXPECT_EQ(first.anPoint[3][1], 41);
    EXPECT_EQ(View::rGetFlagLocation(1).nCount, 0);
    EXPECT_EQ(View::rGetFlagLocation(1).anPoint[0][0], 0);
    EXPECT_EQ(View::rGetFlagLocation(39).nCount, 0);
    // 534 missing: zero.
    for (int32_t c = 0; c < 40; ++c) {
        EXPECT_EQ(View::rGetPointLocation(c).nCount, 0) << c;
    }
    EXPECT_EQ(View::rGetEffectLocation(39).nCount, 1);
    EXPECT_EQ(View::rGetEffectLocation(39).anEntry[6][3], 1);
    // Outside the cities: an empty record.
    EXPECT_EQ(View::rGetEffectLocation(40).nCount, 0);
    EXPECT_EQ(View::rGetFlagLocation(-1).nCount, 0);

    // Read again without the resources: every table back to zero.
    TermResManager();
    m_Resources.clear();
    StartResources();
    View::InitLocation();
    EXPECT_EQ(View::rGetFlagLocation(0).nCount, 0);
    EXPECT_EQ(View::rGetEffectLocation(39).nCount, 0);
}

}  // namespace
}  // namespace tac_domain_city_location_test

// Scenario-format files: the kind list and its bounds, reads by kind never past the destination,
// refused link counts, the scenario header read on its own and the network-configuration file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "content_fixture.h"
#include "gamedata/scenario_file.h"

namespace scn_test {
namespace {

using content_builder::BuildLinkFile;
using content_builder::BuildScenarioFormatFile;
using content_builder::SKindLink;

Bytes Filled(size_t n, uint8_t value) { return Bytes(n, value); }

// A scenario-format file of three links: kinds 130, 200 and 130 again.
Bytes ThreeLinkFile()
{
    return BuildScenarioFormatFile({SKindLink{130, Filled(10, 0x11)}, SKindLink{200, Filled(3, 0x22)},
                                    SKindLink{130, Filled(4, 0x33)}});
}

using ScenarioFileTest = ContentFixture;

TEST_F(ScenarioFileTest, KindListLookupsAndBounds)
{
    WriteContent(strScenarioName(4), ThreeLinkFile());
    CScenarioFile file;
    // A fresh object: no links, so every index is outside the list.
    EXPECT_EQ(file.eGetDataKind(0), kNoDataKind);
    ASSERT_TRUE(file.bOpen(static_cast<EScenario>(4), 7));
    EXPECT_EQ(file.eGetScenario(), 4);
    ASSERT_EQ(file.ulGetLinkTotal(), 4u);
    EXPECT_EQ(file.eGetDataKind(-1), kNoDataKind);
    EXPECT_EQ(file.eGetDataKind(4), kNoDataKind);
    EXPECT_EQ(file.eGetDataKind(0), static_cast<EDataKind>(130));
    EXPECT_EQ(file.eGetDataKind(1), static_cast<EDataKind>(200));
    EXPECT_EQ(file.eGetDataKind(2), static_cast<EDataKind>(130));
    // The entry after the list keeps its initial value.
    EXPECT_EQ(file.eGetDataKind(3), static_cast<EDataKind>(CScenarioFile::kEmptyKind));

    // The first entry naming a kind wins: kind 130 is link 1 both times.
    EXPECT_EQ(file.GetPropertyIndex(static_cast<EDataKind>(130)), 1);
    EXPECT_EQ(file.GetPropertyIndex(static_cast<EDataKind>(200)), 2);
    EXPECT_EQ(file.GetPropertyIndex(static_cast<EDataKind>(131)), -1);
    EXPECT_EQ(file.ulGetSize(static_cast<EDataKind>(130)), 10u);
    EXPECT_EQ(file.ulGetSize(static_cast<EDataKind>(131)), 0u);

    // The list entry past the link data (255) names link N, which does not exist: no read.
    uint8_t buffer[16] = {};
    EXPECT_EQ(file.GetPropertyIndex(static_cast<EDataKind>(CScenarioFile::kEmptyKind)), 4);
    EXPECT_FALSE(file.bRead(buffer, static_cast<EDataKind>(CScenarioFile::kEmptyKind), sizeof(buffer)));
    EXPECT_FALSE(file.bRead(buffer, static_cast<EDataKind>(131), sizeof(buffer)));
    EXPECT_TRUE(file.Close());
}

TEST_F(ScenarioFileTest, ReadStopsAtTheDestinationAndLeavesTheRestOfAShortOne)
{
    WriteContent(strScenarioName(4), ThreeLinkFile());
    CScenarioFile file;
    ASSERT_TRUE(file.bOpen(static_cast<EScenario>(4), 0));

    // A link of 10 bytes into a destination of 6: exactly 6 bytes arrive, the guard stays.
    uint8_t small[8];
    std::memset(small, 0xEE, sizeof(small));
    EXPECT_TRUE(file.bRead(small, static_cast<EDataKind>(130), 6));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(small[i], 0x11) << i;
    }
    EXPECT_EQ(small[6], 0xEE);
    EXPECT_EQ(small[7], 0xEE);

    // A link of 3 bytes into a destination of 8: the other 5 keep what they held.
    std::memset(small, 0xEE, sizeof(small));
    EXPECT_TRUE(file.bRead(small, static_cast<EDataKind>(200), sizeof(small)));
    EXPECT_EQ(small[2], 0x22);
    EXPECT_EQ(small[3], 0xEE);
    EXPECT_TRUE(file.Close());
}

// Link counts outside 2..256 are refused before the kind list is read; the object ends closed with
// no scenario.
TEST_F(ScenarioFileTest, RefusesLinkCountsOutsideTheFormat)
{
    struct SCase {
        const char* pszWhat;
        uint32_t uiLinks;
        bool bOpens;
    };
    const SCase cases[] = {
        {"no link", 0, false}, {"only the kind list", 1, false}, {"two links", 2, true},
        {"256 links", 256, true}, {"257 links", 257, false}, {"1,000 links", 1000, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        std::vector<Bytes> links(c.uiLinks, Filled(4, 0));
        if (c.uiLinks > 0) {
            links[0] = Bytes();
            for (uint32_t i = 1; i < c.uiLinks; ++i) {
                content_builder::AppendBe32(links[0], 130);
            }
        }
        WriteContent(strScenarioName(3), BuildLinkFile(links));
        CScenarioFile file;
        EXPECT_EQ(file.bOpen(static_cast<EScenario>(3), 0), c.bOpens);
        EXPECT_EQ(file.isEnable(), c.bOpens);
        EXPECT_EQ(file.eGetScenario(), c.bOpens ? 3 : -1);
        if (c.bOpens) {
            EXPECT_EQ(file.eGetDataKind(static_cast<int32_t>(c.uiLinks) - 2), static_cast<EDataKind>(130));
        }
    }
}

TEST_F(ScenarioFileTest, RefusesAKindListCutShortByTheEndOfTheFile)
{
    // Four links whose kind list (link 0) is empty: the three kind words would run past the file.
    WriteContent(strScenarioName(3), BuildLinkFile({Bytes(), Bytes(), Bytes(), Bytes()}));
    CScenarioFile file;
    EXPECT_FALSE(file.bOpen(static_cast<EScenario>(3), 0));
    EXPECT_FALSE(file.isEnable());

    EXPECT_FALSE(file.bOpen(static_cast<EScenario>(42), 0));  // no such file
    EXPECT_EQ(file.eGetScenario(), -1);
}

TEST_F(ScenarioFileTest, ScenarioHeaderIsReadRightAfterTheKindList)
{
    content_builder::CScenarioBuilder builder(7);
    builder.Header().Set<SScenarioHeader::kStartYear>(-200);
    builder.Header().Set<SScenarioHeader::kFlags>(0x12345678);
    WriteScenario(7, builder);

    SScenarioHeader header;
    ASSERT_TRUE(CScenarioFile::bLoadScenarioHeader(static_cast<EScenario>(7), header));
    EXPECT_EQ(std::memcmp(header.aby, builder.Header().aby, sizeof(header.aby)), 0);
    EXPECT_EQ(header.nGet<SScenarioHeader::kStartYear>(), -200);

    // A file ending 100 bytes into the header: false, and the caller's header is not touched.
    WriteContent(strScenarioName(8), BuildLinkFile({Bytes{0, 0, 0, 149}, Bytes(100, 0x5A)}));
    SScenarioHeader untouched;
    untouched.Set<SScenarioHeader::kScenario>(99);
    EXPECT_FALSE(CScenarioFile::bLoadScenarioHeader(static_cast<EScenario>(8), untouched));
    EXPECT_EQ(untouched.nGet<SScenarioHeader::kScenario>(), 99);
    EXPECT_EQ(untouched.aby[4], 0);

    EXPECT_FALSE(CScenarioFile::bLoadScenarioHeader(static_cast<EScenario>(9), untouched));
    EXPECT_FALSE(bPatchScenario(static_cast<EScenario>(0)));
}

TEST_F(ScenarioFileTest, NetConfigFileOfTheSampleContent)
{
    WriteSampleContent();
    CScenarioFile file;
    ASSERT_TRUE(file.bOpenNetConfig());
    EXPECT_EQ(file.eGetScenario(), -1);
    EXPECT_EQ(file.eGetDataKind(0), DATA_KIND_NET_CONFIG);
    EXPECT_EQ(file.ulGetSize(DATA_KIND_NET_CONFIG), 1217u * 8u);
    EXPECT_TRUE(file.Close());

    RemoveContent(kNetConfigFileName);
    EXPECT_FALSE(file.bOpenNetConfig());
}

}  // namespace
}  // namespace scn_test

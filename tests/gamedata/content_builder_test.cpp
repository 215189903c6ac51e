// The sample-content builder: the link-file layout it writes, the sample scenario's kind list and
// link sizes, and the content generated at build time matching what the builder makes now.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "content_builder/sample_content.h"

namespace {

using namespace content_builder;

TEST(ContentBuilderTest, LinkFileLayout)
{
    const Bytes file = BuildLinkFile({Bytes{0xA1, 0xA2}, Bytes(), Bytes{0xB1}}, 0x51554F52);
    const Bytes expected = {
        0x51, 0x55, 0x4F, 0x52,  // header word
        0, 0, 0, 3,              // three links
        0, 0, 0, 24, 0, 0, 0, 26, 0, 0, 0, 26, 0, 0, 0, 27,
        0xA1, 0xA2, 0xB1,
    };
    EXPECT_EQ(file, expected);
    // A scenario-format file puts the kind list first.
    const Bytes scenario = BuildScenarioFormatFile({SKindLink{149, Bytes{7}}});
    const Bytes kinds = {0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 20, 0, 0, 0, 24, 0, 0, 0, 25, 0, 0, 0, 149, 7};
    EXPECT_EQ(scenario, kinds);
}

TEST(ContentBuilderTest, SampleScenarioListsEveryKindAtItsSize)
{
    const CScenarioBuilder sample = MakeSampleScenario0();
    const std::vector<uint32_t> kinds = sample.GetKindList();
    ASSERT_EQ(kinds.size(), GetTableKindForms().size() + 2);
    EXPECT_EQ(kinds[0], static_cast<uint32_t>(DATA_KIND_SCENARIO_HEADER));
    EXPECT_EQ(kinds[1], static_cast<uint32_t>(DATA_KIND_GAME_BLOCK));
    for (const SKindForm& form : GetTableKindForms()) {
        SCOPED_TRACE(static_cast<int>(form.eKind));
        ASSERT_TRUE(sample.isPresent(form.eKind));
        const size_t records = form.bCounted ? kSampleCountedRecords : form.uiCapacity;
        EXPECT_EQ(sample.GetLink(form.eKind).size(), records * form.uiRecordBytes);
    }
    // Scenario 1 carries only what differs from the base.
    EXPECT_EQ(MakeSampleScenario1().GetKindList(),
              (std::vector<uint32_t>{DATA_KIND_SCENARIO_HEADER, DATA_KIND_GAME_BLOCK, DATA_KIND_CITY}));
}

// The build writes the sample content into the default content folder; it must be what the builder
// makes now.
TEST(ContentBuilderTest, GeneratedContentIsCurrent)
{
    const std::vector<SContentFile> files = BuildSampleContent();
    ASSERT_FALSE(files.empty());
    for (const SContentFile& file : files) {
        SCOPED_TRACE(file.strName);
        std::ifstream in(strHostPath(QUOR_DEFAULT_CONTENT_DIR, file.strName), std::ios::binary);
        ASSERT_TRUE(in.good());
        const Bytes onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(onDisk == file.data);
    }
}

}  // namespace

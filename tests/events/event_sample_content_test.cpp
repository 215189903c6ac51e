// The sample content's event sets as the build writes them: the game's readers gather them (triggers
// of kinds 0, 3 and 5 from both sets) and their dump gives back the event source they were compiled from.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "evb_content.h"
#include "event_builder.h"
#include "events/event_runtime_data.h"

namespace {

TEST(EventSampleContent, TheGameReadsTheSetsTheSourceDescribes) {
    evb::CContentMount mount;
    ASSERT_TRUE(mount.bMount(QUOR_DEFAULT_CONTENT_DIR));
    CEventDataManager data;
    ASSERT_TRUE(data.bInitialize(static_cast<EPerson>(0), 0xFFFFFFFFu, 0));
    ASSERT_EQ(data.GetReadInfo().uiGetCount(), 2u);
    EXPECT_EQ(data.GetIncludeInfo().uiGetCount(), 2u);
    EXPECT_EQ(data.pcGetTriggerData(0)->uiGetCount(), 1u);
    EXPECT_EQ(data.pcGetTriggerData(3)->uiGetCount(), 3u);
    // The events asked for by number: the campaign's opening and the campaign officer's creation.
    EXPECT_EQ(data.pcGetTriggerData(5)->uiGetCount(), 2u);
    EXPECT_EQ(data.GetProperFileTable().GetFileIdentify(512), GetEventFileIdentify("EC000000"));

    std::string dump;
    std::string error;
    ASSERT_TRUE(evb::bDump(dump, error)) << error;
    std::ifstream in(QUOR_EVENT_SOURCE_FILE, std::ios::binary);
    ASSERT_TRUE(in.good());
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(evb::MeaningfulLines(dump), evb::MeaningfulLines(source));
}

}  // namespace

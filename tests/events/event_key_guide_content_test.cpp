// The key guide an event shows in the narration bar, as the player's content words it: the keys the
// event's window answers, by whether skipping is offered and whether the fast-forward is on.
#include <gtest/gtest.h>

#include <string>

#include "events/event_manager.h"
#include "support/content_messages.h"
#include "text/msg_args.h"

namespace {

bool bHasKey(const std::string& text, unsigned char second) {
    return text.find(std::string{'\x87', static_cast<char>(second)}) != std::string::npos;
}

// A and B both go on to the next page; + (START) asks whether to skip, only while the skip view offers
// it; ZL switches the fast-forward, and the guide says which way it goes.
TEST(EventKeyGuideContent, EachGuideNamesTheKeysTheEventAnswers) {
    constexpr unsigned char kA = 0x6A;
    constexpr unsigned char kB = 0x68;
    constexpr unsigned char kPlus = 0x61;
    constexpr unsigned char kZL = 0x60;
    const content_messages::CContentMessages messages;
    ASSERT_TRUE(messages.bReady());
    struct SCase {
        bool bOffered;
        bool bFast;
        const char* szSpeedWord;
    };
    const SCase cases[] = {{false, false, "Fast forward"}, {false, true, "Normal speed"},
                           {true, false, "Fast forward"}, {true, true, "Normal speed"}};
    for (const SCase& c : cases) {
        const CMsgArgs args(CEventManager::uiKeyGuideMessage(c.bOffered, c.bFast));
        const std::string text = messages.strShown(&args);
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find(std::string{'\x87', static_cast<char>(kA), '\x87', static_cast<char>(kB)} + "Next"), 0u);
        EXPECT_EQ(bHasKey(text, kPlus), c.bOffered);
        EXPECT_TRUE(bHasKey(text, kZL));
        EXPECT_NE(text.find(c.szSpeedWord), std::string::npos);
    }
}

}  // namespace

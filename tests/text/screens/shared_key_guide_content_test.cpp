// The sample content's key guides that several screens show: each names only the keys every one of
// those screens answers. The information window, the district map's plain choice, the war council's
// and the unit placing's field previews and the results pane share one guide, and of them only the
// information window turns pages on L and R (its tab row shows the two buttons' pictures); the new
// game's confirmation and the game configuration share another, and only the configuration turns tabs
// on L and R (its tab row shows them too).
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "message_compiler/msg_parse.h"
#include "support/content_messages.h"

namespace shared_key_guide_content_test {
namespace {

constexpr uint32_t kKeyA = 0x876A;
constexpr uint32_t kKeyB = 0x8768;
constexpr uint32_t kKeyL = 0x875F;
constexpr uint32_t kKeyR = 0x8762;

// The key pictures of every text of a message.
std::set<uint32_t> KeysOf(const msgc::SMessage& message)
{
    std::set<uint32_t> keys;
    for (const msgc::SAlternative& alt : message.alternatives) {
        for (const msgc::STextItem& item : alt.text) {
            if (item.eKind == msgc::STextItem::KEY) {
                keys.insert(item.uiValue);
            }
        }
    }
    return keys;
}

TEST(SharedKeyGuideContent, ASharedGuideNamesOnlyTheKeysAllItsScreensAnswer)
{
    std::vector<msgc::SMessage> messages;
    std::string error;
    ASSERT_TRUE(msgc::bParseSource(content_messages::strContentSource(), messages, error)) << error;
    struct SCase {
        uint32_t uiMessage;
        std::set<uint32_t> named;    // answered by every screen that shows it
        std::set<uint32_t> unnamed;  // answered by some of them only
    };
    const SCase cases[] = {
        {7124, {kKeyA, kKeyB}, {kKeyL, kKeyR}},
        {7139, {kKeyA, kKeyB}, {kKeyL, kKeyR}},
    };
    for (const SCase& c : cases) {
        const msgc::SMessage* found = nullptr;
        for (const msgc::SMessage& m : messages) {
            found = m.uiNumber == c.uiMessage ? &m : found;
        }
        ASSERT_NE(found, nullptr) << c.uiMessage;
        const std::set<uint32_t> keys = KeysOf(*found);
        for (const uint32_t key : c.named) {
            EXPECT_EQ(keys.count(key), 1u) << "message " << c.uiMessage << " lacks key " << std::hex << key;
        }
        for (const uint32_t key : c.unnamed) {
            EXPECT_EQ(keys.count(key), 0u) << "message " << c.uiMessage << " names key " << std::hex << key;
        }
    }
}

}  // namespace
}  // namespace shared_key_guide_content_test

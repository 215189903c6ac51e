// The interpreter's output buffers: every text made ends in zeroes to the end of its buffer, as if the
// buffer had been cleared whole before it, the texts of the other ring buffers stay as made, and a
// buffer handed over inside the ring keeps its text within the ring.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "support/case_draw.h"
#include "text/msg_test_manager.h"

namespace msg_output_buffer_test {

using msg_test::Bytes;
using msg_test::CTestMessageManager;
using msg_test::ImageOf;

constexpr uint32_t kRingBytes = CDavrMessageManager::kRingBufferSize;
constexpr uint32_t kRingText = CDavrMessageManager::kRingCapacity;

// Entry i is letter 'a' + i repeated kLengths[i] times: empty, short, long, at and past a ring
// buffer's capacity.
constexpr uint32_t kLengths[] = {0, 1, 5, 100, 900, kRingText - 1, kRingText, kRingText + 100};
constexpr uint32_t kEntries = sizeof(kLengths) / sizeof(kLengths[0]);

std::string EntryText(uint32_t i) { return std::string(kLengths[i], static_cast<char>('a' + i)); }

void LoadEntries(CTestMessageManager& manager)
{
    std::vector<std::vector<uint8_t>> entries;
    for (uint32_t i = 0; i < kEntries; ++i) {
        entries.push_back(Bytes(EntryText(i) + "\x05\x05\x05"));
    }
    manager.SetSection(0, ImageOf(entries));
    ASSERT_TRUE(manager.bInitialize());
}

// Whether buffer holds text and then zeroes up to its byte bytes.
::testing::AssertionResult HoldsThenZeroes(const char* buffer, uint32_t bytes, const std::string& text)
{
    if (std::string(buffer, text.size()) != text || buffer[text.size()] != '\0') {
        return ::testing::AssertionFailure() << "the text differs";
    }
    for (uint32_t i = static_cast<uint32_t>(text.size()); i < bytes; ++i) {
        if (buffer[i] != '\0') {
            return ::testing::AssertionFailure() << "byte " << i << " after a text of " << text.size() << " is "
                                                 << static_cast<int>(buffer[i]);
        }
    }
    return ::testing::AssertionSuccess();
}

// Random runs of makes into the ring, events into the current buffer, switches to the next ring buffer
// and events into a buffer of the caller's: after each step every ring buffer seen holds what was last
// made into it and zeroes after it, whole, and so does the caller's buffer after its event.
TEST(MsgOutputBuffer, EveryBufferHoldsItsLastTextThenZeroes)
{
    testsupport::CCaseDraw draw(38);
    for (int32_t run = 0; run < 40; ++run) {
        SCOPED_TRACE(run);
        CTestMessageManager manager;
        LoadEntries(manager);
        std::map<const char*, std::string> ring;  // every ring buffer seen and its text
        std::vector<char> own(4000, 'x');
        const char* current = nullptr;
        for (int32_t step = 0; step < 120; ++step) {
            const uint32_t entry = static_cast<uint32_t>(draw(static_cast<int32_t>(kEntries)));
            const int32_t kind = draw(10);
            if (kind < 6) {
                current = manager.strDoMessage(entry);
                ring[current] = EntryText(entry).substr(0, kRingText);
            } else if (kind < 8 && current != nullptr) {
                manager.dwDoMessageEvent(entry);
                ring[current] = EntryText(entry).substr(0, kRingText);
            } else if (kind < 9) {
                current = manager.strChangeMessageBuffer(nullptr, 0);
                ring.emplace(current, std::string());  // a buffer not yet written holds nothing
            } else {
                ASSERT_EQ(manager.strChangeMessageBuffer(own.data(), static_cast<uint32_t>(own.size())), own.data());
                manager.dwDoMessageEvent(entry);
                EXPECT_TRUE(HoldsThenZeroes(own.data(), static_cast<uint32_t>(own.size()), EntryText(entry)));
                current = manager.strChangeMessageBuffer(nullptr, 0);
                ring.emplace(current, std::string());
            }
            for (const auto& [buffer, text] : ring) {
                ASSERT_TRUE(HoldsThenZeroes(buffer, kRingBytes, text)) << "step " << step;
            }
        }
        EXPECT_EQ(ring.size(), CDavrMessageManager::kRingCount);
    }
}

// A buffer handed over at a place inside the ring writes no further than the ring's end, and the ring
// buffers it wrote into are cleared whole when they are next made into.
TEST(MsgOutputBuffer, ABufferInsideTheRingEndsWithinIt)
{
    CTestMessageManager manager;
    LoadEntries(manager);
    char* heads[CDavrMessageManager::kRingCount];
    for (char*& head : heads) {
        head = manager.strDoMessage(0);
    }
    char* last = heads[0];
    for (char* head : heads) {
        last = head > last ? head : last;
    }
    struct SCase {
        const char* pszName;
        uint32_t uiOffset;  // from the head of the ring's last buffer
        uint32_t uiText;    // the text's length at most
    };
    const SCase cases[] = {
        {"ten bytes before the end", kRingBytes - 10, 8},
        {"three bytes before the end", kRingBytes - 3, 1},
        {"a buffer in the middle", kRingBytes / 2, kRingBytes / 2 - 2},
    };
    const uint32_t longest = kEntries - 1;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        char* at = last + c.uiOffset;
        ASSERT_EQ(manager.strChangeMessageBuffer(at, 2 * kRingBytes), at);
        manager.dwDoMessageEvent(longest);
        EXPECT_EQ(std::strlen(at), c.uiText);
        EXPECT_EQ(std::string(at), EntryText(longest).substr(0, c.uiText));
    }
    // Two bytes from the end leave no room for a text: the ring's next buffer is taken.
    EXPECT_NE(manager.strChangeMessageBuffer(last + kRingBytes - 2, 2 * kRingBytes), last + kRingBytes - 2);
    // A buffer straddling two ring buffers: both hold nothing but the next texts made into them.
    char* straddle = heads[0] + kRingBytes - 100;
    if (straddle + kRingBytes < last + kRingBytes) {
        manager.strChangeMessageBuffer(straddle, 2 * kRingBytes);
        manager.dwDoMessageEvent(longest);
    }
    for (uint32_t i = 0; i < CDavrMessageManager::kRingCount; ++i) {
        char* made = manager.strDoMessage(1);
        EXPECT_TRUE(HoldsThenZeroes(made, kRingBytes, EntryText(1))) << i;
    }
    EXPECT_STREQ(manager.strDoMessage(2), EntryText(2).c_str());
}

}  // namespace msg_output_buffer_test

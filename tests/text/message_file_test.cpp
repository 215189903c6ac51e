// Message files and the manager base: loading and bounding of file images, message numbering, the
// output ring and buffers, the call stack, and the event message.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/fs/fs_report.h"
#include "text/msg_source_fixture.h"

namespace message_file_test {

using msg_test::Bytes;
using msg_test::CMemoryFileAccess;
using msg_test::CTestHeap;
using msg_test::CTestMessageManager;
using msg_test::ImageOf;

// The entry count is the file's own, but never more than the offset table the image can hold; a file
// that holds fewer entries than it counts, or whose entries lie past its end, is warned of as short.
TEST(MessageFileLoad, EntryCountIsBoundedByTheOffsetTable)
{
    struct SCase {
        const char* pszName;
        std::vector<uint8_t> image;
        uint32_t uiCount;
        bool bShort;
    };
    std::vector<uint8_t> claimsMany = ImageOf({Bytes("A\x05\x05\x05"), Bytes("B\x05\x05\x05")});
    claimsMany[0] = 0x03;
    claimsMany[1] = 0xE8;  // 1000 entries claimed, 2 offsets and their text present
    std::vector<uint8_t> cut = ImageOf({Bytes("A\x05\x05\x05"), Bytes("B\x05\x05\x05")});
    cut.resize(cut.size() - 4);  // the second entry's text is gone, and its offset points past the end
    const SCase cases[] = {
        {"as written", ImageOf({Bytes("A\x05\x05\x05"), Bytes("B\x05\x05\x05")}), 2, false},
        {"count past the table", claimsMany, (static_cast<uint32_t>(claimsMany.size()) - 2) / 4, true},
        {"entry past the end", cut, 2, true},
        {"no entries", {0x00, 0x00}, 0, false},
        {"header only", {0x00, 0x05}, 0, true},
        {"one byte", {0x07}, 0, true},
        {"half an offset", {0x00, 0x01, 0x00, 0x00}, 0, true},
    };
    const std::string warning = "quor: warning: " + plat::strFsHostPath("/vol/content/f") + ": too short\n";
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        plat::FsResetFaults();
        CTestHeap heap;
        CMemoryFileAccess access;
        access.files["f"] = c.image;
        CMessageFile file;
        testing::internal::CaptureStderr();
        ASSERT_TRUE(file.bInitialize("f", 3, &access, heap.pGet()));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.bShort ? warning : "");
        EXPECT_EQ(file.dwGetEntryCount(), c.uiCount);
        EXPECT_EQ(file.dwGetSection(), 3u);
        EXPECT_EQ(file.dwGetDataSize(), c.image.size());
        EXPECT_EQ(file.pbyGetOffset(file.dwGetDataSize()), nullptr);
    }
}

TEST(MessageFileLoad, RefusesWhatItCannotLoad)
{
    CTestHeap heap;
    CMemoryFileAccess access;
    access.files["f"] = ImageOf({Bytes("A\x05\x05\x05")});
    access.files["empty"] = {};
    CMessageFile file;
    EXPECT_FALSE(file.bInitialize(nullptr, 0, &access, heap.pGet()));
    EXPECT_FALSE(file.bInitialize("f", 0, nullptr, heap.pGet()));
    EXPECT_FALSE(file.bInitialize("f", 0, &access, nullptr));
    EXPECT_FALSE(file.bInitialize("f", kNoMessageSection, &access, heap.pGet()));
    EXPECT_FALSE(file.bInitialize("missing", 0, &access, heap.pGet()));
    EXPECT_FALSE(file.bInitialize("empty", 0, &access, heap.pGet()));
    EXPECT_TRUE(file.bInitialize("f", 0, &access, heap.pGet()));
    file.Terminate();
    EXPECT_EQ(file.dwGetEntryCount(), 0u);
    EXPECT_EQ(file.pbyGetOffset(0), nullptr);
}

// A file longer than the reader takes is cut: entries whose offset lies past the cut are empty.
TEST(MessageFileLoad, LongFileIsCutAndEntriesPastTheCutAreEmpty)
{
    std::vector<uint8_t> tail(kMessageFileMaxSize, 'x');
    tail.insert(tail.end(), {'Z', 0x05, 0x05, 0x05});
    CTestMessageManager manager;
    manager.SetSection(0, ImageOf({Bytes("in\x05\x05\x05"), tail, Bytes("past\x05\x05\x05")}));
    ASSERT_TRUE(manager.bInitialize());
    EXPECT_EQ(manager.pcGetMsgFile(0)->dwGetDataSize(), kMessageFileMaxSize);
    EXPECT_STREQ(manager.strDoMessage(0), "in");
    EXPECT_STREQ(manager.strDoMessage(2), "");
    EXPECT_STREQ(manager.strDoMessage(0), "in");
}

class MessageNumbering : public msg_test::MsgSourceFixture {};

TEST_F(MessageNumbering, NumbersSelectSectionAndEntry)
{
    ASSERT_NO_FATAL_FAILURE(Load("section 0\nmessage 0: zero\nmessage 4999: last of 0\n"
                                 "section 1\nmessage 5000: first of 1\nmessage 5002: third of 1\n"
                                 "section 3\nmessage 15000: first of 3\n"));
    EXPECT_EQ(Make(4999), "last of 0");
    EXPECT_EQ(Make(5000), "first of 1");
    EXPECT_EQ(Make(5001), "");  // a number without a message
    EXPECT_EQ(Make(5002), "third of 1");
    EXPECT_EQ(Make(15000), "first of 3");
    EXPECT_EQ(Make(0), "zero");
    EXPECT_EQ(m_pManager->dwGetMsgMaxLabel(1), 3u);
}

// Numbers past a file's entries, and sections without a loaded file, give the empty text; the next
// message is made normally. An unloaded section never answers with the file in use.
TEST_F(MessageNumbering, MissingMessagesAreEmpty)
{
    ASSERT_NO_FATAL_FAILURE(Load("section 0\nmessage 0: zero\nmessage 2: two\nsection 1\nmessage 5002: other\n"));
    for (const uint32_t id : {3u, 4999u, 5003u, 10002u, 30000u, 495000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Make(5002), "other");
        EXPECT_EQ(Make(id), "");
        EXPECT_EQ(Make(2), "two");
    }
}

TEST(MessageRing, TwentyBuffersThenTheFirstIsReused)
{
    CTestMessageManager manager;
    manager.SetSection(0, ImageOf({Bytes("first\x05\x05\x05"), Bytes("other\x05\x05\x05")}));
    ASSERT_TRUE(manager.bInitialize());
    const char* first = manager.strDoMessage(0);
    std::vector<const char*> seen{first};
    for (int i = 0; i < 19; ++i) {
        seen.push_back(manager.strDoMessage(1));
    }
    EXPECT_STREQ(first, "first");
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_NE(seen[i], first);
    }
    EXPECT_EQ(manager.strDoMessage(1), first);
    EXPECT_STREQ(first, "other");
    EXPECT_EQ(manager.m_uiArgClears, 22u);  // once at start-up, once after each message
}

TEST(MessageRing, CallerBufferOnlyWhenLargerThanARingBuffer)
{
    CTestMessageManager manager;
    ASSERT_TRUE(manager.bInitialize());
    std::vector<char> buffer(4000);
    EXPECT_NE(manager.strChangeMessageBuffer(buffer.data(), 2500), buffer.data());
    EXPECT_EQ(manager.dwCapacity(), 2498u);
    EXPECT_EQ(manager.strChangeMessageBuffer(buffer.data(), 4000), buffer.data());
    EXPECT_EQ(manager.dwCapacity(), 3998u);
    char* ring = manager.strChangeMessageBuffer(nullptr, 0);
    EXPECT_EQ(manager.strChangeMessageBuffer(ring, 9000), ring);
    EXPECT_EQ(manager.dwCapacity(), 2498u);  // a ring buffer never grows
}

// Output stops at the capacity: the item being written is finished, at most capacity + 1 bytes are
// kept and the terminator always fits.
TEST(MessageRing, OutputStopsAtTheCapacity)
{
    struct SCase {
        const char* pszName;
        std::string text;
        size_t uiLength;
    };
    const SCase cases[] = {
        {"single bytes", std::string(3000, 'a'), 2498},
        {"a double-byte character across the end", std::string(2497, 'a') + std::string(300, '\x82').replace(1, 1, "\xA0"), 2499},
        {"exactly the capacity", std::string(2498, 'b'), 2498},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CTestMessageManager manager;
        manager.SetSection(0, ImageOf({Bytes(c.text + "\x05\x05\x05")}));
        ASSERT_TRUE(manager.bInitialize());
        const std::string made = manager.strDoMessage(0);
        EXPECT_EQ(made.size(), c.uiLength);
        EXPECT_EQ(made, c.text.substr(0, c.uiLength));
    }
}

TEST(MessageCallStack, FullStackDropsAndEmptyStackGivesZero)
{
    CTestMessageManager manager;
    for (uint32_t i = 0; i < CDavrMessageManager::kStackSize + 5; ++i) {
        manager.Push(i + 1);
    }
    EXPECT_EQ(manager.dwStackDepth(), CDavrMessageManager::kStackSize);
    uint32_t value = 0;
    manager.Pop(value);
    EXPECT_EQ(value, CDavrMessageManager::kStackSize);
    for (uint32_t i = 1; i < CDavrMessageManager::kStackSize; ++i) {
        manager.Pop(value);
    }
    EXPECT_EQ(value, 1u);
    value = 77;
    manager.Pop(value);
    EXPECT_EQ(value, 0u);
}

// A nested message runs from the number at the read position and the caller's file and position
// come back.
TEST(MessageCallStack, MessageInMessageReturnsToTheCaller)
{
    using namespace std::string_literals;
    CTestMessageManager manager;
    manager.SetSection(0, ImageOf({Bytes("zero\x05\x05\x05"), Bytes("one\x05\x05\x05")}));
    manager.SetSection(1, ImageOf({Bytes("\x00\x01" "after\x05\x05\x05"s)}));
    ASSERT_TRUE(manager.bInitialize());
    manager.strChangeMessageBuffer(nullptr, 0);
    manager.dwSetMsgOffset(5000);
    EXPECT_STREQ(manager.strCallMsgInMsg(), "one");
    EXPECT_EQ(manager.dwGetCurrentSection(), 1u);
    EXPECT_EQ(manager.dwStackDepth(), 0u);
    EXPECT_EQ(manager.byXGetC(), 'a');  // the caller goes on after the number
}

TEST(EventMessageFile, HoldsOneTextAsSection99)
{
    CTestHeap heap;
    CTestMessageManager manager;
    ASSERT_TRUE(manager.bInitialize());
    CEventMessageFile event;
    ASSERT_TRUE(event.bInitialize(heap.pGet()));
    manager.AddMsgFile(&event);
    EXPECT_FALSE(event.SetMessageSource(nullptr));
    ASSERT_TRUE(event.SetMessageSource("Event text\x05\x05\x05"));
    EXPECT_STREQ(manager.strDoMessage(CEventMessageFile::kSection * CDavrMessageManager::kSectionSize), "Event text");
    EXPECT_STREQ(manager.strDoMessage(CEventMessageFile::kSection * CDavrMessageManager::kSectionSize + 1), "");

    // A long source keeps 1,243 bytes and its terminator; with no end mark, the text runs to it.
    const std::string longText(1500, 'e');
    ASSERT_TRUE(event.SetMessageSource(longText.c_str()));
    EXPECT_EQ(event.pbyGetOffset(CEventMessageFile::kEntryOffset + CEventMessageFile::kTextMax - 1)[0], 'e');
    EXPECT_EQ(event.pbyGetOffset(CEventMessageFile::kEntryOffset + CEventMessageFile::kTextMax)[0], 0);
    manager.Terminate();
}

}  // namespace message_file_test

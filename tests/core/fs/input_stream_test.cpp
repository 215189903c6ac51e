// Input streams: the interface's default bodies and the stream over a block of memory.
#include <cstring>

#include <gtest/gtest.h>

#include "core/fs/input_stream.h"

namespace {

using ovra::CByteArrayInputStream;
using ovra::IInputStream;

// A stream that only knows how to read one byte: the interface supplies the rest.
class CCountingStream : public IInputStream {
public:
    explicit CCountingStream(uint32_t bytes) : m_uiLeft(bytes) {}
    uint32_t Read(char* c) override
    {
        ++m_uiCalls;
        if (m_uiLeft == 0) {
            return 0;
        }
        --m_uiLeft;
        *c = static_cast<char>('a' + m_uiNext++);
        return 1;
    }
    using IInputStream::Read;

    uint32_t m_uiLeft;
    uint32_t m_uiNext = 0;
    uint32_t m_uiCalls = 0;
};

TEST(FsInputStream, DefaultBodiesGoThroughTheSingleByteRead)
{
    CCountingStream s(5);
    char buf[8] = {};
    EXPECT_EQ(s.Read(buf, 2, 3), 3u);  // into buf + 2
    EXPECT_EQ(std::memcmp(buf, "\0\0abc", 5), 0);
    EXPECT_EQ(s.Read(buf, 0, 0), 0u);
    // Skip counts its calls, the failing one included.
    EXPECT_EQ(s.Skip(5), 3u);
    EXPECT_EQ(s.m_uiLeft, 0u);
    EXPECT_EQ(s.Skip(0), 0u);
    EXPECT_EQ(s.Read(buf, 0, 4), 0u);
    s.Close();  // does nothing
}

TEST(FsInputStream, ByteArrayReadsIntoTheDestinationOffset)
{
    const char data[] = "0123456789";
    CByteArrayInputStream s;
    char c = 0;
    EXPECT_EQ(s.Read(&c), 0u);  // closed: nothing to read
    EXPECT_EQ(s.Skip(3), 0u);
    ASSERT_TRUE(s.Open(data, 0, 10));

    char buf[16];
    std::memset(buf, '.', sizeof(buf));
    EXPECT_EQ(s.Read(buf, 0, 4), 4u);
    EXPECT_EQ(s.Skip(3), 3u);
    EXPECT_EQ(s.Read(buf, 4, 8), 3u);  // stored at buf[4..6]
    EXPECT_EQ(std::memcmp(buf, "0123789.", 8), 0);
    EXPECT_EQ(s.Read(&c), 0u);
    EXPECT_EQ(s.Read(buf, 0, 0), 0u);
    EXPECT_EQ(s.GetCurrentOffset(), 10u);
}

TEST(FsInputStream, ByteArraySkipsAndSeeksWithinItsSize)
{
    const char data[] = "0123456789";
    CByteArrayInputStream s;
    ASSERT_TRUE(s.Open(data, 2, 8));  // "23456789"
    char c = 0;
    EXPECT_EQ(s.Read(&c), 1u);
    EXPECT_EQ(c, '2');
    EXPECT_EQ(s.Skip(2), 2u);
    EXPECT_EQ(s.Skip(100), 5u);  // 5 bytes left
    EXPECT_EQ(s.GetCurrentOffset(), 8u);
    EXPECT_EQ(s.Skip(1), 0u);
    EXPECT_EQ(s.SkipFromStart(1000), 8u);
    EXPECT_EQ(s.SkipFromStart(3), 3u);
    EXPECT_EQ(s.Read(&c), 1u);
    EXPECT_EQ(c, '5');
    EXPECT_EQ(s.SkipFromStart(0), 0u);
}

TEST(FsInputStream, ByteArrayOpenOfNullKeepsTheOldBlockAndCloseForgetsIt)
{
    const char first[] = "abc";
    const char second[] = "xyz";
    CByteArrayInputStream s;
    ASSERT_TRUE(s.Open(first, 0, 3));
    char c = 0;
    EXPECT_EQ(s.Read(&c), 1u);
    EXPECT_FALSE(s.Open(nullptr, 0, 3));
    EXPECT_EQ(s.GetCurrentOffset(), 1u);
    EXPECT_EQ(s.Read(&c), 1u);
    EXPECT_EQ(c, 'b');

    // Opening again replaces the block and starts over.
    ASSERT_TRUE(s.Open(second, 1, 2));
    EXPECT_EQ(s.Read(&c), 1u);
    EXPECT_EQ(c, 'y');

    s.Close();
    s.Close();
    EXPECT_EQ(s.GetCurrentOffset(), 0u);
    EXPECT_EQ(s.Read(&c), 0u);
    char buf[4];
    EXPECT_EQ(s.Read(buf, 0, 4), 0u);
    EXPECT_EQ(s.SkipFromStart(2), 0u);
    // An empty block is a stream at its end.
    ASSERT_TRUE(s.Open(first, 0, 0));
    EXPECT_EQ(s.Read(&c), 0u);
}

}  // namespace

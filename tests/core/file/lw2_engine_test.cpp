// The LW2 decoder: codes and literals bit by bit, matches, round trips from memory and from a file in
// many read sizes, and broken streams that stop without leaving the output or the literal table.
#include "core/file/lw2_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/codec/lw2_encoder.h"
#include "support/codec/lw2_memory_source.h"
#include "support/codec/test_data.h"

namespace {

using testcodec::CLw2BitWriter;
using testcodec::CLw2MemorySource;
using testcodec::ESampleKind;
using testcodec::Lw2Table;
using testcodec::MakeSample;
using Bytes = std::vector<uint8_t>;

// A literal table in a block of exactly 256 bytes, so the sanitizer sees any index outside it.
std::unique_ptr<uint8_t[]> MakeTable(const Lw2Table& values)
{
    std::unique_ptr<uint8_t[]> table(new uint8_t[256]);
    std::copy(values.begin(), values.end(), table.get());
    return table;
}

Lw2Table IdentityTable()
{
    Lw2Table t;
    for (uint32_t i = 0; i < 256; ++i) {
        t[i] = static_cast<uint8_t>(i);
    }
    return t;
}

// Decodes size bytes from stream through both the memory and the file form (the file delivering at
// most maxRead bytes a read); both must agree. The output block is exactly size bytes.
struct SDecoded {
    bool bOk;
    Bytes output;
};
SDecoded Decode(const Bytes& stream, const Lw2Table& values, uint32_t size, uint32_t maxRead = 0)
{
    const auto table = MakeTable(values);
    std::unique_ptr<uint8_t[]> fromMemory(new uint8_t[size == 0 ? 1 : size]);
    std::unique_ptr<uint8_t[]> fromFile(new uint8_t[size == 0 ? 1 : size]);
    CLwEngine engine;
    const bool memoryOk = engine.ReadDecodeMain(stream.data(), static_cast<uint32_t>(stream.size()), table.get(),
                                                fromMemory.get(), size);
    CLw2MemorySource file(stream);
    file.SetMaxRead(maxRead);
    const bool fileOk = engine.ReadDecodeMain(&file, static_cast<uint32_t>(stream.size()), table.get(), fromFile.get(), size);
    EXPECT_EQ(memoryOk, fileOk);
    SDecoded result{memoryOk, Bytes(fromMemory.get(), fromMemory.get() + size)};
    if (memoryOk && fileOk) {
        EXPECT_TRUE(std::equal(result.output.begin(), result.output.end(), fromFile.get()));
    }
    return result;
}

TEST(Lw2Engine, CodesAreReadAsPrefixAndSuffix)
{
    // Bits 00 | 1001 | 110101 are the codes 0, 3 and 11; an identity table writes them as bytes.
    const Bytes stream = {0x27, 0x50};
    const SDecoded d = Decode(stream, IdentityTable(), 3);
    ASSERT_TRUE(d.bOk);
    EXPECT_EQ(d.output, (Bytes{0, 3, 11}));

    // The test encoder's writer produces the same bits.
    CLw2BitWriter w;
    w.PutCode(0);
    w.PutCode(3);
    w.PutCode(11);
    EXPECT_EQ(w.vBytes(), stream);
    EXPECT_EQ(testcodec::uiLw2CodeBits(1), 2u);
    EXPECT_EQ(testcodec::uiLw2CodeBits(2), 4u);
    EXPECT_EQ(testcodec::uiLw2CodeBits(13), 6u);
    EXPECT_EQ(testcodec::uiLw2CodeBits(14), 8u);
}

TEST(Lw2Engine, LiteralsGoThroughTheTableAndMatchesRepeatOutput)
{
    Lw2Table values = IdentityTable();
    values[5] = 0x41;
    // Literal code 5 twice: 1011 1011.
    SDecoded d = Decode({0xBB}, values, 2);
    ASSERT_TRUE(d.bOk);
    EXPECT_EQ(d.output, (Bytes{0x41, 0x41}));

    // One literal, then match code 257 (distance 1) with length code 0: the byte four times.
    values[0] = 0x7E;
    CLw2BitWriter w;
    w.PutCode(0);
    w.PutCode(257);
    w.PutCode(0);
    d = Decode(w.vBytes(), values, 4);
    ASSERT_TRUE(d.bOk);
    EXPECT_EQ(d.output, Bytes(4, 0x7E));

    // A match longer than its distance repeats a period: 1 2 3 then 7 bytes from 3 back.
    CLw2BitWriter p;
    p.PutCode(1);
    p.PutCode(2);
    p.PutCode(3);
    p.PutMatch(3, 7);
    d = Decode(p.vBytes(), IdentityTable(), 10);
    ASSERT_TRUE(d.bOk);
    EXPECT_EQ(d.output, (Bytes{1, 2, 3, 1, 2, 3, 1, 2, 3, 1}));
}

TEST(Lw2Engine, MatchesOfEveryShortDistanceCopyAsIfByteByByte)
{
    // Matches are copied in groups of bytes where they can be: every distance up to 20, lengths
    // around the group sizes, and a match that ends the output (no room to write past it) or that
    // leaves room after it must all give what a copy of one byte at a time gives; each alone, after
    // a run of short matches (which the decoder copies in one group while they last), and after
    // short ones followed by long ones.
    struct SLead {
        uint32_t uiShort;  // matches of 3 to 8 bytes before the one tested
        uint32_t uiLong;   // then matches of 9 to 24 bytes
    };
    for (const SLead lead : {SLead{0, 0}, SLead{24, 0}, SLead{24, 6}, SLead{24, 40}}) {
        for (uint32_t distance = 1; distance <= 20; ++distance) {
            for (uint32_t length : {3u, 4u, 5u, 7u, 8u, 9u, 15u, 16u, 17u, 40u}) {
                for (uint32_t after : {0u, 3u, 8u, 15u, 16u, 20u}) {
                    SCOPED_TRACE("lead " + std::to_string(lead.uiShort) + "+" + std::to_string(lead.uiLong) +
                                 " distance " + std::to_string(distance) + " length " + std::to_string(length) +
                                 " after " + std::to_string(after));
                    CLw2BitWriter w;
                    Bytes expected;
                    for (uint32_t i = 0; i < std::max(distance + 2, 14u); ++i) {
                        const uint32_t code = (i * 7 + 1) % 50;
                        w.PutCode(code);
                        expected.push_back(static_cast<uint8_t>(code));
                    }
                    for (uint32_t i = 0; i < lead.uiShort + lead.uiLong; ++i) {
                        // Every distance from 1 to 12 and a literal between the matches.
                        const uint32_t from = 1 + i % 12;
                        const uint32_t n = i < lead.uiShort ? 3 + i % 6 : 9 + i % 16;
                        w.PutMatch(from, n);
                        for (uint32_t k = 0; k < n; ++k) {
                            expected.push_back(expected[expected.size() - from]);
                        }
                        w.PutCode(i % 50);
                        expected.push_back(static_cast<uint8_t>(i % 50));
                    }
                    w.PutMatch(distance, length);
                    for (uint32_t i = 0; i < length; ++i) {
                        expected.push_back(expected[expected.size() - distance]);
                    }
                    for (uint32_t i = 0; i < after; ++i) {
                        w.PutCode(i % 11);
                        expected.push_back(static_cast<uint8_t>(i % 11));
                    }
                    const SDecoded d = Decode(w.vBytes(), IdentityTable(), static_cast<uint32_t>(expected.size()), 3);
                    ASSERT_TRUE(d.bOk);
                    EXPECT_EQ(d.output, expected);
                }
            }
        }
    }
}

TEST(Lw2Engine, TheReadingStepsShareOneBitPosition)
{
    // Numbers, bytes and codes read in turn from one stream, from memory and from a file that
    // delivers one byte a read: a byte is the one after the current one's bits, whatever has been
    // read ahead, and the end of the input gives -1 to every step.
    const Bytes stream = {0xA5, 0x3C, 0xFF, 0x00, 0x81, 0x9F, 0xFF, 0xFF, 0xFF, 0xF8};
    const auto table = MakeTable(IdentityTable());
    uint8_t none = 0;
    for (uint32_t maxRead : {0u, 1u}) {
        SCOPED_TRACE("read " + std::to_string(maxRead));
        CLwEngine engine;
        CLw2MemorySource file(stream);
        file.SetMaxRead(maxRead);
        // Decoding nothing starts the engine on the stream.
        if (maxRead == 0) {
            ASSERT_TRUE(
                engine.ReadDecodeMain(stream.data(), static_cast<uint32_t>(stream.size()), table.get(), &none, 0));
        } else {
            ASSERT_TRUE(engine.ReadDecodeMain(&file, static_cast<uint32_t>(stream.size()), table.get(), &none, 0));
        }
        EXPECT_EQ(engine.nGetStream(3), 5);       // 101 of 0xA5
        EXPECT_EQ(engine.nGetByte(), 0x3C);       // the byte after 0xA5
        EXPECT_EQ(engine.nGetStream(5), 5);       // 00101, the rest of 0xA5
        EXPECT_EQ(engine.nGetStream(0), 0);
        EXPECT_EQ(engine.nGetStream(8), 0xFF);
        EXPECT_EQ(engine.nWyleDecode(), 0);       // 0 0 of 0x00
        EXPECT_EQ(engine.nGetStream(6), 0);
        EXPECT_EQ(engine.nGetByte(), 0x81);
        EXPECT_EQ(engine.nGetStream(31), -1);     // longer than any number
        EXPECT_EQ(engine.nWyleDecode(), 3);       // 10 01, of 0x9F
        EXPECT_EQ(engine.nGetStream(2), 3);       // 11 of 0x9F; 31 ones and 000 follow
        EXPECT_EQ(engine.nWyleDecode(), -1);      // 30 ones: longer than any code
        EXPECT_EQ(engine.nGetStream(3), 4);       // the 1 00 after the 30 bits it read
        EXPECT_EQ(engine.nGetByte(), -1);         // no whole byte is left
        EXPECT_EQ(engine.nGetStream(2), -1);      // one bit is
        EXPECT_EQ(engine.nWyleDecode(), -1);
    }
}

TEST(Lw2Engine, EncodedDataRoundTripsFromMemoryAndFromAFile)
{
    const std::pair<ESampleKind, size_t> corpora[] = {
        {ESampleKind::Text, 1},     {ESampleKind::Text, 9000},   {ESampleKind::Image, 60000},
        {ESampleKind::Random, 5000}, {ESampleKind::Runs, 100000}, {ESampleKind::Pattern, 30000},
    };
    for (const auto& [kind, size] : corpora) {
        const Bytes data = MakeSample(kind, size);
        const Lw2Table table = testcodec::MakeLw2Table({data});
        const Bytes stream = testcodec::EncodeLw2Stream(data.data(), data.size(), table);
        // Reads of one byte, of an odd size, of exactly a block, and unlimited (whole blocks).
        for (uint32_t maxRead : {1u, 777u, 4096u, 0u}) {
            SCOPED_TRACE("kind " + std::to_string(static_cast<int>(kind)) + " read " + std::to_string(maxRead));
            const SDecoded d = Decode(stream, table, static_cast<uint32_t>(data.size()), maxRead);
            ASSERT_TRUE(d.bOk);
            EXPECT_EQ(d.output, data);
        }
    }
}

TEST(Lw2Engine, BrokenStreamsStopWithFailure)
{
    const Bytes data = MakeSample(ESampleKind::Text, 2000);
    const Lw2Table table = testcodec::MakeLw2Table({data});
    const Bytes good = testcodec::EncodeLw2Stream(data.data(), data.size(), table);

    auto stream = [](auto build) {
        CLw2BitWriter w;
        build(w);
        return w.vBytes();
    };
    struct SCase {
        const char* name;
        Bytes stream;
        uint32_t size;
    };
    const SCase cases[] = {
        {"no input", {}, 1},
        {"cut halfway", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)), 2000},
        {"one byte short", Bytes(good.begin(), good.end() - 1), 2000},
        {"exhausted inside a prefix", {0xFF}, 1},
        {"exhausted inside a suffix", {0xFE}, 1},  // 1111111 0, then no 8-bit number
        {"exhausted before the length", stream([](CLw2BitWriter& w) {
             for (int i = 0; i < 4; ++i) {
                 w.PutCode(1);
             }
             w.PutCode(257);  // ends on a byte boundary: no padding bits to read as codes
         }), 8},
        {"distance 0", stream([](CLw2BitWriter& w) {
             w.PutCode(1);
             w.PutMatch(0, 3);
         }), 4},
        {"match before anything was produced", stream([](CLw2BitWriter& w) { w.PutMatch(1, 3); }), 3},
        {"distance beyond what was produced", stream([](CLw2BitWriter& w) {
             w.PutCode(1);
             w.PutCode(2);
             w.PutMatch(3, 3);
         }), 5},
        {"match past the end", stream([](CLw2BitWriter& w) {
             w.PutCode(1);
             w.PutMatch(1, 5);
         }), 5},
        {"longest length code past the end", stream([](CLw2BitWriter& w) {
             w.PutCode(1);
             w.PutCode(257);
             w.PutCode(0x7FFFFFF0u);
         }), 100},
        {"prefix longer than any code", Bytes(8, 0xFF), 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint32_t maxRead : {1u, 0u}) {
            EXPECT_FALSE(Decode(c.stream, IdentityTable(), c.size, maxRead).bOk);
        }
    }

    // The source length bounds the input: a good stream read through fewer bytes than it has fails.
    const auto t = MakeTable(table);
    Bytes out(data.size());
    CLwEngine engine;
    EXPECT_FALSE(engine.ReadDecodeMain(good.data(), static_cast<uint32_t>(good.size() / 2), t.get(), out.data(),
                                       static_cast<uint32_t>(out.size())));
    CLw2MemorySource file(good);
    EXPECT_FALSE(engine.ReadDecodeMain(&file, static_cast<uint32_t>(good.size() / 2), t.get(), out.data(),
                                       static_cast<uint32_t>(out.size())));
    EXPECT_FALSE(engine.ReadDecodeMain(static_cast<ILw2Source*>(nullptr), 100, t.get(), out.data(), 1));
    EXPECT_FALSE(engine.ReadDecodeMain(static_cast<const uint8_t*>(nullptr), 100, t.get(), out.data(), 1));

    // A file read that fails in the middle of the stream.
    CLw2MemorySource failing(good);
    failing.SetMaxRead(64);
    failing.FailReadsAfter(3);
    EXPECT_FALSE(engine.ReadDecodeMain(&failing, static_cast<uint32_t>(good.size()), t.get(), out.data(),
                                       static_cast<uint32_t>(out.size())));
    // After all that, the same engine still decodes a good stream.
    ASSERT_TRUE(engine.ReadDecodeMain(good.data(), static_cast<uint32_t>(good.size()), t.get(), out.data(),
                                      static_cast<uint32_t>(out.size())));
    EXPECT_EQ(out, data);
}

TEST(Lw2Engine, RandomStreamsStayInBoundsAndBothSourcesAgree)
{
    uint32_t x = 88172645u;
    auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    };
    int32_t decoded = 0;
    for (int32_t round = 0; round < 3000; ++round) {
        Bytes stream(next() % 40);
        for (uint8_t& b : stream) {
            // Mostly low codes, so that some streams decode.
            b = static_cast<uint8_t>(next() & (round % 2 == 0 ? 0x3F : 0xFF));
        }
        const uint32_t size = next() % 64;
        const SDecoded d = Decode(stream, IdentityTable(), size, 1 + next() % 8);
        decoded += d.bOk ? 1 : 0;
    }
    EXPECT_GT(decoded, 100);
}

}  // namespace

// LZP archives: header sizes, hand-made command streams, round trips through both decoders in many
// chunkings, and broken archives that every decoder path refuses without leaving the output's bounds.
#include "core/resource/lzp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "support/codec/lzp_encoder.h"
#include "support/codec/test_data.h"

namespace {

using testcodec::EncodeLzp;
using testcodec::MakeLzpArchive;
using testcodec::ESampleKind;
using testcodec::MakeSample;
using testcodec::SLzpEncodeOptions;
using Bytes = std::vector<uint8_t>;

// Feeds the archive to the resumable decoder: the header plus firstStep bytes, then step bytes a call.
ELzpDivResult eDecodeInSteps(uint8_t* output, uint32_t capacity, const Bytes& archive, size_t step)
{
    // The first call must carry the whole header, so it gets 16 + step bytes, clamped to the
    // archive. An archive of 15 bytes therefore goes in as it is, and passing archive.size() as
    // the step feeds everything in one call.
    size_t pos = std::min(archive.size(), kLzpHeaderSize + step);
    ELzpDivResult r = LZP_DecodeDivInput(output, capacity, archive.data(), static_cast<int32_t>(pos));
    // The loop ends on the end command, on a failure or when the bytes run out, so LZP_DIV_MORE
    // returned from here means that the input ended before the stream did. The step must not be 0,
    // or pos would stand still.
    while (r == LZP_DIV_MORE && pos < archive.size()) {
        const size_t n = std::min(step, archive.size() - pos);
        // A null output means going on with the stream begun earlier. The decoder holds that state
        // itself, so two streams cannot be fed in turns.
        r = LZP_DecodeDivInput(nullptr, 0, archive.data() + pos, static_cast<int32_t>(n));
        pos += n;
    }
    return r;
}

// An output block of exactly n bytes of its own, so the sanitizer sees any write past it.
std::unique_ptr<uint8_t[]> MakeOutput(size_t n) { return std::unique_ptr<uint8_t[]>(new uint8_t[n == 0 ? 1 : n]); }

TEST(Lzp, HeaderSizesAreLittleEndian)
{
    EXPECT_EQ(ChangeEndian32(0x12345678u), 0x78563412u);
    EXPECT_EQ(ChangeEndian32(0x000000FFu), 0xFF000000u);
    // The decoded size lies at offset 8 and the encoded size at offset 12, lowest byte first: 00
    // 10 00 00 is 0x1000 = 4096. The nonzero bytes in front would show up in a size read from the
    // wrong place.
    const uint8_t header[16] = {0xAA, 0xBB, 0, 0, 0, 0, 0, 0, 0x00, 0x10, 0x00, 0x00, 0x78, 0x56, 0x34, 0x12};
    EXPECT_EQ(LZP_GetDecodeSize(header), 4096u);
    EXPECT_EQ(LZP_GetEncodeSize(header), 0x12345678u);
}

TEST(Lzp, HandMadeStreamsDecodeAsTheFormatSays)
{
    struct SCase {
        const char* name;
        Bytes commands;
        Bytes expected;
    };
    // These are the largest values a match can code: 11 distance bits reach 1 to 2,048 back, and 4
    // length bits give 3 to 18 bytes.
    Bytes farMatch(2048 + 18);
    for (size_t i = 0; i < 2048; ++i) {
        // Any 256 neighbouring bytes differ from each other, so a distance that is off by one
        // copies visibly wrong bytes.
        farMatch[i] = static_cast<uint8_t>(i * 7 + 1);
    }
    // At position 2,048 a match from 2,048 back reads from index 0, so the tail repeats the first
    // 18 bytes.
    std::copy(farMatch.begin(), farMatch.begin() + 18, farMatch.begin() + 2048);
    Bytes farCommands;
    // One literal command holds at most 63 bytes, so the 2,048 bytes go in as 64 literals of 32.
    for (size_t i = 0; i < 2048; i += 32) {
        farCommands.push_back(32);
        farCommands.insert(farCommands.end(), farMatch.begin() + i, farMatch.begin() + i + 32);
    }
    // 0xFF 0xFF is the match: length ((0xFF >> 3) & 15) + 3 = 18, distance 0x7FF + 1 = 2,048. The
    // 0x00 ends the stream.
    farCommands.insert(farCommands.end(), {0xFF, 0xFF, 0x00});

    // Worked commands: 0x80 0x00 copies 3 bytes from 1 back, so the last literal byte repeats.
    // 0xA8 0x01 copies 8 bytes from 2 back, reading bytes that the same match has just written.
    // 0x7F 0xFF is a run of 0x3FFF + 4 = 16,387 bytes.
    const SCase cases[] = {
        {"literal then overlapping match", {0x03, 0x61, 0x62, 0x63, 0x80, 0x00, 0x00}, {0x61, 0x62, 0x63, 0x63, 0x63, 0x63}},
        {"shortest run", {0x40, 0x00, 0x2A, 0x00}, Bytes(4, 0x2A)},
        {"longest run", {0x7F, 0xFF, 0x2A, 0x00}, Bytes(16387, 0x2A)},
        {"match of 18 from 2,048 back", farCommands, farMatch},
        {"distance 2 repeats a period", {0x02, 0x01, 0x02, 0xA8, 0x01, 0x00}, {1, 2, 1, 2, 1, 2, 1, 2, 1, 2}},
        {"empty stream", {0x00}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes archive = MakeLzpArchive(static_cast<uint32_t>(c.expected.size()), c.commands);
        // The capacity passed is 8 bytes more than the decoded size, so the decoder has to stop by
        // the size in the header and not by the room it is given.
        Bytes out(c.expected.size() + 8, 0xEE);
        ASSERT_TRUE(LZP_Decode(out.data(), static_cast<uint32_t>(out.size()), archive.data(),
                               static_cast<uint32_t>(archive.size())));
        EXPECT_TRUE(std::equal(c.expected.begin(), c.expected.end(), out.begin()));
        EXPECT_EQ(std::count(out.end() - 8, out.end(), 0xEE), 8);  // nothing written past the decoded size

        // Small steps put the chunk borders inside commands, between a command byte and its
        // distance, count or value; a step of 1 does so at every byte.
        for (size_t step : {size_t{1}, size_t{2}, size_t{5}}) {
            // The extra byte gives the empty stream a real block too. A null output pointer would
            // be taken as a request to resume.
            Bytes div(c.expected.size() + 1, 0xEE);
            EXPECT_EQ(eDecodeInSteps(div.data(), static_cast<uint32_t>(div.size()), archive, step), LZP_DIV_END);
            EXPECT_TRUE(std::equal(c.expected.begin(), c.expected.end(), div.begin()));
        }
    }
}

TEST(Lzp, EncodedDataRoundTripsThroughEveryDecoderPath)
{
    // Sizes 0 and 1 are the edge cases; the large samples are far longer than the 2,048 bytes a
    // match can reach back.
    const std::pair<ESampleKind, size_t> corpora[] = {
        {ESampleKind::Text, 0},       {ESampleKind::Text, 1},     {ESampleKind::Text, 5000},
        {ESampleKind::Image, 40000},  {ESampleKind::Random, 3000}, {ESampleKind::Runs, 70000},
        {ESampleKind::Pattern, 20000},
    };
    // The option sets steer which commands the archive is made of, so that each decoder branch
    // also meets data that would normally be coded another way.
    SLzpEncodeOptions literalsOnly;
    literalsOnly.bUseRuns = false;
    literalsOnly.bUseMatches = false;
    SLzpEncodeOptions shortLiterals;
    shortLiterals.uiMaxLiteral = 1;
    SLzpEncodeOptions noRuns;
    noRuns.bUseRuns = false;
    const SLzpEncodeOptions options[] = {SLzpEncodeOptions{}, literalsOnly, shortLiterals, noRuns};

    for (const auto& [kind, size] : corpora) {
        const Bytes data = MakeSample(kind, size);
        for (const SLzpEncodeOptions& o : options) {
            SCOPED_TRACE("kind " + std::to_string(static_cast<int>(kind)) + " size " + std::to_string(size) + " runs " + std::to_string(o.bUseRuns) + " matches " +
                         std::to_string(o.bUseMatches) + " literal " + std::to_string(o.uiMaxLiteral));
            const Bytes archive = EncodeLzp(data, o);
            // The buffers below are allocated from data.size(), so a header that disagrees ends
            // the test before anything is decoded.
            ASSERT_EQ(LZP_GetDecodeSize(archive.data()), data.size());

            auto whole = MakeOutput(data.size());
            ASSERT_TRUE(LZP_Decode(whole.get(), static_cast<uint32_t>(data.size()), archive.data(),
                                   static_cast<uint32_t>(archive.size())));
            EXPECT_TRUE(std::equal(data.begin(), data.end(), whole.get()));

            // The last step is the archive's own size, which hands over everything in a single
            // call. Each step gets a new block, so bytes left by an earlier decode cannot make the
            // comparison pass.
            for (size_t step : {size_t{1}, size_t{3}, size_t{64}, size_t{4093}, archive.size()}) {
                SCOPED_TRACE("step " + std::to_string(step));
                auto div = MakeOutput(data.size());
                ASSERT_EQ(eDecodeInSteps(div.get(), static_cast<uint32_t>(data.size()), archive, step), LZP_DIV_END);
                EXPECT_TRUE(std::equal(data.begin(), data.end(), div.get()));
            }
        }
    }
}

TEST(Lzp, ResumableDecoderKeepsItsStateBetweenCallsAndRestartsOnANewOutput)
{
    // The calls in this test share the decoder's one running state, so their order matters: each
    // expectation depends on the calls before it.
    const Bytes data = MakeSample(ESampleKind::Text, 400);
    const Bytes archive = EncodeLzp(data);
    Bytes out(data.size());

    // Nothing started yet after a failure: resuming fails.
    EXPECT_EQ(LZP_DecodeDivInput(out.data(), 0, archive.data(), 10), LZP_DIV_FAILED);  // shorter than the header
    EXPECT_EQ(LZP_DecodeDivInput(nullptr, 0, archive.data() + 16, 4), LZP_DIV_FAILED);

    // Half of the archive, then a restart with a fresh output: the first stream is abandoned.
    ASSERT_EQ(LZP_DecodeDivInput(out.data(), static_cast<uint32_t>(out.size()), archive.data(),
                                 static_cast<int32_t>(archive.size() / 2)),
              LZP_DIV_MORE);
    // A second buffer, so that bytes written by the abandoned stream cannot count towards the
    // result.
    Bytes second(data.size());
    // Exactly the 16 header bytes: the stream is started, no command has been read yet, and the
    // decoder asks for more.
    ASSERT_EQ(LZP_DecodeDivInput(second.data(), static_cast<uint32_t>(second.size()), archive.data(), 16),
              LZP_DIV_MORE);
    EXPECT_EQ(LZP_DecodeDivInput(nullptr, 0, archive.data() + 16, 0), LZP_DIV_MORE);  // an empty chunk changes nothing
    EXPECT_EQ(LZP_DecodeDivInput(nullptr, 0, archive.data() + 16, static_cast<int32_t>(archive.size() - 16)),
              LZP_DIV_END);
    EXPECT_EQ(second, data);

    // After the end, further chunks are ignored; after a failure, they fail.
    EXPECT_EQ(LZP_DecodeDivInput(nullptr, 0, archive.data(), 8), LZP_DIV_END);
    const Bytes broken = MakeLzpArchive(4, {0x80, 0x00, 0x00});  // a match with nothing behind it
    EXPECT_EQ(LZP_DecodeDivInput(out.data(), 4, broken.data(), static_cast<int32_t>(broken.size())), LZP_DIV_FAILED);
    EXPECT_EQ(LZP_DecodeDivInput(nullptr, 0, broken.data(), 1), LZP_DIV_FAILED);
    EXPECT_EQ(LZP_DecodeDivInput(nullptr, 0, nullptr, -1), LZP_DIV_FAILED);
}

TEST(Lzp, BrokenArchivesFailInEveryDecoderPath)
{
    // Truncated and overlong archives made from a good one.
    const Bytes data = MakeSample(ESampleKind::Pattern, 3000);
    const Bytes good = EncodeLzp(data);
    // The last byte of a good archive is its 0x00 end command, so all the data is there and only
    // the end is absent.
    const Bytes noEnd(good.begin(), good.end() - 1);
    const Bytes halfway(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    Bytes sizeTooSmall = good;
    // Byte 8 is the lowest byte of the decoded size. 3,000 is 0x0BB8, so one less or one more
    // changes this byte alone, without borrow or carry.
    sizeTooSmall[8] = static_cast<uint8_t>(sizeTooSmall[8] - 1);  // the stream makes one byte more
    Bytes sizeTooLarge = good;
    sizeTooLarge[8] = static_cast<uint8_t>(sizeTooLarge[8] + 1);  // the stream leaves the last byte unwritten

    struct SCase {
        const char* name;
        Bytes archive;
        uint32_t capacity;        // output bytes available
        // LZP_Decode refuses every case here, while the resumable decoder tells two kinds apart:
        // LZP_DIV_MORE where the bytes merely ran out, LZP_DIV_FAILED where a bound is broken.
        ELzpDivResult eDivWhole;  // resumable decoder fed the whole archive at once
    };
    // Most broken commands get a capacity of 64, above their decoded size, so the header's size is
    // the limit that refuses them: 0x40 0x07 is a run of 11 into 10 bytes. In the two matches that
    // follow ten literals the size fits exactly (10 + 3 = 13, 10 + 18 = 28), which leaves the
    // distance, 11 or 2,048 after 10 bytes, as the only reason to fail.
    const SCase cases[] = {
        {"no end command", noEnd, 3000, LZP_DIV_MORE},
        {"cut halfway", halfway, 3000, LZP_DIV_MORE},
        {"cut inside a literal", MakeLzpArchive(5, {0x05, 1, 2}), 5, LZP_DIV_MORE},
        {"cut before a run value", MakeLzpArchive(4, {0x40, 0x00}), 4, LZP_DIV_MORE},
        {"cut before a distance", MakeLzpArchive(4, {0x01, 7, 0x80}), 4, LZP_DIV_MORE},
        {"decoded size one short", sizeTooSmall, 3000, LZP_DIV_FAILED},
        {"decoded size one over", sizeTooLarge, 3001, LZP_DIV_FAILED},
        {"decoded size above capacity", good, 2999, LZP_DIV_FAILED},
        {"literal past the end", MakeLzpArchive(2, {0x03, 1, 2, 3, 0x00}), 64, LZP_DIV_FAILED},
        {"run past the end", MakeLzpArchive(10, {0x40, 0x07, 0x2A, 0x00}), 64, LZP_DIV_FAILED},
        {"longest run into a small output", MakeLzpArchive(100, {0x7F, 0xFF, 0x2A, 0x00}), 100, LZP_DIV_FAILED},
        {"match past the end", MakeLzpArchive(3, {0x01, 7, 0x80, 0x00, 0x00}), 64, LZP_DIV_FAILED},
        {"match before anything was produced", MakeLzpArchive(3, {0x80, 0x00, 0x00}), 64, LZP_DIV_FAILED},
        {"match reaching before the output", MakeLzpArchive(13, {0x0A, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0x80, 0x0A, 0x00}),
         64, LZP_DIV_FAILED},
        {"match from 2,048 back after 10 bytes",
         MakeLzpArchive(28, {0x0A, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0xFF, 0xFF, 0x00}), 64, LZP_DIV_FAILED},
        {"header only", Bytes(good.begin(), good.begin() + 16), 3000, LZP_DIV_MORE},
        {"shorter than a header", Bytes(good.begin(), good.begin() + 15), 3000, LZP_DIV_FAILED},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto out = MakeOutput(c.capacity);
        EXPECT_FALSE(LZP_Decode(out.get(), c.capacity, c.archive.data(), static_cast<uint32_t>(c.archive.size())));
        EXPECT_EQ(eDecodeInSteps(out.get(), c.capacity, c.archive, c.archive.size()), c.eDivWhole);
        // One byte a call must give the same answer as the whole archive at once: the verdict may
        // not depend on where the chunks are cut.
        EXPECT_EQ(eDecodeInSteps(out.get(), c.capacity, c.archive, 1), c.eDivWhole);
    }
    uint8_t out[4];
    EXPECT_FALSE(LZP_Decode(out, sizeof(out), nullptr, 100));
}

TEST(Lzp, RandomAndMutatedArchivesNeverLeaveTheBoundsAndBothDecodersAgree)
{
    // A xorshift generator with a fixed seed, so the round number printed on a failure stands for
    // the same archive in every run. The state must not be 0, since it would then stay 0.
    uint32_t x = 2463534242u;
    auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    };
    const Bytes sample = EncodeLzp(MakeSample(ESampleKind::Pattern, 300));
    int32_t decoded = 0;
    for (int32_t round = 0; round < 4000; ++round) {
        Bytes archive;
        if (round % 2 == 0) {
            // Random bytes with a small decoded size.
            archive.resize(16 + next() % 64);
            for (uint8_t& b : archive) {
                b = static_cast<uint8_t>(next());
            }
            // The decoded size is held to 0 to 47. Four random bytes could ask for an output of up
            // to 4 GB.
            archive[8] = static_cast<uint8_t>(next() % 48);
            archive[9] = archive[10] = archive[11] = 0;
        } else {
            // A good archive with a few bytes changed: many of these still decode.
            archive = sample;
            for (uint32_t n = 1 + next() % 3; n > 0; --n) {
                // Changes start at byte 16, so the sizes in the header stay as they were and only
                // commands or their data differ.
                archive[16 + next() % (archive.size() - 16)] = static_cast<uint8_t>(next());
            }
        }
        const uint32_t size = LZP_GetDecodeSize(archive.data());
        auto one = MakeOutput(size);
        auto div = MakeOutput(size);
        const bool ok = LZP_Decode(one.get(), size, archive.data(), static_cast<uint32_t>(archive.size()));
        const ELzpDivResult r = eDecodeInSteps(div.get(), size, archive, 1 + next() % 5);
        // LZP_DIV_MORE and LZP_DIV_FAILED both count as a refusal here, because the one-call
        // decoder has a single answer for the two.
        ASSERT_EQ(ok, r == LZP_DIV_END) << "round " << round;
        if (ok) {
            ++decoded;
            EXPECT_EQ(0, std::memcmp(one.get(), div.get(), size));
        }
    }
    EXPECT_GT(decoded, 100);  // the agreement was also checked on streams that decode
}

// The format read as its table reads it, one byte at a time, into out; false where the archive
// breaks a bound, ends before its end command or ends with the output not exactly full.
bool bDecodeByTheTable(const Bytes& archive, Bytes* out)
{
    out->clear();
    if (archive.size() < kLzpHeaderSize) {
        return false;
    }
    const size_t size = LZP_GetDecodeSize(archive.data());
    size_t i = kLzpHeaderSize;
    auto next = [&](uint32_t* b) {
        if (i >= archive.size()) {
            return false;
        }
        *b = archive[i++];
        return true;
    };
    for (;;) {
        uint32_t c = 0;
        if (!next(&c)) {
            return false;
        }
        // The end command is good only when the output is exactly full. Bytes after it are not
        // looked at.
        if (c == 0) {
            return out->size() == size;
        }
        // The top bit is tested first because a match may have bit 0x40 set as well, as part of
        // its length.
        if (c >= 0x80) {
            uint32_t d = 0;
            if (!next(&d)) {
                return false;
            }
            // Bits 3 to 6 hold the length less 3; bits 0 to 2 are the high part of the distance
            // less 1. Example: 0x95 0x10 gives 2 + 3 = 5 bytes from 0x510 + 1 = 1,297 back.
            const size_t n = ((c >> 3) & 0x0Fu) + 3u;
            const size_t distance = (((c & 7u) << 8) | d) + 1u;
            // The subtraction cannot wrap: every command is checked before it writes, so the
            // output never grows past size.
            if (distance > out->size() || n > size - out->size()) {
                return false;
            }
            for (size_t k = 0; k < n; ++k) {
                // One byte at a time, with the size read anew: the source moves along with the
                // output, so a distance shorter than the length repeats bytes that this match has
                // produced.
                out->push_back((*out)[out->size() - distance]);
            }
        } else if ((c & 0x40u) != 0) {
            uint32_t low = 0;
            uint32_t value = 0;
            if (!next(&low)) {
                return false;
            }
            const size_t n = ((c & 0x3Fu) << 8) + low + 4u;
            if (n > size - out->size() || !next(&value)) {
                return false;
            }
            out->insert(out->end(), n, static_cast<uint8_t>(value));
        } else {
            // Here c is 1 to 63, the literal's own length. The bound is checked for the whole
            // literal before its first byte is taken.
            if (c > size - out->size()) {
                return false;
            }
            for (uint32_t k = 0; k < c; ++k) {
                uint32_t b = 0;
                if (!next(&b)) {
                    return false;
                }
                out->push_back(static_cast<uint8_t>(b));
            }
        }
    }
}

// Both decoders answer as the format's table reads it, over random command streams: matches that
// overlap their own output and those that do not, at every distance, runs, literals of every length,
// and streams broken by a match reaching before the output, a command overrunning the decoded size,
// a missing end command, bytes cut off or the wrong decoded size; the resumable one in chunks.
TEST(Lzp, RandomCommandStreamsDecodeAsTheFormatsTableReadsThem)
{
    uint32_t x = 88172645u;
    auto next = [&x](uint32_t below) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x % below;
    };
    int32_t decoded = 0;
    int32_t refused = 0;
    for (int32_t round = 0; round < 3000; ++round) {
        Bytes commands;
        // Counts the bytes the commands would produce, broken matches included. It limits the
        // distances chosen below and becomes the decoded size in the header.
        uint32_t written = 0;
        const uint32_t count = 1 + next(40);
        for (uint32_t k = 0; k < count; ++k) {
            const uint32_t kind = next(10);
            // With nothing written yet a match is let through only once in 50 times; otherwise the
            // round falls to the run branch, since kind is also below 6.
            if (kind < 4 && (written > 0 || next(50) == 0)) {
                // A match, now and then reaching before the output.
                const uint32_t reach = next(30) == 0 ? written + 1 + next(4) : 1 + next(std::max(1u, std::min(written, 2048u)));
                // A distance above 2,048 cannot be coded, so it is capped. After 3,000 bytes, a
                // reach of 3,002 becomes a valid match from 2,048 back, stored as 2,047.
                const uint32_t distance = std::min(reach, 2048u) - 1u;
                const uint32_t n = 3 + next(16);
                // The reverse of the table's reading: n = 5 with a stored distance of 1,296 gives
                // 0x80 | 0x10 | 5 = 0x95, then 0x10.
                commands.push_back(static_cast<uint8_t>(0x80 | (n - 3) << 3 | distance >> 8));
                commands.push_back(static_cast<uint8_t>(distance & 0xFF));
                written += n;
            } else if (kind < 6) {
                // One run in eight may be up to 3,003 bytes long, which brings the count's high
                // bits in the command byte into use.
                const uint32_t n = 4 + (next(8) == 0 ? next(3000) : next(40));
                commands.push_back(static_cast<uint8_t>(0x40 | (n - 4) >> 8));
                commands.push_back(static_cast<uint8_t>((n - 4) & 0xFF));
                commands.push_back(static_cast<uint8_t>(next(256)));
                written += n;
            } else {
                // The length must stay within 1 to 63: 0 would be the end command and 64 would set
                // the run bit.
                const uint32_t n = 1 + next(63);
                commands.push_back(static_cast<uint8_t>(n));
                for (uint32_t b = 0; b < n; ++b) {
                    commands.push_back(static_cast<uint8_t>(next(256)));
                }
                written += n;
            }
        }
        const uint32_t ending = next(20);
        if (ending != 0) {
            commands.push_back(0);  // one stream in twenty has no end command
        }
        uint32_t size = written;
        if (next(15) == 0) {
            // The decoded size is made 1 to 5 too large or too small; the min keeps it from
            // wrapping below 0.
            size = next(2) == 0 ? written + 1 + next(5) : written - std::min(written, 1 + next(5));
        }
        Bytes archive = MakeLzpArchive(size, commands);
        if (next(15) == 0) {
            // Cuts 1 to 6 bytes off the end but never into the header, so the archive is refused
            // for its commands.
            archive.resize(archive.size() - std::min<size_t>(archive.size() - kLzpHeaderSize, 1 + next(6)));
        }

        Bytes expected;
        const bool ok = bDecodeByTheTable(archive, &expected);
        auto one = MakeOutput(size);
        auto div = MakeOutput(size);
        ASSERT_EQ(LZP_Decode(one.get(), size, archive.data(), static_cast<uint32_t>(archive.size())), ok)
            << "round " << round;
        // Every round feeds both decoders the same archive with a capacity equal to its decoded
        // size, so the room given is never the reason for a refusal.
        ASSERT_EQ(eDecodeInSteps(div.get(), size, archive, 1 + next(9)) == LZP_DIV_END, ok) << "round " << round;
        if (ok) {
            ++decoded;
            ASSERT_EQ(0, std::memcmp(one.get(), expected.data(), size)) << "round " << round;
            ASSERT_EQ(0, std::memcmp(div.get(), expected.data(), size)) << "round " << round;
        } else {
            ++refused;
        }
    }
    // The two floors make sure that the rounds did not nearly all go one way, which would leave
    // the other answer hardly compared.
    EXPECT_GT(decoded, 1000);
    EXPECT_GT(refused, 300);
}

}  // namespace

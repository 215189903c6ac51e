// Event header and script files read from a content folder: a good header, every damaged form
// refused without a read outside the file, several files gathered with the damaged ones skipped,
// script chunks unscrambled under key + index, bad chunk indices and offsets, and the builder's
// dump of compiled sets compared with their source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "event_content_fixture.h"
#include "events/event_file_reader.h"
#include "events/event_script_file.h"
#include "gamedata/scrambler.h"

namespace {

using event_test::Bytes;
using event_test::EventContentFixture;
using event_test::kCommonSet;
using event_test::PutLe32;
using event_test::Trigger;
using event_test::uiLe32;
using EventFileHeader::CEventFileReader;

// The tests damage the files through these paths, while the readers find the same files through
// kCommon. Title and identify must therefore stay in step.
constexpr char kHeader[] = "Ux/event/ECF00000.SEH";
constexpr char kScript[] = "Ux/event/ECF00000.SES";
const EvFileIdentify kCommon = GetEventFileIdentify("ECF00000");

// Byte offsets of the header's words.
constexpr size_t kCountOf(uint32_t k) { return 36 + 8 * k; }
// Each trigger kind has a pair of words, its count and then the offset of its records. Kind 0 has
// them at 36 and 40, kind 9 at 108 and 112.
constexpr size_t kOffsetOf(uint32_t k) { return 40 + 8 * k; }
constexpr size_t kSizeWord = 120;
// The count of included events. Their 4-byte numbers follow from byte 128, so three of them put
// the first trigger record at 140.
constexpr size_t kIncludeWord = 124;

class EventFiles : public EventContentFixture {};

TEST_F(EventFiles, AGoodHeaderGivesItsBoundsIncludesAndTriggerData) {
    Compile(kCommonSet);
    const Bytes image = Read(kHeader);
    CEventFileReader reader;
    ASSERT_TRUE(reader.bOpenAndReadHeader(kCommon));
    EXPECT_EQ(reader.GetIdentify(), kCommon);
    EXPECT_EQ(reader.uiGetWord(EventFileHeader::kWordEventBound), 600u);
    EXPECT_EQ(reader.uiGetWord(EventFileHeader::kWordFlagBound), 70u);
    EXPECT_EQ(reader.uiGetWord(EventFileHeader::kWordChapterBound), 300u);
    ASSERT_EQ(reader.GetIncludeEventTotal(), 3u);
    EXPECT_EQ(reader.uiGetIncludeEvent(2), 2u);
    // Three events are included, so index 3 is the first without one and answers the no-event
    // number.
    EXPECT_EQ(reader.uiGetIncludeEvent(3), EventFileHeader::kNoEventNumber);
    EXPECT_EQ(reader.GetTriggerCount(0), 1u);
    EXPECT_EQ(reader.GetTriggerCount(3), 1u);
    EXPECT_EQ(reader.GetTriggerCount(10), 0u);
    // Passing the number of kinds, one past the last kind, asks for the size of the trigger data
    // as a whole.
    const uint32_t all = reader.GetTriggerDataByteSize(EVENT_TRIGGER_KIND_NUM);
    // What is left of the file after the 128-byte head and three include numbers of 4 bytes each.
    EXPECT_EQ(all, image.size() - 128 - 12);
    uint32_t sum = 0;
    // The kinds' sizes must add up to the whole, so no bytes lie between two kinds or belong to
    // both.
    for (uint32_t k = 0; k < EVENT_TRIGGER_KIND_NUM; ++k) {
        sum += reader.GetTriggerDataByteSize(k);
    }
    EXPECT_EQ(sum, all);
    // bReadData is given no size, so the caller must provide a buffer of the full trigger data
    // size first.
    std::vector<uint8_t> data(all);
    ASSERT_TRUE(reader.bReadData(data.data()));
    const auto* first = reinterpret_cast<const EventFileHeader::SEventTriggerHeader*>(data.data());
    EXPECT_EQ(EventFileHeader::uiGetTriggerFlags(first), EventFileHeader::kTriggerFlagRepeat);
    EXPECT_EQ(EventFileHeader::uiGetTriggerChapter(first), 1u);
    // The records are handed over byte for byte as they stand in the file from byte 140.
    EXPECT_EQ(std::memcmp(data.data(), image.data() + 140, all), 0);
    reader.Close();
    EXPECT_FALSE(reader.isEnable());
    EXPECT_EQ(reader.GetIdentify(), kNoEventFile);
}

TEST_F(EventFiles, DamagedHeadersAreRefused) {
    Compile(kCommonSet);
    const Bytes good = Read(kHeader);
    struct SCase {
        const char* pszWhat;
        // Each edit gets a fresh copy of the good file, so a refusal comes from that one change.
        std::function<void(Bytes&)> edit;
    };
    // Several values sit on an edge. An include count of 0x40000000 times 4 bytes is 2^32, which
    // wraps to 0 in 32 bits and could pass a careless bounds check. A count of 4 would end the
    // list at 144, beyond the first record at 140, and an offset of 136 lies inside the list. The
    // bound 0x10000 is one more than 16 bits hold.
    const SCase cases[] = {
        {"wrong magic", [](Bytes& b) { b[3] = 'X'; }},
        {"size word one more", [](Bytes& b) { PutLe32(b, kSizeWord, uiLe32(b, kSizeWord) + 1); }},
        {"size word one less", [](Bytes& b) { PutLe32(b, kSizeWord, uiLe32(b, kSizeWord) - 1); }},
        {"file shorter than its head", [](Bytes& b) { b.resize(100); }},
        {"include count past the end", [](Bytes& b) { PutLe32(b, kIncludeWord, 0x40000000); }},
        {"include count one too many", [](Bytes& b) { PutLe32(b, kIncludeWord, 4); }},
        {"first trigger offset not after the include list", [](Bytes& b) { PutLe32(b, kOffsetOf(0), 136); }},
        {"trigger offset past the end", [](Bytes& b) { PutLe32(b, kOffsetOf(9), static_cast<uint32_t>(b.size()) + 4); }},
        {"kind offsets decrease",
         [](Bytes& b) { PutLe32(b, kOffsetOf(2), uiLe32(b, kOffsetOf(2)) + 16); }},
        {"count larger than its span", [](Bytes& b) { PutLe32(b, kCountOf(0), 5); }},
        {"count of a huge value", [](Bytes& b) { PutLe32(b, kCountOf(9), 0xFFFFFFFF); }},
        {"event bound too large", [](Bytes& b) { PutLe32(b, 24, 0x10000); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        Bytes bad = good;
        c.edit(bad);
        Write(kHeader, bad);
        CEventFileReader reader;
        EXPECT_FALSE(reader.bOpenAndReadHeader(kCommon));
        EXPECT_FALSE(reader.isEnable());
        // A refused file leaves nothing behind in the reader, even where the head itself could be
        // read.
        EXPECT_EQ(reader.GetIncludeEventTotal(), 0u);
    }
    Remove(kHeader);
    CEventFileReader reader;
    // A file that does not exist and an identify that names no file are refused in the same way as
    // a damaged one.
    EXPECT_FALSE(reader.bOpenAndReadHeader(kCommon));
    EXPECT_FALSE(reader.bOpenAndReadHeader(kNoEventFile));
}

TEST_F(EventFiles, TriggerRecordsThatDoNotTileTheirKindFailTheRead) {
    Compile(kCommonSet);
    const Bytes good = Read(kHeader);
    // The record's first word holds its length in words in the low 16 bits. The edit below
    // replaces only that half and keeps the upper one.
    const size_t record = uiLe32(good, kOffsetOf(0));
    // A length of 0 would never advance to a next record, 3 words are 12 bytes and less than the
    // 16-byte record header, and the two larger lengths do not fit the span of the kind's single
    // record.
    for (const uint32_t words : {0u, 3u, 16u, 0xFFFFu}) {
        SCOPED_TRACE(words);
        Bytes bad = good;
        PutLe32(bad, record, (uiLe32(bad, record) & 0xFFFF0000u) | words);
        Write(kHeader, bad);
        CEventFileReader reader;
        // Opening still succeeds, because the record lengths are checked only when bReadData walks
        // the records. A caller must therefore heed both results.
        ASSERT_TRUE(reader.bOpenAndReadHeader(kCommon));
        std::vector<uint8_t> data(reader.GetTriggerDataByteSize(EVENT_TRIGGER_KIND_NUM));
        EXPECT_FALSE(reader.bReadData(data.data()));
    }
}

TEST_F(EventFiles, TheMultiReaderSkipsDamagedFilesAndSumsTheOthers) {
    // The set that gets damaged has the largest bounds, 800, 90 and 400. If it still counted after
    // being skipped, the bounds checked below would show it.
    Compile(std::string(kCommonSet) + "set EC000000\nbounds 700 10 10\ninclude 600\n" + Trigger(3, 600) +
            "set EC100000\nbounds 800 90 400\n" + Trigger(3, 700));
    Bytes bad = Read("Ux/event/EC100000.SEH");
    PutLe32(bad, kSizeWord, uiLe32(bad, kSizeWord) + 1);
    Write("Ux/event/EC100000.SEH", bad);
    // The list mixes two good files with a damaged one and one that was not written. The good ones
    // keep their order in the list and close up to positions 0 and 1.
    const EvFileIdentify ids[] = {GetEventFileIdentify("EC000000"), GetEventFileIdentify("EC100000"), kCommon,
                                  GetEventFileIdentify("EC200000")};
    CMultiReader reader;
    // An empty list fails, whereas the list of four succeeds although only two of its files can be
    // read.
    EXPECT_FALSE(reader.bOpen(ids, 0));
    ASSERT_TRUE(reader.bOpen(ids, 4));
    ASSERT_EQ(reader.uiGetFileCount(), 2u);
    EXPECT_EQ(reader.pGetReader(0)->GetIdentify(), ids[0]);
    EXPECT_EQ(reader.pGetReader(1)->GetIdentify(), kCommon);
    EXPECT_EQ(reader.pGetReader(2), nullptr);
    // The bounds are the largest of the files read, but at least the minimums.
    EXPECT_EQ(reader.uiGetEventBound(), 700u);
    // Each bound is taken separately: 700 events come from EC000000, but 70 flags and 300 chapters
    // from the common set, as the first file has just 10 of each.
    EXPECT_EQ(reader.uiGetFlagBound(), 70u);
    EXPECT_EQ(reader.uiGetChapterBound(), 300u);
    EXPECT_EQ(reader.uiGetSaveNumberBound(), 63u);
    EXPECT_EQ(reader.nTriggerTotal(0), 1u);
    EXPECT_EQ(reader.nTriggerTotal(3), 2u);
    EXPECT_EQ(reader.nTriggerTotal(10), 0u);
    // Sizes are summed over the files kind by kind, so a buffer of this size takes the kind's
    // records from both.
    EXPECT_EQ(reader.nTriggerByteSize(3), reader.pGetReader(0)->GetTriggerDataByteSize(3) +
                                              reader.pGetReader(1)->GetTriggerDataByteSize(3));
    reader.Reset();
    EXPECT_EQ(reader.uiGetFileCount(), 0u);
    EXPECT_EQ(reader.uiGetEventBound(), CMultiReader::kMinEventBound);
}

// The script file's offset table, unscrambled.
std::vector<uint32_t> Table(const Bytes& script) {
    // The table has one entry more than there are chunks. The last one marks the end of the final
    // chunk, so a chunk's size is the next entry minus its own.
    const uint32_t count = uiLe32(script, 12) + 1;
    Bytes table(script.begin() + 16, script.begin() + 16 + 4 * count);
    // The table is scrambled under the plain key from byte 8, without an index added. The work is
    // done on a copy, which leaves the script itself unchanged.
    DecodeMemoryKeepSize(uiLe32(script, 8), table.data(), 4 * count);
    std::vector<uint32_t> entries;
    for (uint32_t i = 0; i < count; ++i) {
        entries.push_back(uiLe32(table, 4 * i));
    }
    return entries;
}

// The reverse of Table: scrambles the entries under the file's own key and writes them back from
// byte 16. The count word is not updated, so the list must have the file's number of entries, or
// it would run into the first chunk or leave old entries.
void SetTable(Bytes& script, const std::vector<uint32_t>& entries) {
    Bytes table(4 * entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        PutLe32(table, 4 * i, entries[i]);
    }
    EncodeMemoryKeepSize(uiLe32(script, 8), table.data(), static_cast<uint32_t>(table.size()));
    std::memcpy(script.data() + 16, table.data(), table.size());
}

TEST_F(EventFiles, ScriptChunksAreUnscrambledUnderTheKeyPlusTheirIndex) {
    Compile(kCommonSet);
    const Bytes script = Read(kScript);
    // A 16-byte header and three 4-byte entries put the first chunk at 28. Chunk 0 takes 24 bytes
    // up to 52, and chunk 1 takes 16 bytes up to 68, the end of the file.
    ASSERT_EQ(Table(script), (std::vector<uint32_t>{28, 52, 68}));
    CScriptFile file;
    ASSERT_TRUE(file.bRead(kCommon, 1));
    EXPECT_EQ(file.uiGetChunkCount(), 2u);
    EXPECT_EQ(file.uiGetKey(), 0x1234ABCDu);
    ASSERT_EQ(file.uiGetChunkSize(), 16u);
    // The buffer is sized in whole grains, so a 16-byte chunk still gets a full one.
    EXPECT_EQ(file.uiGetChunkCapacity(), CScriptFile::kChunkGrain);
    const uint8_t chunk1[] = {29, 0, 0, 0, 60, 0, 0, 0, 44, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(file.pbyGetChunk(), chunk1, sizeof chunk1), 0);
    // The stored bytes are the chunk scrambled under key + 1.
    Bytes stored(chunk1, chunk1 + sizeof chunk1);
    // Scrambling the expected plain bytes must give the file's bytes again. The 1 added to the key
    // is the chunk's index.
    EncodeMemoryKeepSize(0x1234ABCDu + 1, stored.data(), 16);
    EXPECT_EQ(std::memcmp(script.data() + 52, stored.data(), 16), 0);
    // The same object can read another chunk; size and contents then describe chunk 0 alone.
    ASSERT_TRUE(file.bRead(kCommon, 0));
    EXPECT_EQ(file.uiGetChunkSize(), 24u);
    EXPECT_EQ(file.pbyGetChunk()[0], 16);
    // An index at the count, and an identify that names no file, fail.
    EXPECT_FALSE(file.bRead(kCommon, 2));
    EXPECT_FALSE(file.bRead(kNoEventFile, 0));
    // This title can be parsed, but its first digit is above 5, so no file name can be built from
    // the identify. EC000000 below has a name but was not compiled here.
    EXPECT_FALSE(file.bRead(GetEventFileIdentify("EF9123AB"), 0));
    EXPECT_FALSE(file.bRead(GetEventFileIdentify("EC000000"), 0));
    // A failed read also drops the identify left by the earlier good one, so the object does not
    // go on naming a file.
    EXPECT_EQ(file.GetIdentify(), kNoEventFile);
    file.Terminate();
    EXPECT_EQ(file.uiGetChunkCapacity(), 0u);
    EXPECT_EQ(file.pbyGetChunk(), nullptr);
}

TEST_F(EventFiles, BadChunkOffsetsAndTablesFailTheRead) {
    Compile(kCommonSet);
    const Bytes good = Read(kScript);
    struct SCase {
        const char* pszWhat;
        std::function<void(Bytes&)> edit;
        // The first three cases spoil the end of chunk 1, so that chunk is asked for. The others
        // spoil the file as a whole, and chunk 0 is enough.
        uint32_t uiChunk;
    };
    // The file is 68 bytes long, so 69 is the smallest end past it. A count of 1000 needs a table
    // of 4,004 bytes. With all bits set, count + 1 wraps to 0 in 32 bits, and the table would look
    // empty unless the count is checked first.
    const SCase cases[] = {
        {"offsets out of order", [](Bytes& b) { SetTable(b, {28, 68, 52}); }, 1},
        {"offset past the file", [](Bytes& b) { SetTable(b, {28, 52, 69}); }, 1},
        {"offset far past the file", [](Bytes& b) { SetTable(b, {28, 52, 0xFFFFFFF0u}); }, 1},
        {"chunk count whose table passes the file", [](Bytes& b) { PutLe32(b, 12, 1000); }, 0},
        {"chunk count of all bits", [](Bytes& b) { PutLe32(b, 12, 0xFFFFFFFFu); }, 0},
        {"file shorter than its header", [](Bytes& b) { b.resize(12); }, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        Bytes bad = good;
        c.edit(bad);
        Write(kScript, bad);
        CScriptFile file;
        EXPECT_FALSE(file.bRead(kCommon, c.uiChunk));
        EXPECT_EQ(file.uiGetChunkSize(), 0u);
    }
}

TEST_F(EventFiles, AChunkOfMoreThanAKilobyteGetsTwoKilobytes) {
    std::string source = "set ECF00000\nbounds 0 0 0\nkey 7\nchunk 0\n";
    // Each command takes 8 bytes, so 128 of them fill 1,024, and the two closing commands push the
    // chunk past the first kilobyte.
    for (int i = 0; i < 128; ++i) {
        source += "cmd 29 0 " + std::to_string(i) + "\n";
    }
    source += "cmd 44 0\nend\n";  // 128 x 8 + 4 + 4 = 1,032 bytes
    Compile(source);
    CScriptFile file;
    ASSERT_TRUE(file.bRead(kCommon, 0));
    EXPECT_EQ(file.uiGetChunkSize(), 1032u);
    EXPECT_EQ(file.uiGetChunkCapacity(), 2048u);
    // The last of the 128 commands starts at byte 1,016 and its operand at 1,020, which shows that
    // the contents beyond the start arrived too.
    EXPECT_EQ(file.pbyGetChunk()[8 * 127 + 4], 127);
    // The byte just after the chunk is 0. Reading it stays inside the buffer, whose capacity is
    // 2,048.
    EXPECT_EQ(file.pbyGetChunk()[1032], 0);
}

// A dump of compiled sets says what their source says; the sets are given in the order the game
// reads them (by identify).
TEST_F(EventFiles, TheDumpOfACompiledSourceIsThatSource) {
    const std::string source = std::string(R"(
set EC000000
bounds 540 70 260
key 0x0000A17C
include 512 513
trigger 0 chunk 0 event 512 chapter 2
  condition
    inspect eq var(5) num(-3)
    all
      inspect eq flag(2) num(0)
      any
        inspect ge person(1526).40 city(126).49
      end
    end
  end
  simple
  end
  result
    update 0 1 flag(2)
  end
end
trigger 9 chunk 1 event none chapter 0 flags first bit7
  condition
  end
  simple
    substitute 30 add var(30) desc(103,0,1570)
  end
  result
  end
end
chunk 0
  switch var(4)
    case num(1)
      update 3 0 force(126).5 district(3).3
    end
    caseperson 1023
      exit 1023
    end
    default
      cmd 29 0 60
    end
  end
  if 2
    loop
      exit 1023
    end
  end
  else 1023
    update 1 40 item(510).10
  end
  cmd 44 0
end
chunk 1
  inspect value circumstance(3)
  cmd 102 7 1 2 3
end
)") + kCommonSet;
    Compile(source);
    std::string dump;
    std::string error;
    ASSERT_TRUE(evb::bDump(dump, error)) << error;
    // The dump adds comments of its own, so both texts are reduced to their meaningful lines
    // before they are compared.
    EXPECT_EQ(evb::MeaningfulLines(dump), evb::MeaningfulLines(source));
    // The added comments are looked for in the raw dump, since MeaningfulLines would have removed
    // them.
    EXPECT_NE(dump.find("# ECF00000: identify 00000000 0F00FFFF, directory 0"), std::string::npos);
    EXPECT_NE(dump.find("# kind 3: 1 records"), std::string::npos);
    EXPECT_NE(dump.find("cmd 44 0  # op 44, 4 bytes"), std::string::npos);
}

// Opened in binary so that two-byte characters and line ends arrive unchanged. A file that cannot
// be opened gives an empty string, so the caller has to check for that.
std::string strFixture(const char* name) {
    std::ifstream in(std::string(QUOR_EVENT_FIXTURE_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A "#" read as part of an escape is text: a person's name ("\#0800"), the operand of the
// backslash's own escape; any other "#" starts the line's comment, also after a two-byte character
// whose second byte is a backslash. The content holds the texts as the fixture writes them, and its
// dump gives the fixture's lines back.
TEST_F(EventFiles, AnEscapedHashIsTextAndAnyOtherStartsAComment) {
    const std::string source = strFixture("escaped_texts.txt");
    ASSERT_FALSE(source.empty());
    Compile(source);
    std::string dump;
    std::string error;
    ASSERT_TRUE(evb::bDump(dump, error)) << error;
    const std::vector<std::string> lines = evb::MeaningfulLines(dump);
    // C++ doubles each backslash here: the first entry stands for the text \#0800 followed by
    // \%0258.
    for (const char* expected : {"narration 0 \\#0800 \\%0258", "converse 0 1500 1501 \\#1000\\%0259",
                                 "narration 0 \\%025A", "stringset 1 \\\\#12 of \\#05DC", "menu \\#0000 | \\x000"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    }
    EXPECT_EQ(lines, evb::MeaningfulLines(source));
    // In the first two rows the comment is cut together with the space before it. In the third,
    // the operand is the four characters "08 #", so the second hash belongs to the escape and the
    // line stays whole.
    const struct {
        const char* pszLine;
        const char* pszMeaning;
    } cases[] = {
        // A backslash as the second byte of a two-byte character escapes nothing.
        {"narration 0 \x95\\# the character's second byte", "narration 0 \x95\\"},
        // A backslash before a character outside the escape table stands alone.
        {"narration 0 \\ # a comment", "narration 0 \\"},
        // An escape's operand takes its characters whatever they are, as the expansion reads them.
        {"narration 0 \\#08 #1", "narration 0 \\#08 #1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(evb::MeaningfulLines(c.pszLine), std::vector<std::string>{c.pszMeaning}) << c.pszLine;
    }
}

TEST(EventBuilder, SourceErrorsNameTheirLine) {
    const struct {
        const char* pszSource;
        const char* pszError;
    } cases[] = {
        {"bounds 1 2 3", "line 1: set expected"},
        {"set EX000000", "line 1: not a file set title: EX000000"},
        {"set ECF00000\nchunk 1\nend", "line 2: chunks are numbered from 0 in order"},
        {"set ECF00000\nchunk 0\n  inspect eq nothing(1) num(1)\nend", "line 3: unknown descriptor: nothing(1)"},
        {"set ECF00000\nchunk 0\n  cmd 29 0\nend", "line 3: cmd 29 does not have the length of its opcode"},
        {"set ECF00000\nchunk 0\n  if 1\n", "line 4: end expected before the end of the source"},
        {"set ECF00000\ntrigger 10 chunk 0 event 0 chapter 0", "line 2: trigger KIND chunk C event E chapter H [flags ...] expected"},
    };
    for (const auto& c : cases) {
        // Compiles from text in memory and reads the error from the result, so this test needs no
        // content folder or fixture.
        const evb::SCompileResult result = evb::Compile(c.pszSource);
        EXPECT_FALSE(result.bOk) << c.pszSource;
        EXPECT_EQ(result.strError, c.pszError);
    }
}

}  // namespace

// Interactive music files: the magic and version checks of both headers, the extra margin by minor
// version, a header of exactly 64 bytes, table sums that would wrap in 32 bits, indices outside their
// tables, and the four sample files of the music table read and followed.
#include "content_builder/game_music_content.h"
#include "platform/kernel/os_report.h"
#include "sound/mela/mela_str_file.h"
#include "sound/mela/wii_bgm.h"
#include "sound/res/sndres.h"
#include "sound/sound_at_stream_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace at_stream_file_test {

using content_builder::SeBytes;

constexpr const char* kBattle = "SND\\BGM\\Battle\\QUOR_BATTLE.atslu";
constexpr const char* kBgm27 = "SND\\BGM\\Strategy\\BGM27.atslu";

// Reads bytes as a stream at offset 0 of a memory file into a buffer of bufferSize.
ovra::EATStreamKind eRead(const SeBytes& bytes, std::vector<uint8_t>* buffer, uint32_t bufferSize = 2048)
{
    CMelaStrFile file;
    EXPECT_EQ(file.Open(bytes.data(), static_cast<uint32_t>(bytes.size()), nullptr), 0);
    buffer->assign(bufferSize, 0);
    return ovra::eReadATStream(&file, 0, buffer->data(), bufferSize);
}

// Each sample stream built once (the encoding takes a while).
const SeBytes& Built(const std::string& name)
{
    static std::map<std::string, SeBytes> built;
    auto found = built.find(name);
    if (found == built.end()) {
        found = built.emplace(name, content_builder::BuildInteractiveMusicStream(name)).first;
    }
    return found->second;
}

void PutWord(SeBytes& b, uint32_t at, uint32_t v)
{
    for (uint32_t i = 0; i < 4; ++i) {
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

// Collects the debug output while alive.
class CReportTap {
public:
    CReportTap() { plat::DebugOutputSetSink([](void* self, const char* text) { static_cast<CReportTap*>(self)->lines.push_back(text); }, this); }
    ~CReportTap() { plat::DebugOutputSetSink(nullptr, nullptr); }
    std::vector<std::string> lines;
};

struct SHeaderCase {
    const char* name;
    const char* file;
    std::function<void(SeBytes&)> bend;
    ovra::EATStreamKind expected;
};

TEST(ATStreamFileTest, HeaderChecksByMagicVersionAndSizes)
{
    const SHeaderCase cases[] = {
        {"playlist as built", kBgm27, [](SeBytes&) {}, ovra::AT_STREAM_PLAYLIST},
        {"loops as built", kBattle, [](SeBytes&) {}, ovra::AT_STREAM_LOOPS},
        {"neither magic: plain, whatever follows", kBgm27, [](SeBytes& b) { b[3] = 'X'; }, ovra::AT_STREAM_PLAIN},
        {"playlist major version 2", kBgm27, [](SeBytes& b) { PutWord(b, 0x0C, 0x02000500); }, ovra::AT_STREAM_ERROR},
        {"playlist bits 8-15 not 5", kBgm27, [](SeBytes& b) { PutWord(b, 0x0C, 0x03000400); }, ovra::AT_STREAM_ERROR},
        {"playlist's other version bits ignored", kBgm27, [](SeBytes& b) { PutWord(b, 0x0C, 0x03FF05FF); },
         ovra::AT_STREAM_PLAYLIST},
        {"playlist header size 65", kBgm27, [](SeBytes& b) { PutWord(b, 0x04, 65); }, ovra::AT_STREAM_ERROR},
        {"playlist header size compared signed", kBgm27, [](SeBytes& b) { PutWord(b, 0x04, 0xFFFFFFFFu); },
         ovra::AT_STREAM_PLAYLIST},
        {"loops major version 3", kBattle, [](SeBytes& b) { PutWord(b, 0x0C, 0x03020500); }, ovra::AT_STREAM_ERROR},
        {"loops header size compared unsigned", kBattle, [](SeBytes& b) { PutWord(b, 0x04, 0xFFFFFFFFu); },
         ovra::AT_STREAM_ERROR},
        {"node table past the total size", kBgm27, [](SeBytes& b) { PutWord(b, 0x20, 0x100); }, ovra::AT_STREAM_ERROR},
        // 12 x 0x15555556 is 8 past 2 to the 32: summed in 32 bits the table would seem to fit.
        {"node count whose table size wraps", kBgm27, [](SeBytes& b) { PutWord(b, 0x14, 0x15555556u); },
         ovra::AT_STREAM_ERROR},
        {"fragment count whose table size wraps", kBgm27, [](SeBytes& b) { PutWord(b, 0x18, 0x10000001u); },
         ovra::AT_STREAM_ERROR},
        {"section count whose table size wraps", kBattle, [](SeBytes& b) { PutWord(b, 0x14, 0x06666667u); },
         ovra::AT_STREAM_ERROR},
        {"table offset that wraps", kBattle, [](SeBytes& b) { PutWord(b, 0x18, 0xFFFFFFF0u); }, ovra::AT_STREAM_ERROR},
        {"total size beyond the header buffer", kBattle, [](SeBytes& b) { PutWord(b, 0x20, 4096); }, ovra::AT_STREAM_ERROR},
        {"total size beyond the stream", kBgm27, [](SeBytes& b) { b.resize(100); }, ovra::AT_STREAM_ERROR},
        {"first 64 bytes missing", kBgm27, [](SeBytes& b) { b.resize(63); }, ovra::AT_STREAM_ERROR},
    };
    for (const SHeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        SeBytes bytes = Built(c.file);
        c.bend(bytes);
        std::vector<uint8_t> buffer;
        EXPECT_EQ(eRead(bytes, &buffer), c.expected);
    }
}

// Minor version 1 ignores the extra margin, minor version 2 reads it; a header whose total size is
// exactly 64 needs no second read.
TEST(ATStreamFileTest, ExtraMarginByMinorVersionAndAHeaderOfExactly64Bytes)
{
    content_builder::SLoopsSpec spec = content_builder::SampleLoops(kBattle);
    for (uint32_t minor : {1u, 2u}) {
        spec.uiMinorVersion = minor;
        spec.uiExtraMargin = 35;
        std::vector<uint8_t> buffer;
        ASSERT_EQ(eRead(content_builder::BuildLoopsStream(spec), &buffer), ovra::AT_STREAM_LOOPS);
        EXPECT_EQ(ovra::CATStreamLoops(buffer.data()).uiGetExtraMargin(), minor == 2 ? 35u : 0u);
        EXPECT_EQ(ovra::CATStreamLoops(buffer.data()).uiGetPrepareTime(), 1000u);
    }
    // No sections and a total of 64: the stream holds no more than its first 64 bytes.
    SeBytes head = content_builder::BuildLoopsStream(content_builder::SLoopsSpec{});
    ASSERT_EQ(head.size(), 64u);
    std::vector<uint8_t> buffer;
    EXPECT_EQ(eRead(head, &buffer, 64), ovra::AT_STREAM_LOOPS);
    EXPECT_EQ(ovra::CATStreamLoops(buffer.data()).uiGetSectionCount(), 0u);
    head.push_back(0);
    PutWord(head, 0x20, 65);
    EXPECT_EQ(eRead(head, &buffer, 64), ovra::AT_STREAM_ERROR);  // 65 does not fit a buffer of 64
}

// Indices outside their tables end the path: a node, alternative or target section index at or past
// its count reads as none, reported once on the debug output; a fragment index equal to the count is
// a node without sound.
TEST(ATStreamFileTest, IndicesOutsideTheirTablesReadAsNone)
{
    content_builder::SPlaylistSpec playlist = content_builder::SamplePlaylist(kBgm27);
    playlist.nodes[1].nNext = 99;
    playlist.nodes[1].nAlternative = 4;
    playlist.nodes[2].usFragment = 7;
    std::vector<uint8_t> buffer;
    ASSERT_EQ(eRead(content_builder::BuildPlaylistStream(playlist), &buffer), ovra::AT_STREAM_PLAYLIST);
    CReportTap tap;
    const ovra::CATStreamPlaylist list(buffer.data());
    EXPECT_EQ(list.nGetFragment(0), -1);  // the entry: fragment index equal to the count
    EXPECT_EQ(list.nGetNext(0), 1);
    EXPECT_EQ(list.nGetFragment(1), 0);
    EXPECT_EQ(list.nGetNext(1), -1);
    EXPECT_EQ(list.nGetAlternative(1), -1);
    EXPECT_EQ(list.nGetFragment(2), -1);
    EXPECT_EQ(list.nGetFragment(9), -1);
    EXPECT_EQ(list.uiGetStateId(9), 0u);
    EXPECT_EQ(list.pGetFragment(3), nullptr);
    EXPECT_EQ(tap.lines.size(), 1u);

    content_builder::SLoopsSpec loops = content_builder::SampleLoops(kBattle);
    loops.links[1][1].uiTarget = 3;
    ASSERT_EQ(eRead(content_builder::BuildLoopsStream(loops), &buffer), ovra::AT_STREAM_LOOPS);
    const ovra::CATStreamLoops sections(buffer.data());
    EXPECT_EQ(sections.nGetTarget(1, 0), 0);
    EXPECT_EQ(sections.nGetTarget(1, 1), -1);
    EXPECT_EQ(sections.nGetTarget(1, 2), -1);  // no third link
    EXPECT_EQ(sections.pGetSection(3), nullptr);
    EXPECT_EQ(tap.lines.size(), 2u);
    // A link table that lies outside the bytes read is empty.
    SeBytes bent = content_builder::BuildLoopsStream(content_builder::SampleLoops(kBattle));
    ASSERT_EQ(eRead(bent, &buffer), ovra::AT_STREAM_LOOPS);
    const uint32_t sectionTable = 64;
    buffer[sectionTable + 0x20] = 0x7F;  // section 0's link table offset, big-endian
    const ovra::CATStreamLoops far(buffer.data());
    EXPECT_EQ(far.uiGetLinkCount(0), 0u);
    EXPECT_EQ(far.pGetLink(0, 0), nullptr);
    EXPECT_EQ(tap.lines.size(), 3u);
    // Views over a header that was not checked: a section, node or fragment table outside the bytes
    // read leaves the view empty (nothing is read past the buffer).
    const struct {
        SeBytes bytes;
        uint32_t tableField;
    } unchecked[] = {
        {content_builder::BuildLoopsStream(content_builder::SampleLoops(kBattle)), 0x18},
        {content_builder::BuildPlaylistStream(content_builder::SamplePlaylist(kBgm27)), 0x20},
        {content_builder::BuildPlaylistStream(content_builder::SamplePlaylist(kBgm27)), 0x24},
    };
    for (const auto& c : unchecked) {
        SCOPED_TRACE(c.tableField);
        const ovra::EATStreamKind kind = eRead(c.bytes, &buffer);
        ASSERT_NE(kind, ovra::AT_STREAM_ERROR);
        std::vector<uint8_t> head(buffer.begin(), buffer.begin() + 64);  // only the header, as read
        head[c.tableField] = 0x00;
        head[c.tableField + 1] = 0x10;  // big-endian: 1 MB in
        tap.lines.clear();
        if (kind == ovra::AT_STREAM_LOOPS) {
            const ovra::CATStreamLoops view(head.data());
            EXPECT_EQ(view.uiGetSectionCount(), 0u);
            EXPECT_EQ(view.pGetSection(0), nullptr);
            EXPECT_EQ(view.uiGetLinkCount(0), 0u);
        } else {
            const ovra::CATStreamPlaylist view(head.data());
            EXPECT_EQ(view.uiGetNodeCount(), 0u);
            EXPECT_EQ(view.nGetFragment(0), -1);
            EXPECT_EQ(view.pGetFragment(0), nullptr);
        }
        EXPECT_EQ(tap.lines.size(), 1u);
    }
}

// The four interactive files of the music table: their states and transitions as the content builder
// describes them, and every fragment and section a complete music stream inside the file.
TEST(ATStreamFileTest, TheSampleInteractiveFilesReadAndFollow)
{
    std::set<std::string> names;
    for (const SBgmFile& row : BgmFileTable) {
        const std::string name = row.path;
        if (name.size() >= 6 && name.substr(name.size() - 6) == ".atslu") {
            names.insert(name);
        }
    }
    int32_t interactive = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const SeBytes& bytes = Built(name);
        std::vector<uint8_t> buffer;
        const ovra::EATStreamKind kind = eRead(bytes, &buffer);
        ASSERT_NE(kind, ovra::AT_STREAM_ERROR);
        ASSERT_NE(kind, ovra::AT_STREAM_PLAIN);
        auto streamAt = [&](uint32_t offset, uint32_t size) {
            ASSERT_LE(uint64_t{offset} + size, bytes.size());
            SBgmHeader header{};
            EXPECT_EQ(nBgmReadHeader(bytes.data() + offset, size, size, 0x20000 + 2 * 66560, &header), 0);
            EXPECT_EQ(header.channels, 2u);
        };
        if (kind == ovra::AT_STREAM_PLAYLIST) {
            const ovra::CATStreamPlaylist list(buffer.data());
            for (uint32_t f = 0; f < list.uiGetFragmentCount(); ++f) {
                const ovra::ATSPF_FRAGMENT_INFO* info = list.pGetFragment(static_cast<int32_t>(f));
                streamAt(static_cast<uint32_t>(nGetRawField(info->raw, ovra::ATSPF_FRAGMENT_INFO::kDataOffset)),
                         static_cast<uint32_t>(nGetRawField(info->raw, ovra::ATSPF_FRAGMENT_INFO::kDataSize)));
            }
            // Node 0 is the entry without sound; every path from it reaches sounding nodes only.
            EXPECT_EQ(list.nGetFragment(0), -1);
            int32_t node = list.nGetNext(0);
            for (int32_t step = 0; step < 8; ++step) {
                ASSERT_GE(node, 0);
                for (int32_t alt = node; alt >= 0; alt = list.nGetAlternative(alt)) {
                    EXPECT_GE(list.nGetNext(alt), 0);
                }
                node = list.nGetNext(node);
            }
        } else {
            const ovra::CATStreamLoops loops(buffer.data());
            ASSERT_GE(loops.uiGetSectionCount(), 2u);
            for (int32_t s = 0; s < static_cast<int32_t>(loops.uiGetSectionCount()); ++s) {
                const ovra::ATSLF_SECTION_INFO* info = loops.pGetSection(s);
                EXPECT_EQ(nGetRawField(info->raw, ovra::ATSLF_SECTION_INFO::kStateId), s);
                streamAt(static_cast<uint32_t>(nGetRawField(info->raw, ovra::ATSLF_SECTION_INFO::kDataOffset)),
                         static_cast<uint32_t>(nGetRawField(info->raw, ovra::ATSLF_SECTION_INFO::kDataSize)));
                ASSERT_GE(loops.uiGetLinkCount(s), 1u);
                for (uint32_t l = 0; l < loops.uiGetLinkCount(s); ++l) {
                    EXPECT_GE(loops.nGetTarget(s, l), 0);
                    EXPECT_GE(loops.uiGetTransitionCount(s, l), 1u);
                }
            }
        }
        ++interactive;
    }
    EXPECT_EQ(interactive, 4);
    // The battle music passes from calm to battle in a window with crossfading curves.
    std::vector<uint8_t> buffer;
    ASSERT_EQ(eRead(Built(kBattle), &buffer), ovra::AT_STREAM_LOOPS);
    const ovra::CATStreamLoops battle(buffer.data());
    EXPECT_EQ(battle.uiGetExtraMargin(), 20u);
    const ovra::ATSLF_TRANSITION_INFO* window = battle.pGetTransition(0, 0, 0);
    ASSERT_NE(window, nullptr);
    const uint32_t flags = static_cast<uint32_t>(nGetRawField(window->raw, ovra::ATSLF_TRANSITION_INFO::kFlags));
    EXPECT_EQ(flags & 0x300u, 0x100u);
    EXPECT_EQ(ovra::uiATStreamRequestFlags(flags), 0x100u | 0x2000u | 0x10u);
    EXPECT_EQ(ovra::uiATStreamRequestFlags(0x2000 | 0x1000 | 0x30000 | 0x44), 0x10u | 0x40u);
    EXPECT_EQ(ovra::uiATStreamRequestFlags(0x2000 | 0x20000 | 0x03), 0x300u | 0x20u | 0x80u);
}

}  // namespace at_stream_file_test

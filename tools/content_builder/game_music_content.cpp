// The game's music files: pieces composed by code for the ".dsp" names, and the interactive playlists
// and loops for the ".atslu" names (their tone pieces for the tests, composed pieces for the game).
#include "content_builder/game_music_content.h"

#include "content_builder/bgm_stream_content.h"
#include "content_builder/parallel_each.h"
#include "platform/kernel/os_byte_order.h"
#include "sound/res/sndres.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace content_builder {
namespace {

// The interactive header's words are little-endian.
void PutHeaderWord(SeBytes& b, uint32_t at, uint32_t v)
{
    // Low byte first, so 0x03000500 is stored as 00 05 00 03. The four bytes must already exist in
    // b, as nothing here grows it.
    for (uint32_t i = 0; i < 4; ++i) {
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

// For the tables, whose fields are big-endian unlike the header's words. The bytes from at on must
// already lie inside b, because the value is stored through a pointer to b[at].
void PutBe(SeBytes& b, uint32_t at, uint32_t bytes, uint32_t v) { StoreBigEndian(&b[at], bytes, v); }

// Both kinds of stream start their first table right behind this many bytes; header bytes that no
// PutHeaderWord call sets stay zero.
constexpr uint32_t kHeadBytes = 64;

// Rounds up to a multiple of 32: 144 gives 160, and 160 stays 160.
uint32_t Align32(uint32_t n) { return (n + 31u) & ~31u; }

// Whole milliseconds, rounded down: 9 frame groups are 16,128 samples, or 504 ms. The product has
// to fit 32 bits, which holds up to 4,294,967 samples, about 134 seconds.
uint32_t uiPieceMs(const SMusicPiece& piece) { return piece.uiSamples * 1000u / kMusicRate; }

// Appends each piece's stream behind the tables (on 32-byte boundaries), the one given or a tone of the
// piece's; their offsets and sizes.
void AppendPieces(SeBytes& out, const std::vector<SMusicPiece>& pieces, const std::vector<SeBytes>* streams,
                  std::vector<uint32_t>& offsets, std::vector<uint32_t>& sizes)
{
    // Both lists gain one entry a piece, in piece order, so the callers can index them like the
    // pieces when they fill their tables.
    for (size_t p = 0; p < pieces.size(); ++p) {
        const SMusicPiece& piece = pieces[p];
        // A null list, or one shorter than pieces, falls back to the tone for the pieces it does
        // not cover.
        const SeBytes stream = streams != nullptr && p < streams->size() ? (*streams)[p] : BuildMusicPieceStream(piece);
        // The padding goes in before the offset is taken, so the offset points at the stream's
        // first byte. BGM32's tables end at 144, so its first stream starts at 160.
        out.resize(Align32(static_cast<uint32_t>(out.size())), 0);
        offsets.push_back(static_cast<uint32_t>(out.size()));
        sizes.push_back(static_cast<uint32_t>(stream.size()));
        out.insert(out.end(), stream.begin(), stream.end());
    }
}

// A piece of frames ADPCM frame groups.
SMusicPiece Piece(uint32_t state, double hz, uint32_t frames, uint32_t leadIn, bool loop)
{
    // A group is 1,792 samples, so 18 of them make 32,256 samples, or 1,008 ms at 32,000 Hz.
    return SMusicPiece{state, hz, frames * kMusicFrameSamples, leadIn, loop};
}

}  // namespace

SeBytes BuildMusicPieceStream(const SMusicPiece& piece)
{
    SBgmStreamSpec spec;
    spec.uiRate = kMusicRate;
    // The library mixes stereo and wider streams: both channels carry the tone.
    std::vector<int16_t> tone = SeTone(piece.dHz, piece.uiSamples * 1000u / kMusicRate, kMusicRate, 0.4);
    // The tone was asked for in whole milliseconds, which rounds down; this makes it exactly
    // uiSamples long, the count the tables are written from, with silence in any gap.
    tone.resize(piece.uiSamples, 0);
    spec.channels = {tone, tone};
    spec.bLoop = piece.bLoop;
    return BuildBgmStream(spec);
}

// The header and nodes can be written at once, but the fragment entries come last, because their
// stream offsets and sizes are known only after AppendPieces has run.
SeBytes BuildPlaylistStream(const SPlaylistSpec& spec, const std::vector<SeBytes>* streams)
{
    const uint32_t nodes = static_cast<uint32_t>(spec.nodes.size());
    const uint32_t fragments = static_cast<uint32_t>(spec.fragments.size());
    const uint32_t nodeTable = kHeadBytes;
    const uint32_t fragmentTable = nodeTable + 12 * nodes;
    // Where the tables end, not the size of the file: BGM27 with 4 nodes and 3 fragments gives 64
    // + 48 + 48 = 160. The header word at 0x28 holds this value.
    const uint32_t total = fragmentTable + 16 * fragments;
    SeBytes out(total, 0);
    std::memcpy(out.data(), "ATSP", 4);
    PutHeaderWord(out, 0x04, 56);
    PutHeaderWord(out, 0x0C, 0x03000500);
    PutHeaderWord(out, 0x14, nodes);
    PutHeaderWord(out, 0x18, fragments);
    PutHeaderWord(out, 0x20, nodeTable);
    PutHeaderWord(out, 0x24, fragmentTable);
    PutHeaderWord(out, 0x28, total);
    PutHeaderWord(out, 0x34, spec.uiPrepareTime);
    for (uint32_t i = 0; i < nodes; ++i) {
        const SMusicNode& node = spec.nodes[i];
        PutBe(out, nodeTable + 12 * i, 2, node.usStateId);
        PutBe(out, nodeTable + 12 * i + 2, 2, node.usFragment);
        // A negative index such as -1 is stored as 0xFFFFFFFF.
        PutBe(out, nodeTable + 12 * i + 4, 4, static_cast<uint32_t>(node.nNext));
        PutBe(out, nodeTable + 12 * i + 8, 4, static_cast<uint32_t>(node.nAlternative));
    }
    std::vector<uint32_t> offsets;
    std::vector<uint32_t> sizes;
    AppendPieces(out, spec.fragments, streams, offsets, sizes);
    for (uint32_t i = 0; i < fragments; ++i) {
        const uint32_t at = fragmentTable + 16 * i;
        PutBe(out, at, 4, offsets[i]);
        PutBe(out, at + 4, 4, sizes[i]);
        PutBe(out, at + 8, 4, spec.fragments[i].uiLeadInMs);
        // The length after the lead-in: 504 ms with a lead-in of 30 gives 474. The subtraction is
        // unsigned, so a lead-in longer than its piece would wrap to a huge value.
        PutBe(out, at + 12, 4, uiPieceMs(spec.fragments[i]) - spec.fragments[i].uiLeadInMs);
    }
    return out;
}

// Works in two passes: the first fixes the offset of each table, the second writes the entries
// that point to them. spec.links is indexed by section number, so it needs an entry for each
// section, an empty one where there are no links.
SeBytes BuildLoopsStream(const SLoopsSpec& spec, const std::vector<SeBytes>* streams)
{
    const uint32_t sections = static_cast<uint32_t>(spec.sections.size());
    const uint32_t sectionTable = kHeadBytes;
    uint32_t at = sectionTable + 40 * sections;
    // Link tables, then transition tables.
    std::vector<uint32_t> linkTables(sections);
    for (uint32_t s = 0; s < sections; ++s) {
        // In the battle music three sections end at 64 + 120 = 184, and with 1, 2 and 1 links the
        // link tables start at 184, 200 and 232.
        linkTables[s] = at;
        at += 16 * static_cast<uint32_t>(spec.links[s].size());
    }
    std::vector<std::vector<uint32_t>> transitionTables(sections);
    for (uint32_t s = 0; s < sections; ++s) {
        for (const SMusicLink& link : spec.links[s]) {
            // One table for each link, behind all the link tables. The battle music's four links
            // have one transition each, so theirs start at 248, 276, 304 and 332, and the tables
            // end at 360.
            transitionTables[s].push_back(at);
            at += 28 * static_cast<uint32_t>(link.transitions.size());
        }
    }
    const uint32_t total = at;
    SeBytes out(total, 0);
    std::memcpy(out.data(), "ATSL", 4);
    PutHeaderWord(out, 0x04, 40);
    // The minor version goes into the third byte: 2 gives 0x01020500 and 1 gives 0x01010500.
    PutHeaderWord(out, 0x0C, 0x01000500 | (spec.uiMinorVersion << 16));
    PutHeaderWord(out, 0x10, spec.uiPrepareTime);
    PutHeaderWord(out, 0x14, sections);
    PutHeaderWord(out, 0x18, sectionTable);
    PutHeaderWord(out, 0x20, total);
    PutHeaderWord(out, 0x24, spec.uiExtraMargin);
    for (uint32_t s = 0; s < sections; ++s) {
        const uint32_t base = linkTables[s];
        for (uint32_t l = 0; l < spec.links[s].size(); ++l) {
            const SMusicLink& link = spec.links[s][l];
            PutBe(out, base + 16 * l, 4, link.uiFlags);
            PutBe(out, base + 16 * l + 4, 4, link.uiTarget);
            // Counted from the start of the stream. A link without transitions still gets an
            // offset, beside a count of 0.
            PutBe(out, base + 16 * l + 8, 4, transitionTables[s][l]);
            PutBe(out, base + 16 * l + 12, 4, static_cast<uint32_t>(link.transitions.size()));
            for (uint32_t t = 0; t < link.transitions.size(); ++t) {
                const SMusicTransition& tr = link.transitions[t];
                const uint32_t e = transitionTables[s][l] + 28 * t;
                PutBe(out, e, 4, tr.uiFlags);
                PutBe(out, e + 4, 4, tr.uiWindowStart);
                PutBe(out, e + 8, 4, tr.uiWindowEnd);
                PutBe(out, e + 12, 4, tr.uiEntryPoint);
                PutBe(out, e + 16, 4, tr.uiFadeOut);
                PutBe(out, e + 20, 4, tr.uiFadeIn);
                // A single byte; the last three of the 28-byte entry stay zero.
                out[e + 24] = tr.byRandom;
            }
        }
    }
    std::vector<uint32_t> offsets;
    std::vector<uint32_t> sizes;
    // This grows out and may move its memory, so the section entries below are reached by offset
    // and not through pointers kept from before.
    AppendPieces(out, spec.sections, streams, offsets, sizes);
    for (uint32_t s = 0; s < sections; ++s) {
        const SMusicPiece& piece = spec.sections[s];
        const uint32_t e = sectionTable + 40 * s;
        PutBe(out, e, 4, piece.uiStateId);
        PutBe(out, e + 4, 4, offsets[s]);
        PutBe(out, e + 8, 4, sizes[s]);
        PutBe(out, e + 12, 4, kMusicRate);
        PutBe(out, e + 16, 4, piece.uiSamples);
        PutBe(out, e + 20, 4, 0);
        // 0 for a piece that does not loop. Otherwise this is the full sample count, so uiSamples
        // has to match the stream that was appended.
        PutBe(out, e + 24, 4, piece.bLoop ? piece.uiSamples : 0);
        PutBe(out, e + 28, 4, piece.uiLeadInMs);
        PutBe(out, e + 32, 4, linkTables[s]);
        PutBe(out, e + 36, 4, static_cast<uint32_t>(spec.links[s].size()));
    }
    return out;
}

// The battle music and BGM30 are loops (the battle's of minor version 2 with a margin, BGM30's of
// minor version 1); BGM27 and BGM32 are playlists.
SLoopsSpec SampleLoops(const std::string& name)
{
    // Another name leaves the sections empty, which the callers take as the sign to try
    // SamplePlaylist.
    SLoopsSpec spec;
    if (name == "SND\\BGM\\Battle\\QUOR_BATTLE.atslu") {
        // Calm (state 0), battle (1), victory (2): calm to battle in a window with crossfades, battle to
        // calm at a sync point, battle to victory at once, victory back to calm at its sync point.
        spec.sections = {Piece(0, 330.0, 18, 0, true), Piece(1, 440.0, 18, 50, true), Piece(2, 660.0, 9, 0, true)};
        // One row a section, holding links of flags, target and transitions. The first link leads
        // to section 1, with a window from 0 to 800, a fade-out of 200 and a fade-in of 300.
        spec.links = {
            {{1, 1, {{0x100 | 0x21 | 0x1000, 0, 800, 0, 200, 300, 0}}}},
            {{0, 0, {{0x2000 | 0x01, 0, 500, 0, 100, 0, 0}}}, {0, 2, {{0x100, 0, 1000, 0, 0, 0, 0}}}},
            {{0, 0, {{0x02, 0, 250, 0, 150, 0, 0}}}},
        };
        spec.uiMinorVersion = 2;
        spec.uiExtraMargin = 20;
    } else if (name == "SND\\BGM\\Strategy\\BGM30.atslu") {
        // Two states, each a loop; either way at a sync point, the second a random choice of two.
        spec.sections = {Piece(0, 392.0, 18, 0, true), Piece(1, 494.0, 18, 0, true)};
        // Section 0's link carries two transitions, with byRandom 128 and 255; section 1's link
        // carries one.
        spec.links = {
            {{0, 1, {{0x4000, 0, 500, 0, 0, 0, 128}, {0x4000, 0, 1000, 0, 0, 0, 255}}}},
            {{0, 0, {{0x200 | 0x33, 100, 900, 0, 250, 250, 0}}}},
        };
        spec.uiMinorVersion = 1;
        spec.uiExtraMargin = 40;  // not read at minor version 1
    }
    return spec;
}

SPlaylistSpec SamplePlaylist(const std::string& name)
{
    SPlaylistSpec spec;
    if (name == "SND\\BGM\\Strategy\\BGM27.atslu") {
        // Entry, then an opening that branches by state (0: A, 1: B), both leading to a bridge that
        // returns to the opening.
        spec.fragments = {Piece(0, 262.0, 9, 0, false), Piece(1, 294.0, 9, 30, false), Piece(0, 330.0, 9, 0, false)};
        // Fragment 3 equals the fragment count, so node 0 has no sound. Node 1 (state 0) names
        // node 2 (state 1) as its alternative; both go on to node 3, whose next is node 1 again.
        spec.nodes = {{0, 3, 1, -1}, {0, 0, 3, 2}, {1, 1, 3, -1}, {0, 2, 1, -1}};
    } else if (name == "SND\\BGM\\Strategy\\BGM32.atslu") {
        // Two fragments in turn, with a silent node between them.
        spec.fragments = {Piece(0, 349.0, 9, 0, false), Piece(0, 440.0, 9, 0, false)};
        // Fragment 2 equals the count here, so nodes 0 and 2 are silent. After node 0 the next
        // links run 1, 2, 3 and back to 1.
        spec.nodes = {{0, 2, 1, -1}, {0, 0, 2, -1}, {0, 2, 3, -1}, {0, 1, 1, -1}};
        spec.uiPrepareTime = 1500;
    }
    return spec;
}

SeBytes BuildInteractiveMusicStream(const std::string& name)
{
    // No streams are handed on below, so each piece becomes a tone of its own pitch.
    const SLoopsSpec loops = SampleLoops(name);
    if (!loops.sections.empty()) {
        return BuildLoopsStream(loops);
    }
    const SPlaylistSpec playlist = SamplePlaylist(name);
    if (!playlist.fragments.empty()) {
        return BuildPlaylistStream(playlist);
    }
    return {};
}

bool bComposedMusicOf(const std::string& name, SMusicPieceSpec* spec)
{
    static const struct {
        const char* pcName;
        SMusicPieceSpec spec;
    } kPieces[] = {
        {"SND\\BGM\\Common\\BGM01.dsp", {EMusicMood::TITLE, 0, 8, 1}},
        {"SND\\BGM\\Strategy\\BGM02.dsp", {EMusicMood::PEACE, 0, 8, 0}},
        {"SND\\BGM\\Strategy\\BGM03.dsp", {EMusicMood::TENSION, 0, 8, 0}},
        {"SND\\BGM\\Strategy\\BGM04.dsp", {EMusicMood::PEACE, 1, 8, 0}},
        {"SND\\BGM\\Strategy\\BGM05.dsp", {EMusicMood::TENSION, 1, 8, 0}},
        {"SND\\BGM\\Strategy\\BGM06.dsp", {EMusicMood::PEACE, 2, 8, 0}},
        {"SND\\BGM\\Strategy\\BGM07.dsp", {EMusicMood::TENSION, 2, 8, 0}},
        {"SND\\BGM\\Strategy\\BGM08.dsp", {EMusicMood::PEACE, 3, 8, 0}},
        {"SND\\BGM\\Strategy\\BGM09.dsp", {EMusicMood::TENSION, 3, 8, 0}},
        {"SND\\BGM\\Strategy\\BGM10.dsp", {EMusicMood::PEACE, 4, 8, 0}},
        {"SND\\BGM\\Strategy\\BGM11.dsp", {EMusicMood::TENSION, 4, 8, 0}},
        {"SND\\BGM\\Strategy\\BGM12.dsp", {EMusicMood::PEACE, 5, 8, 0}},
        {"SND\\BGM\\Strategy\\BGM13.dsp", {EMusicMood::EVENT, 4, 8, 0}},
        {"SND\\BGM\\Battle\\BGM22.dsp", {EMusicMood::BATTLE, 1, 8, 0}},
        {"SND\\BGM\\Battle\\BGM23.dsp", {EMusicMood::VICTORY, 0, 4, 0}},
        {"SND\\BGM\\Common\\BGM24.dsp", {EMusicMood::DEFEAT, 0, 4, 0}},
        {"SND\\BGM\\Common\\BGM25.dsp", {EMusicMood::PEACE, 6, 8, 0}},
        {"SND\\BGM\\Common\\BGM26.dsp", {EMusicMood::EVENT, 0, 8, 0}},
        {"SND\\BGM\\Common\\BGM28.dsp", {EMusicMood::EVENT, 1, 8, 0}},
        {"SND\\BGM\\Common\\BGM29.dsp", {EMusicMood::EVENT, 2, 8, 0}},
        {"SND\\BGM\\Common\\BGM31.dsp", {EMusicMood::TENSION, 5, 8, 0}},
        {"SND\\BGM\\Common\\BGM35.dsp", {EMusicMood::EVENT, 3, 8, 0}},
        {"SND\\BGM\\Common\\BGM_J03.dsp", {EMusicMood::VICTORY, 1, 8, 1}},
    };
    for (const auto& piece : kPieces) {
        // The whole path has to match, case included. Without a match *spec is left as it was.
        if (name == piece.pcName) {
            *spec = piece.spec;
            return true;
        }
    }
    return false;
}

SeBytes BuildComposedMusicStream(const SComposedMusic& music, bool loop)
{
    SBgmStreamSpec spec;
    spec.uiRate = kMusicRate;
    spec.channels = {music.left, music.right};
    spec.uiLoopStart = music.uiLoopStart;
    spec.bLoop = loop;
    return BuildBgmStream(spec);
}

namespace {

// The pieces of an interactive stream composed: the battle's calm, battle and victory sections, the
// strategy screen's loops and fragments, each its own variant; the sections and fragments keep their
// states, lead-ins and links, with the composed lengths.
std::vector<SeBytes> ComposePieces(std::vector<SMusicPiece>& pieces, const std::string& name)
{
    std::vector<SeBytes> streams;
    const bool battle = name.find("QUOR_BATTLE") != std::string::npos;
    for (size_t p = 0; p < pieces.size(); ++p) {
        static constexpr EMusicMood kBattleMoods[] = {EMusicMood::TENSION, EMusicMood::BATTLE, EMusicMood::VICTORY};
        SMusicPieceSpec spec;
        // Moods go by position in the battle music; the clamp gives a section past the third the
        // last mood instead of reading beyond the array.
        spec.eMood = battle ? kBattleMoods[std::min<size_t>(p, 2)] : EMusicMood::PEACE;
        // The remainder is taken first, then multiplied, then added: BGM30's path has 28
        // characters, so 28 % 5 * 3 is 9 and its sections get variants 16 and 17.
        spec.uiVariant = static_cast<uint32_t>(battle ? 10 + p : 7 + p + name.size() % 5 * 3);
        spec.uiBars = pieces[p].bLoop ? 4 : 2;
        const SComposedMusic music = ComposeMusic(spec);
        // Replaces the sample's tone length in the caller's spec, so that the tables built from it
        // agree with the composed stream.
        pieces[p].uiSamples = static_cast<uint32_t>(music.left.size());
        streams.push_back(BuildComposedMusicStream(music, pieces[p].bLoop));
    }
    return streams;
}

}  // namespace

SeBytes BuildComposedInteractiveStream(const std::string& name)
{
    SLoopsSpec loops = SampleLoops(name);
    if (!loops.sections.empty()) {
        // Has to run before BuildLoopsStream, which writes the lengths that ComposePieces changes
        // in loops.sections.
        const std::vector<SeBytes> streams = ComposePieces(loops.sections, name);
        return BuildLoopsStream(loops, &streams);
    }
    SPlaylistSpec playlist = SamplePlaylist(name);
    if (!playlist.fragments.empty()) {
        const std::vector<SeBytes> streams = ComposePieces(playlist.fragments, name);
        return BuildPlaylistStream(playlist, &streams);
    }
    return {};
}

std::vector<SMusicFile> BuildGameMusicFiles()
{
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const SBgmFile& row : BgmFileTable) {
        // Rows without a path are skipped, and a path named by several rows is taken once, at its
        // first place in the table.
        if (row.path != nullptr && seen.insert(row.path).second) {
            names.push_back(row.path);
        }
    }
    // Composed on a few threads.
    std::vector<SMusicFile> files(names.size());
    // files already has its full size, so each call writes only its own slot and the result keeps
    // the order of names whichever thread finishes first.
    ForEachOnThreads(names.size(), [&](size_t i) {
        SMusicPieceSpec spec;
        SeBytes stream = BuildComposedInteractiveStream(names[i]);
        // An interactive name wins over a plain one. A name known to neither keeps its entry in
        // the result, with empty bytes.
        if (stream.empty() && bComposedMusicOf(names[i], &spec)) {
            stream = BuildComposedMusicStream(ComposeMusic(spec), true);
        }
        // The music manager opens each file as the one stream of a stream set it describes itself.
        files[i] = {names[i], std::move(stream)};
    });
    return files;
}

}  // namespace content_builder

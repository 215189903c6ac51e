// The loops' choice of a transition from the current section to the wanted one at a play time: window
// entries with their transition times by the fade flags, position-keeping windows that start the
// target ahead of the current position (wrapping once past the loop end), and random entries whose
// thresholds share the draws between them.
#include <gtest/gtest.h>

#include "content_builder/game_music_content.h"
#include "sound/sound_at_stream_file.h"

#include <cstdint>
#include <vector>

namespace at_stream_transition_test {

namespace {

using content_builder::SMusicTransition;

// Section 0 loops over 18 frames (32,256 samples at 32,000 Hz: the loop ends at 1,008 ms); section 1,
// the target, has a lead-in of 50 ms. The header's extra margin is 20 ms.
constexpr uint32_t kLoopEndMs = 32256u * 1000u / 32000u;
constexpr int32_t kLeadIn = 50;
constexpr uint32_t kMargin = 20;

uint32_t uiBe(const content_builder::SeBytes& b, uint32_t at)
{
    return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3];
}

void PutBe(content_builder::SeBytes& b, uint32_t at, uint32_t v)
{
    for (uint32_t i = 0; i < 4; ++i) {
        b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    }
}

// The loops with the entries given on section 0's one link to section 1. The streams are made once per
// count of entries (their tones take a while to encode) and the entries written over the table.
content_builder::SeBytes Loops(const std::vector<SMusicTransition>& entries)
{
    static std::vector<content_builder::SeBytes> s_Made(4);
    content_builder::SeBytes& made = s_Made.at(entries.size());
    if (made.empty()) {
        content_builder::SLoopsSpec spec;
        spec.sections = {{0, 330.0, 18 * content_builder::kMusicFrameSamples, 0, true},
                         {1, 440.0, 18 * content_builder::kMusicFrameSamples, static_cast<uint32_t>(kLeadIn), true}};
        spec.links = {{{0, 1, std::vector<SMusicTransition>(entries.size())}}, {}};
        spec.uiMinorVersion = 2;
        spec.uiExtraMargin = kMargin;
        made = content_builder::BuildLoopsStream(spec);
    }
    content_builder::SeBytes bytes = made;
    // The header's words are little-endian, the tables big-endian.
    const uint32_t sectionTable = uint32_t{bytes[0x18]} | uint32_t{bytes[0x19]} << 8;
    const uint32_t table = uiBe(bytes, uiBe(bytes, sectionTable + 32) + 8);
    for (uint32_t t = 0; t < entries.size(); ++t) {
        const SMusicTransition& e = entries[t];
        const uint32_t at = table + 28 * t;
        const uint32_t words[6] = {e.uiFlags, e.uiWindowStart, e.uiWindowEnd, e.uiEntryPoint, e.uiFadeOut, e.uiFadeIn};
        for (uint32_t w = 0; w < 6; ++w) {
            PutBe(bytes, at + 4 * w, words[w]);
        }
        bytes[at + 24] = e.byRandom;
    }
    return bytes;
}

// The draws handed to the choice, in turn.
std::vector<uint32_t> s_Draws;
size_t s_nDraw = 0;
uint32_t Draw(void*) { return s_nDraw < s_Draws.size() ? s_Draws[s_nDraw++] : 0u; }

// The choice from section 0 to section 1 at play time q, over the loops' tables as the player reads
// them (the header checked and turned to the machine's order).
bool bChoose(const content_builder::SeBytes& bytes, uint32_t q, ovra::STransitionRequest& out)
{
    std::vector<uint8_t> head(bytes.begin(), bytes.end());
    uint32_t total = 0;
    EXPECT_EQ(ovra::eCheckATStreamHead(head.data(), &total), ovra::AT_STREAM_LOOPS);
    const ovra::CATStreamLoops loops(head.data());
    return ovra::bChooseATStreamTransition(loops, 0, 1, q, &Draw, nullptr, out);
}

}  // namespace

// A window entry's transition time: d - f with 0x1000 when d > f, else d with 0x2000 when 0x1000 is not
// set (bit 13 counts only without bit 12, so both flags with d <= f give 0); it starts the target at
// its entry point or, without one, minus its lead-in, timed from the current section's present.
// A window with a = b, or a time at its end, never applies.
TEST(ATStreamTransition, WindowEntriesAndTheirTransitionTimes)
{
    struct SCase {
        const char* pszWhat;
        SMusicTransition entry;
        uint32_t uiQ;
        bool bApplies;
        int32_t nStart;
        uint32_t uiTime;
    };
    const SCase cases[] = {
        {"both fade flags, d <= f", {0x100 | 0x1000 | 0x2000, 0, 800, 0, 100, 200, 0}, 100, true, -kLeadIn, 0},
        {"both fade flags, d > f", {0x100 | 0x1000 | 0x2000, 0, 800, 0, 300, 100, 0}, 100, true, -kLeadIn, 200},
        {"0x1000, d > f", {0x100 | 0x1000, 0, 800, 0, 300, 100, 0}, 799, true, -kLeadIn, 200},
        {"0x1000, d <= f", {0x100 | 0x1000, 0, 800, 0, 100, 100, 0}, 0, true, -kLeadIn, 0},
        {"0x2000 alone", {0x100 | 0x2000, 0, 800, 0, 300, 100, 0}, 100, true, -kLeadIn, 300},
        {"an entry point", {0x100, 0, 800, 120, 0, 0, 0}, 100, true, 120, 0},
        {"the window's end", {0x100, 0, 800, 0, 0, 0, 0}, 800, false, 0, 0},
        {"an empty window", {0x100, 100, 100, 0, 0, 0, 0}, 100, false, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        ovra::STransitionRequest out{};
        ASSERT_EQ(bChoose(Loops({c.entry}), c.uiQ, out), c.bApplies);
        if (!c.bApplies) {
            continue;
        }
        EXPECT_EQ(out.start, c.nStart);
        EXPECT_EQ(out.time, c.uiTime);
        EXPECT_EQ(out.fadeOut, c.entry.uiFadeOut);
        EXPECT_EQ(out.fadeIn, c.entry.uiFadeIn);
        EXPECT_EQ(out.flags, ovra::uiATStreamRequestFlags(c.entry.uiFlags) | 1u);
    }
}

// A position-keeping window starts the target as far into it as the current section is into the
// window, plus m = margin + 500 ms ahead; past the current loop's end it comes round once by the loop
// length; the transition takes m, plus the fade flags' time.
TEST(ATStreamTransition, APositionKeepingWindowStartsTheTargetAhead)
{
    constexpr uint32_t m = kMargin + 500;
    struct SCase {
        const char* pszWhat;
        SMusicTransition entry;
        uint32_t uiQ;
        int32_t nStart;
        uint32_t uiTime;
    };
    const SCase cases[] = {
        {"within the loop", {0x200, 100, 900, 0, 0, 0, 0}, 400, -kLeadIn + 300 + static_cast<int32_t>(m), m},
        {"past the loop end", {0x200 | 0x1000, 100, 900, 0, 300, 100, 0}, 800,
         -kLeadIn + 700 + static_cast<int32_t>(m) - static_cast<int32_t>(kLoopEndMs), m + 200},
        {"an entry point, 0x2000", {0x200 | 0x2000, 100, 900, 30, 150, 0, 0}, 100, 30 + static_cast<int32_t>(m),
         m + 150},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        ovra::STransitionRequest out{};
        ASSERT_TRUE(bChoose(Loops({c.entry}), c.uiQ, out));
        EXPECT_EQ(out.start, c.nStart);
        EXPECT_EQ(out.time, c.uiTime);
        EXPECT_EQ(out.flags, ovra::uiATStreamRequestFlags(c.entry.uiFlags) | 1u);
    }
}

// Random entries of thresholds 85, 170 and 255: each draw (the low byte of the generator's number)
// picks exactly one, the first whose threshold reaches it; with thresholds 85 and 170 only, a draw
// above 170 picks none and the link gives no transition.
TEST(ATStreamTransition, RandomEntriesShareTheDrawsByTheirThresholds)
{
    const auto entry = [](uint8_t threshold, uint32_t fadeOut) {
        return SMusicTransition{0x100 | 0x4000, 0, 800, 0, fadeOut, 0, threshold};
    };
    const content_builder::SeBytes three = Loops({entry(85, 1), entry(170, 2), entry(255, 3)});
    struct SCase {
        uint32_t uiDraw;
        uint32_t uiPicked;  // by its fade-out
    };
    const SCase cases[] = {{0, 1}, {85, 1}, {86, 2}, {170, 2}, {171, 3}, {255, 3}, {0x1FF, 3}, {0x155, 1}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.uiDraw);
        s_Draws = {c.uiDraw};
        s_nDraw = 0;
        ovra::STransitionRequest out{};
        ASSERT_TRUE(bChoose(three, 100, out));
        EXPECT_EQ(out.fadeOut, c.uiPicked);
        EXPECT_EQ(s_nDraw, 1u) << "one draw for the link";
    }
    s_Draws = {200};
    s_nDraw = 0;
    ovra::STransitionRequest out{};
    EXPECT_FALSE(bChoose(Loops({entry(85, 1), entry(170, 2)}), 100, out));
}

}  // namespace at_stream_transition_test

// The lists and the information window of the strategy commands and of a negotiation, reached in the
// program by the input script tests/strategy/diplomacy/scripts/negotiation_program.txt on the gl
// backend (a new game, the move dialog's information list, the new-corps dialog with its key guide and
// its city list, a diplomacy command, the turn's end, and in the envoy's negotiation the list of
// technologies to demand and the information window). The run is left by the frame limit; nothing
// comes on standard error. It plays the player's content. The frames its dump lines name, at half size, against
// tests/strategy/diplomacy/golden/program_*.png: the lists show their columns, the move list's middle
// map shows its panel's lines on whole plates, and the information window stands over a darkened
// screen, and the focused prisoner button that cannot be pushed has its reason in the bar beside the
// dialog's key guide; then the tribute page, with its prisoner button and its "none" button refused and
// their reasons in the bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"

namespace negotiation_program_gl_test {

// The script's dump lines name the move dialog's destinations on the middle map, the new-corps dialog
// and its city list, the technologies to demand, the negotiation just before the information window,
// the window over it, the refused prisoner button, and the tribute page's two refused buttons; the run
// ends a little after the last (about frame 3,830).
constexpr int32_t kLastFrame = 3880;

// The mean of one channel (0 red, 1 green, 2 blue) over a region of a picture.
double dMeanChannel(const plat::SGx2Frame& frame, uint32_t channel, uint32_t x0, uint32_t y0, uint32_t w, uint32_t h)
{
    double sum = 0.0;
    uint32_t n = 0;
    for (uint32_t y = y0; y < y0 + h && y < frame.uiHeight; ++y) {
        for (uint32_t x = x0; x < x0 + w && x < frame.uiWidth; ++x) {
            sum += picture_golden::pcPixel(frame, x, y)[channel];
            ++n;
        }
    }
    return n != 0 ? sum / n : 0.0;
}

// The standard deviation of the pixels' level (the three channels' mean) over a region of a picture:
// a few points on a smooth ground, tens over the map's coasts and cities.
double dSpread(const plat::SGx2Frame& frame, uint32_t x0, uint32_t y0, uint32_t w, uint32_t h)
{
    double sum = 0.0;
    double squares = 0.0;
    uint32_t n = 0;
    for (uint32_t y = y0; y < y0 + h && y < frame.uiHeight; ++y) {
        for (uint32_t x = x0; x < x0 + w && x < frame.uiWidth; ++x) {
            const uint8_t* pixel = picture_golden::pcPixel(frame, x, y);
            const double level = (pixel[0] + pixel[1] + pixel[2]) / 3.0;
            sum += level;
            squares += level * level;
            ++n;
        }
    }
    if (n == 0) {
        return 0.0;
    }
    const double mean = sum / n;
    return std::sqrt(std::max(0.0, squares / n - mean * mean));
}

// The mean of the three channels over a region of a picture.
double dMeanLevel(const plat::SGx2Frame& frame, uint32_t x0, uint32_t y0, uint32_t w, uint32_t h)
{
    return (dMeanChannel(frame, 0, x0, y0, w, h) + dMeanChannel(frame, 1, x0, y0, w, h) +
            dMeanChannel(frame, 2, x0, y0, w, h)) / 3.0;
}

TEST(NegotiationProgramGl, TheCommandListsShowTheirColumnsAndTheWindowDarkensTheScreen)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("negotiation");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strOption("--input", QUOR_DIPLOMACY_GOLDEN_DIR, "/../scripts/negotiation_program.txt") +
                      program_run::strOption("--exit-after-frames", kLastFrame),
        .strErrorLog = "err.log"};
    ASSERT_EQ(work.nRun(run), 0) << work.strErrors();
    EXPECT_EQ(work.strErrors(), "");
    const auto frame = [&work](const char* name) { return work.Shot(name); };
    for (const char* name : {"program_move_list", "program_new_corps", "program_corps_list",
                             "program_tech_demand_list", "program_negotiation_info_window",
                             "program_negotiation_refusal", "program_tribute_refusal"}) {
        const plat::SGx2Frame picture = frame(name);
        ASSERT_EQ(picture.uiWidth, 1280u) << name;
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_DIPLOMACY_GOLDEN_DIR, name, picture_golden::HalfSize(picture)));
    }
    // The move list's middle map: its city panel's nine lines (the first at 136, 180 on the screen, 218
    // wide, at the 30 pitch) each show their plate whole, its lower rim as its upper one: the three
    // bottom pixel rows of a line, read in the plate's middle, mirror its three top rows (28-high lines
    // had lost their 36-high plates' lower eight rows, the rim among them).
    const plat::SGx2Frame map = frame("program_move_list");
    for (uint32_t line = 0; line < 9; ++line) {
        EXPECT_EQ(picture_golden::nFirstUnmirroredRow(map, 245, 180 + 30 * line, 30, 3), -1) << "line " << line;
    }
    // The salutation of the envoy's negotiation stands on the negotiation's background, which covers
    // the map: the screen's left side, clear of the portrait and the message window, is the hall's
    // smooth ground (the counterpart's ruler below the first rank: the plum hall), red above blue
    // and green, not the map's sea and land (nor the two blended, which showed the map's coasts
    // through a purple sea).
    const plat::SGx2Frame salutation = frame("negotiation_salutation");
    ASSERT_EQ(salutation.uiWidth, 1280u);
    const double red = dMeanChannel(salutation, 0, 30, 100, 150, 300);
    const double green = dMeanChannel(salutation, 1, 30, 100, 150, 300);
    const double blue = dMeanChannel(salutation, 2, 30, 100, 150, 300);
    EXPECT_GT(red, blue) << "red " << red << ", blue " << blue;
    EXPECT_GT(red, 1.5 * green) << "red " << red << ", green " << green;
    EXPECT_LT(dSpread(salutation, 30, 100, 150, 300), 12.0) << "the ground is smooth, without the map's coasts";
    // The negotiation beside the window (its left portrait and plates) is darker while the window is
    // open than just before.
    const double before = dMeanLevel(frame("negotiation_before_window"), 130, 100, 200, 400);
    const double during = dMeanLevel(frame("program_negotiation_info_window"), 130, 100, 200, 400);
    EXPECT_LT(during, before * 0.8) << before << " " << during;
    // The bar's narration, left of the key guide: empty while the technique button (which can be
    // pushed) has the focus, the refusal's letters once the prisoner button has it.
    const auto brightest = [](const plat::SGx2Frame& f) {
        uint32_t most = 0;
        for (uint32_t y = 672; y < 692; ++y) {
            for (uint32_t x = 90; x < 600; ++x) {
                most = std::max<uint32_t>(most, picture_golden::pcPixel(f, x, y)[0]);
            }
        }
        return most;
    };
    EXPECT_LT(brightest(frame("negotiation_before_window")), 120u);
    EXPECT_GT(brightest(frame("program_negotiation_refusal")), 180u);
    // The tribute page, reached by asking for a tribute (the counterpart names none): the prisoner
    // button (we hold none of theirs) and "none" (nothing is asked, so something must be offered) are
    // refused, and the bar gives each reason.
    EXPECT_GT(brightest(frame("program_tribute_captives_refusal")), 180u);
    EXPECT_GT(brightest(frame("program_tribute_refusal")), 180u);
#endif
}

}  // namespace negotiation_program_gl_test

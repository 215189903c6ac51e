// The portraits of an event as the program shows them on the gl backend: a new game of scenario 0 set
// up by the run script (--new=0), whose opening event registers its two sovereigns (the person bank's
// officers 1500 and 1501) on the left and right in situation 2, fades them in and waits until they
// stand before its speeches, which the headless reader answers. Of the frames around the event, the
// first that shows a speech shows both portraits at their listening places (scale 0.8 around
// x 340 and 940, y 342) over the event's black; at half size against
// tests/platform/gx2/gl/golden/event_portraits.png. After the speeches they leave with the event: a
// later frame, without the message window, shows them half faded out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"

namespace event_portraits_program_gl_test {

// The frames dumped: the event comes near frame 800 of the run on a quiet machine; the loading before
// it may take some frames more or fewer, so the window is wide and the frames are found by what they
// show.
constexpr int32_t kFirstFrame = 740;
constexpr int32_t kLastFrame = 880;

struct SBox {
    uint32_t x, y, w, h;
};
// The two listening portraits (288 x 409 around (340, 342) and (940, 342)), the black between them,
// and the message window's band below them.
constexpr SBox kLeft = {210, 150, 268, 290};
constexpr SBox kRight = {806, 150, 268, 290};
constexpr SBox kBetween = {540, 150, 200, 290};
constexpr SBox kMessage = {170, 560, 940, 90};

// The mean of the three channels over a box of the frame.
double dLevel(const plat::SGx2Frame& frame, const SBox& box)
{
    double sum = 0.0;
    for (uint32_t y = box.y; y < box.y + box.h; ++y) {
        for (uint32_t x = box.x; x < box.x + box.w; ++x) {
            const uint8_t* p = picture_golden::pcPixel(frame, x, y);
            sum += (p[0] + p[1] + p[2]) / 3.0;
        }
    }
    return sum / (static_cast<double>(box.w) * box.h);
}

TEST(EventPortraitsProgramGl, TheOpeningEventShowsItsSovereignsAndTheyLeaveWithIt)
{
#if defined(QUOR_PROGRAM) && defined(QUOR_PLAYER_CONTENT_DIR)
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("event_portraits");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = " --new=0 --seed=1" + program_run::strOption("--exit-after-frames", kLastFrame),
        .strFrames = picture_golden::strFrameList(kFirstFrame, kLastFrame)};
    ASSERT_EQ(work.nRun(run), 0);

    // The speech frame: the message window up and both portraits lit, the black between them. The
    // large faces' ground is see-through, so the black shows around each figure too: a lit figure
    // brings its box to some 40, a dim one after the speeches under 25.
    int32_t speech = -1;
    plat::SGx2Frame shown = {};
    // The fading frame: after the speech, no message window and both portraits dimly lit.
    int32_t fading = -1;
    for (int32_t n = kFirstFrame; n <= kLastFrame && fading == -1; ++n) {
        plat::SGx2Frame frame = {};
        if (!work.bReadFrame(n, &frame) || frame.uiWidth != 1280 ||
            frame.uiHeight != 720) {
            continue;
        }
        const double left = dLevel(frame, kLeft);
        const double right = dLevel(frame, kRight);
        const bool dark = dLevel(frame, kBetween) < 8.0;
        if (speech == -1 && dLevel(frame, kMessage) > 20.0 && left > 30.0 && right > 30.0 && dark) {
            speech = n;
            shown = frame;
        } else if (speech != -1 && dLevel(frame, kMessage) < 8.0 && left > 8.0 && left < 25.0 && right > 8.0 &&
                   right < 25.0 && dark) {
            fading = n;
        }
    }
    ASSERT_NE(speech, -1) << "no frame showed a speech between the two portraits";
    EXPECT_NE(fading, -1) << "the portraits did not fade out after the speeches";
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_GOLDEN_DIR, "event_portraits", picture_golden::HalfSize(shown)));
#else
    GTEST_SKIP() << "the program is not built with the tests";
#endif
}

}  // namespace event_portraits_program_gl_test

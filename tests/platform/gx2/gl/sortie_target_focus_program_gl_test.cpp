// The sortie's map of targets walked with the pad, as a player does it in the program on the player's
// content (tests/shell/scripts/sortie_target_focus.txt, seed 2): the pointer stands on the city the map
// has focused, from the seat city it opens on to the city RIGHT moves to and back with LEFT, so that
// the player sees which city A would choose; A on a city that cannot be attacked is refused with the
// refusal sound, heard in the null sink's dump of the TV's mix, and leaves the map open on it. The frame
// after RIGHT is compared with tests/shell/golden/sortie_focus_right.png.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/lowlib/geometry.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"
#include "support/sound_dump.h"

namespace sortie_target_focus_program_gl_test {

// The map picture's corner in the 1280 by 720 frame, and the points of the seat city 松原 (15) and of
// its eastern neighbour 黒原 (14) in the map's layout.
constexpr CNPOINT kMapCorner{361, 146};
constexpr CNPOINT kSeatPoint{211, 213};
constexpr CNPOINT kEastPoint{302, 210};
// The pointer's picture hangs below and right of its hot spot: the box it covers when the hot spot
// stands on a city's point.
CREGION PointerBox(const CNPOINT& city) { return CREGION(kMapCorner.x + city.x - 2, kMapCorner.y + city.y - 2, 24, 28); }
// The pointer is drawn light, in every channel above 200.
constexpr light_pixels::SLightInk kPointerInk{light_pixels::ELightTest::EVERY_CHANNEL_ABOVE, 200};
// The pointer's light pixels that come and go with it, fewer than its picture holds.
constexpr uint32_t kPointerPixels = 30;
// The panel's city and force rows, which name the city the map has focused.
constexpr CREGION kPanelCity{260, 170, 100, 60};
// The script's frames from its A on the refused city to its end (30, 1, LEFT and 40), and the 300 frames
// the program runs on after it before it ends, in seconds of the dumped mix at 60 frames a second.
constexpr double kAToEndSeconds = (30 + 1 + 1 + 40 + 300) / 60.0;
// The samples of the mix from a time before its end, in seconds.
size_t uiSamplesBeforeEnd(const std::vector<int16_t>& mix, double seconds)
{
    const auto back = static_cast<size_t>(seconds * sound_dump::kRate) * sound_dump::kChannels;
    return back < mix.size() ? mix.size() - back : 0;
}

TEST(SortieTargetFocusProgramGl, ThePointerStandsOnTheFocusedCityAndARefusedCityKeepsTheMap)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("sortie_target_focus");
    ASSERT_TRUE(work.bMade());
    const std::filesystem::path audio = work / "audio";
    ASSERT_TRUE(std::filesystem::create_directories(audio));
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = " --seed=2" +
                      program_run::strOption("--input", QUOR_SHELL_GOLDEN_DIR, "/../scripts/sortie_target_focus.txt"),
        .strLog = "run.log",
        .strEnvironment = "QUOR_AUDIO_DUMP='" + audio.string() + "' "};
    ASSERT_EQ(work.nRun(run), 0) << work.strLogText("run.log");
    const plat::SGx2Frame first = work.Shot("sortie_focus_first");
    const plat::SGx2Frame right = work.Shot("sortie_focus_right");
    const plat::SGx2Frame refused = work.Shot("sortie_focus_refused");
    const plat::SGx2Frame back = work.Shot("sortie_focus_back");
    for (const plat::SGx2Frame* frame : {&first, &right, &refused, &back}) {
        ASSERT_EQ(frame->uiWidth, 1280u);
    }
    // RIGHT: the focus went east (the panel names another city) and the pointer with it.
    EXPECT_NE(light_pixels::uiLightPixelsIn(right, kPanelCity), light_pixels::uiLightPixelsIn(first, kPanelCity));
    EXPECT_GT(light_pixels::uiDifferingLightPixelsIn(first, right, PointerBox(kEastPoint), kPointerInk), kPointerPixels)
        << "the pointer did not come to the city the map focused";
    EXPECT_GT(light_pixels::uiLightPixelsIn(right, PointerBox(kEastPoint), kPointerInk),
              light_pixels::uiLightPixelsIn(first, PointerBox(kEastPoint), kPointerInk))
        << "the pointer is not drawn on the focused city";
    // A on the city the sortie cannot attack: the map stays open on it, the pointer where it was.
    EXPECT_EQ(light_pixels::uiLightPixelsIn(refused, kPanelCity), light_pixels::uiLightPixelsIn(right, kPanelCity));
    EXPECT_EQ(light_pixels::uiDifferingLightPixelsIn(right, refused, PointerBox(kEastPoint), kPointerInk), 0u);
    // ... and heard: the refusal sound stands out of the music in the 0.4 s round the press, against a
    // second of the music alone after the LEFT's cursor sound has died away.
    const std::vector<int16_t> mix = sound_dump::Samples(audio / "tv.wav");
    ASSERT_FALSE(mix.empty()) << "no sound dumped";
    const size_t second = sound_dump::kRate * sound_dump::kChannels;
    const double refusal = sound_dump::dRms(mix, uiSamplesBeforeEnd(mix, kAToEndSeconds + 0.17), second * 2 / 5);
    const double music = sound_dump::dRms(mix, uiSamplesBeforeEnd(mix, 4.0), second);
    EXPECT_GT(refusal, music * 2.0) << "A on the refused city played no sound (" << refusal << " against " << music
                                    << ")";
    // LEFT: back on the seat city, the pointer gone from the east.
    EXPECT_EQ(light_pixels::uiLightPixelsIn(back, kPanelCity), light_pixels::uiLightPixelsIn(first, kPanelCity));
    EXPECT_EQ(light_pixels::uiDifferingLightPixelsIn(first, back, PointerBox(kEastPoint), kPointerInk), 0u)
        << "the pointer stayed on the city the focus left";
    EXPECT_GT(light_pixels::uiDifferingLightPixelsIn(right, back, PointerBox(kSeatPoint), kPointerInk), kPointerPixels)
        << "the pointer did not come back to the seat city";
    program_run::ExpectShotsMatch(work, QUOR_SHELL_GOLDEN_DIR, {"sortie_focus_right"}, program_run::EShotSize::Whole);
#endif
}

}  // namespace sortie_target_focus_program_gl_test

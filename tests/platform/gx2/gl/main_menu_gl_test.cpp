// The main menu and the new game as the program shows them on the gl backend: the program run headless
// on the stepped clock with frame dumps, played by input scripts. The room walk
// (tests/startup/scripts/room_walk.txt: the title pressed, the cursor on New game, then on to Options,
// then Quit and yes) ends with status 0; its frames after the menu's fade-in with the New game button
// focused, and with the Options button focused, at half size, against the goldens
// tests/startup/golden/main_menu.png and main_menu_options.png. The sample content holds the menu's
// plates, its focus and cloud effects and the campaign room's frame; the start-up pictures of the
// rooms, gates and clouds are not in it. The new game (new_game.txt: New game, the second scenario in
// date order, a sovereign picked on the map by stick and A, the difficulty one step on, the
// confirmation accepted): the sovereign selection's map with the pointer on a city and that city's
// force shown beside it (new_game_program_sovereign.png), and the confirmation naming the scenario, the
// player's force and the changed difficulty (new_game_program_confirm.png). The force's areas pulse on
// the program's stepped clock, so the sovereign frame shows the same phase of the pulse in every run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/sound_dump.h"
#include "support/text_golden.h"

namespace main_menu_gl_test {

#ifdef QUOR_PROGRAM

namespace fs = std::filesystem;

// The program played by the start-up script named on the player's content, with the frames listed
// dumped (every frame when none is listed); further options after the script's. Its exit status.
int32_t RunScript(const program_run::CProgramWork& work, const std::string& script, const std::string& frames,
                  const std::string& extra, const std::string& environment = "")
{
    if (!work.bMade()) {
        return -1;
    }
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strOption("--input", std::string(QUOR_STARTUP_GOLDEN_DIR) + "/../scripts/" + script)
                      + extra,
        .strFrames = frames,
        .strLog = "log.txt",
        .strEnvironment = environment};
    return work.nRun(run);
}

// The loudness of a dumped TV sound file in half seconds: a line each, the start in seconds and the
// level of both channels in whole decibels under full scale ("-" for silence).
std::string strSoundLevels(const fs::path& wav)
{
    const std::vector<int16_t> samples = sound_dump::Samples(wav);
    if (samples.empty()) {
        return "no sound file\n";
    }
    constexpr size_t kWindow = sound_dump::kRate * sound_dump::kChannels / 2;
    std::string out;
    for (size_t at = 0; at + kWindow <= samples.size(); at += kWindow) {
        const double rms = sound_dump::dRms(samples, at, kWindow);
        char line[48];
        if (rms < 1e-5) {
            std::snprintf(line, sizeof(line), "%5.1f  -\n", static_cast<double>(at) / (kWindow * 2));
        } else {
            std::snprintf(line, sizeof(line), "%5.1f  %.0f dB\n", static_cast<double>(at) / (kWindow * 2),
                          20.0 * std::log10(rms));
        }
        out += line;
    }
    return out;
}

// The room walk's pictures, and its sound in the null sink's dump: the logo movies' sound, the quiet
// title, the decide sound, the menu's music fading in (from the title's press on) and the menu's
// cursor and cancel sounds, as levels against tests/startup/golden/title_music_levels.txt.
TEST(MainMenuGl, TheRoomWalkShowsTheMenuWithNewGameAndOptionsFocused)
{
    const program_run::CProgramWork work("main_menu");
    const fs::path audio = work / "audio";
    ASSERT_TRUE(fs::create_directories(audio));
    // The frames the script's dump lines name: the New game button focused, then the Options button.
    ASSERT_EQ(RunScript(work, "room_walk.txt", "none", "", "QUOR_AUDIO_DUMP='" + audio.string() + "' "), 0);
    program_run::ExpectShotsMatch(work, QUOR_STARTUP_GOLDEN_DIR, {"main_menu", "main_menu_options"},
                                  program_run::EShotSize::Half);
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_STARTUP_GOLDEN_DIR) + "/title_music_levels.txt",
                                           strSoundLevels(audio / "tv.wav")));
}

// The mean of red, green and blue summed over a rectangle of a frame.
int32_t nMeanLevel(const plat::SGx2Frame& frame, uint32_t left, uint32_t top, uint32_t width, uint32_t height)
{
    int64_t sum = 0;
    for (uint32_t y = top; y < top + height; ++y) {
        for (uint32_t x = left; x < left + width; ++x) {
            const uint8_t* p = picture_golden::pcPixel(frame, x, y);
            sum += p[0] + p[1] + p[2];
        }
    }
    return static_cast<int32_t>(sum / (static_cast<int64_t>(width) * height));
}

// The rows of a column of a frame, from top on for height rows, that show a plate's gold rim.
int32_t nGoldRimRows(const plat::SGx2Frame& frame, uint32_t x, uint32_t top, uint32_t height)
{
    int32_t rows = 0;
    for (uint32_t y = top; y < top + height; ++y) {
        const uint8_t* p = picture_golden::pcPixel(frame, x, y);
        rows += p[0] > 180 && p[1] > 140 && p[0] - p[2] > 60 ? 1 : 0;  // gold, dark or light, not cream
    }
    return rows;
}

// The frames the script's dump lines name: the scenario selection with its strip's buttons (the second
// focused), the sovereign selection with the pointer on a city, its force's areas pulsing, and the new
// game's confirmation, faded in. In the scenario selection the focused button reads lit beside the
// other one, though its pulse stands near its low end in that frame. The rows 30 high show their
// plates whole, closed by the gold rim at their foot as at their top: the force's last figure row
// (no row below covers its foot) and the confirmation's heading over the settings; so does the plate
// of the player's force, whose foot lies under the top edge of the ruler's portrait, where the portrait
// shows the ground around its figure see-through.
TEST(MainMenuGl, TheNewGameShowsTheConfirmationOfTheChosenGame)
{
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("new_game");
    // The run ends some 45 frames after the confirmation's dump, as it did before the dumps were named.
    ASSERT_EQ(RunScript(work, "new_game.txt", "none", " --exit-after-frames=1247"), 0);
    // At full size, where the confirmation's lines and the force's figures stay legible.
    program_run::ExpectShotsMatch(work, QUOR_STARTUP_GOLDEN_DIR,
                                  {"new_game_program_scenario", "new_game_program_sovereign", "new_game_program_confirm"},
                                  program_run::EShotSize::Whole);
    plat::SGx2Frame scenario = {};
    ASSERT_TRUE(work.bReadShot("new_game_program_scenario", &scenario));
    ASSERT_EQ(scenario.uiHeight, 720u);
    // The faces below the labels: the first button's (x 136 on) and the focused second one's (276 on).
    const int32_t normal = nMeanLevel(scenario, 160, 555, 100, 20);
    const int32_t focused = nMeanLevel(scenario, 300, 555, 100, 20);
    EXPECT_GE(focused, normal + 45) << "the focused scenario's button " << focused << ", the other " << normal;
    const struct {
        const char* pszShot;
        uint32_t uiX;    // a column of the caption's plate clear of its letters
        uint32_t uiTop;  // the row's first line
        uint32_t uiHeight;
    } rows[] = {{"new_game_program_sovereign", 104, 391, 30},
                {"new_game_program_confirm", 460, 218, 30},
                {"new_game_program_confirm", 325, 196, 36}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.pszShot) + " x " + std::to_string(row.uiX));
        plat::SGx2Frame shot = {};
        ASSERT_TRUE(work.bReadShot(row.pszShot, &shot));
        EXPECT_EQ(nGoldRimRows(shot, row.uiX, row.uiTop, row.uiHeight), 4) << "two at the plate's top, two at its foot";
    }
}

// The first start on an empty save folder (first_start.txt, played without --headless so that the
// message windows wait for the script's presses): the content service's notice, its question with
// the yes/no box and the narration of the answer stand in the message window one after the other, each
// with its text in the window's text region. The question, dumped by the script's dump line, at half
// size against tests/startup/golden/first_start_question.png.
constexpr int32_t kFirstWindowFrame = 560;
constexpr int32_t kLastWindowFrame = 820;

// Whether the message window stands at its place (its dark blue fill inside each of its corners), and
// how many pixels of its text region (above the yes/no box) are the text's light ink.
bool bMessageWindowUp(const plat::SGx2Frame& frame)
{
    // The fill darkens downward: (32, 38, 59) near its top, (20, 24, 41) near its bottom.
    const auto fill = [&](uint32_t x, uint32_t y, int32_t r, int32_t g, int32_t b) {
        const uint8_t* p = picture_golden::pcPixel(frame, x, y);
        return std::abs(p[0] - r) <= 4 && std::abs(p[1] - g) <= 4 && std::abs(p[2] - b) <= 4;
    };
    return fill(180, 480, 32, 38, 59) && fill(1100, 480, 32, 38, 59) && fill(180, 640, 20, 24, 41) &&
           fill(1100, 640, 20, 24, 41);
}
int32_t nTextPixels(const plat::SGx2Frame& frame)
{
    int32_t count = 0;
    for (uint32_t y = 520; y < 600; ++y) {
        for (uint32_t x = 398; x < 906; ++x) {
            const uint8_t* p = picture_golden::pcPixel(frame, x, y);
            count += p[0] > 150 && p[1] > 150 && p[2] > 120 ? 1 : 0;
        }
    }
    return count;
}

TEST(MainMenuGl, TheFirstStartsMessagesShowTheirTexts)
{
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("first_start");
    ASSERT_TRUE(work.bMade());
    // Not headless: the windows wait for the presses instead of the reader's answers.
    ASSERT_EQ(work.nRun({.strContent = QUOR_PLAYER_CONTENT_DIR,
                         .strOptions = " --audio=null" +
                                       program_run::strOption("--input", QUOR_STARTUP_GOLDEN_DIR, "/../scripts/first_start.txt") +
                                       program_run::strOption("--exit-after-frames", kLastWindowFrame + 1),
                         .strFrames = picture_golden::strFrameList(kFirstWindowFrame, kLastWindowFrame, 5),
                         .strLog = "log.txt",
                         .bHeadless = false}),
              0);
    // The windows shown, told apart by their text's pixel count: every one of them carries a text.
    std::vector<int32_t> texts;
    for (int32_t k = kFirstWindowFrame; k <= kLastWindowFrame; k += 5) {
        SCOPED_TRACE(k);
        plat::SGx2Frame frame = {};
        ASSERT_TRUE(work.bReadFrame(k, &frame));
        if (!bMessageWindowUp(frame)) {
            continue;
        }
        const int32_t pixels = nTextPixels(frame);
        EXPECT_GT(pixels, 200) << "a message window without its text";
        if (texts.empty() || texts.back() != pixels) {
            texts.push_back(pixels);
        }
    }
    EXPECT_EQ(texts.size(), 3u) << "the notice, the question and the answer's narration";
    program_run::ExpectShotsMatch(work, QUOR_STARTUP_GOLDEN_DIR, {"first_start_question"}, program_run::EShotSize::Half);
}

// A new game's first month ended (new_game_settlement.txt): the computer's forces act on the map, then
// the next month's settlement narrates over the force map it shows, not over a black screen. Its
// first narration (a force broken up) at half size against
// tests/startup/golden/new_game_settlement_narration.png; above the message window the map's land and
// sea fill the frame.
TEST(MainMenuGl, TheSettlementNarratesOverTheMap)
{
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("settlement");
    // The game's seed given: the clock's at the new game moves with how long the menus take to load,
    // and the computer's month (so the frame of the narration, which the headless reader answers at
    // once) with it.
    ASSERT_EQ(RunScript(work, "new_game_settlement.txt", "none", " --seed=1"), 0);
    plat::SGx2Frame frame = {};
    ASSERT_TRUE(work.bReadShot("new_game_settlement_narration", &frame));
    ASSERT_EQ(frame.uiHeight, 720u);
    int32_t dark = 0;
    int32_t total = 0;
    for (uint32_t y = 80; y < 440; y += 4) {
        for (uint32_t x = 0; x < frame.uiWidth; x += 4) {
            const uint8_t* p = picture_golden::pcPixel(frame, x, y);
            dark += p[0] + p[1] + p[2] < 48 ? 1 : 0;
            ++total;
        }
    }
    EXPECT_LT(dark * 20, total) << "the narration stands over a black screen";
    program_run::ExpectShotsMatch(work, QUOR_STARTUP_GOLDEN_DIR, {"new_game_settlement_narration"},
                                  program_run::EShotSize::Half);
}

#endif

}  // namespace main_menu_gl_test

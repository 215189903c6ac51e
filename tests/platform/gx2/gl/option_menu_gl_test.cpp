// The option menu as the program shows it on the gl backend, played by the input scripts
// tests/startup/scripts/options_config.txt (the title, Options, the configuration, its first setting
// changed, decided, back, Quit, yes) and options_cancel.txt (the same with the configuration
// cancelled). The first run ends with status 0 and writes the system data into its save folder; its
// frame of the option menu after the fade-in, at half size, against tests/startup/golden/option_menu.png.
// The system data it writes holds the screen's output ratio at its default: the walk never moved it.
// The second run, a fresh start over the same folder, shows the configuration with the changed setting
// read back (its frame differs from the first run's before the change) and, cancelled, leaves the
// file's bytes as they were.
// A third run (options_collaboration.txt, on the player's set) goes from the option menu into its
// collaboration room: its frames of the collaboration menu (the four pages' buttons named under the
// menu's title) and of the first page (titled), each with its key guide in the bar, at half size,
// against collaboration_menu.png and collaboration_page.png.
// A fourth (options_records.txt, on the player's set) goes into the records room: the plans'
// achievements list stands alone over the screen, without the closed menu's title and key guide under
// its own, at half size against records_plans.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/lowlib/geometry.h"
#include "gamedata/game_system_data.h"
#include "gamedata/system_data.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"

namespace option_menu_gl_test {

// Boxes of a frame, in its pixels: the narration bar's key-guide row; the end of the lists' guides ("B Back  L R Sort", right-aligned,
// the same in the plans' list and the directory); the records menu's title plate.
constexpr CREGION kGuideRow{800, 672, 400, 26};
constexpr CREGION kGuideTail{1015, 672, 170, 26};
constexpr CREGION kMenuTitle{530, 72, 200, 30};

// How many pixels of a box are the same in both frames, and how many are lit (the bar's letters).
uint32_t uiSamePixels(const plat::SGx2Frame& a, const plat::SGx2Frame& b, const CREGION& box)
{
    uint32_t same = 0;
    const auto right = static_cast<uint32_t>(box.x + box.width);
    const auto bottom = static_cast<uint32_t>(box.y + box.height);
    for (auto y = static_cast<uint32_t>(box.y); y < bottom && y < a.uiHeight && y < b.uiHeight; ++y) {
        for (auto x = static_cast<uint32_t>(box.x); x < right && x < a.uiWidth && x < b.uiWidth; ++x) {
            const size_t at = (size_t{y} * a.uiWidth + x) * 4;
            same += std::equal(&a.Pixels[at], &a.Pixels[at + 3], &b.Pixels[at]) ? 1 : 0;
        }
    }
    return same;
}

uint32_t uiLitPixels(const plat::SGx2Frame& frame, const CREGION& box)
{
    uint32_t lit = 0;
    const auto right = static_cast<uint32_t>(box.x + box.width);
    const auto bottom = static_cast<uint32_t>(box.y + box.height);
    for (auto y = static_cast<uint32_t>(box.y); y < bottom && y < frame.uiHeight; ++y) {
        for (auto x = static_cast<uint32_t>(box.x); x < right && x < frame.uiWidth; ++x) {
            const uint8_t* p = &frame.Pixels[(size_t{y} * frame.uiWidth + x) * 4];
            lit += (uint32_t{p[0]} + p[1] + p[2]) / 3 > 150 ? 1 : 0;
        }
    }
    return lit;
}

namespace fs = std::filesystem;

// The first run ends once the decide's save is done (the decide is pressed on frame 1045 or a frame or
// two later); the pictures are the script's named dumps: the option menu faded in, and the
// configuration shown before the setting is changed.
constexpr int32_t kSavedFrame = 1126;

std::string strRead(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file's bytes under the folder, by relative path.
std::vector<std::pair<std::string, std::string>> Files(const fs::path& folder)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.emplace_back(fs::relative(entry.path(), folder).string(), strRead(entry.path()));
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}


TEST(OptionMenuGl, TheConfigurationDecidedFromTheOptionMenuIsKeptInTheSaveFolder)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("option_menu");
    ASSERT_TRUE(work.bMade());
    // Each run ends once what it shows is done: the first after its decide has been saved, the second
    // after the configuration's frame.
    const auto run = [&](const char* script, const char* log, int32_t lastFrame) {
        const program_run::SProgramRun run{
            .strContent = QUOR_CONTENT_DIR,
            .strOptions = program_run::strOption("--exit-after-frames", lastFrame) +
                          program_run::strOption("--input", std::string(QUOR_STARTUP_GOLDEN_DIR) + "/../scripts/" + script),
            .strLog = log};
        return work.nRun(run);
    };
    ASSERT_EQ(run("options_config.txt", "first.log", kSavedFrame), 0);
    const auto written = Files(work.Save());
    ASSERT_FALSE(written.empty());
    const auto systemFile = std::find_if(written.begin(), written.end(), [](const auto& file) {
        return fs::path(file.first).filename() == "SdataUx.vqx";
    });
    ASSERT_NE(systemFile, written.end()) << "no system data was written";
    SSystemData image;
    ASSERT_TRUE(image.bLoad(reinterpret_cast<const uint8_t*>(systemFile->second.data()),
                            static_cast<uint32_t>(systemFile->second.size())));
    CGameSystemData settings;
    image.GetSysLoad(&settings);
    EXPECT_EQ(settings.nGet<CGameSystemData::kOutputRatio>(), 100);
    const plat::SGx2Frame menu = work.Shot("option_menu");
    ASSERT_EQ(menu.uiWidth, 1280u);
    ASSERT_EQ(menu.uiHeight, 720u);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, "option_menu", picture_golden::HalfSize(menu)));

    // The second run ends a frame after its configuration's dump.
    const plat::SGx2Frame firstConfiguration = work.Shot("option_configuration");
    ASSERT_TRUE(work.bClear("dump"));
    ASSERT_EQ(run("options_cancel.txt", "second.log", 1017), 0);
    EXPECT_NE(firstConfiguration.Pixels, work.Shot("option_configuration").Pixels)
        << "the fresh start shows the setting as the first run left it";
    EXPECT_EQ(Files(work.Save()), written);
#endif
}

// The collaboration room reached from the option menu: the menu names its four pages under its title,
// and the first page is titled; the run goes back out and quits by itself.
TEST(OptionMenuGl, TheCollaborationRoomShowsItsPagesNamedAndOpensThem)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("option_collaboration");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strOption("--exit-after-frames", 3000) +
                      program_run::strOption("--input", std::string(QUOR_STARTUP_GOLDEN_DIR) + "/../scripts/options_collaboration.txt")};
    ASSERT_EQ(work.nRun(run), 0);
    for (const char* name : {"collaboration_menu", "collaboration_page"}) {
        const plat::SGx2Frame picture = work.Shot(name);
        ASSERT_EQ(picture.uiWidth, 1280u) << name;
        // The guide's letters and button pictures: several hundred lit pixels; an empty bar none.
        EXPECT_GT(uiLitPixels(picture, kGuideRow), 200u) << name << " shows its key guide";
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, name, picture_golden::HalfSize(picture)));
    }
#endif
}

// The records room: a list opened from its menu stands over the screen the menu left, not over the
// menu's last picture (its title plate and its key guide, drawn into the list's background).
TEST(OptionMenuGl, TheRecordsListsStandWithoutTheMenusTitleAndKeyGuide)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("option_records");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strOption("--exit-after-frames", 1700) +
                      program_run::strOption("--input", std::string(QUOR_STARTUP_GOLDEN_DIR) + "/../scripts/options_records.txt")};
    ASSERT_EQ(work.nRun(run), 0);
    const plat::SGx2Frame menu = work.Shot("records_menu");
    const plat::SGx2Frame plans = work.Shot("records_plans");
    const plat::SGx2Frame directory = work.Shot("records_directory");
    ASSERT_EQ(menu.uiWidth, 1280u);
    ASSERT_EQ(plans.uiWidth, 1280u);
    ASSERT_EQ(directory.uiWidth, 1280u);
    const auto titleArea = static_cast<uint32_t>(kMenuTitle.width * kMenuTitle.height);
    for (const auto& [name, list] : {std::pair{"plans", &plans}, std::pair{"directory", &directory}}) {
        // Under the menu's title a list shows its own counts on the dimmed backdrop; the plate left
        // behind would match the menu's in most of its pixels.
        EXPECT_LT(uiSamePixels(menu, *list, kMenuTitle), titleArea / 4) << "the menu's title under the " << name;
    }
    // Both lists' guides end in the same keys, right-aligned: the same pixels, unless the menu's own
    // guide lies over one of them.
    EXPECT_EQ(uiSamePixels(plans, directory, kGuideTail), static_cast<uint32_t>(kGuideTail.width * kGuideTail.height))
        << "one key guide in the bar";
    EXPECT_GT(uiLitPixels(plans, kGuideTail), 100u);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, "records_plans", picture_golden::HalfSize(plans)));
#endif
}

}  // namespace option_menu_gl_test

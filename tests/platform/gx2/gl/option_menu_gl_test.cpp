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
// menu's title) and of the first page (titled), at half size, against collaboration_menu.png and
// collaboration_page.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "gamedata/game_system_data.h"
#include "gamedata/system_data.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"

namespace option_menu_gl_test {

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
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, name, picture_golden::HalfSize(picture)));
    }
#endif
}

}  // namespace option_menu_gl_test

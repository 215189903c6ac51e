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
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "gamedata/game_system_data.h"
#include "gamedata/system_data.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"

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

#ifdef QUOR_PROGRAM
// The program run headless on the gl backend with the input script over the save folder work/save and
// the content folder (the id-coded set unless said), its named frames dumped into work/dump, ending
// after lastFrame frames; the run's status.
int RunScript(const fs::path& work, const char* script, const char* dump, int32_t lastFrame,
              const char* content = QUOR_CONTENT_DIR)
{
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 QUOR_GPU_DUMP='" + (work / dump).string() +
                                "' QUOR_GPU_DUMP_FRAMES=none '" + QUOR_PROGRAM +
                                "' --headless --clock=stepped --gpu=gl --exit-after-frames=" +
                                std::to_string(lastFrame) + " '--input=" + QUOR_STARTUP_GOLDEN_DIR +
                                "/../scripts/" + script + "' '--content=" + content + "' '--save=" +
                                (work / "save").string() + "' > '" + (work / dump).string() + ".log' 2>&1";
    return std::system(command.c_str());
}

// The frame a run dumped as name into work/dump (empty, and a failure, when it dumped none).
plat::SGx2Frame Dumped(const fs::path& work, const char* dump, const char* name)
{
    plat::SGx2Frame picture = {};
    EXPECT_TRUE(picture_golden::bReadPng((work / dump / (std::string(name) + ".png")).string(), &picture))
        << dump << " " << name << " was not dumped";
    return picture;
}

// A fresh work folder of the test's own with these sub-folders.
fs::path MakeWork(const char* name, std::initializer_list<const char*> subs)
{
    const fs::path work = fs::temp_directory_path() / (std::string(name) + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(work, ignored);
    for (const char* sub : subs) {
        EXPECT_TRUE(fs::create_directories(work / sub));
    }
    return work;
}
#endif

TEST(OptionMenuGl, TheConfigurationDecidedFromTheOptionMenuIsKeptInTheSaveFolder)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const fs::path work = MakeWork("quor_option_menu_", {"dump1", "dump2", "save"});
    std::error_code ignored;
    // Each run ends once what it shows is done: the first after its decide has been saved, the second
    // after the configuration's frame.
    const auto run = [&](const char* script, const char* dump, int32_t lastFrame) {
        return RunScript(work, script, dump, lastFrame);
    };
    const auto dumped = [&](const char* dump, const char* name) { return Dumped(work, dump, name); };
    ASSERT_EQ(run("options_config.txt", "dump1", kSavedFrame), 0);
    const auto written = Files(work / "save");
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
    const plat::SGx2Frame menu = dumped("dump1", "option_menu");
    ASSERT_EQ(menu.uiWidth, 1280u);
    ASSERT_EQ(menu.uiHeight, 720u);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, "option_menu", picture_golden::HalfSize(menu)));

    // The second run ends a frame after its configuration's dump.
    ASSERT_EQ(run("options_cancel.txt", "dump2", 1017), 0);
    EXPECT_NE(dumped("dump1", "option_configuration").Pixels, dumped("dump2", "option_configuration").Pixels)
        << "the fresh start shows the setting as the first run left it";
    EXPECT_EQ(Files(work / "save"), written);
    fs::remove_all(work, ignored);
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
    const fs::path work = MakeWork("quor_option_collaboration_", {"dump", "save"});
    ASSERT_EQ(RunScript(work, "options_collaboration.txt", "dump", 3000, QUOR_PLAYER_CONTENT_DIR), 0);
    for (const char* name : {"collaboration_menu", "collaboration_page"}) {
        const plat::SGx2Frame picture = Dumped(work, "dump", name);
        ASSERT_EQ(picture.uiWidth, 1280u) << name;
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, name, picture_golden::HalfSize(picture)));
    }
    std::error_code ignored;
    fs::remove_all(work, ignored);
#endif
}

}  // namespace option_menu_gl_test

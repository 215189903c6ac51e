// The playthrough's start and load in the desktop window, as a player sees them, on the player's
// content and the stepped clock, under a display (a virtual X server this test starts when DISPLAY is
// unset; without one, or where the window cannot open, the test skips):
//   save    tests/shell/scripts/playthrough_start.txt played headless on the null backend, the save
//           folder it leaves (the game saved from the second month's functions menu);
//   start   the same script in the window up to its confirmation's dump (the title, the main menu,
//           the scenario, the sovereign on the map, the settings, the confirmation); the
//           confirmation then stays on the screen, where the X server's picture of the window is
//           taken;
//   load    tests/shell/scripts/playthrough_load.txt in the window up to the loaded map's dump, on
//           that save folder (the title, Load, the slot, the loaded game's map).
// The window draws the TV frames with the gl backend in its own context; their dumps (the scripts'
// dump lines) are compared at half size with the picture tests' tolerance against the playthrough's
// goldens of the player's content (tests/shell/golden/playthrough/player/), as the headless
// playthrough compares its own. The window shows the TV picture scaled to three quarters beside the
// GamePad's (1920 x 540 pixels for both): its TV part as the X server holds it is compared, at that
// scale, with the confirmation's dump scaled the way the window scales it (bilinear), so that what
// reaches the desktop is the frame the goldens check. Each window run ends by a signal once its last
// dump is written, in order with status 0 and nothing on standard error. The runs take about a
// minute and a half of processor time: the quor_playthrough_window test runs them
// (QUOR_PLAYTHROUGH_WINDOW=1), the gl executable's shards skip them.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/xvfb_display.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"

namespace playthrough_window_gl_test {

#ifdef QUOR_PROGRAM

namespace fs = std::filesystem;

const std::string kScripts = std::string(QUOR_SHELL_GOLDEN_DIR) + "/../scripts";
const std::string kGolden = std::string(QUOR_SHELL_GOLDEN_DIR) + "/playthrough/player";

// The window's TV picture: three quarters of the TV frame at the window's top left.
constexpr uint32_t kShownWidth = 960;
constexpr uint32_t kShownHeight = 540;
// The X server's picture against the scaled dump: the scaling's rounding and the host's blit may
// differ by a step or two of a channel.
constexpr double kShownShare = 0.995;

// The load dialog's slot line shows the save's date and time, the host clock's (as in the headless
// playthrough).
constexpr uint32_t kSavedAtX = 392, kSavedAtY = 210, kSavedAtW = 180, kSavedAtH = 40;

std::string strRead(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The script's lines up to and including the line `dump <name>`, then `wait 60` and `dump <name>_later`
// (the frame whose file tells that the first dump is written and the screen has stayed); empty when
// the script has no such line.
std::string strScriptUpTo(const fs::path& script, const std::string& name)
{
    std::istringstream in(strRead(script));
    std::string out;
    for (std::string line; std::getline(in, line);) {
        out += line + "\n";
        if (line == "dump " + name) {
            return out + "wait 60\ndump " + name + "_later\n";
        }
    }
    return {};
}

// The picture scaled to w x h as a linear blit scales it: each pixel the bilinear mean of the four
// source pixels about its centre.
plat::SGx2Frame Scaled(const plat::SGx2Frame& frame, uint32_t w, uint32_t h)
{
    plat::SGx2Frame out = {w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    const double sx = static_cast<double>(frame.uiWidth) / w;
    const double sy = static_cast<double>(frame.uiHeight) / h;
    for (uint32_t y = 0; y < h; ++y) {
        const double fy = std::max(0.0, (y + 0.5) * sy - 0.5);
        const uint32_t y0 = std::min(static_cast<uint32_t>(fy), frame.uiHeight - 1);
        const uint32_t y1 = std::min(y0 + 1, frame.uiHeight - 1);
        const double ty = fy - y0;
        for (uint32_t x = 0; x < w; ++x) {
            const double fx = std::max(0.0, (x + 0.5) * sx - 0.5);
            const uint32_t x0 = std::min(static_cast<uint32_t>(fx), frame.uiWidth - 1);
            const uint32_t x1 = std::min(x0 + 1, frame.uiWidth - 1);
            const double tx = fx - x0;
            for (uint32_t c = 0; c < 4; ++c) {
                const double top = picture_golden::pcPixel(frame, x0, y0)[c] * (1 - tx) + picture_golden::pcPixel(frame, x1, y0)[c] * tx;
                const double bottom =
                    picture_golden::pcPixel(frame, x0, y1)[c] * (1 - tx) + picture_golden::pcPixel(frame, x1, y1)[c] * tx;
                out.Pixels[(static_cast<size_t>(y) * w + x) * 4 + c] =
                    static_cast<uint8_t>(std::lround(top * (1 - ty) + bottom * ty));
            }
        }
    }
    return out;
}

class PlaythroughWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* on = std::getenv("QUOR_PLAYTHROUGH_WINDOW");
        if (on == nullptr || std::string(on) != "1") {
            GTEST_SKIP() << "the window's playthrough belongs to the quor_playthrough_window test";
        }
        QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
        for (const char* tool : {"xdotool", "import"}) {
            if (xvfb_display::strFindOnPath(tool).empty()) {
                GTEST_SKIP() << tool << " is not installed (Debian packages xdotool, imagemagick)";
            }
        }
        if (const std::string none = m_Xvfb.strStart(); !none.empty()) {
            GTEST_SKIP() << "no display for the window: " << none;
        }
        m_Work = fs::temp_directory_path() / ("quor_playthrough_window_" + std::to_string(::getpid()));
        std::error_code ignored;
        fs::remove_all(m_Work, ignored);
        fs::create_directories(m_Work / "dump");
        fs::create_directories(m_Work / "save");
        fs::create_directories(m_Work / "save_start");
        // A display without an OpenGL ES context for the window: the program says why.
        if (nShell("'" + std::string(QUOR_PROGRAM) + "' --window-check 2> '" + (m_Work / "check.err").string() + "'") != 0) {
            GTEST_SKIP() << "the window cannot open here: " << strRead(m_Work / "check.err");
        }
    }

    void TearDown() override
    {
        m_Xvfb.Stop();
        if (!m_Work.empty() && !HasFailure()) {
            std::error_code ignored;
            fs::remove_all(m_Work, ignored);
        }
    }

    static int32_t nShell(const std::string& command)
    {
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The program in the window with the script, its frames dumped by name; once <last>.png is
    // written, the hook (when given) sees the program stopped, and a signal ends it. Its status.
    int32_t nRunInWindow(const std::string& name, const std::string& options, const std::string& last,
                         void (*atLast)(PlaythroughWindow*, pid_t))
    {
        const pid_t pid = fork();
        if (pid == 0) {
            const std::string out = (m_Work / (name + ".out")).string();
            const std::string err = (m_Work / (name + ".err")).string();
            if (std::freopen(out.c_str(), "w", stdout) == nullptr || std::freopen(err.c_str(), "w", stderr) == nullptr) {
                _exit(126);
            }
            setenv("QUOR_GPU_DUMP", (m_Work / "dump").c_str(), 1);
            setenv("QUOR_GPU_DUMP_FRAMES", "none", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
            const std::string command = "exec '" + std::string(QUOR_PROGRAM) + "' --window --clock=stepped --audio=null '--content=" +
                                        QUOR_PLAYER_CONTENT_DIR + "' " + options;
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // The last dump written (or the program gone): a file of the program's, not a time.
        const fs::path lastFile = m_Work / "dump" / (last + ".png");
        int status = 0;
        bool ended = false;
        for (uint32_t i = 0; i < kMaxPolls && !ended; ++i) {
            if (fs::exists(lastFile)) {
                break;
            }
            ended = waitpid(pid, &status, WNOHANG) == pid;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!ended) {
            if (atLast != nullptr && fs::exists(lastFile)) {
                kill(pid, SIGSTOP);
                atLast(this, pid);
                kill(pid, SIGCONT);
            }
            kill(pid, SIGTERM);
            waitpid(pid, &status, 0);
        }
        EXPECT_TRUE(fs::exists(lastFile)) << name << ": " << last << " was not dumped: " << strRead(m_Work / (name + ".err"));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The X server's picture of the program's window (its title is the program's name).
    static void TakeWindowPicture(PlaythroughWindow* self, pid_t /*pid*/)
    {
        const std::string shot = (self->m_Work / "window.png").string();
        const std::string command = "xdotool search --name '^Quor$' > '" + (self->m_Work / "window.id").string() +
                                    "' && import -window \"$(head -n 1 '" + (self->m_Work / "window.id").string() + "')\" '" + shot +
                                    "' 2> '" + (self->m_Work / "import.err").string() + "'";
        self->m_bWindowPicture = nShell(command) == 0;
    }

    // The dumped frame against the set's golden at half size.
    void ExpectGolden(const std::string& name)
    {
        SCOPED_TRACE(name);
        plat::SGx2Frame frame = {};
        ASSERT_TRUE(picture_golden::bReadPng((m_Work / "dump" / (name + ".png")).string(), &frame)) << name << " was not dumped";
        ASSERT_EQ(frame.uiWidth, 1280u);
        ASSERT_EQ(frame.uiHeight, 720u);
        if (name == "load_slots") {
            picture_golden::Blank(frame, kSavedAtX, kSavedAtY, kSavedAtW, kSavedAtH);
        }
        plat::SGx2Frame golden = {};
        ASSERT_TRUE(picture_golden::bReadPng(kGolden + "/" + name + ".png", &golden)) << "no golden " << name;
        EXPECT_TRUE(picture_golden::MatchesPicture("window_" + name, picture_golden::HalfSize(frame), golden));
    }

    static constexpr uint32_t kMaxPolls = 20 * 600;  // ten minutes: only a hang lasts so long
    xvfb_display::CXvfb m_Xvfb;
    fs::path m_Work;
    bool m_bWindowPicture = false;
};

TEST_F(PlaythroughWindow, TheStartAndTheLoadInTheWindowShowThePlayersGoldens)
{
    const std::string work = m_Work.string();
    // The save the load needs, headless and undrawn.
    ASSERT_EQ(nShell("ASAN_OPTIONS=detect_leaks=0 '" + std::string(QUOR_PROGRAM) + "' --headless --clock=stepped --gpu=null '--content=" +
                     QUOR_PLAYER_CONTENT_DIR + "' '--save=" + work + "/save' --seed=2 '--input=" + kScripts +
                     "/playthrough_start.txt' '--chronicle=" + work + "/start_null.txt' > /dev/null 2> '" + work + "/save.err'"),
              0)
        << strRead(m_Work / "save.err");

    const std::string start = strScriptUpTo(kScripts + "/playthrough_start.txt", "confirm");
    const std::string load = strScriptUpTo(kScripts + "/playthrough_load.txt", "loaded_map");
    ASSERT_FALSE(start.empty());
    ASSERT_FALSE(load.empty());
    std::ofstream(m_Work / "start.txt") << start;
    std::ofstream(m_Work / "load.txt") << load;

    EXPECT_EQ(nRunInWindow("start", "--seed=2 '--save=" + work + "/save_start' '--input=" + work + "/start.txt'", "confirm_later",
                           &TakeWindowPicture),
              0);
    EXPECT_EQ(strRead(m_Work / "start.err"), "");
    EXPECT_EQ(nRunInWindow("load", "'--save=" + work + "/save' '--input=" + work + "/load.txt'", "loaded_map_later", nullptr), 0);
    EXPECT_EQ(strRead(m_Work / "load.err"), "");

    for (const char* name : {"title", "main_menu", "scenario", "sovereign", "settings", "confirm", "load_slots", "loaded_map"}) {
        ExpectGolden(name);
    }

    // What the X server shows of the window: the confirmation, at the window's scale.
    ASSERT_TRUE(m_bWindowPicture) << strRead(m_Work / "import.err");
    plat::SGx2Frame window = {};
    plat::SGx2Frame dumped = {};
    ASSERT_TRUE(picture_golden::bReadPng(work + "/window.png", &window));
    ASSERT_TRUE(picture_golden::bReadPng(work + "/dump/confirm.png", &dumped));
    ASSERT_GE(window.uiWidth, kShownWidth);
    ASSERT_GE(window.uiHeight, kShownHeight);
    const plat::SGx2Frame shown = picture_golden::Crop(window, kShownWidth, kShownHeight);
    const plat::SGx2Frame expected = Scaled(dumped, kShownWidth, kShownHeight);
    EXPECT_GE(picture_golden::dMatchingShare(shown, expected, 2, nullptr), kShownShare);
}

#endif

}  // namespace playthrough_window_gl_test

// The playthrough's whole path in the desktop window, as a player sees it, on the player's content and
// the stepped clock, under a display (a virtual X server this test starts when DISPLAY is unset;
// without one, or where the window cannot open, the test skips): every run of the headless
// playthrough's path (tests/platform/gx2/gl/playthrough_path.h: the start, the load, the month with
// its watched battle, its orders by the pointer, the player's tactic and the duel that follows, the
// first battle shown, the player's tactic and secret plan, the duel screen, the campaign's first stage
// and the campaign taken up), in its order, with its script and options and the one save folder; then
// the path's step that is a test of its own (the edit mode's new officer's face page). What the
// headless path plays undrawn on the null backend the window plays undrawn too, showing a plain
// picture meanwhile (the month up to its strike and after its duel's key frame, by the month's own
// script; the tactic's battle but for its cast; the campaign's first battle once the battle AI has
// it): drawn in the window, the month alone took some twenty-five minutes on a loaded machine. A run of the player's --input script has its script end
// with a dump of its own, `<run>_end`, drawn some frames after its last line: once that is written a
// signal ends the program (the window goes on after a script), while a battle's, a duel's and a run
// that quits from the main menu end by themselves. Every run ends in order with status 0 and nothing
// on standard error. The path's runs write their chronicles and logs as the headless ones do: each
// run's part of the transcript (tests/shell/golden/playthrough/transcript.txt) is the headless one's,
// but for the signal the chronicle names as what stopped it.
// The window draws the TV frames with the gl backend in its own context; the key frames the headless
// playthrough has goldens for (the scripts' dump lines) are compared at half size with the picture
// tests' tolerance against the goldens of the player's content (tests/shell/golden/playthrough/player/).
// The window shows the TV picture scaled to three quarters beside the GamePad's (1920 x 540 pixels for
// both): at some key frames (the confirmation, the strategy map, the loaded map, the month's duel, the
// battle, the tactic's banner, the campaign's cleared stage map, the edit mode's face page) the X
// server's picture of the
// window is taken as the frame is shown, and its TV part compared, at that scale, with the frame's
// dump scaled the way the window scales it (bilinear), so that what reaches the desktop is the frame
// the goldens check.
// The dump of such a frame is a named pipe: the program writes its dump just after the window's swap
// and waits on the pipe (a page of buffer) until the test, having taken the picture, reads it on.
// The runs take minutes: the quor_playthrough_window test runs them (QUOR_PLAYTHROUGH_WINDOW=1), the
// gl executable's shards skip them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "desktop/xvfb_display.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/playthrough_path.h"
#include "support/long_program_run.h"
#include "support/text_golden.h"

namespace playthrough_window_gl_test {

#ifdef QUOR_PROGRAM

namespace fs = std::filesystem;

const std::string kTests = std::string(QUOR_SHELL_GOLDEN_DIR) + "/../..";
const std::string kGolden = std::string(QUOR_SHELL_GOLDEN_DIR) + "/playthrough/player";
const std::string kTranscript = std::string(QUOR_SHELL_GOLDEN_DIR) + "/playthrough/transcript.txt";

// The window's TV picture: three quarters of the TV frame at the window's top left.
constexpr uint32_t kShownWidth = 960;
constexpr uint32_t kShownHeight = 540;
// The X server's picture against the scaled dump: the scaling's rounding and the host's blit may
// differ by a step or two of a channel.
constexpr double kShownShare = 0.995;

using playthrough_path::strReadFile;

// The key frames whose X server picture is taken, each in the run that dumps it.
struct SShown {
    const char* pszRun;
    const char* pszFrame;
};
constexpr SShown kaShown[] = {
    {"start", "confirm"},        {"start", "strategy_map"}, {"load", "loaded_map"},          {"month", "month_duel"},
    {"battle", "battle_attack"}, {"tactic", "tactic_banner"}, {"campaign", "campaign_cleared"}, {"edit", "face_page"},
};

// The window's backend switches in a run's script: "gpu <pszBefore>" before the line (null: before
// the script's first line), "gpu <pszAfter>" after it (null: none).
struct SSwitch {
    const char* pszRun;
    const char* pszLine;
    const char* pszBefore;
    const char* pszAfter;
};
constexpr SSwitch kaSwitches[] = {
    // The month undrawn as on the headless path: its script turns to gl at the strike and back to
    // null after the duel's key frame.
    {"month", nullptr, "null", nullptr},
    // The tactic's battle undrawn as on the headless path (some 5,300 frames) but for its cast: drawn
    // from the camera's jump to the unit to the tactic's banner.
    {"tactic", nullptr, "null", nullptr},
    {"tactic", "press L", "gl", nullptr},
    {"tactic", "dump tactic_banner", nullptr, "null"},
    // The campaign's first stage drawn up to the battle AI's taking the player's army, undrawn while
    // it fights (some 11,000 frames), drawn again from the result on.
    {"sortie", "await result", "null", "gl"},
};

// The run's script as the window plays it: the backend switches of kaSwitches and, for an --input
// script, the drawn dump last at its end.
std::string strWindowScript(const playthrough_path::SRun& run, const std::string& last)
{
    std::string text;
    auto gpu = [&text](const char* backend) {
        if (backend != nullptr) {
            text += std::string("gpu ") + backend + "\n";
        }
    };
    for (const SSwitch& at : kaSwitches) {
        if (run.pszName == std::string(at.pszRun) && at.pszLine == nullptr) {
            gpu(at.pszBefore);
        }
    }
    std::istringstream in(strReadFile(run.strScript));
    for (std::string line; std::getline(in, line);) {
        const SSwitch* sw = nullptr;
        for (const SSwitch& at : kaSwitches) {
            if (run.pszName == std::string(at.pszRun) && at.pszLine != nullptr && line == at.pszLine) {
                sw = &at;
            }
        }
        if (sw != nullptr) {
            gpu(sw->pszBefore);
        }
        text += line + "\n";
        if (sw != nullptr) {
            gpu(sw->pszAfter);
        }
    }
    if (std::string(run.pszInput) == "--input") {
        text += "gpu gl\nwait 60\ndump " + last + "\n";
    }
    return text;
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
        // A display without an OpenGL ES context for the window: the program says why.
        if (nShell("'" + std::string(QUOR_PROGRAM) + "' --window-check 2> '" + (m_Work / "check.err").string() + "'") != 0) {
            GTEST_SKIP() << "the window cannot open here: " << strReadFile(m_Work / "check.err");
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

    // The program in the window with the options, its frames dumped by name; each frame of shown is
    // a named pipe, whose dump the X server's picture of the window precedes. The run ends by itself,
    // or by a signal once <last>.png is written. Its status.
    int32_t nRunInWindow(const std::string& name, const std::string& options, const std::string& last,
                         const std::vector<std::string>& shown)
    {
        for (const std::string& frame : shown) {
            EXPECT_EQ(mkfifo((m_Work / "dump" / (frame + ".png")).c_str(), 0600), 0) << frame;
        }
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
                                        QUOR_PLAYER_CONTENT_DIR + "' '--save=" + (m_Work / "save").string() + "' " + options;
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // The last dump written or the program gone: a file of the program's, not a time.
        const fs::path lastFile = m_Work / "dump" / (last + ".png");
        int status = 0;
        bool ended = false;
        size_t next = 0;
        int pipe = -1;
        for (uint32_t i = 0; i < kMaxPolls && !ended; ++i) {
            if (next < shown.size()) {
                if (pipe < 0) {
                    pipe = open((m_Work / "dump" / (shown[next] + ".png")).c_str(), O_RDONLY | O_NONBLOCK);
                    // A page of buffer: the program's dump (far longer) waits on the test.
                    fcntl(pipe, F_SETPIPE_SZ, 4096);
                }
                pollfd wait = {pipe, POLLIN, 0};
                if (pipe >= 0 && poll(&wait, 1, 50) == 1 && (wait.revents & POLLIN) != 0) {
                    TakeWindowPicture(shown[next]);
                    CopyPipe(pipe, shown[next]);
                    pipe = -1;
                    ++next;
                }
            } else {
                if (fs::exists(lastFile)) {
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            ended = waitpid(pid, &status, WNOHANG) == pid;
        }
        if (pipe >= 0) {
            close(pipe);
        }
        if (!ended) {
            kill(pid, SIGTERM);
            waitpid(pid, &status, 0);
        }
        EXPECT_TRUE(ended || fs::exists(lastFile)) << name << ": " << last << " was not dumped: " << strReadFile(m_Work / (name + ".err"));
        EXPECT_EQ(next, shown.size()) << name << ": not every frame shown was dumped";
        // A pipe the program never wrote would hold the comparisons' read.
        for (; next < shown.size(); ++next) {
            fs::remove(m_Work / "dump" / (shown[next] + ".png"));
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The X server's picture of the program's window (its title is the program's name), as
    // window_<frame>.png.
    void TakeWindowPicture(const std::string& frame)
    {
        const std::string shot = (m_Work / ("window_" + frame + ".png")).string();
        const std::string command = "xdotool search --name '^Quor$' > '" + (m_Work / "window.id").string() +
                                    "' && import -window \"$(head -n 1 '" + (m_Work / "window.id").string() + "')\" '" + shot +
                                    "' 2> '" + (m_Work / "import.err").string() + "'";
        EXPECT_EQ(nShell(command), 0) << frame << ": " << strReadFile(m_Work / "import.err");
    }

    // The dump the program writes into the pipe, read to its end, in place of the pipe.
    void CopyPipe(int pipe, const std::string& frame)
    {
        fcntl(pipe, F_SETFL, 0);
        std::string png;
        char buffer[65536];
        for (ssize_t n = 0; (n = read(pipe, buffer, sizeof(buffer))) > 0;) {
            png.append(buffer, static_cast<size_t>(n));
        }
        close(pipe);
        const fs::path path = m_Work / "dump" / (frame + ".png");
        fs::remove(path);
        std::ofstream(path, std::ios::binary) << png;
    }

    // The dumped frame against the set's golden at half size.
    void ExpectGolden(const std::string& name)
    {
        SCOPED_TRACE(name);
        plat::SGx2Frame frame = {};
        ASSERT_TRUE(picture_golden::bReadPng((m_Work / "dump" / (name + ".png")).string(), &frame)) << name << " was not dumped";
        ASSERT_EQ(frame.uiWidth, 1280u);
        ASSERT_EQ(frame.uiHeight, 720u);
        playthrough_path::BlankUnrepeated(name, frame);
        plat::SGx2Frame golden = {};
        ASSERT_TRUE(picture_golden::bReadPng(kGolden + "/" + name + ".png", &golden)) << "no golden " << name;
        EXPECT_TRUE(picture_golden::MatchesPicture("window_" + name, picture_golden::HalfSize(frame), golden));
    }

    // What the X server showed of the window at the frame: its TV part against the dump at the
    // window's scale.
    void ExpectShown(const std::string& name)
    {
        SCOPED_TRACE(name);
        plat::SGx2Frame window = {};
        plat::SGx2Frame dumped = {};
        ASSERT_TRUE(picture_golden::bReadPng((m_Work / ("window_" + name + ".png")).string(), &window));
        ASSERT_TRUE(picture_golden::bReadPng((m_Work / "dump" / (name + ".png")).string(), &dumped));
        ASSERT_GE(window.uiWidth, kShownWidth);
        ASSERT_GE(window.uiHeight, kShownHeight);
        const plat::SGx2Frame shown = picture_golden::Crop(window, kShownWidth, kShownHeight);
        const plat::SGx2Frame expected = Scaled(dumped, kShownWidth, kShownHeight);
        EXPECT_GE(picture_golden::dMatchingShare(shown, expected, 2, nullptr), kShownShare);
    }

    static constexpr uint32_t kMaxPolls = 20 * 60 * 40;  // forty minutes a run: only a hang lasts so long on a loaded machine
    xvfb_display::CXvfb m_Xvfb;
    fs::path m_Work;
};

TEST_F(PlaythroughWindow, ThePathInTheWindowShowsThePlayersGoldens)
{
    const std::string work = m_Work.string();
    const std::vector<playthrough_path::SRun> path = playthrough_path::Runs(kTests, work);
    std::vector<playthrough_path::SRun> runs = path;
    std::string transcript;
    std::vector<std::string> watched;
    for (playthrough_path::SRun& step : playthrough_path::OtherSteps(kTests)) {
        runs.push_back(std::move(step));
    }
    for (const playthrough_path::SRun& run : runs) {
        SCOPED_TRACE(run.pszName);
        const std::string name = run.pszName;
        const std::string last = name + "_end";
        // The window goes on once an --input script is played: its own last dump tells the test it is.
        const std::string script = work + "/" + name + "_script.txt";
        std::ofstream(script) << strWindowScript(run, last);
        std::vector<std::string> shown;
        for (const SShown& at : kaShown) {
            if (name == at.pszRun) {
                shown.push_back(at.pszFrame);
            }
        }
        const int32_t status = nRunInWindow(name, playthrough_path::strRunOptions(run, script), last, shown);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(strReadFile(m_Work / (name + ".err")), "");
        if (std::find_if(path.begin(), path.end(), [&](const playthrough_path::SRun& r) { return name == r.pszName; }) != path.end()) {
            // The window goes on after an --input script, so the test's signal ends it where the
            // headless run's own exit request does: the chronicle's last line names the signal.
            transcript += std::regex_replace(playthrough_path::strRunTranscript(run, status, work),
                                             std::regex("== the run was stopped by SIGTERM "), "== the run was stopped by an exit request ");
            watched.push_back(name);
        }
    }
    // The chronicles and logs of the runs the window played are the headless transcript's.
    const std::string golden = strReadFile(kTranscript);
    for (const std::string& name : watched) {
        EXPECT_TRUE(text_golden::MatchesText(kTranscript + ", run " + name, playthrough_path::strRunPart(golden, name),
                                             playthrough_path::strRunPart(transcript, name)));
    }
    for (const playthrough_path::SFrame& frame : playthrough_path::kaFrames) {
        ExpectGolden(frame.pszName);
    }
    for (const SShown& at : kaShown) {
        ExpectShown(at.pszFrame);
    }
}

#endif

}  // namespace playthrough_window_gl_test

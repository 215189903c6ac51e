// The frames a player sees, each against the minimal OpenGL ES program (gles_reference.h) over the
// same number of quads in the same run: the strategy screen with the country map, the command bar
// and its Staff menu's list open (scripts/strategy_list.txt), and the shown battle with its windows:
// the sample campaign's stage 13 (six units a side; scripts/battle_shown.txt) and the battle set-up
// editor's dice on the same battlefield, the largest armies the program's battle run fields (ten units
// a side, a main army and a reinforcement; scripts/battle_setup_shown.txt). Each on both content sets,
// the player's and the id-coded one.
//
// A program of its own rather than a Google Benchmark: each run is a fresh process of this program
// started with --child, which enters the program as its own entry does (headless, the gl backend,
// the stepped clock, the screen's input script) and times the frames once the script holds the
// screen. A frame is timed from the end of the frame before to the end of its own, with GL finished
// at both ends (the program's whole frame: its drawing, Mesa's rendering, its logic); after each
// timed frame the minimal program draws as many quads as the frame's draws stood for (its triangles
// halved), laid as a grid that covers the 1280 x 720 frame once, and that draw is left out of the next frame's
// time. The child writes its figures to its parent and ends there. The parent runs the four screens
// in turn three times, alternating the order of the sets each round (the machine is shared), and
// prints each run, then each screen's medians beside the goals: within 1.5x of the minimal program
// and under the 16.7 ms of a 60 Hz frame. With QUOR_BENCH_PERF_CTL naming the control FIFO of a
// `perf record -D -1 --control=fifo:...` around a child, the child enables the recording for its timed
// frames alone.
#include <GLES3/gl32.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "platform/gx2/gx2_backend.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "shell/quor_main.h"
#include "support/temp_dir.h"
#include "support/child_process.h"
#include "support/gles_reference.h"
#include "support/run_figures.h"
#include "ui/framework/input_script.h"

namespace {

namespace stdfs = std::filesystem;
using Clock = std::chrono::steady_clock;
using run_figures::dMedian;
using run_figures::ProfilerControl;

constexpr int32_t kRounds = 3;
constexpr int32_t kWarmFrames = 60;
constexpr int32_t kTimedFrames = 240;
constexpr double kFrameGoalMs = 1000.0 / 60.0;
constexpr double kRatioGoal = 1.5;
constexpr int32_t kWidth = 1280;
constexpr int32_t kHeight = 720;
constexpr int32_t kTile = 16;  // the reference's texture

struct SScreen {
    const char* pszName;
    const char* pszScript;
    // The program's options before the content, the save and the script.
    std::vector<std::string> options;
    const char* pszScriptOption;
};

const SScreen kScreens[] = {
    {"strategy screen, country map, command bar and list", "strategy_list.txt", {"--seed=2"}, "--input="},
    {"shown battle, 12 units, with its windows", "battle_shown.txt",
     {"--new=0", "--seed=1", "--battle=campaign:13", "--battle-shown"}, "--battle-input="},
    {"shown battle, 20 units, with its windows", "battle_setup_shown.txt",
     {"--new=0", "--seed=1", "--battle=setup", "--battle-shown"}, "--battle-input="},
};
constexpr int32_t kScreenNum = static_cast<int32_t>(sizeof(kScreens) / sizeof(kScreens[0]));

struct SSet {
    const char* pszName;
    const char* pszContent;
};

const SSet kSets[] = {{"player's", QUOR_BENCH_PLAYER_CONTENT}, {"id-coded", QUOR_BENCH_ID_CODED_CONTENT}};

// ---- the child ----

// The frames a script stands for from the line after its last await to the line before its last:
// where the screen is held once the script has reached it.
bool bHeldFrom(const std::string& path, std::string* point, int64_t* frames)
{
    std::ifstream in(path);
    std::vector<std::vector<std::string>> lines;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> words;
        std::string why;
        if (!input_script::bSplit(line, &words, &why)) {
            return false;
        }
        if (!words.empty() && words[0][0] != '#') {
            lines.push_back(words);
        }
    }
    size_t last = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i][0] == "await" && lines[i].size() == 2) {
            last = i;
        }
    }
    if (last + 2 > lines.size()) {
        return false;
    }
    *point = lines[last][1];
    *frames = 0;
    for (size_t i = last + 1; i + 1 < lines.size(); ++i) {
        input_script::SInputAction action;
        std::string why;
        if (!input_script::bAction(lines[i], &action, &why)) {
            return false;
        }
        *frames += static_cast<int64_t>(action.frames.size());
    }
    return true;
}

struct SChild {
    std::string strPoint;
    uint32_t uiPointCount = 0;
    int64_t nStartFrame = -1;  // the pumped frame at which timing starts, once the point is reached
    int64_t nHeldFrames = 0;
    int32_t nTimed = 0;
    int nReportFd = -1;
    Clock::time_point last;
    double dFrameMs = 0;
    double dReferenceMs = 0;
    double dQuads = 0;
    double adCounts[4] = {};  // GL draw calls, state changes, uploads, read-backs
    std::vector<double> frames;
    gles_reference::CReference* pReference = nullptr;
    std::vector<gles_reference::SVertex> quads;
};
SChild s_Child;

// The quads laid over the frame once as a grid of about that many cells (the last row partly
// filled), each cell a quad of the cell's size.
void LayQuads(uint32_t count, std::vector<gles_reference::SVertex>* out)
{
    out->clear();
    if (count == 0) {
        return;
    }
    const uint8_t neutral[4] = {128, 128, 128, 128};
    const auto columns = static_cast<uint32_t>(std::ceil(std::sqrt(count * double(kWidth) / kHeight)));
    const uint32_t rows = (count + columns - 1) / columns;
    const float w = static_cast<float>(kWidth) / static_cast<float>(columns);
    const float h = static_cast<float>(kHeight) / static_cast<float>(rows);
    for (uint32_t q = 0; q < count; ++q) {
        const float x = static_cast<float>(q % columns) * w;
        const float y = static_cast<float>(q / columns) * h;
        gles_reference::AddQuad(out, x, y, x + w, y + h, neutral);
    }
}

void Report()
{
    ProfilerControl("disable\n");
    const double n = s_Child.nTimed;
    char line[256];
    const double* k = s_Child.adCounts;
    const int len = std::snprintf(line, sizeof(line), "%.4f %.4f %.4f %.4f %.1f %.1f %.2f %.2f\n",
                                  s_Child.dFrameMs / n, s_Child.dReferenceMs / n, s_Child.dQuads / n,
                                  dMedian(s_Child.frames), k[0] / n, k[1] / n, k[2] / n, k[3] / n);
    if (len > 0 && ::write(s_Child.nReportFd, line, static_cast<size_t>(len)) != len) {
        std::_Exit(3);
    }
    std::_Exit(0);
}

void FrameEnded(void*)
{
    SChild& c = s_Child;
    const uint32_t frame = uiGetRenderSceneCount();
    if (c.nStartFrame < 0) {
        if (input_script::uiPointCount(c.strPoint) > c.uiPointCount) {
            c.nStartFrame = static_cast<int64_t>(frame) + c.nHeldFrames + kWarmFrames;
        }
        return;
    }
    if (static_cast<int64_t>(frame) < c.nStartFrame) {
        if (static_cast<int64_t>(frame) + 1 == c.nStartFrame) {
            glFinish();
            plat::Gx2Backend().ClearCounts();
            ProfilerControl("enable\n");
            c.last = Clock::now();
        }
        return;
    }
    glFinish();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - c.last).count();
    const plat::SGx2BackendCounts& counts = plat::Gx2Backend().rCounts();
    const uint32_t quads = counts.uiTriangles / 2;
    c.adCounts[0] += counts.uiIssuedDraws;
    c.adCounts[1] += counts.uiStateChanges;
    c.adCounts[2] += counts.uiUploads;
    c.adCounts[3] += counts.uiReadBacks;
    c.dFrameMs += ms;
    c.frames.push_back(ms);
    c.dQuads += quads;
    LayQuads(quads, &c.quads);
    c.dReferenceMs += c.pReference->dFrameMs(c.quads);
    ++c.nTimed;
    if (c.nTimed == kTimedFrames) {
        Report();
    }
    plat::Gx2Backend().ClearCounts();
    c.last = Clock::now();
}

int nChild(int32_t screen, int32_t set, const char* reportFd, const char* save)
{
    SChild& c = s_Child;
    c.nReportFd = std::atoi(reportFd);
    const SScreen& s = kScreens[screen];
    const std::string script = std::string(QUOR_BENCH_SCRIPTS) + "/" + s.pszScript;
    // The point a script waits for again counts from its earlier reachings (the second map is the
    // second month's): the last await is the script's n-th of that point.
    if (!bHeldFrom(script, &c.strPoint, &c.nHeldFrames)) {
        return 4;
    }
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);) {
        c.uiPointCount += line == "await " + c.strPoint ? 1u : 0u;
    }
    --c.uiPointCount;
    const std::vector<uint8_t> texels(static_cast<size_t>(kTile) * kTile * 4, 0xC0);
    c.pReference = new gles_reference::CReference();
    std::string error;
    if (!c.pReference->bCreate(kWidth, kHeight, kTile, kTile, texels.data(), &error)) {
        std::fprintf(stderr, "bench_frames: the minimal program cannot start: %s\n", error.c_str());
        return 5;
    }
    SetRenderSceneHook(&FrameEnded, nullptr);
    plat::SteppedClockKeepToOwner();
    std::vector<std::string> args = {"quor", "--headless", "--clock=stepped", "--gpu=gl"};
    args.insert(args.end(), s.options.begin(), s.options.end());
    args.push_back(std::string("--content=") + kSets[set].pszContent);
    args.push_back(std::string("--save=") + save);
    args.push_back(s.pszScriptOption + script);
    if (std::strcmp(s.pszScriptOption, "--battle-input=") == 0) {
        args.push_back("--battle-log=/dev/null");
    }
    std::vector<const char*> argv;
    for (const std::string& a : args) {
        argv.push_back(a.c_str());
    }
    nQuorMain(static_cast<int>(argv.size()), argv.data());
    // The run ended before the frames were timed.
    return 2;
}

// ---- the parent ----

struct SRun {
    double dFrameMs = 0;
    double dReferenceMs = 0;
    double dQuads = 0;
    double dMedianMs = 0;
    double adCounts[4] = {};
};

bool bRun(const stdfs::path& self, int32_t screen, int32_t set, const stdfs::path& save, SRun& run)
{
    std::string line;
    double lineMs = 0;
    return child_process::bRunForLine(self.string(),
                                      {"--child", std::to_string(screen), std::to_string(set), "{fd}", save.string()},
                                      true, &line, &lineMs) &&
           std::sscanf(line.c_str(), "%lf %lf %lf %lf %lf %lf %lf %lf", &run.dFrameMs, &run.dReferenceMs,
                       &run.dQuads, &run.dMedianMs, &run.adCounts[0], &run.adCounts[1], &run.adCounts[2],
                       &run.adCounts[3]) == 8;
}

int nParent()
{
    const testsupport::CTempDir folder("quor_bench_frames");
    const stdfs::path root = folder.Path();
    std::error_code ec;
    const stdfs::path self = stdfs::read_symlink("/proc/self/exe", ec);
    std::vector<double> ratios[kScreenNum][2];
    std::vector<double> means[kScreenNum][2];
    std::printf("bench_frames: %d frames of each screen timed in each run (GL finished at each frame's end), "
                "each followed by the minimal OpenGL ES program over as many quads; times in ms\n",
                kTimedFrames);
    std::printf("  %-52s %-9s %8s %8s %8s %6s %8s %6s %6s %6s %6s\n", "screen", "set", "frame", "median",
                "minimal", "quads", "x_min", "draws", "states", "upload", "read");
    int status = 0;
    int32_t runNumber = 0;
    for (int32_t round = 0; round < kRounds && status == 0; ++round) {
        for (int32_t screen = 0; screen < kScreenNum && status == 0; ++screen) {
            for (int32_t k = 0; k < 2 && status == 0; ++k) {
                const int32_t set = (round % 2 == 0) ? k : 1 - k;
                const stdfs::path save = root / ("save" + std::to_string(++runNumber));
                stdfs::create_directories(save, ec);
                SRun run;
                if (ec || !bRun(self, screen, set, save, run)) {
                    std::fprintf(stderr, "bench_frames: the %s on the %s set was not timed\n",
                                 kScreens[screen].pszName, kSets[set].pszName);
                    status = 1;
                    break;
                }
                const double ratio = run.dReferenceMs > 0 ? run.dFrameMs / run.dReferenceMs : 0;
                ratios[screen][set].push_back(ratio);
                means[screen][set].push_back(run.dFrameMs);
                std::printf("  %-52s %-9s %8.2f %8.2f %8.2f %6.0f %7.2fx %6.0f %6.0f %6.2f %6.2f\n",
                            kScreens[screen].pszName, kSets[set].pszName, run.dFrameMs, run.dMedianMs,
                            run.dReferenceMs, run.dQuads, ratio, run.adCounts[0], run.adCounts[1], run.adCounts[2],
                            run.adCounts[3]);
                std::fflush(stdout);
            }
        }
    }
    if (status == 0) {
        for (int32_t screen = 0; screen < kScreenNum; ++screen) {
            for (int32_t set = 0; set < 2; ++set) {
                const double ratio = dMedian(ratios[screen][set]);
                const double ms = dMedian(means[screen][set]);
                std::printf("  goal: the %s on the %s set within %.1fx of the minimal program and under %.1f ms: "
                            "%.2fx of the minimal program, %.2f ms, %s\n",
                            kScreens[screen].pszName, kSets[set].pszName, kRatioGoal, kFrameGoalMs, ratio, ms,
                            ratio <= kRatioGoal && ms < kFrameGoalMs ? "met" : "missed");
            }
        }
    }
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 6 && std::strcmp(argv[1], "--child") == 0) {
        const int32_t screen = std::atoi(argv[2]);
        const int32_t set = std::atoi(argv[3]);
        if (screen < 0 || screen >= kScreenNum || set < 0 || set > 1) {
            return 2;
        }
        return nChild(screen, set, argv[4], argv[5]);
    }
    return nParent();
}

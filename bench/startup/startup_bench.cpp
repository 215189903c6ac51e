// The program's start-up, headless: from its launch to the title's first frame that takes a press
// (the point an input script's "await title" waits for), against the goal of one second. A program
// of its own rather than a Google Benchmark: a start-up happens once a process. Each run is a fresh
// process of this program started with --child, which enters the program as its own entry does (the
// sample content, the null GPU, the stepped clock, the run script that quits at the first menu),
// notes the time from its entry to the title and the frames pumped, writes them to its parent and
// ends there; the parent also takes the time from the process's start (its launch: the loading of
// the program and its libraries, their static objects) to that line. Printed: each run, the median
// and the maximum beside the goal. The processor time of the child over the same span is printed
// as well: on a loaded machine the time holds waiting for a processor.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "shell/quor_main.h"
#include "support/temp_dir.h"
#include "support/child_process.h"
#include "support/run_figures.h"
#include "ui/framework/input_script.h"

namespace {

namespace stdfs = std::filesystem;
using run_figures::dCpuMs;
using run_figures::dMedian;
using Clock = std::chrono::steady_clock;

constexpr int32_t kRuns = 5;
constexpr double kGoalMs = 1000.0;

// The child: the entry's time, and the descriptor its line goes to.
Clock::time_point s_Entry;
int s_nReportFd = -1;

// The title takes a press: the line to the parent, and the process ends at once (what follows the
// title is not the start-up's).
void TitleReached(const char* name) {
    if (std::strcmp(name, input_script::kPointTitle) != 0) {
        return;
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - s_Entry).count();
    char line[128];
    const int n = std::snprintf(line, sizeof(line), "%.3f %.3f %u\n", ms, dCpuMs(CLOCK_PROCESS_CPUTIME_ID),
                                uiGetRenderSceneCount());
    if (n > 0 && ::write(s_nReportFd, line, static_cast<size_t>(n)) != n) {
        std::_Exit(3);
    }
    std::_Exit(0);
}

int nChild(const char* reportFd, const char* save) {
    s_Entry = Clock::now();
    s_nReportFd = std::atoi(reportFd);
    input_script::SetPointHook(&TitleReached);
    plat::SteppedClockKeepToOwner();
    const std::string saveOption = std::string("--save=") + save;
    const char* const argv[] = {"quor", "--headless", "--clock=stepped", "--quit", saveOption.c_str()};
    nQuorMain(static_cast<int>(sizeof(argv) / sizeof(argv[0])), argv);
    // The title was never reached.
    return 2;
}

struct SRun {
    double dLaunchMs = 0;  // from the process's start to the title
    double dEntryMs = 0;   // from the program's entry to the title
    double dCpuMs = 0;     // the child's processor time, every thread's
    uint32_t uiFrames = 0;
};

// One fresh process up to the title; false when it did not get there.
bool bRun(const stdfs::path& self, const stdfs::path& save, SRun& run) {
    std::string line;
    return child_process::bRunForLine(self.string(), {"--child", "{fd}", save.string()}, false, &line,
                                      &run.dLaunchMs) &&
           std::sscanf(line.c_str(), "%lf %lf %u", &run.dEntryMs, &run.dCpuMs, &run.uiFrames) == 3;
}

int nParent() {
    const testsupport::CTempDir folder("quor_bench_startup");
    const stdfs::path root = folder.Path();
    std::error_code ec;
    const stdfs::path self = stdfs::read_symlink("/proc/self/exe", ec);
    std::vector<double> launch;
    std::vector<double> entry;
    std::vector<double> cpu;
    std::printf("bench_startup: %d start-ups of the program, headless on the sample content, each from its launch "
                "to the title's first frame that takes a press; times in ms\n",
                kRuns);
    std::printf("  %4s %10s %10s %10s %7s\n", "run", "launch", "entry", "processor", "frames");
    int32_t status = 0;
    for (int32_t r = 1; r <= kRuns && status == 0; ++r) {
        // Each run with a save folder of its own, as a first launch finds it.
        const stdfs::path save = root / ("save" + std::to_string(r));
        stdfs::create_directories(save, ec);
        SRun run;
        if (ec || !bRun(self, save, run)) {
            std::fprintf(stderr, "bench_startup: run %d did not reach the title\n", r);
            status = 1;
            break;
        }
        launch.push_back(run.dLaunchMs);
        entry.push_back(run.dEntryMs);
        cpu.push_back(run.dCpuMs);
        std::printf("  %4d %10.1f %10.1f %10.1f %7u\n", r, run.dLaunchMs, run.dEntryMs, run.dCpuMs, run.uiFrames);
    }
    if (status == 0) {
        const double median = dMedian(launch);
        const double max = *std::max_element(launch.begin(), launch.end());
        std::printf("  median: launch %.1f, entry %.1f, processor %.1f; maximum launch %.1f\n", median, dMedian(entry),
                    dMedian(cpu), max);
        std::printf("  goal: the start-up's median under %.0f ms: %.1f ms, %s\n", kGoalMs, median,
                    median < kGoalMs ? "met" : "missed");
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) {
        return nChild(argv[2], argv[3]);
    }
    return nParent();
}

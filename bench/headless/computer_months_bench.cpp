// The computer-only game's months on the large realm: the program's own start-up in this process, a
// new game of the large realm with seed 1 handed to the computer, 24 months of warm-up, then 12 months
// timed one by one (the month's settlement and its force turns apart, the chronicle made and counted
// but not written), reported as the median and the maximum against the 16.7 ms of one frame, with the
// frames each month pumped, and the month's beside its goals: a median under 5 ms and a maximum under 8 ms. A program of
// its own rather than a Google Benchmark: a month cannot be repeated from the same state, and the
// spread of the months is what matters. Beside each month: the map wars fought in it and the frames
// their clash pumped (counted at the end of each frame while the clash is up), with the time between
// those frames' ends after each clash's first (which also carries the map war's set-up), so the
// clash's share of the month shows. Beside the month's time, the processor time of every thread of
// the process over it (its main thread's own within it): on a loaded machine the time holds waiting for a
// processor, and the processor time is what the program itself spends. With QUOR_BENCH_PERF_CTL naming
// the control FIFO of a `perf record -D -1 --control=fifo:...`, the recording covers the timed months alone.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <time.h>

#include "battle/scene/btl_scene_manager.h"
#include "content_builder/game_sound_content.h"
#include "content_builder/large_realm.h"
#include "gamedata/game_data.h"
#include "platform/config/run_script.h"
#include "platform/erreula/erreula.h"
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_time.h"
#include "shell/app_end.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/headless/chronicle.h"
#include "shell/headless/realm_invariants.h"
#include "shell/shell_services.h"
#include "shell/system_startup.h"
#include "shell/view_loading.h"
#include "strategy/screen/tac_demo_play.h"
#include "strategy/screen/tac_domain_city.h"
#include "strategy/turn/foreigner_initialise.h"
#include "strategy/turn/tacs_parts.h"
#include "strategy/turn/turn_battle.h"
#include "strategy/turn/turn_force_order.h"
#include "strategy/turn/turn_main.h"
#include "support/temp_dir.h"
#include "support/run_figures.h"
#include "text/mes_win.h"
#include "text/yes_no_narration.h"

namespace {

namespace stdfs = std::filesystem;
using run_figures::dCpuMs;
using run_figures::dMedian;
using run_figures::ProfilerControl;
using Clock = std::chrono::steady_clock;

constexpr int32_t kWarmUpMonths = 24;
constexpr int32_t kTimedMonths = 12;
constexpr uint32_t kSeed = 1;
constexpr double kFrameMs = 1000.0 / 60.0;
// The month's goals, in frames: a median of 5 ms and a maximum of 8 ms.
constexpr double kMedianGoalFrames = 5.0 / kFrameMs;
constexpr double kMaxGoalFrames = 8.0 / kFrameMs;
constexpr SOSCalendarTime kBenchClockOrigin = {0, 0, 9, 1, 0, 2024, 1, 0, 0, 0};

struct SMonthTimes {
    double dSettlementMs = 0;
    double dForceTurnsMs = 0;
    double dChronicleMs = 0;
    // Frames the month pumped (each one drawn and its sound mixed): the month's cost is mostly theirs.
    uint32_t uiFrames = 0;
    // Map wars begun, the frames their clash pumped and the time those frames took.
    uint32_t uiClashes = 0;
    uint32_t uiClashFrames = 0;
    double dClashMs = 0;
    // Processor time over the month: every thread's, and the main thread's.
    double dProcessCpuMs = 0;
    double dMainCpuMs = 0;
    double dMonthMs() const { return dSettlementMs + dForceTurnsMs + dChronicleMs; }
};

double dMsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The clash's frames: the frame hook sees whether the clash is up at each frame's end and, while it
// is, adds the time since the last frame's end.
struct SClashWatch {
    bool bUp = false;
    int32_t nLastTick = 0;
    uint32_t uiClashes = 0;
    uint32_t uiFrames = 0;
    double dMs = 0;
    Clock::time_point lastFrameEnd = Clock::now();
};
SClashWatch s_ClashWatch;

void WatchClash(void*) {
    const Clock::time_point now = Clock::now();
    const bool up = g_pBtlSceneManager != nullptr && g_pBtlSceneManager->rGetMapWarEffects().isCreated();
    const int32_t tick = up ? g_pBtlSceneManager->nGetTick() : 0;
    if (up) {
        // Map wars nobody watches follow one another with no frame between them: a clash whose battle
        // clock went back to its start is a new one.
        const bool fresh = !s_ClashWatch.bUp || tick < s_ClashWatch.nLastTick;
        s_ClashWatch.uiClashes += fresh ? 1 : 0;
        ++s_ClashWatch.uiFrames;
        // The first frame of a clash also carries the map war's set-up since the last frame: not counted.
        if (!fresh) {
            s_ClashWatch.dMs += std::chrono::duration<double, std::milli>(now - s_ClashWatch.lastFrameEnd).count();
        }
    }
    s_ClashWatch.bUp = up;
    s_ClashWatch.nLastTick = tick;
    s_ClashWatch.lastFrameEnd = now;
}

// The process ends where the program would end it; the benchmark wants to tidy up and report first.
int32_t s_nEndStatus = -1;
void KeepProcess(int32_t status) { s_nEndStatus = status; }

int32_t nServingOfficers() {
    int32_t serving = 0;
    for (int32_t p = 0; p < CPerson::kPersonNum; ++p) {
        const CPerson* person = pcValid(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
        serving += person != nullptr && person->IsGeneki() ? 1 : 0;
    }
    return serving;
}

int32_t nForces() {
    int32_t forces = 0;
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        forces += pcValid(cGetForceElement()->pcGetForce(static_cast<EForce>(f))) != nullptr ? 1 : 0;
    }
    return forces;
}

double dMax(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

void PrintRow(const char* what, const std::vector<double>& values) {
    const double median = dMedian(values);
    const double max = dMax(values);
    std::printf("  %-12s %10.3f %10.3f %13.2f %11.2f\n", what, median, max, median / kFrameMs, max / kFrameMs);
}

// One figure of the month beside its goal.
void PrintGoal(const char* what, double ms, double goalFrames) {
    std::printf("  goal: the month's %s under %g frame%s (%.1f ms): %.3f ms, %s\n", what, goalFrames,
                goalFrames == 1.0 ? "" : "s", goalFrames * kFrameMs, ms, ms < goalFrames * kFrameMs ? "met" : "missed");
}

// One pass of the strategy game loop as the shell runs it: the settlement (not on the first pass),
// the force turns, then the chronicle's month, made and counted. False once the game has ended.
bool bRunPass(bool first, chronicle::CChronicle& chronicle, SMonthTimes& times, size_t& chronicleBytes) {
    CGame* game = pGetGame();
    LoadTacsParts();
    const uint32_t framesBefore = uiGetRenderSceneCount();
    const SClashWatch clashBefore = s_ClashWatch;
    const double processCpuBefore = dCpuMs(CLOCK_PROCESS_CPUTIME_ID);
    const double mainCpuBefore = dCpuMs(CLOCK_THREAD_CPUTIME_ID);
    Clock::time_point start = Clock::now();
    s_ClashWatch.lastFrameEnd = start;
    if (!first) {
        TurnOperation();
    }
    times.dSettlementMs = dMsSince(start);
    start = Clock::now();
    if (game->nGetGameEndState() == CGame::kGameEndNone) {
        TacsTurnMain(first ? 1 : 0, 0);
    }
    times.dForceTurnsMs = dMsSince(start);
    times.uiFrames = uiGetRenderSceneCount() - framesBefore;
    times.uiClashes = s_ClashWatch.uiClashes - clashBefore.uiClashes;
    times.uiClashFrames = s_ClashWatch.uiFrames - clashBefore.uiFrames;
    times.dClashMs = s_ClashWatch.dMs - clashBefore.dMs;
    start = Clock::now();
    chronicleBytes += chronicle.strMonthPassed().size();
    times.dChronicleMs = dMsSince(start);
    times.dProcessCpuMs = dCpuMs(CLOCK_PROCESS_CPUTIME_ID) - processCpuBefore;
    times.dMainCpuMs = dCpuMs(CLOCK_THREAD_CPUTIME_ID) - mainCpuBefore;
    return game->nGetGameEndState() == CGame::kGameEndNone;
}

int32_t nRun(const stdfs::path& root) {
    std::string error;
    // The large realm's tree with the game's sound banks and voices, as the content builder writes it
    // for the program: without them every sound effect looked for its bank again and again.
    std::vector<content_builder::SContentFile> content = content_builder::BuildLargeRealmContent();
    for (content_builder::SGameSoundFile& file : content_builder::BuildGameSoundFiles()) {
        content.push_back({file.name, std::move(file.bytes)});
    }
    if (!content_builder::bWriteContentFiles((root / "content").string(), content, error)) {
        std::fprintf(stderr, "bench_headless: %s\n", error.c_str());
        return 1;
    }
    stdfs::create_directories(root / "save");
    if (!plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, (root / "content").c_str()) ||
        !plat::bFsSetVolumeRoot(plat::FS_VOLUME_SAVE, (root / "save").c_str())) {
        std::fprintf(stderr, "bench_headless: the volumes cannot be mapped\n");
        return 1;
    }
    // As a headless run of the program: nobody answers, the clock steps, the seed is fixed.
    plat::ErrEulaSetHeadless(true);
    plat::ErrEulaSetAnswer(true, plat::ERREULA_BUTTON_RIGHT, 10);
    yes_no_script::SetUnscriptedAnswer(true);
    mes_win_reader::SetActive(true);
    plat::SteppedClockStart(OSCalendarTimeToTicks(&kBenchClockOrigin));
    // As the program's entry does: only this thread's frames move the clock, and it paces the music's
    // threads at each of them.
    plat::SteppedClockKeepToOwner();
    plat::SRunScript script;
    script.bHasSeed = true;
    script.uiSeed = kSeed;
    plat::SetRunScript(script);
    RecordMainThread();
    SetAppProcessEnd(&KeepProcess);
    if (!bInitializeSystem()) {
        std::fprintf(stderr, "bench_headless: start-up failed\n");
        return 1;
    }
    // The start-up leaves the now-loading strip up for the game to close as it begins, as the program's
    // game loop does; left up, the strip would be drawn in every frame of every month.
    CloseNowLoading();
    CGame* game = pGetGame();
    game->ReadArchives();
    if (!game->LoadScenario(CGame::kBaseScenario) || !game->bNewGame(CGame::kBaseScenario, static_cast<EForce>(0)) ||
        !bTacHandGameToComputer()) {
        std::fprintf(stderr, "bench_headless: the large realm's new game could not be set up\n");
        return 1;
    }
    game->SetWatchOthersWar(kWarWatchNever);
    TurnDecideForceOrder();
    CTacDomainCity::InitLocation();
    ForeignerInitialise();
    const int32_t forces = nForces();
    const int32_t serving = nServingOfficers();

    SetRenderSceneHook(&WatchClash, nullptr);
    chronicle::CChronicle chronicle;
    chronicle.Begin();
    size_t chronicleBytes = 0;
    std::vector<double> month;
    std::vector<double> settlement;
    std::vector<double> forceTurns;
    std::vector<double> chronicleMs;
    std::vector<double> frames;
    std::vector<double> processCpu;
    std::vector<double> mainCpu;
    std::vector<SMonthTimes> timed;
    for (int32_t m = 1; m <= kWarmUpMonths + kTimedMonths; ++m) {
        SMonthTimes times;
        if (m == kWarmUpMonths + 1) {
            ProfilerControl("enable\n");
        }
        const bool going = bRunPass(m == 1, chronicle, times, chronicleBytes);
        const std::vector<std::string> problems = realm_invariants::RealmProblems();
        if (!problems.empty()) {
            std::fprintf(stderr, "bench_headless: month %d broke %zu invariants, the first: %s\n", m, problems.size(),
                         problems.front().c_str());
            return 1;
        }
        if (m > kWarmUpMonths) {
            month.push_back(times.dMonthMs());
            settlement.push_back(times.dSettlementMs);
            forceTurns.push_back(times.dForceTurnsMs);
            chronicleMs.push_back(times.dChronicleMs);
            frames.push_back(times.uiFrames);
            processCpu.push_back(times.dProcessCpuMs);
            mainCpu.push_back(times.dMainCpuMs);
            timed.push_back(times);
        }
        if (!going) {
            std::fprintf(stderr, "bench_headless: the game ended in month %d\n", m);
            return 1;
        }
    }
    ProfilerControl("disable\n");
    chronicle.End();
    SetRenderSceneHook(nullptr, nullptr);

    std::printf("bench_headless: %d computer-only months of the large realm (%d forces, 40 cities, %d serving "
                "officers at the start), seed %u, after %d months of warm-up; times in ms, a frame is %.1f ms\n",
                kTimedMonths, forces, serving, kSeed, kWarmUpMonths, kFrameMs);
    std::printf("  %-12s %10s %10s %13s %11s\n", "", "median", "max", "median/frame", "max/frame");
    PrintRow("month", month);
    PrintRow("settlement", settlement);
    PrintRow("force turns", forceTurns);
    PrintRow("chronicle", chronicleMs);
    PrintRow("processor", processCpu);
    PrintRow("main thread", mainCpu);
    std::printf("  frames pumped per month: median %.0f, max %.0f\n", dMedian(frames), dMax(frames));
    std::printf("  the timed months one by one, with their map wars and the frames their clash pumped:\n");
    std::printf("  %5s %10s %7s %9s %13s %9s\n", "month", "ms", "frames", "map wars", "clash frames", "clash ms");
    uint32_t clashFrames = 0;
    double clashMs = 0;
    for (size_t i = 0; i < timed.size(); ++i) {
        const SMonthTimes& t = timed[i];
        std::printf("  %5zu %10.3f %7u %9u %13u %9.3f\n", i + 1, t.dMonthMs(), t.uiFrames, t.uiClashes,
                    t.uiClashFrames, t.dClashMs);
        clashFrames += t.uiClashFrames;
        clashMs += t.dClashMs;
    }
    std::printf("  the clash's frames: %u in the %d months, %.3f ms after each clash's first frame\n", clashFrames,
                kTimedMonths, clashMs);
    PrintGoal("median", dMedian(month), kMedianGoalFrames);
    PrintGoal("maximum", dMax(month), kMaxGoalFrames);
    std::printf("  chronicle: %zu bytes made and counted over the %d months, not written\n", chronicleBytes,
                kWarmUpMonths + kTimedMonths);
    return 0;
}

}  // namespace

int main() {
    const testsupport::CTempDir folder("quor_bench_headless");
    const stdfs::path root = folder.Path();
    const int32_t status = nRun(root);
    std::fflush(stdout);
    // The orderly end tears the system down; the process is kept to remove the folder.
    AppNormalEnd();
    return status;
}

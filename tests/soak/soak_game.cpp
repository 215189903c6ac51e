// The game soak: the computer-only game played for many months in one process (the large realm by
// default, 1,200 months), saved through the save service to a rotating slot every 12 months, and
// every 60 months the slot just saved loaded back through the load the player's menu runs, the
// realm's image before and after the load compared byte for byte. The realm's invariants are checked
// every month by the run itself (a broken one ends it). Each month's time (the saves and loads left
// out), the process's resident and peak memory and the bytes in use in the game's heaps are written
// to a report; at the end the first hundred months after the first year and the last hundred are
// compared, and the soak fails when the memory or the time per month grew.
//
//   quor_soak_game --content=DIR --save=DIR [--seed=N] [--months=1200] [--save-every=12]
//                  [--load-every=60] [--slots=3] [--report=FILE] [--chronicle=FILE]
//
// Status 0 when the run reached its months with every load alike and nothing grown; 1 otherwise (with
// one line on standard error for each finding); the run's own status when it ended before.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/save_header.h"
#include "platform/kernel/os_time.h"
#include "shell/app_end.h"
#include "shell/game_system.h"
#include "shell/headless/headless_game.h"
#include "shell/quor_main.h"
#include "shell/save_files.h"
#include "shell/save_job.h"
#include "shell/save_load.h"
#include "shell/startup_memory.h"
#include "soak_measures.h"

namespace {

struct SOptions {
    std::string strContent;
    std::string strSave;
    std::string strReport = "soak_game.csv";
    std::string strChronicle = "/dev/null";
    // A seed whose game no force ends by uniting the land within 1,200 months (with most seeds one
    // does within 170 to 540 months, and the run ends with the game).
    uint32_t uiSeed = 4;
    int32_t nMonths = 1200;
    int32_t nSaveEvery = 12;
    int32_t nLoadEvery = 60;
    int32_t nSlots = 3;
};

SOptions g_Options;
std::vector<soak::SStep> g_Steps;
std::vector<std::string> g_Findings;
std::chrono::steady_clock::time_point g_Last;
int32_t g_nLoads = 0;

// The game's heaps' bytes in use, all heaps together.
uint64_t ullHeapsInUse()
{
    uint64_t used = 0;
    for (int32_t h = 0; h < GLOBAL_HEAP_COUNT; ++h) {
        if (const ovra::CSafeMemoryAllocator* heap = pGetGlobalHeap(static_cast<EGlobalHeap>(h))) {
            used += heap->GetUsedSize();
        }
    }
    return used;
}

// The realm's image as the save builds it, its play time left out: the build brings the play time up
// to the clock, and the frames a save or a load pumps move the clock on. The header (encoded byte by
// byte) records the play time and the body's byte sum, which holds the game block's copy of it.
std::vector<uint8_t> RealmImage()
{
    std::vector<uint8_t> image(kSaveGameImageBytes);
    const SSaveFileSpec* spec = pGetSaveFileSpec(SLMODE_GAME_SAVE);
    if (spec == nullptr || spec->pBuild == nullptr || !spec->pBuild(image.data(), kSaveGameImageBytes)) {
        image.clear();
        return image;
    }
    for (const uint32_t at : {CGameData::kSaveHeaderOffset + SSaveHeader::kCheckSum.uiOffset,
                              CGameData::kSaveHeaderOffset + SSaveHeader::kPlayTime.uiOffset,
                              CGameData::kGameBlockOffset + SGameBlock::kPlayTime.uiOffset}) {
        std::memset(image.data() + at, 0, 4);
    }
    return image;
}

bool bRunJob(E_SAVELOAD_MODE mode, int32_t slot, E_SAVELOAD_FLAG success)
{
    CSaveLoad* service = CSaveLoad::pGetInstance();
    return service != nullptr && bRunSaveLoadJob(*service, mode, slot, success);
}

void Finding(const std::string& text)
{
    std::fprintf(stderr, "quor_soak_game: %s\n", text.c_str());
    g_Findings.push_back(text);
}

// The slot's save loaded back: the realm after the load against the realm before, byte for byte.
void LoadBack(int32_t month, int32_t slot)
{
    const std::vector<uint8_t> before = RealmImage();
    if (!bRunJob(SLMODE_GAME_LOAD, slot, SLFLAG_READ)) {
        Finding("month " + std::to_string(month) + ": slot " + std::to_string(slot) + " did not load back");
        return;
    }
    ++g_nLoads;
    // As the load command does: the game goes on from the loaded realm as a loaded game (its tables
    // bound again and the derived data rebuilt once the pass is over).
    pGetGame()->GameLoad(slot);
    const std::vector<uint8_t> after = RealmImage();
    if (before.empty() || before.size() != after.size()) {
        Finding("month " + std::to_string(month) + ": the realm's image could not be built");
        return;
    }
    uint32_t differ = 0;
    size_t first = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] != after[i] && differ++ == 0) {
            first = i;
        }
    }
    if (differ != 0) {
        Finding("month " + std::to_string(month) + ": the realm loaded back from slot " + std::to_string(slot) +
                " differs from the one in memory in " + std::to_string(differ) + " bytes, the first at offset " +
                std::to_string(first));
    }
}

void Summarise()
{
    soak::CReport report(g_Options.strReport, "month");
    for (const soak::SStep& step : g_Steps) {
        report.Write(step);
    }
    const soak::SVerdict verdict = soak::Judge(g_Steps, 12, 100, "month");
    std::printf("quor_soak_game: %d months, %d saves, %d loads alike\n%s", static_cast<int>(g_Steps.size()),
                static_cast<int>(g_Steps.size()) / g_Options.nSaveEvery, g_nLoads, verdict.strText.c_str());
    for (const std::string& growth : verdict.aGrowth) {
        Finding(growth);
    }
    std::fflush(stdout);
}

void OnPassEnd(int32_t month)
{
    // The first pass after a load ends the loaded month again: nothing to measure or save.
    static int32_t s_nLast = 0;
    if (month <= s_nLast) {
        g_Last = std::chrono::steady_clock::now();
        return;
    }
    s_nLast = month;
    const auto now = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - g_Last).count();
    g_Steps.push_back(soak::Measure(month, ms, ullHeapsInUse()));
    if (month % g_Options.nSaveEvery == 0) {
        const int32_t slot = (month / g_Options.nSaveEvery) % g_Options.nSlots;
        if (!bRunJob(SLMODE_GAME_SAVE, slot, SLFLAG_WRITTEN)) {
            Finding("month " + std::to_string(month) + ": the save to slot " + std::to_string(slot) + " failed");
        } else if (month % g_Options.nLoadEvery == 0) {
            LoadBack(month, slot);
        }
    }
    if (month >= g_Options.nMonths || !g_Findings.empty()) {
        Summarise();
        if (!g_Findings.empty()) {
            AppErrorEnd(1);
        }
        headless_game::StopRun("the soak's months are played");
    }
    g_Last = std::chrono::steady_clock::now();
}

bool bOption(const char* arg, const char* name, std::string* value)
{
    const size_t n = std::strlen(name);
    if (std::strncmp(arg, name, n) != 0 || arg[n] != '=') {
        return false;
    }
    *value = arg + n + 1;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        std::string v;
        if (bOption(argv[i], "--content", &g_Options.strContent) || bOption(argv[i], "--save", &g_Options.strSave) ||
            bOption(argv[i], "--report", &g_Options.strReport) || bOption(argv[i], "--chronicle", &g_Options.strChronicle)) {
            continue;
        }
        if (bOption(argv[i], "--seed", &v)) {
            g_Options.uiSeed = static_cast<uint32_t>(std::strtoul(v.c_str(), nullptr, 10));
        } else if (bOption(argv[i], "--months", &v)) {
            g_Options.nMonths = std::atoi(v.c_str());
        } else if (bOption(argv[i], "--save-every", &v)) {
            g_Options.nSaveEvery = std::atoi(v.c_str());
        } else if (bOption(argv[i], "--load-every", &v)) {
            g_Options.nLoadEvery = std::atoi(v.c_str());
        } else if (bOption(argv[i], "--slots", &v)) {
            g_Options.nSlots = std::atoi(v.c_str());
        } else {
            std::fprintf(stderr, "quor_soak_game: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (g_Options.strContent.empty() || g_Options.strSave.empty() || g_Options.nMonths < 1 || g_Options.nSaveEvery < 1 ||
        g_Options.nLoadEvery < g_Options.nSaveEvery || g_Options.nLoadEvery % g_Options.nSaveEvery != 0 ||
        g_Options.nSlots < 1 || g_Options.nSlots > 15) {
        std::fprintf(stderr, "usage: quor_soak_game --content=DIR --save=DIR [--seed=N] [--months=N] [--save-every=N] "
                             "[--load-every=multiple of it] [--slots=1..15] [--report=FILE] [--chronicle=FILE]\n");
        return 2;
    }
    setenv("QUOR_FORCE_MAP_RECORD_ONLY", "1", 1);
    const std::string content = "--content=" + g_Options.strContent;
    const std::string save = "--save=" + g_Options.strSave;
    const std::string seed = "--seed=" + std::to_string(g_Options.uiSeed);
    // The run's own month bound lies past the soak's: the soak ends it.
    const std::string months = "--months=" + std::to_string(g_Options.nMonths + 1);
    const std::string chronicle = "--chronicle=" + g_Options.strChronicle;
    const char* const args[] = {"quor", "--headless", "--clock=stepped", "--exit-after-frames=2000000000", content.c_str(),
                                save.c_str(), "--new=0", seed.c_str(), months.c_str(), chronicle.c_str()};
    // As the program's entry: on the stepped clock the frames' times follow the frames alone.
    plat::SteppedClockKeepToOwner();
    headless_game::SetPassEndHook(&OnPassEnd);
    g_Last = std::chrono::steady_clock::now();
    const int32_t status = nQuorMain(static_cast<int>(sizeof(args) / sizeof(args[0])), args);
    if (static_cast<int32_t>(g_Steps.size()) < g_Options.nMonths) {
        std::fprintf(stderr, "quor_soak_game: the run ended after %d of %d months (status %d)\n",
                     static_cast<int>(g_Steps.size()), static_cast<int>(g_Options.nMonths), static_cast<int>(status));
        Summarise();
        return status != 0 ? status : 1;
    }
    return g_Findings.empty() ? 0 : 1;
}

// The host configuration: read once at start from the command line and the environment, before
// anything is opened for writing.
//
// Options (each at most once; a value follows "=" or comes as the next argument): the table in
// host_config.cpp, whose list strHostOptionList gives (quor --help; README holds the same list).
// --force and --seed go only with --new; --new, --load, --quit, --online and --input exclude each other;
// --online-script, --online-log and --online-name go only with --online, and --online not with --months, --battle or --duel. Whether the
// scenario, force or slot exists is known only once the content is read: the menu checks it.
// --save-at, --slot and --chronicle go only with --months; --save-at and --slot go together.
// --battle goes only with --new and not with --months; the other --battle-... options go only with
// --battle.
// Environment: QUOR_CONTENT_DIR, QUOR_SAVE_DIR (an empty value counts as unset); QUOR_DISPLAY=window
// opens the window as --window does (headless: none, the default; --headless beats it).
// A folder given by an option or the environment must exist and be a folder; only the save folder may
// be missing, as the file layer makes it (with its parents) when first used.
#pragma once
#include <cstdint>
#include <string>

#include "platform/config/headless_battle.h"
#include "platform/config/headless_run.h"
#include "platform/config/run_script.h"
#include "platform/erreula/erreula.h"

namespace plat {

enum EHostClockMode : int32_t {
    HOST_CLOCK_REAL = 0,
    HOST_CLOCK_STEPPED = 1,
};

enum EHostGpu : int32_t {
    HOST_GPU_NULL = 0,
    HOST_GPU_GL = 1,
};

// Where the sound goes: the null sink (nothing heard), or the desktop's audio device through SDL2.
enum EHostAudio : int32_t {
    HOST_AUDIO_NULL = 0,
    HOST_AUDIO_SDL = 1,
};

constexpr int32_t kHostAccountSlotMin = 1;
constexpr int32_t kHostAccountSlotMax = 12;
// The range of --utc-offset, in minutes.
constexpr int32_t kHostUtcOffsetMin = -12 * 60;
constexpr int32_t kHostUtcOffsetMax = 14 * 60;
// The game's save slots (--load, --slot).
constexpr int32_t kHostSaveSlotMin = 0;
constexpr int32_t kHostSaveSlotMax = 14;
// Frames before the automatic answer when the option names none.
constexpr uint32_t kHostErrEulaDefaultFrames = 10;

struct SHostConfig {
    // --help: the list of options is all that is asked for.
    bool bHelp = false;
    // --window-check: whether the desktop window opens is all that is asked.
    bool bWindowCheck = false;
    bool bHeadless = false;
    // The desktop window (it renders with the gl backend).
    bool bWindow = false;
    // Folders; empty: the file layer's default.
    std::string strContentRoot;
    std::string strSaveRoot;
    int32_t nAccountSlot = kHostAccountSlotMin;
    EHostClockMode eClock = HOST_CLOCK_REAL;
    // Whether --clock was given (a headless run steps unless it asks for the real clock).
    bool bClockGiven = false;
    EHostGpu eGpu = HOST_GPU_NULL;
    // --audio; the window's default is the audio device.
    EHostAudio eAudio = HOST_AUDIO_NULL;
    // 0: no exit script.
    uint32_t uiExitAfterFrames = 0;
    // Empty: no content-delivery folder.
    std::string strBossDir;
    // The error viewer's automatic answer, when bErrEulaAnswer is set.
    bool bErrEulaAnswer = false;
    EErrEulaButton eErrEulaButton = ERREULA_BUTTON_RIGHT;
    uint32_t uiErrEulaFrames = kHostErrEulaDefaultFrames;
    // The menus' answers.
    SRunScript RunScript;
    // --input: the player's input script (empty: none); the program reads it before anything runs.
    std::string strInputScript;
    // The computer-only run.
    SHeadlessRun HeadlessRun;
    // The battle run.
    SHeadlessBattle HeadlessBattle;
    // --online-script: the online scenes' results, one word a line (empty: none, the scenes leave).
    std::string strOnlineScript;
    // --online-log: the online layer's transcript (empty: none).
    std::string strOnlineLog;
    // --online-name: the name the keyboard is answered with when a new player registers one.
    std::string strOnlineName = "QUOR1";
    // The base edition's save folder (empty: none) and title identifier (0: the program's default).
    std::string strBaseSaveRoot;
    uint64_t ullBaseTitleId = 0;
    // The local time's offset from UTC, in minutes.
    int32_t nUtcOffsetMinutes = 0;
};

// Whether the run goes on the stepped clock: --clock=stepped, or a headless run that did not ask for
// the real clock (two programs that meet online wait for each other in real time).
bool bHostSteppedClock(const SHostConfig& config);

// Answers the value of an environment variable, or null when it is unset.
using HostEnvLookup = const char* (*)(void* context, const char* name);

// The process environment (getenv), for the program's own call.
const char* pcHostEnvironment(void* context, const char* name);

// The usage line a bad option is followed by, and the list of every option with its value and meaning
// (one entry a line or more, the meanings from column 32).
std::string strHostUsage();
std::string strHostOptionList();

// Reads argv[1] .. argv[argc - 1] and the two environment variables. On success fills out and
// answers true. On bad input (an unknown or repeated option, a malformed value, run-script options
// that do not go together, a folder that is missing or not a folder) answers false with one line
// naming the value in error; out is then unspecified. --help (without a value) answers true with bHelp
// set and nothing else read.
bool bParseHostConfig(int argc, const char* const* argv, HostEnvLookup lookup, void* context, SHostConfig* out,
                      std::string* error);

}  // namespace plat

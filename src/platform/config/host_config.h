// The host configuration: read once at start from the command line and the environment, before
// anything is opened for writing.
//
// Options (each at most once; a value follows "=" or comes as the next argument):
//   --headless                  run without a window: the error viewer prints each message to
//                               standard error and answers it by itself (right@10 unless
//                               --erreula-answer says otherwise)
//   --content=DIR               the disc content folder (else $QUOR_CONTENT_DIR, else the sample
//                               content built with the program)
//   --save=DIR                  the save-data folder (else $QUOR_SAVE_DIR, else $XDG_DATA_HOME/quor,
//                               else ~/.local/share/quor, made on first use)
//   --account=N                 the account slot, 1 to 12 (default 1)
//   --clock=stepped|real        real time (default), or a clock that advances only by the program's
//                               own sleeps
//   --gpu=null|gl               the GPU stand-in's renderer: none (default; calls are only logged),
//                               or OpenGL ES through a surfaceless EGL display
//   --window                    show the game in a desktop window (TV and GamePad pictures), with the
//                               keyboard, game controllers and mouse as its controllers; renders
//                               with --gpu=gl (excludes --headless)
//   --exit-after-frames=N       ask the program to exit after N frames (N from 1)
//   --boss-dir=DIR              the folder the content-delivery data comes from
//   --erreula-answer=BUTTON[@FRAMES]
//                               the error viewer's automatic answer: right or left, pressed FRAMES
//                               frames after a message is displayed (default 10)
//   --base-save=DIR             the base edition's save-data folder, read only (else none: its files
//                               are missing)
//   --base-title=HEX            the base edition's title identifier, 16 hexadecimal digits, not zero
//                               (default: the program's own choice)
//   --utc-offset=+HH:MM         the local time's offset from UTC for file times, -12:00 to +14:00
//                               (default +00:00)
// The run script (the answers the title's menus take in place of a player; see run_script.h):
//   --new=SCENARIO              set up a new game of this scenario
//   --force=F                   the player's force of that game (default: the first existing force)
//   --seed=K                    the new game's seed, 0 to 4294967295 (default: the platform time)
//   --load=SLOT                 load this save slot (0 to 14)
//   --quit                      quit at the first menu
// --force and --seed go only with --new; --new, --load and --quit exclude each other. Whether the
// scenario, force or slot exists is known only once the content is read: the menu checks it.
// The computer-only run (see headless_run.h):
//   --months=N                  hand the game to the computer and play it to the end of month N
//                               (1 to 32768), writing its chronicle
//   --save-at=M --slot=K        after month M (1 to N) save the game to slot K (0 to 14)
//   --chronicle=PATH            the chronicle's file (default standard output); its folder must exist
// --save-at, --slot and --chronicle go only with --months; --save-at and --slot go together.
// Environment: QUOR_CONTENT_DIR, QUOR_SAVE_DIR (an empty value counts as unset); QUOR_DISPLAY=window
// opens the window as --window does (headless: none, the default; --headless beats it).
// A folder given by an option or the environment must exist and be a folder.
#pragma once
#include <cstdint>
#include <string>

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
    bool bHeadless = false;
    // The desktop window (it renders with the gl backend).
    bool bWindow = false;
    // Folders; empty: the file layer's default.
    std::string strContentRoot;
    std::string strSaveRoot;
    int32_t nAccountSlot = kHostAccountSlotMin;
    EHostClockMode eClock = HOST_CLOCK_REAL;
    EHostGpu eGpu = HOST_GPU_NULL;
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
    // The computer-only run.
    SHeadlessRun HeadlessRun;
    // The base edition's save folder (empty: none) and title identifier (0: the program's default).
    std::string strBaseSaveRoot;
    uint64_t ullBaseTitleId = 0;
    // The local time's offset from UTC, in minutes.
    int32_t nUtcOffsetMinutes = 0;
};

// Answers the value of an environment variable, or null when it is unset.
using HostEnvLookup = const char* (*)(void* context, const char* name);

// The process environment (getenv), for the program's own call.
const char* pcHostEnvironment(void* context, const char* name);

// Reads argv[1] .. argv[argc - 1] and the two environment variables. On success fills out and
// answers true. On bad input (an unknown or repeated option, a malformed value, run-script options
// that do not go together, a folder that is missing or not a folder) answers false with one line
// naming the value in error; out is then unspecified.
bool bParseHostConfig(int argc, const char* const* argv, HostEnvLookup lookup, void* context, SHostConfig* out,
                      std::string* error);

}  // namespace plat

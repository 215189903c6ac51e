// quor_net_probe's commands of the adapter's services (rankings and the data store): each makes one
// request (or two), waits for its event and prints what the adapter then holds, one line per entry:
//   rank-write CATEGORY SCORE [DATA]   a score (and DATA as the common data) -> "rank-write CODE"
//   rank-read own CATEGORY | range OFFSET LENGTH CATEGORY | user PID CATEGORY
//                                      -> "rank-read CODE", then "rank R pid P score S [data TEXT]" per
//                                         entry and "rank total N"
//   rank-common-write TEXT             -> "rank-common-write CODE"
//   rank-common-read                   the own common data -> "rank-common-read CODE", "rank common TEXT"
//   rank-delete CATEGORY|all|common    -> "rank-delete CODE"
//   store-write FILE                   -> "store-write CODE", "store id N size S sha256 HEX"
//   store-read ID                      its meta data, then its bytes -> "store-read CODE",
//                                         "store read N size S sha256 HEX"
//   store-delete ID                    -> "store-delete CODE"
//   store-search                       the readable objects -> "store-search CODE", then
//                                         "store object N owner P size S" per object
//   store-rate ID VALUE                rates slot 0 and reads the rating -> "store-rate CODE",
//                                         "store rating N slot 0 count C total T"
// The adapter's events themselves are printed by the probe's callback as "event nex KIND VALUE".
#pragma once

#include <cstdint>
#include <sstream>
#include <string>

#include "online/nex/nuro_nex_event.h"

namespace probe {

struct SServiceHooks {
    // One frame of the probe (the library's poll and the frame's sleep).
    void (*pfnFrame)();
    // Prints "COMMAND CODE" and counts a non-zero code as a failure.
    void (*pfnResult)(const char* command, int32_t code);
    void (*pfnPrint)(const std::string& line);
};

// Frames (the probe's frame, or a quick poll) until done() holds. Every wait of the probe is for
// something that comes: a request's event (the library's own time limits answer a request nobody
// replies to) or what the other probe does. The host's load only makes a wait longer; a hang is
// ended by the test's time limit of the probe's process.
template <typename Done>
void FramesUntil(void (*frame)(), Done done)
{
    while (!done()) {
        frame();
    }
}

// One poll of the library without the frame's sleep (a short yield instead), so an exchange that
// waits for each answer costs a round trip, not a frame.
void QuickFrame();

// The probe's callback tells every adapter event here.
void NoteEvent(NuroNexEvent event, int32_t value, const void* data);
// Waits for the event of the request just queued; its value, or the queue's refusal.
int32_t nAwaitEvent(int32_t queued, const SServiceHooks& hooks);

enum EServiceCommand : int32_t {
    SERVICE_NOT_MINE,
    SERVICE_DONE,
    // The command's words are wrong.
    SERVICE_BAD,
};
EServiceCommand eRunServiceCommand(const std::string& command, std::istringstream& words, const SServiceHooks& hooks);

}  // namespace probe

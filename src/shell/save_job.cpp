// A save-and-load job run to its end and judged by its success flag, bare or narrated.
#include "shell/save_job.h"

#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/narration.h"

bool bRunSaveLoadJob(CSaveLoad& service, E_SAVELOAD_MODE mode, int32_t slot, E_SAVELOAD_FLAG success,
                     SaveJobPollHook onPoll, void* context)
{
    // Refused while another job is in hand: that job is its owner's to end, so no release here.
    if (!service.Initialize(mode, slot)) {
        return false;
    }
    // The frames pumped may run the orderly end, which takes the service away with the job: the job
    // is then over, and not done.
    const auto bServiceLives = [&service] { return CSaveLoad::pGetInstance() == &service; };
    while (bServiceLives() && service.Update(1) != 0) {
        if (onPoll != nullptr) {
            onPoll(context);
        }
    }
    if (!bServiceLives()) {
        return false;
    }
    const bool bSucceeded = service.IsFlag(success);
    service.Release();
    return bSucceeded;
}

namespace {

// The narration stays while the job runs: shown for one frame without waiting for the player, over
// the veil.
constexpr int32_t kNoWait = 0;
constexpr int32_t kVeil = 1;

}  // namespace

CSaveJobNarration::CSaveJobNarration(bool quiet, uint32_t message) : m_bOpen(!quiet)
{
    if (m_bOpen) {
        CMesWin* window = pGetMesWin();
        window->Open(kStyle, nullptr);
        window->Narration(CreateMessage(CMsgArgs(message)), nullptr, kNoWait, 0, kVeil);
    }
}

void CSaveJobNarration::Close()
{
    if (m_bOpen) {
        pGetMesWin()->Close();
        m_bOpen = false;
    }
}

bool bRunNarratedSaveLoadJob(E_SAVELOAD_MODE mode, uint32_t message, E_SAVELOAD_FLAG success, bool quiet)
{
    CSaveLoad* service = CSaveLoad::pGetInstance();
    if (service == nullptr) {
        return false;
    }
    const CSaveJobNarration narration(quiet, message);
    return bRunSaveLoadJob(*service, mode, -1, success);
}

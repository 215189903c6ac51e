// A save-and-load job run to its end and judged by its success flag.
#include "shell/save_job.h"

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

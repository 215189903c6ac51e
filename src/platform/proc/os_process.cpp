// The HOME-button menu switch and the process calls that are recorded only.
#include "platform/proc/os_process.h"

#include <atomic>

namespace {

std::atomic<bool> s_bHomeMenuEnabled{true};
std::atomic<uint32_t> s_uiSavesDone{0};
std::atomic<uint32_t> s_uiBlockThreads{0};

}  // namespace

void OSEnableHomeButtonMenu(bool enable) { s_bHomeMenuEnabled.store(enable); }

bool OSIsHomeButtonMenuEnabled() { return s_bHomeMenuEnabled.load(); }

void OSSavesDone_ReadyToRelease() { ++s_uiSavesDone; }

void OSBlockThreadsOnExit() { ++s_uiBlockThreads; }

namespace plat {

SOsProcessJournal GetOsProcessJournal() { return SOsProcessJournal{s_uiSavesDone.load(), s_uiBlockThreads.load()}; }

void OsProcessReset()
{
    s_bHomeMenuEnabled.store(true);
    s_uiSavesDone.store(0);
    s_uiBlockThreads.store(0);
}

}  // namespace plat

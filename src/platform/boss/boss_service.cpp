// The host content-delivery service's state: started or not, and the task records with their read
// flags, taken from the store folder on first use and kept there after each change.
#include <map>
#include <string>

#include "platform/boss/boss_internal.h"
#include "platform/boss/boss_service.h"

namespace plat::bossi {

namespace {

bool g_bInitialized = false;
std::map<std::string, STaskState> g_tasks;

}  // namespace

bool bIsInitialized() { return g_bInitialized; }

STaskState& TaskState(const char* taskName)
{
    const auto found = g_tasks.find(taskName);
    if (found != g_tasks.end()) {
        return found->second;
    }
    STaskState& state = g_tasks[taskName];
    bLoadTaskRecord(taskName, &state);
    return state;
}

void SaveTaskState(const char* taskName) { bSaveTaskRecord(taskName, TaskState(taskName)); }

void ForgetTasks() { g_tasks.clear(); }

}  // namespace plat::bossi

namespace nn::boss {

nn::Result Initialize()
{
    const nn::Result fault = plat::bossi::EnterCall(plat::BOSS_CALL_INITIALIZE);
    if (fault.IsFailure()) {
        return fault;
    }
    plat::bossi::g_bInitialized = true;
    return kResultSuccess;
}

nn::Result Finalize()
{
    if (!plat::bossi::g_bInitialized) {
        return kResultNotInitialized;
    }
    plat::bossi::g_bInitialized = false;
    return kResultSuccess;
}

}  // namespace nn::boss

namespace plat {

void BossReset()
{
    bossi::g_bInitialized = false;
    bossi::ForgetTasks();
    bossi::ResetSource();
    bossi::ResetStore();
    bossi::ResetFaults();
}

}  // namespace plat

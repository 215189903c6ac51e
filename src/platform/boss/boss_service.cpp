// The host content-delivery service's state: started or not, the task records and the read flags.
#include <map>
#include <string>

#include "platform/boss/boss_internal.h"
#include "platform/boss/boss_service.h"

namespace plat::bossi {

namespace {

bool g_bInitialized = false;
std::map<std::string, STaskState> g_tasks;
std::map<std::string, bool> g_readFlags;  // "task/data name"

}  // namespace

bool bIsInitialized() { return g_bInitialized; }

STaskState& TaskState(const char* taskName) { return g_tasks[taskName]; }

bool& ReadFlag(const char* taskName, const char* dataName)
{
    return g_readFlags[std::string(taskName) + "/" + dataName];
}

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
    bossi::g_tasks.clear();
    bossi::g_readFlags.clear();
    bossi::ResetSource();
    bossi::ResetFaults();
}

}  // namespace plat

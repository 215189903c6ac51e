// Download settings and tasks of the host content-delivery service: registration, scheduling and the
// turn state of a task's run.
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/boss/boss_internal.h"
#include "platform/boss/boss_service.h"
#include "platform/kernel/os_time.h"

namespace nn::boss {

namespace {

constexpr size_t kServiceCodeLength = 16;
// How long a run takes on the platform clock.
constexpr int64_t kRunTicks = kTicksPerSecond * kRunMilliseconds / 1000;

bool bPrintable(const char* text, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c <= 32 || c >= 127) {
            return false;
        }
    }
    return true;
}

// Success, or why a call on the task cannot be made at all.
nn::Result Usable(bool bTaskInitialized)
{
    return plat::bossi::bIsInitialized() && bTaskInitialized ? kResultSuccess : kResultNotInitialized;
}

// The start of a call on a registered task: the call's injected fault, whether the task can be used
// at all, then whether it is registered. On success state is the task's record.
nn::Result EnterRegistered(plat::EBossCall call, bool bTaskInitialized, const char* taskName,
                           plat::bossi::STaskState*& state)
{
    nn::Result result = plat::bossi::EnterCall(call);
    if (result.IsSuccess()) {
        result = Usable(bTaskInitialized);
    }
    if (result.IsFailure()) {
        return result;
    }
    state = &plat::bossi::TaskState(taskName);
    return state->bRegistered ? kResultSuccess : kResultTaskNotRegistered;
}

// Ends a run under way: done when the task's folder holds a data file, failed when it holds none
// or cannot be read, dropped (back to waiting) when the source went away.
void FinishRun(const char* taskName, plat::bossi::STaskState& state)
{
    std::vector<plat::bossi::SDataFile> files;
    const plat::bossi::EListResult listed = plat::bossi::ListDataFiles(taskName, &files);
    if (listed == plat::bossi::LIST_NO_SOURCE) {
        state.uiTurnState = TASK_TURN_STATE_WAITING;
        return;
    }
    uint64_t total = 0;
    for (const plat::bossi::SDataFile& file : files) {
        total += file.ullSize;
    }
    state.ullContentLength = total;
    state.ullProcessedLength = files.empty() ? 0 : total;
    state.uiTurnState = files.empty() ? TASK_TURN_STATE_FAILED : TASK_TURN_STATE_DONE;
    state.bRunFromEarlier = false;
}

// Starts a run now when there is a source to run it from; else the task waits for one.
void BeginRun(plat::bossi::STaskState& state)
{
    state.bRunFromEarlier = false;
    if (plat::bossi::bHasSource()) {
        state.uiTurnState = TASK_TURN_STATE_RUNNING;
        state.llRunStart = OSGetTime();
    } else {
        state.uiTurnState = TASK_TURN_STATE_WAITING;
    }
}

// A fresh record for a task (un)registered: its read flags stay, as the service keeps them per file.
void ClearTask(plat::bossi::STaskState& state)
{
    std::set<std::string> readNames = std::move(state.readNames);
    state = plat::bossi::STaskState{};
    state.readNames = std::move(readNames);
}

}  // namespace

nn::Result NbdlTaskSetting::Initialize(const char* serviceCode, int64_t size, const char* directory)
{
    const nn::Result fault = plat::bossi::EnterCall(plat::BOSS_CALL_SETTING_INITIALIZE);
    if (fault.IsFailure()) {
        return fault;
    }
    if (!plat::bossi::bIsInitialized()) {
        return kResultNotInitialized;
    }
    if (serviceCode == nullptr || strnlen(serviceCode, kServiceCodeLength + 1) != kServiceCodeLength ||
        !bPrintable(serviceCode, kServiceCodeLength) || size <= 0 ||
        (directory != nullptr && !plat::bossi::bValidTaskName(directory))) {
        return kResultInvalidArgument;
    }
    std::memcpy(m_szServiceCode, serviceCode, kServiceCodeLength + 1);
    m_llSize = size;
    m_bInitialized = true;
    return kResultSuccess;
}

nn::Result Task::Initialize(const char* taskName, uint32_t)
{
    const nn::Result entered = plat::bossi::EnterNamedCall(plat::BOSS_CALL_TASK_INITIALIZE, taskName);
    if (entered.IsFailure()) {
        return entered;
    }
    std::memcpy(m_szName, taskName, std::strlen(taskName) + 1);
    m_bInitialized = true;
    return kResultSuccess;
}

void Task::Finalize()
{
    m_szName[0] = '\0';
    m_bInitialized = false;
}

bool Task::IsRegistered() const
{
    return Usable(m_bInitialized).IsSuccess() && plat::bossi::TaskState(m_szName).bRegistered;
}

nn::Result Task::Register(const NbdlTaskSetting& setting)
{
    nn::Result result = plat::bossi::EnterCall(plat::BOSS_CALL_REGISTER);
    if (result.IsSuccess()) {
        result = Usable(m_bInitialized);
    }
    if (result.IsFailure()) {
        return result;
    }
    if (!setting.IsInitialized()) {
        return kResultInvalidArgument;
    }
    plat::bossi::STaskState& state = plat::bossi::TaskState(m_szName);
    if (state.bRegistered) {
        return kResultTaskAlreadyRegistered;
    }
    ClearTask(state);
    state.bRegistered = true;
    state.uiTurnState = TASK_TURN_STATE_WAITING;
    plat::bossi::SaveTaskState(m_szName);
    return kResultSuccess;
}

nn::Result Task::Unregister()
{
    plat::bossi::STaskState* state = nullptr;
    const nn::Result result = EnterRegistered(plat::BOSS_CALL_UNREGISTER, m_bInitialized, m_szName, state);
    if (result.IsFailure()) {
        return result;
    }
    ClearTask(*state);
    plat::bossi::SaveTaskState(m_szName);
    return kResultSuccess;
}

nn::Result Task::StartScheduling(bool)
{
    plat::bossi::STaskState* state = nullptr;
    const nn::Result result = EnterRegistered(plat::BOSS_CALL_START_SCHEDULING, m_bInitialized, m_szName, state);
    if (result.IsFailure()) {
        return result;
    }
    state->bScheduled = true;
    BeginRun(*state);
    plat::bossi::SaveTaskState(m_szName);
    return kResultSuccess;
}

nn::Result Task::StopScheduling()
{
    plat::bossi::STaskState* state = nullptr;
    const nn::Result result = EnterRegistered(plat::BOSS_CALL_STOP_SCHEDULING, m_bInitialized, m_szName, state);
    if (result.IsFailure()) {
        return result;
    }
    state->bScheduled = false;
    if (state->uiTurnState == TASK_TURN_STATE_RUNNING) {
        state->uiTurnState = TASK_TURN_STATE_WAITING;
        state->bRunFromEarlier = false;
    }
    plat::bossi::SaveTaskState(m_szName);
    return kResultSuccess;
}

nn::Result Task::RestoreLifeTime()
{
    const nn::Result fault = plat::bossi::EnterCall(plat::BOSS_CALL_RESTORE_LIFE_TIME);
    return fault.IsFailure() ? fault : Usable(m_bInitialized);
}

uint32_t Task::GetTurnState()
{
    if (Usable(m_bInitialized).IsFailure()) {
        return TASK_TURN_STATE_NOT_REGISTERED;
    }
    plat::bossi::STaskState& state = plat::bossi::TaskState(m_szName);
    if (!state.bRegistered) {
        return TASK_TURN_STATE_NOT_REGISTERED;
    }
    if (!state.bScheduled) {
        return state.uiTurnState;
    }
    if (state.uiTurnState == TASK_TURN_STATE_WAITING && plat::bossi::bHasSource()) {
        BeginRun(state);
    } else if (state.uiTurnState == TASK_TURN_STATE_RUNNING &&
               (state.bRunFromEarlier || OSGetTime() - state.llRunStart >= kRunTicks)) {
        FinishRun(m_szName, state);
        plat::bossi::SaveTaskState(m_szName);
    }
    return state.uiTurnState;
}

uint64_t Task::GetContentLength() const
{
    return Usable(m_bInitialized).IsSuccess() ? plat::bossi::TaskState(m_szName).ullContentLength : 0;
}

uint64_t Task::GetProcessedLength() const
{
    return Usable(m_bInitialized).IsSuccess() ? plat::bossi::TaskState(m_szName).ullProcessedLength : 0;
}

}  // namespace nn::boss

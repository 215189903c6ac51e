// Call contexts and the scheduler's dispatch over the registered backend parts.
#include "platform/nex/nex_call_context.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/kernel/os_time.h"

namespace {

// The parts the dispatch runs. Registered and dispatched by the thread that owns NEX; the lock
// keeps a test's look from another thread whole.
std::mutex s_DispatchLock;
std::vector<plat::nex::IDispatchable*> s_Parts;

// The budget of one dispatch inside Wait.
constexpr uint32_t kWaitSliceMs = 100;

}  // namespace

namespace nn::nex {

bool CallContext::Wait()
{
    while (GetState() == CallInProgress) {
        const int64_t deadline = m_iDeadline.load(std::memory_order_acquire);
        if (deadline != 0 && OSGetTime() >= deadline && GetCancelRequest() == Available) {
            Cancel(CallFailure);
        }
        Scheduler::GetInstance()->Dispatch(kWaitSliceMs, 0);
    }
    return GetState() == CallSuccess;
}

bool CallContext::Cancel(State state)
{
    if (GetState() != CallInProgress) {
        return false;
    }
    m_uiCancel.store(state, std::memory_order_release);
    return true;
}

void CallContext::SetInProgress()
{
    m_uiCancel.store(Available, std::memory_order_release);
    m_uiOutcome.store(qResult::kSuccessCode, std::memory_order_release);
    m_uiState.store(CallInProgress, std::memory_order_release);
}

void CallContext::Complete(qResult outcome)
{
    m_uiOutcome.store(outcome.GetCode(), std::memory_order_release);
    const State cancel = GetCancelRequest();
    State state = outcome.IsSuccess() ? CallSuccess : CallFailure;
    if (cancel != Available && outcome.IsFailure()) {
        state = cancel;
    }
    m_uiState.store(state, std::memory_order_release);
}

Scheduler* Scheduler::GetInstance()
{
    static Scheduler s_Scheduler;
    return &s_Scheduler;
}

void Scheduler::Dispatch(uint32_t budgetMs, uint32_t /*flags*/)
{
    std::vector<plat::nex::IDispatchable*> parts;
    {
        std::lock_guard<std::mutex> lock(s_DispatchLock);
        parts = s_Parts;
    }
    for (plat::nex::IDispatchable* part : parts) {
        // A budget without a limit stays one for every part.
        const bool shared = parts.size() > 1 && budgetMs != kDispatchNoLimit;
        part->Dispatch(shared ? budgetMs / static_cast<uint32_t>(parts.size()) : budgetMs);
    }
}

}  // namespace nn::nex

namespace plat::nex {

void RegisterDispatchable(IDispatchable* part)
{
    std::lock_guard<std::mutex> lock(s_DispatchLock);
    if (std::find(s_Parts.begin(), s_Parts.end(), part) == s_Parts.end()) {
        s_Parts.push_back(part);
    }
}

void UnregisterDispatchable(IDispatchable* part)
{
    std::lock_guard<std::mutex> lock(s_DispatchLock);
    s_Parts.erase(std::remove(s_Parts.begin(), s_Parts.end(), part), s_Parts.end());
}

}  // namespace plat::nex

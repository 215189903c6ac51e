// The NEX library's asynchronous calls: a call is started with a call context, which is in progress
// until the call's outcome arrives; outcomes arrive only inside the scheduler's dispatch, on the
// thread that dispatches. A caller waits by dispatching (Wait does so without a time limit) and then
// reads the state and the outcome. The stand-in's backends register what they dispatch.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/nex/nex_result.h"

namespace nn::nex {

class CallContext {
public:
    enum State : uint32_t {
        Available = 0,
        CallInProgress = 1,
        CallSuccess = 2,
        CallFailure = 3,
        CallCancelled = 4,
    };

    CallContext() = default;
    CallContext(const CallContext&) = delete;
    CallContext& operator=(const CallContext&) = delete;

    State GetState() const { return static_cast<State>(m_uiState.load(std::memory_order_acquire)); }
    qResult GetOutcome() const { return qResult(m_uiOutcome.load(std::memory_order_acquire)); }
    // Dispatches the scheduler until the call is no longer in progress; true when it succeeded. A
    // call still in progress at its deadline is cancelled into a failure.
    bool Wait();
    // The OS time (ticks) by which the call must have ended when it is waited for; 0 for none. Set
    // before the call starts.
    void SetDeadline(int64_t ticks) { m_iDeadline.store(ticks, std::memory_order_release); }
    // Asks a call in progress to end in state; it ends at the next dispatch. False when no call is
    // in progress.
    bool Cancel(State state = CallCancelled);

    // For the backends: the call starts, or ends with its outcome (success or failure by its code).
    void SetInProgress();
    void Complete(qResult outcome);
    // The state a cancel asked for, Available while none was asked.
    State GetCancelRequest() const { return static_cast<State>(m_uiCancel.load(std::memory_order_acquire)); }

private:
    std::atomic<uint32_t> m_uiState{Available};
    std::atomic<uint32_t> m_uiOutcome{qResult::kSuccessCode};
    std::atomic<uint32_t> m_uiCancel{Available};
    std::atomic<int64_t> m_iDeadline{0};
};

class ProtocolCallContext : public CallContext {};

class Scheduler {
public:
    static Scheduler* GetInstance();
    // Lets the registered backends run for at most budgetMs milliseconds: they complete calls and
    // read what arrived. With kDispatchNoLimit they run what is ready without waiting for more.
    static constexpr uint32_t kDispatchNoLimit = 0xFFFFFFFFu;
    void Dispatch(uint32_t budgetMs, uint32_t flags);
};

}  // namespace nn::nex

namespace plat::nex {

// A backend part the scheduler's dispatch runs: it waits at most budgetMs for work and does it; with
// Scheduler::kDispatchNoLimit it does what is ready and does not wait.
class IDispatchable {
public:
    virtual void Dispatch(uint32_t budgetMs) = 0;

protected:
    ~IDispatchable() = default;
};

void RegisterDispatchable(IDispatchable* part);
void UnregisterDispatchable(IDispatchable* part);

}  // namespace plat::nex

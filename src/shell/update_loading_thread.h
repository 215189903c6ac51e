// The loading strip's drawing thread: redraws the strip every 100 ms from a thread of its own,
// skipping while the frame pump holds the drawing-busy flag, and ends on a break request or once the
// program's exit is under way. No flow of the program starts it.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/kernel/os_mutex.h"

namespace ovra {
class CCafeSimpleThread;
}

class UpdateLoadingThread {
public:
    static constexpr uint32_t kStackSize = 0x100000;
    static constexpr int32_t kCore = 2;
    static constexpr uint32_t kIntervalMs = 100;

    static constexpr int32_t kStateNotRunning = -1;
    static constexpr int32_t kStateIdle = 0;
    static constexpr int32_t kStateDrawing = 1;
    static constexpr int32_t kStateEnded = 2;

    UpdateLoadingThread();
    virtual ~UpdateLoadingThread();
    UpdateLoadingThread(const UpdateLoadingThread&) = delete;
    UpdateLoadingThread& operator=(const UpdateLoadingThread&) = delete;

    // Not started, no thread, no break request, state -1, no drawing yet.
    void init();
    // Starts the thread (it draws first 200 ms from now) and lets it run; state 0.
    void create();
    // Unless an exit of the program is requested: asks the thread to break, waits for it to end and
    // releases it. During an exit it does nothing; the thread then ends by itself.
    void destroy();
    // The same whether or not an exit is requested: the orderly end calls it so that no host thread
    // outlives the process's end. Nothing without a thread.
    void StopAndJoin();
    void SetBreak(int32_t value);
    int32_t IsBreak() const;
    bool is_end_thread() const { return m_nState.load() == kStateEnded; }

    // The thread's body; self is the UpdateLoadingThread.
    static int thread_proc(ovra::CCafeSimpleThread* thread, void* self);

    int32_t nGetState() const { return m_nState.load(); }
    bool isThread() const { return m_pThread != nullptr; }
    // Drawings made since create, and the clock (ms) of the first one (for tests).
    uint32_t uiGetDrawCount() const { return m_uiDrawCount.load(); }
    uint32_t uiGetFirstDrawTime() const { return m_uiFirstDrawTime.load(); }

private:
    std::atomic<uint8_t> m_byStarted;
    ovra::CCafeSimpleThread* m_pThread;
    int32_t m_nBreak;
    mutable plat::SMutex m_BreakMutex;
    std::atomic<int32_t> m_nState;
    std::atomic<uint32_t> m_uiLastDrawTime;
    std::atomic<uint32_t> m_uiDrawCount;
    std::atomic<uint32_t> m_uiFirstDrawTime;
};

// The one drawing-thread object, made on the first call.
UpdateLoadingThread* GetUpdateLoadingThread();

// A thread that a test holds on its way, seen by a wait on its progress (the stepped clock's settle, the
// save worker's): while installed, the clock's pace guard reads the hold's clock, which moves a second
// at each look while the thread is held and stands otherwise (however late the host runs the thread).
// Armed with steps, the held thread takes one step at each look until it has taken them all (each step
// wakes it: progress the wait sees); armed with -1 it is held, with no progress, until a wait reports
// that it gave up on it (or the test lets it go). What the waits report is kept.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

#include "platform/kernel/os_report.h"
#include "platform/kernel/os_time.h"

class CGuardedHold {
public:
    CGuardedHold()
    {
        s_pHold = this;
        plat::SteppedClockSetPaceGuardClock(&nGuardNowMs);
        plat::DebugOutputSetSink(&Note, this);
    }
    ~CGuardedHold()
    {
        plat::DebugOutputSetSink(nullptr, nullptr);
        plat::SteppedClockSetPaceGuardClock(nullptr);
        s_pHold = nullptr;
    }
    CGuardedHold(const CGuardedHold&) = delete;
    CGuardedHold& operator=(const CGuardedHold&) = delete;

    // The next hold: steps to take (-1: until let go); what was reported is forgotten.
    void Arm(int32_t steps)
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        m_nSteps = steps;
        m_nAllowed = m_nTaken = 0;
        m_bHolding = m_bLetGo = false;
        m_uiHolds = 0;
        m_strReported.clear();
    }
    // On the held thread: holds it as armed.
    void Hold()
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        ++m_uiHolds;
        m_bHolding = true;
        if (m_nSteps < 0) {
            m_Moved.wait(lock, [this] { return m_bLetGo || !m_strReported.empty(); });
        }
        while (m_nTaken < m_nSteps && !m_bLetGo) {
            m_Moved.wait(lock, [this] { return m_nAllowed > m_nTaken || m_bLetGo; });
            ++m_nTaken;
            m_Moved.notify_all();
        }
        m_bHolding = false;
    }
    // Ends the hold whatever it was armed with.
    void LetGo()
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        m_bLetGo = true;
        m_Moved.notify_all();
    }
    int32_t nTaken()
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        return m_nTaken;
    }
    uint32_t uiHolds()
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        return m_uiHolds;
    }
    std::string strReported()
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        return m_strReported;
    }

private:
    static int64_t nGuardNowMs()
    {
        CGuardedHold& h = *s_pHold;
        std::unique_lock<std::mutex> lock(h.m_Lock);
        if (!h.m_bHolding) {
            return h.m_llGuardMs;
        }
        if (h.m_nTaken < h.m_nSteps && !h.m_bLetGo) {
            ++h.m_nAllowed;
            h.m_Moved.notify_all();
            h.m_Moved.wait(lock, [&h] { return h.m_nTaken == h.m_nAllowed || h.m_bLetGo; });
        }
        return h.m_llGuardMs += 1000;
    }
    static void Note(void* context, const char* text)
    {
        CGuardedHold& h = *static_cast<CGuardedHold*>(context);
        const std::lock_guard<std::mutex> lock(h.m_Lock);
        h.m_strReported += text;
        h.m_Moved.notify_all();
    }

    static inline CGuardedHold* s_pHold = nullptr;
    std::mutex m_Lock;
    std::condition_variable m_Moved;
    int32_t m_nSteps = 0;
    int32_t m_nAllowed = 0;
    int32_t m_nTaken = 0;
    bool m_bHolding = false;
    bool m_bLetGo = false;
    uint32_t m_uiHolds = 0;
    int64_t m_llGuardMs = 0;
    std::string m_strReported;
};

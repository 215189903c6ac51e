// Waiting on another thread for as long as its work moves on: a progress word mixed from counts and a
// thread's processor-time clock, and a wait that gives up only after a limit of the pace guard's clock
// passes with the word unchanged.
#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <mutex>

#include "platform/kernel/os_time.h"

namespace plat {

// A word that changes whenever what is mixed into it changes (the mix is order-sensitive).
class CProgressWord {
public:
    void Mix(uint64_t value) { m_uiWord = (m_uiWord ^ value) * 1099511628211ull; }
    // The processor time a thread has used, read from its clock (nothing mixed when it cannot be read).
    void MixProcessorTime(clockid_t clock);
    uint64_t uiValue() const { return m_uiWord; }

private:
    uint64_t m_uiWord = 1469598103934665603ull;
};

// The calling thread's processor-time clock; false when the host gives none.
bool bThisThreadProcessorClock(clockid_t* pClock);

// Waits, with lock held between looks, until done() holds, looking at it first, then again when wake
// is notified and at least every lookAgain. progress() gives the waited-for work's word: the wait goes on while it changes
// and gives up, false, once limitMs of nPaceGuardNowMs() pass with it unchanged, with *pStalledMs (when
// given) set to how long it stood. done() and progress() are called with lock held.
template <typename Done, typename Progress>
bool bWaitWhileItMovesOn(std::unique_lock<std::mutex>& lock, std::condition_variable& wake,
                         std::chrono::microseconds lookAgain, int64_t limitMs, Done done, Progress progress,
                         int64_t* pStalledMs = nullptr)
{
    uint64_t moved = progress();
    int64_t lastMoved = nPaceGuardNowMs();
    while (!wake.wait_for(lock, lookAgain, done)) {
        const int64_t now = nPaceGuardNowMs();
        if (const uint64_t word = progress(); word != moved) {
            moved = word;
            lastMoved = now;
        } else if (now - lastMoved >= limitMs) {
            if (pStalledMs != nullptr) {
                *pStalledMs = now - lastMoved;
            }
            return false;
        }
    }
    return true;
}

}  // namespace plat

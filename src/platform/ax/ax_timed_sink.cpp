// The timed null sink's thread: the frames due by the platform clock rendered at each look, a thread
// held up for long dropping what it missed beyond a tenth of a second (as a device underruns).
#include "platform/ax/ax_timed_sink.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/ax/ax.h"
#include "platform/ax/ax_sink.h"
#include "platform/kernel/os_time.h"

namespace plat {

namespace {

// One frame's time on the platform clock (96 samples at 32,000 Hz: 3 ms, a whole number of ticks).
constexpr int64_t kFrameTicks = kTicksPerSecond * kAxFrameSamples / kAxSampleRate;
static_assert(kTicksPerSecond * kAxFrameSamples % kAxSampleRate == 0);
// The most frames one look renders; a longer delay is dropped.
constexpr int64_t kMaxCatchUpFrames = 34;
// How often the thread looks at the clock (real time: the thread does not sleep on the platform's
// clock, which a stepped clock would move).
constexpr std::chrono::milliseconds kLookEvery{1};

struct STimedSink {
    std::mutex lock;
    std::condition_variable wake;
    bool bStop = false;
    std::thread thread;
};

// Never destroyed: a program that exits without closing it leaves the thread waiting on the wake.
STimedSink& Sink()
{
    static STimedSink* const s_pSink = new STimedSink;
    return *s_pSink;
}

// due: when the first frame is due, a frame after the open.
void Run(int64_t due)
{
    STimedSink& s = Sink();
    std::unique_lock<std::mutex> hold(s.lock);
    while (!s.bStop) {
        const int64_t now = OSGetTime();
        if (now < due) {
            s.wake.wait_for(hold, kLookEvery);
            continue;
        }
        int64_t frames = (now - due) / kFrameTicks + 1;
        if (frames > kMaxCatchUpFrames) {
            frames = kMaxCatchUpFrames;
            due = now + kFrameTicks;
        } else {
            due += frames * kFrameTicks;
        }
        hold.unlock();
        AxRenderFrames(static_cast<uint32_t>(frames));
        hold.lock();
    }
}

}  // namespace

bool bAxTimedSinkOpen()
{
    STimedSink& s = Sink();
    if (s.thread.joinable()) {
        return true;
    }
    s.bStop = false;
    AxSetPulled(true);
    s.thread = std::thread(&Run, OSGetTime() + kFrameTicks);
    return true;
}

void AxTimedSinkClose()
{
    STimedSink& s = Sink();
    if (!s.thread.joinable()) {
        return;
    }
    {
        const std::lock_guard<std::mutex> hold(s.lock);
        s.bStop = true;
    }
    s.wake.notify_all();
    s.thread.join();
    AxSetPulled(false);
}

}  // namespace plat

// The music stream thread: opens a music file's stream set, or gives one back, on a short-lived thread
// of its own (one job at a time: made for each job and joined by the job's clean-up) while the main
// thread keeps the error viewer, the pads, the HOME button and the display alive, polling the job's
// finished flag; with nothing to keep alive (no pass, or a pass that presented no frame), the main
// thread sleeps until the flag is raised, between passes at most a millisecond at a time (first
// looking at the flag for a while, since a job takes tens of microseconds and a sleep and wake-up
// as long again). While nobody watches or hears the game (the shell's hook says so) a job is worked
// on the calling thread instead, with the same result and nothing left to wait for or join. On the
// program's stepped clock the job's thread is one of the threads the clock's owner paces: the owner
// waits for the job itself and presents nothing meanwhile, so that the frames and the clock do not
// hang on how soon the host ran the thread.
#include "core/fs/input_stream.h"
#include "platform/kernel/os_event_spin.h"
#include "platform/kernel/os_thread.h"
#include "platform/kernel/os_time.h"
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"
#include "sound/sound_bgm_manager.h"
#include "sound/sound_manager_object.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace {

constexpr uint32_t kHeaderBytes = 28;

plat::SThread s_thread{};
bool s_bThread = false;
alignas(16) unsigned char s_aStack[64 * 1024];
uint8_t s_aHeader[kHeaderBytes];
const char* s_pszName = nullptr;
ovra::CCafeSoundStreamset* s_pResult = nullptr;
std::atomic<int32_t> s_nFinished{0};
// The flag is raised under the lock, so that a waiter that has looked at it and not yet slept still
// hears the wake.
std::mutex s_finishLock;
std::condition_variable s_finishWake;
// The longest sleep between two passes of the wait: the error viewer, the pads and the HOME button
// still run now and then while nothing is presented.
constexpr std::chrono::milliseconds kPassSleepBound{1};
// How long the main thread looks at the flag before its first sleep, while the thread works a job.
constexpr int64_t kFinishSpinNs = 300000;
plat::CAwakeMark s_threadMark;  // set from a job's start until its thread has worked it
// The entry of the job its thread works, and whether a job's thread is at work (from its making until
// its result is in): what the clock's owner waits for.
int (*s_pfnEntry)(int, void*) = nullptr;
std::atomic<uint32_t> s_uiJobOnThread{0};

// The thread's result is in s_pResult: the flag is raised and a waiter woken; the thread's work is
// done.
void Finish()
{
    {
        const std::lock_guard<std::mutex> hold(s_finishLock);
        s_nFinished.store(1);
        s_uiJobOnThread.store(0);
    }
    s_finishWake.notify_all();
    s_threadMark.Set(false);
    // The owner may be waiting for the job among its paced threads.
    plat::SteppedClockNoteChange();
}

// The job's thread: paced on the program's stepped clock, then the job.
int JobThreadEntry(int argument, void* context)
{
    plat::SteppedClockPaceThisThread(true);
    return s_pfnEntry(argument, context);
}

// The paced threads the music's jobs give the clock's owner: the job's thread while it works.
uint32_t uiJobThreadsLive(void*) { return s_uiJobOnThread.load(); }
uint32_t uiJobProgress(void*) { return static_cast<uint32_t>(s_nFinished.load()); }

// Sleeps until the flag is raised; bounded, at most kPassSleepBound (real time, also on a stepped
// clock).
bool bFinished() { return s_nFinished.load() > 0; }

void SleepUntilFinished(bool bounded)
{
    if (plat::bSpinUntil([](void*) { return bFinished(); }, nullptr, s_threadMark, kFinishSpinNs, 0)) {
        return;
    }
    std::unique_lock<std::mutex> hold(s_finishLock);
    if (bounded) {
        s_finishWake.wait_for(hold, kPassSleepBound, bFinished);
    } else {
        s_finishWake.wait(hold, bFinished);
    }
}

// The thread of the job, while it has not been joined.
void JoinThread()
{
    if (!s_bThread) {
        return;
    }
    plat::bThreadJoin(&s_thread, nullptr);
    plat::ThreadDestroy(&s_thread);
    s_thread = plat::SThread{};
    s_bThread = false;
}

// Makes and starts the job's thread (a thread of an earlier job not yet joined is joined first); the
// job's flag is raised at once when no thread can be made. A job the shell lets run here is worked at
// once, its flag raised on return.
void StartThread(int (*entry)(int, void*))
{
    JoinThread();
    if (g_SoundHooks.pfnStreamJobOnCaller != nullptr && g_SoundHooks.pfnStreamJobOnCaller()) {
        entry(0, nullptr);
        return;
    }
    s_threadMark.Set(true);
    s_pfnEntry = entry;
    s_uiJobOnThread.store(1);
    plat::SteppedClockSetPaceHook(&uiJobThreadsLive, nullptr, &uiJobProgress);
    s_bThread = plat::bThreadCreate(&s_thread, &JobThreadEntry, 0, nullptr, s_aStack + sizeof(s_aStack),
                                    sizeof(s_aStack), 16, 2u);
    if (!s_bThread) {
        Finish();
        return;
    }
    // The name the clock's report gives a job's thread that never comes.
    plat::ThreadSetName(&s_thread, "music job");
    plat::ThreadResume(&s_thread);
}

}  // namespace

bool bSoundModeOn() { return g_SoundHooks.pfnSoundMode == nullptr || g_SoundHooks.pfnSoundMode() != 0; }

void SetUpStreamOpenThread(const ovra::S_G1L_HEADER* header, const char* name)
{
    std::memcpy(s_aHeader, header, kHeaderBytes);
    s_pszName = name;
    s_pResult = nullptr;
    s_nFinished.store(0);
    StartThread(&StreamOpenFunc);
}

int StreamOpenFunc(int, void*)
{
    ovra::CByteArrayInputStream stream;
    const uint32_t size = static_cast<uint32_t>(s_aHeader[8]) << 24 | static_cast<uint32_t>(s_aHeader[9]) << 16
                          | static_cast<uint32_t>(s_aHeader[10]) << 8 | s_aHeader[11];
    ovra::CCafeSoundStreamset* result = nullptr;
    if (stream.Open(s_aHeader, 0, size > kHeaderBytes ? kHeaderBytes : size)) {
        if (ovra::CSoundDevice* device = ovra::CSoundDevice::pGetSoundDevice()) {
            result = device->CreateSoundStreamset(&stream, s_pszName, nullptr, nullptr);
        }
        stream.Close();
    }
    s_pResult = result;
    Finish();
    return 0;
}

void SetUpStreamCloseThread(ovra::CCafeSoundStreamset* set)
{
    s_pResult = set;
    s_nFinished.store(0);
    StartThread(&StreamCloseFunc);
}

int StreamCloseFunc(int, void*)
{
    if (s_pResult != nullptr) {
        ovra::SoundRelease(s_pResult);
        s_pResult = nullptr;
    }
    Finish();
    return 0;
}

ovra::CCafeSoundStreamset* pWaitStreamOpenCloseThread()
{
    while (!bFinished()) {
        // The owner of the program's stepped clock waits for the job's thread as for every paced
        // thread: until it has finished, however long the host takes to run it.
        if (plat::bSteppedClockSettlePaced()) {
            continue;
        }
        const bool pass = g_SoundHooks.pfnStreamWaitPass != nullptr;
        if (!pass || !g_SoundHooks.pfnStreamWaitPass()) {
            SleepUntilFinished(pass);
        }
    }
    return s_pResult;
}

bool IsStreamOpenCloseThreadFinish() { return bFinished(); }

void CleanUpStreamOpenThread() { JoinThread(); }

void CleanUpStreamCloseThread() { JoinThread(); }

void EndStreamOpenCloseThread() { JoinThread(); }

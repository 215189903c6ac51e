// Fault injection of the host content-delivery service for tests: failing calls of a kind, call
// counts and the count of open data files.
#include "platform/boss/boss_internal.h"
#include "platform/boss/boss_service.h"

namespace plat {

namespace {

constexpr int32_t kMaxFaults = 16;

struct SFault {
    bool bActive;
    EBossCall eCall;
    int32_t nLeft;       // calls still to pass before it fires (1 = the next)
    int32_t nTimes;      // calls it fails once firing; negative: every one
    nn::Result result;
};

SFault g_faults[kMaxFaults];
uint32_t g_counts[BOSS_CALL_COUNT];
int32_t g_nOpenData = 0;

bool bValidCall(EBossCall call) { return call >= 0 && call < BOSS_CALL_COUNT; }

}  // namespace

void BossFaultFailCall(EBossCall call, int32_t nth, nn::Result result, int32_t times)
{
    if (!bValidCall(call) || nth < 1 || times == 0) {
        return;
    }
    for (SFault& fault : g_faults) {
        if (!fault.bActive) {
            fault = SFault{true, call, nth, times, result};
            return;
        }
    }
}

void BossFaultClear()
{
    for (SFault& fault : g_faults) {
        fault = SFault{};
    }
}

uint32_t uiBossGetCallCount(EBossCall call) { return bValidCall(call) ? g_counts[call] : 0; }

void BossResetCallCounts()
{
    for (uint32_t& count : g_counts) {
        count = 0;
    }
}

int32_t nBossGetOpenDataCount() { return g_nOpenData; }

namespace bossi {

nn::Result EnterCall(EBossCall call)
{
    ++g_counts[call];
    nn::Result injected = nn::boss::kResultSuccess;
    for (SFault& fault : g_faults) {
        if (!fault.bActive || fault.eCall != call) {
            continue;
        }
        if (fault.nLeft > 1) {
            --fault.nLeft;
            continue;
        }
        if (injected.IsSuccess()) {
            injected = fault.result;
            if (fault.nTimes > 0 && --fault.nTimes == 0) {
                fault.bActive = false;
            }
        }
    }
    return injected;
}

void NoteDataOpened() { ++g_nOpenData; }

void NoteDataClosed() { --g_nOpenData; }

void ResetFaults()
{
    BossFaultClear();
    BossResetCallCounts();
}

nn::Result EnterNamedCall(EBossCall call, const char* taskName)
{
    const nn::Result fault = EnterCall(call);
    if (fault.IsFailure()) {
        return fault;
    }
    if (!bIsInitialized()) {
        return nn::boss::kResultNotInitialized;
    }
    return bValidTaskName(taskName) ? nn::boss::kResultSuccess : nn::boss::kResultInvalidArgument;
}

}  // namespace bossi

}  // namespace plat

// The per-frame callback list: a fixed list run once a frame, entries removed when they ask.
#include "ui/framework/callback_manager.h"

#include "gamedata/stand_in_journal.h"

namespace {

constexpr uint32_t kCallbackMax = 32;

struct SEntry {
    QuorFrameCallback pCallback;
    void* pContext;
};

bool s_bStarted = false;
SEntry s_aEntry[kCallbackMax];
uint32_t s_uiCallbackCount = 0;

int32_t nFind(QuorFrameCallback callback, void* context) {
    for (uint32_t i = 0; i < s_uiCallbackCount; ++i) {
        if (s_aEntry[i].pCallback == callback && s_aEntry[i].pContext == context) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void RemoveAt(uint32_t index) {
    for (uint32_t j = index + 1; j < s_uiCallbackCount; ++j) {
        s_aEntry[j - 1] = s_aEntry[j];
    }
    --s_uiCallbackCount;
}

}  // namespace

void InitCallbackManager() {
    g_StandInJournal.Record("InitCallbackManager");
    s_bStarted = true;
    s_uiCallbackCount = 0;
}

void UpdateCallbackManager() {
    if (!s_bStarted) {
        return;
    }
    // Runs the entries listed when the frame began; an entry a callback removes is skipped, one it
    // adds waits for the next frame.
    SEntry run[kCallbackMax];
    const uint32_t count = s_uiCallbackCount;
    for (uint32_t i = 0; i < count; ++i) {
        run[i] = s_aEntry[i];
    }
    for (uint32_t i = 0; i < count; ++i) {
        if (nFind(run[i].pCallback, run[i].pContext) < 0) {
            continue;
        }
        if (!run[i].pCallback(run[i].pContext)) {
            const int32_t index = nFind(run[i].pCallback, run[i].pContext);
            if (index >= 0) {
                RemoveAt(static_cast<uint32_t>(index));
            }
        }
    }
}

void TermCallbackManager() {
    g_StandInJournal.Record("TermCallbackManager");
    s_bStarted = false;
    s_uiCallbackCount = 0;
}

bool bAddFrameCallback(QuorFrameCallback callback, void* context) {
    if (!s_bStarted || callback == nullptr || s_uiCallbackCount >= kCallbackMax || nFind(callback, context) >= 0) {
        return false;
    }
    s_aEntry[s_uiCallbackCount++] = SEntry{callback, context};
    return true;
}

bool bRemoveFrameCallback(QuorFrameCallback callback, void* context) {
    const int32_t index = nFind(callback, context);
    if (index < 0) {
        return false;
    }
    RemoveAt(static_cast<uint32_t>(index));
    return true;
}

uint32_t uiGetFrameCallbackCount() { return s_uiCallbackCount; }

// The modal input wait: the class-wide words, their stack and the wait's frame loop.
#include "ui/widgets/inp_event.h"

#include <cstdio>
#include <new>

#include "core/file/err_log_file.h"
#include "shell/frame_pump.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"

int32_t CInpEvent::s_dwValue = CInpEvent::kNoValue;
int32_t CInpEvent::s_bCancel = 0;
int32_t CInpEvent::s_nDepth = 0;
int32_t CInpEvent::s_abCancelStack[CInpEvent::kStackMax] = {};
int32_t CInpEvent::s_adwValueStack[CInpEvent::kStackMax] = {};

CInpEvent g_InpEvent;

namespace {

// The pairs of waits nested deeper than the two arrays hold: cancel word and value side by side,
// index 0 the pair of depth kStackMax. Given back once the depth is within the arrays again.
struct SDeepPairs {
    int32_t* pnPairs = nullptr;
    int32_t nCapacity = 0;  // pairs
    // Pushes beyond the block that could not be kept (no memory): their pops restore nothing.
    int32_t nLost = 0;
};
SDeepPairs s_Deep;

CInpEvent::PFN_FRAME s_pfnFrame = &DefaultRenderScene;

// Room for deep pair index; false when the block cannot grow.
bool bReserveDeep(int32_t index)
{
    if (index < s_Deep.nCapacity) {
        return true;
    }
    const int32_t capacity = s_Deep.nCapacity == 0 ? CInpEvent::kStackMax : s_Deep.nCapacity * 2;
    int32_t* grown = new (std::nothrow) int32_t[static_cast<size_t>(capacity) * 2];
    if (grown == nullptr) {
        return false;
    }
    for (int32_t i = 0; i < s_Deep.nCapacity * 2; ++i) {
        grown[i] = s_Deep.pnPairs[i];
    }
    delete[] s_Deep.pnPairs;
    s_Deep.pnPairs = grown;
    s_Deep.nCapacity = capacity;
    return true;
}

void ReleaseDeep()
{
    delete[] s_Deep.pnPairs;
    s_Deep = SDeepPairs{};
}

void SetIgnoreMessage()
{
    if (CWindowSystem* windows = g_SystemManager.pGetWindowSystem(); windows != nullptr) {
        windows->EnableIgnoreMessage(1);
    }
}

}  // namespace

CInpEvent::CInpEvent()
{
    s_dwValue = kNoValue;
    s_nDepth = 0;
    s_bCancel = 0;
    for (int32_t i = 0; i < kStackMax; ++i) {
        s_abCancelStack[i] = 0;
        s_adwValueStack[i] = kNoValue;
    }
}

void CInpEvent::PushValue()
{
    if (s_nDepth < kStackMax) {
        s_abCancelStack[s_nDepth] = s_bCancel;
        s_adwValueStack[s_nDepth] = s_dwValue;
        ++s_nDepth;
        return;
    }
    // A wait nested deeper than the arrays: its enclosing pair is kept all the same.
    const int32_t deep = s_nDepth - kStackMax;
    char line[64];
    std::snprintf(line, sizeof(line), "input wait nested %d deep\n", static_cast<int>(s_nDepth + 1));
    g_ErrLogFile.Write(line);
    if (s_Deep.nLost > 0 || !bReserveDeep(deep)) {
        g_ErrLogFile.Write("input wait: no memory for the enclosing wait's words\n");
        ++s_Deep.nLost;
        return;
    }
    s_Deep.pnPairs[deep * 2] = s_bCancel;
    s_Deep.pnPairs[deep * 2 + 1] = s_dwValue;
    ++s_nDepth;
}

void CInpEvent::PopValue()
{
    if (s_Deep.nLost > 0) {
        --s_Deep.nLost;
        return;
    }
    if (s_nDepth <= 0) {
        return;
    }
    --s_nDepth;
    if (s_nDepth < kStackMax) {
        s_bCancel = s_abCancelStack[s_nDepth];
        s_dwValue = s_adwValueStack[s_nDepth];
        if (s_nDepth == kStackMax - 1 && s_Deep.pnPairs != nullptr) {
            ReleaseDeep();
        }
        return;
    }
    const int32_t deep = s_nDepth - kStackMax;
    s_bCancel = s_Deep.pnPairs[deep * 2];
    s_dwValue = s_Deep.pnPairs[deep * 2 + 1];
}

int32_t CInpEvent::dwInpEvent(int32_t /*unused*/)
{
    SetIgnoreMessage();
    PushValue();
    s_bCancel = 0;
    s_dwValue = kNoValue;
    int32_t result = kNoValue;
    for (;;) {
        if (s_pfnFrame() != 0) {
            break;
        }
        if (s_bCancel != 0 || s_dwValue != kNoValue) {
            result = s_dwValue;
            break;
        }
    }
    PopValue();
    SetIgnoreMessage();
    return result;
}

int32_t CInpEvent::nRunFrame() { return s_pfnFrame(); }

void CInpEvent::SetFrame(PFN_FRAME frame) { s_pfnFrame = frame != nullptr ? frame : &DefaultRenderScene; }

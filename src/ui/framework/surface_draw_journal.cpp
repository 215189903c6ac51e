// The record of the drawing least forms' calls.
#include "ui/framework/surface_draw_journal.h"

namespace {

constexpr uint32_t kKept = 256;

SDrawCall s_aCall[kKept];
uint32_t s_uiCount = 0;

}  // namespace

void RecordDrawCall(const SDrawCall& call) {
    if (s_uiCount < kKept) {
        s_aCall[s_uiCount] = call;
    }
    ++s_uiCount;
}

uint32_t uiGetDrawCallCount() { return s_uiCount; }

const SDrawCall* pGetDrawCall(uint32_t i) { return i < s_uiCount && i < kKept ? &s_aCall[i] : nullptr; }

void ClearDrawCalls() { s_uiCount = 0; }

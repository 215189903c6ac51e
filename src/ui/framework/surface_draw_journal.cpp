// The record of the drawing calls asked for.
#include "ui/framework/surface_draw_journal.h"

namespace {

constexpr uint32_t kKept = 1024;

SDrawCall s_aCall[kKept];
uint32_t s_uiDrawCallCount = 0;

}  // namespace

void RecordDrawCall(const SDrawCall& call) {
    if (s_uiDrawCallCount < kKept) {
        s_aCall[s_uiDrawCallCount] = call;
    }
    ++s_uiDrawCallCount;
}

void RecordSurfaceDraw(const void* target, const CQuorSurface::SDrawParameter& param)
{
    if (s_uiDrawCallCount < kKept) {
        SDrawCall& call = s_aCall[s_uiDrawCallCount];
        call = SDrawCall{};
        call.eCall = EDrawCall::DRAW;
        call.pTarget = target;
        call.param = param;
    }
    ++s_uiDrawCallCount;
}

uint32_t uiGetDrawCallCount() { return s_uiDrawCallCount; }

const SDrawCall* pGetDrawCall(uint32_t i) { return i < s_uiDrawCallCount && i < kKept ? &s_aCall[i] : nullptr; }

void ClearDrawCalls() { s_uiDrawCallCount = 0; }

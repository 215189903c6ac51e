// The record of the drawing calls asked for.
#include "ui/framework/surface_draw_journal.h"

namespace {

constexpr uint32_t kKept = 1024;

SDrawCall s_aCall[kKept];
uint32_t s_uiDrawCallCount = 0;

}  // namespace

namespace {

// The slot of the next call recorded, or null past the kept ones; the count goes on either way.
SDrawCall* pNextCall()
{
    SDrawCall* slot = s_uiDrawCallCount < kKept ? &s_aCall[s_uiDrawCallCount] : nullptr;
    ++s_uiDrawCallCount;
    return slot;
}

}  // namespace

void RecordDrawCall(const SDrawCall& call) {
    if (SDrawCall* slot = pNextCall()) {
        *slot = call;
    }
}

void RecordSurfaceDraw(const void* target, const CQuorSurface::SDrawParameter& param)
{
    if (SDrawCall* call = pNextCall()) {
        *call = SDrawCall{};
        call->eCall = EDrawCall::DRAW;
        call->pTarget = target;
        call->param = param;
    }
}

uint32_t uiGetDrawCallCount() { return s_uiDrawCallCount; }

const SDrawCall* pGetDrawCall(uint32_t i) { return i < s_uiDrawCallCount && i < kKept ? &s_aCall[i] : nullptr; }

void ClearDrawCalls() { s_uiDrawCallCount = 0; }

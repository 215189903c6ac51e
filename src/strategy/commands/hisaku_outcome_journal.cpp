// The secret plans' outcome record: a fixed table of the first outcomes since the last clear.
#include "strategy/commands/hisaku_outcome_journal.h"

namespace hisaku_outcome_journal {

namespace {

constexpr uint32_t kKept = 256;
SHisakuOutcome s_aOutcome[kKept];
uint32_t s_uiCount = 0;

}  // namespace

void Add(const SHisakuOutcome& outcome) {
    if (s_uiCount < kKept) {
        s_aOutcome[s_uiCount] = outcome;
    }
    if (s_uiCount != UINT32_MAX) {
        ++s_uiCount;
    }
}

uint32_t uiGetCount() { return s_uiCount; }

const SHisakuOutcome* pGet(uint32_t i) { return i < s_uiCount && i < kKept ? &s_aOutcome[i] : nullptr; }

void Clear() { s_uiCount = 0; }

}  // namespace hisaku_outcome_journal

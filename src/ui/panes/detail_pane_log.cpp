// The panes' log: what each pane showed when it closed, kept for transcripts.
#include <cstdio>

#include "ui/panes/detail_panes.h"

namespace detail_pane_log {

namespace {
constexpr uint32_t kKept = 64;
SEntry s_aEntry[kKept];
uint32_t s_uiCount = 0;
}  // namespace

void Record(const char* kind, int32_t row, uint32_t tab, int32_t narrowDown, int32_t cancelled)
{
    if (s_uiCount < kKept) {
        s_aEntry[s_uiCount] = SEntry{kind, row, tab, narrowDown, cancelled};
    }
    ++s_uiCount;
}

const SEntry* pGetEntry(uint32_t i) { return i < s_uiCount && i < kKept ? &s_aEntry[i] : nullptr; }

void Format(const SEntry& entry, char* out, uint32_t size)
{
    std::snprintf(out, size, "pane %s: row %d, tab %u, narrow %d, cancelled %d", entry.pszKind, entry.nRow,
                  entry.uiTab, entry.nNarrowDown, entry.nCancelled);
}

void Clear() { s_uiCount = 0; }

}  // namespace detail_pane_log

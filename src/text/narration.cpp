// The narration entry functions over the global message window, and their journal.
#include "text/narration.h"

#include <cstring>

#include "core/lowlib/geometry.h"
#include "core/lowlib/sjis_string.h"
#include "text/mes_win_entry.h"

namespace narration_cpp {

// Runs each narration on the window that mes_win_entry::Run supplies, then notes the call in a
// fixed array. Record comes after the window call because it reads the last transcript entry. The
// counter runs on when the array is full, so uiGetNarrationCount can exceed the number of calls
// pGetNarrationCall can return.
constexpr uint32_t kKeptNarrationCalls = 64;

uint32_t s_uiNarrationCount = 0;
SNarrationCall s_aNarrationCall[kKeptNarrationCalls];

void Record(const char* text, const CNPOINT* position, int32_t wait, uint32_t ms)
{
    const uint32_t index = s_uiNarrationCount++;
    // The 65th call gets index 64: it is counted but not kept.
    if (index >= kKeptNarrationCalls) {
        return;
    }
    SNarrationCall& call = s_aNarrationCall[index];
    // ClearNarrationJournal resets only the counter, so an entry may still hold an older call.
    // Fields not set below, such as the position when none is given, must read as zero.
    std::memset(&call, 0, sizeof(call));
    szStrNCpy(call.szText, text != nullptr ? text : "", SNarrationCall::kNarrationTextMax);
    if (const SMesTranscriptEntry* entry = mes_win_entry::pLastEntry(); entry != nullptr) {
        call.message = entry->message;
    }
    call.bHasPosition = position != nullptr;
    if (position != nullptr) {
        call.nX = position->x;
        call.nY = position->y;
    }
    call.nMode = wait;
    call.uiOption = ms;
}

}  // namespace narration_cpp

void Narration(const char* text, const CNPOINT* position, int32_t wait, uint32_t ms)
{
    mes_win_entry::Run([&](CMesWin& window) { window.Narration(text, position, wait, ms, 1); });
    narration_cpp::Record(text, position, wait, ms);
}

int32_t dwNarration(const CMenuData& menu, const char* text, const CNPOINT* position)
{
    const int32_t result =
        mes_win_entry::Run([&](CMesWin& window) { return window.dwNarration(menu, text, position); });
    narration_cpp::Record(text, position, 1, 0);
    return result;
}

void MessageWindow(const char* text, const CREGION& region)
{
    mes_win_entry::Run([&](CMesWin& window) { window.MessageWindow(text, region); });
    // The journal has no region, so only its x and y are kept, as a position.
    const CNPOINT position(region.x, region.y);
    narration_cpp::Record(text, &position, 1, 0);
}

uint32_t uiGetNarrationCount() { return narration_cpp::s_uiNarrationCount; }

const SNarrationCall* pGetNarrationCall(uint32_t i)
{
    using namespace narration_cpp;
    // Both limits matter: entries past the count may be stale.
    return i < s_uiNarrationCount && i < kKeptNarrationCalls ? &s_aNarrationCall[i] : nullptr;
}

void ClearNarrationJournal() { narration_cpp::s_uiNarrationCount = 0; }

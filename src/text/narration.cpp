// The narration window's entry, recording each call (and its transcript entry) until the message
// window exists.
#include "text/narration.h"

#include <cstring>

#include "core/lowlib/geometry.h"
#include "text/mes_transcript.h"

namespace {

constexpr uint32_t kKeptNarrationCalls = 64;

uint32_t s_uiNarrationCount = 0;
SNarrationCall s_aNarrationCall[kKeptNarrationCalls];

}  // namespace

void Narration(const char* text, const CNPOINT* position, int32_t mode, uint32_t option)
{
    const SMesTranscriptEntry* entry = mes_transcript::pAdd(MES_KIND_NARRATION, -1, text);
    const uint32_t index = s_uiNarrationCount++;
    if (index >= kKeptNarrationCalls) {
        return;
    }
    SNarrationCall& call = s_aNarrationCall[index];
    std::memset(&call, 0, sizeof(call));
    if (text != nullptr) {
        const size_t length = strnlen(text, SNarrationCall::kNarrationTextMax);
        std::memcpy(call.szText, text, length);
    }
    call.message = entry->message;
    call.bHasPosition = position != nullptr;
    if (position != nullptr) {
        call.nX = position->x;
        call.nY = position->y;
    }
    call.nMode = mode;
    call.uiOption = option;
}

uint32_t uiGetNarrationCount() { return s_uiNarrationCount; }

const SNarrationCall* pGetNarrationCall(uint32_t i)
{
    return i < s_uiNarrationCount && i < kKeptNarrationCalls ? &s_aNarrationCall[i] : nullptr;
}

void ClearNarrationJournal() { s_uiNarrationCount = 0; }

// An officer's speech in the message window, recording each call (and its transcript entry) until the
// window can draw it.
#include "text/person_mes.h"

#include <cstring>

#include "text/mes_transcript.h"

namespace {

constexpr uint32_t kKeptPersonMesCalls = 64;

uint32_t s_uiPersonMesCount = 0;
SPersonMesCall s_aPersonMesCall[kKeptPersonMesCalls];

}  // namespace

void PersonMes(const CPerson* speaker, const char* text, int32_t mode, uint32_t option)
{
    // Without an officer the text is shown as a narration.
    const int32_t number = mes_transcript::nSpeakerNumber(speaker);
    const SMesTranscriptEntry* entry =
        mes_transcript::pAdd(speaker != nullptr ? MES_KIND_PERSON : MES_KIND_NARRATION, number, text);
    const uint32_t index = s_uiPersonMesCount++;
    if (index >= kKeptPersonMesCalls) {
        return;
    }
    SPersonMesCall& call = s_aPersonMesCall[index];
    std::memset(&call, 0, sizeof(call));
    call.pcSpeaker = speaker;
    if (text != nullptr) {
        std::memcpy(call.szText, text, strnlen(text, SPersonMesCall::kTextMax));
    }
    call.message = entry->message;
    call.nMode = mode;
    call.uiOption = option;
}

uint32_t uiGetPersonMesCount() { return s_uiPersonMesCount; }

const SPersonMesCall* pGetPersonMesCall(uint32_t i)
{
    return i < s_uiPersonMesCount && i < kKeptPersonMesCalls ? &s_aPersonMesCall[i] : nullptr;
}

void ClearPersonMesJournal() { s_uiPersonMesCount = 0; }

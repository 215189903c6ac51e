// The promoted officer's chronicle lines, handed to the listener set.
#include "modes/promotion/batteki_notes.h"

#include <cstdio>

namespace batteki {

namespace {

// The listener and its context are set as a pair; the context is passed back untouched as the
// first argument of each call.
PFN_NOTE_LINE s_pfnListener = nullptr;
void* s_pListenerContext = nullptr;

// Formats one line on the stack and hands it over at once. The text is valid only during the call,
// so a listener that keeps it must copy it.
template <typename... TArgs>
void Tell(const char* format, TArgs... args) {
    if (s_pfnListener == nullptr) {
        return;
    }
    char line[128];
    // A longer line is cut to 127 characters and still terminated.
    std::snprintf(line, sizeof(line), format, args...);
    s_pfnListener(s_pListenerContext, line);
}

}  // namespace

// Replaces any earlier listener, as there is room for one; null turns the notes off.
void SetNoteListener(PFN_NOTE_LINE listener, void* context) {
    s_pfnListener = listener;
    s_pListenerContext = context;
}

void NotePromotion(int32_t officer, int32_t force, int32_t house, int32_t candidate) {
    Tell("promotion officer=%d force=%d house=%d candidate=%d", officer, force, house, candidate);
}

void NoteTraining(int32_t i, int32_t kind, int32_t successes) {
    Tell("batteki training %d kind=%d successes=%d", i, kind, successes);
}

void NoteExpeditionStart(int32_t officer, int32_t province) {
    Tell("batteki expedition start officer=%d province=%d", officer, province);
}

void NoteExpeditionEvent(int32_t elapsed, int32_t event, int32_t type) {
    Tell("batteki expedition event elapsed=%d event=%d type=%d", elapsed, event, type);
}

void NoteExpeditionEnd(int32_t officer, int32_t status) {
    Tell("batteki expedition end officer=%d status=%d", officer, status);
}

}  // namespace batteki

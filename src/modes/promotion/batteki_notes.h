// What the promoted officer's life tells an onlooker, one chronicle line each: the promotion, every
// training carried out, the expedition's start, each of its events and its end. Nobody listens unless
// a listener is set (a played game's chronicle sets one); without one every note returns at once.
#pragma once

#include <cstdint>

namespace batteki {

// The listener is handed each line (without its line end). Null: none. Main thread only.
using PFN_NOTE_LINE = void (*)(void* context, const char* line);
void SetNoteListener(PFN_NOTE_LINE listener, void* context);

// "promotion officer=<n> force=<f> house=<k> candidate=<c>": officer n made for force f from
// candidate c (0..4) of house kind k.
void NotePromotion(int32_t officer, int32_t force, int32_t house, int32_t candidate);
// "batteki training <i> kind=<k> successes=<s>": the i-th training (0..2), of training record k,
// carried out with s entries succeeding.
void NoteTraining(int32_t i, int32_t kind, int32_t successes);
// "batteki expedition start officer=<n> province=<p>".
void NoteExpeditionStart(int32_t officer, int32_t province);
// "batteki expedition event elapsed=<e> event=<n> type=<t>": event record n of type t, e turns out.
void NoteExpeditionEvent(int32_t elapsed, int32_t event, int32_t type);
// "batteki expedition end officer=<n> status=<s>": the officer back, of status s.
void NoteExpeditionEnd(int32_t officer, int32_t status);

}  // namespace batteki

// The message window's transcript: every narration, officer speech, still message and yes/no question
// shown, in order, with the speaker, the number of the numbered message its text was built from and
// that message's arguments by type (records by kind and number, numbers, texts). A bounded ring: the
// newest entries are kept, the count goes on. Read by tests and by a headless chronicle of the game.
#pragma once

#include <cstdint>

#include "text/msg_args.h"

class CPerson;

// What was shown.
enum EMesKind : int32_t {
    MES_KIND_NARRATION = 0,  // a narration
    MES_KIND_PERSON = 1,     // an officer's speech
    MES_KIND_STILL = 2,      // a text over a still picture
    MES_KIND_YES_NO = 3,     // a yes/no question
};

// One argument of a numbered message, copied when the message was built.
struct SMesArg {
    static constexpr uint32_t kTextMax = 63;
    CMsgArgs::EArgKind eKind;
    int32_t nSlot;
    int32_t nObjectKind;    // a record's kind; -1 for a null record and for numbers and texts
    int32_t nObjectNumber;  // the record's number (officer, city, force, district, item, army, foreign
                            // force, army, city or district); -1 for other kinds, unbound and null records
    int32_t nValue;         // a number
    char szText[kTextMax + 1];  // a text, cut to kTextMax bytes
};

// A numbered message as it was built: its number and its arguments in the order set.
struct SMesArgSnapshot {
    int32_t nMessage;  // -1: the text was not built from a numbered message
    uint32_t uiArgCount;
    SMesArg aArg[CMsgArgs::kArgMax];
};

struct SMesTranscriptEntry {
    static constexpr uint32_t kTextMax = 255;
    EMesKind eKind;
    int32_t nSpeaker;  // the speaking officer's number; -1 for none
    int32_t nStillKind;  // still messages: the still window's kind and picture; -1 otherwise
    int32_t nStill;
    int32_t nAnswer;  // yes/no questions: 1 yes, 0 no; -1 otherwise
    SMesArgSnapshot message;
    char szText[kTextMax + 1];  // the text shown, cut to kTextMax bytes
};

namespace mes_transcript {

inline constexpr uint32_t kKept = 256;

// Remembers a numbered message CreateMessage built and its text, so that the entry of the text shown
// carries them; the newest 64 are remembered.
void RememberMade(const CMsgArgs& args, const char* text);
// The officer's number for an entry's speaker: -1 for null or an unbound handle.
int32_t nSpeakerNumber(const CPerson* speaker);

// Appends an entry for text shown as kind: the message number and arguments are those of the message
// text was built from by CreateMessage, while that message is still among the recent ones; the other
// fields -1. Returns the new entry (its still and answer fields are the caller's to fill).
SMesTranscriptEntry* pAdd(EMesKind kind, int32_t speaker, const char* text);
// Entries added since the last Clear, kept or not.
uint32_t uiGetCount();
// Entry i (0 the first since Clear) while it is among the kept (the newest kKept), or null.
const SMesTranscriptEntry* pGetEntry(uint32_t i);
void Clear();

}  // namespace mes_transcript

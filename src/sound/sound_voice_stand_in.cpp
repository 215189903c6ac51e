// Least bodies of the officers' strategy-map, battle and duel voices (with the duel's preloading) and
// the civil official's voice: each call is recorded in the stand-in journal.
#include "gamedata/person.h"
#include "gamedata/stand_in_journal.h"
#include "sound/sound_manager.h"

// Records calls in g_StandInJournal under a function's name and plays or loads nothing. Officers
// are written as their numbers, with -1 where pcBound gives null, so the journal holds plain
// values and no pointers. The two functions that return something compute it from their arguments
// alone, so the same input gives the same result.
void sndmgrPlaySenryakuVoice(CPerson* speaker, CPerson* listener, E_SENRYAKU_VOICE kind) {
    const int32_t speakerNumber = pcBound(speaker) != nullptr ? static_cast<int32_t>(speaker->eGetNumber()) : -1;
    const int32_t listenerNumber = pcBound(listener) != nullptr ? static_cast<int32_t>(listener->eGetNumber()) : -1;
    g_StandInJournal.Record("sndmgrPlaySenryakuVoice", speakerNumber, listenerNumber, kind);
}

void sndmgrPlayBunkanVoice(E_SENRYAKU_VOICE_BASE base, int32_t randomVariant) {
    g_StandInJournal.Record("sndmgrPlayBunkanVoice", base, randomVariant);
}

void sndmgrPlaySentouVoice(CPerson* person, int32_t face, E_SENTOU_VOICE kind) {
    const int32_t number = pcBound(person) != nullptr ? static_cast<int32_t>(person->eGetNumber()) : -1;
    g_StandInJournal.Record("sndmgrPlaySentouVoice", number, face, kind);
}

// The officer's number modulo 45 serves as the type, so number 100 gives 10; null gives -1. The
// face plays no part.
EVoiceType eGetVoiceTypeForVoice(CPerson* person, int32_t) {
    return static_cast<EVoiceType>(pcBound(person) != nullptr ? static_cast<int32_t>(person->eGetNumber()) % 45 : -1);
}

void sndmgrPlayIkkiuchiVoice(CPerson* person, int32_t parameter, E_IKKIUCHI_VOICE voice) {
    const int32_t number = pcBound(person) != nullptr ? static_cast<int32_t>(person->eGetNumber()) : -1;
    g_StandInJournal.Record("sndmgrPlayIkkiuchiVoice", number, parameter, voice);
}

// Recorded under a name of its own, so the journal tells this overload from the officer's.
void sndmgrPlayIkkiuchiVoice(EVoiceType type, E_IKKIUCHI_VOICE_BASE voice) {
    g_StandInJournal.Record("sndmgrPlayIkkiuchiVoiceType", type, voice);
}

eSE_ID eGetIkkiuchiVoiceID(EVoiceType type, E_IKKIUCHI_VOICE_BASE line) {
    return static_cast<eSE_ID>(type < 0 ? -1 : static_cast<int32_t>(type) * 12 + line);
}

void sndmgrClearLoadVoice() { g_StandInJournal.Record("sndmgrClearLoadVoice"); }

void sndmgrLoadVoice(eSE_ID id) { g_StandInJournal.Record("sndmgrLoadVoice", id); }

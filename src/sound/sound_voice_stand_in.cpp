// Least body of the officers' strategy-map voices: each call is recorded in the stand-in journal.
#include "gamedata/person.h"
#include "gamedata/stand_in_journal.h"
#include "sound/sound_manager.h"

void sndmgrPlaySenryakuVoice(CPerson* speaker, CPerson* listener, E_SENRYAKU_VOICE kind) {
    const int32_t speakerNumber = pcBound(speaker) != nullptr ? static_cast<int32_t>(speaker->eGetNumber()) : -1;
    const int32_t listenerNumber = pcBound(listener) != nullptr ? static_cast<int32_t>(listener->eGetNumber()) : -1;
    g_StandInJournal.Record("sndmgrPlaySenryakuVoice", speakerNumber, listenerNumber, kind);
}

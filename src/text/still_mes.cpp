// The still message's least form: the call is recorded in the stand-in journal and the transcript.
#include "text/still_mes.h"

#include "gamedata/stand_in_journal.h"
#include "text/mes_transcript.h"

void StillMes(int32_t kind, int32_t picture, const char* text, int32_t mode, uint32_t option) {
    SMesTranscriptEntry* entry = mes_transcript::pAdd(MES_KIND_STILL, -1, text);
    entry->nStillKind = kind;
    entry->nStill = picture;
    g_StandInJournal.Record("StillMes", kind, picture, mode, static_cast<int32_t>(option));
}

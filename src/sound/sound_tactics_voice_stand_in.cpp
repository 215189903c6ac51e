// Least bodies of the tactic voices until the officers' voices are read: each call is recorded in the
// stand-in journal.
#include "sound/sound_tactics_voice.h"

#include "gamedata/person.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/tactics.h"

namespace {

void RecordTacticsVoice(const char* name, CPerson* person, int32_t face, const CTactics* tactic)
{
    const int32_t number = pcBound(person) != nullptr ? static_cast<int32_t>(person->eGetNumber()) : -1;
    const CTactics* bound = pcBound(tactic);
    const int32_t tacticNumber = bound != nullptr ? bound->pGetRecord()->nGet<STacticsSaveData::kNumber>() : -1;
    g_StandInJournal.Record(name, number, face, tacticNumber);
}

}  // namespace

void sndmgrLoadTacticsVoice(CPerson* person, int32_t face, const CTactics* tactic)
{
    RecordTacticsVoice("sndmgrLoadTacticsVoice", person, face, tactic);
}

void sndmgrPlayTacticsVoice(CPerson* person, int32_t face, const CTactics* tactic)
{
    RecordTacticsVoice("sndmgrPlayTacticsVoice", person, face, tactic);
}

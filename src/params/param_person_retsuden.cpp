// The officer biography column of the parameter catalogue (least form until the column exists).
#include "gamedata/person.h"
#include "gamedata/stand_in_journal.h"
#include "params/param_person.h"

const char* SParamPerson::str_retsuden(void* officer)
{
    const CPerson* person = static_cast<const CPerson*>(officer);
    const bool bound = person != nullptr && person->pGetRecord() != nullptr;
    g_StandInJournal.Record("SParamPerson::str_retsuden", bound ? person->eGetNumber() : -1);
    return "";
}

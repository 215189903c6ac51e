// Least form of the event triggers: the situation is recorded and no event fires.
#include "events/event_situation.h"

#include "gamedata/stand_in_journal.h"

bool EventPullTrigger(const CEventSituation& situation) {
    g_StandInJournal.Record("EventPullTrigger", situation.nGetKind(), situation.eGetForce(), situation.eGetPerson(),
                            situation.nGetValue());
    return false;
}

// The question the game asks the event system.
#include "events/event_situation.h"

#include "events/event_manager.h"
#include "gamedata/stand_in_journal.h"

bool EventPullTrigger(const CEventSituation& situation) {
    g_StandInJournal.Record("EventPullTrigger", situation.nGetKind(), situation.eGetForce(), situation.eGetPerson(),
                            situation.nGetValue());
    return Event()->PullTrigger(situation);
}

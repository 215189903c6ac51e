// The event manager's stand-in restart and the one event manager.
#include "events/event_manager.h"

#include "gamedata/stand_in_journal.h"

namespace {

constinit CEventManager s_EventManager;

}  // namespace

CEventManager::~CEventManager() = default;

void CEventManager::Initialize(EPerson person, int32_t arg) {
    g_StandInJournal.Record("CEventManager::Initialize", person, arg);
}

CEventManager* Event() { return &s_EventManager; }

// The step the facility-assignment commits share: the facility's worker and the officer who takes his
// place leave the action units they work in.
#include "strategy/commands/command_work_release.h"

#include "gamedata/person.h"
#include "gamedata/realm/house.h"
#include "strategy/turn/cmd_manager.h"

void ReleaseHouseAndPersonWork(const CHouse* house, CPerson* person) {
    if (house != nullptr && house->pGetWorkActionUnit() != nullptr) {
        g_CmdManager.Clear(house->pGetWorker());
    }
    if (person != nullptr && person->pGetLocationActionUnit() != nullptr) {
        g_CmdManager.Clear(person);
    }
}

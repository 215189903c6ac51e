// Records' numbers as the commit journal keeps them.
#include "strategy/commands/commit_fields.h"

#include "gamedata/action_unit.h"
#include "gamedata/person.h"
#include "gamedata/realm/house.h"

// Turns a house, person or action unit into the number a journal field holds, with kNoIndex for
// null so that a missing record still takes its place in the field order.
int32_t nCommitNumberOf(const CHouse* house) { return house != nullptr ? house->eGetNumber() : kNoIndex; }
int32_t nCommitNumberOf(const CPerson* person) { return person != nullptr ? person->eGetNumber() : kNoIndex; }
int32_t nCommitNumberOf(const CActionUnit* unit) { return unit != nullptr ? unit->nGetNumber() : kNoIndex; }

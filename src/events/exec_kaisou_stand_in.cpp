// The least form of the reminiscence: the recorded call.
#include "events/exec_kaisou.h"

#include "gamedata/stand_in_journal.h"

void ExecKaisou(ovra::IMemoryAllocator* /*heap*/) { g_StandInJournal.Record("ExecKaisou"); }

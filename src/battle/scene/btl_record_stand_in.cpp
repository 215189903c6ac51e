// The least form of the battle record: the recorded clearing.
#include "battle/scene/btl_record.h"

#include "gamedata/stand_in_journal.h"

void CBtlRecord::Initialize() { g_StandInJournal.Record("CBtlRecord::Initialize"); }

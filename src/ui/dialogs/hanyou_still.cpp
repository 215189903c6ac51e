// The general-purpose still picture's least form.
#include "ui/dialogs/hanyou_still.h"

#include "gamedata/stand_in_journal.h"

void CHanyouStill::Open(int32_t kind) { g_StandInJournal.Record("CHanyouStill::Open", kind); }

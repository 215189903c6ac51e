// The title backdrop's least form: recorded calls.
#include "gamedata/stand_in_journal.h"
#include "shell/show_title.h"

void CShowTitle::Open() { g_StandInJournal.Record("CShowTitle::Open"); }

void CShowTitle::Close() { g_StandInJournal.Record("CShowTitle::Close"); }

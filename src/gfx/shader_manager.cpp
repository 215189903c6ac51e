// The shader manager's start and end: recorded only.
#include "gfx/shader_manager.h"

#include "gamedata/stand_in_journal.h"

void InitShaderManager() { g_StandInJournal.Record("InitShaderManager"); }

void TermShaderManager() { g_StandInJournal.Record("TermShaderManager"); }

// The least forms of the title opening, the ending movie and the title backdrop: recorded calls.
#include "gamedata/stand_in_journal.h"
#include "shell/game_system.h"
#include "shell/show_title.h"

void CShowTitle::Open() { g_StandInJournal.Record("CShowTitle::Open"); }

void CShowTitle::Close() { g_StandInJournal.Record("CShowTitle::Close"); }

void CGame::TitleOpening() { g_StandInJournal.Record("CGame::TitleOpening"); }

void CGame::PlayEndingMovie() { g_StandInJournal.Record("CGame::PlayEndingMovie"); }

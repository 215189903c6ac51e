// The online single records' stand-in initialisation: each records the call.
#include "gamedata/net_config.h"
#include "gamedata/net_deck.h"
#include "gamedata/net_user.h"
#include "gamedata/stand_in_journal.h"

void CNetUser::Initialize() { g_StandInJournal.Record("CNetUser::Initialize"); }
void CNetUser2::Initialize() { g_StandInJournal.Record("CNetUser2::Initialize"); }
void CNetDeck::Initialize() { g_StandInJournal.Record("CNetDeck::Initialize"); }
void CNetConfig::Initialize() { g_StandInJournal.Record("CNetConfig::Initialize"); }

// The least form of the online ranking client: the recorded discard.
#include "gamedata/stand_in_journal.h"
#include "online/core/online_ranking.h"

void COnlineRanking::DiscardRanking()
{
    g_StandInJournal.Record("COnlineRanking::DiscardRanking");
    m_bHeld = false;
}

// The least forms of the card mode's server requests: recorded calls whose failures tests script.
#include "gamedata/stand_in_journal.h"
#include "online/core/srv_data_request.h"

bool bWriteSrvData(int32_t kind)
{
    g_StandInJournal.Record("bWriteSrvData", kind);
    return !g_StandInJournal.bTakeFailure("bWriteSrvData");
}

bool bRequestEndCpuGainBattle()
{
    g_StandInJournal.Record("bRequestEndCpuGainBattle");
    return !g_StandInJournal.bTakeFailure("bRequestEndCpuGainBattle");
}

void CCafeNet::ResetRankingCache() { g_StandInJournal.Record("CCafeNet::ResetRankingCache"); }

namespace {
bool s_bParental = false;
}  // namespace

bool CCafeNet::IsEnableParental() { return s_bParental; }

void CCafeNet::SetEnableParental(bool restricted) { s_bParental = restricted; }

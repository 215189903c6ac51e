// The least forms of the card mode's server requests: recorded calls whose failures tests script.
#include <cstdio>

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
constexpr uint32_t kEnemyNameBytes = 17;
char s_szEnemyName[kEnemyNameBytes] = {};
}  // namespace

bool CCafeNet::IsEnableParental() { return s_bParental; }

void CCafeNet::SetEnableParental(bool restricted) { s_bParental = restricted; }

const char* CCafeNet::strGetEnemyName() { return s_szEnemyName; }

void CCafeNet::SetEnemyName(const char* name)
{
    std::snprintf(s_szEnemyName, sizeof(s_szEnemyName), "%s", name != nullptr ? name : "");
}

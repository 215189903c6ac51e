// The least online requests of a mock battle: recorded, failing when a test scripts it.
#include "online/core/mimic_battle_requests.h"

#include "gamedata/stand_in_journal.h"
#include "online/core/net_user_storage.h"

bool bRequestGetUserDeckforEdit(int32_t a, int32_t b)
{
    g_StandInJournal.Record("bRequestGetUserDeckforEdit", a, b);
    if (g_StandInJournal.bTakeFailure("bRequestGetUserDeckforEdit")) {
        return false;
    }
    // The answer the card storage gives: the own cards into the owned-card table, the main deck.
    return net_util::sql_storage_get_user_card(SceNpId{}) && net_util::sql_storage_get_user_deck_for_edit();
}

bool bRequestGetUserSecretPlan(int32_t a)
{
    g_StandInJournal.Record("bRequestGetUserSecretPlan", a);
    return !g_StandInJournal.bTakeFailure("bRequestGetUserSecretPlan");
}

bool bWriteStatisticsData(int32_t kind, const void* /*data*/)
{
    g_StandInJournal.Record("bWriteStatisticsData", kind);
    return true;
}

// The least online requests and user data of a mock battle.
#include "online/core/mimic_battle_requests.h"

#include "gamedata/game_data.h"
#include "gamedata/net_user_card.h"
#include "gamedata/stand_in_journal.h"

namespace {

constexpr int32_t kMainDeckCards = 6;
constexpr ENetCard kNoCard = static_cast<ENetCard>(808);

}  // namespace

bool bRequestGetUserDeckforEdit(int32_t a, int32_t b)
{
    g_StandInJournal.Record("bRequestGetUserDeckforEdit", a, b);
    return !g_StandInJournal.bTakeFailure("bRequestGetUserDeckforEdit");
}

bool bRequestGetUserSecretPlan(int32_t a)
{
    g_StandInJournal.Record("bRequestGetUserSecretPlan", a);
    return !g_StandInJournal.bTakeFailure("bRequestGetUserSecretPlan");
}

int32_t nGetMainDeckUserCard(int32_t k)
{
    if (k < 0 || k >= kMainDeckCards) {
        return -1;
    }
    const CNetUserCard* card = pcBound(cGetNetUserCardElement()->pcGetNetUserCard(static_cast<ENetUserCard>(k)));
    return card != nullptr && card->eGetCard() >= 0 ? k : -1;
}

const char* strGetOnlineUserName() { return ""; }

namespace net_util {

int32_t GetShougou() { return 0; }

int32_t nGetMaxCost(int32_t /*count*/, const ENetCard* /*chosen*/) { return 0; }

ENetCard eGetCardRandom(int32_t /*low*/, int32_t /*high*/, const ENetCard* /*chosen*/, int32_t /*filter*/,
                        int32_t /*slot*/)
{
    return kNoCard;
}

}  // namespace net_util

bool bWriteStatisticsData(int32_t kind, const void* /*data*/)
{
    g_StandInJournal.Record("bWriteStatisticsData", kind);
    return true;
}

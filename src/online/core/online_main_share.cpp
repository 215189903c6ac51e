// This player's match message: the match-player record built from the card-mode block.
#include <cstring>

#include "online/core/net_srv_data.h"
#include "online/core/online_manager.h"
#include "online/core/online_matching.h"
#include "online/core/online_protocol.h"

// Builds this player's match-player record from the card-mode block and wraps it as a message of
// the match-player type. Both the record sent to the opponent and the own side of the match result
// rest on it, so a change here shows in both.
void COnlineMain::SetupShareData(SOnlineSendData* out)
{
    using S = SOnlineMatchPlayerInfo;
    const CNetSrvData* srv = pGetNetSrvData();
    const _SNetCsSrvData& block = srv->GetData();
    S info;
    info.Set<S::kWinStreak>(block.nGet<_SNetCsSrvData::kWinStreak>());
    info.Set<S::kBestWinStreak>(block.nGet<_SNetCsSrvData::kBestWinStreak>());
    // The deck packed: the positions that resolve to an owned card first, in deck order, then
    // experience 0 and kind -1.
    uint32_t packed = 0;
    for (uint32_t i = 0; i < S::kDeckCards; ++i) {
        // A deck entry that resolves to no owned card is skipped without leaving a gap: if only
        // positions 0 and 2 resolve, their cards land in places 0 and 1.
        const _SNetCSSrvUserCardData* card = srv->psGetSrvUserCardByUserCardId(srv->ullGetMainDeck(i));
        if (card != nullptr) {
            info.SetAt<S::kDeckExperience>(packed, card->nGet<_SNetCSSrvUserCardData::kExperience>());
            info.SetAt<S::kDeckCard>(packed, card->nGet<_SNetCSSrvUserCardData::kCard>());
            ++packed;
        }
    }
    for (; packed < S::kDeckCards; ++packed) {
        info.SetAt<S::kDeckExperience>(packed, 0);
        info.SetAt<S::kDeckCard>(packed, -1);
    }
    info.Set<S::kBrave>(block.nGet<_SNetCsSrvData::kBrave>());
    info.Set<S::kRank>(block.nGet<_SNetCsSrvData::kRank>());
    info.Set<S::kBattles>(block.nGet<_SNetCsSrvData::kBattles>());
    info.Set<S::kWins>(block.nGet<_SNetCsSrvData::kWins>());
    info.Set<S::kLosses>(block.nGet<_SNetCsSrvData::kLosses>());
    for (uint32_t i = 0; i < 3; ++i) {
        info.SetAt<S::kParts>(i, block.nGetAt<_SNetCsSrvData::kParts>(i));
    }
    // The one value here that comes from the manager instead of the block.
    info.Set<S::kChatLimit>(COnlineManager::GetInstance()->IsChatLimitUser() ? 1 : 0);
    // The extra zero byte keeps the text terminated even when the stored name fills all
    // kNameBytes.
    char name[_SNetCsSrvData::kNameBytes + 1] = {};
    std::memcpy(name, block.aby + _SNetCsSrvData::kName.uiOffset, _SNetCsSrvData::kNameBytes);
    info.SetName(name);
    OnlineProtocol::MakeSendData(out, E_ONLINE_SENDDATA_TYPE_MATCH_PLAYER_INFO, info.aby);
}

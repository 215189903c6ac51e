// The make-user-match result from the shared match information, the session and this player's data.
#include "online/core/online_info.h"

#include <cstring>

#include "gamedata/game_data.h"
#include "online/core/net_util.h"
#include "online/core/online_manager.h"
#include "online/core/online_matching.h"
#include "online/core/online_session.h"
#include "online/core/online_state.h"

// Fills the match result in two stages. SetupMakeUserMatchResult gathers the inputs from the
// manager, the session and the user data, and BuildMakeUserMatchResult lays them out using nothing
// but its arguments. SetName later replaces only the opponent's card name, cut to kNameBytes - 1
// bytes with zeros behind it; the second copy of the name that the build wrote keeps its old text.
void CNetMakeUserMatchResult::SetName(const char* text)
{
    if (text == nullptr) {
        return;
    }
    uint8_t* name = m_Data.aby + _SNetMakeUserMatchResult::kRivalCardName.uiOffset;
    std::memset(name, 0, _SNetMakeUserMatchResult::kNameBytes);
    std::memcpy(name, text, strnlen(text, _SNetMakeUserMatchResult::kNameBytes - 1));
}

void COnlineInfo::SetupMakeUserMatchResult(_SNetMakeUserMatchResult* out)
{
    if (out == nullptr) {
        return;
    }
    *out = _SNetMakeUserMatchResult{};
    COnlineManager* manager = COnlineManager::GetInstance();
    const COnlineSession* session = manager->pGetSession();
    // Without a session there is no host flag or slot to read, so the caller gets the zeroed
    // record.
    if (session == nullptr) {
        return;
    }
    // The own record is taken out of a freshly built match message, so its deck is packed exactly
    // as in the message sent to the opponent.
    SOnlineSendData message;
    COnlineMain::SetupShareData(&message);
    SOnlineMatchPlayerInfo own;
    std::memcpy(own.aby, message.aby + SOnlineSendData::kPayloadOffset, SOnlineMatchPlayerInfo::kBytes);
    // The forecasts use the brave of the user data, not the one inside the own record, which comes
    // from the card-mode block.
    const int32_t ownBrave = g_GameData.pGetNetUser()->GetData().nGet<SNetRecordCardData::kBrave>();
    BuildMakeUserMatchResult(out, own, ownBrave, manager->pGetState()->GetSharedInfo(), session->IsHost(),
                             session->GetLocalSlot());
}

void COnlineInfo::BuildMakeUserMatchResult(_SNetMakeUserMatchResult* out, const SOnlineMatchPlayerInfo& own,
                                           int32_t ownBrave, const SOnlineMatchPlayerInfo& rival, bool host,
                                           int32_t localSlot)
{
    using R = _SNetMakeUserMatchResult;
    using S = SOnlineMatchPlayerInfo;
    *out = R{};
    char name[S::kNameBytes];
    rival.GetName(name);
    std::memcpy(out->aby + R::kRivalCardName.uiOffset, name, S::kNameBytes);
    out->Set<R::kRivalChatLimit>(rival.nGet<S::kChatLimit>());
    for (uint32_t i = 0; i < 3; ++i) {
        out->SetAt<R::kRivalParts>(i, rival.nGetAt<S::kParts>(i));
    }
    const int32_t rivalBrave = rival.nGet<S::kBrave>();
    out->Set<R::kRivalBrave>(rivalBrave);
    out->Set<R::kRivalRank>(rival.nGet<S::kRank>());
    out->Set<R::kRivalBattles>(rival.nGet<S::kBattles>());
    out->Set<R::kRivalWins>(rival.nGet<S::kWins>());
    out->Set<R::kRivalLosses>(rival.nGet<S::kLosses>());
    std::memcpy(out->aby + R::kRivalName.uiOffset, name, S::kNameBytes);
    out->Set<R::kHost>(host ? 1 : 0);
    out->Set<R::kTwo>(2);
    out->Set<R::kRivalWinStreak>(rival.nGet<S::kWinStreak>());
    out->Set<R::kRivalBestWinStreak>(rival.nGet<S::kBestWinStreak>());
    // Slot 0 becomes side 2, any other slot side 1.
    out->Set<R::kSide>(localSlot == 0 ? 2 : 1);
    // The first argument is the player whose brave is forecast, the second the opponent's. With
    // 1000 against 1200, a win here is (1000, 1200, true) and pairs with kRivalBraveIfLose, (1200,
    // 1000, false).
    out->Set<R::kBraveIfWin>(net_util::calc_next_brave(ownBrave, rivalBrave, true));
    out->Set<R::kBraveIfLose>(net_util::calc_next_brave(ownBrave, rivalBrave, false));
    out->Set<R::kRivalBraveIfWin>(net_util::calc_next_brave(rivalBrave, ownBrave, true));
    out->Set<R::kRivalBraveIfLose>(net_util::calc_next_brave(rivalBrave, ownBrave, false));
    // Places are copied one to one, so an unfilled own place stays at the end as card -1 with
    // experience 0.
    for (uint32_t i = 0; i < S::kDeckCards; ++i) {
        out->SetAt<R::kDeckCard>(i, own.nGetAt<S::kDeckCard>(i));
        out->SetAt<R::kDeckExperience>(i, own.nGetAt<S::kDeckExperience>(i));
        out->SetAt<R::kRivalDeckCard>(i, rival.nGetAt<S::kDeckCard>(i));
        out->SetAt<R::kRivalDeckExperience>(i, rival.nGetAt<S::kDeckExperience>(i));
    }
}

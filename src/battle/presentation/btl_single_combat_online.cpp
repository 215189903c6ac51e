// The online duel: the player's choice sent to the peer as its 7-byte record, the peer's record awaited
// frame by frame and checked against what the peer was dealt, and the duel broken off on a failed
// send, an online error, a silent peer or a record the peer could not have played.
#include <algorithm>
#include <cstdint>

#include "battle/presentation/btl_single_combat.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"
#include "online/core/match_requests.h"
#include "online/core/online_error.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "ui/framework/callback_manager.h"

namespace {

constexpr int32_t kParamPeerWaitSeconds = 413;
constexpr int32_t kSoundOnlineError = 25;
constexpr uint32_t kMessageCommunicationLost = 6534;
constexpr uint32_t kMessageChoiceGap = 6531;
// The codes of a broken-off round: the peer silent or an online error; a failed send or a gap.
constexpr int32_t kCodeLost = 0;
constexpr int32_t kCodeBroken = 1;

void NarrateDuelBreak(uint32_t message) { Narration(CreateMessage(CMsgArgs(message)), nullptr, 1, 0); }

void InterruptDuel()
{
    if (CCallbackManager* callbacks = GetCallbackManager()) {
        callbacks->Interupt();
    }
    sndmgrPlaySE(static_cast<eSE_ID>(kSoundOnlineError), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
}

bool bDuelOnlineError()
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    return COnlineError::IsSignoutError() ||
           (scene != nullptr && scene->nGetOnlineState() != CBtlSceneManager::kOnlineStateNormal);
}

}  // namespace

bool CBtlSingleCombatMain::bCheckTimeout(uint32_t startMs)
{
    const int64_t limit = int64_t{nAdjustParam(kParamPeerWaitSeconds)} * 1000;
    if (int64_t{uiOSGetTimeMs32() - startMs} <= limit) {
        return false;
    }
    InterruptDuel();
    NarrateDuelBreak(kMessageCommunicationLost);
    return true;
}

bool CBtlSingleCombatMain::bCheckGap(const CSingleCombatChoice& choice)
{
    const int32_t peer = m_nOtherSide;
    const int32_t kind = choice.nGetCard();
    const int32_t count = choice.nGetValidNum();
    bool gap = (kind < -1 || kind >= kKindNum) || (kind == -1) != (count == 0) || count > m_anHandCount[peer];
    // Strengths after the first empty slot: not a record the rules make.
    for (uint32_t i = static_cast<uint32_t>(count); i < CSingleCombatChoice::kStrengthNum; ++i) {
        gap = gap || choice.abyChoice[1 + i] != CSingleCombatChoice::kNone;
    }
    // Every card played must be in the hand dealt to the peer, each card once.
    CSingleCombatCardUnit hand[kHandNum];
    std::copy(std::begin(m_aaHand[peer]), std::end(m_aaHand[peer]), hand);
    for (int32_t i = 0; !gap && i < count; ++i) {
        gap = removeCard(hand, CSingleCombatCardUnit(kind, choice.nGetStrength(static_cast<uint32_t>(i))), 0) == 0;
    }
    const int32_t special = choice.nGetSpecial();
    gap = gap || (special != -1 && (special >= SPECIAL_CARD_NUM || m_aanSpecial[peer][special] == 0));
    if (gap) {
        InterruptDuel();
        NarrateDuelBreak(kMessageChoiceGap);
    }
    return gap;
}

int32_t CBtlSingleCombatMain::nExchangeChoice(const CSingleCombatChoice& mine, CSingleCombatChoice* theirs)
{
    if (online_battle_socket::NetSend(mine.abyChoice, CSingleCombatChoice::kBytes, 1) < 0) {
        NarrateDuelBreak(kMessageCommunicationLost);
        return kCodeBroken;
    }
    // The peer's record may come in parts: the round waits for all seven bytes.
    uint8_t record[CSingleCombatChoice::kBytes] = {};
    uint32_t got = 0;
    const uint32_t start = uiOSGetTimeMs32();
    while (got < CSingleCombatChoice::kBytes) {
        if (bDuelOnlineError()) {
            NarrateDuelBreak(kMessageCommunicationLost);
            return kCodeLost;
        }
        const int32_t n = online_battle_socket::NetReceive(record + got, CSingleCombatChoice::kBytes - got);
        if (n > 0) {
            got += std::min(static_cast<uint32_t>(n), CSingleCombatChoice::kBytes - got);
            continue;
        }
        if (m_nScreenMade != 0) {
            Render(0);
        }
        DefaultRenderScene();
        if (bCheckTimeout(start)) {
            return kCodeLost;
        }
    }
    std::copy(std::begin(record), std::end(record), theirs->abyChoice);
    return bCheckGap(*theirs) ? kCodeBroken : kDuelFinished;
}

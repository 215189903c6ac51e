// The online lockstep of a battle against another player: at each order step the console sends its
// player's orders of the last steps with its state hash in one 800-byte packet, and holds the step
// until the peer's packet of the step before has come; the peer's orders are checked before they are
// queued, the hashes compared, the waits accounted, and a lost peer or server handled.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "battle/field/unit_manager.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_command_queue.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"
#include "online/core/match_requests.h"
#include "online/core/online_error.h"
#include "online/core/online_layer_events.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "shell/view_loading.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "battle/scene/btl_init_param.h"

namespace {

// The packet: 40 orders of 20 bytes, the last one sent a trailer.
constexpr int32_t kPacketOrders = 40;
// The input delay online, in order steps.
constexpr int32_t kOnlineDelay = 2;
// Time-outs: the peer's silence in one wait, and all the waits of a battle (seconds).
constexpr int32_t kParamWaitTimeout = 411;
constexpr int32_t kParamTotalWaitTimeout = 412;
// Errors and their narrations.
constexpr int32_t kSoundLockstepError = 25;
constexpr uint32_t kMessagePeerSilent = 6534;
constexpr uint32_t kMessageDiverged = 6531;
constexpr uint32_t kMessageComputerTakesOver = 6764;
constexpr int32_t kLockstepOnlineComputer = 3;
// The handshake before the council: its word, the peer's time to answer (seconds), and the darkening
// of a failure (priority, level reached before the message, its time, the frames waited at most).
constexpr uint32_t kHandshakeBytes = 4;
constexpr int32_t kParamHandshakeTimeout = 410;
constexpr uint32_t kHandshakeDarkPriority = 0x10001000u;
constexpr int32_t kHandshakeDarkLevel = 178;
constexpr uint32_t kHandshakeDarkMs = 500;
constexpr int32_t kHandshakeDarkFramesMax = 120;
constexpr uint32_t kMessageHandshakeFailed = 6529;
// A position on the path grid: 256 squares of 50 mm with 10 fraction bits per axis.
constexpr int64_t kGridMilliMeters = 256LL * 50 * 1024;

bool bOnGrid(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < kGridMilliMeters && y < kGridMilliMeters; }

bool bPeerMask(int32_t mask, int32_t peer)
{
    const uint32_t own = 0xFFFFu << (peer * btl::kUnitSlotsPerSide);
    return (static_cast<uint32_t>(mask) & ~own) == 0;
}

bool bPeerUnit(int32_t unit, int32_t peer) { return unit / btl::kUnitSlotsPerSide == peer && unit >= 0 && unit < 32; }

void LockstepNarrate(uint32_t message) { Narration(CreateMessage(CMsgArgs(message)), nullptr, 1, 0); }

}  // namespace

bool CBtlSceneManager::bPeerOrderValid(const CBtlCommand& order, int32_t peer)
{
    const int32_t* p = order.anParam;
    switch (order.eCommand) {
    case BTL_COMMAND_NULL:
    case BTL_COMMAND_ERROR:
        return true;
    case BTL_COMMAND_MOVE:
    case BTL_COMMAND_MOVE_NPC:
    case BTL_COMMAND_MOVE_MIDDLE:
        return bPeerMask(p[0], peer) && bOnGrid(p[1], p[2]);
    case BTL_COMMAND_DELETE_MIDDLE_TARGET:
    case BTL_COMMAND_ATTACK:
    case BTL_COMMAND_ATTACK_NPC:
        return bPeerMask(p[0], peer);
    case BTL_COMMAND_GROUPING:
        return bPeerUnit(p[0], peer) && bPeerMask(p[1], peer);
    case BTL_COMMAND_ORGANIZE:
        return bPeerMask(p[1], peer);
    case BTL_COMMAND_SENPOU:
        return bPeerUnit(p[0], peer);
    case BTL_COMMAND_HISAKU:
    case BTL_COMMAND_GIVE_UP:
        return p[0] == peer;
    case BTL_COMMAND_SINGLE_COMBAT_DO:
        return p[0] >= 0 && p[0] < 32 && p[1] >= 0 && p[1] < 32;
    case BTL_COMMAND_ALL_UNIT_RETREAT:
        return btl::bArmy(p[0]) && btl::nSideOfArmy(p[0]) == peer;
    default:
        return false;
    }
}

bool CBtlSceneManager::bUpdateOnline()
{
    const int32_t step = m_nOrderStep;
    m_auiStateHash[static_cast<uint32_t>(step) % 3] = nGetHash();
    const int32_t wanted = step - kOnlineDelay + 1;
    if (wanted >= 0 && !RecieveBattleCommand(wanted)) {
        return false;
    }
    return SendBattleCommand(step);
}

bool CBtlSceneManager::SendBattleCommand(int32_t step)
{
    CBtlCommand orders[kPacketOrders];
    uint8_t packet[kLockstepPacketBytes] = {};
    if (g_pUnitManager != nullptr) {
        const int32_t from = std::max(0, step - 2 * kOnlineDelay + 2);
        g_pUnitManager->rGetMainQueue().nGetBtlCommandArray(from, step, orders, kPacketOrders, eGetPlayerSide(), 1);
    }
    for (int32_t k = 0; k < kPacketOrders; ++k) {
        orders[k].Write(packet + static_cast<uint32_t>(k) * CBtlCommand::kRecordBytes);
        if (orders[k].eCommand == BTL_COMMAND_TRAILER) {
            break;
        }
    }
    return online_battle_socket::NetSend(packet, kLockstepPacketBytes, 1) >= 0;
}

bool CBtlSceneManager::RayoverBeforeCouncil()
{
    if (!isOnlinePvP(0)) {
        return true;
    }
    // The word says which battle this console is in: the set-up record's version stamp.
    const uint32_t version = m_pInitParam != nullptr ? m_pInitParam->uiVersion : 0u;
    const uint8_t word[kHandshakeBytes] = {static_cast<uint8_t>(version >> 24), static_cast<uint8_t>(version >> 16),
                                           static_cast<uint8_t>(version >> 8), static_cast<uint8_t>(version)};
    online_battle_socket::NetSend(word, kHandshakeBytes, 1);
    online_layer_events::Notify(online_layer_events::EVENT_SCENE_TEXT, 0, 0, "battle handshake sent");
    const uint32_t start = uiGetClockMs();
    const int64_t limit = static_cast<int64_t>(nAdjustParam(kParamHandshakeTimeout)) * 1000;
    uint32_t look = start;
    for (;;) {
        DefaultRenderScene();
        uint8_t received[kHandshakeBytes] = {};
        if (online_battle_socket::NetReceive(received, kHandshakeBytes) > 0) {
            return true;
        }
        const uint32_t now = uiGetClockMs();
        plat::PacePeerWaitSince(look, now);
        if (COnlineError::IsExistAppError() || static_cast<int64_t>(static_cast<int32_t>(now - start)) > limit) {
            break;
        }
    }
    // The peer did not answer: the screen darkens, the error is heard and told.
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    CQuorScreenEffect* effect = screen != nullptr ? screen->pGetScreenEffect(0) : nullptr;
    if (effect != nullptr && effect->bBeginEffect(kHandshakeDarkPriority, CQuorScreenEffect::kLevelMax,
                                                  static_cast<EFFECT_TYPE>(0), 1, kHandshakeDarkMs, 0)) {
        for (int32_t frame = 0; frame < kHandshakeDarkFramesMax && effect->nGetLevel() < kHandshakeDarkLevel; ++frame) {
            DefaultRenderScene();
        }
    }
    sndmgrPlaySE(static_cast<eSE_ID>(kSoundLockstepError), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    LockstepNarrate(kMessageHandshakeFailed);
    if (effect != nullptr) {
        effect->bEndEffect(0, 0, 1);
    }
    CloseNowLoading();
    return false;
}

bool CBtlSceneManager::RecieveBattleCommand(int32_t step)
{
    if (m_nLastRecvOrderStep >= step) {
        return true;
    }
    // Only whole packets are walked: a part keeps waiting for the rest.
    while (m_uiPacketBytes < kLockstepPacketBytes) {
        const int32_t got = online_battle_socket::NetReceive(m_abyPacket + m_uiPacketBytes,
                                                             kLockstepPacketBytes - m_uiPacketBytes);
        if (got <= 0) {
            return false;
        }
        m_uiPacketBytes += static_cast<uint32_t>(std::min<int32_t>(got, static_cast<int32_t>(kLockstepPacketBytes - m_uiPacketBytes)));
    }
    m_uiPacketBytes = 0;
    const int32_t peer = eGetPlayerSide() == 0 ? 1 : 0;
    CBtlCommand taken[kPacketOrders];
    int32_t count = 0;
    bool diverged = false;
    int32_t trailerStep = m_nLastRecvOrderStep;
    for (int32_t k = 0; k < kPacketOrders; ++k) {
        CBtlCommand order;
        CBtlCommand::bRead(m_abyPacket + static_cast<uint32_t>(k) * CBtlCommand::kRecordBytes, CBtlCommand::kRecordBytes,
                           &order);
        if (order.eCommand == BTL_COMMAND_TRAILER) {
            trailerStep = order.nTick;
            const uint32_t local = m_auiStateHash[static_cast<uint32_t>(order.nTick) % 3];
            if (static_cast<uint32_t>(order.anParam[0]) != local) {
                diverged = true;
            }
            if (order.nTick > m_nLastRecvOrderStep) {
                m_nLastRecvOrderStep = order.nTick;
            }
            break;
        }
        if (static_cast<uint32_t>(order.eCommand) >= static_cast<uint32_t>(BTL_COMMAND_NUM)) {
            diverged = diverged || order.eCommand != BTL_COMMAND_NUM;
            continue;
        }
        if (order.nTick < step || order.nTick <= m_nLastRecvOrderStep) {
            continue;
        }
        if (!bPeerOrderValid(order, peer)) {
            diverged = true;
            continue;
        }
        taken[count++] = order;
    }
    if (count > 0 && g_pUnitManager != nullptr) {
        g_pUnitManager->rGetMainQueue().EnqueueBtlCommandArray(m_nOrderStep, taken, count, peer);
    }
    if (diverged) {
        ExecErrorInBattle(trailerStep, kOnlineErrorDiverged);
    }
    return m_nLastRecvOrderStep >= step;
}

void CBtlSceneManager::UpdateTimeout()
{
    const uint32_t now = uiGetClockMs();
    if (m_uiWaitStart == 0) {
        m_uiWaitStart = now;
        return;
    }
    // The own clock's time since the wait's previous stalled frame (its start at the second) passes in
    // real time too while waits for the other program are paced, however much of it one frame takes.
    uint32_t look = m_uiLastWaitCheck != 0 ? m_uiLastWaitCheck : m_uiWaitStart;
    plat::PacePeerWaitSince(look, now);
    if (m_uiLastWaitCheck != 0) {
        m_llWaitedTotal += static_cast<int32_t>(now - m_uiLastWaitCheck);
    }
    m_uiLastWaitCheck = now;
    if (m_llWaitedTotal > static_cast<int64_t>(nAdjustParam(kParamTotalWaitTimeout)) * 1000) {
        ExecErrorInBattle(m_nOrderStep, kOnlineErrorWaitedTooLong);
        return;
    }
    if (static_cast<int64_t>(static_cast<int32_t>(now - m_uiWaitStart)) >
        static_cast<int64_t>(nAdjustParam(kParamWaitTimeout)) * 1000) {
        ExecErrorInBattle(m_nOrderStep, kOnlineErrorPeerSilent);
    }
}

void CBtlSceneManager::ResetWait()
{
    m_uiWaitStart = 0;
    m_uiLastWaitCheck = 0;
}

bool CBtlSceneManager::bSrvConnect() { return !COnlineError::IsSignoutError(); }

void CBtlSceneManager::ExecErrorInBattle(int32_t step, int32_t kind)
{
    if (m_nOnlineState != kOnlineStateNormal && m_nOnlineState < 5) {
        return;
    }
    char line[64];
    std::snprintf(line, sizeof(line), "battle lockstep broken: kind %d at step %d", static_cast<int>(kind),
                  static_cast<int>(step));
    online_layer_events::Notify(online_layer_events::EVENT_SCENE_TEXT, 0, 0, line);
    sndmgrPlaySE(static_cast<eSE_ID>(kSoundLockstepError), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    const bool known = kind == kOnlineErrorPeerSilent || kind == kOnlineErrorDiverged || kind == kOnlineErrorWaitedTooLong;
    if (known) {
        LockstepNarrate(kind == kOnlineErrorDiverged ? kMessageDiverged : kMessagePeerSilent);
    }
    HandOnlineToComputerOrEnd();
}

void CBtlSceneManager::HandOnlineToComputerOrEnd()
{
    if (bSrvConnect()) {
        LockstepNarrate(kMessageComputerTakesOver);
        m_anOnlineType[0] = kLockstepOnlineComputer;
        return;
    }
    m_nOnlineState = kOnlineStateServerLost;
    m_uiStateFlags |= kStateEndRequested;
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetKeyGuide("");
    }
}

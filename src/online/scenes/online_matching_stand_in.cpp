// The least form of the matching until the matching screen is built: a room walked through the
// online layer, no battle set up from it.
#include "online/scenes/online_matching_stand_in.h"

#include "gamedata/adjust_param.h"
#include "gamedata/stand_in_journal.h"
#include "online/core/online_error.h"
#include "online/core/online_main.h"
#include "online/core/online_manager.h"
#include "online/core/online_matching.h"
#include "online/scenes/online_main_manager.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"

namespace {

// Tuning: the matching's time limit in milliseconds (0: none).
constexpr int32_t kParamMatchingLimitMs = 416;

int8_t s_nMatchAnswer = -1;

int64_t nNowMs() { return OSTicksToMilliseconds(OSGetTime()); }

// Whether the matching can go no further: the steps failed, the machine stopped or left the room's
// states, the player signed out, or the time limit passed.
bool bMatchingEnded(int64_t startMs)
{
    COnlineManager* manager = COnlineManager::GetInstance();
    const int32_t state = manager->pGetState()->nGetState();
    const int32_t limit = nAdjustParam(kParamMatchingLimitMs);
    return manager->pGetOnlineMain() == nullptr || manager->pGetOnlineMain()->isFailureLatched() ||
           state < COnlineState::STATE_CONNECT_MATCHING_SERVER || state > COnlineState::STATE_BATTLE_STANDBY ||
           COnlineError::IsSignoutError() || (limit > 0 && nNowMs() - startMs > limit);
}

// Renders frames until the room has been left.
void LeaveRoom()
{
    COnlineState* state = COnlineManager::GetInstance()->pGetState();
    state->RequestLeaveRoom();
    while (!state->bFinishedLeaveRoom()) {
        DefaultRenderScene();
    }
}

}  // namespace

bool doMatching(CBtlSceneManager::SInitParam* /*param*/, int32_t* out, _SNetEntryHistory* /*history*/,
                ovra::IMemoryAllocator* /*heap*/)
{
    g_StandInJournal.Record("doMatching");
    if (out != nullptr) {
        *out = 0;
    }
    if (g_StandInJournal.bTakeFailure("doMatching")) {
        return false;
    }
    if (s_nMatchAnswer >= 0) {
        return s_nMatchAnswer != 0;
    }
    COnlineState* state = COnlineManager::GetInstance()->pGetState();
    if (!state->IsInLobby()) {
        return false;
    }
    state->RequestEnterRoom();
    const int64_t startMs = nNowMs();
    while (!OnlineLobby_isReadyToStartGame() && !bMatchingEnded(startMs)) {
        DefaultRenderScene();
    }
    // The battle's start record is filled from the match once the battle set-up is built: until
    // then no match leads to a battle, and the room is left.
    LeaveRoom();
    COnlineError::ResetAppError();
    return false;
}

void doMatchingAnime(_SNetEntryHistory* /*history*/, ovra::IMemoryAllocator* /*heap*/)
{
    g_StandInJournal.Record("doMatchingAnime");
}

namespace online_matching_stand_in {

void SetMatchAnswer(int32_t answer) { s_nMatchAnswer = static_cast<int8_t>(answer < 0 ? -1 : answer != 0 ? 1 : 0); }

}  // namespace online_matching_stand_in

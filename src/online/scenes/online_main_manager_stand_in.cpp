// The least forms of the online scenes and the matching: scripted scene results and recorded calls,
// and a matching that walks the room through the online layer.
#include "online/scenes/online_main_manager.h"

#include "gamedata/adjust_param.h"
#include "gamedata/stand_in_journal.h"
#include "online/core/online_error.h"
#include "online/core/online_main.h"
#include "online/core/online_manager.h"
#include "online/core/online_matching.h"
#include "online/core/srv_data_request.h"
#include "online/scenes/connect_anime.h"
#include "online/scenes/online_frame_buffer.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "shell/startup_memory.h"

namespace {

constexpr uint32_t kScriptMax = 32;

int32_t s_anResult[kScriptMax];
uint32_t s_uiResultNum = 0;
uint32_t s_uiResultNext = 0;
online_scene_script::ModalHook s_pHook = nullptr;
void* s_pHookContext = nullptr;

}  // namespace

void COnlineMainManager::Initialize(ovra::IMemoryAllocator* /*heap*/, int32_t width, int32_t height)
{
    g_StandInJournal.Record("COnlineMainManager::Initialize", width, height);
}

bool COnlineMainManager::OnlineInitialize()
{
    OpenConnectAnime();
    const bool ready = bRequestGetInitData(1);
    CloseConnectAnime();
    return ready;
}

int32_t COnlineMainManager::DoModal()
{
    // The first run starts the card mode; when its data cannot be made ready the mode is left.
    const bool ready = m_eStartType != ONLINE_SCENE_START_FIRST || OnlineInitialize();
    // The mode's scenes draw record cards from the online frame buffer while they run.
    InitOnlineFrameBuffer(pGetGlobalHeap(GLOBAL_HEAP_ONLINE));
    if (ready && s_pHook != nullptr) {
        s_pHook(s_pHookContext);
    }
    m_nResult = ready && s_uiResultNext < s_uiResultNum ? s_anResult[s_uiResultNext++] : ONLINE_SCENE_RESULT_LEAVE;
    g_StandInJournal.Record("COnlineMainManager::DoModal", m_eStartType, m_pHistory != nullptr ? 1 : 0,
                            m_nGainBattleEnded, m_nResult);
    TermOnlineFrameBuffer();
    return 1;
}

void COnlineMainManager::Destroy() { g_StandInJournal.Record("COnlineMainManager::Destroy"); }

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

namespace online_scene_script {

void PushSceneResult(int32_t result)
{
    if (s_uiResultNum < kScriptMax) {
        s_anResult[s_uiResultNum++] = result;
    }
}

void SetModalHook(ModalHook hook, void* context)
{
    s_pHook = hook;
    s_pHookContext = context;
}

void SetMatchAnswer(int32_t answer) { s_nMatchAnswer = static_cast<int8_t>(answer < 0 ? -1 : answer != 0 ? 1 : 0); }

void Clear()
{
    s_nMatchAnswer = -1;
    s_uiResultNum = 0;
    s_uiResultNext = 0;
    s_pHook = nullptr;
    s_pHookContext = nullptr;
}

}  // namespace online_scene_script

// The scene manager's scripted run, until the scenes answer the run script themselves.
#include "gamedata/stand_in_journal.h"
#include "online/core/srv_data_request.h"
#include "online/scenes/connect_anime.h"
#include "online/scenes/online_frame_buffer.h"
#include "online/scenes/online_main_manager.h"
#include "online/scenes/online_matching_stand_in.h"
#include "online/scenes/online_scene_script.h"
#include "shell/startup_memory.h"

namespace {

constexpr uint32_t kScriptMax = 32;

int32_t s_anResult[kScriptMax];
uint32_t s_uiResultNum = 0;
uint32_t s_uiResultNext = 0;
online_scene_script::ModalHook s_pHook = nullptr;
void* s_pHookContext = nullptr;

}  // namespace

int32_t COnlineMainManager::DoModal()
{
    const bool ready = m_eStartType != ONLINE_SCENE_START_FIRST || OnlineInitialize();
    InitOnlineFrameBuffer(pGetGlobalHeap(GLOBAL_HEAP_ONLINE));
    if (ready && s_pHook != nullptr) {
        s_pHook(s_pHookContext);
    }
    m_eModeResult = static_cast<EONLINE_MODE_RESULT>(
        ready && s_uiResultNext < s_uiResultNum ? s_anResult[s_uiResultNext++] : ONLINE_SCENE_RESULT_LEAVE);
    g_StandInJournal.Record("COnlineMainManager::DoModal", m_eStartType, m_pAfterBattle != nullptr ? 1 : 0,
                            m_nSkipScoreUpdate, m_eModeResult);
    TermOnlineFrameBuffer();
    return 0;
}

bool COnlineMainManager::OnlineInitialize()
{
    OpenConnectAnime();
    const bool ready = bRequestGetInitData(1);
    CloseConnectAnime();
    return ready;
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

void SetMatchAnswer(int32_t answer) { online_matching_stand_in::SetMatchAnswer(answer); }

void Clear()
{
    online_matching_stand_in::SetMatchAnswer(-1);
    s_uiResultNum = 0;
    s_uiResultNext = 0;
    s_pHook = nullptr;
    s_pHookContext = nullptr;
}

}  // namespace online_scene_script

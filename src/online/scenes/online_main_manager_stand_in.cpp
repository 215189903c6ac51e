// The least forms of the online scenes: scripted scene results and recorded calls, and the scenes'
// script that the shell loop's tests also answer the matching from.
#include "online/scenes/online_main_manager.h"

#include "gamedata/stand_in_journal.h"
#include "online/core/srv_data_request.h"
#include "online/scenes/connect_anime.h"
#include "online/scenes/online_frame_buffer.h"
#include "shell/startup_memory.h"

namespace {

constexpr uint32_t kScriptMax = 32;

int32_t s_anResult[kScriptMax];
uint32_t s_uiResultNum = 0;
uint32_t s_uiResultNext = 0;
online_scene_script::ModalHook s_pHook = nullptr;
void* s_pHookContext = nullptr;
int8_t s_nMatchAnswer = -1;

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

int32_t nGetMatchAnswer() { return s_nMatchAnswer; }

void Clear()
{
    s_nMatchAnswer = -1;
    s_uiResultNum = 0;
    s_uiResultNext = 0;
    s_pHook = nullptr;
    s_pHookContext = nullptr;
}

}  // namespace online_scene_script

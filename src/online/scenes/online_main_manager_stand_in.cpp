// The least forms of the online scenes and the matching: scripted scene results and recorded calls.
#include "online/scenes/online_main_manager.h"

#include "gamedata/stand_in_journal.h"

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

int32_t COnlineMainManager::DoModal()
{
    if (s_pHook != nullptr) {
        s_pHook(s_pHookContext);
    }
    m_nResult = s_uiResultNext < s_uiResultNum ? s_anResult[s_uiResultNext++] : ONLINE_SCENE_RESULT_LEAVE;
    g_StandInJournal.Record("COnlineMainManager::DoModal", m_eStartType, m_pHistory != nullptr ? 1 : 0,
                            m_nGainBattleEnded, m_nResult);
    return 1;
}

void COnlineMainManager::Destroy() { g_StandInJournal.Record("COnlineMainManager::Destroy"); }

bool doMatching(CBtlSceneManager::SInitParam* /*param*/, int32_t* out, _SNetEntryHistory* /*history*/,
                ovra::IMemoryAllocator* /*heap*/)
{
    g_StandInJournal.Record("doMatching");
    if (out != nullptr) {
        *out = 0;
    }
    return !g_StandInJournal.bTakeFailure("doMatching");
}

void doMatchingAnime(_SNetEntryHistory* /*history*/, ovra::IMemoryAllocator* /*heap*/)
{
    g_StandInJournal.Record("doMatchingAnime");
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

void Clear()
{
    s_uiResultNum = 0;
    s_uiResultNext = 0;
    s_pHook = nullptr;
    s_pHookContext = nullptr;
}

}  // namespace online_scene_script

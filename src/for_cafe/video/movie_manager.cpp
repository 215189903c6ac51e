// The movie manager's least body: the instance, its state word and initialised flag, and the recorded
// calls.
#include "for_cafe/video/movie_manager.h"

#include <new>

#include "gamedata/stand_in_journal.h"
#include "shell/frame_pump.h"

namespace {

alignas(CMovieManager) unsigned char s_aStorage[sizeof(CMovieManager)];
CMovieManager* s_pInstance = nullptr;

}  // namespace

CMovieManager* CMovieManager::CreateMovieManager()
{
    g_StandInJournal.Record("CMovieManager::CreateMovieManager");
    if (s_pInstance == nullptr) {
        s_pInstance = new (s_aStorage) CMovieManager();
    }
    return s_pInstance;
}

void CMovieManager::ReleaseMovieManager()
{
    g_StandInJournal.Record("CMovieManager::ReleaseMovieManager");
    if (s_pInstance != nullptr) {
        s_pInstance->~CMovieManager();
        s_pInstance = nullptr;
    }
}

CMovieManager* CMovieManager::GetInstance() { return s_pInstance; }

void CMovieManager::InitializeManager(int32_t kind, int32_t withSprite, uint32_t flags)
{
    g_StandInJournal.Record("CMovieManager::InitializeManager", kind, withSprite, static_cast<int32_t>(flags));
    m_bInitialized = true;
}

void CMovieManager::Term()
{
    g_StandInJournal.Record("CMovieManager::Term");
    Close();
    m_bInitialized = false;
}

void CMovieManager::Close()
{
    ++m_uiCloseCount;
    m_nState = 0;
    m_bPaused = false;
}

void CMovieManager::Pause()
{
    ++m_uiPauseCount;
    m_bPaused = true;
}

void CMovieManager::Resume()
{
    ++m_uiResumeCount;
    m_bPaused = false;
}

bool CMovieManager::Open(int32_t id, uint32_t cancelMask, const CREGION* region)
{
    static_cast<void>(region);
    g_StandInJournal.Record("CMovieManager::Open", id, static_cast<int32_t>(cancelMask));
    m_uiCancelMask = cancelMask;
    m_nState = kStateOpen;
    return true;
}

void CMovieManager::Play() { g_StandInJournal.Record("CMovieManager::Play"); }

int32_t CMovieManager::Loop()
{
    int32_t result = 0;
    if (!m_bInitialized) {
        result = 1;
    } else if (m_nState >= kStateOpen) {
        DefaultRenderScene();
        result = (m_uiHeldButtons & m_uiCancelMask) != 0 ? 1 : 0;
    }
    g_StandInJournal.Record("CMovieManager::Loop", result);
    return result;
}

// The movie manager's least body: the instance, the state word and the recorded calls.
#include "for_cafe/video/movie_manager.h"

#include <new>

namespace {

alignas(CMovieManager) unsigned char s_aStorage[sizeof(CMovieManager)];
CMovieManager* s_pInstance = nullptr;

}  // namespace

CMovieManager* CMovieManager::CreateMovieManager()
{
    if (s_pInstance == nullptr) {
        s_pInstance = new (s_aStorage) CMovieManager();
    }
    return s_pInstance;
}

void CMovieManager::ReleaseMovieManager()
{
    if (s_pInstance != nullptr) {
        s_pInstance->~CMovieManager();
        s_pInstance = nullptr;
    }
}

CMovieManager* CMovieManager::GetInstance() { return s_pInstance; }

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

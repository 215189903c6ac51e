// The start-up screens' timed values and point glides on the system clock.
#include "startup/startup_anime.h"

#include "platform/kernel/os_time.h"

// Moves an integer or a point from a start to an end by the system clock. Init stores the run
// twice, saved and current; Reset and ResetBack rebuild the current run from the saved one,
// StartAnime stamps the time, and the owner then polls Update. Both classes interpolate through
// the static Update.
int32_t nStartupElapsedMs(uint32_t start) { return static_cast<int32_t>(uiOSGetTimeMs32() - start); }

void CStartupAnimeManager::Init()
{
    m_nStart = m_nEnd = m_nDuration = 0;
    m_nSavedStart = m_nSavedEnd = m_nSavedDuration = 0;
    m_nAnimating = m_nFinished = m_nValue = m_nElapsed = 0;
    m_uiStartTime = 0;
    m_eStatus = STARTUP_STATUS_NONE;
}

void CStartupAnimeManager::Init(int32_t start, int32_t end, int32_t duration)
{
    // Clears the status too, so SetState has to come after this call.
    Init();
    m_nSavedStart = m_nStart = start;
    m_nSavedEnd = m_nEnd = end;
    m_nSavedDuration = m_nDuration = duration < 0 ? 0 : duration;
}

void CStartupAnimeManager::Reset()
{
    m_nStart = m_nSavedStart;
    m_nEnd = m_nSavedEnd;
    m_nDuration = m_nSavedDuration;
    m_nAnimating = m_nFinished = m_nValue = m_nElapsed = 0;
}

void CStartupAnimeManager::ResetBack()
{
    Reset();
    // Taken from the saved run, so a second call gives the same backward run instead of turning it
    // round again.
    m_nStart = m_nSavedEnd;
    m_nEnd = m_nSavedStart;
}

void CStartupAnimeManager::StartAnime()
{
    // With duration 0 nothing runs: Update returns 0 and leaves m_nFinished and m_nValue alone.
    // m_nElapsed is not cleared here, so a finished run needs a reset before it restarts.
    m_nAnimating = m_nDuration > 0 ? 1 : 0;
    m_uiStartTime = uiOSGetTimeMs32();
}

void CStartupAnimeManager::Update(int32_t start, int32_t end, int32_t& out, int32_t duration, int32_t elapsed)
{
    // Also keeps the division below from a zero duration. For 0 to 255 over 250 ms, 100 ms gives
    // 102.
    if (elapsed >= duration || duration < 1) {
        out = end;
        return;
    }
    // The product in 64 bits: a long run between far values does not overflow before the division.
    out = start + static_cast<int32_t>(int64_t{end - start} * elapsed / duration);
}

int32_t CStartupAnimeManager::Update()
{
    if (m_nAnimating == 0 || m_nDuration == 0) {
        return 0;
    }
    // Tests the previous update's time: with duration 83 and updates at 80, 96 and 112 ms, 96
    // yields the end value and 112 ends the run.
    if (m_nElapsed >= m_nDuration) {
        m_nAnimating = 0;
        m_nFinished = 1;
    }
    m_nElapsed = nStartupElapsedMs(m_uiStartTime);
    Update(m_nStart, m_nEnd, m_nValue, m_nDuration, m_nElapsed);
    return 1;
}

void CStartupAnimeManager::End()
{
    m_nAnimating = 0;
    m_nFinished = 1;
    m_nValue = m_nEnd;
    m_nElapsed = m_nDuration;
}

void CStartupAnimeManager::StartFadeIn(int32_t requestMs)
{
    Init(0, 255, requestMs > kFadeInMaxMs ? kFadeInMaxMs : requestMs);
    StartAnime();
}

void CStartupAnimeManager::StartFadeOut()
{
    ResetBack();
    // Has to follow ResetBack, which restores the saved duration.
    m_nDuration = kFadeOutMs;
    StartAnime();
}

void CStartupAnimePointManager::Init()
{
    m_ptStart = m_ptEnd = m_ptSavedStart = m_ptSavedEnd = m_ptCurrent = CNPOINT(0, 0);
    m_nDuration = m_nSavedDuration = 0;
    m_nAnimating = m_nFinished = m_nElapsed = 0;
    m_uiStartTime = 0;
    m_nAlphaStart = m_nAlphaEnd = m_nAlpha = 0;
    m_anSpare[0] = m_anSpare[1] = 0;
}

void CStartupAnimePointManager::Init(const CNPOINT& from, const CNPOINT& to, int32_t duration)
{
    Init();
    m_ptSavedStart = m_ptStart = from;
    m_ptSavedEnd = m_ptEnd = to;
    m_nSavedDuration = m_nDuration = duration < 0 ? 0 : duration;
}

void CStartupAnimePointManager::SetAlpha(int32_t from, int32_t to)
{
    // Init zeroes this range, Reset keeps it, and ResetBack swaps only the points, not the alphas.
    m_nAlphaStart = from;
    m_nAlphaEnd = to;
}

void CStartupAnimePointManager::Reset()
{
    m_ptStart = m_ptSavedStart;
    m_ptEnd = m_ptSavedEnd;
    m_nDuration = m_nSavedDuration;
    m_nAnimating = m_nFinished = m_nElapsed = m_nAlpha = 0;
    m_ptCurrent = CNPOINT(0, 0);
}

void CStartupAnimePointManager::ResetBack()
{
    Reset();
    m_ptStart = m_ptSavedEnd;
    m_ptEnd = m_ptSavedStart;
    m_uiStartTime = 0;
}

void CStartupAnimePointManager::StartAnime()
{
    m_nAnimating = m_nDuration > 0 ? 1 : 0;
    m_uiStartTime = uiOSGetTimeMs32();
}

int32_t CStartupAnimePointManager::Update()
{
    if (m_nAnimating == 0 || m_nDuration <= 0) {
        return 0;
    }
    // Runs before the end test, so the closing update still brings the alpha to its end value.
    CStartupAnimeManager::Update(m_nAlphaStart, m_nAlphaEnd, m_nAlpha, m_nDuration, m_nElapsed);
    if (m_nElapsed >= m_nDuration) {
        m_ptCurrent = m_ptEnd;
        m_nFinished = 1;
        m_nAnimating = 0;
        return 1;
    }
    const int32_t elapsed = nStartupElapsedMs(m_uiStartTime);
    m_nElapsed = elapsed < m_nDuration ? elapsed : m_nDuration;
    CStartupAnimeManager::Update(m_ptStart.x, m_ptEnd.x, m_ptCurrent.x, m_nDuration, m_nElapsed);
    CStartupAnimeManager::Update(m_ptStart.y, m_ptEnd.y, m_ptCurrent.y, m_nDuration, m_nElapsed);
    return 1;
}

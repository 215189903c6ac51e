// The start-up screens' timed values: one integer or one point (with an alpha beside it) moved
// linearly from a start to an end over a number of milliseconds of the system clock, polled once a
// frame by their owner, and the menus' fade pattern built on them.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "startup/startup_menu.h"

class CStartupAnimeManager {
public:
    // The menus' fade: in over at most this long, out over this long.
    static constexpr int32_t kFadeInMaxMs = 250;
    static constexpr int32_t kFadeOutMs = 83;

    CStartupAnimeManager() { Init(); }
    CStartupAnimeManager(int32_t start, int32_t end, int32_t duration) { Init(start, end, duration); }
    virtual ~CStartupAnimeManager() = default;

    // Everything 0 and the status -1.
    void Init();
    // Cleared, then start, end and duration (a negative one 0) as both the saved and the current run.
    void Init(int32_t start, int32_t end, int32_t duration);
    // The current run from the saved one, not running; the start time kept.
    void Reset();
    // The same run backwards (from the saved end to the saved start).
    void ResetBack();
    // Starts the current run now; only a run with a duration runs.
    void StartAnime();
    // Advances a running run: the value at the time elapsed since it started (the end once the
    // duration has passed); the run ends on the first update whose previous elapsed time reached the
    // duration. 1 when it ran, 0 when nothing runs.
    int32_t Update();
    // start + (end - start) x elapsed / duration, truncated; end once elapsed reaches the duration or
    // for a duration below 1.
    static void Update(int32_t start, int32_t end, int32_t& out, int32_t duration, int32_t elapsed);
    // Jumps to the end of the current run.
    void End();
    bool IsAnime() const { return m_nAnimating != 0; }
    void SetState(ESTARTUP_STATUS status) { m_eStatus = status; }

    // The menus' fade in: 0 to 255 over the request capped at kFadeInMaxMs (a negative one 0), started.
    void StartFadeIn(int32_t requestMs);
    // The fade out: 255 to 0 over kFadeOutMs, the saved run kept for the next fade in, started.
    void StartFadeOut();

    // Read and, between a reset and StartAnime, written by the owners.
    int32_t m_nStart = 0;
    int32_t m_nEnd = 0;
    int32_t m_nDuration = 0;
    int32_t m_nSavedStart = 0;
    int32_t m_nSavedEnd = 0;
    int32_t m_nSavedDuration = 0;
    int32_t m_nAnimating = 0;
    int32_t m_nFinished = 0;
    int32_t m_nValue = 0;
    int32_t m_nElapsed = 0;
    uint32_t m_uiStartTime = 0;
    ESTARTUP_STATUS m_eStatus = STARTUP_STATUS_NONE;
};

class CStartupAnimePointManager {
public:
    CStartupAnimePointManager() { Init(); }
    CStartupAnimePointManager(const CNPOINT& from, const CNPOINT& to, int32_t duration) { Init(from, to, duration); }
    virtual ~CStartupAnimePointManager() = default;

    void Init();
    void Init(const CNPOINT& from, const CNPOINT& to, int32_t duration);
    // The alpha moved beside the point (0 to 0 until set).
    void SetAlpha(int32_t from, int32_t to);
    void Reset();
    // Backwards, the start time cleared too.
    void ResetBack();
    void StartAnime();
    // The alpha at the previous update's elapsed time; then the point at the time elapsed (at most the
    // duration), or exactly the end point, ending the run, once the previous elapsed time reached it.
    // 1 when it ran, 0 when nothing runs.
    int32_t Update();
    bool IsAnime() const { return m_nAnimating != 0; }

    CNPOINT m_ptStart{0, 0};
    CNPOINT m_ptEnd{0, 0};
    int32_t m_nDuration = 0;
    CNPOINT m_ptSavedStart{0, 0};
    CNPOINT m_ptSavedEnd{0, 0};
    int32_t m_nSavedDuration = 0;
    int32_t m_nAnimating = 0;
    int32_t m_nFinished = 0;
    CNPOINT m_ptCurrent{0, 0};
    int32_t m_nElapsed = 0;
    uint32_t m_uiStartTime = 0;
    int32_t m_nAlphaStart = 0;
    int32_t m_nAlphaEnd = 0;
    int32_t m_nAlpha = 0;
    int32_t m_anSpare[2] = {};
};

// The milliseconds since start on the system clock: a signed 32-bit difference, so that a run begun
// before the clock's 32 bits wrap keeps counting on after it.
int32_t nStartupElapsedMs(uint32_t start);

// The movie manager (least body until the movie player exists): the one instance, its state word
// and the calls start-up, shutdown and the platform services make on it, recorded for tests. No
// movie plays.
#pragma once
#include <cstdint>

struct CREGION;

class CMovieManager {
public:
    // The state word from which on a movie is open.
    static constexpr int32_t kStateOpen = 3;

    // Creates the one instance (state 0, not initialised); answers it, also when it existed.
    // Recorded: "CMovieManager::CreateMovieManager".
    static CMovieManager* CreateMovieManager();
    // Forgets the instance (recorded: "CMovieManager::ReleaseMovieManager").
    static void ReleaseMovieManager();
    // The instance, or null before CreateMovieManager and after ReleaseMovieManager.
    static CMovieManager* GetInstance();

    // Prepares the manager for playing (kind, withSprite: whether movies play on a sprite, flags).
    // Least form: records the call ("CMovieManager::InitializeManager": the three values) and marks
    // the manager initialised.
    void InitializeManager(int32_t kind, int32_t withSprite, uint32_t flags);
    // Ends what InitializeManager prepared, closing an open movie first (recorded:
    // "CMovieManager::Term"); the manager is no longer initialised.
    void Term();
    bool isInitialized() const { return m_bInitialized; }

    // Opens movie id (0..3 of the movie table) with the pad buttons that may skip it (a mask of
    // WIDGET_PADFLAG bits; 0: none) over region (null: full screen). Least form: recorded
    // ("CMovieManager::Open": id, mask); the state becomes kStateOpen; true.
    bool Open(int32_t id, uint32_t cancelMask, const CREGION* region);
    // Starts the open movie (recorded: "CMovieManager::Play").
    void Play();
    // Waits for the movie, pumping frames: 1 when a button of the cancel mask was pressed or the
    // manager is not initialised, 0 when the movie ended or none is open. Least form: the movie lasts
    // one frame; the buttons held are those a test scripted (recorded: "CMovieManager::Loop": result).
    int32_t Loop();

    int32_t nGetState() const { return m_nState; }
    // Closes the open movie: the state word becomes 0.
    void Close();
    // Pauses and resumes the playing movie: a flag here.
    void Pause();
    void Resume();

    // ---- the least body's steering and journal, for tests ----
    // Sets the state word (a movie "opened" is state kStateOpen or more).
    void SetState(int32_t state) { m_nState = state; }
    // The pad buttons held while movies play (WIDGET_PADFLAG bits), until set again.
    void SetHeldButtons(uint32_t mask) { m_uiHeldButtons = mask; }
    bool isPaused() const { return m_bPaused; }
    uint32_t uiGetCloseCount() const { return m_uiCloseCount; }
    uint32_t uiGetPauseCount() const { return m_uiPauseCount; }
    uint32_t uiGetResumeCount() const { return m_uiResumeCount; }

private:
    CMovieManager() = default;

    int32_t m_nState = 0;
    bool m_bInitialized = false;
    uint32_t m_uiCancelMask = 0;
    uint32_t m_uiHeldButtons = 0;
    bool m_bPaused = false;
    uint32_t m_uiCloseCount = 0;
    uint32_t m_uiPauseCount = 0;
    uint32_t m_uiResumeCount = 0;
};

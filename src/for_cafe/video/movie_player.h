// Movies played inside a running scene: the per-frame callbacks that start a movie when registered,
// follow it each frame and stop it when removed (the plain one, the secret-plan movie's, ended at a
// fixed position, and the duel movie's, with its 24 phases, its officers' voice cues and the three
// phases it loops while the duel waits), and the player that picks the callback for a movie number.
#pragma once
#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/callback_manager.h"

namespace ovra {
class IMemoryAllocator;
}
enum EHisaku : int32_t;
enum EPerson : int32_t;

struct SMoviePlayerParam {
    ovra::IMemoryAllocator* pAllocator = nullptr;
    CREGION region{0, 0, 1280, 720};
    uint32_t uiMovie = 0;
    uint32_t uiWord = 0;
    int32_t nHisaku = -1;
    int32_t anPerson[2] = {-1, -1};
    int32_t anVoiceParam[2] = {0, 0};
    uint32_t uiShort = 0;
    uint32_t uiWithSprite = 0;
    uint32_t uiSpriteSetting = 0;
};

// The skip test: A pressed this frame.
bool isSkipKeyDown();

class CMovieCallback : public CCallbackBase {
public:
    explicit CMovieCallback(const SMoviePlayerParam& param) : m_Param(param) {}
    ~CMovieCallback() override = default;
    // Registration starts the movie, removal stops it; each frame A cancels.
    void Enter() override { StartMovie(); }
    void Exit() override { EndMovie(); }
    void Update() override;
    virtual void Cancel() { m_uiCancel = 1; }

    void PreMovie(uint32_t movie);
    void StartMovie();
    void EndMovie();
    bool isStop() const;
    bool isCancel() const { return m_uiCancel != 0; }
    uint32_t GetPosition() const;
    // Seeks (nothing while the program closes or for -1); a duel movie that cannot seek is ended.
    void SetPosition(uint32_t ms);
    void PauseMovie();
    void ResumeMovie();

protected:
    SMoviePlayerParam m_Param;
    uint32_t m_uiStartWord = 0;
    uint32_t m_uiCancel = 0;
};

class CHisakuMovieCallback : public CMovieCallback {
public:
    CHisakuMovieCallback(const SMoviePlayerParam& param, EHisaku plan);
    void Enter() override;
    void Update() override;
    void Cancel() override { m_uiCancel = 1; }
    uint32_t uiGetStage() const { return m_uiStage; }

private:
    int32_t m_nHisaku;
    uint32_t m_uiKind2 = 0;
    uint32_t m_uiStage = 0;
};

class CSingleCombatMovieCallback : public CMovieCallback {
public:
    enum eSSMoviePhase : uint32_t { kPhaseCount = 24, kNoPhase = 24 };
    static constexpr uint32_t kCues = 16;

    // officers and parameters: two each, or null (left unset).
    CSingleCombatMovieCallback(const SMoviePlayerParam& param, const EPerson* officers, const int32_t* parameters);
    void Update() override;

    // The phase the position lies in (each boundary 150 ms before the table's end), 24 for none.
    eSSMoviePhase eGetCurrentMoviePhase() const;
    eSSMoviePhase eGetStoredPhase() const { return static_cast<eSSMoviePhase>(m_uiPhase); }
    void SetMoviePhase(eSSMoviePhase phase);
    bool bNearingEndPhase(eSSMoviePhase phase) const;
    bool bBeforePhase(eSSMoviePhase phase) const;
    static uint32_t uiPhaseStart(uint32_t phase);
    static uint32_t uiPhaseEnd(uint32_t phase);

private:
    void PlayCues(uint32_t position);

    uint32_t m_uiPhase = 0;
    uint32_t m_auiCue[kCues] = {};
    int32_t m_anPerson[2] = {-1, -1};
    int32_t m_anVoiceParam[2] = {0, 0};
};

class CMoviePlayer {
public:
    CMoviePlayer() = default;
    ~CMoviePlayer() { Destroy(); }
    CMoviePlayer(const CMoviePlayer&) = delete;
    CMoviePlayer& operator=(const CMoviePlayer&) = delete;

    // Prepares the movie manager and keeps the parameters.
    void Initialize(const SMoviePlayerParam& param);
    // Builds and registers the movie's callback (which starts it); 1.
    int32_t PlayMovie();
    bool isStop() const;
    bool isCancel() const;
    uint32_t GetPosition() const;
    void ReleaseCallback();
    void Destroy();
    CMovieCallback* pGetCallback() const { return m_pCallback; }

private:
    void Execute();

    SMoviePlayerParam m_Param;
    CMovieCallback* m_pCallback = nullptr;
};

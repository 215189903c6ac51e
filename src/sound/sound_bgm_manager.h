// The background-music manager: one piece of music at a time through one streamed-audio player. A
// change is a request: the old music is stopped, the per-frame step waits until it is silent, then the
// new file's stream set is opened on a short-lived stream thread (while the main thread keeps
// presenting frames) and handed to the player.
#pragma once
#include <cstdint>

namespace ovra {
class CCafeSoundStreamset;
class CSoundATStreamPlayer;
class IMemoryAllocator;
struct S_G1L_HEADER;
}  // namespace ovra

enum eBGM_ID : int32_t;

inline constexpr int32_t kBgmIdEnd = 42;
inline constexpr uint32_t kBgmMaxFade = 30000;

class CBgmManager {
public:
    static constexpr uint32_t kPathChars = 260;

    CBgmManager();

    bool OnInitSndStr(unsigned enable, ovra::IMemoryAllocator* alloc);
    void OnDestroySndStr();
    bool CheckDSound() const { return true; }
    void OnPlay();
    bool PlayFile(const char* path, int32_t loop, int32_t fade);
    bool PlayFileEx();
    void PlayStop(int32_t fade);
    void PlayStopEx();
    void FreeStreamResource();
    bool IsPlaying() const;
    bool Pause(int32_t) const { return true; }
    bool IsPaused() const { return false; }
    void OnPlayStop() {}
    void SetFadeTime(unsigned t) { m_uiFadeTime = t > kBgmMaxFade ? kBgmMaxFade : t; }
    unsigned GetFadeTime() const { return m_uiFadeTime; }
    void SetLoopValue(int32_t n) { m_nLoopValue = n < 0 ? 10000 : n; }
    int32_t GetLoopValue() const { return m_nLoopValue; }
    void SetLoop();
    bool IsLoop() const { return m_nLoopValue > 0; }
    bool SetVolume(float v, unsigned fade);
    float GetVolume() const { return m_fVolume; }
    bool SetMasterVolume(float v, unsigned fade);
    float GetPitch();
    void SetPitch();
    void SetBgmStateId(int32_t state);
    static void SndStrEventCallback(void* manager, unsigned);

    ovra::CSoundATStreamPlayer* pGetPlayer() const { return m_pPlayer; }
    ovra::CCafeSoundStreamset* pGetStreamset() const { return m_pStreamset; }
    const char* pszGetCurrentFile() const { return m_szCurrentFile; }
    const char* pszGetRequestedFile() const { return m_szRequestedFile; }
    bool bStopPending() const { return m_nStopPending != 0; }
    // Tests: the pitch as stored.
    void SetStoredPitch(float pitch) { m_fPitch = pitch; }

private:
    ovra::CSoundATStreamPlayer* m_pPlayer = nullptr;
    ovra::CCafeSoundStreamset* m_pStreamset = nullptr;
    char m_szCurrentFile[kPathChars];
    char m_szRequestedFile[kPathChars];
    int32_t m_nStopPending = 0;
    int32_t m_nLoopValue = 0;
    unsigned m_uiFadeTime = 0;
    float m_fVolume = 0.0f;
    float m_fPitch = 0.0f;
    unsigned m_uiPitchFadeTime = 0;
};

// Whether the shell runs with sound (its sound-mode flag; on without a hook): with it off no music
// counts as playing.
bool bSoundModeOn();

// Whether the music id is one of the interactive pieces, and the state it starts in.
bool IsATSBGM(eBGM_ID id);
int32_t nGetATSState(eBGM_ID id);

// The music stream thread: made and started for each job (one at a time), joined by the job's clean-up
// before its caller returns.
void SetUpStreamOpenThread(const ovra::S_G1L_HEADER* header, const char* name);
void SetUpStreamCloseThread(ovra::CCafeSoundStreamset* set);
// Waits until the thread has finished, keeping the error viewer, the pads, the HOME button and the
// display alive on each pass (asleep until it finishes when no pass is hooked); the thread's result.
ovra::CCafeSoundStreamset* pWaitStreamOpenCloseThread();
bool IsStreamOpenCloseThreadFinish();
// Each joins the job's thread.
void CleanUpStreamOpenThread();
void CleanUpStreamCloseThread();
// Joins a job's thread left without its clean-up (when the music is torn down), so that none outlives
// the sound manager.
void EndStreamOpenCloseThread();
int StreamOpenFunc(int, void*);
int StreamCloseFunc(int, void*);

// The sound manager object: the seven sound-effect banks, the 64 slots in which sound effects and
// voices are loaded and played, the preloaded voices, the positional listener and the music state.
#pragma once
#include "sound/mela/mela_3d.h"
#include "sound/sound_bgm_manager.h"

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
class CCafeSoundStreamset;
class CSoundEffectManager;
class CSoundInMemoryStreamPlayer;
}  // namespace ovra

enum eSE_ID : int32_t;
enum eBGM_ID : int32_t;

// A voice's priority type: type 0 plays in slots 7-8, type 1 in slots 9-10.
enum E_VOICEPRIOTYPE : int32_t { VOICEPRIO_TYPE_0 = 0, VOICEPRIO_TYPE_1 = 1 };

// The slots' ranges.
inline constexpr int32_t kSoundSlotCount = 64;
inline constexpr int32_t kSlot2DFirst = 0, kSlot2DEnd = 4;
inline constexpr int32_t kSlotEv2DFirst = 4, kSlotEv2DEnd = 7;
inline constexpr int32_t kSlotVoiceFirst = 7, kSlotVoiceEnd = 11;
inline constexpr int32_t SE_CHANNEL_3D = 11;
inline constexpr int32_t kPreloadedVoiceCount = 24;
// The memory tag of every allocation the manager makes.
inline constexpr uint16_t kSoundManagerAllocTag = 40;

// What the sound manager reaches above its floor, installed by the shell at start-up: one loading
// frame (the loading view's update and one pass of the frame pump), the voice heap (preloaded voice
// files), the voice-stream heap (the voice slots' stream sets), one pass of the music stream thread's
// wait (the error viewer, the pads and the HOME button updated, a frame presented when anyone watches:
// true when it presented one), the shell's sound-mode flag, and whether a music stream job may be
// worked on the calling thread (nobody watches or hears: no frame would be presented while it runs,
// and a thread made and joined for it would only cost the wait). Defaults: nothing, null, no pass
// (the wait sleeps until the thread has finished), sound on, every job on its thread.
struct SSoundHooks {
    void (*pfnPumpLoading)();
    ovra::IMemoryAllocator* (*pfnGetVoiceHeap)();
    ovra::IMemoryAllocator* (*pfnGetVoiceStreamHeap)();
    bool (*pfnStreamWaitPass)() = nullptr;
    int32_t (*pfnSoundMode)() = nullptr;
    bool (*pfnStreamJobOnCaller)() = nullptr;
};
extern SSoundHooks g_SoundHooks;
extern const SSoundHooks kDefaultSoundHooks;

class CSoundManager {
public:
    using BANK = int32_t;

    CSoundManager();
    virtual ~CSoundManager() = default;
    CSoundManager(const CSoundManager&) = delete;
    CSoundManager& operator=(const CSoundManager&) = delete;

    // ---- start-up and shutdown ----
    bool Create(unsigned enable, ovra::IMemoryAllocator* alloc);
    bool InitializeBGM(ovra::IMemoryAllocator* alloc);
    bool InitializeSE(ovra::IMemoryAllocator* alloc);
    bool LoadAllSE();
    bool Destroy();
    bool TerminateBGM();
    bool TerminateSE();

    // ---- banks ----
    bool ReadBank(BANK b);
    bool GetBankNums(int32_t id, int32_t* bank, int32_t* index);
    static bool isBankSE(eSE_ID id);
    void ReleaseBank(BANK b);
    bool bPatchBank(BANK) { return false; }
    bool isBankLoaded(BANK b) const { return b >= 0 && b < 7 && m_bankLoaded[b] != 0; }
    // One loading frame while LoadAllSE runs; nothing otherwise.
    void UpdateLoadingTemp();

    // ---- slots ----
    int32_t PlaySE(eSE_ID id, int32_t flag);
    bool PlaySE(int32_t slot, int32_t flag, unsigned a, unsigned b);
    bool StopSE(int32_t slot, unsigned fade);
    bool StopAllSE(unsigned fade);
    bool StopAll2DSE(unsigned fade);
    bool StopAllEV2DSE(unsigned fade);
    bool StopAll3DSE(unsigned fade);
    bool IsSEPlaying(int32_t slot);
    bool IsSEPlaying();
    int32_t GetSE(int32_t slot) const;
    bool SetSEVolume(int32_t slot, int32_t volume);
    int32_t GetSEVolume(int32_t slot) const;
    bool SetSEVolume(int32_t volume);
    bool SetVoiceSEVolume(int32_t volume);
    bool MuteSE(int32_t mute);
    void SetSEEnable(int32_t enable);
    void SystemActivate(int32_t active);
    bool CalcVolumeFromValue(int32_t& volume, unsigned value) const;
    bool CalcValueFromVolume(unsigned& value, int32_t volume) const;
    static E_VOICEPRIOTYPE eGetVoiceType(eSE_ID id);
    static void GetVoiceChannelMinMax(E_VOICEPRIOTYPE t, int32_t& first, int32_t& end);
    bool PauseSE(int32_t slot) const { return bSlotOk(slot); }
    bool ResumeSE(int32_t slot) const { return bSlotOk(slot); }
    bool IsSEPausing(int32_t slot) const { return bSlotOk(slot); }
    bool SetSEFrequency(int32_t slot, unsigned) const { return bSlotOk(slot); }
    bool GetSEFrequncy(int32_t slot) const { return bSlotOk(slot); }
    bool SetSEPan(int32_t slot, int32_t) const { return bSlotOk(slot); }
    bool GetSEPan(int32_t slot) const { return bSlotOk(slot); }
    bool IsSELoop(int32_t slot) const { return bSlotOk(slot); }
    void PlaySilent() {}
    void StopSilent() {}

    // ---- voices ----
    bool ReadSE(int32_t slot, eSE_ID id);
    bool ReadVoice(eSE_ID id, char*& buffer, unsigned& size);
    int32_t nGetLoadedVoiceIndex(eSE_ID id) const;
    bool bReadLoadedVoice(eSE_ID id);
    void ClearLoadedVoice();
    void ReleaseLoadedVoice();
    bool StopAllVoiceSE(unsigned fade);
    bool IsPlay2DVoice();
    void ClearVoiceSEID();
    void SetReleaseVoiceStreamFlag(int32_t) { m_nReleaseVoiceStream = 1; }
    bool isReleaseVoiceStreamFlag() const { return m_nReleaseVoiceStream != 0; }
    void ReleaseAllVoiceStream(int32_t force);
    void ReleaseVoiceStreamSub(int32_t slot);
    ovra::CCafeSoundStreamset* pGetSlotStreamset(int32_t slot) const
    {
        return slot >= 0 && slot < kSoundSlotCount ? m_slotStreamset[slot] : nullptr;
    }

    // ---- positional sound ----
    int32_t PlaySE(eSE_ID id, float x, float y, float z, int32_t flag);
    bool PlaySE_3D(int32_t slot, float x, float y, float z);
    int32_t SearchPlayID();
    bool Lock_SE_CHANNEL_3D(int32_t& first, int32_t count);
    bool IsListenableRange(float x, float y, float z);
    bool Set3DSEPosition(int32_t slot, float x, float y, float z, int32_t flag);
    bool Get3DSEPosition(int32_t slot, float* x, float* y, float* z) const;
    bool Set3DListenerPosition(float x, float y, float z, int32_t flag);
    bool Get3DListenerPosition(float* x, float* y, float* z) const;
    bool Set3DListenerOrientation(float fx, float fy, float fz, float ux, float uy, float uz, int32_t flag);
    bool Get3DListenerOrientation(float* fx, float* fy, float* fz, float* ux, float* uy, float* uz) const;
    bool Set3DListenerRolloffFactor(float factor, int32_t flag);
    bool Set3DListenerSetDistanceFactor(float factor, int32_t flag);
    bool SetMinDistance(float distance, int32_t) { m_fMinDistance = distance; return true; }
    bool SetMaxDistance(float distance, int32_t) { m_fMaxDistance = distance; return true; }
    bool CommitDeferredSettings() const { return m_nSEOn != 0; }
    const MELALISTENERPARAM& GetListenerRecord() const { return m_listener; }
    uint32_t uiGetListenerMask() const { return m_uiListenerMask; }

    // ---- suspension for the background ----
    void SuspendForProcBG();
    void ResumeFromProcBG();
    bool SuspendBGMForProcBG(unsigned fade);
    bool SuspendSEForProcBG();
    void ResumeBGMFromProcBG(unsigned fade);
    void ResumeSEFromProcBG();
    void InitForProcBG();
    bool isSuspendedForProcBG() const { return m_suspend[0] != 0; }

    // ---- music ----
    eBGM_ID ChangeBGM(eBGM_ID id, int32_t loop, int32_t fade, int32_t withFade);
    bool PlayBGM(eBGM_ID id, int32_t loop, int32_t fade);
    void StopBGM(int32_t fade);
    bool SetNextPlayBGM(eBGM_ID id, int32_t loop);
    bool PauseBGM() const { return m_nBGMInitialised != 0; }
    bool ResumeBGM() const { return m_nBGMInitialised != 0; }
    bool IsBGMPlaying() const { return m_bgm.IsPlaying(); }
    bool IsBGMPausing() const { return false; }
    eBGM_ID GetLastBGMID() const { return static_cast<eBGM_ID>(m_nLastBGM); }
    int32_t IsLoopBGM() const { return m_nBGMLoop; }
    void SetBgmStateId(int32_t state) { m_bgm.SetBgmStateId(state); }
    bool SetBGMVolume(int32_t volume, unsigned fade);
    int32_t GetBGMVolume() const { return m_nBGMInitialised != 0 ? m_nBGMVolume : -10000; }
    bool SetMasterVolume(int32_t volume, unsigned fade);
    void OnPlay();
    int32_t nGetBGMVolume() const { return m_nBGMVolume; }
    // The volume the music manager plays at, 0-100.
    int32_t nGetAppliedBGMVolume() const { return static_cast<int32_t>(m_bgm.GetVolume() * 100.0f + 0.5f); }
    int32_t nGetCurrentBGM() const { return m_nCurrentBGM; }
    int32_t nGetNextBGM() const { return m_nNextBGM; }
    CBgmManager& GetBgmManager() { return m_bgm; }

    // The frames the manager has been updated (UpdateSNDMGR) since it was made.
    uint32_t uiGetUpdateCount() const { return m_uiUpdateCount; }
    void CountUpdate() { ++m_uiUpdateCount; }

    bool isSEOn() const { return m_nSEOn != 0; }
    bool isSystemActive() const { return m_nSystemActive != 0; }
    bool isBGMInitialised() const { return m_nBGMInitialised != 0; }
    int32_t nGet2DRotor() const { return m_n2DRotor; }
    int32_t nGetVoiceRotor(int32_t type) const { return m_nVoiceRotor[type & 1]; }
    int32_t nGet3DSlotEnd() const { return m_n3DSlotEnd; }
    int32_t nGetSlotHandle(int32_t slot) const { return m_slotHandle[slot & 63]; }
    bool isSlotBank(int32_t slot) const { return m_slotIsBank[slot & 63] != 0; }
    ovra::CSoundEffectManager* pGetSEManager() const { return m_pSEManager; }
    ovra::CSoundInMemoryStreamPlayer* pGetStreamPlayer() const { return m_pStreamPlayer; }
    const char* pGetPreloadedBuffer(int32_t entry) const { return m_preload[entry].pBuffer; }
    uint32_t uiGetSuspendTrackMask() const { return static_cast<uint32_t>(m_suspend[3]); }

    // The position scale, written by the battle camera; the hearing radius, written by the call interface.
    float m_fPositionScale = 0.01f;
    float m_fListenableRadius = 1.0e9f;

private:
    float fMusicLevel(int32_t volume, int32_t inactive);
    bool bSlotOk(int32_t slot) const { return m_nSEOn != 0 && static_cast<uint32_t>(slot) < kSoundSlotCount; }
    // Plays what the slot holds: a bank sound (at position when given and its record is 3-D) or a voice.
    bool bPlaySlot(int32_t slot, const float* position);
    bool bPlayBankNote(int32_t slot, int32_t bank, int32_t index, const float* position);
    bool bPlayStreamSlot(int32_t slot);
    void StopAndReleaseHandle(int32_t slot);
    void ReleaseSlotStreamset(int32_t slot);
    bool bReadVoiceFile(eSE_ID id, char** buffer, uint32_t* size, bool* owned);
    bool bStopRange(int32_t first, int32_t end, unsigned fade);
    bool bSetRangeVolume(int32_t first, int32_t end, int32_t volume);
    void ApplyRangeVolume(int32_t first, int32_t end, bool mute);
    void DeviceWork();
    bool bReadBankFile(const char* name, char* buffer, uint32_t capacity, uint32_t* size);

    int32_t m_n2DRotor = 0;
    int32_t m_n3DRotor = SE_CHANNEL_3D;
    int32_t m_nVoiceRotor[2] = {7, 9};
    int32_t m_slotSE[kSoundSlotCount];
    int32_t m_n3DSlotEnd = kSoundSlotCount;
    int32_t m_slotVolume[kSoundSlotCount];
    int32_t m_nEnable = 0;
    int32_t m_nSystemActive = 1;
    int32_t m_nBGMInitialised = 0;
    int32_t m_nLastBGM = -1;
    int32_t m_nCurrentBGM = -1;
    int32_t m_nBGMLoop = 0;
    int32_t m_nNextBGM = -1;
    int32_t m_nBGMVolume = 100;
    int32_t m_nSEOn = 0;
    int32_t m_nSavedSEOn = 0;
    int32_t m_bankLoaded[7] = {};
    ovra::CCafeSoundStreamset* m_slotStreamset[kSoundSlotCount] = {};
    struct SPreload {
        char* pBuffer;
        int32_t nId;
        uint32_t uiSize;
    };
    SPreload m_preload[kPreloadedVoiceCount];
    int32_t m_nReleaseVoiceStream = 0;
    ovra::CSoundInMemoryStreamPlayer* m_pStreamPlayer = nullptr;
    ovra::CSoundEffectManager* m_pSEManager = nullptr;
    int32_t m_slotHandle[kSoundSlotCount] = {};
    int32_t m_slotIsBank[kSoundSlotCount];
    void* m_pDeviceArea1 = nullptr;
    void* m_pDeviceArea2 = nullptr;
    int32_t m_volumeTable[101] = {};
    float m_fMinDistance = 1.0f;
    float m_fMaxDistance = 1.0e9f;
    MELALISTENERPARAM m_listener{};
    uint32_t m_uiListenerMask = 61;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_suspend[4] = {};
    bool m_bLoading = false;
    CBgmManager m_bgm;
    uint32_t m_uiUpdateCount = 0;
};

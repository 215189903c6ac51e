// The background layer of an event: one full-area background still at a time, or the event map in
// its place, changed by queued orders that Update plays one at a time to their end (fades of 900 ms,
// or a black-out of the whole screen for a change of background); and the event's screen effects,
// up to five animated pictures over the scene, which Update advances first.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CEvMapView;
class CImageSprite;
class CQuorSprite;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

// An event screen-effect kind, 0-17 (script operands carry the kind plus 68).
enum E_EVEFFECT : int32_t {
    EVEFFECT_NONE = -1,
    EVEFFECT_NUM = 18,
};

class CEventBGManager {
public:
    static constexpr int32_t kOrderNum = 64;
    // The still that stands for the event map in orders.
    static constexpr int32_t kMapStill = 108;
    static constexpr uint32_t kFadeMs = 900;
    static constexpr uint32_t kPriority = 0x51000;
    static constexpr uint32_t kBlackOutPriority = 0x51010;
    static constexpr uint32_t kBlackOutEffect = 2;
    static constexpr uint32_t kMapViewId = 4096;
    // The screen effects.
    static constexpr int32_t kEffectSlotNum = 5;
    static constexpr int32_t kEffectFrameNum = 32;
    static constexpr uint32_t kEffectStopMs = 400;
    static constexpr uint32_t kSlideMs = 250;
    static constexpr uint32_t kEffectHighPriority = 0x100000;
    static constexpr uint32_t kEffectLowPriority = 0x6F001;
    // The sound effect that closes a Touen slide from the third on.
    static constexpr int32_t kSlideSe = 53;

    enum E_STATE : int32_t { STATE_IDLE = 0, STATE_FADE_IN = 1, STATE_FADE_OUT = 2 };
    enum E_PHASE : int32_t { PHASE_RUN = 0, PHASE_FADE_IN = 1, PHASE_FADE_OUT = 2, PHASE_HOLD = 3 };

    // One row of the effect table.
    struct SEffectKind {
        int16_t nWidth;
        int16_t nHeight;
        int16_t nFirst;
        int16_t nLast;
        int16_t nLoopFirst;
        int16_t nLoopLast;
        uint16_t uiInterval;
        bool bLoop;
    };
    static const SEffectKind* pGetEffectKind(int32_t kind);

    struct SEffectSlot {
        int32_t nKind = -1;
        int32_t nPhase = PHASE_RUN;
        int32_t nFrame = 0;
        int32_t nFrameCount = 0;
        int32_t nLoop = 0;
        uint32_t uiElapsed = 0;
        uint32_t uiInterval = 0;
        int32_t nFirstUpdate = 0;
    };

    CEventBGManager();
    ~CEventBGManager();
    CEventBGManager(const CEventBGManager&) = delete;
    CEventBGManager& operator=(const CEventBGManager&) = delete;

    // The allocator (the event system's second one while it is active) and the effect parts.
    void Initialize();
    void Release();

    // ---- the background orders ----
    void AddOrder(int32_t still, int32_t back);
    void ResetOrder() {}
    void ResetAllOrder();
    void PushOrder();
    void Update();
    bool IsMoving() const;
    void ReDrawStill(uint8_t alpha);
    bool bCreateEvBG();
    bool bCreateEvMap();
    void DestroyEvBG();
    void DestroyEvMap();
    // Clears the background sprite's surface.
    void DrawFillClear();

    // ---- the screen effects ----
    void ExecuteEffect(E_EVEFFECT kind, EPerson person);
    void StopEffect(E_EVEFFECT kind);
    void StopAllEffect();
    void StartEffect();
    void ClearEffectData(int32_t slot);
    int32_t nGetFadeOutActiveNum() const;
    void ReleaseInstantSurface(int32_t slot);
    void UpdateEffect();
    void UpdateWind(float f, int32_t done, int32_t slot);
    void UpdateTouen(uint32_t delta);
    void ExecuteTouenEffect() {}

    // ---- what the manager holds, for tests and callers ----
    CEvMapView* pGetMapView() const { return m_pMapView; }
    CImageSprite* pcGetBGSprite() const { return m_pBGSprite; }
    int32_t nGetCurrentStill() const { return m_nCurrentStill; }
    int32_t nGetLoadedStill() const { return m_nLoadedStill; }
    int32_t nGetState() const { return m_nState; }
    int32_t nGetOrderCount() const { return m_nOrderCount; }
    int32_t nGetOrderStill(int32_t i) const { return i >= 0 && i < kOrderNum ? m_anOrderStill[i] : -1; }
    bool isBlackOut() const { return m_nBlackOut != 0; }
    const SEffectSlot* pGetEffectSlot(int32_t slot) const { return bEffectSlot(slot) ? &m_aEffect[slot] : nullptr; }
    CQuorSprite* pcGetEffectSprite(int32_t slot) const { return bEffectSlot(slot) ? m_apEffectSprite[slot] : nullptr; }
    CQuorSurface* pcGetEffectFrame(int32_t slot, int32_t i) const {
        return bEffectSlot(slot) && i >= 0 && i < kEffectFrameNum ? m_apEffectFrame[slot][i] : nullptr;
    }
    CQuorSurface* pcGetEffectPlaceholder(int32_t slot) const {
        return bEffectSlot(slot) ? m_apEffectPlaceholder[slot] : nullptr;
    }
    bool isSlideActive() const { return m_nSlideActive != 0; }
    int32_t nGetSlideCount() const { return m_nSlideCount; }

private:
    static bool bEffectSlot(int32_t slot) { return slot >= 0 && slot < kEffectSlotNum; }
    void CreateEffectParts();
    void ReleaseEffectParts();
    // The slot's sprite hidden, the slot freed and its frames released.
    void EndEffectSlot(int32_t slot);
    // The state machine's steps of Update.
    void UpdateIdle();
    void UpdateFadeIn(float f, bool done);
    void UpdateFadeOut(float f, bool done);
    // Screen effect 2 of the active sprite screen ended over 900 ms, when it exists.
    static void EndBlackOut();

    int32_t m_anOrderStill[kOrderNum];
    int32_t m_anOrderBack[kOrderNum];
    int32_t m_nOrderCount = 0;
    int32_t m_nCurrentStill = -1;
    int32_t m_nLoadedStill = -1;
    int32_t m_nState = STATE_IDLE;
    int32_t m_nBlackOut = 0;
    CEvMapView* m_pMapView = nullptr;
    CImageSprite* m_pBGSprite = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    uint32_t m_uiLastTime = 0;
    uint32_t m_uiDuration = 0;
    uint32_t m_uiElapsed = 0;

    CQuorSprite* m_apEffectSprite[kEffectSlotNum] = {};
    CQuorSurface* m_apEffectPlaceholder[kEffectSlotNum] = {};
    CQuorSurface* m_apEffectFrame[kEffectSlotNum][kEffectFrameNum] = {};
    SEffectSlot m_aEffect[kEffectSlotNum];
    uint32_t m_uiEffectClock = 0;
    int32_t m_nSlideActive = 0;
    int32_t m_nSlideKind = -1;
    uint32_t m_uiSlideElapsed = 0;
    uint32_t m_uiSlideDuration = kSlideMs;
    int32_t m_nSlideCount = 0;
};

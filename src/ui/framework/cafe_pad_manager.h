// The pad manager: the one place that reads the controllers. Once per frame it reads the newest
// sample of the GamePad and of the first Pro Controller found, picks the controller in use, maps its
// buttons to the sixteen WIDGET_PADFLAG codes, keeps the sticks, tracks the GamePad's touch panel
// (tap and flick), and keeps the snapshot of held buttons the window system reads.
#pragma once

#include <cstdint>

#include "platform/kpad/kpad.h"
#include "platform/vpad/vpad.h"

namespace ovra {
class IMemoryAllocator;
}

class CCafePadManager {
public:
    // Samples kept per controller read; only the newest (index 0) is used.
    static constexpr uint32_t kSampleMax = 16;
    static constexpr uint32_t kKpadRingSize = 64;
    // Seconds of touch until the first repeat pulse, and between later pulses.
    static constexpr float kTouchRepeatDelay = 0.26666668f;
    static constexpr float kTouchRepeatInterval = 0.06666667f;
    // A release within this many seconds of the touch's start is a tap; before kFlickSeconds a flick
    // (when the finger moved more than kFlickDistSq squared pixels).
    static constexpr float kTapSeconds = 0.08f;
    static constexpr float kFlickSeconds = 0.2f;
    static constexpr int32_t kFlickDistSq = 10;
    // The platform masks of each logical button (row i sets WIDGET_PADFLAG bit i).
    static const uint32_t kaVpadButtonMask[16];
    static const uint32_t kaKpadButtonMask[16];

    // The touch record: points, the three touch flags, the repeat pulse and the touch's timers.
    struct TOUCH_INFO {
        int32_t x;
        int32_t y;
        int32_t xPrev;
        int32_t yPrev;
        uint32_t bTouch;
        uint32_t bTrigger;
        uint32_t bRelease;
        uint32_t bRepeat;
        float fRepeatDelay;
        float fRepeatInterval;
        float fDuration;
        int32_t xDown;
        int32_t yDown;
        int32_t xUp;
        int32_t yUp;

        // Zeroes the points, the flags but the pulse, and the timers; the down and up points stay.
        void Clear();
    };

    // False when the instance exists or the engine allocator cannot supply it (tag 40).
    static bool bInitInstance();
    // Terminates the instance and returns it to the allocator it came from.
    static void TermInstance();
    static CCafePadManager* pGetInstance() { return s_pInstance; }

    void Init();
    void Term();
    // One frame: the controllers, then the touch with 1/60 s.
    void Update();
    void PadDataUpdate();
    void UpdateTouch(float seconds);
    // The touch repeat pulse with the frame time.
    static void MakeRepeat(TOUCH_INFO* info, float seconds);
    // Down and up points back to (-1, -1).
    void InvalidateLastInfo();
    // The touch reading of the newest GamePad sample; null while the GamePad does not answer.
    const VPADTouchData* GetTouchData() const;

    // Held / newly held in the window system's snapshot (nothing while no controller answers).
    bool IsPushKey(uint32_t mask) const { return bValid != 0 && (dwWidgetHold & mask) != 0; }
    bool IsPushKeyOneShot(uint32_t mask) const { return bValid != 0 && (dwWidgetTrigger & mask) != 0; }
    // The sticks of the controller in use; the outputs are left alone while no controller answers.
    void GetLeftAnalogStick(float* x, float* y) const;
    void GetRightAnalogStick(float* x, float* y) const;
    // The same as integers from -128 to 127.
    void GetLeftAnalogStick(int32_t* x, int32_t* y) const;
    void GetRightAnalogStick(int32_t* x, int32_t* y) const;
    static int32_t nStickToInt(float value);

    // The newest raw samples for the platform applets: the GamePad's (touch readings calibrated) and
    // each of the four other channels'.
    void GetCafePadRawData(VPADStatus& vpad, KPADStatus* kpad) const;

    // Squared distance from the down point to the current point while touching, else to the up
    // point; -1 when a coordinate involved is negative.
    int32_t CalcTouchDistSq() const;
    bool IsTap() const { return info.bRelease != 0 && info.fDuration < kTapSeconds; }
    bool IsFlick() const {
        return info.bRelease != 0 && info.fDuration >= kTapSeconds && info.fDuration < kFlickSeconds &&
               CalcTouchDistSq() > kFlickDistSq;
    }

    // The call journal, for tests.
    uint32_t uiGetUpdateCount() const { return m_uiUpdateCount; }
    static uint32_t uiGetInitCount() { return s_uiInitCount; }
    static uint32_t uiGetTermCount() { return s_uiTermCount; }

    TOUCH_INFO info{};
    uint32_t dwHold = 0;
    uint32_t dwTrigger = 0;
    float fLStickX = 0.0f;
    float fLStickY = 0.0f;
    float fRStickX = 0.0f;
    float fRStickY = 0.0f;
    int32_t nVpadChannel = -1;
    int32_t nKpadChannel = -1;
    uint32_t bValid = 0;
    uint32_t bVpadConnected = 0;
    uint32_t bKpadConnected = 0;
    uint32_t bUseKpad = 0;
    uint32_t dwWidgetHold = 0;
    uint32_t dwWidgetTrigger = 0;
    uint32_t bSystemEvent = 0;

private:
    CCafePadManager();
    ~CCafePadManager() = default;

    // The hold mask of a platform sample through a mapping table.
    static uint32_t dwMapButtons(uint32_t platformHold, const uint32_t* table);
    // Takes one read's result into the masks, the sticks and (when asked for) the snapshot.
    void TakeSample(bool sampled, uint32_t hold, float lx, float ly, float rx, float ry);

    ovra::IMemoryAllocator* m_pAllocator;
    uint32_t m_uiUpdateCount = 0;

    static inline CCafePadManager* s_pInstance = nullptr;
    static inline uint32_t s_uiInitCount = 0;
    static inline uint32_t s_uiTermCount = 0;
    // The platform sample buffers, read errors and counts.
    static inline VPADStatus s_aVpadStatus[kSampleMax] = {};
    static inline int32_t s_nVpadError = VPAD_READ_INVALID_CONTROLLER;
    static inline int32_t s_nVpadCount = 0;
    static inline KPADStatus s_aKpadStatus[KPAD_CHANNEL_COUNT][kSampleMax] = {};
    static inline int32_t s_anKpadError[KPAD_CHANNEL_COUNT] = {};
    static inline int32_t s_anKpadCount[KPAD_CHANNEL_COUNT] = {};
    static inline KPADUnifiedWpadStatus s_aKpadRing[kKpadRingSize] = {};
};

// The controller in use: 0 the GamePad, 1 the Pro Controller; 0 without a pad manager.
int32_t CAFEPAD_GetEnablePadType();

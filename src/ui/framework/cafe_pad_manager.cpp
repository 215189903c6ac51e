// The pad manager: controller reads, the controller choice, the button mapping, the sticks, the touch
// tracking and the window system's snapshot.
#include "ui/framework/cafe_pad_manager.h"

#include <new>

#include "core/lowlib/census.h"
#include "core/system/cafe_system.h"
#include "shell/game_system.h"

// Row i: the platform buttons that set WIDGET_PADFLAG bit i (se st lu lr ld ll l3 r3 l2 r2 l1 r1 ru
// rr rd rl).
const uint32_t CCafePadManager::kaVpadButtonMask[16] = {
    0x0004, 0x0008, 0x0200, 0x0400, 0x0100, 0x0800, 0x40000, 0x20000,
    0x0080, 0x0040, 0x0020, 0x0010, 0x2000, 0x8000, 0x4000, 0x1000,
};
// Its rows stand in the same order as the GamePad table above, so bit i means the same logical
// button whichever controller filled the mask. A row moved in one table has to move in the other
// too.
const uint32_t CCafePadManager::kaKpadButtonMask[16] = {
    0x1000, 0x0400, 0x0001, 0x8000, 0x4000, 0x0002, 0x20000, 0x10000,
    0x0080, 0x0004, 0x2000, 0x0200, 0x0008, 0x0010, 0x0040, 0x0020,
};

namespace cafe_pad_manager {

// The touch timers advance by this fixed step per Update, not by measured time, so tap, flick and
// repeat limits really count updates.
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kPlatformRepeatDelay = 0.75f;
constexpr float kPlatformRepeatPulse = 0.1f;

// -1 counts as an answer as well: the controller stays the chosen one for that read, but
// PadDataUpdate treats it as unsampled, because sampling needs an error of exactly 0.
bool bAnswered(int32_t error) { return error == 0 || error == -1; }

}  // namespace cafe_pad_manager

void CCafePadManager::TOUCH_INFO::Clear() {
    x = y = xPrev = yPrev = 0;
    bTouch = bTrigger = bRelease = 0;
    fRepeatDelay = fRepeatInterval = fDuration = 0.0f;
}

// Reads the system pointer without a check, so the system must exist by now; bInitInstance tests
// that first. The allocator is kept so that TermInstance can free the block where it came from.
CCafePadManager::CCafePadManager() : m_pAllocator(ovra::CCafeSystem::pGetSystem()->pGetAllocator()) {}

bool CCafePadManager::bInitInstance() {
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    if (s_pInstance != nullptr || system == nullptr) {
        return false;
    }
    void* block =
        system->pGetAllocator()->Alloc(sizeof(CCafePadManager), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        return false;
    }
    // The instance lives in raw allocator memory, which is why TermInstance runs the destructor by
    // hand and then calls Free rather than delete.
    s_pInstance = new (block) CCafePadManager();
    s_pInstance->Init();
    return true;
}

void CCafePadManager::TermInstance() {
    CCafePadManager* instance = s_pInstance;
    if (instance == nullptr) {
        return;
    }
    instance->Term();
    s_pInstance = nullptr;
    // The allocator pointer is copied out first because the member that holds it ends with the
    // destructor call.
    ovra::IMemoryAllocator* allocator = instance->m_pAllocator;
    instance->~CCafePadManager();
    allocator->Free(instance);
}

void CCafePadManager::Init() {
    using namespace cafe_pad_manager;
    ++s_uiInitCount;
    info.Clear();
    // Clear leaves the down and up points alone, so they are invalidated separately; until the
    // first touch CalcTouchDistSq then gives -1.
    InvalidateLastInfo();
    VPADSetBtnRepeat(0, kPlatformRepeatDelay, kPlatformRepeatPulse);
    s_nVpadError = VPAD_READ_INVALID_CONTROLLER;
    KPADInitEx(s_aKpadRing, kKpadRingSize);
    WPADEnableURCC(1);
    KPADReset();
    for (int32_t chan = 0; chan < KPAD_CHANNEL_COUNT; ++chan) {
        KPADSetBtnRepeat(chan, kPlatformRepeatDelay, kPlatformRepeatPulse);
        s_anKpadError[chan] = KPAD_ERROR_INVALID_CONTROLLER;
    }
    dwHold = dwTrigger = 0;
    fLStickX = 0.0f;
    dwWidgetHold = dwWidgetTrigger = 0;
    bSystemEvent = 0;
    // With the hold mask just zeroed, a button already held at this first successful sample counts
    // as newly pressed. The window system's snapshot stays empty, since bSystemEvent is 0.
    PadDataUpdate();
}

void CCafePadManager::Term() {
    ++s_uiTermCount;
    s_nVpadError = VPAD_READ_INVALID_CONTROLLER;
    s_nVpadCount = 0;
    KPADShutdown();
    for (int32_t chan = 0; chan < KPAD_CHANNEL_COUNT; ++chan) {
        s_anKpadError[chan] = KPAD_ERROR_INVALID_CONTROLLER;
        s_anKpadCount[chan] = 0;
    }
}

void CCafePadManager::Update() {
    census::Updated("CCafePadManager");
    ++m_uiUpdateCount;
    // The controllers must be read first: UpdateTouch works on the GamePad sample and the
    // bVpadConnected flag that this call refreshes.
    PadDataUpdate();
    UpdateTouch(cafe_pad_manager::kFrameSeconds);
}

uint32_t CCafePadManager::dwMapButtons(uint32_t platformHold, const uint32_t* table) {
    uint32_t hold = 0;
    for (uint32_t i = 0; i < 16; ++i) {
        // All bits of a row must be held, not just one of them. With the GamePad table a platform
        // hold of 0x0204 matches row 0 (0x0004) and row 2 (0x0200) and gives 0x5.
        if ((platformHold & table[i]) == table[i]) {
            hold |= 1u << i;
        }
    }
    return hold;
}

// Without a sample the masks drop to 0 and the sticks keep the zeros PadDataUpdate has just
// written. A button held across such a gap therefore triggers again when samples return.
void CCafePadManager::TakeSample(bool sampled, uint32_t hold, float lx, float ly, float rx, float ry) {
    if (!sampled) {
        hold = 0;
    } else {
        fLStickX = lx;
        fLStickY = ly;
        fRStickX = rx;
        fRStickY = ry;
    }
    // The trigger needs the previous hold, so it is worked out before dwHold is overwritten.
    // Holding 0x3 and then 0x6 gives a trigger of 0x4.
    dwTrigger = sampled ? hold & ~dwHold : 0;
    dwHold = hold;
    // The snapshot moves only when bSystemEvent was set beforehand, and the request is used up
    // here. Its trigger compares with the last snapshot, not the last read, so a press made
    // several reads ago still shows if it is held now; one pressed and released in between does
    // not.
    if (bSystemEvent != 0) {
        dwWidgetTrigger = sampled ? hold & ~dwWidgetHold : 0;
        dwWidgetHold = hold;
        bSystemEvent = 0;
    }
}

void CCafePadManager::PadDataUpdate() {
    using namespace cafe_pad_manager;
    s_nVpadCount = VPADRead(0, s_aVpadStatus, kSampleMax, &s_nVpadError);
    nVpadChannel = bAnswered(s_nVpadError) ? 0 : -1;
    nKpadChannel = -1;
    // The loop goes on after the first Pro Controller is found, because GetCafePadRawData hands
    // out the newest sample of every channel.
    for (int32_t chan = 0; chan < KPAD_CHANNEL_COUNT; ++chan) {
        s_anKpadCount[chan] = KPADReadEx(chan, s_aKpadStatus[chan], kSampleMax, &s_anKpadError[chan]);
        if (nKpadChannel < 0 && bAnswered(s_anKpadError[chan]) &&
            s_aKpadStatus[chan][0].extensionType == WPAD_EXT_PRO_CONTROLLER) {
            nKpadChannel = chan;
        }
    }
    bValid = 1;
    bVpadConnected = 0;
    bKpadConnected = 0;
    // With no controller the masks, sticks, snapshot and bUseKpad keep their last values, and a
    // pending bSystemEvent stays pending. Readers have to look at bValid, as IsPushKey and the
    // stick getters do.
    if (nVpadChannel < 0 && nKpadChannel < 0) {
        bValid = 0;
        return;
    }
    fLStickX = fLStickY = fRStickX = fRStickY = 0.0f;
    bKpadConnected = nKpadChannel >= 0 ? 1 : 0;
    bVpadConnected = nVpadChannel >= 0 ? 1 : 0;
    const CGame* game = pGetGame();
    const int32_t controllerType = game != nullptr ? game->GetControllerType() : 0;
    // The Pro Controller is used when the game's controller type is not 0, or when the GamePad
    // does not answer. With type 0 and both answering, the GamePad wins; with a nonzero type but
    // no Pro Controller, the GamePad is used as well. The else branch can thus rely on an
    // answering GamePad.
    if (nKpadChannel >= 0 && (controllerType != 0 || nVpadChannel < 0)) {
        const KPADStatus& sample = s_aKpadStatus[nKpadChannel][0];
        const bool sampled = s_anKpadError[nKpadChannel] == 0 && s_anKpadCount[nKpadChannel] > 0;
        TakeSample(sampled, dwMapButtons(sample.pro.hold, kaKpadButtonMask), sample.pro.leftStick.x,
                   sample.pro.leftStick.y, sample.pro.rightStick.x, sample.pro.rightStick.y);
        bUseKpad = 1;
    } else {
        const VPADStatus& sample = s_aVpadStatus[0];
        const bool sampled = s_nVpadError == 0 && s_nVpadCount > 0;
        TakeSample(sampled, dwMapButtons(sample.hold, kaVpadButtonMask), sample.leftStick.x, sample.leftStick.y,
                   sample.rightStick.x, sample.rightStick.y);
        bUseKpad = 0;
    }
}

const VPADTouchData* CCafePadManager::GetTouchData() const {
    // Points into the shared sample buffer, so the contents change with the next PadDataUpdate.
    return nVpadChannel < 0 ? nullptr : &s_aVpadStatus[0].tpNormal;
}

// Needs bTouch and bTrigger already set for this update. At 1/60 s a step, a held touch pulses on
// its first update, again after about 16 updates (0.267 s), and then about every 4 (0.067 s).
void CCafePadManager::MakeRepeat(TOUCH_INFO* touch, float seconds) {
    if (touch->bTouch == 0) {
        touch->fRepeatDelay = 0.0f;
        touch->fRepeatInterval = 0.0f;
        touch->bRepeat = touch->bTrigger;
        return;
    }
    // Once the delay is reached it stays reached until the touch ends, so later updates fall
    // through to the interval timer.
    if (touch->fRepeatDelay < kTouchRepeatDelay) {
        touch->fRepeatDelay += seconds;
        touch->bRepeat = touch->fRepeatDelay >= kTouchRepeatDelay ? 1 : touch->bTrigger;
        return;
    }
    touch->fRepeatInterval += seconds;
    if (touch->fRepeatInterval >= kTouchRepeatInterval) {
        touch->fRepeatInterval = 0.0f;
        touch->bRepeat = 1;
    } else {
        touch->bRepeat = touch->bTrigger;
    }
}

void CCafePadManager::UpdateTouch(float seconds) {
    const VPADTouchData* raw = GetTouchData();
    // A touch cut off by a lost GamePad ends without bRelease, so it is neither a tap nor a flick.
    // The panel is tracked whenever the GamePad answers, even while the Pro Controller supplies
    // the buttons.
    if (bVpadConnected == 0 || raw == nullptr) {
        info.Clear();
        return;
    }
    VPADTouchData point{};
    VPADGetTPCalibratedPoint(0, &point, raw);
    if (point.touch == 1) {
        const bool first = info.bTouch == 0;
        // A new touch takes its own position as the previous one, so no jump from the last touch's
        // position is seen as movement.
        if (first) {
            info.xPrev = point.x;
            info.yPrev = point.y;
        } else {
            info.xPrev = info.x;
            info.yPrev = info.y;
        }
        info.bTouch = 1;
        info.bTrigger = first ? 1 : 0;
        info.bRelease = 0;
        // Validity 0 marks both coordinates as good; otherwise the last known position stays.
        if (point.validity == 0) {
            info.x = point.x;
            info.y = point.y;
        }
        MakeRepeat(&info, seconds);
        // The down point is taken after x and y were updated, so it holds this touch's position.
        if (first) {
            info.xDown = info.x;
            info.yDown = info.y;
        }
    } else if (info.bTouch != 0) {
        // This branch runs for one update per touch, so bRelease lasts one update. The up point is
        // the last position seen while touching, since the finger has already left the panel.
        info.bTouch = 0;
        info.bTrigger = 0;
        info.bRelease = 1;
        MakeRepeat(&info, seconds);
        info.xUp = info.x;
        info.yUp = info.y;
    } else {
        info.bTouch = info.bTrigger = info.bRelease = 0;
        info.fDuration = 0.0f;
        if (point.validity == 0) {
            info.x = point.x;
            info.y = point.y;
        }
        MakeRepeat(&info, seconds);
    }
    // Runs on the release update too, before IsTap and IsFlick read it. An idle update leaves the
    // timer at one step, so a touch seen for two updates and then released reads 4/60 s, about
    // 0.067, which is under kTapSeconds.
    info.fDuration += seconds;
}

void CCafePadManager::InvalidateLastInfo() {
    info.xDown = info.yDown = -1;
    info.xUp = info.yUp = -1;
}

void CCafePadManager::GetLeftAnalogStick(float* x, float* y) const {
    if (bValid != 0) {
        *x = fLStickX;
        *y = fLStickY;
    }
}

void CCafePadManager::GetRightAnalogStick(float* x, float* y) const {
    if (bValid != 0) {
        *x = fRStickX;
        *y = fRStickY;
    }
}

int32_t CCafePadManager::nStickToInt(float value) {
    // The half is added away from zero because the cast cuts towards zero: 1.0 gives 127.5 and so
    // 127, -1.0 gives -128.5 and so -128, and 0.0 gives 0. Nothing is clamped, so the input has to
    // lie within -1 to 1.
    return static_cast<int32_t>(value > 0.0f ? value * 127.0f + 0.5f : value * 128.0f - 0.5f);
}

void CCafePadManager::GetLeftAnalogStick(int32_t* x, int32_t* y) const {
    if (bValid != 0) {
        *x = nStickToInt(fLStickX);
        *y = nStickToInt(fLStickY);
    }
}

void CCafePadManager::GetRightAnalogStick(int32_t* x, int32_t* y) const {
    if (bValid != 0) {
        *x = nStickToInt(fRStickX);
        *y = nStickToInt(fRStickY);
    }
}

void CCafePadManager::GetCafePadRawData(VPADStatus& vpad, KPADStatus* kpad) const {
    vpad = s_aVpadStatus[0];
    // The whole sample is copied first, then its three touch readings are replaced by calibrated
    // ones computed from the untouched originals.
    VPADGetTPCalibratedPoint(0, &vpad.tpNormal, &s_aVpadStatus[0].tpNormal);
    VPADGetTPCalibratedPoint(0, &vpad.tpFiltered1, &s_aVpadStatus[0].tpFiltered1);
    VPADGetTPCalibratedPoint(0, &vpad.tpFiltered2, &s_aVpadStatus[0].tpFiltered2);
    // A null kpad skips the other channels; otherwise the array must have room for
    // KPAD_CHANNEL_COUNT entries.
    if (kpad != nullptr) {
        for (int32_t chan = 0; chan < KPAD_CHANNEL_COUNT; ++chan) {
            kpad[chan] = s_aKpadStatus[chan][0];
        }
    }
}

int32_t CCafePadManager::CalcTouchDistSq() const {
    const int32_t ex = info.bTouch != 0 ? info.x : info.xUp;
    const int32_t ey = info.bTouch != 0 ? info.y : info.yUp;
    if (info.xDown < 0 || info.yDown < 0 || ex < 0 || ey < 0) {
        return -1;
    }
    const int32_t dx = ex - info.xDown;
    const int32_t dy = ey - info.yDown;
    // From (10, 10) to (13, 12) this is 9 + 4 = 13, just over kFlickDistSq. The -1 above can never
    // pass that limit, so an unknown point is no flick.
    return dx * dx + dy * dy;
}

int32_t CAFEPAD_GetEnablePadType() {
    const CCafePadManager* pads = CCafePadManager::pGetInstance();
    return pads != nullptr ? static_cast<int32_t>(pads->bUseKpad) : 0;
}

// The frame around an event's scripts: the per-frame task that advances the event's pictures and
// dims the screen while pictures fade out, and the full-screen input window that routes the pad and
// the pointer to the message window and the skip control.
#pragma once

#include <cstdint>

#include "ui/framework/callback_manager.h"
#include "ui/framework/window.h"

// The per-frame task of a pull.
class CEventCallback : public CCallbackBase {
public:
    // The dimming while pictures fade out.
    static constexpr uint32_t kDimPriority = 0x51001;
    static constexpr int32_t kDimLevel = 80;
    static constexpr uint32_t kDimMs = 500;

    CEventCallback() = default;
    ~CEventCallback() override;

    void Enter() override;
    // Advances the still, person-still and background managers; dims the screen once while any of
    // them fades out and lifts the dimming when none does.
    void Update() override;
    void Exit() override;

    // Whether a still, person still or background is still moving.
    bool IsStillMoving() const;
    // The event clock: the system milliseconds less the paused total.
    uint32_t dwGetEvTimer() const;
    bool isDimmed() const { return m_nDim != 0; }

private:
    uint32_t m_uiPrevious = 0;
    uint32_t m_uiPaused = 0;
    int32_t m_nPausedFlag = 0;
    int32_t m_nDim = 0;
};

// The input window of the script that plays: it routes input to the message window and the skip
// control; nothing reaches them while scene flag 2 (the skip question) is set.
class CEventSoleWindow : public CWindow {
public:
    // The id and priority the event manager builds it with.
    static constexpr uint32_t kId = 0;
    static constexpr uint32_t kPriority = 0x50000;

    CEventSoleWindow() = default;
    ~CEventSoleWindow() override;

    void Update(float seconds) override;
    void OnMouseMove(EVENT_DATA* event) override;
    void OnGestureBegin(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
};

// A button: the view that turns presses by pointer, touch and the pad's decide button into clicks
// (a kind-2 record to the parents). It keeps a pushed look while held, captures the pointer while
// pressed, plays a press or refusal sound, can repeat while held, and can be a check button (each
// click flips it) or a switch button. Concrete buttons paint its two looks and play its sounds.
#pragma once

#include <cstdint>

#include "ui/framework/view.h"

class CButton : public CView {
public:
    // Button flag bits (view flags of the derived classes).
    static constexpr uint32_t kFlagPushed = 0x10000;        // the held look of a normal button
    static constexpr uint32_t kFlagToggled = 0x20000;       // the state of a check or switch button
    static constexpr uint32_t kFlagPushable = 0x80000;      // presses are accepted
    static constexpr uint32_t kFlagRepeat = 0x200000;       // a press starts the repeat timer
    static constexpr uint32_t kFlagSwitch = 0x400000;
    static constexpr uint32_t kFlagCheck = 0x800000;
    static constexpr uint32_t kFlagSoundPlayed = 0x1000000; // the next press or refusal plays no sound
    static constexpr uint32_t kFlagDecideOnPress = 0x4000000;
    // Timers of the window system this button runs.
    static constexpr uint32_t kRepeatTimerId = 0x20110512;
    static constexpr uint32_t kRepeatTimerMs = 333;
    static constexpr uint32_t kTouchTimerId = 0x20120107;
    static constexpr uint32_t kTouchTimerMs = 1000;
    // A sound id that plays nothing.
    static constexpr int32_t kNoSound = -1;

    // While set, no button reacts to the pad's decide button.
    static inline uint8_t bIgnoreButtonDecide = 0;

    // A pushable button without sounds.
    CButton();
    // The same placed, with a base sprite over its rectangle; a null allocator means the engine
    // system's default allocator.
    CButton(uint32_t id, uint32_t priority, const CREGION& area, CField* parent, ovra::IMemoryAllocator* allocator);
    // Lets go of the capture, gives up the focus (with OnKillFocus) and kills its timers.
    ~CButton() override;

    // Accepts presses or not; a change sets a normal button normal and repaints.
    virtual void SetPushable(int32_t pushable);
    // The concrete button plays sound effect id.
    virtual void PlaySE(int32_t id) = 0;
    // The concrete button paints its normal or pushed look.
    virtual void DrawButton(int32_t pushed);

    // Disabling lets go of the capture and sets a normal button normal (no repaint).
    void SetEnable(int32_t enable) override;
    void OnSetFocus() override;
    void OnKillFocus() override;
    void OnMouseMove(EVENT_DATA* event) override;
    void OnMouseLeftDown(EVENT_DATA* event) override;
    void OnMouseLeftUp(EVENT_DATA* event) override;
    void OnMouseLeftRepeat() override;
    void OnMouseLeftDouble(EVENT_DATA* event) override;
    void OnGestureBegin(EVENT_DATA* event) override;
    int32_t on_rr_down(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    // Gesture records (zoom to touch range) cancel a press.
    void EventHandle(SEventRecord& record) override;
    // The touch timer repaints the true state once and stops.
    void TimerEventHandle(uint32_t id, uint32_t count) override;
    // Paints isPush().
    void DrawView() override;

    // The release by the decide button; true when the button was enabled, visible and pushable.
    bool ButtonUpSub(EVENT_DATA* event);

    // Clears the pushed and the toggled bits.
    void SetNormal() { SetFlagBits(kFlagPushed | kFlagToggled, false); }
    // The kind and state bits a button group sets: check or switch button, toggled, held.
    void SetCheckButton(bool on) { SetFlagBits(kFlagCheck, on); }
    void SetSwitchButton(bool on) { SetFlagBits(kFlagSwitch, on); }
    void SetToggle(bool on) { SetFlagBits(kFlagToggled, on); }
    void SetHeld(bool on) { SetFlagBits(kFlagPushed, on); }
    // The toggled bit for check and switch buttons, the pushed bit for normal ones.
    bool isPush() const;
    bool isCheck() const { return (m_dwFlags & kFlagCheck) != 0; }
    bool isSwitch() const { return (m_dwFlags & kFlagSwitch) != 0; }
    bool isToggle() const { return (m_dwFlags & kFlagToggled) != 0; }
    bool isPushable() const { return (m_dwFlags & kFlagPushable) != 0; }

    void SetRepeatTimer();
    void SetTouchTimer();
    void KillRepeatTimer();
    void KillTouchTimer();
    void KillAllTimer();

    // Sound ids (kNoSound: none).
    void SetPushSE(int32_t id) { m_nPushSE = id; }
    void SetRefuseSE(int32_t id) { m_nRefuseSE = id; }
    CView* pcGetPrevCaptureView() const { return m_pcPrevCaptureView; }

private:
    bool isNormal() const { return !isCheck() && !isSwitch(); }
    // Enabled, visible and pushable; for the pointer also on the button where nothing covers it.
    bool isPressable(const EVENT_DATA* event, bool byPointer) const;
    // Plays id unless the sound-already-played bit is set; clears the bit.
    void PlayOnce(int32_t id);
    void TakeCapture();
    // Gives the capture back to the view that had it before, when this button holds it.
    void ReleaseCapture();
    bool isCaptured() const;
    // The press by pointer or decide button.
    void Press(EVENT_DATA* event, bool byDecide);
    // The release by pointer or decide button.
    bool Release(EVENT_DATA* event, bool byPointer);
    // Repaints when isPush() differs from before.
    void RepaintIfChanged(bool before);

    CView* m_pcPrevCaptureView = nullptr;
    int32_t m_nPushSE = kNoSound;
    int32_t m_nRefuseSE = kNoSound;
};

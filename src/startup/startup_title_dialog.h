// The title screen: the sky with a flare and drifting clouds, the logo, a line at the bottom and a
// blinking prompt over the start-up frame. A press of a face button, the start button or a touch pans
// the view down into the start-up menus' backdrop while the logo and texts fade, then the dialog ends;
// 30 seconds without a press fade the screen to black and end it with the time-out flag. A run script
// that answers the menus presses the title on its first update, as a player would; so does a run in
// which no controller answers (headless), where nobody could.
#pragma once

#include <cstdint>

#include "startup/startup_base_dialog.h"
#include "ui/framework/flare_effect.h"

class CImageSprite;

class CStartupTitleView : public CView {
public:
    // The title's states.
    static constexpr int32_t kStateWaiting = 1;
    static constexpr int32_t kStatePanning = 2;
    static constexpr int32_t kStateFadingSky = 3;
    static constexpr int32_t kStateFinished = 4;
    // The prompt's blink: a cycle of 120 frames, in over 30, held at this alpha for 60, out over 30.
    static constexpr int32_t kBlinkCycle = 120;
    static constexpr int32_t kBlinkAlpha = 128;
    // The sky's and the backdrop's design heights: the sky 1284 high, the backdrop starting 920 down.
    static constexpr int32_t kSkyHeight = 1284;
    static constexpr int32_t kBackdropStart = 920;
    // The sprites: logo, sky, backdrop, bottom line, prompt.
    enum ESprite : int32_t { SPRITE_LOGO, SPRITE_SKY, SPRITE_BACKDROP, SPRITE_LINE, SPRITE_PROMPT, SPRITE_COUNT };

    CStartupTitleView() = default;
    ~CStartupTitleView() override;

    // The view (a null allocator: the UI's default one), its sprites, the flare and the clouds.
    bool Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    void SetTitleMode(int32_t mode) { m_nTitleMode = mode; }
    // Starts the pan (only while waiting), with the title's press sound.
    void EnterButton();
    void CreateSprite();
    void DeleteSprite();

    // The blink, the pan, the sky's fade by the state; then the flare and clouds follow the pan.
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    // The four right face buttons and start press; the other keys do nothing.
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rl_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;
    // A tap on the GamePad's screen presses.
    int32_t on_tap(EVENT_DATA* event) override;
    // A click, right release or double click on the view presses.
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;

    int32_t nGetState() const { return m_nState; }
    int32_t nGetPanned() const { return m_nPanned; }
    int32_t nGetPanDistance() const { return m_nPanDistance; }
    int32_t nGetBlinkCounter() const { return m_nBlink; }
    int32_t nGetSkyAlpha() const { return m_nSkyAlpha; }
    void SetPanTarget(int32_t target) { m_nPanTarget = target; }
    CImageSprite* pcGetSprite(ESprite sprite) const { return m_apcSprite[sprite]; }
    // The prompt's alpha at a phase of the blink cycle.
    static int32_t nBlinkAlpha(int32_t phase);

private:
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CImageSprite* m_apcSprite[SPRITE_COUNT] = {};
    CFlareEffect m_Flare;
    int32_t m_nFlareMade = 0;
    int32_t m_nCloudsMade = 0;
    int32_t m_nSkyAlpha = 0;
    int32_t m_nBlink = 0;
    int32_t m_nPanned = 0;
    int32_t m_nPanTarget = 0;
    int32_t m_nState = kStateWaiting;
    int32_t m_nPanDistance = 0;
    int32_t m_nTitleMode = 0;
};

class CStartupTitleDialog : public CStartupBaseDialog {
public:
    // How long the title waits in its waiting state, and the pan's length.
    static constexpr uint32_t kTimeOutMs = 30000;
    static constexpr int32_t kPanMs = 1250;
    // The time-out's fade to black.
    static constexpr uint32_t kTimeOutFadeMs = 500;
    // The help topic and the caption drawn on the (hidden) title decoration.
    static constexpr int32_t kHelpId = 264;
    static constexpr int32_t kCaption = 82;
    // The timer that ticks the frame.
    static constexpr uint32_t kTimerId = 0x7FFFFF0;

    CStartupTitleDialog();
    ~CStartupTitleDialog() override;

    // The usual start-up parameters: the default allocator, priority 16, the whole screen, child id
    // base 0x10000, no caption, the second region (0, 0, 1024, 576).
    static SQuorDialogParam UsualParam();

    void Initialize(SQuorDialogParam& param) override { CStartupBaseDialog::Initialize(param); }
    // Runs the title with no parent; 1 whether it was pressed or timed out (the time-out flag tells).
    int32_t DoModal();
    int32_t DoModal(CWindow* parent) override { return CStartupBaseDialog::DoModal(parent); }
    // 1 when the title ended by its time-out.
    uint32_t uiGetTimeOutFlag() const { return m_uiTimeOut; }
    void SetTitleMode(int32_t mode) { m_nTitleMode = mode; }

    void Open() override;
    void Close() override;
    // The time-out, the pan's target and the end by the view's state.
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    // The frame's cancel and help keys are off on the title.
    int32_t on_ru_up(EVENT_DATA* /*event*/) override { return 0; }
    int32_t on_rd_up(EVENT_DATA* /*event*/) override { return 0; }
    int32_t on_se_up(EVENT_DATA* /*event*/) override { return 0; }
    void EventHandle(SEventRecord& record) override;
    void TimerEventHandle(uint32_t id, uint32_t count) override { CStartupBaseDialog::TimerEventHandle(id, count); }
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // Result 1 and the wait's value posted, without a sound.
    void EnterCancelButton() override;

    CStartupTitleView* pcGetView() const { return m_pcView; }
    uint32_t uiGetOpeningTime() const { return m_uiOpeningTime; }

private:
    void CreateMainView();
    void DeleteMainView();
    // The time-out: the active screen's effect faded to black (nothing without one), then the end.
    void TimeOut();

    CStartupTitleView* m_pcView = nullptr;
    uint32_t m_uiPressTime = 0;
    int32_t m_nPressFrames = -1;
    uint32_t m_uiOpeningTime;
    uint32_t m_uiTimeOut = 0;
    int32_t m_nTitleMode = 0;
    // Whether the run script's press was given, and whether the time-out's fade is running.
    int32_t m_nScriptPressed = 0;
    // Whether the input script was told that the title listens.
    int32_t m_nListening = 0;
    int32_t m_nTimingOut = 0;
};

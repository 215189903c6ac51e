// The matching screen: a full-screen window with the connecting indicator and one narration line
// while the online state machine enters a room, finds an opponent and connects the two consoles. A
// repeating timer polls the state machine; the modal wait ends when the consoles are ready, when the
// time limit passes (never while a run's script awaits its opponent) or when the player cancels with B.
#pragma once

#include <cstdint>

#include "online/scenes/connect_anime.h"
#include "ui/framework/window.h"

class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

// The screen's start parameters.
struct SOnlineBtlMatchingUiInitParam {
    ovra::IMemoryAllocator* pAllocator = nullptr;
    uint32_t uiId = 4096;
    uint32_t uiPriority = 0x50000;
};

class COnlineBtlMatchingUI : public CWindow {
public:
    // The matching poll's timer.
    static constexpr uint32_t kPollTimer = 0x20120312;
    // The background: part 3049 of group 158, a 1,280 x 720 picture centred on the display.
    static constexpr int32_t kPartGroup = 158;
    static constexpr int32_t kBackgroundPart = 3049;
    static constexpr int32_t kBackgroundWidth = 1280;
    static constexpr int32_t kBackgroundHeight = 720;
    // The narration shown while the matching runs.
    static constexpr uint32_t kMsgSearching = 6536;
    // Tuning: the time limit (ms), the poll interval (ms), whether matching is allowed.
    static constexpr int32_t kParamTimeLimit = 416;
    static constexpr int32_t kParamPollInterval = 417;
    static constexpr int32_t kParamAllowed = 425;
    // B does nothing this long after the room was entered.
    static constexpr uint32_t kCancelGuardMs = 6000;
    // While the session refuses cancelling, the time limit is stretched by this much.
    static constexpr uint32_t kCannotCancelGraceMs = 10000;
    // The connecting indicator's priority.
    static constexpr uint32_t kIndicatorPriority = 0x100000;

    // The connecting indicator as the screen and the matching's end show it: from allocator, at
    // kIndicatorPriority.
    static SOnlineConnectAnimeInitParam IndicatorParam(ovra::IMemoryAllocator* allocator);

    COnlineBtlMatchingUI() = default;
    ~COnlineBtlMatchingUI() override;
    COnlineBtlMatchingUI(const COnlineBtlMatchingUI&) = delete;
    COnlineBtlMatchingUI& operator=(const COnlineBtlMatchingUI&) = delete;

    // Copies the parameters and clears the flags and the times.
    void Initialize(const SOnlineBtlMatchingUiInitParam& param);
    // Opens the screen, runs the matching, closes the screen and keeps the make-user-match result
    // built from the shared match information (whatever the outcome). 1.
    virtual int32_t DoModal();
    // Nothing.
    virtual void UpdateAll() {}

    // The message window at the screen's priority + 2, the indicator (with an allocator), the window
    // over the whole display with its background, the modal view saved, the focus taken.
    void Open() override;
    // The window closed, the modal view given back, the background deleted, the indicator closed,
    // the cancel kept, the message window closed.
    void Close() override;
    // The indicator turned, then the children.
    void Update(float seconds) override;
    // B released: the cancel, unless too early or the session refuses it. 0.
    int32_t on_rd_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& /*record*/) override {}
    // The poll timer, while neither stopped nor timed out; other timers are ignored.
    void TimerEventHandle(uint32_t id, uint32_t count) override;

    // What the screen asks the online layer: whether the two consoles stand ready
    // (OnlineLobby_isReadyToStartGame) and whether the session refuses being cancelled. A matched
    // pair needs two consoles, so tests of one console answer in their place (null: the layer's).
    struct SLayerQueries {
        bool (*pfnReady)();
        bool (*pfnRefusesCancel)();
    };
    static void SetLayerQueries(const SLayerQueries* queries);

    bool bStopped() const { return m_nStopped != 0; }
    bool bTimedOut() const { return m_nTimedOut != 0; }
    bool bCancelledAtClose() const { return m_nCancelledAtClose != 0; }
    int32_t nGetMatchingResult() const { return m_nMatchingResult; }
    uint32_t uiGetStartMs() const { return m_uiStartMs; }
    CQuorSurface* pGetBackground() const { return m_pBackground; }

private:
    // Enters the room and waits for the consoles: 1 when the match is made and the card data marks
    // it as in progress, 0 otherwise.
    int32_t nRunMatching();
    void Poll();
    void CreateBackground();
    void DeleteBackground();

    SOnlineBtlMatchingUiInitParam m_Param;
    CView* m_pSavedModal = nullptr;
    int32_t m_nStopped = 0;
    CQuorSurface* m_pBackground = nullptr;
    int32_t m_nMatchingResult = 0;
    int32_t m_nTimedOut = 0;
    int32_t m_nCancelledAtClose = 0;
    uint32_t m_uiStartMs = 0;
};

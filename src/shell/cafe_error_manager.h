// The error-viewer service: platform errors reach the player through the platform's error viewer as
// an error code or a text. Callers post a request; the once-per-frame update opens the viewer when it
// is hidden, closes it when the player decided a button or a close was requested, and shows the
// HOME-button-not-available sign when the process service asks for it. A request counts as displayed
// from the moment it is posted, so a caller that pumps frames while IsDisplayMsg is true waits until
// the viewer has opened and closed. Requests made on a thread other than the main thread are queued
// and taken up by the main thread's next update in which no message is pending or up.
#pragma once
#include <cstdint>
#include <atomic>
#include <mutex>

#include "platform/fs/fs_client.h"

// The screens a message is shown on.
enum E_CAFE_SCREEN_TYPE : int32_t {
    E_CAFE_SCREEN_TV = 0,
    E_CAFE_SCREEN_DRC = 1,
    E_CAFE_SCREEN_BOTH = 2,
};

class CCafeErrorManager {
public:
    // Message states.
    static constexpr int32_t kMsgNotSetUp = -1;
    static constexpr int32_t kMsgIdle = 0;
    static constexpr int32_t kMsgShown = 1;
    static constexpr int32_t kMsgOpenRequested = 2;
    static constexpr int32_t kMsgCloseRequested = 3;
    // HOME-sign states.
    static constexpr int32_t kSignNotSetUp = -1;
    static constexpr int32_t kSignIdle = 0;
    static constexpr int32_t kSignShown = 1;
    static constexpr int32_t kSignRequested = 2;
    // Button selections.
    static constexpr int32_t kButtonNone = 0;
    static constexpr int32_t kButtonRight = 1;
    static constexpr int32_t kButtonLeft = 2;
    // The requested text's buffer, terminator included.
    static constexpr uint32_t kTextSize = 128;

    // Not set up: both states -1, the text zeroed.
    CCafeErrorManager();
    CCafeErrorManager(const CCafeErrorManager&) = delete;
    CCafeErrorManager& operator=(const CCafeErrorManager&) = delete;

    // Makes the static instance current and sets it up (constructed on the first call); 0 when an
    // instance is already current, else the set-up's result.
    static int32_t bInitInstance();
    // Forgets the current instance.
    static void TermInstance();
    // The current instance, or null.
    static CCafeErrorManager* pGetInstance();
    // Makes instance current (null: none) without setting it up; for tests and callers that own one.
    static void SetInstance(CCafeErrorManager* instance);

    int32_t bInit() { return bSetupErrEula(); }
    void Term() {}
    // Registers the file-system client, takes the viewer's work memory from the engine system's
    // allocator and creates the viewer; both states become 0. 0 on failure (the states stay -1).
    int32_t bSetupErrEula();
    // Both states -1; destroys the viewer, gives the work memory back, removes the client.
    void CleanupErrEula();

    // Posts a message: the code, or with code 0 the text (cut to 127 bytes at a character boundary).
    // Refused (0) when not set up or a message is pending or up. Off the main thread the request is
    // queued instead: refused only when not set up or another queued request waits.
    int32_t bRequestOpenErrMsg(int32_t code, E_CAFE_SCREEN_TYPE screen, const char* text);
    // Asks for the message to close (a pending open is cancelled); refused when none is pending or up.
    int32_t bRequestCloseErrMsg();
    // True when the viewer is hidden or fading out, so that it can open at once.
    int32_t bAbleToOpenErrMsgDirect() const;
    // Opens at once, without a request, when bAbleToOpenErrMsgDirect.
    int32_t bOpenErrMsgDirect(int32_t code, E_CAFE_SCREEN_TYPE screen);
    // Shows the code, or with code 0 the text; refused when not set up or with neither.
    int32_t bOpenErrMsg(int32_t code, E_CAFE_SCREEN_TYPE screen, const char* text);
    // Starts the viewer's disappearance when it is displayed.
    int32_t bCloseErrMsg();
    // Reads and clears the player's decision: 1 when a button was decided (the selection says which).
    int32_t bCheckButtonSelection();
    void UpdateStateDisplay();
    void UpdateErrorViewer();

    // True while a message is requested (here or in the queue), shown, or the viewer not yet hidden.
    int32_t IsDisplayMsg() const;
    int32_t IsDisplay() const { return IsDisplayMsg() != 0 || IsDisplayHomeNixSign() != 0; }

    int32_t bRequestOpenHomeNixSign();
    int32_t bOpenHomeNixSign();
    int32_t bCloseHomeNixSign();
    // True while the sign is shown by this manager and the viewer reports it.
    int32_t IsDisplayHomeNixSign() const;
    void UpdateHomeNixSign();

    // Once per frame on the main thread: the queued request, the viewer, the sign, the viewer's frame.
    void Update();
    // Draw the viewer into the TV and GamePad frames while a message or the sign is shown.
    void DrawTV();
    void DrawDRC();

    // Once per presented frame: turns the content device's error into a message and a paused movie.
    static void UpdateShowErrorOfFileIO();

    int32_t nGetMsgState() const { return m_nMsgState.load(); }
    int32_t nGetHomeNixSignState() const { return m_nHomeNixSignState.load(); }
    int32_t nGetButtonSelection() const { return m_nButtonSelection; }
    int32_t nGetRequestCode() const { return m_nRequestCode; }
    E_CAFE_SCREEN_TYPE eGetRequestScreen() const { return m_eRequestScreen; }
    const char* pcGetRequestText() const { return m_szRequestText; }
    // Updates since construction.
    uint32_t uiGetUpdateCount() const { return m_uiUpdateCount; }

private:
    // A request posted off the main thread.
    struct SQueuedRequest {
        bool bWaiting;
        int32_t nCode;
        E_CAFE_SCREEN_TYPE eScreen;
        bool bHasText;
        char szText[kTextSize];
    };

    bool isSetUp() const { return m_nMsgState.load() != kMsgNotSetUp && m_nHomeNixSignState.load() != kSignNotSetUp; }
    // Posts the queued request once no message is pending or up.
    void TakeQueuedRequest();

    FSClient m_FsClient;
    FSCmdBlock m_FsCmdBlock;
    void* m_pWorkMemory;
    std::atomic<int32_t> m_nMsgState;
    int32_t m_nButtonSelection;
    int32_t m_nRequestCode;
    E_CAFE_SCREEN_TYPE m_eRequestScreen;
    char m_szRequestText[kTextSize];
    std::atomic<int32_t> m_nHomeNixSignState;
    int32_t m_bFsClientAdded;
    int32_t m_bErrEulaCreated;

    mutable std::mutex m_QueueLock;
    SQueuedRequest m_Queued;
    uint32_t m_uiUpdateCount;
};

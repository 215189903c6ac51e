// The online layer's one application error: the first failure recorded since the last reset, the
// sign-out flag that no later or earlier error hides, the nested periods in which errors are ignored
// (while a message window or the software keyboard is up), the offline flag, and the per-frame
// conversion of library errors into application errors with the platform error viewer.
#pragma once

#include <cstdint>

// Application error codes.
constexpr int32_t ONLINE_APP_ERROR_P2P_ATTACH = static_cast<int32_t>(0x90000001u);
constexpr int32_t ONLINE_APP_ERROR_SIGNED_OUT = static_cast<int32_t>(0x90000002u);
constexpr int32_t ONLINE_APP_ERROR_COMMUNICATION = static_cast<int32_t>(0x90000007u);
constexpr int32_t ONLINE_APP_ERROR_NO_MATCHING_SERVER = static_cast<int32_t>(0x90000008u);
constexpr int32_t ONLINE_APP_ERROR_CREATE_ROOM = static_cast<int32_t>(0x90000009u);
constexpr int32_t ONLINE_APP_ERROR_JOIN_ROOM = static_cast<int32_t>(0x9000000Au);
constexpr int32_t ONLINE_APP_ERROR_NOT_FOUND = static_cast<int32_t>(0x9000000Bu);
constexpr int32_t ONLINE_APP_ERROR_OWNER_CHANGED = static_cast<int32_t>(0x9000000Cu);
constexpr int32_t ONLINE_APP_ERROR_SIGN_IN = static_cast<int32_t>(0x9000000Eu);

// The platform error viewer as the online layer uses it; the shell installs its viewer at start-up.
// Without one nothing is on screen and nothing opens.
struct SOnlineErrorViewer {
    // Whether a message is requested or shown.
    bool (*pfnIsDisplayMsg)() = nullptr;
    // Whether a message or the HOME sign is on screen.
    bool (*pfnIsDisplay)() = nullptr;
    // Opens the viewer on both screens with the viewer code, or with code 0 the text of the numbered
    // message (no message: no text).
    void (*pfnOpen)(int32_t code, uint32_t messageNumber) = nullptr;
};
void SetOnlineErrorViewer(const SOnlineErrorViewer& viewer);
const SOnlineErrorViewer& rGetOnlineErrorViewer();
bool bOnlineErrorViewerIsDisplayMsg();
bool bOnlineErrorViewerIsDisplay();

class COnlineError {
public:
    // The platform viewer code that needs the viewer but is no error of the game.
    static constexpr int32_t kViewerCodeNoError = 1060318;
    // The library's codes with a meaning of their own.
    static constexpr int32_t kNuroCodeConnectionLost = static_cast<int32_t>(0x80281032u);
    // A socket its owner closed while it was still connecting: only the owner's own close records it.
    // Leaving a room before the opponent came closes such sockets, and the transport's thread may end,
    // and report, only frames after the leave has ended.
    static constexpr int32_t kNuroCodeClosedBeforeOpen = static_cast<int32_t>(0x80281031u);
    static constexpr int32_t kNuroCodeServiceOpenRefused = static_cast<int32_t>(0x80202404u);
    // The message shown when the online service cannot be opened.
    static constexpr uint32_t kMsgServiceOpenFailed = 7287;
    static constexpr uint32_t kNoMessage = 0xFFFFFFFFu;

    // The one instance (made on first use).
    static COnlineError* pGetInstance();

    // Records code: a sign-out sets the sign-out flag even behind an earlier error; the code is kept
    // only when none is stored (the first error after a reset stays) or when it is 0 (which clears it).
    static void AddAppError(int32_t code);
    // No code and no sign-out.
    static void ResetAppError();
    static int32_t GetAppError();
    // Whether a code is stored; false while errors are ignored.
    static bool IsExistAppError();
    // Whether the player was signed out since the last reset (ignoring has no effect on it).
    static bool IsSignoutError();

    // Nested periods of ignoring: Begin makes the counter max(counter, 0) + 1, End takes one off (it
    // may go below 0, which counts as not ignoring).
    static void BeginIgnoreError();
    static void EndIgnoreError();
    static bool isIgnoreError();
    // Lets errors count again for a while: answers the counter and sets it to 0; End puts it back.
    static int32_t BeginIgnoreIgnoreError();
    static void EndIgnoreIgnoreError(int32_t saved);

    static void SetOffline(int32_t offline);
    static bool IsOffline();
    // Keeps the next platform viewer code out of the viewer.
    static void SetSuppressViewer(int32_t suppress);
    static bool IsSuppressViewer();

    // The application code of a library code and its sub code (a lost connection, and a socket closed
    // by its owner before it connected, are none).
    static int32_t ConvertNuroCodeToAppCode(int32_t code, int32_t sub);
    // Once per frame: the library's pending error turned into an application code (0 for none),
    // with the platform's viewer code shown in the error viewer.
    static int32_t ConvertErrorCodeForCafe();
    // Shows message 7287 in the error viewer for the refused service open; other codes do nothing.
    static void CallErrorViewerWithNuroCode(int32_t code);

    // Everything cleared (tests and a fresh start).
    static void Clear();

private:
    int32_t m_nAppError = 0;
    int32_t m_nIgnore = 0;
    uint32_t m_uiSignout = 0;
    uint32_t m_uiOffline = 0;
    uint32_t m_uiSuppressViewer = 0;
};

// The software-keyboard service: sets the platform keyboard up once with its two worker threads,
// opens it on the TV or the GamePad when the text-input dialog asks, runs it every frame, enables
// its OK button only for acceptable text and records whether the player decided or cancelled.
#pragma once
#include <cstdint>

#include "platform/fs/fs_client.h"
#include "shell/cafe_error_manager.h"  // E_CAFE_SCREEN_TYPE: the keyboard opens on the TV or the GamePad (DRC)
#include "platform/swkbd/swkbd.h"

// The two keyboard layouts the input dialog chooses between.
enum E_KEYBOARD_TYPE : int32_t {
    KEYBOARD_TYPE_0 = 0,
    KEYBOARD_TYPE_1 = 1,
};

// Which controllers are connected, as the pad manager reports them.
struct SSwkbdPadConnection {
    bool bVpadConnected;
    bool bKpadConnected;
    int32_t nKpadChannel;
};

class CCafeSwkbdManager {
public:
    static constexpr uint32_t kTextUnits = 64;
    // The decision of the last keyboard shown.
    static constexpr uint32_t kResultNone = 0;
    static constexpr uint32_t kResultOk = 1;
    static constexpr uint32_t kResultCancel = 2;
    // States: -1 not set up or shut down, 0 idle, 1 shown, 2 opening requested.
    static constexpr int32_t kStateNone = -1;
    static constexpr int32_t kStateIdle = 0;
    static constexpr int32_t kStateShown = 1;
    static constexpr int32_t kStateRequested = 2;

    CCafeSwkbdManager() = default;
    CCafeSwkbdManager(const CCafeSwkbdManager&) = delete;
    CCafeSwkbdManager& operator=(const CCafeSwkbdManager&) = delete;

    // Makes the static instance current and sets the keyboard up; 0 when an instance is current
    // already or the set-up fails (then everything set up is undone and no instance is current).
    static int32_t bInitInstance();
    // Shuts the keyboard down (its worker threads joined) and forgets the instance.
    static void TermInstance();
    // The current instance, or null.
    static CCafeSwkbdManager* pGetInstance();

    void SetTextMax(uint32_t n) { m_uiTextMax = n; }
    // Copy at most 63 units and the terminator into the 64-unit fields.
    void SetGuideString(const char16_t* s);
    void SetFixedString(const char16_t* s);
    // Maximum length back to 64, both texts emptied.
    void ClearString();

    // Asks for the keyboard on screen with layout type; it opens at the next Update. 0 when the
    // keyboard is not set up or is on screen, or screen or type is out of range.
    int32_t bRequestOpenSwkbd(E_CAFE_SCREEN_TYPE screen, E_KEYBOARD_TYPE type);
    // True while the keyboard is requested, shown or still leaving the screen.
    int32_t IsDisplay() const;
    // The typed text once the keyboard has gone (owned by the keyboard); null while it is on screen
    // or not set up.
    const char16_t* pGetInputFormString() const;
    uint32_t uiGetResult() const { return m_uiResult; }
    int32_t nGetState() const { return m_nState; }
    E_CAFE_SCREEN_TYPE eGetScreen() const { return m_eScreen; }

    // One frame, from the frame pump.
    void Update();
    void DrawTV();
    void DrawDRC();

    // Every unit is hiragana, katakana or the long-vowel sign (true for an empty text).
    static bool IsKanaString(const char16_t* s);
    // Every unit becomes a two-byte Shift-JIS character (true for an empty text).
    static bool IsZenkakuString(const char16_t* s);
    // The Shift-JIS text holds one of the bracket characters (looked for at character starts).
    static bool IsSpecialKaigyouString(const char* sjis);
    // The two-byte character at c is a bracket character.
    static bool bCheckSpecialStrForWiiU(const char* c);

    // The screen the keyboard opens on: the only connected kind of controller decides, else the
    // requested screen.
    static E_CAFE_SCREEN_TYPE eChooseScreen(E_CAFE_SCREEN_TYPE requested, const SSwkbdPadConnection& pads);
    // The appear block for the current texts, maximum length and layout type on screen.
    void BuildAppearArg(nn::swkbd::AppearArg* arg, E_CAFE_SCREEN_TYPE screen, int32_t kpadChannel) const;

private:
    int32_t bSetupSwkbd();
    void CleanupSwkbd();
    bool bIsUsable() const { return static_cast<uint32_t>(m_nState) < 3u; }
    void UpdateState();
    void UpdateStateBlank();
    void UpdateStateDisplay();
    void UpdateEnableOkButton();
    bool IsOverInputStringNum(const char16_t* s) const;
    bool bCheckSelectResult();
    bool bCloseSwkbd();
    void UpdateSwkbd();
    bool bOpenSwkbd(E_CAFE_SCREEN_TYPE screen);

    FSClient m_FSClient = {};
    FSCmdBlock m_FSCmdBlock = {};
    void* m_pWorkMemory = nullptr;
    uint32_t m_uiResult = kResultNone;
    E_CAFE_SCREEN_TYPE m_eScreen = E_CAFE_SCREEN_DRC;
    int32_t m_nState = kStateNone;
    E_KEYBOARD_TYPE m_eKeyboardType = KEYBOARD_TYPE_0;
    uint32_t m_bClientAdded = 0;
    uint32_t m_bCreated = 0;
    uint32_t m_uiTextMax = kTextUnits;
    char16_t m_aszGuide[kTextUnits] = {};
    char16_t m_aszFixed[kTextUnits] = {};
    uint32_t m_bThreadsStarted = 0;
};

// The text input through the system keyboard: an invisible modal window that holds the focus while
// the platform keyboard is shown with a guide text, an initial text and a length limit, and leaves
// the typed text (or the initial one after a cancel) in Shift-JIS in its buffer; the text can be
// taken masked by the word filter.
#pragma once

#include <cstdint>

#include "ui/framework/cafe_swkbd_manager.h"
#include "ui/framework/window.h"

class CSystemInputDlg : public CWindow {
public:
    static constexpr uint32_t kTextBytes = 64;

    // mode selects the keyboard: 2 and 3 the second kind, any other the first.
    explicit CSystemInputDlg(int32_t mode);
    ~CSystemInputDlg() override;

    // The keyboard's limit; below 1 ignored.
    void SetMaxChar(int32_t n);
    // At most 63 bytes (cut at a character boundary) and the terminator.
    void SetCaption(const char* text);
    void SetDefaultString(const char* text);
    // Shows the keyboard and waits until it has closed; 1 then, whether with OK or a cancel (the
    // buffer keeps the initial text after a cancel). A request the keyboard refuses (not set up, or
    // another keyboard pending) finishes as a cancel, never taking another request's result. The
    // online error viewer is suppressed meanwhile.
    int32_t DoModal();
    // The text masked by the word filter in place (full-width asterisks), or as it is without filter.
    const char* GetFilterString();
    const char* pszGetText() const { return m_szText; }

    void Open() override;
    // Polls the keyboard, then the view's update.
    void Update(float seconds) override;

    // The keyboard kind of an input mode.
    static E_KEYBOARD_TYPE eGetKeyboardType(int32_t mode);
    bool isFinished() const { return m_nFinished != 0; }

private:
    void CheckInput();
    void Finish();

    char m_szText[kTextBytes] = {};
    char m_szCaption[kTextBytes] = {};
    int32_t m_nMode = 0;
    int32_t m_nMaxChar = 1;
    char16_t m_aszText16[kTextBytes] = {};
    char16_t m_aszCaption16[kTextBytes] = {};
    int32_t m_nRequested = 0;
    int32_t m_nFinished = 0;
    int32_t m_nRefused = 0;
};

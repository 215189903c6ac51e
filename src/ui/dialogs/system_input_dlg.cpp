// The system keyboard's text input: the texts converted for the keyboard and back, the request, the
// poll that ends the wait, and the word filter.
#include "ui/dialogs/system_input_dlg.h"

#include <cstdio>

#include "online/core/online_error.h"
#include "shell/game_system.h"
#include "ui/framework/cafe_word_filter.h"
#include "ui/framework/sjis_unicode.h"
#include "ui/framework/text_area_base.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"

namespace {

constexpr uint32_t kPriority = 0x50000;

// text copied into a buffer of kTextBytes, cut at a character boundary, always terminated.
void CopyText(char (&out)[CSystemInputDlg::kTextBytes], const char* text)
{
    std::snprintf(out, sizeof(out), "%s", text != nullptr ? text : "");
    CutAtCharacterBoundary(out);
}

// Shift-JIS to the keyboard's units; a text that does not convert gives an empty one.
void ToUnits(char16_t (&out)[CSystemInputDlg::kTextBytes], const char* text)
{
    if (SJIS2Unicode(out, CSystemInputDlg::kTextBytes, text) < 0) {
        out[0] = u'\0';
    }
    out[CSystemInputDlg::kTextBytes - 1] = u'\0';
}

}  // namespace

CSystemInputDlg::CSystemInputDlg(int32_t mode) : m_nMode(mode)
{
    CWindow::Create(0, kPriority, CREGION(0, 0, 0, 0), nullptr, nullptr);
}

CSystemInputDlg::~CSystemInputDlg()
{
    if (isOpen()) {
        Close();
    }
}

void CSystemInputDlg::SetMaxChar(int32_t n)
{
    if (n >= 1) {
        m_nMaxChar = n;
    }
}

void CSystemInputDlg::SetCaption(const char* text) { CopyText(m_szCaption, text); }

void CSystemInputDlg::SetDefaultString(const char* text) { CopyText(m_szText, text); }

E_KEYBOARD_TYPE CSystemInputDlg::eGetKeyboardType(int32_t mode)
{
    return mode == 2 || mode == 3 ? KEYBOARD_TYPE_1 : KEYBOARD_TYPE_0;
}

int32_t CSystemInputDlg::DoModal()
{
    COnlineError::BeginIgnoreError();
    CView* focus = g_WindowSystem.pGetFocusView();
    g_WindowSystem.SetFocusView(this, 0);
    Open();
    g_InpEvent.dwInpEvent(1);
    Close();
    g_WindowSystem.SetFocusView(focus, 0);
    COnlineError::EndIgnoreError();
    return m_nFinished;
}

void CSystemInputDlg::Open()
{
    CCafeSwkbdManager* keyboard = CCafeSwkbdManager::pGetInstance();
    ToUnits(m_aszCaption16, m_szCaption);
    ToUnits(m_aszText16, m_szText);
    m_nRefused = 1;
    if (keyboard != nullptr) {
        keyboard->SetTextMax(static_cast<uint32_t>(m_nMaxChar));
        keyboard->SetGuideString(m_aszCaption16);
        keyboard->SetFixedString(m_aszText16);
        const CGame* game = pGetGame();
        const E_CAFE_SCREEN_TYPE screen =
            game != nullptr && game->GetControllerType() == 0 ? E_CAFE_SCREEN_DRC : E_CAFE_SCREEN_TV;
        // A refused request (another keyboard pending) must not take that keyboard's result.
        m_nRefused = keyboard->bRequestOpenSwkbd(screen, eGetKeyboardType(m_nMode)) != 0 ? 0 : 1;
    }
    m_nRequested = 1;
    CWindow::Open();
}

void CSystemInputDlg::Update(float seconds)
{
    CheckInput();
    CView::Update(seconds);
}

void CSystemInputDlg::Finish()
{
    m_nFinished = 1;
    m_nRequested = 0;
    CInpEvent::s_dwValue = 1;
}

void CSystemInputDlg::CheckInput()
{
    if (m_nRequested == 0) {
        return;
    }
    CCafeSwkbdManager* keyboard = CCafeSwkbdManager::pGetInstance();
    if (m_nRefused != 0 || keyboard == nullptr) {
        Finish();  // as a cancel: the initial text stays
        return;
    }
    if (keyboard->IsDisplay() != 0) {
        return;
    }
    if (keyboard->uiGetResult() == CCafeSwkbdManager::kResultOk) {
        // Converted into a buffer of its own: a text that does not convert leaves the initial one.
        char typed[kTextBytes] = {};
        const char16_t* units = keyboard->pGetInputFormString();
        if (units != nullptr && Unicode2SJIS(typed, kTextBytes, units) > 0) {
            typed[kTextBytes - 1] = '\0';
            CopyText(m_szText, typed);
        }
    }
    Finish();
}

const char* CSystemInputDlg::GetFilterString()
{
    if (CCafeWordFilter* filter = CCafeWordFilter::pGetInstance()) {
        filter->MaskProfanityWord(m_szText, kTextBytes);
    }
    return m_szText;
}

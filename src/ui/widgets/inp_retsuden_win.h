// The biography input window: a small movable window that shows the biography text being entered on a
// text button and offers a confirm button, which ends the modal wait with 0; and the half-width test
// the officer and item editors apply to entered names.
#pragma once

#include <cstdint>

#include "ui/widgets/move_window.h"
#include "ui/widgets/str_button.h"

class CFontSprite;
class CQuorStrButton;
class CQuorSurface;

// True when every byte among the first n bytes of text, up to its terminating zero, is a half-width
// katakana byte (0xA6 to 0xDF); true for n of 0 or less and for an empty or null text.
bool bAllHankaku(const char* text, int32_t n);

// The text button: a plain string button with its own text, drawn from its left edge (or centred) in
// the normal or pushed colour on a cleared surface.
class CImeBtn : public CStrButton {
public:
    static constexpr uint32_t kNormalColour = 0xFF202020u;
    static constexpr uint32_t kPushedColour = 0xFF98B0F8u;

    CImeBtn(uint32_t id, uint32_t priority, const CREGION& area, const char* text, CWindow* parent,
            ovra::IMemoryAllocator* allocator = nullptr);
    ~CImeBtn() override = default;

    void DrawButton(int32_t pushed) override;
    // The text shown (cut to kCaptionMax - 1 bytes at a character boundary); not drawn until DrawButton.
    void SetText(const char* text);
    const char* pszGetText() const { return m_szText; }

private:
    char m_szText[kCaptionMax] = {};
};

class CInpRetsudenWin : public CMoveWindow {
public:
    static constexpr uint32_t kWindowId = 16;
    static constexpr uint32_t kConfirmId = 256;
    static constexpr uint32_t kTextId = 512;
    static constexpr CREGION kWindowArea{160, 160, 480, 188};
    static constexpr CREGION kConfirmArea{392, 132, 72, 40};
    static constexpr CREGION kTextArea{24, 20, 352, 116};

    // Nothing made yet; the allocator (null: the engine's default) gives every piece.
    explicit CInpRetsudenWin(ovra::IMemoryAllocator* allocator = nullptr);
    ~CInpRetsudenWin() override;

    // The window at its place with priority P: the black background, the confirm button and the text
    // button (P + 1) with the caller's text, the text sprite (P + 2); then the input mode, and open.
    void Open(char* text, int32_t maxLength, uint32_t priority);
    using CMoveWindow::Open;
    // Closes the window and releases what Open made.
    void Close() override;
    void SetBackGroundSurface();
    void PutButton(uint32_t priority);
    // The text button starts empty for the new input and is drawn again.
    void ChangeInputMode(uint32_t mode);
    // The confirm button's push: sound 4 and 0 posted to the wait; everything else is ignored.
    void EventHandle(SEventRecord& record) override;

    CQuorStrButton* pcGetConfirm() const { return m_pcConfirm; }
    CImeBtn* pcGetTextButton() const { return m_pcTextButton; }
    CFontSprite* pcGetTextSprite() const { return m_pcTextSprite; }
    int32_t nGetMaxLength() const { return m_nMaxLength; }

private:
    CQuorSurface* m_pcBackground = nullptr;
    CQuorStrButton* m_pcConfirm = nullptr;
    CFontSprite* m_pcTextSprite = nullptr;
    CImeBtn* m_pcTextButton = nullptr;
    char* m_pszText = nullptr;
    int32_t m_nMaxLength = 0;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

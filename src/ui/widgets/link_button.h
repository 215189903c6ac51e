// Three small buttons: the link button (only a caption on its own transparent surface, in the colour
// of its state), the project button (a flat coloured face with a one-pixel dark edge and a caption,
// shifted by a pixel while pushed) and the balloon button (a standard button that shows a text in the
// information balloon while the pointer moves over it).
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/button.h"
#include "ui/framework/font_color.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/text_area_base.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/widget_enums.h"

class CQuorSurface;

// A per-state table from six values (normal, push, off, focus, push and focus, off and focus; -1
// means not given): normal; focus, else normal; push, else normal; push and focus, else the push
// entry; off, else normal; off and focus, else the off entry.
template <class T>
void SetStateTable(T (&table)[BTN_STATE_COUNT], int64_t normal, int64_t push, int64_t off, int64_t focus,
                   int64_t pushFocus, int64_t offFocus)
{
    const auto given = [](int64_t value, T fallback) { return value != -1 ? static_cast<T>(value) : fallback; };
    table[BTN_STATE_NORMAL] = static_cast<T>(normal);
    table[BTN_STATE_PUSH] = given(push, table[BTN_STATE_NORMAL]);
    table[BTN_STATE_OFF] = given(off, table[BTN_STATE_NORMAL]);
    table[BTN_STATE_FOCUS] = given(focus, table[BTN_STATE_NORMAL]);
    table[BTN_STATE_PUSH_FOCUS] = given(pushFocus, table[BTN_STATE_PUSH]);
    table[BTN_STATE_OFF_FOCUS] = given(offFocus, table[BTN_STATE_OFF]);
}

// colours[state]; 0 for a null table or a state of 6 or more.
uint32_t dwGetButtonColor(const uint32_t* colours, EButtonState state);
// A flat button face: the surface filled with 0xFF000000, the face colour over (p, p, width - 1,
// height - 1) with p 1 for the pushed states, else 0, then the text (10 pixels a byte) centred or 10
// pixels in, (height - 20) / 2 down, moved by p, in the text colour. Nothing for a null surface or a
// state of 6 or more.
void PutStateButton(CQuorSurface* surface, const uint32_t* faceColours, const uint32_t* textColours,
                    const char* text, EButtonState state, int32_t centred);

class CQuorLinkButton : public CButton {
public:
    static constexpr uint32_t kCaptionSize = 256;
    static constexpr uint32_t kDefaultTextColour = 0x000A172Au;

    CQuorLinkButton();
    CQuorLinkButton(uint32_t id, uint32_t priority, const CREGION& region, const char* text, CField* parent,
                    ovra::IMemoryAllocator* allocator);
    ~CQuorLinkButton() override;

    void Create(uint32_t id, uint32_t priority, const CREGION& region, const char* text, CField* parent,
                ovra::IMemoryAllocator* allocator);
    // Keeps the caption (cut to 255 bytes), its region (null: the whole button) and placement; nothing
    // is redrawn, and a null text changes nothing.
    void SetString(const char* text, const CREGION* region, ETextLocate locate);
    void SetFontColor(EFontColor normal, EFontColor push, EFontColor off, EFontColor focus, EFontColor pushFocus,
                      EFontColor offFocus);
    void SetDefaultFontColor();
    // The colour words by the state rule (-1: not given; a colour is a whole 32-bit word).
    void SetStrColor(int64_t normal, int64_t push, int64_t off, int64_t focus, int64_t pushFocus, int64_t offFocus);
    // Fonts 0 to 3; others are ignored.
    void SetFontType(EFontType type);
    void SetPushedTextOffset(const CNPOINT& offset) { m_ptPushedOffset = offset; }

    void Destroy() override;
    void OnSetFocus() override;
    void OnKillFocus() override;
    void PlaySE(int32_t id) override { PlayButtonSE(id); }
    void DrawButton(int32_t pushed) override;
    virtual void DrawButtonString(EButtonState state, int32_t pushed);

    CQuorSurface* pGetSurface() const { return m_pSurface; }
    const char* pszGetCaption() const { return m_szCaption; }

private:
    void MakeSurface(const CREGION& region);

    CQuorSurface* m_pSurface = nullptr;
    uint32_t m_adwTextColour[BTN_STATE_COUNT];
    EFontColor m_aeFontColour[BTN_STATE_COUNT];
    EFontType m_eFontType = FONT_TYPE_20;
    char m_szCaption[kCaptionSize] = {};
    CREGION m_rgText;
    ETextLocate m_eLocate = TEXT_LOCATE_LEFT;
    int32_t m_nUseFontColour = 1;
    CNPOINT m_ptPushedOffset;
};

class CQuorProjectButton : public CButton {
public:
    static constexpr uint32_t kCaptionSize = 256;
    static constexpr uint32_t kFlagCentred = 0x40000;
    static constexpr uint32_t kDefaultFaceColour = 0x00206818u;
    static constexpr uint32_t kDefaultTextColour = 0x000A172Au;

    CQuorProjectButton();
    CQuorProjectButton(uint32_t id, uint32_t priority, const CREGION& region, const char* text, int32_t centred,
                       int32_t alphaText, CField* parent, ovra::IMemoryAllocator* allocator);
    ~CQuorProjectButton() override;

    void Create(uint32_t id, uint32_t priority, const CREGION& region, const char* text, int32_t centred,
                int32_t alphaText, CField* parent, ovra::IMemoryAllocator* allocator);
    void SetBtnColor(int64_t normal, int64_t push, int64_t off, int64_t focus, int64_t pushFocus, int64_t offFocus);
    void SetStrColor(int64_t normal, int64_t push, int64_t off, int64_t focus, int64_t pushFocus, int64_t offFocus);
    void PlaySE(int32_t id) override { PlayButtonSE(id); }
    void DrawButton(int32_t pushed) override;

    CQuorSurface* pGetSurface() const { return m_pSurface; }
    const uint32_t* pGetFaceColours() const { return m_adwFace; }

private:
    void MakeSurface(const CREGION& region, const char* text, int32_t centred, int32_t alphaText);

    uint32_t m_adwFace[BTN_STATE_COUNT];
    uint32_t m_adwText[BTN_STATE_COUNT];
    CQuorSurface* m_pSurface = nullptr;
    char m_szCaption[kCaptionSize] = {};
};

class CQuorBalloonButton : public CQuorButton {
public:
    static constexpr uint32_t kTextSize = 256;

    CQuorBalloonButton() = default;
    ~CQuorBalloonButton() override;

    // Keeps a non-null text (cut to 255 bytes).
    void SetBalloonString(const char* text);
    void SetBalloonOffset(const CNPOINT& offset) { m_ptOffset = offset; }
    void SetBalloonOption(int32_t option) { m_nOption = option; }
    // While enabled and visible: the information balloon points at the button with the text.
    void OnMouseMove(EVENT_DATA* event) override;
    // The balloon is hidden.
    void OnKillFocus() override;

private:
    char m_szText[kTextSize] = {};
    CNPOINT m_ptOffset;
    int32_t m_nOption = 0;
};

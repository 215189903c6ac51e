// The narration buttons: standard, text and marker buttons that carry a one-line narration of what
// they do and a message of why they cannot be used. While a button has the focus one of the two stands
// in the screen's narration bar (handed up the view tree through DrawNarration): the narration while
// the button is enabled and pushable, the other message otherwise; losing the focus sends the empty
// text.
#pragma once

#include <cstdint>
#include <cstring>

#include "ui/framework/text_area_base.h"
#include "ui/widgets/marker_button.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/quor_str_button.h"

// The narration texts and their focus rules over a button class.
template <class TButton>
class TNarrationButton : public TButton {
public:
    // Bytes of each text, terminator included: a longer text is cut at a whole character.
    static constexpr uint32_t kTextSize = 81;

    using TButton::TButton;

    // The disabled message while the view is not enabled or the button not pushable, else the
    // narration.
    const char* GetNarrationMsg() const
    {
        return this->isEnable() && this->isPushable() ? m_szNarration : m_szDisableMsg;
    }
    // Both texts (null empties one); the bar follows while the button has the focus.
    void SetNarrationMsg(const char* narration, const char* disabled)
    {
        Copy(m_szNarration, narration);
        Copy(m_szDisableMsg, disabled);
        DrawWhileFocused();
    }
    void SetDisableMsg(const char* disabled)
    {
        Copy(m_szDisableMsg, disabled);
        DrawWhileFocused();
    }
    // The bar follows a button that becomes usable or unusable under the focus.
    void SetPushable(int32_t pushable) override
    {
        TButton::SetPushable(pushable);
        DrawWhileFocused();
    }
    void OnSetFocus() override
    {
        this->DrawNarration(GetNarrationMsg());
        TButton::OnSetFocus();
    }
    void OnKillFocus() override
    {
        this->DrawNarration("");
        TButton::OnKillFocus();
    }

private:
    static void Copy(char (&field)[kTextSize], const char* text)
    {
        std::memset(field, 0, kTextSize);
        CopyCutAtCharacterBoundary(field, kTextSize, text);
    }
    void DrawWhileFocused()
    {
        if (isFocusView(this)) {
            this->DrawNarration(GetNarrationMsg());
        }
    }

    char m_szNarration[kTextSize] = {};
    char m_szDisableMsg[kTextSize] = {};
};

// The standard, text and marker buttons with narration.
class CQuorNarButton : public TNarrationButton<CQuorButton> {
public:
    using TNarrationButton<CQuorButton>::TNarrationButton;
};
class CQuorStrNarButton : public TNarrationButton<CQuorStrButton> {
public:
    using TNarrationButton<CQuorStrButton>::TNarrationButton;
};
class CQuorMarkerNarButton : public TNarrationButton<CQuorMarkerButton> {
public:
    using TNarrationButton<CQuorMarkerButton>::TNarrationButton;
};

// A new-game start-up dialog around one full-screen content view: the part groups it holds while
// open, the view's place in the manager and its removal with the buttons.
#pragma once

#include <cstdint>

#include "startup/newgame/newgame_view_parts.h"
#include "startup/startup_base_dialog.h"

template <class TView>
class CStartupViewDialog : public CStartupBaseDialog {
public:
    static constexpr int32_t kPartGroupNum = 3;

    // The part groups loaded in Open (in order) and given back in Close (in reverse), and the caption.
    CStartupViewDialog(const int32_t (&groups)[kPartGroupNum], int32_t caption, int32_t help) : m_nCaption(caption)
    {
        for (int32_t i = 0; i < kPartGroupNum; ++i) {
            m_anPartGroups[i] = groups[i];
        }
        m_eHelpId = static_cast<EHelpId>(help);
    }

    // The view made over the whole screen by the derived dialog.
    virtual void CreateMainView() = 0;
    void DeleteMainView() { DeleteContentView(m_pcView); }
    TView* pcGetView() const { return m_pcView; }

    // The groups, the frame, its buttons, the view and the caption, then the frame opened.
    void Open() override
    {
        newgame_parts::LoadGroups(m_anPartGroups, 1);
        CreateBase();
        CreateButton();
        CreateMainView();
        SetTitle(static_cast<E_DLGCAPTION>(m_nCaption), 0);
        CStartupBaseDialog::Open();
    }

    void Close() override
    {
        if (!isOpen()) {
            return;
        }
        CStartupBaseDialog::Close();
        newgame_parts::LoadGroups(m_anPartGroups, 0);
    }

    bool bAddToManager() override
    {
        AddContentView(m_pcView);
        return CStartupBaseDialog::bAddToManager();
    }

    bool bRemoveFromManager() override
    {
        DeleteMainView();
        DeleteButton();
        return CStartupBaseDialog::bRemoveFromManager();
    }

protected:
    TView* m_pcView = nullptr;

private:
    int32_t m_anPartGroups[kPartGroupNum] = {};
    int32_t m_nCaption = 0;
};

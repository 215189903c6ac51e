// A dialog as the start-up dialogs build on the frame, for the frame's tests: Open makes the base and
// the buttons with caption 3 and takes the focus; Close and the removal give them back.
#pragma once

#include "startup/startup_base_dialog.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/child_button.h"

namespace startup_test {

class CTestDialog : public CStartupBaseDialog {
public:
    void Open() override
    {
        CreateBase();
        CreateButton();
        SetTitle(static_cast<E_DLGCAPTION>(3), 0);
        CStartupBaseDialog::Open();
        g_WindowSystem.SetFocusView(this, 0);
    }
    bool bAddToManager() override
    {
        if (pcGetBaseView() != nullptr && !isChildView(*this, pcGetBaseView())) {
            AddView(pcGetBaseView());
        }
        return CStartupBaseDialog::bAddToManager();
    }
    bool bRemoveFromManager() override
    {
        DeleteButton();
        return CStartupBaseDialog::bRemoveFromManager();
    }
    using CStartupBaseDialog::DrawRoomSprite;
};

}  // namespace startup_test

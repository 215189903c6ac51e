// The new-item menu: how many of the 50 made items are in use and the commands create, change and
// delete, each enabled only when it can act. It records the chosen command and closes; its owner runs
// the command and opens it again.
#pragma once

#include <cstdint>

#include "edit/creation/made_count_menu.h"

class CNewItemMenuDialog : public CMadeCountMenuDlg {
public:
    enum E_COMMAND : int32_t {
        COMMAND_CREATE = 0,
        COMMAND_EDIT = 1,
        COMMAND_DELETE = 2,
        COMMAND_NONE = 3,
    };
    static constexpr int32_t kCaption = 158;
    static constexpr int32_t kHelpTopic = 243;
    static constexpr int32_t kMadeMax = 50;
    static constexpr int32_t kButtonPitch = 150;
    static constexpr uint32_t kMsgFull = 5293;
    static constexpr uint32_t kMsgNone = 5294;

    CNewItemMenuDialog();

    // The made items in use (valid items among 250..299).
    static int32_t nCountMadeItem();

protected:
    int32_t nCountMade() const override { return nCountMadeItem(); }
};

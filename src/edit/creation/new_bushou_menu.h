// The new-officer menu: how many officers have been made out of 150 and the entries create, change,
// delete and the group birth years, each enabled only when it can act. It records the chosen entry and
// closes; its owner runs the entry and opens it again.
#pragma once

#include <cstdint>

#include "edit/creation/made_count_menu.h"

class CNewBushouMenuDialog : public CMadeCountMenuDlg {
public:
    enum E_ENTRY : int32_t {
        ENTRY_CREATE = 0,
        ENTRY_EDIT = 1,
        ENTRY_DELETE = 2,
        ENTRY_BIRTH_YEAR = 3,
        ENTRY_NONE = 4,
    };
    static constexpr int32_t kCaption = 91;
    static constexpr int32_t kMadeMax = 150;
    static constexpr int32_t kButtonPitch = 190;
    static constexpr uint32_t kMsgFull = 5246;
    static constexpr uint32_t kMsgNone = 5247;

    CNewBushouMenuDialog();

    // The made officers (1,000..1,149 with a family or given name).
    static int32_t nCountMadePerson();

protected:
    int32_t nCountMade() const override { return nCountMadePerson(); }
};

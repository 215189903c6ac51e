// Least bodies of the strategy screen's sub-command menus until they are laid out: a menu shown or
// hidden only changes which menu the screen holds open.
#include "strategy/screen/tac_main_base.h"

int32_t CTacMainBase::IsShowSubCmdBtn() const { return m_nSubCmdMenu != -1 ? 1 : 0; }

void CTacMainBase::ShowSubCmdBtn(int32_t menu, const CNPOINT* position, int32_t passive)
{
    static_cast<void>(position);
    if (passive == 0 && menu >= 0 && menu <= kButtonGundan - kButtonNaisei) {
        m_nSubCmdMenu = menu;
    }
}

void CTacMainBase::HideSubCmdBtn() { m_nSubCmdMenu = -1; }

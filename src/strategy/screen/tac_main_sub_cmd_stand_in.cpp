// Least bodies of the strategy screen's sub-command menus until they are laid out: a menu shown only
// changes which menu the screen holds open; hiding the menus hides every sub-command button and the
// menu background.
#include "strategy/screen/tac_main_base.h"
#include "ui/widgets/nar_button.h"

int32_t CTacMainBase::IsShowSubCmdBtn() const { return m_nSubCmdMenu != -1 ? 1 : 0; }

void CTacMainBase::ShowSubCmdBtn(int32_t menu, const CNPOINT* position, int32_t passive)
{
    static_cast<void>(position);
    if (passive == 0 && menu >= 0 && menu <= kButtonGundan - kButtonNaisei) {
        m_nSubCmdMenu = menu;
    }
}

void CTacMainBase::HideSubCmdBtn()
{
    m_nSubCmdMenu = -1;
    for (int32_t index = kButtonSubFirst; index <= kButtonSubLast; ++index) {
        if (m_apButton[index] != nullptr) {
            m_apButton[index]->SetVisible(0);
            m_apButton[index]->SetEnable(0);
        }
    }
    if (m_pSubCmdBaseBtn != nullptr) {
        m_pSubCmdBaseBtn->SetVisible(0);
    }
}

// The new-officer menu: the count of made officers and the four entries with their disabled messages.
#include "edit/creation/new_bushou_menu.h"

#include <cstdio>

#include "edit/creation/edit_view_parts.h"
#include "gamedata/game_data.h"
#include "startup/newgame/newgame_view_parts.h"
#include "text/msg_args.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/input_script.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace new_bushou_menu {

using S = SPersonSaveData;

constexpr int32_t kButtonGroup = 86;
constexpr int32_t kEmblemInset = 19;
// "新武将\n作成", "新武将\n変更", "新武将\n削除", "生年\n一括編集"
constexpr const char* kLabels[4] = {"\x90\x56\x95\x90\x8f\xab\n\x8d\xec\x90\xac", "\x90\x56\x95\x90\x8f\xab\n\x95\xcf\x8d\x58",
                                    "\x90\x56\x95\x90\x8f\xab\n\x8d\xed\x8f\x9c",
                                    "\x90\xb6\x94\x4e\n\x88\xea\x8a\x87\x95\xd2\x8f\x57"};
// "作成済新武将"
constexpr const char* kCountTitle = "\x8d\xec\x90\xac\x8d\xcf\x90\x56\x95\x90\x8f\xab";
constexpr CREGION kLabelRegion{27, 36, 110, 48};
constexpr CParamView2::SLayoutParam kCountLayout = {10, 300, 0, 320, 200, 2, 0};
constexpr int32_t kCountHeight = 44;

bool bNamed(const CPerson* p)
{
    const S* r = p->pGetRecord();
    return r->pbyGet<S::kSeiName>()[0] != 0 || r->pbyGet<S::kMeiName>()[0] != 0;
}

}  // namespace new_bushou_menu

CNewBushouMenuDialog::CNewBushouMenuDialog() : CExtrasMenuDlg(4, ENTRY_NONE, kCaption) {}

CNewBushouMenuDialog::~CNewBushouMenuDialog() { DeleteParam(); }

int32_t CNewBushouMenuDialog::nCountMadePerson()
{
    int32_t made = 0;
    for (int32_t n = CPerson::kMakePersonFirst; n <= CPerson::kMakePersonLast; ++n) {
        const CPerson* p = edit_view_parts::pcPersonOf(n);
        made += p != nullptr && new_bushou_menu::bNamed(p) ? 1 : 0;
    }
    return made;
}

int32_t CNewBushouMenuDialog::nButtonX(int32_t i) const
{
    // The four buttons centred where the standard menus put their button.
    const CREGION base = rgButtonBase();
    return base.x + base.width / 2 - (3 * kButtonPitch + base.width) / 2 + i * kButtonPitch;
}

int32_t CNewBushouMenuDialog::nEmblemX(int32_t i) const { return nButtonX(i) + new_bushou_menu::kEmblemInset; }

void CNewBushouMenuDialog::CreateStrButton()
{
    using namespace new_bushou_menu;
    LoadDialogParts(kButtonGroup, 1);
    LayoutHelper::LoadHanyouBtnParts(1);
    for (int32_t i = 0; i < m_nButtons; ++i) {
        pMakeStrButton(i, kLabels[i], kLabelRegion);
    }
    LoadDialogParts(kButtonGroup, 0);
    CreateParam();
}

void CNewBushouMenuDialog::CreateParam()
{
    using namespace new_bushou_menu;
    if (m_pcCount != nullptr) {
        return;
    }
    const CREGION base = rgButtonBase();
    const CREGION region(nButtonX(0), base.y - 2 * kCountHeight, 3 * kButtonPitch + base.width, kCountHeight);
    CView* parent = pcGetBaseView() != nullptr ? static_cast<CView*>(pcGetBaseView()) : this;
    m_pcCount = newgame_parts::pMakeRow(parent, pGetAllocator(), uiGetChildIdBase() + kButtonIdOffset + 0x10,
                                        uiGetPriority() + 2, region, kCountLayout, kCountTitle);
}

void CNewBushouMenuDialog::DeleteParam() { newgame_parts::DropRow(m_pcCount, pGetAllocator()); }

void CNewBushouMenuDialog::Open()
{
    m_nMade = nCountMadePerson();
    CExtrasMenuDlg::Open();
    UpdateUI();
    DrawKeyGuide(CreateMessage(CMsgArgs(kKeyGuide)));
}

void CNewBushouMenuDialog::Update(float seconds)
{
    CExtrasMenuDlg::Update(seconds);
    const bool listening = isVisible() && !IsAnime();
    if (listening && !m_bListening) {
        input_script::ReachPoint(input_script::kPointOfficers);
    }
    m_bListening = listening;
}

void CNewBushouMenuDialog::UpdateUI()
{
    if (!isVisible()) {
        return;
    }
    std::snprintf(m_szCount, sizeof(m_szCount), "%3d/%3d", static_cast<int>(m_nMade), static_cast<int>(kMadeMax));
    if (m_pcCount != nullptr) {
        m_pcCount->set_right(m_szCount);
    }
    for (int32_t i = 0; i < m_nButtons; ++i) {
        auto* button = static_cast<CQuorStrNarButton*>(m_apcButton[i]);
        if (button == nullptr) {
            continue;
        }
        const bool enabled = i == ENTRY_CREATE ? m_nMade < kMadeMax : m_nMade > 0;
        button->SetPushable(enabled ? 1 : 0);
        button->SetDisableMsg(enabled ? nullptr : CreateMessage(CMsgArgs(i == ENTRY_CREATE ? kMsgFull : kMsgNone)));
    }
}

void CNewBushouMenuDialog::SetVisible(int32_t visible)
{
    if (m_pcCount != nullptr) {
        m_pcCount->SetVisible(visible);
    }
    CExtrasMenuDlg::SetVisible(visible);
    UpdateUI();
}

void CNewBushouMenuDialog::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush && !IsAnime()) {
        for (int32_t i = 0; i < m_nButtons; ++i) {
            const auto* button = static_cast<const CQuorStrNarButton*>(m_apcButton[i]);
            if (button != nullptr && button->uiGetId() == record.uiId && button->isVisible() &&
                button->isPushable()) {
                m_nSelect = i;
                EnterDecideButton();
                return;
            }
        }
    }
    CExtrasMenuDlg::EventHandle(record);
}

bool CNewBushouMenuDialog::bRemoveFromManager()
{
    DeleteParam();
    return CExtrasMenuDlg::bRemoveFromManager();
}

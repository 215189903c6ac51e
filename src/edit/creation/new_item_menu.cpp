// The new-item menu: the count of made items and the three commands with their disabled messages.
#include "edit/creation/new_item_menu.h"

#include <cstdio>

#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "startup/newgame/newgame_view_parts.h"
#include "text/msg_args.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/input_script.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace new_item_menu {

constexpr int32_t kButtonGroups[3] = {44, 69, 86};
constexpr int32_t kEmblemInset = 19;
// "新名品\n作成", "新名品\n変更", "新名品\n削除"
constexpr const char* kLabels[3] = {"\x90\x56\x96\xbc\x95\x69\n\x8d\xec\x90\xac",
                                    "\x90\x56\x96\xbc\x95\x69\n\x95\xcf\x8d\x58",
                                    "\x90\x56\x96\xbc\x95\x69\n\x8d\xed\x8f\x9c"};
// "作成済新名品"
constexpr const char* kCountTitle = "\x8d\xec\x90\xac\x8d\xcf\x90\x56\x96\xbc\x95\x69";
constexpr CREGION kLabelRegion{27, 36, 110, 48};
constexpr CParamView2::SLayoutParam kCountLayout = {10, 300, 0, 320, 200, 2, 0};
constexpr int32_t kCountHeight = 44;

}  // namespace new_item_menu

CNewItemMenuDialog::CNewItemMenuDialog() : CExtrasMenuDlg(3, COMMAND_NONE, kCaption)
{
    m_eHelpId = static_cast<EHelpId>(kHelpTopic);
}

CNewItemMenuDialog::~CNewItemMenuDialog() { DeleteParam(); }

int32_t CNewItemMenuDialog::nCountMadeItem()
{
    int32_t made = 0;
    for (int32_t n = CItem::kTourokuFirst; n <= CItem::kTourokuLast; ++n) {
        const CItem* item = pcBound(cGetItemElement()->pcGetItem(static_cast<EItem>(n)));
        made += item != nullptr && item->IsDataValid() ? 1 : 0;
    }
    return made;
}

int32_t CNewItemMenuDialog::nButtonX(int32_t i) const
{
    // The three buttons centred where the standard menus put their button, 150 apart.
    const CREGION base = rgButtonBase();
    return base.x + base.width / 2 - (2 * kButtonPitch + base.width) / 2 + i * kButtonPitch;
}

int32_t CNewItemMenuDialog::nEmblemX(int32_t i) const { return nButtonX(i) + new_item_menu::kEmblemInset; }

void CNewItemMenuDialog::CreateStrButton()
{
    using namespace new_item_menu;
    newgame_parts::LoadGroups(kButtonGroups, 1);
    LayoutHelper::LoadHanyouBtnParts(1);
    for (int32_t i = 0; i < m_nButtons; ++i) {
        pMakeStrButton(i, kLabels[i], kLabelRegion);
    }
    LayoutHelper::LoadHanyouBtnParts(0);
    newgame_parts::LoadGroups(kButtonGroups, 0);
    CreateParam();
}

void CNewItemMenuDialog::CreateParam()
{
    using namespace new_item_menu;
    if (m_pcCount != nullptr) {
        return;
    }
    const CREGION base = rgButtonBase();
    const CREGION region(nButtonX(0), base.y - 2 * kCountHeight, 2 * kButtonPitch + base.width, kCountHeight);
    CView* parent = pcGetBaseView() != nullptr ? static_cast<CView*>(pcGetBaseView()) : this;
    m_pcCount = newgame_parts::pMakeRow(parent, pGetAllocator(), uiGetChildIdBase() + kButtonIdOffset + 0x10,
                                        uiGetPriority() + 2, region, kCountLayout, kCountTitle);
}

void CNewItemMenuDialog::DeleteParam() { newgame_parts::DropRow(m_pcCount, pGetAllocator()); }

void CNewItemMenuDialog::Open()
{
    m_nMade = nCountMadeItem();
    CExtrasMenuDlg::Open();
    UpdateUI();
    DrawKeyGuide(CreateMessage(CMsgArgs(kKeyGuide)));
}

void CNewItemMenuDialog::Update(float seconds)
{
    CExtrasMenuDlg::Update(seconds);
    const bool listening = isVisible() && !IsAnime();
    if (listening && !m_bListening) {
        input_script::ReachPoint(input_script::kPointItems);
    }
    m_bListening = listening;
}

void CNewItemMenuDialog::UpdateUI()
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
        const bool enabled = i == COMMAND_CREATE ? m_nMade < kMadeMax : m_nMade >= 1;
        button->SetPushable(enabled ? 1 : 0);
        button->SetDisableMsg(enabled ? nullptr : CreateMessage(CMsgArgs(i == COMMAND_CREATE ? kMsgFull : kMsgNone)));
    }
}

void CNewItemMenuDialog::SetVisible(int32_t visible)
{
    if (m_pcCount != nullptr) {
        m_pcCount->SetVisible(visible);
    }
    CExtrasMenuDlg::SetVisible(visible);
    UpdateUI();
}

void CNewItemMenuDialog::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush && !IsAnime()) {
        for (int32_t i = 0; i < m_nButtons; ++i) {
            const auto* button = static_cast<const CQuorStrNarButton*>(m_apcButton[i]);
            if (button != nullptr && button->uiGetId() == record.uiId) {
                if (button->isVisible() && button->isPushable()) {
                    m_nSelect = i;
                    EnterDecideButton();
                }
                return;
            }
        }
    }
    CExtrasMenuDlg::EventHandle(record);
}

bool CNewItemMenuDialog::bRemoveFromManager()
{
    DeleteParam();
    return CExtrasMenuDlg::bRemoveFromManager();
}

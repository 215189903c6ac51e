// The made officers' and items' menus: the count row, the command buttons with their disabled
// messages, the decide at a push and the point the input scripts wait for.
#include "edit/creation/made_count_menu.h"

#include <algorithm>
#include <cstdio>

#include "startup/newgame/newgame_view_parts.h"
#include "text/msg_args.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/input_script.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace made_count_menu {

constexpr int32_t kEmblemInset = 19;
constexpr CREGION kLabelRegion{27, 36, 110, 48};
// The least room left between two buttons of a row closer than the standard button is wide.
constexpr int32_t kButtonGap = 10;
constexpr CParamView2::SLayoutParam kCountLayout = {10, 300, 0, 320, 200, 2, 0};
constexpr int32_t kCountHeight = 44;
// The plain row's value well: laid in steps of ten, its end the last thirty pixels.
constexpr int32_t kWellStep = 10;
constexpr int32_t kWellEnd = 30;

}  // namespace made_count_menu

CMadeCountMenuDlg::CMadeCountMenuDlg(const SSpec& spec)
    : CExtrasMenuDlg(spec.nButtons, spec.nNone, spec.nCaption), m_Spec(spec)
{
}

CMadeCountMenuDlg::~CMadeCountMenuDlg() { DeleteParam(); }

int32_t CMadeCountMenuDlg::nButtonWidth() const
{
    return std::min(rgButtonBase().width, m_Spec.nPitch - made_count_menu::kButtonGap);
}

int32_t CMadeCountMenuDlg::nNarrowing() const { return (rgButtonBase().width - nButtonWidth()) / 2; }

int32_t CMadeCountMenuDlg::nButtonX(int32_t i) const
{
    // The buttons centred where the standard menus put their button.
    const CREGION base = rgButtonBase();
    const int32_t span = (m_Spec.nButtons - 1) * m_Spec.nPitch;
    return base.x + base.width / 2 - (span + nButtonWidth()) / 2 + i * m_Spec.nPitch;
}

// The emblems and labels keep their places about the buttons' middles.
int32_t CMadeCountMenuDlg::nEmblemX(int32_t i) const
{
    return nButtonX(i) + made_count_menu::kEmblemInset - nNarrowing();
}

void CMadeCountMenuDlg::CreateStrButton()
{
    for (int32_t g = 0; g < m_Spec.nGroups; ++g) {
        LoadDialogParts(m_Spec.pnGroups[g], 1);
    }
    // The general buttons' parts stay loaded, as the extras menus keep them for their buttons.
    LayoutHelper::LoadHanyouBtnParts(1);
    CREGION label = made_count_menu::kLabelRegion;
    label.x -= nNarrowing();
    for (int32_t i = 0; i < m_nButtons; ++i) {
        pMakeStrButton(i, m_Spec.ppLabels[i], label);
    }
    for (int32_t g = m_Spec.nGroups - 1; g >= 0; --g) {
        LoadDialogParts(m_Spec.pnGroups[g], 0);
    }
    CreateParam();
}

void CMadeCountMenuDlg::CreateParam()
{
    using namespace made_count_menu;
    if (m_pcCount != nullptr) {
        return;
    }
    // The row over the buttons' span, ended a whole number of the value well's steps after the caption so
    // that the well closes at the row's right side, its value clear of the well's end.
    const CREGION base = rgButtonBase();
    const int32_t span = (m_Spec.nButtons - 1) * m_Spec.nPitch + nButtonWidth();
    const int32_t captionEnd = kCountLayout.nCaptionX + kCountLayout.nCaptionWidth;
    const CREGION region(nButtonX(0), base.y - 2 * kCountHeight, span - (span - captionEnd) % kWellStep, kCountHeight);
    CParamView2::SLayoutParam layout = kCountLayout;
    layout.nValueWidth = std::min(layout.nValueWidth, region.width - layout.nValueX - kWellEnd);
    CView* parent = pcGetBaseView() != nullptr ? static_cast<CView*>(pcGetBaseView()) : this;
    m_pcCount = newgame_parts::pMakeRow(parent, pGetAllocator(), uiGetChildIdBase() + kButtonIdOffset + 0x10,
                                        uiGetPriority() + 2, region, layout, m_Spec.pszCountTitle);
}

void CMadeCountMenuDlg::DeleteParam() { newgame_parts::DropRow(m_pcCount, pGetAllocator()); }

void CMadeCountMenuDlg::Open()
{
    m_nMade = nCountMade();
    CExtrasMenuDlg::Open();
    UpdateUI();
    DrawKeyGuide(CreateMessage(CMsgArgs(kKeyGuide)));
}

void CMadeCountMenuDlg::Update(float seconds)
{
    CExtrasMenuDlg::Update(seconds);
    const bool listening = isVisible() && !IsAnime();
    if (listening && !m_bListening) {
        input_script::ReachPoint(m_Spec.pszPoint);
    }
    m_bListening = listening;
}

void CMadeCountMenuDlg::UpdateUI()
{
    if (!isVisible()) {
        return;
    }
    std::snprintf(m_szCount, sizeof(m_szCount), "%3d/%3d", static_cast<int>(m_nMade), static_cast<int>(m_Spec.nMax));
    if (m_pcCount != nullptr) {
        m_pcCount->set_right(m_szCount);
    }
    for (int32_t i = 0; i < m_nButtons; ++i) {
        auto* button = static_cast<CQuorStrNarButton*>(m_apcButton[i]);
        if (button == nullptr) {
            continue;
        }
        const bool enabled = i == 0 ? m_nMade < m_Spec.nMax : m_nMade > 0;
        button->SetPushable(enabled ? 1 : 0);
        button->SetDisableMsg(enabled ? nullptr : CreateMessage(CMsgArgs(i == 0 ? m_Spec.uiMsgFull : m_Spec.uiMsgNone)));
    }
}

void CMadeCountMenuDlg::SetVisible(int32_t visible)
{
    if (m_pcCount != nullptr) {
        m_pcCount->SetVisible(visible);
    }
    CExtrasMenuDlg::SetVisible(visible);
    UpdateUI();
}

void CMadeCountMenuDlg::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush && !IsAnime()) {
        for (int32_t i = 0; i < m_nButtons; ++i) {
            const auto* button = static_cast<const CQuorStrNarButton*>(m_apcButton[i]);
            if (button == nullptr || button->uiGetId() != record.uiId) {
                continue;
            }
            // A refused command's push chooses nothing.
            if (button->isVisible() && button->isPushable()) {
                m_nSelect = i;
                EnterDecideButton();
            }
            return;
        }
    }
    CExtrasMenuDlg::EventHandle(record);
}

bool CMadeCountMenuDlg::bRemoveFromManager()
{
    DeleteParam();
    return CExtrasMenuDlg::bRemoveFromManager();
}

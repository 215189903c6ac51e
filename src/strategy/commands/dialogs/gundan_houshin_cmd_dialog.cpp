// The corps permission dialogs: the frame, the title, a selector and a label per permission, the flags
// following the selectors, and the two families' tables.
#include "strategy/commands/dialogs/gundan_houshin_cmd_dialog.h"

#include "core/system/cafe_system.h"
#include "gamedata/realm/district.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/font_select_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace gundan_houshin_cmd_dialog_cpp {

// Shows one selector per permission row and keeps the answers as 0 or 1 flags in m_anAllow. The
// caller loads the flags with SetAllow or ReadFrom before Open, which builds the widgets and sets
// the selectors from them. Pushes on a selector then reach EventHandle, which updates the matching
// flag, and WriteTo puts the flags into a district. Flags, selectors and labels share the row
// number, while the row table translates a row to its index in the district. The two derived
// dialogs differ in title and table alone.
constexpr int32_t kFrameGroup = 69;
constexpr int32_t kFrameFirst = 676;
constexpr int32_t kFrameLast = 684;
constexpr uint32_t kMsgKeyGuide = CGundanHoushinCmdDialog::kKeyGuide;
// Row i stands at 48 + i * 44, so the seventh row starts at 312 and, being 28 high, ends at 340
// within the dialog's height of 404.
constexpr int32_t kRowY = 48;
constexpr int32_t kRowStep = 44;
// The order matters: choice 0 is "allowed" and choice 1 "not allowed", the reverse of the stored
// flag. Open and EventHandle both convert on that basis.
const char* const kChoices[2] = {"\x8b\x96\x89\xc2", "\x95\x73\x89\xc2"};  // 許可, 不可
constexpr CREGION kChoiceRegions[2] = {{40, 4, 90, 20}, {140, 4, 90, 20}};

// The numbers are district plan indices and not row numbers, hence the gap after 1. Together with
// kSeizouRows they cover 0 to 12 once each, so the two dialogs never write the same permission.
constexpr CGundanHoushinCmdDialog::SRow kShisetsuRows[] = {
    {0, "\x8e\x7b\x90\xdd\x8c\x9a\x91\xd6"},  // 施設建替
    {1, "\x93\x6f\x97\x70"},                  // 登用
    {4, "\x95\xe5\x95\xba"},                  // 募兵
    {5, "\x8f\x84\x8e\x40"},                  // 巡察
    {6, "\x8b\xe0\x92\xb2\x92\x42"},          // 金調達
    {7, "\x95\xba\x97\xc6\x92\xb2\x92\x42"},  // 兵糧調達
};
constexpr CGundanHoushinCmdDialog::SRow kSeizouRows[] = {
    {2, "\x8f\xd5\x8e\xd4"},  {3, "\x93\x8a\x90\xce"},  {8, "\x8f\x64\x91\x95"}, {9, "\x91\xe5\x8f\x82"},
    {10, "\x8c\xd5\x8a\x5a"}, {11, "\x90\xed\x8e\xd4"}, {12, "\x98\x41\x9c\x57"},
};

}  // namespace gundan_houshin_cmd_dialog_cpp

using namespace gundan_houshin_cmd_dialog_cpp;

// The row count is given by hand and has to stay in step with the table: 6 here, 7 for the
// production table.
CGundanShisetsuHoushinCmdDialog::CGundanShisetsuHoushinCmdDialog()
    : CGundanHoushinCmdDialog("\x8e\x7b\x90\xdd", kShisetsuRows, 6) {}

CGundanSeizouHoushinCmdDialog::CGundanSeizouHoushinCmdDialog()
    : CGundanHoushinCmdDialog("\x90\xbb\x91\xa2", kSeizouRows, 7) {}

// The count is cut to kRowMax because the flag, selector and label arrays have that many slots.
// The title and table are kept as pointers, so they must outlive the dialog.
CGundanHoushinCmdDialog::CGundanHoushinCmdDialog(const char* title, const SRow* rows, int32_t count)
    : m_pszTitle(title), m_pRows(rows), m_nRow(count < kRowMax ? count : kRowMax) {}

CGundanHoushinCmdDialog::~CGundanHoushinCmdDialog() { DeleteParts(); }

SQuorDialogParam CGundanHoushinCmdDialog::MakeParam(ovra::IMemoryAllocator* allocator) {
    SQuorDialogParam param;
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    // A null allocator falls back to the system's own, and stays null when there is no system
    // either; Open then makes none of its widgets.
    param.pAllocator = allocator != nullptr ? allocator : (system != nullptr ? system->pGetAllocator() : nullptr);
    param.uiPriority = 0x58000;
    // Centring gives x = (1024 - 440) / 2 = 292 and y = (576 - 404) / 2 = 86.
    param.rgRequest = CREGION((1024 - kWidth) / 2, (576 - kHeight) / 2, kWidth, kHeight);
    param.uiDialogId = 2048;
    param.rgBase = CREGION(0, 0, 1024, 576);
    return param;
}

// Flags are taken by row, not by district index, and a null pointer forbids everything. The
// selectors are not touched, so the call has to come before Open to be seen on screen.
void CGundanHoushinCmdDialog::SetAllow(const int32_t* flags) {
    for (int32_t i = 0; i < m_nRow; ++i) {
        m_anAllow[i] = flags != nullptr && flags[i] != 0 ? 1 : 0;
    }
}

void CGundanHoushinCmdDialog::ReadFrom(const CDistrict& district) {
    for (int32_t i = 0; i < m_nRow; ++i) {
        // Whatever non-zero value the district returns is reduced to 1. In the facility table, row
        // 2 reads plan 4.
        m_anAllow[i] = district.IsGetNaiseiPlan(static_cast<uint32_t>(m_pRows[i].nIndex)) != 0 ? 1 : 0;
    }
}

void CGundanHoushinCmdDialog::WriteTo(CDistrict& district) const {
    for (int32_t i = 0; i < m_nRow; ++i) {
        district.SetNaiseiPlan(static_cast<uint32_t>(m_pRows[i].nIndex), m_anAllow[i]);
    }
}

void CGundanHoushinCmdDialog::Open() {
    CreateBase();
    CreateButton();
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    const CREGION& dialog = rcGetDialogRegion();
    const uint32_t priority = rGetParam().uiPriority;
    if (allocator != nullptr && view != nullptr) {
        m_pcFrame = pNewWidgetObject<CImageSprite>(allocator);
        if (m_pcFrame != nullptr &&
            m_pcFrame->bInitialize(CNPOINT(0, 0), priority + 1, CNPOINT(dialog.width, dialog.height), view, nullptr,
                                   nullptr, nullptr, 0, 0, allocator, 1)) {
            // The parts are loaded just for drawing the frame into the sprite's own surface and
            // released again right after it.
            LoadDialogParts(kFrameGroup, 1);
            CQuorSurface* surface = m_pcFrame->pGetOwnSurface();
            LayoutHelper::bCreateFromParts(DialogPart(kFrameFirst), DialogPart(kFrameLast), surface,
                                           CREGION(0, 0, dialog.width, dialog.height), 1, allocator,
                                           static_cast<DRAW_TYPE>(2), 0);
            LoadDialogParts(kFrameGroup, 0);
        }
        m_pcTitle = pNewWidgetObject<CParamView2>(allocator);
        if (m_pcTitle != nullptr) {
            const CParamView2::SLayoutParamBase region{0, 1, dialog.width, 30};
            const CParamView2::SLayoutParam layout{0, dialog.width, TEXT_LOCATE_CENTER, 0, 0, TEXT_LOCATE_LEFT,
                                                   CParamView2::kStylePlate70};
            m_pcTitle->Create(view->uiGetId() + 2, priority + 2, &region, &layout, view, allocator, 20);
            m_pcTitle->set_left(m_pszTitle);
        }
        for (int32_t i = 0; i < m_nRow; ++i) {
            const int32_t y = kRowY + i * kRowStep;
            m_apcSelect[i] = pNewWidgetObject<CFontSelectView>(allocator);
            if (m_apcSelect[i] != nullptr) {
                SFontSelectData data;
                data.rgView = CREGION(160, y, 270, 28);
                data.ptLeftArrow = CNPOINT(10, 4);
                data.ptRightArrow = CNPOINT(240, 4);
                data.nCount = 2;
                data.ppText = kChoices;
                data.pRegion = kChoiceRegions;
                // The flag is turned into a choice number: 1 (allowed) selects choice 0, and 0
                // selects choice 1. The id, offset by the row, is what EventHandle compares.
                m_apcSelect[i]->Create(view->uiGetId() + kSelectIdOffset + static_cast<uint32_t>(i), priority + 2, data,
                                       view, allocator, m_anAllow[i] != 0 ? 0 : 1);
                view->AddView(m_apcSelect[i]);
            }
            m_apcLabel[i] = pNewWidgetObject<CFontSprite>(allocator);
            if (m_apcLabel[i] != nullptr &&
                m_apcLabel[i]->bInitialize(CNPOINT(16, y), priority + 3, CNPOINT(140, 28), view, allocator)) {
                LayoutHelper::STextSpriteInfo info{nullptr, TEXT_LOCATE_LEFT, static_cast<EFontColor>(20), 0};
                LayoutHelper::SetTextSpriteInfo(m_apcLabel[i], info, m_pRows[i].pszLabel, FONT_TYPE_20);
            } else {
                // A label that could not be initialised is deleted at once, and its row goes on
                // with the selector alone.
                DeleteWidgetObject(m_apcLabel[i], allocator);
            }
        }
    }
    CSimpleDialog::Open();
    for (int32_t i = 0; i < m_nRow; ++i) {
        // Up and down form a ring through the modulo. With seven rows, up from row 0 gives (0 + 6)
        // % 7 = 6, and down from row 6 gives 7 % 7 = 0.
        AddPadInfo(m_apcSelect[i], m_apcSelect[(i + m_nRow - 1) % m_nRow], m_apcSelect[(i + 1) % m_nRow], nullptr,
                   nullptr, i == 0 ? 1 : 0, i == m_nRow - 1 ? 1 : 0, 0, 0, 0);
    }
    DrawKeyGuide(strDialogMessage(kMsgKeyGuide));
    if (m_nRow > 0 && m_apcSelect[0] != nullptr) {
        g_WindowSystem.SetFocusView(m_apcSelect[0], 0);
    }
    // Set last, so a push that arrives while the dialog is still being built does not change a
    // flag.
    m_bOpen = 1;
}

void CGundanHoushinCmdDialog::Close() {
    m_bOpen = 0;
    ReleaseFocus();
    CSimpleDialog::Close();
}

void CGundanHoushinCmdDialog::CreateButton() { CSimpleDialog::CreateButton(); }

void CGundanHoushinCmdDialog::DeleteButton() { CSimpleDialog::DeleteButton(); }

void CGundanHoushinCmdDialog::EventHandle(SEventRecord& record) {
    // Pushes count for the rows only between Open and Close. A matched selector ends the handling
    // here; other events go on to the base.
    if (m_bOpen != 0 && record.nType == SEventRecord::kTypePush) {
        for (int32_t i = 0; i < m_nRow; ++i) {
            if (m_apcSelect[i] != nullptr && record.uiId == m_apcSelect[i]->uiGetId()) {
                // The reverse of the conversion in Open: choice 0 becomes flag 1, choice 1 becomes
                // flag 0.
                m_anAllow[i] = m_apcSelect[i]->m_nCurrent == 0 ? 1 : 0;
                return;
            }
        }
    }
    CSimpleDialog::EventHandle(record);
}

int32_t CGundanHoushinCmdDialog::on_rr_up(EVENT_DATA* /*event*/) {
    // The pad button does nothing while decide is missing or disabled, so it cannot get past a
    // state in which the button itself would refuse.
    if (pcGetDecide() != nullptr && pcGetDecide()->isPushable()) {
        PlayDialogSE(1);
        EnterDecideButton();
    }
    return 0;
}

void CGundanHoushinCmdDialog::SetVisible(int32_t visible) {
    const auto show = [visible](auto& item) { item.SetVisible(visible); };
    ForEachMade(m_apcSelect, show);
    ForEachMade(m_apcLabel, show);
    if (m_pcFrame != nullptr) {
        m_pcFrame->SetVisible(visible);
    }
    if (m_pcTitle != nullptr) {
        m_pcTitle->SetVisible(visible);
    }
    CSimpleDialog::SetVisible(visible);
}

bool CGundanHoushinCmdDialog::bAddToManager() {
    const auto enter = [](auto& item) { item.bAddToManager(); };
    ForEachMade(m_apcSelect, enter);
    ForEachMade(m_apcLabel, enter);
    if (m_pcFrame != nullptr) {
        m_pcFrame->bAddToManager();
    }
    if (m_pcTitle != nullptr) {
        m_pcTitle->bAddToManager();
    }
    return CSimpleDialog::bAddToManager();
}

bool CGundanHoushinCmdDialog::bRemoveFromManager() {
    DeleteParts();
    DeleteButton();
    return CSimpleDialog::bRemoveFromManager();
}

void CGundanHoushinCmdDialog::DeleteParts() {
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    for (CFontSelectView*& select : m_apcSelect) {
        // The focus is taken off a selector before it is destroyed; otherwise the window system
        // would go on pointing at a deleted view.
        if (select != nullptr && g_WindowSystem.pGetFocusView() == select) {
            g_WindowSystem.SetFocusView(nullptr, 1);
        }
        DropDialogChild(select, allocator);
    }
    for (CFontSprite*& label : m_apcLabel) {
        DeleteWidgetObject(label, allocator);
    }
    DeleteWidgetObject(m_pcFrame, allocator);
    DropDialogChild(m_pcTitle, allocator);
}

// The select dialog: its frame and heading row, the lists with their titles, the pad links between the
// lists, the selections written on every change and the teardown.
#include "ui/dialogs/select_dialog.h"

#include "core/memory/allocator_array.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/font_select_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace select_dialog_cpp {

constexpr int32_t kFrameGroup = 69;
constexpr int32_t kFrameFirst = 676;
constexpr int32_t kFrameLast = 684;
constexpr int32_t kHeadingHeight = 30;
constexpr int32_t kHeadingFontSize = 20;
// The focus frame reaches this far above and below a list.
constexpr int32_t kFocusMargin = 4;

}  // namespace select_dialog_cpp

CSelectDialog::CSelectDialog() = default;

// DeleteCursorLayout goes first: it frees the layouts by m_nArrayCount, which DeleteSelect sets to
// 0 once the layouts are gone, and it empties the focus list and pad nodes, which were given
// pointers to the lists.
CSelectDialog::~CSelectDialog()
{
    DeleteCursorLayout();
    DeleteSelect();
    DeleteFrame();
}

CFontSelectView* CSelectDialog::pcGetList(int32_t i) const
{
    return m_pcLists != nullptr && i >= 0 && i < m_nArrayCount ? &m_pcLists[i] : nullptr;
}

CFontSprite* CSelectDialog::pcGetTitle(int32_t i) const
{
    return m_pcTitles != nullptr && i >= 0 && i < m_nArrayCount ? &m_pcTitles[i] : nullptr;
}

void CSelectDialog::Initialize(SQuorDialogParam& param)
{
    m_dwButtonFlags = 0;
    m_eDecideKind = {};
    m_nCancelKind = 0;
    m_nThirdKind = 0;
    m_eBackground = BG_PART_3044;
    m_eHelpId = static_cast<EHelpId>(-1);
    m_uiFogTime = kFogInMs;
    // The old lists and frame are freed before the base class takes the new param, while
    // pAllocator() still answers for the previous use. Layouts that still exist are left to the
    // next InitSelect, and DeleteSelect keeps m_nArrayCount for them.
    DeleteSelect();
    DeleteFrame();
    m_nListsAbsent = 1;
    CSimpleDialog::Initialize(param);
}

// Has to run after Initialize, which drops the lists, and before Open, whose CreateSelect fills
// the arrays taken here. For a count below 1 it returns before the deletes, so the arrays of an
// earlier call stay as they are.
void CSelectDialog::InitSelect()
{
    if (m_nCount < 1) {
        return;
    }
    DeleteCursorLayout();
    DeleteSelect();
    ovra::IMemoryAllocator* allocator = pAllocator();
    m_pcLists = ovra::pNewArray<CFontSelectView>(allocator, m_nCount);
    m_pcTitles = ovra::pNewArray<CFontSprite>(allocator, m_nCount);
    m_pLayouts = ovra::pNewArray<LayoutHelper::SLayout>(allocator, m_nCount);
    m_nArrayCount = m_pcLists != nullptr && m_pcTitles != nullptr && m_pLayouts != nullptr ? m_nCount : 0;
    if (m_nArrayCount == 0) {
        DeleteCursorLayout();
        ovra::DeleteArray(allocator, m_pcLists, m_nCount);
        ovra::DeleteArray(allocator, m_pcTitles, m_nCount);
    }
}

// ======== open and close ========

void CSelectDialog::CreateBase()
{
    // The fog always fades in over a second; the background only with the frame flag.
    BeginFog(kFogInMs);
    if ((m_dwButtonFlags & kFrameBackground) != 0) {
        InitBackGround();
    } else {
        TakeBackground();
    }
    CreateWindowAndView();
}

void CSelectDialog::CreateButton()
{
    CSimpleDialog::CreateButton();
    if (pcGetDecide() != nullptr) {
        pcGetDecide()->SetVisible(0);
    }
}

// CreateBase comes first because the later steps hang their widgets on the dialog view, and
// PadSetting follows CreateSelect because it reads m_nListsAbsent and links the finished lists. A
// negative m_nKeyGuideMsg means that no key guide is drawn.
void CSelectDialog::Open()
{
    CreateBase();
    CreateButton();
    CreateFrame();
    CreateSelect();
    CSimpleDialog::Open();
    PadSetting();
    if (m_nKeyGuideMsg >= 0) {
        DrawKeyGuide(strDialogMessage(m_nKeyGuideMsg));
    }
}

void CSelectDialog::Close()
{
    ReleaseFocus();
    CSimpleDialog::Close();
}

void CSelectDialog::CreateFrame()
{
    using namespace select_dialog_cpp;
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    const CREGION& dialog = rcGetDialogRegion();
    // Priorities are stacked on the param's: the frame gets +1, the heading and the lists +2, the
    // titles +4.
    const uint32_t priority = rGetParam().uiPriority;
    m_pcFrame = pNewWidgetObject<CImageSprite>(allocator);
    if (m_pcFrame != nullptr &&
        m_pcFrame->bInitialize(CNPOINT(0, 0), priority + 1, CNPOINT(dialog.width, dialog.height), view, nullptr,
                               nullptr, nullptr, 0, 0, allocator, 1)) {
        m_pcFrame->rGetDrawParameter().eDrawType = static_cast<DRAW_TYPE>(16);
        LoadDialogParts(kFrameGroup, 1);
        CQuorSurface* surface = m_pcFrame->pGetOwnSurface();
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kFrameFirst), static_cast<ESurfaceParts>(kFrameLast),
                                       surface, CREGION(0, 0, dialog.width, dialog.height), 1, allocator,
                                       static_cast<DRAW_TYPE>(2), 0);
        LoadDialogParts(kFrameGroup, 0);
    }
    m_pcHeading = pNewWidgetObject<CParamView2>(allocator);
    if (m_pcHeading != nullptr) {
        // What the width has over a multiple of 20 is split between both sides. A width of 650
        // leaves 10, so x is 5 and the layout is 640 wide; 655 leaves 15, so x is 7 and the layout
        // 641 wide.
        const int32_t x = (dialog.width % 20) / 2;
        const CParamView2::SLayoutParamBase region{0, 1, dialog.width, kHeadingHeight};
        const CParamView2::SLayoutParam layout{x, dialog.width - 2 * x, TEXT_LOCATE_CENTER, 0, 0, 0,
                                               CParamView2::kStylePlate70};
        m_pcHeading->Create(view->uiGetId() + 2, priority + 2, &region, &layout, view, allocator, kHeadingFontSize);
        m_pcHeading->set_left(m_pszHeading);
    }
}

void CSelectDialog::CreateSelect()
{
    CView* view = pcGetDialogView();
    ovra::IMemoryAllocator* allocator = pAllocator();
    // Returning here does not clear m_nListsAbsent; while it is 1, PadSetting gives the focus to
    // the dialog view instead.
    if (m_nArrayCount == 0 || m_pData == nullptr || view == nullptr) {
        return;
    }
    const uint32_t priority = rGetParam().uiPriority;
    for (int32_t i = 0; i < m_nArrayCount; ++i) {
        CFontSelectView& list = m_pcLists[i];
        list.Create(view->uiGetId() + static_cast<uint32_t>(i) + 1, priority + 2, m_pData[i], view, allocator, 0);
        const int32_t start = m_pnSelect != nullptr ? m_pnSelect[i] : 0;
        list.SetCursorPos(start >= 0 && start < m_pData[i].nCount ? start : 0);
    }
    const LayoutHelper::STextSpriteInfo info{"%s", TEXT_LOCATE_CENTER, static_cast<EFontColor>(6), 0};
    for (int32_t i = 0; i < m_nArrayCount; ++i) {
        const CREGION& at = m_pData[i].rgView;
        m_pcTitles[i].bInitialize(CNPOINT(at.x + m_rgTitle.x, at.y + m_rgTitle.y), priority + 4,
                                  CNPOINT(m_rgTitle.width, m_rgTitle.height), view, allocator);
        LayoutHelper::STextSpriteInfo title = info;
        LayoutHelper::SetTextSpriteInfo(&m_pcTitles[i], title, m_ppTitle != nullptr ? m_ppTitle[i] : nullptr,
                                        FONT_TYPE_20);
    }
    // Cleared last: as long as it is 1, EventHandle copies nothing, so a push while the lists are
    // being built cannot overwrite the caller's starting lines.
    m_nListsAbsent = 0;
}

void CSelectDialog::PadSetting()
{
    if (m_nListsAbsent != 0 || m_nArrayCount == 0) {
        // No list takes the focus: the dialog's own view holds it, so that the pad still reaches the
        // dialog's decide and cancel (a cleared focus would leave nothing that hears the pad).
        g_WindowSystem.SetFocusView(pcGetDialogView(), 0);
        return;
    }
    const int32_t n = m_nArrayCount;
    for (int32_t i = 0; i < n; ++i) {
        // The + n keeps the index from going negative. With three lists, list 0 has list 2 above
        // and list 1 below, and list 2 has list 0 below. A single list is its own neighbour both
        // ways.
        CView* up = &m_pcLists[(i + n - 1) % n];
        CView* down = &m_pcLists[(i + 1) % n];
        AddPadInfo(&m_pcLists[i], up, down, nullptr, nullptr, i == 0 ? 1 : 0, i == n - 1 ? 1 : 0, 0, 0, 0);
    }
    const CREGION& dialog = rcGetDialogRegion();
    for (int32_t i = 0; i < n; ++i) {
        const CREGION& at = m_pData[i].rgView;
        // The band spans the dialog's width and reaches past the list by the margin: a list at y
        // 100 with height 40 gives y 96 and height 48.
        m_pLayouts[i] = LayoutHelper::SLayout{0, at.y - select_dialog_cpp::kFocusMargin, dialog.width,
                                              at.height + 2 * select_dialog_cpp::kFocusMargin};
        AddFocusList(&m_pcLists[i], &m_pLayouts[i]);
    }
    InitializeFocus(pcGetDialogView());
    g_WindowSystem.SetFocusView(&m_pcLists[0], 0);
    UpdateFocus(1);
}

// ======== input ========

void CSelectDialog::EventHandle(SEventRecord& record)
{
    // The selection is written before the base class handles the event, so whatever that sets off
    // already finds the new line in the caller's array. A disabled list is passed over.
    if (record.nType == SEventRecord::kTypePush && m_nListsAbsent == 0 && m_pnSelect != nullptr) {
        for (int32_t i = 0; i < m_nArrayCount; ++i) {
            if (m_pcLists[i].isEnable() && m_pcLists[i].uiGetId() == record.uiId) {
                m_pnSelect[i] = m_pcLists[i].m_nCurrent;
                break;
            }
        }
    }
    CSimpleDialog::EventHandle(record);
}

int32_t CSelectDialog::on_rr_up(EVENT_DATA* /*event*/)
{
    PlayDialogSE(1);
    EnterDecideButton();
    return 0;
}

// ======== showing and the sprite manager ========

void CSelectDialog::SetVisible(int32_t visible)
{
    CSimpleDialog::SetVisible(visible);
    if (m_pcFrame != nullptr) {
        m_pcFrame->SetVisible(visible);
    }
    if (m_pcHeading != nullptr) {
        m_pcHeading->SetVisible(visible);
    }
    if (m_nListsAbsent == 0) {
        for (int32_t i = 0; i < m_nArrayCount; ++i) {
            m_pcLists[i].SetVisible(visible);
            m_pcTitles[i].SetVisible(visible);
        }
    }
    // The base call above gets the same visible, so the decide button is hidden again here, also
    // when the dialog is shown.
    if (pcGetDecide() != nullptr) {
        pcGetDecide()->SetVisible(0);
    }
}

bool CSelectDialog::bAddToManager()
{
    if (CView* view = pcGetDialogView(); view != nullptr && !isChildView(*this, view)) {
        AddView(view);
    }
    if (m_pcFrame != nullptr) {
        m_pcFrame->bAddToManager();
    }
    if (m_pcHeading != nullptr) {
        m_pcHeading->bAddToManager();
    }
    if (m_nListsAbsent == 0) {
        for (int32_t i = 0; i < m_nArrayCount; ++i) {
            m_pcLists[i].bAddToManager();
            m_pcTitles[i].bAddToManager();
        }
    }
    return CSimpleDialog::bAddToManager();
}

// A full teardown, not just a removal: the lists, frame, heading and buttons are freed, so
// InitSelect has to run again before the dialog can open with lists.
bool CSelectDialog::bRemoveFromManager()
{
    DeleteCursorLayout();
    DeleteSelect();
    DeleteFrame();
    DeleteButton();
    return CSimpleDialog::bRemoveFromManager();
}

void CSelectDialog::DeleteCursorLayout()
{
    AllDeleteFocusList();
    AllDeletePadNode();
    ovra::DeleteArray(pAllocator(), m_pLayouts, m_nArrayCount);
}

void CSelectDialog::DeleteSelect()
{
    ovra::IMemoryAllocator* allocator = pAllocator();
    // A list that holds the focus gives it up before it is destroyed, else the window system would
    // be left pointing at freed memory.
    if (m_pcLists != nullptr && g_WindowSystem.pGetFocusView() != nullptr) {
        for (int32_t i = 0; i < m_nArrayCount; ++i) {
            if (g_WindowSystem.pGetFocusView() == &m_pcLists[i]) {
                g_WindowSystem.SetFocusView(nullptr, 1);
            }
        }
    }
    // m_nArrayCount can still be above 0 with the arrays gone, hence the null test in both loops.
    for (int32_t i = 0; m_pcTitles != nullptr && i < m_nArrayCount; ++i) {
        m_pcTitles[i].Terminate();
    }
    for (int32_t i = 0; m_pcLists != nullptr && i < m_nArrayCount; ++i) {
        m_pcLists[i].Destroy();
    }
    ovra::DeleteArray(allocator, m_pcTitles, m_nArrayCount);
    ovra::DeleteArray(allocator, m_pcLists, m_nArrayCount);
    // While layouts are still held the count is kept, because DeleteCursorLayout needs it to free
    // them.
    if (m_pLayouts == nullptr) {
        m_nArrayCount = 0;
    }
    m_nListsAbsent = 1;
}

void CSelectDialog::DeleteFrame()
{
    ovra::IMemoryAllocator* allocator = pAllocator();
    if (m_pcHeading != nullptr) {
        m_pcHeading->Destroy();
        // The parent has to forget the heading before the object is freed, or it would keep a dead
        // pointer; the isChildView test covers a heading that is no longer listed.
        if (CView* parent = m_pcHeading->pcGetParentView(); parent != nullptr && isChildView(*parent, m_pcHeading)) {
            parent->DelView(m_pcHeading);
        }
        DeleteWidgetObject(m_pcHeading, allocator);
    }
    if (m_pcFrame != nullptr) {
        m_pcFrame->Terminate();
        DeleteWidgetObject(m_pcFrame, allocator);
    }
}

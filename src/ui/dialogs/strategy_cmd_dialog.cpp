// The command dialogs' modal run over a hidden parent.
#include "ui/dialogs/strategy_cmd_dialog.h"

#include <algorithm>
#include <cstring>

#include "ui/framework/input_script.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/widget_alloc.h"

// Two kinds of modal dialog run here: the newer base hands its whole run to nRunModal, while the
// older one carries its own through Initialize, Open, the input loop and Close. Initialize belongs
// before each Open, because Open reads the allocator, ids and sizes from m_Param and Close resets
// them. Open and Close mirror each other over the fog, the background surface, the inner view and
// the modal view that was set before.
int32_t CStrategyBaseCmdDialog2::DoModal(CView* parent) { return nRunModal(parent); }

const char* CStrategyBaseCmdDialog2::pszOpenedPoint() const { return input_script::kPointDialog; }

// ======== the older base ========

CStrategyBaseCmdDialog::~CStrategyBaseCmdDialog() { CStrategyBaseCmdDialog::Close(); }

void CStrategyBaseCmdDialog::Initialize(SBaseCmdParam& param)
{
    m_Param = param;
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const CREGION& d = param.rgDialog;
    // On a 1280 by 720 screen a 400 by 200 dialog with offset (10, 0) lands at (450, 260). m_Param
    // then holds that final place, while the caller's param keeps its offsets.
    if (screen.x >= d.width && screen.y >= d.height) {
        m_rgWindow = CREGION((screen.x - d.width) / 2 + d.x, (screen.y - d.height) / 2 + d.y, d.width, d.height);
        m_Param.rgDialog = m_rgWindow;
    } else {
        m_rgWindow = d;
    }
}

// On failure m_pcBackground stays null; Open and SetTitle test for that, so the window then runs
// without a picture.
void CStrategyBaseCmdDialog::InitBackGround()
{
    ovra::IMemoryAllocator* allocator = m_Param.pAllocator;
    if (allocator == nullptr) {
        return;
    }
    m_pcBackground = CQuorSurface::pNewFromAllocator(allocator);
    if (m_pcBackground == nullptr) {
        return;
    }
    if (!m_pcBackground->bCreateEmptyImage(m_rgWindow.width, m_rgWindow.height, allocator,
                                           ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        m_pcBackground->Clear();
        m_pcBackground = nullptr;
        return;
    }
    m_pcBackground->DrawFill(CREGION(0, 0, m_rgWindow.width, m_rgWindow.height), 0xFF000000u,
                             static_cast<DRAW_TYPE>(0), 0);
}

void CStrategyBaseCmdDialog::DestroyBackGround()
{
    // The base sprite shows this surface, so it goes before the surface is cleared.
    DestroyBaseSprite();
    if (m_pcBackground != nullptr) {
        m_pcBackground->Clear();
        m_pcBackground = nullptr;
    }
}

void CStrategyBaseCmdDialog::SetTitle(const char* text)
{
    if (m_pcBackground == nullptr || text == nullptr) {
        return;
    }
    // Two bytes count as one full-width character: 12 bytes give n = 4 and a box 200 wide, and
    // four bytes or fewer give the least width, 104.
    const int32_t n = std::max(static_cast<int32_t>(std::strlen(text) / 2) - 2, 0);
    const CREGION box(16, 13, n * 24 + 104, 32);
    m_pcBackground->DrawFill(box, 0xFF000000u, static_cast<DRAW_TYPE>(0), 0);
    CTextArea area(m_pcBackground);
    area.SetFontType(FONT_TYPE_20);
    area.SetTextColor(0xFF202020u, 0xFF202020u);
    LayoutHelper::DrawTextAsFormat(area, TEXT_LOCATE_LEFT, box.x + 8, box.y + 3, text);
}

void CStrategyBaseCmdDialog::Open()
{
    if (CQuorScreenEffect* fog = pActiveFog(); fog != nullptr) {
        // One priority below the window, so that the fog covers what lies behind the dialog and
        // not the dialog itself.
        fog->bBeginEffect(m_Param.uiPriority - 1, CQuorDialog::kFogLevel, EFFECT_TYPE_BLACK, 1, 1000, 0);
    }
    InitBackGround();
    ovra::IMemoryAllocator* allocator = m_Param.pAllocator;
    CWindow::Create(m_Param.uiId, m_Param.uiPriority, m_rgWindow, nullptr, allocator);
    if (m_pcBackground != nullptr) {
        const CREGION whole(0, 0, m_rgWindow.width, m_rgWindow.height);
        CreateBaseSprite(whole);
        SetBaseSpriteSurface(m_pcBackground);
        SetBaseSpriteSurfaceRegion(whole);
    }
    // An inner view takes the place of the title: the text is drawn only when there is no inner
    // id.
    if (m_Param.uiInnerId != 0) {
        m_pcInner = pNewWidgetObject<CStrategyBaseCmdView>(allocator);
        if (m_pcInner != nullptr) {
            m_pcInner->Create(m_Param.uiInnerId, m_Param.uiPriority,
                              CREGION((m_rgWindow.width - m_Param.nInnerWidth) / 2,
                                      (m_rgWindow.height - m_Param.nInnerHeight) / 2, m_Param.nInnerWidth,
                                      m_Param.nInnerHeight),
                              this, allocator);
            AddView(m_pcInner);
            m_pcInner->SetVisible(1);
        }
    } else if (m_Param.nTitleNumber == -1) {
        SetTitle(m_Param.szTitle);
    }
    SetVisible(1);
    // The view that was modal until now is kept, so that Close can hand the role back to it.
    m_pcPrevModal = g_WindowSystem.SetModalView(this);
    SetViewFlag(0x20000, true);
    CWindow::Open();
    UpdateAll();
}

void CStrategyBaseCmdDialog::Close()
{
    // The destructor calls Close as well, so a dialog already closed must pass through here
    // without giving back the modal view twice.
    if (!isOpen()) {
        return;
    }
    if (CQuorScreenEffect* fog = pActiveFog(); fog != nullptr) {
        fog->bEndEffect(1000, 0, 0);
    }
    g_WindowSystem.SetModalView(m_pcPrevModal);
    m_pcPrevModal = nullptr;
    CWindow::Close();
    bRemoveFromManager();
    DestroyBackGround();
    // Last, because bRemoveFromManager above still needs the allocator in m_Param to delete the
    // inner view.
    m_Param = SBaseCmdParam();
}

int32_t CStrategyBaseCmdDialog::DoModal()
{
    Open();
    g_InpEvent.dwInpEvent(1);
    Close();
    // Close leaves m_nResult alone, so it can still be read here.
    return m_nResult;
}

void CStrategyBaseCmdDialog::EventHandle(SEventRecord& record)
{
    // Only the cancel is recorded here; the teardown is left to DoModal once the input loop
    // returns.
    if (record.nType == SEventRecord::kTypeRightUp) {
        m_nResult = 0;
        CInpEvent::s_bCancel = 1;
    }
}

bool CStrategyBaseCmdDialog::bAddToManager()
{
    // Open has normally added the inner view already; the test keeps it from being added a second
    // time.
    if (m_pcInner != nullptr && !isChildView(*this, m_pcInner)) {
        AddView(m_pcInner);
    }
    return CView::bAddToManager();
}

bool CStrategyBaseCmdDialog::bRemoveFromManager()
{
    if (m_pcInner != nullptr && m_Param.pAllocator != nullptr) {
        // The inner view leaves the child list before it is deleted, so the list never holds a
        // dead pointer.
        if (isChildView(*this, m_pcInner)) {
            DelView(m_pcInner);
        }
        DeleteWidgetObject(m_pcInner, m_Param.pAllocator);
    }
    return CView::bRemoveFromManager();
}

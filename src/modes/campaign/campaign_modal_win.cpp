// The training screens' small modal windows: placing, darkening, the background and the cancel.
#include "modes/campaign/campaign_modal_win.h"

#include "modes/campaign/campaign_sprites.h"
#include "modes/wrapped_modal.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/sprite_kinds.h"

// Runs a centred window as the modal view over a darkened screen. Place sets m_rgWindow and must
// run before CreateModalBase, which sizes both window and background from it. DoModal then waits
// until EndWait raises the shared cancel flag, and Close undoes what CreateModalBase set up.
CCampaignModalWin::~CCampaignModalWin() { Close(); }

void CCampaignModalWin::Place(int32_t width, int32_t height)
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    m_rgWindow = CREGION((screen.x - width) / 2, (screen.y - height) / 2, width, height);
}

uint32_t CCampaignModalWin::DoModal()
{
    CWrappedModal::Run(*this);
    return 1;
}

void CCampaignModalWin::CreateModalBase(uint32_t id, uint32_t priority, ovra::IMemoryAllocator* allocator,
                                        int32_t first, int32_t last)
{
    // The result is kept because Close hands it on when the window is taken down; priority - 1
    // puts the darkening just behind the window.
    m_bDimmed = CWrappedModal::bBeginDim(priority - 1);
    Create(id, priority, m_rgWindow, nullptr, allocator);
    m_pBaseAllocator = allocator;
    m_pcBase = campaign_sprites::pMakePartSprite(this, allocator, CREGION(0, 0, m_rgWindow.width, m_rgWindow.height),
                                                 priority, first, last);
    if (m_pcBase != nullptr) {
        m_pcBase->SetVisible(1);
    }
    // The qualified call goes straight to CView, so a derived window's own SetVisible does not run
    // while it is still being opened.
    CView::SetVisible(1);
    m_pcPrevModal = g_WindowSystem.SetModalView(this);
    m_bOpened = true;
}

void CCampaignModalWin::Close()
{
    // Lets the destructor call Close again after an explicit Close, or on a window that was never
    // opened.
    if (!m_bOpened) {
        return;
    }
    m_bOpened = false;
    CWrappedModal::CloseWindow(*this, m_bDimmed, m_pcPrevModal);
    campaign_sprites::Drop(m_pcBase, m_pBaseAllocator);
}

void CCampaignModalWin::EndWait(int32_t se)
{
    PlayDialogSE(se);
    CInpEvent::s_bCancel = 1;
}

int32_t CCampaignModalWin::on_rd_up(EVENT_DATA* /*event*/)
{
    EndWait(kSeCancel);
    return 0;
}

void CCampaignModalWin::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypeRightUp) {
        EndWait(kSeCancel);
    }
}

bool CCampaignModalWin::bAddToManager()
{
    if (m_pcBase != nullptr) {
        m_pcBase->bAddToManager();
    }
    return CWindow::bAddToManager();
}

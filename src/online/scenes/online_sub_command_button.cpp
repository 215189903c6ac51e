// The home-scene button with a bar of sub-commands: the bar follows the focus and runs its own loop.
#include "online/scenes/online_sub_command_button.h"

#include "online/scenes/online_sub_command_window.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/widget_alloc.h"

// Ties a pop-up bar to the focus of a button: gaining the focus shows the bar, and losing it
// closes the bar unless m_nHold is set. The hold goes up before the focus is moved into the bar,
// because that move takes the focus off the button itself; on_rd_up lowers it and takes the focus
// back. The button owns the bar, which exists only when Create was given data, so the code that
// uses it tests for null first.
COnlineSubCommandButton::~COnlineSubCommandButton() { COnlineSubCommandButton::Destroy(); }

void COnlineSubCommandButton::Create(uint32_t id, uint32_t priority, const CREGION& region,
                                     const _SOnlineSubCommandData* data, int32_t count, CField* parent,
                                     ovra::IMemoryAllocator* allocator, const CNPOINT* offset)
{
    CQuorNarButton::Create(id, priority, region, parent, allocator);
    if (data == nullptr) {
        return;
    }
    ovra::IMemoryAllocator* own = pGetAllocator() != nullptr ? pGetAllocator() : pWidgetAllocator(allocator);
    m_pcSubCommand = pNewWidgetObject<COnlineSubCommandWindow>(own);
    if (m_pcSubCommand == nullptr) {
        return;
    }
    // The cap serves the width alone; the bar gets the raw count and applies the same limit
    // itself, so a count of 7 is measured and built as 5.
    const int32_t count5 = count > COnlineSubCommandWindow::kMaxCommands ? COnlineSubCommandWindow::kMaxCommands : count;
    const int32_t width = COnlineSubCommandWindow::CalcTotalW(data, count5);
    const int32_t h = COnlineSubCommandWindow::kHeight;
    // Without an offset a width of 300 gives x -150 and y -36, so the bar's lower edge lies at y
    // 0.
    const CREGION bar = offset != nullptr ? CREGION(offset->x, offset->y, width, h) : CREGION(-(width / 2), -h, width, h);
    m_pcSubCommand->Create(data, count, bar, id + kBarIdOffset, priority - 1, this, own);
}

void COnlineSubCommandButton::SetSubCommandVisible(int32_t show, int32_t hold)
{
    if (m_pcSubCommand == nullptr) {
        return;
    }
    if (show != 0) {
        m_nHold = hold;
        if (m_pcSubCommand->isOpen()) {
            m_pcSubCommand->SetVisible(1);
        } else {
            m_pcSubCommand->Open();
        }
    } else if (m_pcSubCommand->isOpen()) {
        m_pcSubCommand->Close();
    }
}

int32_t COnlineSubCommandButton::SelectSubCommand(int32_t first)
{
    if (m_pcSubCommand == nullptr) {
        return 0;
    }
    // Set before the focus moves, since OnKillFocus closes the bar while the hold is 0. It stays
    // set after the loop, until on_rd_up or OnSetFocus clears it.
    m_nHold = 1;
    m_pcSubCommand->SetFocusSubCommand(first);
    SetImageState(BTN_STATE_PUSH);
    uint32_t value = 0;
    const bool chosen = m_pcSubCommand->DoModal(value);
    return chosen ? static_cast<int32_t>(value) : -1;
}

void COnlineSubCommandButton::SetFocusSubCommand(int32_t i)
{
    if (m_pcSubCommand == nullptr) {
        return;
    }
    m_nHold = 1;
    m_pcSubCommand->SetFocusSubCommand(i);
}

void COnlineSubCommandButton::UpdateUI()
{
    if (m_pcSubCommand != nullptr) {
        m_pcSubCommand->UpdateUI();
    }
}

void COnlineSubCommandButton::OnSetFocus()
{
    SetSubCommandVisible(1, 0);
    CQuorNarButton::OnSetFocus();
}

void COnlineSubCommandButton::OnKillFocus()
{
    if (m_nHold == 0) {
        SetSubCommandVisible(0, 0);
    }
    CQuorNarButton::OnKillFocus();
}

int32_t COnlineSubCommandButton::on_rd_up(EVENT_DATA* /*event*/)
{
    if (m_nHold == 0) {
        return 0;
    }
    m_nHold = 0;
    g_WindowSystem.SetFocusView(this, 0);
    return 1;
}

int32_t COnlineSubCommandButton::on_se_up(EVENT_DATA* event)
{
    CView* parent = pcGetParentView();
    return parent != nullptr && isPassEvent() ? parent->on_se_up(event) : 0;
}

int32_t COnlineSubCommandButton::on_r2_up(EVENT_DATA* /*event*/) { return 0; }

void COnlineSubCommandButton::Destroy()
{
    if (m_pcSubCommand != nullptr) {
        // Read before the bar is torn down, because the same allocator has to free it afterwards.
        ovra::IMemoryAllocator* own = m_pcSubCommand->pGetAllocator();
        m_pcSubCommand->SetVisible(0);
        m_pcSubCommand->Destroy();
        DeleteWidgetObject(m_pcSubCommand, own);
        m_pcSubCommand = nullptr;
    }
    CQuorNarButton::Destroy();
}

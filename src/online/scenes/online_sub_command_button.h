// A home-scene button that may carry a bar of sub-commands: the bar shows while the button (or the
// bar) has the focus, and choosing runs the bar's own loop.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/widgets/nar_button.h"

class COnlineSubCommandWindow;
struct _SOnlineSubCommandData;

class COnlineSubCommandButton : public CQuorNarButton {
public:
    // The bar's id and priority beside the button's.
    static constexpr uint32_t kBarIdOffset = 4096;

    COnlineSubCommandButton() = default;
    ~COnlineSubCommandButton() override;
    COnlineSubCommandButton(const COnlineSubCommandButton&) = delete;
    COnlineSubCommandButton& operator=(const COnlineSubCommandButton&) = delete;

    using CQuorNarButton::Create;
    // The button; with data also its bar of count sub-commands at offset from the button (centred
    // above it without an offset).
    void Create(uint32_t id, uint32_t priority, const CREGION& region, const _SOnlineSubCommandData* data,
                int32_t count, CField* parent, ovra::IMemoryAllocator* allocator, const CNPOINT* offset);
    void Destroy() override;

    // Shows (opening it when closed) or hides the bar; hold keeps it shown while the focus is on it.
    void SetSubCommandVisible(int32_t show, int32_t hold);
    // Runs the bar from sub-command first: the index chosen, -1 for a cancel; 0 without a bar.
    int32_t SelectSubCommand(int32_t first);
    void SetFocusSubCommand(int32_t i);
    void UpdateUI();

    void OnSetFocus() override;
    void OnKillFocus() override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_se_up(EVENT_DATA* event) override;
    int32_t on_r2_up(EVENT_DATA* event) override;

    COnlineSubCommandWindow* pcGetSubCommand() const { return m_pcSubCommand; }
    bool isHold() const { return m_nHold != 0; }

private:
    COnlineSubCommandWindow* m_pcSubCommand = nullptr;
    int32_t m_nHold = 0;
};

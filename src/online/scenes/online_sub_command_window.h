// The bar of sub-commands that pops up above a home-scene button: a framed strip of up to five image
// buttons with a pulsing cursor, run by a small modal loop of its own that answers the index chosen
// or a cancel; and the description of one sub-command.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/window.h"

class CImageSprite;
class CQuorButton;
class CQuorNarButton;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

// One sub-command: its width, the six state images of its button (in the order
// CQuorButton::SetImageID takes them), whether it can be pushed, its narration and the text shown
// when it cannot be pushed. Cleared before it is filled.
struct _SOnlineSubCommandData {
    static constexpr uint32_t kTextBytes = 81;
    int32_t nWidth;
    int32_t anImage[6];
    int32_t nEnable;
    char szNarration[kTextBytes];
    char szDisable[kTextBytes];
};
static_assert(sizeof(_SOnlineSubCommandData) == 196);

class COnlineSubCommandWindow : public CWindow {
public:
    static constexpr int32_t kMaxCommands = 5;
    static constexpr int32_t kMargin = 8;
    static constexpr int32_t kGap = 26;
    static constexpr int32_t kHeight = 36;
    static constexpr int32_t kFramePart = 2170;
    static constexpr int32_t kFrameHeight = 40;
    static constexpr int32_t kCursorPart = 2171;
    static constexpr int32_t kCursorOffPart = 2172;
    static constexpr uint32_t kBackgroundIdOffset = 256;

    COnlineSubCommandWindow() = default;
    ~COnlineSubCommandWindow() override;
    COnlineSubCommandWindow(const COnlineSubCommandWindow&) = delete;
    COnlineSubCommandWindow& operator=(const COnlineSubCommandWindow&) = delete;

    // The bar's width for the first n sub-commands: both margins, the widths and the gaps between
    // them; 16 for n of 0 or less, 0 without data.
    static int32_t CalcTotalW(const _SOnlineSubCommandData* data, int32_t n);

    using CWindow::Create;
    // Builds the bar (at most five sub-commands; the allocator null: the default one).
    void Create(const _SOnlineSubCommandData* data, int32_t count, CREGION region, uint32_t id, uint32_t priority,
                CField* parent, ovra::IMemoryAllocator* allocator);
    // Opens the bar when it is closed and runs its input loop; result gets the loop's value. Whether
    // a sub-command was chosen.
    bool DoModal(uint32_t& result);
    // The focus on sub-command i (nothing when there is none such).
    void SetFocusSubCommand(int32_t i);
    // Every sub-command shown and enabled, bright while the bar has the focus, the frame and the
    // cursor redrawn.
    void UpdateUI();
    void UpdateAll() { UpdateUI(); }
    // Ends the bar's loop with a cancel.
    void SelectCancel();

    void Open() override;
    void Close() override;
    void Destroy() override;
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void DrawNarration(const char* text) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_r2_up(EVENT_DATA* event) override;
    int32_t on_se_up(EVENT_DATA* event) override;

    // The cursor's colour word at t milliseconds into its one-second pulse.
    static uint32_t dwCursorColour(uint32_t ms);

    int32_t nGetCount() const { return m_nCount; }
    int32_t nGetTotalW() const { return m_nTotalW; }
    bool isFocus() const { return m_nFocus != 0; }
    CQuorNarButton* pcGetButton(int32_t i) const { return i >= 0 && i < m_nCount ? m_apcButton[i] : nullptr; }
    CImageSprite* pcGetCursor() const { return m_pcCursor; }

private:
    void DrawSubCommandBase();
    void DrawCursor();
    void CreateSprite();
    void CreateButton(const _SOnlineSubCommandData* data);
    void UpdatCursorColor();
    CView* pcForwardTarget() const;

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSurface* m_pcSurface = nullptr;
    CQuorButton* m_pcBackground = nullptr;
    CQuorNarButton* m_apcButton[kMaxCommands + 1] = {};
    CImageSprite* m_pcCursor = nullptr;
    int32_t m_nCount = 0;
    int32_t m_nTotalW = 0;
    int32_t m_nChosen = 0;
    int32_t m_nFocus = 0;
    // Set while the bar's own loop runs: a push on the bar outside it is not the bar's to answer.
    int32_t m_nInModal = 0;
};

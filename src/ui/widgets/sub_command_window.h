// The pop-up command menu: a column of text buttons in a framed movable window described by a
// CMenuData record and run modally by dwInpMenu, which returns the chosen command's id or -1. A menu may
// hide and disable entries, scroll (at most 13 lines are shown, with a scroll bar), carry a cancel button
// at the top, and open cascading sub-menus when the pointer rests on an entry that has one; a choice at
// any level ends the one wait.
#pragma once

#include <cstdint>

#include "ui/widgets/layout_helper.h"
#include "ui/widgets/move_window.h"

class CImageSprite;
class CQuorStrButton;
class CQuorSurface;
class CVScrollBar;

// The menu description.
struct CMenuData {
    // Flag bits: a cancel button at the top; it reads "back" instead of "stop"; with the first, a
    // secondary click anywhere cancels.
    static constexpr uint32_t kCancelButton = 0x1;
    static constexpr uint32_t kCancelAnywhere = 0x2;
    static constexpr uint32_t kBackText = 0x80;
    static constexpr uint32_t kMaxVisibleLines = 13;

    using PFN_TEXT = const char* (*)(uint32_t textIndex, uint32_t shownIndex);

    uint32_t dwFlags = 0;
    int32_t nX = -1;  // -1: centred on that axis
    int32_t nY = -1;
    int32_t nMinWidth = 0;
    uint32_t uiCount = 0;
    uint32_t uiMaxLines = kMaxVisibleLines;
    uint32_t uiPriority = 0x80000;
    PFN_TEXT pfnText = nullptr;
    const char* const* ppszTexts = nullptr;
    const void* pWords = nullptr;  // copied, not used
    const uint32_t* puiIds = nullptr;          // null: the entry's index
    const uint32_t* puiTextIndices = nullptr;  // null: the entry's index
    const int32_t* pnEnabled = nullptr;        // null: all enabled
    const int32_t* pnShown = nullptr;          // null: all shown
    CMenuData* const* ppSubMenus = nullptr;    // by shown line; null: none

    CMenuData() = default;
    void Init() { *this = CMenuData(); }
};

// Init, then the arguments into their words (the place only when given; the untyped pointer unused).
void MakeNormalMenuData(CMenuData& menu, const char* const* texts, uint32_t count, uint32_t flags,
                        const CNPOINT* position, const int32_t* shown, const int32_t* enabled, const uint32_t* ids,
                        const uint32_t* textIndices, CMenuData* const* subMenus, const void* unused,
                        uint32_t maxLines);
// The same without texts (the caller sets the text function).
void MakeNormalGrpMenuData(CMenuData& menu, uint32_t count, uint32_t flags, const CNPOINT* position,
                           const int32_t* shown, const int32_t* enabled, const uint32_t* ids,
                           const uint32_t* textIndices, CMenuData* const* subMenus);

// Runs the menu from line top; the chosen command's id or -1 (at once for a menu with neither texts
// nor a text function). position, when given, gets the window's last place.
int32_t dwInpMenu(const CMenuData& menu, uint32_t top, CNPOINT* position, ovra::IMemoryAllocator* allocator);

// A line: a wrapper view over an inner text button (whose id the line's pushes carry).
class CSubCmdBaseButton : public CView {
public:
    ~CSubCmdBaseButton() override;
    void Destroy() override;
    // Shows or hides and enables or disables the inner button, then the wrapper.
    void SetVisible(int32_t visible) override;
    // The wrapper's enabled flag, the inner button's pushable state, redrawn.
    void SetEnable(int32_t enable) override;
    void SetMaskVisible(int32_t visible);
    int32_t on_rr_down(EVENT_DATA* event) override;
    int32_t on_rr_rdown(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& /*record*/) override {}

    CQuorStrButton* pcGetButton() const { return m_pcButton; }

protected:
    CImageSprite* m_pcMask = nullptr;
    CQuorStrButton* m_pcButton = nullptr;
};

class CSubCmdStrButton : public CSubCmdBaseButton {
public:
    ~CSubCmdStrButton() override;
    void Destroy() override;
    // The wrapper over region, the inner button (id, priority) over all of it with its text centred.
    virtual void Create(uint32_t id, uint32_t priority, const CREGION& region, const char* text, CField* parent,
                        ovra::IMemoryAllocator* allocator);
};

class CSubCommandWindow : public CMoveWindow {
public:
    static constexpr uint32_t kViewId = 20120225;
    static constexpr uint32_t kCancelId = 256;
    static constexpr int32_t kLineHeight = 36;
    static constexpr int32_t kMinCancelWidth = 110;
    static constexpr int32_t kLayoutMax = CMenuData::kMaxVisibleLines + 1;

    CSubCommandWindow() = default;
    // Closes first.
    ~CSubCommandWindow() override;

    using CMoveWindow::Open;
    // Opens the menu from line top under parent (null: the outermost); nothing for a menu with neither
    // texts nor a text function, or when open already.
    void Open(const CMenuData& menu, int32_t unused, uint32_t top, CSubCommandWindow* parent,
              ovra::IMemoryAllocator* allocator);
    void Close() override;
    // Every frame: the line under the pointer chosen, its sub-menu opened (and another closed).
    void Update(float seconds) override;
    void EventHandle(SEventRecord& record) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_lu_rdown(EVENT_DATA* event) override;
    int32_t on_ld_rdown(EVENT_DATA* event) override;

    const char* strGetCommandStr(uint32_t shownIndex) const;
    void DispAllCommandButton();
    void DispAllMaskButton(int32_t masked);
    // The shown line under a screen point (the shown count for the cancel button's row), or -1.
    int32_t dwCheckCommand(const CNPOINT& point) const;
    void AdjustSubMenuPos();
    void AdjustSubMenuWindowPos();

    uint32_t uiGetShownCount() const { return m_uiShown; }
    int32_t nGetCursor() const { return m_nCursor; }
    int32_t nGetChosen() const { return m_nChosen; }
    int32_t nGetVisibleLines() const { return m_nVisible; }
    int32_t nGetFirstVisible() const { return m_nFirst; }
    int32_t nGetContentWidth() const { return m_nContentWidth; }
    bool isCancelButton() const { return m_nCancelButton != 0; }
    CVScrollBar* pcGetScrollBar() const { return m_pcScrollBar; }
    CSubCmdStrButton* pcGetLine(uint32_t shownIndex) const;
    CSubCmdStrButton* pcGetCancel() const { return m_pcCancel; }
    CSubCommandWindow* pcGetChild() const { return m_pcChild; }

private:
    // A line's y in the window.
    int32_t nLineY(int32_t row) const { return m_nTop + row * kLineHeight + (m_nCancelButton != 0 ? kLineHeight : 0); }
    void SetScroll(int32_t first);
    void SyncFromScrollBar();
    void CloseChild();
    void Post(uint32_t value);

    int32_t m_nTop = 0;
    int32_t m_nBottom = 0;
    int32_t m_nLeft = 0;
    int32_t m_nRight = 0;
    uint32_t m_uiShown = 0;
    int32_t m_nChosen = -1;
    int32_t m_nCursor = 0;
    int32_t m_nVisible = 0;
    int32_t m_nFirst = 0;
    const char** m_ppszTexts = nullptr;
    CMenuData::PFN_TEXT m_pfnText = nullptr;
    int32_t m_nContentWidth = 0;
    int32_t m_nCancelButton = 0;
    int32_t m_nCancelAnywhere = 0;
    int32_t m_nSavedPan = 0;
    int32_t m_nInScrollBar = 0;
    CSubCmdStrButton** m_ppLines = nullptr;
    CSubCmdStrButton* m_pcCancel = nullptr;
    CVScrollBar* m_pcScrollBar = nullptr;
    CQuorSurface* m_pcFrame = nullptr;
    int32_t* m_pnEnabled = nullptr;
    uint32_t* m_puiIds = nullptr;
    uint32_t* m_puiTextIndices = nullptr;
    const CMenuData* m_pMenu = nullptr;
    CSubCommandWindow* m_pcChild = nullptr;
    CSubCommandWindow* m_pcParent = nullptr;
    CView* m_pcPrevModal = nullptr;
    int32_t m_nOpen = 0;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    LayoutHelper::SLayout m_aLayout[kLayoutMax] = {};
};

// The text select view: a list of texts shown as a grid of buttons, one page at a time, under a
// heading row that reads "acquired" with the count, with a page number and page-turn plates. L1 and
// R1 turn one page back or forward, L2 and R2 jump to the first or last page, the pad moves the focus
// between the buttons of a page, and a pushed button selects its text.
//
// No screen creates it yet; this is one consistent small form of it: the pushed cell becomes the
// selection (its text's index in m_nSelected, the record going on to the owner), the eight page-turn
// plates have their own sprite array, all cells share one set of six button pictures, a page holds at
// most kCellMax cells, and a record with no columns or no rows (or no texts) makes an empty view
// without pages.
#pragma once

#include <cstdint>

#include "ui/framework/view.h"

class CFontSprite;
class CImageSprite;
class CParamView2;
class CQuorButton;
class CQuorSurface;

// The creation record, copied whole into the view.
struct STextSelectViewParam {
    const char* const* ppTexts = nullptr;  // count texts
    uint32_t uiCount = 0;
    uint32_t uiColumns = 0;  // cells per page: columns x rows
    uint32_t uiRows = 0;
    int32_t nPitchX = 0;  // the cells' pitches
    int32_t nPitchY = 0;
    int32_t nOffsetX = 0;  // the grid's offset from its origin
    int32_t nOffsetY = 0;
    uint32_t uiId = 0;
    CREGION rgRegion;
    uint32_t uiPriority = 0;
    CField* pParent = nullptr;
    ovra::IMemoryAllocator* pAllocator = nullptr;
};

class CTextSelectView : public CView {
public:
    static constexpr int32_t kCellMax = 64;
    static constexpr int32_t kTurnPlates = 8;  // 0-3 page back, 4-7 page forward
    // The cell buttons' ids follow the view's from this offset.
    static constexpr uint32_t kCellIdOffset = 0x1000;
    // Fixed layout, relative to the view.
    static constexpr CNPOINT kGridOrigin{0, 44};
    static constexpr CNPOINT kCellSize{160, 36};
    static constexpr int32_t kHeadingHeight = 36;
    static constexpr uint32_t kNormalColour = 0x40404040u;
    static constexpr uint32_t kDimColour = 0x40202020u;

    CTextSelectView() = default;
    ~CTextSelectView() override;

    // Copies the record and builds everything (nothing without an allocator, the engine's default for
    // null); the first page shown with the first cell focused.
    void Create(STextSelectViewParam& param);
    void Destroy() override;
    // Turns the page by delta (sound 5 and nothing else past either end), keeping the focused cell
    // where it has a text on the new page (else the first); sound 6.
    void ChangePage(int32_t delta);
    // Shows the current page: its number, the cells' texts and buttons, the plates' colours, the pad
    // links, and the focus on the focused cell.
    void UpdateUI();
    // Links the page's used cells with their neighbours in the grid, wrapping at its edges.
    void UpdatePadInfo();

    void SetVisible(int32_t visible) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_l1_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    int32_t on_r1_up(EVENT_DATA* event) override;
    int32_t on_r2_up(EVENT_DATA* event) override;
    // A cell's push selects its text; the record goes on to the owner.
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    virtual void EnterCancelButton() {}

    // Pages: 0 for an empty view; else the texts over the cells per page, rounded up.
    int32_t nGetPages() const;
    int32_t nGetCellsPerPage() const { return m_nCells; }
    int32_t nGetPage() const { return m_nPage; }
    int32_t nGetFocusedCell() const { return m_nFocused; }
    // The page-number text ("page/pages").
    const char* pszGetPageText() const { return m_szPage; }
    CQuorButton* pcGetButton(int32_t cell) const { return cell >= 0 && cell < m_nCells ? m_apcButtons[cell] : nullptr; }
    CImageSprite* pcGetTurnPlate(int32_t i) const { return i >= 0 && i < kTurnPlates ? m_apcTurn[i] : nullptr; }
    CParamView2* pcGetHeading() const { return m_pcHeading; }
    const char* pszGetCellText(int32_t cell) const;

    int32_t m_nSelected = -1;  // the index of the last text chosen

private:
    void CreateCells();
    void CreateSprites();
    int32_t nUsedCells() const;

    STextSelectViewParam m_Param;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CView* m_pcScene = nullptr;
    CParamView2* m_pcHeading = nullptr;
    CImageSprite* m_apcTurn[kTurnPlates] = {};
    CFontSprite* m_apcTexts[kCellMax] = {};
    CQuorButton* m_apcButtons[kCellMax] = {};
    CQuorSurface* m_apcButtonImages[6] = {};
    CFontSprite* m_pcPageText = nullptr;
    CImageSprite* m_pcPagePlate = nullptr;
    const char* m_apszShown[kCellMax] = {};
    char m_szPage[24] = {};
    int32_t m_nCells = 0;
    int32_t m_nPage = 0;
    int32_t m_nFocused = 0;
    int32_t m_nCreated = 0;
};

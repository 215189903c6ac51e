// The collection scene: the card kinds of the collection in pages of 18 cells (two rows of nine), the
// obtained ones with picture and name, the others as an unknown card, the count of obtained kinds, the
// page turned with L/R/ZL/ZR and the card detail pane for an obtained card. It changes no data.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "online/scenes/online_base_view.h"

class CFontSprite;
class CImageSprite;
class CParamView2;
class CQuorButton;

// Where the pad leads from one cell of a page, and the edge flags of its pad entry.
struct SCollectionMove {
    static constexpr int32_t kNone = -1;
    int32_t nUp = kNone;
    int32_t nDown = kNone;
    int32_t nLeft = kNone;
    int32_t nRight = kNone;
    int32_t bTop = 0;
    int32_t bBottom = 0;
    int32_t bLeftEdge = 0;
    int32_t bRightEdge = 0;
};

namespace collection_pages {
constexpr int32_t kColumns = 9;
constexpr int32_t kCells = 18;
// The last page of a list of total kinds (page 0 for an empty list).
int32_t nLastPage(int32_t total);
// The moves from cell on page: up and down to the other row, left and right around the row, a cell
// beyond the list replaced by the page's last listed cell (or, going right, the row's first cell). A
// cell that is not listed itself (an empty collection has none) moves nowhere.
SCollectionMove sMove(int32_t cell, int32_t page, int32_t total);
// The focus cell after turning to page: kept, unless it lies beyond the list there (then cell 0).
int32_t nFocusAfterTurn(int32_t focus, int32_t page, int32_t total);
// What one cell of a page shows: its card kind (-1 beyond the catalogue's entries), whether it is
// listed and whether the player obtained it, and the name shown (empty unless obtained).
struct SCell {
    ENetCard eKind;
    bool bListed;
    bool bObtained;
    const char* pszName;
};
// The 18 cells of page over the listed kinds (total of them), the obtained kinds from the card-get
// table.
void BuildPage(const ENetCard* list, int32_t total, int32_t page, SCell (&cells)[kCells]);
// The obtained kinds, listed or not.
int32_t nObtained();
// The page after a turn by delta from page, clamped; -1 when the turn is refused (before the first or
// after the last page).
int32_t nTurnedPage(int32_t page, int32_t delta, int32_t total);
}  // namespace collection_pages

class COnlineSceneCollectionView : public COnlineBaseView {
public:
    static constexpr int32_t kCardMax = 808;
    static constexpr int32_t kCells = collection_pages::kCells;
    static constexpr uint32_t kCellIdBase = 4096;

    COnlineSceneCollectionView();
    ~COnlineSceneCollectionView() override;

    // The card kinds listed, in display order, and their number (at most 808 are kept).
    void SetCard(const ENetCard* list, int32_t count);
    int32_t nGetCardCount() const { return m_nTotal; }

    void Open() override;
    void Close() override;
    void EnterCancelButton() override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_l1_up(EVENT_DATA* event) override;
    int32_t on_r1_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    int32_t on_r2_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    void AnswerRunScript() override;
    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // Turns the page by delta (sound 5 when refused, 6 when turned) and redraws.
    void ChangePage(int32_t delta);
    // Redraws the page's cells, the indicators and the pad moves; the focus to the focus cell.
    void UpdateUI();

    // ---- for tests and the bench ----
    int32_t nGetPage() const { return m_nPage; }
    int32_t nGetFocusCell() const { return m_nFocusCell; }
    CQuorButton* pcGetCell(int32_t c) const { return c >= 0 && c < kCells ? m_apcCell[c] : nullptr; }
    const CImageSprite* pcGetPlate(int32_t c) const { return c >= 0 && c < kCells ? m_apcPlate[c] : nullptr; }
    const CFontSprite* pcGetName(int32_t c) const { return c >= 0 && c < kCells ? m_apcName[c] : nullptr; }
    // The obtained kinds (listed or not) and the page-number text.
    int32_t nGetObtained() const;
    const char* pszGetPageText() const { return m_szPage; }

private:
    bool isListed(int32_t cell) const { return m_aCell[cell].bListed; }
    void CreateCells();
    void DrawCell(int32_t cell);
    void UpdatePadInfo();
    void ShowDetail(int32_t cell);
    void DestroyAll();

    // The run script's hand in the card pane the collection line opened: once the pane waits for
    // input, a dump line has its frame written, and the pane is then closed as B closes it.
    class CPaneCallback : public CCallbackBase {
    public:
        void Update() override;
        // The pane's input depth; the updates still held before it is dumped or closed.
        int32_t m_nDepth = 0;
        int32_t m_nHold = 0;
        bool m_bDumped = false;
    };
    CPaneCallback m_PaneCallback;
    // f over every sprite of the scene's own (name plates, names, indicators, page plate and number).
    template <class F>
    void ForEachSprite(F&& f);

    CView* m_pcSceneView = nullptr;
    CParamView2* m_pcCount = nullptr;
    CImageSprite* m_apcPlate[kCells] = {};
    CImageSprite* m_apcTurn[8] = {};
    CFontSprite* m_apcName[kCells] = {};
    CFontSprite* m_pcPageText = nullptr;
    CQuorButton* m_apcCell[kCells] = {};
    CQuorSurface* m_apcState[kCells][6] = {};
    CImageSprite* m_pcPagePlate = nullptr;
    int32_t m_nPage = 0;
    int32_t m_nTotal = 0;
    int32_t m_nFocusCell = 0;
    char m_szPage[16] = {};
    collection_pages::SCell m_aCell[kCells] = {};
    ENetCard m_aeCard[kCardMax] = {};
};

// The detail pane frame: a modal dialog showing one record on tabbed pages beside a scrolling list of
// the records the caller handed in, with the page slide, the narrow-down choice of related lists and
// the closing keys; each pane derives it and supplies its pages and its list lines.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/dialogs/scroll_view.h"
#include "gamedata/stand_in_journal.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/panes/detail_panes.h"
#include "ui/panes/pane_sprite_loops.h"
#include "ui/widgets/widget_alloc.h"

class CGroupButton;
class CImageSprite;
class CQuorSprite;
class CQuorStrButton;
class CQuorSurface;
class CSelData;

// The base of the panes' list-line renderers: the background every line starts from.
class CRenderScrollSpriteDIBase : public CRenderScrollSpriteBase {
public:
    ~CRenderScrollSpriteDIBase() override;
    // The line background of the line region's size with the bar composed into bar; false when the
    // surface cannot be made.
    virtual bool Create(ovra::IMemoryAllocator* allocator, const CREGION& line, const CREGION& bar);
    virtual void Destroy();
    CQuorSurface* pGetBackground() const { return m_pBackground; }

protected:
    // Clears the line and copies the background onto it.
    void DrawBackground(CImageSprite* line) const;

    CQuorSurface* m_pBackground = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

// The panes' list lines: the record's name at (10, 2) over the line background, in font colour 32
// when the line is selected and under the cursor, 31 when only selected, 30 when only under the
// cursor, 0 otherwise; a line without record shows the background. A list may place the name in
// another field of the line (x, width, placement) or keep it in colour 0 whatever the line's state.
class CRenderNameLine : public CRenderScrollSpriteDIBase {
public:
    using PFN_NAME = const char* (*)(void*);
    explicit CRenderNameLine(PFN_NAME name) : m_pfnName(name) {}
    CRenderNameLine(PFN_NAME name, int32_t x, int32_t width, int32_t locate, bool stateColours)
        : m_pfnName(name), m_nX(x), m_nWidth(width), m_nLocate(locate), m_bStateColours(stateColours)
    {
    }
    void Render(CImageSprite* line, SScrollSpriteRenderData* data) override;
    void RenderInValid(CImageSprite* line) override;
    void SetRows(void* const* objects) { m_ppObject = objects; }
    static int32_t nLineColour(bool selected, bool focus);

private:
    PFN_NAME m_pfnName;
    void* const* m_ppObject = nullptr;
    int32_t m_nX = 10;
    int32_t m_nWidth = 80;
    int32_t m_nLocate = 0;
    bool m_bStateColours = true;
};

class CDetailsInfoBase : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kRowMax = 1500;
    static constexpr int32_t kLinesShown = 12;
    static constexpr int32_t kKindNum = 5;
    static constexpr uint32_t kKindNone = 5;
    static constexpr int32_t kPageWidth = 852;
    static constexpr int32_t kPageHeight = 362;
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr int32_t kPageFocusPriority = 3594;  // the page focus frame above the pane
    // Control ids from the base id.
    static constexpr uint32_t kBaseId = 0x10000;
    static constexpr uint32_t kListId = 0x1000;
    static constexpr uint32_t kTabId = 0x1100;
    static constexpr uint32_t kNarrowId = 0x1200;
    // Layout shared by the panes.
    static constexpr CREGION kListRegion{32, 12, 116, 384};
    static constexpr CREGION kLineRegion{0, 0, 116, 32};
    static constexpr CREGION kBarRegion{0, 24, 100, 8};
    static constexpr CREGION kPageArea{172, 0, 852, 362};
    static constexpr CREGION kListFrameMargin{-34, -36, 50, 40};
    // The pad's repeat flags of the previous-tab and next-tab keys.
    static constexpr uint32_t kRepeatPrev = 0x400;
    static constexpr uint32_t kRepeatNext = 0x800;

    CDetailsInfoBase();
    ~CDetailsInfoBase() override;

    // ---- what the controller sets before the modal run ----
    virtual void SetSelData(CSelData* rows) { m_pRows = rows; }
    virtual void SetRenderDataNum(uint32_t count);
    int32_t GetSelectedIndex() const { return m_nSelectedRow; }
    uint32_t uiGetNarrowDownKind() const { return m_uiNarrowKind; }
    int32_t isCancelled() const { return m_nCancelled; }
    void SetNarrowDownLock(int32_t lock) { m_nNarrowLock = lock; }
    void SetShortcutMode(int32_t mode) { m_nShortcutMode = mode; }
    // The page the pane opens on (no slide).
    void SetStartTab(uint32_t tab)
    {
        m_uiTab = tab;
        m_uiPrevTab = tab;
    }

    // ---- the record list ----
    virtual void CreateScrollView(const CREGION& list, const CREGION& line, const void* first);
    virtual void DeleteScrollView();
    // The line data of the rows: each row's object and its two flags, up to the first row without one.
    virtual void SetRenderBaseData();
    virtual void CreateRenderScrollSprite() = 0;
    virtual void DeleteRenderScrollSprite();
    // The slide surface (two pages wide) and its sprite over the page area.
    virtual void CreateTabScrollSprite() { MakeSlideSprite(); }
    virtual void DeleteTabScrollSprite() { DropSlideSprite(); }
    virtual void CreateVLineSprite();
    virtual void DeleteVLineSprite();

    // ---- tabs and the slide ----
    virtual void EnterTab(int32_t tab);
    // A frame of the page slide: the slide surface cleared and its sprite shown while the slide runs,
    // the pages drawn into it (RenderSlide); once it has ended the pages' own visibility back and
    // SlideEnded. Nothing without the slide surface.
    virtual void SwitchScroll();
    virtual void RenderSlide() {}
    virtual void SlideEnded() {}
    virtual uint32_t GetTabNum() const = 0;
    // A tab change from the pad: nothing while a slide runs or on the current tab.
    void OffsetTab(int32_t tab);
    // The previous-tab and next-tab keys; repeat: the event is an auto-repeat of the key.
    void PrevTab(bool repeat);
    void NextTab(bool repeat);

    // ---- narrow-down ----
    void EnterNarrowDown(int32_t kind);
    virtual void UpdateOneNarration();
    // The narration text for the kinds present and enabled ("" when none).
    void MakeNarration(char* out, uint32_t size) const;
    // The kinds offered, in order, and the first enabled among them (-1 when none); count of them.
    int32_t nCollectKinds(int32_t* kinds, int32_t* firstEnabled) const;
    // Choice i of n in the narrow-down choice dialog.
    static CREGION rcChoiceRegion(int32_t n, int32_t i);
    // The slide sprite's source x at t seconds left of a slide from previous to current.
    static int32_t nSlideSourceX(uint32_t current, uint32_t previous, float t, int32_t oldX);
    // The first line shown for count rows when the list opens on row start.
    static int32_t nTopRow(int32_t count, int32_t start);
    static const char* strKindLabel(int32_t kind);
    // The label of a kind in this pane's narration and choice (a pane may name a kind its own way).
    virtual const char* strGetKindLabel(int32_t kind) const { return strKindLabel(kind); }

    // ---- the dialog ----
    virtual void UpdateVisible();
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    void Open() override;
    void Close() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;
    int32_t on_l1_rdown(EVENT_DATA* event) override;
    int32_t on_r1_rdown(EVENT_DATA* event) override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;

    // ---- what tests and panes read ----
    uint32_t uiGetTab() const { return m_uiTab; }
    uint32_t uiGetPrevTab() const { return m_uiPrevTab; }
    float fGetSlideTime() const { return m_fSlideTime; }
    int32_t isSliding() const { return m_nSliding; }
    int32_t nGetTopRow() const { return m_nTopRow; }
    int32_t nGetRowCount() const { return m_nRowCount; }
    CScrollView* pcGetList() const { return m_pcList; }
    CQuorStrButton* pcGetTab(int32_t tab) const { return tab >= 0 && tab < 3 ? m_apcTab[tab] : nullptr; }
    CQuorSprite* pcGetSlideSprite() const { return m_pcSlideSprite; }
    // The object of row n (null past the rows handed in or for an empty row).
    void* pGetRowObject(int32_t n) const;
    int32_t isKindPresent(int32_t kind) const { return m_anKindPresent[kind]; }
    int32_t isKindEnabled(int32_t kind) const { return m_anKindEnabled[kind]; }
    int32_t isPageFocus() const { return m_nPageFocus; }

protected:
    // The tab strip: a group of the given mode at (34, -66), width wide and 48 high, whose button t
    // (a null text: no button for that tab) has id base + buttonId + t, 104 x 48 from part 876, every
    // made button 94 further right, priority uiGetPriority() + priority; the current tab's button
    // selected (the first when there is none).
    void CreateTabButtons(const char* const* texts, uint32_t count, int32_t mode, int32_t width, uint32_t priority,
                          uint32_t buttonId, CNPOINT textOffset);
    // The narrow-down button of kind (id base + buttonId + kind) at place n of the row at (44, 377) of
    // the window, 70 apart, with its text, its six images (null: the text button's own) and the
    // panes' font colours; kept in the kind's slot.
    CQuorStrButton* pcCreateNarrowButton(int32_t kind, int32_t place, uint32_t buttonId, const char* text,
                                         const int32_t* images);
    // The list renderer of a pane: a TRender over the line and bar regions, showing the rows' objects.
    template <class TRender>
    void CreateNameRenderer(const CREGION& line = kLineRegion, const CREGION& bar = kBarRegion)
    {
        TRender* renderer = pNewWidgetObject<TRender>(pGetParamAllocator());
        if (renderer != nullptr) {
            renderer->Create(pGetParamAllocator(), line, bar);
            renderer->SetRows(m_apRowObject);
        }
        m_pcRenderer = renderer;
    }
    // A push on the list: the row under its cursor selected (the selection kept when there is none);
    // the selected row's object (null when there is none).
    void* pTakeListCursor();
    // START: leaves the page focus, or enters it on first when first is shown.
    void StartPageFocus(CView* first);
    // The page's focus frame over the content view (no start position, the panes' priority offset)
    // drawn from the frame parts of group, pulsing: pad moves then place it at once.
    void InitializePageFocus(EG1T group, int32_t partA, int32_t partB);
    // Each view of an array that exists as a child of parent (nothing without parent).
    template <class T, size_t N>
    static void AddChildViews(CView* parent, T* const (&views)[N])
    {
        for (T* view : views) {
            if (parent != nullptr && view != nullptr) {
                parent->AddView(view);
            }
        }
    }
    // SetEnable / SetVisible of each element of an array that exists.
    template <class T, size_t N>
    static void EnableEach(T* const (&items)[N], int32_t enable)
    {
        for (T* item : items) {
            if (item != nullptr) {
                item->SetEnable(enable);
            }
        }
    }
    template <class T, size_t N>
    static void ShowEach(T* const (&items)[N], int32_t visible)
    {
        for (T* item : items) {
            if (item != nullptr) {
                item->SetVisible(visible);
            }
        }
    }
    // Render of each element of an array that exists into the slide surface, with args after it.
    template <class T, size_t N, class... TArgs>
    void RenderEach(T* const (&items)[N], const TArgs&... args) const
    {
        for (T* item : items) {
            if (item != nullptr) {
                item->Render(m_pcSlideSurface, args...);
            }
        }
    }
    // The lower and higher of the current and previous tab: the slide's left and right pages.
    uint32_t uiLowTab() const { return m_uiTab < m_uiPrevTab ? m_uiTab : m_uiPrevTab; }
    uint32_t uiHighTab() const { return m_uiTab < m_uiPrevTab ? m_uiPrevTab : m_uiTab; }
    // A view made from the pane's allocator, destroyed, taken from its parent view and given back; the
    // pointer cleared.
    template <class T>
    static void DropChildView(T*& view, ovra::IMemoryAllocator* allocator)
    {
        if (view != nullptr) {
            view->Destroy();
            if (CView* parent = view->pcGetParentView()) {
                parent->DelView(view);
            }
            DeleteWidgetObject(view, allocator);
        }
    }
    // Every view of a row dropped as DropChildView drops one.
    template <class T, size_t N>
    static void DropEachChild(T* (&views)[N], ovra::IMemoryAllocator* allocator)
    {
        for (T*& view : views) {
            DropChildView(view, allocator);
        }
    }
    // The pad's moves over a grid of count views (a missing one skipped): view i's neighbour and wrap
    // flag in each direction (0 up, 1 down, 2 left, 3 right) from neighbour(i, d, &wrap), and its focus
    // place region(i) grown by grow on every side.
    using PFN_GRID_NEIGHBOUR = int32_t (*)(int32_t, int32_t, int32_t*);
    using PFN_GRID_REGION = CREGION (*)(int32_t);
    template <class T>
    void WirePadGrid(T* const* views, int32_t count, PFN_GRID_NEIGHBOUR neighbour, PFN_GRID_REGION region,
                     int32_t grow)
    {
        for (int32_t i = 0; i < count; ++i) {
            if (views[i] == nullptr) {
                continue;
            }
            CView* next[4] = {};
            int32_t wraps[4] = {};
            for (int32_t d = 0; d < 4; ++d) {
                next[d] = views[neighbour(i, d, &wraps[d])];
            }
            AddGridPad(i, views[i], next, wraps, region(i), grow);
        }
    }
    // A view or widget made from the pane's allocator, destroyed and given back; the pointer cleared.
    template <class T>
    static void DropWidget(T*& object, ovra::IMemoryAllocator* allocator)
    {
        if (object != nullptr) {
            object->Destroy();
            DeleteWidgetObject(object, allocator);
        }
    }
    // The tab strip's buttons and group given back.
    void DropTabButtons();
    // The narrow-down buttons taken out of the pane and given back.
    void DropNarrowButtons();
    // The record list (when it was made), the narrow-down buttons and the tab strip given back.
    void DropListAndButtons();
    template <class T, size_t N>
    static void DropEach(T* (&objects)[N], ovra::IMemoryAllocator* allocator)
    {
        for (T*& object : objects) {
            DropWidget(object, allocator);
        }
    }
    // View i of WirePadGrid: its pad moves and its grown focus place (kept in the pane, since the
    // focus list keeps a pointer to it; views past the places kept get pad moves only).
    void AddGridPad(int32_t i, CView* item, CView* const (&next)[4], const int32_t (&wraps)[4],
                    const CREGION& area, int32_t grow);
    static constexpr int32_t kGridFocusMax = 20;
    LayoutHelper::SLayout m_aGridFocus[kGridFocusMax] = {};
    // The dialog's base id (control ids are offsets from it).
    uint32_t uiIdBase() const;
    void SetKindPresent(int32_t kind, int32_t present) { m_anKindPresent[kind] = present; }
    void SetKindEnabled(int32_t kind, int32_t enabled) { m_anKindEnabled[kind] = enabled; }
    void MakeSlideSprite();
    void DropSlideSprite();
    // Enters or leaves the page focus (the skill grid): focus moves to target or back.
    void TogglePageFocus(CView* target);
    static void PlaySE(int32_t number);
    // Sound 3, then the decide button's close when it can be pushed, else the cancel.
    void CloseByDecideOrCancel();

    SScrollViewData m_ScrollData;
    CScrollView* m_pcList = nullptr;
    CRenderScrollSpriteDIBase* m_pcRenderer = nullptr;
    SScrollSpriteRenderBaseData m_aLine[kRowMax];
    void* m_apRowObject[kRowMax] = {};
    int32_t m_nRowCount = 0;
    int32_t m_nTopRow = 0;
    CSelData* m_pRows = nullptr;
    uint32_t m_uiTab = 0;
    uint32_t m_uiPrevTab = 0;
    float m_fSlideTime = 0.0f;
    int32_t m_nSwitchPending = 0;
    int32_t m_nSliding = 0;
    CImageSprite* m_pcListFrame = nullptr;
    CQuorSurface* m_pcSlideSurface = nullptr;
    CQuorSprite* m_pcSlideSprite = nullptr;
    CImageSprite* m_apcVLine[2] = {};
    CQuorStrButton* m_apcNarrow[kKindNum] = {};
    CQuorStrButton* m_apcTab[3] = {};
    CGroupButton* m_pcTabGroup = nullptr;
    uint32_t m_uiNarrowKind = kKindNone;
    int32_t m_nSelectedRow = 0;
    int32_t m_nCancelled = 0;
    int32_t m_nNarrowLock = 0;
    int32_t m_nShortcutMode = 0;
    CView* m_pcFocusBefore = nullptr;
    int32_t m_nPageFocus = 0;
    int32_t m_anKindPresent[kKindNum] = {};
    int32_t m_anKindEnabled[kKindNum] = {};
};

// One modal run of a pane for its controller: a test's scripted answer is taken without the run (the
// call journalled as name with the record and background flag, the pane log given the kind, record
// and scripted tab); otherwise the pane is built on the stack with the panes' dialog parameters and
// caption, given the rows, set up by setup(pane), given the background, run, and its narrow-down kind
// and cancelled flag written out. The row shown last (-1 when scripted: no pane showed a row).
template <class TPane, class FSetup>
int32_t nRunDetailPane(const char* kind, const char* name, int32_t record, uint32_t scriptedTab,
                       ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count, CView* parent,
                       int32_t caption, int32_t& exit, int32_t& closeAll, int32_t background, FSetup setup)
{
    if (detail_pane_script::bTakeExit(&exit, &closeAll)) {
        g_StandInJournal.Record(name, record, background);
        detail_pane_log::Record(kind, record, scriptedTab, exit, closeAll);
        return -1;
    }
    TPane pane;
    SQuorDialogParam param;
    param.pAllocator = pWidgetAllocator(allocator);
    param.uiPriority = 0x58000;
    param.rgRequest = CREGION(0, 0, 1024, 376);
    param.uiDialogId = CDetailsInfoBase::kBaseId;
    param.eCaption = static_cast<E_DLGCAPTION>(caption);
    param.rgBase = CREGION(0, 142, 1024, 436);
    param.nUseBase = 1;
    pane.Initialize(param);
    pane.SetSelData(rows);
    pane.SetRenderDataNum(count);
    setup(pane);
    if (background != 0) {
        pane.m_eBackground = CQuorDialog::BG_NO_CAPTION;
    }
    pane.DoModal(parent);
    exit = static_cast<int32_t>(pane.uiGetNarrowDownKind());
    closeAll = pane.isCancelled();
    detail_pane_log::Record(kind, pane.GetSelectedIndex(), pane.uiGetTab(), exit, closeAll);
    return pane.GetSelectedIndex();
}

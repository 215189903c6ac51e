// The text select view: its heading row, cell buttons and texts, page-turn plates and page number,
// the page turns, the pad links of a page and the selection of a pushed cell.
#include "ui/dialogs/text_select_view.h"

#include <algorithm>
#include <cstdio>

#include "rules/cmd_ctrl_util.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/widget_alloc.h"

namespace text_select_view_cpp {

// A fixed set of cells shows a longer list of texts one page at a time. Create builds the buttons
// and text sprites once, and UpdateUI refills them from m_Param.ppTexts whenever the page changes,
// then relinks the pad and places the focus. The shoulder buttons reach it through ChangePage,
// while a pushed cell arrives as a record in EventHandle and becomes an index into the whole list.
// m_nPage, m_nCells and m_nFocused tie these steps together, and m_nPage has to stay below the
// page count for the index arithmetic to hold.
constexpr int32_t kTurnGroups[] = {249, 52};
// The order matters: the first four plates stand at the left and belong to turning back, the last
// four at the right and belong to turning forward.
constexpr int32_t kTurnParts[CTextSelectView::kTurnPlates] = {1647, 1648, 4516, 4517, 1649, 1650, 4519, 4520};
constexpr int32_t kPlateGroup = 239;
constexpr int32_t kButtonGroups[] = {111, 38, 35};
constexpr uint32_t kHeadingGroup = 0xFF00;
constexpr uint32_t kSceneIdOffset = 0xFFF;
// "Acquired" (Shift-JIS).
constexpr char kHeading[] = "\x8e\xe6\x93\xbe\x8d\xcf";
constexpr CNPOINT kTextInset{8, 8};
constexpr CNPOINT kTextSize{144, 20};
constexpr CNPOINT kPageSize{100, 36};
constexpr int32_t kTurnPitch = 40;

}  // namespace text_select_view_cpp

CTextSelectView::~CTextSelectView() { CTextSelectView::Destroy(); }

// Rounds up, so a partly filled last page counts: 25 texts in 10 cells give (25 + 9) / 10 = 3.
// Without cells, texts or a text array there are no pages, and the other methods take that 0 as
// the empty case.
int32_t CTextSelectView::nGetPages() const
{
    if (m_nCells <= 0 || m_Param.uiCount == 0 || m_Param.ppTexts == nullptr) {
        return 0;
    }
    return static_cast<int32_t>((m_Param.uiCount + static_cast<uint32_t>(m_nCells) - 1) / static_cast<uint32_t>(m_nCells));
}

int32_t CTextSelectView::nUsedCells() const
{
    if (nGetPages() == 0) {
        return 0;
    }
    const uint32_t first = static_cast<uint32_t>(m_nPage) * static_cast<uint32_t>(m_nCells);
    // On the last of three pages, 25 texts in 10 cells leave 25 - 20 = 5. The subtraction is
    // unsigned, so a page past the end would wrap and report a full page; Create and ChangePage
    // keep m_nPage in range.
    return static_cast<int32_t>(std::min<uint32_t>(m_Param.uiCount - first, static_cast<uint32_t>(m_nCells)));
}

// A cell of the grid that the page leaves unused gives an empty string, and only a number outside
// the grid gives null.
const char* CTextSelectView::pszGetCellText(int32_t cell) const
{
    return cell >= 0 && cell < m_nCells ? m_apszShown[cell] : nullptr;
}

void CTextSelectView::Create(STextSelectViewParam& param)
{
    m_pAllocator = pWidgetAllocator(param.pAllocator);
    if (m_pAllocator == nullptr || m_nCreated != 0) {
        return;
    }
    // The text array itself is not copied, only the pointer to it. It must outlive the view, since
    // every page turn reads it again.
    m_Param = param;
    // Multiplied in 64 bits, so that large column and row counts cannot wrap to a small product
    // before the cap at kCellMax, the size of the cell arrays.
    const uint64_t cells = static_cast<uint64_t>(param.uiColumns) * param.uiRows;
    m_nCells = static_cast<int32_t>(std::min<uint64_t>(cells, kCellMax));
    m_nPage = 0;
    m_nFocused = 0;
    m_nSelected = -1;
    CView::Create(param.uiId, param.uiPriority, param.rgRegion, param.pParent, m_pAllocator);
    m_nCreated = 1;
    CreateSprites();
    CreateCells();
    bAddToManager();
    // Runs last, because it fills, links and focuses the cells made above.
    UpdateUI();
}

void CTextSelectView::CreateSprites()
{
    using namespace text_select_view_cpp;
    const uint32_t priority = uiGetPriority();
    const CREGION& area = m_Param.rgRegion;
    // The scene is the parent of the cell buttons alone; the text and plate sprites hang on this
    // view directly. That is why Destroy and SetVisible handle the two kinds separately.
    m_pcScene = pNewWidgetObject<CView>(m_pAllocator);
    if (m_pcScene != nullptr) {
        m_pcScene->Create(uiGetId() + kSceneIdOffset, priority + 1, CREGION(0, 0, area.width, area.height), this,
                          m_pAllocator);
        AddView(m_pcScene);
    }
    m_pcHeading = pNewWidgetObject<CParamView2>(m_pAllocator);
    if (m_pcHeading != nullptr) {
        const CParamView2::SLayoutParamBase region{0, 0, area.width, kHeadingHeight};
        const CParamView2::SLayoutParam layout{10, area.width / 2, TEXT_LOCATE_LEFT, area.width / 2,
                                               area.width / 2 - 10, TEXT_LOCATE_RIGHT, CParamView2::kStylePlate68};
        m_pcHeading->Create(cmdctrl_util::GetButtonEventID(kHeadingGroup, 0), priority + 2, &region, &layout, this,
                            m_pAllocator, 20);
        char count[24];
        std::snprintf(count, sizeof(count), "%d/%u", 0, m_Param.uiCount);
        m_pcHeading->set(kHeading, count);
    }
    // These groups stay loaded until Destroy, because the turn plates draw straight from their
    // parts.
    for (int32_t group : kTurnGroups) {
        LoadDialogParts(group, 1);
    }
    for (int32_t i = 0; i < kTurnPlates; ++i) {
        // In a view 600 wide the left plates stand at 0, 40, 80 and 120, and the right ones at
        // 440, 480, 520 and 560, ending flush with the edge.
        const int32_t x = i < 4 ? kTurnPitch * i : area.width - kTurnPitch * (kTurnPlates - i);
        m_apcTurn[i] = pNewWidgetObject<CImageSprite>(m_pAllocator);
        if (m_apcTurn[i] != nullptr) {
            m_apcTurn[i]->bInitialize(CNPOINT(x, area.height - kPageSize.y), priority + 1, DialogPart(kTurnParts[i]), this,
                                      0, m_pAllocator);
        }
    }
    const CNPOINT pageAt((area.width - kPageSize.x) / 2, area.height - kPageSize.y);
    m_pcPagePlate = pNewWidgetObject<CImageSprite>(m_pAllocator);
    if (m_pcPagePlate != nullptr &&
        m_pcPagePlate->bInitialize(pageAt, priority + 1, kPageSize, this, nullptr, nullptr, nullptr, 0, 0, m_pAllocator, 1)) {
        CQuorSurface* surface = m_pcPagePlate->pGetOwnSurface();
        // Needed only while the plate is composed into the sprite's own surface, so the group is
        // released again right after.
        LoadDialogParts(kPlateGroup, 1);
        LayoutHelper::bCreateFromParts(DialogPart(793), DialogPart(795), surface, CREGION(0, 0, kPageSize.x, kPageSize.y),
                                       1, m_pAllocator, static_cast<DRAW_TYPE>(2), 0);
        LoadDialogParts(kPlateGroup, 0);
    }
    m_pcPageText = pNewWidgetObject<CFontSprite>(m_pAllocator);
    if (m_pcPageText != nullptr) {
        m_pcPageText->bInitialize(CNPOINT(pageAt.x + 10, pageAt.y + 8), priority + 2, CNPOINT(kPageSize.x - 20, 20), this,
                                  m_pAllocator);
    }
}

void CTextSelectView::CreateCells()
{
    using namespace text_select_view_cpp;
    for (int32_t group : kButtonGroups) {
        LoadDialogParts(group, 1);
    }
    // One set of state pictures for every cell: the plate, framed by the focus frame in the focused
    // states and by the plain frame in the others.
    for (int32_t s = 0; s < 6; ++s) {
        CQuorSurface* image = nullptr;
        const CREGION whole(0, 0, kCellSize.x, kCellSize.y);
        LayoutHelper::bCreateFromParts(DialogPart(2192), DialogPart(2200), image, whole, 1, m_pAllocator,
                                       static_cast<DRAW_TYPE>(2), 0);
        if (image != nullptr) {
            // States 1, 3 and 5 are the focused ones and use the frame that starts at part 483;
            // states 0, 2 and 4 use the one at 456. The frame is drawn over the plate already in
            // image.
            const int32_t frame = s % 2 == 1 ? 483 : 456;
            LayoutHelper::bCreateFromParts(DialogPart(frame), DialogPart(frame + 8), image, whole, 1, m_pAllocator,
                                           static_cast<DRAW_TYPE>(2), 0);
        }
        m_apcButtonImages[s] = image;
    }
    // The finished pictures no longer need the parts they were composed from.
    for (int32_t group : kButtonGroups) {
        LoadDialogParts(group, 0);
    }
    const int32_t columns = static_cast<int32_t>(std::max<uint32_t>(m_Param.uiColumns, 1));
    for (int32_t i = 0; i < m_nCells; ++i) {
        // Cells run row by row: with 3 columns, cell 7 goes to column 1 of row 2, both counted
        // from 0.
        const CNPOINT at(kGridOrigin.x + m_Param.nOffsetX + m_Param.nPitchX * (i % columns),
                         kGridOrigin.y + m_Param.nOffsetY + m_Param.nPitchY * (i / columns));
        CQuorButton* button = pNewWidgetObject<CQuorButton>(m_pAllocator);
        m_apcButtons[i] = button;
        if (button != nullptr && m_pcScene != nullptr) {
            // The id carries the cell number. ChangePage and EventHandle subtract the same base to
            // get it back, so the three places must agree.
            button->Create(uiGetId() + kCellIdOffset + static_cast<uint32_t>(i), uiGetPriority() + 2,
                           CREGION(at.x, at.y, kCellSize.x, kCellSize.y), m_pcScene, m_pAllocator);
            for (int32_t s = 0; s < 6; ++s) {
                // Every button shares the same six surfaces, so no single button may free them;
                // Destroy clears them once, after the buttons are gone.
                button->SetImageSurface(static_cast<EButtonState>(s), m_apcButtonImages[s], nullptr);
            }
            m_pcScene->AddView(button);
        }
        m_apcTexts[i] = pNewWidgetObject<CFontSprite>(m_pAllocator);
        if (m_apcTexts[i] != nullptr) {
            // Two priorities above the button, so that the text is not hidden by the plate.
            m_apcTexts[i]->bInitialize(CNPOINT(at.x + kTextInset.x, at.y + kTextInset.y), uiGetPriority() + 4, kTextSize,
                                       this, m_pAllocator);
        }
    }
}

void CTextSelectView::Destroy()
{
    if (m_nCreated == 0) {
        return;
    }
    // The pad links refer to the buttons, so they are dropped before any button is deleted.
    AllDeletePadNode();
    // Goes through the whole array and not just m_nCells; slots that were never filled are null.
    for (int32_t i = 0; i < kCellMax; ++i) {
        // The window system must not keep the focus on a button about to be deleted.
        if (m_apcButtons[i] != nullptr && g_WindowSystem.pGetFocusView() == m_apcButtons[i]) {
            g_WindowSystem.SetFocusView(nullptr, 1);
        }
        if (m_pcScene != nullptr) {
            DropChildButton(*m_pcScene, m_apcButtons[i], m_pAllocator);
        }
        if (m_apcTexts[i] != nullptr) {
            m_apcTexts[i]->Terminate();
        }
        DeleteWidgetObject(m_apcTexts[i], m_pAllocator);
        m_apszShown[i] = nullptr;
    }
    for (CQuorSurface*& image : m_apcButtonImages) {
        if (image != nullptr) {
            image->Clear();
            image = nullptr;
        }
    }
    for (CImageSprite*& sprite : m_apcTurn) {
        if (sprite != nullptr) {
            sprite->Terminate();
        }
        DeleteWidgetObject(sprite, m_pAllocator);
    }
    // Released only now that the turn plates drawing from these parts are gone.
    for (int32_t group : text_select_view_cpp::kTurnGroups) {
        LoadDialogParts(group, 0);
    }
    if (m_pcPagePlate != nullptr) {
        m_pcPagePlate->Terminate();
    }
    DeleteWidgetObject(m_pcPagePlate, m_pAllocator);
    if (m_pcPageText != nullptr) {
        m_pcPageText->Terminate();
    }
    DeleteWidgetObject(m_pcPageText, m_pAllocator);
    if (m_pcHeading != nullptr) {
        m_pcHeading->Destroy();
        if (isChildView(*this, m_pcHeading)) {
            DelView(m_pcHeading);
        }
        DeleteWidgetObject(m_pcHeading, m_pAllocator);
    }
    // The scene goes after the buttons, because dropping each of them needs their parent.
    if (m_pcScene != nullptr) {
        if (isChildView(*this, m_pcScene)) {
            DelView(m_pcScene);
        }
        m_pcScene->Destroy();
        DeleteWidgetObject(m_pcScene, m_pAllocator);
    }
    // Cleared before the base's Destroy, so that a further call returns at the guard above.
    m_nCreated = 0;
    CView::Destroy();
}

// ======== pages ========

void CTextSelectView::UpdateUI()
{
    const int32_t pages = nGetPages();
    // Pages are shown counted from 1, so the first of three reads 1/3; an empty list reads 0/0.
    std::snprintf(m_szPage, sizeof(m_szPage), "%d/%d", pages == 0 ? 0 : m_nPage + 1, pages);
    if (m_pcPageText != nullptr) {
        LayoutHelper::STextSpriteInfo info{nullptr, TEXT_LOCATE_CENTER, static_cast<EFontColor>(0), 0};
        LayoutHelper::SetTextSpriteInfo(m_pcPageText, info, m_szPage, FONT_TYPE_20);
    }
    const int32_t used = nUsedCells();
    for (int32_t i = 0; i < m_nCells; ++i) {
        const bool inUse = i < used;
        // The text array is read only for used cells, which keeps the index below uiCount and
        // leaves a null array untouched when there are no pages. With 10 cells, cell 3 of page 2
        // shows text 23.
        m_apszShown[i] = inUse ? m_Param.ppTexts[m_nPage * m_nCells + i] : "";
        if (m_apcTexts[i] != nullptr) {
            LayoutHelper::STextSpriteInfo info{nullptr, TEXT_LOCATE_LEFT, static_cast<EFontColor>(0), 0};
            LayoutHelper::SetTextSpriteInfo(m_apcTexts[i], info, m_apszShown[i], FONT_TYPE_20);
        }
        if (CQuorButton* button = m_apcButtons[i]; button != nullptr) {
            // Unused cells are disabled as well as hidden, so that they cannot be pushed on a
            // short last page.
            button->SetEnable(inUse ? 1 : 0);
            button->SetPushable(inUse ? 1 : 0);
            button->SetVisible(inUse ? 1 : 0);
        }
    }
    // Without pages this is 0 and equals m_nPage, so the plates on both sides are dimmed.
    const int32_t last = std::max(pages - 1, 0);
    for (int32_t i = 0; i < kTurnPlates; ++i) {
        if (m_apcTurn[i] != nullptr) {
            const bool possible = i < 4 ? m_nPage > 0 : m_nPage < last;
            m_apcTurn[i]->rGetDrawParameter().dwColour = possible ? kNormalColour : kDimColour;
        }
    }
    // The links depend on how many cells the page uses, so they are rebuilt on each refresh.
    UpdatePadInfo();
    // An empty page has no button to focus, and the clamp below would get an upper bound of -1,
    // under its lower one.
    if (used > 0) {
        g_WindowSystem.SetFocusView(m_apcButtons[std::clamp(m_nFocused, 0, used - 1)], 0);
    }
}

// Links each used cell to its four neighbours, wrapping within its row and column and skipping
// unused cells. With 3 columns and 7 used cells, cell 6 is alone in its row, so left and right
// lead back to itself, up leads to 3 and down wraps to 0.
void CTextSelectView::UpdatePadInfo()
{
    AllDeletePadNode();
    const int32_t used = nUsedCells();
    const int32_t columns = static_cast<int32_t>(std::max<uint32_t>(m_Param.uiColumns, 1));
    for (int32_t i = 0; i < used; ++i) {
        const int32_t column = i % columns;
        const int32_t rowStart = i - column;
        // A short last row ends at its last used cell: for cell 6 of 7 this is min(6 + 3, 7) - 1 =
        // 6.
        const int32_t rowEnd = std::min(rowStart + columns, used) - 1;
        int32_t lastInColumn = column;
        // Steps down whole rows while a used cell remains: with 3 columns and 7 cells, column 0
        // ends at 6 but column 1 at 4, so up from cell 1 wraps to 4.
        while (lastInColumn + columns < used) {
            lastInColumn += columns;
        }
        const bool wrapLeft = i == rowStart;
        const bool wrapRight = i == rowEnd;
        const bool wrapUp = i < columns;
        const bool wrapDown = i + columns >= used;
        AddPadInfo(m_apcButtons[i], m_apcButtons[wrapUp ? lastInColumn : i - columns],
                   m_apcButtons[wrapDown ? column : i + columns], m_apcButtons[wrapLeft ? rowEnd : i - 1],
                   m_apcButtons[wrapRight ? rowStart : i + 1], wrapUp ? 1 : 0, wrapDown ? 1 : 0, wrapLeft ? 1 : 0,
                   wrapRight ? 1 : 0, 0);
    }
}

void CTextSelectView::ChangePage(int32_t delta)
{
    const int32_t last = std::max(nGetPages() - 1, 0);
    // Already at the end in the asked direction: only the sound answers, and page and focus stay.
    if ((m_nPage == 0 && delta < 0) || (m_nPage == last && delta > 0)) {
        PlayDialogSE(5);
        return;
    }
    m_nPage = std::clamp(m_nPage + delta, 0, last);
    if (CView* focus = g_WindowSystem.pGetFocusView(); focus != nullptr) {
        // The pad may have moved the focus since the last refresh, so its cell is looked up now to
        // keep the same place on the new page. An id below the base wraps to a huge unsigned
        // number and fails the range test, and the pointer test rules out another view with a
        // matching id.
        const uint32_t cell = focus->uiGetId() - (uiGetId() + kCellIdOffset);
        if (cell < static_cast<uint32_t>(m_nCells) && m_apcButtons[cell] == focus) {
            m_nFocused = static_cast<int32_t>(cell);
        }
    }
    // m_nPage is already the new page here. Coming from cell 7 to a last page with 5 cells, the
    // focus starts again at cell 0.
    if (m_nFocused >= nUsedCells()) {
        m_nFocused = 0;
    }
    UpdateUI();
    PlayDialogSE(6);
}

// ======== input ========

int32_t CTextSelectView::on_l1_up(EVENT_DATA* /*event*/)
{
    ChangePage(-1);
    return 0;
}

int32_t CTextSelectView::on_r1_up(EVENT_DATA* /*event*/)
{
    ChangePage(1);
    return 0;
}

int32_t CTextSelectView::on_l2_up(EVENT_DATA* /*event*/)
{
    // The delta spans all the pages, and ChangePage clamps it: from page 2 of 5, counted from 0,
    // it gives 2 - 4 and ends at 0.
    ChangePage(-(nGetPages() - 1));
    return 0;
}

int32_t CTextSelectView::on_r2_up(EVENT_DATA* /*event*/)
{
    // The mirror of L2: from page 2 of 5, 2 + 4 is clamped to the last page, 4.
    ChangePage(nGetPages() - 1);
    return 0;
}

int32_t CTextSelectView::on_rd_up(EVENT_DATA* /*event*/)
{
    EnterCancelButton();
    return 0;
}

void CTextSelectView::EventHandle(SEventRecord& record)
{
    if (record.nType != SEventRecord::kTypePush) {
        return;
    }
    // Unsigned, so an id below the cells' base wraps to a large number and fails the test against
    // the used cells; pushes from other views are ignored that way.
    const uint32_t cell = record.uiId - (uiGetId() + kCellIdOffset);
    if (cell < static_cast<uint32_t>(nUsedCells())) {
        m_nFocused = static_cast<int32_t>(cell);
        // Counted over the whole list and not the page: with 10 cells, cell 3 on page 2 selects
        // 23. Later page turns leave it as it is.
        m_nSelected = m_nPage * m_nCells + static_cast<int32_t>(cell);
    }
}

// ======== showing and the sprite manager ========

void CTextSelectView::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    const auto show = [visible](auto& item) { item.SetVisible(visible); };
    ForEachMade(m_apcTurn, show);
    ForEachMade(m_apcTexts, show);
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcPagePlate), static_cast<CQuorSprite*>(m_pcPageText)}) {
        if (sprite != nullptr) {
            sprite->SetVisible(visible);
        }
    }
    // Set after the base call, so that showing the view does not bring back the buttons of unused
    // cells. Their text sprites may show, since UpdateUI gave them empty strings.
    const int32_t used = nUsedCells();
    for (int32_t i = 0; i < m_nCells; ++i) {
        if (m_apcButtons[i] != nullptr) {
            m_apcButtons[i]->SetVisible(visible != 0 && i < used ? 1 : 0);
        }
    }
}

// The sprites are not child views, so they are entered here one by one before the base enters the
// view.
bool CTextSelectView::bAddToManager()
{
    const auto enter = [](auto& item) { item.bAddToManager(); };
    ForEachMade(m_apcTurn, enter);
    ForEachMade(m_apcTexts, enter);
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcPagePlate), static_cast<CQuorSprite*>(m_pcPageText)}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    return CView::bAddToManager();
}

bool CTextSelectView::bRemoveFromManager()
{
    // Leaving the manager tears the whole view down, so entering it again later takes a new Create
    // first.
    Destroy();
    return CView::bRemoveFromManager();
}

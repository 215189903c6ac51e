// The collection scene: the page's 18 cells drawn from the listed kinds, the pad moves between them,
// the page turns and the card detail pane of the obtained kinds.
#include "online/scenes/online_scene_collection_view.h"

#include <cstdio>

#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_user_card_get.h"
#include "online/core/online_layer_events.h"
#include "online/core/quor_net.h"
#include "online/scenes/online_run_answers.h"
#include "platform/gx2/gx2_frame_dump.h"
#include "startup/newgame/newgame_view_parts.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/window_system.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/detail_panes.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace collection_pages {

// Counts from the last entry rather than the total, so a full page opens no empty one: 18 kinds
// give 17 / 18 = 0, 19 kinds give 18 / 18 = 1.
int32_t nLastPage(int32_t total) { return (total > 1 ? total - 1 : 0) / kCells; }

// Works on page-relative cells and tests each target against the list. With 30 kinds, page 1 lists
// cells 0 to 11: from cell 5 the cell below is 14, entry 32, so up and down both lead to 11; left
// from 9 leads to 11, and right from 11 leads back to 9.
SCollectionMove sMove(int32_t cell, int32_t page, int32_t total)
{
    SCollectionMove move;
    const int32_t base = page * kCells;
    // A cell outside the page, or not listed (every cell of an empty collection), has no moves.
    if (cell < 0 || cell >= kCells || page < 0 || base + cell >= total) {
        return move;
    }
    const int32_t row = cell / kColumns;
    const int32_t column = cell % kColumns;
    int32_t last = total - base - 1;
    if (last >= kCells) {
        last = kCells - 1;
    }
    const auto beyond = [&](int32_t c) { return base + c >= total; };
    // With two rows, up and down reach the same cell, so one target serves both directions.
    const int32_t other = row == 0 ? cell + kColumns : cell - kColumns;
    int32_t vertical = other;
    if (beyond(other)) {
        // Only the top row can have its partner beyond the list. If the last listed cell is in the
        // same row there is no second row to go to, so no move is given; otherwise the last cell
        // stands in.
        vertical = last / kColumns == row ? SCollectionMove::kNone : last;
    }
    move.nUp = vertical;
    move.nDown = vertical;
    move.nLeft = column == 0 ? cell + kColumns - 1 : cell - 1;
    if (beyond(move.nLeft)) {
        move.nLeft = last;
    }
    move.nRight = column == kColumns - 1 ? cell - (kColumns - 1) : cell + 1;
    int32_t wrap = 0;
    if (beyond(move.nRight)) {
        // The cell after the last listed one wraps to the start of its row, and the wrap also
        // marks this cell as the right edge although it is not in the last column.
        move.nRight = row * kColumns;
        wrap = 1;
    }
    move.bTop = row == 0 ? 1 : 0;
    move.bBottom = row == 1 ? 1 : 0;
    move.bLeftEdge = column == 0 ? 1 : 0;
    move.bRightEdge = column == kColumns - 1 || wrap != 0 ? 1 : 0;
    return move;
}

// With 30 kinds, focus 14 turned to page 1 would be entry 32, so cell 0 is taken. An empty list
// gives 0 as well, though cell 0 is then not listed; a caller must still test that before focusing
// it.
int32_t nFocusAfterTurn(int32_t focus, int32_t page, int32_t total)
{
    if (focus < 0 || focus >= kCells || page * kCells + focus >= total) {
        return 0;
    }
    return focus;
}

// Fills all 18 cells, also those past the list's end, so nothing of the previous page remains. The
// name is a borrowed pointer into the card's own data or an empty literal, not a copy.
void BuildPage(const ENetCard* list, int32_t total, int32_t page, SCell (&cells)[kCells])
{
    const CNetUserCardGetElement* got = cGetNetUserCardGetElement();
    for (int32_t c = 0; c < kCells; ++c) {
        const int32_t entry = page * kCells + c;
        SCell& cell = cells[c];
        cell.eKind = list != nullptr && entry >= 0 && entry < total && entry < 808 ? list[entry]
                                                                                  : static_cast<ENetCard>(-1);
        cell.bListed = entry >= 0 && entry < total;
        // The order of the tests matters: a kind of -1 must be stopped before it is used to look
        // up the card-get table.
        cell.bObtained = cell.bListed && static_cast<int32_t>(cell.eKind) >= 0 && got->isNetCardGet(cell.eKind);
        const CNetCard* card = cell.bObtained ? cGetNetCardElement()->pcGetNetCard(cell.eKind) : nullptr;
        cell.pszName = card != nullptr ? card->strGetFullName() : "";
    }
}

// Walks every possible kind instead of the scene's list, so the result does not depend on SetCard
// or on the current page.
int32_t nObtained()
{
    const CNetUserCardGetElement* got = cGetNetUserCardGetElement();
    int32_t obtained = 0;
    for (int32_t k = 0; k < 808; ++k) {
        if (got->isNetCardGet(static_cast<ENetCard>(k))) {
            ++obtained;
        }
    }
    return obtained;
}

// Refusal is decided before clamping, so a large delta is a valid jump to the end: with 60 kinds
// the last page is 3, and page 2 turned by 4 gives 6, clamped to 3. With a single page both
// directions are refused. No accepted turn is negative, which leaves -1 free to mean refusal.
int32_t nTurnedPage(int32_t page, int32_t delta, int32_t total)
{
    const int32_t last = nLastPage(total);
    if ((page <= 0 && delta < 0) || (page >= last && delta > 0)) {
        return -1;
    }
    const int32_t turned = page + delta;
    return turned < 0 ? 0 : turned > last ? last : turned;
}

}  // namespace collection_pages

namespace online_scene_collection_cpp {

using newgame_parts::Drop;
using newgame_parts::DropRow;
using newgame_parts::DropView;
using newgame_parts::pszMessage;
using newgame_parts::Show;

constexpr EHelpId kHelpCollection = static_cast<EHelpId>(430);
constexpr CNPOINT kSceneSizeCollection{1024, 428};
const CREGION kSceneViewCollection(COnlineBaseView::kSceneViewX, 0, COnlineBaseView::kSceneViewWidth, 428);
// The layout in scene coordinates (the scene view's children sit 80 pixels further right).
constexpr int32_t kShiftCollection = -COnlineBaseView::kSceneViewX;
constexpr int32_t kCellX = 35;
constexpr int32_t kCellY = 118;
// Nine columns end at 35 + 8 * 108 + 90 = 989, inside the scene's 1024; the second row ends at 118
// + 148 + 128 = 394, inside its 428. Changing the cell size or a step means checking both sums
// again.
constexpr int32_t kCellStepX = 108;
constexpr int32_t kCellStepY = 148;
constexpr CNPOINT kCellSize{90, 128};
// Relative to the cell: the frame begins 13 left of and 11 above the 90 by 128 picture and reaches
// 11 beyond it on the right and at the bottom.
const CREGION kCursorFrame(-13, -11, 114, 150);
// The 24 pixel high plate ends at 246, exactly the lower edge of the first row's cells (118 +
// 128).
constexpr int32_t kPlateY = 222;
// The name plate and the name lie over the bottom of the card's picture (an obtained card's picture
// is opaque there), as on the home's deck slots.
constexpr uint32_t kCellPriority = 10;
constexpr uint32_t kPlateOverCell = kCellPriority + 1;
constexpr uint32_t kNameOverCell = kCellPriority + 2;
// Five pixels in from the cell's left edge, which centres the 80 wide name in the 90 wide cell.
constexpr int32_t kNameX = 40;
constexpr int32_t kNameY = 223;
constexpr CNPOINT kNameSize{80, 20};
const CREGION kCountRow(24, 31, 300, 36);
const CREGION kPagePlate(363, 31, 296, 36);
// Relative to the page plate; the 80 wide text fills 108 to 188, between the inner indicators that
// end at 106 and begin at 190.
constexpr CNPOINT kPageTextOffset{108, 8};
// UI parts and groups.
constexpr int32_t kPlateFirstCollection = 583;
constexpr int32_t kPlateLastCollection = 591;
constexpr int32_t kPlateGroups[] = {65, 52};
constexpr int32_t kPagePlateFirst = 793;
constexpr int32_t kPagePlateLast = 795;
constexpr int32_t kPagePlateGroup = 239;
constexpr int32_t kTurnGroups[] = {249, 52};
constexpr int32_t kCellGroup = 111;
constexpr int32_t kCursorFirst = 2192;
constexpr int32_t kCursorLast = 2200;
constexpr int32_t kUnknownCard = 1612;
// The page-turn indicators: offset on the page plate, size, part; the first four turn back.
struct STurn {
    int32_t x, y, w, h, part;
};
constexpr STurn kTurn[8] = {{94, 8, 12, 20, 1647},  {44, 8, 20, 20, 1648},  {190, 8, 12, 20, 1649},
                            {232, 8, 20, 20, 1650}, {74, 8, 20, 20, 4516},  {24, 8, 20, 20, 4517},
                            {202, 8, 20, 20, 4519}, {252, 8, 20, 20, 4520}};
// Indexed like kTurn: entries 0, 1, 4 and 5 lie left of the page text and stand for turning back,
// the other four lie right of it. UpdateUI picks the bright or dim colour by this table, so both
// arrays must be reordered together.
constexpr bool kTurnBack[8] = {true, true, false, false, true, true, false, false};
constexpr uint32_t kShownColour = 0x40404040;
// The same top byte as the shown colour, with the three lower bytes halved.
constexpr uint32_t kDimColour = 0x40202020;
constexpr int32_t kCaptionCollection = 13;
constexpr int32_t kMesKeyGuideCollection = 7116;
constexpr int32_t kDetailCaption = 135;
constexpr int32_t kSeRefusedCollection = 5;
constexpr int32_t kSeTurnedCollection = 6;
constexpr const char* kCountCaption = "\x8e\xe6\x93\xbe\x8d\xcf";  // obtained
constexpr CParamView2::SLayoutParam kCountLayout{10, 110, 0, 120, 170, 1, 0};

// Cell 10 is column 1 of row 1, so it stands at x 35 + 108 = 143 before the shift and at y 118 +
// 148 = 266.
CREGION rgCell(int32_t cell)
{
    return CREGION(kShiftCollection + kCellX + kCellStepX * (cell % 9), kCellY + kCellStepY * (cell / 9), kCellSize.x,
                   kCellSize.y);
}

// Called in pairs around the making of sprites: a non-zero load walks the groups forwards, zero
// walks them backwards, so {65, 52} is loaded as 65, 52 and released as 52, 65.
template <int32_t N>
void LoadPartGroups(const int32_t (&groups)[N], int32_t load)
{
    for (int32_t i = 0; i < N; ++i) {
        LayoutHelper::LoadParts(static_cast<EG1T>(groups[load != 0 ? i : N - 1 - i]), load);
    }
}

}  // namespace online_scene_collection_cpp

using namespace online_scene_collection_cpp;

COnlineSceneCollectionView::COnlineSceneCollectionView()
{
    SetHelpID(kHelpCollection);
    // Zero is a card kind like any other, so unused slots are set to -1 rather than left at the
    // zero of the member's initialiser.
    for (ENetCard& card : m_aeCard) {
        card = static_cast<ENetCard>(-1);
    }
}

// After a Close this runs DestroyAll a second time, so everything added there has to tolerate
// being dropped twice.
COnlineSceneCollectionView::~COnlineSceneCollectionView() { DestroyAll(); }

// Copies the list, so the caller's array need not outlive the call. A null list or a negative
// count gives an empty collection, and 900 kinds are cut to 808. Page, focus and widgets are not
// touched; the new list appears with the next UpdateUI.
void COnlineSceneCollectionView::SetCard(const ENetCard* list, int32_t count)
{
    m_nTotal = list == nullptr || count < 0 ? 0 : count > kCardMax ? kCardMax : count;
    for (int32_t i = 0; i < kCardMax; ++i) {
        m_aeCard[i] = i < m_nTotal ? list[i] : static_cast<ENetCard>(-1);
    }
}

int32_t COnlineSceneCollectionView::nGetObtained() const { return collection_pages::nObtained(); }

void COnlineSceneCollectionView::Open()
{
    // A failed request records the error but does not stop the opening; the scene is still built
    // and UpdateUI reads whatever the card-get table holds.
    if (!bRequestGetUserCardGet(1)) {
        SetError(static_cast<EONLINE_ERROR_MES_CODE>(1));
    }
    Create(kSceneSizeCollection, 1, 0);
    ovra::IMemoryAllocator* a = pGetAllocator();
    m_pcSceneView = pNewWidgetObject<CView>(a);
    if (m_pcSceneView != nullptr) {
        m_pcSceneView->Create(0, uiGetPriority() + 1, kSceneViewCollection, this, a);
        m_pcSceneView->SetVisible(1);
        AddView(m_pcSceneView);
    }
    // Without a scene view the widgets are attached to this view itself, so the rest of the
    // building needs no second path. CreateCells makes the same choice and must stay in step.
    CView* view = m_pcSceneView != nullptr ? m_pcSceneView : static_cast<CView*>(this);
    const uint32_t q = uiGetPriority();
    m_pcCount = newgame_parts::pMakeRow(view, a, 0, q + 8,
                                        CREGION(kShiftCollection + kCountRow.x, kCountRow.y, kCountRow.width, kCountRow.height),
                                        kCountLayout, kCountCaption);
    // The part groups are held only while the sprites that use their parts are made; the page
    // plate and the indicators below follow the same pattern.
    LoadPartGroups(kPlateGroups, 1);
    for (int32_t c = 0; c < kCells; ++c) {
        const CREGION cell = rgCell(c);
        m_apcPlate[c] = newgame_parts::pMakePartSprite(view, a, CREGION(cell.x, kPlateY + kCellStepY * (c / 9), 90, 24),
                                                       q + kPlateOverCell, kPlateFirstCollection, kPlateLastCollection);
    }
    LoadPartGroups(kPlateGroups, 0);
    const CREGION plate(kShiftCollection + kPagePlate.x, kPagePlate.y, kPagePlate.width, kPagePlate.height);
    LayoutHelper::LoadParts(static_cast<EG1T>(kPagePlateGroup), 1);
    m_pcPagePlate = newgame_parts::pMakePartSprite(view, a, plate, q + 4, kPagePlateFirst, kPagePlateLast);
    LayoutHelper::LoadParts(static_cast<EG1T>(kPagePlateGroup), 0);
    LoadPartGroups(kTurnGroups, 1);
    for (int32_t t = 0; t < 8; ++t) {
        m_apcTurn[t] = newgame_parts::pMakePartSprite(
            view, a, CREGION(plate.x + kTurn[t].x, plate.y + kTurn[t].y, kTurn[t].w, kTurn[t].h), q + 5, kTurn[t].part, 0);
    }
    LoadPartGroups(kTurnGroups, 0);
    for (int32_t c = 0; c < kCells; ++c) {
        m_apcName[c] = newgame_parts::pMakeText(
            view, a, CREGION(kShiftCollection + kNameX + kCellStepX * (c % 9), kNameY + kCellStepY * (c / 9), kNameSize.x, kNameSize.y),
            q + kNameOverCell);
    }
    m_pcPageText = newgame_parts::pMakeText(view, a, CREGION(plate.x + kPageTextOffset.x, plate.y + kPageTextOffset.y, 80, 20),
                                            q + 6);
    // Must come before UpdateUI, which draws into the buttons and state surfaces made here.
    CreateCells();
    COnlineBaseView::Open();
    if (m_pManager != nullptr) {
        m_pManager->SetCaption(static_cast<COnlineMainManager::E_CAPTION>(kCaptionCollection), 0);
        m_pManager->SetHelpButton(0);
        m_pManager->SetButton(COnlineMainManager::E_FIRST_BUTTON_NONE, COnlineMainManager::E_SECOND_BUTTON_NONE,
                              COnlineMainManager::E_THIRD_BUTTON_NONE);
        if (CQuorNarButton* second = m_pManager->pcGetCancel(); second != nullptr) {
            second->SetPushable(0);
        }
    }
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr) {
        bar->SetKeyGuide(pszMessage(kMesKeyGuideCollection));
    }
    // Last, because it fills in the page text, count, cells, colours, pad entries and focus of
    // widgets that have to exist by then.
    UpdateUI();
}

// Makes the buttons once for the scene's whole life; turning a page redraws them instead of
// replacing them, so a cell index means the same button on every page.
void COnlineSceneCollectionView::CreateCells()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    CView* view = m_pcSceneView != nullptr ? m_pcSceneView : static_cast<CView*>(this);
    for (int32_t c = 0; c < kCells; ++c) {
        CQuorButton* button = pNewWidgetObject<CQuorButton>(a);
        if (button == nullptr) {
            // A cell whose button could not be made has no state surfaces either; the users of
            // m_apcCell test for null and pass over it.
            continue;
        }
        button->SetCursorButtonFlag(1, &kCursorFrame);
        for (EButtonState state : {BTN_STATE_FOCUS, BTN_STATE_PUSH_FOCUS}) {
            button->SetCursorFrame(state, static_cast<EG1T>(kCellGroup), static_cast<ESurfaceParts>(kCursorFirst),
                                   static_cast<ESurfaceParts>(kCursorLast));
        }
        // The id carries the cell index, which EventHandle recovers by subtracting the base. The
        // priority lies below those of the name plate and the name, so they appear over the
        // picture.
        button->Create(kCellIdBase + static_cast<uint32_t>(c), uiGetPriority() + kCellPriority, rgCell(c), view, a);
        button->SetViewFlag(kFlagPassEvent, true);
        view->AddView(button);
        m_apcCell[c] = button;
        newgame_parts::MakeStateSurfaces(m_apcState[c], kCellSize, a);
    }
}

// Relies on BuildPage having filled m_aCell for the current page and on UpdateUI holding the cell
// part group loaded. The picture is composed once on a temporary surface and then copied into
// every state surface of the button, so the states look alike.
void COnlineSceneCollectionView::DrawCell(int32_t cell)
{
    CQuorButton* button = m_apcCell[cell];
    const ENetCard kind = m_aCell[cell].eKind;
    const bool listed = m_aCell[cell].bListed;
    const bool obtained = m_aCell[cell].bObtained;
    const CREGION whole(0, 0, kCellSize.x, kCellSize.y);
    ovra::IMemoryAllocator* a = pGetAllocator();
    CQuorSurface* picture = CQuorSurface::pNewFromAllocator(a);
    if (picture != nullptr && !picture->bCreateEmptyImage(kCellSize.x, kCellSize.y, a, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        picture->Clear();
        // Without a picture the cell is still processed: its state surfaces are cleared and left
        // blank, so no image of the previous page stays behind.
        picture = nullptr;
    }
    if (picture != nullptr) {
        // A cell beyond the list gets neither branch below, so this clear is what leaves it empty.
        picture->DrawFillClear(0);
        if (obtained) {
            LayoutHelper::CreateCardSurface(kind, 0, LayoutHelper::CARD_SIZE_SMALL, picture, a, 0);
        } else if (listed) {
            LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kUnknownCard), picture, whole,
                                                static_cast<DRAW_TYPE>(0), static_cast<DRAW_ACCESS_MODE>(1));
        }
    }
    for (CQuorSurface* state : m_apcState[cell]) {
        if (state == nullptr) {
            continue;
        }
        state->DrawFillClear(0);
        if (picture != nullptr) {
            state->DrawSurface(picture, whole, whole, 255, kShownColour, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(1),
                               static_cast<DRAW_TYPE>(0), 0);
        }
    }
    if (picture != nullptr) {
        picture->Clear();
    }
    newgame_parts::DrawText(m_apcName[cell], m_aCell[cell].pszName, TEXT_LOCATE_CENTER,
                            static_cast<EFontColor>(0));
    Show(m_apcName[cell], obtained ? 1 : 0);
    Show(m_apcPlate[cell], obtained ? 1 : 0);
    if (button == nullptr) {
        return;
    }
    CQuorSurface* const* states = m_apcState[cell];
    button->MakeButtonSurface(states, nullptr);
    // A listed kind not yet obtained stays visible, enabled and linked for the pad but cannot be
    // pressed, so the cursor can pass over it without opening the detail pane. A cell beyond the
    // list is disabled and hidden.
    button->SetPushable(obtained ? 1 : 0);
    button->SetEnable(listed ? 1 : 0);
    button->SetVisible(listed ? 1 : 0);
    button->DrawButton(0);
}

// The one place where page, list and obtained state become visible; called after each change of
// them. The cells' data must be built before drawing, pad entries and focus, which all read it.
void COnlineSceneCollectionView::UpdateUI()
{
    const int32_t last = collection_pages::nLastPage(m_nTotal);
    // Pages are shown from 1: the first page of 42 kinds reads " 1/ 3". With at most 808 kinds
    // there are 45 pages, so the text fits its buffer easily.
    std::snprintf(m_szPage, sizeof(m_szPage), "%2d/%2d", static_cast<int>(m_nPage + 1), static_cast<int>(last + 1));
    newgame_parts::DrawText(m_pcPageText, m_szPage, TEXT_LOCATE_CENTER, static_cast<EFontColor>(0));
    if (m_pcCount != nullptr) {
        char count[32];
        std::snprintf(count, sizeof(count), "%d/%d", static_cast<int>(nGetObtained()), static_cast<int>(m_nTotal));
        m_pcCount->set_right(count);
    }
    collection_pages::BuildPage(m_aeCard, m_nTotal, m_nPage, m_aCell);
    LayoutHelper::LoadParts(static_cast<EG1T>(kCellGroup), 1);
    for (int32_t c = 0; c < kCells; ++c) {
        DrawCell(c);
    }
    LayoutHelper::LoadParts(static_cast<EG1T>(kCellGroup), 0);
    for (int32_t t = 0; t < 8; ++t) {
        if (m_apcTurn[t] != nullptr) {
            const bool on = kTurnBack[t] ? m_nPage > 0 : m_nPage < last;
            m_apcTurn[t]->SetColour(on ? kShownColour : kDimColour);
        }
    }
    UpdatePadInfo();
    CQuorButton* focus = m_apcCell[m_nFocusCell];
    // With an empty collection cell 0 is not listed, and no focus is set.
    if (focus != nullptr && isListed(m_nFocusCell)) {
        g_WindowSystem.SetFocusView(focus, 0);
    }
}

void COnlineSceneCollectionView::UpdatePadInfo()
{
    // The entries of the previous page go first; its last cells may be unlisted now and must not
    // remain reachable.
    AllDeletePadNode();
    // Turns kNone into a null view, which is how a missing neighbour is passed on.
    const auto at = [this](int32_t c) -> CView* { return c >= 0 && c < kCells ? m_apcCell[c] : nullptr; };
    for (int32_t c = 0; c < kCells; ++c) {
        if (m_apcCell[c] == nullptr || !isListed(c)) {
            continue;
        }
        const SCollectionMove m = collection_pages::sMove(c, m_nPage, m_nTotal);
        AddPadInfo(m_apcCell[c], at(m.nUp), at(m.nDown), at(m.nLeft), at(m.nRight), m.bTop, m.bBottom, m.bLeftEdge,
                   m.bRightEdge, 0);
    }
}

// The delta may exceed the number of pages; nTurnedPage clamps it. A refused turn changes neither
// page nor focus and only plays its sound.
void COnlineSceneCollectionView::ChangePage(int32_t delta)
{
    const int32_t turned = collection_pages::nTurnedPage(m_nPage, delta, m_nTotal);
    if (turned < 0) {
        online_sound::PlaySe(kSeRefusedCollection);
        return;
    }
    m_nPage = turned;
    // Pad moves change the window system's focus without updating m_nFocusCell, so the focused
    // cell is looked up here, before UpdateUI sets the focus anew. If the focus is on something
    // else, the remembered cell is kept.
    if (CView* focus = g_WindowSystem.pGetFocusView(); focus != nullptr) {
        for (int32_t c = 0; c < kCells; ++c) {
            if (focus == m_apcCell[c]) {
                m_nFocusCell = c;
            }
        }
    }
    m_nFocusCell = collection_pages::nFocusAfterTurn(m_nFocusCell, m_nPage, m_nTotal);
    UpdateUI();
    online_sound::PlaySe(kSeTurnedCollection);
}

// Hands the pane the obtained cards of the whole list in display order, not just those of the
// page, together with the kind that was pressed. Control comes back once the pane is closed, and
// the page is then redrawn with the focus on the pressed cell.
void COnlineSceneCollectionView::ShowDetail(int32_t cell)
{
    const ENetCard pressed = m_aCell[cell].eKind;
    // Static because of its 808 entries, and therefore shared by all calls; only the first count
    // rows belong to the current one.
    static CSelData rows[kCardMax];
    uint32_t count = 0;
    const CNetUserCardGetElement* got = cGetNetUserCardGetElement();
    for (int32_t e = 0; e < m_nTotal && e < kCardMax; ++e) {
        const ENetCard kind = m_aeCard[e];
        if (static_cast<int32_t>(kind) < 0 || !got->isNetCardGet(kind)) {
            continue;
        }
        const CNetCard* card = cGetNetCardElement()->pcGetNetCard(kind);
        if (card != nullptr) {
            rows[count++] = CSelData(const_cast<CNetCard*>(card));
        }
    }
    if (m_pManager != nullptr) {
        m_pManager->SetVisibleBottom(0);
        m_pManager->SetVisibleTop(0);
    }
    CDetailsInfoNetUserCardCtrl::DoCommand(pGetAllocator(), nullptr, rows, count, this, pressed, 1, 0, kDetailCaption);
    if (m_pManager != nullptr) {
        m_pManager->SetVisibleTop(1);
    }
    m_nFocusCell = cell;
    UpdateUI();
}

void COnlineSceneCollectionView::EventHandle(SEventRecord& record)
{
    if (record.nType != SEventRecord::kTypePush || record.uiId == 0) {
        return;
    }
    // Ids 4096 to 4113 are the cells, so 4101 opens cell 5; other ids are ignored.
    if (record.uiId >= kCellIdBase && record.uiId < kCellIdBase + kCells) {
        ShowDetail(static_cast<int32_t>(record.uiId - kCellIdBase));
    }
}

void COnlineSceneCollectionView::AnswerRunScript()
{
    // The collection line presses the first obtained card of the page, as a player presses it; with the
    // pane closed, or any other line, the scene goes back to the home, which answers the rest.
    if (m_nAnswered != 0) {
        return;
    }
    // Set before the pane opens, so that a call arriving while ShowDetail is still waiting returns
    // at once.
    m_nAnswered = 1;
    // Only peeked at: a line meant for another scene must stay in the queue for the home to
    // answer.
    if (online_run_answers::ePeek() != ONLINE_RUN_ANSWER_COLLECTION) {
        EnterCancelButton();
        return;
    }
    online_run_answers::eTake();
    int32_t cell = 0;
    while (cell < kCells && !m_aCell[cell].bObtained) {
        ++cell;
    }
    if (cell == kCells) {
        online_layer_events::Notify(online_layer_events::EVENT_SCENE_TEXT, 0, 0, "collection: no obtained card");
        EnterCancelButton();
        return;
    }
    char line[160];
    std::snprintf(line, sizeof(line), "collection: card pane of kind %d", static_cast<int>(m_aCell[cell].eKind));
    online_layer_events::Notify(online_layer_events::EVENT_SCENE_TEXT, 0, 0, line);
    // ShowDetail does not return until the pane is closed, so the script can act inside it only
    // through a callback that is registered beforehand and removed right afterwards.
    CCallbackManager* callbacks = GetCallbackManager();
    m_PaneCallback.m_nHold = 0;
    m_PaneCallback.m_bDumped = false;
    // The pane's wait runs one input level deeper than the current one; Update compares against
    // this to ignore other waits.
    m_PaneCallback.m_nDepth = CInpEvent::s_nDepth + 1;
    if (callbacks != nullptr) {
        callbacks->AddCallback(&m_PaneCallback);
    }
    ShowDetail(cell);
    if (callbacks != nullptr) {
        callbacks->DeleteCallback(&m_PaneCallback);
    }
    online_layer_events::Notify(online_layer_events::EVENT_SCENE_TEXT, 0, 0, "collection: card pane closed");
    // Allows the next script line to be answered in this scene, be it another collection line or
    // one that leads back.
    m_nAnswered = 0;
}

// Eight updates pass before anything is done. If a dump line is next, the ninth takes it and
// starts the count again, so the pane closes on the eighteenth update; without one it closes on
// the ninth.
void COnlineSceneCollectionView::CPaneCallback::Update()
{
    // Both the pane's own frames and an outer wait's may come here: only the pane's wait answers.
    constexpr int32_t kHoldTurns = 8;
    if (CInpEvent::s_nDepth != m_nDepth) {
        return;
    }
    if (m_nHold < kHoldTurns) {
        ++m_nHold;
        return;
    }
    if (!m_bDumped && online_run_answers::ePeek() == ONLINE_RUN_ANSWER_DUMP) {
        online_run_answers::eTake();
        plat::Gx2DumpNextPresentAs(online_run_answers::pcLastName());
        m_bDumped = true;
        // The dump is taken from the next present, so the pane has to stay open for further frames
        // after the request.
        m_nHold = 0;
        return;
    }
    CInpEvent::s_bCancel = 1;
}

void COnlineSceneCollectionView::EnterCancelButton()
{
    COnlineBaseView::EnterCancelButton();
    if (m_pManager != nullptr) {
        m_pManager->BackHistory(1);
    }
}

int32_t COnlineSceneCollectionView::on_rd_up(EVENT_DATA* /*event*/)
{
    EnterCancelButton();
    return 0;
}

int32_t COnlineSceneCollectionView::on_l1_up(EVENT_DATA* /*event*/)
{
    ChangePage(-1);
    return 1;
}

int32_t COnlineSceneCollectionView::on_r1_up(EVENT_DATA* /*event*/)
{
    ChangePage(1);
    return 1;
}

// One more than the last page's number is further than any page lies from the first, so the clamp
// lands on page 0; already being there counts as refused. R2 does the same towards the end.
int32_t COnlineSceneCollectionView::on_l2_up(EVENT_DATA* /*event*/)
{
    ChangePage(-(collection_pages::nLastPage(m_nTotal) + 1));
    return 1;
}

int32_t COnlineSceneCollectionView::on_r2_up(EVENT_DATA* /*event*/)
{
    ChangePage(collection_pages::nLastPage(m_nTotal) + 1);
    return 1;
}

void COnlineSceneCollectionView::SetVisible(int32_t visible)
{
    for (int32_t c = 0; c < kCells; ++c) {
        Show(m_apcPlate[c], visible);
        Show(m_apcName[c], visible);
        if (m_apcCell[c] != nullptr) {
            // Showing the scene again must not bring back the buttons of cells beyond the list.
            m_apcCell[c]->SetVisible(visible != 0 && isListed(c) ? 1 : 0);
        }
    }
    for (CImageSprite* turn : m_apcTurn) {
        Show(turn, visible);
    }
    Show(m_pcPagePlate, visible);
    Show(m_pcPageText, visible);
    CView::SetVisible(visible);
}

// Passes null pointers on as well, so each f has to test its argument. A new sprite member belongs
// here, or it is left out of both manager calls below.
template <class F>
void COnlineSceneCollectionView::ForEachSprite(F&& f)
{
    for (int32_t c = 0; c < kCells; ++c) {
        f(static_cast<CQuorSprite*>(m_apcPlate[c]));
        f(static_cast<CQuorSprite*>(m_apcName[c]));
    }
    for (CImageSprite* turn : m_apcTurn) {
        f(static_cast<CQuorSprite*>(turn));
    }
    f(static_cast<CQuorSprite*>(m_pcPagePlate));
    f(static_cast<CQuorSprite*>(m_pcPageText));
}

bool COnlineSceneCollectionView::bAddToManager()
{
    ForEachSprite([](CQuorSprite* sprite) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    });
    return COnlineBaseView::bAddToManager();
}

bool COnlineSceneCollectionView::bRemoveFromManager()
{
    // The reverse of bAddToManager: the base leaves first, then the sprites. As there, the result
    // is the base's alone.
    const bool removed = COnlineBaseView::bRemoveFromManager();
    ForEachSprite([](CQuorSprite* sprite) {
        if (sprite != nullptr) {
            sprite->bRemoveFromManager();
        }
    });
    return removed;
}

void COnlineSceneCollectionView::Close()
{
    COnlineBaseView::Close();
    // The widgets go while this view still exists, since DestroyAll needs its allocator; Destroy
    // has to come after it.
    DestroyAll();
    Destroy();
}

void COnlineSceneCollectionView::DestroyAll()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    for (int32_t c = 0; c < kCells; ++c) {
        // The button goes before the state surfaces it was given to draw from.
        DropView(m_apcCell[c], a);
        newgame_parts::DropStateSurfaces(m_apcState[c]);
        Drop(m_apcName[c], a);
        Drop(m_apcPlate[c], a);
    }
    for (CImageSprite*& turn : m_apcTurn) {
        Drop(turn, a);
    }
    Drop(m_pcPageText, a);
    Drop(m_pcPagePlate, a);
    DropRow(m_pcCount, a);
    // The parent of the widgets above, so it is dropped after them.
    DropView(m_pcSceneView, a);
    // The pad entries refer to the cell buttons, so they must not outlive this call.
    AllDeletePadNode();
}

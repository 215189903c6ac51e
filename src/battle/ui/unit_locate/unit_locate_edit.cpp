// The deployment scene's editing: the place panels stacked in place order with their lines, the place
// focus with its enlarged button and pulsing cursor, which places take units, the navigation order,
// the unit list opened for a place, the pad handlers, the officer lists of both sides and the glide of
// the officer views.
#include <algorithm>

#include "battle/field/focusable_obj_list.h"
#include "battle/field/focusable_obj_node_pool.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/ui/btl_command_window_util.h"
#include "battle/ui/side_unit_list.h"
#include "battle/ui/unit_locate/locate_person_view.h"
#include "battle/ui/unit_locate/unit_formation_image_list.h"
#include "battle/ui/unit_locate/unit_locate_scene_manager.h"
#include "params/param_butai.h"
#include "platform/kernel/os_time.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/sprite_kinds.h"

namespace unit_locate_edit_cpp {

// Lets the player move units between places by editing nPlace in m_aPerson, from which the panels,
// lines and officer views are laid out again. UpdatePerson groups the officers by place and
// LayoutPanel stacks the groups. The pad handlers move the focus, open the list of units that
// could come to the focused place, and write that place into the selected ones. m_nMode,
// m_bAnimating and m_bListOpen decide which handlers act. After places change, UpdatePerson must
// run to show it, and UpdatePushablePlaceButton to work out again which buttons can be pushed.
constexpr int32_t kPanelFirst = 6006;
constexpr int32_t kPanelLast = 6014;
constexpr int32_t kFocusPanelFirst = 6015;
constexpr int32_t kFocusPanelLast = 6023;
constexpr int32_t kViewWidth = 210;
constexpr int32_t kRowHeight = 36;
constexpr int32_t kPanelWidth = 220;
constexpr int32_t kInset = 2;
constexpr CNPOINT kEnlarged{93, 83};
constexpr uint32_t kKeyGuideIdle = 7154;
constexpr uint32_t kKeyGuideList = 7157;
constexpr int32_t kBalloonUnit = 17;
constexpr uint32_t kListPriority = 20;
// Goes to the list constructor's timerBase parameter.
constexpr uint32_t kListFlags = 0x10000;
constexpr int32_t kListButtons = 5;
constexpr int32_t kListBelowPlace = 60;
constexpr int32_t kMapHalfWidth = 256;
// Cursor pictures of places that cannot take units now.
constexpr int32_t kOffCursor[5][2] = {{5976, 5978}, {5980, 5982}, {5993, 5995}, {5997, 5999}, {6001, 6003}};

void PlaySE(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(0)); }

// The officer lists: side 0 (the player's) lists the unit manager's side 1, any other its side 0.
CFocusableObjList* pcSideList(int32_t side)
{
    return g_pUnitManager != nullptr ? g_pUnitManager->pcGetListSides(side == 0 ? 1 : 0) : nullptr;
}

// The filter for the side_unit_list calls. Counting, row making and showing share it, so a row
// array sized by nGetPersonNum matches what MakePersonSelData puts in.
bool bIsUnit(const CUnitFormation* unit) { return unit != nullptr; }

void KeyGuide(uint32_t message)
{
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetKeyGuide(CreateMessage(CMsgArgs(message)));
    }
}

}  // namespace unit_locate_edit_cpp

using namespace unit_locate_edit_cpp;

// ======== panels ========

void CUnitLocateSceneManager::GroupPersons(int32_t lists[kPanelNum][kPersonMax], int32_t counts[kPanelNum]) const
{
    // Only the counts are reset here, so entries of a list at or beyond its count mean nothing.
    std::fill(counts, counts + kPanelNum, 0);
    for (int32_t k = 0; k < kPlaceNum; ++k) {
        // Every one of the kPlaceNum order entries must be a valid place and differ from the
        // others: it is used as an index, and a place named twice would get its officers twice.
        const int32_t p = m_anPlaceOrder[k];
        // Two passes put the movable officers ahead of the fixed ones, each group in m_aPerson
        // order. If officer 0 is fixed and 1 and 2 are movable at the same place, its list is 1,
        // 2, 0.
        for (const bool movable : {true, false}) {
            for (int32_t i = 0; i < m_nPersonCount; ++i) {
                if (m_aPerson[i].nPlace == p && m_aPerson[i].bMovable == movable && counts[p] < kPersonMax) {
                    lists[p][counts[p]++] = i;
                }
            }
        }
    }
    // Officers without a place go into the extra panel after the places, at index kPlaceNum,
    // without the split by movability.
    for (int32_t i = 0; i < m_nPersonCount; ++i) {
        if (m_aPerson[i].nPlace == kPlaceNotPlaced && counts[kPlaceNum] < kPersonMax) {
            lists[kPlaceNum][counts[kPlaceNum]++] = i;
        }
    }
}

void CUnitLocateSceneManager::LayoutPanel(int32_t panel, const int32_t* entries, int32_t n, int32_t& row,
                                          bool withLine)
{
    CImageSprite* sprite = m_apPanel[panel];
    CQuorSprite* line = panel < kPlaceNum ? m_apLine[panel] : nullptr;
    // An empty group takes no row, so the stack closes up over places without units. A group that
    // would run past kPersonMax rows is hidden whole, its views are not moved, and row stays as it
    // was for the next panel.
    if (n == 0 || row + n > kPersonMax) {
        if (sprite != nullptr) {
            sprite->SetVisible(0);
        }
        if (line != nullptr) {
            line->SetVisible(0);
        }
        return;
    }
    // With row 4 and three officers the panel covers rows 4 to 6, and row becomes 7 for the panel
    // that follows.
    const CREGION first = rgPanelRow(row);
    const CREGION last = rgPanelRow(row + n - 1);
    row += n;
    CNPOINT topLeft(first.x, first.y);
    CNPOINT bottomRight(last.x + last.width, last.y + last.height);
    // Place panels give up 2 at the top and bottom, which keeps the borders of neighbouring panels
    // apart. The panel of unplaced officers keeps its full height.
    if (withLine) {
        topLeft.y += kInset;
        bottomRight.y -= kInset;
    }
    const CNPOINT size(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
    if (sprite != nullptr) {
        if (CQuorSurface* surface = sprite->pGetOwnSurface()) {
            // The sprite keeps one surface while its panel's height changes with the number of
            // officers, so the old frame has to be wiped or parts of a taller one would remain.
            surface->DrawFillClear(0);
            // Reads m_nFocusedPlace, so the focus must be stored before the layout runs. The panel
            // of unplaced officers comes without a line and so is not drawn as focused.
            const bool focused = withLine && panel == m_nFocusedPlace;
            LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(focused ? kFocusPanelFirst : kPanelFirst),
                                           static_cast<ESurfaceParts>(focused ? kFocusPanelLast : kPanelLast), surface,
                                           CREGION(0, 0, size.x, size.y), 1, pAlloc(), static_cast<DRAW_TYPE>(2), 0);
        }
        sprite->SetArea(CREGION(topLeft, size));
        sprite->SetSrcRegion(CREGION(0, 0, size.x, size.y));
        sprite->SetVisible(1);
    }
    if (line != nullptr) {
        // Panel and button positions are relative to the dialog view, while the line is given its
        // ends with the view's absolute position added. It runs from the panel's right side at
        // half height to the middle of the place button. The button's normal region serves for an
        // enlarged button too, since that grows about the same centre.
        const CNPOINT origin = pcGetDialogView() != nullptr ? pcGetDialogView()->ptGetAreaPosAbs() : CNPOINT();
        const CREGION& button = m_argPlace[panel];
        const CNPOINT from(origin.x + topLeft.x + kPanelWidth, origin.y + topLeft.y + size.y / 2);
        const CNPOINT to(origin.x + button.x + kPlaceWidth / 2, origin.y + button.y + kPlaceHeight / 2);
        line->SetLine(from, to);
        line->SetVisible(m_bShowLines ? 1 : 0);
    }
    // Centres the block of views in the panel: a width of 220 leaves (220 - 210) / 2 = 5 on each
    // side. The inset cancels out vertically, as the top moves down by 2 and half the height
    // shrinks by 2, so views sit the same with or without it.
    const CNPOINT start(topLeft.x + (size.x - kViewWidth) / 2, topLeft.y + (size.y - kRowHeight * n) / 2);
    for (int32_t i = 0; i < n; ++i) {
        CLocatePersonView* view = m_apPersonView[entries[i]];
        if (view == nullptr) {
            continue;
        }
        const CNPOINT at(start.x, start.y + kRowHeight * i);
        if (m_bAnimateMoves) {
            // The scene counts as animating only if at least one view reports that it started, so
            // a layout in which none does leaves the pad unlocked.
            if (view->bStartAnim(at)) {
                StartAnim();
            }
        } else {
            view->SetAreaPos(at);
        }
    }
}

void CUnitLocateSceneManager::UpdatePerson()
{
    if (m_nMode != kModeLocate) {
        return;
    }
    int32_t lists[kPanelNum][kPersonMax] = {};
    int32_t counts[kPanelNum] = {};
    GroupPersons(lists, counts);
    // Shared by all the LayoutPanel calls, which advance it, so the panels stack in place order
    // and the unplaced officers come last.
    int32_t row = 0;
    for (int32_t k = 0; k < kPlaceNum; ++k) {
        const int32_t p = m_anPlaceOrder[k];
        LayoutPanel(p, lists[p], counts[p], row, true);
    }
    LayoutPanel(kPlaceNum, lists[kPlaceNum], counts[kPlaceNum], row, false);
}

// ======== focus ========

void CUnitLocateSceneManager::SetLocatePlaceFocus(int32_t place)
{
    // All focus flags are cleared before one is set, so at most one place has the focus. A place
    // that is out of range or has no button leaves none focused, and m_nFocusedPlace keeps its old
    // value.
    for (CQuorButton* button : m_apPlaceButton) {
        if (button != nullptr) {
            button->SetViewFlag(CView::kFlagFocus, false);
            button->DrawView();
        }
    }
    if (place < 0 || place >= kPlaceNum || m_apPlaceButton[place] == nullptr) {
        return;
    }
    CQuorButton* focused = m_apPlaceButton[place];
    focused->SetViewFlag(CView::kFlagFocus, true);
    focused->DrawView();
    CImageSprite* cursor = m_apScene[kCursorSprite];
    if (cursor == nullptr || m_nMode != kModeLocate) {
        UpdatePerson();
        return;
    }
    int32_t image = m_anCursorImage[place];
    // A button that cannot be pushed gets the second picture of its pair, so 5976 becomes 5978; a
    // picture not in the table stays. The push states must therefore be current before the focus
    // is set.
    if (!focused->isPushable()) {
        for (const auto& pair : kOffCursor) {
            if (image == pair[0]) {
                image = pair[1];
                break;
            }
        }
    }
    if (image >= 0) {
        cursor->SetImageID(static_cast<ESurfaceParts>(image));
    }
    // Stored before the UpdatePerson call at the end, which chooses the focused panel frame by it.
    m_nFocusedPlace = place;
    const CREGION& own = m_argPlace[place];
    // Half the extra size goes to either side, so the button grows about its centre: one that is
    // 20 wider starts 10 further left.
    const CREGION enlarged(own.x - (kEnlarged.x - kPlaceWidth) / 2, own.y - (kEnlarged.y - kPlaceHeight) / 2,
                           kEnlarged.x, kEnlarged.y);
    cursor->SetArea(enlarged);
    for (int32_t p = 0; p < kPlaceNum; ++p) {
        // A place whose cursor picture is -1 keeps the area it has, even when it is the focused
        // one.
        if (m_anCursorImage[p] == -1 || m_apPlaceButton[p] == nullptr) {
            continue;
        }
        m_apPlaceButton[p]->SetArea(p == place ? enlarged
                                               : CREGION(m_argPlace[p].x, m_argPlace[p].y, kPlaceWidth, kPlaceHeight));
    }
    UpdatePerson();
}

int32_t CUnitLocateSceneManager::GetCurrentFocusLocatePlaceID() const
{
    for (int32_t p = 0; p < kPlaceNum; ++p) {
        if (m_apPlaceButton[p] != nullptr && (m_apPlaceButton[p]->dwGetFlag() & CView::kFlagFocus) != 0) {
            return p;
        }
    }
    // With no focused button the answer is 0, so callers cannot tell that case from a focus on
    // place 0.
    return 0;
}

void CUnitLocateSceneManager::UpdatePushablePlaceButton()
{
    for (int32_t p = 0; p < kPlaceNum; ++p) {
        CQuorButton* button = m_apPlaceButton[p];
        if (button == nullptr) {
            continue;
        }
        // A place can be pushed only while some movable unit stands elsewhere or is unplaced,
        // because otherwise its list would be empty. The loop covers the whole array and not just
        // m_nPersonCount entries, hence the test for a null unit.
        bool elsewhere = false;
        for (const LOCATE_PERSON_INFO& info : m_aPerson) {
            elsewhere = elsewhere || (info.pUnit != nullptr && info.bMovable && info.nPlace != p);
        }
        button->SetPushable(elsewhere && m_abPushable[p] && m_nMode == kModeLocate ? 1 : 0);
        button->DrawView();
    }
}

int32_t CUnitLocateSceneManager::GetYOrderIndexFromLocatePlaceID(int32_t place) const
{
    for (int32_t i = 0; i < m_nPlaceOrderCount; ++i) {
        if (m_anPlaceOrder[i] == place) {
            return i;
        }
    }
    // A place that is not in the order counts as the first entry, so the stepping methods start
    // from there.
    return 0;
}

// Steps backwards through the place order as a ring and skips places whose m_abPushable is false.
// With the order 4, 1, 6 the step back from 4 wraps to 6, or goes on to 1 if 6 is barred, and ends
// at 4 itself if both are. It tests the scene's own table and not the button's present state, so a
// place can take the focus while its button cannot be pushed.
int32_t CUnitLocateSceneManager::GetPreLocatePlaceID(int32_t place) const
{
    const int32_t n = m_nPlaceOrderCount;
    if (n <= 0) {
        return place;
    }
    int32_t i = GetYOrderIndexFromLocatePlaceID(place);
    for (int32_t step = 0; step < n; ++step) {
        i = i - 1 < 0 ? n - 1 : i - 1;
        const int32_t p = m_anPlaceOrder[i];
        if (p == place || m_abPushable[p]) {
            return p;
        }
    }
    return place;
}

// The same ring walked forwards: with the order 4, 1, 6 the step from 6 wraps to 4. The loop stops
// after n steps, which ends the search even when the starting place is not in the order and no
// entry is allowed.
int32_t CUnitLocateSceneManager::GetNextLocatePlaceID(int32_t place) const
{
    const int32_t n = m_nPlaceOrderCount;
    if (n <= 0) {
        return place;
    }
    int32_t i = GetYOrderIndexFromLocatePlaceID(place);
    for (int32_t step = 0; step < n; ++step) {
        i = i + 1 >= n ? 0 : i + 1;
        const int32_t p = m_anPlaceOrder[i];
        if (p == place || m_abPushable[p]) {
            return p;
        }
    }
    return place;
}

// ======== the unit list ========

void CUnitLocateSceneManager::CreatePersonImageList()
{
    if (m_nMode != kModeLocate) {
        return;
    }
    m_nListRows = kPersonMax;
    static const int32_t kColumnsA[2] = {0, 15};
    static const int32_t kColumnsB[2] = {-1, -1};
    // The list is built once over m_aListRow and then reused; bOpenPersonImageList refills the
    // rows and sets the position, so the empty region here is only a start. The selection limit
    // equals the row limit, so all rows can be selected together.
    m_pImageList = pNewWidgetObject<CUnitFormationImageListCtrl>(
        pGetAllocator(), this, rGetParam().uiPriority + kListPriority, CREGION(0, 0, 0, 0),
        static_cast<uint32_t>(kPersonMax), 1u, m_aListRow, static_cast<uint32_t>(kPersonMax), kColumnsA, kColumnsB,
        kListButtons, static_cast<CField*>(this), pGetAllocator(), kListFlags);
    // The pointer stays null after a failed creation, which is why the other methods here test it
    // before use.
    if (m_pImageList == nullptr) {
        return;
    }
    m_pImageList->SetEnable(0);
    m_pImageList->SetVisible(0);
    m_pImageList->SetVisibleBase(0);
    m_pImageList->SetBalloonType(kBalloonUnit);
    m_pImageList->RefreshBtn();
    AddView(m_pImageList);
}

bool CUnitLocateSceneManager::bOpenPersonImageList(int32_t place)
{
    int32_t rows = 0;
    for (int32_t i = 0; i < m_nPersonCount; ++i) {
        // Units already at the place are left out, while those without a place are offered. With
        // nothing to offer the method returns before it touches m_nListRows or the list control.
        if (m_aPerson[i].bMovable && m_aPerson[i].nPlace != place) {
            m_aListRow[rows++] = CSelData(m_aPerson[i].pUnit, 1, 0);
        }
    }
    if (rows == 0) {
        return false;
    }
    // Limits the later selection loops to the rows filled just now; entries beyond it may still
    // hold units from an earlier opening.
    m_nListRows = rows;
    if (m_pImageList != nullptr && place >= 0 && place < kPlaceNum) {
        const CNPOINT origin = pcGetDialogView() != nullptr ? pcGetDialogView()->ptGetAreaPosAbs() : CNPOINT();
        const CNPOINT self = ptGetAreaPosAbs();
        const int32_t width = m_pImageList->rcGetArea().width;
        // Centres the list across the map and puts it 60 below the top of the place, in the dialog
        // view's coordinates.
        const CNPOINT at(kMapOrigin.x + kMapHalfWidth - width / 2,
                         m_argPlace[place].y + kListBelowPlace);
        // Converts from the dialog view's coordinates to this scene's own: with the view at 100,
        // the scene at 40 and a position of 300, the list goes to 360.
        m_pImageList->SetAreaPos(CNPOINT(origin.x - self.x + at.x, origin.y - self.y + at.y));
        m_pImageList->SetEnable(1);
        m_pImageList->SetVisible(1);
        m_pImageList->SetVisibleBase(1);
        m_pImageList->SetTotal(static_cast<uint32_t>(rows));
        m_pImageList->SetDisplayTopIndex(0, 1, 0);
        // The refresh follows the new total and top index, because the row data behind the buttons
        // was replaced above.
        m_pImageList->RefreshBtn();
        g_WindowSystem.SetFocusView(m_pImageList, 0);
    }
    return true;
}

void CUnitLocateSceneManager::SetAllViewColour(uint32_t colour)
{
    for (CLocatePersonView* view : m_apPersonView) {
        if (view != nullptr) {
            view->SetSpriteColor(colour);
        }
    }
}

void CUnitLocateSceneManager::ReflectImageListToPerson()
{
    // All views go back to plain first, so officers whose rows are no longer selected lose their
    // highlight. No place is changed here.
    SetAllViewColour(kPlainColour);
    if (m_pImageList == nullptr) {
        return;
    }
    for (int32_t r = 0; r < m_nListRows; ++r) {
        const CUnitFormation* unit = static_cast<const CUnitFormation*>(m_aListRow[r].pGetData());
        if (!m_pImageList->IsSelect(static_cast<uint32_t>(r)) || unit == nullptr) {
            continue;
        }
        for (int32_t i = 0; i < m_nPersonCount; ++i) {
            // Rows and officers are matched by bushou ID and not by index, because the rows skip
            // fixed units and those already at the place.
            if (m_aPerson[i].pUnit != nullptr && m_aPerson[i].pUnit->eGetBushouID() == unit->eGetBushouID() &&
                m_apPersonView[i] != nullptr) {
                m_apPersonView[i]->SetSpriteColor(kHighlightColour);
            }
        }
    }
}

void CUnitLocateSceneManager::DoPersonImageListSelection()
{
    // Uses the focus and not m_nListPlace. The two agree because MoveFocus refuses to act while
    // the list is open.
    const int32_t target = GetCurrentFocusLocatePlaceID();
    if (m_pImageList == nullptr) {
        UpdatePerson();
        return;
    }
    for (int32_t r = 0; r < m_nListRows; ++r) {
        const CUnitFormation* unit = static_cast<const CUnitFormation*>(m_aListRow[r].pGetData());
        if (!m_pImageList->IsSelect(static_cast<uint32_t>(r)) || unit == nullptr) {
            continue;
        }
        for (int32_t i = 0; i < m_nPersonCount; ++i) {
            if (m_aPerson[i].pUnit != nullptr && m_aPerson[i].pUnit->eGetBushouID() == unit->eGetBushouID()) {
                // Only the place number changes here; the views move when UpdatePerson lays them
                // out after the loop.
                m_aPerson[i].nPlace = target;
            }
        }
    }
    m_pImageList->RefreshBtn();
    UpdatePerson();
}

void CUnitLocateSceneManager::ClosePersonImageList()
{
    if (m_pImageList != nullptr) {
        m_pImageList->SetEnable(0);
        m_pImageList->SetVisible(0);
        m_pImageList->SetVisibleBase(0);
        // Gives the focus back to the scene, which bOpenPersonImageList had passed to the list.
        // m_bListOpen is not cleared here, so the callers have to do it.
        g_WindowSystem.SetFocusView(this, 0);
    }
    SetAllViewColour(kPlainColour);
}

// Run after the selection has been applied, since the push states are worked out from the units'
// new places.
void CUnitLocateSceneManager::AfterListClosed()
{
    m_bListOpen = false;
    KeyGuide(kKeyGuideIdle);
    m_bCursorPulse = true;
    UpdatePushablePlaceButton();
}

// ======== officer lists ========

int32_t CUnitLocateSceneManager::nGetPersonNum(int32_t side) const
{
    return side_unit_list::nCount(pcSideList(side), bIsUnit);
}

void CUnitLocateSceneManager::MakePersonSelData(CSelData* rows, int32_t count, int32_t side) const
{
    side_unit_list::MakeRows(pcSideList(side), bIsUnit, rows, count);
}

void CUnitLocateSceneManager::ShowPerson(int32_t side)
{
    side_unit_list::Show(pcSideList(side), bIsUnit, rGetParam().uiPriority, pAlloc(), g_pUnitManager != nullptr);
}

// ======== the glide ========

void CUnitLocateSceneManager::StartAnim()
{
    // While this is set, moving the focus, confirming and opening the list are refused. One layout
    // may call this once for each view that starts, and the repeats change nothing.
    m_bAnimating = true;
    if (m_pImageList != nullptr) {
        m_pImageList->SetEnable(0);
    }
}

void CUnitLocateSceneManager::EndAnim()
{
    m_bAnimating = false;
    if (m_pImageList != nullptr) {
        m_pImageList->SetEnable(1);
    }
}

void CUnitLocateSceneManager::Update(float seconds)
{
    if (m_bAnimating) {
        bool moving = false;
        for (int32_t i = 0; i < m_nPersonCount; ++i) {
            // One moving view is enough to keep the glide going. The test comes before
            // CView::Update, so a view that comes to rest during that call ends the glide at the
            // next update.
            moving = moving || (m_apPersonView[i] != nullptr && m_apPersonView[i]->isMoving());
        }
        if (moving) {
            UpdateLocatePlaceFocusColor();
            CView::Update(seconds);
            return;
        }
        EndAnim();
    }
    UpdateLocatePlaceFocusColor();
    CView::Update(seconds);
}

// A grey pulse with a period of 1000 ms, rising for the first half and falling for the second. At
// 0 ms the grey is 51 and the alpha 32, at 250 ms 64 and 48, and at 500 ms the peak of 77 and 64.
// Both branches meet there, and 999 ms gives 52 and 33, so the wrap to 0 shows no jump.
uint32_t CUnitLocateSceneManager::dwCursorPulseColour(uint32_t ms)
{
    const int32_t f = static_cast<int32_t>(ms % 1000u);
    int32_t c = 0;
    int32_t a = 0;
    if (f < 500) {
        c = f * 26 / 500 + 51;
        a = f * 32 / 500 + 32;
    } else {
        c = 77 - (f * 26 - 13000) / 500;
        a = 64 - (f * 32 - 16000) / 500;
    }
    return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(c) << 16 | static_cast<uint32_t>(c) << 8 |
           static_cast<uint32_t>(c);
}

void CUnitLocateSceneManager::UpdateLocatePlaceFocusColor()
{
    CImageSprite* cursor = m_apScene[kCursorSprite];
    if (m_nMode != kModeLocate || cursor == nullptr) {
        return;
    }
    // The phase comes from the system clock, so the pulse does not depend on the update rate and
    // does not restart when the focus moves.
    const uint32_t ms = static_cast<uint32_t>(OSTicksToMilliseconds(OSGetTime()));
    cursor->SetColour(m_bCursorPulse ? dwCursorPulseColour(ms) : kPlainColour);
}

// ======== pad ========

void CUnitLocateSceneManager::MoveFocus(bool forward)
{
    // The focus stays put while the list is open, because the selection is applied to whichever
    // place has the focus at that moment.
    if (m_nMode == kModeLocate && !m_bAnimating && !m_bListOpen) {
        PlaySE(6);
        const int32_t current = GetCurrentFocusLocatePlaceID();
        SetLocatePlaceFocus(forward ? GetNextLocatePlaceID(current) : GetPreLocatePlaceID(current));
    }
}

// The places form a single ring, so this handler and on_ll_rdown both step back, and on_ld_rdown
// and on_lr_rdown both step forward. The base handler runs even when the move is refused.
int32_t CUnitLocateSceneManager::on_lu_rdown(EVENT_DATA* event)
{
    MoveFocus(false);
    return CDialog::on_lu_rdown(event);
}

int32_t CUnitLocateSceneManager::on_ll_rdown(EVENT_DATA* event)
{
    MoveFocus(false);
    return CDialog::on_ll_rdown(event);
}

int32_t CUnitLocateSceneManager::on_ld_rdown(EVENT_DATA* event)
{
    MoveFocus(true);
    return CDialog::on_ld_rdown(event);
}

int32_t CUnitLocateSceneManager::on_lr_rdown(EVENT_DATA* event)
{
    MoveFocus(true);
    return CDialog::on_lr_rdown(event);
}

int32_t CUnitLocateSceneManager::on_ru_up(EVENT_DATA* /*event*/)
{
    if (m_nMode != kModeLocate || m_bAnimating) {
        return 0;
    }
    if (m_bListOpen) {
        // The selection is applied while the list is still open, then the list is closed, and the
        // push states are worked out last from the new places.
        DoPersonImageListSelection();
        ClosePersonImageList();
        PlaySE(1);
        AfterListClosed();
        return 0;
    }
    EnterDecideButton();
    PlaySE(1);
    return 0;
}

int32_t CUnitLocateSceneManager::on_rd_up(EVENT_DATA* event)
{
    // Tested before the glide, so cancelling the preview is not held up by m_bAnimating.
    if (m_nMode == kModePreview) {
        EnterCancelButton();
        return CQuorDialog::on_rd_up(event);
    }
    if (m_bAnimating) {
        return 0;
    }
    // With the list open, cancelling closes only the list: no place is changed, and the event is
    // not passed to the base class.
    if (m_bListOpen) {
        m_bListOpen = false;
        PlaySE(3);
        KeyGuide(kKeyGuideIdle);
        ClosePersonImageList();
        m_bCursorPulse = true;
        UpdatePushablePlaceButton();
        return 0;
    }
    EnterCancelButton();
    return CQuorDialog::on_rd_up(event);
}

int32_t CUnitLocateSceneManager::on_rl_up(EVENT_DATA* /*event*/)
{
    if (m_nMode != kModeLocate || m_bAnimating || m_bListOpen) {
        return 0;
    }
    PlaySE(1);
    if (g_pBtlSceneManager != nullptr) {
        g_pBtlSceneManager->AutoRelocateUnitFormation(m_Param, 1, 0);
    }
    // SetBtlParam gets a copy, so its argument stays separate from the m_Param member whatever it
    // does with that member.
    CBtlSceneManager::SInitParam copy = m_Param;
    SetBtlParam(copy);
    // Runs over all the views and not just m_nPersonCount, so views beyond the count are given
    // null and do not keep an officer from before.
    for (int32_t i = 0; i < kPersonMax; ++i) {
        if (m_apPersonView[i] != nullptr) {
            m_apPersonView[i]->SetData(i < m_nPersonCount ? m_aPerson[i].pUnit : nullptr);
        }
    }
    UpdatePerson();
    UpdateAll();
    // Must precede the focus call, which picks the cursor picture by whether the button can be
    // pushed.
    UpdatePushablePlaceButton();
    SetLocatePlaceFocus(GetCurrentFocusLocatePlaceID());
    return 0;
}

int32_t CUnitLocateSceneManager::on_rr_up(EVENT_DATA* /*event*/)
{
    if (m_nMode != kModeLocate || m_bAnimating) {
        return 0;
    }
    // While the list is open this press only refreshes the highlights, so the officers whose rows
    // are selected can be seen before anything is moved.
    if (m_bListOpen) {
        ReflectImageListToPerson();
        return 0;
    }
    const int32_t place = GetCurrentFocusLocatePlaceID();
    const int32_t before = m_nListPlace;
    // Set before the list opens, because opening refreshes the buttons and their name colour
    // depends on the place the list is for. If there is nothing to list, the former place is put
    // back.
    m_nListPlace = place;
    if (!bOpenPersonImageList(place)) {
        PlaySE(5);
        m_nListPlace = before;
        return 0;
    }
    m_bListOpen = true;
    PlaySE(1);
    KeyGuide(kKeyGuideList);
    // The cursor holds its plain colour while the list is open; both ways of closing the list turn
    // the pulse on again.
    m_bCursorPulse = false;
    return 0;
}

int32_t CUnitLocateSceneManager::on_st_up(EVENT_DATA* /*event*/)
{
    if (m_nMode != kModeLocate) {
        return 0;
    }
    if (!m_bListOpen) {
        m_bShowLines = !m_bShowLines;
        // The new setting shows only through a fresh layout, since LayoutPanel is what applies
        // m_bShowLines to the lines.
        UpdatePerson();
        PlaySE(2);
        return 0;
    }
    if (CBalloonInfo* balloon = pGetBalloonInfo()) {
        balloon->SetVisible((balloon->dwGetFlag() & CView::kFlagVisible) != 0 ? 0 : 1);
    }
    if (m_pImageList != nullptr) {
        // The list's own setting is switched along with the shared balloon's visibility, each from
        // its own present state.
        m_pImageList->SetBtnBalloonVisible(m_pImageList->nGetBtnBalloonVisible() != 0 ? 0 : 1);
    }
    PlaySE(2);
    return 0;
}

int32_t CUnitLocateSceneManager::on_se_up(EVENT_DATA* /*event*/)
{
    if (m_nMode != kModeLocate || m_bListOpen) {
        return 0;
    }
    PlaySE(1);
    EnterHelpButton();
    if (m_pImageList != nullptr) {
        m_pImageList->SetVisible(0);
    }
    return 0;
}

int32_t CUnitLocateSceneManager::on_l1_up(EVENT_DATA* /*event*/)
{
    if (m_nMode == kModeLocate && !m_bListOpen) {
        PlaySE(1);
        ShowPerson(0);
    }
    return 0;
}

int32_t CUnitLocateSceneManager::on_r1_up(EVENT_DATA* /*event*/)
{
    if (m_nMode == kModeLocate && !m_bListOpen) {
        PlaySE(1);
        ShowPerson(1);
    }
    return 0;
}

// Selects and moves in one press, with no separate confirmation. The last three calls keep the
// order used in on_ru_up, since the selection must be applied before the push states are worked
// out.
int32_t CUnitLocateSceneManager::on_r3_up(EVENT_DATA* /*event*/)
{
    if (m_nMode != kModeLocate || m_bAnimating || !m_bListOpen || m_pImageList == nullptr) {
        return 0;
    }
    if (m_pImageList->bAllSelect()) {
        PlaySE(1);
    } else {
        m_pImageList->SwitchAllSelect();
    }
    DoPersonImageListSelection();
    ClosePersonImageList();
    AfterListClosed();
    return 0;
}

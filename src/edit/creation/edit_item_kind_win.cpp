// The kind picker: its darkened modal window with the 22 kind plates, the tick, the grid's pad wraps and
// focus frame, decide and cancel, and the modal run that gives the cursor, focus and narration bar back.
#include "edit/creation/edit_item_kind_win.h"

#include "core/lowlib/func_min_max.h"
#include "edit/creation/edit_view_parts.h"
#include "startup/newgame/newgame_view_parts.h"
#include "text/str_enum_text.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/modal_state.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/panes/pane_parts.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace edit_item_kind_win {

using W = CEditItemKindWin;
using SLayout = CParamView2::SLayoutParam;

constexpr int32_t kFrameGroup = 69;
constexpr int32_t kFrameFirst = 676;
constexpr int32_t kFrameLast = 684;
constexpr int32_t kPlateGroup = 289;
constexpr int32_t kTickPart = 5176;
constexpr int32_t kPlateKind = 38;
constexpr auto kPlateColour = static_cast<EFontColor>(10);
constexpr uint32_t kPointerFocusFlag = 0x20000;
// "種類"
constexpr const char* kCaption = "\x8e\xed\x97\xde";
constexpr SLayout kCaptionLayout = {10, 540, TEXT_LOCATE_CENTER, 0, 0, 0, 0};
constexpr int32_t kCaptionHeight = 40;
constexpr int32_t kPlateX = 20;
constexpr int32_t kPlateY = 60;
constexpr int32_t kPlateW = 96;
constexpr int32_t kPlateH = 48;
constexpr int32_t kPitchX = 106;
constexpr int32_t kPitchY = 62;
constexpr int32_t kTickSize = 20;
// Rounds up so that a short last row counts: 22 plates in, say, 5 columns give 26 / 5 = 5 rows,
// the last with 2 plates.
constexpr int32_t kRows = (W::kKindNum + W::kColumns - 1) / W::kColumns;

int32_t nRowOf(int32_t i) { return i / W::kColumns; }
// The last plate of row r (the last row is short).
int32_t nRowEnd(int32_t r) { return FuncMin(r * W::kColumns + W::kColumns - 1, W::kKindNum - 1); }

// Returns null when no sprite screen is active, so both callers test the result.
CQuorScreenEffect* pcScreenEffect()
{
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    return screen != nullptr ? screen->pGetScreenEffect() : nullptr;
}

}  // namespace edit_item_kind_win

// Close does nothing for a window that is not open, so the removal is called as well to release
// the caption, plates and tick. Both can run again after an earlier close.
CEditItemKindWin::~CEditItemKindWin()
{
    CEditItemKindWin::Close();
    CEditItemKindWin::bRemoveFromManager();
}

// Gives the neighbour of a plate for the pad, wrapping at the edges and staying within the plates.
// With 22 plates in 5 columns, up from 3 skips the missing 23 and gives 18, down from 18 returns
// to 3, and right from 21, the end of the short row, gives 20.
int32_t CEditItemKindWin::nMove(int32_t i, E_MOVE move)
{
    using namespace edit_item_kind_win;
    const int32_t row = nRowOf(i);
    const int32_t column = i % kColumns;
    switch (move) {
    case MOVE_UP:
        if (row > 0) {
            return i - kColumns;
        }
        // The same column of the last row, or of the row above it where the last row is short.
        for (int32_t r = kRows - 1; r >= 0; --r) {
            if (r * kColumns + column < kKindNum) {
                return r * kColumns + column;
            }
        }
        return i;
    case MOVE_DOWN:
        // Where nothing lies below, the column number itself is the index of the top plate in that
        // column.
        return i + kColumns < kKindNum ? i + kColumns : column;
    case MOVE_LEFT:
        return column > 0 ? i - 1 : nRowEnd(row);
    case MOVE_RIGHT:
        return i < nRowEnd(row) ? i + 1 : row * kColumns;
    }
    return i;
}

// Has to use the same edge conditions as nMove, because Open passes both results together: the
// neighbour and whether reaching it is a wrap. A change to one needs the same change in the other.
bool CEditItemKindWin::isWrap(int32_t i, E_MOVE move)
{
    using namespace edit_item_kind_win;
    switch (move) {
    case MOVE_UP:
        return nRowOf(i) == 0;
    case MOVE_DOWN:
        return i + kColumns >= kKindNum;
    case MOVE_LEFT:
        return i % kColumns == 0;
    case MOVE_RIGHT:
        return i == nRowEnd(nRowOf(i));
    }
    return false;
}

// Has to run before Open, which takes the ids, priority, allocator and window place from what is
// stored here.
void CEditItemKindWin::Initialize(SEditItemKindWinParam& param)
{
    m_Param = param;
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    m_rgWindow = CREGION((screen.x - kWidth) / 2, (screen.y - kHeight) / 2, kWidth, kHeight);
}

void CEditItemKindWin::CreateBase()
{
    using namespace edit_item_kind_win;
    ovra::IMemoryAllocator* allocator = pWidgetAllocator(m_Param.pAllocator);
    CWindow::Create(m_Param.uiIdBase, m_Param.uiPriority, m_rgWindow, nullptr, allocator);
    m_pcBackground = edit_view_parts::pcCreateFrameBase(*this, kFrameGroup, kFrameFirst, kFrameLast,
                                                        CREGION(0, 0, m_rgWindow.width, m_rgWindow.height), allocator);
    SetVisible(1);
    // The former modal view is kept so that Close can hand it to CloseModalWindow.
    m_pcPrevModal = g_WindowSystem.SetModalView(this);
    SetViewFlag(kPointerFocusFlag, true);
}

// Builds the window in an order that matters: the part group is loaded before the plates and tick,
// all plates exist before they are linked, and the focus is set once the focus list is complete.
// The darkening comes last.
void CEditItemKindWin::Open()
{
    using namespace edit_item_kind_win;
    ovra::IMemoryAllocator* allocator = pWidgetAllocator(m_Param.pAllocator);
    CreateBase();
    m_pcCaption = newgame_parts::pMakeRow(this, allocator, m_Param.uiIdBase + 1, m_Param.uiPriority + 1,
                                          CREGION(0, 8, kWidth, kCaptionHeight), kCaptionLayout, kCaption);
    LoadDialogParts(kPlateGroup, 1);
    // Remembers the load so that bRemoveFromManager releases the group once, even when it runs
    // again from the destructor.
    m_nPlateGroupLoaded = 1;
    for (int32_t k = 0; k < kKindNum; ++k) {
        auto* plate = pNewWidgetObject<CMarkerView>(allocator);
        // A plate that cannot be made leaves a null entry at its index. The other plates keep
        // their kind numbers, and the later loops skip the gap.
        if (plate == nullptr) {
            continue;
        }
        // With 5 columns, plate 7 falls in column 2 of row 1 and stands at 20 + 212 = 232 and 60 +
        // 62 = 122.
        const CREGION region(kPlateX + kPitchX * (k % kColumns), kPlateY + kPitchY * (k / kColumns), kPlateW, kPlateH);
        plate->Create(m_Param.uiIdBase + 2 + static_cast<uint32_t>(k), m_Param.uiPriority + 2, region,
                      static_cast<EG1T>(kPlateKind), this, allocator);
        plate->SetFontColor(kPlateColour);
        plate->SetString(str::strGetItemKind(static_cast<EItemKind>(k)));
        AddView(plate);
        m_apcPlate[k] = plate;
    }
    // The tick on the plate of the kind the picker opened with; a kind outside the plates shows none.
    const int32_t kind = m_Param.nKind;
    if (kind >= 0 && kind < kKindNum && m_apcPlate[kind] != nullptr) {
        const CREGION plate = m_apcPlate[kind]->rcGetArea();
        m_pcTick = pane_parts::pcPartSprite(allocator, this, CNPOINT(plate.x + 2, plate.y + 2), m_Param.uiPriority + 3,
                                            kTickPart, kPlateGroup);
    }
    CWindow::Open();
    // A separate loop, because a plate's neighbours can have higher numbers than its own and would
    // still be null in the loop that makes them.
    for (int32_t k = 0; k < kKindNum; ++k) {
        if (m_apcPlate[k] == nullptr) {
            continue;
        }
        const auto to = [this, k](E_MOVE move) { return m_apcPlate[nMove(k, move)]; };
        AddPadInfo(m_apcPlate[k], to(MOVE_UP), to(MOVE_DOWN), to(MOVE_LEFT), to(MOVE_RIGHT), isWrap(k, MOVE_UP) ? 1 : 0,
                   isWrap(k, MOVE_DOWN) ? 1 : 0, isWrap(k, MOVE_LEFT) ? 1 : 0, isWrap(k, MOVE_RIGHT) ? 1 : 0, 0);
        const CREGION r = m_apcPlate[k]->rcGetArea();
        // Within the window, where the focus frame stands.
        m_aFocus[k] = LayoutHelper::SLayout{r.x - 3, r.y - 4, r.width + 6, r.height + 8};
        AddFocusList(m_apcPlate[k], &m_aFocus[k]);
    }
    InitializeFocus(this, nullptr, 1);
    // The focus starts on the kind the picker was opened with, or on plate 0 when that kind has no
    // place in the grid.
    CView* first = kind >= 0 && kind < kKindNum ? m_apcPlate[kind] : m_apcPlate[0];
    if (first != nullptr) {
        g_WindowSystem.SetFocusView(first, 0);
    }
    UpdateFocus(1);
    if (CQuorScreenEffect* effect = pcScreenEffect()) {
        // The effect runs one priority below the window's own. Its success is recorded so that
        // Close ends just an effect that was really begun.
        m_nDarkened = effect->bBeginEffect(m_Param.uiPriority - 1, kDarkLevel, static_cast<EFFECT_TYPE>(0), 1, kDarkMs, 0)
                          ? 1
                          : 0;
    }
}

// A window that is not open returns at once, so a second call, as from the destructor, does no
// harm to the modal state. The darkened flag is cleared even when the screen effect can no longer
// be reached.
void CEditItemKindWin::Close()
{
    using namespace edit_item_kind_win;
    if (!isOpen()) {
        return;
    }
    if (m_nDarkened != 0) {
        if (CQuorScreenEffect* effect = pcScreenEffect()) {
            effect->bEndEffect(kDarkMs, 0, 0);
        }
        m_nDarkened = 0;
    }
    CloseModalWindow(*this, m_pcPrevModal);
    ReleaseFocus();
    edit_view_parts::DropFrameBase(*this, m_pcBackground);
}

// The state is saved before Open changes the focus and modal view, and restored after Close has
// undone the window. The input result is discarded and the return value is 1 for decide and cancel
// alike; the choice itself is in m_Param.nKind.
int32_t CEditItemKindWin::DoModal()
{
    CModalState state;
    state.Save();
    Open();
    static_cast<void>(g_InpEvent.dwInpEvent(1));
    Close();
    state.Restore();
    return 1;
}

// Leaves m_Param.nKind as it was, so after a cancel it still holds the kind passed in.
void CEditItemKindWin::Cancel()
{
    edit_view_parts::PlaySe(3);
    CInpEvent::s_bCancel = 1;
}

int32_t CEditItemKindWin::on_rr_up(EVENT_DATA* /*event*/)
{
    edit_view_parts::PlaySe(4);
    CInpEvent::s_dwValue = 0;
    const CView* focus = g_WindowSystem.pGetFocusView();
    for (int32_t k = 0; k < kKindNum; ++k) {
        // The null test matters because a plate that could not be made is null too and would
        // otherwise match a missing focus. If no plate has the focus, the kind stays unchanged.
        if (focus != nullptr && focus == m_apcPlate[k]) {
            m_Param.nKind = k;
        }
    }
    return 1;
}

int32_t CEditItemKindWin::on_rd_up(EVENT_DATA* /*event*/)
{
    Cancel();
    return 1;
}

// Handles the right button alone; other events are not passed on to the base class.
void CEditItemKindWin::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypeRightUp) {
        Cancel();
    }
}

void CEditItemKindWin::SetVisible(int32_t visible) { CView::SetVisible(visible); }

bool CEditItemKindWin::bAddToManager()
{
    // The caption is added just when it is not yet a child, so repeated calls do not add it twice.
    if (m_pcCaption != nullptr && !isChildView(*this, m_pcCaption)) {
        AddView(m_pcCaption);
    }
    edit_view_parts::AddChildViews(*this, m_apcPlate);
    if (m_pcTick != nullptr) {
        m_pcTick->bAddToManager();
    }
    return CDialog::bAddToManager();
}

// Releases the caption, plates and tick as well as taking the window out, so another showing has
// to go through Open to build them again.
bool CEditItemKindWin::bRemoveFromManager()
{
    ovra::IMemoryAllocator* allocator = pWidgetAllocator(m_Param.pAllocator);
    newgame_parts::DropRow(m_pcCaption, allocator);
    edit_view_parts::DropViews(m_apcPlate, allocator);
    if (m_nPlateGroupLoaded != 0) {
        LoadDialogParts(edit_item_kind_win::kPlateGroup, 0);
        m_nPlateGroupLoaded = 0;
    }
    newgame_parts::Drop(m_pcTick, allocator);
    return CDialog::bRemoveFromManager();
}

// The image list's ring: its index arithmetic, the clamp that keeps it from wrapping, the layout
// pass, the scroll animation with its snap and tick, the scroll bar, the rows, creation and
// destruction.
#include "ui/lists/image_list_base.h"

#include <cstdlib>
#include <iterator>

#include "sound/sound_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_btn.h"
#include "ui/lists/image_list_ring.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/scroller.h"
#include "ui/widgets/widget_alloc.h"

namespace image_list_base_cpp {

// The UI-part groups every image list holds for its life.
constexpr int32_t kGroups[] = {65, 53, 22, 23, 24, 25, 26, 38, 42, 52, 78, 295};
// The background's nine parts and the scroll bar's height above the list's bottom.
constexpr int32_t kBackFirst = 640;
constexpr int32_t kBackLast = 648;
// The second constructor adds the same 24 to the list's height. The bar's top edge, height minus
// 24, therefore falls at margin.y + buttonSize.y, directly below the buttons. Change both
// together.
constexpr int32_t kScrollBarRise = 24;
// Taken from the rise of 24, a height of 16 leaves 8 units free between the bar and the list's
// bottom edge.
constexpr int32_t kScrollBarHeight = 16;
// The buttons stand in for the list in focus and navigation.
constexpr uint32_t kButtonViewFlag = 0x40;

// Saturates instead of wrapping. Callers do their position sums in 64 bits and narrow them here,
// so 3000000000 becomes 2147483647 and not a negative position on the other side of the list.
int32_t nClampToInt(int64_t value)
{
    return value > INT32_MAX ? INT32_MAX : (value < INT32_MIN ? INT32_MIN : static_cast<int32_t>(value));
}

}  // namespace image_list_base_cpp

// Capacity is raised to at least count, so the rows passed in always fit. The list keeps the
// caller's array by pointer and neither Destroy nor the destructor frees it, so the array has to
// outlive its use here.
CImageListBase::CImageListBase(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity,
                               CSelData* rows, uint32_t selectMax, CNPOINT buttonSize, CField* parent,
                               ovra::IMemoryAllocator* allocator, uint32_t timerBase)
    : CView(0, priority, area, parent, allocator),
      m_uiBasePriority(priority),
      m_uiCount(count),
      m_uiCapacity(capacity < count ? count : capacity),
      m_ptButtonSize(buttonSize),
      m_pcRows(rows),
      m_uiSelectMax(selectMax),
      m_uiTimerBase(timerBase),
      m_pcListAllocator(allocator)
{
    // Without an array both numbers drop to zero, whatever the caller passed, so later loops and
    // AddData never index a null pointer.
    if (m_pcRows == nullptr) {
        m_uiCount = 0;
        m_uiCapacity = 0;
    }
    LoadGroups();
}

// Derives the area from the number of visible buttons, then delegates. With 3 buttons 100 wide, a
// gap of 10 and a margin of 20, the width is 300 + 20 + 40 = 360. There is one gap fewer than
// there are buttons.
CImageListBase::CImageListBase(uint32_t priority, CNPOINT position, int32_t visible, uint32_t count,
                               uint32_t capacity, CSelData* rows, uint32_t selectMax, CNPOINT buttonSize,
                               CField* parent, ovra::IMemoryAllocator* allocator, CNPOINT margin, int32_t gap,
                               uint32_t timerBase)
    : CImageListBase(priority,
                     CREGION(position.x, position.y,
                             buttonSize.x * visible + (visible - 1) * gap + 2 * margin.x,
                             margin.y + buttonSize.y + 24),
                     count, capacity, rows, selectMax, buttonSize, parent, allocator, timerBase)
{
    // Margin and gap are stored only after the delegated constructor has finished, so nothing it
    // runs can rely on them.
    m_ptMargin = margin;
    m_nGap = gap;
}

CImageListBase::~CImageListBase()
{
    // The qualified name states which Destroy runs: parts of a derived class are already gone at
    // this point, so its override could not be reached.
    CImageListBase::Destroy();
    // Only the groups this list's constructor took are given back.
    CPartsMgr* parts = pGetPartsMgr();
    for (uint32_t i = 0; i < std::size(image_list_base_cpp::kGroups) && parts != nullptr; ++i) {
        if ((m_uiGroupsHeld & (1u << i)) != 0) {
            parts->UnLoad(static_cast<EG1T>(image_list_base_cpp::kGroups[i]), -1, nullptr);
        }
    }
    m_uiGroupsHeld = 0;
}

// Bit i of m_uiGroupsHeld records that kGroups[i] was loaded, which lets the destructor skip
// groups whose load failed. The mask has to keep a bit for every entry of kGroups. With no parts
// manager the loop does not run and no bit is set.
void CImageListBase::LoadGroups()
{
    CPartsMgr* parts = pGetPartsMgr();
    for (uint32_t i = 0; i < std::size(image_list_base_cpp::kGroups) && parts != nullptr; ++i) {
        if (parts->Load(static_cast<EG1T>(image_list_base_cpp::kGroups[i]), -1, nullptr)) {
            m_uiGroupsHeld |= 1u << i;
        }
    }
    m_nFocusPending = 0;
    m_uiFocusImage = 0;
    m_pcFocusedButton = nullptr;
}

// ---- ring arithmetic ----

int32_t CImageListBase::nGetRingSlots() const
{
    if (bAnimeRangeSolid()) {
        return m_nButtons;
    }
    // A list with fewer rows than a page uses a shorter ring. With 9 buttons, a page of 7 and 5
    // rows, 5 + 9 - 7 gives 7 slots; from 7 rows upwards the ring keeps all 9.
    const int64_t shrunk = int64_t{m_uiCount} + m_nButtons - m_nPage;
    return shrunk < m_nButtons ? image_list_base_cpp::nClampToInt(shrunk) : m_nButtons;
}

int32_t CImageListBase::nGetRingLength() const { return image_list_ring::nRingLength(m_nStep, nGetRingSlots()); }

// The scroll position at which row 0 stands in the base slot: the slot's left edge plus half a
// step. Every conversion between rows and positions starts from this value.
int32_t CImageListBase::nGetBasePosition() const
{
    return image_list_base_cpp::nClampToInt(int64_t{m_nStep} * m_nBaseSlot + image_list_ring::nHalf(m_nStep));
}

// Positions fall as the list advances: at the base position the result is row 0, one step lower it
// is row 1. The added half step rounds to the nearest row, so the answer changes midway between
// two rows. A step of zero or less returns 0 and avoids the division.
int32_t CImageListBase::nGetImgIndexOfBasePosition(int32_t position) const
{
    if (m_nStep <= 0) {
        return 0;
    }
    const int32_t x = image_list_base_cpp::nClampToInt(int64_t{nGetBasePosition()} - position +
                                                       image_list_ring::nHalf(m_nStep));
    return image_list_ring::nNormalize(image_list_ring::nFloorSteps(x, m_nStep), static_cast<int32_t>(m_uiCount));
}

// Tells which button currently occupies the base slot. With step 100 and base slot 1, position 150
// gives 200 - 150 = 50, so button 0; position 50 gives 150, so button 1. The result is wrapped by
// the number of buttons, not rows.
int32_t CImageListBase::nGetBtnIndexOfBasePosition(int32_t position) const
{
    if (m_nStep <= 0) {
        return 0;
    }
    const int32_t x = image_list_base_cpp::nClampToInt(int64_t{m_nStep} * (m_nBaseSlot + 1) - position);
    return image_list_ring::nNormalize(image_list_ring::nFloorSteps(x, m_nStep), m_nButtons);
}

// Turns a button's fixed index into the slot it occupies now. With 7 buttons, base slot 1 and
// button 3 at the base, button 2 is in slot 0, while button 0 gives -2 and wraps to slot 5.
int32_t CImageListBase::nGetPositionOfBtn(int32_t button) const
{
    return image_list_ring::nNormalize(button - nGetBtnIndexOfBasePosition(m_nPosition) + m_nBaseSlot, m_nButtons);
}

// The row is wrapped by the row count, so a slot before row 0 reports a row from the list's end.
// AdjustImageArea leaves its row unwrapped instead, because it must recognise slots that have no
// row.
int32_t CImageListBase::nGetImgIndex(uint32_t button) const
{
    const int64_t row = int64_t{nGetImgIndexOfBasePosition(m_nPosition)} +
                        nGetPositionOfBtn(static_cast<int32_t>(button)) - m_nBaseSlot;
    return image_list_ring::nNormalize(static_cast<int32_t>(row), static_cast<int32_t>(m_uiCount));
}

// Limits a position so that row 0 cannot pass the base slot nor the last row fall short of the
// last slot, with margin as allowed overshoot. For 10 rows, base slot 1, last slot 5, step 100 and
// margin 0, the limit is (10 - 5) * 100 = 500 below the base position. Returns true only when it
// changed the position.
bool CImageListBase::bDefenceListLoop(int32_t& position, int32_t margin) const
{
    const int64_t base = nGetBasePosition();
    const int64_t d = base - position;
    const int64_t limit = (int64_t{m_uiCount} - (int64_t{m_nLastSlot} - m_nBaseSlot + 1)) * m_nStep + margin;
    if (d < -int64_t{margin}) {
        position = image_list_base_cpp::nClampToInt(base + margin);
        return true;
    }
    if (d > limit) {
        position = image_list_base_cpp::nClampToInt(base - limit);
        return true;
    }
    return false;
}

int32_t CImageListBase::nGetCenterCursor() const { return nGetRingLength() / 2; }

// Moves only the target; TimerEventHandle brings the position after it. The index is not checked
// here, since the tick clamps the target before using it.
void CImageListBase::SetRightDisplayCursor(uint32_t index)
{
    m_nTarget = image_list_base_cpp::nClampToInt(int64_t{nGetBasePosition()} - int64_t{index} * m_nStep);
}

// Counts whole steps still to travel and compares them with one page. The divisor is at least 1,
// so a list that has no step yet does not divide by zero.
bool CImageListBase::bMovingFar() const
{
    const int64_t distance = std::llabs(int64_t{m_nTarget} - m_nPosition) / (m_nStep > 1 ? m_nStep : 1);
    return distance > m_nPage;
}

// The same measure against two pages. UpdateButtonVisibility disables the buttons while this
// holds.
bool CImageListBase::bMovingTooFar() const
{
    const int64_t distance = std::llabs(int64_t{m_nTarget} - m_nPosition) / (m_nStep > 1 ? m_nStep : 1);
    return distance > 2 * int64_t{m_nPage};
}

// ---- creation ----

void CImageListBase::SetButton(uint32_t index, CImageListBtn* button)
{
    // An index outside the array is ignored. A stored button belongs to the list: DestroyButtons
    // destroys it and releases it through m_pcListAllocator, so it has to come from that
    // allocator.
    if (index < static_cast<uint32_t>(kButtonMax)) {
        m_apcButton[index] = button;
    }
}

CREGION CImageListBase::rcGetBackgroundRegion() const
{
    return CREGION(0, 0, rcGetArea().width, rcGetArea().height);
}

// In the list's own coordinates. An area of 400 by 200 with a side margin of 20 gives x 20, y 176,
// width 360 and height 16.
CREGION CImageListBase::rcGetScrollBarRegion() const
{
    const CREGION& area = rcGetArea();
    return CREGION(m_ptMargin.x, area.height - image_list_base_cpp::kScrollBarRise, area.width - 2 * m_ptMargin.x,
                   image_list_base_cpp::kScrollBarHeight);
}

CNPOINT CImageListBase::ptCentreImageSize()
{
    CREGION region;
    GetCursorRegion(nGetCenterCursor(), &region);
    return CNPOINT(region.width, region.height);
}

int32_t CImageListBase::nIndexOfButton(const CImageListBtn* button) const
{
    // Null is rejected first, otherwise it would match the first empty entry of the array.
    if (button == nullptr) {
        return -1;
    }
    for (int32_t i = 0; i < m_nButtons; ++i) {
        if (m_apcButton[i] == button) {
            return i;
        }
    }
    return -1;
}

// Builds background, scroll bar and buttons, in that order, and starts with row 0 in the base
// slot. The first layout pass comes last because it needs all of them.
void CImageListBase::Create()
{
    m_nPosition = nGetBasePosition();
    m_nTarget = m_nPosition;
    // The resolved allocator is stored back so that the later deletions use the same one as the
    // creations.
    m_pcListAllocator = pWidgetAllocator(m_pcListAllocator);
    const CREGION back = rcGetBackgroundRegion();
    if (CreateBaseSprite(back)) {
        const CREGION whole(0, 0, back.width, back.height);
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(image_list_base_cpp::kBackFirst),
                                       static_cast<ESurfaceParts>(image_list_base_cpp::kBackLast), m_pcBackground,
                                       whole, 1, m_pcListAllocator, static_cast<DRAW_TYPE>(3), 0);
        SetBaseSpriteSurface(m_pcBackground);
        SetBaseSpriteSurfaceRegion(whole);
    }
    if (m_nHasScrollBar != 0 && m_pcScrollBar == nullptr) {
        m_pcScrollBar = pNewWidgetObject<CHScrollBar>(m_pcListAllocator);
        if (m_pcScrollBar != nullptr) {
            m_pcScrollBar->Create(1, m_uiBasePriority + 1, rcGetScrollBarRegion(), this, m_pcListAllocator);
            AddView(m_pcScrollBar);
            SetHScrollBarState();
            // A page below zero counts as zero here. Cast directly to unsigned, -1 would become
            // 4294967295 and the bar would never be active.
            m_pcScrollBar->SetActive(m_uiCount > static_cast<uint32_t>(m_nPage > 0 ? m_nPage : 0) ? 1 : 0);
        }
    }
    // All buttons are made before any is set up. The second loop reads them from m_apcButton and
    // passes over entries that stayed empty.
    for (int32_t i = 0; i < m_nButtons; ++i) {
        CreateImageListBtn(static_cast<uint32_t>(i));
    }
    g_WindowSystem.SetTimer(this, uiGetTimerId(), kTimerMs);
    m_nTimerRunning = 1;
    CREGION button;
    // Each button is created at the size used in the middle of the ring. Its place is zeroed
    // because AdjustImageArea assigns the real one.
    GetCursorRegion(image_list_ring::nRingLength(m_nStep, nGetRingSlots()) / 2, &button);
    button.x = 0;
    button.y = 0;
    for (int32_t i = 0; i < m_nButtons; ++i) {
        if (CImageListBtn* b = m_apcButton[i]) {
            b->Create(kButtonIdBase + static_cast<uint32_t>(i), m_uiBasePriority, button, this);
            b->SetSpeedSize(1);
            b->SetViewFlag(image_list_base_cpp::kButtonViewFlag, true);
            AddView(b);
        }
    }
    SetViewFlag(kFlagPassEvent, true);
    AdjustImageArea();
    if (m_apcButton[0] != nullptr) {
        m_pcFocusedButton = m_apcButton[0];
        m_uiFocusImage = 0;
    }
}

// Walks the whole array rather than the first m_nButtons entries, so a button stored beyond that
// number is released too. Each one leaves the view tree before it is deleted, and the focused
// pointer is cleared so that it does not dangle.
void CImageListBase::DestroyButtons()
{
    for (CImageListBtn*& button : m_apcButton) {
        if (button != nullptr) {
            DelView(button);
            button->Destroy();
            DeleteWidgetObject(button, m_pcListAllocator);
        }
    }
    m_pcFocusedButton = nullptr;
}

void CImageListBase::Destroy()
{
    // The timer goes first, so no tick can lay out buttons that are being destroyed. The flag
    // keeps a second call, such as the destructor's after an explicit Destroy, from killing it
    // again.
    if (m_nTimerRunning != 0) {
        g_WindowSystem.KillTimer(this, uiGetTimerId());
        m_nTimerRunning = 0;
    }
    DestroyButtons();
    if (m_pcScrollBar != nullptr) {
        DelView(m_pcScrollBar);
        m_pcScrollBar->Destroy();
        DeleteWidgetObject(m_pcScrollBar, m_pcListAllocator);
    }
    // The sprite lets go of the surface before the surface is cleared.
    SetBaseSpriteSurface(nullptr);
    if (m_pcBackground != nullptr) {
        m_pcBackground->Clear();
        m_pcBackground = nullptr;
    }
    CView::Destroy();
}

// ---- rows ----

bool CImageListBase::AddData(const CSelData* row, uint32_t /*unused*/, uint32_t index)
{
    // An index equal to the count appends. A full array refuses the row, since the list never
    // reallocates.
    if (row == nullptr || m_pcRows == nullptr || index > m_uiCount || m_uiCount >= m_uiCapacity) {
        return false;
    }
    // Copies from the end downwards so that no row is overwritten before it has moved. Inserting
    // at 1 among 3 rows copies 2 to 3, then 1 to 2, and then writes row 1.
    for (uint32_t i = m_uiCount; i > index; --i) {
        m_pcRows[i] = m_pcRows[i - 1];
    }
    m_pcRows[index] = *row;
    ++m_uiCount;
    AdjustImageArea();
    return true;
}

void CImageListBase::ClearData()
{
    for (uint32_t i = 0; i < m_uiCount && m_pcRows != nullptr; ++i) {
        m_pcRows[i] = CSelData(nullptr, 0, 0);
    }
    // The array and its capacity stay, so AddData can fill the list again. No layout pass runs
    // here.
    m_uiCount = 0;
}

// Switches to the caller's array without copying it; a null array makes the list empty whatever
// count says. Buttons are marked for renewal before the layout pass hands them their new rows.
void CImageListBase::ReplaceData(uint32_t count, CSelData* rows)
{
    m_pcRows = rows;
    m_uiCount = rows != nullptr ? count : 0;
    if (m_uiCapacity < m_uiCount) {
        m_uiCapacity = m_uiCount;
    }
    ForEachButton([](CImageListBtn* button) { button->SetRenew(); });
    SetDisplayRegion();
    AdjustImageArea();
    RefreshBtn();
}

void CImageListBase::SetTotal(uint32_t count)
{
    // Rows beyond the array's capacity do not exist.
    const uint32_t total = count > m_uiCapacity ? m_uiCapacity : count;
    if (total == m_uiCount) {
        return;
    }
    m_uiCount = total;
    SetDisplayRegion();
    AdjustImageArea();
}

// ---- layout ----

void CImageListBase::UpdateButtonVisibility(CImageListBtn* button, int32_t slot, bool hasRow)
{
    // The first and last slots stay hidden, because that is where buttons wrap from one end of the
    // ring to the other. With 7 buttons only slots 1 to 5 can show.
    const int32_t visible = slot >= 1 && slot <= m_nButtons - 2 && hasRow && isVisible() ? 1 : 0;
    if ((button->isVisible() ? 1 : 0) != visible) {
        button->SetVisible(visible);
    }
    button->SetEnable(bMovingTooFar() ? 0 : 1);
}

// The layout pass: derives each button's place, row, look and priority from m_nPosition alone. Run
// it after any change to the position or the rows.
void CImageListBase::AdjustImageArea()
{
    // Pulls the last slot in when there are too few rows: 3 rows from base slot 1 end at slot 3.
    // An empty list gives the slot before the base, and the unsigned cast keeps that result on the
    // next pass. This step only lowers the slot.
    if (static_cast<uint32_t>(m_nLastSlot - m_nBaseSlot) >= m_uiCount) {
        m_nLastSlot = m_nBaseSlot + static_cast<int32_t>(m_uiCount) - 1;
    }
    if (m_pcScrollBar != nullptr) {
        m_pcScrollBar->SetActive(m_uiCount > static_cast<uint32_t>(m_nPage > 0 ? m_nPage : 0) && isVisible() ? 1 : 0);
    }
    const int32_t length = nGetRingLength();
    const int32_t p = image_list_ring::nNormalize(m_nPosition, length);
    // Kept in a member because RecomputeButtonStates uses it again without a layout pass.
    m_nImageAtBase = nGetImgIndexOfBasePosition(m_nPosition);
    const int32_t b0 = nGetBtnIndexOfBasePosition(m_nPosition);
    const int32_t half = m_nButtons / 2;
    for (int32_t i = 0; i < m_nButtons; ++i) {
        CImageListBtn* button = m_apcButton[i];
        if (button == nullptr) {
            continue;
        }
        // Buttons keep their order and the ring turns beneath them. With step 100, ring length 700
        // and position 150, button 6 lands at 750, which wraps to 50.
        const int32_t x = image_list_ring::nNormalize(
            image_list_base_cpp::nClampToInt(int64_t{i} * m_nStep + p), length);
        const int32_t slot = image_list_ring::nNormalize(i + m_nBaseSlot - b0, m_nButtons);
        // Deliberately not wrapped. In the same example, with 7 buttons and base slot 1, button 6
        // is in slot 0 and gets row -1, so it has no row and is hidden instead of showing the
        // list's end.
        const int64_t row = int64_t{slot} - m_nBaseSlot + m_nImageAtBase;
        const bool hasRow = m_pcRows != nullptr && row >= 0 && row < int64_t{m_uiCount};
        if (hasRow) {
            button->SetData(&m_pcRows[row]);
        }
        // Area, alpha and colour start with usable values, which stand if the calls below leave
        // them unchanged.
        CREGION region = button->rcGetArea();
        uint8_t alpha = 255;
        uint32_t colour = CImageListBtn::kColourNormal;
        GetCursorRegion(x, &region);
        GetCursorAlpha(x, &alpha);
        GetCursorColor(x, &colour);
        button->SetArea(region);
        button->SetAlpha(alpha);
        button->SetColor(colour);
        UpdateButtonVisibility(button, slot, hasRow);
        // Priority rises by 3 for each slot nearer the middle. With 7 buttons, slot 3 gets the
        // base priority plus 12 and slots 0 and 6 get plus 3.
        const int32_t away = slot > half ? slot - half : half - slot;
        button->ChangePriority(m_uiBasePriority + static_cast<uint32_t>(3 * (half - away + 1)));
    }
}

void CImageListBase::RefreshBtn()
{
    AdjustImageArea();
    ForEachButton([](CImageListBtn* button) { button->DrawImage(button->isPush() ? 1 : 0); });
}

// ---- animation ----

void CImageListBase::TimerEventHandle(uint32_t id, uint32_t /*count*/)
{
    if (id != uiGetTimerId()) {
        return;
    }
    // A scroll bar overrides the target on every tick. Code that moves the target itself must also
    // move the bar, as SyncScrollBarToTarget does, or the change is lost here.
    if (m_pcScrollBar != nullptr) {
        SetRightDisplayCursor(m_pcScrollBar->uiGetPos());
    }
    const int32_t half = image_list_ring::nHalf(m_nStep);
    if (m_nStep > 0) {
        const int32_t t = image_list_ring::nNormalize(image_list_base_cpp::nClampToInt(int64_t{m_nTarget} - half),
                                                      nGetRingLength());
        // The remainder is the distance past a slot centre. With step 100 and half 50, target 180
        // leaves 30 and snaps back to 150; after a positive last move it becomes -70 and snaps on
        // to 250. The direction is then cleared, so it counts once.
        int32_t r = t % m_nStep;
        if (r != 0) {
            if (m_nLastMove > 0) {
                r -= m_nStep;
            }
            m_nLastMove = 0;
            m_nTarget = image_list_base_cpp::nClampToInt(int64_t{m_nTarget} - r);
        }
    }
    // Clamping follows the snap because snapping can carry the target past either end.
    bDefenceListLoop(m_nTarget, 0);
    bDefenceListLoop(m_nTarget, half - 1);
    if (m_nPosition != m_nTarget) {
        const int32_t old = m_nPosition;
        if (m_nJump != 0) {
            m_nPosition = m_nTarget;
        } else {
            const int32_t percent = m_nFocusPending != 0 ? kAnimePercentPending : kAnimePercent;
            const int64_t d = (int64_t{m_nPosition} - m_nTarget) * percent / 100;
            // The integer division makes the move zero once the gap is small; the position then
            // takes the target's value, so the animation ends. At 20 percent, a gap of 50 moves
            // 10, while a gap of 4 gives 80 / 100 = 0 and lands.
            m_nPosition = d == 0 ? m_nTarget : image_list_base_cpp::nClampToInt(m_nPosition - d);
        }
        if (m_pcScrollBar == nullptr && m_nStep > 0) {
            const auto onCentre = [&](int32_t position) { return (int64_t{position} - half) % m_nStep == 0; };
            const auto section = [&](int32_t position) { return (int64_t{position} - half) / m_nStep; };
            // Sounds on leaving a centre or jumping across one, but not on arriving, so a centre
            // is not counted twice. With half 50 and step 100, 250 to 230 sounds, 230 to 140
            // sounds because it crosses 150, and 230 to 150 is silent.
            if (onCentre(old) || (!onCentre(m_nPosition) && section(old) != section(m_nPosition))) {
                sndmgrStopAllSE(0);
                PlayButtonSE(kTickSE);
            }
        }
        AdjustImageArea();
        RelatedListBoxStep();
        return;
    }
    m_nListFocus = 0;
    SetHScrollBarState();
    ResolvePendingFocus();
    SetViewFlag(kFlagPassEvent, true);
    RelatedListBoxStep();
}

// Brings the bar in line with the position actually reached. The range is set before the value,
// and the value is written only if it differs.
void CImageListBase::SetHScrollBarState()
{
    if (m_pcScrollBar == nullptr || !m_pcScrollBar->isVisible()) {
        return;
    }
    m_pcScrollBar->SetMin(0);
    m_pcScrollBar->SetTotal(m_uiCount);
    m_pcScrollBar->SetPage(m_nPage > 0 ? static_cast<uint32_t>(m_nPage) : 0);
    const auto value = static_cast<uint32_t>(nGetImgIndexOfBasePosition(m_nPosition));
    if (m_pcScrollBar->uiGetPos() != value) {
        m_pcScrollBar->SetPos(value);
    }
    m_pcScrollBar->SetScrollerRgn(m_pcScrollBar->rcGetArea());
    m_pcScrollBar->DrawView();
}

// Like SetHScrollBarState but taken from the target, so the bar shows where the list is heading
// while it is still moving.
void CImageListBase::SyncScrollBarToTarget()
{
    if (m_pcScrollBar == nullptr) {
        return;
    }
    const auto value = static_cast<uint32_t>(nGetImgIndexOfBasePosition(m_nTarget));
    if (m_pcScrollBar->uiGetPos() != value) {
        m_pcScrollBar->SetPos(value);
        m_pcScrollBar->SetScrollerRgn(m_pcScrollBar->rcGetArea());
        m_pcScrollBar->DrawView();
    }
}

// Goes to a row at once instead of scrolling. Without a scroll bar the list does not move, and
// only a button already carrying the row can be picked.
void CImageListBase::SetDisplayTopIndex(int32_t index, int32_t focus, int32_t before)
{
    if (m_pcScrollBar != nullptr) {
        m_nJump = 1;
        // With focus or before set, the bar stops one row earlier, so the wanted row is not the
        // first: index 5 sets the bar to 4. Index 0 stays at 0.
        const int32_t value = focus != 0 || before != 0 ? (index - 1 < 0 ? 0 : index - 1) : index;
        m_pcScrollBar->SetPos(static_cast<uint32_t>(value < 0 ? 0 : value));
        // The tick reads the bar's new value and, while m_nJump is set, takes the whole distance
        // in one go. The buttons must already hold their new rows when the loop below searches
        // them.
        RunTimerTick();
        AdjustImageArea();
        m_nJump = 0;
    }
    for (int32_t i = 0; i < m_nButtons; ++i) {
        CImageListBtn* button = m_apcButton[i];
        if (button == nullptr || nGetImgIndex(static_cast<uint32_t>(i)) != index) {
            continue;
        }
        m_uiFocusImage = static_cast<uint32_t>(index);
        m_pcFocusedButton = button;
        if (focus != 0) {
            g_WindowSystem.SetFocusView(button, 0);
            button->UpdateBalloon();
        }
        break;
    }
}

int32_t CImageListBase::GetDisplayTopIndex()
{
    return m_pcScrollBar != nullptr ? static_cast<int32_t>(m_pcScrollBar->uiGetPos()) : 0;
}

// ---- visibility and the buttons' settings ----

void CImageListBase::RecomputeButtonStates()
{
    const int32_t b0 = nGetBtnIndexOfBasePosition(m_nPosition);
    for (int32_t i = 0; i < m_nButtons; ++i) {
        if (CImageListBtn* button = m_apcButton[i]) {
            const int32_t slot = image_list_ring::nNormalize(i + m_nBaseSlot - b0, m_nButtons);
            const int64_t row = int64_t{slot} - m_nBaseSlot + m_nImageAtBase;
            UpdateButtonVisibility(button, slot, m_pcRows != nullptr && row >= 0 && row < int64_t{m_uiCount});
        }
    }
}

void CImageListBase::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    if (m_pcScrollBar != nullptr) {
        if (visible != 0) {
            m_pcScrollBar->SetActive(m_uiCount > static_cast<uint32_t>(m_nPage > 0 ? m_nPage : 0) ? 1 : 0);
        } else {
            m_pcScrollBar->SetActive(0);
            m_pcScrollBar->SetVisible(0);
        }
    }
    if (CQuorSprite* back = pcGetBaseSprite()) {
        // Showing the list does not bring back a background that SetVisibleBase has hidden.
        back->SetVisible(visible != 0 && m_nBackgroundVisible != 0 ? 1 : 0);
    }
    // Has to follow CView::SetVisible, because UpdateButtonVisibility asks isVisible().
    RecomputeButtonStates();
}

void CImageListBase::SetEnable(int32_t enable)
{
    CView::SetEnable(enable);
    RecomputeButtonStates();
}

// Without a base sprite the call has no effect, and the choice is not remembered either.
void CImageListBase::SetVisibleBase(int32_t show)
{
    if (CQuorSprite* back = pcGetBaseSprite()) {
        m_nBackgroundVisible = show;
        back->SetVisible(show);
    }
}

// Reaches only the buttons that exist now and keeps no copy in the list, so call it after Create.
// The same holds for the city and the balloon type, position and region below.
void CImageListBase::SetForce(CForce* force)
{
    ForEachButton([&](CImageListBtn* button) { button->SetForce(force); });
}

void CImageListBase::SetCity(CCity* city)
{
    ForEachButton([&](CImageListBtn* button) { button->SetCity(city); });
}

void CImageListBase::SetBalloonType(int32_t type)
{
    ForEachButton([&](CImageListBtn* button) { button->SetBalloonType(type); });
}

void CImageListBase::SetBalloonPos(int32_t position)
{
    ForEachButton([&](CImageListBtn* button) { button->SetBalloonPos(position); });
}

void CImageListBase::SetBalloonEnableRgn(const CREGION& region)
{
    ForEachButton([&](CImageListBtn* button) { button->SetBalloonEnableRgn(region); });
}

void CImageListBase::SetBtnBalloonVisible(int32_t visible)
{
    m_nBalloonVisible = visible;
    ForEachButton([&](CImageListBtn* button) { button->SetBalloonVisible(visible); });
}

void CImageListBase::UpdateCursorBalloon()
{
    const CView* focus = g_WindowSystem.pGetFocusView();
    // Acts only while focus is on the list itself or on a direct child; a view nested deeper does
    // not count.
    if (m_pcFocusedButton != nullptr && focus != nullptr && (focus == this || focus->pcGetParentView() == this)) {
        m_pcFocusedButton->UpdateBalloon();
    }
}

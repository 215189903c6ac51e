// The font select view and its line sprites: creation from a description, the cursor frame, the moves
// to the previous or next selectable line with their wrap, the lock and the notification of the owner.
#include "ui/dialogs/font_select_view.h"

#include <algorithm>

#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/text_area_base.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace font_select_view_cpp {

// Shows a row of text lines of which one is current, with a plate, a cursor frame and two arrows.
// Moves go through m_nRequest: a caller or pad handler stores the wanted line there, and Update
// limits it, recolours the old and new lines, moves the frame and tells the parent. Each line
// sprite holds its text drawn in three colours and changes state by swapping surfaces. Disabled
// lines are skipped by pad moves unless they have a message to show as narration. A lock centres
// the current line, hides the others and stops pad moves.
constexpr DRAW_TYPE kDrawType = static_cast<DRAW_TYPE>(2);
// Loaded from Create to Destroy, because UpdateCursor composes the frame from parts again after
// each move and not only at creation.
constexpr int32_t kKeptGroups[] = {82, 237};
// Needed only while MakeSprites composes the plate, and unloaded right after.
constexpr int32_t kPlateGroup = 68;
constexpr int32_t kPlateFirst = 667;
constexpr int32_t kPlateLast = 675;
constexpr int32_t kCursorFirst = 787;
constexpr int32_t kCursorLast = 789;
constexpr int32_t kLeftArrowPart = 1009;
constexpr int32_t kRightArrowPart = 1010;
constexpr CNPOINT kArrowSize{20, 28};
// The line colours: normal, current, disabled.
constexpr int32_t kLineColours[CFontSelectSprite::SURFACE_NUM] = {103, 104, 105};
// The row of choices of the second Create.
constexpr int32_t kRowFirstX = 50;
constexpr int32_t kRowStep = 180;
constexpr int32_t kRowLineY = 8;
constexpr CNPOINT kRowLineSize{160, 20};


// An image sprite with an own surface of size at pos; null when either cannot be made.
CImageSprite* pMakeImage(const CNPOINT& pos, const CNPOINT& size, uint32_t priority, CField* parent,
                         ovra::IMemoryAllocator* allocator)
{
    CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
    if (sprite != nullptr &&
        !sprite->bInitialize(pos, priority, size, parent, nullptr, nullptr, nullptr, 0, 0, allocator, 1)) {
        // Deleting through the reference also clears the pointer, so a sprite that failed to
        // initialise is returned as null.
        DeleteWidgetObject(sprite, allocator);
    }
    return sprite;
}

void DropImage(CImageSprite*& sprite, ovra::IMemoryAllocator* allocator)
{
    if (sprite != nullptr) {
        sprite->Terminate();
        DeleteWidgetObject(sprite, allocator);
    }
}

void ShowSprite(CQuorSprite* sprite, bool visible)
{
    // MakeSprites may leave a sprite null when it cannot be made, so callers pass their pointers
    // here untested.
    if (sprite != nullptr) {
        sprite->SetVisible(visible ? 1 : 0);
    }
}

}  // namespace font_select_view_cpp

// ======== line sprite ========

CFontSelectSprite::~CFontSelectSprite() { Destroy(); }

// Draws the text into one surface per state up front, so that a later change of state needs no
// text drawing.
void CFontSelectSprite::Create(uint32_t priority, const CREGION& region, const char* text, CView* parent,
                               ovra::IMemoryAllocator* allocator, int32_t current)
{
    if (allocator == nullptr) {
        return;
    }
    // Lets Create be called again on a line that already has surfaces.
    Destroy();
    m_pAllocator = allocator;
    m_pcParentView = parent;
    m_nCurrent = current;
    for (int32_t i = 0; i < SURFACE_NUM; ++i) {
        CQuorSurface* surface = pNewWidgetSurface(allocator);
        // An empty region still gets a surface of 1 by 1.
        if (surface == nullptr || !surface->bCreateEmptyImage(std::max(region.width, 1), std::max(region.height, 1),
                                                              allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
            if (surface != nullptr) {
                surface->Clear();
            }
            // The slot stays null, and Show then keeps whatever picture is on display.
            continue;
        }
        surface->SetFlag(CQuorSurface::kFlagTextAlpha);
        LayoutHelper::STextSpriteInfo info{text, TEXT_LOCATE_CENTER,
                                           static_cast<EFontColor>(font_select_view_cpp::kLineColours[i]), 0};
        LayoutHelper::SetTextSpriteInfo(surface, info, 1, FONT_TYPE_20);
        m_apSurface[i] = surface;
    }
    // Disabled takes precedence over current, the same order as in ShowState.
    const int32_t shown = m_nDisabled != 0 ? SURFACE_DISABLED : (m_nCurrent != 0 ? SURFACE_CURRENT : SURFACE_NORMAL);
    bCreate(m_apSurface[shown], priority, parent, font_select_view_cpp::kDrawType);
    SetSrcRegion(CREGION(0, 0, region.width, region.height));
    SetArea(region);
    SetVisible(1);
}

// The index is not checked here; callers pass one of the SURFACE_ values below SURFACE_NUM.
void CFontSelectSprite::Show(int32_t surface)
{
    if (m_apSurface[surface] != nullptr) {
        SetSurface(m_apSurface[surface]);
    }
}

void CFontSelectSprite::ShowState(bool focused)
{
    if (m_nDisabled != 0) {
        Show(SURFACE_DISABLED);
    } else {
        // The current line keeps its colour when the focus leaves, so the choice remains readable.
        Show(focused || m_nCurrent != 0 ? SURFACE_CURRENT : SURFACE_NORMAL);
    }
}

// Also called directly by the view's Refresh, so it runs when the cursor moves between lines and
// not only when the view gains the focus.
void CFontSelectSprite::OnSetFocus()
{
    ShowState(true);
    if (m_pcParentView != nullptr) {
        // An enabled line, or a disabled one without a message, clears the narration, so the
        // reason given for a previous line does not linger.
        m_pcParentView->DrawNarration(m_nDisabled != 0 && m_nDisableMsg >= 0 ? strDialogMessage(m_nDisableMsg) : "");
    }
}

void CFontSelectSprite::OnKillFocus()
{
    ShowState(false);
    // Clears the narration only if this line could have put a message there; otherwise the text is
    // left alone.
    if (m_pcParentView != nullptr && m_nDisabled != 0 && m_nDisableMsg >= 0) {
        m_pcParentView->DrawNarration("");
    }
}

void CFontSelectSprite::OnDisable() { Show(SURFACE_DISABLED); }

void CFontSelectSprite::Destroy()
{
    for (CQuorSurface*& surface : m_apSurface) {
        // The sprite is passed along because one of these surfaces is the one it is showing.
        ReleaseShownSurface(this, surface);
    }
}

// ======== view: creation ========

CFontSelectView::~CFontSelectView() { Destroy(); }

void CFontSelectView::Create(uint32_t id, uint32_t priority, const SFontSelectData& data, CField* parent,
                             ovra::IMemoryAllocator* allocator, int32_t current)
{
    if (allocator == nullptr) {
        return;
    }
    // Releases the sprites and part groups of an earlier Create before the line count and arrays
    // are overwritten.
    Destroy();
    // The initial line is also the request the first Update applies.
    m_nCurrent = current;
    m_nRequest = current;
    m_nLocked = 0;
    // Must come before MakeSprites, which reads the view's area, priority and allocator.
    CView::Create(id, priority, data.rgView, parent, allocator);
    // The line arrays hold 32 lines: a longer list is cut.
    m_nCount = std::clamp(data.nCount, 0, kLineMax);
    // Each array of the description may be null: a line then gets an empty region, its own number
    // as value, or length 0. The regions, values and lengths are copied, so the view does not need
    // those arrays afterwards.
    for (int32_t i = 0; i < m_nCount; ++i) {
        m_argLine[i] = data.pRegion != nullptr ? data.pRegion[i] : CREGION();
        m_anValue[i] = data.pValue != nullptr ? data.pValue[i] : i;
        m_anLength[i] = data.ppText != nullptr ? CTextAreaBase::nStrLen(data.ppText[i]) : 0;
        m_anDisabled[i] = 0;
        // A negative number means no message, which makes a disabled line unselectable.
        m_anDisableMsg[i] = -1;
    }
    // Loaded before MakeSprites, since the arrows are composed there without loading a group of
    // their own.
    for (const int32_t group : font_select_view_cpp::kKeptGroups) {
        LoadDialogParts(group, 1);
    }
    MakeSprites(data);
    m_nCreated = 1;
    m_nAllDisabled = 0;
    if (data.pDisable != nullptr) {
        // Assumes that all lines are disabled until one with a zero flag is found; with no lines
        // at all the assumption stands.
        m_nAllDisabled = 1;
        for (int32_t i = 0; i < m_nCount; ++i) {
            SetDisablePosFlag(i, data.pDisable[i]);
            if (data.pDisable[i] == 0) {
                m_nAllDisabled = 0;
            }
        }
        if (m_nAllDisabled != 0) {
            // SetVisible tests the same flag, so the frame stays hidden when the view is shown
            // later.
            font_select_view_cpp::ShowSprite(m_pcCursor, false);
        }
    }
    if (data.pDisableMsg != nullptr) {
        for (int32_t i = 0; i < m_nCount; ++i) {
            SetDisableMsg(i, data.pDisableMsg[i]);
        }
    }
    // Normally no move follows, as request and current line are equal. A starting line out of
    // range is corrected here: 7 with three lines becomes 2. The parent is told only if the view
    // is already visible.
    Update(1);
    // Needed as well, because Update places the frame only when the line changes.
    UpdateCursor();
}

void CFontSelectView::Create(uint32_t id, uint32_t priority, const CREGION& region, const char* const* texts,
                             int32_t count, CField* parent, ovra::IMemoryAllocator* allocator, int32_t current)
{
    using namespace font_select_view_cpp;
    if (allocator == nullptr) {
        return;
    }
    // Limited before the loop below, which fills an array of kLineMax regions.
    const int32_t n = std::clamp(count, 0, kLineMax);
    CREGION regions[kLineMax];
    for (int32_t i = 0; i < n; ++i) {
        regions[i] = CREGION(kRowFirstX + kRowStep * i, kRowLineY, kRowLineSize.x, kRowLineSize.y);
    }
    SFontSelectData data;
    data.rgView = region;
    data.ptLeftArrow = CNPOINT(10, 4);
    // The arrow is 20 wide, so 30 from the right edge leaves the same margin of 10 as on the left.
    data.ptRightArrow = CNPOINT(region.width - 30, 4);
    data.nCount = n;
    data.ppText = texts;
    // A local array is enough, because the other Create copies the regions before it returns.
    data.pRegion = regions;
    Create(id, priority, data, parent, allocator, current);
}

void CFontSelectView::MakeSprites(const SFontSelectData& data)
{
    using namespace font_select_view_cpp;
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    const uint32_t priority = m_uiPriority + 1;
    const CNPOINT size(m_rgArea.width, m_rgArea.height);
    m_pcBase = pMakeImage(CNPOINT(0, 0), size, priority, this, allocator);
    if (m_pcBase != nullptr) {
        LoadDialogParts(kPlateGroup, 1);
        CQuorSurface* surface = m_pcBase->pGetOwnSurface();
        LayoutHelper::bCreateFromParts(DialogPart(kPlateFirst), DialogPart(kPlateLast), surface, CREGION(0, 0, size.x, size.y), 1,
                                       allocator, kDrawType, 0);
        LoadDialogParts(kPlateGroup, 0);
    }
    // The cursor's surface is as large as the view; UpdateCursor draws the frame in its top left
    // corner and shows just that part.
    m_pcCursor = pMakeImage(CNPOINT(0, 0), size, priority, this, allocator);
    ShowSprite(m_pcCursor, false);
    const struct {
        // A reference to the member pointer, so the loop below fills m_pcLeftArrow and
        // m_pcRightArrow themselves.
        CImageSprite*& pSprite;
        CNPOINT pos;
        int32_t nPart;
    } arrows[] = {{m_pcLeftArrow, data.ptLeftArrow, kLeftArrowPart}, {m_pcRightArrow, data.ptRightArrow, kRightArrowPart}};
    for (const auto& arrow : arrows) {
        arrow.pSprite = pMakeImage(arrow.pos, kArrowSize, priority, this, allocator);
        if (arrow.pSprite != nullptr) {
            LayoutHelper::CreateFromSingleParts(DialogPart(arrow.nPart), arrow.pSprite->pGetOwnSurface(),
                                                CREGION(0, 0, kArrowSize.x, kArrowSize.y), kDrawType,
                                                static_cast<DRAW_ACCESS_MODE>(0));
            // The arrows appear only while the view has the focus and is not locked.
            ShowSprite(arrow.pSprite, false);
        }
    }
    for (int32_t i = 0; i < m_nCount; ++i) {
        m_apLine[i] = pNewWidgetObject<CFontSelectSprite>(allocator);
        if (m_apLine[i] != nullptr) {
            // A current line outside the list marks no sprite here; the Update at the end of
            // Create then marks the corrected one.
            m_apLine[i]->Create(priority, m_argLine[i], data.ppText != nullptr ? data.ppText[i] : nullptr, this,
                                allocator, i == m_nCurrent ? 1 : 0);
        }
    }
}

void CFontSelectView::FreeSprites()
{
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    for (CImageSprite** sprite : {&m_pcBase, &m_pcCursor, &m_pcLeftArrow, &m_pcRightArrow}) {
        font_select_view_cpp::DropImage(*sprite, allocator);
    }
    for (CFontSelectSprite*& line : m_apLine) {
        if (line != nullptr) {
            // Gives back the line's three surfaces before the object itself goes.
            line->Destroy();
            DeleteWidgetObject(line, allocator);
        }
    }
}

void CFontSelectView::Destroy()
{
    // Makes repeated calls harmless: the part groups are unloaded once for each Create, even
    // though removal from the manager and the destructor both come here.
    if (m_nCreated == 0) {
        return;
    }
    FreeSprites();
    for (const int32_t group : font_select_view_cpp::kKeptGroups) {
        LoadDialogParts(group, 0);
    }
    m_nCreated = 0;
}

// ======== cursor ========

void CFontSelectView::SetCursorPos(int32_t line)
{
    // Any number may be passed, as Update brings it into range. Whether the line is selectable is
    // not tested, and a visible view tells its parent even when the line stays the same.
    m_nRequest = line;
    Update(1);
}

// Takes the first line with this value; if none has it, the cursor stays and the parent is not
// told.
void CFontSelectView::SetCursorPosFromIndex(int32_t value)
{
    for (int32_t i = 0; i < m_nCount; ++i) {
        if (m_anValue[i] == value) {
            m_nRequest = i;
            Update(1);
            return;
        }
    }
}

// Uses the line's own focus handlers, so the narration changes along with the colour.
void CFontSelectView::Refresh(int32_t line, bool focused)
{
    if (CFontSelectSprite* sprite = pcGetLine(line); sprite != nullptr) {
        if (focused) {
            sprite->OnSetFocus();
        } else {
            sprite->OnKillFocus();
        }
    }
}

// Applies m_nRequest to m_nCurrent; a non-zero notify reports the line to the parent.
void CFontSelectView::Update(int32_t notify)
{
    // The inner maximum keeps the upper bound at 0 for an empty list, since std::clamp requires
    // bounds in order.
    m_nRequest = std::clamp(m_nRequest, 0, std::max(m_nCount - 1, 0));
    if (m_nRequest != m_nCurrent) {
        if (CFontSelectSprite* old = pcGetLine(m_nCurrent); old != nullptr) {
            // Cleared before the refresh below, because ShowState keeps the current colour for as
            // long as the flag is set.
            old->SetCurrent(0);
        }
        Refresh(m_nCurrent, false);
        // Set before UpdateCursor, which places the frame by m_nCurrent.
        m_nCurrent = m_nRequest;
        UpdateCursor();
        if (CFontSelectSprite* line = pcGetLine(m_nCurrent); line != nullptr) {
            line->SetCurrent(1);
        }
        // The new line counts as focused when the view and its frame are visible. Otherwise it
        // still gets the current colour from its flag, but puts up no message.
        Refresh(m_nCurrent, isVisible() && m_pcCursor != nullptr && m_pcCursor->isVisible());
    }
    // Sent even when the line has not changed, so the parent must accept repeats. A hidden view
    // sends nothing.
    if (isVisible() && notify != 0) {
        SEventRecord record{};
        record.nType = SEventRecord::kTypePush;
        record.uiId = uiGetId();
        record.uiTime = CWindowSystem::uiGetClockMs();
        // The parent receives the line's position in the list, not its entry in m_anValue.
        record.dwParam = static_cast<uint32_t>(m_nCurrent);
        CallEventHandleParent(record);
    }
}

void CFontSelectView::UpdateCursor()
{
    if (m_pcCursor == nullptr || !isLine(m_nCurrent)) {
        return;
    }
    const CREGION& line = m_argLine[m_nCurrent];
    // Follows SetDisableSelect, which moves the current line to the middle while the view is
    // locked.
    const int32_t x = m_nLocked != 0 ? (m_rgArea.width - line.width) / 2 : line.x;
    // The width follows the text's length and not the line's region. A length of 8 gives 120; for
    // a line at 50, 8 of size 160 by 20, the frame is then at 70, 0 with size 120 by 36, centred
    // on the line.
    const int32_t width = m_anLength[m_nCurrent] * 10 + 40;
    const int32_t height = line.height + 16;
    const CREGION frame(x + line.width / 2 - width / 2, line.y - 8, width, height);
    CQuorSurface* surface = m_pcCursor->pGetOwnSurface();
    if (surface != nullptr) {
        // Without clearing, the ends of a wider frame drawn for the previous line would remain on
        // the surface.
        surface->DrawFillClear(0);
        LayoutHelper::bCreateFromParts(DialogPart(font_select_view_cpp::kCursorFirst),
                                       DialogPart(font_select_view_cpp::kCursorLast), surface,
                                       CREGION(0, 0, width, height), 1, pGetAllocator(), static_cast<DRAW_TYPE>(0), 0);
    }
    if (m_pcCursor->rcGetArea() != frame) {
        m_pcCursor->SetArea(frame);
    }
    if (m_pcCursor->rcGetSrcRegion() != CREGION(0, 0, width, height)) {
        m_pcCursor->SetSrcRegion(CREGION(0, 0, width, height));
    }
}

void CFontSelectView::SetDisablePosFlag(int32_t line, int32_t disabled)
{
    if (!isLine(line)) {
        return;
    }
    m_anDisabled[line] = disabled;
    if (m_apLine[line] != nullptr) {
        m_apLine[line]->SetDisable(disabled);
    }
    // Comes after the sprite has its new flag, since the refresh picks the colour from it.
    RefreshDisabled(line);
}

// Expects a valid line; both callers have tested it with isLine.
void CFontSelectView::RefreshDisabled(int32_t line)
{
    if (line == m_nCurrent && isFocusView(this)) {
        // The current line of a focused view goes through the full refresh, so that its message
        // appears or disappears at once. Other lines change only their colour and leave the
        // narration alone.
        Refresh(line, true);
    } else if (m_apLine[line] != nullptr) {
        m_apLine[line]->ShowState(false);
    }
}

void CFontSelectView::SetDisableMsg(int32_t line, int32_t message)
{
    if (!isLine(line)) {
        return;
    }
    // Held by both the view and the sprite: the view uses it to decide whether the line can be
    // selected, the sprite to show the text. A message of 0 or more makes a disabled line
    // reachable.
    m_anDisableMsg[line] = message;
    if (m_apLine[line] != nullptr) {
        m_apLine[line]->SetDisableMsg(message);
    }
    RefreshDisabled(line);
}

void CFontSelectView::SetDisableSelect(int32_t locked)
{
    for (int32_t i = 0; i < m_nCount; ++i) {
        if (m_apLine[i] == nullptr) {
            continue;
        }
        const CREGION& line = m_argLine[i];
        if (locked != 0 && i == m_nCurrent) {
            // Only the current line moves; the others keep their places, as SetVisible hides them
            // while the view is locked.
            m_apLine[i]->SetAreaPos((m_rgArea.width - line.width) / 2, line.y);
        } else if (locked == 0) {
            // Unlocking puts all lines back at the regions copied in Create.
            m_apLine[i]->SetAreaPos(line.x, line.y);
        }
    }
    // Must be set before the two calls below, which both read it.
    m_nLocked = locked != 0 ? 1 : 0;
    if (isVisible()) {
        // Applied again to a visible view so that the lines and arrows follow the new lock state.
        SetVisible(1);
    }
    UpdateCursor();
}

// ======== showing, focus and moves ========

void CFontSelectView::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    const bool shown = visible != 0;
    font_select_view_cpp::ShowSprite(m_pcBase, shown);
    font_select_view_cpp::ShowSprite(m_pcCursor, shown && m_nAllDisabled == 0);
    // Showing the view does not by itself bring up the arrows; OnSetFocus adds them when the focus
    // arrives later.
    const bool arrows = shown && isFocusView(this) && m_nLocked == 0;
    font_select_view_cpp::ShowSprite(m_pcLeftArrow, arrows);
    font_select_view_cpp::ShowSprite(m_pcRightArrow, arrows);
    for (int32_t i = 0; i < m_nCount; ++i) {
        font_select_view_cpp::ShowSprite(m_apLine[i], shown && (m_nLocked == 0 || i == m_nCurrent));
    }
}

void CFontSelectView::OnSetFocus()
{
    if (m_nLocked == 0) {
        font_select_view_cpp::ShowSprite(m_pcLeftArrow, true);
        font_select_view_cpp::ShowSprite(m_pcRightArrow, true);
    }
    Refresh(m_nCurrent, true);
    // The request usually equals the current line here, so this mainly tells the parent which line
    // is chosen as the focus arrives.
    Update(1);
    UpdateCursor();
    CView::OnSetFocus();
}

void CFontSelectView::OnKillFocus()
{
    font_select_view_cpp::ShowSprite(m_pcLeftArrow, false);
    font_select_view_cpp::ShowSprite(m_pcRightArrow, false);
    Refresh(m_nCurrent, false);
    // The parent is told again when the focus leaves, with the line that stays chosen.
    Update(1);
    CView::OnKillFocus();
}

bool CFontSelectView::isSelectable(int32_t line) const
{
    // A disabled line with a message can still be reached, so that the player can read why it is
    // disabled. The parent is therefore told about such lines too.
    return isLine(line) && (m_anDisabled[line] == 0 || m_anDisableMsg[line] >= 0);
}

int32_t CFontSelectView::nFindMove(int32_t direction) const
{
    if (m_nCount <= 0) {
        return m_nCurrent;
    }
    const int32_t from = std::clamp(m_nRequest, 0, m_nCount - 1);
    int32_t candidate = from;
    // The last step comes back to the starting line, so when no other line is selectable the
    // result is the start, which Move treats as no move.
    for (int32_t k = 1; k <= m_nCount; ++k) {
        // The positive remainder: a step left from line 0 arrives at the last line.
        candidate = ((from + direction * k) % m_nCount + m_nCount) % m_nCount;
        if (isSelectable(candidate)) {
            break;
        }
    }
    return candidate;
}

int32_t CFontSelectView::Move(int32_t direction, uint32_t padFlag, EVENT_DATA* event)
{
    // All ways out of Move hand the event to the base class and return its result, including
    // refused moves.
    const auto passOn = [&] { return direction < 0 ? CView::on_ll_rdown(event) : CView::on_lr_rdown(event); };
    if (m_nLocked != 0) {
        PlayDialogSE(5);
        return passOn();
    }
    // The edge line: the first selectable line for a move left, the last for a move right.
    int32_t edge = direction < 0 ? m_nCurrent : 0;
    // Searches inwards from the end that the move is heading for.
    for (int32_t k = 0; k < m_nCount; ++k) {
        const int32_t line = direction < 0 ? k : m_nCount - 1 - k;
        if (isSelectable(line)) {
            edge = line;
            break;
        }
    }
    // The pad bit is set in the repeat word while the button is being held; a missing event or
    // word counts as a fresh press.
    const bool repeating = event != nullptr && event->pdwRepeat != nullptr && (*event->pdwRepeat & padFlag) != 0;
    if (m_nCurrent == edge && repeating) {
        return passOn();
    }
    const int32_t candidate = nFindMove(direction);
    if (candidate == m_nCurrent) {
        // Sound 5 goes with a refused move, here and under the lock; sound 6 goes with a move that
        // is made.
        PlayDialogSE(5);
    } else {
        m_nRequest = candidate;
        PlayDialogSE(6);
        Update(1);
    }
    return passOn();
}

// The flag must belong to the same button as the direction, or the stop at the edge would test the
// wrong repeat bit.
int32_t CFontSelectView::on_ll_rdown(EVENT_DATA* event) { return Move(-1, WIDGET_PADFLAG_LL, event); }

int32_t CFontSelectView::on_lr_rdown(EVENT_DATA* event) { return Move(1, WIDGET_PADFLAG_LR, event); }

bool CFontSelectView::bAddToManager()
{
    // The casts give the braced list a single element type, which it needs to be deduced.
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcBase), static_cast<CQuorSprite*>(m_pcCursor),
                                static_cast<CQuorSprite*>(m_pcLeftArrow), static_cast<CQuorSprite*>(m_pcRightArrow)}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    for (int32_t i = 0; i < m_nCount; ++i) {
        if (m_apLine[i] != nullptr) {
            m_apLine[i]->bAddToManager();
        }
    }
    return CView::bAddToManager();
}

bool CFontSelectView::bRemoveFromManager()
{
    // Removal also destroys the sprites and unloads the part groups, so the view needs a new
    // Create before it is added again.
    Destroy();
    return CView::bRemoveFromManager();
}

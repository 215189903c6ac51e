// The detail pane frame: the record list, the tabs and their slide, the narrow-down choice, the
// closing keys and the one-line narration every pane shares.
#include "ui/panes/detail_info_base.h"

#include <cstdio>
#include <cstring>

#include "core/lowlib/sjis_string.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/font_select_view.h"
#include "ui/dialogs/select_dialog.h"
#include "ui/framework/touch_press.h"
#include "ui/framework/window_system.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/focus_callback.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/widget_alloc.h"

namespace detail_info_base_cpp {

// "軍団", "都市", "武将", "官爵", "名品"
constexpr const char* kaKindLabel[CDetailsInfoBase::kKindNum] = {"\x8c\x52\x92\x63", "\x93\x73\x8e\x73",
                                                                  "\x95\x90\x8f\xab", "\x8a\xaf\x8e\xdd",
                                                                  "\x96\xbc\x95\x69"};
// "関連情報", "関連情報：", "･"
constexpr const char* kRelated = "\x8a\xd6\x98\x41\x8f\xee\x95\xf1";
// Opens the narration and is followed directly by the first kind's label. MakeNarration puts kJoin
// before each later label.
constexpr const char* kRelatedColon = "\x8a\xd6\x98\x41\x8f\xee\x95\xf1\x81\x46";
constexpr const char* kJoin = "\xa5";
// The left and right rule of the page, in content view coordinates. They share top and height, and
// the index is also the one in m_apcVLine.
constexpr CREGION kaVLine[2] = {CREGION(168, 65, 8, 274), CREGION(1014, 65, 8, 274)};

}  // namespace detail_info_base_cpp

// ======== the line renderer's base ========

CRenderScrollSpriteDIBase::~CRenderScrollSpriteDIBase() { CRenderScrollSpriteDIBase::Destroy(); }

// line gives the size of the background surface, bar the part of it that is covered with art. May
// be called again, since the old background is dropped first. After a false return there is no
// background, and DrawBackground then just clears the line.
bool CRenderScrollSpriteDIBase::Create(ovra::IMemoryAllocator* allocator, const CREGION& line, const CREGION& bar)
{
    Destroy();
    m_pAllocator = pWidgetAllocator(allocator);
    m_pBackground = pNewWidgetSurface(m_pAllocator);
    if (m_pBackground == nullptr || !m_pBackground->bCreateEmptyImage(line.width, line.height, m_pAllocator,
                                                                      static_cast<ovra::OVRA_PIXEL_FORMAT>(9), 1)) {
        Destroy();
        return false;
    }
    m_pBackground->SetFlag(CQuorSurface::kFlagTextAlpha);
    // The calls with 1 and 0 bracket the use of the part group, which is needed only while the bar
    // is composed into m_pBackground. Drawing a line later works from that surface alone.
    LoadDialogParts(71, 1);
    LayoutHelper::bCreateFromParts(DialogPart(688), DialogPart(690), m_pBackground, bar, 1, m_pAllocator,
                                   static_cast<DRAW_TYPE>(0), 0);
    LoadDialogParts(71, 0);
    return true;
}

// Can be called repeatedly, because the pointer is nulled. Create relies on this at its start and
// on failure, and the destructor calls it once more.
void CRenderScrollSpriteDIBase::Destroy()
{
    if (m_pBackground != nullptr) {
        m_pBackground->Clear();
        m_pBackground = nullptr;
    }
}

// A plain row gives 0, focus alone 30, selection alone 31 and both together 32.
int32_t CRenderNameLine::nLineColour(bool selected, bool focus)
{
    return selected ? (focus ? 32 : 31) : (focus ? 30 : 0);
}

void CRenderNameLine::Render(CImageSprite* line, SScrollSpriteRenderData* data)
{
    CQuorSurface* surface = line != nullptr ? line->pGetSurface() : nullptr;
    if (surface == nullptr || data == nullptr) {
        return;
    }
    // Cleared before the object is looked up, so a line without a record comes out blank instead
    // of keeping what it showed before.
    surface->DrawFillClear(0);
    // CreateScrollView writes each row's own index into this word. It is checked against kRowMax,
    // the size of the row table, and not against the number of rows; unused rows are caught by
    // their null object.
    const uint32_t index = data->base.dwLine;
    void* object = m_ppObject != nullptr && index < static_cast<uint32_t>(CDetailsInfoBase::kRowMax)
                       ? m_ppObject[index]
                       : nullptr;
    if (object == nullptr || m_pfnName == nullptr) {
        return;
    }
    // Clears the surface again and lays the bar, so the text has to be drawn after it.
    DrawBackground(line);
    const int32_t colour = m_bStateColours ? nLineColour(data->dwSelected != 0, data->dwFocus != 0) : 0;
    LayoutHelper::DrawTextInRegion(surface, CREGION(m_nX, 2, m_nWidth, 20), m_pfnName(object),
                                   static_cast<ETextLocate>(m_nLocate), static_cast<EFontColor>(colour),
                                   static_cast<EFontType>(0));
}

// Shows the bar without text.
void CRenderNameLine::RenderInValid(CImageSprite* line) { DrawBackground(line); }

void CRenderScrollSpriteDIBase::DrawBackground(CImageSprite* line) const
{
    CQuorSurface* surface = line != nullptr ? line->pGetSurface() : nullptr;
    if (surface == nullptr) {
        return;
    }
    surface->DrawFillClear(0);
    if (m_pBackground != nullptr) {
        // The same rectangle serves as source and target, so the background is copied unscaled.
        // This expects the line's surface to have the size that was given to Create.
        const CREGION whole(0, 0, m_pBackground->nGetWidth(), m_pBackground->nGetHeight());
        surface->DrawSurface(m_pBackground, whole, whole, 255, 0x40404040u, 0, 0, 0, 0,
                             static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2), 0);
    }
}

// ======== the frame ========

CDetailsInfoBase::CDetailsInfoBase()
{
    // Set in the constructor, so the buttons are already chosen when the dialog is set up.
    m_dwButtonFlags = kDecide | kCancel;
    m_eDecideKind = static_cast<E_DECIDEBTN>(10);
    m_nCancelKind = 1;
}

CDetailsInfoBase::~CDetailsInfoBase() = default;

void CDetailsInfoBase::SetRenderDataNum(uint32_t count)
{
    // The count is compared while still unsigned, so a huge value is cut to kRowMax instead of
    // turning negative in the cast. The loops over m_apRowObject and m_aLine rely on this limit.
    m_nRowCount = count > static_cast<uint32_t>(kRowMax) ? kRowMax : static_cast<int32_t>(count);
}

void* CDetailsInfoBase::pGetRowObject(int32_t n) const
{
    // Also null for a row inside the count whose record was missing when the rows were collected.
    return n >= 0 && n < m_nRowCount ? m_apRowObject[n] : nullptr;
}

void* CDetailsInfoBase::pTakeListCursor()
{
    if (m_pcList != nullptr) {
        const uint32_t cursor = m_pcList->uiGetCursor();
        // Without a cursor the row remembered earlier stays chosen. CreateScrollView sets that row
        // first, so there is a value even before the cursor has moved.
        if (cursor != CScrollView::kNone) {
            m_nSelectedRow = static_cast<int32_t>(cursor);
        }
    }
    return pGetRowObject(m_nSelectedRow);
}

int32_t CDetailsInfoBase::nTopRow(int32_t count, int32_t start)
{
    if (count <= kLinesShown) {
        return 0;
    }
    // Keeps the last page full. If kLinesShown were 10, 14 rows with start 12 would begin at row
    // 4, while start 3 would stay at 3.
    return start > count - kLinesShown ? count - kLinesShown : start;
}

// Needs m_pRows and the row count in place beforehand. first is matched by address against the
// rows' data. When no row matches, the list starts at row 0 and no row is marked as selected.
void CDetailsInfoBase::CreateScrollView(const CREGION& list, const CREGION& line, const void* first)
{
    // Runs over the full capacity and not just the current count, so nothing of a longer earlier
    // list stays behind the new rows.
    for (int32_t i = 0; i < kRowMax; ++i) {
        m_aLine[i] = SScrollSpriteRenderBaseData{static_cast<uint32_t>(i), 0, 0, 0};
        m_apRowObject[i] = nullptr;
    }
    SetRenderBaseData();
    // Has to precede the list's creation, which takes m_pcRenderer as an argument.
    CreateRenderScrollSprite();
    int32_t start = 0;
    if (m_pRows != nullptr) {
        for (int32_t i = 0; i < m_nRowCount; ++i) {
            if (m_pRows[i].pGetData() == first) {
                // The mark is set after SetRenderBaseData has copied the rows' states into
                // m_aLine. The list itself learns the starting row from SetSelectedIndex below,
                // and Close takes the mark off again.
                m_pRows[i].SetSelected(1);
                start = i;
                break;
            }
        }
    }
    m_nTopRow = nTopRow(m_nRowCount, start);
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    // The data block and the line array it points to are members, so they stay in place for as
    // long as the list uses them.
    m_ScrollData = SScrollViewData{static_cast<uint32_t>(m_nRowCount), line, m_aLine};
    m_pcList = pNewWidgetObject<CScrollView>(allocator);
    if (m_pcList != nullptr) {
        m_pcList->Create(uiIdBase() + kListId, uiGetPriority() + 1, list, m_ScrollData, m_pcRenderer,
                         pcGetDialogView(), allocator);
        m_pcList->ChangeParam(static_cast<uint32_t>(m_nRowCount), static_cast<uint32_t>(m_nTopRow), 1);
        // on_rr_up tests the follow-cursor option set here and offers the narrow-down choice only
        // while it is on.
        m_pcList->SetOption(m_pcList->dwGetOption() | CScrollView::kOptionCursor | CScrollView::kOptionFollowCursor);
        m_pcList->SetSelectedIndex(static_cast<uint32_t>(start));
        m_pcList->Render(1);
    }
    const CREGION frame(list.x + kListFrameMargin.x, list.y + kListFrameMargin.y, list.width + kListFrameMargin.width,
                        list.height + kListFrameMargin.height);
    m_pcListFrame = pNewWidgetObject<CImageSprite>(allocator);
    if (m_pcListFrame != nullptr &&
        m_pcListFrame->bInitialize(CNPOINT(frame.x, frame.y), uiGetPriority() + 1, CNPOINT(frame.width, frame.height),
                                   pcGetDialogView(), nullptr, nullptr, nullptr, 0, 0, allocator, 1)) {
        LoadDialogParts(45, 1);
        CQuorSurface* surface = m_pcListFrame->pGetOwnSurface();
        LayoutHelper::bCreateFromParts(DialogPart(546), DialogPart(554), surface, CREGION(0, 0, frame.width, frame.height),
                                       1, allocator, static_cast<DRAW_TYPE>(0), 0);
        LoadDialogParts(45, 0);
    }
    // Gives pTakeListCursor a row to fall back on when the list reports no cursor.
    m_nSelectedRow = start;
}

void CDetailsInfoBase::DeleteScrollView()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    DropTerminated(m_pcListFrame, allocator);
    if (m_pcList != nullptr) {
        m_pcList->Destroy();
        if (CView* view = pcGetDialogView()) {
            // The list leaves the content view's children before its memory is given back,
            // otherwise the view would keep a dangling pointer.
            view->DelView(m_pcList);
        }
        DeleteWidgetObject(m_pcList, allocator);
    }
    // Comes after the list is gone, since the list was created with this renderer.
    DeleteRenderScrollSprite();
}

void CDetailsInfoBase::CreateVLineSprite()
{
    using namespace detail_info_base_cpp;
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    LoadDialogParts(57, 1);
    for (int32_t i = 0; i < 2; ++i) {
        const CREGION& at = kaVLine[i];
        CImageSprite* line = pNewWidgetObject<CImageSprite>(allocator);
        // A line that cannot be made is skipped and its entry stays unset, while the other one is
        // still tried. The pointer is stored only once the line is ready.
        if (line == nullptr || !line->bInitialize(CNPOINT(at.x, at.y), uiGetPriority() + 3, CNPOINT(at.width, at.height),
                                                  pcGetDialogView(), nullptr, nullptr, nullptr, 0, 0, allocator, 1)) {
            DeleteWidgetObject(line, allocator);
            continue;
        }
        CQuorSurface* surface = line->pGetOwnSurface();
        LayoutHelper::bCreateFromParts(DialogPart(610), DialogPart(612), surface, CREGION(0, 0, at.width, at.height), 1,
                                       allocator, static_cast<DRAW_TYPE>(0), 0);
        m_apcVLine[i] = line;
    }
    LoadDialogParts(57, 0);
}

void CDetailsInfoBase::DeleteVLineSprite()
{
    DropEachTerminated(m_apcVLine, pGetParamAllocator());
}

void CDetailsInfoBase::MakeSlideSprite()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    m_pcSlideSurface = pNewWidgetSurface(pWidgetAllocator(allocator));
    // The surface holds two pages side by side, and the sprite shows one page's width of it.
    // Moving the source rectangle across the surface makes the slide. If either object cannot be
    // made both are dropped, and Update and SwitchScroll then leave the slide alone.
    if (m_pcSlideSurface == nullptr ||
        !m_pcSlideSurface->bCreateEmptyImage(kPageWidth * 2, kPageHeight, pWidgetAllocator(allocator),
                                             static_cast<ovra::OVRA_PIXEL_FORMAT>(9), 1)) {
        DropSlideSprite();
        return;
    }
    m_pcSlideSprite = pNewWidgetObject<CQuorSprite>(allocator);
    if (m_pcSlideSprite == nullptr) {
        DropSlideSprite();
        return;
    }
    m_pcSlideSprite->bCreate(m_pcSlideSurface, uiGetPriority() + 2, pcGetDialogView(), static_cast<DRAW_TYPE>(2));
    m_pcSlideSprite->SetSrcRegion(CREGION(0, 0, kPageWidth, kPageHeight));
    m_pcSlideSprite->SetArea(kPageArea);
    m_pcSlideSprite->SetVisible(1);
}

void CDetailsInfoBase::AddGridPad(int32_t i, CView* item, CView* const (&next)[4], const int32_t (&wraps)[4],
                                  const CREGION& area, int32_t grow)
{
    CView* view = pcGetDialogView();
    if (view == nullptr) {
        return;
    }
    // The four neighbours and the four wrap flags are passed in matching order. The links are made
    // even for an index outside the focus table; such an item just gets no focus frame.
    view->AddPadInfo(item, next[0], next[1], next[2], next[3], wraps[0], wraps[1], wraps[2], wraps[3], 0);
    if (i < 0 || i >= kGridFocusMax) {
        return;
    }
    // Widens the frame by grow on each side, hence twice in width and height: the area (100, 50,
    // 40, 20) with grow 4 becomes (96, 46, 48, 28).
    m_aGridFocus[i] =
        LayoutHelper::SLayout{area.x - grow, area.y - grow, area.width + 2 * grow, area.height + 2 * grow};
    // The address of a member entry is passed, not that of a local, so the rectangle remains valid
    // after this call.
    AddFocusList(item, &m_aGridFocus[i]);
}

// Update calls this at both ends of a slide. With time left it draws the pages into the slide
// surface and shows the sprite. With no time left it hides the sprite and hands over to the normal
// page through UpdateVisible and SlideEnded.
void CDetailsInfoBase::SwitchScroll()
{
    if (m_pcSlideSurface == nullptr || m_pcSlideSprite == nullptr) {
        return;
    }
    // Removes the pages of the previous slide, which would otherwise show through wherever the new
    // ones leave gaps.
    m_pcSlideSurface->DrawFillClear(0);
    m_pcSlideSprite->SetVisible(m_fSlideTime > 0.0f ? 1 : 0);
    if (m_fSlideTime <= 0.0f) {
        UpdateVisible();
        SlideEnded();
        return;
    }
    RenderSlide();
}

void CDetailsInfoBase::DropSlideSprite()
{
    // The sprite goes before the surface it shows.
    if (m_pcSlideSprite != nullptr) {
        m_pcSlideSprite->Destroy();
        DeleteWidgetObject(m_pcSlideSprite, pGetParamAllocator());
    }
    if (m_pcSlideSurface != nullptr) {
        m_pcSlideSurface->Clear();
        m_pcSlideSurface = nullptr;
    }
}

// Control ids are offsets from the dialog's id. EventHandle rebuilds the same sums, so an offset
// used at creation has to match the one compared there.
uint32_t CDetailsInfoBase::uiIdBase() const { return rGetParam().uiDialogId; }

void CDetailsInfoBase::SetRenderBaseData()
{
    if (m_pRows == nullptr) {
        return;
    }
    for (int32_t i = 0; i < m_nRowCount; ++i) {
        // The first row without data ends the collection. The rows after it keep the null object
        // and zero words that CreateScrollView wrote.
        if (m_pRows[i].pGetData() == nullptr) {
            break;
        }
        m_apRowObject[i] = m_pRows[i].pGetData();
        // The words carry the selected state first and the selectable state second, as copies.
        // Later changes to a row do not reach the line unless this runs again.
        m_aLine[i].dwWord1 = m_pRows[i].isSelected() ? 1u : 0u;
        m_aLine[i].dwWord2 = m_pRows[i].isSelectable() ? 1u : 0u;
    }
}

void CDetailsInfoBase::DeleteRenderScrollSprite()
{
    if (m_pcRenderer != nullptr) {
        m_pcRenderer->Destroy();
        DeleteWidgetObject(m_pcRenderer, pGetParamAllocator());
    }
}

// ---- tabs ----

// The narrow-down buttons are children of the pane and the tab strip of its content view
// (bAddToManager): each leaves its parent's list before it is given back, or the list would lead its
// siblings into freed memory.
void CDetailsInfoBase::DropTabButtons()
{
    // The tabs are children of the group, so they have to leave it while it still exists.
    DropEachChild(m_apcTab, pGetParamAllocator());
    DropChildView(m_pcTabGroup, pGetParamAllocator());
}

void CDetailsInfoBase::DropListAndButtons()
{
    // The renderer is tested too, because it is made before the list and can exist without one.
    if (m_pcList != nullptr || m_pcRenderer != nullptr) {
        DeleteScrollView();
    }
    DropNarrowButtons();
    DropTabButtons();
}

void CDetailsInfoBase::DropNarrowButtons()
{
    DropEachChild(m_apcNarrow, pGetParamAllocator());
}

void CDetailsInfoBase::CreateTabButtons(const char* const* texts, uint32_t count, int32_t mode, int32_t width,
                                        uint32_t priority, uint32_t buttonId, CNPOINT textOffset)
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    m_pcTabGroup = pNewWidgetObject<CGroupButton>(allocator);
    if (m_pcTabGroup == nullptr) {
        return;
    }
    m_pcTabGroup->Create(uiGetPriority() + priority, CREGION(34, -66, width, 48), static_cast<int32_t>(count),
                         static_cast<eGBMODE>(mode), pcGetDialogView(), allocator);
    LayoutHelper::LoadParts(static_cast<EG1T>(82), 1);
    int32_t x = 0;
    // No more than three tabs are made, the size of m_apcTab, even though the group is created
    // with the full count.
    for (uint32_t t = 0; t < count && t < 3; ++t) {
        // A missing text leaves out the button without leaving a gap, yet the later tabs keep
        // their number. With texts for 0 and 2 only, the buttons stand at x 0 and 94 and have the
        // ids buttonId + 0 and buttonId + 2 above the base.
        if (texts[t] == nullptr) {
            continue;
        }
        CQuorStrButton* button = pNewWidgetObject<CQuorStrButton>(allocator);
        if (button == nullptr) {
            continue;
        }
        button->Create(uiIdBase() + buttonId + t, uiGetPriority() + priority + 1, CREGION(x, 0, 104, 48), m_pcTabGroup,
                       allocator);
        LayoutHelper::SetButtonMultiParts(button, static_cast<ESurfaceParts>(876));
        const EFontColor a = static_cast<EFontColor>(37);
        const EFontColor b = static_cast<EFontColor>(38);
        button->SetFontColor(a, b, b, b, a, a);
        button->SetTextOffset(textOffset);
        button->SetString(texts[t], nullptr, TEXT_LOCATE_CENTER);
        m_pcTabGroup->AddButton(button);
        m_apcTab[t] = button;
        // Smaller than the button width of 104, so neighbouring tabs overlap by 10.
        x += 94;
    }
    LayoutHelper::LoadParts(static_cast<EG1T>(82), 0);
    // Restores the tab that was open before a rebuild, and falls back to the first when that
    // number is out of range or has no button.
    CQuorStrButton* current = m_uiTab < 3 && m_apcTab[m_uiTab] != nullptr ? m_apcTab[m_uiTab] : m_apcTab[0];
    if (current != nullptr) {
        m_pcTabGroup->SetSelect(current, 0);
    }
}

// kind selects the id and the entry in m_apcNarrow, while place only sets the position. Kind 3 at
// place 1 thus gets id buttonId + 3 above the base and stands 44 + 70 = 114 right of the window's
// edge. images may be null, otherwise it must hold six part numbers.
CQuorStrButton* CDetailsInfoBase::pcCreateNarrowButton(int32_t kind, int32_t place, uint32_t buttonId,
                                                       const char* text, const int32_t* images)
{
    if (kind < 0 || kind >= kKindNum) {
        return nullptr;
    }
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CQuorStrButton* button = pNewWidgetObject<CQuorStrButton>(allocator);
    if (button == nullptr) {
        return nullptr;
    }
    const CREGION& window = rcGetDialogRegion();
    button->Create(uiIdBase() + buttonId + static_cast<uint32_t>(kind), uiGetPriority() + 1,
                   CREGION(window.x + 44 + 70 * place, window.y + 377, 64, 36), this, allocator);
    if (images != nullptr) {
        button->SetImageID(static_cast<ESurfaceParts>(images[0]), static_cast<ESurfaceParts>(images[1]),
                           static_cast<ESurfaceParts>(images[2]), static_cast<ESurfaceParts>(images[3]),
                           static_cast<ESurfaceParts>(images[4]), static_cast<ESurfaceParts>(images[5]), 1);
    }
    button->SetString(text, nullptr, TEXT_LOCATE_CENTER);
    const auto c = [](int32_t n) { return static_cast<EFontColor>(n); };
    button->SetFontColor(c(39), c(41), c(42), c(40), c(41), c(42));
    m_apcNarrow[kind] = button;
    return button;
}

void CDetailsInfoBase::EnterTab(int32_t tab)
{
    // The keys and a touch both choose here: a tab the touch left focused gives the list its focus.
    touch_press::HandOnGroupFocus(m_apcTab, m_pcList);
    if (static_cast<uint32_t>(tab) == m_uiTab) {
        return;
    }
    // Saved before m_uiTab changes, because nSlideSourceX needs both tabs to tell the direction.
    // Nothing is drawn here: the flags and the time left make Update start the slide.
    m_uiPrevTab = m_uiTab;
    m_uiTab = static_cast<uint32_t>(tab);
    m_nSwitchPending = 1;
    m_nSliding = 1;
    m_fSlideTime = kSlideSeconds;
}

void CDetailsInfoBase::OffsetTab(int32_t tab)
{
    // Ignores the keys while a slide is running, so a new one starts only after the last has
    // ended.
    if (static_cast<uint32_t>(tab) == m_uiTab || m_nSliding != 0) {
        return;
    }
    EnterTab(tab);
    if (tab >= 0 && tab < 3 && m_apcTab[tab] != nullptr) {
        m_apcTab[tab]->SetHeld(true);
        m_apcTab[tab]->DrawButton(1);
    }
    if (m_pcTabGroup != nullptr) {
        // Asked before SetSelect below, which replaces the selected button; afterwards the old tab
        // could no longer be found to release it.
        if (CButton* previous = m_pcTabGroup->pcGetSelected()) {
            previous->SetHeld(false);
            previous->DrawButton(0);
        }
        if (tab >= 0 && tab < 3 && m_apcTab[tab] != nullptr) {
            m_pcTabGroup->SetSelect(m_apcTab[tab], 0);
        }
        PlaySE(2);
    }
}

void CDetailsInfoBase::PrevTab(bool repeat)
{
    // While the focus is inside the page, the tab keys do nothing.
    if (m_nPageFocus != 0) {
        return;
    }
    if (m_uiTab > 0) {
        OffsetTab(static_cast<int32_t>(m_uiTab) - 1);
    } else if (!repeat) {
        OffsetTab(static_cast<int32_t>(GetTabNum()) - 1);
    }
}

void CDetailsInfoBase::NextTab(bool repeat)
{
    if (m_nPageFocus != 0) {
        return;
    }
    // With three tabs, tab 2 gives 3 >= 3 and a fresh press returns to tab 0. With a single tab
    // the target equals the current one, and OffsetTab ignores it.
    if (m_uiTab + 1 >= GetTabNum()) {
        if (!repeat) {
            OffsetTab(0);
        }
    } else {
        OffsetTab(static_cast<int32_t>(m_uiTab) + 1);
    }
}

int32_t CDetailsInfoBase::on_l1_rdown(EVENT_DATA* event)
{
    // Without an event or a repeat word the press counts as fresh, so it may wrap. This key and R1
    // test different bits of the word.
    PrevTab(event != nullptr && event->pdwRepeat != nullptr && (*event->pdwRepeat & kRepeatPrev) != 0);
    return 1;
}

int32_t CDetailsInfoBase::on_r1_rdown(EVENT_DATA* event)
{
    NextTab(event != nullptr && event->pdwRepeat != nullptr && (*event->pdwRepeat & kRepeatNext) != 0);
    return 1;
}

// t is the time left and runs down from kSlideSeconds to 0, so over the slide rising moves from
// one page width to 0 and falling from 0 to one page width. Halfway through, both give half a
// page.
int32_t CDetailsInfoBase::nSlideSourceX(uint32_t current, uint32_t previous, float t, int32_t oldX)
{
    const float rising = static_cast<float>(kPageWidth) * t / kSlideSeconds;
    const float falling = static_cast<float>(kPageWidth) * (kSlideSeconds - t) / kSlideSeconds;
    // Going to a lower tab moves the window from the right half to the left, going to a higher one
    // from left to right. Tab 1 needs the previous tab to decide. Other combinations keep the
    // present position.
    if (current == 0 || (current == 1 && previous == 2)) {
        return static_cast<int32_t>(rising);
    }
    if (current == 2 || (current == 1 && previous == 0)) {
        return static_cast<int32_t>(falling);
    }
    return oldX;
}

void CDetailsInfoBase::Update(float seconds)
{
    if (m_pcSlideSurface != nullptr && m_pcSlideSprite != nullptr) {
        // The time stops at exactly 0, which selects the end branch below. A frame longer than the
        // time left goes straight there.
        if (m_fSlideTime > 0.0f) {
            m_fSlideTime -= seconds;
            if (m_fSlideTime < 0.0f) {
                m_fSlideTime = 0.0f;
            }
        }
        CREGION source = m_pcSlideSprite->rcGetSrcRegion();
        if (m_fSlideTime > 0.0f) {
            // The pages are drawn once per slide, in its first frame. After that only the source
            // rectangle moves.
            if (m_nSwitchPending != 0) {
                m_nSwitchPending = 0;
                SwitchScroll();
            }
            source.x = nSlideSourceX(m_uiTab, m_uiPrevTab, m_fSlideTime, source.x);
        } else if (m_nSliding != 0) {
            // Cleared before SwitchScroll, so SlideEnded already finds the slide marked as
            // finished, and so the end is handled once.
            m_nSliding = 0;
            SwitchScroll();
            source.x = 0;
        }
        if (source != m_pcSlideSprite->rcGetSrcRegion()) {
            m_pcSlideSprite->SetSrcRegion(source);
        }
    }
    CStrategyBaseCmdDialog2::Update(seconds);
}

// ---- narrow-down ----

const char* CDetailsInfoBase::strKindLabel(int32_t kind)
{
    return kind >= 0 && kind < kKindNum ? detail_info_base_cpp::kaKindLabel[kind] : "";
}

CREGION CDetailsInfoBase::rcChoiceRegion(int32_t n, int32_t i)
{
    // Centres n labels of 40 with gaps of 60 in a width of 440. For n = 3 they take 240, the
    // offset is 100 and the labels stand at x 160, 260 and 360. For n = 5 they fill all 440 and
    // start at 60.
    const int32_t offset = (440 - (n * 40 + (n - 1) * 60)) / 2;
    return CREGION(60 + offset + i * 100, 8, 40, 20);
}

// Packs the present kinds in ascending order; kinds needs room for kKindNum entries. firstEnabled
// is a position in that packed list and not a kind: with 0, 2 and 3 present and only 2 enabled,
// the list is 0, 2, 3 and firstEnabled is 1. It is -1 when none is enabled.
int32_t CDetailsInfoBase::nCollectKinds(int32_t* kinds, int32_t* firstEnabled) const
{
    int32_t count = 0;
    *firstEnabled = -1;
    for (int32_t k = 0; k < kKindNum; ++k) {
        if (m_anKindPresent[k] == 0) {
            continue;
        }
        if (*firstEnabled < 0 && m_anKindEnabled[k] != 0) {
            *firstEnabled = count;
        }
        kinds[count++] = k;
    }
    return count;
}

void CDetailsInfoBase::MakeNarration(char* out, uint32_t size) const
{
    using namespace detail_info_base_cpp;
    // The pieces are appended, so the buffer must start as an empty string. It also stays empty
    // when no kind can be chosen, without a lone heading.
    out[0] = '\0';
    bool any = false;
    for (int32_t k = 0; k < kKindNum; ++k) {
        // Only kinds that can be chosen are named here, whereas the choice dialog also lists the
        // present but disabled ones.
        if (m_anKindPresent[k] == 0 || m_anKindEnabled[k] == 0) {
            continue;
        }
        szStrCat_s(out, size - 1, any ? kJoin : kRelatedColon);
        szStrCat_s(out, size - 1, strGetKindLabel(k));
        any = true;
    }
}

void CDetailsInfoBase::UpdateOneNarration()
{
    char text[128];
    MakeNarration(text, sizeof(text));
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetOneNarration(text);
    }
}

void CDetailsInfoBase::EnterNarrowDown(int32_t kind)
{
    if (kind < 0 || kind >= kKindNum) {
        return;
    }
    // Stored before the result is set, so whoever acts on result 1 can read which kind was chosen.
    m_uiNarrowKind = static_cast<uint32_t>(kind);
    SetResult(1);
    CInpEvent::s_dwValue = 0;
}

int32_t CDetailsInfoBase::on_rr_up(EVENT_DATA* /*event*/)
{
    using namespace detail_info_base_cpp;
    if (m_pcList == nullptr || (m_pcList->dwGetOption() & CScrollView::kOptionFollowCursor) == 0) {
        return 1;
    }
    int32_t kinds[kKindNum] = {};
    int32_t first = -1;
    const int32_t count = nCollectKinds(kinds, &first);
    // With nothing present or nothing enabled a sound is played and no dialog opens, so the dialog
    // below has at least one label that can be chosen.
    if (count == 0 || first < 0) {
        PlaySE(5);
        return 1;
    }
    const char* texts[kKindNum] = {};
    CREGION regions[kKindNum];
    int32_t disabled[kKindNum] = {};
    for (int32_t i = 0; i < count; ++i) {
        texts[i] = strGetKindLabel(kinds[i]);
        regions[i] = rcChoiceRegion(count, i);
        disabled[i] = m_anKindEnabled[kinds[i]] == 0 ? 1 : 0;
    }
    SFontSelectData row;
    row.rgView = CREGION(40, 53, 560, 36);
    row.ptLeftArrow = CNPOINT(20, 4);
    row.ptRightArrow = CNPOINT(520, 4);
    row.nCount = count;
    row.ppText = texts;
    row.pRegion = regions;
    row.pDisable = disabled;
    const char* titles[1] = {""};
    // Starts on the first enabled label. This is a position in the row, as nCollectKinds returns
    // it.
    int32_t selection[1] = {first};
    SQuorDialogParam param;
    param.pAllocator = pGetParamAllocator();
    // Places the choice well above the pane's own sprites, whose priorities lie a few steps over
    // the pane's.
    param.uiPriority = uiGetPriority() + 0x1000;
    param.rgRequest = CREGION(0, 0, 640, 120);
    param.uiDialogId = 0x400;
    CSelectDialog dialog;
    dialog.Initialize(param);
    dialog.m_pszHeading = kRelated;
    dialog.m_nCount = 1;
    // The dialog receives pointers to local arrays. They stay valid because DoModal returns before
    // this function ends.
    dialog.m_pData = &row;
    dialog.m_ppTitle = titles;
    dialog.m_pnSelect = selection;
    dialog.m_uiFogTime = 300;
    dialog.m_dwButtonFlags = kDecide | kCancel;
    dialog.InitSelect();
    PlaySE(1);
    // The chosen position is turned back into a kind through kinds: with 0, 2 and 3 listed,
    // position 1 means kind 2. Any other result leaves the pane open and unchanged.
    if (dialog.DoModal() == 1 && selection[0] >= 0 && selection[0] < count) {
        EnterNarrowDown(kinds[selection[0]]);
    }
    return 1;
}

// ---- closing ----

void CDetailsInfoBase::EnterDecideButton() { CStrategyBaseCmdDialog2::EnterDecideButton(); }

void CDetailsInfoBase::EnterCancelButton()
{
    // Set before the base handles the button, so the mark is already there while the dialog
    // closes.
    m_nCancelled = 1;
    CStrategyBaseCmdDialog2::EnterCancelButton();
}

int32_t CDetailsInfoBase::on_ru_up(EVENT_DATA* /*event*/)
{
    PlaySE(3);
    // Cancels even when the decide button could be pushed, unlike on_rd_up.
    EnterCancelButton();
    return 1;
}

int32_t CDetailsInfoBase::on_rd_up(EVENT_DATA* /*event*/)
{
    // The first press only takes the focus back from the page to where it was. Closing takes
    // another press.
    if (m_nPageFocus != 0 && m_pcFocusBefore != nullptr) {
        TogglePageFocus(nullptr);
        return 1;
    }
    CloseByDecideOrCancel();
    return 1;
}

void CDetailsInfoBase::CloseByDecideOrCancel()
{
    PlaySE(3);
    CQuorStrNarButton* decide = pcGetDecide();
    // A pane without a decide button, or with one that cannot be pushed, closes as cancelled.
    if (decide != nullptr && decide->isPushable()) {
        EnterDecideButton();
    } else {
        EnterCancelButton();
    }
}

// Leaving ignores target and gives the focus back to the remembered view. Entering needs a target.
// A call that does neither returns early, without the sound or the focus update.
void CDetailsInfoBase::TogglePageFocus(CView* target)
{
    if (m_nPageFocus != 0) {
        m_nPageFocus = 0;
        if (m_pcFocusBefore != nullptr) {
            g_WindowSystem.SetFocusView(m_pcFocusBefore, 0);
        }
    } else if (target != nullptr) {
        // Taken before the focus moves, or the target itself would be remembered as the place to
        // return to.
        m_pcFocusBefore = g_WindowSystem.pGetFocusView();
        m_nPageFocus = 1;
        g_WindowSystem.SetFocusView(target, 0);
    } else {
        return;
    }
    PlaySE(2);
    UpdateFocus(1);
}

void CDetailsInfoBase::StartPageFocus(CView* first)
{
    if (m_nPageFocus != 0) {
        TogglePageFocus(nullptr);
    } else if (first != nullptr && first->isVisible()) {
        TogglePageFocus(first);
    }
}

void CDetailsInfoBase::InitializePageFocus(EG1T group, int32_t partA, int32_t partB)
{
    InitializeFocus(pcGetDialogView(), nullptr, kPageFocusPriority, group, DialogPart(partA), DialogPart(partB));
    // The frame may be absent after InitializeFocus, in which case the animation and the pulse are
    // left out.
    if (CFocusCallback* frame = pcGetFocusCallback(); frame != nullptr) {
        frame->SetAnimationFlag(1);
        SetPulseStyle(1);
    }
}

void CDetailsInfoBase::PlaySE(int32_t number) { PlayDialogSE(number); }

// ---- the dialog ----

void CDetailsInfoBase::UpdateVisible()
{
    // A hidden pane is left untouched, so the end of a slide does not disturb the balloon or the
    // buttons.
    if (!isVisible()) {
        return;
    }
    pGetBalloonInfo()->Hide();
    if (m_nNarrowLock != 0) {
        for (CQuorStrButton* button : m_apcNarrow) {
            if (button != nullptr) {
                button->SetEnable(0);
                button->SetVisible(0);
            }
        }
    }
}

void CDetailsInfoBase::SetVisible(int32_t visible)
{
    // The base goes first and the pane's own rules are applied over its result. The decide button
    // at the end depends on that order.
    CStrategyBaseCmdDialog2::SetVisible(visible);
    if (m_pcList != nullptr) {
        m_pcList->SetEnable(visible);
    }
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcListFrame), static_cast<CQuorSprite*>(m_apcVLine[0]),
                                static_cast<CQuorSprite*>(m_apcVLine[1]), m_pcSlideSprite}) {
        if (sprite != nullptr) {
            sprite->SetVisible(visible);
        }
    }
    for (CQuorStrButton* button : m_apcNarrow) {
        if (button != nullptr) {
            button->SetEnable(visible);
            // The narrow-down buttons follow the pane's enabled state but stay out of sight, even
            // when the pane is shown. The choice itself is offered by on_rr_up.
            button->SetVisible(0);
        }
    }
    if (m_pcTabGroup != nullptr) {
        m_pcTabGroup->SetEnable(visible);
    }
    for (CQuorStrButton* button : m_apcTab) {
        if (button != nullptr) {
            button->SetEnable(visible);
        }
    }
    SetVisibleDecideButton(0);
}

void CDetailsInfoBase::EventHandle(SEventRecord& record)
{
    // Swallowed here, so the base does not get to see the deactivation.
    if (record.nType == SEventRecord::kTypeDeactivate) {
        return;
    }
    if (record.nType == SEventRecord::kTypePush) {
        // A push on the list refreshes the narration and then continues to the base, while the two
        // button pushes below end the handling.
        if (record.uiId == uiIdBase() + kListId) {
            UpdateOneNarration();
        }
        const uint32_t base = uiIdBase();
        if (pcGetDecide() != nullptr && record.uiId == base + kDecideIdOffset && pcGetDecide()->isPushable()) {
            EnterDecideButton();
            return;
        }
        if (pcGetCancel() != nullptr && record.uiId == base + kCancelIdOffset && pcGetCancel()->isPushable()) {
            EnterCancelButton();
            return;
        }
    } else if (record.nType == SEventRecord::kTypeRightUp) {
        // A right click closes the pane by the same rule as the key in on_rd_up, and returns so
        // that the base does not act on it too.
        CloseByDecideOrCancel();
        return;
    }
    CStrategyBaseCmdDialog2::EventHandle(record);
}

bool CDetailsInfoBase::bAddToManager()
{
    if (m_pcSlideSprite != nullptr) {
        m_pcSlideSprite->bAddToManager();
    }
    if (m_pcList != nullptr && pcGetDialogView() != nullptr) {
        // The list belongs to the content view, which is also where DeleteScrollView removes it.
        pcGetDialogView()->AddView(m_pcList);
    }
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcListFrame), static_cast<CQuorSprite*>(m_apcVLine[0]),
                                static_cast<CQuorSprite*>(m_apcVLine[1])}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    for (CQuorStrButton* button : m_apcNarrow) {
        if (button != nullptr) {
            AddView(button);
        }
    }
    // The strip's place is given in the dialog's content coordinates (above the window's top edge),
    // as the shoulder icons beside it: under the full-screen pane it would stand above the screen.
    if (m_pcTabGroup != nullptr) {
        CView* content = pcGetDialogView();
        (content != nullptr ? content : static_cast<CView*>(this))->AddView(m_pcTabGroup);
    }
    return CStrategyBaseCmdDialog2::bAddToManager();
}

void CDetailsInfoBase::Open()
{
    for (CQuorStrButton* tab : m_apcTab) {
        if (tab != nullptr) {
            // The same sound number that OffsetTab plays, so a touch on a tab and the shoulder
            // keys sound alike.
            tab->SetPushSE(2);
        }
    }
    CStrategyBaseCmdDialog2::Open();
    if (m_pcList != nullptr) {
        // The focus is set after the base has opened the dialog, so the list has the last word on
        // it.
        g_WindowSystem.SetFocusView(m_pcList, 0);
    }
    DrawKeyGuide(CreateMessage(CMsgArgs(7169)));
}

void CDetailsInfoBase::Close()
{
    pGetBalloonInfo()->Hide();
    CStrategyBaseCmdDialog2::Close();
    if (m_pRows != nullptr) {
        for (int32_t i = 0; i < m_nRowCount; ++i) {
            // Takes off the marks that CreateScrollView set. The rows are reached through a
            // pointer and keep their state, so a leftover mark would be copied into the lines by
            // the next SetRenderBaseData and show a second selected row.
            m_pRows[i].SetSelected(0);
        }
    }
}

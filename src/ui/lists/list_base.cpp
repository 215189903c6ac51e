// The data list: its creation data, its line source, its window with tabs and carousel, and the modal
// function that runs one list.
#include "ui/lists/list_base.h"

#include <algorithm>
#include <iterator>

#include "rules/sort_func.h"
#include "ui/framework/input_script.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/touch_press.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_card.h"
#include "ui/lists/image_list_typed.h"
#include "ui/lists/list_base_run.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/list_util.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace list_base_cpp {

constexpr int32_t kTabGroup = 82;
constexpr int32_t kTabPart = 876;
constexpr int32_t kArrowGroup = 249;
constexpr int32_t kArrowLeftPart = 4516;
constexpr int32_t kArrowRightPart = 4519;
constexpr int32_t kArrowSize = 20;
constexpr int32_t kTabSE = 2;
// The line colours of the data list.
constexpr EFontColor kColourPlain = static_cast<EFontColor>(0);
constexpr EFontColor kColourCursor = static_cast<EFontColor>(30);
constexpr EFontColor kColourChosen = static_cast<EFontColor>(31);
// Also the colour of an unchosen row under the cursor while the mouse button is held down over the
// list; see SetDrawLineColor.
constexpr EFontColor kColourChosenCursor = static_cast<EFontColor>(32);
constexpr EFontColor kColourUnselectable = static_cast<EFontColor>(33);

// Called in pairs: with 1 before the parts of a group are used and with 0 afterwards.
void LoadGroup(int32_t group, int32_t load) { LayoutHelper::LoadParts(static_cast<EG1T>(group), load); }

}  // namespace list_base_cpp

int32_t nCountListTabs(const LIST_TAB_PARAM* tabs)
{
    // The table ends at the first entry without columns. The limit kTabMax stops the count even if
    // no such entry comes, and a null table counts as 0 tabs.
    int32_t count = 0;
    while (tabs != nullptr && count < CListBase::kTabMax && tabs[count].pnColumns != nullptr) {
        ++count;
    }
    return count;
}

int32_t nListBaseResult(int32_t value, const CSelData* rows, uint32_t count)
{
    // -1 passes through untouched, so a cancelled run and one whose list could not be created stay
    // apart from the answers below.
    if (value == -1) {
        return -1;
    }
    // The first chosen row wins: with rows 2 and 4 of 5 chosen the answer is 2. The index refers
    // to the array in its present order.
    for (uint32_t i = 0; rows != nullptr && i < count; ++i) {
        if (rows[i].isSelected()) {
            return static_cast<int32_t>(i);
        }
    }
    // Nothing chosen answers the row count, 5 for five rows, which is never a valid index. A null
    // array ends here too.
    return static_cast<int32_t>(count);
}

// ======== creation data ========

CListBaseData::CListBaseData(CSelData* rows, uint32_t count, uint32_t minimum, uint32_t maximum, ELBMode mode,
                             CView* /*parent*/, int32_t checkBox, PFN_GET_LIST_PARAM provider, LIST_TAB_PARAM* tabs,
                             SListOption* options)
    : m_pRows(rows), m_uiCount(count), m_nMinSelect(static_cast<int32_t>(minimum)),
      m_nMaxSelect(static_cast<int32_t>(maximum)), m_nCheckBox(checkBox), m_eMode(mode), m_pOptions(options),
      m_pfnProvider(provider), m_pTabs(tabs)
{
}

void CListBaseData::Initialize(ovra::IMemoryAllocator* allocator)
{
    // An empty list keeps its allocator unset, and Release reads that as a list that never ran.
    if (m_uiCount == 0) {
        return;
    }
    m_pAllocator = pWidgetAllocator(allocator);
    // Rows may arrive already chosen, so the count starts from the array. From here on SetSelect
    // keeps it in step; a flag changed elsewhere would make it wrong.
    m_uiSelectNum = 0;
    for (uint32_t i = 0; m_pRows != nullptr && i < m_uiCount; ++i) {
        m_uiSelectNum += m_pRows[i].isSelected() ? 1 : 0;
    }
}

void CListBaseData::Release()
{
    // A list with rows leaves its chosen tab behind for the next list, which CreateIndexButton may
    // take up. An empty one leaves the remembered tab alone.
    if (m_pAllocator != nullptr) {
        CListManager::SetLastChooseTab(static_cast<int32_t>(m_auiTab[kSlotChosen]));
    }
    // The rows belong to the caller and are let go here, not freed. With the count at 0, the row
    // checks of the line source then refuse every row.
    m_pRows = nullptr;
    m_uiCount = 0;
}

// ======== line source ========

const LIST_TAB_PARAM* CListBaseDL::pTab(uint32_t slot) const
{
    if (m_pData == nullptr || m_pData->m_pTabs == nullptr || slot > 1) {
        return nullptr;
    }
    // The slot is checked but the tab number stored in it is not, so whoever writes m_auiTab must
    // keep it inside the tab table.
    return &m_pData->m_pTabs[m_pData->m_auiTab[slot]];
}

void* CListBaseDL::pRecord(uint32_t row) const
{
    return m_pData != nullptr && m_pData->m_pRows != nullptr && row < m_pData->m_uiCount
               ? m_pData->m_pRows[row].pGetData()
               : nullptr;
}

uint32_t CListBaseDL::uiGetItemTotal(uint32_t slot) const
{
    const LIST_TAB_PARAM* tab = pTab(slot);
    uint32_t n = 0;
    // The column list ends at its first negative entry: {4, 7, 9, -1} has 3 columns. Without a tab
    // the total is 0, so callers that compare against it need no check of their own.
    while (tab != nullptr && tab->pnColumns != nullptr && tab->pnColumns[n] >= 0) {
        ++n;
    }
    return n;
}

const LIST_PARAM* CListBaseDL::pGetItemData(uint32_t column, uint32_t slot, int32_t offset) const
{
    const LIST_TAB_PARAM* tab = pTab(slot);
    if (tab == nullptr || tab->pnColumns == nullptr || m_pData->m_pfnProvider == nullptr) {
        return nullptr;
    }
    // Callers stay below the tab's column count; a position past it reads as no column here.
    if (column >= uiGetItemTotal(slot) || offset < 0) {
        return nullptr;
    }
    // Sub-row i of the cell of tab position c is the table row that follows column k = the tab's
    // column c by i; the table ends with its end row (width -1), past which there is nothing.
    const int32_t k = tab->pnColumns[column];
    // With k = 12 and offset 2, rows 12 and 13 are checked and row 14 is returned. With offset 0
    // the loop does not run and row k itself is the answer. Stopping at the end row keeps the
    // provider from being asked for anything behind it.
    for (int32_t i = 0; i < offset; ++i) {
        const LIST_PARAM* row = m_pData->m_pfnProvider(k + i);
        if (row == nullptr || row->nWidth < 0) {
            return nullptr;
        }
    }
    return m_pData->m_pfnProvider(k + offset);
}

const char* CListBaseDL::strGetItemStr(uint32_t row, uint32_t column, EFontColor& colour, uint32_t slot,
                                       uint32_t offset)
{
    const LIST_PARAM* entry = pGetItemData(column, slot, static_cast<int32_t>(offset));
    if (entry == nullptr || entry->pfnText == nullptr) {
        return nullptr;
    }
    void* record = pRecord(row);
    // Without a colour function the caller's colour stays as it was, so the caller must set it to
    // a sensible value first.
    if (entry->pfnColour != nullptr) {
        colour = entry->pfnColour(record);
    }
    return entry->pfnText(record);
}

bool CListBaseDL::bSortItem(uint32_t column, int32_t ascending, int32_t* /*ignored*/, uint32_t slot)
{
    if (m_pData == nullptr) {
        return false;
    }
    // The position just past the tab's last column stands for the selection mark. With 3 columns,
    // positions 0 to 2 sort by the tab's columns, 3 sorts by selection, and 4 or more is refused.
    const uint32_t n = uiGetItemTotal(slot);
    if (column < n) {
        // pTab needs no null check here: a column below n means that uiGetItemTotal found a tab
        // with columns. The position is turned into the table's column number, which is what the
        // provider understands.
        sort_func::bParamSort(m_pData->m_pRows, m_pData->m_uiCount, m_pData->m_pfnProvider,
                              pTab(slot)->pnColumns[column], ascending);
        return true;
    }
    if (column == n) {
        // The selection mark is not a column of the list's own table, so this sort uses SParam's
        // provider instead of m_pfnProvider.
        sort_func::bParamSort(m_pData->m_pRows, m_pData->m_uiCount, &SParam::GetListParam, SParam::kColumnSelected,
                              ascending);
        return true;
    }
    return false;
}

CSelData* CListBaseDL::pcGetSelData(uint32_t row)
{
    return m_pData != nullptr && m_pData->m_pRows != nullptr && row < m_pData->m_uiCount ? &m_pData->m_pRows[row]
                                                                                       : nullptr;
}

uint32_t CListBaseDL::uiGetMinSelect() const
{
    return m_pData != nullptr ? static_cast<uint32_t>(m_pData->m_nMinSelect) : 0;
}

uint32_t CListBaseDL::uiGetMaxSelect() const
{
    // A negative maximum turns into a very large unsigned number here, -1 into 4294967295.
    // IsSelectable tests the signed value and treats it as no limit.
    return m_pData != nullptr ? static_cast<uint32_t>(m_pData->m_nMaxSelect) : 0;
}

uint32_t CListBaseDL::uiGetSelectNum() const { return m_pData != nullptr ? m_pData->m_uiSelectNum : 0; }

bool CListBaseDL::IsCheckBox() const { return m_pData != nullptr && m_pData->m_nCheckBox != 0; }

bool CListBaseDL::IsOnceSelect() const { return m_pData != nullptr && m_pData->m_nMaxSelect == 1; }

bool CListBaseDL::IsMinMaxOnceSelect() const
{
    // Exactly one row must be chosen. IsOnceSelect looks at the maximum alone, so it also holds
    // for a list that may be left without a choice.
    return m_pData != nullptr && m_pData->m_nMinSelect == 1 && m_pData->m_nMaxSelect == 1;
}

bool CListBaseDL::IsSelectable(uint32_t row) const
{
    if (m_pData == nullptr || m_pData->m_pRows == nullptr || row >= m_pData->m_uiCount) {
        return false;
    }
    // At the limit every row is refused, chosen ones included: with a maximum of 3 and 3 chosen
    // the answer is false throughout. A list of one choice is exempt, because there a new choice
    // replaces the old one in SetSelect.
    if (m_pData->m_nMaxSelect >= 0 && m_pData->m_uiSelectNum >= static_cast<uint32_t>(m_pData->m_nMaxSelect) &&
        !IsOnceSelect()) {
        return false;
    }
    return m_pData->m_pRows[row].isSelectable();
}

bool CListBaseDL::IsSelected(uint32_t row) const
{
    return m_pData != nullptr && m_pData->m_pRows != nullptr && row < m_pData->m_uiCount &&
           m_pData->m_pRows[row].isSelected();
}

void CListBaseDL::SetSelect(uint32_t row, int32_t on)
{
    // The row's own flag is tested, not IsSelectable, which refuses every row of a full list; a
    // chosen row could then no longer be cleared. The limit of a list with several choices is
    // therefore not enforced here.
    if (m_pData == nullptr || m_pData->m_pRows == nullptr || row >= m_pData->m_uiCount ||
        !m_pData->m_pRows[row].isSelectable()) {
        return;
    }
    CSelData* rows = m_pData->m_pRows;
    // The count moves only when the row's state really changes, so choosing a chosen row or
    // clearing a clear one leaves it as it is.
    if (rows[row].isSelected()) {
        if (on == 0 && m_pData->m_uiSelectNum > 0) {
            --m_pData->m_uiSelectNum;
        }
    } else if (on != 0) {
        ++m_pData->m_uiSelectNum;
    }
    // With row 2 chosen, choosing row 5 has just raised the count to 2; the loop clears row 2 and
    // brings it back to 1. Clearing the sole choice leaves the count at 0 and the loop does not
    // run.
    if (IsOnceSelect()) {
        for (uint32_t i = 0; i < m_pData->m_uiCount && m_pData->m_uiSelectNum > 1; ++i) {
            if (rows[i].isSelected() && i != row) {
                rows[i].SetSelected(false);
                --m_pData->m_uiSelectNum;
            }
        }
    }
    // Written last, since the count above was worked out from the old state of the row.
    rows[row].SetSelected(on != 0);
}

bool CListBaseDL::IsValidItem(uint32_t /*row*/, uint32_t column, uint32_t slot, uint32_t offset) const
{
    // The same conditions under which strGetItemStr finds a text function. The row plays no part:
    // a cell exists or not by its column and sub-row alone.
    const LIST_PARAM* entry = pGetItemData(column, slot, static_cast<int32_t>(offset));
    return entry != nullptr && entry->pfnText != nullptr;
}

bool CListBaseDL::IsDefaultAcend(uint32_t column, uint32_t slot) const
{
    const LIST_PARAM* entry = pGetItemData(column, slot, 0);
    // A position without a column answers false, that is, descending.
    return entry != nullptr && entry->isDefaultAscending != 0;
}

int32_t CListBaseDL::nGetChoose(uint32_t slot) const
{
    return m_pData != nullptr && slot <= 1 ? static_cast<int32_t>(m_pData->m_auiTab[slot]) : 0;
}

void CListBaseDL::SetDrawLineColor(uint32_t row, int32_t cursor, uint32_t /*pressed*/)
{
    using namespace list_base_cpp;
    // The base goes first because every branch below sets m_eFontColor, which has to be the last
    // word.
    CDrawListLine::SetDrawLineColor(row, cursor, 0);
    const bool selectable = IsSelectable(row);
    const CSelData* line = pcGetSelData(row);
    if (line != nullptr && !line->isSelectable()) {
        // A row that may not be chosen at all is greyed, even when it arrived chosen.
        m_eFontColor = kColourUnselectable;
    } else if (IsSelected(row)) {
        // Tested before the selectable flag: once the maximum is reached IsSelectable is false for
        // chosen rows too, and they would be greyed with the rest.
        m_eFontColor = cursor != 0 ? kColourChosenCursor : kColourChosen;
    } else if (!selectable) {
        // Reached by rows that could be chosen in themselves but not now, because the list holds
        // its maximum.
        m_eFontColor = kColourUnselectable;
    } else if (cursor != 0) {
        // Holding the mouse button down over the list shows the row as if it were already chosen.
        m_eFontColor = CListWindow::isMouseOverList() != 0 && g_WindowSystem.isMouseDown() ? kColourChosenCursor
                                                                                          : kColourCursor;
    } else {
        // The tab's hook is asked for plain rows alone, so it cannot override the cursor, chosen
        // or greyed colours.
        m_eFontColor = kColourPlain;
        const LIST_TAB_PARAM* tab = pTab(CListBaseData::kSlotChosen);
        if (tab != nullptr && tab->pfnLineHook != nullptr) {
            CNPOINT point(0, 0);
            uint32_t value = 0;
            EFontColor colour = kColourPlain;
            // Only the colour is used from this call; the point and the value are there to satisfy
            // the hook's signature. The colour goes in as plain, so a hook that leaves it alone
            // changes nothing.
            tab->pfnLineHook(nullptr, pRecord(row), 0, 0, point, value, colour);
            m_eFontColor = colour;
        }
    }
}

void CListBaseDL::DrawItemCore(uint32_t row, uint32_t first, uint32_t offset, CTextArea& area, CNPOINT position,
                               uint32_t tab, uint32_t subRows)
{
    // Lines past the last row draw nothing.
    if (m_pData != nullptr && row < m_pData->m_uiCount) {
        CDrawListLine::DrawItemCore(row, first, offset, area, position, tab, subRows);
    }
}

// ======== window ========

CListBase::CListBase(CListBaseData* data) : CListBox(nullptr), m_pData(data) {}

CListBase::~CListBase() = default;

CREGION CListBase::rcBand(int32_t width, int32_t height)
{
    // At a height of 1080 the top is 180 - 96 = 84 and the bottom 180 + 803 = 983, so the band is
    // 899 high. At 720 both ends are clipped to the screen and the band covers it whole, as it
    // does on lower screens.
    const int32_t top = height >= 720 ? std::max(0, (height - 720) / 2 - 96) : 0;
    const int32_t bottom = height >= 720 ? std::min(height, (height - 720) / 2 + 803) : height;
    const int32_t h = bottom - top;
    // The band is centred by its height and does not start at top: the 899 pixels of a 1080 screen
    // begin at 90, not at 84.
    return CREGION(0, (height - h) / 2, width, h);
}

CREGION CListBase::rcListRegion(int32_t width, int32_t height, int32_t margin)
{
    // The margin moves the left edge in and shortens the width by the same amount, so the right
    // edge stays on the page's edge. The top lies 180 above the middle of the screen, 360 on a
    // screen 1080 high, whatever kListHeight is.
    return CREGION((width - kPageWidth) / 2 + margin, (height - 360) / 2, kPageWidth - margin, kListHeight);
}

CNPOINT CListBase::ptImageArea(eIMAGE_LIST_TYPE type)
{
    // The width does double duty: it sizes the picture column and is also the margin by which
    // Create moves the list to the right. The two must stay equal in meaning, so change it here
    // and nowhere else.
    switch (type) {
    case IMAGE_LIST_PERSON:
    case IMAGE_LIST_BUTAI:
    case IMAGE_LIST_ITEM:
    case IMAGE_LIST_FORCE:
    case IMAGE_LIST_NET_CARD:
    case IMAGE_LIST_NET_USER_CARD:
        return CNPOINT(150, 600);
    case IMAGE_LIST_HISAKU:
        return CNPOINT(252, 600);
    default:
        return CNPOINT(0, 0);
    }
}

bool CListBase::bPrepare(ovra::IMemoryAllocator* allocator, eIMAGE_LIST_TYPE imageType, CListBaseDL* source)
{
    m_pAllocator = pWidgetAllocator(allocator);
    m_eImageType = imageType;
    if (m_pAllocator == nullptr) {
        return false;
    }
    // A source handed in becomes the list's own: Destroy deletes it with m_pAllocator just like
    // the one made here, so it must come from that allocator and not be freed by the caller.
    m_pLineSource = source != nullptr ? source : pNewWidgetObject<CListBaseDL>(m_pAllocator, m_pData);
    if (m_pLineSource == nullptr) {
        return false;
    }
    SetSource(m_pLineSource);
    return true;
}

bool CListBase::bMakeImageList(uint32_t priority, const CREGION& list, int32_t maximum)
{
    const CNPOINT size = ptImageArea(m_eImageType);
    // The pictures stand 10 pixels left of the list, centred on its height. For a list at 400, 180
    // and 360 high, a 150 x 600 area begins at x 240 and y 60.
    const CREGION area(list.x - size.x - 10, list.y + list.height / 2 - size.y / 2, size.x, size.y);
    CSelData* rows = m_pData != nullptr ? m_pData->m_pRows : nullptr;
    const uint32_t count = m_pData != nullptr ? m_pData->m_uiCount : 0;
    // A list with check boxes lets the pictures choose up to all rows, any other just one. The
    // maximum passed in does not count here.
    const uint32_t choices = m_pData != nullptr && m_pData->m_nCheckBox != 0 ? count : 1;
    (void)maximum;
    ovra::IMemoryAllocator* a = m_pAllocator;
    // One step below the tab buttons, which bCreateChildren makes at priority + 11.
    const uint32_t at = priority + 10;
    // The number after the row count is the capacity given to each list, separate from the rows it
    // has now. A kind added here also needs its size in ptImageArea, or its area is 0 x 0.
    switch (m_eImageType) {
    case IMAGE_LIST_PERSON:
        m_pMadeImageList = pNewWidgetObject<CLappedImagePersonList>(a, at, area, count, 1500, rows, choices, this, a);
        break;
    case IMAGE_LIST_BUTAI:
        m_pMadeImageList = pNewWidgetObject<CLappedImageUnitList>(a, at, area, count, 1500, rows, choices, this, a);
        break;
    case IMAGE_LIST_ITEM:
        m_pMadeImageList = pNewWidgetObject<CLappedImageItemList>(a, at, area, count, 300, rows, choices, this, a);
        break;
    case IMAGE_LIST_HISAKU:
        m_pMadeImageList = pNewWidgetObject<CLappedImageHisakuList>(a, at, area, count, 60, rows, choices, this, a);
        break;
    case IMAGE_LIST_FORCE:
        m_pMadeImageList = pNewWidgetObject<CLappedImageForceList>(a, at, area, count, 40, rows, choices, this, a);
        break;
    case IMAGE_LIST_NET_CARD:
        m_pMadeImageList = pNewWidgetObject<CLappedImageNetCardList>(a, at, area, count, 1500, rows, choices, this, a);
        break;
    case IMAGE_LIST_NET_USER_CARD:
        m_pMadeImageList =
            pNewWidgetObject<CLappedImageNetUserCardList>(a, at, area, count, 1024, rows, choices, this, a);
        break;
    default:
        break;
    }
    // False covers both a kind without an image list and a failed allocation; either makes Create
    // fail.
    return m_pMadeImageList != nullptr;
}

void CListBase::AttachImageList()
{
    if (m_pMadeImageList == nullptr) {
        return;
    }
    // The link is made in both directions, so that the list and its pictures can follow each
    // other. Destroy undoes the list's side before the pictures are deleted.
    AddView(m_pMadeImageList);
    SetImageList(m_pMadeImageList);
    m_pMadeImageList->SetRelatedListBox(this);
    SetImage();
}

bool CListBase::bCreateBox(const CREGION& list, int32_t minimum, int32_t maximum, ELBMode mode, uint32_t priority,
                           ECancel cancel, uint32_t lineHeight, uint32_t currentLine, int32_t background)
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const uint32_t count = m_pData != nullptr ? m_pData->m_uiCount : 0;
    // A line height of 0 is taken as 1.
    const SListBoxData data(count, static_cast<uint32_t>(minimum), static_cast<uint32_t>(maximum), 0, 0, 0,
                            lineHeight != 0 ? lineHeight : 1, currentLine);
    return CListBox::Create(m_pAllocator, rcBand(screen.x, screen.y), list, data, 1, priority, mode, nullptr, cancel,
                            background);
}

void CListBase::SelectChosenTabButton()
{
    // Must run after CreateIndexButton, which makes the buttons and may replace the chosen tab
    // with the remembered one.
    if (m_pTabGroup != nullptr && m_pData != nullptr) {
        m_pTabGroup->SetSelect(pGetTabButton(static_cast<int32_t>(m_pData->m_auiTab[CListBaseData::kSlotChosen])),
                               0);
    }
}

bool CListBase::Create(ovra::IMemoryAllocator* allocator, int32_t minimum, int32_t maximum, ELBMode mode,
                       CView* /*parent*/, eIMAGE_LIST_TYPE imageType, uint32_t priority, ECancel cancel,
                       uint32_t lineHeight, uint32_t currentLine, int32_t background)
{
    if (!bPrepare(allocator, imageType, nullptr)) {
        return false;
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const CREGION list = rcListRegion(screen.x, screen.y, IsImgList() ? ptImageArea(imageType).x : kMargin);
    // Children first, then the box; the first failure stops the rest. What was made by then is not
    // undone here, so a caller must call Destroy after a failure too, as nRunListBase does.
    if (!bCreateChildren(priority, list, maximum) ||
        !bCreateBox(list, minimum, maximum, mode, priority, cancel, lineHeight, currentLine, background)) {
        return false;
    }
    // The pictures were attached before the box existed, so their area is adjusted once the box
    // stands.
    AdjustImageList();
    return true;
}

bool CListBase::bCreateChildren(uint32_t priority, const CREGION& list, int32_t maximum)
{
    // The tab row begins 76 pixels above the list and on its left edge, so it moves along with the
    // image margin.
    CreateIndexButton(priority + 11, CNPOINT(list.x, list.y - 76));
    SelectChosenTabButton();
    if (!IsImgList()) {
        return true;
    }
    if (!bMakeImageList(priority, list, maximum)) {
        return false;
    }
    AttachImageList();
    return true;
}

void CListBase::AdjustImageList()
{
    if (m_pMadeImageList != nullptr) {
        m_pMadeImageList->AdjustImageArea();
    }
}

void CListBase::Destroy()
{
    // The image list is taken out of the window before the box is destroyed, so that the box no
    // longer refers to it; the object itself is deleted further down.
    if (m_pMadeImageList != nullptr) {
        SetImageList(nullptr);
        DelView(m_pMadeImageList);
    }
    CListBox::Destroy();
    DeleteIndexButton();
    // Without an allocator bPrepare never got as far as making a line source or an image list.
    if (m_pAllocator != nullptr) {
        // The box lets go of the line source before it is deleted.
        SetSource(nullptr);
        DeleteWidgetObject(m_pLineSource, m_pAllocator);
        if (m_pMadeImageList != nullptr) {
            m_pMadeImageList->Destroy();
            DeleteWidgetObject(m_pMadeImageList, m_pAllocator);
        }
    }
}

void CListBase::CreateIndexButton(uint32_t priority, CNPOINT origin)
{
    using namespace list_base_cpp;
    // Without tabs, neither the group nor the arrows are made, and m_pTabGroup must be tested
    // before use.
    m_nTabCount = m_pData != nullptr ? nCountListTabs(m_pData->m_pTabs) : 0;
    if (m_nTabCount == 0 || m_pAllocator == nullptr) {
        return;
    }
    // Held while the buttons take their pictures and given back after the loop. A return added in
    // between would leave the group loaded.
    LoadGroup(kTabGroup, 1);
    m_pTabGroup = pNewWidgetObject<CGroupButton>(m_pAllocator);
    if (m_pTabGroup != nullptr) {
        m_pTabGroup->Create(priority, CREGION(origin.x, origin.y, m_nTabCount * kTabStep, kTabHeight), m_nTabCount,
                            GBMODE_RADIO, this, m_pAllocator);
        AddView(m_pTabGroup);
        const ESurfaceParts part = static_cast<ESurfaceParts>(kTabPart);
        for (int32_t i = 0; i < m_nTabCount; ++i) {
            CQuorStrButton* button = pNewWidgetObject<CQuorStrButton>(m_pAllocator);
            if (button == nullptr) {
                // A button that could not be made leaves its place empty; the others keep index i,
                // so button and tab numbers still agree.
                continue;
            }
            // Placed in the group, which itself stands at origin: 22 + 94 i right of origin, on its line.
            button->Create(kTabIdBase + static_cast<uint32_t>(i), priority,
                           CREGION(22 + kTabStep * i, 0, kTabWidth, kTabHeight), m_pTabGroup, m_pAllocator);
            button->SetImageID(part, part, part, part, part, part, 1);
            button->SetFontType(FONT_TYPE_24);
            button->SetFontColor(static_cast<EFontColor>(37), static_cast<EFontColor>(38), static_cast<EFontColor>(38),
                                 static_cast<EFontColor>(38), static_cast<EFontColor>(37), static_cast<EFontColor>(37));
            button->SetString(m_pData->m_pTabs[i].strTitle, nullptr, TEXT_LOCATE_CENTER);
            if (!m_pTabGroup->AddButton(button)) {
                // DeleteIndexButton frees the buttons recorded in m_apTabButton, and this one is
                // not recorded, so it has to be freed at once.
                button->Destroy();
                DeleteWidgetObject(button, m_pAllocator);
                continue;
            }
            m_apTabButton[i] = button;
        }
    }
    LoadGroup(kTabGroup, 0);
    const int32_t last = CListManager::nGetLastChooseTab();
    // The remembered tab may come from a list with more tabs: 3 is ignored when there are just
    // two. The chosen slot changes without a button being marked, which SelectChosenTabButton does
    // next.
    if (CListManager::IsListCtrlEnableLastChoose() != 0 && last >= 0 && last < m_nTabCount) {
        m_pData->m_auiTab[CListBaseData::kSlotChosen] = static_cast<uint32_t>(last);
    }
    // A single tab cannot be turned, so it gets no arrows.
    if (m_nTabCount >= 2) {
        LoadGroup(kArrowGroup, 1);
        // The right arrow follows the number of tabs: with a step of 94, three tabs put it 282 +
        // 32 = 314 right of origin, and the left one always stands 2 right of it.
        const CNPOINT at[2] = {CNPOINT(origin.x + 2, origin.y + 10),
                               CNPOINT(origin.x + m_nTabCount * kTabStep + 32, origin.y + 10)};
        const int32_t parts[2] = {kArrowLeftPart, kArrowRightPart};
        for (int32_t side = 0; side < 2; ++side) {
            CImageSprite* arrow = pNewWidgetObject<CImageSprite>(m_pAllocator);
            if (arrow != nullptr) {
                // Asked for before bInitialize, because the arrow goes on being drawn after this
                // method has given the group back below.
                arrow->HoldPartGroup();
            }
            if (arrow != nullptr &&
                !arrow->bInitialize(at[side], priority, static_cast<ESurfaceParts>(parts[side]), this, 0, m_pAllocator)) {
                arrow->Terminate();
            } else if (arrow != nullptr) {
                // Drawn beside the tab row, 20 x 20 whatever the key picture's own size (the left one
                // would reach under the first tab), for as long as the list stands: the arrows tell
                // that L and R turn the tabs.
                arrow->SetAreaSize(kArrowSize, kArrowSize);
                arrow->bAddToManager();
            }
            // An arrow that failed to initialise is kept here as well, not shown but still owned,
            // so that DeleteIndexButton deletes it.
            m_apArrow[side] = arrow;
        }
        LoadGroup(kArrowGroup, 0);
    }
}

void CListBase::UpdateIndexButton(int32_t tab)
{
    if (m_pTabGroup != nullptr) {
        m_pTabGroup->SetSelect(pGetTabButton(tab), 0);
    }
}

void CListBase::DeleteIndexButton()
{
    for (CImageSprite*& arrow : m_apArrow) {
        if (arrow != nullptr) {
            arrow->Terminate();
            DeleteWidgetObject(arrow, m_pAllocator);
        }
    }
    // Each button leaves the group before it is destroyed, and the group goes last, so at no point
    // does it hold a deleted button.
    for (CQuorStrButton*& button : m_apTabButton) {
        if (button == nullptr) {
            continue;
        }
        if (m_pTabGroup != nullptr) {
            m_pTabGroup->DelButton(button);
        }
        button->Destroy();
        DeleteWidgetObject(button, m_pAllocator);
    }
    if (m_pTabGroup != nullptr) {
        DelView(m_pTabGroup);
        m_pTabGroup->Destroy();
        DeleteWidgetObject(m_pTabGroup, m_pAllocator);
    }
}

bool CListBase::bOffsetTab(int32_t tab, bool pad)
{
    using namespace list_base_cpp;
    CListCallback* callback = pcGetListCallback();
    // This range check also catches button ids above the last tab, as EventHandle passes on any id
    // in the tab range.
    if (m_pData == nullptr || callback == nullptr || tab < 0 || tab >= m_nTabCount) {
        return false;
    }
    // The keys and a touch both choose here (a touch on the chosen tab too): a tab the touch left
    // focused gives the list its focus.
    touch_press::HandOnGroupFocus(m_apTabButton, this);
    const int32_t chosen = static_cast<int32_t>(m_pData->m_auiTab[CListBaseData::kSlotChosen]);
    // A turn to the tab already shown, or to the one the list is turning to, is refused. With a
    // turn from 0 to 2 under way, a second press for 2 does nothing, but 1 is accepted.
    if (tab == chosen || (callback->eGetState() != LISTSTATE_NONE && callback->nGetNewTab() == tab)) {
        return false;
    }
    // New tab, old tab and the pending slot are all written before the state is set, so whoever
    // sees the new state finds them filled. The chosen slot keeps the old tab until ChooseProc or
    // ExitScroll moves it.
    callback->SetNewTab(tab);
    callback->SetOldTab(chosen);
    m_pData->m_auiTab[CListBaseData::kSlotPending] = static_cast<uint32_t>(tab);
    // The direction comes from the numbers alone: going round from the last tab 3 to tab 0 counts
    // as lower.
    callback->SetState(tab > chosen ? LISTSTATE_HIGHER : LISTSTATE_LOWER);
    // The keys must move the mark and play the sound here; a press on a tab button comes in with
    // pad false and skips both.
    if (pad) {
        UpdateIndexButton(tab);
        PlayListSE(kTabSE);
    }
    return true;
}

int32_t CListBase::on_l1_rdown(EVENT_DATA* event)
{
    if (m_pData == nullptr || m_nTabCount < 2) {
        return 0;
    }
    int32_t tab = static_cast<int32_t>(m_pData->m_auiTab[CListBaseData::kSlotChosen]) - 1;
    if (tab < 0) {
        // Going round from the first tab to the last takes a fresh press: a held key stops at tab
        // 0, while a new press with three tabs goes to tab 2.
        if (g_WindowSystem.isButtonRepeating(event, kRepeatL1)) {
            return 0;
        }
        tab = m_nTabCount - 1;
    }
    bOffsetTab(tab, true);
    return 0;
}

int32_t CListBase::on_r1_rdown(EVENT_DATA* event)
{
    if (m_pData == nullptr || m_nTabCount < 2) {
        return 0;
    }
    int32_t tab = static_cast<int32_t>(m_pData->m_auiTab[CListBaseData::kSlotChosen]) + 1;
    if (tab >= m_nTabCount) {
        // The mirror of L1: a held key stops at the last tab, and a fresh press goes on to tab 0.
        if (g_WindowSystem.isButtonRepeating(event, kRepeatR1)) {
            return 0;
        }
        tab = 0;
    }
    bOffsetTab(tab, true);
    return 0;
}

void CListBase::EventHandle(SEventRecord& record)
{
    // Deactivation ends here and is not passed to the box.
    if (record.nType == SEventRecord::kTypeDeactivate) {
        return;
    }
    if (record.nType == SEventRecord::kTypePush) {
        if (record.uiId == kDroppedId) {
            return;
        }
        // Ids were given out as kTabIdBase + i in CreateIndexButton, so the difference is the tab
        // number.
        if (record.uiId >= kTabIdBase && record.uiId <= kTabIdLast) {
            bOffsetTab(static_cast<int32_t>(record.uiId - kTabIdBase), false);
            return;
        }
    }
    CListBox::EventHandle(record);
}

void CListBase::ChooseProc(int32_t tab)
{
    if (m_pData != nullptr) {
        // Set before the base runs, so that anything it reads through the line source already
        // comes from the new tab's columns. The redraw follows once both are done.
        m_pData->m_auiTab[CListBaseData::kSlotChosen] = static_cast<uint32_t>(tab);
    }
    CListCtrlWin::ChooseProc(tab);
    DrawList(1);
}

void CListBase::ExitScroll()
{
    if (m_pData != nullptr) {
        // Completes the turn that bOffsetTab began: the pending tab becomes the chosen one.
        m_pData->m_auiTab[CListBaseData::kSlotChosen] = m_pData->m_auiTab[CListBaseData::kSlotPending];
    }
}

void CListBase::SetChooseTab(int32_t tab, int32_t line)
{
    if (tab >= 0 && tab < kTabMax) {
        // What is stored is a line number, one for each tab, not a tab. Numbers outside the table
        // are ignored here and read back as 0 by nGetChooseTab.
        m_auiChooseLine[tab] = static_cast<uint32_t>(line);
    }
}

int32_t CListBase::nGetChooseTab(int32_t tab)
{
    return tab >= 0 && tab < kTabMax ? static_cast<int32_t>(m_auiChooseLine[tab]) : 0;
}

bool CListBase::isEnableSelect(uint32_t line) const
{
    // The line count of the box is asked first; without row data every line within it may be
    // chosen. Unlike IsSelectable, this answer does not depend on how many rows are already
    // chosen.
    if (line >= uiGetLineCount()) {
        return false;
    }
    if (m_pData == nullptr || m_pData->m_pRows == nullptr) {
        return true;
    }
    return line < m_pData->m_uiCount && m_pData->m_pRows[line].isSelectable();
}

// ======== the modal run ========

int32_t nRunListBase(CListBase& list, CListBaseData& data, const SListRunPolicy& policy)
{
    if (policy.bClearFaces) {
        if (quorframebuffer* faces = GetQuorFrameBuffer()) {
            faces->ClearKaoCach(static_cast<enDiffSize>(quorframebuffer::kClearAll));
        }
    }
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    CQuorScreenEffect* effect = screen != nullptr ? screen->pGetScreenEffect(0) : nullptr;
    bool effectBegun = false;
    // The dimming lies one priority below the list. It and the hidden parent exclude each other,
    // as both depend on IsListCtrlNotDrawBG: 0 allows the dimming, anything else hides the parent.
    if (policy.bDim && effect != nullptr && CListManager::IsListCtrlNotDrawBG() == 0) {
        effectBegun = effect->bBeginEffect(policy.uiPriority - 1, 178, EFFECT_TYPE_BLACK, 1, 0, 0);
    }
    bool parentHidden = false;
    if (policy.pParent != nullptr && CListManager::IsListCtrlNotDrawBG() != 0) {
        // Remembered so that a parent that was already hidden is not shown at the end.
        parentHidden = policy.pParent->isVisible();
        policy.pParent->SetVisible(0);
    }
    g_WindowSystem.ManagedDrawOffScreen();
    bool screenMade = false;
    // A second screen is made when there are fewer than two, and the narration view leaves its
    // manager before that. screenMade records success, so the teardown removes just a screen made
    // here.
    if (policy.bGenerateScreen && g_WindowSystem.uiGetSpriteScreenCount() < 2) {
        if (pGetOneNarrationViewManager()->isInManager()) {
            pGetOneNarrationViewManager()->bRemoveFromManager();
        }
        screenMade = g_WindowSystem.GenerateScreen() != 0;
    }
    // Stays -1 if the list cannot be created, the value nListBaseResult hands on unchanged.
    int32_t value = -1;
    if (policy.create(list)) {
        // The former modal view is kept and put back after the wait, so that lists opened from
        // other modal windows return to them.
        CView* previous = g_WindowSystem.SetModalView(&list);
        list.SetEnable(1);
        list.SetVisible(1);
        if (policy.pszDisabled != nullptr) {
            if (CQuorNarButton* decide = list.pcGetButtonState(CListBox::BTN_DECIDE)) {
                decide->SetDisableMsg(policy.pszDisabled);
            }
        }
        if (policy.beforeWait) {
            policy.beforeWait(list);
        }
        // Opened: the list takes the pad from here, and its focused row's pulse runs from the next frame.
        input_script::ReachPoint(input_script::kPointList);
        // The run waits here until the list's events end it; everything below is teardown.
        value = g_InpEvent.dwInpEvent(1);
        g_WindowSystem.SetModalView(previous);
    }
    if (effectBegun) {
        effect->bEndEffect(500, 0, 0);
    }
    // The teardown runs after a failed creation too. The list goes before the data, because its
    // line source reads the data, and before the screen made for it. Release comes while the
    // chosen tab is still stored, since it hands that on.
    list.Destroy();
    data.Release();
    if (screenMade) {
        g_WindowSystem.DestructScreen();
    }
    if (parentHidden) {
        policy.pParent->SetVisible(1);
    }
    return value;
}

int32_t nSelectListBaseMain(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                            CView* parent, PFN_GET_LIST_PARAM provider, LIST_TAB_PARAM* tabs,
                            CListBase::eIMAGE_LIST_TYPE imageType, uint32_t priority, ECancel cancel,
                            ovra::IMemoryAllocator* allocator, uint32_t lineHeight, int32_t /*unused*/,
                            const char* disabledMessage, int32_t background)
{
    // Fields not set here, such as bGenerateScreen and beforeWait, keep the defaults of
    // SListRunPolicy.
    SListRunPolicy policy;
    policy.bClearFaces = true;
    policy.bDim = true;
    policy.pszDisabled = disabledMessage;
    return nRunDataList<CListBase>(rows, count, minimum, maximum, mode, parent, provider, tabs, imageType, priority,
                                   cancel, allocator, lineHeight, background, policy);
}

// The tab control: its tabs and pages, and the page change a tab click brings.
#include "ui/widgets/tab.h"

#include <cstring>

#include "ui/widgets/group_button.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/widget_alloc.h"

// Keeps a row of tab buttons in a radio group and a table of page views whose slots fill in the
// same order, so that one index names both a tab and its page. Insert stores and hides the page
// first, then makes the button and hands it to the group. A page change runs through EventHandle,
// whether the push comes as an event or from bSelect by way of TabClick. EventHandle reads the new
// index from the group, so the group's selection has to be set before the push is handled. The
// group and the page table are made on the first insert and released by Destroy, which leaves the
// pages alone.
CTab::CTab(uint32_t priority, const CREGION& area, ETKStrButtonType type, int32_t count, CField* parent,
           ovra::IMemoryAllocator* allocator)
{
    Initialize(priority, area, type, count, parent, allocator);
}

CTab::~CTab() { CTab::Destroy(); }

void CTab::Initialize(uint32_t priority, const CREGION& area, ETKStrButtonType type, int32_t count, CField* parent,
                      ovra::IMemoryAllocator* allocator)
{
    m_eType = type;
    m_nCount = count;
    CView::Create(0, priority, area, parent, allocator);
}

void CTab::Destroy()
{
    // Fetched before anything is torn down, because the buttons, the group and the table all go
    // back to this allocator.
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    if (m_pcGroup != nullptr) {
        // Index 0 is asked for again on each pass, since DelButton takes the front button out; the
        // loop ends when the group has none left.
        while (CButton* button = m_pcGroup->GetButton(0)) {
            m_pcGroup->DelButton(button);
            button->Destroy();
            DeleteWidgetObject(button, allocator);
        }
        DelView(m_pcGroup);
        m_pcGroup->Destroy();
        DeleteWidgetObject(m_pcGroup, allocator);
    }
    if (m_ppPages != nullptr && allocator != nullptr) {
        allocator->Free(m_ppPages);
    }
    m_ppPages = nullptr;
    m_nNextX = 0;
    // With -1 as the old index, the next page change finds no page to hide.
    m_nActive = m_nOld = -1;
    CView::Destroy();
}

// ---- tabs ----

CQuorStrButton* CTab::Insert(CView* page, uint32_t id, const char* text, int32_t width, int32_t height)
{
    // A tab beyond the count would be a button the group does not track and a page without a slot.
    if (page == nullptr || GetCount() >= m_nCount) {
        return nullptr;
    }
    InsertSub_Before(page, height);
    // Confirms that the page really took the last filled slot; it did not if the group or the
    // table could not be allocated.
    if (m_pcGroup == nullptr || GetIndexView(GetCount() - 1) != page) {
        return nullptr;
    }
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    CQuorStrButton* button = pNewWidgetObject<CQuorStrButton>(allocator);
    if (button == nullptr) {
        return nullptr;
    }
    // The x is the sum of the widths so far: after tabs 80 and 100 wide, the third starts at 180.
    button->Create(id, 1, CREGION(m_nNextX, 0, width, height), m_pcGroup, allocator);
    button->SetString(text, nullptr, TEXT_LOCATE_CENTER);
    button->SetPushSE(kTabSE);
    InsertSub_After(button, width);
    return button;
}

void CTab::InsertSub_Before(CView* page, int32_t /*ignored*/)
{
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    if (m_pcGroup == nullptr) {
        m_pcGroup = pNewWidgetObject<CGroupButton>(allocator);
        if (m_pcGroup == nullptr) {
            return;
        }
        const CREGION& area = rcGetArea();
        m_pcGroup->Create(0, CREGION(0, 0, area.width, area.height), m_nCount, GBMODE_RADIO, this, allocator);
        AddView(m_pcGroup);
    }
    if (m_ppPages == nullptr && allocator != nullptr && m_nCount > 0) {
        const uint32_t bytes = static_cast<uint32_t>(sizeof(CView*)) * static_cast<uint32_t>(m_nCount);
        m_ppPages = static_cast<CView**>(allocator->Alloc(bytes, ovra::MakeAllocInfo(ovra::kAllocTagGame)));
        if (m_ppPages != nullptr) {
            // A null slot means free, both to the search below and to GetCount, so the table must
            // start zeroed.
            std::memset(m_ppPages, 0, bytes);
        }
    }
    if (m_ppPages == nullptr || page == nullptr) {
        return;
    }
    for (int32_t i = 0; i < m_nCount; ++i) {
        if (m_ppPages[i] == nullptr) {
            m_ppPages[i] = page;
            page->SetVisible(0);
            return;
        }
    }
}

void CTab::InsertSub_After(CButton* button, int32_t width)
{
    if (m_pcGroup != nullptr) {
        m_pcGroup->AddButton(button);
    }
    m_nNextX += width;
}

int32_t CTab::GetCount() const
{
    // Slots fill from 0 without gaps, so the first null one ends the count; without a table the
    // count is 0.
    int32_t n = 0;
    while (m_ppPages != nullptr && n < m_nCount && m_ppPages[n] != nullptr) {
        ++n;
    }
    return n;
}

CView* CTab::GetIndexView(int32_t index) const
{
    return index >= 0 && index < GetCount() ? m_ppPages[index] : nullptr;
}

CButton* CTab::GetButton(int32_t index) const
{
    return m_pcGroup != nullptr ? m_pcGroup->GetButton(index) : nullptr;
}

// ---- selection ----

bool CTab::bSelect(int32_t index)
{
    CButton* button = GetButton(index);
    if (button == nullptr) {
        return false;
    }
    // The selection must come before the click, because EventHandle asks the group which tab is
    // selected and does not look at the record's id.
    m_pcGroup->SetSelect(button, 0);
    TabClick(button);
    return true;
}

void CTab::Create(int32_t index)
{
    // The first page shown: it is the old page as well.
    if (GetCount() == 0 || GetButton(index) == nullptr) {
        return;
    }
    // Set beforehand so that EventHandle copies it into the old index too, instead of -1.
    m_nActive = index;
    bSelect(index);
}

void CTab::SetActiveIndex(int32_t index)
{
    // The click the selection brings hides the page of the active index and shows the new one.
    if (index != m_nActive) {
        bSelect(index);
    }
}

void CTab::TabClick(CButton* button)
{
    if (button == nullptr) {
        return;
    }
    SEventRecord record{};
    record.nType = SEventRecord::kTypePush;
    record.uiId = button->uiGetId();
    EventHandle(record);
}

void CTab::EventHandle(SEventRecord& record)
{
    if (record.nType != SEventRecord::kTypePush || m_pcGroup == nullptr) {
        return;
    }
    // With tab 0 active and tab 2 just selected, the old index becomes 0 and the active one 2;
    // page 0 is hidden and page 2 shown.
    m_nOld = m_nActive;
    m_nActive = m_pcGroup->GetIndex(m_pcGroup->pcGetSelected());
    // Hiding comes before showing: when both indices are the same, as after Create, the reverse
    // order would leave the page hidden.
    if (CView* old = GetIndexView(m_nOld); old != nullptr) {
        old->SetVisible(0);
    }
    if (CView* active = GetIndexView(m_nActive); active != nullptr) {
        active->SetVisible(1);
    }
}

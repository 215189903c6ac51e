// A tab control: a row of text buttons in a radio group, each paired with a page view; selecting a tab
// hides the previous page and shows the new one.
#pragma once

#include <cstdint>

#include "ui/framework/view.h"

class CButton;
class CGroupButton;
class CQuorStrButton;

// The kind of text button a tab row is drawn as (stored, not used by the tab).
enum ETKStrButtonType : int32_t {
    TKSTRBUTTON_TYPE_TAB = 19,
};

class CTab : public CView {
public:
    // The tab buttons' sound: a tab change.
    static constexpr int32_t kTabSE = 2;

    CTab() = default;
    CTab(uint32_t priority, const CREGION& area, ETKStrButtonType type, int32_t count, CField* parent,
         ovra::IMemoryAllocator* allocator);
    // Destroy.
    ~CTab() override;

    // count tabs; the view with id 0.
    void Initialize(uint32_t priority, const CREGION& area, ETKStrButtonType type, int32_t count, CField* parent,
                    ovra::IMemoryAllocator* allocator);
    // Takes every button out of the group and frees it, then the group and the page table; the pages
    // stay their owner's.
    void Destroy() override;

    // Adds a tab: its page (hidden) and a centred text button of width x height after the last one,
    // with view id id; null, with nothing added, for a null page or when every tab is filled (or the
    // button cannot be made).
    CQuorStrButton* Insert(CView* page, uint32_t id, const char* text, int32_t width, int32_t height);
    void InsertSub_Before(CView* page, int32_t ignored);
    void InsertSub_After(CButton* button, int32_t width);
    int32_t GetCount() const;

    // Shows the tab of index first (nothing for an index without a tab).
    void Create(int32_t index);
    // Changes the tab by program (nothing for the active index or one without a tab).
    void SetActiveIndex(int32_t index);
    // Hands the tab a click of button.
    void TabClick(CButton* button);
    int32_t GetActiveIndex() const { return m_nActive; }
    int32_t GetOldIndex() const { return m_nOld; }
    CView* GetIndexView(int32_t index) const;
    CButton* GetButton(int32_t index) const;
    CGroupButton* pcGetGroup() const { return m_pcGroup; }

    // A click: the old page hidden, the selected tab's page shown.
    void EventHandle(SEventRecord& record) override;

private:
    // Selects the tab of index and clicks it; false, with nothing done, for an index without a tab.
    bool bSelect(int32_t index);

    CGroupButton* m_pcGroup = nullptr;
    CView** m_ppPages = nullptr;
    ETKStrButtonType m_eType = TKSTRBUTTON_TYPE_TAB;
    int32_t m_nCount = 0;
    int32_t m_nNextX = 0;
    int32_t m_nActive = -1;
    int32_t m_nOld = -1;
};

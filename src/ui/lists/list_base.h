// The data list: the game's standard modal table for choosing records. Its creation data (the caller's
// rows, the selection limits, the tabs and the kind's column provider), the line source that answers
// the list box from them (columns, cell texts and colours, selection rules, sorting), the window with
// its tab buttons and arrows, tab switching and the picture carousel beside it, and the modal function
// that runs one list and turns the rows' flags into one result.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "ui/lists/list_ctrl.h"
#include "ui/widgets/draw_list_line.h"
#include "ui/widgets/list_box.h"

class CGroupButton;
class CImageSprite;
class CQuorStrButton;
class CCampaignIkuseiListBase;
struct SListOption;

class CListBaseData {
public:
    // The tab slots: the chosen tab and the tab a running switch moves to.
    static constexpr uint32_t kSlotChosen = 0;
    static constexpr uint32_t kSlotPending = 1;

    CListBaseData(CSelData* rows, uint32_t count, uint32_t minimum, uint32_t maximum, ELBMode mode, CView* parent,
                  int32_t checkBox, PFN_GET_LIST_PARAM provider, LIST_TAB_PARAM* tabs, SListOption* options);

    // Nothing for no rows; else the allocator (the default one for null) and the selected count.
    void Initialize(ovra::IMemoryAllocator* allocator);
    // With an allocator set: the chosen tab becomes the system-wide last-chosen tab. The rows are
    // forgotten, never freed.
    void Release();

    CSelData* m_pRows = nullptr;
    uint32_t m_uiCount = 0;
    uint32_t m_auiTab[2] = {0, 0};
    int32_t m_nMinSelect = 0;
    int32_t m_nMaxSelect = 0;
    uint32_t m_uiSelectNum = 0;
    int32_t m_nCheckBox = 0;
    ELBMode m_eMode = LBMODE_NORMAL;
    SListOption* m_pOptions = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    PFN_GET_LIST_PARAM m_pfnProvider = nullptr;
    LIST_TAB_PARAM* m_pTabs = nullptr;
};

// The line source of a data list: every answer comes from the rows and the column provider.
class CListBaseDL : public CDrawListLine {
public:
    explicit CListBaseDL(CListBaseData* data) : m_pData(data) {}

    uint32_t uiGetItemTotal(uint32_t slot) const override;
    const LIST_PARAM* pGetItemData(uint32_t column, uint32_t slot, int32_t offset) const override;
    const char* strGetItemStr(uint32_t row, uint32_t column, EFontColor& colour, uint32_t slot,
                              uint32_t offset) override;
    // column < columns: by that column; column = columns: chosen rows first (or last); beyond: false.
    bool bSortItem(uint32_t column, int32_t ascending, int32_t* ignored, uint32_t slot) override;
    CSelData* pcGetSelData(uint32_t row) override;
    uint32_t uiGetMinSelect() const override;
    uint32_t uiGetMaxSelect() const override;
    uint32_t uiGetSelectNum() const override;
    bool IsCheckBox() const override;
    bool IsOnceSelect() const override;
    bool IsMinMaxOnceSelect() const override;
    bool IsSelectable(uint32_t row) const override;
    bool IsSelected(uint32_t row) const override;
    void SetSelect(uint32_t row, int32_t on) override;
    bool IsValidItem(uint32_t row, uint32_t column, uint32_t slot, uint32_t offset) const override;
    bool IsDefaultAcend(uint32_t column, uint32_t slot) const override;
    int32_t nGetChoose(uint32_t slot) const override;
    void SetDrawLineColor(uint32_t row, int32_t cursor, uint32_t pressed) override;
    void DrawItemCore(uint32_t row, uint32_t first, uint32_t offset, CTextArea& area, CNPOINT position, uint32_t tab,
                      uint32_t subRows) override;
    // The campaign training lists take their list here.
    virtual void SetIkuseiListBase(CCampaignIkuseiListBase* /*list*/) {}

    CListBaseData* pGetData() const { return m_pData; }

protected:
    // The tab in the slot; null without data or tabs.
    const LIST_TAB_PARAM* pTab(uint32_t slot) const;
    // The row's record; null for a row at or beyond the count.
    void* pRecord(uint32_t row) const;

    CListBaseData* m_pData = nullptr;
};

class CListBase : public CListBox {
public:
    // The picture carousels a data list may show beside its lines.
    enum eIMAGE_LIST_TYPE : int32_t {
        IMAGE_LIST_PERSON = 0,
        IMAGE_LIST_BUTAI = 1,
        IMAGE_LIST_ITEM = 2,
        IMAGE_LIST_HISAKU = 3,
        IMAGE_LIST_FORCE = 4,
        IMAGE_LIST_NET_CARD = 5,
        IMAGE_LIST_NET_USER_CARD = 6,
        IMAGE_LIST_NONE = 8,
    };
    static constexpr int32_t kTabMax = 32;
    // The tab buttons' ids: the first, and the last an event may carry.
    static constexpr uint32_t kTabIdBase = 4100;
    static constexpr uint32_t kTabIdLast = 4132;
    // The id of button events a data list drops.
    static constexpr uint32_t kDroppedId = 4099;
    // The list region's margin without a carousel, its width and height on the 1024-wide page.
    static constexpr int32_t kMargin = 42;
    static constexpr int32_t kPageWidth = 1024;
    static constexpr int32_t kListHeight = 394;
    // One tab's step and the tab buttons' size.
    static constexpr int32_t kTabStep = 94;
    static constexpr int32_t kTabWidth = 104;
    static constexpr int32_t kTabHeight = 48;
    // The pad's auto-repeat bits of L1 and R1.
    static constexpr uint32_t kRepeatL1 = 0x400;
    static constexpr uint32_t kRepeatR1 = 0x800;

    explicit CListBase(CListBaseData* data);
    ~CListBase() override;

    // Builds the window: the band and the list region, the line source, the tab buttons, the
    // carousel of the type and the list box. False when the list box does not exist afterwards.
    virtual bool Create(ovra::IMemoryAllocator* allocator, int32_t minimum, int32_t maximum, ELBMode mode,
                        CView* parent, eIMAGE_LIST_TYPE imageType, uint32_t priority, ECancel cancel,
                        uint32_t lineHeight, uint32_t currentLine, int32_t background);
    void Destroy() override;

    int32_t on_l1_rdown(EVENT_DATA* event) override;
    int32_t on_r1_rdown(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    void SetImage() override {}
    bool IsImgList() const override { return m_eImageType != IMAGE_LIST_NONE; }
    void ChooseProc(int32_t tab) override;
    void ExitScroll() override;
    void SetChooseTab(int32_t tab, int32_t line) override;
    int32_t nGetChooseTab(int32_t tab) override;
    bool isEnableSelect(uint32_t line) const override;
    virtual void CreateButton() {}
    virtual void CreateIndexButton(uint32_t priority, CNPOINT origin);
    virtual void UpdateIndexButton(int32_t tab);
    virtual void DeleteIndexButton();

    // Starts a switch to tab (from the pad when pad is set); false when it is ignored.
    bool bOffsetTab(int32_t tab, bool pad);

    // The band and the list region Create computes for a screen of width x height and a margin.
    static CREGION rcBand(int32_t width, int32_t height);
    static CREGION rcListRegion(int32_t width, int32_t height, int32_t margin);
    // The carousel's area width and height of a type; (0, 0) for none.
    static CNPOINT ptImageArea(eIMAGE_LIST_TYPE type);

    CListBaseData* pGetData() const { return m_pData; }
    CListBaseDL* pGetLineSource() const { return m_pLineSource; }
    int32_t nGetTabCount() const { return m_nTabCount; }
    CQuorStrButton* pGetTabButton(int32_t tab) const
    {
        return tab >= 0 && tab < kTabMax ? m_apTabButton[tab] : nullptr;
    }
    CGroupButton* pGetTabGroup() const { return m_pTabGroup; }
    CImageSprite* pGetArrow(int32_t side) const { return side == 0 || side == 1 ? m_apArrow[side] : nullptr; }
    eIMAGE_LIST_TYPE eGetImageType() const { return m_eImageType; }

protected:
    // The steps shared by Create and the specialised lists' own: the allocator and the type kept, the
    // line source (made by the caller, or a plain one for null) handed to the list box.
    bool bPrepare(ovra::IMemoryAllocator* allocator, eIMAGE_LIST_TYPE imageType, CListBaseDL* source);
    // The carousel of the type beside the list region; false when it cannot be made.
    bool bMakeImageList(uint32_t priority, const CREGION& list, int32_t maximum);
    // The carousel added as a child and linked to the list.
    void AttachImageList();
    // Before the list box opens (opening shows the sprites of the views the window holds then): the
    // tab buttons above the list region with the chosen one selected, and the carousel of the type
    // made, added and linked; false when the type's carousel cannot be made.
    bool bCreateChildren(uint32_t priority, const CREGION& list, int32_t maximum);
    // Once the list box exists: the carousel's area adjusted to it.
    void AdjustImageList();
    // The list box over the band and the list region with the base's data words.
    bool bCreateBox(const CREGION& list, int32_t minimum, int32_t maximum, ELBMode mode, uint32_t priority,
                    ECancel cancel, uint32_t lineHeight, uint32_t currentLine, int32_t background);
    // The chosen tab's button selected in the group.
    void SelectChosenTabButton();
    ovra::IMemoryAllocator* pGetAllocator() const { return m_pAllocator; }

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CListBaseDL* m_pLineSource = nullptr;
    CListBaseData* m_pData = nullptr;
    CQuorStrButton* m_apTabButton[kTabMax] = {};
    CGroupButton* m_pTabGroup = nullptr;
    int32_t m_nTabCount = 0;
    eIMAGE_LIST_TYPE m_eImageType = IMAGE_LIST_NONE;
    uint32_t m_auiChooseLine[kTabMax] = {};
    CImageSprite* m_apArrow[2] = {};
    CImageListBase* m_pMadeImageList = nullptr;
};

// Runs one data list modally: -1 for a cancel, a navigation request, a list that could not be made or
// the end of the program; else the first chosen row of the rows in their order after the list closed;
// else the row count.
int32_t nSelectListBaseMain(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                            CView* parent, PFN_GET_LIST_PARAM provider, LIST_TAB_PARAM* tabs,
                            CListBase::eIMAGE_LIST_TYPE imageType, uint32_t priority, ECancel cancel,
                            ovra::IMemoryAllocator* allocator, uint32_t lineHeight, int32_t unused,
                            const char* disabledMessage, int32_t background);

// The result of a list that closed with value (the wait's answer): -1 for -1, else the first chosen row,
// else the count.
int32_t nListBaseResult(int32_t value, const CSelData* rows, uint32_t count);

// The tabs of a tab table before the first without columns, at most the 32 a list shows.
int32_t nCountListTabs(const LIST_TAB_PARAM* tabs);

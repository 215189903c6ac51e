// The game configuration's content: the player's settings on up to five pages behind a row of tabs,
// each page a column of caption rows with a choice selector, a volume control or the output-ratio
// slider, and an information box with the help of the row under the cursor. The configuration mode
// decides the pages shown and a few locked rows; a change of page slides the captions across.
#pragma once

#include <cstdint>

#include "startup/config/config_edit_manager.h"
#include "ui/framework/view.h"
#include "ui/widgets/layout_helper.h"

class CDialog;
class CFontSelectView;
class CFontSprite;
class CGroupButton;
class CImageSprite;
class CParamView2;
class CQuorSprite;
class CQuorStrButton;
class CQuorSurface;
class CSliderView;
class CVolumeChangeView;

namespace ovra {
class IMemoryAllocator;
}

// Who opened the configuration: 0 the new-game set-up, 1 the strategy screen, 2 the option menu, 3 the
// online versus menu, 6 an ordinary battle, 7 the campaign menu, 8 a campaign battle; 4, 5 and 9 on
// are not opened by any screen.
enum E_CONFIG_MODE : int32_t {
    CONFIG_MODE_NEW_GAME = 0,
    CONFIG_MODE_STRATEGY = 1,
    CONFIG_MODE_OPTION = 2,
    CONFIG_MODE_ONLINE = 3,
    CONFIG_MODE_SPARE_4 = 4,
    CONFIG_MODE_SPARE_5 = 5,
    CONFIG_MODE_BATTLE = 6,
    CONFIG_MODE_CAMPAIGN = 7,
    CONFIG_MODE_CAMPAIGN_BATTLE = 8,
};

class CStartupConfigurationView : public CView {
public:
    // The pages, in tab order.
    enum E_TAB : int32_t {
        TAB_GAME1 = 0,
        TAB_GAME2 = 1,
        TAB_GAME3 = 2,
        TAB_BATTLE = 3,
        TAB_SYSTEM = 4,
        TAB_NUM = 5,
    };
    static constexpr int32_t kRowMax = 7;
    static constexpr int32_t kVolumeNum = 3;
    static constexpr int32_t kValueRowNum = 4;
    // What a row's control is.
    enum E_CONTROL : int32_t { CONTROL_SELECT = 0, CONTROL_VOLUME = 1, CONTROL_SLIDER = 2 };
    // A row of the table of settings. A row with a setting number takes its caption and choices from
    // the shared setting texts; the others carry their own.
    struct SRow {
        E_CONTROL eControl;
        int32_t nSetting;  // the shared setting's number, -1 for own texts
        const char* pszCaption;
        int32_t nChoices;
        const char* const* ppChoice;
        E_CONFIG_FIELD eField;
        uint32_t uiHelp;
    };
    // The identifier offsets of the children.
    static constexpr uint32_t kTabIdOffset = 0x1000;
    static constexpr uint32_t kRowIdOffset = 0x1500;
    static constexpr uint32_t kVolumeIdOffset = 0x1600;
    static constexpr uint32_t kVolumeIdStep = 0x10;
    static constexpr uint32_t kSliderIdOffset = 0x1630;
    static constexpr uint32_t kSelectIdBase[TAB_NUM] = {0x1100, 0x1800, 0x1180, 0x1200, 0x1300};
    // The page slide.
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr int32_t kPageWidth = 1024;
    static constexpr int32_t kPageHeight = 430;
    // The output ratio's range.
    static constexpr int32_t kRatioMin = 85;
    static constexpr int32_t kRatioMax = 100;
    // The help of every row in mode 5 for the rows that name the coming game's people and events.
    static constexpr uint32_t kSpareHelp = 5341;

    CStartupConfigurationView() = default;
    ~CStartupConfigurationView() override;
    CStartupConfigurationView(const CStartupConfigurationView&) = delete;
    CStartupConfigurationView& operator=(const CStartupConfigurationView&) = delete;

    // ---- the table, by page ----
    static int32_t nRowCount(int32_t page);
    // Row r of page p (null outside the table).
    static const SRow* pcRow(int32_t page, int32_t row);
    // Where row r of page p stands on the screen (page 1 shows row 4 before row 3).
    static int32_t nScreenPos(int32_t page, int32_t row);
    // The pages mode m shows, its first page and its tab bar's width.
    static bool isPageShown(int32_t mode, int32_t page);
    static int32_t nFirstPage(int32_t mode);
    static int32_t nTabBarWidth(int32_t mode);
    // The selector a child offset names: its page and row; false for no selector.
    static bool bFindSelector(uint32_t offset, int32_t* page, int32_t* row);
    // The identifier offset of the selector of row r on page p (0 for a row without selector).
    static uint32_t uiSelectorOffset(int32_t page, int32_t row);
    // The help message of row r on page p in mode m.
    static uint32_t uiRowHelp(int32_t mode, int32_t page, int32_t row);
    // Whether row r of page p is offered in mode m ("編集反映" only in mode 2; in modes 3 and 4 the
    // battle page keeps only the pointer speed and the camera zoom).
    static bool isRowOffered(int32_t mode, int32_t page, int32_t row);

    // ---- life cycle ----
    void SetMode(E_CONFIG_MODE mode) { m_nMode = mode; }
    void SetStartTab(E_TAB tab) { m_nStartTab = tab; }
    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator);
    void Destroy() override;

    // ---- pages ----
    void EnterTab(int32_t page);
    void OffsetTab(int32_t page);
    // The help of the row the offset names, or with offset 0 of the row under the point.
    void UpdateInfo(uint32_t offset, CNPOINT point);
    // The four value rows from the volumes and the slider.
    void UpdateSlider(int32_t unused = 0);
    void SetSliderValue() { UpdateSlider(); }
    void SetStrings() { UpdateVisible(); }
    void UpdateUI() { UpdateVisible(); }
    void UpdateVisible();
    void CheckHide();
    // The controls into the working copy; the output ratio also into the game object.
    void UpdateEditMGR();

    // ---- the framework ----
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    int32_t on_l1_rdown(EVENT_DATA* event) override;
    int32_t on_r1_rdown(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;

    // ---- read by the dialog and tests ----
    int32_t nGetMode() const { return m_nMode; }
    int32_t nGetCurrentTab() const { return m_nCurrentTab; }
    int32_t nGetPrevTab() const { return m_nPrevTab; }
    float fGetSlideTime() const { return m_fSlide; }
    bool isSliding() const { return m_fSlide > 0.0f || m_nSlideEnd != 0; }
    int32_t nGetHelp() const { return m_nHelp; }
    int32_t isBtlOpeFocus() const { return m_nBtlOpeFocus; }
    int32_t isKeyGuideChanged() const { return m_nKeyGuideChanged; }
    void ClearKeyGuideChanged() { m_nKeyGuideChanged = 0; }
    int32_t nGetBtlOpeShown() const { return m_nBtlOpeShown; }
    CFontSelectView* pcGetSelect(int32_t page, int32_t row) const;
    CParamView2* pcGetCaption(int32_t page, int32_t row) const;
    CParamView2* pcGetValueRow(int32_t n) const { return n >= 0 && n < kValueRowNum ? m_apcValue[n] : nullptr; }
    CVolumeChangeView* pcGetVolume(int32_t k) const { return k >= 0 && k < kVolumeNum ? m_apcVolume[k] : nullptr; }
    CSliderView* pcGetSlider() const { return m_pcSlider; }
    CQuorStrButton* pcGetTab(int32_t page) const { return page >= 0 && page < TAB_NUM ? m_apcTab[page] : nullptr; }
    CGroupButton* pcGetTabGroup() const { return m_pcTabGroup; }
    CImageSprite* pcGetBorder() const { return m_pcBorder; }
    CFontSprite* pcGetInfoText(int32_t page) const { return page >= 0 && page < TAB_NUM ? m_apcInfoText[page] : nullptr; }
    CQuorSprite* pcGetSlideSprite() const { return m_pcSlideSprite; }
    // The control of row r on page p (selector, volume or slider).
    CView* pcGetControl(int32_t page, int32_t row) const;

private:
    CDialog* pcGetDialog() const;
    void CreateBackground();
    void CreateParam();
    void CreateSprite();
    void CreateStrButton();
    void CreateGroupButton();
    void CreateSlider();
    void CreateTabScrollSprite();
    void CreateFocus();
    void SwitchScroll();
    // The row whose control carries the offset, on the current page for a point; false for none.
    bool bRowOfOffset(uint32_t offset, int32_t* page, int32_t* row) const;
    bool bRowAtPoint(const CNPOINT& point, int32_t* page, int32_t* row) const;
    // The nearest enabled tab before (-1) or after (+1) the current page; wrapped tells whether the
    // search went round the end of the row.
    int32_t nNeighbourTab(int32_t direction, bool* wrapped) const;
    int32_t nShoulder(int32_t direction, uint32_t repeatBit, EVENT_DATA* event);
    void DropAll();

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_nMode = 0;
    int32_t m_nStartTab = 0;
    int32_t m_nCurrentTab = 0;
    int32_t m_nPrevTab = -1;
    int32_t m_nHelp = -1;
    float m_fSlide = 0.0f;
    int32_t m_nSlideStart = 0;
    int32_t m_nSlideEnd = 0;
    CView* m_apcPageFocus[TAB_NUM] = {};
    int32_t m_nBtlOpeFocus = 0;
    int32_t m_nKeyGuideChanged = 0;
    int32_t m_nBtlOpeShown = 0;
    int32_t m_anPageShown[TAB_NUM] = {};

    CParamView2* m_apcCaption[TAB_NUM][kRowMax] = {};
    CParamView2* m_apcValue[kValueRowNum] = {};
    CFontSelectView* m_apcSelect[TAB_NUM][kRowMax] = {};
    CVolumeChangeView* m_apcVolume[kVolumeNum] = {};
    CSliderView* m_pcSlider = nullptr;
    CGroupButton* m_pcTabGroup = nullptr;
    CQuorStrButton* m_apcTab[TAB_NUM] = {};
    CFontSprite* m_apcInfoText[TAB_NUM] = {};
    CImageSprite* m_apcInfoFrame[TAB_NUM] = {};
    CImageSprite* m_pcBorder = nullptr;
    CImageSprite* m_apcIcon[2] = {};
    CQuorSurface* m_pcSlideSurface = nullptr;
    CQuorSprite* m_pcSlideSprite = nullptr;
    CQuorSurface* m_pcBackground = nullptr;
    LayoutHelper::SLayout m_aFocusFrame[TAB_NUM][kRowMax] = {};
};

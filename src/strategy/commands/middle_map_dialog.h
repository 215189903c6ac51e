// The middle-map dialog: the full-screen modal dialog around the map of all cities through which lists,
// commands and the information window pick forces, districts, cities or foreign forces, or show a
// map-wide view (diplomacy, secret-plan areas and situation, disasters). Beside the map stand the
// information panel of the city under the cursor, a legend of the map's colours, the city badges, the
// tab rows of the city, disaster and secret-plan views and the secret-plan picture with its executing
// officer's card.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/screen/middle_map.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/widgets/widget_alloc.h"

class CCity;
class CForce;
class CFontSprite;
class CGroupButton;
class CHisaku;
class CImageSprite;
class CParamView2;
class CPerson;
class CQuorStrButton;
struct SMiddleMapHisakuData;

class CMiddleMapDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kLineNum = 100;
    static constexpr int32_t kTabNum = 4;
    static constexpr int32_t kHisakuNum = 60;
    static constexpr int32_t kBadgeNum = 4;
    static constexpr int32_t kPanelPictureNum = 7;
    static constexpr int32_t kLegendMax = 8;
    static constexpr uint32_t kTabIdBase = 0x800000;
    static constexpr uint32_t kSwitchToListId = 0x804040;
    // The kept texts of a panel line.
    static constexpr uint32_t kTextMax = 64;
    // The title line's slot in the kept texts.
    static constexpr int32_t kTitleSlot = kLineNum;
    // The map's place in the dialog's base view.
    static constexpr CREGION kMapArea{233, 6, 656, 428};

    CMiddleMapDialog();
    ~CMiddleMapDialog() override;

    // The frame of a middle-map dialog: the allocator, the parameters' style word as its priority, the
    // dialog region, the full screen and the caption (12 in mode 6, else the list's caption on top).
    static SQuorDialogParam MakeFrame(ovra::IMemoryAllocator* allocator, const SStrategyMiddleMapParam& param,
                                      const CREGION& region);
    void SetParam(const SStrategyMiddleMapParam& param) { m_Param = param; }
    const SStrategyMiddleMapParam& rGetMapParam() const { return m_Param; }

    // ---- the frame ----
    void Open() override;
    void Close() override;
    void SetVisible(int32_t visible) override;
    void OnMouseMove(EVENT_DATA* event) override { CQuorDialog::OnMouseMove(event); }
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void CreateButton() override;
    void DeleteButton() override;
    void UpdateAll() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;

    // ---- the pad ----
    int32_t on_l2_down(EVENT_DATA* event) override;
    int32_t on_lu_rdown(EVENT_DATA* event) override;
    int32_t on_ld_rdown(EVENT_DATA* event) override;
    int32_t on_ll_rdown(EVENT_DATA* event) override;
    int32_t on_lr_rdown(EVENT_DATA* event) override;
    int32_t on_l1_rdown(EVENT_DATA* event) override;
    int32_t on_r1_rdown(EVENT_DATA* event) override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    int32_t on_ls_down(EVENT_DATA* event) override;

    // ---- the information panel, legend and tab views ----
    void UpdateInfo(ECity city);
    void UpdateCityMapStatus();
    void UpdateDisasterMapStatus();
    void PushStrButton(int32_t tab);

    // ---- the secret-plan views ----
    CHisaku* pcGetSelectedHisaku() const;
    CPerson* pcGetHisakuPerson() const;
    int32_t nGetHisakuSuccessRate(EForce force) const;
    uint32_t dwGetCityColor(ECity city) const;
    void UpdateForceForHisaku();
    void UpdateHisakuMapStatus();
    void SetHisakuAndForce(EForce force);
    void DoHisakuHatsudouGunshiJogen();

    // ---- read by tests and the derived dialogs ----
    CMiddleMap& rGetMap() { return m_Map; }
    int32_t nGetSubView() const { return m_nSubView; }
    ECity eGetPanelCity() const { return m_ePanelCity; }
    // A panel line's kept caption and value (slot 0..99, kTitleSlot the title line); the empty text
    // for a slot outside them.
    const char* strGetLineCaption(int32_t slot) const;
    const char* strGetLineValue(int32_t slot) const;
    bool isLineCreated(int32_t slot) const;
    // The width of a panel line's caption column (0 for a line not made).
    int32_t nGetLineCaptionWidth(int32_t slot) const;
    int32_t nGetLegendNum() const { return m_nLegendNum; }
    const char* strGetLegendWord(int32_t entry) const;
    uint32_t dwGetLegendColour(int32_t entry) const;
    const char* strGetLegendTitle() const { return m_szLegendTitle; }
    uint32_t dwGetCityColour(int32_t city) const;
    bool isBadgeShown(int32_t badge) const;
    // The badge sprite of a slot (the emperor's is the last) and the L and R arrows; null where none.
    const CImageSprite* pcGetBadge(int32_t badge) const { return badge >= 0 && badge < kBadgeNum ? m_apcBadge[badge] : nullptr; }
    const CImageSprite* pcGetArrow(int32_t side) const { return side == 0 || side == 1 ? m_apcArrow[side] : nullptr; }
    bool isTabPushable(int32_t tab) const;
    int32_t nGetShownHisaku() const { return m_nShownHisaku; }
    bool hasHisakuSurface(int32_t plan) const;
    // The executing officer's card's letters (his name, the intellect caption and value); null where
    // there is no card.
    const CFontSprite* pcGetExecutePersonText() const { return m_pcPersonText; }
    const char* strGetKeyGuide() const { return m_pszKeyGuide; }

protected:
    virtual void CreateMiddleMap();
    CView* pcGetBase() const { return pcGetDialogView(); }
    uint32_t uiDialogPriority() const { return CQuorDialog::rGetParam().uiPriority; }
    ovra::IMemoryAllocator* pcAllocator() const { return pGetParamAllocator(); }
    // A child view of the base view taken out of it, destroyed and freed; the pointer becomes null.
    template <class TView>
    void DeleteChildView(TView*& view)
    {
        if (view == nullptr) {
            return;
        }
        if (CView* base = pcGetBase()) {
            base->DelView(view);
        }
        view->Destroy();
        DeleteChildObject(view);
        view = nullptr;
    }
    template <class TView>
    void DeleteChildObject(TView* view);
    void TakeCursor(bool active);
    void ReleaseCursor();
    void SetKeyGuide(int32_t message);
    // The legend box of count entries under title at (x, y): words and chip colours (chip order).
    void CreateHanreiBase(CNPOINT pos, const char* title, int32_t count, const int32_t* firstParts,
                          const int32_t* secondParts, const uint32_t* colours, const char* const* words);
    void DeleteHanrei();
    // A colour record of the map's tables in the legend chips' byte order.
    static uint32_t dwChipColour(const SMiddleMapColor& colour);
    // A colour chip into region of surface: part first, then part second tinted with colour (chip
    // order); their group (the map's) held while they are drawn.
    static void DrawChip(CQuorSurface* surface, const CREGION& region, int32_t first, int32_t second, uint32_t colour,
                         ovra::IMemoryAllocator* allocator);

    SStrategyMiddleMapParam m_Param;
    CMiddleMap m_Map;
    int32_t m_nSubView = -1;
    ECity m_ePanelCity = static_cast<ECity>(-1);
    uint32_t m_adwCityColour[CMiddleMap::kCityNum] = {};
    // Open has run and Close has not yet.
    bool m_bOpened = false;

private:
    // The list command of a decide (the decide button's, a single pick's).
    static void PostDecideCommand();

    struct SLineText {
        char szCaption[kTextMax];
        char szValue[kTextMax];
    };

    // Panel (18.113).
    void CreateParam();
    void DeleteParam();
    // A panel line at y of the base view; a whole line (a title alone) has its caption over the full
    // width and no value.
    void CreateLine(int32_t slot, int32_t y, const char* caption, bool whole = false);
    void SetValue(int32_t slot, const char* value);
    void SetValueNumber(int32_t slot, int32_t value);
    void SetCaption(int32_t slot, const char* caption);
    void SetLineColour(int32_t slot, int32_t colour);
    void ShowLine(int32_t slot, bool shown);
    void CreateParamRange(int32_t first, const char* const* captions, int32_t count, int32_t y);
    void CreateParamCity();
    void CreateBadges();
    void CreateHanrei();
    void UpdateInfoForce(ECity city, bool diplomacy);
    void UpdateInfoDistrict(ECity city);
    void UpdateInfoCity(ECity city);
    void UpdateInfoForeigner(ECity city);
    void UpdateInfoAttackCity(ECity city);
    void ShowBadges(const CCity* city);
    void CreateTabs(const char* const* words, const int32_t* parts, int32_t count);
    void CreateButtonDisaster();
    void SelectTab(int32_t tab);
    int32_t nPushedTab() const;
    void MoveTab(int32_t direction);

    // Secret plans (18.114).
    void CreateHisakuSprite();
    void UpdateHisakuSprite();
    void DeleteHisakuSprite();
    void CreateExecutePersonSprite();
    void DeleteExecutePersonSprite();
    void CreateParamHisakuEffectedArea();
    void CreateParamForceForHisaku();
    // The plan-area and target panels: the title with the plan's name, count lines from first (a gap
    // after the first), the plan points set once on the first.
    void CreateParamHisakuRows(int32_t first, const char* const* captions, int32_t count);
    void CreateParamHisakuAreaCity();
    void CreateParamHisakuAreaForce();
    void SetHisakuPointLine(int32_t slot);
    void UpdateInfoHisakuEffectedArea(ECity city);
    void UpdateInfoForceForHisaku(ECity city);
    void UpdateInfoHisakuAreaCity(ECity city);
    void UpdateInfoHisakuAreaForce(ECity city);
    void UpdateHisakuForceMap(ECity city);
    void CreateButtonHisaku();
    void CreateHisakuSelData();
    void FillCityRows(int32_t first, const CCity* city, bool withGates);
    const SMiddleMapHisakuData* pcGetHisakuData() const;

    bool isDecidable() const;
    bool isSecretPlanMode() const;
    bool isCityPanelMode() const;

    // Panel lines and their kept texts; index kTitleSlot is the title line.
    CParamView2* m_apcLine[kLineNum + 1] = {};
    SLineText m_aText[kLineNum + 1] = {};
    CImageSprite* m_apcPanelPicture[kPanelPictureNum] = {};
    CImageSprite* m_apcBadge[kBadgeNum] = {};
    bool m_abBadgeShown[kBadgeNum] = {};
    // Legend.
    CImageSprite* m_pcHanreiBox = nullptr;
    CFontSprite* m_pcHanreiText = nullptr;
    char m_szLegendTitle[kTextMax] = {};
    int32_t m_nLegendNum = 0;
    // The legend's words, copied (the callers' texts may live in the ring buffer).
    char m_aszLegendWord[kLegendMax][kTextMax] = {};
    uint32_t m_adwLegendColour[kLegendMax] = {};
    // Tabs.
    CQuorStrButton* m_apcTab[kTabNum] = {};
    bool m_abTabPushable[kTabNum] = {};
    int32_t m_nTabNum = 0;
    int32_t m_nPushedTab = -1;
    CImageSprite* m_pcTabBase = nullptr;
    CGroupButton* m_pcTabGroup = nullptr;
    CImageSprite* m_apcArrow[2] = {};
    // Secret plans.
    CImageSprite* m_pcHisakuSprite = nullptr;
    CQuorSurface* m_apcHisakuSurface[kHisakuNum] = {};
    int32_t m_nShownHisaku = -1;
    CImageSprite* m_pcPersonSprite = nullptr;
    CFontSprite* m_pcPersonText = nullptr;
    CHisaku* m_pcContextHisaku = nullptr;
    // The pointer cursor was made by this dialog.
    bool m_bCursorCreated = false;
    const char* m_pszKeyGuide = "";
};

template <class TView>
void CMiddleMapDialog::DeleteChildObject(TView* view)
{
    DeleteWidgetObject(view, pcAllocator());
}

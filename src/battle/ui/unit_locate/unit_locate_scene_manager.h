// The deployment scene: before a battle in which the player's side defends, the player places the
// units of side 1 at the side's headquarters and forts; the same modal dialog, with editing switched
// off, previews a battle field from the strategy screens and from a campaign mission's formation.
#pragma once

#include <cstdint>

#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/field/btl_obj_manager.h"
#include "ui/dialogs/quor_dialog.h"
#include "ui/lists/sel_data.h"

class CCampaignGunshiPersonView;
class CCity;
class CCampaignLocatePersonView;
class CFontSprite;
class CImageSprite;
class CLocatePersonView;
class CQuorButton;
class CQuorSprite;
class CQuorSurface;
class CUnitFormation;
class CUnitFormationImageListCtrl;
class CUnitLocateMap;

class CUnitLocateSceneManager : public CQuorDialog {
public:
    // Modes.
    static constexpr int32_t kModeLocate = 0;
    static constexpr int32_t kModePreview = 1;
    // Places: 0 the headquarters opposing side 1, 1 side 1's headquarters, 2..7 forts 0..5; 255 a unit
    // the player does not place (listed in the ninth panel).
    static constexpr int32_t kPlaceNum = 8;
    static constexpr int32_t kPlaceEnemyHeadQuarters = 0;
    static constexpr int32_t kPlaceHeadQuarters = 1;
    static constexpr int32_t kPlaceFortFirst = 2;
    static constexpr int32_t kPlaceNotPlaced = 255;
    static constexpr int32_t kPersonMax = 10;
    static constexpr int32_t kPanelNum = 9;
    static constexpr int32_t kSceneSpriteNum = 9;
    static constexpr int32_t kTextSpriteNum = 6;
    static constexpr int32_t kCampaignSlotNum = 12;
    static constexpr int32_t kCampaignMapNum = 15;
    static constexpr int32_t kCursorSprite = 7;
    static constexpr int32_t kKanpaSprite = 8;
    // The arrangement file of a stage: its resource is the stage's map plus this.
    static constexpr uint32_t kArrFileBase = 1048;
    // The scene's window, the map's origin and the place buttons' size.
    static constexpr CREGION kSceneRegion{0, 0, 1024, 392};
    static constexpr CNPOINT kMapOrigin{256, 17};
    static constexpr int32_t kPlaceWidth = 72;
    static constexpr int32_t kPlaceHeight = 64;
    // The panel rows: row i is (13, 14 + 36 i, 220, 36).
    static constexpr CREGION rgPanelRow(int32_t i) { return CREGION(13, 14 + 36 * i, 220, 36); }
    // Colours of the officer views.
    static constexpr uint32_t kPlainColour = 0x40404040u;
    static constexpr uint32_t kHighlightColour = 0x40808080u;

    // One officer unit the scene shows.
    struct LOCATE_PERSON_INFO {
        CUnitFormation* pUnit = nullptr;
        int32_t nGunzei = 0;
        int32_t nSlot = 0;
        int32_t nPlace = 0;
        bool bMovable = false;
        bool bFurther = false;
    };

    CUnitLocateSceneManager();
    ~CUnitLocateSceneManager() override;

    // ---- flow ----
    void SetStateParam(int32_t mode, int32_t stage, int32_t attacker, int32_t kanpa);
    // The stage's arrangement file read into the scene's records: false (the count 0) when it is
    // missing, has another magic or version, or holds fewer whole records than its count says; a
    // count above 480 reads as no records.
    bool ReadArrDataForUnitLocate();
    static int32_t GetArrDataFileID(uint32_t stage);
    // The person entries collected from the unit manager, and the start parameters copied.
    void SetBtlParam(CBtlSceneManager::SInitParam& param);
    // The placements of the person entries written into param (255 as 1).
    void ReflectLocateData(CBtlSceneManager::SInitParam& param) const;
    // The campaign preview's data: its map (0..14), 12 officers and 12 flags.
    void SetCampaignData(int32_t campaignMap, const EPerson* officers, const int32_t* flags);
    void DoTutorial();
    int32_t DoModal() override;
    void Open() override;
    void Close() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;
    void UpdateAll() override;
    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Update(float seconds) override;
    void CreateButton() override;
    void DeleteButton() override;

    // ---- editing ----
    void UpdatePerson();
    void SetLocatePlaceFocus(int32_t place);
    int32_t GetCurrentFocusLocatePlaceID() const;
    void UpdatePushablePlaceButton();
    int32_t GetYOrderIndexFromLocatePlaceID(int32_t place) const;
    int32_t GetPreLocatePlaceID(int32_t place) const;
    int32_t GetNextLocatePlaceID(int32_t place) const;
    void CreatePersonImageList();
    bool bOpenPersonImageList(int32_t place);
    void ReflectImageListToPerson();
    void DoPersonImageListSelection();
    void ClosePersonImageList();
    void ShowPerson(int32_t side);
    int32_t nGetPersonNum(int32_t side) const;
    void MakePersonSelData(CSelData* rows, int32_t count, int32_t side) const;
    void StartAnim();
    void EndAnim();
    void UpdateLocatePlaceFocusColor();

    int32_t on_lu_rdown(EVENT_DATA* event) override;
    int32_t on_ld_rdown(EVENT_DATA* event) override;
    int32_t on_ll_rdown(EVENT_DATA* event) override;
    int32_t on_lr_rdown(EVENT_DATA* event) override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rl_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;
    int32_t on_se_up(EVENT_DATA* event) override;
    int32_t on_l1_up(EVENT_DATA* event) override;
    int32_t on_r1_up(EVENT_DATA* event) override;
    int32_t on_r3_up(EVENT_DATA* event) override;

    // ---- screen ----
    void CreateUnitLocateMap();
    void CreateSprite();
    void CreateFontSprite();
    void CreatePersonView();
    void CreateCampaignPersonView();
    void CreateLineSprite();
    void DeletePersonImageList();
    void DeleteLineSprite();
    void DeletePersonView();
    void DeleteCampaignPersonView();
    void DeleteFontSprite();
    void DeleteSprite();
    void DeleteUnitLocateMap();

    // ---- what tests and the list read ----
    int32_t nGetMode() const { return m_nMode; }
    int32_t nGetStage() const { return m_nStage; }
    bool isAttacker() const { return m_bAttacker; }
    int32_t nGetPersonCount() const { return m_nPersonCount; }
    const LOCATE_PERSON_INFO& rcGetPerson(int32_t i) const { return m_aPerson[i]; }
    LOCATE_PERSON_INFO& rGetPerson(int32_t i) { return m_aPerson[i]; }
    int32_t nGetArrCount() const { return m_nArrCount; }
    const SBtlArrData& rcGetArr(int32_t i) const { return m_aArr[i]; }
    const CBtlSceneManager::SInitParam& rcGetParamCopy() const { return m_Param; }
    CUnitLocateMap* pcGetMap() const { return m_pMap; }
    CQuorButton* pcGetPlaceButton(int32_t p) const { return m_apPlaceButton[p]; }
    CView* pcGetBadgeView(int32_t p) const { return m_apBadgeView[p]; }
    CQuorSurface* pcGetBadgeSurface(int32_t p) const { return m_apBadge[p]; }
    const CREGION& rcGetPlaceRegion(int32_t p) const { return m_argPlace[p]; }
    bool isPushablePlace(int32_t p) const { return m_abPushable[p]; }
    int32_t nGetPlaceCursorImage(int32_t p) const { return m_anCursorImage[p]; }
    // A fort badge's defence value and maximum (0, 0 for a place without a gauge).
    int32_t nGetBadgeValue(int32_t p) const { return m_anBadgeValue[p]; }
    int32_t nGetBadgeMax(int32_t p) const { return m_anBadgeMax[p]; }
    int32_t nGetPlaceOrderCount() const { return m_nPlaceOrderCount; }
    int32_t nGetPlaceOrder(int32_t i) const { return m_anPlaceOrder[i]; }
    int32_t nGetFocusedPlace() const { return m_nFocusedPlace; }
    CImageSprite* pcGetSceneSprite(int32_t i) const { return m_apScene[i]; }
    CImageSprite* pcGetPanel(int32_t i) const { return m_apPanel[i]; }
    CFontSprite* pcGetText(int32_t i) const { return m_apText[i]; }
    CQuorSprite* pcGetLine(int32_t i) const { return m_apLine[i]; }
    CLocatePersonView* pcGetPersonView(int32_t i) const { return m_apPersonView[i]; }
    CCampaignLocatePersonView* pcGetCampaignView(int32_t i) const { return m_apCampaignView[i]; }
    CCampaignGunshiPersonView* pcGetAdviserView() const { return m_pAdviserView; }
    CUnitFormationImageListCtrl* pcGetImageList() const { return m_pImageList; }
    bool isListOpen() const { return m_bListOpen; }
    bool isAnimating() const { return m_bAnimating; }
    bool isShowLines() const { return m_bShowLines; }
    bool isCursorPulse() const { return m_bCursorPulse; }
    int32_t nGetListPlace() const { return m_nListPlace; }
    bool isCampaign() const { return m_bCampaign; }
    int32_t nGetCampaignMap() const { return m_nCampaignMap; }
    EPerson eGetCampaignPerson(int32_t i) const { return m_aeCampaignPerson[i]; }
    int32_t nGetCampaignFlag(int32_t i) const { return m_anCampaignFlag[i]; }
    int32_t nGetFortKindOfPlace(int32_t place) const;
    // A fort badge's gauge: where its fill ends (x 24 + 38 x value / maximum; 24 means no fill).
    static int32_t nBadgeFillEnd(int32_t value, int32_t maximum);
    // A fort badge's number: the digit shown in the hundreds, tens and units cells (-1: none).
    static void BadgeDigits(int32_t value, int32_t digits[3]);
    // The place ids 0..7: first those with a button (bit p of made), sorted by their regions' y, then
    // x, then the others in id order. A place without a button may stand before one with a button (a
    // map's empty fort before a fort, a fort of no kind): it takes no room among the first.
    static void SortPlaceOrder(const CREGION* regions, uint32_t made, int32_t order[kPlaceNum]);
    // The colour the cursor takes at a millisecond of the system time (pulse set).
    static uint32_t dwCursorPulseColour(uint32_t ms);

private:
    // The place ids of the person entries grouped by panel (lists 0..7 the places, 8 the others).
    void GroupPersons(int32_t lists[kPanelNum][kPersonMax], int32_t counts[kPanelNum]) const;
    void LayoutPanel(int32_t panel, const int32_t* entries, int32_t n, int32_t& row, bool withLine);
    void MakePlace(int32_t place, int32_t& arrCursor, int32_t& objectCount, bool& stop);
    void DrawBadge(int32_t place, int32_t face, const CCity* city, bool second);
    int32_t nArrCategory(int32_t record) const;
    int32_t nArrRecordCount() const;
    void SetAllViewColour(uint32_t colour);
    void AfterListClosed();
    // The pad's directions: the focus to the next (previous) place that takes units, with sound 6.
    void MoveFocus(bool forward);
    ovra::IMemoryAllocator* pAlloc() const { return pGetParamAllocator(); }

    CView* m_pPrevFocus = nullptr;
    int32_t m_nMode = kModeLocate;
    int32_t m_nStage = -1;
    bool m_bAttacker = false;
    CUnitLocateMap* m_pMap = nullptr;
    int32_t m_nPersonCount = 0;
    LOCATE_PERSON_INFO m_aPerson[kPersonMax];
    CLocatePersonView* m_apPersonView[kPersonMax] = {};
    CCampaignLocatePersonView* m_apCampaignView[kCampaignSlotNum] = {};
    CCampaignGunshiPersonView* m_pAdviserView = nullptr;
    CImageSprite* m_apPanel[kPanelNum] = {};
    int32_t m_nPlaceOrderCount = 0;
    CQuorButton* m_apPlaceButton[kPlaceNum] = {};
    CView* m_apBadgeView[kPlaceNum] = {};
    CQuorSurface* m_aapFace[kPlaceNum][3] = {};
    CQuorSurface* m_apBadge[kPlaceNum] = {};
    CREGION m_argPlace[kPlaceNum] = {};
    bool m_abPushable[kPlaceNum] = {};
    CQuorSprite* m_apLine[kPlaceNum] = {};
    bool m_bShowLines = true;
    CUnitFormationImageListCtrl* m_pImageList = nullptr;
    int32_t m_nListRows = 0;
    CSelData m_aListRow[kPersonMax];
    int32_t m_anPlaceOrder[kPlaceNum] = {};
    bool m_bListOpen = false;
    bool m_bAnimating = false;
    bool m_bAnimateMoves = false;
    bool m_bOpened = false;
    bool m_bClosed = false;
    CImageSprite* m_apScene[kSceneSpriteNum] = {};
    CFontSprite* m_apText[kTextSpriteNum] = {};
    CBtlSceneManager::SInitParam m_Param;
    char m_szSavedKeyGuide[128] = {};
    int32_t m_nArrCount = 0;
    SBtlArrData m_aArr[CBtlObjManager::kArrDataMax];
    int32_t m_anCursorImage[kPlaceNum] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int32_t m_nFocusedPlace = 0;
    bool m_bCursorPulse = true;
    int32_t m_nListPlace = 0;
    bool m_bKanpa = false;
    bool m_bCampaign = false;
    int32_t m_nCampaignMap = -1;
    EPerson m_aeCampaignPerson[kCampaignSlotNum];
    int32_t m_anCampaignFlag[kCampaignSlotNum] = {};
    int32_t m_nOpenPlaceOrderCount = 0;
    int32_t m_anBadgeValue[kPlaceNum] = {};
    int32_t m_anBadgeMax[kPlaceNum] = {};
};

// The scene's window region (0, 0, 1024, 392).
const CREGION& rgGetUnitLocateSceneManagerRegion();

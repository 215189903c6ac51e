// The corps dialog: in new-corps mode the player chooses cities of the sovereign's district for a new
// corps, whose governor follows from their mayors, divides gold and food between the sovereign's
// district and the corps and sets the corps' plans and permissions; in policy mode the player revises
// an existing corps. Both modes work on the live district records: new-corps mode in a temporary
// district on a free slot, policy mode with a snapshot of every district of the force. Whatever ends
// the dialog other than a completed decide (cancel, or the program ending during the wait) puts every
// record back as it was when the dialog opened.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/realm/district.h"
#include "strategy/commands/strategy_shinsetsu_cmd_ctrl.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/layout_helper.h"

class CCity;
class CFontSprite;
class CForce;
class CImageSprite;
class CKeyGuideHelper;
class CParamView2;
class CQuorStrNarButton;
class CSliderView;

class CShinsetsuCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kCityNum = 40;
    static constexpr int32_t kParamNum = 31;
    static constexpr int32_t kPlanButtonNum = 7;  // conquest plans 0..3, transport plans 0..2
    static constexpr int32_t kTransButtonFirst = 4;
    static constexpr int32_t kSnapshotMax = 4;
    static constexpr int32_t kGoodsTextNum = 5;
    static constexpr int32_t kGuideNum = 4;
    static constexpr int32_t kSliderNum = 2;
    static constexpr int32_t kGoodsMax = CDistrict::kGoldMax;
    enum EMode : int32_t { MODE_HOUSHIN = 0, MODE_SHINSETSU = 1 };
    // Control ids after the dialog's id.
    static constexpr uint32_t kChooseIdOffset = 1;
    static constexpr uint32_t kShisetsuIdOffset = 2;
    static constexpr uint32_t kSeizouIdOffset = 3;
    static constexpr uint32_t kPlanIdOffset = 4;
    static constexpr uint32_t kSliderIdOffset = 11;

    CShinsetsuCmdDialog();
    ~CShinsetsuCmdDialog() override;

    // The command's run: the dialog in mode over force, decided or not (a founding's record filled).
    static bool bRunCommand(EMode mode, ovra::IMemoryAllocator* allocator, EForce force,
                            SStrategyShinsetsuCmdParam& record);
    void SetMode(EMode mode) { m_eMode = mode; }
    EMode eGetMode() const { return m_eMode; }
    // The force, the sovereign's district and the goods; then the candidate rows (new-corps mode) or
    // the corps rows and the snapshots (policy mode).
    void SetForce(EForce force);
    bool GetParam(SStrategyShinsetsuCmdParam& record) const;

    void Open() override;
    void Close() override;
    void CreateButton() override;
    void DeleteButton() override;
    void UpdateAll() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;

    // ---- the working steps (public for the tests that drive them without a screen) ----
    // New-corps mode: the free slot becomes the temporary district; false when no slot is free.
    bool CreateShinsetsuDistrict();
    // The temporary district released: its slot's record as it was before, which leaves it free.
    void DeleteShinsetsuDistrict();
    // The city's district field rewritten and the city moved between the two districts' city lists.
    void ChangeCityDistrict(ECity city, EDistrict district);
    // The city (every candidate city) back to the district it had when the dialog opened.
    void ReturnCityDistrict(ECity city);
    void ReturnCityDistrict();
    void UpdateDistrict();
    void UpdateCity();
    void UpdateButton();
    void UpdateSlider();
    void UpdateParam();
    void SetDefaultBusshi();
    // The facility and production permission dialogs for the edited district.
    void DoCommandShisetsuHoushin();
    void DoCommandSeizouHoushin();
    // Policy mode: whether every district of the force equals its snapshot; every snapshot written back.
    bool IsEqualDistrictData() const;
    void ReturnDistrictData();
    // A plan button pushed (0..3 conquest, 4..6 transport; 1 and 5 open their target lists).
    void PushPlan(int32_t button);
    // A slider's new value: the corps' share of gold (0) or food (1).
    void SetCorpsShare(int32_t slider, int32_t value);
    // Policy mode: the goods written into the edited corps and the sovereign's district.
    void WriteGoods();
    // The records put back unless a decide completed; a second call does nothing.
    void RestoreUnlessDecided();

    // ---- what tests read ----
    CSelData* pGetCityRows() { return m_aCityRows; }
    int32_t nGetCityRowNum() const { return m_nCityRow; }
    ECity eGetCityRowCity(int32_t i) const;
    CSelData* pGetCorpsRows() { return m_aCorpsRows; }
    int32_t nGetCorpsRowNum() const { return m_nCorpsRow; }
    int32_t nGetPlanRowNum() const { return m_nPlanRow; }
    ECity eGetPlanRowCity(int32_t i) const { return i >= 0 && i < m_nPlanRow ? m_aePlanRow[i] : static_cast<ECity>(-1); }
    CSelData* pGetPlanRows() { return m_aPlanRows; }
    int32_t nGetTransRowNum() const { return m_nTransRow; }
    CSelData* pGetTransRows() { return m_aTransRows; }
    int32_t nGetChosenNum() const { return m_nChosen; }
    CDistrict* pcGetDistrict() const { return m_pcDistrict; }
    CDistrict* pcGetSovDistrict() const { return m_pcSovDistrict; }
    int32_t nGetGold() const { return m_nGold; }
    int32_t nGetFood() const { return m_nFood; }
    int32_t nGetSovGold() const { return m_nSovGold; }
    int32_t nGetSovFood() const { return m_nSovFood; }
    int32_t nGetTotalGold() const { return m_nTotalGold; }
    int32_t nGetTotalFood() const { return m_nTotalFood; }
    CSliderView* pcGetSlider(int32_t i) const { return i >= 0 && i < kSliderNum ? m_apcSlider[i] : nullptr; }
    CKeyGuideHelper* pcGetGuide(int32_t i) const { return i >= 0 && i < kGuideNum ? m_apcGuide[i] : nullptr; }
    CQuorStrNarButton* pcGetPlanButton(int32_t i) const {
        return i >= 0 && i < kPlanButtonNum ? m_apcPlan[i] : nullptr;
    }
    CQuorStrNarButton* pcGetChooseButton() const { return m_pcChoose; }
    const char* strGetParamValue(int32_t i) const { return i >= 0 && i < kParamNum ? m_aszValue[i] : ""; }
    const CParamView2* pcGetParam(int32_t i) const { return i >= 0 && i < kParamNum ? m_apcParam[i] : nullptr; }
    // The slider's minimum and maximum for a total (the corps' share may range over them).
    static int32_t nSliderMin(int32_t total);
    static int32_t nSliderMax(int32_t total);
    // The corps' default shares: gold by cities, food by soldiers (64 bits); false when both city
    // counts are 0 (the division stays as it was).
    static bool bDefaultShare(int32_t totalGold, int32_t corpsCities, int32_t sovCities, int32_t totalFood,
                              int32_t corpsSoldiers, int32_t sovSoldiers, int32_t& gold, int32_t& food);

private:
    static constexpr uint32_t kValueBytes = 64;

    void CreateParam();
    void CreateSprite();
    void CreateText();
    void CreateSlider();
    void DeleteParam();
    void DeleteSprite();
    void DeleteText();
    void SetParamValue(int32_t i, const char* text);
    void SetGoodsText(int32_t i, const char* text, int32_t value);
    void UpdateCityShinsetsu();
    void UpdateCityHoushin();
    void UpdateDistrictHoushin();
    // The conquest and transport target rows from the flags and the cities of the corps.
    void BuildTargetRows(const ECity* cities, int32_t count);
    void FallBackPlans();
    void PointPadAtPlans();
    void OpenChooseList();
    // A list of conquest (template 5) or transport targets (template 6); the chosen row, the count
    // for none, -1 on a cancel.
    int32_t nOpenTargetList(CSelData* rows, int32_t count, int32_t tabTemplate);
    const CCity* pcGetUserSovCity() const;
    void SetPlan(int32_t plan, ECity target);
    void SetTransPlan(int32_t plan, ECity target);
    bool isPlanButtonEnabled(int32_t button) const;
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }

    // Widgets.
    CQuorStrNarButton* m_pcShisetsu = nullptr;
    CQuorStrNarButton* m_pcSeizou = nullptr;
    CQuorStrNarButton* m_pcChoose = nullptr;
    CKeyGuideHelper* m_apcGuide[kGuideNum] = {};
    CFontSprite* m_apcGoods[kGoodsTextNum] = {};
    CQuorStrNarButton* m_apcPlan[kPlanButtonNum] = {};
    CParamView2* m_apcParam[kParamNum] = {};
    char m_aszValue[kParamNum][kValueBytes] = {};
    CImageSprite* m_pcPortrait = nullptr;
    CSliderView* m_apcSlider[kSliderNum] = {};
    CQuorStrNarButton* m_apcPlanCursor[2] = {};
    int32_t m_nPartsLoaded = 0;

    SStrategyShinsetsuCmdParam m_Record{};
    CListCtrl m_ChooseList;
    CListCtrl m_TargetList;

    EMode m_eMode = MODE_SHINSETSU;
    CDistrict* m_pcDistrict = nullptr;
    CDistrict* m_pcSovDistrict = nullptr;
    CForce* m_pcForce = nullptr;
    int32_t m_nSovGold = 0;
    int32_t m_nSovFood = 0;
    int32_t m_nGold = 0;
    int32_t m_nFood = 0;
    int32_t m_nTotalGold = 0;
    int32_t m_nTotalFood = 0;

    CSelData m_aCityRows[kCityNum];
    ECity m_aeCityRow[kCityNum] = {};
    int32_t m_nCityRow = 0;
    CSelData m_aCorpsRows[kCityNum];
    int32_t m_nCorpsRow = 0;
    CSelData m_aPlanRows[kCityNum];
    ECity m_aePlanRow[kCityNum] = {};
    int32_t m_nPlanRow = 0;
    CSelData m_aTransRows[kCityNum];
    ECity m_aeTransRow[kCityNum] = {};
    int32_t m_nTransRow = 0;
    ECity m_aeChosen[kCityNum] = {};
    int32_t m_nChosen = 0;
    bool m_abPlanCandidate[kCityNum] = {};
    bool m_abOwn[kCityNum] = {};
    EDistrict m_aeOrgDistrict[kCityNum] = {};

    // The free slot's record as it was before it became the temporary district.
    SDistrictSaveData m_TemporaryOrg{};
    SDistrictSaveData m_aSnapshot[kSnapshotMax] = {};
    EDistrict m_aeSnapshot[kSnapshotMax] = {};
    int32_t m_nSnapshot = 0;

    // The temporary district holds the live choice (new-corps mode); the snapshots are taken (policy
    // mode); a decide completed, so the records stay as they are.
    bool m_bTemporary = false;
    bool m_bSnapshot = false;
    bool m_bDecided = false;
};

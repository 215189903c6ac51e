// The sortie formation dialog: up to six units (commander, troop arm, soldiers), the strategist, the
// reserve soldiers and the city asked for reinforcements of a sortie, a reinforcement, an interception
// or the reinforcement of an interception, with the figures the formation leaves behind, the automatic
// formation and the questions asked before it is decided. It edits its own copy of the record.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/dialogs/shutsujin_person_view.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"

class CCity;
class CDistrict;
class CForce;
class CGunzei;
class CImageSprite;
class CKeyGuideHelper;
class CParamView2;
class CPerson;
class CQuorStrNarButton;

class CShutsujinCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kUnitNum = SStrategyShutsujinCmdParam::kUnitNum;
    // The frame the commands open it in: its height and the decide button's place.
    static constexpr int32_t kFrameHeight = 510;
    static constexpr int32_t kFrameDecideY = 456;
    static constexpr int32_t kCandidateMax = 1300;
    static constexpr int32_t kSummaryNum = 10;
    // The figure panel's rows of the armies, each shown in the types that have it: the target ("目標"
    // in a sortie, "敵軍" in an interception), the main army's heading, reserve and units (both
    // reinforcements), the enemy's reserve and units (both interceptions).
    enum EArmyRow : int32_t {
        kRowTarget,
        kRowMain,
        kRowMainReserve,
        kRowMainUnits,
        kRowEnemyReserve,
        kRowEnemyUnits,
        kArmyRowNum
    };
    // Focus indices: officers 0..5, soldiers 6..11, arms 12..17, reserve 18, request 19, strategist 20.
    static constexpr int32_t kFocusSoldier = 6;
    static constexpr int32_t kFocusHeika = 12;
    static constexpr int32_t kFocusReserve = 18;
    static constexpr int32_t kFocusRequest = 19;
    static constexpr int32_t kFocusStrategist = 20;
    // Button ids after the dialog's id: officers, soldiers, arms, reserve, request, strategist.
    static constexpr uint32_t kIdOfficer = 0x10;
    static constexpr uint32_t kIdSoldier = 0x20;
    static constexpr uint32_t kIdHeika = 0x30;
    static constexpr uint32_t kIdReserve = 0x40;
    static constexpr uint32_t kIdRequest = 0x41;
    static constexpr uint32_t kIdStrategist = 0x42;

    CShutsujinCmdDialog();
    ~CShutsujinCmdDialog() override;

    // ---- the record ----
    void SetParam(const SStrategyShutsujinCmdParam& record);
    bool GetParam(SStrategyShutsujinCmdParam& record) const;
    const SStrategyShutsujinCmdParam& rGetRecord() const { return m_Record; }
    SStrategyShutsujinCmdParam& rGetRecord() { return m_Record; }
    // The smallest of n, 6 and tuning parameter 53, at least 1.
    void SetMaxUnitNum(int32_t n);
    int32_t nGetMaxUnitNum() const { return m_nMaxUnit; }
    // Looks up the records the record names (Open's second step; tests call it without opening).
    void ResolveRecords();
    // Gathers the officers who may go (Open's fourth step).
    void GatherCandidates();
    int32_t nGetCandidateNum() const { return m_nCandidate; }
    const EPerson* pGetCandidates() const { return m_aeCandidate; }
    EPerson eGetCandidate(int32_t i) const { return i >= 0 && i < m_nCandidate ? m_aeCandidate[i] : kNoPerson; }
    bool isSkip() const { return m_bSkip; }
    // The strategist's unprompted suggestion of a secret plan at opening (once per record; chance
    // tuning parameter 988, message 10695), from the officers list[0..n).
    static void DoStrategistAdvice(SStrategyShutsujinCmdParam& record, int32_t n, const EPerson* list);
    // Whether the formation can hold a unit at all: an officer who may go and the least force
    // (tuning parameter 31) that may still be sent.
    bool bCanFormUnit() const;
    static bool IsAbleToSangun(ETypeShutsuzin type) { return type == SHUTSUZIN_SHUTSUJIN || type == SHUTSUZIN_GEIGEKI; }
    // Whether the type has the reserve and request buttons (neither reinforcement).
    static bool HasYouseiButtons(ETypeShutsuzin type) { return IsAbleToSangun(type); }

    // ---- the figures ----
    int32_t nGetUnitTotalHeiryoku() const;
    int32_t nGetNokoriHeiryoku() const;
    int32_t nGetShutsujinEnableNokoriHeiryoku() const;
    int32_t nGetHyouryouNokori(int32_t eat) const;
    int32_t nGetNokoriHeiki(EHeika arm) const;
    int32_t nGetUnitTotalHeisou(EHeisou arm) const;
    int32_t nGetNokoriHeisou(EHeisou arm) const;
    int32_t nGetHeisouButaiNum(EHeisou arm) const;
    int32_t nGetShikiHeiryoku(const CPerson* person) const;
    int32_t nGetUnitTotalShikiHeiryoku() const;
    // The reserve limit and the city that decides it (out may be null).
    virtual int32_t nGetMaxYobihei(CCity** city) const;
    int32_t nGetYobihei() const { return m_nYobihei; }
    void SetYobihei(int32_t n) { m_nYobihei = n; }
    // Whether the supply cut restricts this formation.
    bool bZetsudou() const;
    // The two steps of a slider up to maximum: 10^k and 10^(k-1) (1 when k is 0), k the times the
    // maximum divides by 10 while staying at 10 or more.
    static void CalcSliderSteps(int32_t maximum, int32_t& large, int32_t& small);
    // The slider maxima: a unit's soldiers (row), the reserve, every unit at once (0 without a
    // commander).
    int32_t nGetUnitSliderMax(int32_t row) const;
    int32_t nGetYobiheiSliderMax() const;
    int32_t nGetIkkatsuSliderMax() const;

    // ---- the units ----
    int32_t nGetChoiceIndex(EPerson person) const;
    bool IsChoicePerson(EPerson person) const { return person != kNoPerson && nGetChoiceIndex(person) >= 0; }
    int32_t nGetEmptyUnitIndex() const;
    int32_t nGetNotSetKanouBushouNum() const;
    int32_t GetStrategistCandidate(EPerson* out) const;
    // Row takes officer (his own arm, soldiers the smaller of what may still be sent and 1,000, never
    // below 0); null empties the row.
    void SetUnitPerson(int32_t row, CPerson* person);
    void ClearUnit(int32_t row);
    void SetUnitHeiryoku(int32_t row, int32_t soldiers);
    // Row's arm changed to arm when IsEnableHeika accepts it; a special arm cuts the soldiers to the
    // pieces left.
    bool bChangeUnitHeika(int32_t row, EHeika arm);
    bool IsEnableHeika(int32_t row, EHeika arm) const;
    int32_t nGetEnableHeikaNum(int32_t row) const;
    void SetStrategist(EPerson person);
    EPerson eGetStrategist() const { return m_eStrategist; }
    // Officers chosen in bulk (the bulk list's selection): the units of officers not chosen are
    // emptied, the new ones take the empty rows and their soldiers.
    void ApplyBulkPersons(const EPerson* chosen, int32_t count);
    int32_t nGetBulkSelectMax() const;
    void HeiryokuMax();
    void AutoSet();
    // The request city (-1 clears it).
    void SetYouseiCity(ECity city);
    ECity eGetYouseiCity() const { return m_eYouseiCity; }
    // The cities the request list may choose; into out (40), their count.
    int32_t nGetYouseiCandidates(ECity* out) const;

    // ---- the questions and the result ----
    void EnterDecideButton() override;
    void EnterCancelButton() override;
    // Decide is enabled only while the units hold soldiers and no figure left behind is negative.
    bool bCanDecide() const;

    // ---- the dialog ----
    void Open() override;
    void Close() override;
    void CreateButton() override;
    void DeleteButton() override;
    void UpdateAll() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    int32_t DoModal(CView* parent) override;
    int32_t on_rl_up(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;
    int32_t on_l1_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    int32_t on_l3_up(EVENT_DATA* event) override;
    int32_t on_r1_up(EVENT_DATA* event) override;
    int32_t on_r2_up(EVENT_DATA* event) override;
    int32_t on_r3_up(EVENT_DATA* event) override;

    // ---- what tests read ----
    CQuorStrNarButton* pcGetOfficerButton(int32_t row) const { return bRow(row) ? m_apcOfficer[row] : nullptr; }
    CQuorStrNarButton* pcGetSoldierButton(int32_t row) const { return bRow(row) ? m_apcSoldier[row] : nullptr; }
    CQuorStrNarButton* pcGetHeikaButton(int32_t row) const { return bRow(row) ? m_apcHeika[row] : nullptr; }
    CQuorStrNarButton* pcGetReserveButton() const { return m_pcReserve; }
    CQuorStrNarButton* pcGetRequestButton() const { return m_pcRequest; }
    CQuorStrNarButton* pcGetStrategistButton() const { return m_pcStrategistBtn; }
    // The label of summary row i ("" outside the rows) and its value as last shown.
    static const char* strSummaryLabel(int32_t i);
    const char* strGetSummary(int32_t i) const { return i >= 0 && i < kSummaryNum ? m_aszSummary[i] : ""; }
    const CParamView2* pcGetSummaryRow(int32_t i) const { return i >= 0 && i < kSummaryNum ? m_apcSummary[i] : nullptr; }
    // An army row (null in a type without it) and its value as last shown.
    const CParamView2* pcGetArmyRow(int32_t i) const { return i >= 0 && i < kArmyRowNum ? m_apcArmyRow[i] : nullptr; }
    const char* strGetArmyRow(int32_t i) const { return i >= 0 && i < kArmyRowNum ? m_aszArmyRow[i] : ""; }
    // The summary place (row pitch) of army row i in type, -1 when the type has no such row: after the
    // three rows always shown, where the arms page stands; the enemy's rows of the reinforcement of an
    // interception, shown on both pages, below the arms page.
    static int32_t nArmyRowPlace(int32_t i, ETypeShutsuzin type);
    // Its label ("" when the type has no such row).
    static const char* strArmyRowLabel(int32_t i, ETypeShutsuzin type);
    const char* strGetHeader(int32_t i) const { return i >= 0 && i < kHeaderNum ? m_aszHeader[i] : ""; }
    // Line (0 or 1) of key guide i, led by the picture of its key; "" where there is none.
    static const char* strGuideText(int32_t i, int32_t line);
    bool isArmsPage() const { return m_bArmsPage; }
    bool isBalloonOn() const { return m_bBalloon; }
    // The building kind whose workplace icon face i (6: the strategist) shows, -1 for none.
    int32_t nGetWorkplaceIcon(int32_t i) const {
        if (bRow(i)) {
            return m_apcPersonView[i] != nullptr ? m_apcPersonView[i]->nGetWorkplace() : -1;
        }
        return i == kUnitNum && m_pcStrategistView != nullptr ? m_pcStrategistView->nGetWorkplace() : -1;
    }
    // The officer view of unit row and the strategist's view.
    const CShutsujinPersonView* pcGetPersonView(int32_t row) const { return bRow(row) ? m_apcPersonView[row] : nullptr; }
    const CShutsujinStrategistView* pcGetStrategistView() const { return m_pcStrategistView; }
    // The strategist-effect row: "統率" and the effect as its append.
    const CParamView2* pcGetEffectRow() const { return m_pcEffect; }
    const CParamView2* pcGetHeaderRow(int32_t i) const { return i >= 0 && i < kHeaderNum ? m_apcHeader[i] : nullptr; }
    // The strategist's plan label for officer (at most 63 bytes, never a split character).
    static void MakePlanLabel(const CPerson* strategist, char (&out)[64]);

protected:
    friend class CShutsujinPersonView;
    friend class CShutsujinStrategistView;
    static constexpr int32_t kHeaderNum = 8;
    static bool bRow(int32_t row) { return row >= 0 && row < kUnitNum; }
    // What the subjugation dialog changes.
    virtual bool bSubjugation() const { return false; }
    virtual bool bAskRequestedTarget() const { return m_Record.eType == SHUTSUZIN_SHUTSUJIN; }
    virtual int32_t nCountUnrequestedAllies(const ECity* candidates, int32_t count) const;
    virtual bool bCanAskCity(ECity city, int32_t& reason) const;
    virtual void CalcAutoBudget(int32_t& budget, CStrategyAlgoUtil::ESituation& situation, const CGunzei*& opposed) const;
    virtual void MakeHeader();
    // The army whose kingdom and soldiers the header's army line shows: army 1, army 2 in the
    // reinforcement of an interception.
    virtual const CGunzei* pcHeaderArmy() const;
    // The figures of the army rows: an army's reserve soldiers and its units, with the units of a
    // second army when there is one (-1 when not).
    struct SArmyFigures {
        int32_t nReserve = 0;
        int32_t nUnits = 0;
        int32_t nMoreUnits = -1;
    };
    // An army's (or a tribe's army's) reserve and units; zeros without one.
    template <class TArmy>
    static SArmyFigures sFiguresOf(const TArmy* army) {
        SArmyFigures out;
        if (army != nullptr) {
            out.nReserve = army->nGetYobihei();
            out.nUnits = army->CalcButaiNum();
        }
        return out;
    }
    // The main-army rows' army (the army reinforced: army 1, army 2 in the reinforcement of an
    // interception) and the enemy rows' (army 1's reserve, its units and army 3's).
    virtual SArmyFigures sMainArmyFigures() const;
    virtual SArmyFigures sEnemyFigures() const;
    virtual void RunStrategistAdvice();
    virtual ETypeShutsuzin eCandidateType() const { return m_Record.eType; }
    // The views the dialog's rows and strategist are made of (the subjugation has its twins).
    virtual CShutsujinPersonView* pcNewPersonView(ovra::IMemoryAllocator* allocator) const;
    virtual CShutsujinStrategistView* pcNewStrategistView(ovra::IMemoryAllocator* allocator) const;
    // The battlefield preview's cities and whether the formation attacks there.
    virtual void GetBattlefield(ECity& attacking, ECity& defending, int32_t& attacker) const;
    // L2: the officers of the armies involved (nothing in a sortie).
    virtual void ShowArmyRoster();
    // The army the officer columns see as being formed (staff bonus, in the army, staff officer) while
    // an officer list is open: this sortie record; none once the list is closed.
    virtual void SetListArmy(bool open);
    void EnterListButton(const CGunzei* a, const CGunzei* b, const CGunzei* c);
    // The officer list of an army's roster (up to 30 officers, in the order given), over the hidden dialog.
    void OpenRoster(const EPerson* list, int32_t count);
    virtual uint32_t uiKeyGuideMessage() const;
    // The enemy's army and force as the header and the request test read them.
    virtual EForce eEnemyForce() const;

    const CCity* pcSource() const { return m_pcCity; }
    const CCity* pcTarget() const { return m_pcTargetCity; }
    const CGunzei* pcArmy(int32_t i) const { return i >= 1 && i <= 3 ? m_apcGunzei[i - 1] : nullptr; }
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }
    void SetHeader(int32_t i, const char* text);

    SStrategyShutsujinCmdParam m_Record;

private:
    static constexpr uint32_t kTextBytes = 64;

    // The line image and the background (Open's third step).
    void CreateLine();
    void DrawBackground();
    void CreateRows();
    void DeleteRows();
    void UpdateButton();
    void UpdateDecideButton();
    void UpdateCommonParam();
    void UpdatePersonView();
    void UpdateStrategistEffect();
    void ApplyPages();
    void LinkPad();
    // Points the decide button (and the reserve button) back into the column of view's unit: up to
    // its troop-arm button and down to its officer button; called when one of its buttons takes the
    // focus.
    void SetPadInfoPersonView(CShutsujinPersonView* view);
    void EnterPersonButton(int32_t row);
    void EnterBulkPersonButton();
    void EnterStrategistButton();
    void EnterEngunButton();
    void CallSliderDialog(int32_t row);
    void CallSliderDialogYobihei();
    void CallSliderDialogIkkatsu();
    void CallHeikaDialog(int32_t row);
    void SenjouKakuninCommand();
    void ClearUnitCommand();
    // The balloon of the focused officer or strategist while the balloon flag is set (officers kind 2,
    // the strategist kind 28), beside the button; hidden otherwise.
    void UpdateBalloon();
    void HideBalloon();
    int32_t nFocus() const;
    // Runs a slider from minimum to maximum at value; true with value chosen.
    bool bRunSlider(const char* label, int32_t minimum, int32_t maximum, int32_t& value);
    int32_t nOpenPersonList(CSelData* rows, int32_t count, int32_t maxChoice, LIST_TAB_PARAM* tabs);

    const CDistrict* m_pcDistrict = nullptr;
    const CDistrict* m_pcTargetDistrict = nullptr;
    const CForce* m_pcForce = nullptr;
    const CForce* m_pcTargetForce = nullptr;
    const CForce* m_pcYouseiForce = nullptr;
    const CCity* m_pcCity = nullptr;
    const CCity* m_pcTargetCity = nullptr;
    const CGunzei* m_apcGunzei[3] = {};
    EPerson m_aeCandidate[kCandidateMax] = {};
    int32_t m_nCandidate = 0;
    int32_t m_nYobihei = 0;
    int32_t m_nMaxUnit = 1;
    int32_t m_bInputEnabled = 1;
    bool m_bSkip = false;
    bool m_bRequestAccepted = false;
    bool m_bBalloon = false;
    bool m_bArmsPage = false;
    EPerson m_eStrategist = kNoPerson;
    ECity m_eYouseiCity = static_cast<ECity>(-1);
    CListCtrl m_ListCtrl;
    CListCtrl m_ListCtrl2;

    CQuorStrNarButton* m_apcOfficer[kUnitNum] = {};
    CQuorStrNarButton* m_apcSoldier[kUnitNum] = {};
    CQuorStrNarButton* m_apcHeika[kUnitNum] = {};
    CQuorStrNarButton* m_pcReserve = nullptr;
    CQuorStrNarButton* m_pcRequest = nullptr;
    CQuorStrNarButton* m_pcStrategistBtn = nullptr;
    CParamView2* m_apcSummary[kSummaryNum] = {};
    CParamView2* m_apcArmyRow[kArmyRowNum] = {};
    CParamView2* m_apcHeader[kHeaderNum] = {};
    CParamView2* m_pcEffect = nullptr;
    // The six units' officer views and the strategist's view (while the buttons exist); the button
    // pointers above are theirs.
    CShutsujinPersonView* m_apcPersonView[kUnitNum] = {};
    CShutsujinStrategistView* m_pcStrategistView = nullptr;
    CKeyGuideHelper* m_apcGuide[4] = {};
    CImageSprite* m_pcLine = nullptr;
    char m_aszSummary[kSummaryNum][kTextBytes] = {};
    char m_aszArmyRow[kArmyRowNum][kTextBytes] = {};
    char m_aszHeader[kHeaderNum][kTextBytes] = {};
    char m_szReserve[kTextBytes] = {};
    char m_szRequest[kTextBytes] = {};
    int32_t m_nPartsLoaded = 0;
};

// The new-officer dialog: the officer edit view as its main page, the face, ability and birth-and-death
// pages, the personality dialog and the selection lists of skills, tactic, family, affinity, favourite
// and hated officers and secret plans, all writing the editors' current officer in place. The campaign
// opens it for its own officer.
#pragma once

#include <cstdint>

#include "startup/startup_base_dialog.h"

class CAbilityEditView;
class CBirthDeathEditView;
class CFaceEditView;
class CListCtrl;
class CPerson;
class CPersonEditView;
class CSelData;
struct LIST_TAB_PARAM;

class CNewBushouEditDlg : public CStartupBaseDialog {
public:
    enum E_PHASE : int32_t {
        PHASE_MAIN = 0,
        PHASE_FACE = 1,
        PHASE_PERSONALITY = 2,
        PHASE_ABILITY = 3,
        PHASE_BIRTH_DEATH = 4,
        PHASE_SELECT = 5,
    };
    // Commands, as offsets from the dialog's id: the edit view's page-one buttons at 0x2200 + n, its
    // page-two buttons at 0x2300 + n.
    static constexpr uint32_t kCmdFace = 0x2200;
    static constexpr uint32_t kCmdPersonality = 0x2207;
    static constexpr uint32_t kCmdAbility = 0x2208;
    static constexpr uint32_t kCmdSkills = 0x2209;
    static constexpr uint32_t kCmdBattleSkills = 0x220A;
    static constexpr uint32_t kCmdTactics = 0x220C;
    static constexpr uint32_t kCmdDecide = 0x220D;
    static constexpr uint32_t kCmdBirthDeath = 0x2300;
    static constexpr uint32_t kCmdFather = 0x2301;
    static constexpr uint32_t kCmdMother = 0x2302;
    static constexpr uint32_t kCmdMate = 0x2303;
    static constexpr uint32_t kCmdBrother = 0x2304;
    static constexpr uint32_t kCmdAffinity = 0x2305;
    static constexpr uint32_t kCmdFavorites = 0x2306;
    static constexpr uint32_t kCmdHates = 0x2307;
    static constexpr uint32_t kCmdHisaku = 0x2308;
    static constexpr uint32_t kCmdDecide2 = 0x2309;
    // The pages' ids after the dialog's.
    static constexpr uint32_t kPersonViewId = 0x1000;
    static constexpr uint32_t kFaceViewId = 0x1100;
    static constexpr uint32_t kAbilityViewId = 0x1300;
    static constexpr uint32_t kBirthDeathViewId = 0x1400;
    static constexpr int32_t kHelpTopic = 237;
    static constexpr int32_t kCampaignHelpTopic = 224;
    static constexpr int32_t kCaption = 92;
    static constexpr int32_t kCampaignCaption = 155;
    static constexpr int32_t kFaceCaption = 93;
    static constexpr uint32_t kListPriority = 0x58000;
    static constexpr uint32_t kMsgCancelQuestion = 5272;
    static constexpr uint32_t kMsgFatherQuestion = 5260;
    static constexpr int32_t kSkillMax = 5;
    static constexpr int32_t kHisakuMax = 5;

    CNewBushouEditDlg();
    ~CNewBushouEditDlg() override;
    CNewBushouEditDlg(const CNewBushouEditDlg&) = delete;
    CNewBushouEditDlg& operator=(const CNewBushouEditDlg&) = delete;

    // Initialises the dialog over the screen (both allocators the given one, priority 0x50000, id
    // 0x1000, the caption) and runs it; 1 decided, 0 cancelled.
    int32_t nRun(ovra::IMemoryAllocator* allocator, int32_t caption);

    void Open() override;
    void PostOpen();
    void UpdateDecideButton();
    void UpdateUI();
    E_PHASE eChangePhase(E_PHASE phase);
    // Runs one command of the edit view; 1 when its page does not exist, else 0.
    int32_t EventHandleBase(uint32_t command);
    void QuitPhaseFace();
    void QuitPhaseAbility();
    void QuitPhaseBirthDeath();

    // ---- the selections ----
    void SelectSkills(int32_t battle);
    void SelectTactics();
    void SelectFather();
    void SelectMother();
    void SelectMatePerson();
    void SelectBrother();
    void SelectAffinity();
    void SelectFavorites();
    void SelectHates();
    void SelectHisaku();
    // Each opener runs its list and answers the chosen row's record: null unless the list answered a
    // row 0..count - 1. The phase is main again afterwards.
    void* ListSelectSkills(CSelData* rows, uint32_t count, uint32_t max, const char* maxMessage);
    void* ListSelectTactics(CSelData* rows, uint32_t count);
    CPerson* ListSelectPerson(CSelData* rows, uint32_t count, int32_t caption);

    void SetVisible(int32_t visible) override;
    void OnSysKeyDown(EVENT_DATA* event) override;
    void OnSyskeyUp(EVENT_DATA* event) override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rl_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // Does nothing: the cancel goes through the question of the cancel key.
    void EnterCancelButton() override {}

    // ---- set before opening; read by the owner and tests ----
    int32_t m_nCampaign = 0;
    E_PHASE eGetPhase() const { return m_ePhase; }
    int32_t nGetDecideAllowed() const { return m_nDecideAllowed; }
    CPersonEditView* pcGetPersonView() const { return m_pcPersonView; }
    CFaceEditView* pcGetFaceView() const { return m_pcFaceView; }
    CAbilityEditView* pcGetAbilityView() const { return m_pcAbilityView; }
    CBirthDeathEditView* pcGetBirthDeathView() const { return m_pcBirthDeathView; }

private:
    void CreatePersonEditView();
    void CreateFaceEditView();
    void CreateAbilityEditView();
    void CreateBirthDeathEditView();
    void DeletePersonEditView();
    void DeleteFaceEditView();
    void DeleteAbilityEditView();
    void DeleteBirthDeathEditView();
    // The selection frame around one selection; family: the edit view's candidates rebuilt after it.
    void RunSelection(void (*select)(CNewBushouEditDlg&), bool family);
    void SetVisibleFocus(int32_t visible);
    int32_t nRunList(int32_t kind, CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, int32_t multi,
                     LIST_TAB_PARAM* tabs, int32_t caption, uint32_t flags, const char* maxMessage);
    void LeaveSubPage();
    // In a sub-page: tries to leave it (true); false in every other phase.
    bool bTryLeaveSubPage();
    // The edit view's candidates of a kind, or the officers 0..1,299 that pass test against the current
    // officer with current pre-selected, in a list under the caption; the chosen officer or null.
    CPerson* pcChooseCandidate(int32_t kind, int32_t caption);
    CPerson* pcChoosePerson(bool (*test)(const CPerson*, const CPerson*), int32_t current, int32_t caption);
    void FocusAndRemember(CView* view);
    void FocusBack();
    void CampaignFadeOut();
    void Decide();
    LIST_TAB_PARAM* pcPersonTabs() const;
    CREGION rcCentred(int32_t width, int32_t height) const;

    CPersonEditView* m_pcPersonView = nullptr;
    CFaceEditView* m_pcFaceView = nullptr;
    CAbilityEditView* m_pcAbilityView = nullptr;
    CBirthDeathEditView* m_pcBirthDeathView = nullptr;
    CView* m_pcSavedFocus = nullptr;
    int32_t m_nDecideAllowed = 0;
    CListCtrl* m_pcList = nullptr;
    E_PHASE m_ePhase = PHASE_MAIN;
    int32_t m_nFaceGroupLoaded = 0;
};

// The new-officer dialog: its pages and phases, the commands of the officer edit view, the selection
// lists that write the current officer, the pad keys with the cancel question, and the campaign's
// event trigger and fade-out.
#include "edit/creation/new_bushou_edit_dlg.h"

#include <new>

#include "core/lowlib/func_min_max.h"
#include "core/memory/memory_allocator.h"
#include "edit/creation/ability_edit_view.h"
#include "edit/creation/birth_death_edit_view.h"
#include "edit/creation/edit_view_parts.h"
#include "edit/creation/face_edit_view.h"
#include "edit/creation/person_edit_manager.h"
#include "edit/creation/person_edit_util.h"
#include "edit/creation/person_edit_view.h"
#include "edit/creation/personality_edit_dialog.h"
#include "events/event_manager.h"
#include "events/event_situation.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/skill.h"
#include "gamedata/tactics.h"
#include "params/param_hisaku.h"
#include "params/param_person.h"
#include "params/param_skill.h"
#include "params/param_tactics.h"
#include "shell/frame_pump.h"
#include "rules/sort_func.h"
#include "shell/startup_memory.h"
#include "startup/newgame/startup_list_openers.h"
#include "startup/startup_util.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/framework/input_script.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/focus_callback.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/widget_alloc.h"
#include "ui/dialogs/slider_view.h"

namespace new_bushou_edit_dlg {

using D = CNewBushouEditDlg;
using S = SPersonSaveData;

// Part groups held for the dialog's whole life: the constructor loads each one and the destructor
// releases each one.
constexpr int32_t kGroups[4] = {38, 42, 49, 48};
// Held only while the face page exists, which is why it is not in kGroups.
constexpr int32_t kFaceGroup = 95;
constexpr uint32_t kMsgMain = 7142;
constexpr uint32_t kMsgPersonality = 7125;
constexpr uint32_t kMsgSubPage = 7116;
constexpr uint32_t kMsgSkillMax = 5273;
constexpr uint32_t kMsgBattleSkillMax = 5274;
// Offsets from the dialog's child id base. EventHandle skips its usual refresh for a push while
// the focus is on one of these sliders or on the page's decide button.
constexpr uint32_t kBirthDeathSliderFirst = 0x2400;
constexpr uint32_t kBirthDeathSliderLast = 0x2404;
constexpr uint32_t kBirthDeathDecide = 0x2500;
// Captions of the lists.
constexpr int32_t kCaptionSkills = 95;
constexpr int32_t kCaptionTactics = 94;
constexpr int32_t kCaptionFather = 96;
constexpr int32_t kCaptionMother = 97;
constexpr int32_t kCaptionMate = 98;
constexpr int32_t kCaptionBrother = 99;
constexpr int32_t kCaptionAffinity = 100;
constexpr int32_t kCaptionFavorites = 101;
constexpr int32_t kCaptionHates = 102;
constexpr int32_t kCaptionHisaku = 46;
// Tab sets: the officer lists of creation and of the campaign, and the skill, tactic and plan lists.
constexpr int32_t kPersonTabs = 1;
constexpr int32_t kCampaignPersonTabs = 1;
constexpr int32_t kSkillTabs = 1;
constexpr int32_t kTacticsTabs = 1;
constexpr int32_t kSkillNum = 20;
constexpr int32_t kTacticsNum = 255;
// Tactic numbers that SelectTactics leaves out of its list even when their cost and unit type
// would let them in.
constexpr int32_t kExcludedTactics[2] = {69, 70};
constexpr int32_t kHisakuNum = 60;
// The lists of officers scan 0 to 1,299, while a stored officer number may go up to 1,499, so the
// two limits must not be merged.
constexpr int32_t kPersonRows = 1300;
constexpr int32_t kPersonMax = 1499;
// List options.
constexpr uint32_t kHeavyCheck = 1;
// These are bits of the flags argument of nRunList, so they can be combined; each turns on one
// flag of the list control.
constexpr uint32_t kPersonHisaku = 2;
constexpr uint32_t kEditHisaku = 4;

// The input event of type 7 leaves the decide-allowed field stale until the next event.
int32_t s_nStaleDecide = 0;

// Keeps -1, which stands for no officer, and forces any other number into 0 to 1,499: 1,600
// becomes 1,499 and -5 becomes 0.
int32_t nClampPerson(int32_t n) { return n == -1 ? -1 : FuncMinMax(0, n, kPersonMax); }

CPerson* pcPerson() { return edit_view_parts::pcCurrentPerson(); }

// The officer rows 0..1,299 that pass test against the current officer.
template <class TTest>
uint32_t uiPersonRows(CSelData* rows, const CPerson* self, TTest test)
{
    // Rows are packed from index 0, with missing officers left out, so a row's index is not an
    // officer number. The array must have room for kPersonRows entries, since every officer may
    // pass the test.
    uint32_t count = 0;
    for (int32_t n = 0; n < kPersonRows; ++n) {
        CPerson* other = edit_view_parts::pcPersonOf(n);
        if (other != nullptr && test(self, other)) {
            rows[count++] = CSelData(other);
        }
    }
    return count;
}

}  // namespace new_bushou_edit_dlg

// Loads the shared part groups up front, because the buttons and pages made later in Open draw on
// them.
CNewBushouEditDlg::CNewBushouEditDlg()
{
    using namespace new_bushou_edit_dlg;
    m_dwFrameFlags |= kFlagDecide | kFlagCancel;
    m_eDecideKind = static_cast<E_DECIDEBTN>(0);
    m_eCancelKind = static_cast<E_CANCELBTN>(0);
    m_eHelpId = static_cast<EHelpId>(kHelpTopic);
    for (int32_t group : kGroups) {
        LoadDialogParts(group, 1);
    }
}

// The pages go first and the part groups after them, so that no page outlives the parts it was
// built from.
CNewBushouEditDlg::~CNewBushouEditDlg()
{
    using namespace new_bushou_edit_dlg;
    DeleteBirthDeathEditView();
    DeleteAbilityEditView();
    DeleteFaceEditView();
    DeletePersonEditView();
    for (int32_t group : kGroups) {
        LoadDialogParts(group, 0);
    }
}

// Runs the dialog modally over the whole screen and returns what DoModal gives; the caller is held
// here until the dialog closes.
int32_t CNewBushouEditDlg::nRun(ovra::IMemoryAllocator* allocator, int32_t caption)
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    SQuorDialogParam param = STARTUP_UTIL::MakeDialogParam(pWidgetAllocator(allocator), 0x50000,
                                                           CREGION(0, 0, screen.x, screen.y), 0x1000, caption);
    Initialize(param);
    return DoModal(nullptr);
}

// Splits the space left over evenly on both sides. On a 1280 by 720 screen a page of 800 by 600
// lands at 240, 60. A page larger than the screen would get a negative origin.
CREGION CNewBushouEditDlg::rcCentred(int32_t width, int32_t height) const
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    return CREGION((screen.x - width) / 2, (screen.y - height) / 2, width, height);
}

// ======== pages ========

void CNewBushouEditDlg::CreatePersonEditView()
{
    m_pcPersonView = pNewWidgetObject<CPersonEditView>(pGetAllocator());
    if (m_pcPersonView != nullptr) {
        // Handed over before Create, so that the page already knows the campaign mode while it
        // builds itself.
        m_pcPersonView->m_nCampaign = m_nCampaign;
        const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
        const CREGION area((screen.x - CPersonEditView::kPageWidth) / 2, (screen.y - CPersonEditView::kPageHeight) / 2,
                           CPersonEditView::kPageWidth, CPersonEditView::kPageHeight);
        m_pcPersonView->Create(uiGetChildIdBase() + kPersonViewId, uiGetPriority() + 1, area, pcGetBaseView(),
                               pGetAllocator());
    }
}

void CNewBushouEditDlg::CreateFaceEditView()
{
    // The group must be in before the view is made. The flag below is set even if the allocation
    // of the view fails, so the group is still released by DeleteFaceEditView.
    LoadDialogParts(new_bushou_edit_dlg::kFaceGroup, 1);
    m_nFaceGroupLoaded = 1;
    m_pcFaceView = pNewWidgetObject<CFaceEditView>(pGetAllocator(), new_bushou_edit_dlg::pcPerson());
    if (m_pcFaceView != nullptr) {
        m_pcFaceView->Create(uiGetChildIdBase() + kFaceViewId, uiGetPriority() + 2,
                             rcCentred(CFaceEditView::kWidth, CFaceEditView::kHeight), pcGetBaseView(), pGetAllocator());
    }
}

void CNewBushouEditDlg::CreateAbilityEditView()
{
    // A failed allocation leaves the pointer null; the rest of the dialog tests it before use, and
    // the command that opens this page then gives up with 1.
    m_pcAbilityView = pNewWidgetObject<CAbilityEditView>(pGetAllocator());
    if (m_pcAbilityView != nullptr) {
        m_pcAbilityView->Create(uiGetChildIdBase() + kAbilityViewId, uiGetPriority() + 2,
                                rcCentred(CAbilityEditView::kWidth, CAbilityEditView::kHeight), pcGetBaseView(),
                                pGetAllocator());
    }
}

void CNewBushouEditDlg::CreateBirthDeathEditView()
{
    m_pcBirthDeathView = pNewWidgetObject<CBirthDeathEditView>(pGetAllocator());
    if (m_pcBirthDeathView != nullptr) {
        m_pcBirthDeathView->Create(uiGetChildIdBase() + kBirthDeathViewId, uiGetPriority() + 2,
                                   rcCentred(CBirthDeathEditView::kWidth, CBirthDeathEditView::kHeight),
                                   pcGetBaseView(), pGetAllocator(), 0);
    }
}

void CNewBushouEditDlg::DeletePersonEditView() { DeleteContentView(m_pcPersonView); }
void CNewBushouEditDlg::DeleteAbilityEditView() { DeleteContentView(m_pcAbilityView); }
void CNewBushouEditDlg::DeleteBirthDeathEditView() { DeleteContentView(m_pcBirthDeathView); }

void CNewBushouEditDlg::DeleteFaceEditView()
{
    DeleteContentView(m_pcFaceView);
    // This runs both when the dialog leaves the manager and in the destructor. The flag makes each
    // load of the group meet exactly one release, however often this is called.
    if (m_nFaceGroupLoaded != 0) {
        LoadDialogParts(new_bushou_edit_dlg::kFaceGroup, 0);
        m_nFaceGroupLoaded = 0;
    }
}

// ======== opening ========

void CNewBushouEditDlg::Open()
{
    g_WindowSystem.SetFocusView(this, 0);
    // The base comes before the pages because they are created as children of its view.
    CreateBase();
    CreateButton();
    // The main page stands for all four: they are made together, so a second Open with the main
    // page still there makes none of them again.
    if (m_pcPersonView == nullptr) {
        CreatePersonEditView();
        CreateFaceEditView();
        CreateAbilityEditView();
        CreateBirthDeathEditView();
    }
    // Set before the base opens, since from here on UpdateUI picks the page to show and the
    // buttons to enable by the phase.
    m_ePhase = PHASE_MAIN;
    CStartupBaseDialog::Open();
    if (m_nCampaign != 0) {
        SetTitle(static_cast<E_DLGCAPTION>(kCampaignCaption), 0);
    } else {
        SetTitle(static_cast<E_DLGCAPTION>(kCaption), 0);
        MoveTitle(-15);
    }
    // The sliders get their values only after the base is open, and before the first UpdateUI
    // below.
    PostOpen();
    InitializeFocus(pcGetBaseView(), nullptr, 1);
    UpdateFocus(1);
    if (m_pcPersonView != nullptr) {
        m_pcPersonView->UpdateUI();
    }
    UpdateUI();
    if (m_nCampaign != 0) {
        m_eHelpId = static_cast<EHelpId>(kCampaignHelpTopic);
        ovra::CSafeMemoryAllocator* pool = pGetGlobalHeap(GLOBAL_HEAP_SCENE);
        CEventManager* events = Event();
        // The second event allocator is set up on the scene heap only if there is an event
        // manager. The trigger is pulled either way, but the release below runs only if the setup
        // succeeded, so the two stay paired.
        const bool allocator = events != nullptr && events->bInitializeEventAllocator2(pool);
        EventPullTrigger(event_situation::Standalone(event_situation::kNewOfficerEvent));
        if (allocator) {
            events->bReleaseEventAllocator2(pool);
        }
    }
    // Open, and a new campaign's explanation of it read: the dialog takes the pad from its next frame,
    // and a player's script may fill it.
    input_script::ReachPoint(input_script::kPointCreation);
}

// Brings the sliders of the ability and birth-death pages in line with the values they edit; a
// page that could not be made is passed over.
void CNewBushouEditDlg::PostOpen()
{
    if (m_pcAbilityView != nullptr) {
        m_pcAbilityView->SetSliderValue();
    }
    if (m_pcBirthDeathView != nullptr) {
        m_pcBirthDeathView->SetSliderValue();
    }
}

// Asks the main page whether the officer may be decided on and keeps the answer as 0 or 1 for the
// decide button and the pad key. Without a main page the last answer stays.
void CNewBushouEditDlg::UpdateDecideButton()
{
    if (m_pcPersonView != nullptr) {
        m_nDecideAllowed = m_pcPersonView->UpdateDecideButton() ? 1 : 0;
    }
}

// Changes the phase and the flick setting, nothing more: flicking works in the main phase alone.
// Pages, buttons and key guide follow only at the next UpdateUI, so a caller has to run that too.
// The phase it returns is the one just left.
CNewBushouEditDlg::E_PHASE CNewBushouEditDlg::eChangePhase(E_PHASE phase)
{
    const E_PHASE previous = m_ePhase;
    m_ePhase = phase;
    g_WindowSystem.EnableFlick(phase == PHASE_MAIN ? 1 : 0);
    return previous;
}

// Brings pages, buttons and key guide in line with the phase, and does nothing while the dialog is
// hidden. It is also where the personality phase is carried out, so a call made in that phase
// returns only after the personality has been dealt with.
void CNewBushouEditDlg::UpdateUI()
{
    using namespace new_bushou_edit_dlg;
    if (!isVisible()) {
        return;
    }
    g_WindowSystem.EnableIgnoreMessage(1);
    if (m_ePhase == PHASE_MAIN) {
        UpdateDecideButton();
        if (pcGetDecide() != nullptr) {
            pcGetDecide()->SetPushable(m_nDecideAllowed);
        }
    } else if (pcGetDecide() != nullptr) {
        // Outside the main phase the decide button is shut whatever the last check said, so the
        // officer cannot be decided on from a sub-page.
        pcGetDecide()->SetPushable(0);
    }
    if (pcGetCancel() != nullptr) {
        // Cancel works on the main page and on the face page; the other phases have no use of the
        // button.
        pcGetCancel()->SetPushable(m_ePhase == PHASE_MAIN || m_ePhase == PHASE_FACE ? 1 : 0);
    }
    if (m_pcPersonView != nullptr) {
        m_pcPersonView->SetVisible(m_ePhase == PHASE_MAIN ? 1 : 0);
    }
    if (m_pcFaceView != nullptr) {
        m_pcFaceView->SetVisible(m_ePhase == PHASE_FACE ? 1 : 0);
    }
    // Personality has no page among the four. By now the main page is hidden, bSetPersonality runs
    // and answers whether the choice was decided, and the dialog goes straight back to the main
    // phase.
    if (m_ePhase == PHASE_PERSONALITY) {
        const bool decided = bSetPersonality();
        eChangePhase(PHASE_MAIN);
        if (m_pcPersonView != nullptr) {
            if (decided) {
                // The candidate lists are rebuilt only after a decided change; a cancelled one
                // leaves them as they were.
                m_pcPersonView->UpdateAllSelData();
            }
            m_pcPersonView->UpdateUI();
        }
        ChangeButton(static_cast<E_DECIDEBTN>(0), static_cast<E_CANCELBTN>(0), static_cast<E_THIRDBTN>(-1));
        // Calls itself once to show the main page again. The phase is already main, so this block
        // is not entered a second time and the recursion ends there.
        UpdateUI();
    }
    if (m_pcAbilityView != nullptr) {
        m_pcAbilityView->SetVisible(m_ePhase == PHASE_ABILITY ? 1 : 0);
    }
    if (m_pcBirthDeathView != nullptr) {
        m_pcBirthDeathView->SetVisible(m_ePhase == PHASE_BIRTH_DEATH ? 1 : 0);
    }
    const uint32_t guide = m_ePhase == PHASE_MAIN ? kMsgMain : m_ePhase == PHASE_PERSONALITY ? kMsgPersonality : kMsgSubPage;
    DrawKeyGuide(CreateMessage(CMsgArgs(guide)));
}

// ======== commands ========

void CNewBushouEditDlg::SetVisibleFocus(int32_t visible)
{
    // The focus frame may not exist yet or any more, in which case there is nothing to show or
    // hide.
    if (CFocusCallback* frame = pcGetFocusCallback()) {
        frame->SetVisibleFocus(visible);
    }
}

// Remembers the focus held now and moves it to the given view; with a null view the focus stays
// but is still remembered. There is a single slot, so a second call before FocusBack overwrites
// the first.
void CNewBushouEditDlg::FocusAndRemember(CView* view)
{
    m_pcSavedFocus = g_WindowSystem.pGetFocusView();
    if (view != nullptr) {
        g_WindowSystem.SetFocusView(view, 0);
    }
    UpdateFocus(1);
}

// The saved pointer is not cleared, so FocusBack is meant to follow a save made while the same
// main page is alive.
void CNewBushouEditDlg::FocusBack()
{
    if (m_pcSavedFocus != nullptr) {
        g_WindowSystem.SetFocusView(m_pcSavedFocus, 0);
    }
    UpdateFocus(1);
}

// The frame around every list selection: leave the main phase, hide the focus frame, run the
// selector, then redraw and give the focus back. The selector blocks until its list closes. It is
// a plain function pointer, so the lambdas passed in can capture nothing and get the dialog as
// their argument.
void CNewBushouEditDlg::RunSelection(void (*select)(CNewBushouEditDlg&), bool family)
{
    eChangePhase(PHASE_SELECT);
    SetVisibleFocus(0);
    m_pcSavedFocus = g_WindowSystem.pGetFocusView();
    select(*this);
    // The list helpers set the main phase themselves, but a selector that returns early, for
    // example without a current officer, never reaches them. Setting it here covers both ways.
    eChangePhase(PHASE_MAIN);
    if (m_pcPersonView != nullptr) {
        // A new father, mother, mate or brother can change who qualifies for the other family
        // lists, so those are rebuilt. Skills, tactics and the like skip that work.
        if (family) {
            m_pcPersonView->UpdateAllSelData();
        }
        m_pcPersonView->UpdateUI();
    }
    UpdateUI();
    SetVisibleFocus(1);
    FocusBack();
}

// Carries out a command of the main page, given as an offset from the child id base. A result of 1
// asks the caller for an UpdateUI, which happens when the page for the command does not exist; 0
// means that the command has drawn what it needs or was unknown.
int32_t CNewBushouEditDlg::EventHandleBase(uint32_t command)
{
    const auto none = static_cast<E_DECIDEBTN>(-1);
    const auto noCancel = static_cast<E_CANCELBTN>(-1);
    const auto noThird = static_cast<E_THIRDBTN>(-1);
    switch (command) {
    case kCmdFace:
        eChangePhase(PHASE_FACE);
        SetTitle(static_cast<E_DLGCAPTION>(kFaceCaption), 16);
        ChangeButton(none, static_cast<E_CANCELBTN>(0), noThird);
        if (m_pcFaceView == nullptr) {
            return 1;
        }
        m_pcFaceView->RefreshData();
        // EventHandle goes on to call QuitPhaseFace during this same push. A done flag left over
        // from the last visit would close the page at once, so it is cleared here.
        m_pcFaceView->ClearDone();
        UpdateUI();
        FocusAndRemember(m_pcFaceView->pGetDefaultFocusView());
        return 0;
    case kCmdPersonality:
        eChangePhase(PHASE_PERSONALITY);
        ChangeButton(none, noCancel, noThird);
        SetVisibleFocus(0);
        m_pcSavedFocus = g_WindowSystem.pGetFocusView();
        // This call does the real work: UpdateUI finds the personality phase, runs the choice and
        // comes back in the main phase. The focus is saved before it and restored after it.
        UpdateUI();
        SetVisibleFocus(1);
        FocusBack();
        return 0;
    case kCmdAbility:
        eChangePhase(PHASE_ABILITY);
        ChangeButton(none, noCancel, noThird);
        if (m_pcAbilityView == nullptr) {
            return 1;
        }
        // Hidden while its data is refreshed; the UpdateUI below shows it again because the phase
        // is already set.
        m_pcAbilityView->SetVisible(0);
        m_pcAbilityView->RefreshData();
        UpdateUI();
        // Cleared for the same reason as on the face page: QuitPhaseAbility is tried later in the
        // same push.
        m_pcAbilityView->ClearDone();
        FocusAndRemember(m_pcAbilityView->pcGetSlider(0));
        return 0;
    case kCmdSkills:
        RunSelection([](CNewBushouEditDlg& d) { d.SelectSkills(0); }, false);
        return 0;
    case kCmdBattleSkills:
        RunSelection([](CNewBushouEditDlg& d) { d.SelectSkills(1); }, false);
        return 0;
    case kCmdTactics:
        RunSelection([](CNewBushouEditDlg& d) { d.SelectTactics(); }, false);
        return 0;
    case kCmdDecide:
    case kCmdDecide2:
        Decide();
        return 0;
    case kCmdBirthDeath:
        eChangePhase(PHASE_BIRTH_DEATH);
        ChangeButton(none, noCancel, noThird);
        if (m_pcBirthDeathView == nullptr) {
            return 1;
        }
        m_pcBirthDeathView->SetVisible(0);
        m_pcBirthDeathView->RefreshData();
        UpdateUI();
        // Without this, a quit flag from an earlier visit would let the next pad key close the
        // page before anything was done on it.
        m_pcBirthDeathView->ClearQuit();
        FocusAndRemember(m_pcBirthDeathView->pcGetSlider(0));
        return 0;
    case kCmdFather:
        RunSelection([](CNewBushouEditDlg& d) { d.SelectFather(); }, true);
        return 0;
    case kCmdMother:
        RunSelection([](CNewBushouEditDlg& d) { d.SelectMother(); }, true);
        return 0;
    case kCmdMate:
        RunSelection([](CNewBushouEditDlg& d) { d.SelectMatePerson(); }, true);
        return 0;
    case kCmdBrother:
        RunSelection([](CNewBushouEditDlg& d) { d.SelectBrother(); }, true);
        return 0;
    case kCmdAffinity:
        RunSelection([](CNewBushouEditDlg& d) { d.SelectAffinity(); }, false);
        return 0;
    case kCmdFavorites:
        RunSelection([](CNewBushouEditDlg& d) { d.SelectFavorites(); }, false);
        return 0;
    case kCmdHates:
        RunSelection([](CNewBushouEditDlg& d) { d.SelectHates(); }, false);
        return 0;
    case kCmdHisaku:
        RunSelection([](CNewBushouEditDlg& d) { d.SelectHisaku(); }, false);
        return 0;
    default:
        return 0;
    }
}

// The common part of leaving a sub-page: phase, buttons and title. It neither redraws nor moves
// the focus, so the callers go on with UpdateUI and then FocusBack, in that order, so that the
// main page is visible again before it gets the focus.
void CNewBushouEditDlg::LeaveSubPage()
{
    eChangePhase(PHASE_MAIN);
    ChangeButton(static_cast<E_DECIDEBTN>(0), static_cast<E_CANCELBTN>(0), static_cast<E_THIRDBTN>(-1));
    SetTitle(static_cast<E_DLGCAPTION>(m_nCampaign != 0 ? kCampaignCaption : kCaption), 16);
}

// Can be called at any time during the face phase; until the page reports that it is done, nothing
// happens.
void CNewBushouEditDlg::QuitPhaseFace()
{
    if (m_pcFaceView == nullptr || !m_pcFaceView->isDone()) {
        return;
    }
    LeaveSubPage();
    if (m_pcPersonView != nullptr) {
        // The voice shown on the main page is refreshed before the page is redrawn, as the face
        // page has just been left.
        m_pcPersonView->UpdateVoice();
        m_pcPersonView->UpdateUI();
    }
    UpdateUI();
    FocusBack();
}

void CNewBushouEditDlg::QuitPhaseAbility()
{
    if (m_pcAbilityView == nullptr || !m_pcAbilityView->isDone()) {
        return;
    }
    LeaveSubPage();
    if (m_pcPersonView != nullptr) {
        m_pcPersonView->UpdateUI();
    }
    UpdateUI();
    FocusBack();
}

void CNewBushouEditDlg::QuitPhaseBirthDeath()
{
    if (m_pcBirthDeathView == nullptr || !m_pcBirthDeathView->isQuit()) {
        return;
    }
    LeaveSubPage();
    if (m_pcPersonView != nullptr) {
        m_pcPersonView->UpdateUI();
    }
    UpdateUI();
    FocusBack();
    // The decided flag sends EventHandle down its birth-death branch on every push while it is
    // set, so it must not survive the page.
    m_pcBirthDeathView->ClearDecided();
}

// ======== the selections ========

int32_t CNewBushouEditDlg::nRunList(int32_t kind, CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum,
                                    int32_t multi, LIST_TAB_PARAM* tabs, int32_t caption, uint32_t flags,
                                    const char* maxMessage)
{
    using namespace new_bushou_edit_dlg;
    // Builds a list control on the dialog's heap, runs it modally and tears it down again. The
    // answer is the list's own result, or -1 if no memory was to be had. The rows stay the
    // caller's, and the selected flags in them are how a multiple choice comes back.
    ovra::IMemoryAllocator* heap = pWidgetAllocator(pGetAllocator());
    void* memory = heap != nullptr ? heap->Alloc(sizeof(CListCtrl), ovra::MakeAllocInfo(ovra::kAllocTagGame)) : nullptr;
    // Catches a missing heap as well as a failed allocation, so the heap can be used without a
    // test from here on.
    if (memory == nullptr) {
        return -1;
    }
    m_pcList = new (memory) CListCtrl();
    m_pcList->SetFlag(CListCtrl::FLAG_KIRIKAE, 0);
    m_pcList->SetFlag(CListCtrl::FLAG_NOT_DRAW_BG, 1);
    m_pcList->SetFlag(CListCtrl::FLAG_HEAVY_CHECK_ALL_SELECT, (flags & kHeavyCheck) != 0 ? 1 : 0);
    m_pcList->SetFlag(CListCtrl::FLAG_VISIBLE_PERSON_HISAKU, (flags & kPersonHisaku) != 0 ? 1 : 0);
    m_pcList->SetFlag(CListCtrl::FLAG_PERSON_EDIT_HISAKU, (flags & kEditHisaku) != 0 ? 1 : 0);
    if (maxMessage != nullptr) {
        m_pcList->SetSelMaxMsg(maxMessage);
    }
    // Added for the time the list is open and removed by the same number right after; a return
    // between the two would leave the caption behind.
    CListManager::AddCaption(static_cast<E_DLGCAPTION>(caption));
    auto* work = const_cast<ovra::CMemoryAllocator*>(heap->AsCMemoryAllocator());
    const int32_t result =
        m_pcList->nOpen(LISTTYPE_NORMAL, static_cast<EDataKind>(kind), rows, count, minimum, maximum,
                        multi != 0 ? LBMODE_MULTI : LBMODE_NORMAL, this, tabs, kListPriority, static_cast<ECancel>(2),
                        heap, work, -1, 0, nullptr, 0);
    CListManager::RemoveCaption(static_cast<E_DLGCAPTION>(caption));
    // The control was made by placement new, so its destructor is called by hand and the memory
    // goes back to the heap it came from. The pointer is then cleared, as m_pcList means something
    // only while a list is open.
    m_pcList->~CListCtrl();
    heap->Free(memory);
    m_pcList = nullptr;
    return result;
}

LIST_TAB_PARAM* CNewBushouEditDlg::pcPersonTabs() const
{
    using namespace new_bushou_edit_dlg;
    return SParamPerson::pGetTabSet(m_nCampaign != 0 ? kCampaignPersonTabs : kPersonTabs);
}

// Opens a multiple choice of none up to max skills. The flags in the rows carry the full choice;
// the pointer returned is that of one chosen row, or null if there is none.
void* CNewBushouEditDlg::ListSelectSkills(CSelData* rows, uint32_t count, uint32_t max, const char* maxMessage)
{
    using namespace new_bushou_edit_dlg;
    const int32_t row = STARTUP_UTIL::nChosenRow(
        nRunList(91, rows, count, 0, static_cast<int32_t>(max), 1, SParamSkill::pGetTabSet(kSkillTabs), kCaptionSkills,
                 kHeavyCheck, maxMessage),
        count);
    eChangePhase(PHASE_MAIN);
    return row >= 0 ? rows[row].pGetData() : nullptr;
}

// A single choice that may also be left empty; null means that nothing was chosen and the officer
// should keep the present tactic.
void* CNewBushouEditDlg::ListSelectTactics(CSelData* rows, uint32_t count)
{
    using namespace new_bushou_edit_dlg;
    const int32_t row = STARTUP_UTIL::nChosenRow(
        nRunList(92, rows, count, 0, 1, 0, SParamTactics::pGetTabSet(kTacticsTabs), kCaptionTactics, 0, nullptr), count);
    eChangePhase(PHASE_MAIN);
    return row >= 0 ? rows[row].pGetData() : nullptr;
}

// Shared by the family, affinity, favorites and hates lists. The officer is returned itself, not
// its row, so the result stays good when the rows are filled anew.
CPerson* CNewBushouEditDlg::ListSelectPerson(CSelData* rows, uint32_t count, int32_t caption)
{
    using namespace new_bushou_edit_dlg;
    const int32_t row = STARTUP_UTIL::nChosenRow(
        nRunList(78, rows, count, 0, 1, 0, pcPersonTabs(), caption, kPersonHisaku, nullptr), count);
    eChangePhase(PHASE_MAIN);
    return row >= 0 ? static_cast<CPerson*>(rows[row].pGetData()) : nullptr;
}

void CNewBushouEditDlg::SelectSkills(int32_t battle)
{
    using namespace new_bushou_edit_dlg;
    CPerson* self = pcPerson();
    if (self == nullptr) {
        return;
    }
    CSelData rows[kSkillNum];
    uint32_t count = 0;
    for (int32_t s = 0; s < kSkillNum; ++s) {
        CSkill* skill = pcBound(cGetSkillElement()->pcGetSkill(static_cast<ESkill>(s)));
        // Only one of the two kinds of skill is listed. As the write-back below goes over the
        // listed rows alone, editing one kind leaves the officer's skills of the other kind
        // untouched.
        if (skill == nullptr || skill->IsBtlSkill() != (battle != 0)) {
            continue;
        }
        rows[count] = CSelData(skill);
        rows[count].SetSelected(self->pGetRecord()->nGetAt<S::kSkill>(static_cast<uint32_t>(s)) != 0);
        ++count;
    }
    const uint32_t message = battle != 0 ? kMsgBattleSkillMax : kMsgSkillMax;
    ListSelectSkills(rows, count, kSkillMax, CreateMessage(CMsgArgs(message)));
    // Whatever the list answered, the rows' flags as it left them are the officer's skills.
    for (uint32_t i = 0; i < count; ++i) {
        const auto* skill = static_cast<const CSkill*>(rows[i].pGetData());
        // The number is taken from the skill in the row, not from the row's index. If skills 0 and
        // 2 are the first of their kind, row 1 holds skill 2.
        const int32_t number = FuncMinMax(0, static_cast<int32_t>(skill->eGetNumber()), kSkillNum - 1);
        self->pGetRecord()->SetAt<S::kSkill>(static_cast<uint32_t>(number), rows[i].isSelected() ? 1 : 0);
    }
}

void CNewBushouEditDlg::SelectTactics()
{
    using namespace new_bushou_edit_dlg;
    CPerson* self = pcPerson();
    if (self == nullptr) {
        return;
    }
    // Static because 255 rows are a lot for the stack. Old contents stay from call to call, so
    // only the first count entries may be read.
    static CSelData rows[kTacticsNum];
    static int32_t numbers[kTacticsNum];
    uint32_t count = 0;
    for (int32_t t = 0; t < kTacticsNum; ++t) {
        CTactics* tactic = pcBound(cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(t)));
        // Left out are missing entries, the two excluded numbers, tactics without a positive cost,
        // and those that the officer's unit type cannot use.
        if (tactic == nullptr || t == kExcludedTactics[0] || t == kExcludedTactics[1] || tactic->nGetCost() <= 0 ||
            tactic->IsGetEquipHeika(self->eGetHeika()) == 0) {
            continue;
        }
        rows[count] = CSelData(tactic);
        rows[count].SetSelected(self->eGetTactics() == t);
        numbers[count] = t;
        ++count;
    }
    const void* chosen = ListSelectTactics(rows, count);
    // With nothing chosen the loop does not run and the tactic stays. Otherwise the row holding
    // the chosen tactic is looked up and the number at the same index is stored, limited to 0 to
    // 254.
    for (uint32_t i = 0; i < count && chosen != nullptr; ++i) {
        if (rows[i].pGetData() == chosen) {
            self->pGetRecord()->SetMinMax<S::kTactics, 0, kTacticsNum - 1>(numbers[i]);
        }
    }
}

void CNewBushouEditDlg::SelectFather()
{
    using namespace new_bushou_edit_dlg;
    CPerson* chosen = pcChooseCandidate(CPersonEditView::SEL_FATHER, kCaptionFather);
    CPerson* self = pcPerson();
    if (chosen == nullptr || self == nullptr) {
        return;
    }
    const CPerson* father = edit_view_parts::pcPersonOf(self->eGetFather());
    // The question is asked only if there is a father now and the chosen one is of another blood
    // relation. With no father, or within the same relation, the change goes through unasked; a no
    // leaves everything as it was.
    if (father != nullptr && father->nGetBloodRelation() != chosen->nGetBloodRelation() &&
        !bYesNoNarration(CreateMessage(CMsgArgs(kMsgFatherQuestion)), nullptr)) {
        return;
    }
    // The order matters: the old tie is cleared first, then the new father is written, and the
    // blood relation is worked out last because it has to see the new father.
    PERSON_EDIT_UTIL::ClearFather(self);
    self->pGetRecord()->Set<S::kFather>(nClampPerson(static_cast<int32_t>(chosen->eGetNumber())));
    PERSON_EDIT_UTIL::UpdateBloodRelation(self);
}

// Lets the player pick from the candidates that the main page keeps. It gives null if there is no
// current officer, so a caller that gets a result may use pcPerson() without testing it.
CPerson* CNewBushouEditDlg::pcChooseCandidate(int32_t kind, int32_t caption)
{
    if (new_bushou_edit_dlg::pcPerson() == nullptr || m_pcPersonView == nullptr) {
        return nullptr;
    }
    const auto which = static_cast<CPersonEditView::E_SEL_DATA>(kind);
    return ListSelectPerson(m_pcPersonView->pcGetSelData(which),
                            static_cast<uint32_t>(m_pcPersonView->nGetSelDataNum(which)), caption);
}

void CNewBushouEditDlg::SelectMother()
{
    using namespace new_bushou_edit_dlg;
    if (CPerson* chosen = pcChooseCandidate(CPersonEditView::SEL_MOTHER, kCaptionMother)) {
        pcPerson()->pGetRecord()->Set<S::kMother>(nClampPerson(static_cast<int32_t>(chosen->eGetNumber())));
    }
}

void CNewBushouEditDlg::SelectMatePerson()
{
    using namespace new_bushou_edit_dlg;
    if (CPerson* chosen = pcChooseCandidate(CPersonEditView::SEL_MATE, kCaptionMate)) {
        PERSON_EDIT_UTIL::UpdateMatePerson(pcPerson(), chosen);
    }
}

void CNewBushouEditDlg::SelectBrother()
{
    using namespace new_bushou_edit_dlg;
    if (CPerson* chosen = pcChooseCandidate(CPersonEditView::SEL_BROTHER, kCaptionBrother)) {
        PERSON_EDIT_UTIL::UpdateBrother(pcPerson(), chosen);
    }
}

// Lists the officers that pass the test, with the current one marked, and returns the one chosen
// or null. A result also proves that there is a current officer, which SelectFavorites and
// SelectHates rely on.
CPerson* CNewBushouEditDlg::pcChoosePerson(bool (*test)(const CPerson*, const CPerson*), int32_t current, int32_t caption)
{
    using namespace new_bushou_edit_dlg;
    CPerson* self = pcPerson();
    if (self == nullptr) {
        return nullptr;
    }
    // One static array serves the affinity, favorites and hates lists. It is refilled on each
    // call, so two such lists cannot be open at the same time.
    static CSelData rows[kPersonRows];
    const uint32_t count = uiPersonRows(rows, self, test);
    for (uint32_t i = 0; i < count; ++i) {
        rows[i].SetSelected(static_cast<const CPerson*>(rows[i].pGetData())->eGetNumber() == current);
    }
    return ListSelectPerson(rows, count, caption);
}

void CNewBushouEditDlg::SelectAffinity()
{
    using namespace new_bushou_edit_dlg;
    // The present partner is read from the edit manager's slot, not from the officer; without a
    // slot, -1 is passed as the current number.
    const CMakePerson* slot = g_PersonEditManager.pcGetMakePerson();
    const int32_t partner = slot != nullptr ? static_cast<int32_t>(slot->eGetAishou()) : -1;
    if (CPerson* chosen = pcChoosePerson(PERSON_EDIT_UTIL::IsAffinityCandidate, partner, kCaptionAffinity)) {
        PERSON_EDIT_UTIL::UpdateAffinity(pcPerson(), chosen);
    }
}

void CNewBushouEditDlg::SelectFavorites()
{
    using namespace new_bushou_edit_dlg;
    CPerson* self = pcPerson();
    const int32_t current = self != nullptr ? static_cast<int32_t>(self->eGetFavorites(0)) : -1;
    if (CPerson* chosen = pcChoosePerson(PERSON_EDIT_UTIL::IsFavoritesCandidate, current, kCaptionFavorites)) {
        // Only entry 0 of the favorites is shown and written here; any further entries stay as
        // they are.
        self->SetFavorites(0, static_cast<EPerson>(nClampPerson(static_cast<int32_t>(chosen->eGetNumber()))));
    }
}

void CNewBushouEditDlg::SelectHates()
{
    using namespace new_bushou_edit_dlg;
    CPerson* self = pcPerson();
    const int32_t current = self != nullptr ? static_cast<int32_t>(self->eGetHates(0)) : -1;
    if (CPerson* chosen = pcChoosePerson(PERSON_EDIT_UTIL::IsHatesCandidate, current, kCaptionHates)) {
        self->SetHates(0, static_cast<EPerson>(nClampPerson(static_cast<int32_t>(chosen->eGetNumber()))));
    }
}

void CNewBushouEditDlg::SelectHisaku()
{
    using namespace new_bushou_edit_dlg;
    CPerson* self = pcPerson();
    if (self == nullptr) {
        return;
    }
    CSelData rows[kHisakuNum];
    uint32_t count = 0;
    for (int32_t h = 0; h < kHisakuNum; ++h) {
        CHisaku* plan = pcBound(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h)));
        if (plan == nullptr) {
            continue;
        }
        rows[count] = CSelData(plan);
        rows[count].SetSelected(self->IsHisaku(static_cast<EHisaku>(h)));
        ++count;
    }
    // Sorting moves the rows, so from here on a row's index says nothing about the number of the
    // plan in it.
    sort_func::bParamSort(rows, count, SParamHisaku::GetListParam, 0, 1);
    const int32_t result = nRunList(58, rows, count, 1, kHisakuMax, 1, SParamHisaku::pGetTabSet(SParamHisaku::kTabSetEditor),
                                    kCaptionHisaku, kEditHisaku, nullptr);
    eChangePhase(PHASE_MAIN);
    // A negative result, which includes a list that could not be opened, or one beyond the row
    // count leaves the officer's plans unchanged.
    if (result < 0 || static_cast<uint32_t>(result) > count) {
        return;
    }
    uint32_t slot = 0;
    for (uint32_t i = 0; i < count && slot < static_cast<uint32_t>(kHisakuMax); ++i) {
        if (rows[i].isSelected()) {
            const auto* plan = static_cast<const CHisaku*>(rows[i].pGetData());
            // The number is the distance from entry 0 of the plan table, which holds only as long
            // as the plans lie in one continuous array in number order: the entry 12 places after
            // the first is plan 12.
            const int32_t number = static_cast<int32_t>(plan - pcBound(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(0))));
            self->SetHisaku(slot++, static_cast<EHisaku>(FuncMinMax(0, number, kHisakuNum - 1)));
        }
    }
    // The marked plans fill the slots from 0 in list order and the rest are emptied. With two
    // marked, slots 0 and 1 hold them and each later slot gets -1, so no plan of the earlier set
    // is left behind.
    for (; slot < static_cast<uint32_t>(kHisakuMax); ++slot) {
        self->SetHisaku(slot, static_cast<EHisaku>(-1));
    }
}

// ======== decide, cancel and the keys ========

void CNewBushouEditDlg::CampaignFadeOut()
{
    // Without an active sprite screen or its effect object there is no fade, and Decide simply
    // carries on.
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    CQuorScreenEffect* effect = screen != nullptr ? screen->pGetScreenEffect() : nullptr;
    if (effect == nullptr) {
        return;
    }
    effect->bBeginEffect(0x100000, 255, static_cast<EFFECT_TYPE>(0), 1, 1000, 0);
    // Keeps drawing frames until the effect is reported active at level 255. The cap of 600 frames
    // keeps the dialog from hanging if that report never comes.
    for (int32_t frames = 0; !CQuorSpriteScreenManager::isActiveEffectAtLevel(255) && frames < 600; ++frames) {
        DefaultRenderScene();
    }
}

// Both the decide command and the pad key end here. In the campaign the fade runs to its end
// first, and only then is the decide button entered.
void CNewBushouEditDlg::Decide()
{
    if (m_nCampaign != 0) {
        CampaignFadeOut();
    }
    EnterDecideButton();
}

// True means that a sub-page owns the key, even if it was not done and stayed open. The callers
// must not then treat the key as one for the main page.
bool CNewBushouEditDlg::bTryLeaveSubPage()
{
    switch (m_ePhase) {
    case PHASE_FACE:
        QuitPhaseFace();
        return true;
    case PHASE_ABILITY:
        QuitPhaseAbility();
        return true;
    case PHASE_BIRTH_DEATH:
        QuitPhaseBirthDeath();
        return true;
    default:
        return false;
    }
}

int32_t CNewBushouEditDlg::on_ru_up(EVENT_DATA* /*event*/)
{
    // Leaving a sub-page sets the phase back to main, so the phase alone would let the same key
    // decide on the officer as well; the result of bTryLeaveSubPage stops that. The personality
    // and selection phases ignore the key.
    if (bTryLeaveSubPage() || m_ePhase != PHASE_MAIN) {
        return 1;
    }
    UpdateDecideButton();
    if (edit_view_parts::bDecideKey(m_nDecideAllowed != 0)) {
        Decide();
    }
    return 1;
}

int32_t CNewBushouEditDlg::on_rd_up(EVENT_DATA* event)
{
    if (!bTryLeaveSubPage()) {
        // On a sub-page the key is spent on that page and the cancel question is not put. A
        // confirmed cancel sets the result to 0; the base gets the key in either case.
        if (edit_view_parts::bCancelKey(kMsgCancelQuestion)) {
            m_nResult = 0;
        }
    }
    return CStartupBaseDialog::on_rd_up(event);
}

// EventHandle calls this with a null event, so it must not read its argument.
int32_t CNewBushouEditDlg::on_rr_up(EVENT_DATA* /*event*/)
{
    static_cast<void>(bTryLeaveSubPage());
    return 1;
}

int32_t CNewBushouEditDlg::on_rl_up(EVENT_DATA* /*event*/)
{
    if (m_ePhase == PHASE_MAIN && m_pcPersonView != nullptr) {
        edit_view_parts::PlaySe(1);
        m_pcPersonView->Auto();
        // Auto changes the officer, so whether deciding is allowed is worked out again before the
        // page is drawn.
        UpdateDecideButton();
        UpdateUI();
    }
    return 1;
}

// Key down and key up both go to the main page's KeyFlick, and only in the main phase; the base
// sees them in every phase.
void CNewBushouEditDlg::OnSysKeyDown(EVENT_DATA* event)
{
    if (m_ePhase == PHASE_MAIN && m_pcPersonView != nullptr) {
        m_pcPersonView->KeyFlick(event);
    }
    CStartupBaseDialog::OnSysKeyDown(event);
}

void CNewBushouEditDlg::OnSyskeyUp(EVENT_DATA* event)
{
    if (m_ePhase == PHASE_MAIN && m_pcPersonView != nullptr) {
        m_pcPersonView->KeyFlick(event);
    }
    CStartupBaseDialog::OnSyskeyUp(event);
}

void CNewBushouEditDlg::EventHandle(SEventRecord& record)
{
    using namespace new_bushou_edit_dlg;
    // Makes up for a key-down event before anything below can read the decide state.
    if (s_nStaleDecide != 0) {
        UpdateDecideButton();
        s_nStaleDecide = 0;
    }
    if (record.nType == SEventRecord::kTypePush) {
        bool update = false;
        const CView* focus = g_WindowSystem.pGetFocusView();
        // Ids are compared as offsets from the child id base. The subtraction is unsigned, so an
        // id below the base turns into a huge number and fails the range tests here and below.
        const uint32_t focusId = focus != nullptr ? focus->uiGetId() - uiGetChildIdBase() : 0;
        if (!((focusId >= kBirthDeathSliderFirst && focusId <= kBirthDeathSliderLast) || focusId == kBirthDeathDecide)) {
            UpdateDecideButton();
            update = true;
        }
        const uint32_t command = record.uiId - uiGetChildIdBase();
        if (m_ePhase == PHASE_MAIN && record.uiId != 0 && focus != nullptr &&
            command >= kCmdFace && command <= kCmdDecide2) {
            // The call stands on the left of the or on purpose: the other way round, an update
            // already wanted would skip the command itself.
            update = EventHandleBase(command) != 0 || update;
        }
        // The birth-death page has been decided on. The candidate lists are rebuilt first, then
        // the page is left by way of on_rr_up, which works only if the page has also set its quit
        // flag.
        if (m_pcBirthDeathView != nullptr && m_pcBirthDeathView->isDecided()) {
            if (m_pcPersonView != nullptr) {
                m_pcPersonView->UpdateAllSelData();
                m_pcPersonView->UpdateUI();
            }
            on_rr_up(nullptr);
            // QuitPhaseBirthDeath clears this only when it really leaves the page, so it is
            // cleared here as well to keep the next push out of this branch.
            m_pcBirthDeathView->ClearDecided();
            CStartupBaseDialog::EventHandle(record);
            // The base receives the record by reference, so its type is read again. A right-up
            // gets its UpdateUI at the end of this method and is not drawn twice.
            if (record.nType != SEventRecord::kTypeRightUp) {
                UpdateUI();
            }
        } else {
            // The command above may have opened one of these pages a moment ago; it stays open
            // because its done flag was cleared then.
            if (m_ePhase == PHASE_FACE) {
                QuitPhaseFace();
            } else if (m_ePhase == PHASE_ABILITY) {
                QuitPhaseAbility();
            }
            CStartupBaseDialog::EventHandle(record);
            if (update) {
                UpdateUI();
            }
        }
    } else if (record.nType == SEventRecord::kTypeKeyDown) {
        s_nStaleDecide = 1;
        CStartupBaseDialog::EventHandle(record);
    } else {
        CStartupBaseDialog::EventHandle(record);
    }
    if (record.nType == SEventRecord::kTypeRightUp) {
        // On the main page a right-up only redraws. In any other phase it plays a sound and
        // returns to the main phase at once, without asking whether the page is done.
        if (m_ePhase == PHASE_MAIN) {
            UpdateUI();
        } else {
            edit_view_parts::PlaySe(3);
            eChangePhase(PHASE_MAIN);
            ChangeButton(static_cast<E_DECIDEBTN>(0), static_cast<E_CANCELBTN>(0), static_cast<E_THIRDBTN>(-1));
            UpdateUI();
        }
    }
}

void CNewBushouEditDlg::SetVisible(int32_t visible)
{
    for (CView* page : {static_cast<CView*>(m_pcPersonView), static_cast<CView*>(m_pcFaceView),
                        static_cast<CView*>(m_pcAbilityView), static_cast<CView*>(m_pcBirthDeathView)}) {
        if (page != nullptr) {
            page->SetVisible(visible);
        }
    }
    CStartupBaseDialog::SetVisible(visible);
    // All the pages were just set alike, and this leaves only the one of the current phase
    // showing. It has to follow the base, because UpdateUI does nothing while the dialog is not
    // visible, which is also why hiding stops here.
    UpdateUI();
}

bool CNewBushouEditDlg::bAddToManager()
{
    for (CView* page : {static_cast<CView*>(m_pcPersonView), static_cast<CView*>(m_pcFaceView),
                        static_cast<CView*>(m_pcAbilityView), static_cast<CView*>(m_pcBirthDeathView)}) {
        if (page != nullptr) {
            AddContentView(page);
        }
    }
    return CStartupBaseDialog::bAddToManager();
}

bool CNewBushouEditDlg::bRemoveFromManager()
{
    // The focus may lie in one of the pages, so it is let go before they are deleted. The pages
    // then go in the reverse of the order in which Open made them, ahead of the buttons and the
    // base.
    ReleaseFocus();
    DeleteBirthDeathEditView();
    DeleteAbilityEditView();
    DeleteFaceEditView();
    DeletePersonEditView();
    DeleteButton();
    return CStartupBaseDialog::bRemoveFromManager();
}

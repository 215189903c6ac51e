// The new-officer dialog driven by input scripts over a blank made officer: the decide key refused
// while the edit view's rule refuses, the random fill that makes him whole and the decide that ends
// the dialog; its transcript is compared with tests/edit/golden/new_officer_dialog.txt
// (QUOR_UPDATE_GOLDEN=1 rewrites it). Beside it, the commands of the pages and the selection lists
// answered in their place: the list results that choose nothing, the father question, the skill,
// secret-plan and tactic write-backs and the cancel question.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "edit/creation/ability_edit_view.h"
#include "edit/creation/birth_death_edit_view.h"
#include "edit/creation/face_edit_view.h"
#include "edit/creation/new_bushou_edit_dlg.h"
#include "edit/creation/new_bushou_menu.h"
#include "edit/creation/person_edit_menu.h"
#include "gamedata/make_person.h"
#include "gamedata/person_biography.h"
#include "gamedata/skill.h"
#include "edit/creation/person_edit_manager.h"
#include "edit/creation/person_edit_view.h"
#include "gamedata/game_data.h"
#include "gamedata/game_data_fixture.h"
#include "edit/views/edit_views_fixture.h"
#include "support/blank_person.h"
#include "support/text_golden.h"
#include "text/yes_no_narration.h"
#include "ui/framework/input_script.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/framework/cafe_swkbd_manager.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"

namespace new_officer_dialog_test {

using S = SPersonSaveData;
constexpr int32_t kMade = 1000;

class NewOfficerDialogTest : public modal_script_fixture::ModalScriptFixture {
protected:
    void SetUp() override
    {
        ModalScriptFixture::SetUp();
        m_nBudget = 400;
        ASSERT_EQ(CCafeSwkbdManager::bInitInstance(), 1);
        g_GameData.Initialize();
        Blank(kMade, 0, 190, 250);
        g_PersonEditManager.SetCurrentPerson(static_cast<EPerson>(kMade));
        // The generated names the random fill draws from.
        edit_views::SetMakeName(0, "\x92\xa3", "\xc1\xae\xb3", 0x80000000u);
        edit_views::SetMakeName(1, "\x8a\x83", "\xb6\xdd", 0x80000000u);
        edit_views::SetMakeName(2, "\x89\x5f", "\xb3", 0x50000000u);
        ASSERT_TRUE(g_PersonEditManager.bCreateEditPerson(&m_Heap));
        yes_no_script::Clear();
        s_Answers.clear();
        list_run_log::SetListAnswer(&Answer);
    }
    void TearDown() override
    {
        list_run_log::SetListAnswer(nullptr);
        yes_no_script::Clear();
        g_PersonEditManager.DeleteEditPerson(&m_Heap);
        g_PersonEditManager.SetCurrentPerson(static_cast<EPerson>(-1));
        CCafeSwkbdManager::TermInstance();
        std::destroy_at(&g_GameData);
        std::construct_at(&g_GameData);
        ModalScriptFixture::TearDown();
    }
    // A valid officer n without name or ties, of the sex and years.
    static CPerson* Blank(int32_t n, int32_t sex, int32_t birth, int32_t death, const char* family = "",
                          const char* given = "")
    {
        SPersonSaveData* r = gd_test::SetPerson(g_GameData, n, 3, -1, -1, family, given);
        blank_person::BlankPersonLinks(r, n);
        r->Set<S::kSex>(sex);
        r->Set<S::kBirthYear>(birth);
        r->Set<S::kDebutYear>(birth + 14);
        r->Set<S::kDeathYear>(death);
        r->Set<S::kBloodRelation>(n);
        return Person(n);
    }
    static CPerson* Person(int32_t n) { return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)); }
    // The tables the made-officer operations keep or restore: officers 1,000..1,299, the 150 slots and
    // their biographies.
    static std::string MadeTables()
    {
        std::string bytes;
        for (int32_t n = 1000; n < 1300; ++n) {
            const auto* r = g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(n));
            bytes.append(reinterpret_cast<const char*>(r->aby), sizeof(r->aby));
        }
        for (int32_t s = 0; s < 150; ++s) {
            const CMakePerson* slot = cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(s));
            bytes.append(reinterpret_cast<const char*>(slot->pGetRecord()->aby), sizeof(slot->pGetRecord()->aby));
            if (const CPersonBiography* biography = slot->pcGetPersonBiographyDataConst()) {
                bytes.append(reinterpret_cast<const char*>(biography->pGetRecord()->aby),
                             sizeof(biography->pGetRecord()->aby));
            }
        }
        return bytes;
    }

    // The lists answered in their place: each answer a raw result, with the rows it selects.
    struct SListAnswer {
        int32_t nResult;
        std::vector<int32_t> anSelect;
    };
    // A call kept as it came, its rows copied: the view gives its rows back once the list has
    // answered.
    static void Keep(const list_run_log::SListCall& call)
    {
        s_KeptRows.emplace_back(call.pRows, call.pRows + call.uiCount);
        s_Calls.push_back(call);
        s_Calls.back().pRows = s_KeptRows.back().data();
    }
    static bool Answer(const list_run_log::SListCall& call, int32_t* result)
    {
        Keep(call);
        SListAnswer answer{-1, {}};
        if (!s_Answers.empty()) {
            answer = s_Answers.front();
            s_Answers.pop_front();
        }
        // A row in the list is chosen as the list would; any other result is the view's own answer to a
        // decide that chose none, the rows' flags left as the answer sets them.
        if (answer.nResult >= 0 && static_cast<uint32_t>(answer.nResult) < call.uiCount && answer.anSelect.empty()) {
            *result = list_run_log::nAnswerList(call, answer.nResult);
            return true;
        }
        for (uint32_t i = 0; !answer.anSelect.empty() && i < call.uiCount; ++i) {
            call.pRows[i].SetSelected(false);
        }
        for (int32_t row : answer.anSelect) {
            call.pRows[row].SetSelected(true);
        }
        if (CListCtrl* ctrl = CListManager::pGetActiveListCtrl()) {
            ctrl->SetListCmd(answer.nResult == -1 ? LISTCMD_CANCEL : LISTCMD_DECIDE);
        }
        *result = answer.nResult;
        return true;
    }
    // The row of officer s_Choose chosen, as the list would.
    static bool AnswerByOfficer(const list_run_log::SListCall& call, int32_t* result)
    {
        Keep(call);
        int32_t row = -1;
        for (uint32_t i = 0; i < call.uiCount; ++i) {
            if (static_cast<const CPerson*>(call.pRows[i].pGetData())->eGetNumber() == static_cast<EPerson>(s_Choose)) {
                row = static_cast<int32_t>(i);
            }
        }
        *result = list_run_log::nAnswerList(call, row);
        return true;
    }
    static inline std::deque<SListAnswer> s_Answers;
    static inline std::vector<list_run_log::SListCall> s_Calls;
    static inline std::deque<std::vector<CSelData>> s_KeptRows;
    static inline int32_t s_Choose = -1;
};

TEST_F(NewOfficerDialogTest, DecideIsRefusedUntilTheRandomFillThenEndsTheDialog)
{
    std::ifstream file(QUOR_EDIT_SCRIPT_DIR "/new_officer_dialog.txt");
    ASSERT_TRUE(file.good());
    std::stringstream script;
    script << file.rdbuf();
    CNewBushouEditDlg dialog;
    int32_t allowed = -1;
    m_EveryFrame = [&] {
        ClearJournal();
        if (dialog.nGetDecideAllowed() != allowed) {
            allowed = dialog.nGetDecideAllowed();
            Log("decide allowed " + std::to_string(allowed));
        }
    };
    const int32_t result = Run(script.str(), [&] { return dialog.nRun(&m_Heap, CNewBushouEditDlg::kCaption); });
    Log("result " + std::to_string(result));
    Log(std::string("named ") + (Person(kMade)->strGetFullName()[0] != 0 ? "yes" : "no"));
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(text_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR "/new_officer_dialog.txt", m_strLog));
}

}  // namespace new_officer_dialog_test

namespace new_officer_dialog_test {

TEST_F(NewOfficerDialogTest, TheCampaignFormIsDecidedAfterTheRandomFill)
{
    CNewBushouEditDlg dialog;
    dialog.m_nCampaign = 1;
    m_EveryFrame = [&] { Log("frame allowed " + std::to_string(dialog.nGetDecideAllowed()) + " phase " + std::to_string(dialog.eGetPhase())); };
    g_StandInJournal.Clear();
    const int32_t result = Run("wait 5\npress Y\nwait 3\npress X\nwait 10\n",
                               [&] { return dialog.nRun(&m_Heap, CNewBushouEditDlg::kCampaignCaption); });
    EXPECT_EQ(result, 1) << m_strLog;
    // The opening pulled the event trigger of kind 5 once.
    EXPECT_EQ(g_StandInJournal.uiCountOf("EventPullTrigger"), 1u);
    const int32_t at = g_StandInJournal.nFind("EventPullTrigger");
    ASSERT_GE(at, 0);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(at))->anArg[0], 5);
}

// A player's script awaits the dialog as it takes the pad: the creation point is reached once a run,
// in the campaign after its explanation's event was pulled, before the dialog's first frame, so that
// the frames a script counts from it do not hang on how long the opening took.
TEST_F(NewOfficerDialogTest, TheCreationPointIsReachedOnceTheOpeningIsOver)
{
    struct SReached {
        uint32_t uiCount = 0;
        uint32_t uiTriggersBefore = 0;
        int32_t nFramesBefore = -1;
    };
    static SReached s_Reached;
    static const int32_t* s_pnFrames = nullptr;
    s_pnFrames = &m_nFrames;
    input_script::SetPointHook([](const char* name) {
        if (std::strcmp(name, input_script::kPointCreation) == 0) {
            ++s_Reached.uiCount;
            s_Reached.uiTriggersBefore = g_StandInJournal.uiCountOf("EventPullTrigger");
            s_Reached.nFramesBefore = *s_pnFrames;
        }
    });
    for (const int32_t campaign : {0, 1}) {
        SCOPED_TRACE(campaign);
        s_Reached = {};
        g_StandInJournal.Clear();
        CNewBushouEditDlg dialog;
        dialog.m_nCampaign = campaign;
        const uint32_t before = input_script::uiPointCount(input_script::kPointCreation);
        const int32_t caption = campaign != 0 ? CNewBushouEditDlg::kCampaignCaption : CNewBushouEditDlg::kCaption;
        EXPECT_EQ(Run("wait 5\npress Y\nwait 3\npress X\nwait 10\n", [&] { return dialog.nRun(&m_Heap, caption); }), 1)
            << m_strLog;
        EXPECT_EQ(input_script::uiPointCount(input_script::kPointCreation), before + 1);
        EXPECT_EQ(s_Reached.uiCount, 1u);
        EXPECT_EQ(s_Reached.nFramesBefore, 0) << "reached before the dialog's first frame";
        EXPECT_EQ(s_Reached.uiTriggersBefore, campaign != 0 ? 1u : 0u) << "reached after the explanation's trigger";
    }
    input_script::SetPointHook(nullptr);
}

}  // namespace new_officer_dialog_test

namespace new_officer_dialog_test {

// The selection lists answered in their place: a result of -1, the row count or past it chooses
// nothing; a row chooses that officer.
TEST_F(NewOfficerDialogTest, AListResultOutsideTheRowsChoosesNothing)
{
    CPerson* p = Person(kMade);
    Blank(kMade + 1, 0, 185, 240, "\x8a\x41", "\x8a\x40");
    Blank(kMade + 2, 1, 186, 241, "\x8a\x42", "\x8a\x40");
    CNewBushouEditDlg dialog;
    s_Calls.clear();
    s_Answers.push_back({-1, {}});
    dialog.SelectFavorites();
    ASSERT_EQ(s_Calls.size(), 1U);
    const int32_t count = static_cast<int32_t>(s_Calls[0].uiCount);
    ASSERT_GE(count, 2);
    EXPECT_EQ(s_Calls[0].eCaption, static_cast<E_DLGCAPTION>(101));
    for (const int32_t result : {-1, count, count + 5}) {
        s_Answers.push_back({result, {}});
        dialog.SelectFavorites();
        EXPECT_EQ(static_cast<int32_t>(p->eGetFavorites(0)), -1) << result;
        s_Answers.push_back({result, {}});
        dialog.SelectHates();
        EXPECT_EQ(static_cast<int32_t>(p->eGetHates(0)), -1) << result;
    }
    s_Answers.push_back({count - 1, {}});
    s_Calls.clear();
    dialog.SelectFavorites();
    const auto* chosen = static_cast<const CPerson*>(s_Calls[0].pRows[count - 1].pGetData());
    EXPECT_EQ(p->eGetFavorites(0), chosen->eGetNumber());
    EXPECT_EQ(dialog.eGetPhase(), CNewBushouEditDlg::PHASE_MAIN);
}

TEST_F(NewOfficerDialogTest, SkillsAreWrittenBackFromTheRowsAndShownPreselected)
{
    CPerson* p = Person(kMade);
    // The twenty skills with their numbers.
    for (int32_t s = 0; s < 20; ++s) {
        SSkillSaveData* r = g_GameData.cGetSkillElement()->pGetRecord(static_cast<uint32_t>(s));
        r->Set<SSkillSaveData::kNumber>(s);
        std::memcpy(r->aby + SSkillSaveData::kName.uiOffset, "\x8b\x5a", 2);
    }
    s_Calls.clear();
    CNewBushouEditDlg dialog;
    // The rows' flags as the list leaves them become the skills: the first row chosen alone.
    s_Answers.push_back({0, {}});
    dialog.SelectSkills(0);
    ASSERT_EQ(s_Calls.size(), 1U);
    EXPECT_EQ(s_Calls[0].nMaxChoice, 5);
    EXPECT_EQ(s_Calls[0].eKind, static_cast<EDataKind>(91));
    const uint32_t offered = s_Calls[0].uiCount;
    ASSERT_GE(offered, 1U);
    const auto* first = static_cast<const CSkill*>(s_Calls[0].pRows[0].pGetData());
    EXPECT_EQ(p->nGetSkillWord(static_cast<uint32_t>(first->eGetNumber())), 1);
    // Opened again, the officer's skill is pre-selected.
    s_Calls.clear();
    s_Answers.push_back({-1, {}});
    dialog.SelectSkills(0);
    ASSERT_EQ(s_Calls.size(), 1U);
    EXPECT_TRUE(s_Calls[0].pRows[0].isSelected());
}

TEST_F(NewOfficerDialogTest, CancelTheCreationRestoresTheMadeOfficersByteForByte)
{
    g_PersonEditManager.BackUp();
    const std::string before = MadeTables();
    yes_no_script::PushAnswer(true);
    bool created = true;
    Run("wait 5\npress B\nwait 10\n", [&] {
        created = PERSON_EDIT_UTIL::MakePersonCreate(&m_Heap, nullptr);
        return 0;
    });
    EXPECT_FALSE(created);
    EXPECT_EQ(MadeTables(), before);
    // Decided after the random fill, the first free slot holds the new officer: slot 0, whose officer
    // 1,000 has no name yet.
    Run("wait 5\npress Y\nwait 3\npress X\nwait 10\n", [&] {
        created = PERSON_EDIT_UTIL::MakePersonCreate(&m_Heap, nullptr);
        return 0;
    });
    EXPECT_TRUE(created);
    EXPECT_NE(Person(kMade)->strGetFullName()[0], 0);
    EXPECT_TRUE(cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(0))->IsDataValid());
    EXPECT_EQ(CNewBushouMenuDialog::nCountMadePerson(), 1);
    // The decided state is the new backup: a restore keeps him.
    g_PersonEditManager.Restore();
    EXPECT_NE(Person(kMade)->strGetFullName()[0], 0);
}

}  // namespace new_officer_dialog_test

namespace new_officer_dialog_test {

// Delete asks first (no shows the list again), then every relation to the deleted officer goes.
TEST_F(NewOfficerDialogTest, DeleteAsksAndClearsEveryRelationToTheDeleted)
{
    CPerson* a = Blank(kMade, 0, 180, 240, "\x8a\x41", "\x8a\x40");
    CPerson* b = Blank(kMade + 1, 0, 182, 240, "\x8a\x42", "\x8a\x40");
    CPerson* c = Blank(kMade + 2, 0, 200, 260, "\x8a\x43", "\x8a\x40");
    b->SetFavorites(0, static_cast<EPerson>(kMade));
    b->SetHates(1, static_cast<EPerson>(kMade));
    c->pGetRecord()->Set<S::kFather>(kMade);
    CMakePerson* slotB = cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(1));
    slotB->SetAishou(static_cast<EPerson>(kMade));
    s_Calls.clear();
    // The first row (officer 1,000) chosen twice; the first question answered no, the second yes.
    s_Answers.push_back({0, {0}});
    s_Answers.push_back({0, {0}});
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    PERSON_EDIT_UTIL::MakePersonDelete(&m_Heap, nullptr);
    ASSERT_EQ(s_Calls.size(), 2U);
    EXPECT_EQ(s_Calls[0].uiCount, 3U);
    EXPECT_EQ(s_Calls[0].eCaption, static_cast<E_DLGCAPTION>(104));
    EXPECT_FALSE(a->IsDataValid());
    EXPECT_TRUE(b->IsDataValid());
    EXPECT_EQ(static_cast<int32_t>(b->eGetFavorites(0)), -1);
    EXPECT_EQ(static_cast<int32_t>(b->eGetHates(1)), -1);
    EXPECT_EQ(static_cast<int32_t>(slotB->eGetAishou()), -1);
    EXPECT_EQ(static_cast<int32_t>(c->eGetFather()), -1);
    EXPECT_EQ(CNewBushouMenuDialog::nCountMadePerson(), 2);
}

}  // namespace new_officer_dialog_test

namespace new_officer_dialog_test {

// The screen the focus is on: the new-officer menu with its count, the creation dialog with its decide
// rule, or another.
std::string ScreenOf(const CView* focus)
{
    for (const CView* view = focus; view != nullptr; view = view->pcGetParentView()) {
        if (const auto* menu = dynamic_cast<const CNewBushouMenuDialog*>(view)) {
            return std::string("menu ") + menu->pszGetCountText();
        }
        if (const auto* dialog = dynamic_cast<const CNewBushouEditDlg*>(view)) {
            return "dialog, decide allowed " + std::to_string(dialog->nGetDecideAllowed());
        }
    }
    return "none";
}

// The new-officer menu walked by tests/edit/scripts/new_officer_menu.txt: its count, create, the
// random fill and decide in the creation dialog, the menu again with one made officer, and back. The
// transcript (screens, sounds, the officer edited and the made officers) against
// tests/edit/golden/new_officer_create.txt.
TEST_F(NewOfficerDialogTest, TheMenuWalkCreatesAnOfficerAndCountsHim)
{
    std::ifstream file(QUOR_EDIT_SCRIPT_DIR "/new_officer_menu.txt");
    ASSERT_TRUE(file.good());
    std::stringstream script;
    script << file.rdbuf();
    g_PersonEditManager.DeleteEditPerson(&m_Heap);
    g_PersonEditManager.SetCurrentPerson(static_cast<EPerson>(-1));
    std::string screen;
    int32_t current = -1;
    int32_t made = -1;
    m_EveryFrame = [&] {
        ClearJournal();
        const std::string now = ScreenOf(g_WindowSystem.pGetFocusView());
        if (now != screen) {
            screen = now;
            Log("screen " + screen);
        }
        if (static_cast<int32_t>(g_PersonEditManager.eGetCurrentPerson()) != current) {
            current = static_cast<int32_t>(g_PersonEditManager.eGetCurrentPerson());
            Log("officer " + std::to_string(current));
        }
        if (CNewBushouMenuDialog::nCountMadePerson() != made) {
            made = CNewBushouMenuDialog::nCountMadePerson();
            Log("made " + std::to_string(made));
        }
    };
    Run(script.str(), [&] {
        PERSON_EDIT_UTIL::MakePersonMenu(&m_Heap, nullptr);
        return 0;
    });
    Log("menu left, made " + std::to_string(CNewBushouMenuDialog::nCountMadePerson()) + ", edit table " +
        (g_PersonEditManager.isEditPersonCreated() ? "kept" : "freed"));
    EXPECT_EQ(CNewBushouMenuDialog::nCountMadePerson(), 1);
    EXPECT_TRUE(cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(0))->IsDataValid());
    EXPECT_FALSE(g_PersonEditManager.isEditPersonCreated());
    EXPECT_TRUE(text_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR "/new_officer_create.txt", m_strLog));
}

// The entries by the count: with 150 made officers create is refused (its push chooses nothing), with
// none the other three; the count in three places each.
TEST_F(NewOfficerDialogTest, TheMenusEntriesFollowTheMadeOfficersCount)
{
    const struct {
        int32_t nMade;
        const char* pszCount;
        bool abPushable[4];
    } cases[] = {{0, "  0/150", {true, false, false, false}},
                 {1, "  1/150", {true, true, true, true}},
                 {150, "150/150", {false, true, true, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nMade);
        for (int32_t n = 1000; n < 1150; ++n) {
            Blank(n, 0, 190, 250, n - 1000 < c.nMade ? "\x92\xa3" : "");
        }
        CNewBushouMenuDialog menu;
        SQuorDialogParam param;
        param.pAllocator = &m_Heap;
        param.rgRequest = CREGION(0, 0, 1280, 720);
        param.uiDialogId = 0x1000;
        menu.Initialize(param);
        bool pushable[4] = {};
        std::string count;
        const auto look = [&] {
            count = menu.pszGetCountText();
            for (int32_t i = 0; i < 4; ++i) {
                pushable[i] = static_cast<CQuorStrNarButton*>(menu.pcGetButton(i))->isPushable() != 0;
            }
        };
        // The focused entry pushed once the fade is over: a refused create leaves the menu open.
        const int32_t result = Run("wait 40\npress A\nwait 10\n", [&] { return menu.DoModal(nullptr); },
                                   {{39, look}, {50, [] { CInpEvent::s_bCancel = 1; }}});
        EXPECT_EQ(count, c.pszCount);
        for (int32_t i = 0; i < 4; ++i) {
            EXPECT_EQ(pushable[i], c.abPushable[i]) << i;
        }
        EXPECT_EQ(result, c.abPushable[0] ? 1 : 0);
        EXPECT_EQ(menu.nGetSelect(), c.abPushable[0] ? CNewBushouMenuDialog::ENTRY_CREATE : CNewBushouMenuDialog::ENTRY_NONE);
    }
}

}  // namespace new_officer_dialog_test

namespace new_officer_dialog_test {


// Create takes the first free slot: with slots 0 and 2 in use, slot 1 and officer 1,001.
TEST_F(NewOfficerDialogTest, CreateTakesTheFirstFreeSlot)
{
    Blank(kMade, 0, 190, 250, "\x8a\x41", "\x8a\x40");
    Person(kMade + 1)->InvalidatePerson();
    Blank(kMade + 2, 0, 190, 250, "\x8a\x42", "\x8a\x40");
    ASSERT_EQ(cGetMakePersonElement()->pcGetEmptyMakePerson(),
              cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(1)));
    g_PersonEditManager.BackUp();
    bool created = false;
    Run("wait 5\npress Y\nwait 3\npress X\nwait 10\n", [&] {
        created = PERSON_EDIT_UTIL::MakePersonCreate(&m_Heap, nullptr);
        return 0;
    });
    EXPECT_TRUE(created);
    EXPECT_EQ(static_cast<int32_t>(g_PersonEditManager.eGetCurrentPerson()), kMade + 1);
    EXPECT_TRUE(Person(kMade + 1)->IsDataValid());
    EXPECT_NE(Person(kMade + 1)->strGetFullName()[0], 0);
    EXPECT_EQ(CNewBushouMenuDialog::nCountMadePerson(), 3);
}

// A made officer chosen from the change list, changed in the dialog (the random fill) and cancelled:
// the tables are as before; the list then shows again and its cancel ends the operation.
TEST_F(NewOfficerDialogTest, ChangeThenCancelLeavesTheTablesUnchanged)
{
    Blank(kMade, 0, 190, 250, "\x8a\x41", "\x8a\x40");
    Blank(kMade + 1, 1, 192, 250, "\x8a\x42", "\x8a\x40");
    const std::string before = MadeTables();
    s_Calls.clear();
    s_Answers.push_back({1, {}});
    s_Answers.push_back({-1, {}});
    yes_no_script::PushAnswer(true);
    bool changed = false;
    Run("wait 5\npress Y\nwait 3\npress B\nwait 10\n", [&] {
        PERSON_EDIT_UTIL::MakePersonEdit(&m_Heap, nullptr);
        return 0;
    }, {{9, [&] { changed = MadeTables() != before; }}});
    EXPECT_TRUE(changed) << "the random fill changed the officer before the cancel";
    ASSERT_EQ(s_Calls.size(), 2U);
    EXPECT_EQ(s_Calls[0].eCaption, static_cast<E_DLGCAPTION>(103));
    EXPECT_EQ(s_Calls[0].uiCount, 2U);
    EXPECT_EQ(static_cast<int32_t>(g_PersonEditManager.eGetCurrentPerson()), kMade + 1);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1U);
    EXPECT_EQ(MadeTables(), before);
}

// The father list: a father of another blood line than the present father's asks 5260; no leaves
// father and blood line, yes takes him and his line. A father of the same line is taken at once.
TEST_F(NewOfficerDialogTest, AFatherOfAnotherBloodLineIsAskedFor)
{
    CPerson* self = Person(kMade);
    self->pGetRecord()->Set<S::kBirthYear>(200);
    self->pGetRecord()->Set<S::kDeathYear>(250);
    Blank(kMade + 1, 0, 170, 240, "\x8a\x41", "\x8a\x40");
    Blank(kMade + 2, 0, 172, 240, "\x8a\x42", "\x8a\x40");
    CPerson* sameLine = Blank(kMade + 3, 0, 174, 240, "\x8a\x43", "\x8a\x40");
    sameLine->pGetRecord()->Set<S::kBloodRelation>(kMade + 1);
    self->pGetRecord()->Set<S::kFather>(kMade + 1);
    self->pGetRecord()->Set<S::kBloodRelation>(kMade + 1);
    CNewBushouEditDlg dialog;
    bool reached = false;
    const auto choose = [&](int32_t officer) {
        s_Calls.clear();
        s_Choose = officer;
        list_run_log::SetListAnswer(&AnswerByOfficer);
        dialog.SelectFather();
        list_run_log::SetListAnswer(&Answer);
        ASSERT_EQ(s_Calls.size(), 1U);
        EXPECT_EQ(s_Calls[0].eCaption, static_cast<E_DLGCAPTION>(96));
    };
    Run("wait 30\n", [&] { return dialog.nRun(&m_Heap, CNewBushouEditDlg::kCaption); },
        {{5,
          [&] {
              yes_no_script::PushAnswer(false);
              choose(kMade + 2);
          }},
         {6,
          [&] {
              EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1U);
              EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 5260);
              EXPECT_EQ(static_cast<int32_t>(self->eGetFather()), kMade + 1);
              EXPECT_EQ(self->nGetBloodRelation(), kMade + 1);
              choose(kMade + 3);
          }},
         {7,
          [&] {
              EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1U);
              EXPECT_EQ(static_cast<int32_t>(self->eGetFather()), kMade + 3);
              EXPECT_EQ(self->nGetBloodRelation(), kMade + 1);
              yes_no_script::PushAnswer(true);
              choose(kMade + 2);
          }},
         {8,
          [&] {
              EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 2U);
              EXPECT_EQ(static_cast<int32_t>(self->eGetFather()), kMade + 2);
              EXPECT_EQ(self->nGetBloodRelation(), kMade + 2);
              reached = true;
              CInpEvent::s_bCancel = 1;
          }}});
    EXPECT_TRUE(reached);
}

}  // namespace new_officer_dialog_test

namespace new_officer_dialog_test {

// The group birth years: the group chosen (caption 105), then its first officer (106; cancel goes back
// to the group), the group dialog over the chosen officers; decided after its question, every member
// moves with the first one's birth year.
TEST_F(NewOfficerDialogTest, TheGroupBirthYearsMoveEveryChosenOfficer)
{
    CPerson* a = Blank(kMade, 0, 190, 240, "\x8a\x41", "\x8a\x40");
    CPerson* b = Blank(kMade + 1, 0, 200, 250, "\x8a\x42", "\x8a\x40");
    CPerson* c = Blank(kMade + 2, 0, 210, 260, "\x8a\x43", "\x8a\x40");
    s_Calls.clear();
    s_Answers.push_back({0, {0, 1}});
    s_Answers.push_back({-1, {}});
    s_Answers.push_back({0, {0, 1}});
    s_Answers.push_back({0, {}});
    yes_no_script::PushAnswer(true);
    // The first officer's birth year moved by the slider and the dialog decided as its decide button does.
    const auto move = [] {
        for (CView* view = g_WindowSystem.pGetFocusView(); view != nullptr; view = view->pcGetParentView()) {
            if (auto* dialog = dynamic_cast<CBirthDeathEditDlg*>(view)) {
                CBirthDeathEditView* page = dialog->pcGetView();
                page->pcGetSlider(0)->SetValue(195, page->nGetBirthMin(), page->nGetBirthMax());
                page->UpdateSlider();
                dialog->Decide();
                return;
            }
        }
        ADD_FAILURE() << "the group dialog is not open";
    };
    Run("wait 20\n", [&] {
        PERSON_EDIT_UTIL::MakePersonBirthYear(&m_Heap, nullptr);
        return 0;
    }, {{5, move}});
    ASSERT_EQ(s_Calls.size(), 4U);
    EXPECT_EQ(s_Calls[0].eCaption, static_cast<E_DLGCAPTION>(105));
    EXPECT_EQ(s_Calls[0].uiCount, 3U);
    EXPECT_EQ(s_Calls[1].eCaption, static_cast<E_DLGCAPTION>(106));
    EXPECT_EQ(s_Calls[1].uiCount, 2U);
    EXPECT_EQ(s_Calls[2].eCaption, static_cast<E_DLGCAPTION>(105));
    EXPECT_EQ(a->nGetBirthYear(), 195);
    EXPECT_EQ(a->nGetDeathYearBase(), 245);
    EXPECT_EQ(b->nGetBirthYear(), 205);
    EXPECT_EQ(b->nGetDeathYearBase(), 255);
    EXPECT_EQ(c->nGetBirthYear(), 210);
}

}  // namespace new_officer_dialog_test

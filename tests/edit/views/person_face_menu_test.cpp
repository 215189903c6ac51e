// The officer and face menus driven by input scripts (the face menu's second entry by the edited
// records, a push during the opening fade passed over, the entry chosen once the closing fade has
// ended, the officer menu leading to the face menu) and the scenario faces put back for a group with
// their lists answered in their place: both officers take their scenario faces, a record with other
// edits stays edited, a no changes nothing.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "edit/creation/person_edit_manager.h"
#include "edit/creation/person_face_menu.h"
#include "gamedata/game_data.h"
#include "gamedata/game_data_fixture.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"

namespace person_face_menu_test {

using S = SPersonSaveData;
using SE = SEditPersonSaveData;

class PersonFaceMenuTest : public modal_script_fixture::ModalScriptFixture {
protected:
    void SetUp() override
    {
        ModalScriptFixture::SetUp();
        g_GameData.Initialize();
        for (int32_t n = 0; n < 3; ++n) {
            S* r = gd_test::SetPerson(g_GameData, n);
            ASSERT_NE(r, nullptr);
            r->Set<S::kFace>(100 + n);
            r->Set<S::kTousotsuBase>(50);
        }
        ASSERT_TRUE(g_PersonEditManager.bCreateEditPerson(&m_Heap));
        yes_no_script::Clear();
        s_Answers.clear();
        s_Listed.clear();
        list_run_log::SetListAnswer(&Answer);
    }
    void TearDown() override
    {
        list_run_log::SetListAnswer(nullptr);
        yes_no_script::Clear();
        g_PersonEditManager.DeleteEditPerson(&m_Heap);
        std::destroy_at(&g_GameData);
        std::construct_at(&g_GameData);
        ModalScriptFixture::TearDown();
    }
    static CPerson* Person(int32_t n) { return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)); }
    static SE* Edit(int32_t n) { return g_PersonEditManager.pcGetEditPerson(static_cast<EEditPerson>(n))->pGetRecord(); }
    // Officer n given face (and, with leadership above 0, that leadership) as an edit: his record takes
    // the scenario values with the changes, edited, and the officer wears them.
    static void Edited(int32_t n, int32_t face, int32_t leadership = 0)
    {
        g_PersonEditManager.RestoreEditPerson(static_cast<uint32_t>(n));
        Edit(n)->Set<SE::kFace>(face);
        if (leadership > 0) {
            Edit(n)->Set<SE::kTousotsu>(leadership);
        }
        Edit(n)->Set<SE::kEdited>(1);
        g_PersonEditManager.ReflectEditPerson(static_cast<EPerson>(n));
    }

    // The lists answered in their place: the rows selected (none: cancel); the officers listed kept.
    static bool Answer(const list_run_log::SListCall& call, int32_t* result)
    {
        std::vector<int32_t> listed;
        for (uint32_t i = 0; i < call.uiCount; ++i) {
            listed.push_back(static_cast<int32_t>(static_cast<const CPerson*>(call.pRows[i].pGetData())->eGetNumber()));
        }
        s_Listed.push_back(listed);
        std::vector<int32_t> select;
        if (!s_Answers.empty()) {
            select = s_Answers.front();
            s_Answers.pop_front();
        }
        for (uint32_t i = 0; i < call.uiCount; ++i) {
            call.pRows[i].SetSelected(false);
        }
        for (int32_t row : select) {
            call.pRows[row].SetSelected(true);
        }
        if (CListCtrl* ctrl = CListManager::pGetActiveListCtrl()) {
            ctrl->SetListCmd(select.empty() ? LISTCMD_CANCEL : LISTCMD_DECIDE);
        }
        *result = select.empty() ? -1 : select.front();
        return true;
    }
    static inline std::deque<std::vector<int32_t>> s_Answers;
    static inline std::vector<std::vector<int32_t>> s_Listed;
};

// The face menu's second entry is pushable only while a record is edited, else it narrates 5282; a
// push during the opening fade chooses nothing, one after it chooses the entry, and the menu closes
// with it when the closing fade has ended.
TEST_F(PersonFaceMenuTest, TheFaceMenusEntriesAndTheirFades)
{
    for (const bool edited : {false, true}) {
        SCOPED_TRACE(edited);
        if (edited) {
            Edited(1, 321);
        }
        CFaceEditMenuDialog menu;
        SQuorDialogParam param;
        param.pAllocator = &m_Heap;
        param.rgRequest = CREGION(0, 0, 1280, 720);
        param.uiDialogId = 0x1000;
        menu.Initialize(param);
        int32_t pushable = -1;
        std::string disabled;
        int32_t duringFade = -2;
        int32_t afterPush = -2;
        const auto look = [&] {
            auto* button = static_cast<CQuorStrNarButton*>(menu.pcGetButton(CFaceEditMenuDialog::ENTRY_FACE_INIT));
            pushable = button->isPushable() ? 1 : 0;
            disabled = button->GetNarrationMsg();
        };
        // Pushes at frames 2 and 41: the first falls in the opening fade.
        const int32_t result = Run("wait 1\npress A\nwait 38\npress A\nwait 30\n", [&] { return menu.DoModal(nullptr); },
                                   {{20, look}, {30, [&] { duringFade = menu.nGetSelect(); }},
                                    {46, [&] { afterPush = menu.nGetSelect(); }}});
        EXPECT_EQ(pushable, edited ? 1 : 0);
        EXPECT_EQ(disabled, edited ? std::string() : std::string(CreateMessage(CMsgArgs(CFaceEditMenuDialog::kMsgNoneEdited))));
        EXPECT_EQ(duringFade, CFaceEditMenuDialog::kEntryNone);
        EXPECT_EQ(afterPush, CFaceEditMenuDialog::ENTRY_FACE_EDIT);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(menu.nGetSelect(), CFaceEditMenuDialog::ENTRY_FACE_EDIT);
        EXPECT_LT(m_nFrames, 60);
    }
}

// Putting back: both chosen officers take their scenario faces; officer 1's face was his only edit and
// his record is no longer edited, officer 2 keeps his other edit and stays edited. The list is built
// again from the edited records (only officer 2 is left) and its cancel ends.
TEST_F(PersonFaceMenuTest, FaceInitPutsTheScenarioFacesBackAndKeepsOtherEdits)
{
    Edited(1, 321);
    Edited(2, 654, 90);
    ASSERT_EQ(Person(2)->nGetTousotsuBase(), 90);
    s_Answers = {{0, 1}, {}};
    yes_no_script::PushAnswer(true);
    EXPECT_TRUE(PERSON_EDIT_UTIL::FaceInit(&m_Heap, nullptr));
    ASSERT_EQ(s_Listed.size(), 2u);
    EXPECT_EQ(s_Listed[0], (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(s_Listed[1], (std::vector<int32_t>{2}));
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    EXPECT_EQ(Person(1)->nGetFace(), 101);
    EXPECT_EQ(Person(2)->nGetFace(), 102);
    EXPECT_EQ(Edit(1)->nGet<SE::kFace>(), 101);
    EXPECT_EQ(Edit(1)->nGet<SE::kEdited>(), 0);
    EXPECT_EQ(Edit(2)->nGet<SE::kFace>(), 102);
    EXPECT_EQ(Edit(2)->nGet<SE::kEdited>(), 1);
    EXPECT_EQ(Edit(2)->nGet<SE::kTousotsu>(), 90);
    EXPECT_EQ(Person(2)->nGetTousotsuBase(), 90);

    // A no leaves the chosen officer as he was; the list shows again, and its cancel ends.
    s_Listed.clear();
    s_Answers = {{0}, {}};
    yes_no_script::PushAnswer(false);
    EXPECT_FALSE(PERSON_EDIT_UTIL::FaceInit(&m_Heap, nullptr));
    EXPECT_EQ(s_Listed.size(), 2u);
    EXPECT_EQ(Edit(2)->nGet<SE::kEdited>(), 1);

    // With no edited record there is no list at all.
    Edit(2)->Set<SE::kEdited>(0);
    s_Listed.clear();
    EXPECT_FALSE(PERSON_EDIT_UTIL::FaceInit(&m_Heap, nullptr));
    EXPECT_TRUE(s_Listed.empty());
}

// The officer menu's second entry leads to the face menu; cancelling both leaves the edit table freed
// by the face menu and changes no officer.
TEST_F(PersonFaceMenuTest, TheOfficerMenuLeadsToTheFaceMenu)
{
    g_PersonEditManager.DeleteEditPerson(&m_Heap);
    std::vector<std::string> screens;
    m_EveryFrame = [&] {
        std::string now = "none";
        for (const CView* view = g_WindowSystem.pGetFocusView(); view != nullptr; view = view->pcGetParentView()) {
            if (dynamic_cast<const CFaceEditMenuDialog*>(view) != nullptr) {
                now = "face menu";
                break;
            }
            if (dynamic_cast<const CPersonMenuDialog*>(view) != nullptr) {
                now = "officer menu";
                break;
            }
        }
        if (screens.empty() || screens.back() != now) {
            screens.push_back(now);
        }
    };
    m_nBudget = 300;
    Run("wait 40\npress RIGHT\nwait 2\npress A\nwait 40\npress B\nwait 40\npress B\nwait 20\n", [&] {
        PERSON_EDIT_UTIL::PersonMenu(&m_Heap);
        return 0;
    });
    m_EveryFrame = nullptr;
    std::vector<std::string> seen;
    for (const std::string& s : screens) {
        if (s != "none") {
            seen.push_back(s);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"officer menu", "face menu", "officer menu"}));
    EXPECT_FALSE(g_PersonEditManager.isEditPersonCreated());
    EXPECT_LT(m_nFrames, m_nBudget);
}

}  // namespace person_face_menu_test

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

#include "edit/creation/ability_edit_view.h"
#include "edit/creation/face_edit_view.h"
#include "edit/creation/new_bushou_edit_dlg.h"
#include "edit/creation/person_edit_manager.h"
#include "edit/creation/person_edit_view.h"
#include "gamedata/game_data.h"
#include "gamedata/game_data_fixture.h"
#include "edit/views/edit_views_fixture.h"
#include "support/blank_person.h"
#include "support/text_golden.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/framework/cafe_swkbd_manager.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_run_log.h"
#include "ui/lists/sel_data.h"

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

    // The lists answered in their place: each answer a raw result, with the rows it selects.
    struct SListAnswer {
        int32_t nResult;
        std::vector<int32_t> anSelect;
    };
    static bool Answer(const list_run_log::SListCall& call, int32_t* result)
    {
        s_Calls.push_back(call);
        SListAnswer answer{-1, {}};
        if (!s_Answers.empty()) {
            answer = s_Answers.front();
            s_Answers.pop_front();
        }
        if (!answer.anSelect.empty()) {
            for (uint32_t i = 0; i < call.uiCount; ++i) {
                call.pRows[i].SetSelected(false);
            }
            for (int32_t row : answer.anSelect) {
                call.pRows[row].SetSelected(true);
            }
        }
        *result = answer.nResult;
        return true;
    }
    static inline std::deque<SListAnswer> s_Answers;
    static inline std::vector<list_run_log::SListCall> s_Calls;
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
    const int32_t result = Run("wait 5\npress Y\nwait 3\npress X\nwait 10\n",
                               [&] { return dialog.nRun(&m_Heap, CNewBushouEditDlg::kCampaignCaption); });
    EXPECT_EQ(result, 1) << m_strLog;
}

}  // namespace new_officer_dialog_test

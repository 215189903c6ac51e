// The edit mode of a game in progress walked by the pad, as tests/edit/scripts/edit_mode_officer.txt
// walks it in the program: the lines of that script between its "edit mode: from here" and "to here"
// comments played over the edit-mode main menu on the realm the program is played on (Officers, the
// first officer of the list, the abilities page, leadership raised one step, the page decided, the
// editor decided, B out of the list and B out of the menu). The transcript (each view that takes the
// pad, the page's values as they change, the sounds, the lists' openings and runs, the frames taken and
// every officer the walk changed with his leadership before and after) is compared with
// tests/edit/golden/edit_mode_officer.txt (QUOR_UPDATE_GOLDEN=1 rewrites it).
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "edit/mode/edit_ux_main.h"
#include "edit/mode/person_edit.h"
#include "edit/mode/person_edit_pages.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "support/lists/list_screen.h"
#include "support/lists/sample_realm.h"
#include "support/text_golden.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_base.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"
#include "ui/widgets/list_ctrl_fixture.h"

namespace edit_mode_walk_test {

class EditModeWalk : public modal_script_fixture::TModalScript<list_ctrl_fixture::ListCtrlFixture> {
protected:
    void SetUp() override
    {
        ListCtrlFixture::SetUp();
        StartScript();
        ASSERT_TRUE(sample_realm::Load(m_Folders.Content().string(), &m_Heap));
        list_run_log::SetListAnswer(nullptr);
        list_run_log::Clear();
        person_edit_pages::SetPageRun(nullptr);
        // The walk takes some 1,300 frames; one that no longer fits the screens is cancelled at the budget.
        m_nBudget = 2000;
    }
    void TearDown() override
    {
        m_EveryFrame = nullptr;
        g_WindowSystem.SetFocusView(nullptr, 1);
        CListWindow::SetMouseOverList(0);
        StopScript();
        g_pFileLayerAllocator = nullptr;
        sample_realm::Reset();
        ListCtrlFixture::TearDown();
    }

    // The lines of the program's script between its two edit-mode comments.
    static std::string EditModeLines()
    {
        std::ifstream file(QUOR_EDIT_SCRIPT_DIR "/edit_mode_officer.txt");
        std::string line;
        std::string lines;
        bool in = false;
        while (std::getline(file, line)) {
            if (line.rfind("# edit mode: from here", 0) == 0) {
                in = true;
            } else if (line.rfind("# edit mode: to here", 0) == 0) {
                in = false;
            } else if (in) {
                lines += line + "\n";
            }
        }
        return lines;
    }

    // What takes the pad now: the menu, a list under its caption, the officer editor with the working
    // leadership, a page with its values.
    static std::string Screen()
    {
        const CView* modal = g_WindowSystem.pGetModalView();
        if (modal == nullptr) {
            return "none";
        }
        if (dynamic_cast<const CEditUxMainDlg*>(modal) != nullptr) {
            return "edit menu";
        }
        if (dynamic_cast<const CListBase*>(modal) != nullptr) {
            return "list " + std::to_string(static_cast<int32_t>(CListManager::eGetTopCaption()));
        }
        if (const auto* editor = dynamic_cast<const CPersonEdit*>(modal)) {
            auto* working = const_cast<CPersonEdit*>(editor)->pcGetWorking();
            return "officer editor " + std::to_string(static_cast<int32_t>(editor->eGetPerson())) + ", leadership " +
                   (working != nullptr ? std::to_string(working->nGetTousotsuBase()) : std::string("-"));
        }
        if (const auto* page = dynamic_cast<const CPersonEditSliderDlg*>(modal)) {
            std::string values;
            for (int32_t i = 0; i < CPersonEditSliderDlg::kSliderMax; ++i) {
                values += (i == 0 ? "" : ",") + std::to_string(page->nGetValue(i));
            }
            return "slider page " + values;
        }
        return "another view";
    }

    list_screen::CListOpenings m_Openings;
};

TEST_F(EditModeWalk, TheOfficerWalkRaisesTheFirstOfficersLeadershipOneStep)
{
    const std::string lines = EditModeLines();
    ASSERT_NE(lines.find("press X"), std::string::npos) << "the script's edit-mode lines are missing";
    CPersonElement* people = g_GameData.cGetPersonElement();
    std::vector<SPersonSaveData> before(CPerson::kPersonNum);
    for (int32_t n = 0; n < CPerson::kPersonNum; ++n) {
        std::memcpy(&before[static_cast<size_t>(n)], people->pGetRecord(static_cast<uint32_t>(n)), sizeof(SPersonSaveData));
    }
    std::string screen;
    m_EveryFrame = [&] {
        ClearJournal();
        m_Openings.bPoll(m_strLog);
        const std::string now = Screen();
        if (now != screen) {
            screen = now;
            Log(screen);
        }
    };
    Run(lines, [&] {
        EditUxMain(nullptr, &m_Heap, &m_Heap);
        return 0;
    });
    m_EveryFrame = nullptr;
    Log("menu left after " + std::to_string(m_nFrames) + " frames");
    m_strLog += "-- the list-run log\n";
    for (uint32_t i = 0; const list_run_log::SEntry* entry = list_run_log::pGetEntry(i); ++i) {
        char line[96] = {};
        list_run_log::Format(*entry, line, sizeof(line));
        m_strLog += std::string(line) + "\n";
    }
    m_strLog += "-- the officers changed\n";
    int32_t changed = 0;
    for (int32_t n = 0; n < CPerson::kPersonNum; ++n) {
        const SPersonSaveData* now = people->pGetRecord(static_cast<uint32_t>(n));
        const SPersonSaveData& was = before[static_cast<size_t>(n)];
        if (std::memcmp(now, &was, sizeof(SPersonSaveData)) == 0) {
            continue;
        }
        ++changed;
        std::string bytes;
        for (uint32_t b = 0; b < sizeof(now->aby); ++b) {
            if (now->aby[b] != was.aby[b]) {
                bytes += " " + std::to_string(b);
            }
        }
        m_strLog += "officer " + std::to_string(n) + ": leadership " +
                    std::to_string(was.nGet<SPersonSaveData::kTousotsuBase>()) + " -> " +
                    std::to_string(now->nGet<SPersonSaveData::kTousotsuBase>()) + ", bytes changed" + bytes + "\n";
    }
    EXPECT_EQ(changed, 1) << m_strLog;
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    EXPECT_TRUE(text_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR "/edit_mode_officer.txt", m_strLog));
}

}  // namespace edit_mode_walk_test

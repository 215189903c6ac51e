// The city view's assignment and construction on the sample content, as a player goes through them:
// the house selection, the command's window, the choice, the commit and the way back to the house
// selection. The transcript of each (the steps, the view tree while the command's window is open and
// the commit journal) is a golden.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "city_view_fixture.h"
#include "gamedata/content_fixture.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/screen/tac_domain_city.h"
#include "strategy/screen/tac_haizoku_win.h"
#include "strategy/screen/tac_house_select_win.h"
#include "strategy/screen/tac_kensetsu_win.h"
#include "strategy/screen/picker_parts.h"
#include "support/lists/list_script.h"
#include "support/screen/screen_test_harness.h"
#include "support/test_heap.h"
#include "support/text_golden.h"
#include "text/yes_no_narration.h"
#include "ui/framework/event_record.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_base.h"
#include "ui/lists/image_list_typed.h"

namespace city_commands_screen_test {
namespace {

using View = CTacDomainCity;
using city_view_test::Push;

// Loads scenario 0 from the sample content and hands one force to the player. A test takes the
// same path each time: enter the house selection, Choose a row, let view.Update act on it, press a
// row in the command's window, then Update again. The str helpers turn each stage into transcript
// text, so a change to their wording or spacing changes both goldens. The commit journal and the
// answer and list scripts are shared globals, so they are cleared around each test.
class CityCommandsScreen : public scn_test::ContentFixture {
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        WriteSampleContent();
        g_AdjustParamElement.Initialize();
        ASSERT_TRUE(g_GameData.LoadScenario(static_cast<EScenario>(0)));
        g_GameData.Initialize();
        // The first city ruled by its force's sovereign: that force is the player's.
        for (int32_t c = 0; c < 40 && m_eCity == -1; ++c) {
            CCity* city = cGetCityElement()->pcGetCity(static_cast<ECity>(c));
            // Each step is checked before the next one uses it, so an invalid city, or one without
            // a valid district or force, is passed over. At least two slots are required, so that
            // one remains when the construction test empties the last.
            CDistrict* district = pcValid(city) != nullptr ? pcValid(cGetDistrictElement()->pcGetDistrict(city->eGetDistrict())) : nullptr;
            CForce* force = district != nullptr ? pcValid(district->pGetForce()) : nullptr;
            if (force != nullptr && district->IsSovereignDistrict() && View::nSlotNum(city) >= 2) {
                force->SetPlayers(true);
                // Setting this ends the loop, so one force at most is made the player's here.
                m_eCity = static_cast<ECity>(c);
            }
        }
        // A failed assertion in SetUp keeps the test body from running, so the tests use m_eCity
        // without checking it again.
        ASSERT_NE(m_eCity, -1);
        // Both tests expect exactly one commit, so entries left by an earlier test would fail
        // them.
        g_CommitJournal.Clear();
        yes_no_script::Clear();
        list_ctrl_script::Clear();
        m_PickerParts.Start();
    }
    void TearDown() override
    {
        list_ctrl_script::Stop();
        yes_no_script::Clear();
        g_CommitJournal.Clear();
        m_PickerParts.Stop();
        ContentFixture::TearDown();
    }
    picker_parts::CPickerParts m_PickerParts;

    CCity* pcTheCity() const { return cGetCityElement()->pcGetCity(m_eCity); }

    // Chooses the row of slot in a house selection (the first selectable row for -1); its slot.
    int32_t Choose(View& view, int32_t slot)
    {
        // Without an open house selection the loop never runs, and the result is -1, the same as
        // when no row matches.
        CTacHouseSelectWin* win = view.pcGetHouseSelectWin();
        int32_t row = -1;
        for (int32_t r = 0; win != nullptr && r < win->nGetRowNum() && row == -1; ++r) {
            const CHouse* house = static_cast<const CHouse*>(win->rRow(r).pGetData());
            // Rows need not stand in slot order, so a given slot is found by comparing house
            // pointers, whether or not its row is selectable.
            const bool wanted = slot == -1 ? win->rRow(r).isSelectable() : house == pcTheCity()->pcGetHouseSlot(slot);
            row = wanted ? r : -1;
        }
        if (row == -1) {
            return -1;
        }
        // The slot is read straight after the push, before the caller's view.Update moves on to
        // the command's window.
        Push(*win, win->pcGetImageList(), row);
        return win->nGetChosenSlot();
    }
    static std::string strViewTree(const CView& view)
    {
        std::ostringstream out;
        screen_test::DumpView(out, g_WindowSystem, view, 1);
        return out.str();
    }
    static std::string strCommits()
    {
        std::string text = "commit journal:\n";
        for (uint32_t i = 0; i < g_CommitJournal.uiGetCount(); ++i) {
            const SCommitEntry* entry = g_CommitJournal.pGetEntry(i);
            text += std::string("  ") + entry->pszCommand + "(";
            for (uint32_t f = 0; f < entry->uiFieldNum; ++f) {
                // The comma goes before each field but the first: fields 60 and 13 give "(60,13)",
                // and an entry without fields gives "()".
                text += (f != 0 ? "," : "") + std::to_string(entry->anField[f]);
            }
            text += ")\n";
        }
        return text;
    }
    static std::string strMode(const View& view)
    {
        std::string text = "mode " + std::to_string(view.nGetCmdMode());
        // With no house selection open, the line holds the mode alone.
        if (const CTacHouseSelectWin* win = view.pcGetHouseSelectWin()) {
            text += ", house selection of type " + std::to_string(win->nGetType()) + " with " +
                    std::to_string(win->nGetRowNum()) + " rows";
        }
        return text + "\n";
    }

    // -1 means not found yet; the search in SetUp runs only while it stands.
    ECity m_eCity = static_cast<ECity>(-1);
    CTestHeap m_ScreenHeap{32u << 20};
};

TEST_F(CityCommandsScreen, AnAssignment)
{
    View view;
    ASSERT_TRUE(view.Create(m_eCity, 1, m_ScreenHeap.pGet()));
    view.SetActive(1);
    std::string transcript = "city " + std::to_string(m_eCity) + ", " + std::to_string(view.nGetHouseNum()) + " houses\n";
    view.EnterHouseSelectCmd(HOUSE_SELECT_HAIZOKU, -1);
    transcript += "command 11: " + strMode(view);
    const int32_t slot = Choose(view, -1);
    ASSERT_NE(slot, -1);
    // The push only records the choice in the selection window; this update makes the view open
    // the assignment window fetched below.
    view.Update();
    transcript += "decided on slot " + std::to_string(slot) + ": " + strMode(view);
    CTacHaizokuWin* win = view.pcGetHaizokuWin();
    ASSERT_NE(win, nullptr);
    transcript += "faces " + std::to_string(win->nGetRowNum()) + ", worker " + std::to_string(win->eGetCurrentWorker()) +
                  ", panel before \"" + win->rGetPanel().szBefore + "\" after \"" + win->rGetPanel().szAfter + "\"\n";
    transcript += "view tree:\n" + strViewTree(view);
    // Takes row 3, or the last row of a shorter list: 5 rows give 3, 2 rows give 1, and an empty
    // list gives -1, which the next assertion stops.
    const int32_t face = win->nGetRowNum() > 3 ? 3 : win->nGetRowNum() - 1;
    ASSERT_GE(face, 0);
    // The officer and the changed flag are read before the next view.Update, which closes the
    // window; win is not used after it.
    const EPerson chosen = win->eGetPerson(face);
    Push(*win, win->pcGetImageList(), face);
    transcript += "face " + std::to_string(face) + ": officer " + std::to_string(chosen) + ", changed " +
                  std::to_string(win->isChanged()) + "\n";
    view.Update();
    transcript += "closed: " + strMode(view);
    // Read from the city's house rather than the window, so it shows what the commit left in the
    // realm.
    transcript += "worker of slot " + std::to_string(slot) + ": " +
                  std::to_string(pcTheCity()->pcGetHouseSlot(slot)->eGetWorker()) + "\n";
    transcript += strCommits();
    EXPECT_EQ(g_CommitJournal.uiCountOf("CStrategyHaizokuCmdCtrl::PostProcess"), 1u);
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_GOLDEN_DIR) + "/city_commands_assignment.txt", transcript));
    // The view draws on m_ScreenHeap, so it must be destroyed before the heap is checked for
    // leftovers.
    view.Destroy();
    EXPECT_EQ(m_ScreenHeap.pGet()->GetUsedSize(), 0u);
}

TEST_F(CityCommandsScreen, AConstructionOnAVacantPlot)
{
    // The city's last slot is a vacant plot.
    const int32_t last = View::nSlotNum(pcTheCity()) - 1;
    // The plot is emptied and the gold set before the view is created, so the view starts from
    // both.
    pcTheCity()->pcGetHouseSlot(last)->SetEmptyPlot();
    cGetDistrictElement()->pcGetDistrict(pcTheCity()->eGetDistrict())->SetGold(100000);
    View view;
    ASSERT_TRUE(view.Create(m_eCity, 1, m_ScreenHeap.pGet()));
    view.SetActive(1);
    std::string transcript = "city " + std::to_string(m_eCity) + ", " + std::to_string(view.nGetHouseNum()) + " houses\n";
    view.EnterHouseSelectCmd(HOUSE_SELECT_KENSETSU, -1);
    transcript += "command 12: " + strMode(view);
    // Here the slot is fixed, so the selection must report the very slot asked for.
    ASSERT_EQ(Choose(view, last), last);
    view.Update();
    transcript += "decided on slot " + std::to_string(last) + ": " + strMode(view);
    CTacKensetsuWin* win = view.pcGetKensetsuWin();
    ASSERT_NE(win, nullptr);
    transcript += "view tree:\n" + strViewTree(view);
    int32_t row = -1;
    // Stops at the first selectable design: if rows 0 and 1 are refused and row 2 is not, row is
    // 2.
    for (int32_t r = 0; r < win->nGetRowNum() && row == -1; ++r) {
        row = win->rGetRow(r).isSelectable() ? r : -1;
    }
    ASSERT_NE(row, -1);
    // The design is taken from the row while the window is still open; the update after the push
    // closes it.
    const auto* design = static_cast<const CHouseDesign*>(win->rGetRow(row).pGetData());
    transcript += "design row " + std::to_string(row) + ": design " + std::to_string(design->eGetNumber()) + "\n";
    Push(*win, win->pcGetImageList(), row);
    view.Update();
    transcript += "closed: " + strMode(view);
    // No answer is scripted in this test; the golden records how many questions came up.
    transcript += "questions asked: " + std::to_string(yes_no_script::uiGetQuestionCount()) + "\n";
    transcript += strCommits();
    EXPECT_EQ(g_CommitJournal.uiCountOf("CStrategyKensetsuCmdCtrl::PostProcess"), 1u);
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_GOLDEN_DIR) + "/city_commands_construction.txt", transcript));
    view.Destroy();
    EXPECT_EQ(m_ScreenHeap.pGet()->GetUsedSize(), 0u);
}

}  // namespace
}  // namespace city_commands_screen_test

// The sovereign selection on the middle map over the sample realm, run as the list control runs it
// (nSelectSovereignMiddleMapBase over list rows): the rows come back in force order after a decide
// and after a cancel; a push on a city decides with its force's index in the rewritten list and hands
// the shuffle to the game object; the left stick moves the cursor by 10 pixels per full deflection
// within the map's bounds; the reset key without a shuffle only refuses; a shuffle kept by leaving
// for the list is shown again when the map form reopens.
#include "startup/newgame/sovereign_select.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "newgame_screen_fixture.h"
#include "rules/realm_lookup.h"
#include "startup/sovereign_map_select.h"
#include "strategy/screen/middle_map.h"
#include "ui/framework/window_system.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "ui/widgets/nar_button.h"

namespace sovereign_select_screen_test {

class SovereignSelectScreenTest : public newgame_screen::NewGameScreenFixture {
protected:
    void SetUp() override
    {
        NewGameScreenFixture::SetUp();
        LoadSampleRealm();
        m_uiHeapBefore = m_Heap.GetUsedSize();
    }
    void TearDown() override
    {
        if (CMouseCursorManager* cursor = pGetMouseCursorManager(); cursor != nullptr && cursor->isCreated()) {
            cursor->Destroy();
        }
        NewGameScreenFixture::TearDown();
    }
    // The list rows of the three forces in the order given.
    static std::vector<CSelData> Rows(const std::vector<int32_t>& forces)
    {
        std::vector<CSelData> rows;
        for (int32_t f : forces) {
            rows.emplace_back(realm_lookup::pcValidForce(static_cast<EForce>(f)), 1, 0);
        }
        return rows;
    }
    static std::vector<int32_t> Forces(const std::vector<CSelData>& rows)
    {
        std::vector<int32_t> forces;
        for (const CSelData& row : rows) {
            forces.push_back(static_cast<const CForce*>(row.pGetData())->eGetNumber());
        }
        return forces;
    }
    static CDavrOpeningMiddleMapSelectDialog* pcDialog()
    {
        return dynamic_cast<CDavrOpeningMiddleMapSelectDialog*>(g_WindowSystem.pGetModalView());
    }
    // A press of city c on the running dialog's map, as the map's switch button sends it.
    static void PressCity(int32_t c)
    {
        CDavrOpeningMiddleMapSelectDialog* dialog = pcDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->pcGetMap(), nullptr);
        CQuorNarButton* button = dialog->pcGetMap()->pcGetButton(c);
        ASSERT_NE(button, nullptr);
        button->SetToggle(true);
        SEventRecord record{};
        record.nType = SEventRecord::kTypePush;
        record.uiId = button->uiGetId();
        dialog->EventHandle(record);
    }
    int32_t Select(std::vector<CSelData>& rows, const std::string& script,
                   std::vector<std::pair<int32_t, Action>> actions = {})
    {
        return Run(script, [&] {
            return nSelectSovereignMiddleMapBase(rows.data(), static_cast<uint32_t>(rows.size()), 1, 1,
                                                 LBMODE_NORMAL, nullptr, 0, static_cast<ECancel>(2), &m_Heap, &m_Heap);
        }, std::move(actions));
    }

    uint32_t m_uiHeapBefore = 0;
};

TEST_F(SovereignSelectScreenTest, RowsComeBackInForceOrderAfterACancelAndAfterADecide)
{
    std::vector<CSelData> rows = Rows({2, 0, 1});
    EXPECT_EQ(Select(rows, "wait 12\npress B\nwait 10\n"), -1);
    EXPECT_EQ(Forces(rows), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(pGetGame()->nGetMapShuffleMode(), 0);

    // City 2 is force 1's: the decide answers its index in the rewritten list.
    rows = Rows({2, 1, 0});
    EXPECT_EQ(Select(rows, "wait 30\n", {{12, [] { PressCity(2); }}}), 1);
    EXPECT_EQ(Forces(rows), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_TRUE(rows[1].isSelected());
    EXPECT_FALSE(rows[0].isSelected());
    EXPECT_FALSE(rows[2].isSelected());
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

// Y shuffles (sound 4), the decide hands the shuffle to the game object; PLUS without a shuffle only
// refuses (sound 5). The city pressed is the one that shows city 2's owner (force 1) after the shuffle.
TEST_F(SovereignSelectScreenTest, TheShuffleGoesToTheGameAndTheResetWithoutOneRefuses)
{
    std::vector<CSelData> rows = Rows({0, 1, 2});
    std::vector<int32_t> table;
    EXPECT_EQ(Select(rows, "wait 12\npress PLUS\nwait 2\npress Y\nwait 2\npress Y\nwait 30\n",
                     {{28, [&] {
                          const CCityShuffle& shuffle = pcDialog()->rGetShuffle();
                          table.assign(shuffle.pcGetTable(), shuffle.pcGetTable() + city_shuffle::kCityNum);
                          PressCity(static_cast<int32_t>(std::find(table.begin(), table.end(), 2) - table.begin()));
                      }}}),
              1);
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{5, 4, 4}));
    EXPECT_EQ(pGetGame()->nGetMapShuffleMode(), 1);
    EXPECT_EQ(pGetGame()->nGetShuffleWord(), 2);
    EXPECT_EQ(std::vector<int32_t>(pGetGame()->pGetCityOrderTable(), pGetGame()->pGetCityOrderTable() + 40), table);
}

// Leaving for the list with ZL keeps the shuffle (sound 1, the run cancelled); the map form opened
// again shows the same shuffle number.
TEST_F(SovereignSelectScreenTest, AShuffleKeptByLeavingForTheListIsShownAgain)
{
    std::vector<CSelData> rows = Rows({0, 1, 2});
    EXPECT_EQ(Select(rows, "wait 12\npress Y\nwait 2\npress ZL\nwait 10\n"), -1);
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{4, 1}));
    EXPECT_EQ(pGetGame()->nGetShuffleWord(), 1);
    int32_t reopened = -1;
    int32_t shown = -1;
    EXPECT_EQ(Select(rows, "wait 12\npress B\nwait 10\n", {{6, [&] {
                                                                reopened = pcDialog()->rGetShuffle().nGetNumber();
                                                                shown = pcDialog()->pcGetMap()->eGetCityForce(0);
                                                            }}}),
              -1);
    EXPECT_EQ(reopened, 1);
    CCityShuffle first;
    first.Restore(1);
    int32_t owners[city_shuffle::kCityNum];
    first.GetShownOwners(owners);
    EXPECT_EQ(shown, owners[0]);
    // The cancel clears the game object's flag.
    EXPECT_EQ(pGetGame()->nGetMapShuffleMode(), 0);
}

// A full deflection moves the cursor 10 pixels a stick event; it stays inside the map's rectangle
// moved 20 pixels right and made 14 pixels taller.
TEST_F(SovereignSelectScreenTest, TheStickMovesTheCursorInStepsWithinTheMap)
{
    std::vector<CSelData> rows = Rows({0, 1, 2});
    std::vector<CNPOINT> points;
    CREGION range;
    auto stick = [&](float x, float y, int32_t times) {
        for (int32_t i = 0; i < times; ++i) {
            EVENT_DATA event{};
            event.fLStickX = x;
            event.fLStickY = y;
            pcDialog()->on_ls_down(&event);
        }
        points.push_back(pGetMouseCursorManager()->ptGetCursorPos());
    };
    Select(rows, "wait 12\npress B\nwait 10\n", {{8, [&] {
                                                      range = pGetMouseCursorManager()->rgGetCursorRange();
                                                      points.push_back(pGetMouseCursorManager()->ptGetCursorPos());
                                                      stick(1.0f, 0.0f, 1);
                                                      stick(0.0f, 1.0f, 1);
                                                      stick(0.05f, 0.0f, 1);
                                                      stick(1.0f, 0.0f, 200);
                                                      stick(0.0f, -1.0f, 200);
                                                      stick(1.0f, -1.0f, 1);
                                                  }}});
    ASSERT_EQ(points.size(), 7u);
    EXPECT_EQ(points[1].x - points[0].x, 10);
    EXPECT_EQ(points[2].y - points[1].y, -10);
    EXPECT_EQ(points[3].x, points[2].x);  // 0.507 pixels: no step
    EXPECT_EQ(range.x, 312 + 20);
    EXPECT_EQ(range.y, 166);
    EXPECT_EQ(range.width, 656);
    EXPECT_EQ(range.height, 428 + 14);
    // Held against the bounds the cursor stays inside them and moves no further.
    EXPECT_GT(points[4].x, points[3].x);
    EXPECT_LE(points[4].x, range.x + range.width);
    EXPECT_GT(points[5].y, points[4].y);
    EXPECT_LE(points[5].y, range.y + range.height);
    EXPECT_EQ(points[6].x, points[5].x);
    EXPECT_EQ(points[6].y, points[5].y);
}

// The figures of the force under the cursor, and empty figures for a city of no force.
TEST_F(SovereignSelectScreenTest, TheFiguresFollowTheCityUnderTheCursor)
{
    std::vector<CSelData> rows = Rows({0, 1, 2});
    std::vector<std::string> held;
    std::vector<std::string> none;
    auto figures = [&](std::vector<std::string>& out) {
        for (int32_t i = 0; i < CStartupSovereignView::kFigureNum; ++i) {
            out.emplace_back(pcDialog()->pcGetView()->pszGetFigureText(i));
        }
    };
    Select(rows, "wait 12\npress B\nwait 10\n", {{8, [&] {
                                                      pcDialog()->pcGetView()->UpdateParam(0);
                                                      figures(held);
                                                      pcDialog()->pcGetView()->UpdateParam(5);
                                                      figures(none);
                                                  }}});
    const CForce* force = realm_lookup::pcValidForce(static_cast<EForce>(0));
    ASSERT_EQ(held.size(), 6u);
    EXPECT_EQ(held[0], force->strGetName());
    EXPECT_EQ(held[1], std::to_string(force->CalcTotalCityNum()));
    EXPECT_EQ(held[1], "3");
    EXPECT_EQ(held[5], std::to_string(force->CalcTotalAllSoldier()));
    EXPECT_EQ(none, std::vector<std::string>(6, ""));
}

}  // namespace sovereign_select_screen_test

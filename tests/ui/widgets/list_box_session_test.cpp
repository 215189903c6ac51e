// List-box sessions played with the pad over a list of twelve troop cards (a name, a cost, a troop type
// and a rarity each), the way the list framework runs a list: the box is made, the modal wait runs, and
// a list narrowed by the filter dialog is made again over the cards its limits let through. The
// decisions by mode with their list commands, the cancel key while one and while two list kinds are
// open, the multiple choice with its narrations (a row that cannot be chosen, the selection full),
// select all to the maximum and clear all, drag selection with the edge toggles, the filter dialog (a
// cancel keeps the limits, a decision narrows the rows) and the sort cycle; the transcript is kept as a
// golden.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "list_ctrl_fixture.h"
#include "support/text_golden.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/dialogs/font_select_view.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/nar_button.h"

namespace list_box_session_test {

struct SCard {
    const char* pszName;
    int32_t nCost;    // 1 to 12
    int32_t nArms;    // 1 cavalry, 2 spear, 3 bow
    int32_t nRarity;  // 1 SR, 2 R, 3 UC, 4 C
};
constexpr SCard kCards[] = {
    {"Aoi", 1, 1, 4},  {"Botan", 2, 2, 4}, {"Chiyo", 3, 3, 3}, {"Daigo", 3, 1, 3}, {"Eiji", 4, 2, 2}, {"Fumi", 5, 3, 4},
    {"Goro", 6, 1, 2}, {"Hana", 7, 2, 1},  {"Isamu", 8, 3, 3}, {"Jun", 9, 1, 4},   {"Kei", 3, 2, 2},  {"Ran", 2, 3, 1},
};
// The cards dearer than this cannot be chosen.
constexpr int32_t kCostCap = 7;
// The data kind the cards' list stands for.
constexpr uint32_t kCardKind = 76;

// The box, telling the transcript what changed: the cursor, the selection with the decide state, the
// narration, a sort and the limits after the list switch key.
class CSessionBox : public CListBox {
public:
    CSessionBox(CDrawListLine* source, std::function<void(const std::string&)> log,
                std::function<std::string(uint32_t)> name)
        : CListBox(source), m_Log(std::move(log)), m_Name(std::move(name))
    {
    }

    void DrawNarration(const char* text) override
    {
        CListBox::DrawNarration(text);
        const char* shown = pGetOneNarrationViewManager()->pszGetOneNarration();
        const std::string now = shown != nullptr ? shown : "";
        if (now != m_strNarration) {
            m_strNarration = now;
            m_Log("narration \"" + now + "\"");
        }
    }
    void UpdateButton() override
    {
        CListBox::UpdateButton();
        std::string line = "selected";
        for (uint32_t i = 0; i < uiGetLineCount(); ++i) {
            if (pcGetSource()->IsSelected(i)) {
                line += " " + m_Name(i);
            }
        }
        const CQuorNarButton* decide = pcGetButtonState(BTN_DECIDE);
        line += decide != nullptr ? (decide->isPushable() ? ", decide on" : ", decide off") : "";
        if (line != m_strSelection) {
            m_strSelection = line;
            m_Log(line);
        }
    }
    int32_t on_lu_rdown(EVENT_DATA* event) override { return Moved(CListBox::on_lu_rdown(event)); }
    int32_t on_ld_rdown(EVENT_DATA* event) override { return Moved(CListBox::on_ld_rdown(event)); }
    int32_t on_r2_up(EVENT_DATA* event) override
    {
        CListBox::on_r2_up(event);
        m_Log("sorted by column " + std::to_string(uiGetColumnCursor()) + ", first row " + m_Name(0));
        return 0;
    }
    int32_t on_l2_up(EVENT_DATA* event) override
    {
        CListBox::on_l2_up(event);
        std::string line = "limits";
        for (int32_t row = 0; row < kFilterRows; ++row) {
            line += " " + std::to_string(CListManager::nGetListCtrlLimitIndex(row));
        }
        m_Log(line);
        return 0;
    }

private:
    int32_t Moved(int32_t answer)
    {
        if (uiGetCursorLineIndex() != m_uiCursor) {
            m_uiCursor = uiGetCursorLineIndex();
            m_Log("cursor " + m_Name(m_uiCursor));
        }
        return answer;
    }

    std::function<void(const std::string&)> m_Log;
    std::function<std::string(uint32_t)> m_Name;
    std::string m_strNarration;
    std::string m_strSelection;
    uint32_t m_uiCursor = UINT32_MAX;
};

// The cards' source: as the game's sources, a line cannot be chosen while the selection is full.
class CCardSource : public list_source_fake::CFakeSource {
public:
    bool IsSelectable(uint32_t line) const override
    {
        return CFakeSource::IsSelectable(line) && uiGetSelectNum() < m_uiMaxSelect;
    }
};

class ListBoxSessionTest : public modal_script_fixture::TModalScript<list_ctrl_fixture::ListCtrlFixture> {
protected:
    void SetUp() override
    {
        ListCtrlFixture::SetUp();
        StartScript();
        m_Cards.m_Tabs = m_Source.m_Tabs;
        m_Cards.m_uiMaxSelect = 1;
        pGetOneNarrationViewManager()->SetOneNarration(nullptr);
        m_Ctrl.SetNowDataKindForTests(static_cast<EDataKind>(kCardKind));
        m_Cards.m_Text = [this](uint32_t line, uint32_t column, uint32_t tab, uint32_t sub) -> std::string {
            if (tab != 0 || sub != 0 || line >= m_Order.size()) {
                return "";
            }
            const SCard& card = kCards[m_Order[m_Cards.m_Order[line]]];
            switch (column) {
            case 0: return card.pszName;
            case 1: return std::to_string(card.nCost);
            case 2: return std::to_string(card.nArms);
            case 3: return std::to_string(card.nRarity);
            default: return "";
            }
        };
        m_uiHeapBefore = m_Heap.GetUsedSize();
    }
    void TearDown() override
    {
        pGetOneNarrationViewManager()->SetOneNarration(nullptr);
        CListWindow::SetMouseOverList(0);
        StopScript();
        ListCtrlFixture::TearDown();
    }

    // The name of the card on the line as the list shows it.
    std::string Name(uint32_t line) const
    {
        return line < m_Cards.m_Order.size() && m_Cards.m_Order[line] < m_Order.size()
                   ? kCards[m_Order[m_Cards.m_Order[line]]].pszName
                   : "-";
    }
    // The cards the active control's limits let through (a limit of 0 or -1 lets every card through).
    void FillRows()
    {
        m_Order.clear();
        const int32_t cost = CListManager::nGetListCtrlLimitIndex(0);
        const int32_t arms = CListManager::nGetListCtrlLimitIndex(1);
        const int32_t rarity = CListManager::nGetListCtrlLimitIndex(2);
        for (uint32_t i = 0; i < std::size(kCards); ++i) {
            const SCard& card = kCards[i];
            if ((cost <= 0 || card.nCost == cost) && (arms <= 0 || card.nArms == arms) &&
                (rarity <= 0 || card.nRarity == rarity)) {
                m_Order.push_back(i);
            }
        }
        m_Cards.SetLines(static_cast<uint32_t>(m_Order.size()));
        m_Cards.m_Selectable.clear();
        for (uint32_t index : m_Order) {
            m_Cards.m_Selectable.push_back(kCards[index].nCost <= kCostCap ? 1 : 0);
        }
    }

    // One session: the list is opened, the wait runs, and it is opened again over the narrowed rows
    // while the filter dialog's decision leaves the box unfinished. The answer is the last wait's value.
    int32_t Session(const char* name, ELBMode mode, const std::string& script,
                    std::vector<std::pair<int32_t, Action>> actions = {})
    {
        Log(std::string("== ") + name);
        ClearJournal();
        return Run(script, [&] {
            int32_t value = -1;
            for (;;) {
                FillRows();
                std::string rows = "open:";
                for (uint32_t line = 0; line < m_Cards.m_uiLines; ++line) {
                    rows += " " + Name(line);
                }
                Log(rows);
                CSessionBox box(&m_Cards, [this](const std::string& line) { Log(line); },
                                [this](uint32_t line) { return Name(line); });
                const SListBoxData data(m_Cards.m_uiLines, m_Cards.m_uiMinSelect, m_Cards.m_uiMaxSelect, 0, 0, 0,
                                        32, 0xFFFFFFFFu);
                EXPECT_TRUE(box.Create(&m_Heap, CREGION(0, 0, 1280, 720), CREGION(kListX, kListY, 620, 320), data,
                                       0x1000, mode, nullptr, CANCEL_CLOSE, 1));
                Log("cursor " + Name(box.uiGetCursorLineIndex()));
                m_pcBox = &box;
                value = g_InpEvent.dwInpEvent(1);
                m_pcBox = nullptr;
                const bool again = box.isFinished() == 0 && value == 1;
                const int32_t chosen = box.nGetChosenLine();
                Log("closed: value " + std::to_string(value) + ", command " + std::to_string(m_Ctrl.eGetListCmd()) +
                    ", chosen " + (chosen >= 0 ? Name(static_cast<uint32_t>(chosen)) : "-") +
                    (again ? ", opened again" : ""));
                box.Destroy();
                m_Ctrl.SetListCmd(LISTCMD_NONE);
                if (!again) {
                    return value;
                }
            }
        }, std::move(actions));
    }
    // The pointer held on the box's lines and then put at y, as a drag that leaves the list: the list's
    // callback steps the edge while the decide input stays held.
    Action DragTo(int32_t y)
    {
        return [this, y] {
            CListManager::SetPressedListWin(m_pcBox);
            g_WindowSystem.SetPointerCursor(1, CNPOINT(300, y));
        };
    }

    // The filter dialog's focused row as it stands: its area, its choices, the one it is on and the ones
    // it cannot reach.
    Action LogFilterRow()
    {
        return [this] {
            const auto* row = dynamic_cast<const CFontSelectView*>(g_WindowSystem.pGetFocusView());
            if (row == nullptr) {
                Log("filter row: none focused");
                return;
            }
            const CREGION& a = row->rcGetArea();
            std::string line = "filter row " + std::to_string(row->uiGetId()) + " at (" + std::to_string(a.x) + "," +
                               std::to_string(a.y) + "," + std::to_string(a.width) + "," + std::to_string(a.height) +
                               "): " + std::to_string(row->nGetCount()) + " choices, on " +
                               std::to_string(row->m_nCurrent) + ", not reachable";
            for (int32_t choice = 0; choice < row->nGetCount(); ++choice) {
                line += row->isSelectable(choice) ? "" : " " + std::to_string(choice);
            }
            line += ", choices at";
            for (int32_t choice = 0; choice < row->nGetCount(); ++choice) {
                const CREGION& c = row->pcGetLine(choice)->rcGetArea();
                line += " (" + std::to_string(c.x) + "," + std::to_string(c.y) + "," +
                        std::to_string(c.width) + "," + std::to_string(c.height) + ")";
            }
            Log(line);
        };
    }

    CCardSource m_Cards;
    CListBox* m_pcBox = nullptr;    // the box while a session runs
    std::vector<uint32_t> m_Order;  // the cards in the list, by their row
    uint32_t m_uiHeapBefore = 0;
};

TEST_F(ListBoxSessionTest, SessionsOverTheCardList)
{
    // Decisions by mode.
    EXPECT_EQ(Session("single choice: A on the third row decides it", LBMODE_NORMAL,
                      "wait 2\npress DOWN\nwait 1\npress DOWN\nwait 1\npress A\nwait 2\n"),
              2);
    EXPECT_EQ(Session("jump mode: A opens the row's detail and the positions are kept", LBMODE_JUMP,
                      "wait 2\npress DOWN\nwait 1\npress A\nwait 2\n"),
              1);
    EXPECT_EQ(m_Ctrl.nGetNowScrollH(), 1);
    EXPECT_EQ(m_Ctrl.nGetNowCursorPos(), 1);
    EXPECT_EQ(Session("one kind: B cancels", LBMODE_NORMAL, "wait 2\npress B\nwait 2\n"), -1);
    m_Ctrl.SetLevelForTests(2);
    EXPECT_EQ(Session("two kinds open: B goes back a level", LBMODE_NORMAL,
                      "wait 2\npress DOWN\nwait 1\npress B\nwait 2\n"),
              -1);
    m_Ctrl.SetLevelForTests(1);

    // Multiple choice: toggles, a row that cannot be chosen, the selection full, select all and clear all.
    m_Ctrl.SetEnableMsg("Cards of cost 7 or less can be chosen.");
    m_Ctrl.SetSelMaxMsg("Four cards are chosen.");
    m_Cards.m_bCheckBox = true;
    m_Cards.m_uiMinSelect = 1;
    m_Cards.m_uiMaxSelect = 4;
    m_Ctrl.SetNowScrollH(0);
    m_Ctrl.SetNowCursorPos(0);
    EXPECT_EQ(Session("multiple choice: toggles, a locked row, the selection full, X decides", LBMODE_MULTI,
                      "wait 2\npress A\nwait 1\npress UP\nwait 1\npress UP\nwait 1\npress UP\nwait 1\npress A\n"
                      "wait 1\npress DOWN\nwait 1\npress A\nwait 1\npress DOWN\nwait 1\npress A\nwait 1\npress DOWN\n"
                      "wait 1\npress A\nwait 1\npress DOWN\nwait 1\npress A\nwait 1\npress DOWN\nwait 1\npress A\n"
                      "wait 1\npress DOWN\nwait 1\npress A\nwait 1\npress X\nwait 2\n"),
              3);
    EXPECT_EQ(Session("select all to the maximum, then clear all; X refused below the minimum, B cancels",
                      LBMODE_MULTI, "wait 2\npress R3\nwait 1\npress R3\nwait 1\npress X\nwait 1\npress B\nwait 2\n"),
              -1);
    EXPECT_EQ(Session("drag: A held across three rows", LBMODE_MULTI,
                      "wait 2\nhold A 2\nhold A DOWN 1\nhold A 2\nhold A DOWN 1\nhold A 2\nwait 2\npress X\nwait 2\n"),
              0);
    EXPECT_EQ(Session("drag: the pointer held from the second row out below the list, then above it", LBMODE_MULTI,
                      "wait 2\nhold A 12\nwait 2\npress X\nwait 2\n", {{4, DragTo(520)}, {9, DragTo(60)}}),
              1);
    g_WindowSystem.SetPointerCursor(0, CNPOINT());

    // The filter dialog: a cancel keeps the limits, a decision narrows the rows.
    m_Cards.m_bCheckBox = false;
    m_Cards.m_uiMinSelect = 0;
    m_Cards.m_uiMaxSelect = 1;
    m_Ctrl.SetEnableMsg(nullptr);
    m_Ctrl.SetSelMaxMsg(nullptr);
    m_Ctrl.SetCostLimitFlag(1);
    m_Ctrl.SetLimitDisableFlag(0, 10, 1);
    m_Ctrl.SetLimitDisableFlag(0, 11, 1);
    m_Ctrl.SetLimitDisableFlag(0, 12, 1);
    EXPECT_EQ(Session("filter: ZL opens the dialog, B cancels it and the list stays", LBMODE_NORMAL,
                      "wait 2\npress ZL\nwait 2\npress RIGHT\nwait 1\npress B\nwait 2\npress B\nwait 2\n",
                      {{5, LogFilterRow()}}),
              -1);
    EXPECT_EQ(CListManager::nGetListCtrlLimitIndex(0), -1);
    EXPECT_EQ(Session("filter: cost 3 and spear decided, the list opens over the narrowed rows", LBMODE_NORMAL,
                      "wait 2\npress ZL\nwait 2\npress RIGHT\nwait 1\npress RIGHT\nwait 1\npress RIGHT\nwait 1\n"
                      "press DOWN\nwait 1\npress RIGHT\nwait 1\npress RIGHT\nwait 1\npress A\nwait 3\npress A\n"
                      "wait 2\n",
                      {{15, LogFilterRow()}, {24, LogFilterRow()}}),
              0);
    EXPECT_EQ(CListManager::nGetListCtrlLimitIndex(0), 3);
    EXPECT_EQ(CListManager::nGetListCtrlLimitIndex(1), 2);
    EXPECT_EQ(CListManager::nGetListCtrlLimitIndex(2), 0);
    m_Ctrl.SetCostLimitFlag(0);
    for (int32_t row = 0; row < CListBox::kFilterRows; ++row) {
        m_Ctrl.SetLimitIndex(row, -1);
    }

    // The sort cycle on the column cursor.
    EXPECT_EQ(Session("sort: ZR three times on the name column, then B", LBMODE_NORMAL,
                      "wait 2\npress ZR\nwait 2\npress ZR\nwait 2\npress ZR\nwait 2\npress B\nwait 2\n"),
              -1);
    ASSERT_EQ(m_Cards.m_Sorts.size(), 3u);
    EXPECT_EQ(m_Cards.m_Sorts[0].nAscending, 0);
    EXPECT_EQ(m_Cards.m_Sorts[1].nAscending, 1);
    EXPECT_EQ(m_Cards.m_Sorts[2].nAscending, 0);

    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_WIDGET_GOLDEN_DIR) + "/list_box.txt", m_strLog));
}

// The filter dialog's words: the heading, each row's title and its choices, all of them first.
TEST(ListBoxFilterWords, HeadingTitlesAndChoices)
{
    EXPECT_STREQ(strListFilterHeading(), "\x8d\x69\x8d\x9e\x8f\xf0\x8c\x8f");
    const struct {
        const char* pszTitle;
        int32_t nChoices;
        const char* pszSecond;  // the choice after all
    } rows[CListBox::kFilterRows] = {
        {"\x83\x52\x83\x58\x83\x67", 13, "1"},
        {"\x95\xba\x89\xc8\x8c\x6e\x93\x9d", 4, "\x8b\x52\x95\xba"},
        {"\x83\x8c\x83\x41\x83\x8a\x83\x65\x83\x42", 5, "SR"},
    };
    for (int32_t row = 0; row < CListBox::kFilterRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_STREQ(strListFilterText(row, 0), rows[row].pszTitle);
        EXPECT_STREQ(strListFilterText(row, 1), "\x91\x53\x82\xc4");
        EXPECT_STREQ(strListFilterText(row, 2), rows[row].pszSecond);
        EXPECT_NE(strListFilterText(row, rows[row].nChoices), nullptr);
        EXPECT_EQ(strListFilterText(row, rows[row].nChoices + 1), nullptr);
    }
    EXPECT_EQ(strListFilterText(3, 0), nullptr);
    EXPECT_EQ(strListFilterText(-1, 0), nullptr);
    EXPECT_EQ(strListFilterText(0, -1), nullptr);
}

}  // namespace list_box_session_test

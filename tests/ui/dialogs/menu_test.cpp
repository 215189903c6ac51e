// The sub-command menu: its width and height from the texts, the cancel button and the scroll bar, the
// line under a point; run modally over scripted input: a menu of 20 entries shows 13 lines, the pad
// wraps only on a fresh press and a held key stops at the end, the decide chooses the focused line's
// command id, hidden entries close up and disabled ones post nothing; a sub-menu opens when the pointer
// rests on its line (flipped to the left at the screen's edge) and its choice ends the outer wait; a
// menu with no texts ends at once, and the wait for a held button to be released runs frames. The
// transcript is kept as a golden.
#include "ui/widgets/sub_command_window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/text_golden.h"
#include "ui/framework/sprite_list_dump.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/scroller.h"
#include "modal_script_fixture.h"

namespace menu_test {

// Twenty entries "Entry 0" to "Entry 19", ids 100 upwards.
struct SEntries {
    static constexpr uint32_t kCount = 20;
    SEntries()
    {
        for (uint32_t i = 0; i < kCount; ++i) {
            astrTexts[i] = "Entry " + std::to_string(i);
            apszTexts[i] = astrTexts[i].c_str();
            auiIds[i] = 100 + i;
        }
    }
    std::string astrTexts[kCount];
    const char* apszTexts[kCount] = {};
    uint32_t auiIds[kCount] = {};
};

class MenuTest : public modal_script_fixture::ModalScriptFixture {
protected:
    void TearDown() override
    {
        g_WindowSystem.SetMouseDown(false);
        ModalScriptFixture::TearDown();
    }
    CSubCommandWindow* Menu() const { return static_cast<CSubCommandWindow*>(g_WindowSystem.pGetModalView()); }
    // The menu's state: cursor, first line and the focused view.
    std::string State(const CSubCommandWindow& menu) const
    {
        const CView* focus = g_WindowSystem.pGetFocusView();
        return "cursor " + std::to_string(menu.nGetCursor()) + " first " + std::to_string(menu.nGetFirstVisible()) +
               " focus " + (focus != nullptr ? std::to_string(focus->pcGetFirstChild() != nullptr
                                                                   ? focus->pcGetFirstChild()->uiGetId()
                                                                   : focus->uiGetId())
                                             : std::string("-"));
    }
    SEntries m_Entries;
};

TEST_F(MenuTest, TheWindowFollowsItsTextsAndLines)
{
    const struct {
        const char* pszName;
        uint32_t uiCount;
        uint32_t dwFlags;
        int32_t nMinWidth;
        uint32_t uiTop;
        int32_t nContent, nWidth, nHeight, nVisible, nFirst;
        bool bScroll;
    } cases[] = {
        // "Entry 10" is 8 wide: 10 x 8 + 70
        {"three lines", 3, 0, 0, 0, 140, 156, 3 * 36 + 32, 3, 0, false},
        {"a minimum width", 3, 0, 300, 0, 300, 316, 3 * 36 + 32, 3, 0, false},
        {"with a cancel button", 3, CMenuData::kCancelButton, 0, 0, 140, 156, 4 * 36 + 32, 3, 0, false},
        {"twenty lines scroll", 20, 0, 0, 0, 150, 182, 13 * 36 + 32, 13, 0, true},
        {"from line 15", 20, 0, 0, 15, 150, 182, 13 * 36 + 32, 13, 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        CMenuData menu;
        MakeNormalMenuData(menu, m_Entries.apszTexts, c.uiCount, c.dwFlags, nullptr, nullptr, nullptr,
                           m_Entries.auiIds, nullptr, nullptr, nullptr, 13);
        menu.nMinWidth = c.nMinWidth;
        CSubCommandWindow window;
        window.Open(menu, 1, c.uiTop, nullptr, &m_Heap);
        EXPECT_EQ(window.nGetContentWidth(), c.nContent);
        EXPECT_EQ(window.rcGetArea().width, c.nWidth);
        EXPECT_EQ(window.rcGetArea().height, c.nHeight);
        EXPECT_EQ(window.nGetVisibleLines(), c.nVisible);
        EXPECT_EQ(window.nGetFirstVisible(), c.nFirst);
        EXPECT_EQ(window.pcGetScrollBar() != nullptr, c.bScroll);
        window.Close();
    }
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

// The line under a point, with and without the cancel row; the window centred on a 1280 x 720 screen.
TEST_F(MenuTest, ThePointPicksTheLineOrTheCancelRow)
{
    CMenuData menu;
    MakeNormalMenuData(menu, m_Entries.apszTexts, 4, CMenuData::kCancelButton, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, 13);
    CSubCommandWindow window;
    window.Open(menu, 1, 0, nullptr, &m_Heap);
    const CNPOINT at = window.ptGetAreaPosAbs();
    EXPECT_EQ(at, CNPOINT((1280 - 156) / 2, (720 - (5 * 36 + 32)) / 2));
    const struct {
        int32_t nX, nY, nLine;
    } cases[] = {
        {8 + 5, 16 + 5, 4},             // the cancel row: the shown count
        {8 + 5, 16 + 36 + 5, 0},        // the first line below it
        {8 + 139, 16 + 4 * 36 + 35, 3}, // the last line's far corner
        {8 + 140, 16 + 40, -1},         // right of the content
        {3, 16 + 40, -1},               // in the left margin
        {8 + 5, 16 + 5 * 36, -1},       // below the lines
        {-5, 20, -1},                   // outside the window
    };
    for (const auto& c : cases) {
        EXPECT_EQ(window.dwCheckCommand(CNPOINT(at.x + c.nX, at.y + c.nY)), c.nLine) << c.nX << "," << c.nY;
    }
    window.Close();
}

// A menu of neither texts nor a text function ends at once with -1 (it used to wait for ever).
TEST_F(MenuTest, AMenuWithoutTextsEndsAtOnce)
{
    CMenuData menu;
    MakeNormalGrpMenuData(menu, 5, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Run("wait 5\n", [&] { return dwInpMenu(menu, 0, nullptr, &m_Heap); }), -1);
    EXPECT_EQ(m_nFrames, 0);
    // More lines asked for than fit: 13.
    MakeNormalMenuData(menu, m_Entries.apszTexts, 20, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr, 30);
    CSubCommandWindow window;
    window.Open(menu, 1, 0, nullptr, &m_Heap);
    EXPECT_EQ(window.nGetVisibleLines(), 13);
    window.Close();
    // A text index past the entries names no text (it is not read from beyond the caller's array).
    const uint32_t textIndices[3] = {2, 50, 0};
    MakeNormalMenuData(menu, m_Entries.apszTexts, 3, 0, nullptr, nullptr, nullptr, nullptr, textIndices, nullptr,
                       nullptr, 13);
    window.Open(menu, 1, 0, nullptr, &m_Heap);
    EXPECT_STREQ(window.strGetCommandStr(0), "Entry 2");
    EXPECT_STREQ(window.strGetCommandStr(1), "");
    EXPECT_STREQ(window.strGetCommandStr(2), "Entry 0");
    EXPECT_STREQ(window.strGetCommandStr(3), "");
    window.Close();
}

// The scripted session: the pad through twenty entries, hidden and disabled entries, a sub-menu and a
// held press at the opening.
TEST_F(MenuTest, PadPointerAndSubMenuSession)
{
    // 1. Twenty entries from line 15: up wraps only on a fresh press; a held down stops at the last line.
    CMenuData menu;
    MakeNormalMenuData(menu, m_Entries.apszTexts, 20, 0, nullptr, nullptr, nullptr, m_Entries.auiIds, nullptr,
                       nullptr, nullptr, 13);
    Log("== twenty entries from line 15");
    int32_t result = Run("wait 2\nhold DOWN 60\nwait 2\npress A\nwait 4\n",
                         [&] { return dwInpMenu(menu, 15, nullptr, &m_Heap); },
                         {{1, [&] { Log("open: " + State(*Menu()) + "\n" + screen_test::strDumpScreen(g_WindowSystem)); }},
                          {62, [&] { Log("held down: " + State(*Menu())); }}});
    Log("chose " + std::to_string(result));
    EXPECT_EQ(result, 119);

    Log("== a fresh up at the first line wraps");
    result = Run("wait 2\npress UP\nwait 2\npress A\nwait 4\n", [&] { return dwInpMenu(menu, 0, nullptr, &m_Heap); },
                 {{5, [&] { Log("after up: " + State(*Menu())); }}});
    Log("chose " + std::to_string(result));
    EXPECT_EQ(result, 119);

    // 2. Hidden entries close up; a disabled line posts nothing; the cancel button cancels.
    const int32_t shown[6] = {1, 0, 1, 1, 0, 1};
    const int32_t enabled[6] = {1, 1, 0, 1, 1, 1};
    MakeNormalMenuData(menu, m_Entries.apszTexts, 6, CMenuData::kCancelButton, nullptr, shown, enabled,
                       m_Entries.auiIds, nullptr, nullptr, nullptr, 13);
    Log("== hidden and disabled entries");
    auto click = [this](uint32_t id) {
        return [this, id] {
            SEventRecord record{};
            record.nType = SEventRecord::kTypePush;
            record.uiId = id;
            Menu()->EventHandle(record);
            Log("clicked " + std::to_string(id) + ": " + State(*Menu()));
        };
    };
    result = Run("wait 8\n", [&] { return dwInpMenu(menu, 0, nullptr, &m_Heap); },
                 {{2, [&] { Log("lines " + std::to_string(Menu()->uiGetShownCount())); }},
                  {3, click(1)},
                  {4, click(2)}});
    Log("chose " + std::to_string(result));
    EXPECT_EQ(result, 103);  // shown line 2 is entry 3
    result = Run("wait 4\npress B\nwait 4\n", [&] { return dwInpMenu(menu, 0, nullptr, &m_Heap); });
    Log("pad cancel gives " + std::to_string(result));
    EXPECT_EQ(result, -1);

    // 3. A sub-menu on line 1, opened by the pointer resting there; near the right edge it opens to the
    // left; its choice ends the outer wait.
    const char* subTexts[3] = {"Inner A", "Inner B", "Inner C"};
    const uint32_t subIds[3] = {900, 901, 902};
    CMenuData sub;
    MakeNormalMenuData(sub, subTexts, 3, 0, nullptr, nullptr, nullptr, subIds, nullptr, nullptr, nullptr, 13);
    CMenuData* subs[3] = {nullptr, &sub, nullptr};
    const CNPOINT corner(1280 - 170, 100);
    MakeNormalMenuData(menu, m_Entries.apszTexts, 3, 0, &corner, nullptr, nullptr, m_Entries.auiIds, nullptr, subs,
                       nullptr, 13);
    Log("== a sub-menu");
    CNPOINT last;
    result = Run(
        "wait 10\n",
        [&] { return dwInpMenu(menu, 0, &last, &m_Heap); },
        {{2,
          [&] {
              const CNPOINT at = Menu()->ptGetAreaPosAbs();
              g_WindowSystem.SetPointerCursor(1, CNPOINT(at.x + 20, at.y + 16 + 36 + 10));
          }},
         {4,
          [&] {
              CSubCommandWindow* child = Menu();
              char priority[16];
              std::snprintf(priority, sizeof(priority), "%X", child->uiGetPriority());
              Log("sub-menu " + std::to_string(child->uiGetId()) + " priority 0x" + priority + " at " +
                  At(child->ptGetAreaPosAbs()));
              SEventRecord record{};
              record.nType = SEventRecord::kTypePush;
              record.uiId = 2;
              child->EventHandle(record);
          }}});
    Log("chose " + std::to_string(result) + ", outer at " + At(last));
    EXPECT_EQ(result, 902);
    g_WindowSystem.SetPointerCursor(0, CNPOINT());

    // 4. A press held at the opening: frames run until it is released, then the menu answers.
    MakeNormalMenuData(menu, m_Entries.apszTexts, 3, 0, nullptr, nullptr, nullptr, m_Entries.auiIds, nullptr,
                       nullptr, nullptr, 13);
    Log("== a held press at the opening");
    g_WindowSystem.SetMouseDown(true);
    result = Run("wait 6\npress A\nwait 4\n", [&] { return dwInpMenu(menu, 0, nullptr, &m_Heap); },
                 {{3, [&] {
                       Log("released after 3 frames");
                       g_WindowSystem.SetMouseDown(false);
                   }}});
    Log("chose " + std::to_string(result));
    EXPECT_EQ(result, 100);
    Log("end");

    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_DIALOG_GOLDEN_DIR) + "/menu.txt", m_strLog));
}

}  // namespace menu_test

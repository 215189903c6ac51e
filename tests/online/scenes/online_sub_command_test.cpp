// The home scene's sub-command bar and deck slot: the bar's width, its modal loop played by the pad
// (a choice, a cancel, the wrap-around, a sub-command that cannot be pushed with its text), the
// cursor's pulse, and the deck slot that stays hidden without a card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "online/scenes/online_scene_user_deck_view.h"
#include "online/scenes/online_sub_command_button.h"
#include "online/scenes/online_sub_command_window.h"
#include "ui/framework/window.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/dialogs/modal_script_fixture.h"

namespace online_sub_command_test {

// One command for the bar. Each command owns four pictures in a row, and the last two fill two
// places each: part 1687 gives 1687, 1688, 1689, 1689, 1690, 1690, so the next command starts at
// 1691.
_SOnlineSubCommandData Command(int32_t width, int32_t part, int32_t enable, const char* disabled = "")
{
    _SOnlineSubCommandData d{};
    d.nWidth = width;
    const int32_t images[6] = {part, part + 1, part + 2, part + 2, part + 3, part + 3};
    std::copy(std::begin(images), std::end(images), d.anImage);
    d.nEnable = enable;
    // A text longer than the field is cut to fit and still ends in a null.
    std::snprintf(d.szDisable, sizeof(d.szDisable), "%s", disabled);
    return d;
}

// A window standing for the home scene: it keeps the narrations its buttons hand up.
class CNarrationWindow : public CWindow {
public:
    // A null text is kept as an empty string, since a std::string cannot be built from null.
    void DrawNarration(const char* text) override { m_aNarration.push_back(text != nullptr ? text : ""); }
    std::vector<std::string> m_aNarration;
};

// A home window on the widget screen whose pad input comes from a script. A test calls MakeButton
// for a focused button with its bar, then Select to play the bar's loop; the deck slot test uses
// the window alone.
class OnlineSubCommandTest : public modal_script_fixture::TModalScript<widget_screen_fixture::WidgetScreenFixture> {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        // The buttons' and the focus frame's groups; the bar's own pictures play no part here.
        const std::vector<int32_t> groups = {82, 79};
        // The groups are written before the parts start, and loaded only once the screen exists.
        for (const int32_t g : groups) {
            WriteGroup(g);
        }
        StartParts();
        ASSERT_TRUE(g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem()));
        ASSERT_NE(InitCallbackManager(), nullptr);
        ASSERT_TRUE(m_Screen.bCreate());
        for (const int32_t g : groups) {
            LayoutHelper::LoadParts(static_cast<EG1T>(g), 1);
        }
        // Kept so that TearDown releases the same groups that were loaded here.
        m_aGroups = groups;
        // What the set-up itself played or drew must not count in a test.
        g_StandInJournal.Clear();
        ClearDrawCalls();
        StartScript();
        // Away from the pointer's corner, which would take the focus.
        m_Home.Create(1, 0x100, CREGION(40, 40, 1200, 640), nullptr, &m_Heap);
        m_Home.Open();
    }
    void TearDown() override
    {
        // Null in a test that made no button. Otherwise the button leaves the home's views before
        // it is deleted, and the home is destroyed after it, so the home never holds a dead view.
        if (m_pButton != nullptr) {
            m_Home.DelView(m_pButton);
            m_pButton->Destroy();
            delete m_pButton;
        }
        m_Home.Close();
        m_Home.Destroy();
        for (const int32_t g : m_aGroups) {
            LayoutHelper::LoadParts(static_cast<EG1T>(g), 0);
        }
        StopScript();
        WidgetScreenFixture::TearDown();
    }
    // The home button with a bar of the commands, focused.
    void MakeButton(const std::vector<_SOnlineSubCommandData>& commands)
    {
        m_pButton = new COnlineSubCommandButton();
        // Where the bar stands relative to the button: its area then starts at x -316.
        const CNPOINT offset(-316, -32);
        m_pButton->Create(2, 0x200, CREGION(566, 462, 136, 64), commands.data(), static_cast<int32_t>(commands.size()),
                          &m_Home, &m_Heap, &offset);
        m_pButton->SetViewFlag(CView::kFlagPassEvent, true);
        m_Home.AddView(m_pButton);
        m_pButton->bAddToManager();
        m_pButton->SetVisible(1);
        // The focus comes last, on a button already added and visible, because gaining it is what
        // opens the bar.
        g_WindowSystem.SetFocusView(m_pButton, 0);
    }
    // Plays the script against the bar's loop, starting on sub-command `first`. Returns the chosen
    // index, or -1 after a cancel, and can be called again on the same button.
    int32_t Select(const std::string& lines, int32_t first = 0)
    {
        return Run(lines, [&] { return m_pButton->SelectSubCommand(first); });
    }
    COnlineSubCommandWindow* Bar() const { return m_pButton->pcGetSubCommand(); }

    CNarrationWindow m_Home;
    COnlineSubCommandButton* m_pButton = nullptr;
    std::vector<int32_t> m_aGroups;
};

// The width is 16 for both margins, plus the widths, plus 26 between neighbours. Four cards: 16 +
// (56 + 120 + 172 + 172) + 3 * 26 = 614. A count of zero or less leaves the margins alone, 16,
// while null data gives 0 whatever the count.
TEST(OnlineSubCommandWidth, BarWidthIsMarginsWidthsAndGaps)
{
    const _SOnlineSubCommandData cards[4] = {Command(56, 1687, 1), Command(120, 1691, 1), Command(172, 1695, 1),
                                             Command(172, 1699, 1)};
    const _SOnlineSubCommandData info[2] = {Command(104, 1707, 1), Command(56, 1711, 1)};
    struct SCase {
        const _SOnlineSubCommandData* data;
        int32_t n;
        int32_t width;
    } const cases[] = {{cards, 4, 614}, {info, 2, 202}, {cards, 1, 72}, {cards, 0, 16}, {cards, -3, 16}, {nullptr, 4, 0}};
    for (const SCase& c : cases) {
        EXPECT_EQ(COnlineSubCommandWindow::CalcTotalW(c.data, c.n), c.width) << "n " << c.n;
    }
}

// Over 500 ms the alpha climbs from 0x20 to 0x40 and the colour channels from 0x33 to 0x4D, then
// both fall back. The step is rounded down in each half: at 999 ms the alpha has dropped 32 * 499
// / 500 = 31, giving 0x21 and not 0x20. Time wraps each second, so 123456 ms equals 456 ms: 0x20 +
// 29 = 0x3D.
TEST(OnlineSubCommandCursor, PulseBrightensForHalfASecondAndDims)
{
    struct SCase {
        uint32_t ms;
        uint32_t colour;
    } const cases[] = {{0, 0x20333333u},    {250, 0x30404040u}, {499, 0x3F4C4C4Cu}, {500, 0x404D4D4Du},
                       {750, 0x30404040u}, {999, 0x21343434u}, {1000, 0x20333333u}, {123456, 0x3D4A4A4Au}};
    for (const SCase& c : cases) {
        EXPECT_EQ(COnlineSubCommandWindow::dwCursorColour(c.ms), c.colour) << c.ms << " ms";
    }
}

TEST_F(OnlineSubCommandTest, FocusShowsTheBarAndTheLoopAnswersTheChoiceOrACancel)
{
    MakeButton({Command(56, 1687, 1), Command(120, 1691, 1), Command(172, 1695, 1), Command(172, 1699, 1)});
    ASSERT_NE(Bar(), nullptr);
    EXPECT_TRUE(Bar()->isOpen()) << "the focus on the button shows its bar";
    EXPECT_EQ(Bar()->rcGetArea().width, 614);
    EXPECT_EQ(Bar()->rcGetArea().x, -316);
    EXPECT_EQ(Bar()->uiGetId(), 2u + COnlineSubCommandButton::kBarIdOffset);

    struct SCase {
        const char* name;
        const char* lines;
        int32_t first;
        // The cancelled case starts on 1, so its -1 cannot be mistaken for the starting place.
        int32_t result;
    } const cases[] = {
        {"first at once", "wait 2\npress A\nwait 2\n", 0, 0},
        {"two to the right", "wait 2\npress RIGHT\nwait 1\npress RIGHT\nwait 1\npress A\nwait 2\n", 0, 2},
        {"left wraps to the last", "wait 2\npress LEFT\nwait 1\npress A\nwait 2\n", 0, 3},
        {"right wraps to the first", "wait 2\npress RIGHT\nwait 1\npress A\nwait 2\n", 3, 0},
        {"cancelled", "wait 2\npress B\nwait 2\n", 1, -1},
    };
    for (const SCase& c : cases) {
        g_StandInJournal.Clear();
        const int32_t result = Select(c.lines, c.first);
        EXPECT_EQ(result, c.result) << c.name;
        // The button stays held after a choice and after a cancel alike. The first B below
        // releases it, which also readies it for the next case.
        EXPECT_TRUE(m_pButton->isHold()) << c.name;
        const std::vector<int32_t> sounds = Sounds();
        const bool cancelSound = std::find(sounds.begin(), sounds.end(), 3) != sounds.end();
        EXPECT_EQ(cancelSound, c.result < 0) << c.name << ": the cancel sound only for a cancel";
        // B on the held button gives the focus back to the button.
        EXPECT_EQ(m_pButton->on_rd_up(nullptr), 1) << c.name;
        EXPECT_FALSE(m_pButton->isHold()) << c.name;
        EXPECT_EQ(g_WindowSystem.pGetFocusView(), m_pButton) << c.name;
        EXPECT_EQ(m_pButton->on_rd_up(nullptr), 0) << c.name << ": not held, B goes to the home";
    }
}

TEST_F(OnlineSubCommandTest, ASubCommandThatCannotBePushedShowsItsTextAndIsNotChosen)
{
    MakeButton({Command(104, 1707, 0, "No battles yet"), Command(56, 1711, 1)});
    m_Home.m_aNarration.clear();
    // Two pushes of A are refused and the loop goes on until B; had either been taken, the result
    // would be 0.
    const int32_t result = Select("wait 2\npress A\nwait 2\npress A\nwait 2\npress B\nwait 2\n");
    EXPECT_EQ(result, -1) << "A on the disabled sub-command chooses nothing";
    const bool shown = std::find(m_Home.m_aNarration.begin(), m_Home.m_aNarration.end(), "No battles yet") !=
                       m_Home.m_aNarration.end();
    EXPECT_TRUE(shown) << "the narration bar shows why it cannot be pushed";
    // This second run begins with the button still held from the cancel before it.
    EXPECT_EQ(Select("wait 2\npress RIGHT\nwait 1\npress A\nwait 2\n"), 1) << "its neighbour can be chosen";
}

TEST_F(OnlineSubCommandTest, MoreThanFiveSubCommandsAreCutToFive)
{
    std::vector<_SOnlineSubCommandData> six;
    for (int32_t i = 0; i < 6; ++i) {
        six.push_back(Command(40, 1687, 1));
    }
    MakeButton(six);
    EXPECT_EQ(Bar()->nGetCount(), 5);
    // 320 in all; the sixth command would have made it 386.
    EXPECT_EQ(Bar()->nGetTotalW(), 16 + 5 * 40 + 4 * 26);
    EXPECT_EQ(Bar()->pcGetButton(5), nullptr);
    // The wrap uses the cut count, so it lands on index 4.
    EXPECT_EQ(Select("wait 2\npress LEFT\nwait 1\npress A\nwait 2\n"), 4) << "left from the first reaches the fifth";
}

TEST_F(OnlineSubCommandTest, APushOnTheOpenBarOutsideItsLoopIsNotTheBarsToAnswer)
{
    MakeButton({Command(56, 1687, 1), Command(120, 1691, 1)});
    // The home's own loop runs while the bar only shows: a pointer push on a sub-command must not
    // end (nor cancel) that loop.
    const int32_t value = Run("wait 3\n", [&] { return g_InpEvent.dwInpEvent(1); }, {{2, [&] {
        SEventRecord push{};
        push.nType = SEventRecord::kTypePush;
        push.uiId = Bar()->pcGetButton(1)->uiGetId();
        Bar()->EventHandle(push);
        // Still the values of a loop waiting for its answer; a bar that reacted would have changed
        // one of them.
        EXPECT_EQ(CInpEvent::s_dwValue, -1);
        EXPECT_EQ(CInpEvent::s_bCancel, 0);
        // Now the loop is ended on purpose, with a value that is no index of the two sub-commands.
        CInpEvent::s_dwValue = 7;
    }}});
    EXPECT_EQ(value, 7);
}

TEST_F(OnlineSubCommandTest, ADeckSlotWithoutACardStaysHidden)
{
    COnlineSceneUserDeckView slot;
    slot.Create(0xFFFF01, 0x300, CREGION(110, 208, 90, 128), &m_Home, &m_Heap);
    m_Home.AddView(&slot);
    slot.bAddToManager();
    const int32_t kinds = cGetNetCardElement()->nGetCount();
    struct SCase {
        const char* name;
        int32_t kind;
        // With an empty catalogue kind 0 is past its end too, so the slot is expected hidden and
        // the name is not looked at.
        bool shown;
    } const cases[] = {{"no card", -1, false}, {"a kind past the catalogue", kinds + 5, false},
                       {"the first card", 0, kinds > 0}};
    for (const SCase& c : cases) {
        ClearDrawCalls();
        slot.SetData(static_cast<ENetCard>(c.kind));
        // Showing the parent after the data is set must not bring back a slot without a card.
        m_Home.SetVisible(1);
        EXPECT_EQ(slot.isVisible(), c.shown) << c.name;
        EXPECT_EQ(slot.pcGetName()->isVisible(), c.shown) << c.name;
        EXPECT_EQ(slot.pcGetPlate()->isVisible(), c.shown) << c.name;
        if (c.shown) {
            const std::vector<const SDrawCall*> texts = TextsOn(slot.pcGetName()->pGetOwnSurface());
            ASSERT_EQ(texts.size(), 1u) << c.name;
            EXPECT_STREQ(texts[0]->szText, cGetNetCardElement()->pcGetNetCard(static_cast<ENetCard>(c.kind))->strGetFullName());
        }
    }
    // The slot lives on the stack, so the manager and the home must both let go of it before it
    // goes out of scope.
    slot.bRemoveFromManager();
    m_Home.DelView(&slot);
    slot.Destroy();
}

}  // namespace online_sub_command_test

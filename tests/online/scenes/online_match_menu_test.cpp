// The battle-type menu: the gauge's size and the animation's steps; and on the widget screen, driven
// through the pad: which buttons the play points reach and where the focus starts, the card-box
// question before the battles that bring a card (answered no and yes), the gauge running up once when
// the points have come back while the menu is open, a maximum of 0, and the run script's lines
// pressing the buttons.
#include "online/scenes/online_match_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gamedata/net_config.h"
#include "online/core/net_srv_data.h"
#include "online/core/online_layer_events.h"
#include "online/core/quor_net.h"
#include "online/core/srv_data_support.h"
#include "online/scenes/online_run_answers.h"
#include "platform/kernel/os_time.h"
#include "support/online/card_scene_data.h"
#include "support/online/net_config_file.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"

namespace online_match_menu_test {

using Menu = COnlineMatchMenu;
using S = _SNetCsSrvData;

// Expected widths are 268 * now / max cut to whole pixels: 250 of 300 gives 223.3, so 223, and 1
// of 300 gives 0.89, so 0. An empty gauge with a real maximum keeps its height of 24, while a
// maximum of 0 has no share to compute and gives 0 by 0.
TEST(OnlineMatchMenuRules, TheGaugeIsTheShareOfTheMaximum)
{
    struct SCase {
        int32_t now;
        int32_t max;
        CNPOINT size;
    } const cases[] = {{0, 300, {0, 24}},   {300, 300, {268, 24}}, {150, 300, {134, 24}},
                       {250, 300, {223, 24}}, {1, 300, {0, 24}},     {5, 0, {0, 0}}, {0, 0, {0, 0}}};
    for (const SCase& c : cases) {
        const CNPOINT size = Menu::ptGaugeSize(c.now, c.max);
        EXPECT_EQ(size.x, c.size.x) << c.now << " of " << c.max;
        EXPECT_EQ(size.y, c.size.y) << c.now << " of " << c.max;
    }
}

TEST(OnlineMatchMenuRules, TheAnimationReachesItsTargetAndNeverPassesIt)
{
    // The expected counts follow from a speed of the whole maximum in 2 s. For 300 points and 33
    // ms that is 4.95 a frame: the first step shows 254 and carries 0.95, and 50 points need 10.1
    // frames, so 11. Going down, 200 points need 40.4, so 41. With 1000 ms the step would be 150,
    // more than the 50 left, so it stops at 300 in one frame.
    struct SCase {
        const char* what;
        int32_t from;
        int32_t to;
        int32_t max;
        uint32_t frameMs;
        int32_t firstStep;  // the value after the first frame
        int32_t frames;     // frames until the target
    } const cases[] = {
        {"250 to 300 of 300", 250, 300, 300, 33, 254, 11},
        {"a long frame stops at the target", 250, 300, 300, 1000, 300, 1},
        {"down from 300 to 100", 300, 100, 300, 33, 296, 41},
        // 10 points in 2 s: 0.165 a frame; the fraction carried over still gets there.
        {"a small maximum", 0, 10, 10, 33, 0, 61},
    };
    for (const SCase& c : cases) {
        // The step function takes the fraction by reference and hands it on to the next call, so
        // each case must start again from zero. Without the carry, steps of 0.165 would be cut to
        // 0 and the small maximum would never move.
        float remainder = 0.0f;
        int32_t value = Menu::nAnimationStep(c.from, c.from, c.to, c.max, c.frameMs, remainder);
        EXPECT_EQ(value, c.firstStep) << c.what;
        int32_t frames = 1;
        // The first step has been taken already, which is why the count starts at 1. The limit of
        // 1000 ends the loop when a step stalls, and the checks after it then report the failure.
        while (value != c.to && frames < 1000) {
            const int32_t next = Menu::nAnimationStep(value, c.from, c.to, c.max, c.frameMs, remainder);
            // The value may stand still for a frame, as a small maximum does, but it may not turn
            // back or pass the target in either direction.
            EXPECT_TRUE(c.from < c.to ? next >= value && next <= c.to : next <= value && next >= c.to) << c.what;
            value = next;
            ++frames;
        }
        EXPECT_EQ(value, c.to) << c.what;
        EXPECT_EQ(frames, c.frames) << c.what;
    }
}

// The menu on the widget screen over a fresh block, with the official battle costing 30 and the mock
// gain battle 60.
class OnlineMatchMenuTest : public modal_script_fixture::TModalScript<widget_screen_fixture::WidgetScreenFixture> {
protected:
    static constexpr int32_t kOfficialCost = 30;
    static constexpr int32_t kGainCost = 60;

    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({82, 79, 6, 68, 112, 113});
        StartScript();
        m_Card.Start();
        // Entries 3 and 4 carry the two battle costs, so the costs in the expected texts and
        // transcript lines, and the points in the cases, depend on these constants.
        Configure({{2, 5}, {3, kOfficialCost}, {4, kGainCost}});
        srv_data_test::SetNoNetworkTime();
        yes_no_script::Clear();
        // The listener keeps a bare pointer to this fixture, so TearDown has to remove it before
        // the object goes away.
        online_layer_events::SetListener(&Listen, this);
    }
    void TearDown() override
    {
        online_layer_events::SetListener(nullptr, nullptr);
        online_run_answers::Clear();
        yes_no_script::Clear();
        Configure({});
        m_Card.Stop();
        StopScript();
        WidgetScreenFixture::TearDown();
    }
    void Configure(const std::map<int32_t, int32_t>& entries)
    {
        net_config_file::Configure(m_Folders.Content().string(), &m_Heap, entries);
    }
    // Static because the listener is a plain function pointer; the fixture comes back through
    // self. The null check matters because building a std::string from a null pointer is
    // undefined.
    static void Listen(void* self, online_layer_events::EEvent event, int32_t, int32_t, const char* text)
    {
        if (event == online_layer_events::EVENT_SCENE_TEXT && text != nullptr) {
            static_cast<OnlineMatchMenuTest*>(self)->m_Lines.push_back(text);
        }
    }
    // The menu's data as the request leaves them: points of max in the block and the result, the box
    // holding cards of limit.
    static void Points(int32_t points, int32_t max, int32_t cards = 10, int32_t limit = 40)
    {
        S& block = pGetNetSrvData()->GetData();
        block.Set<S::kPlayPoint>(points);
        block.Set<S::kMaxPlayPoint>(max);
        block.Set<S::kCardLimit>(limit);
        // Zeroed first, so the copy of at most size - 1 characters into szMenu leaves a
        // terminating zero. Points, maximum and card count are narrowed to 16 bits, so callers
        // must stay within 0 to 65535.
        _SNetGetMatchMenuResult menu{};
        menu.wPlayPoint = static_cast<uint16_t>(points);
        menu.wMaxPlayPoint = static_cast<uint16_t>(max);
        std::strncpy(menu.szMenu, "Choose a battle.", sizeof(menu.szMenu) - 1);
        menu.wCardCount = static_cast<uint16_t>(cards);
        g_QuorNet.pGetWorkData()->rGetMatchMenuResult().SetData(menu);
    }
    // The menu run with the script's lines, looked at on a frame, updated at every frame as the
    // window it stands in would; its result.
    int32_t RunMenu(const std::string& lines, const std::function<void(Menu&)>& look = {}, int32_t at = 3)
    {
        Menu menu;
        menu.Initialize(nullptr, nullptr, &m_Heap);
        std::vector<std::pair<int32_t, Action>> actions;
        if (look) {
            // The look runs inside Run, while the menu is still open, so capturing the local menu
            // by reference is valid here.
            actions.push_back({at, [&] { look(menu); }});
        }
        // This hook also refers to the local menu. It has to be cleared once Run returns, or a
        // later frame would update a menu that no longer exists.
        m_EveryFrame = [&] { menu.Update(0.0f); };
        Run(lines, [&] {
            menu.DoModal();
            return 0;
        }, actions);
        m_EveryFrame = nullptr;
        // The lambda given to Run returns a plain 0; the choice is read from the menu itself,
        // before Destroy.
        const int32_t result = menu.nGetResult();
        menu.Destroy();
        return result;
    }
    static std::string strLastText(const CFontSprite* sprite)
    {
        // A surface may be lettered more than once, so the last text call is the one that shows.
        // An empty string means no text was recorded for it.
        const std::vector<const SDrawCall*> texts = TextsOn(sprite != nullptr ? sprite->pGetSurface() : nullptr);
        return texts.empty() ? std::string() : std::string(texts.back()->szText);
    }

    card_scene_data::CCardWork m_Card;
    std::vector<std::string> m_Lines;
};

TEST_F(OnlineMatchMenuTest, TheButtonsThePointsReachAndTheFirstFocus)
{
    // The limits are inclusive: 30 points reach the official battle and 29 do not, which moves the
    // first focus to the mock battle. With 60 the gain battle opens as well, but the focus still
    // starts on the official one.
    struct SCase {
        int32_t points;
        bool official;
        bool gain;
        int32_t focus;
    } const cases[] = {
        {kOfficialCost, true, false, Menu::BUTTON_OFFICIAL},
        {kOfficialCost - 1, false, false, Menu::BUTTON_MOCK},
        {kGainCost, true, true, Menu::BUTTON_OFFICIAL},
    };
    for (const SCase& c : cases) {
        Points(c.points, 300);
        // Proves that the look ran. If the menu ended before that frame, the expectations inside
        // would be skipped without a failure.
        bool looked = false;
        const int32_t result = RunMenu("wait 4\npress B\nwait 4\n", [&](Menu& menu) {
            looked = true;
            EXPECT_EQ(menu.pcGetButton(Menu::BUTTON_OFFICIAL)->isPushable() != 0, c.official) << c.points;
            EXPECT_NE(menu.pcGetButton(Menu::BUTTON_MOCK)->isPushable(), 0) << c.points;
            EXPECT_EQ(menu.pcGetButton(Menu::BUTTON_MOCK_GAIN)->isPushable() != 0, c.gain) << c.points;
            EXPECT_EQ(g_WindowSystem.pGetFocusView(), menu.pcGetButton(c.focus)) << c.points;
            // The texts as the menu draws them (the draw journal keeps the first calls only).
            ClearDrawCalls();
            menu.UpdateAll();
            // The figure after the label is padded with spaces to four places, hence two spaces
            // before 30 and three before 0.
            EXPECT_EQ(strLastText(menu.pcGetText(Menu::TEXT_OFFICIAL_COST)), "\x8f\xc1\x94\xef\x8ds\x93\xae\x97\xcd  30");
            EXPECT_EQ(strLastText(menu.pcGetText(Menu::TEXT_MOCK_COST)), "\x8f\xc1\x94\xef\x8ds\x93\xae\x97\xcd   0");
            EXPECT_EQ(strLastText(menu.pcGetText(Menu::TEXT_MOCK_GAIN_COST)), "\x8f\xc1\x94\xef\x8ds\x93\xae\x97\xcd  60");
            EXPECT_EQ(strLastText(menu.pcGetText(Menu::TEXT_PLAY_POINT)), std::to_string(c.points) + "/300");
            EXPECT_EQ(strLastText(menu.pcGetText(Menu::TEXT_MAIN)), "Choose a battle.");
        });
        EXPECT_TRUE(looked);
        EXPECT_EQ(result, Menu::kResultNone) << "B leaves nothing chosen";
    }
    // A click of a button the points do not reach is ignored: only B ends the menu.
    Points(kOfficialCost - 1, 300);
    EXPECT_EQ(RunMenu("wait 4\npress B\nwait 3\n", [](Menu& menu) {
                  // The mock battle is left out because it costs nothing and stays pushable at 29
                  // points. The events go straight to the handler, so this checks the menu's own
                  // refusal, not just the pad's route to the button.
                  for (const int32_t i : {Menu::BUTTON_OFFICIAL, Menu::BUTTON_MOCK_GAIN}) {
                      SEventRecord click{};
                      click.nType = SEventRecord::kTypePush;
                      click.uiId = menu.pcGetButton(i)->uiGetId();
                      menu.EventHandle(click);
                      EXPECT_EQ(menu.nGetResult(), Menu::kResultNone) << "button " << i;
                  }
              }),
              Menu::kResultNone);
}

TEST_F(OnlineMatchMenuTest, AFullCardBoxIsAskedAboutBeforeTheBattlesThatBringACard)
{
    // The box counts as full when the cards reach the limit: 40 of 40 asks, 39 of 40 does not. A
    // no returns to the open menu, so those scripts need a further B to end it.
    struct SCase {
        const char* what;
        int32_t cards;
        std::string lines;
        std::vector<bool> answers;
        uint32_t questions;
        int32_t result;
    } const cases[] = {
        {"official, box full, no, then B", 40, "wait 3\npress A\nwait 3\npress B\nwait 3\n", {false}, 1, Menu::kResultNone},
        {"official, box full, yes", 40, "wait 3\npress A\nwait 3\n", {true}, 1, Menu::kResultOfficial},
        {"official, room in the box", 39, "wait 3\npress A\nwait 3\n", {}, 0, Menu::kResultOfficial},
        // Screen order: official, mock gain, mock; LEFT from official wraps round to mock.
        {"mock, box full: no question", 40, "wait 3\npress LEFT\nwait 2\npress A\nwait 3\n", {}, 0, Menu::kResultMimic},
        {"mock gain, box full, yes", 40, "wait 3\npress RIGHT\nwait 2\npress A\nwait 3\n", {true}, 1, Menu::kResultMimicGain},
        {"mock gain, box full, no, then B", 40, "wait 3\npress RIGHT\nwait 2\npress A\nwait 3\npress B\nwait 3\n", {false}, 1,
         Menu::kResultNone},
    };
    for (const SCase& c : cases) {
        // 60 points make all three buttons pushable, so the outcome depends on the card box and
        // the answers alone.
        Points(kGainCost, 300, c.cards, 40);
        // Answers and the question count start afresh for each case; the answers are queued before
        // the run because the question comes up in the middle of it.
        yes_no_script::Clear();
        for (const bool yes : c.answers) {
            yes_no_script::PushAnswer(yes);
        }
        m_Lines.clear();
        EXPECT_EQ(RunMenu(c.lines), c.result) << c.what << "\n" << m_strLog;
        EXPECT_EQ(yes_no_script::uiGetQuestionCount(), c.questions) << c.what;
        // One line per menu, even when a question was answered no in between. It is an assertion
        // because the next check reads the first element.
        ASSERT_EQ(m_Lines.size(), 1u) << c.what;
        // The points read 60->60 in each case: choosing a battle reports its cost but takes
        // nothing off here. Backing out reports a cost of 0.
        const char* choice = c.result == Menu::kResultOfficial ? "official play points 60->60/300 cost 30"
                             : c.result == Menu::kResultMimic  ? "mock play points 60->60/300 cost 0"
                             : c.result == Menu::kResultMimicGain ? "mock gain play points 60->60/300 cost 60"
                                                                  : "back play points 60->60/300 cost 0";
        EXPECT_EQ(m_Lines[0], std::string("match menu ") + choice) << c.what;
    }
}

TEST_F(OnlineMatchMenuTest, PointsComingBackWhileOpenRunTheGaugeUpOnce)
{
    // Stored 250 at 08:00 Tokyo; ten hours later the points are back to the maximum.
    Points(250, 300);
    // The ten hours between these two ticks are what the recovery is reckoned from; the menu is
    // opened with the old 250 still in its data.
    const uint64_t last = srv_data_test::TokyoTick(2026, 5, 1, 8);
    pGetNetSrvData()->SetLastPlaypointTime(&last);
    srv_data_test::SetTokyoNow(srv_data_test::TokyoTick(2026, 5, 1, 18));
    Menu* shown = nullptr;
    std::vector<int32_t> widths;
    std::vector<uint32_t> times;
    std::string figures;
    m_EveryFrame = [&] {
        // The clock stands still unless stepped, so each frame moves it by 33 ms. The widths and
        // times collected below depend on that step.
        plat::SteppedClockAdvance(OSMillisecondsToTicks(33));
        if (shown != nullptr && Menu::isAnimationRunning()) {
            widths.push_back(shown->pcGetSprite(Menu::SPRITE_GAUGE)->rcGetArea().width);
            times.push_back(uiOSGetTimeMs32());
            const std::string drawn = strLastText(shown->pcGetText(Menu::TEXT_PLAY_POINT));
            // The journal is emptied at each animation frame, so a frame that does not letter the
            // figure again yields an empty text; the last figure seen is kept.
            figures = drawn.empty() ? figures : drawn;
            ClearDrawCalls();
        }
        // The frame's update of the menu (inside the animation's own frames a plain one).
        if (shown != nullptr) {
            shown->Update(0.0f);
        }
    };
    m_nBudget = 60;
    Menu menu;
    menu.Initialize(nullptr, nullptr, &m_Heap);
    // Set only after Initialize, so the frame hook, which is installed earlier, never reaches a
    // menu that is not ready.
    shown = &menu;
    bool looked = false;
    Run("wait 20\npress B\nwait 4\n", [&] {
        menu.DoModal();
        return 0;
    }, {{18, [&] {
             looked = true;
             EXPECT_FALSE(Menu::isAnimationRunning());
             EXPECT_EQ(menu.pcGetSprite(Menu::SPRITE_GAUGE)->rcGetArea().width, 268);
             EXPECT_EQ(g_QuorNet.pGetWorkData()->rGetMatchMenuResult().GetData().wPlayPoint, 300);
             EXPECT_NE(g_WindowSystem.pGetFocusView(), nullptr) << "the focus is back";
         }}});
    m_EveryFrame = nullptr;
    menu.Destroy();
    EXPECT_TRUE(looked);
    // front() and back() on an empty vector are undefined, so the test stops here if the animation
    // never ran.
    ASSERT_FALSE(widths.empty());
    // 223 is the width for the stored 250 points, so the run starts from the old value and not
    // from an empty gauge.
    EXPECT_GE(widths.front(), 223);
    for (size_t i = 1; i < widths.size(); ++i) {
        EXPECT_GE(widths[i], widths[i - 1]) << "frame " << i;
    }
    EXPECT_EQ(widths.back(), 268);
    EXPECT_EQ(figures, "300/300");
    // About a third of a second: 50 of 300 points at 300 in 2 s.
    EXPECT_GE(times.back() - times.front(), 250u);
    // 50 points at 150 a second take 333 ms, or 11 frames of 33 ms. The bounds leave room for a
    // few frames at either end, since the times are sampled only while the animation is running.
    EXPECT_LE(times.back() - times.front(), 420u);
    const std::vector<int32_t> sounds = Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 149), 1) << "the refill sound once";
}

TEST_F(OnlineMatchMenuTest, NoRecoveryAndAMaximumOfZeroRunNothing)
{
    // 120 of 300 gives 107.2, so 107. No last play-point time is set here, and the gauge must
    // already have its final size on frame 5.
    struct SCase {
        int32_t points;
        int32_t max;
        CNPOINT gauge;
    } const cases[] = {{120, 300, {107, 24}}, {0, 0, {0, 0}}};
    for (const SCase& c : cases) {
        Points(c.points, c.max);
        // The sounds are counted over the whole journal, so it is emptied for each case.
        g_StandInJournal.Clear();
        bool looked = false;
        RunMenu("wait 6\npress B\nwait 3\n", [&](Menu& menu) {
            looked = true;
            EXPECT_EQ(menu.pcGetSprite(Menu::SPRITE_GAUGE)->rcGetArea().width, c.gauge.x) << c.max;
            EXPECT_EQ(menu.pcGetSprite(Menu::SPRITE_GAUGE)->rcGetArea().height, c.gauge.y) << c.max;
        }, 5);
        EXPECT_TRUE(looked);
        const std::vector<int32_t> sounds = Sounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 149), 0) << c.max;
    }
}

TEST_F(OnlineMatchMenuTest, TheRunScriptsLinesPressTheButtons)
{
    // The points decide what a line can do: the free mock battle works with 0, while the official
    // one at 29 points ends the menu with nothing chosen.
    struct SCase {
        const char* what;
        int32_t points;
        EONLINE_RUN_ANSWER line;
        int32_t result;
    } const cases[] = {
        {"battle", kGainCost, ONLINE_RUN_ANSWER_BATTLE, Menu::kResultOfficial},
        {"mock0", 0, ONLINE_RUN_ANSWER_MIMIC_0, Menu::kResultMimic},
        {"mock1", kGainCost, ONLINE_RUN_ANSWER_MIMIC_1, Menu::kResultMimicGain},
        {"battle without the points: back", kOfficialCost - 1, ONLINE_RUN_ANSWER_BATTLE, Menu::kResultNone},
        {"leave: back to the home, which takes it", kGainCost, ONLINE_RUN_ANSWER_LEAVE, Menu::kResultNone},
    };
    for (const SCase& c : cases) {
        Points(c.points, 300);
        online_run_answers::Set(&c.line, 1);
        // The script only waits and presses no key, so the result can come only from the queued
        // line.
        EXPECT_EQ(RunMenu("wait 10\n"), c.result) << c.what;
        // A battle line refused for lack of points still counts as taken. The leave line stays in
        // the queue for the home scene, so the count remains 0.
        EXPECT_EQ(online_run_answers::nTaken(), c.line == ONLINE_RUN_ANSWER_LEAVE ? 0 : 1) << c.what;
        online_run_answers::Clear();
    }
}

}  // namespace online_match_menu_test

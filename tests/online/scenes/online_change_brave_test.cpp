// The brave change: the gauge over a title's range (an empty or reversed range drawn full), and the
// run on the stepped clock frame by frame: within a title, across one and two titles up, across one
// down, at the ends of the range and at the top title, each timed event once, the transcript's start,
// titles and end, and A only once the run has finished.
#include "online/scenes/online_change_brave.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/core/online_layer_events.h"
#include "ui/dialogs/param_view2.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace online_change_brave_test {

using Brave = COnlineChangeBrave;

TEST(OnlineChangeBraveRules, TheGaugeSpansTheTitleAndNeverDividesByAnEmptySpan)
{
    struct SCase {
        int32_t current, lower, upper, width;
    } const cases[] = {
        {4800, 4000, 5000, 313}, {4000, 4000, 5000, 0},  {5000, 4000, 5000, 392}, {29999, 29000, 29999, 392},
        {29500, 29000, 29999, 196}, {3999, 4000, 5000, 0}, {6000, 4000, 5000, 392},
        // An empty or reversed span: the gauge full.
        {29999, 29999, 29999, 392}, {500, 1000, 1000, 392}, {100, 29999, -1, 392},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Brave::nGaugeWidthOf(c.current, c.lower, c.upper), c.width)
            << c.current << " in " << c.lower << ".." << c.upper;
    }
    // 200 pixels a second over the span: 510 points of a title's 1,000, and at least one point.
    EXPECT_EQ(Brave::nBarSpeed(4000, 5000), 510);
    EXPECT_EQ(Brave::nBarSpeed(29000, 29999), 509);
    EXPECT_EQ(Brave::nBarSpeed(5000, 5000), 1);
    EXPECT_EQ(Brave::nBarSpeed(5000, 4000), 1);
}

TEST(OnlineChangeBraveRules, EveryTitleSpansItsThousandUpToTheTop)
{
    struct SCase {
        int32_t title, lower, upper;
    } const cases[] = {{0, 0, 1000}, {4, 4000, 5000}, {28, 28000, 29000}, {29, 29000, 29999}};
    for (const SCase& c : cases) {
        EXPECT_EQ(Brave::nLowerBrave(c.title), c.lower) << "title " << c.title;
        EXPECT_EQ(Brave::nUpperBrave(c.title), c.upper) << "title " << c.title;
    }
}

// The scene on the widget screen without a manager, its transcript lines and sounds collected.
class OnlineChangeBraveTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({65, 68, 113, 149});
        online_layer_events::SetListener(&Listen, this);
    }
    void TearDown() override
    {
        online_layer_events::SetListener(nullptr, nullptr);
        WidgetScreenFixture::TearDown();
    }
    static void Listen(void* context, online_layer_events::EEvent event, int32_t, int32_t, const char* name)
    {
        if (event == online_layer_events::EVENT_SCENE_TEXT && name != nullptr) {
            static_cast<OnlineChangeBraveTest*>(context)->m_Lines.push_back(name);
        }
    }
    static SOnlineChangeBraveInitParam Param(int32_t before, int32_t after)
    {
        SOnlineChangeBraveInitParam p{};
        p.anWord[SOnlineChangeBraveInitParam::BRAVE_BEFORE] = before;
        p.anWord[SOnlineChangeBraveInitParam::BRAVE_AFTER] = after;
        return p;
    }
    // Frames of 33 ms until the run has finished (or the budget is spent); the states seen in order.
    std::vector<Brave::STATE_ID> RunToEnd(Brave& scene, int32_t budget = 2000)
    {
        std::vector<Brave::STATE_ID> states{scene.eGetState()};
        for (int32_t i = 0; i < budget && scene.eGetState() != Brave::STATE_END; ++i) {
            screen_test::CSteppedClock::AdvanceMs(33);
            scene.Update(0.033f);
            if (states.back() != scene.eGetState()) {
                states.push_back(scene.eGetState());
            }
            EXPECT_GE(scene.nGetCurrentBrave(), std::min(m_nBefore, m_nAfter) - 1);
            EXPECT_LE(scene.nGetCurrentBrave(), std::max(m_nBefore, m_nAfter));
        }
        return states;
    }
    void Open(Brave& scene, int32_t before, int32_t after)
    {
        m_nBefore = before;
        m_nAfter = after;
        scene.Initialize(nullptr, nullptr, &m_Heap);
        scene.SetInitParam(Param(before, after));
        scene.Open();
        g_StandInJournal.Clear();
        m_Lines.clear();
    }
    static int32_t nCount(const std::vector<int32_t>& sounds, int32_t id)
    {
        return static_cast<int32_t>(std::count(sounds.begin(), sounds.end(), id));
    }

    std::vector<std::string> m_Lines;
    int32_t m_nBefore = 0;
    int32_t m_nAfter = 0;
};

TEST_F(OnlineChangeBraveTest, EachRunEndsAtTheBraveAfterWithATitleChangePerTitleCrossed)
{
    using S = Brave::STATE_ID;
    constexpr S kStart = Brave::STATE_START, kBar = Brave::STATE_BAR, kChange = Brave::STATE_CHANGE,
                kEnd = Brave::STATE_END;
    struct SCase {
        const char* name;
        int32_t before, after;
        std::vector<S> states;
        std::vector<std::string> titles;
        int32_t runSound;  // 149 rising, 153 falling, 0 none
        int32_t riseSounds, fallSounds;
    } const cases[] = {
        {"a rise within a title", 4100, 4600, {kStart, kBar, kEnd}, {}, 149, 0, 0},
        {"a rise across one title", 4800, 5300, {kStart, kBar, kChange, kBar, kEnd}, {"brave title 4 -> 5"}, 149, 1, 0},
        {"a rise across two titles", 4900, 6100, {kStart, kBar, kChange, kBar, kChange, kBar, kEnd},
         {"brave title 4 -> 5", "brave title 5 -> 6"}, 149, 2, 0},
        {"a fall across a title", 5100, 4900, {kStart, kBar, kChange, kBar, kEnd}, {"brave title 5 -> 4"}, 153, 0, 1},
        {"no change", 3000, 3000, {kStart, kEnd}, {}, 0, 0, 0},
        {"from 0", 0, 250, {kStart, kBar, kEnd}, {}, 149, 0, 0},
        {"within title 28 to its top", 28100, 28999, {kStart, kBar, kEnd}, {}, 149, 0, 0},
        {"into the top title", 28900, 29100, {kStart, kBar, kChange, kBar, kEnd}, {"brave title 28 -> 29"}, 149, 1, 0},
        {"at the top title up to 29,999", 29500, 29999, {kStart, kBar, kEnd}, {}, 149, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Brave scene;
        Open(scene, c.before, c.after);
        EXPECT_EQ(RunToEnd(scene), c.states);
        EXPECT_EQ(scene.nGetCurrentBrave(), c.after);
        EXPECT_EQ(scene.nGetCurrentTitle(), c.after / 1000 > 29 ? 29 : c.after / 1000);
        std::vector<std::string> titles;
        for (const std::string& line : m_Lines) {
            if (line.rfind("brave title ", 0) == 0) {
                titles.push_back(line);
            }
        }
        EXPECT_EQ(titles, c.titles);
        ASSERT_FALSE(m_Lines.empty());
        EXPECT_EQ(m_Lines.back(), "brave run end " + std::to_string(c.after) + " title " +
                                      std::to_string(scene.nGetCurrentTitle()));
        const std::vector<int32_t> sounds = Sounds();
        EXPECT_EQ(nCount(sounds, Brave::kSeRiseRun), c.runSound == Brave::kSeRiseRun ? 1 : 0);
        EXPECT_EQ(nCount(sounds, Brave::kSeFallRun), c.runSound == Brave::kSeFallRun ? 1 : 0);
        EXPECT_EQ(nCount(sounds, Brave::kSeRise), c.riseSounds);
        EXPECT_EQ(nCount(sounds, Brave::kSeFall), c.fallSounds);
        scene.Close();
    }
}

TEST_F(OnlineChangeBraveTest, TheGaugeRowsAndTextsFollowTheRun)
{
    Brave scene;
    Open(scene, 4800, 5300);
    // In title 4's range: 4,000 .. 5,000; the gauge at 4,800.
    EXPECT_EQ(scene.pcGetSprite(Brave::SPR_GAUGE)->rcGetArea().width, 313);
    ASSERT_NE(scene.pcGetText(Brave::TEXT_LOWER), nullptr);
    RunToEnd(scene);
    // Title 5 at the end: the gauge over 5,000 .. 6,000 at 5,300, the next title 700 away.
    EXPECT_EQ(scene.pcGetSprite(Brave::SPR_GAUGE)->rcGetArea().width, 117);
    EXPECT_EQ(scene.pcGetSprite(Brave::SPR_GAUGE)->rcGetSrcRegion().width, 117);
    EXPECT_FALSE(scene.pcGetSprite(Brave::SPR_BANNER)->isVisible());
    EXPECT_FALSE(scene.pcGetSprite(Brave::SPR_LIGHT)->isVisible());
    scene.Close();
}

// The title change's moments: the rise's sound and effect at 1,000 ms, the fall's sound at 1,200 ms,
// each once however the frames fall; the banner in and the flash over it at their key frames.
TEST_F(OnlineChangeBraveTest, EachTimedEventOfTheTitleChangeFiresOnce)
{
    struct SCase {
        const char* name;
        int32_t before, after, step;
    } const cases[] = {
        {"rising, 33 ms frames", 4990, 5010, 33},
        {"rising, 250 ms frames", 4990, 5010, 250},
        {"falling, 33 ms frames", 5010, 4990, 33},
        {"falling, 700 ms frames", 5010, 4990, 700},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Brave scene;
        Open(scene, c.before, c.after);
        int32_t guard = 0;
        while (scene.eGetState() != Brave::STATE_CHANGE && guard++ < 500) {
            screen_test::CSteppedClock::AdvanceMs(33);
            scene.Update(0.033f);
        }
        ASSERT_EQ(scene.eGetState(), Brave::STATE_CHANGE);
        bool bannerSeen = false;
        for (guard = 0; scene.eGetState() == Brave::STATE_CHANGE && guard < 500; ++guard) {
            screen_test::CSteppedClock::AdvanceMs(static_cast<uint32_t>(c.step));
            scene.Update(0.0f);
            bannerSeen = bannerSeen || (scene.pcGetSprite(Brave::SPR_BANNER)->isVisible() &&
                                        scene.pcGetSprite(Brave::SPR_BANNER)->byGetAlpha() == 255);
        }
        const bool rising = c.after > c.before;
        const std::vector<int32_t> sounds = Sounds();
        EXPECT_EQ(nCount(sounds, Brave::kSeRise), rising ? 1 : 0);
        EXPECT_EQ(nCount(sounds, Brave::kSeFall), rising ? 0 : 1);
        EXPECT_TRUE(bannerSeen || c.step > 100);
        // Back in the bar run with every element at its end value.
        EXPECT_EQ(scene.eGetState(), Brave::STATE_BAR);
        EXPECT_EQ(scene.pcGetSprite(Brave::SPR_TITLE)->byGetAlpha(), 255);
        EXPECT_EQ(scene.pcGetSprite(Brave::SPR_GAUGE)->byGetAlpha(), 255);
        EXPECT_EQ(scene.pcGetSprite(Brave::SPR_BANNER)->byGetAlpha(), 0);
        scene.Close();
    }
}

// A is refused while the run goes on (the decide button not yet pushable stands for it only with a
// manager); the gains are told once, whether the title change or A asks first.
TEST_F(OnlineChangeBraveTest, TheGainsAreToldOnce)
{
    Brave scene;
    SOnlineChangeBraveInitParam p = Param(4990, 5010);
    for (int32_t w = SOnlineChangeBraveInitParam::NEW_SECRET_PLAN; w < SOnlineChangeBraveInitParam::WORD_NUM; ++w) {
        p.anWord[w] = 1;
    }
    scene.Initialize(nullptr, nullptr, &m_Heap);
    scene.SetInitParam(p);
    scene.Open();
    g_StandInJournal.Clear();
    m_nBefore = 4990;
    m_nAfter = 5010;
    RunToEnd(scene);
    EXPECT_TRUE(scene.isNarrated());
    EXPECT_EQ(nCount(Sounds(), Brave::kSeGain), 6);
    scene.NarrationGetHisakuAndParts();
    EXPECT_EQ(nCount(Sounds(), Brave::kSeGain), 6);
    EXPECT_EQ(scene.on_ru_up(nullptr), 0);
    scene.Close();
}

}  // namespace online_change_brave_test

// The pictures of an event scene on the gl backend, drawn through the display as the game shows them:
// two officers' portraits on the left and the right (the left one speaking), a portrait still fading
// in over the middle and the message window with the speaker's name plate; and the result window over
// the dimmed screen with its frame, title and lines, each built from its parts; and an event played
// with them. The pictures are kept as goldens at half size.
#include <gtest/gtest.h>

#include <string>

#include "event_screen_support.h"
#include "events/event_manager.h"
#include "events/event_person_still_manager.h"
#include "events/event_result_window.h"
#include "events/event_still_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "text/mes_transcript.h"
#include "text/mes_win.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/framework/callback_manager.h"
#include "ui/framework/system_manager.h"
#include "support/screen/screen_test_harness.h"
#include "support/text_golden.h"
#include "ui/widgets/sprite_kinds.h"

namespace event_scene_gl_test {

const std::string kGoldenFolder = std::string(QUOR_GOLDEN_DIR) + "/../../platform/gx2/gl/golden";

constexpr auto kLeftOfficer = static_cast<EPerson>(0);
constexpr auto kRightOfficer = static_cast<EPerson>(1);
// Still 141 shows officer 12 as made for face 5; with another face the still shows his current one.
constexpr int32_t kPortraitStill = 141;
constexpr int32_t kStillOfficer = 12;

class EventSceneGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        BeforeScreen();
        // The message window's groups; the result window's frame (group 106, part 1603) of the test's
        // own.
        StartScreenWithFaces({82, 79, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 269, 270},
                             {{106, 390, 1603, 1603, {}}});
        m_Faces = event_screen_support::SetFaces({{0, 1}, {1, 2}, {kStillOfficer, 3}});
    }
    void TearDown() override
    {
        event_screen_support::RestoreFaces(m_Faces);
        WidgetGlFixture::TearDown();
    }
    virtual void BeforeScreen() {}
    // Opens the result window with a title and three lines and lets the dimming behind it fade in over
    // its second; the frame presented then.
    plat::SGx2Frame OpenResultWindow(CEvResultWin& result)
    {
        SEvResultWinParam param;
        param.pAllocator = &m_Heap;
        result.Initialize(param);
        result.SetTitle("The Council");
        const char* lines[] = {"Guan Lin joins the force.", "Loyalty of the city rises by 10.", "The harvest is stored."};
        result.SetText(lines, 3);
        result.Open();
        for (int32_t i = 0; i < 70; ++i) {
            Frame();
        }
        return Frame();
    }

    std::vector<std::pair<int32_t, int32_t>> m_Faces;
};

TEST_F(EventSceneGl, TwoPortraitsAStillFadingInAndASpeech)
{
    CEventPersonStillManager persons;
    persons.Initialize();
    persons.SetSituation(2);
    persons.RegistPerson(STILL_POS_LEFT, kLeftOfficer);
    persons.RegistPerson(STILL_POS_RIGHT, kRightOfficer);
    persons.MovePerson(kLeftOfficer, STILL_POS_LEFT, 1);
    persons.MovePerson(kRightOfficer, STILL_POS_RIGHT, 0);
    // The listener darkened as SpeakPerson leaves him.
    persons.SpeakPerson(kLeftOfficer);
    persons.Update();
    plat::SteppedClockAdvance(OSMillisecondsToTicks(400));
    persons.Update();
    EXPECT_FALSE(persons.IsMoving());

    CEventStillManager stills;
    stills.Initialize();
    stills.RegistStill(0, kPortraitStill);
    stills.Update();
    // Half-way through its 800 ms: a quarter of full opacity.
    plat::SteppedClockAdvance(OSMillisecondsToTicks(400));
    stills.Update();
    ASSERT_NE(stills.pcGetSprite(0), nullptr);
    EXPECT_EQ(stills.pcGetSprite(0)->byGetAlpha(), 63);

    CMesWin window;
    window.Create(&m_Heap, 1);
    ASSERT_TRUE(window.isCreated());
    window.Open(CMesWin::kPriorityFront, nullptr);
    window.EventPersonMes(kLeftOfficer, "The river is high. We cross at first light.", 0, "Guan Lin");
    const plat::SGx2Frame frame = Frame();
    EXPECT_TRUE(persons.pcGetSprite(STILL_POS_LEFT)->isInManager());
    EXPECT_TRUE(window.pcGetNamePlate()->isVisible());
    EXPECT_TRUE(picture_golden::MatchesGolden(kGoldenFolder, "event_conversation_parts", HalfSize(frame)));
    window.Close();
    window.Destroy();
    stills.Release();
    persons.Release();
}

TEST_F(EventSceneGl, TheResultWindowWithItsTitleAndLines)
{
    CEvResultWin result;
    const plat::SGx2Frame frame = OpenResultWindow(result);
    ASSERT_NE(result.pcGetBackground(), nullptr);
    EXPECT_TRUE(result.pcGetFontSprite(0)->isVisible());
    EXPECT_TRUE(result.pcGetFontSprite(1)->isVisible());
    EXPECT_EQ(g_WindowSystem.pGetModalView(), &result);
    EXPECT_TRUE(picture_golden::MatchesGolden(kGoldenFolder, "event_result_window_parts", HalfSize(frame)));
    // The decide button closes it with the window's sound; the wait ends with a cancel.
    CInpEvent::s_bCancel = 0;
    result.on_rd_up(nullptr);
    EXPECT_EQ(CInpEvent::s_bCancel, 1);
    CInpEvent::s_bCancel = 0;
    result.Close();
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    EXPECT_EQ(result.pcGetFontSprite(0), nullptr);
    EXPECT_EQ(result.pcGetBackground(), nullptr);
}

// The result window in the player's set: its frame (group 106, part 1603, as the sample paints it) a
// framed window, not a plain box: a gold rim round it, the title on a plate of its own with a rule
// under it, the lines in a well; the title's gold and the lines' pale letters on dark ground.
class PlayersResultWindowGl : public EventSceneGl {
protected:
    void SetUp() override
    {
        widget_gl_fixture::WidgetGlFixture::SetUp();
        m_eLook = content_builder::EPartLook::PLAYER;
        StartScreenWithFaces({82}, {{106, 390, 1603, 1603, {}, content_builder::EIdCodedLayout::ROWS,
                                      content_builder::EPartLook::PLAYER}});
    }
};

TEST_F(PlayersResultWindowGl, TheResultWindowIsFramedWithATitlePlateOverItsLines)
{
    CEvResultWin result;
    const plat::SGx2Frame frame = OpenResultWindow(result);
    const CREGION& window = CEvResultWin::kRegion;
    const auto at = [&](int32_t x, int32_t y) {
        return picture_golden::pcPixel(frame, static_cast<uint32_t>(window.x + x), static_cast<uint32_t>(window.y + y));
    };
    const auto sum = [](const uint8_t* p) { return p[0] + p[1] + p[2]; };
    // A gold rim inside the outline, at the window's side and at its top.
    for (const auto& [x, y] : {std::pair{1, window.height / 2}, std::pair{window.width / 2, 1}}) {
        const uint8_t* rim = at(x, y);
        EXPECT_GT(rim[0], 150) << x << ", " << y;
        EXPECT_GT(rim[0], rim[2] + 60) << x << ", " << y;
    }
    // Behind the title (its area's left end, clear of its letters) a plate of its own, dark; the lines'
    // well below the rule, dark and of another colour; both differ from the window's fill beside them.
    const uint8_t* plate = at(CEvResultWin::kTitleRegion.x + 2, CEvResultWin::kTitleRegion.y + 2);
    const uint8_t* well = at(CEvResultWin::kTextRegion.x + 390, CEvResultWin::kTextRegion.y + 240);
    const uint8_t* fill = at(20, CEvResultWin::kTitleRegion.y + 2);
    EXPECT_LT(sum(plate), 330);
    EXPECT_LT(sum(well), 200);
    EXPECT_GT(std::abs(plate[0] - fill[0]) + std::abs(plate[1] - fill[1]) + std::abs(plate[2] - fill[2]), 40);
    EXPECT_NE(sum(well), sum(fill));
    EXPECT_TRUE(picture_golden::MatchesGolden(kGoldenFolder, "event_result_window_player", HalfSize(frame)));
    result.Close();
}

// Event 8 asked for by number: its picture commands set the scene (situation 2, officer 0 on the left
// and officer 1 on the right, the left one forward, still 141 into slot 0), officer 0 speaks to
// officer 1, the player is asked a yes/no question, and the result window shows the result block's
// lines.
const char kSceneSet[] = R"(
set ECF00000
bounds 600 70 300
key 0x00C0FFEE
include 0 1 2 3 4 5
trigger 5 chunk 0 event 8 chapter 0
  condition
    inspect eq var(24) num(8)
  end
  simple
  end
  result
    narration 0 Guan Lin joins the force.
    narration 0 The harvest is stored.
  end
end
chunk 0
  cmd 39 2
  cmd 40 0 1
  cmd 40 256 2
  cmd 41 0 257
  cmd 41 256 2
  cmd 45 0 141
  converse 0 0 1 The river is high. We cross at first light.
  narration 2 Shall the army cross now?
end
)";

// The event played on the gl backend with scripted presses: while its conversation line waits, the
// two officers its commands placed stand on the left and the right and the still fades in, in the
// event's own sprite screen; the question is answered and the result window closed by the player. The
// conversation and the result window are the played frames; the screen at the question and the lines
// shown are kept as a text golden.
class EventPlayGl : public modal_script_fixture::TModalScript<EventSceneGl> {
protected:
    void SetUp() override
    {
        EventSceneGl::SetUp();
        StartScript();
        mes_transcript::Clear();
        pGetMesWin()->Create(&m_Heap, 1);
        ASSERT_TRUE(pGetMesWin()->isCreated());
        ASSERT_TRUE(event_screen_support::InstallEventSet(m_Folders.Content(), kSceneSet));
    }
    void TearDown() override
    {
        Event()->Terminate();
        pGetMesWin()->Destroy();
        StopScript();
        TermCallbackManager();
        EventSceneGl::TearDown();
        g_SystemManager.Term();
    }
    // The system manager in use, as in the program, and the per-frame callbacks.
    void BeforeScreen() override
    {
        ASSERT_TRUE(g_SystemManager.bInit(nullptr));
        ASSERT_NE(InitCallbackManager(), nullptr);
    }
};

TEST_F(EventPlayGl, AnEventPlaysWithPortraitsAStillAQuestionAndTheResultWindow)
{
    plat::SGx2Frame conversation;
    plat::SGx2Frame result;
    std::string question;
    int32_t shownPortraits = 0;
    int32_t stillAlpha = -1;
    std::vector<std::pair<int32_t, Action>> actions = {
        // Some frames of 33 ms into the still's 800 ms fade: the pictures stand in the event's own
        // sprite screen, the still part-way in.
        {17, [&] {
             conversation = HalfSize(EventSceneGl::Frame());
             const CEventPersonStillManager* persons = Event()->pGetPersonStillManager();
             const CEventStillManager* stills = Event()->pGetStillManager();
             for (int32_t pos : {STILL_POS_LEFT, STILL_POS_RIGHT}) {
                 shownPortraits += persons->pcGetSprite(pos)->isActiveSpriteManager() &&
                                           persons->pcGetSprite(pos)->isVisible()
                                       ? 1
                                       : 0;
             }
             stillAlpha = stills->pcGetSprite(0)->isActiveSpriteManager() ? stills->pcGetSprite(0)->byGetAlpha() : -1;
         }},
    };
    for (int32_t frame = 18; frame < 110; ++frame) {
        actions.emplace_back(frame, [&] {
            const CView* modal = g_WindowSystem.pGetModalView();
            if (question.empty() && modal != nullptr && std::string(typeid(*modal).name()).find("CYNWindow") != std::string::npos) {
                question = screen_test::strDumpScreen(g_WindowSystem);
            }
            if (result.Pixels.empty() && dynamic_cast<const CEvResultWin*>(modal) != nullptr) {
                // The dimming behind the window fades in over its second.
                for (int32_t i = 0; i < 40; ++i) {
                    EventSceneGl::Frame();
                }
                result = HalfSize(EventSceneGl::Frame());
            }
        });
    }
    bool fired = false;
    Run("wait 20\npress A\nwait 10\npress A\nwait 10\npress A\nwait 5\n",
        [&] {
            fired = EventPullTrigger(CEventSituation(EVENT_TRIGGER_DIRECT, 8, 0, 0));
            return 0;
        },
        actions);
    EXPECT_TRUE(fired);
    ASSERT_FALSE(conversation.Pixels.empty());
    ASSERT_FALSE(result.Pixels.empty());
    EXPECT_FALSE(question.empty());
    EXPECT_EQ(shownPortraits, 2);
    EXPECT_GT(stillAlpha, 0);
    EXPECT_LT(stillAlpha, 255);
    EXPECT_TRUE(picture_golden::MatchesGolden(kGoldenFolder, "event_conversation", conversation));
    EXPECT_TRUE(picture_golden::MatchesGolden(kGoldenFolder, "event_result_window", result));
    const std::string transcript =
        "screen at the question:\n" + question + "messages:\n" + event_screen_support::strShownMessages();
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_GOLDEN_DIR) + "/event_scene_question.txt", transcript));
}

}  // namespace event_scene_gl_test

// An event asked for by number (trigger kind 5) pulled over the widget screen with the message window
// made from its parts, its pages advanced by scripted presses: while the script plays, the event's
// input window is the modal view and the message window opens under it; the screen's tree at that
// moment and the lines the window showed are kept as a text golden. Around the pull the screen comes
// back as it was: the focus, the modal view, the pointer cursor, the narration bar with its texts, the
// balloon (carried into the event's sprite screen and back) and the message window out of event mode.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "event_screen_support.h"
#include "events/event_manager.h"
#include "support/screen/screen_test_harness.h"
#include "support/text_golden.h"
#include "text/mes_transcript.h"
#include "text/mes_win.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/mouse_cursor_manager.h"

namespace {

// A set of every scenario with one event asked for by number: its result block's lines and its chunk's
// commands.
std::string strDirectEventSet(int32_t event, const std::string& result, const std::string& chunk) {
    const std::string number = std::to_string(event);
    return "\nset ECF00000\nbounds 600 70 300\nkey 0x00C0FFEE\ninclude 0 1 2 3 4 5\ntrigger 5 chunk 0 event " + number +
           " chapter 0\n  condition\n    inspect eq var(24) num(" + number + ")\n  end\n  simple\n  end\n  result\n" +
           result + "  end\nend\nchunk 0\n" + chunk + "end\n";
}

// Event 5: a speech and a monologue, and its result line.
const std::string kKind5Set = strDirectEventSet(5, "    narration 0 The council is remembered.\n",
                                                "  narration 0 The lords gather in the great hall.\n"
                                                "  soliloquy 0 Who will speak first?\n");

// Event 6: an officer speaks, the player is asked a yes/no question whose answer chooses the next
// line, and the result window closes the event.
const std::string kQuestionSet = strDirectEventSet(6,
                                                   "    narration 0 The river is crossed.\n"
                                                   "    narration 0 Morale rises.\n",
                                                   "  converse 0 12 30 The river is high tonight.\n"
                                                   "  narration 2 Shall the army cross now?\n"
                                                   "  if 1\n"
                                                   "    narration 0 The boats push off in the dark.\n"
                                                   "  end\n"
                                                   "  else 1023\n"
                                                   "    narration 0 The army waits for the dawn.\n"
                                                   "  end\n");

// Event 7: a question with two choices (the second taken) steers the next line.
const std::string kChoiceSet = strDirectEventSet(7, "",
                                                 "  menu Which road do we take? | The mountain pass | The river ford\n"
                                                 "  if 1\n"
                                                 "    narration 0 Up into the mountains.\n"
                                                 "  end\n"
                                                 "  else 1023\n"
                                                 "    narration 0 Down to the ford.\n"
                                                 "  end\n");

class EventPullScreenTest : public modal_script_fixture::ModalScriptFixture {
protected:
    void SetUp() override {
        ModalScriptFixture::SetUp();
        mes_transcript::Clear();
        pGetMesWin()->Create(&m_Heap, 1);
        ASSERT_TRUE(pGetMesWin()->isCreated());
        Install(kKind5Set);
    }
    void TearDown() override {
        Event()->Terminate();
        pGetMesWin()->Destroy();
        ModalScriptFixture::TearDown();
    }
    // Compiles the set into the content folder and rebuilds the event data from it.
    void Install(const std::string& set) { ASSERT_TRUE(event_screen_support::InstallEventSet(m_Folders.Content(), set)); }
    static std::string strMessages() { return event_screen_support::strShownMessages(); }
};

TEST_F(EventPullScreenTest, TheEventsInputWindowIsModalWhileItsMessagesShow) {
    std::string screen;
    bool fired = false;
    Run("wait 3\npress A\nwait 3\npress A\nwait 3\npress A\nwait 3\n",
        [&] {
            fired = EventPullTrigger(CEventSituation(EVENT_TRIGGER_DIRECT, 5, 0, 0));
            return 0;
        },
        {{2, [&] { screen = screen_test::strDumpScreen(g_WindowSystem); }}});
    EXPECT_TRUE(fired);
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    EXPECT_EQ(Event()->pGetSoleWindow(), nullptr);
    EXPECT_NE(screen.find("MODAL"), std::string::npos) << screen;

    std::string transcript = "screen while the first message shows:\n" + screen + "messages:\n";
    for (uint32_t i = 0; i < mes_transcript::uiGetCount(); ++i) {
        if (const SMesTranscriptEntry* entry = mes_transcript::pGetEntry(i); entry != nullptr) {
            transcript += "  kind " + std::to_string(entry->eKind) + " speaker " + std::to_string(entry->nSpeaker) +
                          ": " + entry->szText + "\n";
        }
    }
    transcript += "result window: " + std::to_string(CEvResultWin::uiGetLastCount()) + " line(s), first \"" +
                  CEvResultWin::pszGetLastLine(0) + "\"\n";
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_GOLDEN_DIR) + "/event_pull_kind5.txt", transcript));
}

// The question of an event asked over the screen: while the yes/no box waits the screen's tree is kept;
// yes (the decide button) chooses the crossing, and the result window, closed by the player, shows the
// result block's two lines under the event's title.
TEST_F(EventPullScreenTest, AQuestionOfAnEventAndItsResultWindow) {
    Install(kQuestionSet);
    std::string screen;
    std::string resultScreen;
    bool fired = false;
    // The screen at the question, and the first frame at which the result window is the modal view.
    std::vector<std::pair<int32_t, std::function<void()>>> actions = {
        {7, [&] { screen = screen_test::strDumpScreen(g_WindowSystem); }}};
    for (int32_t frame = 8; frame < 40; ++frame) {
        actions.emplace_back(frame, [&] {
            if (resultScreen.empty() && dynamic_cast<CEvResultWin*>(g_WindowSystem.pGetModalView()) != nullptr) {
                resultScreen = screen_test::strDumpScreen(g_WindowSystem);
            }
        });
    }
    Run("wait 3\npress A\nwait 6\npress A\nwait 3\npress A\nwait 3\npress A\nwait 3\n",
        [&] {
            fired = EventPullTrigger(CEventSituation(EVENT_TRIGGER_DIRECT, 6, 0, 0));
            return 0;
        },
        actions);
    EXPECT_TRUE(fired);
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    EXPECT_EQ(CEvResultWin::uiGetLastCount(), 2u);
    EXPECT_NE(resultScreen.find("CEvResultWin"), std::string::npos) << resultScreen;
    const std::string transcript = "screen at the question:\n" + screen + "messages:\n" + strMessages() +
                                   "screen while the result window waits:\n" + resultScreen +
                                   "result window: \"" + CEvResultWin::pszGetLastTitle() + "\", " +
                                   std::to_string(CEvResultWin::uiGetLastCount()) + " line(s)\n";
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_GOLDEN_DIR) + "/event_question.txt", transcript));
}

// A run without a player: the headless reader reads the event's lines on and closes its result window
// by itself, no press needed: the walk ends well within the frame budget, which a window left waiting
// for a press runs into.
TEST_F(EventPullScreenTest, TheHeadlessReaderReadsTheEventAndClosesItsResultWindow) {
    mes_win_reader::SetActive(true);
    CEvResultWin::ResetRecord();
    bool fired = false;
    bool resultShown = false;
    m_nBudget = 400;
    m_EveryFrame = [&] { resultShown = resultShown || dynamic_cast<CEvResultWin*>(g_WindowSystem.pGetModalView()) != nullptr; };
    Run("", [&] {
        fired = EventPullTrigger(CEventSituation(EVENT_TRIGGER_DIRECT, 5, 0, 0));
        return 0;
    });
    m_EveryFrame = nullptr;
    mes_win_reader::SetActive(false);
    EXPECT_TRUE(fired);
    EXPECT_TRUE(resultShown);
    EXPECT_EQ(CEvResultWin::uiGetShownCount(), 1u);
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
}

// START released while the first line waits: the skip question is asked over the event; yes ends the
// line's wait at once and the event with it (its monologue never shows), then the result window.
TEST_F(EventPullScreenTest, StartDuringALineAsksToSkipYesEndsTheEventNoLetsItGoOn) {
    bool fired = false;
    std::string screen;
    Run("wait 3\npress PLUS\nwait 3\npress A\nwait 3\npress A\nwait 3\n",
        [&] {
            fired = EventPullTrigger(CEventSituation(EVENT_TRIGGER_DIRECT, 5, 0, 0));
            return 0;
        },
        {{6, [&] { screen = screen_test::strDumpScreen(g_WindowSystem); }}});
    EXPECT_TRUE(fired);
    const std::string messages = strMessages();
    // The line, then the question answered yes; no monologue after it.
    ASSERT_EQ(mes_transcript::uiGetCount(), 2u) << messages;
    EXPECT_EQ(mes_transcript::pGetEntry(1)->eKind, MES_KIND_YES_NO) << messages;
    EXPECT_EQ(mes_transcript::pGetEntry(1)->nAnswer, 1) << messages;
    // While it asks, the question's own window and its yes/no box stand over the event.
    EXPECT_NE(screen.find("CYNWindow"), std::string::npos) << screen;
    EXPECT_EQ(CEvResultWin::uiGetLastCount(), 1u);
    EXPECT_FALSE(EventSceneManager()->isFlag(EV_SCENE_FLAG_INPUT_LOCK));

    // No (the cancel button) lets the event go on: the line is shown again and its monologue follows.
    mes_transcript::Clear();
    Run("wait 3\npress PLUS\nwait 3\npress B\nwait 3\npress A\nwait 3\npress A\nwait 3\npress A\nwait 3\n", [&] {
        fired = EventPullTrigger(CEventSituation(EVENT_TRIGGER_DIRECT, 5, 0, 0));
        return 0;
    });
    EXPECT_TRUE(fired);
    ASSERT_EQ(mes_transcript::uiGetCount(), 3u) << strMessages();
    EXPECT_EQ(mes_transcript::pGetEntry(1)->nAnswer, 0) << strMessages();
    EXPECT_EQ(mes_transcript::pGetEntry(2)->nSpeaker, 1350) << strMessages();
}

// A question with two choices: the second button chosen with the pad, the flow takes the second line.
TEST_F(EventPullScreenTest, AQuestionWithTwoChoicesTakesTheOneChosen) {
    Install(kChoiceSet);
    bool fired = false;
    std::string screen;
    Run("wait 3\npress DOWN\nwait 2\npress A\nwait 3\npress A\nwait 3\n",
        [&] {
            fired = EventPullTrigger(CEventSituation(EVENT_TRIGGER_DIRECT, 7, 0, 0));
            return 0;
        },
        {{2, [&] { screen = screen_test::strDumpScreen(g_WindowSystem); }}});
    EXPECT_TRUE(fired);
    // The two choice buttons stand shown in the message window while it asks.
    EXPECT_NE(screen.find("CQuorStrButton flags=0x208001"), std::string::npos) << screen;
    const std::string messages = strMessages();
    ASSERT_GE(mes_transcript::uiGetCount(), 2u) << messages;
    const SMesTranscriptEntry* last = mes_transcript::pGetEntry(mes_transcript::uiGetCount() - 1);
    // "Down to the ford." widened to full width begins with the wide D.
    EXPECT_EQ(std::string(last->szText).substr(0, 2), "\x82\x63") << messages;
}

// What the pull saves of the screen is put back after it; while the script plays the balloon stands
// in the event's sprite screen above the message window and the message window is in event mode.
TEST_F(EventPullScreenTest, TheScreenAroundAPullComesBackAsItWas) {
    CWindow previous;
    previous.Create(7, 0x100, CREGION(0, 0, 200, 100), nullptr, &m_Heap);
    g_WindowSystem.SetModalView(&previous);
    g_WindowSystem.SetFocusView(&previous, 0);
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    const bool barMade = !bar->isCreated() && bar->Create(&m_Heap);
    ASSERT_TRUE(bar->isCreated());
    bar->SetKeyGuide("guide");
    bar->SetOneNarration("narration");
    bar->bRemoveFromManager();
    ASSERT_TRUE(bar->bAddToManager(0x4321, 0));
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    const bool cursorMade = !cursor->isCreated() && cursor->Create(&m_Heap);
    const CNPOINT at(300, 200);
    const CREGION range(100, 100, 600, 400);
    cursor->InitializeMouseCursor(&at, &range);
    ASSERT_TRUE(CBalloonInfoManager::Create(&m_Heap));
    CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();

    int32_t eventMode = -1;
    uint32_t balloonPriority = 0;
    bool barShownInside = true;
    bool fired = false;
    Run("wait 3\npress A\nwait 3\npress A\nwait 3\npress A\nwait 3\n",
        [&] {
            fired = EventPullTrigger(CEventSituation(EVENT_TRIGGER_DIRECT, 5, 0, 0));
            return 0;
        },
        {{2, [&] {
              eventMode = pGetMesWin()->nGetFastForwardEnabled();
              balloonPriority = balloon->isActiveSpriteManager() ? balloon->uiGetPriority() : 0;
              barShownInside = bar->isInManager();
          }}});
    EXPECT_TRUE(fired);
    EXPECT_EQ(eventMode, 1);
    EXPECT_EQ(balloonPriority, 0x10001001u);
    EXPECT_FALSE(barShownInside);

    EXPECT_EQ(g_WindowSystem.pGetModalView(), &previous);
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), &previous);
    EXPECT_EQ(pGetMesWin()->nGetFastForwardEnabled(), 0);
    EXPECT_STREQ(bar->pszGetKeyGuide(), "guide");
    EXPECT_STREQ(bar->pszGetOneNarration(), "narration");
    EXPECT_TRUE(bar->isInManager());
    EXPECT_EQ(bar->GetPriority(), 0x4321u);
    EXPECT_TRUE(cursor->isShown());
    EXPECT_EQ(cursor->ptGetCursorPos().x, at.x);
    EXPECT_EQ(cursor->ptGetCursorPos().y, at.y);
    EXPECT_EQ(cursor->rgGetCursorRange(), range);
    // A balloon made before the pull stays, back at its place among the screen's sprites.
    EXPECT_EQ(CBalloonInfoManager::pGetBalloon(), balloon);
    EXPECT_TRUE(balloon->isActiveSpriteManager());
    EXPECT_EQ(balloon->uiGetPriority(), 0x10000000u);

    CBalloonInfoManager::Destroy();
    cursor->ReleaseMouseCursor();
    if (cursorMade) {
        cursor->Destroy();
    }
    bar->bRemoveFromManager();
    bar->SetKeyGuide(nullptr);
    bar->SetOneNarration(nullptr);
    if (barMade) {
        bar->Destroy();
    }
    g_WindowSystem.SetFocusView(nullptr, 0);
    g_WindowSystem.SetModalView(nullptr);
    previous.Destroy();
}

// A balloon the scene made for itself goes with the scene.
TEST_F(EventPullScreenTest, TheBalloonTheSceneMadeGoesWithIt) {
    ASSERT_FALSE(CBalloonInfoManager::isCreated());
    bool fired = false;
    Run("wait 3\npress A\nwait 3\npress A\nwait 3\npress A\nwait 3\n", [&] {
        fired = EventPullTrigger(CEventSituation(EVENT_TRIGGER_DIRECT, 5, 0, 0));
        return 0;
    });
    EXPECT_TRUE(fired);
    EXPECT_FALSE(CBalloonInfoManager::isCreated());
}

}  // namespace

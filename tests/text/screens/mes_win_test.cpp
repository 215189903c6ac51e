// The message window over the widget screen with scripted pad and touch input on the stepped clock:
// long texts paged three lines at a time, the message speeds and timed shows, the two-way choice and
// the yes/no question by pad and touch, a drag that does not advance, the narration bar put aside and
// back, the entry functions' journals and focus, and the headless reader answering without input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_builder/game_sound_content.h"
#include "content_builder/sample_content.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "platform/ax/ax_sink.h"
#include "platform/kernel/os_time.h"
#include "sound/res/sndres.h"
#include "sound/sound_manager.h"
#include "sound/sound_manager_object.h"
#include "support/test_heap.h"
#include "support/test_sound_manager.h"
#include "text/mes_transcript.h"
#include "text/mes_win.h"
#include "text/narration.h"
#include "text/one_narration_view_manager.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/widgets/link_button.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"
#include "ui/widgets/yn_window.h"

namespace {

// Four full lines of 42 half-width characters: a page holds three.
const std::string kFourLines = std::string(42, 'a') + std::string(42, 'b') + std::string(42, 'c') + std::string(42, 'd');

class MesWinTest : public modal_script_fixture::ModalScriptFixture {
protected:
    void SetUp() override
    {
        ModalScriptFixture::SetUp();
        mes_transcript::Clear();
        yes_no_script::Clear();
        ClearNarrationJournal();
        Window().Create(&m_Heap, 1);
        ASSERT_TRUE(Window().isCreated());
        pGetGame()->SetSpeedMessage(0);
        ClearDrawCalls();
    }
    void TearDown() override
    {
        Window().Destroy();
        mes_win_reader::SetActive(false);
        mes_win_reader::SetPlayerScripted(false);
        mes_win_watch::SetUnseenQuery(nullptr);
        pGetGame()->SetSpeedMessage(0);
        yes_no_script::Clear();
        EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
        ModalScriptFixture::TearDown();
    }

    static CMesWin& Window() { return *pGetMesWin(); }
};

TEST_F(MesWinTest, ALongTextIsPagedThreeLinesAtATimeAndEachPageWaitsForTheDecide)
{
    struct SCase {
        const char* pszWhat;
        std::string strText;
        const char* pszScript;
        size_t uiSecondPage;  // where the second page begins (0: one page)
    };
    const SCase cases[] = {
        {"one page: only the tail's wait", std::string(30, 'x'), "wait 2\npress A\nwait 2\n", 0},
        {"four lines: three, then the fourth alone", kFourLines, "wait 2\npress A\nwait 4\npress A\nwait 2\n", 126},
        {"the cancel button advances too", kFourLines, "wait 2\npress B\nwait 4\npress B\nwait 2\n", 126},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        const char* pages[2] = {};
        Run(c.pszScript, [&] {
            Narration(c.strText.c_str(), nullptr, 1, 0);
            return 0;
        }, {{1, [&] { pages[0] = Window().pszGetPage(); }}, {6, [&] { pages[1] = Window().pszGetPage(); }}});
        ASSERT_NE(pages[0], nullptr);
        EXPECT_EQ(std::string(pages[0]), c.strText);
        if (c.uiSecondPage != 0) {
            ASSERT_NE(pages[1], nullptr);
            EXPECT_EQ(std::string(pages[1]), c.strText.substr(c.uiSecondPage));
        }
        EXPECT_LT(m_nFrames, kBudget);
        EXPECT_FALSE(Window().IsOpen());
    }
    // Each decide was heard with the decide sound.
    EXPECT_EQ(Sounds(), std::vector<int32_t>(5, CMesWin::kDecideSe));
}

TEST_F(MesWinTest, TheMessageSpeedAdvancesByItselfAfterItsWait)
{
    // The frames of the modal wait step the clock by two frame times each.
    struct SCase {
        int32_t nSpeed;
        uint32_t uiMinMs;
        uint32_t uiMaxMs;
    };
    const SCase cases[] = {{5, 0, 250}, {4, 200, 400}, {3, 1000, 1250}, {2, 3000, 3250}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nSpeed);
        pGetGame()->SetSpeedMessage(c.nSpeed);
        ASSERT_EQ(pGetGame()->nGetSpeedMessagel(), c.nSpeed);
        const uint32_t start = uiOSGetTimeMs32();
        Run("wait 400\n", [&] {
            Narration("speed", nullptr, 1, 0);
            return 0;
        });
        const uint32_t elapsed = uiOSGetTimeMs32() - start;
        EXPECT_GE(elapsed, c.uiMinMs);
        EXPECT_LE(elapsed, c.uiMaxMs);
    }
    // Speed 0 never advances by itself: only the decide on the 101st frame ends the wait.
    pGetGame()->SetSpeedMessage(0);
    Run("wait 100\npress A\nwait 2\n", [&] {
        Narration("never", nullptr, 1, 0);
        return 0;
    });
    EXPECT_GE(m_nFrames, 101);
}

// With fast-forward on, the message speed's advance waits while an officer's voice is still
// speaking and comes at the first check after the voice ends; without fast-forward it does not wait.
TEST_F(MesWinTest, WithFastForwardTheAdvanceWaitsForTheVoiceToEnd)
{
    constexpr int32_t kVoice = 3164;
    constexpr int32_t kVoiceSlot = 7;
    // The voice slots' stream sets are made on a heap of their own, as the shell's; the manager and
    // the hooks go however the test ends.
    static CTestHeap s_voices(1u << 20);
    g_SoundHooks.pfnGetVoiceStreamHeap = [] { return static_cast<ovra::IMemoryAllocator*>(s_voices.pGet()); };
    struct SSoundScope {
        ~SSoundScope()
        {
            DiscardSNDMGR();
            g_SoundHooks = kDefaultSoundHooks;
        }
    } scope;
    std::string error;
    ASSERT_TRUE(content_builder::bWriteContentFiles(
        m_Folders.Content().string(),
        {{VoiceDataTable()[kVoice - kBankSeCount].path, content_builder::BuildVoiceFile(kVoice)}}, error))
        << error;
    ASSERT_NE(pStartTestSoundManager(true), nullptr);
    pGetGame()->SetSpeedMessage(5);
    for (const int32_t fast : {1, 0}) {
        SCOPED_TRACE(fast);
        Window().SetFastForwardEnabled(fast);
        ASSERT_TRUE(sndmgrReadPlaySE(kVoiceSlot, static_cast<eSE_ID>(kVoice), false, 0, 0));
        ASSERT_TRUE(sndmgrIsPlaying2DVoice());
        // Each frame renders its audio and lets the sound manager see the voice end.
        uint32_t silentAt = 0;
        m_EveryFrame = [&] {
            plat::AxRenderFrames(11);
            UpdateSNDMGR();
            if (silentAt == 0 && !sndmgrIsPlaying2DVoice()) {
                silentAt = uiOSGetTimeMs32();
            }
        };
        const uint32_t start = uiOSGetTimeMs32();
        Run("wait 200\n", [&] {
            Narration("spoken", nullptr, 1, 0);
            return 0;
        });
        m_EveryFrame = nullptr;
        const uint32_t advancedAt = uiOSGetTimeMs32();
        if (fast != 0) {
            ASSERT_NE(silentAt, 0u) << "the voice never ended";
            EXPECT_GE(advancedAt, silentAt);
            EXPECT_LE(advancedAt - silentAt, 100u);
            // Longer than speed 5's wait of none and the first check 100 ms in.
            EXPECT_GT(silentAt - start, 100u) << "a voice too short to tell";
        } else {
            // Speed 5's first check, the voice still speaking.
            EXPECT_LE(advancedAt - start, 100u + 33u);
            EXPECT_TRUE(sndmgrIsPlaying2DVoice());
            sndmgrStopAllVoiceSE(0);
        }
    }
    Window().SetFastForwardEnabled(0);
}

// A still of type 1 shows the secret plan's picture, drawn by the installed painter into the still
// sprite's surface over the plan's 240 x 324 before the frame; without a painter the frame alone.
TEST_F(MesWinTest, ASecretPlanStillShowsThePlansPicture)
{
    struct SPainted {
        int32_t nCalls = 0;
        CQuorSurface* pSurface = nullptr;
        CREGION region;
        int32_t nPlan = -1;
        uint32_t uiDrawsBefore = 0;
    };
    static SPainted s_Painted;
    s_Painted = SPainted{};
    mes_win_still::SetHisakuPicture([](CQuorSurface* surface, const CREGION& region, EHisaku plan) {
        ++s_Painted.nCalls;
        s_Painted.pSurface = surface;
        s_Painted.region = region;
        s_Painted.nPlan = plan;
        s_Painted.uiDrawsBefore = uiGetDrawCallCount();
    });
    ClearDrawCalls();
    Window().Open(CMesWin::kPriorityFront, nullptr);
    Window().StillMes(CMesWin::STL_HISAKU, 23, "plan", 0, 0, 0);
    Window().Close();
    mes_win_still::SetHisakuPicture(nullptr);
    ASSERT_EQ(s_Painted.nCalls, 1);
    ASSERT_NE(Window().pcGetStillSprite(), nullptr);
    EXPECT_EQ(s_Painted.pSurface, Window().pcGetStillSprite()->pGetOwnSurface());
    EXPECT_EQ(s_Painted.region, CREGION(0, 0, 240, 324));
    EXPECT_EQ(s_Painted.nPlan, 23);
    // The frame comes after the picture: its parts are drawn into the surface later.
    bool framedAfter = false;
    for (uint32_t i = s_Painted.uiDrawsBefore; i < uiGetDrawCallCount(); ++i) {
        framedAfter = framedAfter || pGetDrawCall(i)->pTarget == s_Painted.pSurface;
    }
    EXPECT_TRUE(framedAfter);
}

TEST_F(MesWinTest, ATimedShowStaysItsTimeWithoutInputAndAZeroTimeShowsOneFrame)
{
    const uint32_t start = uiOSGetTimeMs32();
    const uint32_t frames = uiGetRenderSceneCount();
    Window().Open(CMesWin::kPriorityFront, nullptr);
    Window().Narration("timed", nullptr, 0, 150, 1);
    EXPECT_GE(uiOSGetTimeMs32() - start, 150u);
    EXPECT_FALSE(Window().pcGetAnimeSprite()->isVisible());
    EXPECT_EQ(g_WindowSystem.GetTimer(&Window(), CMesWin::kTimerAnime), nullptr);

    // Wait 0 and time 0: one frame of the pump; none with no-render set.
    const uint32_t before = uiGetRenderSceneCount();
    Window().Narration("a frame", nullptr, 0, 0, 1);
    EXPECT_EQ(uiGetRenderSceneCount() - before, 1u);
    Window().SetNoRender(1);
    const uint32_t quiet = uiGetRenderSceneCount();
    Window().Narration("no frame", nullptr, 0, 0, 1);
    EXPECT_EQ(uiGetRenderSceneCount(), quiet);
    Window().SetNoRender(0);
    Window().Close();
    EXPECT_GT(uiGetRenderSceneCount(), frames);
    EXPECT_EQ(m_nFrames, 0);
}

TEST_F(MesWinTest, TheTwoWayChoiceAnswersOnlyByItsButtons)
{
    struct SCase {
        const char* pszWhat;
        const char* pszScript;
        int32_t nAnswer;
    };
    const SCase cases[] = {
        {"the decide on the first", "wait 2\npress A\nwait 2\n", 0},
        {"down to the second", "wait 2\npress DOWN\nwait 2\npress A\nwait 2\n", 1},
        {"the cancel does nothing", "wait 2\npress B\nwait 2\npress DOWN\nwait 2\npress A\nwait 2\n", 1},
        {"a tap on the window outside the buttons does nothing", "wait 2\ntouch 200 500\nwait 2\npress A\nwait 2\n", 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        Window().Open(CMesWin::kPriorityFront, nullptr);
        const int32_t answer =
            Run(c.pszScript, [&] { return Window().nSelectNarration("Which way?", "North", "South", nullptr); });
        EXPECT_EQ(answer, c.nAnswer);
        EXPECT_EQ(Window().isSelectMode(), 0);
        EXPECT_STREQ(Window().pcGetChoiceButton(1)->pszGetString(), "South");
        Window().Close();
    }
}

TEST_F(MesWinTest, YesNoQuestionsAreAnsweredOnTheBoxByPad)
{
    struct SCase {
        const char* pszWhat;
        const char* pszScript;
        bool bAnswer;
    };
    const SCase cases[] = {
        {"the decide on yes", "wait 2\npress A\nwait 4\n", true},
        {"the cancel", "wait 2\npress B\nwait 4\n", false},
        {"right to no", "wait 2\npress RIGHT\nwait 2\npress A\nwait 4\n", false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        ResetYNWinPos();
        EXPECT_EQ(Run(c.pszScript, [&] { return bYesNoNarration("Attack?", nullptr); }), c.bAnswer);
    }
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 3u);
    EXPECT_STREQ(yes_no_script::pGetQuestion(2)->szText, "Attack?");
    const SMesTranscriptEntry* last = mes_transcript::pGetEntry(mes_transcript::uiGetCount() - 1);
    EXPECT_EQ(last->eKind, MES_KIND_YES_NO);
    EXPECT_EQ(last->nAnswer, 0);
}

TEST_F(MesWinTest, TheOfficersQuestionsByNumberAndMessageAnswerByPadBesideHisPortrait)
{
    constexpr EPerson kOfficer = static_cast<EPerson>(3);
    constexpr EPerson kAddressee = static_cast<EPerson>(4);
    struct SCase {
        const char* pszWhat;
        const char* pszScript;
        int32_t (*pfnAsk)();
        int32_t nAnswer;
    };
    const SCase cases[] = {
        {"yes/no by number: right to no", "wait 2\npress RIGHT\nwait 2\npress A\nwait 4\n",
         [] { return int32_t{bYesNoPersonMes(kOfficer, "Go?")}; }, 0},
        {"yes/no by message: the decide on yes", "wait 2\npress A\nwait 4\n",
         [] { return int32_t{bYesNoPersonMes(kOfficer, 7000u, kAddressee)}; }, 1},
        {"choice by messages: down to the second", "wait 2\npress DOWN\nwait 2\npress A\nwait 2\n",
         [] {
             Window().Open(CMesWin::kPriorityFront, nullptr);
             const int32_t answer = Window().nSelectPersonMes(kOfficer, 7000u, 7001u, 7002u, kAddressee);
             Window().Close();
             return answer;
         },
         1},
    };
    CPersonElement* people = g_GameData.cGetPersonElement();
    people->Bind();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        ResetYNWinPos();
        EXPECT_EQ(Run(c.pszScript, c.pfnAsk), c.nAnswer);
        EXPECT_EQ(Window().eGetShownPerson(), kOfficer);
        EXPECT_LT(m_nFrames, kBudget);
        EXPECT_FALSE(Window().IsOpen());
        EXPECT_EQ(mes_transcript::pGetEntry(mes_transcript::uiGetCount() - 1)->nSpeaker, 3);
    }
    // An officer whose handle has no record (no game loaded) asks without portrait or name plate.
    constexpr EPerson kUnloaded = static_cast<EPerson>(5);
    people->pcGetPerson(kUnloaded)->Initialize(SPersonInit{nullptr});
    ResetYNWinPos();
    EXPECT_TRUE(Run("wait 2\npress A\nwait 4\n", [] { return int32_t{bYesNoPersonMes(kUnloaded, "Who?")}; }));
    EXPECT_NE(Window().eGetShownPerson(), kUnloaded);
    EXPECT_EQ(mes_transcript::pGetEntry(mes_transcript::uiGetCount() - 1)->nSpeaker, 5);
    people->Bind();
}

TEST_F(MesWinTest, ATouchThatMovesAwayDoesNotAdvanceButATapDoes)
{
    // The panel's gestures as the window system hands them to the focus view (the window).
    auto touch = [](int32_t x, int32_t y) {
        EVENT_DATA event{};
        event.touch.x = x;
        event.touch.y = y;
        return event;
    };
    auto drag = [&](int32_t dx) {
        EVENT_DATA start = touch(500, 560);
        Window().on_drag_start(&start);
        EVENT_DATA moved = touch(500 + dx, 560);
        Window().on_drag(&moved);
        Window().on_drag_end(&moved);
    };
    // 40 pixels away: a drag, which does not advance; 10 pixels: a tap at its end, which does.
    Run("wait 20\n", [&] {
        Narration("drag", nullptr, 1, 0);
        return 0;
    }, {{2, [&] { drag(40); }}, {4, [&] { drag(10); }}});
    EXPECT_EQ(m_nFrames, 4);
    // A tap advances at once.
    Run("wait 20\n", [&] {
        Narration("tap", nullptr, 1, 0);
        return 0;
    }, {{3, [&] {
        EVENT_DATA event = touch(500, 560);
        Window().on_tap(&event);
    }}});
    EXPECT_EQ(m_nFrames, 3);
}

TEST_F(MesWinTest, TheNarrationBarLeavesTheScreenWhileTheWindowIsOpenAndComesBack)
{
    COneNarrationViewManager& bar = *pGetOneNarrationViewManager();
    ASSERT_TRUE(bar.Create(&m_Heap));
    bar.SetOneNarration("bar");
    ASSERT_TRUE(bar.isInManager());
    bool shownWhileOpen = true;
    Run("wait 2\npress A\nwait 2\n", [&] {
        Narration("over the bar", nullptr, 1, 0);
        return 0;
    }, {{1, [&] { shownWhileOpen = bar.isInManager(); }}});
    EXPECT_FALSE(shownWhileOpen);
    EXPECT_TRUE(bar.isInManager());
    EXPECT_EQ(bar.GetPriority(), COneNarrationViewManager::kDefaultPriority);
    EXPECT_GE(bar.pcGetView()->nGetVisibleDelay(), COneNarrationView::kVisibleDelay - 1);

    // With keep bar set the window leaves it alone.
    Window().SetKeepBar(1);
    Run("wait 2\npress A\nwait 2\n", [&] {
        Narration("beside the bar", nullptr, 1, 0);
        return 0;
    }, {{1, [&] { shownWhileOpen = bar.isInManager(); }}});
    EXPECT_TRUE(shownWhileOpen);
    Window().SetKeepBar(0);
    bar.Destroy();
}

TEST_F(MesWinTest, TheEntryFunctionsGiveTheFocusBackAndRestoreTheModalView)
{
    CView* focus = Window().pcGetChoiceButton(0);
    g_WindowSystem.SetFocusView(nullptr, 1);
    Run("wait 2\npress A\nwait 2\n", [&] {
        Narration("focus", nullptr, 1, 0);
        return 0;
    });
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), nullptr);
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    EXPECT_FALSE(Window().IsOpen());
    ASSERT_EQ(uiGetNarrationCount(), 1u);
    EXPECT_STREQ(pGetNarrationCall(0)->szText, "focus");
    // Opened by hand, the priority goes to every part, the choice buttons one in front.
    Window().Open(0x10002000, nullptr);
    EXPECT_EQ(Window().pcGetTextSprite()->uiGetPriority(), 0x10002000u);
    EXPECT_EQ(Window().pcGetBustupSprite()->uiGetPriority(), 0x10002000u);
    EXPECT_EQ(focus->uiGetPriority(), 0x10002001u);
    Window().Close();
    Window().ChangePriority(CMesWin::kPriorityFront);
}

TEST_F(MesWinTest, TheHeadlessReaderReadsOnAndAnswersFromTheScript)
{
    mes_win_reader::SetActive(true);
    yes_no_script::PushAnswer(false);
    yes_no_script::SetUnscriptedAnswer(true);
    bool first = true;
    bool second = false;
    int32_t choice = -1;
    Run("wait 400\n", [&] {
        Narration(kFourLines.c_str(), nullptr, 1, 0);
        first = bYesNoNarration("scripted no", nullptr);
        second = bYesNoNarration("unscripted yes", nullptr);
        Window().Open(CMesWin::kPriorityFront, nullptr);
        choice = Window().nSelectNarration("choose", "one", "two", nullptr);
        Window().Close();
        return 0;
    });
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(choice, 0);
    EXPECT_EQ(mes_transcript::uiGetCount(), 4u);
    // One frame a wait: two pages, two boxes, one choice.
    EXPECT_LE(m_nFrames, 5);
}

// With nobody watching (the shell's question says so) and the reader on, the narrations (a wait over
// two pages, one frame, a timed show) and a two-way choice pump no frame and take no time, yet the
// transcript, the journals, the decide sounds, the answer, the modal view and the open flag come out
// as when watched; watched, or with a player's input script counting the frames, they pump theirs.
TEST_F(MesWinTest, WithNobodyWatchingTheNarrationsPumpNoFramesAndKeepTheirRecords)
{
    static bool s_bUnseen = false;
    mes_win_watch::SetUnseenQuery([] { return s_bUnseen; });
    mes_win_reader::SetActive(true);
    struct SCase {
        const char* pszWhat;
        bool bUnseen;
        bool bScripted;
        bool bFrames;
    };
    const SCase cases[] = {
        {"nobody watches", true, false, false},
        {"watched", false, false, true},
        {"nobody watches, a player's script plays", true, true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        s_bUnseen = c.bUnseen;
        mes_win_reader::SetPlayerScripted(c.bScripted);
        EXPECT_EQ(mes_win_watch::isUnseen(), c.bUnseen && !c.bScripted);
        mes_transcript::Clear();
        ClearNarrationJournal();
        Window().ResetRecord();
        const size_t soundsBefore = Sounds().size();
        const uint32_t pumpedBefore = uiGetRenderSceneCount();
        const uint32_t start = uiOSGetTimeMs32();
        int32_t choice = -1;
        Run("wait 400\n", [&] {
            Narration(kFourLines.c_str(), nullptr, 1, 0);
            Narration("a frame", nullptr, 0, 0);
            Narration("timed", nullptr, 0, 150);
            Window().Open(CMesWin::kPriorityFront, nullptr);
            choice = Window().nSelectNarration("choose", "one", "two", nullptr);
            Window().Close();
            return 0;
        });
        const uint32_t elapsed = uiOSGetTimeMs32() - start;
        const uint32_t frames = static_cast<uint32_t>(m_nFrames) + (uiGetRenderSceneCount() - pumpedBefore);
        if (c.bFrames) {
            // The three waits, the one frame, the opening and closing of four messages and the timed
            // show's frames.
            EXPECT_GE(frames, 3u + 1u + 8u);
            EXPECT_GE(elapsed, 150u);
        } else {
            EXPECT_EQ(frames, 0u);
            EXPECT_LT(elapsed, 150u);
        }
        EXPECT_EQ(choice, 0);
        EXPECT_EQ(mes_transcript::uiGetCount(), 4u);
        ASSERT_EQ(uiGetNarrationCount(), 3u);
        EXPECT_EQ(std::string(pGetNarrationCall(0)->szText), kFourLines);
        EXPECT_STREQ(pGetNarrationCall(2)->szText, "timed");
        EXPECT_EQ(pGetNarrationCall(2)->uiOption, 150u);
        EXPECT_EQ(Window().uiGetShownCount(), 4u);
        ASSERT_NE(Window().pGetLastShown(), nullptr);
        EXPECT_STREQ(Window().pGetLastShown()->szText, "choose");
        EXPECT_EQ(Window().uiGetOpenCount(), 1u);
        EXPECT_EQ(Window().uiGetCloseCount(), 1u);
        // The decide of each of the two pages; the choice's button takes none.
        const std::vector<int32_t> sounds = Sounds();
        EXPECT_EQ(std::vector<int32_t>(sounds.begin() + static_cast<std::ptrdiff_t>(soundsBefore), sounds.end()),
                  std::vector<int32_t>(2, CMesWin::kDecideSe));
        EXPECT_FALSE(Window().IsOpen());
        EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
        EXPECT_EQ(g_WindowSystem.GetTimer(&Window(), CMesWin::kTimerAnime), nullptr);
    }
}


// Every shown flag under the window, in a fixed order: the window's and its base sprite's, then for
// each child view its own, its base sprite's and, for a button, its overlay's (and whether the
// overlay's surface is made) and its highlights'.
std::vector<CQuorSprite*> SpritesUnder(CView& view)
{
    std::vector<CQuorSprite*> sprites{view.pcGetBaseSprite()};
    if (auto* button = dynamic_cast<CQuorButton*>(&view); button != nullptr) {
        sprites.push_back(button->pcGetOverSprite());
        for (int32_t kind = 0; kind < BTN_FOCUS_COUNT; ++kind) {
            sprites.push_back(const_cast<CImageSprite*>(button->pcPeekFocusSprite(static_cast<E_BTN_FOCUS>(kind))));
        }
    }
    return sprites;
}

std::vector<int32_t> ShownFlags(CMesWin& window)
{
    std::vector<int32_t> flags;
    auto add = [&](CView& view) {
        flags.push_back(view.isVisible() ? 1 : 0);
        for (CQuorSprite* sprite : SpritesUnder(view)) {
            flags.push_back(sprite == nullptr ? -1 : sprite->isVisible() ? 1 : 0);
            if (auto* image = dynamic_cast<CImageSprite*>(sprite); image != nullptr) {
                flags.push_back(image->pcGetOwnSurfaceMade() != nullptr ? 1 : 0);
            }
        }
    };
    add(window);
    for (CView* child = window.pcGetFirstChild(); child != nullptr; child = child->pcGetNextView()) {
        add(*child);
    }
    return flags;
}

// Sets the shown flags from the bits of mask, one a view or sprite in ShownFlags' order, the flags
// alone (no surface made).
void SetShownFlags(CMesWin& window, uint64_t mask)
{
    uint32_t bit = 0;
    auto set = [&](CView& view) {
        view.SetViewFlag(CView::kFlagVisible, ((mask >> bit++) & 1) != 0);
        for (CQuorSprite* sprite : SpritesUnder(view)) {
            if (sprite != nullptr) {
                sprite->CQuorSprite::SetVisible(static_cast<int32_t>((mask >> bit++) & 1));
            }
        }
    };
    set(window);
    for (CView* child = window.pcGetFirstChild(); child != nullptr; child = child->pcGetNextView()) {
        set(*child);
    }
}

// Shown or hidden, the window leaves every flag under it as the view's own showing does followed by
// hiding its three buttons, from many mixed starting flags (buttons hidden whole, and hidden with a
// sprite of theirs still shown); a button of somebody else's among its children is shown with it.
TEST_F(MesWinTest, ShowingTheWindowLeavesItsPartsAsShowingEveryChildThenHidingItsButtons)
{
    CQuorStrButton* other = pNewWidgetObject<CQuorStrButton>(&m_Heap);
    ASSERT_NE(other, nullptr);
    other->Create(Window().uiGetId() + 9, Window().uiGetPriority() + 1, CREGION(10, 10, 80, 30), &Window(), &m_Heap);
    Window().AddView(other);
    CView* const buttons[] = {Window().pcGetChoiceButton(0), Window().pcGetChoiceButton(1), Window().pcGetFastButton()};
    uint64_t seed = 0x9e3779b97f4a7c15u;
    for (int32_t round = 0; round < 200; ++round) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        const uint64_t mask = seed >> 8;
        for (int32_t visible : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", shown " << visible);
            SetShownFlags(Window(), mask);
            Window().SetVisible(visible);
            const std::vector<int32_t> fast = ShownFlags(Window());
            SetShownFlags(Window(), mask);
            Window().CView::SetVisible(visible);
            for (CView* button : buttons) {
                button->SetVisible(0);
            }
            ASSERT_EQ(fast, ShownFlags(Window()));
            EXPECT_EQ(other->isVisible(), visible != 0);
        }
    }
    Window().DelView(other);
    other->Destroy();
    DeleteWidgetObject(other, &m_Heap);
}

}  // namespace

// Trigger pulls over event sets the event builder compiles into a content folder: the gates of a
// record (done flag, chapter state 2, trigger flag bit 1 after a fired record, repeatable records),
// a chunk that cannot be read or is malformed (not fired, fires later), a game that is ending or ends
// during an event, the result lines and the result window's title, the music and volumes around a
// pull, and the wait for moving pictures at the end of an event, which pumps frames until its cap.
#include "events/event_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "event_script_fixture.h"
#include "core/system/safe_memory_allocator.h"
#include "gamedata/scrambler.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/zero_nin_mode.h"
#include "sound/sound_manager.h"
#include "support/test_sound_manager.h"
#include "text/mes_transcript.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"

namespace {

using event_test::kSetHead;

// A trigger of kind 3 for event e with a condition counting its evaluations in variable 50 and a
// chunk that counts its plays in variable 51.
std::string Trigger(int kind, const std::string& event, int chunk, const std::string& flags, int chapter = 0) {
    return "trigger " + std::to_string(kind) + " chunk " + std::to_string(chunk) + " event " + event + " chapter " +
           std::to_string(chapter) + (flags.empty() ? "" : " flags " + flags) +
           "\ncondition\nsubstitute 50 add var(50) num(1)\nend\nsimple\nend\nresult\nend\nend\n";
}

const char kCountingChunk[] = "chunk 0\nsubstitute 51 add var(51) num(1)\nend\n";

class EventPull : public event_test::EventScriptTest {
protected:
    void SetUp() override {
        EventScriptTest::SetUp();
        SetZeroNinMode(false);
        EventSceneManager()->ClearAllFlags();
        CEvResultWin::ResetRecord();
        event_fired_journal::Clear();
    }
    void TearDown() override {
        pGetGame()->ClearGameEndState();
        Event()->Terminate();
        EventScriptTest::TearDown();
    }

    // Compiles the set and rebuilds the event data from it.
    void Load(const std::string& body) {
        Compile(std::string(kSetHead) + body);
        Event()->Initialize(static_cast<EPerson>(0), 1);
        SetVar(50, 0);
        SetVar(51, 0);
    }
    static bool Pull(EEventTriggerKind kind) { return EventPullTrigger(CEventSituation(kind)); }
};

TEST_F(EventPull, GatesDecideWhichRecordsFire) {
    Load(Trigger(3, "1", 0, "") + Trigger(3, "2", 0, "first") + Trigger(3, "3", 0, "repeat") + Trigger(3, "none", 0, "") +
         kCountingChunk);
    // Event 1 fires and is done; event 2 is barred after it; the repeatable 3 and the unnumbered
    // record fire on every pull.
    EXPECT_TRUE(Pull(EVENT_TRIGGER_SETTLEMENT));
    EXPECT_EQ(Var(51), 3);
    EXPECT_EQ(Var(50), 3);
    EXPECT_TRUE(Event()->bGetDoneFlag(1));
    EXPECT_FALSE(Event()->bGetDoneFlag(2));
    EXPECT_FALSE(Event()->bGetDoneFlag(3));
    ASSERT_EQ(event_fired_journal::uiGetCount(), 3u);
    EXPECT_EQ(event_fired_journal::pGet(0)->uiNumber, 1u);
    EXPECT_EQ(event_fired_journal::pGet(1)->uiNumber, 3u);
    EXPECT_EQ(event_fired_journal::pGet(2)->uiNumber, 0xFFFFFFu);
    EXPECT_EQ(event_fired_journal::pGet(2)->nKind, 3);
    EXPECT_EQ(event_fired_journal::pGet(2)->id, GetEventFileIdentify("ECF00000"));

    // The done event is skipped before its condition; event 2 now fires first and bars nothing.
    SetVar(50, 0);
    SetVar(51, 0);
    EXPECT_TRUE(Pull(EVENT_TRIGGER_SETTLEMENT));
    EXPECT_EQ(Var(50), 3);
    EXPECT_EQ(Var(51), 3);
    EXPECT_TRUE(Event()->bGetDoneFlag(2));

    // A pull of a kind without records fires nothing.
    EXPECT_FALSE(Pull(EVENT_TRIGGER_RANK));
}

TEST_F(EventPull, TheEventSceneIsMadeOnlyForADueRecord) {
    Load("trigger 3 chunk 0 event 1 chapter 0\ncondition\ninspect eq var(52) num(1)\nend\nsimple\nend\nresult\nend\nend\n" +
         std::string(kCountingChunk));
    g_StandInJournal.Clear();
    EXPECT_FALSE(Pull(EVENT_TRIGGER_SETTLEMENT));
    EXPECT_EQ(g_StandInJournal.uiCountOf("CWindowSystem::GenerateScreen"), 0u);
    SetVar(52, 1);
    EXPECT_TRUE(Pull(EVENT_TRIGGER_SETTLEMENT));
    EXPECT_EQ(g_StandInJournal.uiCountOf("CWindowSystem::GenerateScreen"), 1u);
    EXPECT_EQ(g_StandInJournal.uiCountOf("CWindowSystem::DestructScreen"), 1u);
}

TEST_F(EventPull, AChapterInState2BarsItsEvents) {
    Load(Trigger(3, "1", 0, "", 7) + kCountingChunk);
    Event()->GetChapterState().SetState(7, 2);
    EXPECT_FALSE(Pull(EVENT_TRIGGER_SETTLEMENT));
    EXPECT_EQ(Var(50), 0);
    Event()->GetChapterState().SetState(7, 1);
    EXPECT_TRUE(Pull(EVENT_TRIGGER_SETTLEMENT));
    EXPECT_EQ(Var(51), 1);
}

TEST_F(EventPull, AChunkThatCannotBeReadOrIsMalformedFiresNothingAndTheEventFiresLater) {
    // Chunk 1 does not exist.
    Load(Trigger(3, "1", 1, "") + kCountingChunk);
    EXPECT_FALSE(Pull(EVENT_TRIGGER_SETTLEMENT));
    EXPECT_EQ(Var(50), 1);
    EXPECT_FALSE(Event()->bGetDoneFlag(1));
    EXPECT_EQ(event_fired_journal::uiGetCount(), 0u);

    // The content gains the chunk: the event fires on a later pull.
    Load(Trigger(3, "1", 1, "") + kCountingChunk + "chunk 1\nsubstitute 51 value num(9)\nend\n");
    EXPECT_TRUE(Pull(EVENT_TRIGGER_SETTLEMENT));
    EXPECT_EQ(Var(51), 9);
    EXPECT_TRUE(Event()->bGetDoneFlag(1));
}

TEST_F(EventPull, AMalformedScriptCountsAsNotFired) {
    Load(Trigger(3, "1", 0, "") + "chunk 0\nsubstitute 51 value num(1)\nloop\nsubstitute 51 value num(2)\nend\nend\n");
    // The loop's length (at byte 16 of the only chunk, which starts at byte 24 of the script file)
    // made to run past the chunk, in the scrambled file.
    const std::filesystem::path file = m_Folder.Path() / "Ux/event/ECF00000.SES";
    std::ifstream in(file, std::ios::binary);
    event_test::Bytes image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    constexpr size_t kChunkAt = 24;
    const uint32_t key = 0x1234ABCD;
    const auto size = static_cast<uint32_t>(image.size() - kChunkAt);
    DecodeMemoryKeepSize(key, image.data() + kChunkAt, size);
    ASSERT_EQ(image[kChunkAt + 12], 2);
    image[kChunkAt + 16] = 200;
    EncodeMemoryKeepSize(key, image.data() + kChunkAt, size);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    EXPECT_FALSE(Pull(EVENT_TRIGGER_SETTLEMENT));
    EXPECT_EQ(Var(51), 1);
    EXPECT_FALSE(Event()->bGetDoneFlag(1));
    EXPECT_EQ(event_fired_journal::uiGetCount(), 0u);
}

TEST_F(EventPull, APullWhileTheGameEndsDoesNothing) {
    Load(Trigger(3, "1", 0, "") + kCountingChunk);
    pGetGame()->GameLoad(2);
    EXPECT_FALSE(Pull(EVENT_TRIGGER_SETTLEMENT));
    EXPECT_EQ(Var(50), 0);
    pGetGame()->ClearGameEndState();
    EXPECT_TRUE(Pull(EVENT_TRIGGER_SETTLEMENT));
}

// The main container a script filled is empty again when the next pull starts (another event, a
// second game, a load): the condition notes the count and the selection it begins with in 53 and 55,
// the chunk fills the container with every city, selects entry 1 and notes the count in 54.
TEST_F(EventPull, EveryPullStartsWithAnEmptyContainer) {
    Load("trigger 3 chunk 0 event 1 chapter 0 flags repeat\ncondition\nsubstitute 53 add var(35) num(0)\n"
         "substitute 55 add var(36) num(0)\nend\nsimple\nend\nresult\nend\nend\n"
         "chunk 0\ncmd 21 0x71C 0 0 0x251C 0\nsubstitute 36 add num(1) num(0)\nsubstitute 54 add var(35) num(0)\nend\n");
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        SetVar(54, 0);
        EXPECT_TRUE(Pull(EVENT_TRIGGER_SETTLEMENT));
        EXPECT_EQ(Var(53), 0);
        EXPECT_EQ(Var(55), -1);
        EXPECT_GE(Var(54), 2);
        EXPECT_EQ(Var(35), Var(54));
        EXPECT_EQ(Var(36), 1);
    }
}

TEST_F(EventPull, TheResultBlockKeepsTenLinesAndTheWindowIsTitledByTheEventNumber) {
    std::string result;
    for (int i = 0; i < 12; ++i) {
        result += "narration 0 line " + std::to_string(i) + "\n";
    }
    const std::string trigger = "\ncondition\nend\nsimple\nend\nresult\n" + result + "end\nend\n";
    Load("trigger 3 chunk 0 event 0 chapter 0" + trigger + "trigger 3 chunk 0 event none chapter 0" + trigger +
         "trigger 3 chunk 0 event 250 chapter 0" + trigger + kCountingChunk);
    EXPECT_TRUE(Pull(EVENT_TRIGGER_SETTLEMENT));
    EXPECT_EQ(CEvResultWin::uiGetShownCount(), 3u);
    EXPECT_EQ(CEvResultWin::uiGetLastCount(), 10u);
    // The lines as expanded: letters and the space widened, digits as they are.
    EXPECT_STREQ(CEvResultWin::pszGetLastLine(0), "\x82\x8C\x82\x89\x82\x8E\x82\x85\x81\x40" "0");
    EXPECT_STREQ(CEvResultWin::pszGetLastLine(9), "\x82\x8C\x82\x89\x82\x8E\x82\x85\x81\x40" "9");
    // Event 250 has no title (and, beyond the done flags, fires on every pull).
    EXPECT_STREQ(CEvResultWin::pszGetLastTitle(), "");
    EXPECT_STREQ(CEventManager::pszGetEventTitle(0), "\x8A\xAF\x8E\xDD\x8F\x96\x94\x43");
    EXPECT_STREQ(CEventManager::pszGetEventTitle(1), "\x95\xBA\x97\xC6\x93\x5F\x8C\x9F");
    EXPECT_STREQ(CEventManager::pszGetEventTitle(150), " ");
    EXPECT_STREQ(CEventManager::pszGetEventTitle(199), " ");
    EXPECT_STREQ(CEventManager::pszGetEventTitle(200), "");
    EXPECT_STREQ(CEventManager::pszGetEventTitle(0xFFFFFF), "");
    EXPECT_EQ(Event()->uiGetResultLineCount(), 0u);

    // Without a player no result window is shown.
    CEvResultWin::ResetRecord();
    SetZeroNinMode(true);
    EXPECT_TRUE(Pull(EVENT_TRIGGER_SETTLEMENT));
    EXPECT_EQ(CEvResultWin::uiGetShownCount(), 0u);
    SetZeroNinMode(false);
}

TEST_F(EventPull, MusicAndVolumesComeBackAfterAPull) {
    Load(Trigger(0, "1", 0, "") + Trigger(3, "2", 0, "") + kCountingChunk);
    // The music requested last and the slots' volumes are the sound manager's (on the null sink).
    ASSERT_NE(pStartTestSoundManager(true), nullptr);
    sndmgrChangeBGM(static_cast<eBGM_ID>(7), true, 0);
    for (int32_t category : {4, 5, 6}) {
        sndmgrSetVolumeSE(category, 40 + category);
    }
    g_StandInJournal.Clear();
    EXPECT_TRUE(Pull(EVENT_TRIGGER_SETTLEMENT));
    const int32_t change = g_StandInJournal.nFind("sndmgrChangeBGM");
    ASSERT_GE(change, 0);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(change))->anArg[0], 7);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(change))->anArg[2], 2000);
    EXPECT_EQ(g_StandInJournal.nFind("sndmgrFadeOutBGM"), -1);
    for (int32_t category : {4, 5, 6}) {
        EXPECT_EQ(sndmgrGetVolumeSE(category), 40 + category);
    }

    g_StandInJournal.Clear();
    EXPECT_TRUE(Pull(EVENT_TRIGGER_TURN_START));
    EXPECT_GE(g_StandInJournal.nFind("sndmgrFadeOutBGM"), 0);
    EXPECT_EQ(g_StandInJournal.nFind("sndmgrChangeBGM"), -1);
    DiscardSNDMGR();
    // Released after the pull: no presentation object outlives it.
    EXPECT_EQ(Event()->pGetCallback(), nullptr);
    EXPECT_EQ(Event()->pGetPersonStillManager(), nullptr);
    EXPECT_EQ(Event()->pGetSoleWindow(), nullptr);
    EXPECT_EQ(Event()->pGetSkipView(), nullptr);
}

// A pull whose script asks a menu: the menu's frame puts a portrait on the centre and sends it on a
// move that outlasts every wait, then answers the menu.
const char kPortraitChunk[] = "chunk 0\nmenu a | b | c | d\nsubstitute 51 add var(51) num(1)\nend\n";

int32_t HoldAPortraitMoving() {
    if (CEventPersonStillManager* persons = Event()->pGetPersonStillManager(); persons != nullptr && !persons->IsMoving()) {
        persons->RegistPerson(STILL_POS_CENTRE, static_cast<EPerson>(12));
        persons->MovePerson(STILL_POS_CENTRE, PERSON_STILL_SPEAK, 0x7FFFFFFFu);
    }
    CInpEvent::s_dwValue = 0;
    return 0;
}

// Frames of the wait for moving pictures, the stepped clock advancing by a second each.
void StepASecond(void* frames) {
    ++*static_cast<int32_t*>(frames);
    plat::SteppedClockAdvance(OSMillisecondsToTicks(1000));
}

TEST_F(EventPull, TheWaitForMovingPicturesPumpsFramesUntilItsCap) {
    Load(Trigger(3, "1", 0, "") + kPortraitChunk);
    plat::SteppedClockStart(OSMillisecondsToTicks(5000));
    int32_t frames = 0;
    SetRenderSceneHook(StepASecond, &frames);
    CInpEvent::SetFrame(HoldAPortraitMoving);
    EXPECT_TRUE(Pull(EVENT_TRIGGER_SETTLEMENT));
    CInpEvent::SetFrame(nullptr);
    SetRenderSceneHook(nullptr, nullptr);
    plat::SteppedClockStop();
    // Two waits (the end of the event and of the pull), ten seconds each.
    EXPECT_EQ(frames, 20);
}

// The game asked to end while an event's pictures still move: the walk over the records stops there.
void EndTheGame(void* frames) {
    ++*static_cast<int32_t*>(frames);
    pGetGame()->GameLoad(2);
    plat::SteppedClockAdvance(OSMillisecondsToTicks(20000));
}

TEST_F(EventPull, AGameThatEndsDuringAnEventStopsTheWalk) {
    Load(Trigger(3, "1", 0, "") + Trigger(3, "2", 0, "") + kPortraitChunk);
    plat::SteppedClockStart(OSMillisecondsToTicks(5000));
    int32_t frames = 0;
    SetRenderSceneHook(EndTheGame, &frames);
    CInpEvent::SetFrame(HoldAPortraitMoving);
    EXPECT_TRUE(Pull(EVENT_TRIGGER_SETTLEMENT));
    CInpEvent::SetFrame(nullptr);
    SetRenderSceneHook(nullptr, nullptr);
    plat::SteppedClockStop();
    EXPECT_GE(frames, 1);
    EXPECT_EQ(Var(51), 1);
    EXPECT_EQ(event_fired_journal::uiGetCount(), 1u);
    EXPECT_FALSE(Event()->bGetDoneFlag(2));
    pGetGame()->ClearGameEndState();
}

// The still and background managers of a pull come from the second allocator while it is active.
void NoteStill(void* where) {
    *static_cast<const void**>(where) = Event()->pGetStillManager();
    plat::SteppedClockAdvance(OSMillisecondsToTicks(20000));
}

TEST_F(EventPull, ThePicturesManagersComeFromTheSecondAllocatorWhileItIsActive) {
    Load(Trigger(3, "1", 0, "repeat") + kPortraitChunk);
    std::vector<uint8_t> memory(0x80000);
    ovra::CSafeMemoryAllocator pool;
    ASSERT_TRUE(pool.Init(memory.data(), static_cast<uint32_t>(memory.size()), 4, 4, 16));
    plat::SteppedClockStart(OSMillisecondsToTicks(5000));
    CInpEvent::SetFrame(HoldAPortraitMoving);
    const void* still = nullptr;
    SetRenderSceneHook(NoteStill, &still);
    for (bool active : {false, true}) {
        if (active) {
            ASSERT_TRUE(Event()->bInitializeEventAllocator2(&pool));
        }
        still = nullptr;
        EXPECT_TRUE(Pull(EVENT_TRIGGER_SETTLEMENT));
        const auto* block = Event()->pbyGetEventAllocator2Block();
        const bool inBlock = block != nullptr && still >= static_cast<const void*>(block) &&
                             still < static_cast<const void*>(block + CEventManager::kAllocator2Bytes);
        EXPECT_NE(still, nullptr);
        EXPECT_EQ(inBlock, active);
    }
    SetRenderSceneHook(nullptr, nullptr);
    CInpEvent::SetFrame(nullptr);
    plat::SteppedClockStop();
    EXPECT_TRUE(Event()->bReleaseEventAllocator2(&pool));
    EXPECT_EQ(pool.GetUsedSize(), 0u);
    pool.Term();
}

// An event asked for by number: the campaign tutorial's, played on its own, is no campaign pull (its
// dimming is the full black) and has the still and background managers, and leaves the music as the
// pull found it; the battle's still effect, in campaign mode, goes without those managers and changes
// the music back.
struct SPullLook {
    const void* pStill;
    int32_t nCampaign;
};
void NoteLook(void* look) {
    auto* out = static_cast<SPullLook*>(look);
    if (out->pStill == nullptr) {
        out->pStill = Event()->pGetStillManager();
    }
    if (out->nCampaign < 0) {
        out->nCampaign = Event()->IsCampaignMode() ? 1 : 0;
    }
    plat::SteppedClockAdvance(OSMillisecondsToTicks(20000));
}

TEST_F(EventPull, AStandalonePullIsNoCampaignPull) {
    const std::string byNumber =
        "trigger 5 chunk 0 event none chapter 0\ncondition\ninspect eq var(24) num(1001)\nend\nsimple\nend\n"
        "result\nend\nend\n";
    Load(byNumber + kPortraitChunk);
    ASSERT_NE(pStartTestSoundManager(true), nullptr);
    plat::SteppedClockStart(OSMillisecondsToTicks(5000));
    CInpEvent::SetFrame(HoldAPortraitMoving);
    struct SCase {
        const char* pszName;
        CEventSituation situation;
        bool bManagers;
        int32_t nCampaign;
        bool bMusicBack;
    };
    const SCase cases[] = {
        {"campaign tutorial", event_situation::Standalone(event_situation::kCampaignTutorialEvent), true, 0, false},
        {"battle still", event_situation::BattleStill(1001, 0, 0), false, 1, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        sndmgrChangeBGM(static_cast<eBGM_ID>(7), true, 0);
        g_StandInJournal.Clear();
        SPullLook look{nullptr, -1};
        SetRenderSceneHook(NoteLook, &look);
        EXPECT_TRUE(EventPullTrigger(c.situation));
        SetRenderSceneHook(nullptr, nullptr);
        EXPECT_EQ(look.pStill != nullptr, c.bManagers);
        EXPECT_EQ(look.nCampaign, c.nCampaign);
        EXPECT_EQ(g_StandInJournal.nFind("sndmgrChangeBGM") >= 0, c.bMusicBack);
    }
    CInpEvent::SetFrame(nullptr);
    plat::SteppedClockStop();
    DiscardSNDMGR();
}

// The sole window routes START and L2 only while the skip question is not open.
TEST_F(EventPull, TheSoleWindowIgnoresInputWhileTheSkipQuestionIsOpen) {
    CEventSoleWindow sole;
    Event()->CreateEvView();
    Event()->pGetSkipView()->SetShown(1);
    mes_transcript::Clear();
    EventSceneManager()->SetFlag(EV_SCENE_FLAG_INPUT_LOCK, 1);
    EXPECT_EQ(sole.on_st_up(nullptr), 0);
    EXPECT_EQ(mes_transcript::uiGetCount(), 0u);
    EventSceneManager()->SetFlag(EV_SCENE_FLAG_INPUT_LOCK, 0);
    sole.on_st_up(nullptr);
    EXPECT_EQ(mes_transcript::uiGetCount(), 1u);
    // Without the offer START goes nowhere.
    Event()->pGetSkipView()->SetShown(0);
    sole.on_st_up(nullptr);
    EXPECT_EQ(mes_transcript::uiGetCount(), 1u);
    Event()->DestroyEvView();
    EXPECT_EQ(Event()->pGetSkipView(), nullptr);
}

// START released once while the menu of an event waits: the skip question is asked (its message
// noted); the menu is answered.
uint32_t s_uiQuestion = 0;

int32_t PressStartOnceAndAnswer() {
    if (s_uiQuestion == 0 && Event()->pGetSoleWindow() != nullptr) {
        ClearCreatedMessages();
        Event()->pGetSoleWindow()->on_st_up(nullptr);
        const SCreatedMessage* question = pGetCreatedMessage(0);
        s_uiQuestion = question != nullptr ? question->args.uiGetMessageNumber() : 1;
    }
    CInpEvent::s_dwValue = 0;
    return 0;
}

TEST_F(EventPull, TheSkipQuestionEndsTheEventOnYesAndLetsItGoOnOnNo) {
    Load(Trigger(3, "1", 0, "repeat") + kPortraitChunk);
    for (bool yes : {true, false}) {
        SetVar(51, 0);
        yes_no_script::Clear();
        yes_no_script::PushAnswer(yes);
        s_uiQuestion = 0;
        g_StandInJournal.Clear();
        CInpEvent::SetFrame(PressStartOnceAndAnswer);
        EXPECT_TRUE(Pull(EVENT_TRIGGER_SETTLEMENT));
        CInpEvent::SetFrame(nullptr);
        // Yes: the line after the menu never plays.
        EXPECT_EQ(Var(51), yes ? 0 : 1) << yes;
        // The question of a settlement's event, with its sound.
        EXPECT_EQ(s_uiQuestion, CEvSkipView::kQuestionOther);
        const int32_t se = g_StandInJournal.nFind("sndmgrPlaySE");
        ASSERT_GE(se, 0);
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(se))->anArg[0], CEvSkipView::kQuestionSe);
        EXPECT_FALSE(EventSceneManager()->isFlag(EV_SCENE_FLAG_INPUT_LOCK));
        EXPECT_FALSE(EventSceneManager()->isFlag(EV_SCENE_FLAG_EXIT));
    }
}

TEST_F(EventPull, TheSkipQuestionByTriggerKind) {
    struct SCase {
        EEventTriggerKind eKind;
        uint32_t uiMessage;
        uint32_t uiArgs;
    };
    const SCase cases[] = {
        {EVENT_TRIGGER_TURN_START, CEvSkipView::kQuestionTurn, 2},
        {EVENT_TRIGGER_DIRECT, CEvSkipView::kQuestionDirect, 0},
        {EVENT_TRIGGER_PRISONERS, CEvSkipView::kQuestionOther, 2},
    };
    for (const SCase& c : cases) {
        Event()->SetSituation(CEventSituation(c.eKind));
        CEvSkipView view;
        ClearCreatedMessages();
        mes_transcript::Clear();
        yes_no_script::PushAnswer(false);
        g_WindowSystem.SetPointerCursor(1, CNPOINT(10, 20));
        EXPECT_EQ(view.on_st_up(), 0);
        if (c.eKind == EVENT_TRIGGER_DIRECT) {
            // An event started by number keeps the pointer cursor's mode through the question.
            EXPECT_TRUE(g_WindowSystem.isPointerCursorActive());
        }
        g_WindowSystem.SetPointerCursor(0, CNPOINT(-1, -1));
        ASSERT_EQ(uiGetCreatedMessageCount(), 1u) << c.eKind;
        EXPECT_EQ(pGetCreatedMessage(0)->args.uiGetMessageNumber(), c.uiMessage) << c.eKind;
        // The question is asked as a narration; no leaves the scene as it was.
        ASSERT_EQ(mes_transcript::uiGetCount(), 1u);
        EXPECT_EQ(mes_transcript::pGetEntry(0)->nSpeaker, -1);
        EXPECT_EQ(mes_transcript::pGetEntry(0)->nAnswer, 0);
        EXPECT_FALSE(EventSceneManager()->isFlag(EV_SCENE_FLAG_EXIT));
        EXPECT_EQ(view.nGetBusy(), 0);
    }
    Event()->SetSituation(CEventSituation());
}

// An event whose situation asks for it forces the skip option.
TEST_F(EventPull, ASituationWithItsExtraWordForcesTheSkipOption) {
    Load(Trigger(5, "1", 0, "repeat") + kPortraitChunk);
    static int32_t s_nForced;
    for (int32_t extra : {0, 1}) {
        s_nForced = -1;
        CInpEvent::SetFrame([]() -> int32_t {
            if (const CEvSkipView* skip = Event()->pGetSkipView(); skip != nullptr) {
                s_nForced = skip->isForced() ? 1 : 0;
            }
            CInpEvent::s_dwValue = 0;
            return 0;
        });
        EXPECT_TRUE(EventPullTrigger(CEventSituation(EVENT_TRIGGER_DIRECT, 1, 0, extra)));
        CInpEvent::SetFrame(nullptr);
        EXPECT_EQ(s_nForced, extra);
    }
}

}  // namespace

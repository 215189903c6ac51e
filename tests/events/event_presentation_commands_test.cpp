// The presentation commands of event scripts: each command's forwarded call to the managers of a pull
// or to the sound entries, the commands without their managers, the three sound slots, and the waits
// over the frame pump with their caps.
#include <gtest/gtest.h>

#include <vector>

#include "event_presentation_fixture.h"
#include "events/event_command_handlers.h"
#include "events/event_map_view.h"
#include "gamedata/stand_in_journal.h"
#include "shell/frame_pump.h"
#include "shell/zero_nin_mode.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A command of op with its bytes after the opcode (the rest of its length zero).
Bytes Command(uint8_t op, std::initializer_list<uint8_t> rest, uint32_t length) {
    Bytes c(length, 0);
    c[0] = op;
    size_t i = 1;
    for (uint8_t b : rest) {
        c[i++] = b;
    }
    return c;
}

class EventPresentationCommands : public event_test::EventPresentationTest {
protected:
    void SetUp() override {
        EventPresentationTest::SetUp();
        g_WindowSystem.GenerateScreen();
        Event()->InitializeCallback();
        event_commands::SetEventSoundProbe(nullptr);
        g_StandInJournal.Clear();
    }
    void TearDown() override {
        g_SystemManager.SetSystemEventHook(nullptr, nullptr);
        g_WindowSystem.SetMouseDown(false);
        SetZeroNinMode(false);
        event_commands::SetEventSoundProbe(nullptr);
        ResetFramePump();
        Event()->ReleaseCallback();
        g_WindowSystem.DestructScreen();
        EventPresentationTest::TearDown();
    }
    static void Run(const Bytes& command) {
        CEventScriptPlayer player;
        EXPECT_EQ(player.Action(command.data(), static_cast<uint32_t>(command.size())), command.size());
    }
    static std::vector<int32_t> Args(const char* name) {
        const int32_t at = g_StandInJournal.nFind(name);
        if (at < 0) {
            return {};
        }
        const SStandInCall* call = g_StandInJournal.pGetCall(static_cast<uint32_t>(at));
        return {call->anArg[0], call->anArg[1], call->anArg[2], call->anArg[3]};
    }
    // Every frame the pump runs moves the clock on by ms.
    // Every frame the pump runs moves the clock on by ms, and runs the event's per-frame task.
    void StepClockEachFrame(uint32_t ms) {
        m_uiFrameMs = ms;
        SetRenderSceneHook(
            [](void* self) {
                AdvanceMs(static_cast<EventPresentationCommands*>(self)->m_uiFrameMs);
                if (CEventCallback* callback = Event()->pGetCallback(); callback != nullptr) {
                    callback->Update();
                }
            },
            this);
    }

    uint32_t m_uiFrameMs = 0;
};

TEST_F(EventPresentationCommands, StillsPortraitsEffectsAndTheMapReachTheirManagers) {
    CEventBGManager* bg = Event()->pGetBGManager();
    CEventStillManager* stills = Event()->pGetStillManager();
    CEventPersonStillManager* persons = Event()->pGetPersonStillManager();
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(stills, nullptr);
    ASSERT_NE(persons, nullptr);

    Run(Command(30, {0, 108, 0, 1}, 8));  // show still 108
    Run(Command(36, {0, 90, 0}, 8));      // change the background to 90
    Run(Command(31, {3}, 4));             // hide
    ASSERT_EQ(bg->nGetOrderCount(), 3);
    EXPECT_EQ(bg->nGetOrderStill(0), 108);
    EXPECT_EQ(bg->nGetOrderStill(1), 90);
    EXPECT_EQ(bg->nGetOrderStill(2), -1);

    Run(Command(45, {0, 1, 0, 141, 0, 1, 0}, 8));  // still 141 into slot 1 on the left
    EXPECT_TRUE(stills->isInUse(1));

    Run(Command(39, {2}, 4));
    EXPECT_EQ(persons->nGetSituation(), 2);
    Run(Command(40, {0, kSovereign, 0, 1}, 8));  // officer 12 on the left
    EXPECT_EQ(persons->eGetPerson(1), kSovereign);
    Run(Command(42, {0, kSovereign, 0, 1}, 8));
    EXPECT_EQ(persons->nGetLock(1), 1);

    Run(Command(94, {0, 68 + 11, 0}, 4));
    EXPECT_EQ(bg->pGetEffectSlot(0)->nKind, 11);
    Run(Command(95, {0, 68 + 11, 0}, 4));
    EXPECT_EQ(bg->pGetEffectSlot(0)->nPhase, CEventBGManager::PHASE_FADE_OUT);

    // The map's commands reach the background manager's map view once it is there.
    Run(Command(79, {0, 16, 0, 1}, 8));  // nothing yet: no map
    ASSERT_TRUE(bg->bCreateEvMap());
    CEvMapView* map = bg->pGetMapView();
    Run(Command(77, {kCity, kPlayerForce}, 4));
    EXPECT_EQ(map->eGetAreaForce(kCity), kPlayerForce);
    Run(Command(78, {kCity}, 4));
    EXPECT_EQ(map->eGetAreaForce(kCity), -1);
    // City -1 paints and erases all 40 areas.
    EventSceneManager()->PaintMapArea(static_cast<ECity>(-1), static_cast<EForce>(kPlayerForce));
    for (int32_t c = 0; c < 40; ++c) {
        EXPECT_EQ(map->eGetAreaForce(c), kPlayerForce) << c;
    }
    EventSceneManager()->EraseMapArea(static_cast<ECity>(-1));
    for (int32_t c = 0; c < 40; ++c) {
        EXPECT_EQ(map->eGetAreaForce(c), -1) << c;
    }
    Run(Command(79, {0, 16, 0, 1}, 8));  // point code 16: place 14
    EXPECT_EQ(map->nGetPlaceId(0), 14);
    Run(Command(79, {0, 67, 0, 1}, 8));  // code 67 draws nothing
    EXPECT_EQ(map->nGetPlaceId(1), -1);
    Run(Command(80, {0, 67, 0}, 4));  // and erases every point
    EXPECT_EQ(map->pGetPoint(0)->x, -1);
}

// The scene flags are bits 0 to 2: flag 3 and beyond change nothing.
TEST_F(EventPresentationCommands, TheSceneFlagsAreThree) {
    CEventSceneManager* scene = EventSceneManager();
    scene->ClearAllFlags();
    scene->SetFlag(EV_SCENE_FLAG_SIMPLE, 1);
    const uint32_t flags = scene->uiGetFlags();
    EXPECT_EQ(flags, 1u << EV_SCENE_FLAG_SIMPLE);
    scene->SetFlag(static_cast<E_EV_SCENE_FLAG>(3), 1);
    scene->SetFlag(static_cast<E_EV_SCENE_FLAG>(31), 1);
    EXPECT_EQ(scene->uiGetFlags(), flags);
    EXPECT_FALSE(scene->isFlag(static_cast<E_EV_SCENE_FLAG>(3)));
    scene->ClearAllFlags();
}

TEST_F(EventPresentationCommands, WithoutTheirManagersTheCommandsDoNothing) {
    Event()->ReleaseCallback();
    const std::vector<Bytes> commands = {
        Command(30, {0, 108, 0, 1}, 8), Command(36, {0, 90, 0}, 8),        Command(31, {3}, 4),
        Command(45, {1, 0, 141, 0}, 8), Command(104, {1, 0, 5, 0}, 8),     Command(46, {1, 0}, 8),
        Command(39, {2}, 4),            Command(40, {0, kSovereign, 0, 1}, 8), Command(41, {0, kSovereign, 0, 1, 3}, 8),
        Command(42, {0, kSovereign, 0, 1}, 8), Command(43, {0, kSovereign}, 4), Command(96, {0, kSovereign, 3, 0, 8}, 8),
        Command(97, {0, kSovereign}, 4), Command(94, {0, 79}, 4),          Command(95, {0, 79}, 4),
        Command(105, {0, 79, 0, kSovereign}, 8), Command(77, {kCity, kPlayerForce}, 4), Command(78, {kCity}, 4),
        Command(79, {0, 16, 0, 1}, 8),  Command(80, {0, 67}, 4),           Command(54, {1}, 4),
        Command(75, {}, 4),
    };
    for (const Bytes& c : commands) {
        Run(c);
    }
    EXPECT_EQ(Event()->pGetBGManager(), nullptr);
}

TEST_F(EventPresentationCommands, MusicAndTheThreeSoundSlots) {
    struct SCase {
        Bytes command;
        const char* pszCall;
        std::vector<int32_t> args;
    };
    const SCase cases[] = {
        {Command(32, {5}, 4), "sndmgrChangeBGM", {5, 1, 2000, 0}},
        {Command(32, {63}, 4), "sndmgrFadeOutBGM", {2000, 0, 0, 0}},
        {Command(106, {0, 0, 0, 0xFD, 0xFF, 0xFF, 0xFF}, 8), "sndmgrSetBgmStateId", {0, 0, 0, 0}},
        // Sound 80 at 150 %: effect 80 - 55 at full volume, played once in slot 4.
        {Command(33, {0, 80, 0, 150, 0, 0, 0}, 8), "sndmgrReadPlaySE", {4, 25, 0, 0}},
        {Command(33, {0, 75, 0, 100, 0, 0, 0}, 8), "sndmgrReadPlaySE", {4, 122, 0, 0}},
        // Looped: 80 + 47, not wrapped, with a 2,000 ms fade-in.
        {Command(34, {0, 80, 0}, 4), "sndmgrReadPlaySE", {4, 127, 1, 2000}},
    };
    for (const SCase& c : cases) {
        g_StandInJournal.Clear();
        Run(c.command);
        EXPECT_EQ(Args(c.pszCall), c.args) << c.pszCall;
    }
    g_StandInJournal.Clear();
    Run(Command(32, {62}, 4));
    EXPECT_EQ(g_StandInJournal.nFind("sndmgrChangeBGM"), -1);
    EXPECT_EQ(g_StandInJournal.nFind("sndmgrFadeOutBGM"), -1);
    // A volume below 0 plays silently.
    Run(Command(33, {0, 80, 0, 0xFB, 0xFF, 0xFF, 0xFF}, 8));
    EXPECT_EQ(Args("sndmgrSetVolumeSE"), (std::vector<int32_t>{4, 0, 0, 0}));

    // Slots 4 and 5 busy with sounds 80 and 81: the next sound goes to slot 6, and with all three
    // busy nothing plays. A stop reaches only the slot that plays its number.
    static bool s_abPlaying[7];
    s_abPlaying[4] = s_abPlaying[5] = s_abPlaying[6] = false;
    event_commands::SetEventSoundProbe([](int32_t slot) { return slot >= 0 && slot < 7 && s_abPlaying[slot]; });
    Run(Command(33, {0, 80, 0, 100}, 8));
    s_abPlaying[4] = true;
    Run(Command(33, {0, 81, 0, 100}, 8));
    s_abPlaying[5] = true;
    g_StandInJournal.Clear();
    Run(Command(34, {0, 82, 0}, 4));
    EXPECT_EQ(Args("sndmgrReadPlaySE").at(0), 6);
    s_abPlaying[6] = true;
    g_StandInJournal.Clear();
    Run(Command(33, {0, 83, 0, 100}, 8));
    EXPECT_EQ(g_StandInJournal.nFind("sndmgrReadPlaySE"), -1);
    EXPECT_EQ(event_commands::nGetEventSoundNumber(2), 82);
    Run(Command(35, {0, 81, 0}, 4));
    EXPECT_EQ(Args("sndmgrStopSE"), (std::vector<int32_t>{5, 200, 0, 0}));
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrStopSE"), 1u);
    // A slot that has finished forgets its number.
    s_abPlaying[4] = false;
    Run(Command(35, {0, 99, 0}, 4));
    EXPECT_EQ(event_commands::nGetEventSoundNumber(0), -1);
    EXPECT_EQ(event_commands::nGetEventSoundNumber(1), 81);
}

TEST_F(EventPresentationCommands, WaitsPumpFramesUntilTheirConditionOrTheirCap) {
    StepClockEachFrame(100);
    // Wait 15: just over 1,500 ms.
    uint32_t before = uiGetRenderSceneCount();
    Run(Command(29, {0, 0, 0, 15, 0, 0, 0}, 8));
    EXPECT_EQ(uiGetRenderSceneCount() - before, 16u);

    // A sound that keeps playing is waited for 10,000 ms at most.
    static bool s_bPlaying = false;
    event_commands::SetEventSoundProbe([](int32_t slot) { return s_bPlaying && slot == 4; });
    Run(Command(33, {0, 80, 0, 100}, 8));
    EXPECT_EQ(event_commands::nGetEventSoundNumber(0), 80);
    s_bPlaying = true;
    before = uiGetRenderSceneCount();
    Run(Command(108, {0, 80, 0}, 4));
    EXPECT_EQ(uiGetRenderSceneCount() - before, 100u);
    // A sound no slot plays is not waited for.
    before = uiGetRenderSceneCount();
    Run(Command(108, {0, 81, 0}, 4));
    EXPECT_EQ(uiGetRenderSceneCount() - before, 0u);

    // The still wait: frames until the pictures stand still.
    Event()->pGetBGManager()->AddOrder(CEventBGManager::kMapStill, 0);
    before = uiGetRenderSceneCount();
    Run(Command(75, {}, 4));
    EXPECT_FALSE(Event()->pGetCallback()->IsStillMoving());
    EXPECT_GE(uiGetRenderSceneCount() - before, 9u);
    EXPECT_LT(uiGetRenderSceneCount() - before, 20u);
}

// A press of the button in frames: down at frame uiDown and up at frame uiUp of the wait. A wait
// that pumps input without frames is pressed and released at its 50th and 51st pump, so that it ends.
struct SPress {
    uint32_t uiFrame = 0;
    uint32_t uiDown = 0;
    uint32_t uiUp = 0;
};

void PressAtFrame(void* context) {
    auto* press = static_cast<SPress*>(context);
    ++press->uiFrame;
    if (press->uiFrame == press->uiDown) {
        g_WindowSystem.SetMouseDown(true);
    }
    if (press->uiFrame == press->uiUp) {
        g_WindowSystem.SetMouseDown(false);
    }
}

void PressAtPump(void* /*context*/, uint32_t pump) {
    if (pump == 50) {
        g_WindowSystem.SetMouseDown(true);
    }
    if (pump == 51) {
        g_WindowSystem.SetMouseDown(false);
    }
}

TEST_F(EventPresentationCommands, APressWaitHoldsThePlayerAndNotAGameWithoutOne) {
    // A player's wait runs frames (they bring the pad's input) and ends with the release at frame 5; a
    // game the computer plays alone does not wait.
    struct SCase {
        bool bNoPlayer;
        uint32_t uiFrames;
    };
    for (const SCase& c : {SCase{false, 5u}, SCase{true, 0u}}) {
        SCOPED_TRACE(c.bNoPlayer ? "the computer plays alone" : "a player");
        SetZeroNinMode(c.bNoPlayer);
        static SPress s_Press;
        s_Press = SPress{0, 3, 5};
        SetRenderSceneHook(PressAtFrame, &s_Press);
        g_SystemManager.ResetSystemEventJournal();
        g_SystemManager.SetSystemEventHook(PressAtPump, nullptr);
        const uint32_t frames = uiGetRenderSceneCount();
        Run(Command(29, {0, 0, 0, 0, 0, 0, 0}, 8));
        EXPECT_EQ(uiGetRenderSceneCount() - frames, c.uiFrames);
        EXPECT_FALSE(g_WindowSystem.isMouseDown());
        g_SystemManager.SetSystemEventHook(nullptr, nullptr);
        SetRenderSceneHook(nullptr, nullptr);
        g_WindowSystem.SetMouseDown(false);
    }
}

}  // namespace

// The screen tests' input script: its lines reach a view through the system manager's frame as pad
// presses, holds with their repeats, taps and drags; a reactive line presses when its text shows in
// the transcript; keyboard lines answer the host keyboard; bad lines are refused with their number;
// and the screen content root holds the sample content the game's services read.
#include "support/screen/input_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/device/device_fixture.h"
#include "platform/fs/fs_client.h"
#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_frame_dump.h"
#include "platform/ngc/ngc.h"
#include "platform/swkbd/swkbd.h"
#include "support/screen/screen_content.h"
#include "support/temp_dir.h"
#include "ui/framework/cafe_word_filter.h"
#include "ui/framework/pad_test_fixture.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"

namespace screen_input_script_test {

// A view that logs the handlers a script reaches; pressing A shows a question in the transcript.
class CScriptedView : public CView {
public:
    explicit CScriptedView(std::string* transcript) : m_pTranscript(transcript) {}
    int32_t on_rr_down(EVENT_DATA*) override {
        *m_pTranscript += "Save?\n";
        return Log("A");
    }
    int32_t on_rd_down(EVENT_DATA*) override { return Log("B"); }
    int32_t on_rd_rdown(EVENT_DATA*) override { return Log("B repeat"); }
    int32_t on_ru_down(EVENT_DATA*) override { return Log("X"); }
    int32_t on_ls_down(EVENT_DATA* event) override { return event->fLStickX > 0.5f ? Log("stick right") : 0; }
    int32_t on_tap(EVENT_DATA*) override { return Log("tap"); }
    int32_t on_drag_end(EVENT_DATA*) override { return Log("drag end"); }
    int32_t on_flick(EVENT_DATA*) override { return Log("flick"); }

    int32_t Log(const char* what) {
        m_Log.push_back(what);
        return 1;
    }
    std::vector<std::string> m_Log;
    std::string* m_pTranscript;
};

class ScreenInputScriptTest : public pad_test_fixture::CPadFixture {
public:
    void SetUp() override {
        systest::SystemFixture::SetUp();
        StartPads(true);
        ASSERT_TRUE(g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem()));
        m_Root.AddView(&m_View);
        g_WindowSystem.SetFocusView(&m_View, 0);
        plat::SwkbdReset();
    }
    void TearDown() override {
        g_WindowSystem.SetFocusView(nullptr, 1);
        m_Root.DelView(&m_View);
        g_SystemManager.Term();
        StopPads();
        plat::SwkbdReset();
        systest::SystemFixture::TearDown();
    }
    ::testing::AssertionResult Play(screen_test::CInputScript& script, int32_t budget) {
        return screen_test::RunScript(
            script, [&] { return script.bDone(); }, budget, [&] { return m_strTranscript; });
    }

    screen_test::CSteppedClock m_Clock;
    std::string m_strTranscript;
    CView m_Root;
    CScriptedView m_View{&m_strTranscript};
};

// Presses, holds with their repeats (with the first press, then at 21 and 24 frames), the stick, a tap and a flick, and the
// reactive X that follows each "Save?" the A press shows.
TEST_F(ScreenInputScriptTest, LinesReachTheFocusViewFrameByFrame) {
    screen_test::CInputScript script;
    std::string error;
    ASSERT_TRUE(script.bParse("# a session\n"
                              "on message \"Save?\" press X\n"
                              "press A\n"
                              "wait 2\n"
                              "hold B 25   # first press, then repeats\n"
                              "wait 1\n"
                              "stick L 1.0 0 1\n"
                              "touch 300 400\n"
                              "drag 300 400 340 400 2\n"
                              "press A\n",
                              &error))
        << error;
    ASSERT_TRUE(Play(script, 60));
    EXPECT_EQ(m_View.m_Log, (std::vector<std::string>{"A", "X", "B", "B repeat", "B repeat", "B repeat",
                                                      "stick right", "tap", "flick", "A", "X"}));
    // Each press is two frames (held, released), a tap two, the drag four; both X presses count.
    EXPECT_EQ(script.uiFrames(), 2u + 2u + 2u + 25u + 1u + 1u + 2u + 4u + 2u + 2u);
}

// A keyboard line hands its answer to the host keyboard when the script reaches it: the next form
// shows the text and is decided OK after the line's frames.
TEST_F(ScreenInputScriptTest, KeyboardLinesAnswerTheNextForm) {
    screen_test::CInputScript script;
    std::string error;
    ASSERT_TRUE(script.bParse("keyboard \"Hanz\xC5\x8D\" ok 3\nwait 1\n", &error)) << error;
    std::vector<uint8_t> work(nn::swkbd::GetWorkMemorySize(0));
    FSClient client{};
    ASSERT_TRUE(nn::swkbd::Create(nn::swkbd::CreateArg{work.data(), 0, 0, &client}));
    script.NextSample();
    EXPECT_TRUE(script.bDone());
    nn::swkbd::SetEnableOkButton(true);
    nn::swkbd::AppearArg appear{};
    ASSERT_TRUE(nn::swkbd::AppearInputForm(appear));
    int32_t frames = 0;
    for (; frames < 10 && !nn::swkbd::IsDecideOkButton(nullptr); ++frames) {
        nn::swkbd::Calc(nn::swkbd::ControllerInfo{});
    }
    EXPECT_TRUE(nn::swkbd::IsDecideOkButton(nullptr));
    EXPECT_EQ(std::u16string(nn::swkbd::GetInputFormString()), u"Hanz\u014D");
    nn::swkbd::Destroy();
}

// With a graphics device over the null GPU backend, each scripted frame is drawn and presented
// through it before the input is taken, as the frame pump does.
TEST_F(ScreenInputScriptTest, FramesAreDrawnThroughTheNullDeviceBeforeTheInput) {
    device_fixture::CDeviceHost host;
    ASSERT_TRUE(host.bPrepare());
    ovra::CCafeGraphicsDevice* device = host.pCreate();
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->Reset(device_fixture::CDeviceHost::GameParams(6), nullptr));
    g_WindowSystem.Initialize("screen test", CNPOINT(1280, 720), nullptr);
    const uint32_t presented = g_WindowSystem.uiGetPresentCount();
    screen_test::CInputScript script;
    std::string error;
    ASSERT_TRUE(script.bParse("press A\n", &error)) << error;
    ASSERT_TRUE(Play(script, 10));
    EXPECT_EQ(g_WindowSystem.uiGetPresentCount(), presented + 2);
    EXPECT_EQ(m_View.m_Log, (std::vector<std::string>{"A"}));
    g_WindowSystem.Destroy();
    device_fixture::CDeviceHost::Release();
}

// Every line it cannot read is refused with its number and nothing of the script is kept.
TEST(ScreenInputScriptParse, BadLinesAreRefusedWithTheirNumber) {
    const struct {
        const char* pcLine;
        const char* pcWhy;
    } cases[] = {
        {"press", "press needs buttons"},
        {"press Q", "unknown button Q"},
        {"hold A", "hold needs buttons and a frame count"},
        {"hold A 0", "hold needs buttons and a frame count"},
        {"wait", "wait needs a frame count"},
        {"wait -3", "wait needs a frame count"},
        {"stick M 0 0 1", "stick needs"},
        {"stick L 1.5 0 1", "stick needs"},
        {"touch 10", "touch needs x and y"},
        {"touch 10 5000", "outside 0..4095"},
        {"drag 1 2 3 4", "drag needs two points"},
        {"keyboard Hanzo ok", "keyboard needs a quoted text"},
        {"keyboard \"Hanzo\" maybe", "keyboard needs a quoted text"},
        {"keyboard \"Han", "unterminated quote"},
        {"on message \"Save?\"", "on needs"},
        {"on message \"\" press A", "on needs"},
        {"on message \"a\" on message \"b\" press A", "cannot hold another"},
        {"jump 3", "unknown command jump"},
        {"await", "await needs a point"},
        {"await room", "await needs a point"},
        {"await title", "await belongs to the program's scripts"},
        {"dump", "dump needs a name"},
        {"dump ../map", "dump needs a name"},
        {"dump a b", "dump needs a name"},
        {"dump map", "dump belongs to the program's scripts"},
        {"gpu", "gpu needs gl or null"},
        {"gpu vulkan", "gpu needs gl or null"},
        {"gpu gl null", "gpu needs gl or null"},
        {"gpu gl", "gpu belongs to the program's scripts"},
    };
    for (const auto& c : cases) {
        screen_test::CInputScript script;
        std::string error;
        EXPECT_FALSE(script.bParse(std::string("wait 1\n") + c.pcLine + "\n", &error)) << c.pcLine;
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << c.pcLine << ": " << error;
        EXPECT_NE(error.find(c.pcWhy), std::string::npos) << c.pcLine << ": " << error;
        EXPECT_TRUE(script.bDone()) << c.pcLine;
    }
}

// The program's player holds nothing at an await until the point is reached as often as the awaits of
// it so far, whenever that happens: a point reached early lets a later await pass at once.
TEST(InputPlayerAwait, AnAwaitHoldsUntilItsPointIsReached) {
    uint32_t a = 0;
    uint32_t b = 0;
    ASSERT_TRUE(input_script::bButton("A", &a) && input_script::bButton("B", &b));
    input_script::SInputFrame held;
    held.uiHold = a;
    a = input_script::MakeSample(held).hold;
    held.uiHold = b;
    b = input_script::MakeSample(held).hold;
    ASSERT_NE(a, 0u);
    input_script::ResetPoints();
    input_script::CInputPlayer player;
    std::string error;
    ASSERT_TRUE(player.bParse("await title\npress A\nawait title\npress B\n", &error)) << error;
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(player.NextSample().hold, 0u);
    }
    input_script::ReachPoint(input_script::kPointTitle);
    EXPECT_EQ(player.NextSample().hold, a);
    EXPECT_EQ(player.NextSample().hold, 0u);
    EXPECT_EQ(player.NextSample().hold, 0u);  // the second await: reached once, needs twice
    input_script::ReachPoint(input_script::kPointTitle);
    input_script::ReachPoint(input_script::kPointTitle);
    EXPECT_EQ(player.NextSample().hold, b);
    EXPECT_EQ(player.NextSample().hold, 0u);
    EXPECT_TRUE(player.bDone());
    input_script::ResetPoints();
}

// A dump line takes no frame: the frame presented at the end of the frame that reaches it is written
// under its name; right after an await, that is the frame in which the point was reached (the hook the
// program installs), not the next one; a dump with no folder to write into asks for nothing.
TEST(InputPlayerAwait, ADumpTakesTheFrameItIsReachedIn) {
    testsupport::CTempDir dir;
    ASSERT_TRUE(plat::bGx2SetFrameDump(dir.str(), "", nullptr));
    input_script::SetPointHook(nullptr);
    input_script::ResetPoints();
    input_script::CInputPlayer player;
    std::string error;
    ASSERT_TRUE(player.bParse("wait 1\ndump first\nawait title\ndump title\ndump again\nwait 1\n", &error)) << error;
    EXPECT_EQ(player.NextSample().hold, 0u);
    EXPECT_TRUE(plat::Gx2TakeNextPresentNames().empty()) << "the wait's frame comes first";
    EXPECT_EQ(player.NextSample().hold, 0u);
    EXPECT_EQ(plat::Gx2TakeNextPresentNames(), (std::vector<std::string>{dir.str() + "/first.png"}));
    EXPECT_EQ(player.NextSample().hold, 0u);
    EXPECT_TRUE(plat::Gx2TakeNextPresentNames().empty()) << "held at the await";
    input_script::ReachPoint(input_script::kPointTitle);
    EXPECT_TRUE(plat::Gx2TakeNextPresentNames().empty()) << "without the hook: at the next frame";
    player.NextSample();
    EXPECT_EQ(plat::Gx2TakeNextPresentNames(), (std::vector<std::string>{dir.str() + "/title.png", dir.str() + "/again.png"}));
    EXPECT_TRUE(player.bDone());

    static input_script::CInputPlayer s_Hooked;
    ASSERT_TRUE(s_Hooked.bParse("await menu\ndump menu\nwait 1\n", &error)) << error;
    input_script::SetPointHook([](const char*) { s_Hooked.PointReached(); });
    EXPECT_EQ(s_Hooked.NextSample().hold, 0u);
    input_script::ReachPoint(input_script::kPointTitle);
    EXPECT_TRUE(plat::Gx2TakeNextPresentNames().empty()) << "another point";
    input_script::ReachPoint(input_script::kPointMenu);
    EXPECT_EQ(plat::Gx2TakeNextPresentNames(), (std::vector<std::string>{dir.str() + "/menu.png"}));
    EXPECT_EQ(s_Hooked.NextSample().hold, 0u);
    EXPECT_TRUE(s_Hooked.bDone());
    input_script::SetPointHook(nullptr);

    plat::bGx2SetFrameDump("", "", nullptr);
    ASSERT_TRUE(player.bParse("dump nowhere\nwait 1\n", &error)) << error;
    player.NextSample();
    EXPECT_TRUE(plat::Gx2TakeNextPresentNames().empty());
    input_script::ResetPoints();
}

// A gpu line takes no frame: the backend changes as the line is reached, between the frames around it,
// and changes back at the next; in the desktop window as well, whose gl backend then stops drawing
// until a later line has it draw again.
TEST(InputPlayerAwait, AGpuLineSwitchesTheBackendWhereItIsReached) {
    std::string error;
    if (!plat::bGx2SelectBackend(plat::GX2_BACKEND_GL, &error)) {
        GTEST_SKIP() << "no gl backend here: " << error;
    }
    ASSERT_TRUE(plat::bGx2SelectBackend(plat::GX2_BACKEND_NULL, &error)) << error;
    input_script::CInputPlayer player;
    ASSERT_TRUE(player.bParse("wait 1\ngpu gl\nwait 1\ngpu null\nwait 1\n", &error)) << error;
    player.NextSample();
    EXPECT_EQ(plat::eGx2CurrentBackend(), plat::GX2_BACKEND_NULL) << "the wait's frame comes first";
    player.NextSample();
    EXPECT_EQ(plat::eGx2CurrentBackend(), plat::GX2_BACKEND_GL);
    EXPECT_TRUE(plat::bGx2BackendRenders());
    player.NextSample();
    EXPECT_EQ(plat::eGx2CurrentBackend(), plat::GX2_BACKEND_NULL);
    EXPECT_TRUE(player.bDone());

    struct SWindow final : plat::IGx2Window {
        bool bMakeCurrent(std::string* /*error*/) override { return true; }
        void Present(const plat::SGx2ScanPicture& /*tv*/, const plat::SGx2ScanPicture& /*drc*/) override {}
        void PresentUndrawn() override {}
    } window;
    ASSERT_TRUE(plat::bGx2SelectBackend(plat::GX2_BACKEND_GL, &error)) << error;
    plat::Gx2SetWindow(&window);
    ASSERT_TRUE(player.bParse("gpu null\nwait 1\ngpu gl\nwait 1\n", &error)) << error;
    player.NextSample();
    EXPECT_EQ(plat::eGx2CurrentBackend(), plat::GX2_BACKEND_NULL) << "in the window";
    player.NextSample();
    EXPECT_EQ(plat::eGx2CurrentBackend(), plat::GX2_BACKEND_GL) << "in the window";
    plat::Gx2SetWindow(nullptr);
    ASSERT_TRUE(plat::bGx2SelectBackend(plat::GX2_BACKEND_NULL, &error)) << error;
}

// A frame a dump asks for is drawn by the backend the lines before the dump chose: a gpu line right
// after it (in the same frame, or after an await the hook passes mid-frame) switches once that frame
// is presented, at the next frame's sample; one before the dump, or in a later frame, switches where it
// is reached. Without the hold the dumped frame was the other backend's: on the null backend a stale
// picture of memory, not the one the window showed. A script handed over between two frames (a
// battle's) takes the lines before its first frame at the hand-over, a held switch included; a
// frame's line ends the taking.
TEST(InputPlayerAwait, AGpuLineAfterADumpWaitsForTheDumpedFrame) {
    std::string error;
    if (!plat::bGx2SelectBackend(plat::GX2_BACKEND_GL, &error)) {
        GTEST_SKIP() << "no gl backend here: " << error;
    }
    testsupport::CTempDir dir;
    ASSERT_TRUE(plat::bGx2SetFrameDump(dir.str(), "", nullptr));
    struct SCase {
        const char* pszScript;
        // The backend after each sample ('g' gl, 'n' null), from the null backend; handed over, first
        // the backend at the hand-over.
        const char* pszBackends;
        bool bHandedOver = false;
    };
    const SCase cases[] = {
        {"dump a\ngpu gl\nwait 2\n", "ngg"},
        {"gpu gl\ndump a\nwait 2\n", "ggg"},
        {"dump a\nwait 1\ngpu gl\nwait 1\n", "ngg"},
        {"wait 1\ndump a\ngpu gl\ngpu null\ngpu gl\nwait 1\n", "nng"},
        {"dump a\ngpu gl\n", "ng"},
        {"gpu gl\nwait 1\n", "gg", true},
        {"dump a\ngpu gl\nwait 1\n", "ng", true},
        {"wait 1\ngpu gl\nwait 1\n", "nng", true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszScript);
        ASSERT_TRUE(plat::bGx2SelectBackend(plat::GX2_BACKEND_NULL, &error)) << error;
        input_script::CInputPlayer player;
        ASSERT_TRUE(player.bParse(c.pszScript, &error)) << error;
        std::string backends;
        for (const char* at = c.pszBackends; *at != '\0'; ++at) {
            if (c.bHandedOver && at == c.pszBackends) {
                player.TakeLeadingLines();
            } else {
                player.NextSample();
            }
            backends += plat::eGx2CurrentBackend() == plat::GX2_BACKEND_GL ? 'g' : 'n';
            plat::Gx2TakeNextPresentNames();
        }
        EXPECT_EQ(backends, c.pszBackends);
        EXPECT_TRUE(player.bDone()) << "the held switch is the script's last";
    }

    // Passed mid-frame by the point hook: the dump is that frame's, the switch the next frame's.
    static input_script::CInputPlayer s_Hooked;
    input_script::ResetPoints();
    ASSERT_TRUE(plat::bGx2SelectBackend(plat::GX2_BACKEND_NULL, &error)) << error;
    ASSERT_TRUE(s_Hooked.bParse("await title\ndump t\ngpu gl\nwait 1\n", &error)) << error;
    input_script::SetPointHook([](const char*) { s_Hooked.PointReached(); });
    s_Hooked.NextSample();
    input_script::ReachPoint(input_script::kPointTitle);
    EXPECT_EQ(plat::Gx2TakeNextPresentNames(), (std::vector<std::string>{dir.str() + "/t.png"}));
    EXPECT_EQ(plat::eGx2CurrentBackend(), plat::GX2_BACKEND_NULL) << "the frame reaching the point is dumped";
    s_Hooked.NextSample();
    EXPECT_EQ(plat::eGx2CurrentBackend(), plat::GX2_BACKEND_GL);
    input_script::SetPointHook(nullptr);
    input_script::ResetPoints();
    plat::bGx2SetFrameDump("", "", nullptr);
    ASSERT_TRUE(plat::bGx2SelectBackend(plat::GX2_BACKEND_NULL, &error)) << error;
}

// Every point the program reaches can be awaited, a shown battle's decision and its end at its result screen, the strategy
// screen, the campaign's stage map and formation taking the pad and its cards, a duel's screen and its
// rounds, the promoted officer's screens, the officer's creation dialog and the middle map among them.
TEST(InputPlayerAwait, EveryPointCanBeAwaited) {
    input_script::CInputPlayer player;
    std::string error;
    EXPECT_TRUE(player.bParse("await title\nawait menu\nawait slots\nawait council\nawait battle\nawait decided\n"
                              "await result\n"
                              "await map\nawait stages\nawait formation\nawait directions\nawait cards\nawait duel\n"
                              "await round\nawait choice\nawait officers\nawait creation\nawait items\nawait page\n"
                              "await middlemap\nawait scenarios\nawait sovereigns\nawait entries\nawait extras\n"
                              "await lists\nawait editors\nawait messages\nawait training\nawait dialog\n"
                              "await building\nawait watching\n",
                              &error))
        << error;
}

// The screen content root: the sample content written under /vol/content is what the services read;
// here the word filter masks a word of the sample's list.
class ScreenContentRoot : public systest::SystemFixture {};

TEST_F(ScreenContentRoot, ServicesReadTheSampleContent) {
    screen_test::CScreenContent content;
    ASSERT_TRUE(content.Write());
    const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
    ASSERT_NE(pCreate(&params), nullptr);
    plat::NgcReset();
    ASSERT_EQ(CCafeWordFilter::bInitInstance(), 1);
    std::u16string text = u"a grubnik here";
    EXPECT_EQ(CCafeWordFilter::pGetInstance()->MaskProfanityWord(text.data()), 0);
    CCafeWordFilter::TermInstance();
    plat::NgcReset();
    EXPECT_EQ(text, u"a ******* here");
}

}  // namespace screen_input_script_test

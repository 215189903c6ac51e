// The secret-plan and castle-gate movie window over the widget screen, its movies encoded and played
// by the engine's video player on the paced stepped clock: the movie a plan gets, the banner's frame and words, and the gate window's modal run
// frame by frame (the scene darkened, the frame opened, the gate movie played to its end, the scene
// brightened again), kept as a transcript golden.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/scene/btl_scene_manager.h"
#include "core/fs/cafe_file_system.h"
#include "core/system/cafe_system.h"
#include "for_cafe/video/movie_driver.h"
#include "for_cafe/video/movie_manager.h"
#include "for_cafe/video/movie_table.h"
#include "for_cafe/video/movie_window.h"
#include "for_cafe/video_player/cafe_video_player.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/stand_in_journal.h"
#include "platform/ax/ax.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "platform/vpad/vpad.h"
#include "support/movie_pacer.h"
#include "support/screen/input_script.h"
#include "support/text_golden.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace movie_window_test {

using CGate = CMovieHisakuGateWindow;

TEST(MovieWindowTables, APlanGetsItsMovie)
{
    struct SCase {
        int32_t nPlan;
        bool bKind2;
        bool bShort;
        uint32_t uiMovie;
    };
    const SCase cases[] = {
        {30, true, false, 29}, {34, true, false, 33}, {34, true, true, 48}, {12, true, false, 21},
        {12, true, true, 36},  {29, true, false, 38}, {35, true, false, 44}, {20, false, false, 14},
        {24, false, false, 18}, {24, false, true, 18}, {19, false, false, 23}, {0, false, false, 4},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CGate::uiPlanMovie(c.nPlan, c.bKind2, c.bShort), c.uiMovie)
            << "plan " << c.nPlan << " kind2 " << c.bKind2 << " short " << c.bShort;
    }
}

TEST(MovieWindowTables, TheBannerFitsTheForceName)
{
    const CREGION full = CGate::rgBannerFrame(16);
    EXPECT_EQ(full, CGate::kBannerFrame);
    const CREGION none = CGate::rgBannerFrame(0);
    EXPECT_EQ(none, CREGION(409, 580, 463, 140));
    const CREGION four = CGate::rgBannerFrame(4);
    EXPECT_EQ(four, CREGION(361, 580, 559, 140));
    // Centred on the full frame's middle whatever the name's length.
    EXPECT_EQ(none.x + none.width / 2, full.x + full.width / 2);
    EXPECT_EQ(four.x * 2 + four.width, full.x * 2 + full.width);

    char text[64] = {};
    CGate::FormatBanner("\x91\x80", text, sizeof(text));
    EXPECT_STREQ(text, "\x91\x80\x8c\x52\x20\x94\xe9\x8d\xf4\x94\xad\x93\xae");
    CGate::FormatBanner(nullptr, text, sizeof(text));
    EXPECT_STREQ(text, "\x8f\xe9\x96\xe5\x93\xcb\x94\x6a");
    // A name with a per cent sign is a name, never a format.
    CGate::FormatBanner("%s%n", text, sizeof(text));
    EXPECT_EQ(std::string(text).substr(0, 4), "%s%n");
    // Cut to the buffer, terminated.
    char small[4] = {'x', 'x', 'x', 'x'};
    CGate::FormatBanner(nullptr, small, sizeof(small));
    EXPECT_EQ(small[3], '\0');
}

class MovieWindowTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    static constexpr int32_t kBudget = 3000;

    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({});
        m_pMovies = CMovieManager::CreateMovieManager();
        ASSERT_NE(m_pMovies, nullptr);
        ASSERT_TRUE(m_pMovies->IsInitialized());
        // The movie player streams its files by names relative to the content folder, as the program's.
        ASSERT_EQ(ovra::CCafeSystem::pGetSystem()->pGetFileSystem()->SetCurrentDirectory("/vol/content"), ovra::OVRA_FS_OK);
        AXInit();
        m_pPacer = std::make_unique<testsupport::CMoviePacer>();
        g_StandInJournal.Clear();
        s_pTest = this;
        SetRenderSceneHook(&Frame, nullptr);
    }
    void TearDown() override
    {
        SetRenderSceneHook(nullptr, nullptr);
        s_pTest = nullptr;
        m_pPacer.reset();
        CMovieManager::ReleaseMovieManager();
        AXQuit();
        WidgetScreenFixture::TearDown();
    }

    // One pumped frame: the clock steps a frame, the movie is drawn, and what the screen shows is
    // noted when it changed.
    static void Frame(void*)
    {
        MovieWindowTest& self = *s_pTest;
        ++self.m_nFrames;
        if (self.m_nFrames > kBudget) {
            ADD_FAILURE() << "frame budget of " << kBudget << " frames overrun\n" << self.m_strLog;
            std::abort();
        }
        screen_test::CSteppedClock::AdvanceMs(screen_test::kFrameMs);
        self.m_pMovies->Render();
        if (self.m_OnFrame) {
            self.m_OnFrame();
        }
        self.Note();
    }
    void Note()
    {
        std::string state;
        const CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
        state += "dark " + std::to_string(screen != nullptr ? screen->pGetScreenEffect()->nGetLevel() : -1);
        const CView* modal = g_WindowSystem.pGetModalView();
        state += ", modal " + (modal != nullptr ? std::to_string(modal->uiGetId()) : std::string("-"));
        if (const CMovieHisakuGateWindow* window = dynamic_cast<const CMovieHisakuGateWindow*>(modal)) {
            if (const CQuorSprite* base = window->pcGetBaseSprite()) {
                const CREGION& a = base->rcGetArea();
                state += ", frame (" + std::to_string(a.x) + "," + std::to_string(a.y) + "," + std::to_string(a.width) +
                         "," + std::to_string(a.height) + ")";
            }
        }
        state += ", movie " + std::to_string(m_pMovies->nGetCurrentMovie()) + " state " +
                 std::to_string(m_pMovies->nGetState());
        if (m_pMovies->nGetState() >= CMovieManager::kStatePlaying) {
            state += " at " + std::to_string(m_pMovies->GetDurationByMS() / 500 * 500) + " ms";
        }
        if (state != m_strState) {
            m_strState = state;
            // The frames of the movie's play depend on its decoding as the host's file reads come: the
            // lines while it plays are noted without their frame, and the frames after it count
            // from its end.
            const bool bPlaying = m_pMovies->nGetState() >= CMovieManager::kStateReady;
            if (bPlaying) {
                m_nPlayEnd = -1;
                m_strLog += "while the movie plays: " + state + "\n";
            } else {
                if (m_nPlayEnd < 0) {
                    m_nPlayEnd = m_nFrames - 1;
                }
                const std::string frame = m_nPlayEnd > 0 ? "movie's end + " + std::to_string(m_nFrames - m_nPlayEnd)
                                                         : std::to_string(m_nFrames);
                m_strLog += "frame " + frame + ": " + state + "\n";
            }
        }
    }
    std::string strJournal() const
    {
        std::string out;
        for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
            const SStandInCall* call = g_StandInJournal.pGetCall(i);
            const std::string name = call->pszName;
            if (name.rfind("CMovieManager::", 0) == 0 && name != "CMovieManager::Render") {
                out += name + " " + std::to_string(call->anArg[0]) + " " + std::to_string(call->anArg[1]) + "\n";
            }
        }
        return out;
    }

    // The movie id's file: a silent movie of durationMs, or none (0).
    void WriteMovie(int32_t id, uint32_t durationMs)
    {
        const std::filesystem::path path = m_Folders.Content() / movie_table::kMovieFiles[id];
        if (durationMs == 0) {
            std::filesystem::remove(path);
            return;
        }
        ASSERT_FALSE(moviedrv::SilentMovie(durationMs).empty());
        fstest::WriteHostFile(path, moviedrv::SilentMovie(durationMs));
    }

    std::function<void()> m_OnFrame;
    std::unique_ptr<testsupport::CMoviePacer> m_pPacer;
    static inline MovieWindowTest* s_pTest = nullptr;
    CMovieManager* m_pMovies = nullptr;
    int32_t m_nFrames = 0;
    int32_t m_nPlayEnd = 0;  // the last frame of the movie's play (0 before it, -1 while it plays)
    std::string m_strState;
    std::string m_strLog;
};

// The gate broken: the scene darkens, the frame opens from the middle over half a second, the first
// gate movie plays to the clip's end with A as its cancel button, and the scene comes back; nothing
// of the window stays behind.
TEST_F(MovieWindowTest, TheGateWindowPlaysTheGateMovie)
{
    WriteMovie(49, 2000);
    const uint32_t heapBefore = m_Heap.GetUsedSize();
    CView* before = g_WindowSystem.pGetModalView();
    int32_t result = 0;
    {
        CGate window(static_cast<EHisaku>(-1), nullptr, 1, 1, 0);
        SMovieWindowParam param;
        param.pAllocator = &m_Heap;
        window.Initialize(param);
        EXPECT_EQ(window.uiGetMoviePriority(), CMovieWindow::kDefaultPriority);
        result = window.DoModal();
        EXPECT_FALSE(window.isOpen());
    }
    EXPECT_EQ(result, 1);
    EXPECT_EQ(g_WindowSystem.pGetModalView(), before);
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStateNone);
    EXPECT_EQ(m_Heap.GetUsedSize(), heapBefore);
    const std::string transcript = m_strLog + "-- the movie manager\n" + strJournal() + "-- result " +
                                   std::to_string(result) + ", frames after the movie " + std::to_string(m_nFrames - m_nPlayEnd) + "\n";
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_MOVIE_GOLDEN_DIR) + "/movie_window_gate.txt", transcript));
}

// The other gate movie, not cancellable; and a movie missing from the content: the window gives the
// movie up and still closes.
TEST_F(MovieWindowTest, TheOtherGateMovieAndAMissingMovie)
{
    for (const uint32_t clip : {1000u, 0u}) {
        WriteMovie(50, clip);
        g_StandInJournal.Clear();
        CGate window(static_cast<EHisaku>(-1), nullptr, 0, 0, 0);
        window.Initialize(SMovieWindowParam{&m_Heap, 0x20000000});
        EXPECT_EQ(window.DoModal(), 1);
        const int32_t open = g_StandInJournal.nFind("CMovieManager::Open");
        ASSERT_GE(open, 0);
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(open))->anArg[0], 50) << clip;
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(open))->anArg[1], CMovieManager::CANCEL_NONE);
        EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
        EXPECT_EQ(CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen()->pGetScreenEffect()->nGetLevel(), 0);
    }
}

// A in a cancellable gate window ends the gate movie at once.
TEST_F(MovieWindowTest, AEndsACancellableGateMovie)
{
    vpad_script::Clear();
    vpad_script::SetConnected(true);
    ASSERT_TRUE(CCafePadManager::bInitInstance());
    screen_test::CInputScript script;
    std::string error;
    ASSERT_TRUE(script.bParse("wait 70\npress A\n", &error)) << error;
    m_OnFrame = [&] { vpad_script::PushSample(script.NextSample()); };
    WriteMovie(49, 10000);
    {
        CGate window(static_cast<EHisaku>(-1), nullptr, 1, 1, 0);
        window.Initialize(SMovieWindowParam{&m_Heap, CMovieWindow::kDefaultPriority});
        EXPECT_EQ(window.DoModal(), 1);
    }
    m_OnFrame = nullptr;
    CCafePadManager::TermInstance();
    vpad_script::Clear();
    const int32_t loop = g_StandInJournal.nFind("CMovieManager::Loop");
    ASSERT_GE(loop, 0);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(loop))->anArg[0], 1);
    // The ten-second movie ended a second or so into its play, and the scene came back.
    EXPECT_LT(m_nFrames, 130) << m_strLog;
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
}

// A plan of kind 2 in its short form plays its short movie in the window's place; a movie that
// does not get past its first half second within three seconds is given up, and the window closes.
TEST_F(MovieWindowTest, AStalledPlanMovieIsGivenUp)
{
    constexpr int32_t kPlan = 12;
    CHisakuElement* plans = g_GameData.cGetHisakuElement();
    plans->Bind();
    plans->SetLoadedCount(60);
    SHisakuSaveData* record = plans->pGetRecord(kPlan);
    const SHisakuSaveData saved = *record;
    record->Set<SHisakuSaveData::kType>(2);
    WriteMovie(36, 6000);
    uint32_t stalledAt = 0;
    std::string banner;
    m_OnFrame = [&] {
        const auto* window = dynamic_cast<const CGate*>(g_WindowSystem.pGetModalView());
        if (banner.empty() && window != nullptr) {
            const std::vector<const SDrawCall*> texts = TextsOn(window->rcGetBannerText().pGetOwnSurface());
            banner = texts.empty() ? std::string("none") : std::string(texts.back()->szText);
            EXPECT_EQ(window->rcGetBannerText().rcGetArea(), CGate::kBannerText);
            EXPECT_EQ(window->rcGetBannerText().rcGetSrcRegion(), CREGION(0, 0, 864, 64));
        }
        if (stalledAt == 0 && m_pMovies->nGetState() == CMovieManager::kStatePlaying) {
            m_pMovies->Pause();
            stalledAt = uiOSGetTimeMs32();
        }
    };
    {
        CGate window(static_cast<EHisaku>(kPlan), "\x91\x80", 0, 1, 1);
        window.Initialize(SMovieWindowParam{&m_Heap, CMovieWindow::kDefaultPriority});
        EXPECT_EQ(window.DoModal(), 1);
    }
    m_OnFrame = nullptr;
    EXPECT_EQ(banner, "\x91\x80\x8c\x52\x20\x94\xe9\x8d\xf4\x94\xad\x93\xae");
    *record = saved;
    plans->SetLoadedCount(0);
    const int32_t open = g_StandInJournal.nFind("CMovieManager::Open");
    ASSERT_GE(open, 0);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(open))->anArg[0], 36);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(open))->anArg[1], CMovieManager::CANCEL_NONE);
    ASSERT_NE(stalledAt, 0u);
    EXPECT_NE(m_strLog.find("movie 36 state 4"), std::string::npos) << m_strLog;
    // Given up once more than three seconds passed since the start: no later than the next frame.
    EXPECT_NE(m_strLog.find("modal -"), std::string::npos);
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStateNone);
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
}

// The window's close releases an online battle's presentation wait when the battle's window is open;
// an offline battle and a battle whose window is closed keep their word.
TEST_F(MovieWindowTest, TheCloseReleasesAnOnlineBattlesPresentationWait)
{
    WriteMovie(50, 0);
    auto scene = std::make_unique<CBtlSceneManager>();
    CBtlSceneManager* saved = g_pBtlSceneManager;
    g_pBtlSceneManager = scene.get();
    struct SCase {
        int32_t nOnline;
        bool bOpen;
        uint32_t uiAfter;
    };
    for (const SCase& c : {SCase{1, true, 0u}, SCase{0, true, 1u}, SCase{1, false, 1u}}) {
        scene->SetOnlineType(c.nOnline);
        if (c.bOpen) {
            scene->Open();
        }
        scene->SetPresentationWait(1);
        CGate window(static_cast<EHisaku>(-1), nullptr, 0, 0, 0);
        window.Initialize(SMovieWindowParam{&m_Heap, CMovieWindow::kDefaultPriority});
        EXPECT_EQ(window.DoModal(), 1);
        EXPECT_EQ(scene->uiGetPresentationWait(), c.uiAfter) << "online " << c.nOnline << ", open " << c.bOpen;
        scene->Close();
    }
    scene->SetOnlineType(0);
    g_pBtlSceneManager = saved;
}

}  // namespace movie_window_test

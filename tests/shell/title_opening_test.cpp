// The title opening through the movie manager, its movies encoded and played by the engine's video
// player on the paced stepped clock, each frame drawn as the sprite manager draws it: the logos once (the
// second skippable only once they were seen in an earlier run, the logos-seen flag set after them so
// that the next system-data save keeps it), the opening movie skippable before every title, the title
// played again after 30 seconds without input (the real title, pressed through the GamePad at last),
// and the ending movie.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "shell/game_helpers.h"
#include "for_cafe/video/movie_driver.h"
#include "for_cafe/video/movie_manager.h"
#include "for_cafe/video/movie_table.h"
#include "for_cafe/video_player/cafe_video_player.h"
#include "gamedata/game_system_data.h"
#include "gamedata/stand_in_journal.h"
#include "platform/ax/ax.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "startup/startup_title_dialog.h"
#include "support/movie_pacer.h"
#include "support/screen/input_script.h"
#include "core/resource/resource_fixture.h"
#include "core/fs/cafe_file_system.h"
#include "core/system/cafe_system.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/window_system.h"

namespace title_opening_test {

// The cancel type the title gives the skippable movies.
constexpr uint32_t kSkipMinusPlus = 3;

// The movies opened, their cancel types and results, and the terminations, in order ("open:id,type",
// "loop:result", "term"; InitializeManager terminates what an earlier run left first).
std::vector<std::string> Trace()
{
    std::vector<std::string> trace;
    for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
        const SStandInCall* call = g_StandInJournal.pGetCall(i);
        const std::string name = call->pszName;
        if (name == "CMovieManager::Open") {
            trace.push_back("open:" + std::to_string(call->anArg[0]) + "," + std::to_string(call->anArg[1]));
        } else if (name == "CMovieManager::Loop") {
            trace.push_back("loop:" + std::to_string(call->anArg[0]));
        } else if (name == "CMovieManager::Term") {
            trace.push_back("term");
        }
    }
    return trace;
}

// Each frame: a second of the clock passes, the movie is drawn (its end noticed) and the logos-seen
// flag is noted with the movie playing; the titles shown are counted, and when asked the third one is
// pressed with + on the GamePad and its frames counted. A movie of pressMovies is pressed with a
// button of pressButton in its first frame.
struct SFrames {
    std::vector<int32_t> anLogoSeen;
    std::vector<int32_t> anMovie;
    int32_t nPressTitle = 0;  // the title pressed with + (0: none)
    int32_t nTitles = 0;
    uint32_t uiLastOpening = 0;
    uint32_t uiThirdFrames = 0;
    screen_test::CInputScript press;
    std::vector<int32_t> anPressMovies;
    std::string strPressButton = "PLUS";
    int32_t nPressedMovie = -1;
    screen_test::CInputScript moviePress;
};
void StepFrame(void* context)
{
    SFrames& frames = *static_cast<SFrames*>(context);
    frames.anLogoSeen.push_back(pGetGame()->pGetSystemData()->nGet<CGameSystemData::kLogoSeen>());
    bool bTitlePress = false;
    if (auto* title = dynamic_cast<CStartupTitleDialog*>(g_WindowSystem.pGetModalView()); title != nullptr) {
        if (frames.nTitles == 0 || title->uiGetOpeningTime() != frames.uiLastOpening) {
            frames.uiLastOpening = title->uiGetOpeningTime();
            if (++frames.nTitles == frames.nPressTitle) {
                frames.press.bParse("press PLUS\n", nullptr);
            }
        }
        if (frames.nTitles == frames.nPressTitle) {
            ++frames.uiThirdFrames;
            vpad_script::PushSample(frames.press.NextSample());
            bTitlePress = true;
        }
    }
    testsupport::CMoviePacer::SleepMs(1000);
    CMovieManager* movies = CMovieManager::GetInstance();
    const bool bPlaying = movies->nGetState() >= CMovieManager::kStatePlaying;
    frames.anMovie.push_back(bPlaying ? movies->nGetCurrentMovie() : -1);
    movies->Render();
    if (bPlaying && frames.nPressedMovie != movies->nGetCurrentMovie()) {
        for (int32_t movie : frames.anPressMovies) {
            if (movie == movies->nGetCurrentMovie()) {
                frames.nPressedMovie = movie;
                frames.moviePress.bParse("press " + frames.strPressButton + "\n", nullptr);
            }
        }
    }
    if (!bTitlePress && frames.nPressedMovie >= 0) {
        vpad_script::PushSample(frames.moviePress.NextSample());
    }
}

class TitleOpeningTest : public restest::ResourceFixture {
protected:
    void SetUp() override
    {
        ResourceFixture::SetUp();
        plat::SteppedClockStart(OSMillisecondsToTicks(5000000));
        ResetFramePump();
        g_StandInJournal.Clear();
        // Every movie one frame's second long unless a test wants longer ones.
        ASSERT_EQ(ovra::CCafeSystem::pGetSystem()->pGetFileSystem()->SetCurrentDirectory("/vol/content"), ovra::OVRA_FS_OK);
        WriteMovies(1000);
        m_pMovies = CMovieManager::CreateMovieManager();
        ASSERT_TRUE(m_pMovies->IsInitialized());
        AXInit();
        m_pPacer = std::make_unique<testsupport::CMoviePacer>();
        pGetGame()->pGetSystemData()->Reset();
        pGetGame()->SetSysDataOld(pGetGame()->pGetSystemData());
        SetRenderSceneHook(&StepFrame, &m_Frames);
        CQuorSpriteScreenManager::AddSpriteScreen(&m_Screen);
        // The GamePad presses the movies' and the titles' buttons.
        ASSERT_TRUE(g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem()));
        vpad_script::SetConnected(true);
        ASSERT_TRUE(CCafePadManager::bInitInstance());
        g_StandInJournal.Clear();
    }
    void TearDown() override
    {
        CQuorSpriteScreenManager::RemoveSpriteScreen(&m_Screen);
        SetRenderSceneHook(nullptr, nullptr);
        ResetFramePump();
        m_pPacer.reset();
        CMovieManager::ReleaseMovieManager();
        AXQuit();
        CCafePadManager::TermInstance();
        vpad_script::Clear();
        g_SystemManager.Term();
        pGetGame()->pGetSystemData()->Reset();
        pGetGame()->SetSysDataOld(pGetGame()->pGetSystemData());
        plat::SteppedClockStop();
        g_StandInJournal.Clear();
        ResourceFixture::TearDown();
    }
    static bool bSettingsAsSaved()
    {
        return CmpMem(pGetGame()->pGetSystemData(), pGetGame()->pGetPrevSystemData(),
                      static_cast<int32_t>(CGameSystemData::kBytes)) == 0;
    }

    // The logos, the opening and the ending: silent movies of lengthMs.
    void WriteMovies(uint32_t lengthMs)
    {
        ASSERT_FALSE(moviedrv::SilentMovie(lengthMs).empty());
        for (int32_t id = 0; id <= 3; ++id) {
            fstest::WriteHostFile(m_Folders.Content() / movie_table::kMovieFiles[id], moviedrv::SilentMovie(lengthMs));
        }
    }

    CMovieManager* m_pMovies = nullptr;
    std::unique_ptr<testsupport::CMoviePacer> m_pPacer;
    SFrames m_Frames;
    CQuorSpriteScreen m_Screen;
};

// A first run: both logos play in full although + is pressed in each, the flag is still clear while
// they play and set before the opening movie, which + skips.
TEST_F(TitleOpeningTest, OnAFirstRunBothLogosPlayInFullAndTheFlagIsSetAfterThem)
{
    WriteMovies(3000);
    m_Frames.anPressMovies = {0, 1, 2};
    m_Frames.nPressTitle = 1;
    pGetGame()->TitleOpening();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"term", "open:0,0", "loop:0", "open:1,0", "loop:0", "open:2,3", "loop:1",
                                                 "term"}));
    // Three frames of each logo with the flag clear, then the opening's frames until the press.
    ASSERT_GE(m_Frames.anMovie.size(), 8u);
    EXPECT_EQ(std::vector<int32_t>(m_Frames.anMovie.begin(), m_Frames.anMovie.begin() + 8),
              (std::vector<int32_t>{0, 0, 0, 1, 1, 1, 2, 2}));
    EXPECT_EQ(std::vector<int32_t>(m_Frames.anLogoSeen.begin(), m_Frames.anLogoSeen.begin() + 8),
              (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(pGetGame()->pGetSystemData()->nGet<CGameSystemData::kLogoSeen>(), 1);
    // Not saved here: the settings now differ from their last-saved copy, so the next system-data
    // save keeps the flag.
    EXPECT_FALSE(bSettingsAsSaved());
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStateNone);
    EXPECT_EQ(g_StandInJournal.uiCountOf("CMovieManager::InitializeManager"), 1u);
}

// A later run: the second logo may be skipped (and the first still not); a skip leaves no logo to
// play. Without buttons every movie plays to its end. The settings stay as saved.
TEST_F(TitleOpeningTest, OnALaterRunTheSecondLogoCanBeSkipped)
{
    pGetGame()->pGetSystemData()->Set<CGameSystemData::kLogoSeen>(1);
    pGetGame()->SetSysDataOld(pGetGame()->pGetSystemData());
    WriteMovies(3000);
    m_Frames.anPressMovies = {0, 1, 2};
    m_Frames.nPressTitle = 1;
    pGetGame()->TitleOpening();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"term", "open:0,0", "loop:0", "open:1,3", "loop:1", "open:2,3", "loop:1",
                                                 "term"}));
    EXPECT_TRUE(bSettingsAsSaved());

    g_StandInJournal.Clear();
    m_Frames = SFrames();
    m_Frames.nPressTitle = 1;
    pGetGame()->TitleOpening();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"term", "open:0,0", "loop:0", "open:1,3", "loop:0", "open:2,3", "loop:0",
                                                 "term"}));
}

// A title left untouched for 30 seconds fades out and the opening plays again, then the title returns;
// the cover it left is taken off before the opening. The third title is pressed with + (start) on the
// GamePad and pans away.
TEST_F(TitleOpeningTest, AnUntouchedTitleReplaysTheOpeningAfterThirtySeconds)
{
    m_Frames.nPressTitle = 3;
    pGetGame()->pGetSystemData()->Set<CGameSystemData::kLogoSeen>(1);
    const int64_t start = OSGetTime();
    pGetGame()->TitleOpening();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"term", "open:0,0", "loop:0", "open:1,3", "loop:0", "open:2,3", "loop:0",
                                                 "open:2,3", "loop:0", "open:2,3", "loop:0", "term"}));
    EXPECT_EQ(m_Frames.nTitles, 3);
    // Three movie frames; a title of 31 frames of one second until its time-out, whose fade to black
    // pumps three more; the opening's frame; the same again; the opening's frame; then the third
    // title: the press read in its first frame, two frames before the pan, the pan that ends at once
    // (there is no backdrop to pan to), the sky's fade over 32 frames and the end.
    EXPECT_EQ(m_Frames.uiThirdFrames, 39u);
    EXPECT_EQ(m_Frames.anLogoSeen.size(), 3u + 34u + 1u + 34u + 1u + 39u);
    EXPECT_GE(OSGetTime() - start, OSMillisecondsToTicks(1000) * static_cast<int64_t>(m_Frames.anLogoSeen.size()));
    // The last title was passed: no cover is left.
    EXPECT_EQ(m_Screen.pGetScreenEffect()->nGetLevel(), 0);
    EXPECT_FALSE(m_Screen.pGetScreenEffect()->isActive());
}

// The opening movie's skip buttons are the movie manager's cancel type 3: + and the face buttons (A
// among them) end it at once; - is not among them and the movie plays to its end.
TEST_F(TitleOpeningTest, TheOpeningMovieIsSkippedByPlusAndByAButNotByMinus)
{
    struct SCase {
        const char* pszButton;
        const char* pszOpeningLoop;
    };
    for (const SCase& c : {SCase{"PLUS", "loop:1"}, SCase{"A", "loop:1"}, SCase{"MINUS", "loop:0"}}) {
        SCOPED_TRACE(c.pszButton);
        pGetGame()->pGetSystemData()->Set<CGameSystemData::kLogoSeen>(1);
        WriteMovies(3000);
        g_StandInJournal.Clear();
        m_Frames = SFrames();
        m_Frames.anPressMovies = {2};
        m_Frames.strPressButton = c.pszButton;
        m_Frames.nPressTitle = 1;
        pGetGame()->TitleOpening();
        EXPECT_EQ(Trace(), (std::vector<std::string>{"term", "open:0,0", "loop:0", "open:1,3", "loop:0", "open:2,3",
                                                     c.pszOpeningLoop, "term"}));
        // The opening's frames: one before the press is read when it skips, all three when it plays on.
        const auto opening = static_cast<size_t>(std::count(m_Frames.anMovie.begin(), m_Frames.anMovie.end(), 2));
        EXPECT_EQ(opening, std::string(c.pszOpeningLoop) == "loop:1" ? 2u : 3u);
        EXPECT_EQ(m_Frames.nTitles, 1);
    }
}

TEST_F(TitleOpeningTest, TheEndingMovieCanBeSkippedWithPlus)
{
    WriteMovies(3000);
    m_Frames.anPressMovies = {3};
    pGetGame()->PlayEndingMovie();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"term", "open:3,3", "loop:1", "term"}));
    EXPECT_EQ(m_pMovies->nGetState(), 0);
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStateNone);
}

}  // namespace title_opening_test

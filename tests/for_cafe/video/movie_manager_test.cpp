// The movie manager over the least video player: the stream-set header it builds, the cancel masks,
// the table's bounds, an open the player keeps refusing given up after its time-out (a duel movie's
// whole-file buffer given back with it), and a test clip played, paused by the error viewer, resumed,
// sought and played to its end.
#include <gtest/gtest.h>

#include <cstring>

#include "core/fs/core_fs_fixture.h"
#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "for_cafe/video/movie_manager.h"
#include "for_cafe/video_player/cafe_video_player.h"
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_heap.h"
#include "platform/kernel/os_time.h"
#include "shell/cafe_error_manager.h"

namespace movie_manager_test {

class MovieManagerTest : public ::testing::Test {
protected:
    // The movie pool and file buffer (146 MiB) and the engine's own needs.
    static constexpr uint32_t kBlockSize = 160u << 20;

    void SetUp() override
    {
        systest::DropSystem();
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        ASSERT_NE(m_pBlock, nullptr);
        ASSERT_TRUE(fstest::bCreateContentSystem(m_pBlock, kBlockSize));
        m_pMovies = CMovieManager::CreateMovieManager();
        ASSERT_TRUE(m_pMovies->IsInitialized());
    }
    void TearDown() override
    {
        ovra::CCafeVideoPlayer::SetTestClip(0);
        if (m_pMovies != nullptr) {
            m_pMovies->Term();
        }
        CMovieManager::ReleaseMovieManager();
        plat::FsSetErrorCodesForViewer(0, 0);
        CCafeErrorManager::UpdateShowErrorOfFileIO();
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
        plat::SteppedClockStop();
    }
    // One frame as the sprite manager draws it: the clock steps and the movie is rendered.
    void Frame(uint32_t ms)
    {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(ms));
        m_pMovies->Render();
    }

    fstest::CVolumeFolders m_Folders;
    void* m_pBlock = nullptr;
    CMovieManager* m_pMovies = nullptr;
};

TEST(MovieManagerHeader, TheStreamSetHeaderNamesOneStream)
{
    uint8_t header[32];
    CMovieManager::BuildStreamsetHeader(header);
    const uint8_t expected[32] = {'G', '1', 'V', 'S', '0', '0', '0', '0', 0, 0, 0, 32, 0, 0, 0, 24,
                                  0,   0,   0,   0,   0,   0,   0,   1,   0, 0, 0, 0,  0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(header, expected, sizeof(header)), 0);
    const uint32_t masks[6] = {0, 0x0002, 0x2000, 0xF002, 0xFC3F, 0xFC3F};
    for (int32_t type = 0; type < 6; ++type) {
        EXPECT_EQ(CMovieManager::uiCancelMask(type), masks[type]) << type;
    }
    EXPECT_EQ(CMovieManager::uiCancelMask(-1), 0xFC3Fu);
}

TEST_F(MovieManagerTest, AnOpenTheVideoPlayerRefusesIsGivenUpAfterItsTimeOut)
{
    // Nothing before InitializeManager, nothing outside the table.
    EXPECT_FALSE(m_pMovies->Open(2, 0, nullptr));
    m_pMovies->InitializeManager(0, 0, 0);
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStateInitialised);
    const uint32_t tries = ovra::CCafeVideoPlayer::uiGetOpenTries();
    EXPECT_FALSE(m_pMovies->Open(55, 0, nullptr));
    EXPECT_FALSE(m_pMovies->Open(-1, 0, nullptr));
    EXPECT_EQ(ovra::CCafeVideoPlayer::uiGetOpenTries(), tries);
    // The player refuses every stream: 10,000 ms of frames (600 at 60 a second), then false.
    const int64_t start = OSGetTime();
    EXPECT_FALSE(m_pMovies->Open(2, CMovieManager::CANCEL_ALL, nullptr));
    EXPECT_EQ(ovra::CCafeVideoPlayer::uiGetOpenTries() - tries, 601u);
    EXPECT_LE(OSGetTime() - start, OSMillisecondsToTicks(10000));
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStateInitialised);
    // The callers go on: play and loop end at once, without the movie.
    m_pMovies->Play();
    EXPECT_EQ(m_pMovies->Loop(), 0);
    m_pMovies->Term();
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStateNone);
}

TEST_F(MovieManagerTest, ARefusedDuelMovieGivesItsWholeFileBufferBack)
{
    // A duel movie is read whole into a buffer of its own; when the player refuses it, that buffer is
    // freed at once, so the ordinary movie opened next cannot overwrite (and lose) it.
    fstest::WriteHostFile(m_Folders.Content() / "Movie" / "MVI_MM.mp4", std::string(5000, 'm'));
    fstest::WriteHostFile(m_Folders.Content() / "Movie" / "MVS_01_00.mp4", std::string(3000, 'o'));
    ovra::IMemoryAllocator* global = ovra::CCafeSystem::pGetSystem()->pGetAllocator();
    m_pMovies->InitializeManager(1, 0, 0);
    const uint32_t usedBefore = global->GetUsedSize(CMovieManager::kAllocTag);
    EXPECT_FALSE(m_pMovies->Open(51, CMovieManager::CANCEL_NONE, nullptr));
    EXPECT_FALSE(m_pMovies->isPreloaded());
    EXPECT_EQ(ovra::CCafeRawVideoPlayer(m_pMovies->pGetPlayer()).GetResetParam().buffer, nullptr);
    EXPECT_EQ(global->GetUsedSize(CMovieManager::kAllocTag), usedBefore);
    // The ordinary movie after it streams through the shared file buffer; it too is let go.
    ovra::CCafeVideoPlayer::SetTestClip(1000);
    ASSERT_TRUE(m_pMovies->Open(4, CMovieManager::CANCEL_NONE, nullptr));
    EXPECT_EQ(ovra::CCafeRawVideoPlayer(m_pMovies->pGetPlayer()).GetResetParam().size, 3000u);
    m_pMovies->Term();
    EXPECT_EQ(global->GetUsedSize(CMovieManager::kAllocTag), usedBefore);
}

TEST_F(MovieManagerTest, ATestClipPlaysPausesResumesAndEnds)
{
    ovra::CCafeVideoPlayer::SetTestClip(3000);
    m_pMovies->InitializeManager(0, 0, 0);
    const CREGION region(100, 50, 640, 360);
    ASSERT_TRUE(m_pMovies->Open(4, CMovieManager::CANCEL_A, &region));
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStateReady);
    EXPECT_EQ(m_pMovies->uiGetCancelMask(), 0x2000u);
    EXPECT_EQ(m_pMovies->GetRegion().width, 640);
    // Pause and resume do nothing before the play.
    m_pMovies->Pause();
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStateReady);
    m_pMovies->Play();
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStatePlaying);
    Frame(1000);
    EXPECT_EQ(m_pMovies->GetDurationByMS(), 1000u);
    m_pMovies->Resume();  // not paused: nothing
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStatePlaying);
    // A device error shown by the error viewer pauses the movie; time passes without it.
    plat::FsSetErrorCodesForViewer(1501, 0);
    CCafeErrorManager::UpdateShowErrorOfFileIO();
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStatePaused);
    Frame(5000);
    EXPECT_EQ(m_pMovies->GetDurationByMS(), 1000u);
    m_pMovies->Resume();
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStatePlaying);
    // Seeking is for the preloaded duel movies only.
    EXPECT_FALSE(m_pMovies->ReservePlayFromOffsetD(2000, 0));
    EXPECT_FALSE(m_pMovies->IsWaitChangeVideo());
    // The clip's end: the state drops to "open", Loop returns 0, Close goes back to initialised.
    Frame(2500);
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStateReady);
    EXPECT_EQ(m_pMovies->Loop(), 0);
    m_pMovies->Close();
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStateInitialised);
    EXPECT_EQ(m_pMovies->GetDuration(), 0u);
}

TEST_F(MovieManagerTest, APreloadedDuelMovieSeeksAndTheSeekEndsOnceThePositionHasMoved)
{
    ovra::CCafeVideoPlayer::SetTestClip(100000);
    m_pMovies->InitializeManager(1, 0, 0);
    ASSERT_TRUE(m_pMovies->Open(51, CMovieManager::CANCEL_NONE, nullptr));
    EXPECT_TRUE(m_pMovies->isPreloaded());
    EXPECT_EQ(m_pMovies->GetRegion().width, 1280);
    m_pMovies->Play();
    Frame(500);
    ASSERT_TRUE(m_pMovies->ReservePlayFromOffsetD(20000, 0));
    EXPECT_TRUE(m_pMovies->IsWaitChangeVideo());
    // Eight frames of countdown, then the pending flag clears once the position is 1,000 ms away.
    for (int i = 0; i < 8; ++i) {
        m_pMovies->UpdateMovieShiftD();
        EXPECT_TRUE(m_pMovies->IsWaitChangeVideo());
    }
    Frame(16);
    m_pMovies->UpdateMovieShiftD();
    EXPECT_FALSE(m_pMovies->IsWaitChangeVideo());
    EXPECT_GE(m_pMovies->GetDurationByMS(), 20000u);
    // A seek that does not move the position 1,000 ms keeps the flag.
    const uint32_t at = m_pMovies->GetDurationByMS();
    ASSERT_TRUE(m_pMovies->ReservePlayFromOffsetD(at + 500, 0));
    for (int i = 0; i < 9; ++i) {
        Frame(16);
        m_pMovies->UpdateMovieShiftD();
    }
    EXPECT_TRUE(m_pMovies->IsWaitChangeVideo());
    // The hold flag keeps InitializeManager and Open from touching the open movie.
    m_pMovies->SetHold(1);
    m_pMovies->InitializeManager(0, 0, 0);
    EXPECT_FALSE(m_pMovies->Open(4, 0, nullptr));
    EXPECT_EQ(m_pMovies->nGetCurrentMovie(), 51);
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStatePlaying);
    m_pMovies->Term();
    EXPECT_FALSE(m_pMovies->isPreloaded());
}

}  // namespace movie_manager_test

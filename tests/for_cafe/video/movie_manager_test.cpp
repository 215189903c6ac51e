// The movie manager over the engine's video player, playing encoded movies on the paced stepped
// clock: the stream-set header it builds, the cancel masks, the table's bounds, a movie missing from
// the content ended at once, a duel movie's whole-file buffer given back, and a movie played, paused
// by the error viewer, resumed and played to its end, and a preloaded duel movie sought.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/fs/core_fs_fixture.h"
#include "core/system/cafe_system.h"
#include "core/system/safe_memory_allocator.h"
#include "core/system/system_test_support.h"
#include "for_cafe/video/movie_driver.h"
#include "gfx/device/device_fixture.h"
#include "sound/engine/sound_device.h"
#include "for_cafe/video_player/video_streamset.h"
#include "core/fs/input_stream.h"
#include "for_cafe/video/movie_manager.h"
#include "for_cafe/video/movie_table.h"
#include "for_cafe/video_player/cafe_video_player.h"
#include "platform/ax/ax.h"
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_heap.h"
#include "platform/kernel/os_time.h"
#include "shell/cafe_error_manager.h"
#include "support/movie_pacer.h"

namespace movie_manager_test {

using moviedrv::SilentMovie;

class MovieManagerTest : public ::testing::Test {
protected:
    // The movie pool and file buffer (146 MiB) and the engine's own needs.
    static constexpr uint32_t kBlockSize = 160u << 20;

    void SetUp() override
    {
        systest::DropSystem();
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
        AXInit();
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        ASSERT_NE(m_pBlock, nullptr);
        ASSERT_TRUE(fstest::bCreateContentSystem(m_pBlock, kBlockSize));
        m_pMovies = CMovieManager::CreateMovieManager();
        ASSERT_TRUE(m_pMovies->IsInitialized());
        m_pPacer = std::make_unique<testsupport::CMoviePacer>();
    }
    void TearDown() override
    {
        if (m_pMovies != nullptr) {
            m_pMovies->Term();
        }
        m_pPacer.reset();
        CMovieManager::ReleaseMovieManager();
        plat::FsSetErrorCodesForViewer(0, 0);
        CCafeErrorManager::UpdateShowErrorOfFileIO();
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
        AXQuit();
        plat::SteppedClockStop();
    }
    void WriteMovie(int32_t id, uint32_t durationMs)
    {
        const std::string& movie = SilentMovie(durationMs);
        ASSERT_FALSE(movie.empty());
        fstest::WriteHostFile(m_Folders.Content() / movie_table::kMovieFiles[id], movie);
    }
    // One frame as the sprite manager draws it: ms of the clock pass and the movie is rendered.
    void Frame(uint32_t ms)
    {
        testsupport::CMoviePacer::SleepMs(ms);
        m_pMovies->Render();
    }
    // Frames of 16 ms until the manager's state is no longer state (at most a minute of them).
    bool bFramesWhile(int32_t state)
    {
        for (int32_t k = 0; k < 3750 && m_pMovies->nGetState() == state; ++k) {
            Frame(16);
        }
        return m_pMovies->nGetState() != state;
    }

    fstest::CVolumeFolders m_Folders;
    void* m_pBlock = nullptr;
    CMovieManager* m_pMovies = nullptr;
    std::unique_ptr<testsupport::CMoviePacer> m_pPacer;
};

// The program's engine pool has no room for the movie memory once start-up has carved its heaps: the
// movie memory comes from the movie heap start-up installs, and goes back to it at the release even
// when the heap was uninstalled meanwhile.
TEST(MovieManagerMemory, TheMovieMemoryComesFromTheInstalledHeapAndGoesBackToIt)
{
    constexpr uint32_t kSmallSystem = 32u << 20;
    constexpr uint32_t kHeapSize = 160u << 20;
    systest::DropSystem();
    plat::SteppedClockStart(OSMillisecondsToTicks(1000));
    AXInit();
    fstest::CVolumeFolders folders;
    void* system = plat::pHeapAllocAligned(kSmallSystem, 64);
    void* block = plat::pHeapAllocAligned(kHeapSize, 64);
    ASSERT_NE(block, nullptr);
    ASSERT_TRUE(fstest::bCreateContentSystem(system, kSmallSystem));
    // From the engine's pool alone: no memory, no player, every movie skipped.
    EXPECT_FALSE(CMovieManager::CreateMovieManager()->IsInitialized());
    CMovieManager::ReleaseMovieManager();

    ovra::CSafeMemoryAllocator heap;
    ASSERT_TRUE(heap.Init(block, kHeapSize, 4, 4, 16));
    CMovieManager::SetMemoryHeap(&heap);
    CMovieManager* movies = CMovieManager::CreateMovieManager();
    EXPECT_TRUE(movies->IsInitialized());
    EXPECT_GE(heap.GetUsedSize(), CMovieManager::kPoolBytes + CMovieManager::kFileBufferBytes);
    CMovieManager::SetMemoryHeap(nullptr);
    CMovieManager::ReleaseMovieManager();
    EXPECT_EQ(heap.GetUsedSize(), 0u);

    systest::DropSystem();
    plat::HeapFree(block);
    plat::HeapFree(system);
    AXQuit();
    plat::SteppedClockStop();
}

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

// An open the video player refuses: the player is held by a movie opened on it behind the manager's
// back, which the manager's own stop and close do not reach.
class MovieManagerRefusedTest : public MovieManagerTest {
protected:
    void SetUp() override
    {
        MovieManagerTest::SetUp();
        WriteMovie(3, 1000);
        uint8_t header[32];
        CMovieManager::BuildStreamsetHeader(header);
        ovra::CByteArrayInputStream in;
        in.Open(header, 0, sizeof(header));
        m_pHeld = ovra::CVideoStreamset::CreateVideoStreamset(&in, movie_table::kMovieFiles[3],
                                                              ovra::CCafeSystem::pGetSystem()->pGetAllocator());
        ASSERT_NE(m_pHeld, nullptr);
        ASSERT_TRUE(m_pMovies->pGetPlayer()->OpenStreamAsync(m_pHeld, 0, 0));
        ASSERT_NE(m_pMovies->pGetPlayer()->GetStatus(), ovra::kVideoIdle);
    }
    void TearDown() override
    {
        if (m_pHeld != nullptr) {
            m_pMovies->pGetPlayer()->CloseStreamAsync();
            m_pMovies->pGetPlayer()->Sync();
            ovra::bReleaseResource(m_pHeld);
        }
        MovieManagerTest::TearDown();
    }

    ovra::CVideoStreamset* m_pHeld = nullptr;
};

// A player that keeps refusing the stream is given up after 10,000 ms of empty frames (at most 600, one
// a sixtieth of a second), each presented by the graphics device with the sound device, whose work
// step runs before each present; the callers go on without the movie.
TEST_F(MovieManagerRefusedTest, AnOpenTheVideoPlayerRefusesIsGivenUpAfterItsTimeOut)
{
    device_fixture::CDeviceHost display;
    ASSERT_TRUE(display.bPrepare());
    ovra::CCafeGraphicsDevice* device = display.pCreateReset();
    ASSERT_NE(device, nullptr);
    // The engine's sound device over a library device it does not run (its steps are only counted),
    // so that no work thread of its own takes part in the test's clock.
    alignas(16) static unsigned char s_aLibraryDevice[64];
    const ovra::S_PD_SD_INIT_PARAMS params{reinterpret_cast<CMelaDevice*>(s_aLibraryDevice), {1}, {}, {}};
    ovra::CSoundDevice* sound = ovra::CSoundDevice::CreateSoundDevice(3, &params, nullptr);
    ASSERT_NE(sound, nullptr);
    static std::vector<uint32_t> s_framesAtStep;
    s_framesAtStep.clear();
    ovra::CCafeGraphicsDevice::SetSoundWorkStep([](ovra::CSoundDevice*) {
        s_framesAtStep.push_back(ovra::CCafeGraphicsDevice::GetGraphicsDevice()->uiGetFrameCount());
        return 0;
    });

    m_pMovies->InitializeManager(0, 0, 0);
    const uint32_t framesBefore = device->uiGetFrameCount();
    const int64_t start = OSGetTime();
    EXPECT_FALSE(m_pMovies->Open(2, CMovieManager::CANCEL_ALL, nullptr));
    // The presents move the clock by their frames: the time-out ends the wait within a frame of it.
    EXPECT_GE(OSGetTime() - start, OSMillisecondsToTicks(10000));
    EXPECT_LT(OSGetTime() - start, OSMillisecondsToTicks(10000 + 50));
    const uint32_t presents = device->uiGetFrameCount() - framesBefore;
    EXPECT_GT(presents, 500u);
    EXPECT_LE(presents, 600u);
    ASSERT_EQ(s_framesAtStep.size(), presents);
    for (uint32_t k = 0; k < presents; ++k) {
        ASSERT_EQ(s_framesAtStep[k], framesBefore + k) << "the work step comes before its present";
    }
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStateInitialised);
    // The callers go on: play and loop end at once, without the movie.
    m_pMovies->Play();
    EXPECT_EQ(m_pMovies->Loop(), 0);
    ovra::bReleaseResource(sound);
    device_fixture::CDeviceHost::Release();
}

// A refused duel movie gives its whole-file buffer back at once: it is not open, so no close would
// free it, and the ordinary movie opened next would take its place in the player's buffer record.
TEST_F(MovieManagerRefusedTest, ARefusedDuelMovieGivesItsWholeFileBufferBack)
{
    WriteMovie(51, 1000);
    ovra::IMemoryAllocator* global = ovra::CCafeSystem::pGetSystem()->pGetAllocator();
    m_pMovies->InitializeManager(1, 0, 0);
    const uint32_t usedBefore = global->GetUsedSize(CMovieManager::kAllocTag);
    EXPECT_FALSE(m_pMovies->Open(51, CMovieManager::CANCEL_NONE, nullptr));
    EXPECT_FALSE(m_pMovies->isPreloaded());
    EXPECT_EQ(ovra::CCafeRawVideoPlayer(m_pMovies->pGetPlayer()).GetResetParam().buffer, nullptr);
    EXPECT_EQ(global->GetUsedSize(CMovieManager::kAllocTag), usedBefore);
}

TEST_F(MovieManagerTest, AMovieMissingFromTheContentEndsAtOnce)
{
    // Nothing outside the table.
    m_pMovies->InitializeManager(0, 0, 0);
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStateInitialised);
    EXPECT_FALSE(m_pMovies->Open(55, 0, nullptr));
    EXPECT_FALSE(m_pMovies->Open(-1, 0, nullptr));
    // The player takes the stream; its play thread finds no file, and the play ends at once.
    ASSERT_TRUE(m_pMovies->Open(2, CMovieManager::CANCEL_ALL, nullptr));
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStateReady);
    m_pMovies->Play();
    EXPECT_TRUE(bFramesWhile(CMovieManager::kStatePlaying));
    EXPECT_LT(m_pMovies->nGetState(), CMovieManager::kStatePlaying);
    EXPECT_EQ(m_pMovies->Loop(), 0);
    EXPECT_EQ(m_pMovies->pGetPlayer()->GetStatus(), ovra::kVideoIdle);
    m_pMovies->Term();
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStateNone);
}

// A movie whose play thread ends before anything looked at the player is waited for, played and
// closed like one that ended by itself, and the next movie plays: a movie shorter than the play
// loop's first window, which yields nothing and ends at once, and a file the demultiplexer cannot
// open (its core made and freed again).
TEST_F(MovieManagerTest, AMovieWhosePlayThreadEndedBeforeTheFirstLookEndsItsWaits)
{
    WriteMovie(0, 3000);
    m_pMovies->InitializeManager(0, 0, 0);
    for (const bool bDamaged : {false, true}) {
        SCOPED_TRACE(bDamaged ? "not a movie" : "a movie of 34 ms");
        if (bDamaged) {
            fstest::WriteHostFile(m_Folders.Content() / movie_table::kMovieFiles[2], std::string(4096, 'x'));
        } else {
            WriteMovie(2, 34);
        }
        ASSERT_TRUE(m_pMovies->Open(2, CMovieManager::CANCEL_ALL, nullptr));
        const plat::SThread& play = m_pMovies->pGetPlayer()->Platform().playThread;
        for (int32_t k = 0; k < 3750 && !plat::bThreadIsTerminated(&play); ++k) {
            testsupport::CMoviePacer::SleepMs(16);
        }
        ASSERT_TRUE(plat::bThreadIsTerminated(&play));
        // The wait for the play's start is over within its first millisecond.
        if (!m_pMovies->pGetPlayer()->Sync(1000)) {
            // Every later wait on the player would be as endless: the manager is only released.
            m_pMovies = nullptr;
            FAIL() << "the wait on a player whose play thread has ended did not end";
        }
        m_pMovies->Play();
        EXPECT_TRUE(bFramesWhile(CMovieManager::kStatePlaying));
        EXPECT_EQ(m_pMovies->Loop(), 0);
        m_pMovies->Close();
        EXPECT_EQ(m_pMovies->pGetPlayer()->GetStatus(), ovra::kVideoIdle);

        ASSERT_TRUE(m_pMovies->Open(0, CMovieManager::CANCEL_NONE, nullptr));
        m_pMovies->Play();
        Frame(500);
        EXPECT_NEAR(m_pMovies->GetDurationByMS(), 500.0, 100.0);
        m_pMovies->Close();
        EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStateInitialised);
    }
}

TEST_F(MovieManagerTest, ADuelMovieGivesItsWholeFileBufferBackAtItsClose)
{
    // A duel movie is read whole into a buffer of its own, freed when it closes; the ordinary movie
    // opened next streams through the shared file buffer.
    WriteMovie(51, 1000);
    WriteMovie(4, 1000);
    ovra::IMemoryAllocator* global = ovra::CCafeSystem::pGetSystem()->pGetAllocator();
    m_pMovies->InitializeManager(1, 0, 0);
    const uint32_t usedBefore = global->GetUsedSize(CMovieManager::kAllocTag);
    ASSERT_TRUE(m_pMovies->Open(51, CMovieManager::CANCEL_NONE, nullptr));
    EXPECT_TRUE(m_pMovies->isPreloaded());
    EXPECT_EQ(ovra::CCafeRawVideoPlayer(m_pMovies->pGetPlayer()).GetResetParam().size, SilentMovie(1000).size());
    EXPECT_GT(global->GetUsedSize(CMovieManager::kAllocTag), usedBefore);
    m_pMovies->Close();
    EXPECT_EQ(ovra::CCafeRawVideoPlayer(m_pMovies->pGetPlayer()).GetResetParam().buffer, nullptr);
    EXPECT_EQ(global->GetUsedSize(CMovieManager::kAllocTag), usedBefore);
    ASSERT_TRUE(m_pMovies->Open(4, CMovieManager::CANCEL_NONE, nullptr));
    EXPECT_EQ(ovra::CCafeRawVideoPlayer(m_pMovies->pGetPlayer()).GetResetParam().size, SilentMovie(1000).size());
    m_pMovies->Term();
    EXPECT_EQ(global->GetUsedSize(CMovieManager::kAllocTag), usedBefore);
}

TEST_F(MovieManagerTest, AMoviePlaysPausesResumesAndEnds)
{
    WriteMovie(4, 3000);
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
    EXPECT_NEAR(m_pMovies->GetDurationByMS(), 1000.0, 100.0);
    m_pMovies->Resume();  // not paused: nothing
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStatePlaying);
    // A device error shown by the error viewer pauses the movie; time passes without it.
    plat::FsSetErrorCodesForViewer(1501, 0);
    CCafeErrorManager::UpdateShowErrorOfFileIO();
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStatePaused);
    Frame(100);
    const uint32_t held = m_pMovies->GetDurationByMS();
    Frame(5000);
    EXPECT_EQ(m_pMovies->GetDurationByMS(), held);
    m_pMovies->Resume();
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStatePlaying);
    Frame(200);
    EXPECT_GT(m_pMovies->GetDurationByMS(), held);
    // Seeking is for the preloaded duel movies only.
    EXPECT_FALSE(m_pMovies->ReservePlayFromOffsetD(2000, 0));
    EXPECT_FALSE(m_pMovies->IsWaitChangeVideo());
    // The movie's end: the state drops to "open", Loop returns 0, Close goes back to initialised.
    EXPECT_TRUE(bFramesWhile(CMovieManager::kStatePlaying));
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStateReady);
    EXPECT_EQ(m_pMovies->Loop(), 0);
    m_pMovies->Close();
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStateInitialised);
    EXPECT_EQ(m_pMovies->GetDuration(), 0u);
}

// A movie that ended by itself leaves its last play time in the status the frames read. The next
// movie played stands at its own start until its first frame is drawn: a duel opening that waits for
// its clip's first segments would otherwise read the logo's end as the clip's position and go on at
// once.
TEST_F(MovieManagerTest, AMoviePlayedAfterOneThatEndedByItselfStartsAtItsBeginning)
{
    WriteMovie(0, 3000);
    WriteMovie(51, 12000);
    m_pMovies->InitializeManager(0, 0, 0);
    ASSERT_TRUE(m_pMovies->Open(0, CMovieManager::CANCEL_NONE, nullptr));
    m_pMovies->Play();
    Frame(2500);
    EXPECT_GE(m_pMovies->GetDurationByMS(), 2000u);
    ASSERT_TRUE(bFramesWhile(CMovieManager::kStatePlaying));
    m_pMovies->Close();

    m_pMovies->InitializeManager(1, 0, 0);
    ASSERT_TRUE(m_pMovies->Open(51, CMovieManager::CANCEL_NONE, nullptr));
    m_pMovies->Play();
    EXPECT_EQ(m_pMovies->GetDurationByMS(), 0u);
    Frame(500);
    EXPECT_NEAR(m_pMovies->GetDurationByMS(), 500.0, 100.0);
}

TEST_F(MovieManagerTest, APreloadedDuelMovieSeeksAndTheSeekEndsOnceThePositionHasMoved)
{
    WriteMovie(51, 12000);
    m_pMovies->InitializeManager(1, 0, 0);
    ASSERT_TRUE(m_pMovies->Open(51, CMovieManager::CANCEL_NONE, nullptr));
    EXPECT_TRUE(m_pMovies->isPreloaded());
    EXPECT_EQ(m_pMovies->GetRegion().width, 1280);
    m_pMovies->Play();
    Frame(500);
    ASSERT_TRUE(m_pMovies->ReservePlayFromOffsetD(8000, 0));
    EXPECT_TRUE(m_pMovies->IsWaitChangeVideo());
    // Eight frames of countdown, then the pending flag clears once the position is 1,000 ms away.
    for (int i = 0; i < 8; ++i) {
        m_pMovies->UpdateMovieShiftD();
        EXPECT_TRUE(m_pMovies->IsWaitChangeVideo());
    }
    for (int k = 0; k < 200 && m_pMovies->IsWaitChangeVideo(); ++k) {
        Frame(16);
        m_pMovies->UpdateMovieShiftD();
    }
    EXPECT_FALSE(m_pMovies->IsWaitChangeVideo());
    EXPECT_GE(m_pMovies->GetDurationByMS(), 8000u);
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

// Sprite-sheet animations: the conversion of fractions to picture pixels, the frame lookup with and
// without loop, every broken table refused with nothing read out of bounds, the memo of a conversion
// against fresh conversions; and the animation manager over the sample resources: the battle start,
// the arms' additions with their indices checked, the city set loaded twice without loss, loaded
// again as a fresh load makes it, and release.
#include "ui/framework/quor_anime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

#include "content_builder/battle_figure_content.h"
#include "content_builder/effect_content.h"
#include "core/fs/input_stream.h"
#include "core/resource/archives_mgr.h"
#include "core/resource/resource_fixture.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "ui/framework/quor_anime_manager.h"
#include "ui/framework/quor_surface.h"

namespace quor_anime_test {

using content_builder::BuildGmiaFile;
using content_builder::SGmiaFrame;
using restest::Bytes;

// An animation read from bytes onto a picture.
bool bRead(CQuorAnime& anime, const Bytes& file, CQuorSurface& picture, ovra::IMemoryAllocator& heap, uint32_t height = 0)
{
    ovra::CByteArrayInputStream stream;
    if (!stream.Open(file.data(), 0, static_cast<uint32_t>(file.size()))) {
        return false;
    }
    return anime.bCreate(&stream, &picture, &heap, height);
}

class QuorAnimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pMemory.reset(new uint8_t[1u << 20]);
        ASSERT_TRUE(m_Heap.Init(m_pMemory.get(), 1u << 20, 4, 4, 16));
        ASSERT_TRUE(m_Picture.bCreateEmptyImage(1024, 512, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    }
    void TearDown() override { EXPECT_EQ(m_Heap.GetUsedSize(), 0u); }

    std::unique_ptr<uint8_t[]> m_pMemory;
    ovra::CMemoryAllocator m_Heap;
    CQuorSurface m_Picture;
};

TEST_F(QuorAnimeTest, FramesConvertToPixelsOfThePictureWithTheGivenHeight)
{
    CQuorAnime anime;
    const SGmiaFrame frame{100, 0.25f, 0.5f, 0.125f, 0.25f, 0.3125f, 0.75f};
    ASSERT_TRUE(bRead(anime, BuildGmiaFile(1, 1, {{frame}}), m_Picture, m_Heap, 392));
    const CQuorAnime::SFrame& f = anime.pGetFrames()[0];
    EXPECT_EQ((std::vector<int32_t>{f.nX, f.nY, f.nWidth, f.nHeight, f.nAnchorX, f.nAnchorY}),
              (std::vector<int32_t>{256, 196, 128, 98, 64, 98}));
    // Without a height the picture's own is used.
    ASSERT_TRUE(bRead(anime, BuildGmiaFile(1, 1, {{frame}}), m_Picture, m_Heap));
    EXPECT_EQ(anime.pGetFrames()[0].nY, 256);
    EXPECT_EQ(anime.uiGetHeaderSize(), 24u);
    anime.Destroy();
}

TEST_F(QuorAnimeTest, TheFrameShownFollowsTheTimeWithAndWithoutLoop)
{
    auto frames = [](uint32_t a, uint32_t b, uint32_t c, float left) {
        return std::vector<SGmiaFrame>{{a, left, 0, 0.25f, 0.25f, left, 0}, {b, left + 0.25f, 0, 0.25f, 0.25f, left, 0},
                                       {c, left + 0.5f, 0, 0.25f, 0.25f, left, 0}};
    };
    CQuorAnime anime;
    ASSERT_TRUE(bRead(anime, BuildGmiaFile(2, 2, {frames(100, 200, 300, 0), frames(300, 600, 900, 0.125f),
                                                  frames(10, 20, 30, 0), frames(1, 2, 3, 0)}),
                      m_Picture, m_Heap));
    struct SCase {
        uint32_t uiTime;
        int32_t isLoop;
        bool bFound;
        int32_t nX;
    };
    const SCase cases[] = {
        {150, 0, true, 256}, {450, 1, true, 256}, {450, 0, false, 0}, {300, 0, true, 512}, {300, 1, true, 0},
        {0, 0, true, 0},     {100, 0, true, 0},   {101, 0, true, 256},
    };
    for (const SCase& c : cases) {
        CREGION region(-1);
        CNPOINT anchor(-1, -1);
        EXPECT_EQ(anime.bGetSurfaceRegion(region, anchor, 0, 0, c.uiTime, c.isLoop), c.bFound) << c.uiTime;
        if (c.bFound) {
            EXPECT_EQ(region, CREGION(c.nX, 0, 256, 128)) << c.uiTime << " " << c.isLoop;
        } else {
            EXPECT_EQ(region, CREGION(-1));
            EXPECT_EQ(anchor, CNPOINT(-1, -1));
        }
    }
    CREGION region;
    CNPOINT anchor;
    ASSERT_TRUE(anime.bGetSurfaceRegion(region, anchor, 0, 1, 650, 0));
    EXPECT_EQ(region.x, 128 + 512);
    // The anchor relative to the frame's corner: trunc(-512 + 0.5) is -511.
    EXPECT_EQ(anchor, CNPOINT(-511, 0));
    EXPECT_EQ(anime.dwGetMotionMaxTime(0), 300u);  // column 0 only
    EXPECT_EQ(anime.dwGetMotionMaxTime(1), 30u);
    EXPECT_EQ(anime.dwGetMotionMaxTime(2), 0u);
    EXPECT_FALSE(anime.bGetSurfaceRegion(region, anchor, 0, 2, 0, 0));
    EXPECT_FALSE(anime.bGetSurfaceRegion(region, anchor, 2, 0, 0, 0));
    EXPECT_FALSE(anime.bGetSurfaceRegion(region, anchor, 0xFFFFFFFFu, 0, 0, 0));
}

TEST_F(QuorAnimeTest, BrokenTablesAreRefused)
{
    const SGmiaFrame frame{100, 0, 0, 0.5f, 0.5f, 0, 0};
    const Bytes good = BuildGmiaFile(1, 2, {{frame}, {frame, frame}});  // cells at 32 and 60, N = 3
    auto with = [&](size_t at, uint32_t value) {
        Bytes b = good;
        restest::PutBe32(b, at, value);
        return b;
    };
    struct SCase {
        const char* pszWhat;
        Bytes file;
    };
    const SCase cases[] = {
        {"version 1001", with(4, 0x31303031u)},
        {"bad magic", with(0, 0x474D4942u)},
        {"no rows", with(8, 0)},
        {"no columns", with(12, 0)},
        {"short header", Bytes(good.begin(), good.begin() + 12)},
        {"short cells", Bytes(good.begin(), good.begin() + 20)},
        {"short frames", Bytes(good.begin(), good.end() - 1)},
        {"cell without frames", with(20, 0)},
        {"cell before the frames", with(16, 24)},
        {"cell between records", with(16, 33)},
        {"frame index past the frames", with(24, 32 + 28 * 3)},
        {"run past the frames", with(28, 3)},
        {"counts that wrap", with(28, 0xFFFFFFFFu)},
        {"more cells than the file", with(8, 0x10000)},
        {"cells that overflow", with(8, 0x40000000)},
        {"frames beyond the limit", with(20, CQuorAnime::kMaxFrames)},
    };
    for (const SCase& c : cases) {
        CQuorAnime anime;
        EXPECT_FALSE(bRead(anime, c.file, m_Picture, m_Heap)) << c.pszWhat;
        CREGION region;
        CNPOINT anchor;
        EXPECT_FALSE(anime.bGetSurfaceRegion(region, anchor, 0, 0, 50, 1)) << c.pszWhat;
        EXPECT_EQ(anime.dwGetMotionMaxTime(0), 0u) << c.pszWhat;
        anime.Destroy();
        EXPECT_EQ(m_Heap.GetUsedSize(), 0u) << c.pszWhat;
    }
    CQuorAnime anime;
    ovra::CByteArrayInputStream stream;
    ASSERT_TRUE(stream.Open(good.data(), 0, static_cast<uint32_t>(good.size())));
    EXPECT_FALSE(anime.bCreate(nullptr, &m_Picture, &m_Heap, 0));
    EXPECT_FALSE(anime.bCreate(&stream, &m_Picture, nullptr, 0));
    ASSERT_TRUE(bRead(anime, good, m_Picture, m_Heap));
    EXPECT_EQ(anime.uiGetFrameCount(), 3u);
    // Floats that are not numbers or do not fit convert without undefined behaviour.
    Bytes wild = good;
    restest::PutBe32(wild, 32 + 4, std::bit_cast<uint32_t>(std::numeric_limits<float>::quiet_NaN()));
    restest::PutBe32(wild, 32 + 8, std::bit_cast<uint32_t>(1e30f));
    restest::PutBe32(wild, 32 + 12, std::bit_cast<uint32_t>(-1e30f));
    ASSERT_TRUE(bRead(anime, wild, m_Picture, m_Heap));
    EXPECT_EQ(anime.pGetFrames()[0].nX, 0);
    EXPECT_EQ(anime.pGetFrames()[0].nY, INT32_MAX);
    EXPECT_EQ(anime.pGetFrames()[0].nWidth, INT32_MIN);
    anime.Destroy();
}

// The frames as the animation holds them, field by field.
std::vector<int32_t> FrameFields(const CQuorAnime& anime)
{
    std::vector<int32_t> out;
    for (uint32_t i = 0; i < anime.uiGetFrameCount(); ++i) {
        const CQuorAnime::SFrame& f = anime.pGetFrames()[i];
        out.insert(out.end(), {static_cast<int32_t>(f.dwEndTime), f.nX, f.nY, f.nWidth, f.nHeight, f.nAnchorX, f.nAnchorY});
    }
    return out;
}

// A build through a memo gives what a build without one gives, whether the memo holds that file's
// conversion for that size (taken) or another's (converted anew): over files of many frames, for
// pictures and heights of many sizes, and with one record or one size changed from what it holds.
TEST_F(QuorAnimeTest, AMemoGivesTheFramesAConversionGives)
{
    uint32_t seed = 12345;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    auto fraction = [&next]() { return static_cast<float>(next() % 4097) / 4096.0f - 0.125f; };
    auto file = [&](uint32_t frames) {
        std::vector<std::vector<SGmiaFrame>> cells(2);
        for (uint32_t i = 0; i < frames; ++i) {
            cells[i % 2].push_back(SGmiaFrame{100 * (i + 1), fraction(), fraction(), fraction(), fraction(),
                                              fraction(), fraction()});
        }
        return BuildGmiaFile(1, 2, cells);
    };
    struct SSize {
        int32_t nWidth;
        int32_t nHeight;
        uint32_t uiHeight;
    };
    const SSize sizes[] = {{1024, 512, 0}, {1024, 512, 392}, {512, 512, 392}, {1024, 256, 0}, {64, 32, 1880}};
    CQuorAnimeFrameMemo memo;
    Bytes last;
    for (int32_t round = 0; round < 40; ++round) {
        const uint32_t frames = 2 + static_cast<uint32_t>(round) % 7 * 9;
        const Bytes bytes = file(frames);
        const SSize& size = sizes[static_cast<size_t>(round) % std::size(sizes)];
        CQuorSurface picture;
        ASSERT_TRUE(picture.bCreateEmptyImage(size.nWidth, size.nHeight, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
        CQuorAnime plain;
        ASSERT_TRUE(bRead(plain, bytes, picture, m_Heap, size.uiHeight));
        // Converted by the first build, taken by the second; a record changed and another size are
        // converted anew, and a build of the first again takes what the memo then holds.
        // The record changed: its end time's lowest bit, or the sign of its left edge.
        Bytes changed = bytes;
        const size_t record = changed.size() - size_t{CQuorAnime::kFileFrameBytes} * (frames - static_cast<uint32_t>(round) % frames);
        if (round % 2 == 0) {
            changed[record + 3] ^= 0x01;
        } else {
            changed[record + 4] ^= 0x80;
        }
        CQuorAnime other;
        ASSERT_TRUE(bRead(other, changed, picture, m_Heap, size.uiHeight));
        const SSize& otherSize = sizes[static_cast<size_t>(round + 1) % std::size(sizes)];
        CQuorSurface otherPicture;
        ASSERT_TRUE(otherPicture.bCreateEmptyImage(otherSize.nWidth, otherSize.nHeight, nullptr,
                                                   ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
        CQuorAnime resized;
        ASSERT_TRUE(bRead(resized, bytes, otherPicture, m_Heap, otherSize.uiHeight));
        const struct {
            const Bytes* pFile;
            CQuorSurface* pPicture;
            uint32_t uiHeight;
            const CQuorAnime* pExpected;
        } builds[] = {
            {&bytes, &picture, size.uiHeight, &plain},       {&bytes, &picture, size.uiHeight, &plain},
            {&changed, &picture, size.uiHeight, &other},     {&bytes, &otherPicture, otherSize.uiHeight, &resized},
            {&bytes, &picture, size.uiHeight, &plain},
        };
        for (size_t b = 0; b < std::size(builds); ++b) {
            CQuorAnime built;
            ovra::CByteArrayInputStream stream;
            ASSERT_TRUE(stream.Open(builds[b].pFile->data(), 0, static_cast<uint32_t>(builds[b].pFile->size())));
            ASSERT_TRUE(built.bCreate(&stream, builds[b].pPicture, &m_Heap, builds[b].uiHeight, &memo));
            EXPECT_EQ(FrameFields(built), FrameFields(*builds[b].pExpected)) << round << " " << b;
            EXPECT_TRUE(memo.isHolding());
            built.Destroy();
        }
        EXPECT_NE(FrameFields(other), FrameFields(plain)) << round;  // the change is one the frames show
        last = bytes;
        plain.Destroy();
        other.Destroy();
        resized.Destroy();
    }
    // Files refused whatever the memo holds (the last file's cells and frames): a broken header, a cell
    // of the held ones without frames, the held cells over frame records cut short. The memo is then
    // as it was: the last file still builds as it did.
    Bytes noFrames = last;
    noFrames[24 + 4 + 3] = 0;  // the second cell's count (below 256 in every file here)
    const Bytes broken[] = {Bytes{'G', 'M', 'I', 'A'}, noFrames, Bytes(last.begin(), last.end() - 1)};
    for (const Bytes& file : broken) {
        CQuorAnime refused;
        ovra::CByteArrayInputStream stream;
        ASSERT_TRUE(stream.Open(file.data(), 0, static_cast<uint32_t>(file.size())));
        EXPECT_FALSE(refused.bCreate(&stream, &m_Picture, &m_Heap, 0, &memo)) << file.size();
        EXPECT_TRUE(memo.isHolding());
        refused.Destroy();
    }
    CQuorAnime plain;
    ASSERT_TRUE(bRead(plain, last, m_Picture, m_Heap));
    CQuorAnime built;
    ovra::CByteArrayInputStream stream;
    ASSERT_TRUE(stream.Open(last.data(), 0, static_cast<uint32_t>(last.size())));
    ASSERT_TRUE(built.bCreate(&stream, &m_Picture, &m_Heap, 0, &memo));
    EXPECT_EQ(FrameFields(built), FrameFields(plain));
    plain.Destroy();
    built.Destroy();
    memo.Clear();
    EXPECT_FALSE(memo.isHolding());
}

// The manager over the sample's battle sets 0, 2 and 5 and the first city set.
class QuorAnimeManagerTest : public restest::ResourceFixture {
protected:
    void SetUp() override
    {
        ResourceFixture::SetUp();
        for (content_builder::SContentResource& r : content_builder::BuildSampleEffectResources()) {
            m_Resources[r.uiId] = std::move(r.data);
        }
        g_GameData.cGetHeikaElement()->Bind();
        g_GameData.cGetHeikaElement()->SetLoadedCount(18);
    }
    void TearDown() override
    {
        m_Anime.Destroy();
        g_GameData.cGetHeikaElement()->SetLoadedCount(0);
        ResourceFixture::TearDown();
    }

    // Arms n with picture index p and animation index a.
    static EHeika Arms(int32_t n, int32_t p, int32_t a)
    {
        SHeikaSaveData* record = g_GameData.cGetHeikaElement()->pGetRecord(static_cast<uint32_t>(n));
        record->Set<SHeikaSaveData::kAnimation>(p);
        record->Set<SHeikaSaveData::kSoldierFigure>(a);
        return static_cast<EHeika>(n);
    }
    uint32_t Loaded(CQuorAnimeManager::ANIME_TYPE type)
    {
        uint32_t bits = 0;
        for (uint32_t i = 0; i < 16; ++i) {
            const CQuorAnime* anime = m_Anime.pcGetAnime(type, i);
            bits |= m_Anime.pcGetPicture(type, i) != nullptr ? 1u << i : 0;
            bits |= anime != nullptr && anime->uiGetFrameCount() != 0 ? 0x10000u << i : 0;
        }
        return bits;
    }

    CQuorAnimeManager m_Anime;
};

TEST_F(QuorAnimeManagerTest, ABattleLoadsItsFirstSetsAndTheArmsAddTheirs)
{
    using T = CQuorAnimeManager;
    m_Resources[753] = m_Resources[752];  // entry 1's picture without its animation
    StartArchives();
    EXPECT_FALSE(m_Anime.bCreateBattleAdd(&m_Heap, Arms(0, 0, 0)));  // before the battle start
    EXPECT_EQ(Loaded(T::ANIME_TYPE_BATTLE), 0u);
    EXPECT_FALSE(m_Anime.bCreateBattleBefore(nullptr));
    ASSERT_TRUE(m_Anime.bCreateBattleBefore(&m_Heap));
    EXPECT_EQ(Loaded(T::ANIME_TYPE_BATTLE), 0x250025u);  // entries 0, 2 and 5
    EXPECT_FALSE(m_Anime.bCreateBattleBefore(&m_Heap));
    const CQuorAnime* first = m_Anime.pcGetAnime(T::ANIME_TYPE_BATTLE, 0);
    EXPECT_EQ(first->uiGetRowCount(), 8u);
    EXPECT_EQ(first->uiGetColumnCount(), 12u);
    // The sample frames are the picture's halves cut to 24 of entry 0's height of 392 on a 32-pixel
    // picture.
    CREGION region;
    CNPOINT anchor;
    ASSERT_TRUE(first->bGetSurfaceRegion(region, anchor, 1, 1, 250, 0));
    EXPECT_EQ(region, CREGION(16, 0, 16, 24));

    // Indices outside 0-14 are ignored; a missing picture skips the animation, a missing animation
    // fails.
    struct SCase {
        int32_t nPicture;
        int32_t nAnime;
        bool bResult;
        uint32_t uiLoaded;
    };
    const SCase cases[] = {
        {15, 15, true, 0x250025u}, {-1, -128, true, 0x250025u}, {127, 0, true, 0x250025u},
        {2, 2, true, 0x250025u},   {3, 3, true, 0x250025u},      {1, 1, false, 0x250027u},
        {0, 40, true, 0x250027u},  {1, 0, true, 0x250027u},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(m_Anime.bCreateBattleAdd(&m_Heap, Arms(3, c.nPicture, c.nAnime)), c.bResult) << c.nPicture << " " << c.nAnime;
        EXPECT_EQ(Loaded(T::ANIME_TYPE_BATTLE), c.uiLoaded) << c.nPicture << " " << c.nAnime;
    }
    EXPECT_FALSE(m_Anime.bCreateBattleAdd(&m_Heap, static_cast<EHeika>(40)));  // no such arms
    EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), 0u);
    m_Anime.Destroy();
    EXPECT_EQ(Loaded(T::ANIME_TYPE_BATTLE), 0u);
}

// The sample's cavalry (arms 1) brings its own set, entry 1: its picture and animation load when the
// arms join the battle, its frames the picture's halves cut to 24 of its height of 756.
TEST_F(QuorAnimeManagerTest, TheSamplesCavalryAddsItsOwnSet)
{
    using T = CQuorAnimeManager;
    for (content_builder::SContentResource& r : content_builder::BuildCavalryMotionResources()) {
        m_Resources[r.uiId] = std::move(r.data);
    }
    StartArchives();
    ASSERT_TRUE(m_Anime.bCreateBattleBefore(&m_Heap));
    EXPECT_EQ(Loaded(T::ANIME_TYPE_BATTLE), 0x250025u);
    EXPECT_TRUE(m_Anime.bCreateBattleAdd(&m_Heap, Arms(1, 1, 1)));
    EXPECT_EQ(Loaded(T::ANIME_TYPE_BATTLE), 0x270027u);
    const CQuorAnime* cavalry = m_Anime.pcGetAnime(T::ANIME_TYPE_BATTLE, 1);
    CREGION region;
    CNPOINT anchor;
    ASSERT_TRUE(cavalry->bGetSurfaceRegion(region, anchor, 0, 3, 0, 0));
    EXPECT_EQ(region, CREGION(0, 0, 16, 24));
    EXPECT_EQ(anchor, CNPOINT(8, 24));
    m_Anime.Destroy();
}

TEST_F(QuorAnimeManagerTest, TheCitySetLoadsWhatItFindsAndASecondLoadReplacesTheFirst)
{
    using T = CQuorAnimeManager;
    StartArchives();
    const uint32_t used = m_Heap.GetUsedSize();
    ASSERT_TRUE(m_Anime.bCreateCity(&m_Heap));
    EXPECT_EQ(Loaded(T::ANIME_TYPE_CITY), 0xFFFFFFFFu);  // the sample holds every entry (the figures and the town walkers)
    const uint32_t once = m_Heap.GetUsedSize();
    ASSERT_TRUE(m_Anime.bCreateCity(&m_Heap));
    EXPECT_EQ(m_Heap.GetUsedSize(), once);
    EXPECT_EQ(Loaded(T::ANIME_TYPE_CITY), 0xFFFFFFFFu);
    m_Anime.Destroy();
    EXPECT_EQ(m_Heap.GetUsedSize(), used);
    EXPECT_FALSE(m_Anime.isCityCreated());
}

// The force map's figures: the marching army's soldier (entry 0, walking row 2 in the direction of
// its march) and each foreign tribe's (entries 10 to 15, standing row 0 or walking row 2 in any of the
// twelve directions) have a frame for every direction, inside their picture, with the figure's feet
// on the frame's bottom and something drawn in it. The sample once held no tribe's figure, so an army
// of a tribe stood nowhere on the map, and the soldier's table had two motions of two facings.
TEST_F(QuorAnimeManagerTest, EveryFigureOfTheForceMapHasAFrameForEachDirection)
{
    using T = CQuorAnimeManager;
    StartArchives();
    ASSERT_TRUE(m_Anime.bCreateCity(&m_Heap));
    for (uint32_t entry : {0u, 10u, 11u, 12u, 13u, 14u, 15u}) {
        SCOPED_TRACE(entry);
        CQuorSurface* picture = m_Anime.pcGetPicture(T::ANIME_TYPE_CITY, entry);
        const CQuorAnime* anime = m_Anime.pcGetAnime(T::ANIME_TYPE_CITY, entry);
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(anime, nullptr);
        uint32_t* pixels = nullptr;
        picture->pdwGetPixelDataAndLock(&pixels);
        const int32_t width = picture->nGetWidth();
        const int32_t height = picture->nGetHeight();
        for (uint32_t row : {0u, 2u}) {
            for (uint32_t dir = 0; dir < 12; ++dir) {
                for (uint32_t time : {0u, 200u}) {
                    CREGION frame;
                    CNPOINT anchor;
                    ASSERT_TRUE(anime->bGetSurfaceRegion(frame, anchor, row, dir, time, 1)) << row << " " << dir;
                    ASSERT_GT(frame.width, 0);
                    ASSERT_GT(frame.height, 0);
                    EXPECT_TRUE(frame.x >= 0 && frame.y >= 0 && frame.x + frame.width <= width &&
                                frame.y + frame.height <= height)
                        << row << " " << dir << ": " << frame.x << "," << frame.y << " " << frame.width << "x"
                        << frame.height << " on " << width << "x" << height;
                    EXPECT_EQ(anchor.y, frame.height) << row << " " << dir;
                    int32_t drawn = 0;
                    for (int32_t y = std::max(frame.y, 0); y < std::min(frame.y + frame.height, height); ++y) {
                        for (int32_t x = std::max(frame.x, 0); x < std::min(frame.x + frame.width, width); ++x) {
                            drawn += pixels[y * width + x] != 0 ? 1 : 0;
                        }
                    }
                    EXPECT_GT(drawn, 20) << row << " " << dir;
                }
            }
        }
        picture->UnlockPixelData();
    }
}

// The city set loaded again and again (its archives then read from their kept bytes, its frames
// from the memos) is what fresh loads make: each picture's bytes those a copy from the archive gives,
// each animation's frames those of a manager of its own; a picture written before the release does
// not come back, and bundles opened again over another picture give that one.
TEST_F(QuorAnimeManagerTest, TheCitySetLoadedAgainIsWhatFreshLoadsMake)
{
    using T = CQuorAnimeManager;
    auto copied = [](uint32_t archiveId) {
        CQuorSurface surface;
        CArchiveInputStream archive;
        Bytes bytes;
        if (archive.Open(archiveId) && surface.bCreateOneTexFromStream(&archive) && surface.isImage()) {
            uint32_t* pixels = nullptr;
            surface.pdwGetPixelDataAndLock(&pixels);
            bytes.assign(reinterpret_cast<const uint8_t*>(pixels),
                         reinterpret_cast<const uint8_t*>(pixels) + surface.uiGetImageBytes());
            surface.UnlockPixelData();
        }
        return bytes;
    };
    auto picture = [](CQuorSurface* surface) {
        uint32_t* pixels = nullptr;
        surface->pdwGetPixelDataAndLock(&pixels);
        Bytes bytes(reinterpret_cast<const uint8_t*>(pixels),
                    reinterpret_cast<const uint8_t*>(pixels) + surface->uiGetImageBytes());
        surface->UnlockPixelData();
        return bytes;
    };
    StartArchives();
    for (int32_t load = 0; load < 4; ++load) {
        if (load == 3) {
            // Entry 0's archive now holds entry 1's picture.
            m_Resources[T::kCityTable[0].uiPicture] = m_Resources[T::kCityTable[1].uiPicture];
            StartResources();
        }
        ASSERT_TRUE(m_Anime.bCreateCity(&m_Heap));
        ASSERT_EQ(Loaded(T::ANIME_TYPE_CITY), 0xFFFFFFFFu) << load;
        CQuorAnimeManager fresh;
        ASSERT_TRUE(fresh.bCreateCity(&m_Heap));
        for (uint32_t entry = 0; entry < T::kCityNum; ++entry) {
            CQuorSurface* surface = m_Anime.pcGetPicture(T::ANIME_TYPE_CITY, entry);
            const Bytes expected = copied(T::kCityTable[entry].uiPicture);
            ASSERT_FALSE(expected.empty()) << entry;
            EXPECT_EQ(picture(surface), expected) << load << " " << entry;
            EXPECT_EQ(FrameFields(*m_Anime.pcGetAnime(T::ANIME_TYPE_CITY, entry)),
                      FrameFields(*fresh.pcGetAnime(T::ANIME_TYPE_CITY, entry)))
                << load << " " << entry;
            // Written over before the release.
            surface->DrawFill(CREGION(0, 0, 4, 4), 0xFF00FF00u, static_cast<DRAW_TYPE>(0), 0);
        }
        if (load == 3) {
            EXPECT_EQ(copied(T::kCityTable[0].uiPicture), copied(T::kCityTable[1].uiPicture));
        }
        fresh.Destroy();
        m_Anime.Destroy();
    }
}

// The city set made when reached gives, for whatever entries are asked for in whatever order, the
// pictures and frames the set loaded at once gives; it takes nothing for the entries nobody asks for,
// everything once all are asked, and Destroy or a second load gives back what it took.
TEST_F(QuorAnimeManagerTest, TheCitySetMadeWhenReachedIsTheSetLoadedAtOnce)
{
    using T = CQuorAnimeManager;
    auto pixels = [](CQuorSurface* surface) {
        Bytes bytes;
        if (surface != nullptr) {
            uint32_t* data = nullptr;
            surface->pdwGetPixelDataAndLock(&data);
            bytes.assign(reinterpret_cast<const uint8_t*>(data),
                         reinterpret_cast<const uint8_t*>(data) + surface->uiGetImageBytes());
            surface->UnlockPixelData();
        }
        return bytes;
    };
    StartArchives();
    const uint32_t empty = m_Heap.GetUsedSize();
    CQuorAnimeManager atOnce;
    ASSERT_TRUE(atOnce.bCreateCity(&m_Heap));
    const uint32_t all = m_Heap.GetUsedSize() - empty;
    // Each case: the entries asked for, in order (some twice, some outside the set), through the
    // picture (p) or the animation (a) first.
    struct SCase {
        const char* pcName;
        std::vector<uint32_t> entries;
        bool bAnimeFirst;
    };
    const SCase cases[] = {
        {"none", {}, false},
        {"the foreign figures", {10, 11, 12, 13, 14, 15}, false},
        {"the invasion figure", {0}, true},
        {"backwards and twice", {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 9, 0}, false},
        {"walkers out of order", {5, 1, 16, 9, 3, 40}, true},
        {"everything", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, true},
    };
    for (const SCase& c : cases) {
        CQuorAnimeManager reached;
        ASSERT_TRUE(reached.bCreateCity(&m_Heap, true));
        EXPECT_TRUE(reached.isCityCreated());
        const uint32_t slots = m_Heap.GetUsedSize();
        uint32_t asked = 0;
        for (uint32_t entry : c.entries) {
            CQuorSurface* picture = nullptr;
            CQuorAnime* anime = nullptr;
            if (c.bAnimeFirst) {
                anime = reached.pcGetAnime(T::ANIME_TYPE_CITY, entry);
                picture = reached.pcGetPicture(T::ANIME_TYPE_CITY, entry);
            } else {
                picture = reached.pcGetPicture(T::ANIME_TYPE_CITY, entry);
                anime = reached.pcGetAnime(T::ANIME_TYPE_CITY, entry);
            }
            CQuorSurface* expectedPicture = atOnce.pcGetPicture(T::ANIME_TYPE_CITY, entry);
            CQuorAnime* expectedAnime = atOnce.pcGetAnime(T::ANIME_TYPE_CITY, entry);
            ASSERT_EQ(picture != nullptr, expectedPicture != nullptr) << c.pcName << " " << entry;
            ASSERT_EQ(anime != nullptr, expectedAnime != nullptr) << c.pcName << " " << entry;
            EXPECT_EQ(pixels(picture), pixels(expectedPicture)) << c.pcName << " " << entry;
            if (anime != nullptr) {
                EXPECT_EQ(FrameFields(*anime), FrameFields(*expectedAnime)) << c.pcName << " " << entry;
            }
            asked |= entry < T::kCityNum ? 1u << entry : 0;
        }
        // Nothing for the entries not asked for: the sample holds every entry, so none of them
        // means nothing beyond the slots, all of them what the set loaded at once (held beside) takes.
        if ((asked & 0xFFFFu) == 0) {
            EXPECT_EQ(m_Heap.GetUsedSize(), slots) << c.pcName;
        } else if ((asked & 0xFFFFu) == 0xFFFFu) {
            EXPECT_EQ(m_Heap.GetUsedSize() - empty, 2 * all) << c.pcName;
        } else {
            EXPECT_LT(m_Heap.GetUsedSize() - empty, 2 * all) << c.pcName;
            EXPECT_GT(m_Heap.GetUsedSize(), slots) << c.pcName;
        }
        // A load at once over it replaces it whole.
        ASSERT_TRUE(reached.bCreateCity(&m_Heap));
        EXPECT_EQ(reached.pcGetPicture(T::ANIME_TYPE_CITY, 4) != nullptr, true) << c.pcName;
        EXPECT_EQ(m_Heap.GetUsedSize() - empty, 2 * all) << c.pcName;
        reached.Destroy();
        EXPECT_EQ(m_Heap.GetUsedSize() - empty, all) << c.pcName;
        // After Destroy nothing owed comes back.
        EXPECT_EQ(reached.pcGetPicture(T::ANIME_TYPE_CITY, 0), nullptr) << c.pcName;
        EXPECT_FALSE(reached.isCityCreated());
    }
    // Owed entries given back unmade, then a fresh owed set made over the same heap.
    ASSERT_TRUE(m_Anime.bCreateCity(&m_Heap, true));
    ASSERT_TRUE(m_Anime.bCreateCity(&m_Heap, true));
    EXPECT_EQ(Loaded(T::ANIME_TYPE_CITY), 0xFFFFFFFFu);
    EXPECT_EQ(m_Heap.GetUsedSize() - empty, 2 * all);
    m_Anime.Destroy();
    atOnce.Destroy();
    EXPECT_EQ(m_Heap.GetUsedSize(), empty);
}

TEST_F(QuorAnimeManagerTest, ABrokenAnimationFailsTheBattleStart)
{
    m_Resources[40] = Bytes{'G', 'M', 'I', 'A', '1', '0', '0', '1'};
    StartArchives();
    EXPECT_FALSE(m_Anime.bCreateBattleBefore(&m_Heap));
    EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), 0u);
}

}  // namespace quor_anime_test

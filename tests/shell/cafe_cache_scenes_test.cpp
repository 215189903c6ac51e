// The scenes' UI-part groups and caches: the main menu's groups loaded for good with the faces and
// items, the strategy screen's and a battle's groups loaded and unloaded in pairs (a battle that
// skips its preparation touches none), and the online mode's groups with its resources, which stay
// cached after the mode.
#include "shell/cafe_cache_scenes.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/fs/input_stream.h"
#include "core/resource/resource_fixture.h"
#include "support/one_archive_parts.h"
#include "gamedata/stand_in_journal.h"
#include "online/scenes/online_frame_buffer.h"
#include "shell/cafe_cache_manager.h"
#include "ui/framework/effect_manager.h"

namespace {

using restest::Bytes;

// Every group of the main menu, as often as it is loaded.
const std::vector<int32_t> kMainMenu = {
    46,  48,  49,  53,  68,  89,  90,  91,  92,  6,   7,   8,   9,   79,  265, 271, 46,  86,  88,  44,
    10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  21,  73,  235, 237, 235, 238, 241, 266, 267,
    268, 272, 273, 274, 275, 74,  83,  65,  22,  23,  24,  25,  26,  38,  42,  52,  18,  19,  20,  21,
    78,  150, 84,  31,  32,  54,  55,  27,  28,  29,  30,  57,  236, 60,  61,  62,  63,  56,  45,  96,
    50,  37,  225, 226, 227, 269, 228, 229, 230, 231, 232, 270, 233, 234, 239, 293, 69,  70,  0,   280,
    253, 93,  36,  71,  153, 95,  282, 101, 139, 276, 111, 118, 109,
};
const std::vector<int32_t> kTac = {251, 148};
const std::vector<int32_t> kBattle = {125, 126, 127, 128, 129, 130, 131, 132, 133, 101, 154, 276};
const std::vector<int32_t> kOnline = {107, 108, 110, 143, 144, 145, 146};

class CafeCacheScenes : public restest::ResourceFixture {
protected:
    void SetUp() override
    {
        ResourceFixture::SetUp();
        // One small archive serves every group: each group is one part of its own.
        m_Resources[one_archive_parts::kArchiveId] = one_archive_parts::Archive();
        m_Resources[556] = restest::Pattern(400, 556);
        m_Resources[557] = restest::Pattern(300, 557);
        for (const CCafeCacheManager::SOnlineSlot& slot : CCafeCacheManager::kOnlineSlots) {
            m_Resources[slot.uiId] = restest::Pattern(100 + slot.uiId, slot.uiId);
        }
        StartArchives();
        ASSERT_TRUE(one_archive_parts::Start(&m_Heap));
    }

    void TearDown() override
    {
        TermPartsMgr();
        ResourceFixture::TearDown();
    }

    // The reference count of every group.
    static std::map<int32_t, int32_t> Counts()
    {
        std::map<int32_t, int32_t> counts;
        for (int32_t g = 0; g < EG1T_COUNT; ++g) {
            if (const int32_t n = pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(g))) {
                counts[g] = n;
            }
        }
        return counts;
    }

    static std::map<int32_t, int32_t> Plus(std::map<int32_t, int32_t> counts, const std::vector<int32_t>& groups)
    {
        for (int32_t g : groups) {
            ++counts[g];
        }
        return counts;
    }
};

TEST_F(CafeCacheScenes, TheMainMenuLoadsItsGroupsForGoodWithTheFacesAndItems)
{
    CafeCacheForMainMenu();
    const std::map<int32_t, int32_t> menu = Plus({}, kMainMenu);
    ASSERT_EQ(Counts(), menu);
    EXPECT_EQ(menu.at(46), 2);
    EXPECT_EQ(menu.at(235), 2);
    EXPECT_EQ(menu.at(18), 2);

    CCafeCacheManager* cache = CCafeCacheManager::pGetInstance();
    Bytes out(400);
    uint32_t got = 0;
    ASSERT_TRUE(cache->bCopyFromKaoMCache(556, 0, 400, out.data(), 400, &got));
    EXPECT_EQ(out, m_Resources[556]);
    ASSERT_TRUE(cache->bCopyFromKaoItemCache(557, 100, 200, out.data(), 400, &got));
    EXPECT_EQ(got, 200u);

    // The other scenes come and go over it; the menu's groups stay.
    CafeCacheForTac();
    EXPECT_EQ(Counts(), Plus(menu, kTac));
    CafeUncacheForTac();
    EXPECT_EQ(Counts(), menu);

    CafeCacheForBattle(0);
    EXPECT_EQ(Counts(), Plus(menu, kBattle));
    CafeUncacheForBattle();
    EXPECT_EQ(Counts(), menu);

    CafeCacheForOnline();
    EXPECT_EQ(Counts(), Plus(menu, kOnline));
    CafeUnCacheForOnline();
    EXPECT_EQ(Counts(), menu);
}

TEST_F(CafeCacheScenes, ABattleThatSkipsItsPreparationLoadsAndUnloadsNothing)
{
    CafeCacheForBattle(1);
    EXPECT_TRUE(Counts().empty());
    CafeUncacheForBattle();
    EXPECT_TRUE(Counts().empty());

    // The flag of the last battle start decides the unloading.
    CafeCacheForBattle(0);
    CafeCacheForBattle(1);
    CafeUncacheForBattle();
    EXPECT_EQ(Counts(), Plus({}, kBattle));
    CafeCacheForBattle(0);
    CafeUncacheForBattle();
    EXPECT_EQ(Counts(), Plus({}, kBattle)) << "one reference each left from the first start";
}

TEST_F(CafeCacheScenes, TheOnlineResourcesStayCachedAfterTheOnlineMode)
{
    CafeCacheForOnline();
    EXPECT_EQ(Counts(), Plus({}, kOnline));
    CafeUnCacheForOnline();
    EXPECT_TRUE(Counts().empty());

    CCafeCacheManager* cache = CCafeCacheManager::pGetInstance();
    restest::CReadCounter reads;
    for (const CCafeCacheManager::SOnlineSlot& slot : CCafeCacheManager::kOnlineSlots) {
        const Bytes& expected = m_Resources[slot.uiId];
        Bytes out(expected.size());
        uint32_t size = 0;
        ASSERT_TRUE(cache->bCopyFromOnlineCache(slot.uiId, out.data(), static_cast<uint32_t>(out.size()), &size))
            << slot.uiId;
        EXPECT_EQ(size, expected.size());
        EXPECT_EQ(out, expected) << slot.uiId;
    }
    EXPECT_EQ(reads.uiReads(), 0u);
}

TEST_F(CafeCacheScenes, TheMainMenuPreparesTheMenuEffectsWhenTheEffectManagerExists)
{
    g_StandInJournal.Clear();
    CafeCacheForMainMenu();
    EXPECT_EQ(g_StandInJournal.uiCountOf("CEffectManager::bInitEffect4Scene"), 0u) << "no effect manager yet";

    CEffectManager effects;
    g_pEffectManager = &effects;
    g_StandInJournal.Clear();
    CafeCacheForMainMenu();
    g_pEffectManager = nullptr;
    const int32_t at = g_StandInJournal.nFind("CEffectManager::bInitEffect4Scene");
    ASSERT_GE(at, 0);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(at))->anArg[0], 3);
}

TEST_F(CafeCacheScenes, TheOnlineFrameBufferTakesEachSlotAsItsGraphicsFileAndDropsThemAll)
{
    CafeCacheForOnline();
    // Without a frame buffer there is nothing to lend to.
    CafeCacheForOnlineFrameBuffer();
    CafeUnCacheForOnlineFrameBuffer();
    // The slots hold no image sets: the frame buffer's initialisation fails, but it stays the one
    // frame buffer until it is terminated.
    EXPECT_EQ(InitOnlineFrameBuffer(&m_Heap), nullptr);
    const COnlineFrameBuffer* frameBuffer = GetOnlineFrameBuffer();
    ASSERT_NE(frameBuffer, nullptr);
    CafeCacheForOnlineFrameBuffer();
    CCafeCacheManager* cache = CCafeCacheManager::pGetInstance();
    for (const CCafeCacheManager::SOnlineSlot& slot : CCafeCacheManager::kOnlineSlots) {
        void* buffer = nullptr;
        uint32_t capacity = 0;
        int32_t index = -1;
        cache->GetOnlineCacheBuf(&buffer, &capacity, &index, slot.uiId);
        ASSERT_NE(buffer, nullptr) << slot.uiId;
        EXPECT_EQ(frameBuffer->pGetMemoryImage(slot.nKind), buffer) << slot.uiId;
        EXPECT_EQ(frameBuffer->uiGetMemoryImageSize(slot.nKind), slot.uiCapacity) << slot.uiId;
    }
    CafeUnCacheForOnlineFrameBuffer();
    for (int32_t kind = 0; kind < ofb::onlineFramebuffer::kGrpFileNum; ++kind) {
        EXPECT_EQ(frameBuffer->pGetMemoryImage(kind), nullptr) << kind;
        EXPECT_EQ(frameBuffer->uiGetMemoryImageSize(kind), 0u) << kind;
    }
    TermOnlineFrameBuffer();
    EXPECT_EQ(GetOnlineFrameBuffer(), nullptr);
    CafeUnCacheForOnline();
}

// A slot that never read its resource (here 366 and 635) is not lent: its kind keeps reading from
// the resource manager rather than cutting images out of an empty slot.
TEST_F(CafeCacheScenes, ASlotThatNeverReadItsResourceIsNotLent)
{
    CCafeCacheManager* cache = CCafeCacheManager::pGetInstance();
    const auto read = [](uint32_t id) { return id != 366 && id != 635; };
    for (const CCafeCacheManager::SOnlineSlot& slot : CCafeCacheManager::kOnlineSlots) {
        if (read(slot.uiId)) {
            cache->EntryToOnlineCache(slot.uiId);
        }
    }
    EXPECT_EQ(InitOnlineFrameBuffer(&m_Heap), nullptr);
    const COnlineFrameBuffer* frameBuffer = GetOnlineFrameBuffer();
    ASSERT_NE(frameBuffer, nullptr);
    CafeCacheForOnlineFrameBuffer();
    for (const CCafeCacheManager::SOnlineSlot& slot : CCafeCacheManager::kOnlineSlots) {
        void* buffer = nullptr;
        cache->GetOnlineCacheBuf(&buffer, nullptr, nullptr, slot.uiId);
        EXPECT_EQ(cache->uiGetOnlineSize(slot.uiId), read(slot.uiId) ? 100 + slot.uiId : 0u) << slot.uiId;
        EXPECT_EQ(frameBuffer->pGetMemoryImage(slot.nKind), read(slot.uiId) ? buffer : nullptr) << slot.uiId;
    }
    CafeUnCacheForOnlineFrameBuffer();
    TermOnlineFrameBuffer();
}

}  // namespace

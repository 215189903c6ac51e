// The memory caches that hold resources whole: face and item pieces only inside what was loaded and
// only into a destination that takes them, the online slots (their places, what they keep and the
// copies out of them), and the controller explanation by id.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/resource/resource_fixture.h"
#include "shell/cafe_cache_manager.h"

namespace {

using restest::Bytes;

constexpr uint32_t kFaceSize = 1000;
constexpr uint32_t kItemSize = 700;
constexpr uint32_t kOnlineSize = 3000;  // of resource 366
constexpr uint8_t kUntouched = 0xAA;

class CafeCacheWhole : public restest::ResourceFixture {
protected:
    void SetUp() override
    {
        ResourceFixture::SetUp();
        m_Resources[556] = restest::Pattern(kFaceSize, 556);
        m_Resources[557] = restest::Pattern(kItemSize, 557);
        m_Resources[366] = restest::Pattern(kOnlineSize, 366);
        m_Resources[1800] = restest::Pattern(5000, 1800);
        m_Resources[1801] = restest::Pattern(6000, 1801);
        m_pCache = CCafeCacheManager::pGetInstance();
    }

    CCafeCacheManager* m_pCache = nullptr;
};

TEST_F(CafeCacheWhole, FaceAndItemPiecesAreCopiedOnlyInsideTheLoadedResource)
{
    StartResources();
    Bytes out(64, kUntouched);
    uint32_t got = 0;
    EXPECT_FALSE(m_pCache->bCopyFromKaoMCache(556, 0, 10, out.data(), 64, &got)) << "not loaded yet";
    ASSERT_TRUE(m_pCache->EntryToKaoMCache(556));
    ASSERT_TRUE(m_pCache->EntryToKaoItemCache(557));

    struct SCase {
        uint32_t id;
        uint32_t offset;
        uint32_t size;
        uint32_t capacity;
        bool bCopied;
    };
    const SCase cases[] = {
        {556, 0, kFaceSize, kFaceSize, true},
        {556, kFaceSize - 1, 1, 1, true},
        {556, 100, 50, 400, true},
        {556, kFaceSize, 0, 0, true},            // empty, at the very end
        {556, 0, kFaceSize + 1, 4000, false},    // past the loaded size
        {556, 1, kFaceSize, kFaceSize, false},   // past it by the offset
        {556, kFaceSize + 1, 0, 16, false},      // starts past the end
        {556, 0xFFFFFFFFu, 2, 16, false},        // wraps in 32 bits
        {556, 10, 100, 99, false},               // does not fit the destination
        {557, 0, kItemSize, kItemSize, true},
        {557, 600, 101, 200, false},
        {557, 0xFFFFFF00u, 0x200, 0x200, false},
        {557, 0, kItemSize, kItemSize - 1, false},
        {558, 0, 10, 10, false},                 // neither faces nor items
    };
    for (const SCase& c : cases) {
        Bytes dst(c.capacity + 16, kUntouched);
        uint32_t size = 12345;
        const bool copied = m_pCache->bCopyFromPartCache(c.id, c.offset, c.size, dst.data(), c.capacity, &size);
        EXPECT_EQ(copied, c.bCopied) << c.id << " " << c.offset << " " << c.size << " " << c.capacity;
        const uint32_t written = copied ? c.size : 0;
        EXPECT_EQ(size, copied ? c.size : 12345u) << c.offset;
        if (copied) {
            EXPECT_EQ(std::memcmp(dst.data(), m_Resources[c.id].data() + c.offset, c.size), 0) << c.offset;
        }
        for (size_t i = written; i < dst.size(); ++i) {
            ASSERT_EQ(dst[i], kUntouched) << "written past the piece: " << c.id << " " << c.offset << " at " << i;
        }
    }
    // The faces answer only resource 556 and the items only 557.
    EXPECT_FALSE(m_pCache->bCopyFromKaoMCache(557, 0, 10, out.data(), 64, &got));
    EXPECT_FALSE(m_pCache->bCopyFromKaoItemCache(556, 0, 10, out.data(), 64, &got));

    // A piece of the faces comes from memory: the disc is not read.
    restest::CReadCounter reads;
    Bytes piece(50);
    ASSERT_TRUE(pGetResManager()->RequirePart(556, 300, 50, piece.data(), &got, 0));
    EXPECT_EQ(reads.uiReads(), 0u);
    EXPECT_EQ(std::memcmp(piece.data(), m_Resources[556].data() + 300, 50), 0);

    // A face resource that cannot be read leaves the faces unloaded.
    EXPECT_FALSE(m_pCache->EntryToKaoMCache(540));
    EXPECT_FALSE(m_pCache->bCopyFromKaoMCache(556, 0, 10, out.data(), 64, &got));
}

TEST_F(CafeCacheWhole, OnlineSlotsKeepTheirResourceAndCopyOnlyWhatTheyHold)
{
    m_Resources[368] = restest::Pattern(512001, 368);  // one byte above its slot
    StartResources();

    // The slots lie one after another in the online buffer.
    void* base = nullptr;
    uint32_t capacity = 0;
    int32_t slot = -2;
    m_pCache->GetOnlineCacheBuf(&base, &capacity, &slot, 364);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(capacity, 10485760u);
    EXPECT_EQ(slot, 0);
    uint32_t start = 0;
    for (int32_t s = 0; s < static_cast<int32_t>(CCafeCacheManager::kOnlineSlotCount); ++s) {
        const CCafeCacheManager::SOnlineSlot& expected = CCafeCacheManager::kOnlineSlots[s];
        void* buffer = nullptr;
        m_pCache->GetOnlineCacheBuf(&buffer, &capacity, &slot, expected.uiId);
        EXPECT_EQ(buffer, static_cast<uint8_t*>(base) + start) << s;
        EXPECT_EQ(capacity, expected.uiCapacity) << s;
        EXPECT_EQ(slot, s);
        start += expected.uiCapacity;
    }
    EXPECT_LE(start, CCafeCacheManager::kOnlineBufferSize);
    void* none = base;
    m_pCache->GetOnlineCacheBuf(&none, &capacity, &slot, 363);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(capacity, 0u);
    EXPECT_EQ(slot, -1);

    m_pCache->EntryToOnlineCache(366);
    m_pCache->EntryToOnlineCache(368);  // larger than its slot: not kept
    m_pCache->EntryToOnlineCache(363);  // no slot
    struct SCase {
        uint32_t id;
        uint32_t capacity;
        bool bCopied;
    };
    const SCase cases[] = {
        {366, kOnlineSize, true},
        {366, 100000, true},             // copies what is held, not the caller's count
        {366, kOnlineSize - 1, false},   // does not take it all
        {368, 600000, false},            // never loaded
        {367, 100, false},               // not loaded
        {363, 100, false},               // no slot
    };
    for (const SCase& c : cases) {
        Bytes dst(c.capacity + 16, kUntouched);
        uint32_t size = 12345;
        EXPECT_EQ(m_pCache->bCopyFromOnlineCache(c.id, dst.data(), c.capacity, &size), c.bCopied) << c.id;
        const uint32_t written = c.bCopied ? kOnlineSize : 0;
        EXPECT_EQ(size, c.bCopied ? kOnlineSize : 12345u) << c.id;
        if (c.bCopied) {
            EXPECT_EQ(std::memcmp(dst.data(), m_Resources[366].data(), kOnlineSize), 0);
        }
        for (size_t i = written; i < dst.size(); ++i) {
            ASSERT_EQ(dst[i], kUntouched) << c.id << " " << c.capacity << " at " << i;
        }
    }

    // A whole request is answered from the slot without the disc; entering it again keeps it.
    restest::CReadCounter reads;
    m_pCache->EntryToOnlineCache(366);
    Bytes whole(kOnlineSize);
    uint32_t size = 0;
    ASSERT_TRUE(pGetResManager()->Require(366, whole.data(), kOnlineSize, &size, 0));
    EXPECT_EQ(reads.uiReads(), 0u);
    EXPECT_EQ(size, kOnlineSize);
    EXPECT_EQ(whole, m_Resources[366]);
}

TEST_F(CafeCacheWhole, TheControllerExplanationAnswersOnlyTheIdLoaded)
{
    StartResources();
    uint32_t size = 0;
    EXPECT_EQ(m_pCache->pGetCtrlExpData(&size, kResIdCount), nullptr) << "nothing loaded";
    ASSERT_TRUE(m_pCache->ReloadCtrlExpData(1800));
    const uint8_t* data = m_pCache->pGetCtrlExpData(&size, 1800);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 5000u);
    EXPECT_EQ(std::memcmp(data, m_Resources[1800].data(), 5000), 0);
    EXPECT_EQ(m_pCache->pGetCtrlExpData(&size, 1801), nullptr);

    ASSERT_TRUE(m_pCache->ReloadCtrlExpData(1801));
    EXPECT_EQ(m_pCache->pGetCtrlExpData(&size, 1800), nullptr);
    ASSERT_NE(m_pCache->pGetCtrlExpData(&size, 1801), nullptr);
    EXPECT_EQ(size, 6000u);

    EXPECT_FALSE(m_pCache->ReloadCtrlExpData(1802)) << "an empty member";
    EXPECT_EQ(m_pCache->pGetCtrlExpData(&size, 1801), nullptr);
    EXPECT_EQ(m_pCache->pGetCtrlExpData(&size, 1802), nullptr);
}

}  // namespace

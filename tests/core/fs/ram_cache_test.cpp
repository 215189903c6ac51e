// Tests of the RAM read cache: key hash, layout, merging, coalescing, eviction and removal.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/fs/ram_cache.h"

namespace {

using ovra::fs::_CRamCache;

constexpr int kBlock = 0x8000;

// Bytes whose value names their file offset, so that any misplaced copy shows.
uint8_t ByteAt(uint64_t offset, uint8_t salt = 0) { return static_cast<uint8_t>((offset * 7 + (offset >> 8) + salt) & 0xFF); }

std::vector<uint8_t> Pattern(uint64_t offset, size_t size, uint8_t salt = 0)
{
    std::vector<uint8_t> v(size);
    for (size_t i = 0; i < size; ++i) {
        v[i] = ByteAt(offset + i, salt);
    }
    return v;
}

struct SRange {
    uint64_t start;
    uint64_t end;
    bool operator==(const SRange& o) const { return start == o.start && end == o.end; }
};

// A cache of exactly `entries` entries of kBlock bytes.
class RamCacheTest : public ::testing::Test {
protected:
    void Make(int entries, int blockSize = kBlock)
    {
        const size_t size = static_cast<size_t>(entries) * (static_cast<size_t>(blockSize) + sizeof(_CRamCache::SEntry)) + 64;
        m_Buffer.assign(size + 64, 0);
        // 64-byte aligned start, as the core hands it over.
        uintptr_t p = (reinterpret_cast<uintptr_t>(m_Buffer.data()) + 63) & ~uintptr_t{63};
        ASSERT_TRUE(m_Cache.Init(reinterpret_cast<void*>(p), static_cast<int>(size), blockSize));
    }

    // Ranges of the used entries of path, most recently used first.
    std::vector<SRange> Ranges(const char* path) const
    {
        std::vector<SRange> out;
        for (const _CRamCache::SEntry* e = m_Cache.pGetUsedHead(); e != nullptr; e = e->pNext) {
            if (std::strcmp(e->szPath, path) == 0) {
                out.push_back({e->ullOffset, e->ullOffset + static_cast<uint64_t>(e->nLength)});
            }
        }
        return out;
    }

    int FreeCount() const
    {
        int n = 0;
        for (const _CRamCache::SEntry* e = m_Cache.pGetFreeHead(); e != nullptr; e = e->pNext) {
            ++n;
        }
        return n;
    }

    void AddPattern(const char* path, uint64_t offset, size_t size, char overwrite = 0, uint8_t salt = 0)
    {
        const std::vector<uint8_t> data = Pattern(offset, size, salt);
        m_Cache.Add(path, offset, data.data(), static_cast<int>(size), overwrite);
    }

    // True when Get serves [offset, offset + size) with the pattern of the given salt.
    bool bServes(const char* path, uint64_t offset, size_t size, uint8_t salt = 0)
    {
        std::vector<uint8_t> out(size, 0xEE);
        if (m_Cache.Get(path, offset, out.data(), static_cast<int>(size)) != static_cast<int>(size)) {
            return false;
        }
        return out == Pattern(offset, size, salt);
    }

    std::vector<uint8_t> m_Buffer;
    _CRamCache m_Cache;
};

TEST(RamCacheHash, GroupsOfFourWithSignExtendedFirstThree)
{
    struct SCase {
        const char* text;
        uint32_t hash;
    };
    const SCase cases[] = {
        {"", 0u},
        {"abcd", 0x64636261u},
        {"abcde", 0x64636261u ^ 0x65u},
        {"abcdabcd", 0u},
        {"\x80", 0xFFFFFF80u},            // a lone high character sets every bit above it
        {"a\x80", 0xFFFF8061u},           // second place: sign-extended above bit 15
        {"ab\xff", 0xFFFF6261u},          // third place: sign-extended above bit 23
        {"abc\x80", 0x80636261u},         // fourth place: taken unsigned
        {"abcd\xc3", 0x64636261u ^ 0xFFFFFFC3u},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(_CRamCache::MakeHash(c.text), c.hash) << "text of length " << std::strlen(c.text);
    }
}

TEST(RamCacheInit, LayoutRoundingAndRefusals)
{
    _CRamCache cache;
    EXPECT_FALSE(cache.IsEnabled());
    EXPECT_EQ(cache.Get("/a", 0, nullptr, 4), 0);  // disabled: nothing, no crash

    alignas(64) static uint8_t buffer[4 * (1024 + 1024)];
    // Too small for one entry and its block.
    EXPECT_FALSE(cache.Init(buffer, 100, 64));
    EXPECT_FALSE(cache.Init(buffer, sizeof(buffer), 0));
    EXPECT_FALSE(cache.IsEnabled());

    // A block size of 1000 becomes 1024; the blocks start on a 64-byte boundary after the entries.
    ASSERT_TRUE(cache.Init(buffer, sizeof(buffer), 1000));
    EXPECT_TRUE(cache.IsEnabled());
    EXPECT_EQ(cache.GetBlockSize(), 1024);
    EXPECT_FALSE(cache.Init(buffer, sizeof(buffer), 1000));  // already enabled

    int n = 0;
    uintptr_t lowest = UINTPTR_MAX;
    uintptr_t highest = 0;
    for (const _CRamCache::SEntry* e = cache.pGetFreeHead(); e != nullptr; e = e->pNext, ++n) {
        const uintptr_t data = reinterpret_cast<uintptr_t>(e->pData);
        EXPECT_EQ(data % 64, 0u);
        lowest = data < lowest ? data : lowest;
        highest = data > highest ? data : highest;
    }
    ASSERT_GE(n, 1);
    // Every block lies after the entry records and inside the buffer.
    EXPECT_GE(lowest, reinterpret_cast<uintptr_t>(buffer) + static_cast<uintptr_t>(n) * sizeof(_CRamCache::SEntry));
    EXPECT_LE(highest + 1024, reinterpret_cast<uintptr_t>(buffer) + sizeof(buffer));
    // The last entry made is first on the free list; its block is the highest.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(cache.pGetFreeHead()->pData), highest);
    EXPECT_EQ(cache.nGetScanDepth(), 1);  // n / 5, at least 1

    EXPECT_EQ(cache.Term(), static_cast<void*>(buffer));
    EXPECT_FALSE(cache.IsEnabled());
    EXPECT_EQ(cache.GetBlockSize(), 0);
    EXPECT_EQ(cache.Term(), nullptr);
}

TEST_F(RamCacheTest, AddSplitsAtBlockBoundaries)
{
    Make(4);
    AddPattern("/vol/content/a.bin", 30000, 40000);
    const std::vector<SRange> want = {{65536, 70000}, {32768, 65536}, {30000, 32768}};
    EXPECT_EQ(Ranges("/vol/content/a.bin"), want);
    EXPECT_TRUE(bServes("/vol/content/a.bin", 30000, 40000));
    EXPECT_TRUE(bServes("/vol/content/a.bin", 32000, 34000));
    EXPECT_EQ(FreeCount(), 1);
}

TEST_F(RamCacheTest, AdjacentRangesMergeAndGetNeedsEveryByte)
{
    Make(4);
    AddPattern("/f", 100, 100);
    AddPattern("/f", 200, 100);
    const std::vector<SRange> merged = {{100, 300}};
    EXPECT_EQ(Ranges("/f"), merged);
    EXPECT_TRUE(bServes("/f", 150, 100));
    EXPECT_TRUE(bServes("/f", 100, 200));

    uint8_t out[300];
    EXPECT_EQ(m_Cache.Get("/f", 150, out, 200), 0);  // [150, 350): 300 onwards is missing
    EXPECT_EQ(m_Cache.Get("/f", 50, out, 60), 0);
    EXPECT_EQ(m_Cache.Get("/g", 150, out, 10), 0);  // another key
    EXPECT_EQ(m_Cache.Get("/f", 150, out, 0), 0);
    EXPECT_EQ(m_Cache.Get("/f", 150, out, -5), 0);
}

TEST_F(RamCacheTest, BridgingRangeCoalescesTwoEntries)
{
    Make(4);
    AddPattern("/f", 100, 100);
    AddPattern("/f", 300, 100);
    AddPattern("/f", 200, 100);
    const std::vector<SRange> one = {{100, 400}};
    EXPECT_EQ(Ranges("/f"), one);
    EXPECT_EQ(FreeCount(), 3);
    EXPECT_TRUE(bServes("/f", 100, 300));
    // The absorbed entry went back to the free list cleared.
    const _CRamCache::SEntry* freed = m_Cache.pGetFreeHead();
    EXPECT_EQ(freed->nLength, 0);
    EXPECT_EQ(freed->szPath[0], '\0');
    EXPECT_EQ(freed->uiHash, 0u);
}

TEST_F(RamCacheTest, ReadFillKeepsCachedBytesWriteReplacesThem)
{
    Make(4);
    AddPattern("/f", 100, 200, 0, /*salt=*/1);
    // A read-fill over [50, 350): the bytes of [100, 300) stay those cached first.
    AddPattern("/f", 50, 300, 0, /*salt=*/2);
    std::vector<uint8_t> out(300);
    ASSERT_EQ(m_Cache.Get("/f", 50, out.data(), 300), 300);
    for (uint64_t off = 50; off < 350; ++off) {
        const uint8_t want = (off >= 100 && off < 300) ? ByteAt(off, 1) : ByteAt(off, 2);
        ASSERT_EQ(out[off - 50], want) << "offset " << off;
    }
    // A write over [120, 180) replaces them.
    AddPattern("/f", 120, 60, 1, /*salt=*/3);
    ASSERT_EQ(m_Cache.Get("/f", 50, out.data(), 300), 300);
    for (uint64_t off = 50; off < 350; ++off) {
        uint8_t want = (off >= 100 && off < 300) ? ByteAt(off, 1) : ByteAt(off, 2);
        if (off >= 120 && off < 180) {
            want = ByteAt(off, 3);
        }
        ASSERT_EQ(out[off - 50], want) << "offset " << off;
    }
    const std::vector<SRange> one = {{50, 350}};
    EXPECT_EQ(Ranges("/f"), one);
}

TEST_F(RamCacheTest, RemoveAndRemoveFolderMatchWholeComponents)
{
    Make(8);
    AddPattern("/vol/save/a.bin", 0, 10);
    AddPattern("/vol/save/sub/b.bin", 0, 10);
    AddPattern("/vol/saved/a.bin", 0, 10);
    AddPattern("/vol/save", 0, 10);
    AddPattern("/vol/content/a.bin", 0, 10);

    m_Cache.RemoveFolder("/vol/save");
    EXPECT_TRUE(Ranges("/vol/save/a.bin").empty());
    EXPECT_TRUE(Ranges("/vol/save/sub/b.bin").empty());
    EXPECT_EQ(Ranges("/vol/saved/a.bin").size(), 1u);
    EXPECT_EQ(Ranges("/vol/save").size(), 1u);
    EXPECT_EQ(Ranges("/vol/content/a.bin").size(), 1u);

    m_Cache.Remove("/vol/saved/a.bin");
    EXPECT_TRUE(Ranges("/vol/saved/a.bin").empty());
    EXPECT_EQ(Ranges("/vol/content/a.bin").size(), 1u);
    EXPECT_EQ(FreeCount(), 6);

    m_Cache.Clear();
    EXPECT_EQ(m_Cache.pGetUsedHead(), nullptr);
    EXPECT_EQ(FreeCount(), 8);
}

TEST_F(RamCacheTest, KeysLongerThanAnEntryHoldsAreNotCached)
{
    Make(2);
    const std::string longKey = "/vol/content/" + std::string(700, 'x');
    AddPattern(longKey.c_str(), 0, 10);
    EXPECT_EQ(m_Cache.pGetUsedHead(), nullptr);
    uint8_t out[10];
    EXPECT_EQ(m_Cache.Get(longKey.c_str(), 0, out, 10), 0);

    // A key of exactly 639 characters still fits.
    const std::string fits = "/" + std::string(638, 'y');
    AddPattern(fits.c_str(), 0, 10);
    EXPECT_TRUE(bServes(fits.c_str(), 0, 10));
}

TEST_F(RamCacheTest, EvictionAgesScannedEntriesAndTakesTheLowest)
{
    Make(10);  // scan depth 10 / 5 = 2
    ASSERT_EQ(m_Cache.nGetScanDepth(), 2);
    // Block 0 is stored three times (hit count 3), then nine more blocks push it to the LRU end.
    for (int i = 0; i < 3; ++i) {
        AddPattern("/f", 0, 100, 1);
    }
    for (uint64_t b = 1; b < 10; ++b) {
        AddPattern("/f", b * kBlock, 100);
    }
    ASSERT_EQ(FreeCount(), 0);

    // Scan: block 0 (3 -> 2), block 1 (1 -> 0): block 1 goes.
    AddPattern("/f", 10 * kBlock, 100);
    uint8_t out[100];
    EXPECT_EQ(m_Cache.Get("/f", 1 * kBlock, out, 100), 0);
    // Next: block 0 (2 -> 1), block 2 (1 -> 0): block 2 goes.
    AddPattern("/f", 11 * kBlock, 100);
    EXPECT_EQ(m_Cache.Get("/f", 2 * kBlock, out, 100), 0);
    // Next: block 0 (1 -> 0), block 3 (1 -> 0): a tie, the one nearest the LRU end (block 0) goes.
    AddPattern("/f", 12 * kBlock, 100);
    EXPECT_EQ(m_Cache.Get("/f", 0, out, 100), 0);
    EXPECT_TRUE(bServes("/f", 3 * kBlock, 100));
    EXPECT_TRUE(bServes("/f", 12 * kBlock, 100));
}

}  // namespace

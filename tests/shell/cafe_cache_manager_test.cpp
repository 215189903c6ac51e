// The memory caches' rings: whole resources by size class, the piece ring, capacity checks and life
// without buffers.
#include "shell/cafe_cache_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "platform/kernel/os_heap.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Filled(uint32_t size, uint8_t value) { return Bytes(size, value); }

// The tests share the instance that pGetInstance returns, so what one test leaves in it could
// reach the next. SetUp therefore builds a new engine system in its own block and runs Init on it,
// and TearDown undoes both. Each test then starts with empty rings.
class CafeCacheManagerTest : public ::testing::Test {
protected:
    // 48 MiB has to hold every ring at once. The four entries of the largest class alone take 4 *
    // 1573888 = 6295552 bytes, more than the whole 4 MiB block of the last test.
    static constexpr uint32_t kBlockSize = 48u << 20;

    void SetUp() override
    {
        systest::DropSystem();
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        ASSERT_NE(m_pBlock, nullptr);
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pBlock, kBlockSize, &params), nullptr);
        m_pCache = CCafeCacheManager::pGetInstance();
        // Init must follow CreateSystem: without an engine system it leaves the cache not ready,
        // as the last test checks.
        m_pCache->Init();
        ASSERT_TRUE(m_pCache->isReady());
    }

    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: the cache lets go while its engine system
        // still exists, and the block is freed once no system lives in it.
        m_pCache->Term();
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
    }

    void* m_pBlock = nullptr;
    CCafeCacheManager* m_pCache = nullptr;
};

TEST_F(CafeCacheManagerTest, EachClassIsARingOverwritingItsOldestEntry)
{
    struct SClass {
        uint32_t size;     // a resource size that falls in the class
        uint32_t entries;  // the class's ring
    };
    // 1573888 is the largest size kept; one byte more is refused at the end of the test.
    const SClass classes[] = {{132096, 16}, {132097, 16}, {525313, 8}, {1573888, 4}};
    // Ids run on across the classes and are never reused: 17 + 17 + 9 + 5 entries give ids 1 to
    // 48. All fit in a byte, so each entry has its own fill value.
    uint32_t id = 1;
    for (const SClass& c : classes) {
        const uint32_t first = id;
        // The <= enters one resource more than the ring holds. For the first class ids 1 to 17 go
        // into 16 entries, so 17 replaces 1 while 2 to 17 stay.
        for (uint32_t i = 0; i <= c.entries; ++i, ++id) {
            const Bytes data = Filled(c.size, static_cast<uint8_t>(id));
            m_pCache->EntryToCache(id, data.data(), c.size);
        }
        Bytes out(c.size);
        uint32_t size = 0;
        EXPECT_FALSE(m_pCache->bCopyFromCache(first, out.data(), c.size, &size)) << "overwritten, size " << c.size;
        for (uint32_t held = first + 1; held < id; ++held) {
            ASSERT_TRUE(m_pCache->bCopyFromCache(held, out.data(), c.size, &size)) << held;
            EXPECT_EQ(size, c.size);
            // The first and the last byte together show that the copy reached both ends of the
            // resource and came from this entry.
            EXPECT_EQ(out.front(), static_cast<uint8_t>(held));
            EXPECT_EQ(out.back(), static_cast<uint8_t>(held));
        }
    }
    // Above every class: not kept.
    const Bytes big = Filled(1573889, 7);
    m_pCache->EntryToCache(999, big.data(), 1573889);
    Bytes out(1573889);
    EXPECT_FALSE(m_pCache->bCopyFromCache(999, out.data(), 1573889, nullptr));
}

TEST_F(CafeCacheManagerTest, AHeldEntryAnswersOnlyABufferThatHoldsIt)
{
    const Bytes data = Filled(500, 0x42);
    m_pCache->EntryToCache(5, data.data(), 500);
    Bytes out(500, 0);
    uint32_t size = 0;
    // A buffer one byte short gets nothing, not a shortened copy: the zero in out[0] must survive
    // the refusal.
    EXPECT_FALSE(m_pCache->bCopyFromCache(5, out.data(), 499, &size));
    EXPECT_EQ(out[0], 0);
    EXPECT_FALSE(m_pCache->bCopyFromCache(6, out.data(), 500, &size));
    EXPECT_FALSE(m_pCache->bCopyFromCache(5, nullptr, 500, &size));
    // The size pointer is optional; the copy still succeeds and fills exactly the 500 bytes.
    EXPECT_TRUE(m_pCache->bCopyFromCache(5, out.data(), 500, nullptr));
    EXPECT_EQ(out, data);
}

TEST_F(CafeCacheManagerTest, PiecesAreMatchedExactlyInARingOf32)
{
    const Bytes piece = Filled(100, 0x33);
    m_pCache->EntryToPartCache(1, 10, 100, piece.data(), 100);
    Bytes out(200);
    uint32_t got = 0;
    // A piece is keyed by id, offset and asked size together. The misses below change one of them,
    // or the capacity, at a time; asking for 99 bytes is not served from the 100 held.
    EXPECT_TRUE(m_pCache->bCopyFromPartCache(1, 10, 100, out.data(), 100, &got));
    EXPECT_EQ(got, 100u);
    EXPECT_FALSE(m_pCache->bCopyFromPartCache(1, 11, 100, out.data(), 100, &got)) << "other offset";
    EXPECT_FALSE(m_pCache->bCopyFromPartCache(1, 10, 99, out.data(), 100, &got)) << "other size";
    EXPECT_FALSE(m_pCache->bCopyFromPartCache(1, 10, 100, out.data(), 99, &got)) << "capacity";

    // A short piece is kept with what arrived.
    m_pCache->EntryToPartCache(2, 0, 100, piece.data(), 40);
    // The key keeps the asked size of 100 although 40 bytes arrived, so the lookup repeats 100 and
    // learns the real count from got.
    EXPECT_TRUE(m_pCache->bCopyFromPartCache(2, 0, 100, out.data(), 100, &got));
    EXPECT_EQ(got, 40u);

    const Bytes large = Filled(CCafeCacheManager::kPartSlotSize + 1, 1);
    // One byte over the slot size is refused and must not use up a slot, or the count of 32 below
    // would be off by one.
    m_pCache->EntryToPartCache(3, 0, static_cast<uint32_t>(large.size()), large.data(),
                               static_cast<uint32_t>(large.size()));
    Bytes largeOut(large.size());
    EXPECT_FALSE(m_pCache->bCopyFromPartCache(3, 0, static_cast<uint32_t>(large.size()), largeOut.data(),
                                              static_cast<uint32_t>(large.size()), &got));

    // 30 more pieces: the ring has now taken 32, and the 33rd replaces the first.
    for (uint32_t i = 0; i < 30; ++i) {
        m_pCache->EntryToPartCache(100 + i, 0, 8, piece.data(), 8);
    }
    EXPECT_TRUE(m_pCache->bCopyFromPartCache(1, 10, 100, out.data(), 100, &got));
    m_pCache->EntryToPartCache(200, 0, 8, piece.data(), 8);
    // Piece 1 sat in slot 0 and is gone, while piece 2 in slot 1 is the oldest one left.
    EXPECT_FALSE(m_pCache->bCopyFromPartCache(1, 10, 100, out.data(), 100, &got));
    EXPECT_TRUE(m_pCache->bCopyFromPartCache(2, 0, 100, out.data(), 100, &got));
}

// A piece entered from a block that is held (the slot refers to it) answers exactly as a piece copied
// into its slot: the same hits and misses, counts, bytes and ring order, the block living on after
// its last other holder lets go and freed once its slots are overwritten.
TEST_F(CafeCacheManagerTest, APieceOfAHeldBlockAnswersAsACopiedOne)
{
    constexpr uint32_t kBlockBytes = 200000;
    constexpr uint32_t kLarge = CCafeCacheManager::kPartSlotSize + 1;
    // kLetGo drops the run's own holder of a block, after which only a slot can keep it alive. A
    // block must not be entered after its kLetGo, because its holder is then null.
    enum EOp { kEnter, kRead, kLetGo, kFill };
    struct SStep {
        EOp op;
        uint32_t id;      // the block (its bytes are a pattern of its id); kFill: how many fillers
        uint32_t offset;  // into the block
        uint32_t size;    // asked
        uint32_t count;   // kEnter: bytes that arrived; kRead: the capacity
    };
    // Piece 1 takes slot 0, piece 2 slots 1 and 2 (a repeat takes another slot), piece 3 slot 3.
    // Both entries of block 4 are refused, so 28 fillers end the first lap. One filler then
    // removes piece 1; the next removes only the first copy of piece 2, which still hits from slot
    // 2. Piece 5 replaces that copy, and 32 fillers clear the whole ring before piece 3 returns.
    const SStep steps[] = {
        {kEnter, 1, 0, 100, 100},       {kRead, 1, 0, 100, 100},      {kLetGo, 1, 0, 0, 0},
        {kRead, 1, 0, 100, 100},        {kRead, 1, 0, 100, 99},       {kRead, 1, 1, 100, 100},
        {kEnter, 2, 500, 1000, 1000},   {kEnter, 2, 500, 1000, 1000}, {kLetGo, 2, 0, 0, 0},
        {kRead, 2, 500, 1000, 1000},    {kEnter, 3, 7, 100, 40},      {kRead, 3, 7, 100, 100},
        {kEnter, 4, 0, kLarge, kLarge}, {kRead, 4, 0, kLarge, kLarge}, {kEnter, 4, 0, 10, 0},
        {kRead, 4, 0, 10, 10},          {kFill, 28, 0, 0, 0},         {kRead, 1, 0, 100, 100},
        {kRead, 2, 500, 1000, 1000},    {kFill, 1, 0, 0, 0},          {kRead, 1, 0, 100, 100},
        {kRead, 2, 500, 1000, 1000},    {kFill, 1, 0, 0, 0},          {kRead, 2, 500, 1000, 1000},
        {kRead, 3, 7, 100, 100},        {kEnter, 5, 64, 64, 64},      {kLetGo, 5, 0, 0, 0},
        {kFill, 32, 0, 0, 0},           {kRead, 5, 64, 64, 64},       {kRead, 3, 7, 100, 100},
        {kEnter, 3, 7, 100, 40},        {kRead, 3, 7, 100, 100},
    };
    // Plays the same steps on a new ring, either copying pieces or passing their holder, and
    // writes one line for each read. The holders are local, so after the return only the cache's
    // slots can keep a block alive.
    auto run = [&](bool held, std::vector<std::string>& trace, std::vector<std::weak_ptr<const uint8_t[]>>& blocks) {
        m_pCache->Init();
        std::vector<std::shared_ptr<const uint8_t[]>> holders(6);
        blocks.assign(6, {});
        for (uint32_t id = 1; id < holders.size(); ++id) {
            std::shared_ptr<uint8_t[]> block(new uint8_t[kBlockBytes]);
            for (uint32_t b = 0; b < kBlockBytes; ++b) {
                // Neighbouring offsets, and the same offset in different blocks, give different
                // bytes, so a piece taken from the wrong place shows in the trace.
                block[b] = static_cast<uint8_t>(b * 7 + id);
            }
            holders[id] = block;
            // The weak pointer watches the block without keeping it alive.
            blocks[id] = holders[id];
        }
        const Bytes filler = Filled(8, 0xEE);
        uint32_t fillers = 0;
        for (const SStep& step : steps) {
            if (step.op == kEnter) {
                const std::shared_ptr<const uint8_t[]>& block = holders[step.id];
                const uint8_t* data = block.get() + step.offset;
                if (held) {
                    m_pCache->EntryToPartCacheHeld(step.id, step.offset, step.size, block, data, step.count);
                } else {
                    m_pCache->EntryToPartCache(step.id, step.offset, step.size, data, step.count);
                }
            } else if (step.op == kLetGo) {
                holders[step.id].reset();
            } else if (step.op == kFill) {
                // The counter runs on across kFill steps, giving ids 1000 to 1061 for the 62
                // fillers. None repeats or meets a block id.
                for (uint32_t i = 0; i < step.id; ++i, ++fillers) {
                    m_pCache->EntryToPartCache(1000 + fillers, 0, 8, filler.data(), 8);
                }
            } else {
                Bytes out(step.count, 0);
                uint32_t got = 0;
                const bool hit = m_pCache->bCopyFromPartCache(step.id, step.offset, step.size, out.data(), step.count,
                                                              &got);
                uint32_t found = 0;
                // The same question is put to the lookup that returns a pointer, so that both ways
                // of reading are compared.
                const uint8_t* piece = m_pCache->pFindInPartCache(step.id, step.offset, step.size, step.count, &found);
                std::string line = std::to_string(step.id) + (hit ? " hit " : " miss ") + std::to_string(got);
                line += piece != nullptr ? " found " + std::to_string(found) : " not found";
                if (hit) {
                    line += std::string(" ") + (std::equal(out.begin(), out.begin() + got, piece) ? "same" : "other");
                    // A sample of every 37th byte goes into the line: a hit on the 100 bytes of
                    // block 1 adds bytes 0, 37 and 74, which are 1, 4 and 7.
                    for (uint32_t b = 0; b < got; b += 37) {
                        line += " " + std::to_string(out[b]);
                    }
                }
                trace.push_back(line);
            }
        }
    };
    std::vector<std::string> copied;
    std::vector<std::string> referred;
    std::vector<std::weak_ptr<const uint8_t[]>> copiedBlocks;
    std::vector<std::weak_ptr<const uint8_t[]>> referredBlocks;
    run(false, copied, copiedBlocks);
    // The held run must come last: the checks below need its final ring, and the Init of another
    // run would empty it.
    run(true, referred, referredBlocks);
    EXPECT_EQ(referred, copied);
    const std::vector<std::string> expected = {"1 hit 100", "1 hit 100", "1 miss 0", "1 miss 0", "2 hit 1000",
                                               "3 hit 40",  "4 miss 0",  "4 miss 0", "1 hit 100", "2 hit 1000",
                                               "1 miss 0",  "2 hit 1000", "2 hit 1000", "3 hit 40", "5 miss 0",
                                               "3 miss 0",  "3 hit 40"};
    ASSERT_EQ(copied.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // Only the start of each line is compared with the fixed list; the pointer lookup and the
        // sampled bytes were covered by comparing the two traces.
        EXPECT_EQ(copied[i].substr(0, expected[i].size()), expected[i]) << i;
    }
    // Blocks 1, 2 and 5 were let go and their slots overwritten: no slot keeps them. Block 3's last
    // entry still refers to it after the run let go; a new ring lets it go.
    for (const uint32_t id : {1u, 2u, 4u, 5u}) {
        // Block 4 was never let go by a step, but its entries were refused, so it ended with the
        // run's holders.
        EXPECT_TRUE(referredBlocks[id].expired()) << id;
    }
    // A copied piece lives in its slot, so the block it came from is not kept.
    EXPECT_TRUE(copiedBlocks[3].expired());
    EXPECT_FALSE(referredBlocks[3].expired()) << "still in its slot";
    m_pCache->Init();
    EXPECT_TRUE(referredBlocks[3].expired()) << "a new ring lets it go";
}

// The ring answers every piece as a plain walk over its 32 slots answers it (the first slot in ring
// order that keeps exactly the piece asked and fits the capacity), over long random runs of entries,
// copied and held, refused entries, repeated pieces of different counts, and new rings: keys drawn
// from a small set, so that pieces meet again, and from a wide one, so that most lookups miss.
TEST_F(CafeCacheManagerTest, PieceLookupsAnswerAsAWalkOverTheRing)
{
    struct SModelSlot {
        uint32_t id = 0;
        uint32_t offset = 0;
        uint32_t asked = 0;
        uint32_t got = 0;  // 0: empty
        uint8_t first = 0;  // the first byte of the piece kept
    };
    std::shared_ptr<uint8_t[]> block(new uint8_t[CCafeCacheManager::kPartSlotSize + 2]);
    for (uint32_t b = 0; b < CCafeCacheManager::kPartSlotSize + 2; ++b) {
        // As 13 is odd, the 64 possible starting points used below have 64 different first bytes.
        // One byte is enough to tell which entry answered.
        block[b] = static_cast<uint8_t>(b * 13 + 5);
    }
    uint32_t state = 12345;
    auto next = [&state](uint32_t below) {
        // The fixed seed makes every run draw the same numbers. The low eight bits are dropped
        // because they repeat after short periods in this kind of generator.
        state = state * 1103515245u + 12345u;
        return (state >> 8) % below;
    };
    // With 3 keys there are 3 * 3 * 4 = 36 combinations of id, offset and asked size for 32 slots,
    // so pieces meet often; 10 keys give 400.
    for (const uint32_t keys : {3u, 10u, 100000u}) {
        // The cache and the model must start empty together, with the next entry going to slot 0
        // in both.
        m_pCache->Init();
        SModelSlot model[CCafeCacheManager::kPartSlotCount];
        uint32_t ring = 0;
        uint32_t hits = 0;
        for (uint32_t step = 0; step < 20000; ++step) {
            const uint32_t id = next(keys);
            const uint32_t offset = next(keys) * 8;
            const uint32_t asked = 8 + next(4);
            const uint32_t roll = next(100);
            if (roll < 40) {
                // Now and then an empty or oversized piece, which is not kept and leaves the ring.
                const uint32_t got = roll == 0 ? 0 : roll == 1 ? CCafeCacheManager::kPartSlotSize + 1 : 1 + next(asked);
                const uint32_t from = next(64);
                // Even rolls copy and odd rolls hold, so the empty piece of roll 0 tests the
                // copying entry and the oversized one of roll 1 the held entry.
                if (roll % 2 == 0) {
                    m_pCache->EntryToPartCache(id, offset, asked, block.get() + from, got);
                } else {
                    m_pCache->EntryToPartCacheHeld(id, offset, asked, block, block.get() + from, got);
                }
                // The model moves on only for pieces that are kept; a step for a refused one would
                // shift every later slot.
                if (got != 0 && got <= CCafeCacheManager::kPartSlotSize) {
                    model[ring] = SModelSlot{id, offset, asked, got, block[from]};
                    ring = (ring + 1) % CCafeCacheManager::kPartSlotCount;
                }
            } else if (roll == 40 && next(50) == 0) {
                // Reached about once in 5000 steps, a few times in each run of 20000.
                m_pCache->Init();
                for (SModelSlot& slot : model) {
                    slot = SModelSlot{};
                }
                ring = 0;
            } else {
                // The capacity may fall one or two bytes short of the asked size, so a full piece
                // can be too large while a shorter one fits.
                const uint32_t capacity = asked - next(3);
                const SModelSlot* expected = nullptr;
                for (const SModelSlot& slot : model) {
                    // A slot that matches but does not fit is passed over, not taken as a miss.
                    // With asked 8 and capacity 7, a slot holding 8 bytes is skipped and a later
                    // one holding 5 answers.
                    if (slot.got != 0 && slot.id == id && slot.offset == offset && slot.asked == asked &&
                        slot.got <= capacity) {
                        expected = &slot;
                        break;
                    }
                }
                uint32_t found = 0;
                const uint8_t* piece = m_pCache->pFindInPartCache(id, offset, asked, capacity, &found);
                Bytes out(capacity, 0);
                uint32_t got = 0;
                const bool copied = m_pCache->bCopyFromPartCache(id, offset, asked, out.data(), capacity, &got);
                ASSERT_EQ(piece != nullptr, expected != nullptr) << "keys " << keys << ", step " << step;
                ASSERT_EQ(copied, expected != nullptr) << "keys " << keys << ", step " << step;
                if (expected != nullptr) {
                    ++hits;
                    ASSERT_EQ(found, expected->got) << "keys " << keys << ", step " << step;
                    ASSERT_EQ(got, expected->got) << "keys " << keys << ", step " << step;
                    ASSERT_EQ(piece[0], expected->first) << "keys " << keys << ", step " << step;
                    ASSERT_EQ(out[0], expected->first) << "keys " << keys << ", step " << step;
                }
            }
        }
        // Without this check the small key sets could pass on misses alone. The wide set is left
        // out because it is meant to miss.
        if (keys < 100000u) {
            EXPECT_GT(hits, 100u) << "keys " << keys << ": the run meets its pieces again";
        }
    }
}

TEST_F(CafeCacheManagerTest, WithoutBuffersNothingIsKept)
{
    m_pCache->Term();
    EXPECT_FALSE(m_pCache->isReady());
    const Bytes data = Filled(64, 9);
    // Entering without buffers must be harmless, and the lookups below must then miss.
    m_pCache->EntryToCache(1, data.data(), 64);
    m_pCache->EntryToPartCache(1, 0, 64, data.data(), 64);
    Bytes out(64);
    EXPECT_FALSE(m_pCache->bCopyFromCache(1, out.data(), 64, nullptr));
    EXPECT_FALSE(m_pCache->bCopyFromPartCache(1, 0, 64, out.data(), 64, nullptr));

    // An engine system too small for the buffers leaves the cache without them.
    systest::DropSystem();
    m_pCache->Init();
    EXPECT_FALSE(m_pCache->isReady()) << "no engine system";
    void* small = plat::pHeapAllocAligned(4u << 20, 64);
    const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
    // The system itself fits in 4 MiB; it is the cache's buffers that do not, so Init runs but the
    // cache stays not ready.
    ASSERT_NE(ovra::CCafeSystem::CreateSystem(small, 4u << 20, &params), nullptr);
    m_pCache->Init();
    EXPECT_FALSE(m_pCache->isReady());
    m_pCache->EntryToCache(1, data.data(), 64);
    EXPECT_FALSE(m_pCache->bCopyFromCache(1, out.data(), 64, nullptr));
    // Nor are there face, item or online buffers: their lookups fail.
    EXPECT_FALSE(m_pCache->EntryToKaoMCache(CCafeCacheManager::kKaoMId));
    EXPECT_FALSE(m_pCache->bCopyFromPartCache(CCafeCacheManager::kKaoMId, 0, 8, out.data(), 64, nullptr));
    // The slot starts non-null and the index at -1, so the checks show that the call itself wrote
    // null and 0.
    void* slot = out.data();
    uint32_t capacity = 0;
    int32_t index = -1;
    m_pCache->GetOnlineCacheBuf(&slot, &capacity, &index, 364);
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(index, 0);
    m_pCache->EntryToOnlineCache(364);
    EXPECT_FALSE(m_pCache->bCopyFromOnlineCache(364, out.data(), 64, nullptr));
    systest::DropSystem();
    plat::HeapFree(small);
    // Puts a system back into the fixture's block, which stayed allocated throughout, so that
    // TearDown finds the state it expects.
    ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pBlock, kBlockSize, &params), nullptr);
}

}  // namespace

// Bytes kept across reads: copies out of a kept block, the limit with the least recently used given
// back first, the opening that owns the blocks, a shared block outliving its place in the store,
// a block kept as the caller made it, and readers on several threads at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "core/resource/kept_bytes.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Block(uint32_t size, uint8_t seed)
{
    Bytes b(size);
    for (uint32_t i = 0; i < size; ++i) {
        b[i] = static_cast<uint8_t>(seed + i * 7);
    }
    return b;
}

TEST(KeptBytes, CopiesPiecesInsideTheBlockOnly)
{
    CKeptBytes kept(4096);
    const Bytes block = Block(100, 3);
    kept.Keep(5, 1, block.data(), 100);
    EXPECT_EQ(kept.uiGetKeptBytes(), 100u);

    Bytes out(100, 0);
    ASSERT_TRUE(kept.bCopy(5, 1, 10, 90, out.data()));
    EXPECT_TRUE(std::equal(block.begin() + 10, block.end(), out.begin()));
    struct SCase {
        uint32_t id, opening, offset, size;
    };
    const SCase misses[] = {{5, 1, 10, 91}, {5, 1, 101, 0}, {5, 1, 0xFFFFFFFFu, 2}, {6, 1, 0, 1}, {5, 2, 0, 1}};
    for (const SCase& c : misses) {
        EXPECT_FALSE(kept.bCopy(c.id, c.opening, c.offset, c.size, out.data())) << c.id << " " << c.offset;
    }
    EXPECT_FALSE(kept.bCopy(5, 1, 0, 1, nullptr));

    uint32_t size = 0;
    const auto shared = kept.pShare(5, 1, &size);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(size, 100u);
    EXPECT_EQ(kept.pShare(5, 2, nullptr), nullptr);

    // Nothing is kept without an opening, empty, or above a quarter of the limit.
    kept.Keep(8, 0, block.data(), 100);
    kept.Keep(9, 1, block.data(), 0);
    const Bytes large = Block(1025, 1);
    kept.Keep(10, 1, large.data(), 1025);
    EXPECT_EQ(kept.uiGetKeptCount(), 1u);
}

// Each block is found by its id and opening alone, whatever entry it took and whatever the entry
// held before: ids of every range, an entry given back and taken by another id, an id kept again.
TEST(KeptBytes, FindsEachBlockByItsIdAndOpeningAlone)
{
    CKeptBytes kept(1000);
    struct SStep {
        uint32_t keep;               // an id kept (a 100-byte block seeded by the id), or 0
        uint32_t opening;            // its opening
        std::vector<uint32_t> held;  // then found, at that opening
        std::vector<uint32_t> gone;  // then not found
    };
    const SStep steps[] = {
        {1, 1, {1}, {2, 1 + 256}},
        {5000, 1, {1, 5000}, {4999}},
        {2, 1, {1, 2, 5000}, {}},
        // 10 blocks fill the limit; then the least recently used go, their entries taken by others.
        {3, 1, {1, 2, 3, 5000}, {}},
        {4, 1, {4}, {}},
        {6, 1, {6}, {}},
        {7, 1, {7}, {}},
        {8, 1, {8}, {}},
        {9, 1, {9}, {}},
        {10, 1, {10}, {}},
        {11, 1, {11, 10, 9}, {1}},
        {1, 1, {1, 11, 5000}, {2}},
        // Another opening's block drops every block of the first.
        {1, 2, {1}, {11}},
        {0, 1, {}, {1, 11, 5000}},
    };
    uint32_t step = 0;
    for (const SStep& s : steps) {
        if (s.keep != 0) {
            const Bytes block = Block(100, static_cast<uint8_t>(s.keep));
            kept.Keep(s.keep, s.opening, block.data(), 100);
        }
        const uint32_t opening = s.keep != 0 ? s.opening : 1;
        for (const uint32_t id : s.held) {
            uint32_t size = 0;
            const auto shared = kept.pShare(id, opening, &size);
            ASSERT_NE(shared, nullptr) << step << ": " << id;
            EXPECT_EQ(size, 100u);
            EXPECT_EQ(shared[0], static_cast<uint8_t>(id)) << step << ": " << id;
        }
        for (const uint32_t id : s.gone) {
            EXPECT_EQ(kept.pShare(id, opening, nullptr), nullptr) << step << ": " << id;
        }
        ++step;
    }
}

TEST(KeptBytes, GivesBackTheLeastRecentlyUsedAndWhatAnotherOpeningRead)
{
    CKeptBytes kept(4000);
    const Bytes block = Block(1000, 9);
    for (uint32_t id = 1; id <= 4; ++id) {
        kept.Keep(id, 1, block.data(), 1000);
    }
    EXPECT_EQ(kept.uiGetKeptBytes(), 4000u);
    Bytes out(1000);
    const auto held = kept.pShare(2, 1, nullptr);
    for (uint32_t id : {1u, 3u, 4u}) {
        ASSERT_TRUE(kept.bCopy(id, 1, 0, 1, out.data()));  // 2 is now the least recently used
    }
    kept.Keep(5, 1, block.data(), 1000);
    EXPECT_EQ(kept.uiGetKeptBytes(), 4000u);
    EXPECT_FALSE(kept.bCopy(2, 1, 0, 1, out.data()));
    for (uint32_t id : {1u, 3u, 4u, 5u}) {
        EXPECT_TRUE(kept.bCopy(id, 1, 0, 1, out.data())) << id;
    }
    // The block given back stays whole for the one holding it.
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(std::equal(block.begin(), block.end(), held.get()));

    // Keeping the same block again replaces it; a block of a new opening gives back every old one.
    const Bytes other = Block(1000, 40);
    kept.Keep(3, 1, other.data(), 1000);
    ASSERT_TRUE(kept.bCopy(3, 1, 0, 1000, out.data()));
    EXPECT_EQ(out, other);
    kept.Keep(3, 2, block.data(), 500);
    EXPECT_EQ(kept.uiGetKeptCount(), 1u);
    EXPECT_EQ(kept.uiGetKeptBytes(), 500u);
    kept.Clear();
    EXPECT_EQ(kept.uiGetKeptCount(), 0u);
    EXPECT_EQ(kept.uiGetKeptBytes(), 0u);
}

// A block kept shared is the one the store answers with, under the same rules as a copy kept.
TEST(KeptBytes, KeepsASharedBlockItselfUnderTheSameRules)
{
    CKeptBytes kept(4000);
    const Bytes block = Block(1000, 21);
    auto make = [&]() {
        std::shared_ptr<uint8_t[]> shared(new uint8_t[block.size()]);
        std::copy(block.begin(), block.end(), shared.get());
        return shared;
    };
    const std::shared_ptr<uint8_t[]> first = make();
    kept.KeepShared(7, 1, first, 1000);
    uint32_t size = 0;
    EXPECT_EQ(kept.pShare(7, 1, &size).get(), first.get()) << "no copy";
    EXPECT_EQ(size, 1000u);
    Bytes out(10);
    ASSERT_TRUE(kept.bCopy(7, 1, 990, 10, out.data()));
    EXPECT_TRUE(std::equal(block.end() - 10, block.end(), out.begin()));

    // Not kept: null, empty, no opening, above a quarter of the limit.
    kept.KeepShared(8, 1, nullptr, 1000);
    kept.KeepShared(9, 1, make(), 0);
    kept.KeepShared(10, 0, make(), 1000);
    kept.KeepShared(11, 1, std::shared_ptr<uint8_t[]>(new uint8_t[1001]), 1001);
    EXPECT_EQ(kept.uiGetKeptCount(), 1u);

    // Room is made as for a copy: three more fill the limit, a fifth gives back the oldest.
    for (uint32_t id = 12; id <= 15; ++id) {
        kept.KeepShared(id, 1, make(), 1000);
    }
    EXPECT_EQ(kept.uiGetKeptBytes(), 4000u);
    EXPECT_EQ(kept.pShare(7, 1, nullptr), nullptr);
    kept.KeepShared(16, 2, make(), 1000);
    EXPECT_EQ(kept.uiGetKeptCount(), 1u) << "a new opening gives back the old ones";
}

// Readers on several threads at once (the resource loaders read beside the main thread): every
// answer is the block its id was kept with, and the store's counts stay those of its entries.
TEST(KeptBytes, ServesSeveralThreadsAtOnce)
{
    constexpr uint32_t kIds = 24;
    constexpr uint32_t kBlockBytes = 256;
    constexpr int32_t kThreads = 4;
    constexpr int32_t kRounds = 20000;
    // Room for half the ids: keeping makes room while others read.
    CKeptBytes kept(kIds / 2 * kBlockBytes);
    std::vector<Bytes> blocks;
    for (uint32_t id = 0; id < kIds; ++id) {
        blocks.push_back(Block(kBlockBytes, static_cast<uint8_t>(id * 11)));
    }
    std::atomic<int32_t> wrong{0};
    auto work = [&](int32_t t) {
        Bytes out(kBlockBytes);
        for (int32_t r = 0; r < kRounds; ++r) {
            const uint32_t id = static_cast<uint32_t>(t * 7 + r * 5) % kIds;
            switch ((r + t) % 3) {
                case 0:
                    kept.Keep(id, 1, blocks[id].data(), kBlockBytes);
                    break;
                case 1:
                    if (kept.bCopy(id, 1, 0, kBlockBytes, out.data()) && out != blocks[id]) {
                        ++wrong;
                    }
                    break;
                default: {
                    uint32_t size = 0;
                    const auto shared = kept.pShare(id, 1, &size);
                    if (shared != nullptr &&
                        (size != kBlockBytes || !std::equal(blocks[id].begin(), blocks[id].end(), shared.get()))) {
                        ++wrong;
                    }
                    break;
                }
            }
        }
    };
    std::vector<std::thread> threads;
    for (int32_t t = 0; t < kThreads; ++t) {
        threads.emplace_back(work, t);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong.load(), 0);
    uint32_t found = 0;
    Bytes out(kBlockBytes);
    for (uint32_t id = 0; id < kIds; ++id) {
        found += kept.bCopy(id, 1, 0, kBlockBytes, out.data()) ? 1 : 0;
    }
    EXPECT_EQ(kept.uiGetKeptCount(), found);
    EXPECT_EQ(kept.uiGetKeptBytes(), found * kBlockBytes);
    EXPECT_LE(kept.uiGetKeptBytes(), kIds / 2 * kBlockBytes);
}

}  // namespace

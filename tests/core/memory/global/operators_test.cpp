// The global operators: small requests from the small-object pool, the rest from the engine
// allocator (tag 40), the host heap before the engine system exists, and releases routed back to
// whichever handed each block out. The small-pool test must stay first: it needs a fresh pool.
#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <thread>

#include "core/memory/memory_pool.h"
#include "core/system/cafe_system.h"
#include "platform/kernel/os_heap_checker.h"
#include "support/heap_checker_death.h"

namespace {

using ovra::CCafeSystem;

// Every system of these tests gets an engine pool of its own that is never reused, so that a
// block the test framework kept from an earlier system can never fall inside a later one.
constexpr uint32_t kPoolSize = 8u << 20;
constexpr int kMaxPools = 64;
void* g_pools[kMaxPools];
int g_nPools = 0;

void* pNewEnginePool()
{
    if (g_nPools == kMaxPools) {
        return nullptr;
    }
    void* pool = nullptr;
    if (sys_memory_allocate(kPoolSize, &pool) != 0) {  // the first call also creates the small pools
        return nullptr;
    }
    g_pools[g_nPools++] = pool;
    return pool;
}

void DropSystem()
{
    while (CCafeSystem* system = CCafeSystem::pGetSystem()) {
        ovra::bReleaseResource(system);
    }
}

// An engine system over a pool of its own, whose allocator then serves the global operators.
CCafeSystem* pCreateEngineSystem()
{
    ovra::S_PD_FS_INIT_PARAMS fs;
    fs.uiFlags = 0;
    const ovra::S_PD_SYS_INIT_PARAMS params(fs, nullptr);
    return CCafeSystem::CreateSystem(pNewEnginePool(), kPoolSize, &params);
}

class GlobalOperators : public ::testing::Test {
protected:
    void SetUp() override { DropSystem(); }
    void TearDown() override { DropSystem(); }

    CCafeSystem* pCreateSystem()
    {
        m_pSystem = pCreateEngineSystem();
        return m_pSystem;
    }

    bool bFromEngine(const void* p) const { return m_pSystem != nullptr && m_pSystem->bIsInOwnPool(p); }
    ovra::IMemoryAllocator* pEngine() const { return m_pSystem->pGetAllocator(); }
    uint32_t uiGameUsed() const { return pEngine()->GetUsedSize(ovra::kAllocTagGame); }

    CCafeSystem* m_pSystem = nullptr;
};

TEST_F(GlobalOperators, ThirtyTwoLiveSmallBlocksFillThePoolAndTheSearchRestartsAtSlotOne)
{
    ASSERT_NE(pCreateSystem(), nullptr);
    void* small[40] = {};
    int count = 0;
    void* spill = nullptr;
    while (count < 40) {
        void* p = operator new(8);
        if (bFromEngine(p)) {
            spill = p;
            break;
        }
        small[count++] = p;
    }
    ASSERT_EQ(count, 32) << "the small-object pool was not fresh";
    for (int i = 1; i < count; ++i) {
        EXPECT_EQ(static_cast<uint8_t*>(small[i]) - static_cast<uint8_t*>(small[i - 1]), 32);
    }
    ASSERT_NE(spill, nullptr);
    EXPECT_EQ(pEngine()->GetAllocInfoOf(spill)->tag, ovra::kAllocTagGame);
    EXPECT_EQ(pEngine()->SizeOf(spill), 16u);

    const uint32_t used = uiGameUsed();
    operator delete(spill);
    EXPECT_EQ(uiGameUsed(), used - 16);
    for (int i = 0; i < count; ++i) {
        operator delete(small[i]);
    }
    // A full pool left its search index at slot 1.
    void* next = operator new(8);
    EXPECT_EQ(next, small[1]);
    operator delete(next);
}

// Takes every free slot of the small pool; the caller frees them.
int FillSmallPool(const CCafeSystem* system, void** held, int capacity)
{
    int count = 0;
    while (count < capacity) {
        void* p = operator new(1);
        if (system->bIsInOwnPool(p)) {
            operator delete(p);
            break;
        }
        held[count++] = p;
    }
    return count;
}

TEST_F(GlobalOperators, UpToThirtyTwoBytesComeFromThePoolAndThirtyThreeFromTheEngine)
{
    ASSERT_NE(pCreateSystem(), nullptr);
    void* held[32] = {};
    const int count = FillSmallPool(m_pSystem, held, 32);
    ASSERT_GT(count, 0) << "no slot of the small-object pool could be taken";
    void* const slot = held[0];
    operator delete(slot);  // the pool's one free slot

    for (const size_t size : {size_t{0}, size_t{32}}) {
        void* p = operator new(size);
        EXPECT_EQ(p, slot) << size;
        operator delete(p);
        void* a = operator new[](size);
        EXPECT_EQ(a, slot) << size;
        operator delete[](a);
    }
    const uint32_t used = uiGameUsed();
    void* p = operator new(33);
    EXPECT_TRUE(bFromEngine(p));
    EXPECT_EQ(pEngine()->GetAllocInfoOf(p)->tag, ovra::kAllocTagGame);
    EXPECT_EQ(uiGameUsed(), used + 48);
    operator delete(p);
    EXPECT_EQ(uiGameUsed(), used);

    // A full pool sends small requests to the engine too.
    void* again = operator new(1);
    ASSERT_EQ(again, slot);
    void* spill = operator new[](4);
    EXPECT_TRUE(bFromEngine(spill));
    operator delete[](spill);
    operator delete(again);
    for (int i = 1; i < count; ++i) {
        operator delete(held[i]);
    }
    EXPECT_EQ(uiGameUsed(), used);
}

TEST_F(GlobalOperators, DeletingNullDoesNothing)
{
    ASSERT_NE(pCreateSystem(), nullptr);
    const uint32_t used = pEngine()->GetUsedSize();
    operator delete(nullptr);
    operator delete[](nullptr);
    operator delete(nullptr, std::align_val_t{64});
    EXPECT_EQ(pEngine()->GetUsedSize(), used);
    EXPECT_EQ(pEngine()->AsCMemoryAllocator()->nCheckHeap(), 0);
}

TEST_F(GlobalOperators, BlocksFromBeforeTheSystemGoBackToTheHostHeap)
{
    void* plain = operator new(100);
    void* array = operator new[](200);
    void* aligned = operator new(100, std::align_val_t{256});
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(array, nullptr);
    ASSERT_NE(aligned, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(aligned) % 256, 0u);

    ASSERT_NE(pCreateSystem(), nullptr);
    void* engine = operator new(100);
    EXPECT_TRUE(bFromEngine(engine));
    const uint32_t used = pEngine()->GetUsedSize();
    operator delete(plain);
    operator delete[](array);
    operator delete(aligned, std::align_val_t{256});
    EXPECT_EQ(pEngine()->GetUsedSize(), used);
    EXPECT_EQ(pEngine()->AsCMemoryAllocator()->nCheckHeap(), 0);
    operator delete(engine);
}

TEST_F(GlobalOperators, BlocksOutlivingTheirSystemAreLeftAlone)
{
    ASSERT_NE(pCreateSystem(), nullptr);
    void* first = operator new(100);
    void* second = operator new[](300);
    ASSERT_TRUE(bFromEngine(first));
    ASSERT_TRUE(ovra::bReleaseResource(m_pSystem));
    m_pSystem = nullptr;
    operator delete(first);  // no system: must not reach the host heap

    ASSERT_NE(pCreateSystem(), nullptr);
    const uint32_t used = pEngine()->GetUsedSize();
    operator delete[](second);  // a former system's block while another system lives
    EXPECT_EQ(pEngine()->GetUsedSize(), used);
}

TEST_F(GlobalOperators, AlignedRequestsUseTheEnginesAlign)
{
    ASSERT_NE(pCreateSystem(), nullptr);
    const uint32_t used = uiGameUsed();
    void* p = operator new(100, std::align_val_t{256});
    void* a = operator new[](8, std::align_val_t{64}, std::nothrow);
    ASSERT_TRUE(bFromEngine(p));
    ASSERT_TRUE(bFromEngine(a));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 256, 0u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % 64, 0u);
    EXPECT_EQ(pEngine()->GetAllocInfoOf(p)->tag, ovra::kAllocTagGame);
    operator delete(p, std::align_val_t{256});
    operator delete[](a, std::align_val_t{64}, std::nothrow);
    EXPECT_EQ(uiGameUsed(), used);
}

TEST_F(GlobalOperators, ExhaustionGivesNullAndThrowsNothing)
{
    ASSERT_NE(pCreateSystem(), nullptr);
    EXPECT_EQ(operator new(kPoolSize), nullptr);
    EXPECT_EQ(operator new[](kPoolSize, std::nothrow), nullptr);
    EXPECT_EQ(operator new(kPoolSize, std::align_val_t{128}), nullptr);
    EXPECT_EQ(operator new(size_t{1} << 33), nullptr);
}

TEST_F(GlobalOperators, ConcurrentUseKeepsPoolAndEngineSound)
{
    ASSERT_NE(pCreateSystem(), nullptr);
    const uint32_t used = uiGameUsed();
    auto work = [](uint32_t seed) {
        void* live[8] = {};
        for (int i = 0; i < 4000; ++i) {
            seed = seed * 1664525u + 1013904223u;
            void*& slot = live[(seed >> 8) % 8];
            if (slot == nullptr) {
                slot = operator new((seed >> 16) % 96);
            } else {
                operator delete(slot);
                slot = nullptr;
            }
        }
        for (void* p : live) {
            operator delete(p);
        }
    };
    std::thread threads[4];
    for (int i = 0; i < 4; ++i) {
        threads[i] = std::thread(work, 77u + static_cast<uint32_t>(i));
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(pEngine()->AsCMemoryAllocator()->nCheckHeap(), 0);
    EXPECT_EQ(uiGameUsed(), used);
}

// In the address checker's build the blocks of operator new are watched where they lie, in the
// small-object pool and the engine heap: one byte past a block, or a block after its delete, is out
// of bounds there as it would be in the checker's own heap.
TEST_F(GlobalOperators, TheAddressCheckerReportsAWrongAccessToAnOperatorNewBlock)
{
    if (!plat::kHeapChecker) {
        GTEST_SKIP() << "built without the address checker";
    }
    using heap_checker_death::ReadByte;
    using heap_checker_death::WriteByte;
    // The blocks the cases take come from the heaps they name.
    ASSERT_NE(pCreateSystem(), nullptr);
    auto* engine = static_cast<uint8_t*>(operator new(40));
    EXPECT_TRUE(bFromEngine(engine));
    WriteByte(engine + 39, 1);
    operator delete(engine);
    void* small = operator new(20);
    EXPECT_FALSE(bFromEngine(small));
    EXPECT_NE(small, nullptr);
    operator delete(small);
    DropSystem();
    m_pSystem = nullptr;

    heap_checker_death::ExpectEachReported({
        {"a write one past an engine-heap block",
         [] {
             pCreateEngineSystem();
             auto* p = new uint8_t[40];
             WriteByte(p + 40, 1);
         }},
        {"a write one past an aligned engine-heap block",
         [] {
             pCreateEngineSystem();
             auto* p = static_cast<uint8_t*>(operator new(100, std::align_val_t{256}));
             WriteByte(p + 100, 1);
         }},
        {"a read of an engine-heap block after its delete",
         [] {
             pCreateEngineSystem();
             auto* p = new uint8_t[64];
             delete[] p;
             (void)ReadByte(p + 8);
         }},
        {"a write one past a small-object pool block",
         [] {
             pCreateEngineSystem();
             auto* p = new uint8_t[20];
             WriteByte(p + 20, 1);
         }},
    });
}

}  // namespace

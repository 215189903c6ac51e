// Small-block allocation and release: the engine heap against the host's malloc and free, on the
// same request pattern (a batch of mixed small sizes, released in a scattered order).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "core/memory/memory_allocator.h"

namespace {

constexpr uint32_t kBatch = 256;
constexpr uint32_t kHeapSize = 16u << 20;

// Request sizes up to maxSize and a release order, the same for both allocators.
struct SPattern {
    explicit SPattern(uint32_t maxSize)
    {
        uint32_t x = 12345;
        for (uint32_t i = 0; i < kBatch; ++i) {
            x = x * 1103515245u + 12345u;
            sizes.push_back(1 + (x >> 8) % maxSize);
            order.push_back((i * 97) % kBatch);  // 97 is prime to the batch: a permutation
        }
    }
    std::vector<uint32_t> sizes;
    std::vector<uint32_t> order;
};

void BM_EngineHeapAllocFree(benchmark::State& state)
{
    const SPattern pattern(static_cast<uint32_t>(state.range(0)));
    std::unique_ptr<uint8_t[]> memory(new uint8_t[kHeapSize]);
    ovra::CMemoryAllocator heap;
    if (!heap.Init(memory.get(), kHeapSize, 4, 4, 16)) {
        state.SkipWithError("heap init failed");
        return;
    }
    const ovra::S_MEM_ALLOC_INFO info{ovra::kAllocTagGame, 0, 0};
    std::vector<void*> blocks(kBatch);
    for (auto _ : state) {
        for (uint32_t i = 0; i < kBatch; ++i) {
            blocks[i] = heap.Alloc(pattern.sizes[i], info);
            benchmark::DoNotOptimize(blocks[i]);
        }
        for (uint32_t i : pattern.order) {
            heap.Free(blocks[i]);
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

void BM_HostMallocFree(benchmark::State& state)
{
    const SPattern pattern(static_cast<uint32_t>(state.range(0)));
    std::vector<void*> blocks(kBatch);
    for (auto _ : state) {
        for (uint32_t i = 0; i < kBatch; ++i) {
            blocks[i] = std::malloc(pattern.sizes[i]);
            benchmark::DoNotOptimize(blocks[i]);
        }
        for (uint32_t i : pattern.order) {
            std::free(blocks[i]);
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

BENCHMARK(BM_EngineHeapAllocFree)->Arg(32)->Arg(256);
BENCHMARK(BM_HostMallocFree)->Arg(32)->Arg(256);

}  // namespace

// Framing messages as chunks and cutting them apart again, as a chunk socket does for every message
// it sends and receives: an 800-byte message (a battle packet) and a 64-byte one, a batch at a time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "online/net/nuro_net_chunk.h"

namespace {

// Both benchmarks work on one buffer holding 64 equal chunks back to back, moving on by the size
// each call reports. The first times writing the batch; the second writes it once beforehand and
// times only walking through it. The benchmark argument is the message size in bytes.
constexpr uint32_t kBatch = 64;

void BM_ChunkCreate(benchmark::State& state)
{
    const uint32_t size = static_cast<uint32_t>(state.range(0));
    const std::vector<uint8_t> message(size, 0x5A);
    // Sized for exactly one batch, with the product computed in size_t; each call is passed the
    // space still left.
    std::vector<uint8_t> out(size_t{kBatch} * _nuroNetCalcChunkSize(size));
    for (auto _ : state) {
        uint32_t offset = 0;
        for (uint32_t i = 0; i < kBatch; ++i) {
            offset += static_cast<uint32_t>(
                _nuroNetCreateChunk(out.data() + offset, static_cast<uint32_t>(out.size()) - offset, message.data(), size));
        }
        benchmark::DoNotOptimize(out.data());
        // Makes the compiler treat the written chunks as read, so the stores cannot be dropped.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kBatch);
    // Counts message bytes without the framing: 64 messages of 800 bytes are 51200 per iteration.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBatch * size);
}
BENCHMARK(BM_ChunkCreate)->Arg(800)->Arg(64);

void BM_ChunkCut(benchmark::State& state)
{
    const uint32_t size = static_cast<uint32_t>(state.range(0));
    const std::vector<uint8_t> message(size, 0x5A);
    std::vector<uint8_t> stream(size_t{kBatch} * _nuroNetCalcChunkSize(size));
    uint32_t length = 0;
    for (uint32_t i = 0; i < kBatch; ++i) {
        length += static_cast<uint32_t>(
            _nuroNetCreateChunk(stream.data() + length, static_cast<uint32_t>(stream.size()) - length, message.data(), size));
    }
    for (auto _ : state) {
        uint32_t offset = 0;
        uint64_t payloadBytes = 0;
        const uint8_t* payload = nullptr;
        uint32_t payloadSize = 0;
        uint32_t consumed = 0;
        // The walk stops at the first result other than a finished cut; once all chunks are
        // consumed, the remaining length passed in is 0.
        while (_nuroNetCutChunk(stream.data() + offset, static_cast<int32_t>(length - offset), &payload, &payloadSize,
                                &consumed) == NURO_NET_CHUNK_CUT_DONE) {
            payloadBytes += payloadSize;
            offset += consumed;
        }
        // Keeps the sum observable, so the cutting is not optimised away as unused.
        benchmark::DoNotOptimize(payloadBytes);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kBatch);
}
BENCHMARK(BM_ChunkCut)->Arg(800)->Arg(64);

}  // namespace

// Picking from the adapter's receive list as the frame's readers do: 256 held messages of the
// adapter's, the transport's and the session layer's modules from four members, and a pick of the one
// message that matches (the newest), stored again so that the list stays as long. The per-frame
// poll asks several times a frame, so one pick stays far below 20 microseconds.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "online/net/nuro_core.h"
#include "online/nex/nuro_nex.h"

namespace {

constexpr uint32_t kHeld = 256;
constexpr uint32_t kMembers = 4;

void* Allocate(uint32_t alignment, uint32_t size, const char* /*tag*/, int32_t /*type*/)
{
    const size_t rounded = (size + alignment - 1) / alignment * alignment;
    return std::aligned_alloc(alignment, rounded == 0 ? alignment : rounded);
}

void Release(void* block, const char* /*tag*/, int32_t /*type*/) { std::free(block); }

int32_t IgnoreEvent(NuroNexEvent /*event*/, int32_t /*value*/, const void* /*data*/) { return 0; }

uint32_t uiMember(uint32_t index) { return 0x100 * (index + 1); }

std::vector<uint8_t> Message(uint32_t module, uint32_t sender, bool tcp, uint32_t size)
{
    std::vector<uint8_t> bytes(56 + size, 0x5A);
    const uint32_t words[8] = {static_cast<uint32_t>(bytes.size()), sender, uiMember(0), 1, tcp ? 1u : 0u, 0, 0, module};
    for (uint32_t w = 0; w < 8; ++w) {
        for (uint32_t b = 0; b < 4; ++b) {
            bytes[w * 4 + b] = static_cast<uint8_t>(words[w] >> (24 - 8 * b));
        }
    }
    return bytes;
}

void BM_ReceiveListPick(benchmark::State& state)
{
    static const char16_t kAccessKey[] = u"0123abcd";
    NuroStartupParam param{};
    for (int32_t type = 0; type < NURO_ALLOCATOR_TYPE_COUNT; ++type) {
        param.allocate[type] = &Allocate;
        param.release[type] = &Release;
    }
    param.threadAttributes = 4;
    param.gameServerId = 0x1234;
    param.accessKey = kAccessKey;
    const NuroNexStartupParam block{&IgnoreEvent, 0x03, 0};
    if (nuroStartup(&param) != NURO_RESULT_SUCCESS || nuroNexStartup(&block) != NURO_RESULT_SUCCESS) {
        state.SkipWithError("the adapter did not start");
        return;
    }
    Nuro::NexMemberTable& table = Nuro::Nex::getContext()->members;
    table.maxMember = kMembers;
    table.ownStationId = uiMember(0);
    for (uint32_t i = 0; i < kMembers; ++i) {
        Nuro::NexMember record{};
        record.SetConnectionId(uiMember(i));
        record.SetState(Nuro::NexMember::kStateActive);
        Nuro::Nex::addMember(record);
    }
    // Everything but the newest is of a module or a sender the pick does not ask for.
    const uint32_t modules[3] = {NURO_MODULE_NEX, NURO_MODULE_NET, NURO_MODULE_SESSION};
    for (uint32_t i = 0; i + 1 < kHeld; ++i) {
        const uint32_t module = modules[i % 3];
        const uint32_t sender = uiMember(1 + i % 2);
        const std::vector<uint8_t> held = Message(module, sender, module == NURO_MODULE_NET, 64);
        Nuro::Nex::storeReceiveData(sender, held.data(), static_cast<uint32_t>(held.size()));
    }
    const std::vector<uint8_t> wanted = Message(NURO_MODULE_NET, uiMember(3), true, 800);
    Nuro::Nex::storeReceiveData(uiMember(3), wanted.data(), static_cast<uint32_t>(wanted.size()));
    for (auto _ : state) {
        uint8_t* message = Nuro::Nex::getReceiveDataWithId(NURO_MODULE_NET, uiMember(3), false);
        benchmark::DoNotOptimize(message);
        Nuro::Nex::releaseBuffer(message);
        Nuro::Nex::storeReceiveData(uiMember(3), wanted.data(), static_cast<uint32_t>(wanted.size()));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    nuroNexCleanup();
    nuroCleanup();
}
BENCHMARK(BM_ReceiveListPick);

}  // namespace

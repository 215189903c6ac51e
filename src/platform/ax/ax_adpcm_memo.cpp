// The memo of decoded ADPCM runs: a table of runs placed by their data and start address in sets of
// two (a new run replaces the one of its set used least lately), each with the bytes it read, its
// samples and the state after it.
#include "platform/ax/ax_adpcm_memo.h"

#include <cstring>

#include "platform/kernel/os_host_memory.h"

namespace plat {

namespace {

// A run of a frame's samples reads at most 57 bytes (its samples' nibbles, seven frame headers and a
// byte begun before it); runs that read more are not kept.
constexpr uint32_t kRunBytes = 64;
constexpr uint32_t kSets = 1024;
constexpr uint32_t kWays = 2;
static_assert((kSets & (kSets - 1)) == 0, "placed by a mask");

struct SRun {
    SAdpcmRunStart start;
    uint32_t count;     // 0: the place is empty
    uint32_t lastUse;   // the memo's use count when the run was last kept or given back
    uint32_t addressAfter;
    uint16_t predScaleAfter;
    int16_t yn1After;
    int16_t yn2After;
    uint8_t bytes[kRunBytes];
    float samples[kAxFrameSamples];
};

// The host's memo of its own decoding (the console's decoder keeps none): host memory.
struct SRunMemo {
    THostVector<SRun> runs;  // kWays a set
    uint32_t uses = 0;
};

SRunMemo& RunMemo()
{
    static SRunMemo memo;
    return memo;
}

// The bytes a run from address to addressAfter reads: from the byte of its first nibble to that of its
// last.
uint32_t uiFirstByte(uint32_t address) { return address / 2; }
uint32_t uiByteCount(uint32_t address, uint32_t addressAfter) { return (addressAfter - 1) / 2 - address / 2 + 1; }

// The first of the runs of the start's set.
SRun* pSet(const SAdpcmRunStart& start)
{
    THostVector<SRun>& runs = RunMemo().runs;
    if (runs.empty()) {
        runs.resize(static_cast<size_t>(kSets) * kWays);
    }
    const uint64_t key = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(start.data)) * 0x9E3779B97F4A7C15u
        ^ static_cast<uint64_t>(start.address) * 0xC2B2AE3D27D4EB4Fu;
    return &runs[(static_cast<size_t>(key >> 40) & (kSets - 1)) * kWays];
}

bool bSameStart(const SAdpcmRunStart& a, const SAdpcmRunStart& b)
{
    return a.data == b.data && a.address == b.address && a.limit == b.limit && a.wanted == b.wanted
        && std::memcmp(&a.adpcm, &b.adpcm, sizeof(a.adpcm)) == 0;
}

}  // namespace

SAdpcmRunStart AdpcmRunStart(const AXVoice* voice, uint32_t wanted, uint64_t limit)
{
    SAdpcmRunStart start{};
    start.data = static_cast<const uint8_t*>(voice->offsets.data);
    start.limit = limit;
    start.address = voice->offsets.currentAddress;
    start.wanted = wanted;
    start.adpcm = voice->adpcm;
    return start;
}

uint32_t AdpcmMemoReplay(const SAdpcmRunStart& start, AXVoice* voice, float* out)
{
    if (start.data == nullptr || start.wanted > kAxFrameSamples) {
        return 0;
    }
    SRun* const set = pSet(start);
    SRun* run = nullptr;
    for (uint32_t way = 0; way < kWays && run == nullptr; ++way) {
        if (set[way].count != 0 && bSameStart(set[way].start, start)) {
            run = &set[way];
        }
    }
    if (run == nullptr) {
        return 0;
    }
    // The bytes lie below the limit, which lies within the data.
    if (std::memcmp(start.data + uiFirstByte(start.address), run->bytes, uiByteCount(start.address, run->addressAfter))
        != 0) {
        return 0;
    }
    std::memcpy(out, run->samples, sizeof(float) * run->count);
    voice->offsets.currentAddress = run->addressAfter;
    voice->adpcm.predScale = run->predScaleAfter;
    voice->adpcm.yn1 = run->yn1After;
    voice->adpcm.yn2 = run->yn2After;
    run->lastUse = ++RunMemo().uses;
    return run->count;
}

void AdpcmMemoKeep(const SAdpcmRunStart& start, const AXVoice* voice, const float* out, uint32_t count)
{
    const uint32_t addressAfter = voice->offsets.currentAddress;
    if (start.data == nullptr || count == 0 || count > kAxFrameSamples || addressAfter <= start.address
        || uiByteCount(start.address, addressAfter) > kRunBytes) {
        return;
    }
    // The set's run from the same start (whose bytes have changed), else an empty place, else the run
    // used least lately.
    SRun* const set = pSet(start);
    SRun* run = &set[0];
    for (uint32_t way = 0; way < kWays; ++way) {
        SRun* const candidate = &set[way];
        if (candidate->count != 0 && bSameStart(candidate->start, start)) {
            run = candidate;
            break;
        }
        if (run->count != 0 && (candidate->count == 0 || candidate->lastUse < run->lastUse)) {
            run = candidate;
        }
    }
    run->lastUse = ++RunMemo().uses;
    run->start = start;
    run->count = count;
    run->addressAfter = addressAfter;
    run->predScaleAfter = voice->adpcm.predScale;
    run->yn1After = voice->adpcm.yn1;
    run->yn2After = voice->adpcm.yn2;
    std::memcpy(run->bytes, start.data + uiFirstByte(start.address), uiByteCount(start.address, addressAfter));
    std::memcpy(run->samples, out, sizeof(float) * count);
}

}  // namespace plat

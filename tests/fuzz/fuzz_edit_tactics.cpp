// Fuzz target for the edited-tactic image: bytes of any length are refused (0, the table unchanged)
// or taken whole, never read past; an image taken in is written back byte for byte, and its
// reflection into the game's tactics leaves each of the 15 reflected values within its range and
// every other byte of the game's records as it was.
//
// Input: a 2-byte big-endian buffer length (held to 42,000), then the buffer's first bytes, followed by
// zeros up to the length.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "edit/mode/tactics_edit_manager.h"
#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_game_data.h"
#include "gamedata/game_data.h"

namespace {

using ST = STacticsSaveData;
using fuzz_env::Check;

constexpr uint32_t kMaxLength = 42'000;
constexpr size_t kPrefixBytes = 2;

void SetUp(fuzz_env::CGameDataReset& reset)
{
    g_GameData.Initialize();
    CTacticsElement* tactics = g_GameData.cGetTacticsElement();
    tactics->SetLoadedCount(static_cast<int32_t>(CTacticsEditManager::kEditTacticsNum));
    for (uint32_t i = 0; i < CTacticsEditManager::kEditTacticsNum; ++i) {
        ST* r = tactics->pGetRecord(i);
        std::memset(r->aby, static_cast<int>(0x11 * (i % 15)), sizeof(r->aby));
        r->Set<ST::kNumber>(static_cast<int32_t>(i));
    }
    reset.Keep(g_GameData.cGetTacticsElement());
}

CTacticsEditManager& Keeper()
{
    static std::unique_ptr<uint8_t[]> block(new uint8_t[256u << 10]);
    static ovra::CMemoryAllocator heap;
    static CTacticsEditManager keeper;
    if (!keeper.isCreated()) {
        Check(heap.Init(block.get(), 256u << 10, 4, 4, 16));
        Check(keeper.bCreateEditTactics(&heap));
    }
    return keeper;
}

// The 15 reflected fields and their ranges.
struct SRange {
    SRawField field;
    int32_t nMin;
    int32_t nMax;
};
constexpr SRange kReflected[] = {
    {ST::kCost, 0, 200},         {ST::kRangeX, 0, 1000},       {ST::kRangeY, 0, 1000},
    {ST::kTime, 0, 500000},      {ST::kTousotsu, -100, 100},   {ST::kBuryoku, -100, 100},
    {ST::kIntelligence, -100, 100}, {ST::kTotalPower, -127, 127}, {ST::kOffence, -127, 127},
    {ST::kHakaiPower, -127, 127}, {ST::kProtection, -127, 127}, {ST::kMobilePower, 0, 100},
    {ST::kRange, 0, 100},        {ST::kView, 0, 100},          {ST::kHeiryoku, -100, 100},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kPrefixBytes) {
        return 0;
    }
    const uint32_t length = ((uint32_t{data[0]} << 8) | data[1]) % (kMaxLength + 1);
    fuzz_env::pGameDataReset(SetUp)->Restore();
    CTacticsEditManager& keeper = Keeper();
    keeper.ClearEditTactics();

    static fuzz_env::CExactBuffer input(kMaxLength);
    uint8_t* buffer = input.pTake(length);
    std::memcpy(buffer, data + kPrefixBytes, std::min<size_t>(size - kPrefixBytes, length));

    constexpr uint32_t kBytes = CTacticsEditManager::kEditTacticsBytes;
    std::vector<uint8_t> before(kBytes);
    Check(keeper.SaveEditTactics(before.data(), kBytes) == kBytes);
    const uint32_t read = keeper.LoadEditTactics(buffer, length);
    Check(read == (length >= kBytes ? kBytes : 0));
    std::vector<uint8_t> after(kBytes);
    keeper.SaveEditTactics(after.data(), kBytes);
    Check(read == 0 ? after == before : std::memcmp(after.data(), buffer, kBytes) == 0);

    // What reflection may not touch: a record's bytes outside the reflected fields' bits.
    std::vector<uint8_t> kept(sizeof(ST), 0xFF);
    for (const SRange& range : kReflected) {
        SetRawField(kept.data(), range.field, 0);
    }
    std::vector<uint8_t> game(g_GameData.cGetTacticsElement()->pbyGetRecordBytes(),
                              g_GameData.cGetTacticsElement()->pbyGetRecordBytes() + kBytes);
    keeper.ReflectEditTactics();
    for (uint32_t i = 0; i < CTacticsEditManager::kEditTacticsNum; ++i) {
        const ST& r = *g_GameData.cGetTacticsElement()->pGetRecord(i);
        for (const SRange& range : kReflected) {
            const int32_t v = nGetRawField(r.aby, range.field);
            Check(v >= range.nMin && v <= range.nMax);
        }
        for (uint32_t b = 0; b < sizeof(ST); ++b) {
            Check(((r.aby[b] ^ game[i * sizeof(ST) + b]) & kept[b]) == 0);
        }
    }
    return 0;
}

// Fuzz target for the online configuration: the input is the configuration file (read by Initialize
// from the content volume), then taken again as an in-memory table and as a delivered table. Any
// bytes must be read or refused without harm; every entry and named reader is then read.
//
// Input: one byte, whose low bit chooses whether the file is written (else it is missing), then the
// file's bytes, which also serve as the in-memory and delivered tables.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "fuzz/fuzz_content_env.h"
#include "gamedata/net_config.h"
#include "gamedata/net_config_value.h"

namespace {

constexpr uint32_t kHeapSize = 1u << 20;
constexpr size_t kMaxInput = 1u << 16;

using fuzz_env::Check;

void PrepareContent(const std::filesystem::path& root) { std::filesystem::create_directories(root / "Ux" / "NetConfig"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > kMaxInput) {
        return 0;
    }
    fuzz_env::SContentEnvironment* env = fuzz_env::pContentEnvironment("quor_fuzz_net_config", kHeapSize, PrepareContent);
    const std::filesystem::path file = std::filesystem::path("Ux") / "NetConfig" / "NetConfig.dat";
    std::error_code ec;
    std::filesystem::remove(env->root / file, ec);
    if ((data[0] & 1) != 0) {
        env->Write(file, data + 1, size - 1);
    }

    std::destroy_at(&g_NetConfigElement);
    std::construct_at(&g_NetConfigElement);
    const uint32_t heapBase = env->heap.GetUsedSize();
    CNetConfigElement* table = cGetNetConfigElement();
    table->Initialize();
    Check(env->heap.GetUsedSize() == heapBase);

    // The same bytes, copied to a buffer of exactly their size, as the two kinds of table in memory.
    const uint32_t length = static_cast<uint32_t>(size - 1);
    std::unique_ptr<uint8_t[]> copy(new uint8_t[length == 0 ? 1 : length]);
    for (uint32_t i = 0; i < length; ++i) {
        copy[i] = data[1 + i];
    }
    const bool whole = table->LoadFromMemory(copy.get(), length);
    Check(whole == (length >= 24 && (length - 24) / 8 == CNetConfigElement::kCapacity));
    const bool delivered = table->LoadFromBossNetConfigForWiiU(copy.get(), length);
    Check(delivered == (length >= 24 && (length - 24) / 8 == CNetConfigElement::kDeliveredEntries));

    Check(table->pcGetNetConfig(static_cast<int32_t>(CNetConfigElement::kCapacity)) == nullptr);
    Check(table->pcGetNetConfig(-1) == nullptr);
    int64_t sum = 0;
    for (int32_t n = -2; n <= static_cast<int32_t>(CNetConfigElement::kCapacity); ++n) {
        sum += nGetNetConfigValue(n);
    }
    for (int32_t r = -2; r < 8; ++r) {
        sum += CNetConfig::uGetTrainingExpTable(r, 3 - r) + CNetConfig::uGetLevelUpExperience(r);
    }
    for (uint32_t experience : {0u, 1u, 100u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        const int32_t level = CNetConfig::nGetLevel(experience);
        Check(level >= 1 && level <= 9);
    }
    (void)sum;
    return 0;
}

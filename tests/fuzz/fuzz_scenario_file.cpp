// Fuzz target for scenario files: the input is written as scenario 0 of the content volume (a
// temporary folder), opened as a scenario file and loaded into the game data. Every read by kind must
// stay within its destination, a loaded scenario must carry the number asked for, and the counted
// tables never count past their capacity.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/scenario_file.h"
#include "fuzz/fuzz_content_env.h"

namespace {

constexpr uint32_t kHeapSize = 1u << 20;
constexpr size_t kMaxInput = 2u << 20;

using fuzz_env::Check;

void PrepareContent(const std::filesystem::path& root)
{
    std::filesystem::create_directories(root / "Ux" / "Scenario");
}

fuzz_env::SContentEnvironment* pEnvironment()
{
    return fuzz_env::pContentEnvironment("quor_fuzz_scenario", kHeapSize, PrepareContent);
}

// Every kind of the list read into a buffer one byte larger than the link allows: the guard stays.
void CheckKindReads(CScenarioFile& file)
{
    const uint32_t links = file.ulGetLinkTotal();
    Check(links >= 2 && links <= CScenarioFile::kKindListMax);
    Check(file.eGetDataKind(static_cast<int32_t>(links)) == kNoDataKind);
    for (uint32_t i = 0; i + 1 < links; ++i) {
        const EDataKind kind = file.eGetDataKind(static_cast<int32_t>(i));
        const int32_t index = file.GetPropertyIndex(kind);
        Check(index >= 1 && static_cast<uint32_t>(index) <= i + 1);
        const uint32_t size = file.ulGetSize(kind);
        const uint32_t capacity = size < 64 ? size : 64;
        std::vector<uint8_t> buffer(capacity + 1, 0xA5);
        if (file.bRead(buffer.data(), kind, capacity)) {
            Check(buffer[capacity] == 0xA5);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > kMaxInput) {
        return 0;
    }
    fuzz_env::SContentEnvironment* env = pEnvironment();
    env->Write(std::filesystem::path("Ux") / "Scenario" / "Scenario0.dat", data, size);
    const uint32_t heapBase = env->heap.GetUsedSize();
    {
        CScenarioFile file;
        if (file.bOpen(static_cast<EScenario>(0), 0)) {
            CheckKindReads(file);
            file.Close();
        } else {
            Check(!file.isEnable() && file.eGetScenario() == -1);
        }
    }
    SScenarioHeader header;
    CScenarioFile::bLoadScenarioHeader(static_cast<EScenario>(0), header);
    if (g_GameData.LoadScenario(static_cast<EScenario>(0))) {
        Check(g_GameData.pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>() == 0);
    }
    Check(static_cast<uint32_t>(g_GameData.cGetHisakuElement()->nGetLoadedCount()) <= CHisakuElement::kCapacity);
    Check(static_cast<uint32_t>(g_GameData.cGetForeignerElement()->nGetLoadedCount()) <= CForeignerElement::kCapacity);
    Check(env->heap.GetUsedSize() == heapBase);
    return 0;
}

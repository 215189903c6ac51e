// Fuzz target for the tuning-parameter files: the input is cut into the offline file, its index and
// the online value file (two big-endian 16-bit lengths first, the online file the rest), written to
// the content volume with a fixed online index, and loaded by Initialize; the online part is also
// applied from memory. Any bytes must load or be refused without harm.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/adjust_param.h"
#include "fuzz/fuzz_content_env.h"

namespace {

constexpr uint32_t kHeapSize = 1u << 20;
constexpr size_t kMaxInput = 1u << 18;

using fuzz_env::Check;

// The online index names parameter i for value i.
void PrepareContent(const std::filesystem::path& root)
{
    std::filesystem::create_directories(root / "Ux" / "AdjustParam");
    std::ofstream index(root / "Ux" / "AdjustParam" / "AdjustParamOnlineIndex.dat", std::ios::binary);
    for (uint32_t i = 0; i < CAdjustParamElement::kParamNum; ++i) {
        const char word[4] = {0, 0, static_cast<char>(i >> 8), static_cast<char>(i)};
        index.write(word, 4);
    }
}

fuzz_env::SContentEnvironment* pEnvironment()
{
    return fuzz_env::pContentEnvironment("quor_fuzz_adjust", kHeapSize, PrepareContent);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4 || size > kMaxInput) {
        return 0;
    }
    fuzz_env::SContentEnvironment* env = pEnvironment();
    size_t offlineSize = static_cast<size_t>(data[0]) << 8 | data[1];
    size_t indexSize = static_cast<size_t>(data[2]) << 8 | data[3];
    const uint8_t* p = data + 4;
    size_t left = size - 4;
    offlineSize = offlineSize < left ? offlineSize : left;
    env->Write(std::filesystem::path("Ux") / "AdjustParam" / "AdjustParamOfflineUx.dat", p, offlineSize);
    p += offlineSize;
    left -= offlineSize;
    indexSize = indexSize < left ? indexSize : left;
    env->Write(std::filesystem::path("Ux") / "AdjustParam" / "AdjustParamOfflineUxIndex.dat", p, indexSize);
    p += indexSize;
    left -= indexSize;
    env->Write(std::filesystem::path("Ux") / "AdjustParam" / "AdjustParamOnline.dat", p, left);

    const uint32_t heapBase = env->heap.GetUsedSize();
    CAdjustParamElement* table = cGetAdjustParamElement();
    table->Initialize();
    table->LoadFromMemory(p, static_cast<int32_t>(left));
    Check(table->pcGetAdjustParam(static_cast<EAdjustParam>(CAdjustParamElement::kParamNum)) == nullptr);
    int64_t sum = 0;
    for (uint32_t i = 0; i < CAdjustParamElement::kParamNum; ++i) {
        sum += nGetAdjustParam(static_cast<EAdjustParam>(i));
    }
    (void)sum;
    Check(env->heap.GetUsedSize() == heapBase);
    return 0;
}

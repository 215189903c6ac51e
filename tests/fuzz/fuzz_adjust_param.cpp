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

#include "core/memory/memory_allocator.h"
#include "core/system/cafe_system.h"
#include "gamedata/adjust_param.h"
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_heap.h"
#include "shell/shell_services.h"

namespace {

constexpr uint32_t kSystemBlockSize = 16u << 20;
constexpr uint32_t kHeapSize = 1u << 20;
constexpr size_t kMaxInput = 1u << 18;

void Check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

struct SEnvironment {
    std::filesystem::path root;
    void* pBlock = nullptr;
    std::unique_ptr<uint8_t[]> pHeapMemory;
    ovra::CMemoryAllocator heap;

    bool bStart()
    {
        std::string templ = (std::filesystem::temp_directory_path() / "quor_fuzz_adjust_XXXXXX").string();
        if (mkdtemp(templ.data()) == nullptr) {
            return false;
        }
        root = templ;
        std::filesystem::create_directories(root / "Ux" / "AdjustParam");
        // The online index names parameter i for value i.
        std::ofstream index(root / "Ux" / "AdjustParam" / "AdjustParamOnlineIndex.dat", std::ios::binary);
        for (uint32_t i = 0; i < CAdjustParamElement::kParamNum; ++i) {
            const char word[4] = {0, 0, static_cast<char>(i >> 8), static_cast<char>(i)};
            index.write(word, 4);
        }
        index.close();
        plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, root.c_str());
        pBlock = plat::pHeapAllocAligned(kSystemBlockSize, 64);
        const ovra::S_PD_SYS_INIT_PARAMS params(ovra::S_PD_FS_INIT_PARAMS(0x70016, 24, 0, 16, 0, 4));
        if (pBlock == nullptr || ovra::CCafeSystem::CreateSystem(pBlock, kSystemBlockSize, &params) == nullptr) {
            return false;
        }
        if (ovra::CCafeSystem::pGetSystem()->pGetFileSystem()->SetCurrentDirectory("/vol/content") != ovra::OVRA_FS_OK) {
            return false;
        }
        pHeapMemory.reset(new uint8_t[kHeapSize]);
        if (!heap.Init(pHeapMemory.get(), kHeapSize, 4, 4, 16)) {
            return false;
        }
        g_pFileLayerAllocator = &heap;
        return true;
    }

    void Stop()
    {
        g_pFileLayerAllocator = nullptr;
        while (ovra::CCafeSystem::pGetSystem() != nullptr) {
            ovra::bReleaseResource(ovra::CCafeSystem::pGetSystem());
        }
        plat::HeapFree(pBlock);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        plat::FsResetVolumes();
    }

    void Write(const char* name, const uint8_t* data, size_t size)
    {
        std::ofstream out(root / "Ux" / "AdjustParam" / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
};

SEnvironment* g_pEnvironment = nullptr;

void StopEnvironment() { g_pEnvironment->Stop(); }

SEnvironment* pEnvironment()
{
    if (g_pEnvironment == nullptr) {
        g_pEnvironment = new SEnvironment();
        Check(g_pEnvironment->bStart());
        std::atexit(StopEnvironment);
    }
    return g_pEnvironment;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4 || size > kMaxInput) {
        return 0;
    }
    SEnvironment* env = pEnvironment();
    size_t offlineSize = static_cast<size_t>(data[0]) << 8 | data[1];
    size_t indexSize = static_cast<size_t>(data[2]) << 8 | data[3];
    const uint8_t* p = data + 4;
    size_t left = size - 4;
    offlineSize = offlineSize < left ? offlineSize : left;
    env->Write("AdjustParamOfflineUx.dat", p, offlineSize);
    p += offlineSize;
    left -= offlineSize;
    indexSize = indexSize < left ? indexSize : left;
    env->Write("AdjustParamOfflineUxIndex.dat", p, indexSize);
    p += indexSize;
    left -= indexSize;
    env->Write("AdjustParamOnline.dat", p, left);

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

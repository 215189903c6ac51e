// Fuzz target for link files: the input is written as a file of the content volume (a temporary
// folder) and opened by the link-file reader through the engine file system. An open that succeeds
// must give members that lie inside the input in order; every member is then read with exactly its
// size (which must give the input's bytes) and with one byte less (which must fail untouched).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/file/lnk_file.h"
#include "core/memory/memory_allocator.h"
#include "core/system/cafe_system.h"
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_heap.h"
#include "shell/shell_services.h"

namespace {

constexpr uint32_t kSystemBlockSize = 16u << 20;
constexpr uint32_t kHeapSize = 4u << 20;
constexpr size_t kMaxInput = 1u << 20;

void Check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

// The engine system with its file system over a temporary content folder, and the file-layer heap;
// made on the first input and taken down at exit.
struct SEnvironment {
    std::filesystem::path root;
    void* pBlock = nullptr;
    std::unique_ptr<uint8_t[]> pHeapMemory;
    ovra::CMemoryAllocator heap;

    bool bStart()
    {
        std::string templ = (std::filesystem::temp_directory_path() / "quor_fuzz_lnk_XXXXXX").string();
        if (mkdtemp(templ.data()) == nullptr) {
            return false;
        }
        root = templ;
        plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, root.c_str());
        pBlock = plat::pHeapAllocAligned(kSystemBlockSize, 64);
        const ovra::S_PD_SYS_INIT_PARAMS params(ovra::S_PD_FS_INIT_PARAMS(0x70016, 24, 0, 16, 0, 4));
        if (pBlock == nullptr || ovra::CCafeSystem::CreateSystem(pBlock, kSystemBlockSize, &params) == nullptr) {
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
};

SEnvironment* g_pEnvironment = nullptr;

// Run at exit, before the process's own statics go.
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
    if (size > kMaxInput) {
        return 0;
    }
    SEnvironment* env = pEnvironment();
    {
        std::ofstream out(env->root / "input.lnk", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const uint32_t heapBase = env->heap.GetUsedSize();
    {
        CLnkFile link;
        if (link.bOpen("input.lnk", 1, 0)) {
            const uint32_t n = link.ulGetLinkTotal();
            Check(8 + 4 * (uint64_t{n} + 1) <= size);
            Check(link.ulGetOffset(static_cast<int32_t>(n)) <= size);
            for (uint32_t i = 0; i < n && i < 4096; ++i) {
                const int32_t index = static_cast<int32_t>(i);
                const uint32_t offset = link.ulGetOffset(index);
                const uint32_t length = link.ulGetSize(index);
                Check(link.isAvail(index) && offset <= link.ulGetOffset(index + 1));
                Check(uint64_t{offset} + length <= size);
                std::vector<uint8_t> buffer(length + 1, 0xA5);
                if (length > 0) {
                    Check(!link.bRead(buffer.data(), index, length - 1));
                    Check(buffer[0] == 0xA5);
                }
                Check(link.bRead(buffer.data(), index, length));
                Check(length == 0 || std::equal(buffer.begin(), buffer.begin() + length, data + offset));
                Check(buffer[length] == 0xA5);
            }
            Check(!link.isAvail(static_cast<int32_t>(n)));
        } else {
            Check(!link.isEnable() && link.ulGetLinkTotal() == 0);
        }
    }
    Check(env->heap.GetUsedSize() == heapBase);
    return 0;
}

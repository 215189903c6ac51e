// The engine system and its file system over a temporary content folder, with the file-layer heap:
// the environment of every fuzz target that reads its input as a content file. Made on the first
// input and taken down at exit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/memory/memory_allocator.h"
#include "core/system/cafe_system.h"
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_heap.h"
#include "shell/shell_services.h"

namespace fuzz_env {

inline void Check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

struct SContentEnvironment {
    static constexpr uint32_t kSystemBlockSize = 16u << 20;

    std::filesystem::path root;
    void* pBlock = nullptr;
    std::unique_ptr<uint8_t[]> pHeapMemory;
    ovra::CMemoryAllocator heap;

    // prepare fills the content folder before it is mapped (may be null).
    bool bStart(const char* name, uint32_t heapSize, void (*prepare)(const std::filesystem::path&))
    {
        std::string templ = (std::filesystem::temp_directory_path() / (std::string(name) + "_XXXXXX")).string();
        if (mkdtemp(templ.data()) == nullptr) {
            return false;
        }
        root = templ;
        if (prepare != nullptr) {
            prepare(root);
        }
        plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, root.c_str());
        pBlock = plat::pHeapAllocAligned(kSystemBlockSize, 64);
        const ovra::S_PD_SYS_INIT_PARAMS params(ovra::S_PD_FS_INIT_PARAMS(0x70016, 24, 0, 16, 0, 4));
        if (pBlock == nullptr || ovra::CCafeSystem::CreateSystem(pBlock, kSystemBlockSize, &params) == nullptr) {
            return false;
        }
        if (ovra::CCafeSystem::pGetSystem()->pGetFileSystem()->SetCurrentDirectory("/vol/content") != ovra::OVRA_FS_OK) {
            return false;
        }
        pHeapMemory.reset(new uint8_t[heapSize]);
        if (!heap.Init(pHeapMemory.get(), heapSize, 4, 4, 16)) {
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

    // Writes a content file, relative to the content folder.
    void Write(const std::filesystem::path& relative, const uint8_t* data, size_t size) const
    {
        std::ofstream out(root / relative, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
};

inline SContentEnvironment*& pEnvironmentSlot()
{
    static SContentEnvironment* pEnv = nullptr;
    return pEnv;
}

// The process's environment, started on the first call.
inline SContentEnvironment* pContentEnvironment(const char* name, uint32_t heapSize,
                                                void (*prepare)(const std::filesystem::path&) = nullptr)
{
    SContentEnvironment*& pEnv = pEnvironmentSlot();
    if (pEnv == nullptr) {
        pEnv = new SContentEnvironment();
        Check(pEnv->bStart(name, heapSize, prepare));
        std::atexit([] { pEnvironmentSlot()->Stop(); });  // before the process's own statics go
    }
    return pEnv;
}

}  // namespace fuzz_env

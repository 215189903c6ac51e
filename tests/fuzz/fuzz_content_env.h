// The engine system and its file system over a temporary content folder, with the file-layer heap:
// the environment of every fuzz target that reads its input as a content file. Made on the first
// input and taken down at exit. The folder is unique to the process, so that any number of fuzzing
// processes and checkouts run side by side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include "core/memory/memory_allocator.h"
#include "fuzz/fuzz_check.h"
#include "core/system/cafe_system.h"
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_heap.h"
#include "shell/shell_services.h"

namespace fuzz_env {

struct SContentEnvironment {
    static constexpr uint32_t kSystemBlockSize = 16u << 20;

    std::filesystem::path root;
    void* pBlock = nullptr;
    std::unique_ptr<uint8_t[]> pHeapMemory;
    ovra::CMemoryAllocator heap;

    // Where the content folder is made: the shared-memory folder when there is one, else the system
    // temp folder. Targets rewrite their content files on every input, and on a disk file system
    // rewriting a file in place costs close to a millisecond (its data is flushed when it closes).
    static std::filesystem::path ParentFolder()
    {
        std::error_code ec;
        const std::filesystem::path memory("/dev/shm");
        if (std::filesystem::is_directory(memory, ec) && access(memory.c_str(), W_OK | X_OK) == 0) {
            return memory;
        }
        return std::filesystem::temp_directory_path();
    }

    // Every file request hands over from the fuzzing thread to the device's worker and back. On one
    // core, a woken thread preempts its waker under the default policy, and the pair trade the core
    // more often than the two switches a request needs. The batch policy (taken by the threads the
    // system starts after it) lets a woken thread wait until its waker blocks; the order of the
    // requests and what they do stay the same. Best effort: a host that refuses it runs as before.
    static void PreferBatchScheduling()
    {
        sched_param param{};
        (void)sched_setscheduler(0, SCHED_BATCH, &param);
    }

    // prepare fills the content folder before it is mapped (may be null).
    bool bStart(const char* name, uint32_t heapSize, void (*prepare)(const std::filesystem::path&))
    {
        PreferBatchScheduling();
        std::string templ = (ParentFolder() / (std::string(name) + "_XXXXXX")).string();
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

    // Writes a content file, relative to the content folder. The file is written over in place and
    // then cut to the size, rather than emptied first: its pages are reused from input to input.
    void Write(const std::filesystem::path& relative, const uint8_t* data, size_t size) const
    {
        const int fd = open((root / relative).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        Check(fd >= 0);
        size_t done = 0;
        while (done < size) {
            const ssize_t n = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
            Check(n > 0);
            done += static_cast<size_t>(n);
        }
        Check(ftruncate(fd, static_cast<off_t>(size)) == 0);
        close(fd);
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

// The save service of the fuzz targets that reach a loader through it: set up once per process over a
// save folder and a base edition's folder of its own (removed at the end), with the work heap its job
// buffers come from. An input is written to the file a mode reads, and the job runs to its end on this
// thread, which is the main thread.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/fs/fs_client.h"
#include "platform/save/save.h"
#include "shell/save_files.h"
#include "shell/save_load.h"
#include "shell/shell_services.h"
#include "shell/work_allocator.h"

namespace fuzz_env {

class CSaveServiceEnv {
public:
    static constexpr uint32_t kWorkHeapSize = 4u << 20;
    // How long a poll waits for the worker before it looks again.
    static constexpr uint32_t kPollMicroseconds = 10000;

    CSaveServiceEnv()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quor_fuzz_save_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::fprintf(stderr, "fuzz: no temporary folder\n");
            std::abort();
        }
        m_Root = pattern;
        std::filesystem::create_directories(m_Root / "save");
        std::filesystem::create_directories(m_Root / "base" / "01" / kBaseSaveDirName);
        RecordMainThread();
        m_pWork.reset(new uint8_t[kWorkHeapSize]);
        if (!pGetWorkAllocator()->Init(m_pWork.get(), kWorkHeapSize, 4, 4, 16) ||
            !plat::bFsSetVolumeRoot(plat::FS_VOLUME_SAVE, (m_Root / "save").c_str()) ||
            !plat::bSaveSetOtherApplicationRoot(CSaveLoad::ullGetBaseTitleId(), (m_Root / "base").c_str())) {
            std::fprintf(stderr, "fuzz: the save service cannot be set up\n");
            std::abort();
        }
        CSaveLoad::CreateInstance(pGetWorkAllocator());
        if (CSaveLoad::pGetInstance() == nullptr || CSaveLoad::pGetInstance()->isSaveDirReady() == 0) {
            std::fprintf(stderr, "fuzz: the save folder is not ready\n");
            std::abort();
        }
    }
    ~CSaveServiceEnv()
    {
        CSaveLoad::DeleteInstance(pGetWorkAllocator());
        pGetWorkAllocator()->Term();
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }
    CSaveServiceEnv(const CSaveServiceEnv&) = delete;
    CSaveServiceEnv& operator=(const CSaveServiceEnv&) = delete;

    // Writes the bytes as the file the mode reads (slot 0 for the game slots).
    void WriteFileOf(E_SAVELOAD_MODE mode, const uint8_t* data, size_t size) const
    {
        char path[64];
        if (!bFormatSaveFilePath(mode, 0, path, sizeof(path))) {
            std::abort();
        }
        const std::filesystem::path host = pGetSaveFileSpec(mode)->bBaseEdition ? m_Root / "base" / "01" / path
                                                                                : m_Root / "save" / "01" / path;
        const int fd = ::open(host.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0 || (size != 0 && ::write(fd, data, size) != static_cast<ssize_t>(size))) {
            std::abort();
        }
        ::close(fd);
    }

    // Runs the job to its end and releases it; the flags it ended with (the first count bytes of the
    // job's buffer are copied to bytes first, when it read them).
    static uint8_t byRun(E_SAVELOAD_MODE mode, uint8_t* bytes = nullptr, uint32_t count = 0)
    {
        CSaveLoad& service = *CSaveLoad::pGetInstance();
        if (!service.Initialize(mode, 0)) {
            std::abort();
        }
        while (service.Update(0) != 0) {
            CSaveLoad::bWaitForCompletion(kPollMicroseconds);
        }
        uint8_t flags = 0;
        for (E_SAVELOAD_FLAG flag : {SLFLAG_WRITTEN, SLFLAG_READ, SLFLAG_FAILED}) {
            flags |= service.IsFlag(flag) ? flag : 0;
        }
        if (bytes != nullptr && (flags & SLFLAG_READ) != 0) {
            std::memcpy(bytes, service.pGetBuffer(), count);
        }
        service.Release();
        return flags;
    }

private:
    std::filesystem::path m_Root;
    std::unique_ptr<uint8_t[]> m_pWork;
};

}  // namespace fuzz_env

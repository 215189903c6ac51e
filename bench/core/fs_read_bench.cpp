// Sequential reading of a 64 MiB file in 256 KiB chunks: through the engine file system (device
// worker, chunked transfers, the host client) against plain pread of the same file, in the same run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "core/fs/cafe_file_system.h"
#include "platform/fs/fs_client.h"

namespace {

constexpr uint64_t kFileSize = 64ull << 20;
constexpr uint64_t kChunk = 256ull << 10;

// The 64 MiB file in a temporary folder mapped as the content volume, made once per run and
// removed at exit.
class CBenchFile {
public:
    static CBenchFile& Get()
    {
        static CBenchFile file;
        return file;
    }

    bool bReady() const { return m_bReady; }
    const std::string& HostPath() const { return m_HostPath; }

    ~CBenchFile()
    {
        plat::FsResetVolumes();
        std::error_code ec;
        if (!m_Root.empty()) {
            std::filesystem::remove_all(m_Root, ec);
        }
    }

private:
    CBenchFile()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string templ = std::string(tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp") + "/quor_fsbench_XXXXXX";
        if (mkdtemp(templ.data()) == nullptr) {
            return;
        }
        m_Root = templ;
        m_HostPath = m_Root + "/big.bin";
        std::FILE* out = std::fopen(m_HostPath.c_str(), "wb");
        if (out == nullptr) {
            return;
        }
        std::vector<uint8_t> block(kChunk);
        uint32_t x = 1;
        for (uint64_t written = 0; written < kFileSize; written += kChunk) {
            for (uint8_t& b : block) {
                x = x * 1664525u + 1013904223u;
                b = static_cast<uint8_t>(x >> 24);
            }
            std::fwrite(block.data(), 1, block.size(), out);
        }
        m_bReady = std::fclose(out) == 0 && plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, m_Root.c_str());
    }

    std::string m_Root;
    std::string m_HostPath;
    bool m_bReady = false;
};

void BM_EngineSequentialRead(benchmark::State& state)
{
    CBenchFile& file = CBenchFile::Get();
    if (!file.bReady()) {
        state.SkipWithError("could not make the 64 MiB file");
        return;
    }
    const ovra::S_PD_FS_INIT_PARAMS params(0x70016, 24, 0, 16, 0, 4);
    const uint32_t size = ovra::CCafeFileSystem::GetContextSize(params);
    std::unique_ptr<uint8_t[]> work(new uint8_t[size]);
    ovra::CCafeFileSystem* fs = nullptr;
    if (ovra::CCafeFileSystem::CreateInstance(&fs, params, work.get(), size) != ovra::OVRA_FS_OK) {
        state.SkipWithError("could not start the file system");
        return;
    }
    std::vector<uint8_t> buffer(kChunk);
    for (auto _ : state) {
        uint64_t handle = 0;
        if (fs->OpenFile("/vol/content/big.bin", ovra::OVRA_FS_OPEN_READ, ovra::OVRA_FS_PRIORITY_2, &handle, nullptr,
                         0) != ovra::OVRA_FS_OK) {
            state.SkipWithError("open failed");
            break;
        }
        uint64_t total = 0;
        for (;;) {
            uint64_t done = 0;
            if (fs->ReadFile(handle, buffer.data(), kChunk, &done, 0) != ovra::OVRA_FS_OK || done == 0) {
                break;
            }
            total += done;
        }
        fs->CloseFile(handle, 0);
        if (total != kFileSize) {
            state.SkipWithError("short read");
            break;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
    ovra::CCafeFileSystem::DeleteInstance(fs);
}

void BM_PreadSequentialRead(benchmark::State& state)
{
    CBenchFile& file = CBenchFile::Get();
    if (!file.bReady()) {
        state.SkipWithError("could not make the 64 MiB file");
        return;
    }
    std::vector<uint8_t> buffer(kChunk);
    for (auto _ : state) {
        const int fd = open(file.HostPath().c_str(), O_RDONLY);
        if (fd < 0) {
            state.SkipWithError("open failed");
            break;
        }
        uint64_t total = 0;
        for (;;) {
            const ssize_t got = pread(fd, buffer.data(), kChunk, static_cast<off_t>(total));
            if (got <= 0) {
                break;
            }
            total += static_cast<uint64_t>(got);
        }
        close(fd);
        if (total != kFileSize) {
            state.SkipWithError("short read");
            break;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

}  // namespace

BENCHMARK(BM_EngineSequentialRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PreadSequentialRead)->Unit(benchmark::kMillisecond)->UseRealTime();

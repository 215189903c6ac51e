// Sequential reading of a 64 MiB file in 256 KiB chunks: through the engine file system (device
// worker, chunked transfers, the host client) against plain pread of the same file, each alone and
// side by side; and small files opened, read whole and closed, side by side with the host's calls.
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
#include "speed_ratio.h"

namespace {

constexpr uint64_t kFileSize = 64ull << 20;
constexpr uint64_t kChunk = 256ull << 10;
constexpr const char* kEnginePath = "/vol/content/big.bin";
constexpr uint32_t kSmallCount = 64;
constexpr uint64_t kSmallSize = 4096;

std::string SmallName(uint32_t i) { return "/small" + std::to_string(i) + ".bin"; }
std::string SmallEnginePath(uint32_t i) { return "/vol/content" + SmallName(i); }

// The 64 MiB file and the small files in a temporary folder mapped as the content volume, made once
// per run and removed at exit.
class CBenchFile {
public:
    static CBenchFile& Get()
    {
        static CBenchFile file;
        return file;
    }

    bool bReady() const { return m_bReady; }
    const std::string& HostPath() const { return m_HostPath; }
    std::string SmallHostPath(uint32_t i) const { return m_Root + SmallName(i); }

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
        if (std::fclose(out) != 0) {
            return;
        }
        for (uint32_t i = 0; i < kSmallCount; ++i) {
            std::FILE* small = std::fopen(SmallHostPath(i).c_str(), "wb");
            if (small == nullptr) {
                return;
            }
            const bool bWritten = std::fwrite(block.data(), 1, kSmallSize, small) == kSmallSize;
            if (std::fclose(small) != 0 || !bWritten) {
                return;
            }
        }
        m_bReady = plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, m_Root.c_str());
    }

    std::string m_Root;
    std::string m_HostPath;
    bool m_bReady = false;
};

// A file system over a working block of its own, for as long as the object lives.
class CEngineFs {
public:
    CEngineFs()
    {
        const ovra::S_PD_FS_INIT_PARAMS params(0x70016, 24, 0, 16, 0, 4);
        const uint32_t size = ovra::CCafeFileSystem::GetContextSize(params);
        m_Work.reset(new uint8_t[size]);
        if (ovra::CCafeFileSystem::CreateInstance(&m_pFs, params, m_Work.get(), size) != ovra::OVRA_FS_OK) {
            m_pFs = nullptr;
        }
    }
    ~CEngineFs()
    {
        if (m_pFs != nullptr) {
            ovra::CCafeFileSystem::DeleteInstance(m_pFs);
        }
    }
    CEngineFs(const CEngineFs&) = delete;
    CEngineFs& operator=(const CEngineFs&) = delete;

    ovra::CCafeFileSystem* pGet() const { return m_pFs; }

    // Reads the whole file at path in requests of chunk bytes into buffer; false unless exactly
    // size bytes came.
    bool bReadWhole(const char* path, uint8_t* buffer, uint64_t chunk, uint64_t size) const
    {
        uint64_t handle = 0;
        if (m_pFs->OpenFile(path, ovra::OVRA_FS_OPEN_READ, ovra::OVRA_FS_PRIORITY_2, &handle, nullptr, 0) !=
            ovra::OVRA_FS_OK) {
            return false;
        }
        uint64_t total = 0;
        for (;;) {
            uint64_t done = 0;
            if (m_pFs->ReadFile(handle, buffer, chunk, &done, 0) != ovra::OVRA_FS_OK || done == 0) {
                break;
            }
            total += done;
        }
        m_pFs->CloseFile(handle, 0);
        return total == size;
    }

private:
    std::unique_ptr<uint8_t[]> m_Work;
    ovra::CCafeFileSystem* m_pFs = nullptr;
};

// The same with open, pread and close of the host file.
bool bPreadWhole(const std::string& path, uint8_t* buffer, uint64_t chunk, uint64_t size)
{
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        return false;
    }
    uint64_t total = 0;
    for (;;) {
        const ssize_t got = pread(fd, buffer, chunk, static_cast<off_t>(total));
        if (got <= 0) {
            break;
        }
        total += static_cast<uint64_t>(got);
    }
    close(fd);
    return total == size;
}

bool bReady(benchmark::State& state, const CEngineFs* fs)
{
    if (!CBenchFile::Get().bReady()) {
        state.SkipWithError("could not make the files");
        return false;
    }
    if (fs != nullptr && fs->pGet() == nullptr) {
        state.SkipWithError("could not start the file system");
        return false;
    }
    return true;
}

void BM_EngineSequentialRead(benchmark::State& state)
{
    const CEngineFs fs;
    if (!bReady(state, &fs)) {
        return;
    }
    std::vector<uint8_t> buffer(kChunk);
    for (auto _ : state) {
        if (!fs.bReadWhole(kEnginePath, buffer.data(), kChunk, kFileSize)) {
            state.SkipWithError("short read");
            break;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

void BM_PreadSequentialRead(benchmark::State& state)
{
    if (!bReady(state, nullptr)) {
        return;
    }
    std::vector<uint8_t> buffer(kChunk);
    for (auto _ : state) {
        if (!bPreadWhole(CBenchFile::Get().HostPath(), buffer.data(), kChunk, kFileSize)) {
            state.SkipWithError("short read");
            break;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

// The engine against pread, side by side: the 64 MiB file once through each per round.
void BM_SequentialReadRatio(benchmark::State& state)
{
    const CEngineFs fs;
    if (!bReady(state, &fs)) {
        return;
    }
    std::vector<uint8_t> buffer(kChunk);
    const std::string& host = CBenchFile::Get().HostPath();
    speedratio::Measure(
        state, {"sequential read", "pread", 0.9},
        [&] { return fs.bReadWhole(kEnginePath, buffer.data(), kChunk, kFileSize); },
        [&] { return bPreadWhole(host, buffer.data(), kChunk, kFileSize); });
}

// Small files, side by side: every small file opened, read whole in one request and closed.
void BM_SmallFileReadRatio(benchmark::State& state)
{
    const CEngineFs fs;
    if (!bReady(state, &fs)) {
        return;
    }
    std::vector<uint8_t> buffer(kSmallSize);
    speedratio::Measure(
        state, {"small-file read (open, read, close)", "open, pread, close", 0.8},
        [&] {
            for (uint32_t i = 0; i < kSmallCount; ++i) {
                if (!fs.bReadWhole(SmallEnginePath(i).c_str(), buffer.data(), kSmallSize, kSmallSize)) {
                    return false;
                }
            }
            return true;
        },
        [&] {
            for (uint32_t i = 0; i < kSmallCount; ++i) {
                if (!bPreadWhole(CBenchFile::Get().SmallHostPath(i), buffer.data(), kSmallSize, kSmallSize)) {
                    return false;
                }
            }
            return true;
        });
}

}  // namespace

BENCHMARK(BM_EngineSequentialRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PreadSequentialRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SequentialReadRatio)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(25);
BENCHMARK(BM_SmallFileReadRatio)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(25);

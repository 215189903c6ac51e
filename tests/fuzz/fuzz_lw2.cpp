// Fuzz target for LW2 packs and their decoder. The input is used twice:
//  - as a whole pack, opened by the memory reader (in place) and by the file reader (over the same
//    bytes as a file); every entry of the first 16 with a decoded size up to 1 MiB is read by both,
//    which must agree on the result and the bytes;
//  - as a bare code stream: the first two bytes give the output size (big-endian), the rest is the
//    stream, decoded with an identity literal table from memory and from a file that delivers at
//    most 61 bytes a read; both must agree.
// Output blocks and the literal table are exactly their size, so the sanitizer sees any stray access.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "core/file/lw2_engine.h"
#include "core/file/lw2_file.h"
#include "core/file/lw2_mem_file.h"
#include "support/codec/lw2_memory_source.h"

namespace {

constexpr uint32_t kMaxOutput = 1u << 20;

void CheckPack(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);
    CLw2MemFile mem;
    const bool memOpen = mem.bOpen(bytes.data(), static_cast<int32_t>(size), 0, nullptr);
    testcodec::CLw2MemorySource source(bytes);
    CLw2File file;
    const bool fileOpen = file.bOpen(&source);
    if (memOpen != fileOpen) {
        std::abort();
    }
    for (int32_t i = 0; i < 16 && mem.IsAvail(i); ++i) {
        const uint32_t n = mem.unGetSize(i);
        if (!file.isAvail(i) || file.dwGetSize(i) != n) {
            std::abort();
        }
        if (n > kMaxOutput) {
            continue;
        }
        std::unique_ptr<uint8_t[]> a(new uint8_t[n == 0 ? 1 : n]);
        std::unique_ptr<uint8_t[]> b(new uint8_t[n == 0 ? 1 : n]);
        const int32_t ra = mem.nRead(i, a.get(), n);
        const int32_t rb = file.nRead(i, b.get(), n);
        if (ra != rb || (ra > 0 && std::memcmp(a.get(), b.get(), n) != 0)) {
            std::abort();
        }
    }
}

void CheckStream(const uint8_t* data, size_t size)
{
    if (size < 2) {
        return;
    }
    const uint32_t outSize = static_cast<uint32_t>(data[0]) << 8 | data[1];
    const std::vector<uint8_t> stream(data + 2, data + size);
    std::unique_ptr<uint8_t[]> table(new uint8_t[256]);
    for (uint32_t i = 0; i < 256; ++i) {
        table[i] = static_cast<uint8_t>(i);
    }
    std::unique_ptr<uint8_t[]> a(new uint8_t[outSize == 0 ? 1 : outSize]);
    std::unique_ptr<uint8_t[]> b(new uint8_t[outSize == 0 ? 1 : outSize]);
    CLwEngine engine;
    const bool okMemory = engine.ReadDecodeMain(stream.data(), static_cast<uint32_t>(stream.size()), table.get(),
                                                a.get(), outSize);
    testcodec::CLw2MemorySource source(stream);
    source.SetMaxRead(61);
    const bool okFile = engine.ReadDecodeMain(&source, static_cast<uint32_t>(stream.size()), table.get(), b.get(),
                                              outSize);
    if (okMemory != okFile || (okMemory && std::memcmp(a.get(), b.get(), outSize) != 0)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (kMaxOutput << 2)) {
        return 0;
    }
    CheckPack(data, size);
    CheckStream(data, size);
    return 0;
}

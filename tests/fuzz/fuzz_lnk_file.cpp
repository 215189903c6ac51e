// Fuzz target for link files: the input is written as a file of the content volume (a temporary
// folder) and opened by the link-file reader through the engine file system. An open that succeeds
// must give members that lie inside the input in order; every member is then read with exactly its
// size (which must give the input's bytes) and with one byte less (which must fail untouched).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/file/lnk_file.h"
#include "fuzz/fuzz_content_env.h"

namespace {

constexpr uint32_t kHeapSize = 4u << 20;
constexpr size_t kMaxInput = 1u << 20;

using fuzz_env::Check;

fuzz_env::SContentEnvironment* pEnvironment()
{
    return fuzz_env::pContentEnvironment("quor_fuzz_lnk", kHeapSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > kMaxInput) {
        return 0;
    }
    fuzz_env::SContentEnvironment* env = pEnvironment();
    env->Write("input.lnk", data, size);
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

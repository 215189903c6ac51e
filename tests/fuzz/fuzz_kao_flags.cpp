// Fuzz target for the face flags file and the face lists: the first byte chooses the reader (even: the
// flags file, odd: a face list), the rest is the file. A flags file that reads has the magic, a size
// word that with its header makes the file's size and at least 2,000 faces, and its face set is the
// file's; a refused one leaves the set as it was. A face list only ever adds faces it lists, and one
// that reads lists between 1 and 1,999 faces, all of them set.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/lowlib/little_endian.h"
#include "fuzz/fuzz_check.h"
#include "ui/framework/kao_flags.h"

namespace {

constexpr size_t kMaxInput = 1u << 14;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > kMaxInput) {
        return 0;
    }
    const uint32_t length = static_cast<uint32_t>(size - 1);
    // A copy of exactly the file's length, so reads past it are caught.
    std::unique_ptr<uint8_t[]> file(new uint8_t[length == 0 ? 1 : length]);
    std::memcpy(file.get(), data + 1, length);
    uint8_t faces[kao_flags::kFaceSetBytes];
    std::memset(faces, 0xA5, sizeof(faces));
    if ((data[0] & 1) == 0) {
        if (kao_flags::bParseKaoFlags(file.get(), length, length, faces)) {
            fuzz_env::Check(length >= kao_flags::kFileBytes && std::memcmp(file.get(), "VQX.", 4) == 0);
            fuzz_env::Check(uint64_t{uiReadLe32(file.get() + 4)} + kao_flags::kHeaderBytes == length);
            fuzz_env::Check(uiReadLe32(file.get() + 8) >= kao_flags::kFaceNum);
            fuzz_env::Check(std::memcmp(faces, file.get() + kao_flags::kHeaderBytes, sizeof(faces)) == 0);
        } else {
            for (uint8_t b : faces) {
                fuzz_env::Check(b == 0xA5);
            }
        }
        return 0;
    }
    std::memset(faces, 0, sizeof(faces));
    const bool read = kao_flags::bParseFaceList(file.get(), length, faces);
    const uint32_t count = length >= 4 ? uiReadLe32(file.get()) : 0;
    fuzz_env::Check(!read || (count >= 1 && count < kao_flags::kFaceNum && uint64_t{count} * 4 + 4 <= length));
    // Every face set is one the list names within its count.
    for (uint32_t face = 0; face < kao_flags::kFaceNum; ++face) {
        if (!kao_flags::isBit(faces, kao_flags::kFaceNum, face)) {
            continue;
        }
        bool listed = false;
        for (uint32_t i = 0; i < count && !listed && uint64_t{i} * 4 + 8 <= length; ++i) {
            listed = uiReadLe32(file.get() + 4 + i * 4) == face;
        }
        fuzz_env::Check(listed);
    }
    for (uint32_t i = 0; read && i < count; ++i) {
        fuzz_env::Check(kao_flags::isBit(faces, kao_flags::kFaceNum, uiReadLe32(file.get() + 4 + i * 4)));
    }
    return 0;
}

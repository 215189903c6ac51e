// Fuzz target for the object arrangement file: the input is the file. A refused file leaves the records
// and the count as they were; an accepted one has the magic and version, a count of at most 480 whose
// records the file holds (a larger count reads as none), and writes no record past its count. The seeds
// are the sample stages' arrangements and a few refused or empty ones.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "battle/field/btl_obj_manager.h"
#include "core/fs/input_stream.h"
#include "core/lowlib/big_endian.h"
#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_check.h"

namespace {

constexpr uint8_t kUntouched = 0xA5;
constexpr int32_t kCountBefore = 7;
constexpr uint32_t kMaxFile = CBtlObjManager::kArrHeaderBytes + CBtlObjManager::kArrDataMax * 64 + 64;

SBtlArrData s_aRecords[CBtlObjManager::kArrDataMax];

bool isMarked(size_t from)
{
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(s_aRecords);
    for (size_t i = from * sizeof(SBtlArrData); i < sizeof(s_aRecords); ++i) {
        if (bytes[i] != kUntouched) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz_env::CExactBuffer s_File{kMaxFile};
    const uint32_t length = size < kMaxFile ? static_cast<uint32_t>(size) : kMaxFile;
    uint8_t* file = s_File.pTakeToFill(length);
    if (length != 0) {
        std::memcpy(file, data, length);
    }
    std::memset(s_aRecords, kUntouched, sizeof(s_aRecords));
    int32_t count = kCountBefore;
    ovra::CByteArrayInputStream stream;
    fuzz_env::Check(stream.Open(file, 0, length));
    const bool read = CBtlObjManager::bReadArrData(&stream, length, s_aRecords, count);
    if (!read) {
        fuzz_env::Check(count == kCountBefore && isMarked(0));
        return 0;
    }
    fuzz_env::Check(length >= CBtlObjManager::kArrHeaderBytes && uiReadBe32(file) == CBtlObjManager::kArrMagic &&
                    uiReadBe32(file + 4) == CBtlObjManager::kArrVersion);
    const uint32_t stored = uiReadBe32(file + 8);
    fuzz_env::Check(count >= 0 && count <= CBtlObjManager::kArrDataMax);
    fuzz_env::Check(stored > static_cast<uint32_t>(CBtlObjManager::kArrDataMax) ? count == 0
                                                                                 : count == static_cast<int32_t>(stored));
    fuzz_env::Check(CBtlObjManager::kArrHeaderBytes + static_cast<uint64_t>(count) * 64 <= length);
    fuzz_env::Check(isMarked(static_cast<size_t>(count)));
    fuzz_env::Check(count == 0 || std::memcmp(s_aRecords, file + CBtlObjManager::kArrHeaderBytes,
                                              static_cast<size_t>(count) * 64) == 0);
    return 0;
}

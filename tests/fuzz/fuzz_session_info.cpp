// Fuzz target for the session bytes peers publish: the input is read as a session information's
// binary form and as a found gathering's beacon. A decode that succeeds encodes back to the bytes it
// read (the form has one spelling), in exactly the size it reports; a failed decode leaves what it
// read to be cleared. A beacon is read only at its own sizes, and then its owner id's length lies
// inside its field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_check.h"
#include "online/net/nuro_core.h"
#include "online/net/nuro_session_beacon.h"
#include "online/net/nuro_session_info.h"

namespace {

constexpr uint32_t kMaxInput = 1 << 14;

void* Allocate(uint32_t alignment, uint32_t size, const char* /*tag*/, int32_t /*type*/)
{
    const size_t rounded = (size + alignment - 1) / alignment * alignment;
    return std::aligned_alloc(alignment < sizeof(void*) ? sizeof(void*) : alignment, rounded);
}

void Release(void* block, const char* /*tag*/, int32_t /*type*/) { std::free(block); }

void StartLibraryOnce()
{
    static const bool s_bStarted = [] {
        NuroStartupParam param{};
        for (int32_t type = 0; type < NURO_ALLOCATOR_TYPE_COUNT; ++type) {
            param.allocate[type] = &Allocate;
            param.release[type] = &Release;
        }
        return nuroStartup(&param) == 0;
    }();
    fuzz_env::Check(s_bStarted);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartLibraryOnce();
    const uint32_t length = static_cast<uint32_t>(size < kMaxInput ? size : kMaxInput);
    static fuzz_env::CExactBuffer s_Input{kMaxInput};
    uint8_t* bytes = s_Input.pTakeToFill(length);
    if (length != 0) {
        std::memcpy(bytes, data, length);
    }

    NuroSessionInfo info{};
    if (nuroBinaryToSessionInfo(&info, bytes, static_cast<int32_t>(length)) == 0) {
        const uint32_t encodedSize = uiNuroSessionInfoBinarySize(&info);
        fuzz_env::Check(encodedSize <= length);
        static fuzz_env::CExactBuffer s_Encoded{kMaxInput};
        uint8_t* encoded = s_Encoded.pTakeToFill(encodedSize);
        fuzz_env::Check(nuroSessionInfoToBinary(&info, encoded, static_cast<int32_t>(encodedSize)) == 0);
        fuzz_env::Check(std::memcmp(encoded, bytes, encodedSize) == 0);
        // The copy holds the same form.
        NuroSessionInfo copy{};
        if (nuroSessionInfoCopy(&copy, &info) == 0) {
            fuzz_env::Check(uiNuroSessionInfoBinarySize(&copy) == encodedSize);
        }
        _nuroSessionClearSessionInfo(&copy);
    }
    _nuroSessionClearSessionInfo(&info);

    Nuro::Session::SBeaconView view{};
    const bool read = Nuro::Session::bReadBeacon(bytes, length, &view);
    if (read) {
        fuzz_env::Check(length == Nuro::Session::kBeaconSize || length == Nuro::Session::kBeaconBlockSize);
        fuzz_env::Check(view.ownerIdLength <= Nuro::Session::kOwnerIdSize);
        fuzz_env::Check(bytes[5] == 1 && bytes[6] == 0);
    } else {
        fuzz_env::Check(view.info.params == nullptr && view.info.attributes == nullptr);
    }
    _nuroSessionClearSessionInfo(&view.info);
    return 0;
}

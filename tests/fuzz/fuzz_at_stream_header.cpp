// Fuzz target for the interactive music header: the input is an interactive stream's start (its header,
// its tables and as much sound data as follows), read as the streamed-audio player reads it into a
// header buffer of 2,048 bytes. An accepted playlist or set of loops is then walked whole through its
// views: every node with its fragment, next node and alternatives, every section with its links,
// targets and transitions, each entry's fields read.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/kernel/os_report.h"
#include "sound/mela/mela_str_file.h"
#include "sound/sound_at_stream_file.h"

namespace {

constexpr uint32_t kBufferBytes = 2048;

// Reads every field of a record so that a read outside what was read is caught.
template <class T>
uint32_t uiTouch(const T* record)
{
    uint32_t sum = 0;
    for (uint32_t i = 0; record != nullptr && i < T::kBytes; ++i) {
        sum += record->raw[i];
    }
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        plat::DebugOutputSetSink([](void*, const char*) {}, nullptr);
        return true;
    }();
    (void)quiet;
    if (size > (1u << 20)) {
        return 0;
    }
    std::vector<uint8_t> bytes(data, data + size);
    CMelaStrFile file;
    if (file.Open(bytes.empty() ? nullptr : bytes.data(), static_cast<uint32_t>(size), nullptr) != 0) {
        return 0;
    }
    // The buffer exactly as large as the player's, so that a read past it is caught.
    std::vector<uint8_t> buffer(kBufferBytes);
    const ovra::EATStreamKind kind = ovra::eReadATStream(&file, 0, buffer.data(), kBufferBytes);
    uint32_t sum = 0;
    if (kind == ovra::AT_STREAM_PLAYLIST) {
        const ovra::CATStreamPlaylist list(buffer.data());
        const uint32_t nodes = list.uiGetNodeCount() < 4096 ? list.uiGetNodeCount() : 4096;
        for (int32_t node = 0; node < static_cast<int32_t>(nodes); ++node) {
            const int32_t fragment = list.nGetFragment(node);
            fuzz_env::Check(fragment < 0 || static_cast<uint32_t>(fragment) < list.uiGetFragmentCount());
            sum += uiTouch(list.pGetFragment(fragment)) + list.uiGetStateId(node);
            const int32_t next = list.nGetNext(node);
            const int32_t alternative = list.nGetAlternative(node);
            fuzz_env::Check(next < 0 || static_cast<uint32_t>(next) < list.uiGetNodeCount());
            fuzz_env::Check(alternative < 0 || static_cast<uint32_t>(alternative) < list.uiGetNodeCount());
        }
    } else if (kind == ovra::AT_STREAM_LOOPS) {
        const ovra::CATStreamLoops loops(buffer.data());
        const uint32_t sections = loops.uiGetSectionCount() < 4096 ? loops.uiGetSectionCount() : 4096;
        sum += loops.uiGetExtraMargin() + loops.uiGetPrepareTime();
        for (int32_t s = 0; s < static_cast<int32_t>(sections); ++s) {
            sum += uiTouch(loops.pGetSection(s));
            const uint32_t links = loops.uiGetLinkCount(s) < 256 ? loops.uiGetLinkCount(s) : 256;
            for (uint32_t l = 0; l < links; ++l) {
                sum += uiTouch(loops.pGetLink(s, l));
                const int32_t target = loops.nGetTarget(s, l);
                fuzz_env::Check(target < 0 || static_cast<uint32_t>(target) < loops.uiGetSectionCount());
                const uint32_t transitions = loops.uiGetTransitionCount(s, l) < 256 ? loops.uiGetTransitionCount(s, l) : 256;
                for (uint32_t t = 0; t < transitions; ++t) {
                    const ovra::ATSLF_TRANSITION_INFO* info = loops.pGetTransition(s, l, t);
                    fuzz_env::Check(info != nullptr);
                    sum += uiTouch(info) + ovra::uiATStreamRequestFlags(info->raw[3]);
                }
            }
        }
    }
    volatile uint32_t sink = sum;
    (void)sink;
    return 0;
}

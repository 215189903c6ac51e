// Fuzz target for the frames between stations: the input's first byte sets the size of the parts
// in which the rest, a station's stream, is fed to a frame cutter; each whole frame is opened as a
// member of a gathering of stations 0x1001 and 0x1002 under a fixed key. Whatever arrives, a frame
// is never longer than the bound, an opened message fits one adapter message and comes from a
// member with a counter beyond the last taken from it, the same frame never opens twice, and once
// the stream's length lay beyond the bound nothing more comes out of it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/nex/nex_station_seal.h"

namespace {

constexpr size_t kMaxInput = 3 * plat::nex::kStationFrameMax;

bool isMember(void* /*context*/, uint32_t id) { return id == 0x1001 || id == 0x1002; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace plat::nex;
    if (size == 0) {
        return 0;
    }
    const size_t part = size_t{data[0]} * 97 + 1;
    const size_t length = size - 1 < kMaxInput ? size - 1 : kMaxInput;
    const uint8_t* stream = data + 1;
    CStationSeal seal;
    fuzz_env::Check(seal.bStart(std::vector<uint8_t>(kStationKeySize, 0x5C), 0x1003));
    CStationFrameCutter cutter;
    std::map<uint32_t, uint64_t> last;
    bool stopped = false;
    std::vector<uint8_t> frame;
    for (size_t offset = 0; offset < length; offset += part) {
        cutter.Feed(stream + offset, length - offset < part ? length - offset : part);
        for (;;) {
            const CStationFrameCutter::EResult next = cutter.eNext(&frame);
            if (next == CStationFrameCutter::TOO_LONG) {
                stopped = true;
                break;
            }
            fuzz_env::Check(!stopped);
            if (next == CStationFrameCutter::NEED_MORE) {
                break;
            }
            fuzz_env::Check(frame.size() <= kStationFrameMax);
            uint32_t sender = 0;
            std::vector<uint8_t> message;
            if (seal.eOpen(frame.data(), frame.size(), &isMember, nullptr, &sender, &message) != EStationOpen::Opened) {
                continue;
            }
            fuzz_env::Check(isMember(nullptr, sender) && message.size() <= kStationMessageMax);
            uint64_t counter = 0;
            for (size_t i = 8; i < 16; ++i) {
                counter = counter << 8 | frame[i];
            }
            fuzz_env::Check(last.count(sender) == 0 || counter > last[sender]);
            last[sender] = counter;
            fuzz_env::Check(seal.eOpen(frame.data(), frame.size(), &isMember, nullptr, nullptr, nullptr) ==
                            EStationOpen::Replayed);
        }
    }
    return 0;
}

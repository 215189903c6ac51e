// Fuzz target for event files: the input's first word (little-endian) is the length of an event
// header file, the bytes after it that header file and the rest its script file, both written into
// the content's event folder. The header reader, the reader of all header files, the runtime data
// and the script file read them: whatever a reader accepts lies inside its file, the trigger data of
// an accepted header is read whole, and every chunk read lies inside the script file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "events/event_file_reader.h"
#include "events/event_runtime_data.h"
#include "events/event_script_file.h"
#include "fuzz/fuzz_content_env.h"

namespace {

constexpr uint32_t kHeapSize = 4u << 20;
constexpr size_t kMaxInput = 1u << 20;

using fuzz_env::Check;

void MakeEventFolder(const std::filesystem::path& root) { std::filesystem::create_directories(root / "Ux/event"); }

fuzz_env::SContentEnvironment* pEnvironment() {
    return fuzz_env::pContentEnvironment("quor_fuzz_events", kHeapSize, MakeEventFolder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4 || size > kMaxInput) {
        return 0;
    }
    const size_t declared = static_cast<size_t>(data[0]) | static_cast<size_t>(data[1]) << 8 |
                            static_cast<size_t>(data[2]) << 16 | static_cast<size_t>(data[3]) << 24;
    const size_t headerSize = declared < size - 4 ? declared : size - 4;
    const uint8_t* header = data + 4;
    const uint8_t* script = header + headerSize;
    const size_t scriptSize = size - 4 - headerSize;
    fuzz_env::SContentEnvironment* env = pEnvironment();
    env->Write("Ux/event/ECF00000.SEH", header, headerSize);
    env->Write("Ux/event/ECF00000.SES", script, scriptSize);
    const EvFileIdentify id = GetEventFileIdentify("ECF00000");

    {
        EventFileHeader::CEventFileReader reader;
        if (reader.bOpenAndReadHeader(id)) {
            const uint32_t all = reader.GetTriggerDataByteSize(EVENT_TRIGGER_KIND_NUM);
            Check(uint64_t{EventFileHeader::kIncludeListOffset} + 4ull * reader.GetIncludeEventTotal() + all == headerSize);
            uint64_t sum = 0;
            for (uint32_t k = 0; k < EVENT_TRIGGER_KIND_NUM; ++k) {
                sum += reader.GetTriggerDataByteSize(k);
                Check(uint64_t{reader.GetTriggerDataOffset(k)} + reader.GetTriggerDataByteSize(k) <= all);
                Check(uint64_t{reader.GetTriggerCount(k)} * EventFileHeader::kTriggerHeaderBytes <=
                      reader.GetTriggerDataByteSize(k));
            }
            Check(sum == all);
            std::unique_ptr<uint8_t[]> buffer(new uint8_t[all + 1]);
            if (reader.bReadData(buffer.get())) {
                Check(EventFileHeader::bCheckTriggerChain(buffer.get() + reader.GetTriggerDataOffset(0),
                                                          reader.GetTriggerDataByteSize(0), reader.GetTriggerCount(0)));
            }
        } else {
            Check(!reader.isEnable() && reader.GetIncludeEventTotal() == 0);
        }
    }
    {
        CEventDataManager manager;
        Check(manager.bInitialize(static_cast<EPerson>(0), 0xFFFFFFFFu, 0));
        uint64_t bytes = 0;
        for (uint32_t k = 0; k < EVENT_TRIGGER_KIND_NUM; ++k) {
            bytes += manager.pcGetTriggerData(k)->uiGetBytes();
        }
        Check(bytes <= headerSize);
        Check(manager.GetIncludeInfo().uiGetCount() <= 1);
    }
    {
        CScriptFile file;
        const bool first = file.bRead(id, 0);
        const uint32_t count = file.uiGetChunkCount();
        for (uint32_t chunk = 0; chunk < count && chunk < 64; ++chunk) {
            if ((chunk == 0 && first) || file.bRead(id, chunk)) {
                Check(file.uiGetChunkSize() <= scriptSize && file.uiGetChunkSize() <= file.uiGetChunkCapacity());
            }
        }
        Check(!file.bRead(id, count));
    }
    return 0;
}

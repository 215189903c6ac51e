// Fuzz target for sound-effect banks: the input is a header block's size (4 bytes, big-endian), the
// header block and then the sample data block. The bank is installed on the back end; an accepted
// bank is then queried whole (every program with its parts and samples) and each program played with
// a start offset, so that any read the install's checks did not cover is caught by the sanitizer.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "sound/mela/wii_se.h"

namespace {

CWiiSe* pBackEnd()
{
    static CWiiSe* se = [] {
        CWiiSe* created = new CWiiSe(nullptr);
        static uint8_t area[64];
        created->Init(MELASEMANAGERINITPARAM{0, 1, 1, 0, 0, 0}, area);
        return created;
    }();
    return se;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4 || size > (1u << 20)) {
        return 0;
    }
    const uint32_t headerBytes = static_cast<uint32_t>(data[0]) << 24 | static_cast<uint32_t>(data[1]) << 16
        | static_cast<uint32_t>(data[2]) << 8 | data[3];
    if (headerBytes > size - 4) {
        return 0;
    }
    // Each block in an allocation of its own size, so that a read past either is caught.
    const uint32_t dataBytes = static_cast<uint32_t>(size - 4 - headerBytes);
    std::unique_ptr<uint8_t[]> header(new uint8_t[headerBytes == 0 ? 1 : headerBytes]);
    std::unique_ptr<uint8_t[]> samples(new uint8_t[dataBytes == 0 ? 1 : dataBytes]);
    std::memcpy(header.get(), data + 4, headerBytes);
    std::memcpy(samples.get(), data + 4 + headerBytes, dataBytes);
    CWiiSe* se = pBackEnd();
    const MELASEBANKINFO info{header.get(), samples.get(), headerBytes, dataBytes};
    if (se->SetBankData(0, 0, info) == 0) {
        const int32_t count = static_cast<int32_t>(headerBytes >= 80 ? (header[76] << 24 | header[77] << 16 | header[78] << 8 | header[79]) : 0);
        for (int32_t program = 0; program < count && program < 256; ++program) {
            MELASEPROGINFO progInfo{};
            se->GetProgInfo(0, 0, static_cast<uint8_t>(program), 0, &progInfo);
            se->GetProgramLoopInfo(0, 0, static_cast<uint8_t>(program));
            const int32_t parts = se->GetSampleNumber(0, 0, program);
            for (int32_t part = 0; part < parts; ++part) {
                MELAWII::PROGRAMPARTPARAMETER partRecord{};
                MELAWII::SAMPLEPARAMETER sample{};
                se->GetProgramPartParameter(0, 0, program, part, &partRecord, &sample);
            }
            for (uint32_t offset : {0u, 150u, 100000u}) {
                const SSePlayValues values{0, offset, 0, 1.0f, 0.0f, 0.0f, 1.0f};
                se->Play2D(0, 0, 0, static_cast<uint8_t>(program), 60, 0, values);
            }
            se->SeUpdate(true);
        }
    }
    se->ClearBankData(0, 0);
    se->SeUpdate(true);
    return 0;
}

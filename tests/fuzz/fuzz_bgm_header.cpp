// Fuzz target for the music streams' header: the input is the stream's start (its header and as much
// data as follows). The header is read with the input's size as the bytes the file holds from there and
// the work buffers of a stereo and of a six-channel player; an accepted header must describe data
// wholly inside the input, channels the player plays, loop points inside the samples and start
// addresses inside each ring, and the channels' data is then walked as the player's first read would.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "sound/mela/wii_bgm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 22)) {
        return 0;
    }
    // The header in an allocation of its own size, so that a read past it is caught.
    std::vector<uint8_t> bytes(data, data + size);
    for (uint32_t work : {0x20000u + 2u * 66560u, 0x80000u, 0x18000u}) {
        SBgmHeader header{};
        if (nBgmReadHeader(bytes.empty() ? nullptr : bytes.data(), static_cast<uint32_t>(size), size, work, &header) != 0) {
            continue;
        }
        const uint32_t ring = uiBgmRingSize(work, header.channels);
        const uint64_t end = kBgmHeaderBytes + uint64_t{header.dataSize} * header.channels;
        fuzz_env::Check(end <= size);
        fuzz_env::Check(header.channels >= 1 && header.channels <= kBgmMaxChannels);
        fuzz_env::Check(header.loopStart < header.length);
        fuzz_env::Check(header.loopEnd == 0 || (header.loopEnd > header.loopStart && header.loopEnd <= header.length));
        fuzz_env::Check(ring >= kBgmStagingBytes / header.channels + 8);
        // The first read de-interleaved into the rings.
        const uint32_t first = header.dataSize < kBgmStagingBytes / header.channels ? header.dataSize
                                                                                       : kBgmStagingBytes / header.channels;
        std::vector<uint8_t> rings(static_cast<size_t>(ring) * header.channels);
        for (uint32_t c = 0; c < header.channels; ++c) {
            fuzz_env::Check(header.channel[c].initialAddress < 2 * ring);
            for (uint32_t i = 0; i < first; ++i) {
                rings[static_cast<size_t>(c) * ring + i] = bytes[kBgmHeaderBytes + static_cast<size_t>(i) * header.channels + c];
            }
        }
    }
    return 0;
}

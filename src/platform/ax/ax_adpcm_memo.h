// The memo of decoded ADPCM runs: a run of a voice's ADPCM samples (as the source decodes it between
// the addresses that need a check) is a function of the bytes it reads, the address it starts at, the
// decoder's state, the samples wanted and the address it may not pass. A sound played again decodes
// the same runs from the same states; the memo gives such a run back without the decoding, once its
// bytes are found to be those the kept run read. Callers hold the audio lock.
#pragma once
#include "platform/ax/ax_state.h"

namespace plat {

// Where a run starts: what its samples and the state after it are a function of (with the bytes it
// reads from data).
struct SAdpcmRunStart {
    const uint8_t* data;
    uint64_t limit;  // the address the run may not reach: the end address or the data's end
    uint32_t address;
    uint32_t wanted;
    AXPBADPCM adpcm;
};

// The voice's run about to be decoded.
SAdpcmRunStart AdpcmRunStart(const AXVoice* voice, uint32_t wanted, uint64_t limit);
// The run kept for that start, its bytes those at the voice's data now: its samples written to out and
// the voice's address and decoder state moved on as its decoding would; the samples (0 when none is
// kept).
uint32_t AdpcmMemoReplay(const SAdpcmRunStart& start, AXVoice* voice, float* out);
// Keeps the run the voice decoded from start (count samples in out, the voice's state after them);
// a run too long for the memo is not kept.
void AdpcmMemoKeep(const SAdpcmRunStart& start, const AXVoice* voice, const float* out, uint32_t count);

}  // namespace plat

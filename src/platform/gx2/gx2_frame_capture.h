// Frame capture: any colour buffer, or the frame last presented on the TV or the GamePad, as RGBA8
// pixels (rows top down), with a 64-bit hash so that long headless runs can check a sequence of
// frames. What the backend rendered is read back to memory first, so captures work on any backend
// (the null one captures memory as the CPU left it).
#pragma once
#include <cstdint>
#include <vector>

#include "platform/gx2/gx2_records.h"

namespace plat {

struct SGx2Frame {
    uint32_t uiWidth;
    uint32_t uiHeight;
    std::vector<uint8_t> Pixels;  // width x height x 4
};

// The buffer's level and first slice; false for a buffer without memory or a format without an
// RGBA8 form (RGBA8 and its sRGB form, R8, RG8, R32 float and RGBA32 float have one).
bool bGx2CaptureColorBuffer(const GX2ColorBuffer& buffer, SGx2Frame* out);

// FNV-1a over the size (two little-endian words) and the pixels.
uint64_t ullGx2FrameHash(const SGx2Frame& frame);

// Presented frames: while capture is on, every swap keeps the frames scanned out to the TV (1) and
// the first GamePad target (4) since the last swap, and the hash of the TV frame.
void Gx2SetFrameCapture(bool on);
bool bGx2PresentedFrame(uint32_t target, SGx2Frame* out);
std::vector<uint64_t> Gx2PresentedHashes();

// The command layer's notes: a colour buffer scanned out, a swap.
void Gx2NoteScanOut(const GX2ColorBuffer* buffer, uint32_t target);
void Gx2NotePresent();
void Gx2ResetFrameCapture();
// Writes the frame a dump of the last frame kept (at the GPU's shut-down), and forgets it.
void Gx2WriteLastFrameDump();

}  // namespace plat

// LZP archives: the 16-byte header, its size getters, and the one-shot and resumable decoders.
#pragma once
#include <cstdint>

// Archive layout: 8 bytes the decoders do not read, the decoded size and the encoded size (both
// unsigned 32-bit little-endian), then the command stream. Each command starts with a control byte C:
//   0x00        end of the stream
//   0x01-0x3F   literal: the next C bytes are copied to the output
//   0x40-0x7F   run: count byte K, value byte V; V is written (C & 0x3F) * 256 + K + 4 times
//   0x80-0xFF   match: distance byte D; ((C >> 3) & 15) + 3 bytes are copied one at a time from
//               ((C & 7) * 256 + D) + 1 bytes back, so a match may overlap its own output
constexpr uint32_t kLzpHeaderSize = 16;
constexpr uint32_t kLzpDecodeSizeOffset = 8;
constexpr uint32_t kLzpEncodeSizeOffset = 12;

// The value with its four bytes reversed.
uint32_t ChangeEndian32(uint32_t value);

// The sizes recorded in an archive header; archive must point at 16 readable bytes.
uint32_t LZP_GetDecodeSize(const uint8_t* archive);
uint32_t LZP_GetEncodeSize(const uint8_t* archive);

// Decodes a whole archive of length bytes into output, which holds capacity bytes. Succeeds when the
// stream, read within length, ends with its end command after producing exactly the decoded size
// of the header, and that size fits the capacity. Fails, stopping at once, on a stream that runs
// past length, writes past the decoded size, or copies from before the start of the output; the
// output then holds what was produced so far. Keeps no state: several threads may decode at once.
bool LZP_Decode(uint8_t* output, uint32_t capacity, const uint8_t* archive, uint32_t length);

// What a call of the resumable decoder left behind.
enum ELzpDivResult : int32_t {
    LZP_DIV_FAILED = -1,  // the archive is broken (or no stream was started); later calls fail too
    LZP_DIV_MORE = 0,     // every byte of the chunk was used: the next chunk is due
    LZP_DIV_END = 1,      // the end command was reached with the output complete
};

// Decodes an archive handed over in chunks. The first call passes the output buffer, its capacity
// and a first chunk holding at least the 16-byte header; later calls pass a null output (capacity is
// then not read) and the next chunk, and the decoder resumes where the previous chunk ran out, also
// in the middle of a command. The checks and results are those of LZP_Decode: a broken stream fails
// as soon as the broken command is seen, and bytes after the end command are ignored. The decoder's
// state is one record for the whole program: one chunked stream at a time, from one thread at a time.
ELzpDivResult LZP_DecodeDivInput(uint8_t* output, uint32_t capacity, const uint8_t* chunk, int32_t length);

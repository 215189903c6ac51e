// The LW2 decoder: a bit-oriented LZ code with a per-pack literal table, read from a file or memory.
#pragma once
#include <cstdint>

class ILw2Source;

// The bit stream is read most significant bit first. A code is read as: single bits until a 0 bit,
// k bits in all (value v = 2^k - 2), then a k-bit number w; the code is v + w (k = 1 gives 0-1,
// k = 2 gives 2-5, k = 3 gives 6-13, ...). A code c below 256 writes literal table[c]; c from 256 up
// is a match: a second code gives its length (code + 3), copied one byte at a time in ascending order
// from c - 256 bytes back, so a match may overlap its own output.
//
// Decoding from a file reads the stream in blocks of 4,096 bytes into an input block kept per
// thread; decoding from memory hands out the stream in place.
class CLwEngine {
public:
    static constexpr uint32_t kBlockSize = 4096;
    // Codes of more than 30 prefix bits are refused: no output could use them.
    static constexpr int32_t kMaxCodeBits = 30;

    CLwEngine() = default;

    // Decode size bytes into output (which holds at least size bytes) from the next sourceSize bytes
    // of the file at its read position, or from source in memory. True when exactly size bytes were
    // produced; false, stopping at once, when the stream runs out first, a match reaches back before
    // the start of the output or to distance 0, or a match runs past size.
    bool ReadDecodeMain(ILw2Source* file, uint32_t sourceSize, const uint8_t* table, uint8_t* output, uint32_t size);
    bool ReadDecodeMain(const uint8_t* source, uint32_t sourceSize, const uint8_t* table, uint8_t* output,
                        uint32_t size);

    // The next input byte, the next n-bit number (n from 0 to 30; 0 gives 0) and the next code; each
    // is -1 when the input is exhausted (and nWyleDecode also for a code longer than 30 prefix bits).
    int32_t nGetByte();
    int32_t nGetStream(int32_t n);
    int32_t nWyleDecode();

private:
    void Reset(ILw2Source* file, const uint8_t* source, uint32_t sourceSize);
    bool bDecode(const uint8_t* table, uint8_t* output, uint32_t size);
    int32_t nGetBit();

    ILw2Source* m_pFile = nullptr;           // source file, or null when decoding from memory
    const uint8_t* m_pSource = nullptr;      // next unread byte of the in-memory stream
    uint32_t m_uiSourceRemaining = 0;        // stream bytes not yet handed out (memory) or read (file)
    uint8_t m_byBitBuffer = 0;               // current byte, shifted left as bits are taken
    uint32_t m_uiBitsLeft = 0;               // bits left in the bit buffer
    const uint8_t* m_pBlock = nullptr;       // next byte of the current input block
    uint32_t m_uiBlockRemaining = 0;         // bytes left in the current block
};

// The LW2 decoder: a bit-oriented LZ code with a per-pack literal table, read from a file or memory.
#pragma once
#include <cstdint>

class ILw2Source;

// The bit stream is read most significant bit first. A code is read as: single bits until a 0 bit,
// k bits in all (value v = 2^k - 2), then a k-bit number w; the code is v + w (k = 1 gives 0-1,
// k = 2 gives 2-5, k = 3 gives 6-13, ...). A code c below 256 writes literal table[c]; c from 256 up
// is a match: a second code gives its length (code + 3), copied from c - 256 bytes back as if one
// byte at a time in ascending order, so a match may overlap its own output.
//
// Decoding from a file reads the stream in blocks of 4,096 bytes into an input block kept per
// thread; decoding from memory hands out the stream in place. The input comes into a 64-bit bit
// buffer several bytes at a time, and a code is read whole from its leading ones: the decoding loop
// takes codes that the buffer holds straight from it and leaves the rest (a code across the end of
// a block or of the input, or one too long for the buffer) to the general code reader.
class CLwEngine {
public:
    static constexpr uint32_t kBlockSize = 4096;
    // Codes of more than 30 prefix bits are refused: no output could use them.
    static constexpr int32_t kMaxCodeBits = 30;

    CLwEngine() = default;

    // Decode size bytes into output (which holds at least size bytes) from the next sourceSize bytes
    // of the file at its read position, or from source in memory. True when exactly size bytes were
    // produced; false, stopping at once, when the stream runs out first, a match reaches back before
    // the start of the output or to distance 0, or a match runs past size. Bytes of output past
    // those produced may be written over (never past size) before a failure.
    bool ReadDecodeMain(ILw2Source* file, uint32_t sourceSize, const uint8_t* table, uint8_t* output, uint32_t size);
    bool ReadDecodeMain(const uint8_t* source, uint32_t sourceSize, const uint8_t* table, uint8_t* output,
                        uint32_t size);

    // The next input byte after the bits taken so far of the current one, the next n-bit number
    // (n from 0 to 30; 0 gives 0) and the next code; each is -1 when the input is exhausted (and
    // nWyleDecode also for a code longer than 30 prefix bits).
    int32_t nGetByte();
    int32_t nGetStream(int32_t n);
    int32_t nWyleDecode();

private:
    // The bit buffer and the input block it is filled from.
    struct SBits {
        uint64_t ullBits = 0;             // unread bits from the top; the bits below them are 0 (inside
                                          // the decoding loop, the input's next bits)
        uint32_t uiCount = 0;             // unread bits in ullBits
        const uint8_t* pBlock = nullptr;  // next byte of the current input block
        uint32_t uiBlockRemaining = 0;    // bytes left in the current block
    };

    void Reset(ILw2Source* file, const uint8_t* source, uint32_t sourceSize);
    bool bDecode(const uint8_t* table, uint8_t* output, uint32_t size);
    // The decoding loop, compiled for the x86 processors with bit-manipulation instructions and for
    // every processor; bDecode takes the one the processor can run.
    bool bDecodeBody(const uint8_t* table, uint8_t* output, uint32_t size);
    bool bDecodeWide(const uint8_t* table, uint8_t* output, uint32_t size);
    bool bDecodePlain(const uint8_t* table, uint8_t* output, uint32_t size);
    // The next byte of the input past the bit buffer, refilling the block; -1 at the end.
    int32_t nNextInputByte();
    // Fills the bit buffer with whole bytes until it holds more than 56 bits or the input ends.
    void FillBits();

    ILw2Source* m_pFile = nullptr;       // source file, or null when decoding from memory
    const uint8_t* m_pSource = nullptr;  // next byte of the in-memory stream not yet in a block
    uint32_t m_uiSourceRemaining = 0;    // stream bytes not yet handed out (memory) or read (file)
    SBits m_Bits;
};

// The global ring of 128 short-lived 256-byte text buffers, and number and line-break texts built in it.
#pragma once

#include <cstdint>

// Officer index (-1: none); the officer tables define its values.
enum EPerson : int32_t;

// A ring of fixed text buffers: each request takes the next one, and a text stays valid until 127
// further buffers have been taken. Not safe for use from several threads at once.
class CRingStringBuffer {
public:
    static constexpr uint32_t kBufferCount = 128;
    static constexpr uint32_t kBufferSize = 256;

    // Starts at the first buffer with every buffer empty. The global ring is constant-initialised,
    // so any other static initialiser may already use it.
    constexpr CRingStringBuffer() : m_uiIndex(0), m_szBuffer{} {}
    virtual ~CRingStringBuffer();
    CRingStringBuffer(const CRingStringBuffer&) = delete;
    CRingStringBuffer& operator=(const CRingStringBuffer&) = delete;

    // The next buffer, emptied.
    char* strGetBuffer();
    // The next buffer holding the formatted text (the game's formatter with all its conversions),
    // cut to 255 bytes and a terminating zero.
    char* strFormat(const char* format, ...);
    // The next buffer, empty; the officers, message number and further arguments are not used.
    char* strMes(EPerson speaker, EPerson listener, uint32_t message, ...);

private:
    uint32_t m_uiIndex;
    char m_szBuffer[kBufferCount][kBufferSize];
};

// The one ring of the program, constructed before the entry point runs and kept for the whole run.
extern constinit CRingStringBuffer g_RingStringBuffer;

// The full-width decimal digits of value's magnitude (callers pass magnitudes), taken from the global
// ring: the digits end right before the buffer's terminating last byte, and the result points at the
// first digit, inside the buffer.
char* strGetNumberString(int32_t value);
// The magnitude's full-width digits after a sign: ＋ for a positive value, ± for 0, － for a negative
// one. Takes two buffers of the global ring.
char* strGetSignNumberString(int32_t value);
// text broken into lines of count full-width characters, joined by line feeds, in a buffer of the
// global ring and at most 128 bytes; null when count is below 1.
char* strGetEnterString(const char* text, int32_t count);

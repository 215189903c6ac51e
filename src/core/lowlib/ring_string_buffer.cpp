// The global ring of 128 short-lived 256-byte text buffers, and number and line-break texts built in it.
#include "core/lowlib/ring_string_buffer.h"

#include <cstdarg>

#include "core/lowlib/printf_core.h"
#include "core/lowlib/sjis_string.h"

constinit CRingStringBuffer g_RingStringBuffer;

CRingStringBuffer::~CRingStringBuffer() = default;

char* CRingStringBuffer::strGetBuffer()
{
    char* buffer = m_szBuffer[m_uiIndex % kBufferCount];
    m_uiIndex = (m_uiIndex + 1u) % kBufferCount;
    buffer[0] = '\0';
    return buffer;
}

char* CRingStringBuffer::strFormat(const char* format, ...)
{
    char* buffer = strGetBuffer();
    va_list args;
    va_start(args, format);
    VSNprintf(buffer, kBufferSize, format, args);
    va_end(args);
    return buffer;
}

char* CRingStringBuffer::strMes(EPerson, EPerson, uint32_t, ...) { return strGetBuffer(); }

char* strGetNumberString(int32_t value)
{
    constexpr uint32_t kSize = CRingStringBuffer::kBufferSize;
    char* buffer = g_RingStringBuffer.strGetBuffer();
    uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    // Right-aligned: the last digit ends at the byte before the terminator in the buffer's last byte.
    uint32_t pos = kSize - 1u;
    buffer[pos] = '\0';
    do {
        pos -= 2u;
        buffer[pos] = static_cast<char>(0x82);
        buffer[pos + 1u] = static_cast<char>(0x4Fu + magnitude % 10u);
        magnitude /= 10u;
    } while (magnitude != 0u);
    return buffer + pos;
}

char* strGetSignNumberString(int32_t value)
{
    const char* sign = value > 0 ? "\x81\x7b" : (value == 0 ? "\x81\x7d" : "\x81\x7c");
    return g_RingStringBuffer.strFormat("%s%s", sign, strGetNumberString(value));
}

char* strGetEnterString(const char* text, int32_t count)
{
    if (count < 1) {
        return nullptr;
    }
    constexpr uint32_t kResultBytes = 128;
    const uint32_t lineBytes = 2u * static_cast<uint32_t>(count);
    char* result = g_RingStringBuffer.strGetBuffer();
    if (text == nullptr) {
        return result;
    }
    szStrCpy_s(result, kResultBytes, text);
    const uint32_t length = uiStrLen(text);
    if (length <= lineBytes) {
        return result;
    }

    // Each line takes lineBytes bytes of the work buffer after the line feed before it. Filling stops
    // at its last text byte, so a long text never runs past the buffer.
    constexpr uint32_t kLastText = CRingStringBuffer::kBufferSize - 1u;
    char* work = g_RingStringBuffer.strGetBuffer();
    uint32_t pos = 0;
    for (uint32_t start = 0; start < length && pos < kLastText; start += lineBytes) {
        if (start != 0u) {
            work[pos++] = '\n';
        }
        const uint32_t room = kLastText - pos;
        szStrNCpy(work + pos, text + start, lineBytes < room ? lineBytes : room);
        if (lineBytes >= room) {
            break;
        }
        pos += lineBytes;
    }
    szStrCpy_s(result, kResultBytes, work);
    return result;
}

// Checked cursors over byte blocks that come from outside (a peer, a server, a file): big-endian
// fields read and written one after another, every read and write tested against the bytes left, so
// that a short, long or lying input ends in a failure, never in a read or write past the block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/kernel/os_byte_order.h"

namespace plat {

// Reads fields from [data, data + size). Once a read fails the cursor stays failed: every later read
// fails too and leaves its output untouched, so a decoder may read a record whole and test bOk once.
class CByteReader {
public:
    CByteReader(const uint8_t* data, size_t size) : m_pData(data), m_uiSize(data != nullptr ? size : 0) {}

    bool bOk() const { return m_bOk; }
    size_t uiGetOffset() const { return m_uiOffset; }
    size_t uiGetLeft() const { return m_uiSize - m_uiOffset; }
    // True when every byte was read and no read failed.
    bool bAtEnd() const { return m_bOk && m_uiOffset == m_uiSize; }

    bool bReadU8(uint8_t* out) { return bReadBig(out, 1); }
    bool bReadU16(uint16_t* out) { return bReadBig(out, 2); }
    bool bReadU32(uint32_t* out) { return bReadBig(out, 4); }
    bool bReadU64(uint64_t* out)
    {
        uint32_t high = 0;
        uint32_t low = 0;
        if (!bTake(8)) {
            return false;
        }
        high = uiLoadBigEndian(m_pData + m_uiOffset - 8, 4);
        low = uiLoadBigEndian(m_pData + m_uiOffset - 4, 4);
        *out = (uint64_t{high} << 32) | low;
        return true;
    }
    // Copies size bytes out.
    bool bReadBytes(void* out, size_t size)
    {
        if (!bTake(size)) {
            return false;
        }
        if (size != 0) {
            std::memcpy(out, m_pData + m_uiOffset - size, size);
        }
        return true;
    }
    // Points at the next size bytes and moves past them (the block must outlive the pointer).
    bool bView(const uint8_t** out, size_t size)
    {
        if (!bTake(size)) {
            return false;
        }
        *out = m_pData + m_uiOffset - size;
        return true;
    }
    bool bSkip(size_t size) { return bTake(size); }
    // A count that must not exceed max (the table it indexes): larger counts fail the cursor.
    bool bReadCount32(uint32_t* out, uint32_t max)
    {
        uint32_t count = 0;
        if (!bReadU32(&count)) {
            return false;
        }
        if (count > max) {
            m_bOk = false;
            return false;
        }
        *out = count;
        return true;
    }
    // A string of a one-byte length and that many bytes, at most max of them (without terminator),
    // copied into out (room for max + 1 bytes) and terminated.
    bool bReadString8(char* out, size_t max)
    {
        uint8_t length = 0;
        if (!bReadU8(&length)) {
            return false;
        }
        if (length > max) {
            m_bOk = false;
            return false;
        }
        if (!bReadBytes(out, length)) {
            return false;
        }
        out[length] = '\0';
        return true;
    }

private:
    template <typename T>
    bool bReadBig(T* out, uint32_t bytes)
    {
        if (!bTake(bytes)) {
            return false;
        }
        *out = static_cast<T>(uiLoadBigEndian(m_pData + m_uiOffset - bytes, bytes));
        return true;
    }
    // Moves past size bytes when they are there; else fails the cursor.
    bool bTake(size_t size)
    {
        if (!m_bOk || size > m_uiSize - m_uiOffset) {
            m_bOk = false;
            return false;
        }
        m_uiOffset += size;
        return true;
    }

    const uint8_t* m_pData;
    size_t m_uiSize;
    size_t m_uiOffset = 0;
    bool m_bOk = true;
};

// Writes fields into [data, data + capacity). A write that does not fit fails the cursor and writes
// nothing; later writes fail too.
class CByteWriter {
public:
    CByteWriter(uint8_t* data, size_t capacity) : m_pData(data), m_uiCapacity(data != nullptr ? capacity : 0) {}

    bool bOk() const { return m_bOk; }
    size_t uiGetSize() const { return m_uiOffset; }

    bool bWriteU8(uint32_t value) { return bWriteBig(value, 1); }
    bool bWriteU16(uint32_t value) { return bWriteBig(value, 2); }
    bool bWriteU32(uint32_t value) { return bWriteBig(value, 4); }
    bool bWriteU64(uint64_t value)
    {
        return bWriteBig(static_cast<uint32_t>(value >> 32), 4) && bWriteBig(static_cast<uint32_t>(value), 4);
    }
    bool bWriteBytes(const void* bytes, size_t size)
    {
        if (!bMake(size)) {
            return false;
        }
        if (size != 0) {
            std::memcpy(m_pData + m_uiOffset - size, bytes, size);
        }
        return true;
    }
    // A one-byte length and the bytes of text (at most max, and at most 255, of them).
    bool bWriteString8(const char* text, size_t max)
    {
        const size_t length = std::strlen(text);
        if (length > max || length > 255) {
            m_bOk = false;
            return false;
        }
        return bWriteU8(static_cast<uint32_t>(length)) && bWriteBytes(text, length);
    }

private:
    bool bWriteBig(uint32_t value, uint32_t bytes)
    {
        if (!bMake(bytes)) {
            return false;
        }
        StoreBigEndian(m_pData + m_uiOffset - bytes, bytes, value);
        return true;
    }
    bool bMake(size_t size)
    {
        if (!m_bOk || size > m_uiCapacity - m_uiOffset) {
            m_bOk = false;
            return false;
        }
        m_uiOffset += size;
        return true;
    }

    uint8_t* m_pData;
    size_t m_uiCapacity;
    size_t m_uiOffset = 0;
    bool m_bOk = true;
};

}  // namespace plat

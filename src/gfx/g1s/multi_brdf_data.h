// The multi-BRDF library a G1S file carries as its user data ("SLCB"): the BRDF records with their
// optional names and the lookup texture; and the splitting of an "MBName" text into BRDF names.
#pragma once
#include <cstdint>

#include "core/system/resource.h"

namespace ovra {

class IInputStream;
class IMemoryAllocator;
class CCafeGraphicsDevice;
class CCafeTexContext;

// One BRDF record (96 bytes, big-endian as in the block).
struct S_SHLIB_LCB_DATA {
    static constexpr uint32_t kSize = 96;
    uint8_t abyData[kSize];

    float fScale(uint32_t i) const;    // "MBsc": x, y, z
    float fOffset(uint32_t i) const;   // "MBOff": four
    float fSize(uint32_t i) const;     // "MBSiz": four
    float fAmbient(uint32_t i) const;  // "MBAmb": four
    uint32_t uiNameOffset() const;
    void SetNameOffset(uint32_t offset);
};

class CMultiBRDFData : public CResource {
public:
    static constexpr uint32_t kHeaderSize = 32;
    // The most records a block may hold.
    static constexpr uint32_t kMaxRecords = 4096;

    // Reads a block from the stream: header, records, names (when wanted and present) and the lookup
    // texture made by the device from the rest. Null for a short or malformed block; allocator null
    // takes the engine system's. The result holds one reference.
    static CMultiBRDFData* CreateMultiBRDFData(IInputStream* stream, CCafeGraphicsDevice* device,
                                               IMemoryAllocator* allocator, bool withNames);

    uint32_t uiGetCount() const { return m_uiCount; }
    CCafeTexContext* pGetTexContext() const { return m_pTexContext; }
    bool bHasNames() const { return m_pcNames != nullptr; }

    // The record of a name / its index; null / -1 without records, without names or when no record
    // has the name.
    const S_SHLIB_LCB_DATA* FindData(const char* name) const;
    int32_t FindIndex(const char* name) const;
    // The record at index, null for an index not below the count.
    const S_SHLIB_LCB_DATA* GetData(uint32_t index) const;
    // The record's name, null without names, for a bad index or a record the name block did not
    // name.
    const char* GetBRDFName(uint32_t index) const;
    // The name's length (0 where GetBRDFName gives null).
    uint32_t GetBRDFNameLength(uint32_t index) const;

    void InterRelease() override;

private:
    CMultiBRDFData(IMemoryAllocator* allocator, S_SHLIB_LCB_DATA* records, uint32_t count)
        : m_pAllocator(allocator), m_uiCount(count), m_pRecords(records)
    {
    }
    ~CMultiBRDFData() override = default;

    IMemoryAllocator* m_pAllocator;
    CCafeTexContext* m_pTexContext = nullptr;
    uint32_t m_uiCount;
    const char* m_pcNames = nullptr;  // the name block, ending with a zero byte
    uint32_t m_uiNamesSize = 0;       // its size, that zero byte included
    S_SHLIB_LCB_DATA* m_pRecords;
};

// Splits an "MBName" text of length bytes into names at a carriage return (the next name starts
// after the line feed that follows it), a line feed, or the end, calling name(text, length) for each
// in order while name answers true. Never reads past length.
template <typename Name>
void SplitBRDFNames(const char* text, uint32_t length, Name name)
{
    uint32_t start = 0;
    while (start < length) {
        uint32_t end = start;
        while (end < length && text[end] != '\r' && text[end] != '\n') {
            ++end;
        }
        if (!name(text + start, end - start)) {
            return;
        }
        const uint32_t skip = end < length && text[end] == '\r' ? 2 : 1;
        start = end + skip < length ? end + skip : length;
    }
}

}  // namespace ovra

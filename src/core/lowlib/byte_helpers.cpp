// Memory swaps and bit-field helpers over plain integers.
#include "core/lowlib/byte_helpers.h"

namespace {

// The lowest set bit of mask (0 for 0).
template <typename T>
T LowestBit(T mask)
{
    // Two's complement negation keeps the lowest set bit and flips all bits above it, so the AND
    // leaves that bit alone: 0x38 & 0xC8 = 0x08.
    return static_cast<T>(mask & static_cast<T>(0u - mask));
}

template <typename T>
T GetField(T value, T mask)
{
    const T low = LowestBit(mask);
    // A zero mask has no lowest bit; leaving here keeps the division below from dividing by 0.
    if (low == 0) {
        return 0;
    }
    // Dividing by the lowest bit shifts the field down to bit 0: value 0x2B with mask 0x38 gives
    // 0x28 / 8 = 5.
    return static_cast<T>((value & mask) / low);
}

}  // namespace

// Works byte by byte, so the blocks need no alignment and n = 0 changes nothing.
void SwapMem(void* a, void* b, uint32_t n)
{
    uint8_t* pa = static_cast<uint8_t*>(a);
    uint8_t* pb = static_cast<uint8_t*>(b);
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t t = pa[i];
        pa[i] = pb[i];
        pb[i] = t;
    }
}

void SwapByte(uint8_t* a, uint8_t* b)
{
    const uint8_t t = *a;
    *a = *b;
    *b = t;
}

void SwapWord(uint16_t* a, uint16_t* b)
{
    const uint16_t t = *a;
    *a = *b;
    *b = t;
}

void SwapDword(uint32_t* a, uint32_t* b)
{
    const uint32_t t = *a;
    *a = *b;
    *b = t;
}

uint8_t byGetData(uint8_t value, uint8_t mask) { return GetField<uint8_t>(value, mask); }
uint16_t wGetData(uint16_t value, uint16_t mask) { return GetField<uint16_t>(value, mask); }
uint32_t dwGetData(uint32_t value, uint32_t mask) { return GetField<uint32_t>(value, mask); }

void SetByteData(uint8_t* p, uint8_t value, uint8_t mask)
{
    // The final & with mask drops what does not fit: value 0xFF with mask 0x38 becomes 0xF8, then
    // 0x38, and the neighbouring bits of *p stay.
    const uint8_t shifted = static_cast<uint8_t>(value * LowestBit<uint8_t>(mask));
    *p = static_cast<uint8_t>((*p & static_cast<uint8_t>(~mask)) | (shifted & mask));
}

void SetWordData(uint16_t* p, uint16_t value, uint16_t mask)
{
    // Value 9 with mask 0x0070 becomes 0x0090, which also sets bit 7, above the field. Bits pushed
    // past bit 15 are lost in the cast.
    const uint16_t shifted = static_cast<uint16_t>(static_cast<uint32_t>(value) * LowestBit<uint16_t>(mask));
    *p = static_cast<uint16_t>((*p & static_cast<uint16_t>(~mask)) | shifted);
}

void SetDwordData(uint32_t* p, uint32_t value, uint32_t mask)
{
    const uint32_t shifted = value * LowestBit<uint32_t>(mask);
    *p = (*p & ~mask) | shifted;
}

// Memory swaps and bit-field helpers over plain integers.
#pragma once

#include <cstdint>

// Exchanges n bytes of a and b (the blocks must not overlap).
void SwapMem(void* a, void* b, uint32_t n);
void SwapByte(uint8_t* a, uint8_t* b);
void SwapWord(uint16_t* a, uint16_t* b);
void SwapDword(uint32_t* a, uint32_t* b);

// The field selected by mask: (value & mask) divided by the lowest set bit of mask; 0 for mask 0.
uint8_t byGetData(uint8_t value, uint8_t mask);
uint16_t wGetData(uint16_t value, uint16_t mask);
uint32_t dwGetData(uint32_t value, uint32_t mask);

// *p with the mask bits replaced by value shifted into the field, masked to the field.
void SetByteData(uint8_t* p, uint8_t value, uint8_t mask);
// *p with the mask bits cleared, then or-ed with value shifted into the field WITHOUT masking it:
// a value too wide for its field sets bits above the field.
void SetWordData(uint16_t* p, uint16_t value, uint16_t mask);
void SetDwordData(uint32_t* p, uint32_t value, uint32_t mask);

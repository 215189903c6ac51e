// The sound manager's file reads into a temporary buffer of the work allocator.
#pragma once
#include <cstdint>

// Takes the work allocator's largest free area whole (its size in capacity); null when there is none.
char* pTakeSoundWorkBuffer(uint32_t* capacity);
// Gives a buffer of pTakeSoundWorkBuffer back; null is ignored.
void GiveSoundWorkBuffer(char* buffer);
// Reads content file name whole into buffer (its size in size); false when it does not open or is
// larger than capacity, with nothing read.
bool bReadSoundFile(const char* name, char* buffer, uint32_t capacity, uint32_t* size);

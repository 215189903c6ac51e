// Bound checks of resource bundle tables and members against the file that holds them.
#include "core/resource/knil_bundle.h"

bool bKnilTableFits(const uint8_t* header, uint64_t fileSize)
{
    return uiKnilMagic(header) == kKnilMagic && ullKnilTableSize(uiKnilCount(header)) <= fileSize;
}

bool bKnilExtentInside(const uint8_t* table, uint64_t start, uint64_t size, uint64_t bundleSize)
{
    // 64-bit throughout: a start of unit * block and a size of 32 bits each cannot wrap.
    return start >= ullKnilTableSize(uiKnilCount(table)) && start <= bundleSize && size <= bundleSize - start;
}

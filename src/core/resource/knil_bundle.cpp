// Checks of resource bundle tables against the file that holds them.
#include "core/resource/knil_bundle.h"

bool bKnilTableFits(const uint8_t* header, uint64_t fileSize)
{
    return uiKnilMagic(header) == kKnilMagic && ullKnilTableSize(uiKnilCount(header)) <= fileSize;
}

bool bKnilCheckTable(const uint8_t* table, uint64_t fileSize)
{
    const uint32_t count = uiKnilCount(table);
    const uint64_t tableEnd = ullKnilTableSize(count);
    if (uiKnilMagic(table) != kKnilMagic || tableEnd > fileSize) {
        return false;
    }
    uint64_t previousStart = tableEnd;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t size = uiKnilMemberSize(table, i);
        if (size == 0) {
            continue;
        }
        const uint64_t start = ullKnilMemberStart(table, i);
        if (start < previousStart || start > fileSize || size > fileSize - start) {
            return false;
        }
        previousStart = start;
    }
    return true;
}

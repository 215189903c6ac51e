// The registered officers' records (1,000..1,299) in the made-officer data, current and older edition.
#include <cstring>

#include "edit/creation/exchange_person_element.h"
#include "gamedata/person.h"

// Moves the registered officers between the person table and a byte buffer, returning the bytes
// handled, or 0 with nothing copied when the buffer is null or too short. Saving copies the
// records as one block, so they must lie side by side.
uint32_t CPersonElement::SaveTouroku(uint8_t* out, uint32_t size) const {
    if (out == nullptr || size < kTourokuBytes) {
        return 0;
    }
    std::memmove(out, pGetRecord(kTourokuFirst), kTourokuBytes);
    return kTourokuBytes;
}

uint32_t CPersonElement::LoadTouroku(const uint8_t* in, uint32_t size) {
    if (in == nullptr || size < kTourokuBytes) {
        return 0;
    }
    for (uint32_t i = 0; i < kTourokuNum; ++i) {
        SPersonSaveData* record = pGetRecord(kTourokuFirst + i);
        // A reserved slot keeps its record, but its bytes in the input are still passed over.
        if (record->isSet<SPersonSaveData::kScenarioReserved>()) {
            continue;
        }
        std::memmove(record->aby, in + i * kRecordBytes, kRecordBytes);
        // The copy overwrote this flag too, so it is cleared again.
        record->Set<SPersonSaveData::kScenarioReserved>(0);
    }
    return kTourokuBytes;
}

uint32_t CPersonElement::LoadOriginalTouroku(const uint8_t* in, uint32_t size) {
    if (in == nullptr || size < kOriginalTourokuBytes) {
        return 0;
    }
    for (uint32_t i = 0; i < kOriginalConvertNum; ++i) {
        // A local copy gives the converter a properly typed record.
        SOriginalPersonSaveData original;
        std::memcpy(original.aby, in + i * kOriginalRecordBytes, kOriginalRecordBytes);
        CExchangePersonElement::ConvertOriginal(*pGetRecord(kTourokuFirst + i), original);
    }
    return kOriginalTourokuBytes;
}

// Officer biographies: the record, its handle and the table of 200 (made officers 1000..1149 in
// records 0..149, promoted officers 750..785 in records 150..185).
#pragma once

#include <cstdint>

#include "gamedata/biography.h"
#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SPersonBiographySaveData : TBiographyRecord<1020, 1001> {};
static_assert(sizeof(SPersonBiographySaveData) == 1020);

class CPersonBiography : public TBiography<SPersonBiographySaveData, OBJECT_KIND_PERSON_BIOGRAPHY> {};

// The scenario kind (158) reads nothing: the table keeps what it holds.
inline constexpr SRawTableForm kPersonBiographyTableForm{};

class CPersonBiographyElement : public TRawTable<CPersonBiography, 200, kPersonBiographyTableForm> {
public:
    CPersonBiography* pcGetPersonBiography(EPersonBiography n) { return pcGet(static_cast<uint32_t>(n)); }
    const CPersonBiography* pcGetPersonBiography(EPersonBiography n) const { return pcGet(static_cast<uint32_t>(n)); }

    // The whole array (204,000 bytes, unscrambled) to or from the made-officer data, in a buffer of
    // size bytes; each returns the bytes moved, or 0 with nothing moved for a null or short buffer.
    uint32_t SaveMakePerson(uint8_t* out, uint32_t size) const {
        return uiSaveBiographyBlock(out, size, pbyGetRecordBytes(), kArrayBytes);
    }
    uint32_t LoadMakePerson(const uint8_t* in, uint32_t size) {
        return uiLoadBiographyBlock(pbyGetRecordBytes(), in, size, kArrayBytes);
    }
};

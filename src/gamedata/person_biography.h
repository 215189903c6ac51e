// Officer biographies: the raw record, its handle and the table of 200, records kept as raw bytes.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SPersonBiographySaveData : TRawRecord<1020> {};
static_assert(sizeof(SPersonBiographySaveData) == 1020);

class CPersonBiography : public TRawHandle<SPersonBiographySaveData, OBJECT_KIND_PERSON_BIOGRAPHY> {};

// The scenario kind (158) reads nothing: the table keeps what it holds.
inline constexpr SRawTableForm kPersonBiographyTableForm{};

class CPersonBiographyElement : public TRawTable<CPersonBiography, 200, kPersonBiographyTableForm> {
public:
    CPersonBiography* pcGetPersonBiography(EPersonBiography n) { return pcGet(static_cast<uint32_t>(n)); }
    const CPersonBiography* pcGetPersonBiography(EPersonBiography n) const { return pcGet(static_cast<uint32_t>(n)); }

    // The made officers' biographies to or from a byte buffer; each returns the bytes used. Their layout
    // comes with the full table: until then they move nothing, return 0 and record the call with the
    // buffer's address.
    uint32_t SaveMakePerson(uint8_t* out) const;
    uint32_t LoadMakePerson(const uint8_t* in);
};

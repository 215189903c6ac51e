// Made-officer slots: the raw record, its handle and the table of 300, records kept as raw bytes.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SMakePersonSaveData : TRawRecord<4> {};
static_assert(sizeof(SMakePersonSaveData) == 4);

class CMakePerson : public TRawHandle<SMakePersonSaveData, OBJECT_KIND_MAKE_PERSON> {};

inline constexpr SRawTableForm kMakePersonTableForm{.eImage = ERawImage::NONE, .bSaveFile = false};

class CMakePersonElement : public TRawTable<CMakePerson, 300, kMakePersonTableForm> {
public:
    CMakePerson* pcGetMakePerson(EMakePerson n) { return pcGet(static_cast<uint32_t>(n)); }
    const CMakePerson* pcGetMakePerson(EMakePerson n) const { return pcGet(static_cast<uint32_t>(n)); }

    // The made-officer data's block: the 300 link words, unscrambled, to or from a byte buffer; each
    // returns the bytes moved, 0 for a null buffer. The table is no part of the save image.
    // LoadOriginal reads the block of the base edition's made-officer data.
    uint32_t SaveSaveDataToMemory(uint8_t* out) const;
    uint32_t LoadSaveDataFromMemory(const uint8_t* in);
    uint32_t LoadOriginal(const uint8_t* in);
};

// Made-officer slots: the raw record, its handle and the table of 300, records kept as raw bytes.
#pragma once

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
};

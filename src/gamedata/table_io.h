// The reads and writes a record table makes through a scenario file and a save file: whole blocks of
// raw records, by data kind or at the save stream's position.
#pragma once

#include <cstdint>

#include "gamedata/data_kind.h"

class CScenarioFile;
class CSaveDataFile;

// How a table's scenario link must fit its record array. A link longer than the array is never
// refused: the array is filled and the rest of the link is not read.
enum class EScenarioLink : uint8_t {
    CAPPED,  // any size: a shorter link fills its part of the array
    WHOLE,   // the link covers the whole array; a shorter one is refused
};

// Reads the link of data kind `kind` of an opened scenario file into out (capacity bytes of room, of
// which at most capacity are written) and stores the link's size in linkBytes (0 when the kind is
// absent). False, with out untouched, when the kind is absent, when a WHOLE link is shorter than
// capacity, or when the read fails.
bool bReadScenarioKind(CScenarioFile& file, EDataKind kind, void* out, uint32_t capacity, EScenarioLink fit,
                       uint32_t& linkBytes);
// Writes bytes bytes of data as one piece of the save stream; false on failure.
bool bWriteSaveDataPiece(CSaveDataFile& file, const void* data, uint32_t bytes);
// Reads one piece of bytes bytes of the save stream into data; false on failure.
bool bReadSaveDataPiece(CSaveDataFile& file, void* data, uint32_t bytes);

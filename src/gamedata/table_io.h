// The reads and writes a record table makes through a scenario file and a save file: whole blocks of
// raw records, by data kind or at the save stream's position.
#pragma once

#include <cstdint>

#include "gamedata/data_kind.h"

class CScenarioFile;
class CSaveDataFile;

// Reads the link of data kind `kind` of an opened scenario file into out, never more than capacity
// bytes, and stores the link's size in linkBytes (0 when the kind is absent). False when the kind is
// absent or the read fails.
bool bReadScenarioKind(CScenarioFile& file, EDataKind kind, void* out, uint32_t capacity, uint32_t& linkBytes);
// Writes bytes bytes of data as one piece of the save stream; false on failure.
bool bWriteSaveDataPiece(CSaveDataFile& file, const void* data, uint32_t bytes);
// Reads one piece of bytes bytes of the save stream into data; false on failure.
bool bReadSaveDataPiece(CSaveDataFile& file, void* data, uint32_t bytes);

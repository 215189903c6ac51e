// The promoted officer made: the chosen candidate written into the first free reserved officer slot
// (750..785) as a complete officer record, named in the edit dialog, and the house kind kept.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CForce;
class CPerson;
enum EHouseDesignKind : int32_t;

// Creation, edit and house kind. False, with nothing made and no dialog opened, when no reserved slot
// is free or the force has no ruler.
bool bEditBattekiPerson(const CForce* force, EBattekiPerson slot, int32_t face, EHouseDesignKind kind);
// Writes the officer record of officer from promotion record slot, the ruler and the face, and links
// the record to him; nothing when the record, the officer or the ruler is missing.
void InitializeBattekiPerson(EBattekiPerson slot, CPerson* officer, const CPerson* ruler, int32_t face);
// The first reserved slot whose officer is dead (free), -1 when none is.
int32_t eFindFreeBattekiSlot();

// The keeper of the player's edited officers: their save image, the base edition's older one and the
// edited-officer record of an officer.
#pragma once
#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

// One edited-officer record (180 bytes): the officer it edits, his face and whether it is in use.
struct SEditPersonSaveData : TRawRecord<180> {
    static constexpr SRawField kPerson = RawSignedBits(0, 31, 21);
    static constexpr SRawField kFace = RawSignedBits(0, 20, 9);
    static constexpr SRawField kEdited = RawBits(0, 8, 8);
};
static_assert(sizeof(SEditPersonSaveData) == 180);

// The handle of an edited-officer record; in use while its edited flag is set.
class CEditPerson : public TRawHandle<SEditPersonSaveData, OBJECT_KIND_EDIT_PERSON> {
public:
    bool IsDataValid() const override { return m_pRecord->isSet<SEditPersonSaveData::kEdited>(); }
};

class CPersonEditManager {
public:
    // The edited-officer table as its save file holds it: 1,300 records of 180 bytes.
    static constexpr uint32_t kEditPersonBytes = 1300 * 180;
    // The base edition's older edited-officer layout: one big-endian word per officer 0..1,299 (the
    // file's 5,200 bytes), of which the words of officers 0..899 are read (3,600 bytes): bit 8 an
    // edited flag, bits 20..9 a signed face number.
    static constexpr uint32_t kOldEditPersonBytes = 5200;
    static constexpr uint32_t kOldEditPersonReadBytes = 900 * 4;

    // Writes the table into out (size bytes); the bytes written, 0 when out is null or too short.
    // Least form until the officer editor exists: the buffer is left as given; recorded
    // ("CPersonEditManager::SaveEditPerson").
    static uint32_t SaveEditPerson(uint8_t* out, uint32_t size);
    // Takes the table from in (size bytes); the bytes taken, 0 when in is null or too short. Least
    // form: recorded ("CPersonEditManager::LoadEditPerson").
    static uint32_t LoadEditPerson(const uint8_t* in, uint32_t size);
    // Converts the base edition's older layout: the bytes read (kOldEditPersonReadBytes), 0 when in
    // is null or too short. Least form until the edited-officer table exists: recorded
    // ("CPersonEditManager::LoadOldEditPerson").
    static uint32_t LoadOldEditPerson(const uint8_t* in, uint32_t size);
    // The edited-officer record of officer n; null for n of 1,300 or more and while the edited-officer
    // table does not exist. Least form until the table exists: always null; recorded
    // ("CPersonEditManager::pcGetEditPerson", n).
    static CEditPerson* pcGetEditPerson(EEditPerson n);
};

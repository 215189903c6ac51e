// The keeper of the player's edited officers: their save image and the base edition's older one.
#pragma once
#include <cstdint>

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
};

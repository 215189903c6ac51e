// The automatic naming of a new officer: a family name and a given name drawn from the generated-name
// list, trying again against duplicates of officers already named.
#pragma once

#include <cstdint>

struct SPersonSaveData;

class CPersonAutoName {
public:
    // Tries against a name already borne by another officer.
    static constexpr int32_t kTryNum = 100;

    // Writes a generated family name, given name and joined reading into record: the family part from
    // a list entry that may serve as a family name, the given part from one that may serve as a given
    // name for the record's sex. Up to 100 draws of the direct generator look for a full name no
    // other officer of the table bears; the last draw is kept when every one was taken. Each name
    // keeps at most 4 bytes and its terminator, the reading at most 24 and its terminator. False,
    // with nothing written, when the list offers no family or no given name.
    static bool bSetAutoName(SPersonSaveData& record);
};

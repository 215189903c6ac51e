// The automatic naming of a new officer: a family name and a given name drawn from the generated-name
// list, trying again against duplicates of officers already named.
#pragma once

#include <cstdint>

struct SPersonSaveData;

class CPersonAutoName {
public:
    // Draws again after a name already borne by another officer, this many times.
    static constexpr int32_t kTryNum = 100;

    // Writes a generated family name, given name and joined reading into record: the family part from
    // a list entry that may serve as a family name, the given part from one that may serve as a given
    // name for the record's sex (any sex for a sex other than 0 and 1). Up to 101 keyed draws (the
    // time in milliseconds and the draw's number) look for a full name no other officer bears
    // (PERSON_EDIT_UTIL::bCompareNameWithOtherPerson); the last draw is kept when every one was taken.
    // Each name keeps at most 4 bytes and its terminator, the reading at most 24 and its terminator,
    // never a split character. False, with nothing written, when the list offers no family or no
    // given name.
    static bool bSetAutoName(SPersonSaveData& record);
};

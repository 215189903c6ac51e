// The made-officer slots' block of the made-officer data: the link words copied as they stand, each
// call recorded until the full table takes over.
#include "gamedata/make_person.h"
#include "gamedata/stand_in_block.h"

uint32_t CMakePersonElement::SaveSaveDataToMemory(uint8_t* out) const {
    return uiStandInBlockOut("CMakePersonElement::SaveSaveDataToMemory", out, pbyGetRecordBytes(), kArrayBytes);
}

uint32_t CMakePersonElement::LoadSaveDataFromMemory(const uint8_t* in) {
    return uiStandInBlockIn("CMakePersonElement::LoadSaveDataFromMemory", pbyGetRecordBytes(), in, kArrayBytes);
}

uint32_t CMakePersonElement::LoadOriginal(const uint8_t* in) {
    return uiStandInBlockIn("CMakePersonElement::LoadOriginal", pbyGetRecordBytes(), in, kArrayBytes);
}

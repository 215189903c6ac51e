// The made-item slots' block of the made-item data: the link words copied as they stand, each call
// recorded until the full table takes over.
#include "gamedata/make_item.h"
#include "gamedata/stand_in_block.h"

uint32_t CMakeItemElement::SaveSaveDataToMemory(uint8_t* out) const {
    return uiStandInBlockOut("CMakeItemElement::SaveSaveDataToMemory", out, pbyGetRecordBytes(), kArrayBytes);
}

uint32_t CMakeItemElement::LoadSaveDataFromMemory(const uint8_t* in) {
    return uiStandInBlockIn("CMakeItemElement::LoadSaveDataFromMemory", pbyGetRecordBytes(), in, kArrayBytes);
}

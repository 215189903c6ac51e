// Made-officer slots: the look-ups of the slot's officer and biography, the made-slot templates
// instantiated for them, and the base edition's link words.
#include "gamedata/make_person.h"

#include <cstring>

#include "gamedata/game_data.h"

CPerson* SMakePersonKind::pcGetData(int32_t n) { return cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)); }

CPersonBiography* SMakePersonKind::pcGetBiography(int32_t n) {
    return cGetPersonBiographyElement()->pcGetPersonBiography(static_cast<EPersonBiography>(n));
}

template class TMadeSlot<SMakePersonKind>;
template class TMadeSlotTable<CMakePerson, 300, 150>;

uint32_t CMakePersonElement::LoadOriginal(const uint8_t* in) {
    if (in == nullptr) {
        return 0;
    }
    std::memmove(pbyGetRecordBytes(), in, kUsedSlots * kRecordBytes);
    return kArrayBytes;
}

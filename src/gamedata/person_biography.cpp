// The made officers' biographies in the made-officer data: stand-ins until the full biography table
// brings their layout; each moves nothing and records its buffer.
#include "gamedata/person_biography.h"
#include "gamedata/stand_in_block.h"

uint32_t CPersonBiographyElement::SaveMakePerson(uint8_t* out) const {
    g_StandInJournal.Record("CPersonBiographyElement::SaveMakePerson", nStandInAddress(out));
    return 0;
}

uint32_t CPersonBiographyElement::LoadMakePerson(const uint8_t* in) {
    g_StandInJournal.Record("CPersonBiographyElement::LoadMakePerson", nStandInAddress(in));
    return 0;
}

// The registered (made) officers' records in the made-officer data: stand-ins until the full officer
// table brings their layout; each moves nothing and records its buffer.
#include "gamedata/person.h"
#include "gamedata/stand_in_block.h"
#include "gamedata/stand_in_journal.h"

uint32_t CPersonElement::SaveTouroku(uint8_t* out) const {
    g_StandInJournal.Record("CPersonElement::SaveTouroku", nStandInAddress(out));
    return 0;
}

uint32_t CPersonElement::LoadTouroku(const uint8_t* in) {
    g_StandInJournal.Record("CPersonElement::LoadTouroku", nStandInAddress(in));
    return 0;
}

uint32_t CPersonElement::LoadOriginalTouroku(const uint8_t* in) {
    g_StandInJournal.Record("CPersonElement::LoadOriginalTouroku", nStandInAddress(in));
    return 0;
}

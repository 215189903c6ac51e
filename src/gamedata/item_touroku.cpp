// The registered (made) items' records in the made-item data: stand-ins until the full item table
// brings their layout; each moves nothing and records its buffer.
#include "gamedata/item.h"
#include "gamedata/stand_in_block.h"
#include "gamedata/stand_in_journal.h"

uint32_t CItemElement::SaveTouroku(uint8_t* out) const {
    g_StandInJournal.Record("CItemElement::SaveTouroku", nStandInAddress(out));
    return 0;
}

uint32_t CItemElement::LoadTouroku(const uint8_t* in) {
    g_StandInJournal.Record("CItemElement::LoadTouroku", nStandInAddress(in));
    return 0;
}

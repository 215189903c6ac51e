// Least bodies of the edited officers' save images and records: the calls are recorded in the
// stand-in journal.
#include "edit/person_edit_manager.h"

#include "gamedata/stand_in_journal.h"

// Records each call with its argument in the journal and answers with the byte count a full
// transfer would give, without moving any data. A caller thus sees 234,000 bytes (1,300 times 180)
// saved or loaded although its buffer was not touched, and 0 for a null or short one.
uint32_t CPersonEditManager::SaveEditPerson(uint8_t* out, uint32_t size)
{
    g_StandInJournal.Record("CPersonEditManager::SaveEditPerson", static_cast<int32_t>(size));
    return out != nullptr && size >= kEditPersonBytes ? kEditPersonBytes : 0;
}

uint32_t CPersonEditManager::LoadEditPerson(const uint8_t* in, uint32_t size)
{
    g_StandInJournal.Record("CPersonEditManager::LoadEditPerson", static_cast<int32_t>(size));
    return in != nullptr && size >= kEditPersonBytes ? kEditPersonBytes : 0;
}

uint32_t CPersonEditManager::LoadOldEditPerson(const uint8_t* in, uint32_t size)
{
    g_StandInJournal.Record("CPersonEditManager::LoadOldEditPerson", static_cast<int32_t>(size));
    // 3,600 bytes are enough here, although the old file holds 5,200.
    return in != nullptr && size >= kOldEditPersonReadBytes ? kOldEditPersonReadBytes : 0;
}

CEditPerson* CPersonEditManager::pcGetEditPerson(EEditPerson n)
{
    g_StandInJournal.Record("CPersonEditManager::pcGetEditPerson", n);
    return nullptr;
}

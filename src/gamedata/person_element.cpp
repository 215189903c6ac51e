// The officer table's binding with the rebuild of every item chain, and its backup comparison.
#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"

void CPersonElement::Initialize() {
    Bind();
    // The items' own links were cleared when the item table was bound; walking them in ascending
    // order lists each officer's items in ascending item number.
    CItemElement* items = cGetItemElement();
    for (uint32_t i = 0; i < CItemElement::kCapacity; ++i) {
        CItem* item = items->pcGetItem(static_cast<EItem>(i));
        if (item == nullptr || item->pGetRecord() == nullptr) {
            continue;
        }
        const EPerson owner = item->eGetOwner();
        if (owner == -1) {
            continue;
        }
        if (CPerson* person = pcGetPerson(owner)) {
            person->AddItemList(item);
        }
    }
}

bool CPersonElement::IsEqualBackupData(const SPersonSaveData* data) const {
    if (data == nullptr) {
        return false;
    }
    const SPersonSaveData* record = pGetRecord(static_cast<uint32_t>(data->nGet<SPersonSaveData::kNumber>()));
    return record != nullptr && std::memcmp(record->aby, data->aby, kRecordBytes) == 0;
}

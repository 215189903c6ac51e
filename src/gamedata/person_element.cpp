// The officer table's binding with the rebuild of every item chain, and its backup comparison.
#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"

void CPersonElement::Initialize() {
    Bind();
    // The items' own links were cleared when the item table was bound; walking them in ascending
    // order lists each officer's items in ascending item number. Binding emptied every chain, so
    // each item joins its officer's chain behind the last one joined (what AddItemList does, without
    // walking the chain for every item).
    CItem* last[kCapacity] = {};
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
        CPerson* person = pcGetPerson(owner);
        if (person == nullptr) {
            continue;
        }
        CItem*& tail = last[static_cast<uint32_t>(owner)];
        if (tail == nullptr) {
            person->AddItemList(item);
        } else {
            item->SetNext(nullptr);
            tail->SetNext(item);
        }
        tail = item;
    }
}

bool CPersonElement::IsEqualBackupData(const SPersonSaveData* data) const {
    if (data == nullptr) {
        return false;
    }
    const SPersonSaveData* record = pGetRecord(static_cast<uint32_t>(data->nGet<SPersonSaveData::kNumber>()));
    return record != nullptr && std::memcmp(record->aby, data->aby, kRecordBytes) == 0;
}

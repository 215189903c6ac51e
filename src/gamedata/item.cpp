// The item handle's operations: texts, owner changes through the officers' item chains, the force
// test and the reset of a registered item.
#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city_kinds.h"

namespace {

// What a registered item holds when its slot is emptied.
constexpr int32_t kEmptyEffectValue = 500;
constexpr int32_t kEmptyRank = 50;

}  // namespace

const char* CItem::strGetName() const {
    return strGetRecordText(m_pRecord->pbyGet<SItemSaveData::kName>(), SItemSaveData::kName.uiLength);
}

const char* CItem::strGetYomi() const {
    return strGetRecordText(m_pRecord->pbyGet<SItemSaveData::kYomi>(), SItemSaveData::kYomi.uiLength);
}

void CItem::SetOwner(EPerson p) {
    CPersonElement* persons = g_GameData.cGetPersonElement();
    const EPerson owner = eGetOwner();
    // Unlinking comes before linking because an item has a single next link and can sit in one
    // chain only. Passing the present owner again therefore moves the item to the end of that
    // officer's chain.
    if (owner != -1) {
        if (CPerson* previous = persons->pcGetPerson(owner)) {
            previous->RemoveItemList(this);
        }
    }
    if (p != -1) {
        if (CPerson* next = persons->pcGetPerson(p)) {
            next->AddItemList(this);
        }
    }
    SetOwnerOnlyStartup(p);
}

bool CItem::IsInForceItem(EForce f) const {
    // With f -1 this matches every item whose force field is none.
    if (eGetForce() == f) {
        return true;
    }
    const EPerson owner = eGetOwner();
    if (owner == -1) {
        return false;
    }
    // The holder's force is looked up at each call, so a held item follows an officer who changes
    // sides without its own force field being updated.
    const CPerson* person = g_GameData.cGetPersonElement()->pcGetPerson(owner);
    return person != nullptr && person->eGetForce() == f;
}

void CItem::InvalidateItem() {
    const int32_t number = eGetNumber();
    if (number < kTourokuFirst || number > kTourokuLast) {
        return;
    }
    // An empty name is what makes IsDataValid report the slot as unused. The number is kept, so
    // the slot can still be recognised and filled again.
    std::memset(m_pRecord->pbyGet<SItemSaveData::kName>(), 0, SItemSaveData::kName.uiLength);
    std::memset(m_pRecord->pbyGet<SItemSaveData::kYomi>(), 0, SItemSaveData::kYomi.uiLength);
    // Once the owner is erased, SetOwner can no longer find the old chain, so a held item has to
    // be unlinked beforehand or the chains rebuilt afterwards.
    SetOwnerOnlyStartup(static_cast<EPerson>(-1));
    SetSkill(static_cast<ESkill>(-1));
    SetKind(static_cast<EItemKind>(0));
    SetEffectTitle(ITEM_EFFECT_SURE_RETREAT);
    SetEffectValue(kEmptyEffectValue);
    SetRank(kEmptyRank);
    SetForce(static_cast<EForce>(-1));
    SetStill(0);
    SetCity(static_cast<ECity>(-1));
    SetStatus(ITEM_STATUS_HIDDEN);
}

// Item relocation: an item's force, owner, city and status written together.
#include "core/lowlib/func_min_max.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_mibun.h"

namespace quorfunc {

void ChangeItemLocation(EItem item, EForce force, EPerson person, int32_t lose) {
    CItem* p = cGetItemElement()->pcGetItem(item);
    if (p == nullptr) {
        return;
    }
    if (lose != 0) {
        p->SetForce(static_cast<EForce>(-1));
        p->SetOwner(static_cast<EPerson>(-1));
        p->SetCity(static_cast<ECity>(-1));
        p->SetStatus(ITEM_STATUS_LOST);
        return;
    }
    if (force != -1) {
        p->SetForce(force);
        p->SetOwner(static_cast<EPerson>(-1));
        p->SetCity(static_cast<ECity>(-1));
        p->SetStatus(ITEM_STATUS_HELD);
        return;
    }
    p->SetForce(static_cast<EForce>(-1));
    if (person != -1) {
        // Clamped before the owner changes, so that the officer whose number is stored is the one
        // whose item chain takes the item.
        const int32_t owner = FuncMinMax<int32_t>(0, person, CItem::kOwnerMax);
        p->SetOwner(static_cast<EPerson>(owner));
        p->SetCity(static_cast<ECity>(-1));
        p->SetStatus(ITEM_STATUS_HELD);
        return;
    }
    p->SetOwner(static_cast<EPerson>(-1));
    p->SetCity(static_cast<ECity>(RandI(CItem::kCityMax, item, 0, 0, 0)));
    p->SetStatus(ITEM_STATUS_HIDDEN);
}

}  // namespace quorfunc

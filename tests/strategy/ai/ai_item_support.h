// Test support for the decisions that hand items around: the realm's items cleared, and named items
// put in a force's store or in an officer's hands.
#pragma once

#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "rules/quorfunc_mibun.h"

namespace ai_item_support {

// Every item numbered, lost and owned by nobody.
inline void ClearItems() {
    for (int32_t n = 0; n < CItem::kItemNum; ++n) {
        g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(n))->Set<SItemSaveData::kNumber>(n);
        quorfunc::ChangeItemLocation(static_cast<EItem>(n), static_cast<EForce>(-1), static_cast<EPerson>(-1), 1);
    }
}

inline const CItem* pcItem(int32_t n) { return g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(n)); }

// Item n named, with its effect (-1 none), the skill it teaches (-1 none) and its rank, kept in the
// store of force (when not -1) or else held by officer.
inline void PlaceItem(int32_t n, int32_t effect, int32_t skill, int32_t rank, int32_t force, int32_t officer) {
    SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(n));
    r->pbyGet<SItemSaveData::kName>()[0] = 'i';
    r->Set<SItemSaveData::kKind>(1);
    r->Set<SItemSaveData::kEffectTitle>(effect);
    r->Set<SItemSaveData::kSkill>(skill);
    r->Set<SItemSaveData::kRank>(rank);
    quorfunc::ChangeItemLocation(static_cast<EItem>(n), static_cast<EForce>(force), static_cast<EPerson>(officer), 0);
}

}  // namespace ai_item_support

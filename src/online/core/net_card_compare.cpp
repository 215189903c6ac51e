// The card lists' comparators over owned-card table indices.
#include "online/core/net_card_compare.h"

#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/net_user_card.h"

namespace net_util {

namespace {

// Sorts card lists by resolving each entry, a pointer to an owned-card index, to its card and
// comparing one key. The numeric comparators differ just in the getter they pass to nLess, which
// takes both entries through pcCardAt, where a null entry and a card without a record both count
// as missing. The name comparator uses pcCardAt too but does its own three-way comparison.
const CNetUserCard* pcCardAt(const void* index)
{
    if (index == nullptr) {
        return nullptr;
    }
    int32_t n = 0;
    std::memcpy(&n, index, sizeof(n));
    const CNetUserCard* card = g_GameData.cGetNetUserCardElement()->pcGetNetUserCard(static_cast<ENetUserCard>(n));
    return card != nullptr && card->pGetRecord() != nullptr ? card : nullptr;
}

// 1 when a's key is less than b's; 0 when either is missing or both are the same slot.
template <class TKey>
int32_t nLess(const void* a, const void* b, TKey key)
{
    const CNetUserCard* ca = pcCardAt(a);
    const CNetUserCard* cb = pcCardAt(b);
    // Missing cards are ruled out here, so the key getters run on cards that have a record.
    if (ca == nullptr || cb == nullptr || ca->nGetSlot() == cb->nGetSlot()) {
        return 0;
    }
    // For levels 3 and 5 this gives 1, for 5 and 3 it gives 0, and for equal levels 0 both ways.
    // The result is never negative, so 0 does not mean that the keys are equal.
    return key(*ca) < key(*cb) ? 1 : 0;
}

}  // namespace

int32_t nNetUserCardCompareTousotsu(void*, const void* a, const void* b)
{
    return nLess(a, b, [](const CNetUserCard& c) { return c.nGetCardTousotsu(); });
}
int32_t nNetUserCardCompareBuryoku(void*, const void* a, const void* b)
{
    return nLess(a, b, [](const CNetUserCard& c) { return c.nGetCardBuryoku(); });
}
int32_t nNetUserCardCompareChiryoku(void*, const void* a, const void* b)
{
    return nLess(a, b, [](const CNetUserCard& c) { return c.nGetCardChiryoku(); });
}
int32_t nNetUserCardCompareCost(void*, const void* a, const void* b)
{
    return nLess(a, b, [](const CNetUserCard& c) { return c.nGetCardCost(); });
}
int32_t nNetUserCardCompareHeiryoku(void*, const void* a, const void* b)
{
    return nLess(a, b, [](const CNetUserCard& c) { return c.nGetCommandSoldier(); });
}
int32_t nNetUserCardCompareExp(void*, const void* a, const void* b)
{
    return nLess(a, b, [](const CNetUserCard& c) { return c.uiGetExperience(); });
}
int32_t nNetUserCardCompareLevel(void*, const void* a, const void* b)
{
    return nLess(a, b, [](const CNetUserCard& c) { return c.nGetCardLevel(); });
}
int32_t nNetUserCardCompareRarity(void*, const void* a, const void* b)
{
    return nLess(a, b, [](const CNetUserCard& c) { return c.eGetCardRarelity(); });
}
int32_t nNetUserCardCompareSpecialCompose(void* context, const void* a, const void* b)
{
    // Orders by rarity alone, so two cards of the same rarity compare as 0.
    return nNetUserCardCompareRarity(context, a, b);
}

int32_t nNetUserCardCompareRubi(void*, const void* a, const void* b)
{
    const CNetUserCard* ca = pcCardAt(a);
    const CNetUserCard* cb = pcCardAt(b);
    if (ca == nullptr) {
        return cb != nullptr ? 1 : 0;
    }
    if (cb == nullptr) {
        return -1;
    }
    // The sign runs opposite to nLess: positive when a's reading is the greater one. A sort that
    // puts high levels first therefore puts low readings first. Only the sign has meaning, not the
    // size.
    return std::strcmp(ca->strGetCardNameRubi(), cb->strGetCardNameRubi());
}

}  // namespace net_util

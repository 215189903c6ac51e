// The card lists' comparators over selection rows of owned cards and card kinds.
#include "params/net_card_sel_compare.h"

#include "gamedata/net_user_card.h"
#include "params/param_net_card.h"
#include "params/param_net_user_card.h"
#include "ui/lists/sel_data.h"

namespace net_util {

namespace {

// A parameter column's comparison of copies of both rows, 1 when negative (or positive).
int32_t nRows(const void* a, const void* b, int32_t (*less)(const CSelData*, const CSelData*), bool positive = false)
{
    // A missing row ranks neither before nor after another, so the pair gives 0 in either argument
    // order and the column comparison never receives a null row.
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    // The column function gets pointers to these two locals, which end with this call, so it must
    // not keep them.
    const CSelData ra = *static_cast<const CSelData*>(a);
    const CSelData rb = *static_cast<const CSelData*>(b);
    const int32_t r = less(&ra, &rb);
    // Only the sign of r survives. With r = -3 the default gives 1 and positive gives 0; with r =
    // 3 it is the other way round; r = 0 gives 0 in both modes, so equal keys never report 1.
    return (positive ? r > 0 : r < 0) ? 1 : 0;
}

}  // namespace

// Passing true makes a positive comparison report 1, so this key runs against the sign that the
// other owned-card columns test.
int32_t nNetUserCardSelDataCompareRubi(void*, const void* a, const void* b)
{
    return nRows(a, b, SParamNetUserCard::less_rubi, true);
}
int32_t nNetUserCardSelDataCompareTousotsu(void*, const void* a, const void* b)
{
    return nRows(a, b, SParamNetUserCard::less_tousotsu);
}
int32_t nNetUserCardSelDataCompareBuryoku(void*, const void* a, const void* b)
{
    return nRows(a, b, SParamNetUserCard::less_buryoku);
}
int32_t nNetUserCardSelDataCompareChiryoku(void*, const void* a, const void* b)
{
    return nRows(a, b, SParamNetUserCard::less_chiryoku);
}
int32_t nNetUserCardSelDataCompareCost(void*, const void* a, const void* b)
{
    return nRows(a, b, SParamNetUserCard::less_cost);
}
int32_t nNetUserCardSelDataCompareHeiryoku(void*, const void* a, const void* b)
{
    return nRows(a, b, SParamNetUserCard::less_heiryoku);
}
int32_t nNetUserCardSelDataCompareExp(void*, const void* a, const void* b)
{
    return nRows(a, b, SParamNetUserCard::less_experience);
}
int32_t nNetUserCardSelDataCompareLevel(void*, const void* a, const void* b)
{
    return nRows(a, b, SParamNetUserCard::less_level);
}
int32_t nNetUserCardSelDataCompareRarity(void*, const void* a, const void* b)
{
    return nRows(a, b, SParamNetUserCard::less_rarity);
}
int32_t nNetUserCardSelDataCompareSpecialCompose(void*, const void* a, const void* b)
{
    return nRows(a, b, SParamNetUserCard::less_special_compose);
}
int32_t nNetUserCardSelDataCompareInDekki(void*, const void* a, const void* b)
{
    return nRows(a, b, SParamNetUserCard::less_in_dekki);
}
// From here the comparisons come from the card-kind columns, so the rows must hold what
// SParamNetCard reads, not owned cards.
int32_t nNetCardSelDataCompareRubi(void*, const void* a, const void* b)
{
    return nRows(a, b, SParamNetCard::less_rubi, true);
}
int32_t nNetCardSelDataCompareTousotsu(void*, const void* a, const void* b)
{
    return nRows(a, b, SParamNetCard::less_tousotsu);
}
int32_t nNetCardSelDataCompareCost(void*, const void* a, const void* b) { return nRows(a, b, SParamNetCard::less_cost); }
int32_t nNetCardSelDataCompareRarity(void*, const void* a, const void* b)
{
    return nRows(a, b, SParamNetCard::less_rarity);
}

// Unlike the comparators above, this one bypasses nRows and can return -1 as well as 0 or 1. It
// depends on the shared pcComposeBaseCard, which has to stay the same during a sort, or the order
// of the rows would change midway.
int32_t nNetUserCardSelDataCompareSameCard(void*, const void* a, const void* b)
{
    const CNetUserCard* base = SParamNetUserCard::pcComposeBaseCard;
    if (base == nullptr || base->pGetRecord() == nullptr || a == nullptr || b == nullptr) {
        return 0;
    }
    // The row data is cast without a type check, so the rows must carry CNetUserCard objects or
    // null.
    const auto* ca = static_cast<const CNetUserCard*>(static_cast<const CSelData*>(a)->pGetData());
    const auto* cb = static_cast<const CNetUserCard*>(static_cast<const CSelData*>(b)->pGetData());
    if (ca == nullptr || ca->pGetRecord() == nullptr) {
        return 1;
    }
    if (cb == nullptr || cb->pGetRecord() == nullptr) {
        return -1;
    }
    // Kinds are compared by card number rather than by object, so another owned card of the base's
    // kind also counts as a match.
    const bool aBase = ca->eGetCard() == base->eGetCard();
    const bool bBase = cb->eGetCard() == base->eGetCard();
    // With a base of kind 12, a = 7 and b = 12 give 1, and a = 12 and b = 7 give -1. Two cards of
    // kind 12, or kinds 7 and 9, give 0, so this key does not order the remaining kinds among
    // themselves.
    return aBase == bBase ? 0 : bBase ? 1 : -1;
}

}  // namespace net_util

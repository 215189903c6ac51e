// The comparators the card lists of the deck, collection and compose screens sort by, over owned-card
// table indices (those over selection rows are the parameter catalogue's, params/net_card_sel_compare.h).
// Each takes (context, entry a, entry b); the context is not read.
#pragma once

#include <cstdint>

namespace net_util {

// Over owned-card table indices (a and b point to ENetUserCard values): 0 when either card is
// missing or both are the same slot; else 1 when a's key is less than b's, 0 otherwise.
int32_t nNetUserCardCompareTousotsu(void* context, const void* a, const void* b);
int32_t nNetUserCardCompareBuryoku(void* context, const void* a, const void* b);
int32_t nNetUserCardCompareChiryoku(void* context, const void* a, const void* b);
int32_t nNetUserCardCompareCost(void* context, const void* a, const void* b);
int32_t nNetUserCardCompareHeiryoku(void* context, const void* a, const void* b);
int32_t nNetUserCardCompareExp(void* context, const void* a, const void* b);
int32_t nNetUserCardCompareLevel(void* context, const void* a, const void* b);
int32_t nNetUserCardCompareRarity(void* context, const void* a, const void* b);
int32_t nNetUserCardCompareSpecialCompose(void* context, const void* a, const void* b);
// Three-way by name reading: a missing gives 1 when b exists (else 0), only b missing -1, else the
// byte-wise comparison of the readings.
int32_t nNetUserCardCompareRubi(void* context, const void* a, const void* b);

}  // namespace net_util

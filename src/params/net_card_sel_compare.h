// The comparators the card lists sort their selection rows by: the owned-card and card-kind
// parameter columns' comparisons turned into 0 or 1, and the compose screen's base-kind-first order.
// Each takes (context, row a, row b); the context is not read.
#pragma once

#include <cstdint>

namespace net_util {

// Over selection rows (a and b point to CSelData): the parameter columns' comparison of the key,
// 1 when it is negative, else 0; for the reading 1 when it is positive.
int32_t nNetUserCardSelDataCompareRubi(void* context, const void* a, const void* b);
int32_t nNetUserCardSelDataCompareTousotsu(void* context, const void* a, const void* b);
int32_t nNetUserCardSelDataCompareBuryoku(void* context, const void* a, const void* b);
int32_t nNetUserCardSelDataCompareChiryoku(void* context, const void* a, const void* b);
int32_t nNetUserCardSelDataCompareCost(void* context, const void* a, const void* b);
int32_t nNetUserCardSelDataCompareHeiryoku(void* context, const void* a, const void* b);
int32_t nNetUserCardSelDataCompareExp(void* context, const void* a, const void* b);
int32_t nNetUserCardSelDataCompareLevel(void* context, const void* a, const void* b);
int32_t nNetUserCardSelDataCompareRarity(void* context, const void* a, const void* b);
int32_t nNetUserCardSelDataCompareSpecialCompose(void* context, const void* a, const void* b);
int32_t nNetUserCardSelDataCompareInDekki(void* context, const void* a, const void* b);
int32_t nNetCardSelDataCompareRubi(void* context, const void* a, const void* b);
int32_t nNetCardSelDataCompareTousotsu(void* context, const void* a, const void* b);
int32_t nNetCardSelDataCompareCost(void* context, const void* a, const void* b);
int32_t nNetCardSelDataCompareRarity(void* context, const void* a, const void* b);
// The compose screen's base card kind first: with no base card 0; a's card missing 1; b's missing
// -1; a not of the base kind and b of it 1; a of it and b not -1; otherwise 0.
int32_t nNetUserCardSelDataCompareSameCard(void* context, const void* a, const void* b);

}  // namespace net_util

// Unsigned 32-bit integer maths (scaled products, saturating sums, means, square root) and the direct
// linear congruential random generator.
#pragma once

#include <cstdint>

// Products are taken modulo 2^32 before any division; divisions truncate.

// a to the power n modulo 2^32; 0 whenever a is 0 (also for n = 0), otherwise 1 for n = 0.
uint32_t uiPow(uint32_t a, uint32_t n);
// (a * b) / c; 0xFFFFFFFF when c is 0.
uint32_t uiMulDiv(uint32_t a, uint32_t b, uint32_t c);
// (a * b) / c; 0 when c is 0.
uint32_t uiMulDiv2(uint32_t a, uint32_t b, uint32_t c);
// a scaled by a percentage: uiMulDiv(a, percent, 100).
uint32_t uiRmul(uint32_t a, uint32_t percent);
// a + b (wrapping) when it does not exceed limit, else limit.
uint32_t uiLimAdd(uint32_t a, uint32_t b, uint32_t limit);
// a - b when a > b + floor (wrapping), else floor.
uint32_t uiLimSub(uint32_t a, uint32_t b, uint32_t floor);
uint32_t uiLimSub(uint32_t a, uint32_t b);
// Weighted mean (a * wa + b * wb) / (wa + wb); 0 when the weights sum to 0.
uint32_t uiKajyuu(uint32_t a, uint32_t wa, uint32_t b, uint32_t wb);
// Linear blend (a * (n - t) + b * t) / n: a at t = 0, b at t = n; b when n is 0.
uint32_t uiKajyuu2(uint32_t a, uint32_t b, uint32_t t, uint32_t n);
// The share of a in a + b in percent; 50 when a + b is 0.
uint32_t uiRateCalc(uint32_t a, uint32_t b);
// Floor of the square root of n.
uint32_t uiSqr(uint32_t n);

// The direct random generator: state = state * 1,812,433,253 + 12,345 modulo 2^32, starting at 1.
// One unsynchronised state, used from the main thread.
void Srand(int32_t seed);
// The random state.
int32_t lGrand();
// One step; the upper 16 bits of the new state.
uint16_t ushRand();
// One step; the new state shifted right by 16 with its sign copied.
uint32_t uiRand();
// 0 without a step when n < 2; otherwise ushRand() modulo n.
uint16_t ushRnd(uint16_t n);
// True with probability percent in 100: ushRnd(100) < percent.
bool isKakuritsu(uint32_t percent);
// True with probability p in n: ushRnd(n) < p.
bool isKakuritsu(uint16_t p, uint16_t n);
// The make-random flag (initially 1).
void SetMakeRnd(int32_t flag);
int32_t isMakeRnd();
// Does nothing.
void GetMACaddress();

// The trust arithmetic of diplomacy that the strategy AI and the goods dialog ask: how much of a
// content moves the other side's trust to a wanted value with a prospect of success.
#pragma once

#include <cstdint>

#include "rules/quorfunc_gaikou_eval.h"  // EGaikouNaiyou

class CForce;
class CPerson;

// The bisection over 0..max (nothing evaluated for max 0 or less, which gives 0): mode non-zero
// finds the smallest amount bGood accepts (max when none does), mode 0 the largest (0 when none
// does, without 0 being tried). The first amount tried is max / 2.
template <class TGood>
int32_t nBisectShinshouAmount(int32_t max, int32_t mode, TGood bGood) {
    int32_t hi = max > 0 ? max : 0;
    int32_t lo = 0;
    int32_t a = hi / 2;
    while (lo < hi) {
        const bool good = bGood(a);
        if (mode != 0) {
            if (good) {
                hi = a;
            } else {
                lo = a + 1;
            }
            a = (lo + hi) / 2;
        } else {
            if (good) {
                lo = a;
            } else {
                hi = a - 1;
            }
            a = (lo + hi + 1) / 2;
        }
    }
    return a;
}

// Bisects the amount of offerKind that force (with envoy, may be null) presents to target beside the
// demand. On entry amount is the largest amount to consider, on return the amount found. An amount
// is good when the trust it leaves (mode non-zero: target's toward force; mode 0: force's toward
// target) reaches wantedTrust and its prospect is above 0. Mode non-zero finds the smallest good
// amount (the starting maximum when none is); mode 0 the largest (0 when none is). An amount of 0 or
// less gives 0 without evaluation. listKinds/listValues/listCount: the acceptable offers the
// prospect weighs (may be null with count 0).
void CalcShinshouHendouReverse(CForce* force, CForce* target, CPerson* envoy, EGaikouNaiyou demandKind,
                               int32_t demandValue, EGaikouNaiyou offerKind, int32_t& amount,
                               EGaikouNaiyou* listKinds, int32_t* listValues, int32_t listCount, int32_t wantedTrust,
                               int32_t mode);

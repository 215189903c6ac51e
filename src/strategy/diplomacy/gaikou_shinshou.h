// The diplomacy subsystem's trust arithmetic that the strategy AI asks: how much of a content moves
// the other side's trust to a wanted value.
#pragma once

#include <cstdint>

enum EGaikouNaiyou : int32_t;

class CForce;
class CPerson;

// Writes to offerAmount the amount of offerKind that a, with envoy (may be null), must present to b
// beside the demand (demandKind 0: none) to move b's trust to trustTarget (towardOther 1: b's trust
// toward a). Least form until the negotiation rules exist: records the call
// ("CalcShinshouHendouReverse": a's and b's numbers, -1 for null, the offer kind, trustTarget) and
// writes 0.
void CalcShinshouHendouReverse(CForce* a, CForce* b, CPerson* envoy, EGaikouNaiyou demandKind, int32_t demandAmount,
                               EGaikouNaiyou offerKind, int32_t& offerAmount, int32_t trustTarget,
                               int32_t towardOther);

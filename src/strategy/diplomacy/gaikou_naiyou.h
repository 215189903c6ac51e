// Negotiation contents: the trust each kind needs, the target ruler's tribute line, and the
// settlement of a concluded negotiation into the realm records.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "rules/quorfunc_gaikou_eval.h"  // EGaikouNaiyou

class CActionUnit;
class CForce;
class CPerson;

namespace ovra {
class IMemoryAllocator;
}

// The number of content kinds (0..14).
constexpr int32_t kGaikouNaiyouNum = 15;

// The friendship a computer force must hold toward the demanding force before it considers a
// demand of this kind: the kind's tuning parameter (0 when absent); -1 for kinds that need none
// (0, 11, 14) and for kinds outside 0..14.
int32_t nGetHitsuyouShinshou(EGaikouNaiyou kind);

// Settles a concluded negotiation of unit's envoy with the target force: the friendship change,
// then the demanded content passes from the target to the envoy's force, then the offered content
// from the envoy's force to the target. alloc is where the player's plan dialog is built. A party
// that is missing skips only the transfers that need it (each logged).
void HaneiKoushouNaiyou(CActionUnit* unit, EForce target, EGaikouNaiyou demandKind, int32_t demandValue,
                        EGaikouNaiyou offerKind, int32_t offerValue, ovra::IMemoryAllocator* alloc);

// Moves secret plan p from giver to receiver. When the receiver's slots are taken, a computer
// receiver gives up one plan chosen by a shuffle keyed on key and the plan order; the player chooses
// through the plan dialog (receiverIsTarget: the receiver is the negotiation's target, which opens
// with line 10312; district: the receiver's district the dialog works for). The giver always loses p.
void DoGaikouHisakuTransfer(CForce* receiver, CForce* giver, EHisaku p, int32_t key, bool receiverIsTarget,
                            EDistrict district, ovra::IMemoryAllocator* alloc);

// The speaker (the target ruler) names the tribute he asks of the envoy: kind and value.
void DoMitsugimonoMsg(CPerson* envoy, CPerson* speaker, EGaikouNaiyou kind, int32_t value);

// Proposals for the active secret plan (cmdctrl_util): who comes forward, the kind, success chance,
// point cost and power of each proposal, and the officers plans 0 and 1 aim at.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CDistrict;
class CForce;
class CPerson;

// The kind of a proposal.
enum EKensakuKind : int32_t {
    KENSAKU_KIND_NONE = -1,
    KENSAKU_KIND_HISAKU = 0,  // the plan's own proposal
    KENSAKU_KIND_NORMAL = 1,  // the ordinary proposal
    KENSAKU_KIND_EXTRA = 2,   // the alternative proposal (plans with proposal flags)
};

namespace cmdctrl_util {

// Proposers per district.
inline constexpr int32_t kKensakuPersonMax = 3;
// Room for the plan-1 recruitment list: every city's recruitment targets.
inline constexpr int32_t kTeigiriTouyouListMax = 52000;

// Chooses up to three proposers of district d for plan (-1: the force's active plan) and fills, by
// index, their officer, kind, probability, cost and power; count receives how many. The caller fills
// officers and kinds with -1 and the values with 0 first. seed picks among equally placed candidates.
void GetAbleToKensaku(EDistrict d, int32_t seed, int32_t& count, EPerson* officers, EKensakuKind* kinds,
                      int32_t* probs, int32_t* costs, int32_t* powers, EHisaku plan);
// Chooses p's proposal kind; the kinds already in kinds[0..2] are not taken again unless allowRepeat.
void SetKensakuKind(CDistrict* d, CForce* f, EPerson p, const EKensakuKind* kinds, EKensakuKind& kind,
                    int32_t allowRepeat, EHisaku plan);
// Fills the power (kind 1 only), probability and cost of p's proposal of the kind.
void SetKensakuPower(CForce* f, EPerson p, EKensakuKind kind, int32_t& power, int32_t& prob, int32_t& cost,
                     EHisaku plan);
// The base success probability of p, 0..100 (0 for null).
int32_t nGetKensakuProb(CPerson* p);
// The point cost of p's proposal of the kind for plan h (0 when p or h is missing).
int32_t nCalcKensakuShouhiPoint(EPerson p, EHisaku h, EKensakuKind kind);
// The proposal value of an officer (a CPerson): intelligence, plus tuning parameter 517 with skill
// 18; 0 for null. Used as the officer sort hook.
int32_t ProtectPersonValue(const void* p);
// The undiscovered officer a remote search by f would find; -1 when none.
EPerson eGetEnakakuTansakuPerson(CForce* f);
// The enemy officer a plan-1 recruitment by f would approach; -1 when none.
EPerson eGetTeigiriTouyouPerson(CForce* f);

}  // namespace cmdctrl_util

// The damage formulas of the battle units, as pure functions of their terms: the affinity of the troop
// categories, the normal and the special hit, the headquarters damage, the fixing by neighbours, the
// charge damage and the endurance blow. Products are taken in 64 bits (held at the 64-bit bounds) and
// the results brought back within 32 bits by the rules' own caps, so that large units do not overflow.
#pragma once

#include <cstdint>

namespace btl_damage {

// Tuning parameters of the damage rules.
enum : int32_t {
    kParamLatentStrong = 157,
    kParamLatent = 158,
    kParamWoundedShare = 160,
    kParamObjInterval = 174,
    kParamHeadQuartersStrength = 175,
    kParamHeadQuartersDefenceWeight = 177,
    kParamNormalDivisor = 179,
    kParamSpecialMax = 181,
    kParamSpecialSpears = 189,
    kParamSpecialBows = 190,
    kParamSpecialCavalry = 191,
    kParamSpecialTerrain = 192,
    kParamSpecialWar = 194,
    kParamPlanDamage = 196,
    kParamEnduranceBase = 205,
    kParamEnduranceDivisor = 206,
    kParamEnduranceRanged = 207,
    kParamFixNumerator = 216,
    kParamFixBase = 217,
    kParamFixPerNeighbour = 218,
    kParamRangedFactor = 219,
    kParamSpecialDivisor = 228,
    kParamStrengthDivisor = 229,
    kParamSpecialMin = 230,
    kParamAffinityBowsCavalry = 250,
    kParamAffinityCavalrySpears = 251,
    kParamAffinitySpearsBows = 252,
    kParamAgitation = 273,
    kParamGateEventCut = 553,
    kParamSpecialFortSpears = 566,
    kParamSpecialFortCavalry = 567,
    kParamSpecialFortBows = 568,
    kParamGateEventInterval = 587,
    kParamFortDamage = 609,
    kParamGateDamage = 626,
    kParamAreaDivisor = 713,
    kParamSpecialType3 = 714,
    kParamChargeHeadQuarters = 715,
    kParamSpecialType7 = 820,
    kParamHeadQuartersDefenceOffline = 1165,
    kParamHeadQuartersDefenceOnline = 1167,
    kParamWoundedShareForeign = 1168,
};

// The troop categories.
enum : int32_t {
    kSpears = 0,
    kCavalry = 1,
    kBows = 2,
    kSiege = 3,
};

// The percentage of an attacker's category against a target's (100 outside the table).
int32_t nAffinity(int32_t attacker, int32_t target);

// The fixing: at range the damage (at least 1); otherwise damage x P216 / (P217 + neighbours x P218),
// the divisor 1 when that is 0, at least 1.
int32_t nFix(int64_t damage, bool ranged, int32_t neighbours);

// The normal hit before affinity: (A + 50) x (B + 1000) / P179 + B / E, at least 1 (A the attack less
// the defence, B both units' troops; P179 of 0 divides by 1).
int32_t nNormalHit(int64_t attack, int64_t troops);

// The terms of a special hit.
struct SSpecialHit {
    int64_t llAttack = 0;       // A (raised to 0)
    int64_t llTroops = 0;       // B
    int64_t llBuryoku = 0;      // W
    int32_t nCategory = 0;      // the attacker's category
    int32_t nTech = 0;          // the technology factor (17 for cavalry arms)
    bool bTerrain = false;      // arms 2 with a commander on a square of path flag 0x2000
    bool bFortBoost = false;    // the fort category boost
    int32_t nSpecialType = -1;  // the arms' special type
    int32_t nTargetTroops = 0;  // the target's troops, the last cap
};
// The special hit after its caps: P181, then at least P230, then at most the target's troops.
int32_t nSpecialHit(const SSpecialHit& terms);
// The latent extra of a hit: hit x P157 (strong latent power) or P158 / 10.
int32_t nLatentExtra(int32_t hit, bool strong);

// The terms of the headquarters damage.
struct SHeadQuartersHit {
    int64_t llPower = 0;
    int64_t llTroops = 0;        // the unit's troops at tick
    int64_t llStrength = 0;      // S: 5 x troops online, the other side's reserve (at most 100,000) offline
    int64_t llDestruction = 0;
    int32_t nTech = 0;           // the other side's factor of technology 19
    bool bOnline = false;
    bool bCharge = false;
    bool bPlan = false;          // the plan condition: P196 instead of 100
};
// The headquarters damage before fixing (at least 0, held within 32 bits).
int32_t nHeadQuartersHit(const SHeadQuartersHit& terms);

// The charge damage: d / 2, at least 50.
int32_t nRush(int32_t damage);

// The endurance blow of a strike at a routed target: W / 10 from a routed attacker, else (P205 - the
// target's W) / P206 / g (g = P207 at range, else 1; divisors at least 1) at least 5; 1,000 under plan
// 34; at least 0.
int32_t nEnduranceBlow(int32_t attackerBuryoku, int32_t targetBuryoku, bool attackerRouted, bool ranged, bool plan34);

}  // namespace btl_damage

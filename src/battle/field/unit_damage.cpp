// The damage formulas of the battle units in 64-bit saturating arithmetic with the rules' caps.
#include "battle/field/unit_damage.h"

#include <algorithm>
#include <climits>

#include "gamedata/adjust_param.h"

namespace btl_damage {

namespace {

// Reads tuning parameter n at each call and widens it to 64 bits, so products built on it are not
// cut to 32 bits first.
int64_t P(int32_t n) { return nAdjustParam(n); }

// Saturating product: when the exact result does not fit, the bound on its side of zero is
// returned, so an oversized term stays large instead of wrapping to the other sign.
int64_t llMul(int64_t a, int64_t b)
{
    int64_t out = 0;
    if (__builtin_mul_overflow(a, b, &out)) {
        // An overflowing product has no zero factor, so it is negative exactly when one factor is
        // negative and the other is not.
        return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
    }
    return out;
}

int64_t llAdd(int64_t a, int64_t b)
{
    int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out)) {
        // A sum can only overflow when both terms have the same sign, so the sign of a alone picks
        // the bound.
        return a < 0 ? INT64_MIN : INT64_MAX;
    }
    return out;
}

// Division truncating toward zero; a divisor of 0 divides by 1.
int64_t llDiv(int64_t a, int64_t b)
{
    if (b == 0) {
        return a;
    }
    if (b == -1) {
        // The negation of INT64_MIN does not fit in 64 bits, so this one quotient is held at
        // INT64_MAX.
        return a == INT64_MIN ? INT64_MAX : -a;
    }
    return a / b;
}

int32_t nClamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

// Only three ordered pairs have a parameter of their own; the reversed pairs, equal categories and
// siege fall through to 100, which changes nothing as a percentage.
int32_t nAffinity(int32_t attacker, int32_t target)
{
    if (attacker == kSpears && target == kBows) {
        return static_cast<int32_t>(P(kParamAffinitySpearsBows));
    }
    if (attacker == kCavalry && target == kSpears) {
        return static_cast<int32_t>(P(kParamAffinityCavalrySpears));
    }
    if (attacker == kBows && target == kCavalry) {
        return static_cast<int32_t>(P(kParamAffinityBowsCavalry));
    }
    return 100;
}

int32_t nFix(int64_t damage, bool ranged, int32_t neighbours)
{
    if (ranged) {
        return nClamp32(std::max<int64_t>(damage, 1));
    }
    // With a numerator and base of 100 and 50 per neighbour, damage 300 beside two neighbours
    // becomes 300 x 100 / (100 + 2 x 50) = 150.
    int64_t divisor = llAdd(P(kParamFixBase), llMul(neighbours, P(kParamFixPerNeighbour)));
    if (divisor == 0) {
        divisor = 1;
    }
    return nClamp32(std::max<int64_t>(llDiv(llMul(damage, P(kParamFixNumerator)), divisor), 1));
}

int32_t nNormalHit(int64_t attack, int64_t troops)
{
    const int64_t E = std::max<int64_t>(P(kParamStrengthDivisor), 1);
    // Attack 150, troops 2,000, a normal divisor of 1,000 and E of 100 give 200 x 3,000 / 1,000 +
    // 20 = 620. An attack below -50 turns the product negative, and a total below 1 is lifted to 1
    // by the next line.
    const int64_t h = llAdd(llDiv(llMul(llAdd(attack, 50), llAdd(troops, 1'000)), P(kParamNormalDivisor)), troops / E);
    return nClamp32(std::max<int64_t>(h, 1));
}

int32_t nSpecialHit(const SSpecialHit& t)
{
    // The attack is squared below, so a negative one has to become 0 here or it would count as
    // strength.
    const int64_t A = std::max<int64_t>(t.llAttack, 0);
    const int64_t W = t.llBuryoku;
    const int64_t B = t.llTroops;
    const int64_t D = std::max<int64_t>(P(kParamSpecialDivisor), 1);
    const int64_t E = std::max<int64_t>(P(kParamStrengthDivisor), 1);
    const int64_t techRate = int64_t{t.nTech} + 100;
    // A category outside the three cases keeps this whole quotient: a factor of 17 gives 117 / 100
    // = 1. The cases multiply by their parameter before dividing, so there a parameter of 12 gives
    // 1,404 / 100 = 14.
    int64_t K = techRate / 100;
    int64_t R = 100;
    switch (t.nCategory) {
        case kSpears:
            K = llMul(P(kParamSpecialSpears), techRate) / 100;
            R = t.bFortBoost ? P(kParamSpecialFortSpears) : 100;
            break;
        case kCavalry:
            K = llMul(P(kParamSpecialCavalry), techRate) / 100;
            R = t.bFortBoost ? P(kParamSpecialFortCavalry) : 100;
            break;
        case kBows:
            K = llMul(P(kParamSpecialBows), techRate) / 100;
            R = t.bFortBoost ? P(kParamSpecialFortBows) : 100;
            break;
        default:
            break;
    }
    const int64_t T = t.bTerrain ? P(kParamSpecialTerrain) : 100;
    const int64_t S = t.nSpecialType == 3 ? P(kParamSpecialType3) : (t.nSpecialType == 7 ? P(kParamSpecialType7) : 100);
    // An attack of 100 and a W of 80 give 1,000 + 1,280 = 2,280.
    const int64_t strength = llAdd(llMul(A, A) / 10, llMul(W, W) / 5);
    int64_t hit = llMul(llAdd(llMul(strength, llAdd(B, 1'000)) / D, B / E), K);
    // The war term joins after the multiplication by K, so technology does not scale it, while the
    // terrain, type and fort percentages do. Each percentage is divided out before the next,
    // dropping its fraction.
    hit = llMul(llAdd(hit, llMul(W, P(kParamSpecialWar))), T) / 100;
    hit = llMul(hit, S) / 100;
    hit = llMul(hit, R) / 100;
    hit = std::min(hit, P(kParamSpecialMax));
    hit = std::max(hit, P(kParamSpecialMin));
    // This cap comes last and so beats the minimum: with a minimum of 100, a target of 30 troops
    // takes 30.
    hit = std::min<int64_t>(hit, t.nTargetTroops);
    return nClamp32(hit);
}

int32_t nLatentExtra(int32_t hit, bool strong)
{
    // The parameter counts in tenths: a hit of 200 with a parameter of 15 gives 300.
    return nClamp32(llMul(hit, P(strong ? kParamLatentStrong : kParamLatent)) / 10);
}

int32_t nHeadQuartersHit(const SHeadQuartersHit& t)
{
    const int64_t base = t.bOnline ? P(kParamHeadQuartersDefenceOnline) : P(kParamHeadQuartersDefenceOffline);
    const int64_t w = P(kParamHeadQuartersDefenceWeight);
    const int64_t p = t.bCharge ? P(kParamChargeHeadQuarters) : 100;
    const int64_t addend = P(kParamHeadQuartersStrength);
    const int64_t defence = llMul(w, llAdd(llAdd(t.nTech, base), 100)) / 100;
    // Defence was divided by 100 above, so it can be negated without overflow. Where it exceeds
    // the power plus 100, this factor is negative, and a total still negative after the
    // destruction factor is raised to 0 below.
    int64_t v = llDiv(llMul(llAdd(llAdd(t.llPower, 100), -defence), llAdd(llAdd(t.llTroops, t.llStrength), addend)),
                      std::max<int64_t>(addend, 1));
    v = llMul(v, t.llDestruction) / 10;
    v = std::max<int64_t>(llMul(v, p) / 100, 0);
    v = llMul(v, t.bPlan ? P(kParamPlanDamage) : 100) / 100;
    return nClamp32(v);
}

// A damage of 120 gives 60, while 90 would give 45 and is raised to 50.
int32_t nRush(int32_t damage) { return std::max(damage / 2, 50); }

int32_t nEnduranceBlow(int32_t attackerBuryoku, int32_t targetBuryoku, bool attackerRouted, bool ranged, bool plan34)
{
    int64_t blow = 0;
    if (attackerRouted) {
        blow = attackerBuryoku / 10;
    } else {
        const int64_t g = ranged ? std::max<int64_t>(P(kParamEnduranceRanged), 1) : 1;
        // With a base of 120, a target W of 60, a divisor of 2 and a g of 2, the blow is 60 / 2 /
        // 2 = 15. A target W above the base gives the minimum of 5.
        blow = std::max<int64_t>((P(kParamEnduranceBase) - targetBuryoku) / std::max<int64_t>(P(kParamEnduranceDivisor), 1) / g, 5);
    }
    if (plan34) {
        // Replaces whatever was worked out above, a routed attacker's blow included.
        blow = 1'000;
    }
    return nClamp32(std::max<int64_t>(blow, 0));
}

}  // namespace btl_damage

// A battle unit's derived status: power, melee and ranged attack, defence, destruction, speed, attack
// range and alert range with their base values, the attack start delay and the attack intervals, from
// the officer, the arms, the terrain under the unit, the secret plans in effect and the effects on it.
// Sums and products are taken in 64 bits and the results held within 32 bits. The forts' and the tactic
// effects merge into it; the sides' technology factors read as none until they exist. Also the
// troops a unit loses (with their wounded share) and wins back, and the slow loss and recovery forts
// cause.
#include <algorithm>
#include <climits>

#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/scene/btl_event.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_src.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"

namespace {

using H = SHeikaSaveData;

// The merged tactic effect: the bonuses and the three rates in tenths.
struct SEffect {
    int64_t llPower = 0;
    int64_t llAttack = 0;
    int64_t llDefence = 0;
    int64_t llDestruction = 0;
    int64_t llAttackInterval = 0;
    // Ten tenths are a factor of 1. With the additive terms at 0, a default SEffect leaves each
    // value it enters unchanged.
    int64_t llSpeedRate = 10;
    int64_t llRangeRate = 10;
    int64_t llAlertRate = 10;
    int64_t llTousotsu = 0;
    int64_t llChiryoku = 0;
};

// The skills the status reads.
enum : int32_t {
    kSkillSpeed = 12,
    kSkillRange = 14,
    kSkillDestruction = 15,
    kSkillSiege = 16,
    kSkillAgitated = 17,
};
// Terrain bits of a square: leadership, and the two that change ranged attack.
constexpr uint32_t kTerrainLeadership = SBtlPathNode::kFlagTag80000;
constexpr uint32_t kTerrainRangedUp = SBtlPathNode::kFlagTag2000;
constexpr uint32_t kTerrainRangedDown = SBtlPathNode::kFlagRestricted;
// The secret plans the status reads.
constexpr int32_t kPlanPower = 17;
constexpr int32_t kPlanSlow = 18;
constexpr int32_t kPlanDestruction = 31;
constexpr int32_t kPlanSpeed = 34;
constexpr int32_t kSpecialIntervalMin = 5'000;
constexpr int64_t kSpeedScale = 1'024;
// The technologies the status reads (their battle factors, by number).
constexpr int32_t kTechSpearAttack = 0;
constexpr int32_t kTechSpearDefence = 1;
constexpr int32_t kTechSpearDestruction = 2;
constexpr int32_t kTechCavalryAttack = 3;
constexpr int32_t kTechCavalryDefence = 4;
constexpr int32_t kTechCavalrySpeed = 5;
constexpr int32_t kTechBowAttack = 6;
constexpr int32_t kTechBowDefence = 7;
constexpr int32_t kTechRange = 8;
constexpr int32_t kTechSiegeDestruction = 9;

// Widened to 64 bits, so that a product with a tuning value is taken in 64 bits before it is
// divided or held within 32.
int64_t P(int32_t n) { return nAdjustParam(n); }

// The fort effect words the status reads.
enum : int32_t {
    kFortAttack = 0,
    kFortSpeed = 2,
    kFortRetreat = 3,
    kFortRecovery = 5,
    // This word is left out of kOwnWords, because attrition is taken from forts of the other side.
    kFortAttrition = 6,
    kFortAlert = 7,
    kFortSpears = 8,
    kFortBows = 9,
    kFortCavalry = 10,
    kFortAttack2 = 11,
};
// The words a fort gives units of its own side.
constexpr int32_t kOwnWords[] = {0, 1, 2, 3, 5, 7, 8, 9, 10, 11};
// Forts of a kind from this on reach only the units near them.
constexpr int32_t kNearFortKind = 6;
constexpr int64_t kFortReachScale = 1'000;

// Saturates instead of wrapping: a value past either end of the 32-bit range is stored as that
// end.
int32_t nClamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

int64_t llAtLeast1(int64_t v) { return std::max<int64_t>(1, v); }

// Rounded down to a multiple of 100.
int64_t llHundreds(int64_t v) { return v / 100 * 100; }

// A unit without a source, or a skill number outside the table, counts as not having the skill.
bool bSkill(const CUnitSrc* source, int32_t skill)
{
    return source != nullptr && skill >= 0 && skill < CUnitSrc::kSkillNum && source->auiSkill[skill] != 0;
}

}  // namespace

// Rebuilds the merged words from nothing on each call and also sets m_bInSmallFort,
// m_bFortCategoryBoost and m_bFortBoostStarted. The last one compares with the previous call, so a
// second call in the same update would clear it again.
void CUnitFormation::GetFortEffectMerged(SFortEffect& out)
{
    out = SFortEffect{};
    // The old value must be read before the reset below; it is what tells a new boost from one
    // that goes on.
    const bool boosted = m_bFortCategoryBoost;
    m_bFortCategoryBoost = false;
    m_bInSmallFort = false;
    const CBtlObjManager* objects = g_pBtlObjManager;
    const CHeika* heika = pcBound(cGetHeikaElement()->pcGetHeika(m_eHeika));
    // Arms 3 and 4, and arms with a non-zero kFortEffect in their record, ignore the attrition of
    // the other side's forts. Their own side's words still reach them.
    const bool immune = m_eHeika == 3 || m_eHeika == 4 ||
                        (heika != nullptr && heika->pGetRecord()->uiGet<H::kFortEffect>() != 0);
    for (int32_t slot = 0; objects != nullptr && slot < CBtlObjManager::kFortNum; ++slot) {
        const CBtlObjFort* fort = objects->pcGetFort(slot);
        if (fort == nullptr || fort->nGetEndurance() <= 0) {
            continue;
        }
        const SFortEffect& effect = fort->rGetFortEffect();
        // A fort of another side contributes its attrition word alone, and no distance is tested
        // for it here.
        if (fort->eGetBattleSide() != eGetBattleSide()) {
            if (!immune) {
                out.anFlag[kFortAttrition] |= effect.anFlag[kFortAttrition];
            }
            continue;
        }
        if (fort->nGetEffectKind() >= kNearFortKind) {
            CNPOINT at;
            fort->ptGetTargetMilliMeterPos(at);
            // A fort of these kinds skips routed units, and its edge lies outside: a range of 30
            // reaches a distance of 29,999 but not 30,000. The kinds below 6 have no such test, so
            // they reach a routed unit too and set m_bInSmallFort at any distance.
            if ((m_dwState & kUnitRouted) != 0 ||
                CUnitManager::nPointNorm(at - ptGetCommanderPos()) >= int64_t{fort->nGetEffectRange()} * kFortReachScale) {
                continue;
            }
        } else {
            m_bInSmallFort = true;
        }
        for (int32_t word : kOwnWords) {
            // The words are joined as bits, so two forts with the same effect give no more than
            // one.
            out.anFlag[word] |= effect.anFlag[word];
        }
    }
    const int32_t category = m_nHeikaCategory;
    m_bFortCategoryBoost = (out.anFlag[kFortSpears] != 0 && category == 0) ||
                           (out.anFlag[kFortBows] != 0 && category == 2) ||
                           (out.anFlag[kFortCavalry] != 0 && category == 1);
    // True just for the call in which the boost begins; the next call finds the boost already set
    // and clears it.
    m_bFortBoostStarted = m_bFortCategoryBoost && !boosted;
}

// Takes at most the troops left and returns the number really taken: a request for 500 from a unit
// of 300 takes 300, and a negative one takes 0.
int32_t CUnitFormation::nReduceHeiryoku(int32_t n)
{
    const int32_t taken = std::clamp(n, 0, std::max(0, m_nHeiryoku));
    m_nHeiryoku = std::max(m_nHeiryoku - taken, 0);
    // P(160) is the wounded share in percent, rounded down. At 40, a loss of 250 adds 100 wounded,
    // and a loss of 2 adds none.
    m_nShouhei = nClamp32(int64_t{m_nShouhei} + int64_t{taken} * P(160) / 100);
    if (SBtlRecord* row = CBtlRecord::psGetUnitRecord(m_nUnitID)) {
        row->nDamageCount += taken;
    }
    return taken;
}

// Moves troops from the wounded back to the ranks, limited by the free places, the wounded and n.
// With 4,700 of 5,000 troops, 200 wounded and n = 500, the limits are 300, 200 and 500, so 200
// return.
void CUnitFormation::RecoveryHeiryokuFromDamaged(int32_t n)
{
    const int64_t amount = std::min<int64_t>(int64_t{m_nHeiryokuMax} - m_nHeiryoku, std::min(m_nShouhei, n));
    if (amount <= 0) {
        return;
    }
    m_nHeiryoku = nClamp32(std::min<int64_t>(m_nHeiryoku + amount, m_nHeiryokuMax));
    m_nShouhei = nClamp32(std::max<int64_t>(m_nShouhei - amount, 0));
}

// Power comes first, because both attacks, defence and destruction are built on it. Each of these
// has a base twin without the tactic, fort and plan bonuses. The steps that change the troops run
// after destruction is computed, so a loss or recovery here shows in destruction at the next call.
void CUnitFormation::UpdateStatus()
{
    const CHeika* heika = pcBound(cGetHeikaElement()->pcGetHeika(m_eHeika));
    const H* arms = heika != nullptr ? heika->pGetRecord() : nullptr;
    // Without a record for the arms each base value reads 0; the lower bounds further down still
    // keep attack, defence and destruction at 1 or more.
    const auto field = [arms](auto getter) -> int64_t { return arms != nullptr ? getter(*arms) : 0; };
    const int64_t a = field([](const H& r) { return r.nGet<H::kDirectAttack>(); });
    const int64_t r = field([](const H& r) { return r.nGet<H::kIndirectAttack>(); });
    const int64_t D = field([](const H& r) { return r.nGet<H::kHakai>(); });
    const int64_t d = field([](const H& r) { return r.nGet<H::kProtection>(); });
    const int64_t s = field([](const H& r) { return r.nGet<H::kMobile>(); });
    const int64_t R = field([](const H& r) { return r.nGet<H::kRange>(); });
    const int64_t delayBase = field([](const H& r) { return r.nGet<H::kPreAttackTime>(); });
    const int64_t intervalBase = field([](const H& r) { return r.nGet<H::kPostAttackTime>(); });
    const int64_t specialBase = field([](const H& r) { return r.nGet<H::kSpecialAttackTime>(); });
    const int32_t category = m_nHeikaCategory;
    // Index of the unit's side for plans, technologies and side totals; 1 - side is then the
    // opponent.
    const int32_t side = eGetBattleSide() == BTL_SIDE_DEFENCE ? 1 : 0;
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    // A plan in force for a side: its own, or one a campaign's event put into force.
    const auto inForce = [scene](int32_t s, int32_t plan) { return scene != nullptr && scene->isPlanInForce(s, plan); };
    // The side's factor of a technology; none (-1) gives 0.
    const auto tech = [scene, side](int32_t technology) -> int64_t {
        return scene != nullptr && technology >= 0 ? scene->nGetTechnoFuctor(side, technology) : 0;
    };
    // The technologies of attack and of defence by arms category: spears, cavalry, bows; siege none.
    const auto byCategory = [category](int32_t spears, int32_t cavalry, int32_t bows) {
        return category == 0 ? spears : category == 1 ? cavalry : category == 2 ? bows : -1;
    };
    // A campaign's events strengthen the special forts: their speed by 1.3, their poison and recovery twice.
    const CBtlEvent* events = scene != nullptr && scene->isCampaign() != 0 ? scene->pcGetBtlEvent() : nullptr;
    const int64_t poison = events != nullptr && events->isFortPoisonUp() ? 2 : 1;
    const int64_t recovery = events != nullptr && events->isFortRecoveryUp() ? 2 : 1;
    STacticsEffect merged;
    GetTacticsEffectMerged(merged);
    SEffect e;
    e.llPower = merged.anTerm[STacticsEffect::TERM_POWER];
    e.llAttack = merged.anTerm[STacticsEffect::TERM_OFFENCE];
    e.llDefence = merged.anTerm[STacticsEffect::TERM_PROTECTION];
    e.llDestruction = merged.anTerm[STacticsEffect::TERM_DESTRUCTION];
    e.llAttackInterval = merged.anTerm[STacticsEffect::TERM_ATTACK_SPEED];
    // The three merged rates replace the defaults of 10, so GetTacticsEffectMerged has to deliver
    // 10 where nothing applies. A rate of 0 would bring the range to 0.
    e.llSpeedRate = merged.anTerm[STacticsEffect::TERM_MOBILITY];
    e.llRangeRate = merged.anTerm[STacticsEffect::TERM_RANGE];
    e.llAlertRate = merged.anTerm[STacticsEffect::TERM_VIEW];
    e.llTousotsu = merged.anTerm[STacticsEffect::TERM_TOUSOTSU];
    e.llChiryoku = merged.anTerm[STacticsEffect::TERM_CHIRYOKU];
    SFortEffect fort;
    // Has to run before the first use of word(), which reads this struct by reference.
    GetFortEffectMerged(fort);
    const auto word = [&fort](int32_t w) { return fort.anFlag[w] != 0; };

    // 1. The squares: the own one and the target's.
    const SBtlPathNode* own = m_psCommanderNode;
    // Starts as the own square, so without a target unit the two are equal and the P(186) case of
    // ranged attack, which needs them to differ, cannot arise.
    const SBtlPathNode* targetSquare = own;
    const IBtlFocusableObj* target = m_StateStack.pcGetAttackTarget();
    const CUnitFormation* targetUnit =
        target != nullptr && target->eGetObjType() == BTL_OBJ_UNIT ? static_cast<const CUnitFormation*>(target) : nullptr;
    if (targetUnit != nullptr) {
        targetSquare = targetUnit->m_psCommanderNode;
    }
    const auto terrain = [](const SBtlPathNode* n, uint32_t bit) { return n != nullptr && n->isFlag(bit); };

    // 2. The attack start delay of the ranged mode.
    int64_t delay = 0;
    if ((m_dwState & kUnitRangedMode) != 0) {
        if (target == nullptr) {
            delay = delayBase;
        } else {
            CNPOINT at;
            target->ptGetTargetMilliMeterPos(at);
            const CNPOINT from = m_eHeika == 4 && category == 3 && m_pSiege != nullptr ? m_pSiege->ptGetTargetMilliMeterPos()
                                                                                        : ptGetCommanderPos();
            // The delay grows with distance in steps of 100. At a distance of 100,000, arms of
            // category 0 other than 12 get 781 cut to 700, plus 1,200 = 1,900; category 2 and arms
            // 12 get 100 + 800 = 900; arms 4 of category 3 get 200 + 800 = 1,000.
            const int64_t dist = CUnitManager::nPointNorm(at - from);
            if ((category == 0 && m_eHeika != 12)) {
                delay = llHundreds(dist / 128) + 1'200;
            } else if (category == 2 || (category == 0 && m_eHeika == 12)) {
                delay = llHundreds(dist / 512) + 800;
            } else if (category == 3 && m_eHeika == 4) {
                delay = llHundreds(dist / 384) + 800;
            } else {
                delay = llHundreds(dist);
            }
        }
    }
    m_nAttackStartDelay = nClamp32(delay);

    // 3. The intervals.
    m_nAttackInterval = nClamp32(llAtLeast1(intervalBase + e.llAttackInterval));
    m_nSpecialInterval = nClamp32(std::max<int64_t>(kSpecialIntervalMin, specialBase));
    // Bit 0x8 is tested first, so a unit with both bits gets the single interval and not the
    // doubled one. With neither bit the field holds the largest 32-bit value.
    m_nLatentInterval = (m_dwLatent & 0x8) != 0   ? m_nSpecialInterval
                        : (m_dwLatent & 0x4) != 0 ? nClamp32(int64_t{m_nSpecialInterval} * 2)
                                                  : INT32_MAX;

    // 4. The bonuses.
    const int64_t b202 = (m_eHeika == 3 || m_eHeika == 4) && bSkill(m_pSource, kSkillSiege) ? P(202) : 0;
    // These two fort bonuses enter the current values and not the base ones, while b202 enters
    // both.
    const int64_t b551 = word(kFortAttack) ? P(551) : 0;
    const int64_t b869 = word(kFortAttack2) ? P(869) : 0;

    // 5. Power.
    const bool agitated = (m_dwState & kUnitAgitated) != 0;
    // A factor in tenths. The skill counts just for an agitated unit: with P(183) = 7 and P(204) =
    // 2 it raises the factor from 7 to 9.
    const int64_t m = (agitated ? P(183) : 10) + (agitated && bSkill(m_pSource, kSkillAgitated) ? P(204) : 0);
    const int64_t c = terrain(own, kTerrainLeadership) ? P(188) : 10;
    const int64_t leadership = m_pSource != nullptr ? m_pSource->nTousotsu : m_nTousotsu;
    // Each division rounds down by itself, so merging them changes results: leadership 85 with m =
    // 7 and c = 12 gives 59 and then 70, where a single division by 100 would give 71.
    const int64_t basePower = (std::max<int64_t>(1, leadership) * m / 10) * c / 10;
    int64_t power = (llAtLeast1(leadership + e.llTousotsu + e.llPower) * m / 10) * c / 10;
    if (inForce(side, kPlanPower)) {
        // Added after the factors, so neither agitation nor terrain scales it.
        power += P(197);
    }

    // 6. Melee attack; 7. ranged attack, each with the side's technology of attack for the category.
    const int64_t t = tech(byCategory(kTechSpearAttack, kTechCavalryAttack, kTechBowAttack));
    const int64_t baseMelee = llAtLeast1(basePower * a / 10 + t + b202);
    const int64_t melee = llAtLeast1(power * a / 10 + t + b551 + e.llAttack + b202 + b869);
    // The raising terrain wins and may lie under either square. The lowering factor needs its bit
    // under the target's square and not under the own one.
    const int64_t f = terrain(own, kTerrainRangedUp) || terrain(targetSquare, kTerrainRangedUp) ? P(185)
                      : !terrain(own, kTerrainRangedDown) && terrain(targetSquare, kTerrainRangedDown) ? P(186)
                                                                                                        : 10;
    const int64_t baseRanged = llAtLeast1((basePower * r / 10 + t) * f / 10 + b202);
    // Technology and the tactic bonus are scaled by the terrain factor; the skill and fort bonuses
    // are added after it, at full value.
    const int64_t ranged = llAtLeast1((power * r / 10 + t + e.llAttack) * f / 10 + b202 + b551 + b869);

    // 8. Defence, with the side's technology of defence for the category.
    const int64_t tDefence = tech(byCategory(kTechSpearDefence, kTechCavalryDefence, kTechBowDefence));
    const int64_t baseDefence = llAtLeast1(basePower * d / 10 + tDefence + b202);
    int64_t defence = llAtLeast1(power * d / 10 + tDefence + e.llDefence + b202 + b551 + b869);
    if ((m_dwLatent & 0x2) != 0) {
        defence += P(156);
    }

    // 9. Speed.
    int64_t speed = 0;
    if ((m_dwState & kUnitRouted) != 0) {
        // A routed unit has a fixed speed, without regard to arms, skills, threats or fort and
        // tactic rates. The plans and the cap below still apply to it.
        speed = P(195);
    } else {
        const int64_t k1 = agitated ? 2 : 1;
        int64_t k2 = 1;
        const CFocusableObjList* threat = pcGetUnitList(UNIT_LIST_THREAT);
        for (const SFocusableObjNode* n = threat != nullptr ? threat->psGetNodeAt(0) : nullptr; n != nullptr && n->pObj != nullptr;
             n = n->pNext) {
            if (n->pObj->eGetObjType() == BTL_OBJ_UNIT &&
                (static_cast<const CUnitFormation*>(n->pObj)->m_dwState & kUnitRangedMode) == 0) {
                // One threatening unit outside the ranged mode is enough; more of them do not slow
                // the unit further.
                k2 = 2;
            }
        }
        const int64_t g1 = bSkill(m_pSource, kSkillSpeed) ? P(199) : 10;
        const int64_t g2 = (m_dwState & kUnitNearEnemyHeadQuarters) != 0 ? P(246) : 10;
        const int64_t tSpeed = category == 1 ? tech(kTechCavalrySpeed) : 0;
        // The divisor takes out the percent and the two tenths. With s = 40, no technology and
        // both factors at 10 the speed is 40; agitation and a threat each halve it, together
        // giving 10, unless P(249) is higher.
        speed = std::max<int64_t>(P(249), s * (tSpeed + 100) * g1 * g2 / (k1 * k2 * 10'000));
        const int64_t q = word(kFortSpeed) ? (events != nullptr && events->isFortSpeedUp() ? P(625) * 13 / 10 : P(625)) : 100;
        // Tactic and fort rates are multiplied first and capped together at 1.5: a rate of 12 with
        // q = 150 makes 18, held to 15.
        speed = speed * std::min<int64_t>(15, e.llSpeedRate * q / 100) / 10;
    }
    // Cleared on each call and set again while the opponent's plan is in force, so the flag ends
    // with the plan.
    m_dwState &= ~kUnitWeakened;
    if (inForce(1 - side, kPlanSlow)) {
        speed = speed * P(198) / 100;
        m_dwState |= kUnitWeakened;
    }
    // The cap applies to the unscaled speed. The speed plan's bonus comes after it and can lift
    // the unit above the cap.
    speed = std::min<int64_t>(speed, P(214)) * kSpeedScale;
    if (inForce(side, kPlanSpeed)) {
        speed += P(733) * kSpeedScale;
    }

    // 10. Destruction.
    const int64_t troops = eGetState() == UNIT_STATE_AT_HEADQUARTERS ? m_nSortieHeiryoku : m_nHeiryoku;
    const int64_t g = bSkill(m_pSource, kSkillDestruction) ? P(201) : 10;
    const int64_t tDestruction = category == 0 ? tech(kTechSpearDestruction) : category == 3 ? tech(kTechSiegeDestruction) : 0;
    // The troops count one point for each full 5,000, so 12,000 give 2. The skill scales them
    // along with power, but not the technology or b202.
    const int64_t baseDestruction = llAtLeast1((basePower * D / 100 + troops / 5'000) * g / 10 + tDestruction + b202);
    int64_t destruction =
        llAtLeast1((power * D / 100 + troops / 5'000 + e.llDestruction) * g / 10 + tDestruction + b202);
    if (inForce(side, kPlanDestruction)) {
        destruction += P(729);
    }

    // 11. Attack range; 12. alert range.
    const int64_t h = bSkill(m_pSource, kSkillRange) ? P(200) : 10;
    const int64_t tRange = m_eHeika == 2 ? tech(kTechRange) : 0;
    // With R = 6, no technology and both rates at 10, this is 30 * 10 * 10 * 1,024 / 10 = 307,200.
    const int64_t range = ((R + tRange) * 50 / 10) * e.llRangeRate * h * 1'024 / 10;
    // Held to 1 or more before it is squared below; otherwise a strongly negative sum would widen
    // the alert range.
    const int64_t i = llAtLeast1(m_nChiryoku + e.llChiryoku);
    const int64_t w = word(kFortAlert) ? P(552) : 100;
    // An i of 80 gives 320 + 400 = 720 at plain rates, and 1,080 with w = 150. The 400 keeps a
    // base range for the lowest values.
    const int64_t alert = ((i * i / 20 + 400) * e.llAlertRate) * w / 100 / 10;

    m_anBattleValue[BATTLE_VALUE_POWER] = nClamp32(power);
    m_anBattleValue[BATTLE_VALUE_OFFENCE] = nClamp32(melee);
    m_anBattleValue[BATTLE_VALUE_DEFENCE] = nClamp32(defence);
    m_anBattleValue[BATTLE_VALUE_LR_OFFENCE] = nClamp32(ranged);
    m_anBattleValue[BATTLE_VALUE_RANGE] = nClamp32(range);
    m_anBattleValue[BATTLE_VALUE_DESTRUCTION] = nClamp32(destruction);
    m_anBattleValue[BATTLE_VALUE_MOBILITY] = nClamp32(speed);
    m_anBattleValue[BATTLE_VALUE_BASE_POWER] = nClamp32(basePower);
    m_anBattleValue[BATTLE_VALUE_BASE_OFFENCE] = nClamp32(baseMelee);
    m_anBattleValue[BATTLE_VALUE_BASE_DEFENCE] = nClamp32(baseDefence);
    m_anBattleValue[BATTLE_VALUE_BASE_LR_OFFENCE] = nClamp32(baseRanged);
    m_anBattleValue[BATTLE_VALUE_BASE_DESTRUCTION] = nClamp32(baseDestruction);
    m_nAlertRange = nClamp32(alert);

    // 13. Attrition from poison or enemy forts; 14. recovery in an own fort (the tuning divisors of 0
    // stop them).
    const bool routed = (m_dwState & kUnitRouted) != 0;
    const int32_t state = eGetState();
    // Resting units suffer no attrition. Recovery needs the at-fort state, which is one of these,
    // so a unit cannot lose and regain troops in the same call.
    const bool resting = state == UNIT_STATE_AT_HEADQUARTERS || state == UNIT_STATE_REAWAKE || state == UNIT_STATE_AT_FORT;
    const int32_t tick = scene != nullptr ? scene->nGetTick() : 0;
    const int64_t sideTotal = scene != nullptr ? scene->nGetSideTotal(side) : 0;
    m_bAttritionActive = (m_nPoisonTimer > 0 || word(kFortAttrition)) && !routed && !resting;
    // The flag holds between pulses, while the loss falls on ticks that are multiples of P(554).
    // The tests for 0 must stand before the remainder and the divisions they guard.
    if (m_bAttritionActive && tick > 0 && P(554) > 0 && tick % P(554) == 0 && P(561) != 0 && P(179) != 0) {
        // With P(562) = 1, P(561) = 100, P(179) = 10,000, a side total of 20,000 and 3,000 troops:
        // 200, halved to 100, times 3,000 / 10,000 = 30. The factor for poison applies after the
        // minimum of 1, so doubled poison asks for at least 2.
        nReduceHeiryoku(nClamp32(poison * std::max<int64_t>(1, ((P(562) * sideTotal / P(561)) / 2) * m_nHeiryoku / P(179))));
    }
    m_bRecoveryActive = word(kFortRecovery) && state == UNIT_STATE_AT_FORT && m_nShouhei > 0;
    if (m_bRecoveryActive && tick > 0 && P(555) > 0 && tick % P(555) == 0 && P(561) != 0) {
        int64_t sideMax = 0;
        // Unit numbers run in blocks of 16 for each side: 0 to 15 for side 0 and 16 to 31 for side
        // 1. An empty slot adds nothing.
        for (int32_t id = side * 16; g_pUnitManager != nullptr && id < side * 16 + 16; ++id) {
            const CUnitFormation* other = g_pUnitManager->pcGetUnit(id);
            sideMax += other != nullptr ? other->m_nHeiryokuMax : 0;
        }
        if (sideMax > 0) {
            // The unit's share follows its wounded and its part of the side's full strength. With
            // 600 wounded, a side total of 20,000, P(561) = 10,000 and a maximum of 5,000 out of
            // 50,000: 1,200, halved to 600, then 60. The callee limits it to the wounded and the
            // free places.
            RecoveryHeiryokuFromDamaged(nClamp32(
                recovery * std::max<int64_t>(1, ((int64_t{m_nShouhei} * sideTotal / P(561)) / 2) * m_nHeiryokuMax / sideMax)));
        }
    }

    // 15. The unhindered retreat lasts while the rout does; a fort's effect grants it to a routed unit.
    if (!routed) {
        m_bUnhinderedRetreat = false;
    } else if (word(kFortRetreat)) {
        // Once granted, it stays after the fort's effect is gone, until a call finds the unit no
        // longer routed.
        m_bUnhinderedRetreat = true;
    }
}

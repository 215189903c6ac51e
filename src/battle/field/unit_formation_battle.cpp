// A battle unit's fighting: the engagement clock and its beats, the strikes at units, headquarters,
// forts and gates with their damage rules, the endurance blow at routed units, the volley's area blow,
// the ambush's burst, a duel's result, the effects and floating numbers a shown battle makes of them,
// and the counting into the battle record.
#include <algorithm>
#include <climits>
#include <iterator>

#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fire.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_path_node.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/focusable_obj_node_pool.h"
#include "battle/field/unit_damage.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"

namespace {

constexpr int32_t kTickMs = 100;
constexpr int32_t kSiegeArms = 4;
constexpr int32_t kRamArms = 3;
constexpr int32_t kTerrainArms = 2;
constexpr int32_t kChargeType = 6;
constexpr int32_t kTechCavalry = 17;
constexpr int32_t kTechHeadQuarters = 19;
constexpr int32_t kCavalryArms = 1;
// The siege arms, number 4, strike objects sooner by cutting the shared interval, by 400 ms at a
// headquarters and by 500 ms at a fort or gate. With an interval parameter of 2000 that gives 1600
// and 1500.
constexpr int32_t kSiegeIntervalCut = 400;
constexpr int32_t kSiegeObjIntervalCut = 500;
constexpr int32_t kPlanHeadQuarters = 13;
constexpr int32_t kPlanEndurance = 34;
// Caps on the strength term of the headquarters formula. Offline it is the defender's reserve up
// to this maximum; online it is built from the striker's own troops instead.
constexpr int32_t kStrengthOfflineMax = 100'000;
constexpr int32_t kStrengthOnlinePerTroop = 5;
constexpr int32_t kSpecialLockoutMs = 10'000;
constexpr int32_t kFortFallSound = 193;
constexpr int32_t kDecisiveDuel = 200;
constexpr uint32_t kStage39 = 39;
// The shown side of the fight: the volley's effect at the striker (2 over its commander) and the shot
// of arms 10 and 14; the fallen fort's effect 30 pixels over it.
constexpr int32_t kVolleyEffect = 60;
constexpr int32_t kVolleyDepthAbove = 2;
constexpr int32_t kVolleySound = 206;
constexpr int32_t kVolleySoundArms[] = {10, 14};
constexpr int32_t kFortFallEffect = 56;
constexpr int32_t kFortFallEffectRise = 30;
// The tutorial of a volley (type 2, step 76 then 77 with still 56) and of a decisive duel loss (type 0,
// step 34 with still 47).
constexpr int32_t kVolleyTutorialType = 2;
constexpr int32_t kVolleyTutorialStep = 76;
constexpr int32_t kVolleyTutorialNext = 77;
constexpr int32_t kVolleyTutorialStill = 56;
constexpr int32_t kVolleyTutorialSound = 30;
constexpr int32_t kDuelTutorialType = 0;
constexpr int32_t kDuelTutorialStep = 34;
constexpr int32_t kDuelTutorialStill = 47;
constexpr int32_t kDuelTutorialSound = 21;
constexpr int32_t kTutorialWaitMs = 200;

int32_t nParam(int32_t n) { return nAdjustParam(n); }

CBtlSceneManager* pScene() { return g_pBtlSceneManager; }

// A beat of e for an interval: an interval of 0 beats on every call.
bool bBeat(int32_t e, int32_t interval) { return interval == 0 || e % interval == 0; }

// Gives null both when the arms number has no entry and when the entry has no record, so callers
// test one pointer before reading a field.
const SHeikaSaveData* psArms(EHeika arms)
{
    const CHeika* heika = pcBound(cGetHeikaElement()->pcGetHeika(arms));
    return heika != nullptr ? heika->pGetRecord() : nullptr;
}

int32_t nSpecialType(EHeika arms)
{
    const SHeikaSaveData* record = psArms(arms);
    // The -1 for missing arms matches no charge type, so a unit without a record never gets a
    // charge beat.
    return record != nullptr ? record->nGet<SHeikaSaveData::kSpecialAttack>() : -1;
}

bool bVolley(EHeika arms)
{
    const SHeikaSaveData* record = psArms(arms);
    return record != nullptr && record->uiGet<SHeikaSaveData::kAttackFlags>() != 0;
}

// Can be null for a unit without a row; callers test the result each time and simply skip the
// counting.
SBtlRecord* psRow(const CUnitFormation& unit) { return CBtlRecord::psGetUnitRecord(unit.nGetUnitID()); }

// Whether the battle is shown (a map war shows no effects, numbers or cut-ins).
bool bShown()
{
    const CBtlSceneManager* scene = pScene();
    return scene != nullptr && scene->isMapWar() == 0;
}

// A tutorial step of the given tutorial type that has not run, in a tutorial battle.
bool bTutorialDue(int32_t type, int32_t step)
{
    const CBtlSceneManager* scene = pScene();
    return scene != nullptr && g_pBtlDirectionManager != nullptr && scene->nGetTutorialType() == type &&
           scene->isTutorialBattle() && !scene->isTutorialFlag(step);
}

// The plan condition of the headquarters and gate damage of a unit of side: the other side's plan in
// effect is 13, or a campaign's battle event gives this side plan 34.
bool bPlanCondition(int32_t side)
{
    const CBtlSceneManager* scene = pScene();
    // Sides 0 and 1 are swapped; any other side value is passed on unchanged instead of becoming a
    // negative index.
    const int32_t other = side == 0 || side == 1 ? 1 - side : side;
    return scene != nullptr && (static_cast<int32_t>(scene->eGetHisakuEffected(other)) == kPlanHeadQuarters ||
                                scene->isEventPlan(side, kPlanEndurance));
}

bool bMapWarBattle()
{
    const CBtlSceneManager* scene = pScene();
    return scene != nullptr && scene->isMapWarBattle() != 0;
}

// Damage doubled in a battle resolved without display.
int32_t nMapWarDamage(int32_t damage)
{
    // Doubles in 64 bits and caps at the int32 maximum, so a blow above about 1.07 billion cannot
    // wrap to a negative value.
    return bMapWarBattle() ? static_cast<int32_t>(std::min<int64_t>(int64_t{damage} * 2, INT32_MAX)) : damage;
}

// The event value read here serves the gates: non-zero weakens the blow of arms other than 3 and 4
// and swaps the strike interval in StrikeGate.
int32_t nFortEventValue()
{
    const CBtlSceneManager* scene = pScene();
    return scene != nullptr ? scene->nGetDoorDamage() : 0;
}

}  // namespace

int32_t CUnitFormation::nReduceHeiryokuWithoutShouhei(int32_t n)
{
    // The loss is held between 0 and the troops left: 500 asked of a unit of 300 takes 300, and a
    // negative request takes nothing. The return value is what was really taken, which the caller
    // credits to the other side.
    const int32_t taken = std::clamp(n, 0, std::max(0, m_nHeiryoku));
    m_nHeiryoku = std::max(m_nHeiryoku - taken, 0);
    if (SBtlRecord* row = psRow(*this)) {
        row->nDamageCount += taken;
    }
    return taken;
}

int32_t CUnitFormation::nFixDamage(int32_t damage) const
{
    // The correction depends on the striker alone: whether it is in ranged mode and how many bits
    // are set in its neighbour mask.
    return btl_damage::nFix(damage, (m_dwState & kUnitRangedMode) != 0, CUnitManager::nCountFlagBit(m_dwNeighbourMask));
}

int32_t CUnitFormation::nGetDamageRush(int32_t damage) const { return btl_damage::nRush(damage); }

int32_t CUnitFormation::nGetDamageForHeadQuarters() const
{
    const CBtlSceneManager* scene = pScene();
    const int32_t side = eGetBattleSide();
    const int32_t other = side == 0 || side == 1 ? 1 - side : side;
    btl_damage::SHeadQuartersHit terms;
    terms.llPower = m_anBattleValue[BATTLE_VALUE_POWER];
    // Uses the tick's troop figure rather than m_nHeiryoku, which a duel loss may already have
    // lowered earlier in the same UpdateBattle call.
    terms.llTroops = m_nHeiryokuAtTick;
    terms.llDestruction = m_anBattleValue[BATTLE_VALUE_DESTRUCTION];
    terms.nTech = scene != nullptr ? scene->nGetTechnoFuctor(other, kTechHeadQuarters) : 0;
    terms.bOnline = scene != nullptr && scene->isOnline(0);
    // Online, 2000 troops give a strength of 10000 whatever the defender holds. Offline a reserve
    // of 250000 counts as 100000, and without a scene the term is 0.
    terms.llStrength = terms.bOnline ? int64_t{kStrengthOnlinePerTroop} * m_nHeiryokuAtTick
                                     : std::min(scene != nullptr ? scene->nGetYobihei(other) : 0, kStrengthOfflineMax);
    // Meaningful only during a strike: UpdateAttack sets the flag before it calls the strike
    // methods and clears it afterwards.
    terms.bCharge = m_bChargeBeat;
    terms.bPlan = bPlanCondition(side);
    return nFixDamage(btl_damage::nHeadQuartersHit(terms));
}

int32_t CUnitFormation::nGetDamageForDoor(int32_t barrier) const
{
    const CBtlSceneManager* scene = pScene();
    const int64_t q = bPlanCondition(eGetBattleSide()) ? nParam(btl_damage::kParamPlanDamage) : 100;
    // Destruction is halved in integers before the percentage is applied, so 301 gives 150 at 100
    // percent. The floor of 1 keeps a weak unit from doing nothing at all.
    int64_t d = std::max<int64_t>(int64_t{m_anBattleValue[BATTLE_VALUE_DESTRUCTION] / 2} * q / 100, 1);
    if (scene == nullptr || !scene->isOnline(0)) {
        const int32_t arms = static_cast<int32_t>(m_eHeika);
        // The event cut applies to real gates only, not to barriers, and spares arms 3 and 4.
        // Online battles skip this block and so the gate damage percentage too.
        int64_t f = barrier == 0 && arms != kRamArms && arms != kSiegeArms && nFortEventValue() != 0
                        ? 100 - nParam(btl_damage::kParamGateEventCut)
                        : 100;
        // A cut parameter above 100 would make the factor negative; it stops at 0 and the floor
        // below still leaves 1 point of damage.
        f = std::max<int64_t>(f, 0);
        // Two integer percentages in turn: with d = 150, a cut of 30 and a gate percentage of 50,
        // the steps are 150 to 105 to 52.
        d = std::max<int64_t>((d * f / 100) * nParam(btl_damage::kParamGateDamage) / 100, 1);
    }
    int32_t damage = static_cast<int32_t>(std::clamp<int64_t>(d, 1, INT32_MAX));
    // The rush comes before the ranged and neighbour correction, and the doubling for an
    // undisplayed battle comes last. Each step rounds on its own, so changing the order changes
    // results.
    if (m_bChargeBeat) {
        damage = nGetDamageRush(damage);
    }
    return nMapWarDamage(nFixDamage(damage));
}

int32_t CUnitFormation::nGetDamageForFort(int32_t mainFort) const
{
    // A non-zero argument, given for a special fort, brings in the fort percentage; other forts
    // take the plain half of the destruction value.
    const int64_t p = mainFort != 0 ? nParam(btl_damage::kParamFortDamage) : 100;
    int32_t damage = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{m_anBattleValue[BATTLE_VALUE_DESTRUCTION] / 2} * p / 100, 1, INT32_MAX));
    if (m_bChargeBeat) {
        damage = nGetDamageRush(damage);
    }
    return nMapWarDamage(nFixDamage(damage));
}

// The result is shared between units: word 0 is the winner's unit, word 1 the loser's and word 2
// the score. Each unit looks for itself in word 1, so only the loser goes on and applies the
// outcome to both records.
void CUnitFormation::UpdateSingleCombatResult()
{
    CSingleCombatResult* result = m_pSingleCombatResult;
    // The test for a negative unit number matters because a used result holds -1 in word 1, which
    // a unit numbered -1 would otherwise match.
    if (result == nullptr || result->anWord[1] != m_nUnitID || m_nUnitID < 0) {
        return;
    }
    const int32_t score = result->anWord[2];
    // The score sets the share of troops lost. At 200 or more k is 100 and half the troops go; at
    // 100 it is 50 and a quarter go; at 0 nothing is lost. A duel therefore never empties a unit
    // by itself.
    const int64_t k = std::min<int64_t>(100 - (int64_t{kDecisiveDuel} - score) / 2, 100);
    const int32_t loss = static_cast<int32_t>(std::clamp<int64_t>(int64_t{m_nHeiryoku} * k / 200, INT32_MIN, INT32_MAX));
    const int32_t taken = nReduceHeiryokuWithoutShouhei(loss);
    AddDamageLog(loss);
    if (SBtlRecord* winner = CBtlRecord::psGetUnitRecord(result->anWord[0])) {
        winner->nAttackCount += taken;
    }
    // A decisive score also agitates the loser; the timer set here is run down in UpdateState,
    // which drops the flag when it reaches 0.
    if (score >= kDecisiveDuel) {
        m_dwState |= kUnitAgitated;
        m_nAgitationTimer = nParam(btl_damage::kParamAgitation);
        CBtlSceneManager* scene = pScene();
        if (bTutorialDue(kDuelTutorialType, kDuelTutorialStep)) {
            CBtlDirectionManager* cutins = g_pBtlDirectionManager;
            // The cut-in entries are queued in playing order: the pause and sound first, then the
            // tutorial step, and the resumption last so that it follows the tutorial.
            cutins->SetDirectionData(DIRECTION_WAIT, kTutorialWaitMs);
            cutins->SetDirectionData(DIRECTION_SOUND, kDuelTutorialSound);
            scene->TriggerTutorial(kDuelTutorialStep, kDuelTutorialStill);
            cutins->SetDirectionData(DIRECTION_RESUMPTION);
        }
        if (scene == nullptr || scene->isCampaign() == 0) {
            m_nCondition = 1;
        }
    }
    ShowIconNumber(taken);
    // Marks the result as used. Without this the same loser would pay the loss again on its next
    // update.
    result->anWord[1] = -1;
}

// Each call is one tick of the engagement. The clock runs only while there is a target, and the
// strike methods derive their beats from it.
void CUnitFormation::UpdateBattle()
{
    // The duel result and the special attack check come before the target test, so they also run
    // for a unit that is fighting nobody.
    UpdateSingleCombatResult();
    CheckSpecialAttack();
    IBtlFocusableObj* target = m_StateStack.pcGetAttackTarget();
    if (target == nullptr) {
        if (m_nGraceTime > 0) {
            // Losing the target does not restart the clock at once. With a grace of 300 the third
            // call without a target resets it; a unit that gets the same target back sooner keeps
            // its rhythm.
            m_nGraceTime = std::max(0, m_nGraceTime - kTickMs);
            if (m_nGraceTime == 0) {
                m_nEngageClock = 0;
            }
        }
        return;
    }
    // A different target starts a new engagement and so a new start delay. The last target is
    // remembered through ticks without one, which is what lets a brief loss of the same target go
    // unpunished.
    if (target != m_pLastAttackTarget) {
        m_nEngageClock = 0;
        m_nGraceTime = 0;
    }
    m_pLastAttackTarget = target;
    // With a delay of 300 the clock passes 0, 100 and 200 without a blow, and the fourth call
    // strikes with e = 0.
    if (m_nEngageClock >= m_nAttackStartDelay) {
        UpdateAttack();
        // Bounded by both counts, so a formation larger than the figure array cannot read past its
        // end.
        for (int32_t k = 0; m_pFigures != nullptr && k < std::min(m_nFormationCount, m_nFigureNum); ++k) {
            m_pFigures[k].UpdateBattle();
        }
        // Must stay after UpdateAttack, because StrikeUnit still reads the ambush flag to decide
        // whether the ambush bursts.
        ClearAmbush();
    }
    m_nGraceTime = 0;
    // Advanced after the strike, so the call that first reaches the start delay is the one that
    // sees e = 0.
    m_nEngageClock += kTickMs;
}

void CUnitFormation::UpdateAttack()
{
    IBtlFocusableObj* target = m_StateStack.pcGetAttackTarget();
    if (target == nullptr) {
        return;
    }
    // Time since the first possible strike; it is never negative here because UpdateBattle calls
    // only once the delay has passed.
    const int32_t e = m_nEngageClock - m_nAttackStartDelay;
    const bool attackBeat = bBeat(e, m_nAttackInterval);
    // The first strike of an engagement is never special: e = 0 would divide evenly by every
    // interval, so that moment is excluded by name.
    const bool specialBeat = (m_dwState & kUnitSpecialAttack) != 0 && m_nEngageClock != m_nAttackStartDelay &&
                             bBeat(e, m_nSpecialInterval);
    // Latent beats are a subset of special ones. With a special interval of 3000 and a latent one
    // of 6000, e = 3000 is special only and e = 6000 is both.
    const bool latentBeat = specialBeat && bBeat(e, m_nLatentInterval);
    // Kept in a member because the damage methods for headquarters, forts and gates read it
    // without being passed it.
    m_bChargeBeat = specialBeat && nSpecialType(m_eHeika) == kChargeType;
    switch (target->eGetObjType()) {
        case BTL_OBJ_UNIT:
            // The downcast rests on the object type just tested; a new target type needs its own
            // case here and its own strike method.
            StrikeUnit(*static_cast<CUnitFormation*>(target), e, attackBeat, specialBeat, latentBeat);
            break;
        case BTL_OBJ_HEADQUARTERS:
            StrikeHeadQuarters(*target, e, m_bChargeBeat);
            break;
        case BTL_OBJ_FORT:
            StrikeFort(*target, e, m_bChargeBeat);
            break;
        case BTL_OBJ_DOOR:
            StrikeGate(*target, e, m_bChargeBeat);
            break;
        default:
            break;
    }
    // Cleared so that a damage value asked for outside a strike does not include the rush.
    m_bChargeBeat = false;
}

void CUnitFormation::ApplyBlow(CUnitFormation& target, int32_t damage)
{
    // The troops before the blow are kept for two uses: to cap the credited damage and to
    // recognise the blow that empties the unit.
    const int32_t before = target.m_nHeiryoku;
    const int32_t taken = target.nReduceHeiryoku(damage);
    // The log takes the full blow even when fewer troops were left, so overkill also pushes the
    // alert test in UpdateAleart.
    target.AddDamageLog(damage);
    if (SBtlRecord* row = psRow(*this)) {
        row->nAttackCount += std::min(taken, before);
    }
    // Counts a defeat only on the step from some troops to none. Later blows at the same empty
    // unit find before at 0 and add nothing.
    if (before > 0 && target.m_nHeiryoku == 0) {
        if (SBtlRecord* row = psRow(*this)) {
            ++row->byDebacle;
        }
        if (SBtlRecord* row = psRow(target)) {
            ++row->byDebacled;
        }
    }
}

void CUnitFormation::StrikeUnit(CUnitFormation& target, int32_t e, bool attackBeat, bool specialBeat, bool latentBeat)
{
    // A target in ambush cannot be struck: no duel, no damage and no burst of the striker's own
    // ambush follow from this call.
    if ((target.m_dwState & kUnitInAmbush) != 0) {
        return;
    }
    CBtlSceneManager* scene = pScene();
    // The duel test.
    if (bBeat(e, m_nAttackInterval == 0 ? 1 : m_nAttackInterval) && target.m_StateStack.pcGetAttackTarget() == this &&
        scene != nullptr) {
        CUnitFormation* pair[2] = {};
        // The pair is ordered by side, not by who strikes; the mask keeps the index within the two
        // entries.
        pair[eGetBattleSide() & 1] = this;
        pair[target.eGetBattleSide() & 1] = &target;
        if (scene->bCanDoSingleCombat(pair, 1) && g_pUnitManager != nullptr) {
            const int32_t params[2] = {m_nUnitID, target.m_nUnitID};
            const int32_t side = scene->isOnlinePvP(0) ? CBtlSceneManager::eGetPlayerSide() : 0;
            // The duel is queued as a command rather than fought here, and its outcome comes back
            // through UpdateSingleCombatResult. It is then marked as done in the scene.
            g_pUnitManager->EnqueueCommand(BTL_COMMAND_SINGLE_COMBAT_DO, params, 2, side, 0);
            scene->SetDoneSingleCombat(1);
        }
    }
    if (attackBeat || specialBeat) {
        const bool ranged = (m_dwState & kUnitRangedMode) != 0;
        // The ranged factor is in tenths: an offence of 80 with a factor of 12 against a defence
        // of 50 gives 96 - 50 = 46. The difference can be negative and is passed on as it is.
        const int64_t A = ranged ? int64_t{m_anBattleValue[BATTLE_VALUE_LR_OFFENCE]} * nParam(btl_damage::kParamRangedFactor) / 10 -
                                       target.m_anBattleValue[BATTLE_VALUE_DEFENCE]
                                 : int64_t{m_anBattleValue[BATTLE_VALUE_OFFENCE]} - target.m_anBattleValue[BATTLE_VALUE_DEFENCE];
        // Both units' troops at the tick add up, so the size of the whole clash scales the hit,
        // not just the striker's numbers.
        const int64_t B = int64_t{m_nHeiryokuAtTick} + target.m_nHeiryokuAtTick;
        int32_t damage = 0;
        int32_t hit = 0;
        int32_t extra = 0;
        if (!specialBeat) {
            const int64_t h = btl_damage::nNormalHit(A, B);
            // Affinity is a percentage by the two arms categories: a hit of 80 at 120 gives 96
            // before the correction. A special hit does not use this step.
            damage = nFixDamage(static_cast<int32_t>(h * btl_damage::nAffinity(m_nHeikaCategory, target.m_nHeikaCategory) / 100));
        } else {
            btl_damage::SSpecialHit terms;
            terms.llAttack = A;
            terms.llTroops = B;
            terms.llBuryoku = std::max(1, nGetBuryoku());
            terms.nCategory = m_nHeikaCategory;
            terms.nTech = static_cast<int32_t>(m_eHeika) == kCavalryArms && scene != nullptr
                              ? scene->nGetTechnoFuctor(eGetBattleSide(), kTechCavalry)
                              : 0;
            // The terrain bonus needs arms 2 and one of the two commanders on a flagged node; it
            // does not matter which. A commander without a node counts as off such ground.
            const auto terrain = [](const SBtlPathNode* node) { return node != nullptr && node->isFlag(SBtlPathNode::kFlagTag2000); };
            terms.bTerrain = static_cast<int32_t>(m_eHeika) == kTerrainArms &&
                             (terrain(m_psCommanderNode) || terrain(target.m_psCommanderNode));
            terms.bFortBoost = m_bFortCategoryBoost;
            terms.nSpecialType = nSpecialType(m_eHeika);
            terms.nTargetTroops = target.m_nHeiryoku;
            hit = btl_damage::nSpecialHit(terms);
            if (latentBeat) {
                // The extra is worked out from the raw hit and kept apart from it, since the two
                // are shown as separate numbers further down.
                extra = btl_damage::nLatentExtra(hit, (m_dwLatent & 0x4u) != 0);
                if (scene != nullptr) {
                    scene->TriggerTutorialSenzai(m_nUnitID);
                }
            }
            // Renewed on each special beat, so the lockout is counted from the latest special hit
            // rather than from the first.
            m_nSpecialLockout = kSpecialLockoutMs;
            damage = nFixDamage(static_cast<int32_t>(std::min<int64_t>(int64_t{hit} + extra, INT32_MAX)));
        }
        ApplyBlow(target, nMapWarDamage(damage));
        // The endurance blow at a routed target.
        if ((target.m_dwState & kUnitRouted) != 0) {
            const int32_t side = eGetBattleSide();
            // The plan counts when side's own chosen plan is 34 and some plan of that side is in
            // effect, or when a battle event grants it.
            const bool plan34 = scene != nullptr && ((static_cast<int32_t>(scene->eGetHisaku(side)) == kPlanEndurance &&
                                                      static_cast<int32_t>(scene->eGetHisakuEffected(side)) != -1) ||
                                                     scene->isEventPlan(side, kPlanEndurance));
            const int32_t blow = btl_damage::nEnduranceBlow(std::max(1, nGetBuryoku()), std::max(1, target.nGetBuryoku()),
                                                (m_dwState & kUnitRouted) != 0, ranged, plan34);
            // The old value makes the capture happen once: only the blow that takes endurance from
            // above 0 to 0 names a captor and counts in the records.
            const int32_t was = target.m_nOfficerEndurance;
            target.m_nOfficerEndurance = std::max(was - blow, 0);
            if (was > 0 && target.m_nOfficerEndurance <= 0) {
                // UpdateCondition of the beaten unit picks this up later, adds the unit to the
                // captor's list unless its officer withdrew, and clears the pointer.
                target.m_pCaptor = this;
                if (SBtlRecord* row = psRow(*this)) {
                    ++row->byAnnihilate;
                }
                if (SBtlRecord* row = psRow(target)) {
                    ++row->byAnnihilated;
                }
                CBtlRecord::SetAnnihilateBushouID(m_nUnitID, target.m_eBushou);
            }
        }
        // The special hit shown at the target: its effect and its numbers.
        if (specialBeat && bShown()) {
            CreateSpecialAttackEffect(&target, 0);
            // The numbers shown are the raw hit and extra, before the correction and the doubling,
            // so they can differ from the troops really lost.
            target.ShowIconNumber(hit);
            if (latentBeat) {
                target.ShowIconNumber(extra);
            }
        }
        // The volley: its effect and shot, the tutorial's look at it, and its area blow.
        if (attackBeat && bVolley(m_eHeika)) {
            // Tied to the attack beat, so when an attack and a special beat coincide the target
            // takes the special hit and the volley still goes out.
            pcCreateCommanderEffect(kVolleyEffect, kVolleyDepthAbove, nullptr);
            if (std::find(std::begin(kVolleySoundArms), std::end(kVolleySoundArms), static_cast<int32_t>(m_eHeika)) !=
                std::end(kVolleySoundArms)) {
                PlayShot3DSE(kVolleySound, 0);
            }
            if (bTutorialDue(kVolleyTutorialType, kVolleyTutorialStep)) {
                CBtlDirectionManager* cutins = g_pBtlDirectionManager;
                // The look at the commander is queued ahead of the pause, sound and tutorial steps
                // so that the view is there before the explanation starts.
                CUnitManager::QueueTutorialLook(ptGetCommanderPos());
                cutins->SetDirectionData(DIRECTION_WAIT, kTutorialWaitMs);
                cutins->SetDirectionData(DIRECTION_SOUND, kVolleyTutorialSound);
                scene->TriggerTutorial(kVolleyTutorialStep);
                scene->TriggerTutorial(kVolleyTutorialNext, kVolleyTutorialStill);
                cutins->SetDirectionData(DIRECTION_RESUMPTION);
            }
            const CFocusableObjList* area = pcGetUnitList(UNIT_LIST_AREA_ATTACK);
            // A divisor parameter of 0 is treated as 1 below, which avoids a division by zero and
            // leaves the area blow at full strength.
            const int64_t divisor = nParam(btl_damage::kParamAreaDivisor);
            for (const SFocusableObjNode* node = area != nullptr ? area->psGetNodeAt(0) : nullptr; node != nullptr;
                 node = node->pNext) {
                if (node->pObj == nullptr || node->pObj->eGetObjType() != BTL_OBJ_UNIT) {
                    continue;
                }
                CUnitFormation& other = *static_cast<CUnitFormation*>(node->pObj);
                // Routed units are passed over: the area blow costs troops only and has no
                // endurance part.
                if ((other.m_dwState & kUnitRouted) != 0) {
                    continue;
                }
                // Uses the close offence value even when the striker is in ranged mode, and no
                // affinity or correction is applied to the result.
                const int64_t a = int64_t{m_anBattleValue[BATTLE_VALUE_OFFENCE]} - other.m_anBattleValue[BATTLE_VALUE_DEFENCE];
                const int64_t b = int64_t{m_nHeiryokuAtTick} + other.m_nHeiryokuAtTick;
                // A normal hit of 90 with a divisor of 4 gives 22, and a result that rounds to 0
                // is raised to 1.
                const int64_t blow = std::max<int64_t>(btl_damage::nNormalHit(a, b) / (divisor != 0 ? divisor : 1), 1);
                ApplyBlow(other, static_cast<int32_t>(std::min<int64_t>(blow, INT32_MAX)));
            }
        }
    }
    // Outside the beat test, so an ambushing striker bursts on its first strike whether or not
    // that call was a beat.
    if ((m_dwState & kUnitInAmbush) != 0) {
        BurstAmbush(target);
    }
}

void CUnitFormation::StrikeHeadQuarters(IBtlFocusableObj& target, int32_t e, bool chargeBeat)
{
    CBtlObjHeadQuarters& hq = static_cast<CBtlObjHeadQuarters&>(target);
    // The marks are set on every call, also between beats, so the headquarters shows as attacked
    // for the whole engagement and not only when a blow lands.
    hq.SetUnderAttack(true);
    hq.SetAttacked(true);
    const int32_t interval = nParam(btl_damage::kParamObjInterval) - (static_cast<int32_t>(m_eHeika) == kSiegeArms ? kSiegeIntervalCut : 0);
    // A charge beat strikes at once, even off the regular interval; an interval of 0 strikes on
    // every call.
    if (!chargeBeat && interval != 0 && e % interval != 0) {
        return;
    }
    CBtlSceneManager* scene = pScene();
    const int32_t side = hq.eGetBattleSide();
    if (scene == nullptr || (side != 0 && side != 1)) {
        return;
    }
    // Held to the reserve that is left, because the same number goes into the wounded share and
    // both records: a blow of 900 against a reserve of 250 counts as 250.
    const int32_t damage = std::clamp(nGetDamageForHeadQuarters(), 0, std::max(0, scene->nGetYobihei(side)));
    scene->DecreaseYobihei(damage, side);
    const int64_t share = scene->nGetForeignTribe() != 0 ? nParam(btl_damage::kParamWoundedShareForeign) : nParam(btl_damage::kParamWoundedShare);
    // Part of the loss returns as wounded at the headquarters: 250 lost at a share of 40 percent
    // adds 100.
    scene->IncreaseHeadQuartersDamagedHeiryoku(static_cast<int32_t>(int64_t{damage} * share / 100), side);
    if (SBtlRecord* row = CBtlRecord::psGetHeadQuartersRecord(side)) {
        row->nDamageCount += damage;
    }
    CBtlRecord::SetHeadQuartersAttacked(side);
    if (SBtlRecord* row = psRow(*this)) {
        row->nAttackCount += damage;
    }
    if (!CBtlRecord::IsHeadQuartersAttackedOnStage39() && scene->uiGetStageID() == kStage39) {
        CBtlRecord::SetHeadQuartersAttackedOnStage39();
    }
}

void CUnitFormation::StrikeFort(IBtlFocusableObj& target, int32_t e, bool chargeBeat)
{
    CBtlObjFort& fort = static_cast<CBtlObjFort&>(target);
    const int32_t interval =
        nParam(btl_damage::kParamObjInterval) - (static_cast<int32_t>(m_eHeika) == kSiegeArms ? kSiegeObjIntervalCut : 0);
    // A fallen fort is left alone before anything is marked, which also keeps the fall below from
    // running a second time.
    if (fort.nGetEndurance() <= 0) {
        return;
    }
    fort.SetAttacked(true);
    if (!chargeBeat && interval != 0 && e % interval != 0) {
        return;
    }
    const int32_t damage = nGetDamageForFort(fort.isSpecial() ? 1 : 0);
    fort.SetEndurance(std::max(fort.nGetEndurance() - damage, 0));
    CBtlRecord::SetFortAttacked(fort.isSpecial());
    if (fort.nGetEndurance() != 0) {
        return;
    }
    // The fort falls: its effect ends and its garrison is freed.
    fort.ResetFortEffect();
    // Only units that are in the fort state and name this fort are released; a unit still on its
    // way keeps its garrison number.
    for (int32_t id = 0; g_pUnitManager != nullptr && id < CUnitManager::kUnitNum; ++id) {
        CUnitFormation* unit = g_pUnitManager->pcGetUnit(id);
        if (unit != nullptr && unit->isCreated() && unit->eGetState() == UNIT_STATE_AT_FORT &&
            unit->m_nGarrisonFort == fort.nGetIndex()) {
            unit->m_nGarrisonFort = kGarrisonNone;
        }
    }
    CBtlSceneManager* scene = pScene();
    if (bShown()) {
        CNPOINT screen;
        int32_t depth = 0;
        CUnitManager::MilliMeterToScreenWithZAlpha(&screen, &depth, fort.ptGetCenter(), static_cast<EGridType>(3));
        // Screen y grows downwards, so subtracting the rise lifts the effect above the fort's
        // centre.
        btl_field::pcCreateEffectAtScreen(kFortFallEffect, CNPOINT(screen.x, screen.y - kFortFallEffectRise), depth);
    }
    if (scene != nullptr) {
        // The sound needs only a scene, so it is requested in a map war too, unlike the effect and
        // the bar plates.
        scene->rGetSoundManager().pcPlay3D(kFortFallSound, fort.ptGetCenter(), 0, 1);
        // A special fort no longer reinforces the gates: their bars take the plain plate again.
        if (fort.isSpecial() && bShown()) {
            scene->ResetDoorBarPlates();
        }
    }
}

void CUnitFormation::StrikeGate(IBtlFocusableObj& target, int32_t e, bool chargeBeat)
{
    CBtlObjDoor& gate = static_cast<CBtlObjDoor&>(target);
    // A non-zero event value changes the pace of the strikes as well as their damage; the siege
    // cut comes off whichever interval is chosen.
    const int32_t base = nFortEventValue() != 0 ? nParam(btl_damage::kParamGateEventInterval) : nParam(btl_damage::kParamObjInterval);
    const int32_t interval = base - (static_cast<int32_t>(m_eHeika) == kSiegeArms ? kSiegeObjIntervalCut : 0);
    gate.SetUnderAttack(true);
    gate.SetAttacked(true);
    if (!chargeBeat && interval != 0 && e % interval != 0) {
        return;
    }
    const int32_t damage = nGetDamageForDoor(gate.isBarrier() ? 1 : 0);
    gate.SetEndurance(std::max(gate.nGetEndurance() - damage, 0));
    CBtlRecord::SetGateAttacked();
    CBtlSceneManager* scene = pScene();
    // The mask has one bit per side; the gate tutorial is triggered only when the gate belongs to
    // a side the player controls.
    if (scene != nullptr && (scene->byGetPlayerSideMask() >> (gate.eGetBattleSide() & 1) & 1u) != 0) {
        scene->TriggerTutorialGateDestruction(gate.ptGetCenter());
    }
}

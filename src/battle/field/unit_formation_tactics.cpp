// A battle unit's side of tactics: the units its tactic would reach now, whether it may invoke it, its
// eight running tactic effects with their immediate consequences (healing or killing soldiers, hiding,
// curing, agitating, sealing, provoking), their tick-by-tick countdown and their merged terms, and the
// area-attack list of the volley's area blow.
#include <algorithm>
#include <climits>

#include "battle/field/btl_obj_fire.h"
#include "battle/field/btl_path_node.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_soldier.h"
#include "battle/field/unit_src.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/file/err_log_file.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/tactics.h"
#include "rules/quorfunc.h"
#include "ui/framework/effect_anime.h"

namespace {

using T = STacticsSaveData;

// UpdateTacticsEffect takes this much from a running effect on each call. An effect set with a
// time of 250 goes to 150, then 50, then -50, and so ends on the third call.
constexpr int32_t kTacticTickMs = 100;
// Reach kinds.
constexpr int32_t kReachOwn = 0;
constexpr int32_t kReachEnemy = 1;
constexpr int32_t kReachAll = 2;
constexpr int32_t kReachSelf = 3;
// Effect bits of word +108.
constexpr uint32_t kEffectProvoke = 0x20;
constexpr uint32_t kEffectHide = 0x40;
constexpr uint32_t kEffectCure = 0x80;
constexpr uint32_t kEffectAgitate = 0x100;
constexpr uint32_t kEffectSeal = 0x200;
// Tactic numbers with rules of their own.
constexpr int32_t kTacticRattled = 31;
constexpr int32_t kTacticAmbush = 28;
constexpr int32_t kTacticDoubleA = 29;
constexpr int32_t kTacticDoubleB = 55;
constexpr int32_t kArmsDoubled = 13;
// Skills: a wider special-attack scope; staying hidden.
constexpr int32_t kSkillScope = 10;
constexpr int32_t kSkillHidden = 19;
// The plan of the other side that forbids tactics; the resisting parameter; the provoking path.
constexpr int32_t kPlanNoTactics = 10;
constexpr int32_t kTacticParamResist = 630;
constexpr uint32_t kProvokePathOptions = 12;
constexpr uint32_t kPathFlagLevelFree = SBtlPathNode::kFlagRestricted;
constexpr int32_t kParamAreaReach = 1158;
constexpr int32_t kTacticResistSound = 184;
// The calm effect of a wise unit that resists an agitation.
constexpr int32_t kTacticResistEffect = 57;

// The shift lines the record's flags field up with the kEffect constants: field bit 0 becomes 0x20
// (provoke) and bit 4 becomes 0x200 (seal). A field of 0x4 gives 0x80, a cure. Comparing the raw
// field with those constants would test the wrong bits.
uint32_t uiEffectBits(const T& r) { return r.uiGet<T::kFlags>() << 5; }

int32_t nScopeOf(const T& r) { return r.nGet<T::kSmallField>(); }

// These four tactics pass over a unit whose m_nSpecialScope is already 3.
// UpdateListUnitInSenpouRange applies the rule while it builds the reach list.
bool bScopeRuled(int32_t number) { return number == 32 || number == 33 || number == 34 || number == 44; }

// Any side but the defence gives 0, so 1 minus the result is the opposing side. bExecutableSenpou
// relies on that when it looks up the other side's plan.
int32_t nTacticSide(const CUnitFormation& unit) { return unit.eGetBattleSide() == BTL_SIDE_DEFENCE ? 1 : 0; }

bool bTacticResting(const CUnitFormation& unit)
{
    // A unit in one of these three states neither appears in the reach and area lists nor gets
    // such lists of its own.
    const int32_t state = unit.eGetState();
    return state == UNIT_STATE_AT_HEADQUARTERS || state == UNIT_STATE_REAWAKE || state == UNIT_STATE_AT_FORT;
}

// A unit that counts for the lists: on the field, not routed, at the same height as from (or either
// on a square free of levels).
bool bTacticCounts(const CUnitFormation& from, const CUnitFormation& unit)
{
    if (!unit.isCreated() || unit.isOutOfPlay() || bTacticResting(unit) || (unit.dwGetState() & CUnitFormation::kUnitRouted) != 0) {
        return false;
    }
    const SBtlPathNode* a = from.psGetCommanderBtlPathNode();
    const SBtlPathNode* b = unit.psGetCommanderBtlPathNode();
    // Two units that both lack a path node count as being at the same height, but a unit with a
    // node and one without do not. The return here also keeps the null pointers away from the
    // level test below.
    if (a == nullptr || b == nullptr) {
        return a == b;
    }
    return a->uiStepLevel == b->uiStepLevel || a->isFlag(kPathFlagLevelFree) || b->isFlag(kPathFlagLevelFree);
}

// Whether the tactic affects the unit: by its category, or its arms for the siege category.
bool bTacticAffects(const CTactics& tactic, const CUnitFormation& unit)
{
    const int32_t category = unit.nGetHeikaCategory();
    // Category 3 is too coarse for the tactic's table, so the unit's own arms number is the index
    // there; other categories are their own index.
    const int32_t index = category == 3 ? static_cast<int32_t>(unit.eGetHeika()) : category;
    // The negative test must come before the cast, because -1 would turn into a huge unsigned
    // index.
    return index >= 0 && tactic.IsGetEffectHeika(static_cast<uint32_t>(index)) != 0;
}

int64_t llTacticDistance(const CUnitFormation& a, const CUnitFormation& b)
{
    // The distance is in position units, 1024 to the metre. For units far apart it is approximate,
    // since nPointNorm drops low bits before it takes the root.
    return CUnitManager::nPointNorm(a.ptGetCommanderPos() - b.ptGetCommanderPos());
}

// Sums and products of effect times and terms are worked out in 64 bits and held at the 32-bit
// limits here, so a long run of extensions stays at the maximum instead of wrapping to a negative
// time.
int32_t nTacticClamp(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

bool bTacticSkill(const CUnitSrc* source, int32_t skill)
{
    return source != nullptr && source->auiSkill[skill] != 0;
}

}  // namespace

ETactics CUnitFormation::eGetTactics() const
{
    // A unit without a source answers -1 cast to the enum, so a caller must check for it before
    // using the result as an index.
    return m_pSource != nullptr ? m_pSource->eTactics : static_cast<ETactics>(-1);
}

// Builds the reach list afresh from the present positions and states. bExecutableSenpou reads just
// the stored list, so its answer is no newer than the last call of this method.
void CUnitFormation::UpdateListUnitInSenpouRange(int32_t /*unused*/) const
{
    CFocusableObjList* list = pcGetUnitList(UNIT_LIST_TACTIC_RANGE);
    if (list == nullptr) {
        return;
    }
    // The list is emptied before the checks that may return. A unit that is resting, routed or
    // sealed therefore ends with no targets instead of keeping those of an earlier call.
    list->ClearAll();
    const CTactics* tactic = m_pSource != nullptr ? pcBound(cGetTacticsElement()->pcGetTactics(m_pSource->eTactics)) : nullptr;
    if (bTacticResting(*this) || (m_dwState & (kUnitRouted | kUnitSealed)) != 0 || tactic == nullptr || g_pUnitManager == nullptr) {
        return;
    }
    // The method is const, but the list stores non-const units, so the unit needs a non-const
    // pointer to put itself in.
    CUnitFormation* self = const_cast<CUnitFormation*>(this);
    const T& record = *tactic->pGetRecord();
    const int32_t reach = static_cast<int32_t>(record.uiGet<T::kTarget>());
    // A self tactic is settled here: range, height and the rules for particular tactic numbers do
    // not apply, and the unit is listed if the tactic affects its kind of troops.
    if (reach == kReachSelf) {
        if (bTacticAffects(*tactic, *this)) {
            list->Add(self, -1, 0);
        }
        return;
    }
    const int32_t number = record.nGet<T::kNumber>();
    // The record's range is in metres while positions have 1024 units to the metre: a range of 50
    // becomes 51200. The widening comes before the shift so that a large range cannot overflow.
    const int64_t radius = int64_t{record.nGet<T::kRangeX>()} << 10;
    const int32_t side = nTacticSide(*this);
    for (int32_t id = 0; id < CUnitManager::kUnitNum; ++id) {
        CUnitFormation* unit = g_pUnitManager->pcGetUnit(id);
        if (unit == nullptr) {
            continue;
        }
        const int32_t other = nTacticSide(*unit);
        // An own-side reach drops the other side, an enemy reach drops this side, and a reach of
        // all keeps both. An unknown reach value drops everyone. The unit itself is not skipped,
        // so an own-side tactic can also reach its caster, at distance 0.
        if ((reach == kReachOwn && other != side) || (reach == kReachEnemy && other == side) ||
            (reach != kReachOwn && reach != kReachEnemy && reach != kReachAll)) {
            continue;
        }
        if (!bTacticCounts(*this, *unit) || !bTacticAffects(*tactic, *unit)) {
            continue;
        }
        // Tactic 31 reaches a unit just when that unit is agitated or has a provoker. With no such
        // unit near, the list stays empty and bExecutableSenpou refuses the tactic.
        if (number == kTacticRattled && (unit->m_dwState & kUnitAgitated) == 0 && unit->m_pProvoker == nullptr) {
            continue;
        }
        // The scope read here is the one UpdateTacticsEffect last stored, so it reflects the
        // effects as of that update.
        if (bScopeRuled(number) && unit->m_nSpecialScope == 3) {
            continue;
        }
        // The comparison is strict: a unit exactly at the radius is out of reach, and a radius of
        // 0 reaches nobody, not even the caster.
        if (llTacticDistance(*this, *unit) < radius) {
            list->Add(unit, -1, 0);
        }
    }
}

// Lists the enemies around this unit that an area blow hits besides its main target. It changes
// more than the list: it also sets the engaged flag on soldiers of the units it finds, so calling
// it just to look is not free of effects.
void CUnitFormation::UpdateListUnitInCircleAttack()
{
    CFocusableObjList* list = pcGetUnitList(UNIT_LIST_AREA_ATTACK);
    if (list == nullptr) {
        return;
    }
    list->ClearAll();
    const CHeika* heika = pcBound(cGetHeikaElement()->pcGetHeika(m_eHeika));
    const IBtlFocusableObj* target = m_StateStack.pcGetAttackTarget();
    // The list is already empty at this point, so each failed condition means no area blow: arms
    // without attack flags, an attacker at rest, routed or sealed, or a target that is not a unit.
    if (heika == nullptr || heika->pGetRecord()->uiGet<SHeikaSaveData::kAttackFlags>() == 0 || bTacticResting(*this) ||
        (m_dwState & (kUnitRouted | kUnitSealed)) != 0 || target == nullptr || target->eGetObjType() != BTL_OBJ_UNIT ||
        g_pUnitManager == nullptr) {
        return;
    }
    const int64_t reach = int64_t{nAdjustParam(kParamAreaReach)} << 10;
    const int32_t tick = g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->nGetTick() : 0;
    for (int32_t id = 0; id < CUnitManager::kUnitNum; ++id) {
        CUnitFormation* unit = g_pUnitManager->pcGetUnit(id);
        // The main target is left out of the list. The distance is measured from the attacker, not
        // from the target, and a unit exactly at the reach is not hit.
        if (unit == nullptr || unit == target || nTacticSide(*unit) == nTacticSide(*this) || !bTacticCounts(*this, *unit) ||
            llTacticDistance(*this, *unit) >= reach) {
            continue;
        }
        list->Add(unit, -1, 0);
        int32_t count = 0;
        // The smaller of the two counts bounds the loop, so the index stays inside the figure
        // array even when the formation count is the larger one.
        for (int32_t k = 0; unit->m_pFigures != nullptr && k < std::min(unit->m_nFormationCount, unit->m_nFigureNum); ++k) {
            CUnitSoldier& figure = unit->m_pFigures[k];
            if ((figure.dwGetFightFlags() & CUnitSoldier::kFightAbsent) != 0) {
                continue;
            }
            // About half of the soldiers present are marked, chosen by the tick's parity: tick 6
            // marks the first, third and fifth present, tick 7 the second, fourth and sixth. The
            // count moves on just for soldiers who are present, so absent ones do not upset the
            // alternation.
            if ((count & 1) == (tick & 1)) {
                figure.SetFightFlags(figure.dwGetFightFlags() | CUnitSoldier::kFightEngaged);
            }
            ++count;
        }
    }
}

// Answers from the list that UpdateListUnitInSenpouRange left behind, then checks the unit's
// state, the points and the enemy's plan. Call that method first if units may have moved.
bool CUnitFormation::bExecutableSenpou() const
{
    const CFocusableObjList* list = pcGetUnitList(UNIT_LIST_TACTIC_RANGE);
    // The state is tested again although the list builder tests much the same, because the unit
    // may have been sealed or routed since the list was made.
    if (list == nullptr || list->nGetCount() == 0 || (m_dwState & (kUnitSealed | kUnitReawake | kUnitRouted)) != 0 ||
        eGetState() == UNIT_STATE_AT_HEADQUARTERS || m_pSource == nullptr) {
        return false;
    }
    const CTactics* tactic = pcBound(cGetTacticsElement()->pcGetTactics(m_pSource->eTactics));
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (tactic == nullptr || scene == nullptr) {
        return false;
    }
    // The points belong to the army and the plan to the side, hence the two different lookups.
    // Having exactly the cost is enough.
    return scene->nGetSaihaiPoint(m_nGunzei) >= tactic->nGetCost() &&
           static_cast<int32_t>(scene->eGetHisakuEffected(1 - nTacticSide(*this))) != kPlanNoTactics;
}

// Chooses the slot and hands the work to the overload below. The returned slot does not prove that
// an effect is still running: a tactic without time, or one the unit resisted, has already been
// cleared from it.
int32_t CUnitFormation::SetTacticsEffect(CUnitFormation* caster, const CTactics* tactic)
{
    if (tactic == nullptr || tactic->pGetRecord() == nullptr) {
        g_ErrLogFile.Write("battle tactics: a tactic outside the tactic table takes no effect\n");
        return -1;
    }
    const int32_t number = tactic->pGetRecord()->nGet<T::kNumber>();
    // The whole array is searched for the same tactic number before a free slot is considered.
    // Joined into one pass, a repeat could settle in an earlier free slot and run twice instead of
    // extending the held effect.
    for (int32_t slot = 0; slot < kTacticsSlotNum; ++slot) {
        const CTactics* held = m_aTacticsEffect[slot].pTactics;
        if (held != nullptr && held->pGetRecord() != nullptr && held->pGetRecord()->nGet<T::kNumber>() == number) {
            SetTacticsEffect(slot, caster, tactic, 1);
            return slot;
        }
    }
    for (int32_t slot = 0; slot < kTacticsSlotNum; ++slot) {
        if (m_aTacticsEffect[slot].pTactics == nullptr) {
            // ClearTacticsEffect leaves the former caster and terms in a slot, so the slot is
            // wiped before a new tactic takes it.
            m_aTacticsEffect[slot] = STacticsEffect{};
            SetTacticsEffect(slot, caster, tactic, 0);
            return slot;
        }
    }
    // With the slots full of other tactics the new one is dropped whole: no healing, no losses and
    // no change of state, because those happen in the overload that is not called.
    return -1;
}

// Fills the slot and applies the tactic's consequences in a fixed order. With extend set, the slot
// must already hold this tactic, since its remaining time is added to.
void CUnitFormation::SetTacticsEffect(int32_t slot, CUnitFormation* caster, const CTactics* tactic, int32_t extend)
{
    if (slot < 0 || slot >= kTacticsSlotNum || tactic == nullptr || tactic->pGetRecord() == nullptr) {
        g_ErrLogFile.Write("battle tactics: an effect outside the unit's slots or the tactic table takes no effect\n");
        return;
    }
    STacticsEffect& e = m_aTacticsEffect[slot];
    const T& record = *tactic->pGetRecord();
    // 1. The tactic, its caster, its time and its terms.
    e.pTactics = tactic;
    // The pointer is kept beyond this call. Periodic effects pass it on at later ticks, and
    // ClearTacticsEffect compares it with the provoker.
    e.pCaster = caster;
    const int32_t counter = tactic->nGetCounter(caster, this);
    // An extension adds to the time left but replaces the terms: 1200 left and a new 3000 make
    // 4200, while a bonus of the same tactic does not stack with itself.
    e.nTime = extend != 0 ? nTacticClamp(int64_t{e.nTime} + counter) : counter;
    e.anTerm[STacticsEffect::TERM_TOUSOTSU] = tactic->nGetTousotsu(caster, this);
    e.anTerm[STacticsEffect::TERM_BURYOKU] = tactic->nGetBuryoku(caster, this);
    e.anTerm[STacticsEffect::TERM_CHIRYOKU] = tactic->nGetIntelligence(caster, this);
    e.anTerm[STacticsEffect::TERM_POWER] = tactic->nGetTotalPower(caster, this);
    e.anTerm[STacticsEffect::TERM_OFFENCE] = tactic->nGetOffence(caster, this);
    e.anTerm[STacticsEffect::TERM_PROTECTION] = tactic->nGetProtection(caster, this);
    e.anTerm[STacticsEffect::TERM_MOBILITY] = tactic->nGetMobilePower(caster, this);
    e.anTerm[STacticsEffect::TERM_DESTRUCTION] = tactic->nGetHakaiPower(caster, this);
    e.anTerm[STacticsEffect::TERM_RANGE] = tactic->nGetRange(caster, this);
    e.anTerm[STacticsEffect::TERM_ATTACK_SPEED] = tactic->nGetKougekiSokudo(caster, this);
    e.anTerm[STacticsEffect::TERM_VIEW] = tactic->nGetView(caster, this);
    e.nHeiryoku = tactic->nGetHeiryoku(caster, this);
    // A tactic without a caster counts as the unit's own side. It can cure and hide but cannot
    // seal, agitate or provoke, and the enemy branch below can rely on a caster being there.
    const bool sameSide = caster == nullptr || nTacticSide(*caster) == nTacticSide(*this);
    // 2. An enemy's tactic ends the ambush; 3. a tactic that is not periodic acts once now.
    if (!sameSide) {
        ClearAmbush();
    }
    // A periodic tactic does nothing to the troops here; UpdateTacticsEffect applies it on later
    // ticks. One that is not periodic acts here on each call, so extending it heals or kills
    // again.
    if (record.nGet<T::kContinue>() == 0) {
        ExecuteTacticsEffect(caster, tactic);
    }
    const uint32_t bits = uiEffectBits(record);
    if (sameSide) {
        // 4. Cure and hide.
        if ((bits & kEffectCure) != 0) {
            if ((m_dwState & kUnitAgitated) != 0) {
                // The agitated bit and its timer have to be cleared by hand, because
                // ClearTacticsEffect undoes hiding, provoking and sealing but does not touch
                // agitation.
                m_dwState &= ~kUnitAgitated;
                for (STacticsEffect& other : m_aTacticsEffect) {
                    if (other.pTactics != nullptr && other.pTactics->pGetRecord() != nullptr &&
                        (uiEffectBits(*other.pTactics->pGetRecord()) & kEffectAgitate) != 0) {
                        ClearTacticsEffect(&other);
                    }
                }
                m_nAgitationTimer = 0;
            }
            if (m_pProvoker != nullptr) {
                if (CFocusableObjList* sight = pcGetUnitList(UNIT_LIST_SIGHT)) {
                    // The provoker must leave the sight list before m_pProvoker is set to null,
                    // since that pointer is the key for the deletion.
                    sight->Delete(m_pProvoker, -2);
                }
                // With the provoker already null, the loop below that clears provoking effects
                // finds no match between caster and provoker, so the state stack is not reset a
                // second time.
                m_pProvoker = nullptr;
                m_StateStack.Reset();
            }
            if (m_nProvokedTimer > 0) {
                m_nProvokedTimer = 0;
                m_dwLatent &= ~(kLatentLastStand | kLatentWar100);
            }
            for (STacticsEffect& other : m_aTacticsEffect) {
                if (other.pTactics != nullptr && other.pTactics->pGetRecord() != nullptr &&
                    (uiEffectBits(*other.pTactics->pGetRecord()) & kEffectProvoke) != 0) {
                    ClearTacticsEffect(&other);
                }
            }
        }
        if ((bits & kEffectHide) != 0) {
            m_dwState |= kUnitInAmbush;
        }
    } else {
        // 5. Seal, agitate, provoke.
        if ((bits & kEffectSeal) != 0) {
            // The seal takes hold at once through bExecutableSenpou, and the reach list becomes
            // empty when it is next rebuilt.
            m_dwState |= kUnitSealed;
        }
        bool resisted = false;
        if ((bits & kEffectAgitate) != 0) {
            const CBtlSceneManager* scene = g_pBtlSceneManager;
            // The chance to resist is for a wise unit that is still calm. One that is already
            // agitated gets no roll, and the new tactic lengthens its agitation.
            if ((m_dwLatent & kLatentWise) != 0 && (m_dwState & kUnitAgitated) == 0) {
                const int32_t r = quorfunc::RandI(100, m_nUnitID, scene != nullptr ? scene->nGetTick() : 0, 0, 0);
                resisted = r < nAdjustParam(kTacticParamResist);
            }
            if (resisted) {
                if (g_pBtlSceneManager != nullptr) {
                    if (CEffectAnime* calm = btl_field::pcCreateEffect(kTacticResistEffect, ptGetCommanderPos())) {
                        calm->SetBtlColor(g_pBtlSceneManager->eGetBattleColor(nTacticSide(*this), 0));
                    }
                    g_pBtlSceneManager->rGetSoundManager().pcPlay3D(kTacticResistSound, ptGetCommanderPos(), 0, 0);
                    g_pBtlSceneManager->TriggerTutorialSenzai(m_nUnitID);
                }
            } else {
                m_dwState |= kUnitAgitated;
                m_nAgitationTimer = nTacticClamp(int64_t{m_nAgitationTimer} + std::max(m_nAgitationTimer, counter));
            }
        }
        if ((bits & kEffectProvoke) != 0 && caster != nullptr) {
            caster->m_dwState |= kUnitSpotted;
            caster->ClearAmbush();
            if (CFocusableObjList* sight = pcGetUnitList(UNIT_LIST_SIGHT)) {
                sight->Add(caster, 0, 0);
            }
            // A later provocation replaces the provoker while the earlier effect may still run in
            // its own slot. ClearTacticsEffect compares caster and provoker for this reason, so
            // the end of the older effect does not free the unit.
            m_pProvoker = caster;
            m_StateStack.Reset();
            bMakePath(ptGetCommanderPos(), caster->ptGetCommanderPos(), kProvokePathOptions, 1, nullptr);
        }
        if (resisted) {
            // Resisting the agitation throws out the whole tactic: clearing the slot also takes
            // back a seal or provocation that the same tactic set just above, and the return skips
            // the arrows. Soldiers lost in step 3 stay lost.
            ClearTacticsEffect(&e);
            return;
        }
    }
    // 6. The effect's arrows (or its extension) over the unit, when the viewing side sees it.
    CBtlSceneManager* scene = g_pBtlSceneManager;
    CNPOINT screen;
    uint32_t depth = 0;
    // The order matters: the manager is tested before it is used, and bGetIconEffectPoint comes
    // last because it supplies the screen point and depth that the calls below pass on.
    if (scene != nullptr && g_pUnitManager != nullptr && g_pUnitManager->bIsVisibleFromViewSide(m_nUnitID) &&
        bGetIconEffectPoint(kEffectQueueBeside, screen, depth)) {
        if (extend != 0) {
            scene->CreateExtensionEffect(screen, depth, this, caster);
        } else {
            scene->CreateBuffEffect(tactic, screen, depth, this, caster);
        }
    }
    // 7. A tactic without time ends at once.
    if (e.nTime <= 0) {
        // This is how a tactic that just heals or strikes works: with a counter of 0 it has acted
        // in step 3 and shown its arrows, and its slot is free again when the call returns.
        ClearTacticsEffect(&e);
    }
}

// Moves the soldiers of one application of a tactic: own side heals, enemy loses. SetTacticsEffect
// calls it once for a tactic that is not periodic, and UpdateTacticsEffect calls it on each tick
// for a periodic one.
void CUnitFormation::ExecuteTacticsEffect(CUnitFormation* caster, const CTactics* tactic)
{
    // A zero in the record marks a tactic that moves no soldiers, so it leaves before the number
    // is worked out or shown.
    if (tactic == nullptr || tactic->pGetRecord() == nullptr || tactic->pGetRecord()->nGet<T::kHeiryoku>() == 0) {
        return;
    }
    int32_t n = std::max(0, tactic->nGetHeiryoku(caster, this));
    // A missing caster takes the healing path, which is why the lines after this block use caster
    // without testing it.
    if (caster == nullptr || nTacticSide(*caster) == nTacticSide(*this)) {
        RecoveryHeiryokuFromDamaged(n);
        return;
    }
    const int32_t number = tactic->pGetRecord()->nGet<T::kNumber>();
    // These two tactics hit arms 13 twice as hard: a loss of 150 becomes 300. The doubling is done
    // in 64 bits and held at the 32-bit limit.
    if ((number == kTacticDoubleA || number == kTacticDoubleB) && static_cast<int32_t>(m_eHeika) == kArmsDoubled) {
        n = nTacticClamp(int64_t{n} * 2);
    }
    // The strength before the blow is kept so that a rout is recorded just on the step from above
    // 0 to 0. A unit already at 0 that is struck again adds nothing to either side's record.
    const int32_t before = m_nHeiryoku;
    const int32_t taken = nReduceHeiryoku(n);
    if (SBtlRecord* row = CBtlRecord::psGetUnitRecord(caster->m_nUnitID)) {
        row->nAttackCount += taken;
    }
    if (before > 0 && m_nHeiryoku == 0) {
        if (SBtlRecord* row = CBtlRecord::psGetUnitRecord(caster->m_nUnitID)) {
            ++row->byDebacle;
        }
        if (SBtlRecord* row = CBtlRecord::psGetUnitRecord(m_nUnitID)) {
            ++row->byDebacled;
        }
    }
    // The number shown is n, after any doubling, while the caster's record is credited with what
    // nReduceHeiryoku returned.
    ShowIconNumber(n);
}

// One call is one tick for the unit's effects, so calling it twice in a tick would halve their
// duration and double the periodic healing and losses.
void CUnitFormation::UpdateTacticsEffect()
{
    int32_t scope = bTacticSkill(m_pSource, kSkillScope) ? 1 : 0;
    for (STacticsEffect& e : m_aTacticsEffect) {
        if (e.pTactics == nullptr || e.pTactics->pGetRecord() == nullptr) {
            continue;
        }
        e.nTime = nTacticClamp(int64_t{e.nTime} - kTacticTickMs);
        // The scope is read before the effect can be cleared, so an effect that ends on this tick
        // still widens the scope until the next update.
        scope = std::max(scope, nScopeOf(*e.pTactics->pGetRecord()));
        // The end is tested before the periodic action. An effect with 300 left acts at 200 and at
        // 100, then reaches 0 and is cleared without acting a third time.
        if (e.nTime <= 0) {
            ClearTacticsEffect(&e);
        } else if (e.pTactics->pGetRecord()->nGet<T::kContinue>() != 0) {
            ExecuteTacticsEffect(e.pCaster, e.pTactics);
        }
    }
    // The scope is rebuilt from the skill and the effects on each call, not adjusted step by step,
    // so nothing has to lower it when an effect ends.
    m_nSpecialScope = scope;
}

bool CUnitFormation::bIsTacticsEffected(const CTactics* tactic) const
{
    // This compares table pointers, whereas setting and clearing compare the tactic's number. Pass
    // the table's own element, as the overload below does, because a copy would not be found.
    return tactic != nullptr && std::any_of(std::begin(m_aTacticsEffect), std::end(m_aTacticsEffect),
                                            [tactic](const STacticsEffect& e) { return e.pTactics == tactic; });
}

bool CUnitFormation::bIsTacticsEffected(ETactics tactic) const
{
    return bIsTacticsEffected(pcBound(cGetTacticsElement()->pcGetTactics(tactic)));
}

void CUnitFormation::ClearTacticsEffect(ETactics tactic)
{
    for (STacticsEffect& e : m_aTacticsEffect) {
        if (e.pTactics != nullptr && e.pTactics->pGetRecord() != nullptr &&
            e.pTactics->pGetRecord()->nGet<T::kNumber>() == static_cast<int32_t>(tactic)) {
            ClearTacticsEffect(&e);
        }
    }
}

// Ends one effect and takes back the states it gave the unit. Ending an effect by emptying its
// slot directly would leave the unit hidden, provoked or sealed with no timer to release it.
void CUnitFormation::ClearTacticsEffect(STacticsEffect* slot)
{
    if (slot == nullptr) {
        return;
    }
    slot->nTime = 0;
    const CTactics* tactic = slot->pTactics;
    if (tactic != nullptr && tactic->pGetRecord() != nullptr) {
        const uint32_t bits = uiEffectBits(*tactic->pGetRecord());
        // The slot must be emptied before the search below, or the ending effect would count
        // itself as another hiding effect and the unit would never come out of hiding.
        slot->pTactics = nullptr;
        if ((bits & kEffectHide) != 0) {
            const bool otherHides = std::any_of(std::begin(m_aTacticsEffect), std::end(m_aTacticsEffect), [](const STacticsEffect& e) {
                return e.pTactics != nullptr && e.pTactics->pGetRecord() != nullptr &&
                       (uiEffectBits(*e.pTactics->pGetRecord()) & kEffectHide) != 0;
            });
            // The unit stays hidden while another effect hides it or when it has skill 19, which
            // needs no running effect.
            if (!otherHides && !bTacticSkill(m_pSource, kSkillHidden)) {
                m_dwState &= ~kUnitInAmbush;
            }
        }
        // The provocation ends just when this effect's caster is still the current provoker. If a
        // second enemy has provoked the unit since, the end of the first effect leaves that
        // provocation alone.
        if ((bits & kEffectProvoke) != 0 && slot->pCaster != nullptr && slot->pCaster == m_pProvoker) {
            if (CFocusableObjList* sight = pcGetUnitList(UNIT_LIST_SIGHT)) {
                sight->Delete(m_pProvoker, -2);
            }
            m_pProvoker = nullptr;
            m_StateStack.Reset();
            // The provoked bits are also the last stand's and the war-100 ability's: they go only with
            // a provocation still running.
            if (m_nProvokedTimer > 0) {
                m_nProvokedTimer = 0;
                m_dwLatent &= ~(kLatentLastStand | kLatentWar100);
            }
        }
        if ((bits & kEffectSeal) != 0) {
            m_dwState &= ~kUnitSealed;
        }
    }
    // Repeated for a slot whose tactic has no record, which skips the block above. The caster and
    // terms stay in the slot, so a reader must test pTactics first, as GetTacticsEffectMerged
    // does.
    slot->pTactics = nullptr;
}

// Goes through ClearTacticsEffect for each slot, not a plain wipe of the array, so that the states
// the effects gave are taken back as well.
void CUnitFormation::ClearAllTacticsEffect()
{
    for (STacticsEffect& e : m_aTacticsEffect) {
        ClearTacticsEffect(&e);
    }
}

void CUnitFormation::ClearAmbush()
{
    // The bit is dropped directly because ClearTacticsEffect would leave a unit with skill 19
    // hidden. The call after it then ends tactic 28 itself, so that its time does not run on.
    m_dwState &= ~kUnitInAmbush;
    ClearTacticsEffect(static_cast<ETactics>(kTacticAmbush));
}

void CUnitFormation::UpdateFortEffect()
{
    // The tick a friendly fort's effect starts to boost the unit's category, when the viewing side
    // sees the unit (a battle without display shows nothing).
    CBtlSceneManager* scene = g_pBtlSceneManager;
    CNPOINT screen;
    uint32_t depth = 0;
    if (!m_bFortBoostStarted || scene == nullptr || scene->isMapWar() != 0 || g_pUnitManager == nullptr ||
        !g_pUnitManager->bIsVisibleFromViewSide(m_nUnitID) || !bGetIconEffectPoint(kEffectQueueBeside, screen, depth)) {
        return;
    }
    scene->CreateFortEffect(screen, depth, this);
}

void CUnitFormation::GetTacticsEffectMerged(STacticsEffect& out) const
{
    // With no effect running, the summed terms come out as 0 and the mobility, range and view
    // factors as 10, which means unchanged.
    out = STacticsEffect{};
    int64_t sums[STacticsEffect::TERM_NUM] = {};
    // These three are factors in tenths and are multiplied, not added, so they start at 10 and not
    // at 0.
    int64_t speed = 10;
    int64_t range = 10;
    int64_t alert = 10;
    for (const STacticsEffect& e : m_aTacticsEffect) {
        if (e.pTactics == nullptr) {
            continue;
        }
        for (int32_t t = 0; t < STacticsEffect::TERM_NUM; ++t) {
            sums[t] += e.anTerm[t];
        }
        // Each step divides by 10 at once and drops the fraction. Terms of 12 and 15 give 12, then
        // 18; terms of 15 and 13 give 15, then 19 and not 19.5.
        speed = speed * e.anTerm[STacticsEffect::TERM_MOBILITY] / 10;
        range = range * e.anTerm[STacticsEffect::TERM_RANGE] / 10;
        alert = alert * e.anTerm[STacticsEffect::TERM_VIEW] / 10;
    }
    out.anTerm[STacticsEffect::TERM_TOUSOTSU] = nTacticClamp(sums[STacticsEffect::TERM_TOUSOTSU]);
    out.anTerm[STacticsEffect::TERM_BURYOKU] = nTacticClamp(sums[STacticsEffect::TERM_BURYOKU]);
    out.anTerm[STacticsEffect::TERM_CHIRYOKU] = nTacticClamp(sums[STacticsEffect::TERM_CHIRYOKU]);
    // The summed terms are brought to the scale of the merged result: power terms of 3 and 4
    // become 35, and an attack speed sum of 2 becomes 200 further down. A reader of a single slot
    // sees the unscaled values.
    out.anTerm[STacticsEffect::TERM_POWER] = nTacticClamp(sums[STacticsEffect::TERM_POWER] * 5);
    out.anTerm[STacticsEffect::TERM_OFFENCE] = nTacticClamp(sums[STacticsEffect::TERM_OFFENCE] * 5);
    out.anTerm[STacticsEffect::TERM_PROTECTION] = nTacticClamp(sums[STacticsEffect::TERM_PROTECTION] * 5);
    out.anTerm[STacticsEffect::TERM_DESTRUCTION] = nTacticClamp(sums[STacticsEffect::TERM_DESTRUCTION] * 5);
    out.anTerm[STacticsEffect::TERM_ATTACK_SPEED] = nTacticClamp(sums[STacticsEffect::TERM_ATTACK_SPEED] * 100);
    out.anTerm[STacticsEffect::TERM_MOBILITY] = nTacticClamp(speed);
    out.anTerm[STacticsEffect::TERM_RANGE] = nTacticClamp(range);
    out.anTerm[STacticsEffect::TERM_VIEW] = nTacticClamp(alert);
}

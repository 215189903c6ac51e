// A battle unit's special attack: the per-tick check in the last second before each special beat whether
// the arms' special attack may run against the present target (by type, target kind and category and
// the unit's special-attack scope), the lockout after a special hit, the side effects on the target
// (rampage agitates, poison volley poisons, an arm-13 target is provoked), the preparation's effects and
// sounds, and the hit's effect and sound.
#include <algorithm>
#include <iterator>

#include "battle/field/btl_obj_fire.h"
#include "battle/field/btl_path_node.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_soldier.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "rules/quorfunc.h"

namespace {

constexpr int32_t kSpecialTickMs = 100;
constexpr int32_t kWindowMs = 1'000;
constexpr int32_t kLatentLeadMs = 500;
// Special attack types.
enum : int32_t {
    kFrenzy = 0,
    kCharge = 1,
    kFierceVolley = 2,
    kSmashing = 3,
    kPoisonVolley = 4,
    kRampage = 5,
    kChargeRush = 6,
    kTripleVolley = 7,
};
// Categories of the target.
enum : int32_t { kCatSpears = 0, kCatCavalry = 1, kCatBows = 2, kCatSiege = 3 };
constexpr int32_t kArmsProvoked = 13;
constexpr int32_t kArmsRam = 3;
constexpr int32_t kArmsCatapult = 4;
constexpr int32_t kArmsHorseArchers = 15;
// Squares: no special attack here; the level-free squares the volleys and frenzy read.
constexpr uint32_t kSquareNoSpecial = SBtlPathNode::kFlagTag80000;
constexpr uint32_t kSquareHigh = SBtlPathNode::kFlagRestricted;
constexpr int32_t kSpecialParamResist = 630;
constexpr int32_t kParamRampage = 818;
constexpr int32_t kParamPoison = 819;
constexpr int32_t kParamProvoked = 790;
// Effects: preparation and hit by type, the rush on an object, the latent beat coming, the target
// resisting, the provocation.
constexpr int32_t kPrepareEffect[] = {17, 18, 19, 67, 64, 65, 18, 66};
constexpr int32_t kHitEffect[] = {20, 21, 22, 22, 69, 70, 21, 22};
constexpr int32_t kRushObjectEffect = 63;
constexpr int32_t kLatentEffect = 61;
constexpr int32_t kResistEffect = 57;
constexpr int32_t kProvokeEffect = 62;
// The preparation's effects stand 3 above the commander, the hit 2.
constexpr int32_t kPrepareDepthAbove = 3;
constexpr int32_t kHitDepthAbove = 2;
// Sounds: preparation by type, resisting, the rush on an object, the provocation, the hits.
constexpr int32_t kPrepareSound[] = {166, 167, 168, 168, 168, 167, 167, 168};
constexpr int32_t kSpecialResistSound = 184;
constexpr int32_t kRushObjectSound = 198;
constexpr int32_t kProvokeSound = 166;
constexpr int32_t kHitSoundHorseArchers = 195;
constexpr int32_t kHitSoundCavalry = 170;
constexpr int32_t kHitSoundBows = 171;
constexpr int32_t kHitSoundOther = 169;
// Tutorial steps: rampage, rush on an object, smashing, poison volley, triple volley, provocation.
struct STutorialSteps {
    int32_t nFirst;
    int32_t nSecond;
    int32_t nArgument;
    int32_t nThird;
};
constexpr STutorialSteps kTutorialRampage{80, 81, 57, -1};
constexpr STutorialSteps kTutorialRush{82, 83, 58, -1};
constexpr STutorialSteps kTutorialSmashing{84, 85, 59, -1};
constexpr STutorialSteps kTutorialPoison{68, 69, 52, 70};
constexpr STutorialSteps kTutorialTriple{88, 89, 61, -1};
constexpr STutorialSteps kTutorialProvoke{86, 87, 60, -1};
constexpr int32_t kStrikeTutorialSound = 30;
constexpr int32_t kStrikeTutorialWaitMs = 200;

const SHeikaSaveData* psSpecialArms(EHeika arms)
{
    const CHeika* heika = pcBound(cGetHeikaElement()->pcGetHeika(arms));
    return heika != nullptr ? heika->pGetRecord() : nullptr;
}

bool bSpecialSquare(const SBtlPathNode* node, uint32_t flag) { return node != nullptr && node->isFlag(flag); }

// The category rule of charge and rampage: archers or siege at scope 0, archers or cavalry at 1, any at
// 2, nothing else; arms 3 and 4 always.
bool bSpecialChargeCategory(int32_t scope, const CUnitFormation& t)
{
    const int32_t c = t.nGetHeikaCategory();
    const int32_t arms = static_cast<int32_t>(t.eGetHeika());
    if (arms == kArmsRam || arms == kArmsCatapult) {
        return true;
    }
    switch (scope) {
    case 0:
        return c == kCatBows || c == kCatSiege;
    case 1:
        return c == kCatBows || c == kCatCavalry;
    case 2:
        return true;
    default:
        return false;
    }
}

// The scene's tutorial sequence for a special attack, shown at unit's commander.
void PlaySpecialTutorial(const STutorialSteps& steps, const CUnitFormation& unit)
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    CBtlDirectionManager* cutins = g_pBtlDirectionManager;
    const CBtlSceneManager::SInitParam* param = scene != nullptr ? scene->pcGetInitParam() : nullptr;
    if (scene == nullptr || cutins == nullptr || param == nullptr || param->nTutorialType != 2 || !scene->isTutorialBattle() ||
        scene->isTutorialFlag(steps.nFirst)) {
        return;
    }
    CUnitManager::QueueTutorialLook(unit.ptGetCommanderPos());
    cutins->SetDirectionData(DIRECTION_SOUND, kStrikeTutorialSound);
    cutins->SetDirectionData(DIRECTION_WAIT, kStrikeTutorialWaitMs);
    scene->TriggerTutorial(steps.nFirst);
    scene->TriggerTutorial(steps.nSecond, steps.nArgument);
    if (steps.nThird >= 0) {
        scene->TriggerTutorial(steps.nThird);
    }
    cutins->SetDirectionData(DIRECTION_RESUMPTION);
}

void PlaySpecialSound(int32_t sound, const CUnitFormation& unit)
{
    unit.PlayShot3DSE(sound, 0);
}

}  // namespace

void CUnitFormation::CheckSpecialAttack()
{
    const auto stop = [this]() { m_dwState &= ~kUnitSpecialAttack; };
    // 1. The lockout; 2. scope 3 leaves the flag alone.
    m_nSpecialLockout = std::max(0, m_nSpecialLockout - kSpecialTickMs);
    if (m_nSpecialLockout > 0) {
        stop();
        return;
    }
    if (m_nSpecialScope == 3) {
        return;
    }
    // 3. The target.
    IBtlFocusableObj* t = m_StateStack.pcGetAttackTarget();
    CUnitFormation* unit = t != nullptr && t->eGetObjType() == BTL_OBJ_UNIT ? static_cast<CUnitFormation*>(t) : nullptr;
    if (t == nullptr || (unit != nullptr && (unit->m_dwState & kUnitRouted) != 0) ||
        (m_dwState & (kUnitRouted | kUnitAgitated)) != 0 || bSpecialSquare(m_psCommanderNode, kSquareNoSpecial)) {
        stop();
        return;
    }
    // 4. The window: the last second before each special beat, and the beat.
    const int32_t interval = std::max(1, m_nSpecialInterval);
    const int32_t e = m_nEngageClock - m_nAttackStartDelay;
    const int32_t r = e % interval;
    if (m_nEngageClock == 0 || m_nEngageClock == m_nAttackStartDelay || (r != 0 && r < interval - kWindowMs)) {
        stop();
        return;
    }
    // 5. The latent beat coming.
    const bool latentSoon = (m_dwLatent & (kLatentWar90 | kLatentWar100)) != 0 && m_nLatentInterval > 0 &&
                            e % m_nLatentInterval == m_nLatentInterval - kLatentLeadMs;
    // 6. The arms' type.
    const SHeikaSaveData* arms = psSpecialArms(m_eHeika);
    const int32_t s = arms != nullptr ? arms->nGet<SHeikaSaveData::kSpecialAttack>() : -1;
    if (s < 0) {
        return;
    }
    // 7. By type.
    const int32_t scope = m_nSpecialScope;
    const int32_t c = unit != nullptr ? unit->nGetHeikaCategory() : -1;
    bool rushObject = false;
    switch (s) {
    case kFrenzy:
        if (bSpecialSquare(m_psCommanderNode, kSquareHigh) || unit == nullptr ||
            !(scope == 0 ? c == kCatCavalry : scope == 1 ? (c == kCatCavalry || c == kCatSpears) : scope == 2)) {
            stop();
            return;
        }
        break;
    case kCharge:
    case kRampage:
        if (unit == nullptr || !bSpecialChargeCategory(scope, *unit)) {
            stop();
            return;
        }
        break;
    case kFierceVolley:
    case kSmashing:
    case kPoisonVolley:
    case kTripleVolley:
        if (unit == nullptr || !(scope == 0 ? c == kCatSpears : scope == 1 ? (c == kCatSpears || c == kCatBows) : scope == 2) ||
            (!bSpecialSquare(m_psCommanderNode, kSquareHigh) && bSpecialSquare(unit->m_psCommanderNode, kSquareHigh))) {
            stop();
            return;
        }
        break;
    case kChargeRush: {
        const EBtlObjType kind = t->eGetObjType();
        if (kind == BTL_OBJ_HEADQUARTERS || kind == BTL_OBJ_FORT || kind == BTL_OBJ_DOOR) {
            if ((m_dwState & kUnitSpecialAttack) != 0) {
                return;
            }
            rushObject = true;
        } else if (unit == nullptr || !bSpecialChargeCategory(scope, *unit)) {
            stop();
            return;
        }
        break;
    }
    default:
        stop();
        return;
    }
    const bool lunges = s == kCharge || s == kRampage || s == kChargeRush;
    // 8. Already running.
    if ((m_dwState & kUnitSpecialAttack) != 0) {
        if (latentSoon) {
            CreateSpecialAttackEffect(unit, 1);
            pcCreateCommanderEffect(kLatentEffect, kPrepareDepthAbove, this);
        }
        if (lunges) {
            StartTempMove();
        }
        return;
    }
    // 9. Starting.
    if (rushObject) {
        pcCreateCommanderEffect(kRushObjectEffect, kPrepareDepthAbove, this);
        PlaySpecialSound(kRushObjectSound, *this);
        PlaySpecialTutorial(kTutorialRush, *this);
        m_dwState |= kUnitSpecialAttack;
        StartTempMove();
        return;
    }
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const int32_t tick = scene != nullptr ? scene->nGetTick() : 0;
    if (s == kRampage) {
        bool agitate = true;
        if ((unit->m_dwLatent & kLatentWise) != 0) {
            const int32_t draw = quorfunc::RandI(100, unit->m_nUnitID, tick, 0, 0);
            if ((unit->m_dwState & kUnitAgitated) == 0 && draw < nAdjustParam(kSpecialParamResist)) {
                agitate = false;
                unit->pcCreateCommanderEffect(kResistEffect, 0, unit);
                PlaySpecialSound(kSpecialResistSound, *unit);
            }
        }
        if (agitate) {
            unit->m_dwState |= kUnitAgitated;
            unit->m_nAgitationTimer = nAdjustParam(kParamRampage);
            PlaySpecialTutorial(kTutorialRampage, *this);
        }
    } else if (s == kPoisonVolley) {
        const SHeikaSaveData* targetArms = psSpecialArms(unit->m_eHeika);
        if (targetArms == nullptr || targetArms->uiGet<SHeikaSaveData::kFortEffect>() == 0) {
            unit->m_nPoisonTimer = nAdjustParam(kParamPoison);
        }
    }
    pcCreateCommanderEffect(kPrepareEffect[s], kPrepareDepthAbove, this);
    PlaySpecialSound(kPrepareSound[s], *this);
    if (s == kSmashing) {
        PlaySpecialTutorial(kTutorialSmashing, *this);
    } else if (s == kPoisonVolley) {
        PlaySpecialTutorial(kTutorialPoison, *this);
    } else if (s == kTripleVolley) {
        PlaySpecialTutorial(kTutorialTriple, *this);
    }
    m_dwState |= kUnitSpecialAttack;
    if (lunges) {
        StartTempMove();
    }
    // Provocation of an arm-13 target.
    if (static_cast<int32_t>(unit->m_eHeika) == kArmsProvoked && unit->m_nProvokedTimer <= 0) {
        unit->m_nProvokedTimer = nAdjustParam(kParamProvoked);
        unit->m_pProvoker = this;
        unit->m_StateStack.Reset();
        unit->pcCreateCommanderEffect(kProvokeEffect, 0, unit);
        PlaySpecialSound(kProvokeSound, *this);
        PlaySpecialTutorial(kTutorialProvoke, *unit);
    }
}

void CUnitFormation::CreateSpecialAttackEffect(CUnitFormation* target, int32_t atFirstSoldier)
{
    // A battle without display makes neither the hit effect nor its sound.
    if (target == nullptr || g_pBtlSceneManager == nullptr || g_pBtlSceneManager->isMapWar() != 0) {
        return;
    }
    const SHeikaSaveData* arms = psSpecialArms(m_eHeika);
    const int32_t type = arms != nullptr ? arms->nGet<SHeikaSaveData::kSpecialAttack>() : -1;
    if (type >= 0 && type < static_cast<int32_t>(std::size(kHitEffect))) {
        const CUnitSoldier* first = atFirstSoldier != 0 && target->m_nFormationCount > 0 ? target->pcGetFigure(0) : nullptr;
        CNPOINT screen;
        int32_t depth = 0;
        CUnitManager::MilliMeterToScreenWithZAlpha(
            &screen, &depth, first != nullptr ? first->ptGetTargetMilliMeterPos() : target->ptGetCommanderPos(),
            static_cast<EGridType>(3));
        btl_field::pcCreateEffectAtScreen(kHitEffect[type], screen, depth - kHitDepthAbove);
    }
    const int32_t sound = static_cast<int32_t>(m_eHeika) == kArmsHorseArchers ? kHitSoundHorseArchers
                          : m_nHeikaCategory == kCatCavalry                       ? kHitSoundCavalry
                          : m_nHeikaCategory == kCatBows                          ? kHitSoundBows
                                                                               : kHitSoundOther;
    PlaySpecialSound(sound, *target);
}

// An ambush found: the unit that meets a hidden enemy (marching into it or struck by it) keeps its
// calm or is agitated for a time, the ambush shows itself (the cry, the flashing icon, the burst at
// the two commanders), the tutorial explains it, and the ambusher leaves hiding.
#include <algorithm>
#include <climits>

#include "battle/field/btl_obj_fire.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_src.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/unit_icon.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "rules/quorfunc.h"
#include "sound/sound_manager.h"
#include "ui/framework/effect_anime.h"

namespace {

// The burst at the found unit's commander, the burst in the ambusher's colour and the calm kept.
constexpr int32_t kEffectFound = 6;
constexpr int32_t kEffectBurst = 54;
constexpr int32_t kEffectCalm = 57;
// The ambush's shot and the calm kept's.
constexpr int32_t kSoundAmbush = 155;
constexpr int32_t kSoundCalm = 184;
// The ambusher's battle cry.
constexpr int32_t kVoiceAmbush = 10;
// Tuning: the chance (in 100) a wise unit keeps its calm; the agitation's base time.
constexpr int32_t kParamCalm = 630;
constexpr int32_t kParamAgitation = 225;
// The least time of the agitation and its terms per point of intelligence the ambusher has over the
// unit (the larger term holds, so that a cleverer unit is agitated the shorter).
constexpr int32_t kAgitationLeast = 1'000;
constexpr int32_t kAgitationPerPoint = 500;
constexpr int32_t kAgitationPerPointBelow = 100;

bool bShown(const CBtlSceneManager* scene) { return scene != nullptr && scene->isMapWar() == 0; }

CEffectAnime* pcEffectInColour(int32_t kind, const CUnitFormation& at, const CUnitFormation& colourOf)
{
    CEffectAnime* effect = btl_field::pcCreateEffect(kind, at.ptGetCommanderPos());
    if (effect != nullptr && g_pBtlSceneManager != nullptr) {
        effect->SetBtlColor(g_pBtlSceneManager->eGetBattleColor(colourOf.eGetBattleSide(), 0));
    }
    return effect;
}

// The ambush seen: the burst at the found unit's commander, the ambusher's icon flashing, the burst
// in the ambusher's colour at the commander of burstAt, and the ambusher's officer's cry.
void ShowAmbush(CUnitFormation& ambusher, const CUnitFormation& found, const CUnitFormation& burstAt)
{
    btl_field::pcCreateEffect(kEffectFound, found.ptGetCommanderPos());
    if (CUnitIcon* icon = ambusher.pcGetIcon()) {
        icon->StartFlush();
    }
    pcEffectInColour(kEffectBurst, burstAt, ambusher);
    const CUnitSrc* source = ambusher.pcGetSource();
    if (CPerson* officer = source != nullptr ? pcBound(cGetPersonElement()->pcGetPerson(source->ePerson)) : nullptr) {
        sndmgrPlaySentouVoice(officer, source->nFace, static_cast<E_SENTOU_VOICE>(kVoiceAmbush));
    }
}

// Whether side's first battle colour is the local player's (0).
bool bPlayerColour(const CBtlSceneManager* scene, const CUnitFormation& unit)
{
    return scene != nullptr && static_cast<int32_t>(scene->eGetBattleColor(unit.eGetBattleSide(), 0)) == 0;
}

}  // namespace

bool CUnitFormation::bOnAmbushAgitated(CUnitFormation* ambusher)
{
    if (ambusher == nullptr || (ambusher->m_dwState & kUnitInAmbush) == 0) {
        return false;
    }
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if ((m_dwLatent & kLatentWise) != 0 &&
        quorfunc::RandI(100, m_nUnitID, scene != nullptr ? scene->nGetTick() : 0, 0, 0) < nAdjustParam(kParamCalm)) {
        if (bShown(scene)) {
            pcEffectInColour(kEffectCalm, *this, *this);
        }
        if (scene != nullptr) {
            scene->TriggerTutorialSenzai(m_nUnitID);
        }
        PlayShot3DSE(kSoundCalm, 0);
        return false;
    }
    const auto intelligence = [](const CUnitFormation& unit) {
        STacticsEffect merged;
        unit.GetTacticsEffectMerged(merged);
        return std::max<int64_t>(1, int64_t{unit.m_nChiryoku} + merged.anTerm[STacticsEffect::TERM_CHIRYOKU]);
    };
    const int64_t diff = intelligence(*ambusher) - intelligence(*this);
    const int64_t time = std::max<int64_t>(
        kAgitationLeast, nAdjustParam(kParamAgitation) + std::max(diff * kAgitationPerPoint, diff * kAgitationPerPointBelow));
    m_dwState |= kUnitAgitated;
    m_nAgitationTimer = static_cast<int32_t>(std::min<int64_t>(time, INT32_MAX));
    return true;
}

void CUnitFormation::DiscoverAmbush(CUnitFormation& ambusher)
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (g_pUnitManager != nullptr && g_pUnitManager->bIsVisibleFromViewSide(m_nUnitID)) {
        PlayShot3DSE(kSoundAmbush, 0);
        if (bShown(scene)) {
            ShowAmbush(ambusher, *this, bPlayerColour(scene, ambusher) ? ambusher : *this);
        }
    }
    if (bOnAmbushAgitated(&ambusher) && scene != nullptr) {
        scene->TriggerTutorialAmbush(m_nUnitID);
    }
    ambusher.ClearAmbush();
}

void CUnitFormation::BurstAmbush(CUnitFormation& target)
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (bShown(scene)) {
        ShowAmbush(*this, target, bPlayerColour(scene, target) ? target : *this);
    }
    if (scene != nullptr && (scene->byGetPlayerSideMask() >> (static_cast<int32_t>(eGetBattleSide()) & 1) & 1u) != 0) {
        PlayShot3DSE(kSoundAmbush, 0);
    }
    if (target.bOnAmbushAgitated(this) && scene != nullptr) {
        scene->TriggerTutorialAmbush(target.m_nUnitID);
    }
}

// A headquarters: its side and pictures, wait points, the tick's shots, fires and alarms.
#include "battle/field/btl_obj_head_quarters.h"

#include <algorithm>
#include <iterator>

#include "battle/field/btl_arrow_manager.h"
#include "battle/field/btl_obj_shot.h"
#include "battle/field/unit_formation.h"
#include "battle/scene/btl_record.h"
#include "battle/field/btl_map_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/btl_sound_manager.h"
#include "ui/framework/quor_sprite.h"

// Keeps a camp's look, shots, fires and sounds in step with its side and with the fighting around
// it. The work is split over two calls: UpdateBattle shoots and keeps the times in range, while
// ManagedUpdate runs the fires, alarms and sounds. They share m_anTimeInRange, from which
// UpdateSounds tells whether there is fighting to be heard. The under-attack flag, set from
// outside, drives the fires, the siege loop and the alarm timers. ChangeBattleSide has to give
// side 0 or 1 before any shot is fired.
void CBtlObjHeadQuarters::ChangeBattleSide(EBTL_SIDE side)
{
    if (side != 0 && side != 1) {
        return;
    }
    SetBattleSide(side);
    m_nColorIndex = btl_field::nColorIndexOf(side);
    for (int32_t k = 0; k < 2; ++k) {
        if (m_apPicture[k] != nullptr) {
            m_apPicture[k]->SetVisible(k == m_nColorIndex ? 1 : 0);
        }
    }
}

// Stores the pointer without touching its visibility: a picture handed over after ChangeBattleSide
// is shown or hidden by its colour only at the next change of side.
void CBtlObjHeadQuarters::SetSprite(CQuorSprite* sprite, uint32_t colourIndex)
{
    if (colourIndex < 2) {
        m_apPicture[colourIndex] = sprite;
    }
}

void CBtlObjHeadQuarters::CreateWaitPoint(const CNPOINT& direction)
{
    static constexpr CNPOINT kSteps[kWaitPointNum] = {{0, 0},  {0, 1},  {1, 1},  {-1, 1}, {1, 0},
                                                      {-1, 0}, {-2, 1}, {2, 1},  {-2, 0}, {2, 0}};
    constexpr int64_t kUnit = 32'768;
    constexpr int64_t kStep = 204'800;
    // A zero direction has no heading to scale; points made by an earlier call stay as they were.
    if (direction.x == 0 && direction.y == 0) {
        return;
    }
    CNPOINT u;
    CUnitManager::nPointScale(&u, direction, static_cast<int32_t>(kUnit));
    const CNPOINT& centre = ptGetCenter();
    const CNPOINT base(static_cast<int32_t>(centre.x + int64_t{u.x} * 307'200 / kUnit),
                       static_cast<int32_t>(centre.y + int64_t{u.y} * 307'200 / kUnit));
    for (int32_t k = 0; k < kWaitPointNum; ++k) {
        // The products need 64 bits: 204800 * 32768 is already about 6.7 thousand million, beyond
        // int32_t.
        const int64_t a = kStep * kSteps[k].x;
        const int64_t b = kStep * kSteps[k].y;
        m_aWait[k] = CNPOINT(static_cast<int32_t>(base.x + (b * u.x - a * u.y) / kUnit),
                             static_cast<int32_t>(base.y + (b * u.y + a * u.x) / kUnit));
        m_aWaitFacing[k] = u;
    }
}

void CBtlObjHeadQuarters::UpdateBattle()
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const int32_t side = eGetBattleSide();
    if (scene == nullptr || (side != 0 && side != 1)) {
        return;
    }
    // 1 - side turns 0 into 1 and 1 into 0, which is why any other side has to leave above.
    btl_field::ShootAtUnits(btl_field::SShooter{ptGetCenter(), kArrowReach, 1 - side, CUnitFormation::kUnitNearEnemyHeadQuarters,
                                                -1, scene->nGetYobihei(side), CBtlRecord::psGetHeadQuartersRecord(side),
                                                CBtlArrowManager::ARROW_HEADQUARTERS, scene->eGetBattleColor(side, 0),
                                                m_anTimeInRange, m_anFirstShot});
}

namespace btl_obj_head_quarters {

// Ends a held sound and forgets it.
void EndSound(CBtlSEObject*& sound)
{
    if (sound != nullptr) {
        sound->Inactive();
        sound = nullptr;
    }
}

// Lets a held sound play to its end without looping, and forgets it.
void LetRunOut(CBtlSEObject*& sound)
{
    if (sound != nullptr) {
        sound->uiFlags &= ~CBtlSEObject::kFlagLoop;
        sound = nullptr;
    }
}

}  // namespace btl_obj_head_quarters

using btl_obj_head_quarters::EndSound;
using btl_obj_head_quarters::LetRunOut;

CBtlObjHeadQuarters::~CBtlObjHeadQuarters()
{
    EndSound(m_pSiegeSound);
    EndSound(m_pCombatSound);
}

void CBtlObjHeadQuarters::ManagedUpdate()
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr) {
        return;
    }
    // UpdateSounds is not reached in this mode, so a siege loop still held would have nothing here
    // to stop it. The alarm timers stand still meanwhile.
    if (scene->isMapWar() != 0) {
        EndSound(m_pSiegeSound);
        EndSound(m_pCombatSound);
        return;
    }
    m_Fire.Update(ptGetCenter(), m_bUnderAttack, scene->nGetTick());
    if (btl_field::isLocalSide(eGetBattleSide())) {
        UpdateAlarms();
    }
    UpdateSounds();
}

void CBtlObjHeadQuarters::UpdateSounds()
{
    CBtlSceneManager& scene = *g_pBtlSceneManager;
    const CBtlMapManager* map = g_pBtlMapManager;
    const bool local = btl_field::isLocalSide(eGetBattleSide());
    CNPOINT screen;
    CUnitManager::MilliMeterToScreen(&screen, ptGetCenter());
    const bool onScreen = map != nullptr && screen.x >= -kSoundScreenMargin && screen.y >= -kSoundScreenMargin &&
                          screen.x <= map->nGetScreenWidth() + kSoundScreenMargin &&
                          screen.y <= map->nGetScreenHeight() + kSoundScreenMargin;
    const bool stopped = scene.isPaused() != 0;
    // The siege's loop, for the camps of the other sides; a local camp's is let run out.
    if (onScreen && m_bUnderAttack && !local && !stopped) {
        // A held sound that has stopped playing is dropped first, so that the test below starts a
        // new one in the same tick.
        if (m_pSiegeSound != nullptr && !m_pSiegeSound->isPlaying()) {
            EndSound(m_pSiegeSound);
        }
        if (m_pSiegeSound == nullptr) {
            m_pSiegeSound = scene.rGetSoundManager().pcPlay3D(kSiegeSound, ptGetCenter(), 1, 1);
        }
    } else if (local) {
        LetRunOut(m_pSiegeSound);
    } else {
        // Off screen, paused or no longer attacked: the loop is cut at once, unlike the fighting's
        // sound, which may finish.
        EndSound(m_pSiegeSound);
    }
    // The fighting, while any unit stands in range: 161, 162, 163 in turn, each for 3 seconds.
    const bool fighting = std::any_of(std::begin(m_anTimeInRange), std::end(m_anTimeInRange),
                                      [](int32_t ms) { return ms != 0; });
    if (!onScreen || !fighting || stopped) {
        LetRunOut(m_pCombatSound);
        return;
    }
    // LetRunOut empties the pointer, so the next sound starts in this same tick while the old one
    // plays out. The index survives a lull: fighting that stops during 162 begins again with 162.
    if (m_pCombatSound != nullptr && m_pCombatSound->nRunMs > kCombatSoundMs) {
        LetRunOut(m_pCombatSound);
        m_nCombatSound = (m_nCombatSound + 1) % static_cast<int32_t>(std::size(kCombatSounds));
    }
    if (m_pCombatSound == nullptr) {
        m_pCombatSound = scene.rGetSoundManager().pcPlay3D(kCombatSounds[m_nCombatSound], ptGetCenter(), 0, 1);
    }
}

// The timers climb under attack and sink at the same rate in quiet, so a short break delays an
// alarm rather than cancelling it. The alert timer works the other way round: it fills in quiet
// and is spent on the first tick of an attack.
void CBtlObjHeadQuarters::UpdateAlarms()
{
    CBtlSceneManager& scene = *g_pBtlSceneManager;
    constexpr int32_t t = CBtlSceneManager::kTickMs;
    if (m_bUnderAttack) {
        // The clamp lets the equality tests below hold even if the tick does not divide the limit
        // evenly.
        m_nAlarmTimer = std::min(m_nAlarmTimer + t, kAlarmMs);
        m_nLongAlarmTimer = std::min(m_nLongAlarmTimer + t, kLongAlarmMs);
        if (m_nAlertTimer == kAlertMs) {
            scene.rGetSoundManager().Play2DNotReserve(kAlertSound, 0);
            scene.rGetComboManager().SetInfoMesDirection(CComboCombatManager::INFO_HEADQUARTERS_ATTACKED);
            m_nAlertTimer = 0;
        }
    } else {
        m_nAlarmTimer = std::max(m_nAlarmTimer - t, 0);
        m_nLongAlarmTimer = std::max(m_nLongAlarmTimer - t, 0);
        m_nAlertTimer = std::min(m_nAlertTimer + t, kAlertMs);
    }
    // The long alarm is tested first and clears both timers. In an unbroken attack from zero, the
    // short alarm sounds at about 5, 10 and 15 seconds, and the long one takes the place of the
    // fourth.
    if (m_nLongAlarmTimer == kLongAlarmMs) {
        scene.rGetSoundManager().Play2DNotReserve(kLongAlarmSound, 0);
        scene.rGetComboManager().SetInfoMesDirection(CComboCombatManager::INFO_HEADQUARTERS_LONG_ATTACK);
        m_nAlarmTimer = 0;
        m_nLongAlarmTimer = 0;
    } else if (m_nAlarmTimer == kAlarmMs) {
        scene.rGetSoundManager().Play2DNotReserve(kAlarmSound, 0);
        m_nAlarmTimer = 0;
    }
}

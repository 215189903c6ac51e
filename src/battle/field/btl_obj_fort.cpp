// A fort: its effect table and flags, pictures, wait points, changes of hands and the tick's shots.
#include "battle/field/btl_obj_fort.h"

#include <cmath>
#include <numbers>

#include "battle/field/btl_arrow_manager.h"
#include "battle/field/btl_obj_fire.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_obj_shot.h"
#include "battle/field/unit_formation.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_system_data.h"
#include "shell/game_system.h"
#include "ui/framework/quor_sprite.h"

namespace btl_field {

// Kinds 0..9 (rows) of the twelve effect flags (columns).
constexpr SFortEffect kFortEffects[CBtlObjFort::kEffectKindNum] = {
    {{1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}}, {{1, 1, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0}},
    {{1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}}, {{1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
    {{1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0}}, {{1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}}, {{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}}, {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

}  // namespace btl_field

using namespace btl_field;

// Kinds outside the table fall back to the neutral row, so the reference returned always refers to
// static data.
const SFortEffect& CBtlObjFort::rGetEffectRow(int32_t kind)
{
    return kFortEffects[kind >= 0 && kind < kEffectKindNum ? kind : kNeutralKind];
}

// This first range lasts until the first running ManagedUpdate, which replaces it according to the
// fort's type and endurance.
CBtlObjFort::CBtlObjFort() : TBtlSquareObj(2), m_nEffectRange(nAdjustParam(kParamEffectRangeInit)) {}

// Does not change the owner at once. It records that a side is present, as bit 1, 2 or 4 for sides
// 0, 1 and 2; ManagedUpdate decides from the collected bits, so the order of the calls within a
// tick does not matter.
void CBtlObjFort::ChangeBattleSide(EBTL_SIDE side)
{
    if (side >= 0 && side < 3) {
        m_byPresence = static_cast<uint8_t>(m_byPresence | 1u << side);
    }
}

// Sets the owner directly, without the sounds, gauge changes and hints that ChangeOwner brings.
// The pictures are not repainted here either.
void CBtlObjFort::ForceSetBattleSide(EBTL_SIDE side)
{
    if (side >= 0 && side < 3) {
        SetBattleSide(side);
    }
}

void CBtlObjFort::SetFortEffect()
{
    m_Effect = m_nEffectKind >= 0 && m_nEffectKind < kEffectKindNum ? kFortEffects[m_nEffectKind] : SFortEffect{};
}

void CBtlObjFort::SetSpriteIndex(uint32_t record, uint32_t slot)
{
    if (slot < kImageNum) {
        m_auiImage[slot] = record;
    }
}

// The pictures argument must point to two points. ShowHint picks between them by zoom mode when it
// moves the camera.
void CBtlObjFort::SetPos(const CNPOINT& square, const CNPOINT* pictures)
{
    SetSquarePos(square);
    m_aPicture[0] = pictures[0];
    m_aPicture[1] = pictures[1];
}

void CBtlObjFort::CreateWaitPoint(int32_t direction)
{
    // Turns from the main direction, nearest first and alternating sides, so low indices face
    // forward and the eighth point lies behind. For direction 2 the base is 90 degrees and the
    // points lie at 90, 135, 45, 180, 0, 225, -45 and 270.
    static constexpr int32_t kTurns[8] = {0, 45, -45, 90, -90, 135, -135, 180};
    const int32_t base = 45 * direction;
    const CNPOINT& centre = ptGetCenter();
    const auto unit = [](int32_t degrees, double length) {
        const double theta = degrees / 360.0 * 2.0 * std::numbers::pi;
        return CNPOINT(static_cast<int32_t>(length * std::cos(theta)), static_cast<int32_t>(length * std::sin(theta)));
    };
    for (int32_t k = 0; k < 8; ++k) {
        const CNPOINT step = unit(base + kTurns[k], kWaitDistance);
        m_aWait[k] = CNPOINT(centre.x + step.x, centre.y + step.y);
        m_aWaitFacing[k] = unit(base + kTurns[k], 1.0);
    }
    // The points after the first eight all share the centre and face the main direction. The
    // centre is copied, so a fort that moves needs this call again.
    for (int32_t k = 8; k < kWaitPointNum; ++k) {
        m_aWait[k] = centre;
        m_aWaitFacing[k] = unit(base, 1.0);
    }
}

void CBtlObjFort::UpdateObjColor(uint32_t colour)
{
    const CBtlObjManager* objects = g_pBtlObjManager;
    if (objects == nullptr) {
        return;
    }
    const auto show = [objects](uint32_t record, bool visible) {
        if (CQuorSprite* sprite = objects->pcGetRecordSprite(record)) {
            sprite->SetVisible(visible ? 1 : 0);
        }
    };
    // These kinds have two pictures for each of colours 0 and 1: the record itself while the fort
    // stands and the record plus 2 once its endurance is gone. All four are hidden first, then one
    // is shown; colour 1 with endurance 0 shows m_auiImage[1] + 2. A colour of 2 or more leaves
    // them all hidden.
    if (m_nEffectKind >= 0 && m_nEffectKind < kNeutralKind) {
        for (uint32_t slot = 0; slot < 2; ++slot) {
            show(m_auiImage[slot], false);
            show(m_auiImage[slot] + 2, false);
        }
        if (colour < 2) {
            show(m_auiImage[colour] + (m_nEndurance > 0 ? 0 : 2), true);
        }
        return;
    }
    // The remaining kinds have one picture per colour and ignore endurance. A colour without a
    // slot, such as a negative index cast to unsigned, hides every picture.
    for (uint32_t k = 0; k < kImageNum; ++k) {
        show(m_auiImage[k], k == colour);
    }
}

// Has an effect only before the battle runs; a missing scene counts as not running. The fort is
// painted and given to side 0 directly, so no capture is announced.
void CBtlObjFort::SetupAtkFort()
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene != nullptr && scene->isRunning()) {
        return;
    }
    UpdateObjColor(static_cast<uint32_t>(nColorIndexOf(0)));
    SetBattleSide(static_cast<EBTL_SIDE>(0));
}

void CBtlObjFort::ManagedUpdate()
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || !scene->isRunning()) {
        return;
    }
    const int32_t owner = eGetBattleSide();
    // A one-time request to repaint in the present owner's colour, for changes that leave the
    // owner as it is.
    if (m_nRecolor != 0) {
        UpdateObjColor(static_cast<uint32_t>(nColorIndexOf(owner)));
        m_nRecolor = 0;
    }
    // The owner changes only when side 0 or side 1 is present alone. A value of 3 means both are
    // there and the fort stays as it is, as it does for 0 (nobody) and for any value that includes
    // side 2.
    const int32_t newOwner = m_byPresence == 1 ? 0 : m_byPresence == 2 ? 1 : owner;
    if (newOwner != owner) {
        SetReLayout(true);
    }
    if (isReLayout()) {
        UpdateObjColor(static_cast<uint32_t>(nColorIndexOf(newOwner)));
    }
    if (newOwner != owner) {
        ChangeOwner(owner, newOwner);
    }
    // Presence has to be reported again for each running tick. Reports made while the battle is
    // not running are kept, because the early return above skips this line.
    m_byPresence = 0;
    SetReLayout(false);
    // Worked out anew each tick, so a fort whose endurance runs out loses its range on the next
    // update.
    m_nEffectRange = m_nEndurance > 0 ? nAdjustParam(isSpecial() ? kParamEffectRangeSpecial : kParamEffectRange) : 0;
}

// Called by ManagedUpdate with two different sides. The new one is 0 or 1, while the old one may
// be neither, in which case no gauge is lowered.
void CBtlObjFort::ChangeOwner(int32_t oldOwner, int32_t newOwner)
{
    CBtlSceneManager& scene = *g_pBtlSceneManager;
    const CNPOINT& centre = ptGetCenter();
    const bool mapWar = scene.isMapWar() != 0;
    if (!mapWar) {
        scene.rGetMiniMapWindow().CreateFlare(centre);
        scene.rGetSoundManager().pcPlay3D(kTakenSound, centre, 0, 1);
        CNPOINT screen;
        int32_t z = 0;
        CUnitManager::MilliMeterToScreenWithZAlpha(&screen, &z, centre, static_cast<EGridType>(3));
        // Brings the effects' depth down by 4096 without going below 0: 5000 becomes 904 and 3000
        // becomes 0.
        const int32_t depth = z > 4096 ? z - 4096 : 0;
        // Taking is tested before losing, so if both sides count as local only the capture is
        // announced.
        if (isLocalSide(newOwner)) {
            scene.rGetSoundManager().Play2DNotReserve(kTakenLocalSound, 0);
            scene.rGetComboManager().SetInfoMesDirection(CComboCombatManager::INFO_FORT_TAKEN);
            scene.CreateSaihaiUpEffect(CNPOINT(screen.x, screen.y - 40), depth);
        } else if (isLocalSide(oldOwner)) {
            scene.rGetSoundManager().Play2DNotReserve(kLostLocalSound, 0);
            scene.rGetComboManager().SetInfoMesDirection(CComboCombatManager::INFO_FORT_LOST);
            scene.CreateSaihaiDownEffect(CNPOINT(screen.x, screen.y - 72), depth);
        }
        pcCreateEffectAtScreen(nColorIndexOf(newOwner) + kOwnerEffectBase, screen, depth);
        if (newOwner == 0 || newOwner == 1) {
            CBtlCommandWindow& gauge = scene.rGetCommandWindow(newOwner);
            // The taker gains one step of gauge speed and the former holder loses one below, so a
            // fort passing between sides 0 and 1 leaves the sum unchanged. Neither speed is
            // touched in a map war.
            gauge.SetSaihaiSpeed(gauge.nGetSaihaiSpeed() + 1, mapWar ? 0 : 1);
        }
    }
    if (oldOwner == 0 || oldOwner == 1) {
        CBtlCommandWindow& gauge = scene.rGetCommandWindow(oldOwner);
        if (!mapWar) {
            gauge.SetSaihaiSpeed(gauge.nGetSaihaiSpeed() - 1, 1);
        }
        // The side no longer holds this special fort: its gauge loses the mark and, when shown, is drawn
        // again as it stands.
        if (isSpecial()) {
            // Unlike the speed, the mark is also removed in a map war.
            gauge.SetSpecialFortMark(false);
            if (gauge.isVisible() != 0) {
                gauge.SetVisible(gauge.isVisible());
            }
        }
    }
    if (isLocalSide(newOwner)) {
        if (scene.nGetTutorialType() == 0 && scene.isTutorialBattle() && !scene.isTutorialFlag(kCaptureHintStep)) {
            // The control scheme names the step that explains the next move.
            const CGame* game = pGetGame();
            const bool expert = game != nullptr && game->eGetBtlOpeMode() == static_cast<EBtlOpeMode>(2);
            ShowHint({{kCaptureHintStep, -1}, {14, -1}, {expert ? 16 : 15, -1}, {17, 31}, {18, 32}});
        } else if (scene.nGetTutorialType() == 1) {
            scene.TriggerTutorialTactics();
        }
    }
    // The new side is stored last, so the fort still carries the old one while the effects, gauges
    // and hints above are handled.
    SetBattleSide(static_cast<EBTL_SIDE>(newOwner));
}

// Queues the camera move, arrow, sound and wait before triggering the steps, and the resumption
// after them, so the order of the calls is the order of the scene. Without a direction manager the
// steps are still triggered, just without the camera work.
void CBtlObjFort::ShowHint(std::initializer_list<SHintStep> steps) const
{
    CBtlSceneManager& scene = *g_pBtlSceneManager;
    CBtlDirectionManager* cutIns = g_pBtlDirectionManager;
    if (cutIns != nullptr) {
        const CNPOINT& picture = m_aPicture[eGetZoomMode() == 1 ? 1 : 0];
        cutIns->SetDirectionData(DIRECTION_CAMERA_MOVE, picture.x, picture.y, 1'000);
        cutIns->SetDirectionEffectArrow(ptGetCenter(), 0, 1, 0, 2'000);
        cutIns->SetDirectionData(DIRECTION_SOUND, 21);
        cutIns->SetDirectionData(DIRECTION_WAIT, 200);
    }
    for (const SHintStep& step : steps) {
        scene.TriggerTutorial(step.nStep, step.nArgument);
    }
    if (cutIns != nullptr) {
        cutIns->SetDirectionData(DIRECTION_RESUMPTION);
    }
}

// Callback that UpdateBattle hands to ShootAtUnits together with this, which is why the pointer
// can be cast back to a fort. It uses the scene unchecked because UpdateBattle has already
// returned when there is none.
void CBtlObjFort::ShowRangeHint(void* fort, const CUnitFormation& unit)
{
    const CBtlObjFort& self = *static_cast<const CBtlObjFort*>(fort);
    const CBtlSceneManager& scene = *g_pBtlSceneManager;
    if (!isLocalSide(unit.eGetBattleSide()) || scene.nGetTutorialType() != 1 || !scene.isTutorialBattle()) {
        return;
    }
    const int32_t kind = self.m_nEffectKind;
    // At most one hint is shown per call. The general one comes first; the hint for ordinary or
    // special forts has to wait for a later call, once the general flag is set.
    if (!scene.isTutorialFlag(kRangeHintStep)) {
        self.ShowHint({{kRangeHintStep, -1}, {52, 42}, {53, -1}});
    } else if (kind >= kSpecialKindEnd && kind < kNeutralKind && !scene.isTutorialFlag(kRangeHintOrdinaryStep)) {
        self.ShowHint({{kRangeHintOrdinaryStep, -1}, {55, 43}});
    } else if (self.isSpecial() && !scene.isTutorialFlag(kRangeHintSpecialStep)) {
        self.ShowHint({{kRangeHintSpecialStep, -1}, {57, 44}, {58, 45}});
    }
}

void CBtlObjFort::UpdateBattle(uint32_t fortIndex)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    // A fort without endurance neither shoots nor gives range hints, since the hints are reached
    // only through the shooting.
    if (m_nEndurance == 0 || scene == nullptr) {
        return;
    }
    const int32_t owner = eGetBattleSide();
    const bool side = owner == 0 || owner == 1;
    // For an owner of 0 or 1 the opposite side is passed, and 2 when neither holds the fort. The
    // range parameter counts thousands of millimetres, so 50 gives 50,000. The two arrays are
    // members, so their contents last from one tick to the next.
    ShootAtUnits(SShooter{ptGetCenter(), kArrowReach, owner == 0 ? 1 : owner == 1 ? 0 : 2, 0,
                          1000 * nAdjustParam(isSpecial() ? kParamShotRangeSpecial : kParamShotRange),
                          scene->nGetYobihei(owner), CBtlRecord::psGetFortRecord(static_cast<int32_t>(fortIndex)),
                          CBtlArrowManager::ARROW_FORT,
                          side ? scene->eGetBattleColor(owner, 0) : static_cast<EBTL_COLOR>(0), m_anTimeInRange,
                          m_anFirstShot, &CBtlObjFort::ShowRangeHint, this});
}

// A fort on the battle field, a 6 x 6-square stronghold: it belongs to the side whose units alone stand
// in it, shoots volleys at enemy units within its range, gives its side's units the bonuses of its
// effect kind, and falls at endurance 0.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "battle/field/btl_obj_shot.h"
#include "battle/field/btl_obj_square.h"

// A fort's twelve bonus flags (columns 0..11); the unit simulation gives each its meaning.
struct SFortEffect {
    static constexpr int32_t kColumnNum = 12;
    int32_t anFlag[kColumnNum];
};

class CBtlObjFort : public TBtlSquareObj<6> {
public:
    // Effect kinds: 0..5 special forts, 6..8 ordinary forts with an effect, 9 the neutral fort of versus
    // battles; kNoEffect none.
    static constexpr int32_t kEffectKindNum = 10;
    static constexpr int32_t kNeutralKind = 9;
    static constexpr int32_t kSpecialKindEnd = 6;
    static constexpr int32_t kNoEffect = -1;
    static constexpr int32_t kImageNum = 3;
    static constexpr uint32_t kNoImage = 480;
    static constexpr int32_t kWaitPointNum = 10;
    // Shooting points: centre +- this in each axis.
    static constexpr int32_t kArrowReach = 138'240;
    static constexpr int32_t kWaitDistance = 307'200;
    static constexpr int32_t kVolleyMs = 800;
    static constexpr int32_t kVolleySoldiers = 3;
    // Sounds and effects of a change of hands.
    static constexpr int32_t kTakenSound = 154;
    static constexpr int32_t kTakenLocalSound = 960;
    static constexpr int32_t kLostLocalSound = 961;
    static constexpr int32_t kOwnerEffectBase = 23;
    // Tuning parameters.
    static constexpr int32_t kParamEffectRangeInit = 213;
    static constexpr int32_t kParamInterval = 248;
    static constexpr int32_t kParamDamage = 176;
    static constexpr int32_t kParamDefence = 178;
    static constexpr int32_t kParamEffectRangeSpecial = 556;
    static constexpr int32_t kParamEffectRange = 557;
    static constexpr int32_t kParamShotRangeSpecial = 564;
    static constexpr int32_t kParamShotRange = 565;
    static constexpr int32_t kHeadQuartersTroopsCap = 100'000;

    // The effect flags of kind 0..9.
    static const SFortEffect& rGetEffectRow(int32_t kind);

    // Side 2, no images, no effect, endurance 0; the effect range from its tuning parameter.
    CBtlObjFort();

    void ManagedUpdate() override;
    EBtlObjType eGetObjType() const override { return BTL_OBJ_FORT; }
    bool isAttackTargetable() const override { return m_nEndurance > 0; }

    // Marks that a unit of side (0..2) stood in the fort since the last update; the owner changes in
    // ManagedUpdate.
    void ChangeBattleSide(EBTL_SIDE side);
    uint8_t byGetPresence() const { return m_byPresence; }
    // Sets the owner (side below 3).
    void ForceSetBattleSide(EBTL_SIDE side);
    // 0: fallen. A fort that falls (or stands again) asks for a colour refresh, so that the next update
    // shows its fallen (or standing) picture.
    int32_t nGetEndurance() const { return m_nEndurance; }
    void SetEndurance(int32_t endurance)
    {
        if ((endurance > 0) != (m_nEndurance > 0)) {
            RequestRecolor();
        }
        m_nEndurance = endurance;
    }
    // The effect kind (0..9, or kNoEffect), the copied flags and their reach (thousands of millimetres).
    int32_t nGetEffectKind() const { return m_nEffectKind; }
    void SetEffectKind(int32_t kind) { m_nEffectKind = kind; }
    bool isSpecial() const { return m_nEffectKind >= 0 && m_nEffectKind < kSpecialKindEnd; }
    // Backed by its side's technology (the battle's set-up decides it; the fort's information shows it).
    bool isTechBacked() const { return m_nTechBacked != 0; }
    void SetTechBacked(bool backed) { m_nTechBacked = backed ? 1 : 0; }
    void SetFortEffect();
    void ResetFortEffect() { m_Effect = SFortEffect{}; }
    const SFortEffect& rGetFortEffect() const { return m_Effect; }
    int32_t nGetEffectRange() const { return m_nEffectRange; }
    void SetEffectRange(int32_t range) { m_nEffectRange = range; }
    // The deployment priority byte: written by the battle AI's map analysis (0 until then), read by
    // the automatic deployment, which leaves a fort of 0 empty and fills the others by it.
    uint8_t byGetDeployPriority() const { return m_byDeployPriority; }
    void SetDeployPriority(uint8_t priority) { m_byDeployPriority = priority; }
    // The arrangement record of image slot 0..2 (slot 3 and above ignored), and the four picture
    // coordinates (zoom 0 x, y, zoom 1 x, y) with the square.
    void SetSpriteIndex(uint32_t record, uint32_t slot);
    uint32_t uiGetSpriteIndex(uint32_t slot) const { return slot < kImageNum ? m_auiImage[slot] : kNoImage; }
    void SetPos(const CNPOINT& square, const CNPOINT* pictures);
    // Wait points around the fort (direction number d: base angle 45 d degrees), and their facings.
    void CreateWaitPoint(int32_t direction);
    const CNPOINT& ptGetWaitPoint(int32_t k) const { return m_aWait[k < 0 || k >= kWaitPointNum ? 0 : k]; }
    const CNPOINT& ptGetWaitFacing(int32_t k) const { return m_aWaitFacing[k < 0 || k >= kWaitPointNum ? 0 : k]; }
    // Shows the pictures of colour index 0..2 (fallen pictures for a fallen four-image fort).
    void UpdateObjColor(uint32_t colour);
    // Asks the next update to repaint with the owner's colour.
    void RequestRecolor() { m_nRecolor = 1; }
    bool isRecolorRequested() const { return m_nRecolor != 0; }
    // At battle start, before the ticks run: side 0 holds the fort.
    void SetupAtkFort();
    // The shooting point nearest to target.
    CNPOINT ptGetNearestArrowPos(const CNPOINT& target) const
    {
        return btl_field::ptNearestShootingPoint(ptGetCenter(), kArrowReach, target);
    }
    // The tick's shots at the other side's units (fortIndex: the fort's row in the battle record).
    void UpdateBattle(uint32_t fortIndex);
    // The door-damage flag word the units read when they damage gates (kept by the unit simulation).
    int32_t nGetDoorDamage() const { return m_nDoorDamage; }
    void SetDoorDamage(int32_t word) { m_nDoorDamage = word; }
    // Per unit slot 0..31: time spent within range and the first shot's time (milliseconds).
    int32_t nGetTimeInRange(int32_t unit) const { return unit >= 0 && unit < 32 ? m_anTimeInRange[unit] : 0; }
    int32_t nGetFirstShot(int32_t unit) const { return unit >= 0 && unit < 32 ? m_anFirstShot[unit] : 0; }

    // Tutorial steps of the fort hints: the capture's (tutorial type 0) and the range's (type 1).
    static constexpr int32_t kCaptureHintStep = 13;
    static constexpr int32_t kRangeHintStep = 51;
    static constexpr int32_t kRangeHintOrdinaryStep = 54;
    static constexpr int32_t kRangeHintSpecialStep = 56;

private:
    // A tutorial step fired by a hint, and its argument.
    struct SHintStep {
        int32_t nStep;
        int32_t nArgument;
    };
    void ChangeOwner(int32_t oldOwner, int32_t newOwner);
    // The fort hint: the camera to the fort, an arrow at it, a sound and a wait, the steps fired, then
    // the battle resumed.
    void ShowHint(std::initializer_list<SHintStep> steps) const;
    // The range hint of a unit of a side played here within the fort's range.
    static void ShowRangeHint(void* fort, const CUnitFormation& unit);

    uint32_t m_auiImage[kImageNum] = {kNoImage, kNoImage, kNoImage};
    uint8_t m_byPresence = 0;
    CNPOINT m_aPicture[2];
    CNPOINT m_aWait[kWaitPointNum];
    CNPOINT m_aWaitFacing[kWaitPointNum];
    int32_t m_nEffectKind = kNoEffect;
    int32_t m_nEndurance = 0;
    int32_t m_anTimeInRange[32] = {};
    int32_t m_anFirstShot[32] = {};
    SFortEffect m_Effect = {};
    int32_t m_nEffectRange = 0;
    int32_t m_nRecolor = 0;
    int32_t m_nDoorDamage = 0;
    int32_t m_nTechBacked = 0;
    uint8_t m_byDeployPriority = 0;
};

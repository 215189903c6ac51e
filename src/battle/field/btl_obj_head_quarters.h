// A side's headquarters on the battle field, an 8 x 8-square camp: where its units wait, which shoots
// at enemy units that reach it, and which raises alarms and plays the sounds of the fighting at it.
#pragma once

#include <cstdint>

#include "battle/field/btl_obj_fire.h"
#include "battle/field/btl_obj_shot.h"
#include "battle/field/btl_obj_square.h"

class CBtlSEObject;
class CQuorSprite;

class CBtlObjHeadQuarters : public TBtlSquareObj<8> {
public:
    static constexpr int32_t kWaitPointNum = 10;
    static constexpr int32_t kArrowReach = 189'440;
    static constexpr int32_t kAlarmMs = 5'000;
    static constexpr int32_t kLongAlarmMs = 20'000;
    static constexpr int32_t kAlertMs = 30'000;
    // The alert timer at construction: the first alert comes after 25 seconds without attack.
    static constexpr int32_t kAlertStartMs = 5'000;
    static constexpr int32_t kAlertSound = 959;
    static constexpr int32_t kLongAlarmSound = 963;
    static constexpr int32_t kAlarmSound = 140;
    static constexpr int32_t kSiegeSound = 156;
    static constexpr int32_t kCombatSounds[3] = {161, 162, 163};
    static constexpr int32_t kCombatSoundMs = 3'000;
    // The sounds play while the centre lies within the screen enlarged by this on every side.
    static constexpr int32_t kSoundScreenMargin = 64;

    // Side 2 (none) until its creator gives it one.
    CBtlObjHeadQuarters() : TBtlSquareObj(2) {}
    // Ends the sounds it holds.
    ~CBtlObjHeadQuarters() override;

    void ManagedUpdate() override;
    EBtlObjType eGetObjType() const override { return BTL_OBJ_HEADQUARTERS; }
    bool isAttackTargetable() const override { return true; }

    // For side 0 or 1 only: the side, its colour index and the picture shown.
    void ChangeBattleSide(EBTL_SIDE side);
    int32_t nGetColorIndex() const { return m_nColorIndex; }
    // The picture of colour index 0 or 1 (others ignored).
    void SetSprite(CQuorSprite* sprite, uint32_t colourIndex);
    // Ten wait points six squares ahead of the centre along direction (none for a zero direction).
    void CreateWaitPoint(const CNPOINT& direction);
    const CNPOINT& ptGetWaitPoint(int32_t k) const { return m_aWait[k < 0 || k >= kWaitPointNum ? 0 : k]; }
    const CNPOINT& ptGetWaitFacing(int32_t k) const { return m_aWaitFacing[k < 0 || k >= kWaitPointNum ? 0 : k]; }
    CNPOINT ptGetNearestArrowPos(const CNPOINT& target) const
    {
        return btl_field::ptNearestShootingPoint(ptGetCenter(), kArrowReach, target);
    }
    // Set by the unit simulation while enemy units attack the camp.
    void SetUnderAttack(bool underAttack) { m_bUnderAttack = underAttack; }
    bool isUnderAttack() const { return m_bUnderAttack; }
    int32_t nGetAlarmTimer() const { return m_nAlarmTimer; }
    int32_t nGetLongAlarmTimer() const { return m_nLongAlarmTimer; }
    int32_t nGetAlertTimer() const { return m_nAlertTimer; }
    void SetAlertTimer(int32_t ms) { m_nAlertTimer = ms; }
    // The tick's shots at the other side's units standing at the camp.
    void UpdateBattle();
    // Ends the camp's fires (they start again while it is under attack).
    void EndFires() { m_Fire.EndAll(); }
    int32_t nGetTimeInRange(int32_t unit) const { return unit >= 0 && unit < 32 ? m_anTimeInRange[unit] : 0; }
    int32_t nGetFirstShot(int32_t unit) const { return unit >= 0 && unit < 32 ? m_anFirstShot[unit] : 0; }

    // The sounds held: the siege's loop and the fighting's (null: none).
    const CBtlSEObject* pcGetSiegeSound() const { return m_pSiegeSound; }
    const CBtlSEObject* pcGetCombatSound() const { return m_pCombatSound; }

private:
    void UpdateAlarms();
    void UpdateSounds();

    int32_t m_nColorIndex = 0;
    bool m_bUnderAttack = false;
    int32_t m_nAlarmTimer = 0;
    int32_t m_nLongAlarmTimer = 0;
    int32_t m_nAlertTimer = kAlertStartMs;
    CNPOINT m_aWait[kWaitPointNum];
    CNPOINT m_aWaitFacing[kWaitPointNum];
    CBtlObjFire m_Fire;
    CQuorSprite* m_apPicture[2] = {};
    CBtlSEObject* m_pSiegeSound = nullptr;
    CBtlSEObject* m_pCombatSound = nullptr;
    int32_t m_nCombatSound = 0;
    int32_t m_anTimeInRange[32] = {};
    int32_t m_anFirstShot[32] = {};
};

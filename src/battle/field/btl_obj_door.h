// A gate in a castle wall, a 2 x 2-square opening: its side's units pass at all times, the other
// side's once its endurance is 0; it opens and closes over two ticks, shows fire while attacked, warns
// the side that holds it, and has the path finder recompute the castle's outside when it falls.
#pragma once

#include <cstdint>

#include "battle/field/btl_obj_fire.h"
#include "battle/field/btl_obj_square.h"

class CQuorSprite;

class CBtlObjDoor : public TBtlSquareObj<2> {
public:
    // A gate is made standing (0x7FFFFFFF) on the defender's side, closed, without orientation.
    static constexpr int32_t kUnbroken = 0x7FFFFFFF;
    static constexpr int32_t kStateClosed = 0;
    static constexpr int32_t kStateHalfOpen = 1;
    static constexpr int32_t kStateOpen = 2;
    static constexpr int32_t kNoOrientation = 4;
    static constexpr int32_t kPictureNum = 3;
    static constexpr int32_t kAlertMs = 30'000;
    // The fall's effect and sound, the alert's sound.
    static constexpr int32_t kFallEffect = 15;
    static constexpr int32_t kFallSound = 174;
    static constexpr int32_t kAlertSound = 962;
    // The tuning parameters of the collision block: squares across, squares along.
    static constexpr int32_t kParamCollisionAcross = 585;
    static constexpr int32_t kParamCollisionAlong = 586;

    // The collision block of an orientation 0..3: squares across and along, and the offset of its first
    // square from the gate's square.
    struct SCollision {
        int32_t cx;
        int32_t cy;
        int32_t ox;
        int32_t oy;
    };

    CBtlObjDoor() : TBtlSquareObj(1) {}
    ~CBtlObjDoor() override = default;

    void ManagedUpdate() override;
    EBtlObjType eGetObjType() const override { return BTL_OBJ_DOOR; }
    bool isAttackTargetable() const override { return true; }

    void ChangeBattleSide(EBTL_SIDE side) { SetBattleSide(side); }
    // 0: broken.
    int32_t nGetEndurance() const { return m_nEndurance; }
    void SetEndurance(int32_t endurance) { m_nEndurance = endurance; }
    // Its own side always; any other side once it is broken.
    bool isPassable(EBTL_SIDE side) const { return side == eGetBattleSide() || m_nEndurance == 0; }
    // 0 closed, 1 half open, 2 open; and the state drawn (closed to a side that may not see it).
    int32_t nGetState() const { return m_nState; }
    int32_t nGetShownState() const;
    // 0 or 1: facing west; 2 or 3: facing south.
    int32_t nGetOrientation() const { return m_nOrientation; }
    void SetOrientation(int32_t orientation) { m_nOrientation = orientation; }
    bool isBarrier() const { return m_bBarrier; }
    void SetBarrier(bool barrier) { m_bBarrier = barrier; }
    bool isOwnUnitsInside() const { return m_bOwnInside; }
    // Set each tick by the unit simulation: units are close to the gate; units attack it.
    void SetNear(bool nearby) { m_bNear = nearby; }
    void SetUnderAttack(bool underAttack) { m_bUnderAttack = underAttack; }
    bool isUnderAttack() const { return m_bUnderAttack; }
    int32_t nGetAlertTimer() const { return m_nAlertTimer; }
    // The picture of state 0..2 (null: none).
    void SetPicture(int32_t state, CQuorSprite* sprite);
    const CBtlObjFire& rGetFire() const { return m_Fire; }
    // Ends the gate's fires (they start again while it is under attack).
    void EndFires() { m_Fire.EndAll(); }
    // The middle of the edge the gate is entered by: the west edge (orientation 0, 1) or the south edge.
    CNPOINT ptGetFrontMilliMeter() const;
    // Whether a corner of the orientation's collision block lies nearer to pos than range.
    bool bIsInRange(const CNPOINT& pos, int32_t range) const;

    // Rebuilds the collision table from the tuning parameters (an absent one counts as 0); called when a
    // battle's objects are made.
    static void InitGateCollision();
    static SCollision GetCollision(int32_t orientation);

private:
    void UpdateState();
    void UpdatePictures();
    void UpdateAlert();

    CQuorSprite* m_apPicture[kPictureNum] = {};
    CBtlObjFire m_Fire;
    int32_t m_nState = kStateClosed;
    int32_t m_nOrientation = kNoOrientation;
    int32_t m_nAlertTimer = 0;
    int32_t m_nEndurance = kUnbroken;
    int32_t m_nPrevEndurance = kUnbroken;
    bool m_bBarrier = false;
    bool m_bOwnInside = false;
    bool m_bNear = false;
    bool m_bUnderAttack = false;
};

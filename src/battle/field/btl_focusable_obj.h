// The base of every battle-field object (units, headquarters, forts, doors, points, soldier figures):
// the side it belongs to, its kind and the operations every list and lookup of the battle uses.
#pragma once

#include <cstdint>

#include "battle/field/btl_types.h"
#include "core/lowlib/geometry.h"

class IBtlFocusableObj {
public:
    IBtlFocusableObj() = default;
    explicit IBtlFocusableObj(EBTL_SIDE side) : m_eSide(side) {}
    virtual ~IBtlFocusableObj() = default;

    // The object's work on the frame it is updated.
    virtual void ManagedUpdate() = 0;
    // Whether the pointer's focus lies on the object; none unless the kind says otherwise.
    virtual bool isFocus() const { return false; }
    virtual EBtlObjType eGetObjType() const = 0;
    EBTL_SIDE eGetBattleSide() const { return m_eSide; }
    void SetBattleSide(EBTL_SIDE side) { m_eSide = side; }
    // Whether attackers may take the object as their target.
    virtual bool isAttackTargetable() const = 0;
    // The battle position attackers aim at.
    virtual void ptGetTargetMilliMeterPos(CNPOINT& out) const = 0;

protected:
    IBtlFocusableObj(const IBtlFocusableObj&) = default;
    IBtlFocusableObj& operator=(const IBtlFocusableObj&) = default;

private:
    EBTL_SIDE m_eSide = BTL_SIDE_ATTACK;
};

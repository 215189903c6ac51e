// The base of the battle map's field objects (headquarters, forts, gates and points): the index in
// its kind's table, the zoom it was last told and its re-layout flag; and the point, a bare position
// the battle AI places for its map analysis.
#pragma once

#include <cstdint>

#include "battle/field/btl_focusable_obj.h"

enum EZoomMode : int32_t;

class CBtlBaseObj : public IBtlFocusableObj {
public:
    // No zoom told yet.
    static constexpr int32_t kNoZoom = 2;

    CBtlBaseObj() = default;
    explicit CBtlBaseObj(EBTL_SIDE side) : IBtlFocusableObj(side) {}

    // The index within its kind's table of the object manager (fort 0..5, gate 0..3, headquarters 0..1).
    int32_t nGetIndex() const { return m_nIndex; }
    void SetIndex(int32_t index) { m_nIndex = index; }
    // The zoom mode last told (kNoZoom before any) and whether the pictures must be laid out again.
    EZoomMode eGetZoomMode() const { return m_eZoomMode; }
    bool isReLayout() const { return m_bReLayout; }
    void ChangeZoom(EZoomMode zoom)
    {
        m_eZoomMode = zoom;
        m_bReLayout = true;
    }

    // Set by the sight pass while an enemy unit sees the object.
    bool isEnemyInSight() const { return m_bEnemyInSight; }
    void SetEnemyInSight(bool seen) { m_bEnemyInSight = seen; }
    // Set for the tick in which a unit struck the object.
    bool isAttacked() const { return m_bAttacked; }
    void SetAttacked(bool attacked) { m_bAttacked = attacked; }

protected:
    void SetReLayout(bool reLayout) { m_bReLayout = reLayout; }

private:
    bool m_bEnemyInSight = false;
    bool m_bAttacked = false;
    int32_t m_nIndex = 0;
    EZoomMode m_eZoomMode = static_cast<EZoomMode>(kNoZoom);
    bool m_bReLayout = true;
};

// A bare position on the field: no behaviour, never a target.
class CBtlObjPoint : public CBtlBaseObj {
public:
    CBtlObjPoint() = default;

    void ManagedUpdate() override {}
    EBtlObjType eGetObjType() const override { return BTL_OBJ_POINT; }
    bool isAttackTargetable() const override { return false; }
    void ptGetTargetMilliMeterPos(CNPOINT& out) const override { out = m_ptPos; }
    void SetMilliMeterPos(const CNPOINT& position) { m_ptPos = position; }

private:
    CNPOINT m_ptPos;
};

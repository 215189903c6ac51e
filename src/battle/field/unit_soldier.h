// A soldier cell of a battle unit. It keeps its position, the position before the tick's step, its
// destination, its lunge point, its formation cell, its cell flags and the path node the path finder
// reads; what the reach pass gives it (its target soldier or object and its fight flags), the damage
// it takes from an enemy cell's strikes, and the one-step turning of a figure's direction. Its step
// is still the least one, straight towards the destination at most the speed it is given; the
// per-figure walk, motions and drawing come with the battle's display.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

struct SBtlPathNode;
class IBtlFocusableObj;

class CUnitSoldier {
public:
    // Cell flags: the figure is leaving the formation; it has fallen; it carries the banner; it is
    // marked by its cell (code 2) and by another rule; a siege machine; in the front rank; a spare.
    static constexpr uint32_t kCellLeaving = 0x1;
    static constexpr uint32_t kCellDead = 0x2;
    static constexpr uint32_t kCellBanner = 0x8;
    static constexpr uint32_t kCellPathMark = 0x40;
    static constexpr uint32_t kCellMarked = 0x400;
    static constexpr uint32_t kCellMarked2 = 0x800;
    static constexpr uint32_t kCellLunge = 0x1000;
    static constexpr uint32_t kCellSiege = 0x2000;
    static constexpr uint32_t kCellFrontRank = 0x4000;

    CUnitSoldier() = default;

    // The soldier's position in millimetres: where attackers aim.
    CNPOINT ptGetTargetMilliMeterPos() const { return m_ptPosition; }
    void SetMilliMeterPos(const CNPOINT& position) { m_ptPosition = position; }
    // Where it stood before the tick's step.
    const CNPOINT& ptGetPrevMilliMeterPos() const { return m_ptPrevPosition; }
    void SetPrevMilliMeterPos(const CNPOINT& position) { m_ptPrevPosition = position; }
    // Where it walks to.
    const CNPOINT& ptGetDestination() const { return m_ptDestination; }
    uint32_t dwGetCellFlags() const { return m_dwCellFlags; }
    void SetCellFlags(uint32_t flags) { m_dwCellFlags = flags; }
    // The path-grid node the soldier stands on; null while on none.
    const SBtlPathNode* psGetBtlPathNode() const { return m_psNode; }
    void SetBtlPathNode(const SBtlPathNode* node) { m_psNode = node; }
    // Its formation cell: row 0..16, column -8..8.
    int32_t nGetRow() const { return m_nRow; }
    int32_t nGetColumn() const { return m_nColumn; }
    void SetCell(int32_t row, int32_t column)
    {
        m_nRow = row;
        m_nColumn = column;
    }

    // Where the figure lunges to (with cell flag kCellLunge).
    const CNPOINT& ptGetLungePoint() const { return m_ptLunge; }
    void SetLungePoint(const CNPOINT& point) { m_ptLunge = point; }
    // One tick's step: the previous position is the position, then the figure walks towards
    // destination by at most speed.
    void Move(const CNPOINT& destination, int32_t speed);
    // Placed at once.
    void Warp(const CNPOINT& position);

    // What the reach pass gives the soldier: its target (a soldier of an enemy unit or a field object;
    // null: none) and its fight flags.
    static constexpr uint32_t kFightAbsent = 0x10;
    static constexpr uint32_t kFightEngaged = 0x20;
    static constexpr uint32_t kFightShooting = 0x100;
    static constexpr uint32_t kFightExcluded = 0x400;
    static constexpr uint32_t kFightBarred = 0x1000;
    static constexpr uint32_t kFightShootsObjects = 0x2000;
    // The target: a soldier cell of an enemy unit, or a field object (null: none); setting one clears
    // the other.
    const void* pcGetTarget() const
    {
        return m_pTargetSoldier != nullptr ? static_cast<const void*>(m_pTargetSoldier) : static_cast<const void*>(m_pTargetObj);
    }
    CUnitSoldier* pcGetTargetSoldier() const { return m_pTargetSoldier; }
    void SetTarget(CUnitSoldier* soldier)
    {
        m_pTargetSoldier = soldier;
        m_pTargetObj = nullptr;
    }
    void SetTarget(const IBtlFocusableObj* obj)
    {
        m_pTargetSoldier = nullptr;
        m_pTargetObj = obj;
    }
    void ClearTarget()
    {
        m_pTargetSoldier = nullptr;
        m_pTargetObj = nullptr;
    }
    // Hits taken: nothing for a banner bearer or a cell that cannot be hit.
    void Damage(int32_t n);
    int32_t nGetDamage() const { return m_nDamage; }
    void ResetDamage() { m_nDamage = 0; }
    // The strike of a tick: an enemy soldier cell as target takes one hit.
    void UpdateBattle();
    // One turning step of twelve directions from current towards wanted, the shorter way (back by one
    // when wanted is opposite).
    static int32_t nStepDir(int32_t current, int32_t wanted);
    uint32_t dwGetFightFlags() const { return m_dwFightFlags; }
    void SetFightFlags(uint32_t flags) { m_dwFightFlags = flags; }
    // Whether the soldier takes part in the fighting: present, not excluded, not fallen or leaving.
    bool bCanFight() const
    {
        return (m_dwFightFlags & (kFightAbsent | kFightExcluded)) == 0 && (m_dwCellFlags & (kCellDead | kCellLeaving)) == 0;
    }

private:
    CNPOINT m_ptPosition;
    CNPOINT m_ptPrevPosition;
    CNPOINT m_ptDestination;
    CNPOINT m_ptLunge;
    uint32_t m_dwCellFlags = 0;
    int32_t m_nRow = 0;
    int32_t m_nColumn = 0;
    const SBtlPathNode* m_psNode = nullptr;
    CUnitSoldier* m_pTargetSoldier = nullptr;
    const IBtlFocusableObj* m_pTargetObj = nullptr;
    uint32_t m_dwFightFlags = 0;
    int32_t m_nDamage = 0;
};

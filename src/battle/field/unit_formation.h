// A battle unit on the field: least form (the values the tactic formulas, the unit sort, the battle's
// lists and the path finder read, set by the owner, and the unit's own log of found paths) until the
// battle field's units exist.
#pragma once

#include <cstdint>

#include "battle/field/btl_focusable_obj.h"
#include "battle/field/btl_path_list.h"
#include "battle/field/btl_path_node.h"
#include "battle/field/unit_state_stack.h"
#include "gamedata/data_index.h"

class CUnitSoldier;

// A side of the battle: 0 attacker, 1 defender, 2 none.
enum EBTL_SIDE : int32_t;

class CUnitFormation : public IBtlFocusableObj {
public:
    // Unit flags: an ambush; at its headquarters; may use tier passages under path flag 0x1000.
    static constexpr uint32_t kFlagAmbush = 0x4;
    static constexpr uint32_t kFlagAtHeadQuarters = 0x40000;
    static constexpr uint32_t kFlagTierPassage = 0x20000;
    // State bits: captured, killed, withdrawn; a unit with any of them is out of play and no longer
    // counts in line counts.
    static constexpr uint32_t kStateCaptured = 0x80;
    static constexpr uint32_t kStateKilled = 0x100;
    static constexpr uint32_t kStateWithdrawn = 0x200;
    static constexpr uint32_t kStateGone = kStateCaptured | kStateKilled | kStateWithdrawn;

    CUnitFormation() = default;

    // A unit is a battle-field object of kind 0 that attackers may aim at where it stands.
    void ManagedUpdate() override {}
    EBtlObjType eGetObjType() const override { return BTL_OBJ_UNIT; }
    bool isAttackTargetable() const override { return true; }
    void ptGetTargetMilliMeterPos(CNPOINT& out) const override { out = m_ptPos; }

    // The unit's id, its unit slot 0..31 (-1 before it takes one): 0..15 are side 0's, 16..31 side 1's;
    // its bit in every unit mask.
    int32_t nGetUnitID() const { return m_nUnitID; }
    uint32_t unGetUnitID() const { return static_cast<uint32_t>(m_nUnitID); }
    void SetUnitID(int32_t id) { m_nUnitID = id; }
    // The army 0..19 the unit belongs to.
    int32_t nGetGunzei() const { return m_nGunzei; }
    void SetGunzei(int32_t army) { m_nGunzei = army; }
    uint32_t dwGetFlags() const { return m_dwFlags; }
    void SetFlags(uint32_t flags) { m_dwFlags = flags; }
    // Set while the unit skips conflict checks (the path finder's costs and its enemy test then skip it).
    bool isPassThrough() const { return m_bPassThrough; }
    void SetPassThrough(bool passThrough) { m_bPassThrough = passThrough; }
    // The units engaged with it, one bit per unit id.
    uint32_t dwGetTargetMask() const { return m_dwTargetMask; }
    void SetTargetMask(uint32_t mask) { m_dwTargetMask = mask; }
    // The count of its formation offsets.
    int32_t nGetFormationDepth() const { return m_nFormationDepth; }
    void SetFormationDepth(int32_t depth) { m_nFormationDepth = depth; }
    uint32_t dwGetState() const { return m_dwState; }
    void SetState(uint32_t state) { m_dwState = state; }
    bool isOutOfPlay() const { return (m_dwState & kStateGone) != 0; }
    // The commander soldier, whose position the path finder reads; null while there is none.
    const CUnitSoldier* pcGetCommander() const { return m_pcCommander; }
    void SetCommander(const CUnitSoldier* soldier) { m_pcCommander = soldier; }
    // The unit's own log of found paths, searched and extended by the path finder.
    bool bFindSamePath(int32_t row, SBtlPath* path, const SBtlPathNode* start, const SBtlPathNode* goal) const
    {
        return m_PathLog.bFindSamePath(row, path, start, goal);
    }
    void AddPathLog(int32_t row, SBtlPath* path) { m_PathLog.AddPathLog(row, path); }
    const CBtlPathLog& rGetPathLog() const { return m_PathLog; }

    // The unit's side.
    EBTL_SIDE eGetBattleSide() const { return m_eSide; }
    // The unit leader's war ability and intelligence in battle (may be negative).
    int32_t nGetBuryoku() const { return m_nBuryoku; }
    int32_t nGetChiryoku() const { return m_nChiryoku; }
    // The unit's soldiers when it took the field.
    int32_t nGetSortieHeiryoku() const { return m_nSortieHeiryoku; }
    // The path-grid node under the unit's commander; null while the unit stands on none.
    const SBtlPathNode* psGetCommanderBtlPathNode() const { return m_psCommanderNode; }
    // The officer leading the unit; -1 for none.
    EPerson eGetBushouID() const { return m_eBushou; }
    // The unit's leadership in battle.
    int32_t nGetTousotsu() const { return m_nTousotsu; }
    // The troop arm, taken from the unit's source when the unit is made.
    EHeika eGetHeika() const { return m_eHeika; }
    // The first battle status value: the leadership with its bonuses.
    int32_t nGetTousotsuStatus() const { return m_nTousotsuStatus; }
    // Current soldiers, and wounded soldiers (losses that can still return to the ranks).
    int32_t nGetHeiryoku() const { return m_nHeiryoku; }
    int32_t nGetShouhei() const { return m_nShouhei; }

    void SetBattleSide(EBTL_SIDE side) { m_eSide = side; }
    void SetBuryoku(int32_t n) { m_nBuryoku = n; }
    void SetChiryoku(int32_t n) { m_nChiryoku = n; }
    void SetSortieHeiryoku(int32_t n) { m_nSortieHeiryoku = n; }
    void SetCommanderBtlPathNode(const SBtlPathNode* node) { m_psCommanderNode = node; }
    void SetBushouID(EPerson person) { m_eBushou = person; }
    void SetTousotsu(int32_t n) { m_nTousotsu = n; }
    void SetHeika(EHeika heika) { m_eHeika = heika; }
    void SetTousotsuStatus(int32_t n) { m_nTousotsuStatus = n; }
    void SetHeiryoku(int32_t n) { m_nHeiryoku = n; }
    // Lowers the troops by up to n (never below 0); the troops actually lost.
    int32_t nReduceHeiryoku(int32_t n)
    {
        const int32_t lost = n <= 0 ? 0 : n < m_nHeiryoku ? n : m_nHeiryoku;
        m_nHeiryoku -= lost;
        return lost;
    }
    // Where the unit stands (its target point and formation head), in millimetres.
    void SetMilliMeterPos(const CNPOINT& position) { m_ptPos = position; }
    const CNPOINT& ptGetHeadMilliMeterPos() const { return m_ptPos; }
    // Its defence value against fort and headquarters shots.
    int32_t nGetObjDefence() const { return m_nObjDefence; }
    void SetObjDefence(int32_t defence) { m_nObjDefence = defence; }
    // Its soldiers, the first kSoldierNum of its list (null past the last).
    static constexpr int32_t kSoldierNum = 8;
    const CUnitSoldier* pcGetSoldier(int32_t n) const { return n >= 0 && n < kSoldierNum ? m_apSoldier[n] : nullptr; }
    void SetSoldier(int32_t n, const CUnitSoldier* soldier)
    {
        if (n >= 0 && n < kSoldierNum) {
            m_apSoldier[n] = soldier;
        }
    }
    void SetShouhei(int32_t n) { m_nShouhei = n; }

    // The current battle values the unit keeps up to date: battle power, offence, defence, indirect
    // offence, range, destruction and mobility.
    enum EBattleValue : int32_t {
        BATTLE_VALUE_POWER = 0,
        BATTLE_VALUE_OFFENCE,
        BATTLE_VALUE_DEFENCE,
        BATTLE_VALUE_LR_OFFENCE,
        BATTLE_VALUE_RANGE,
        BATTLE_VALUE_DESTRUCTION,
        BATTLE_VALUE_MOBILITY,
        BATTLE_VALUE_NUM,
    };
    int32_t nGetBattleValue(EBattleValue value) const
    {
        return static_cast<uint32_t>(value) < BATTLE_VALUE_NUM ? m_anBattleValue[value] : 0;
    }
    void SetBattleValue(EBattleValue value, int32_t n)
    {
        if (static_cast<uint32_t>(value) < BATTLE_VALUE_NUM) {
            m_anBattleValue[value] = n;
        }
    }
    // The agitation and revival counters, the view range, the before- and after-attack counters.
    int32_t nGetAgitationCounter() const { return m_nAgitationCounter; }
    int32_t nGetRevivalCounter() const { return m_nRevivalCounter; }
    int32_t nGetViewRange() const { return m_nViewRange; }
    int32_t nGetBeforeAttack() const { return m_nBeforeAttack; }
    int32_t nGetAfterAttack() const { return m_nAfterAttack; }
    void SetAgitationCounter(int32_t n) { m_nAgitationCounter = n; }
    void SetRevivalCounter(int32_t n) { m_nRevivalCounter = n; }
    void SetViewRange(int32_t n) { m_nViewRange = n; }
    void SetBeforeAttack(int32_t n) { m_nBeforeAttack = n; }
    void SetAfterAttack(int32_t n) { m_nAfterAttack = n; }
    // The unit's soldier set; null before the unit's soldiers exist.
    const CUnitSoldier* pcGetUnitSoldier() const { return m_pcUnitSoldier; }
    void SetUnitSoldier(const CUnitSoldier* soldiers) { m_pcUnitSoldier = soldiers; }
    // The unit's stack of states.
    const CUnitStateStack& rGetStateStack() const { return m_StateStack; }
    CUnitStateStack& rGetStateStack() { return m_StateStack; }

private:
    int32_t m_nUnitID = -1;
    uint32_t m_dwFlags = 0;
    int32_t m_nGunzei = 0;
    CNPOINT m_ptPos;
    bool m_bPassThrough = false;
    uint32_t m_dwTargetMask = 0;
    int32_t m_nFormationDepth = 0;
    uint32_t m_dwState = 0;
    const CUnitSoldier* m_pcCommander = nullptr;
    CBtlPathLog m_PathLog;
    EBTL_SIDE m_eSide = static_cast<EBTL_SIDE>(0);
    int32_t m_nBuryoku = 0;
    int32_t m_nChiryoku = 0;
    int32_t m_nSortieHeiryoku = 0;
    const SBtlPathNode* m_psCommanderNode = nullptr;
    EPerson m_eBushou = static_cast<EPerson>(-1);
    int32_t m_nTousotsu = 0;
    EHeika m_eHeika = static_cast<EHeika>(-1);
    int32_t m_nTousotsuStatus = 0;
    int32_t m_nHeiryoku = 0;
    int32_t m_nShouhei = 0;
    int32_t m_anBattleValue[BATTLE_VALUE_NUM] = {};
    int32_t m_nAgitationCounter = 0;
    int32_t m_nRevivalCounter = 0;
    int32_t m_nViewRange = 0;
    int32_t m_nBeforeAttack = 0;
    int32_t m_nAfterAttack = 0;
    const CUnitSoldier* m_pcUnitSoldier = nullptr;
    CUnitStateStack m_StateStack;
    int32_t m_nObjDefence = 0;
    const CUnitSoldier* m_apSoldier[kSoldierNum] = {};
};

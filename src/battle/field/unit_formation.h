// A battle unit on the field: least form (the values the tactic formulas, the unit sort and the
// battle's lists read, set by the owner) until the battle field's units exist.
#pragma once

#include <cstdint>

#include "battle/field/btl_focusable_obj.h"
#include "battle/field/btl_path_node.h"
#include "gamedata/data_index.h"

class CUnitFormation : public IBtlFocusableObj {
public:
    CUnitFormation() = default;

    // A unit is a battle-field object of kind 0 that attackers may aim at where it stands.
    void ManagedUpdate() override {}
    EBtlObjType eGetObjType() const override { return BTL_OBJ_UNIT; }
    bool isAttackTargetable() const override { return true; }
    void ptGetTargetMilliMeterPos(CNPOINT& out) const override { out = m_ptPos; }

    // The unit's id: its unit slot 0..31 (-1 before it takes one).
    int32_t nGetUnitID() const { return m_nUnitID; }
    void SetUnitID(int32_t id) { m_nUnitID = id; }
    // The unit's flag word: 0x80 captured, 0x100 killed, 0x200 withdrawn (any of them: out of play).
    static constexpr uint32_t kFlagCaptured = 0x80;
    static constexpr uint32_t kFlagKilled = 0x100;
    static constexpr uint32_t kFlagWithdrawn = 0x200;
    static constexpr uint32_t kFlagsOutOfPlay = kFlagCaptured | kFlagKilled | kFlagWithdrawn;
    // The army 0..19 the unit belongs to.
    int32_t nGetGunzei() const { return m_nGunzei; }
    void SetGunzei(int32_t army) { m_nGunzei = army; }
    uint32_t uiGetFlags() const { return m_uiFlags; }
    void SetFlags(uint32_t flags) { m_uiFlags = flags; }
    bool isOutOfPlay() const { return (m_uiFlags & kFlagsOutOfPlay) != 0; }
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

    void SetBuryoku(int32_t n) { m_nBuryoku = n; }
    void SetChiryoku(int32_t n) { m_nChiryoku = n; }
    void SetSortieHeiryoku(int32_t n) { m_nSortieHeiryoku = n; }
    void SetCommanderBtlPathNode(const SBtlPathNode* node) { m_psCommanderNode = node; }
    void SetBushouID(EPerson person) { m_eBushou = person; }
    void SetTousotsu(int32_t n) { m_nTousotsu = n; }
    void SetHeika(EHeika heika) { m_eHeika = heika; }
    void SetTousotsuStatus(int32_t n) { m_nTousotsuStatus = n; }
    void SetHeiryoku(int32_t n) { m_nHeiryoku = n; }
    void SetShouhei(int32_t n) { m_nShouhei = n; }

private:
    int32_t m_nUnitID = -1;
    uint32_t m_uiFlags = 0;
    int32_t m_nGunzei = 0;
    CNPOINT m_ptPos;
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
};

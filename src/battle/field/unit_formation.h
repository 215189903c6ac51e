// A battle unit on the field: least form (the values the tactic formulas read, set by the owner)
// until the battle field's units exist.
#pragma once

#include <cstdint>

#include "battle/field/btl_path_node.h"

// A side of the battle: 0 attacker, 1 defender, 2 none.
enum EBTL_SIDE : int32_t;

class CUnitFormation {
public:
    CUnitFormation() = default;

    // The unit's side.
    EBTL_SIDE eGetBattleSide() const { return m_eSide; }
    // The unit leader's war ability and intelligence in battle (may be negative).
    int32_t nGetBuryoku() const { return m_nBuryoku; }
    int32_t nGetChiryoku() const { return m_nChiryoku; }
    // The unit's soldiers when it took the field.
    int32_t nGetSortieHeiryoku() const { return m_nSortieHeiryoku; }
    // The path-grid node under the unit's commander; null while the unit stands on none.
    const SBtlPathNode* psGetCommanderBtlPathNode() const { return m_psCommanderNode; }

    void SetBattleSide(EBTL_SIDE side) { m_eSide = side; }
    void SetBuryoku(int32_t n) { m_nBuryoku = n; }
    void SetChiryoku(int32_t n) { m_nChiryoku = n; }
    void SetSortieHeiryoku(int32_t n) { m_nSortieHeiryoku = n; }
    void SetCommanderBtlPathNode(const SBtlPathNode* node) { m_psCommanderNode = node; }

private:
    EBTL_SIDE m_eSide = static_cast<EBTL_SIDE>(0);
    int32_t m_nBuryoku = 0;
    int32_t m_nChiryoku = 0;
    int32_t m_nSortieHeiryoku = 0;
    const SBtlPathNode* m_psCommanderNode = nullptr;
};

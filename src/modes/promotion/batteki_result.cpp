// The promoted officer's sheet: the increase of the occasion, worked out when the sheet opens.
#include "modes/promotion/batteki_result.h"

#include <algorithm>

#include "gamedata/game_data.h"
#include "modes/promotion/batteki_growth.h"

namespace {

// The increase slot (leadership, war, intelligence, politics) of a training entry's kind (0
// leadership, 1 war, 2 politics, 3 intelligence); -1 for other kinds.
int32_t nIncreaseSlotOfKind(int32_t kind) {
    switch (kind) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 3;
    case 3: return 2;
    default: return -1;
    }
}

// Any slot other than 0, 1 or 2 reads politics, so callers must pass only 0..3; CalcParamUp drops
// the -1 of an unknown kind before it gets here.
int32_t nBaseOf(const CBattekiPerson& record, int32_t slot) {
    switch (slot) {
    case 0: return record.nGetTousotsu();
    case 1: return record.nGetBuryoku();
    case 2: return record.nGetChiryoku();
    default: return record.nGetSeiji();
    }
}

}  // namespace

// Takes the increase from the first source that applies: the promotion record on the final sheet,
// else a growth already worked out, else the training record with its success flags. It starts
// from an empty result, so a repeated call does not add up.
void CBattekiResultDialog::CalcParamUp() {
    m_Increase = SBattekiResultIncreaseParam{};
    if (m_eKind == BATTEKI_RESULT_FINAL) {
        const CBattekiPerson* record =
            cGetBattekiPersonElement()->pcGetBattekiPerson(static_cast<EBattekiPerson>(m_Input.eBattekiPerson));
        if (record == nullptr) {
            return;
        }
        // The record keeps the starting values as leadership, war, intelligence, politics.
        for (uint32_t a = 0; a < 4; ++a) {
            // Present minus recorded value: 72 now against 60 at promotion shows 12.
            m_Increase.anAbility[a] = nBaseOf(*record, static_cast<int32_t>(a)) - record->nGetRecordedParam(a);
        }
        return;
    }
    if (m_pGrowth != nullptr) {
        for (uint32_t a = 0; a < 4; ++a) {
            m_Increase.anAbility[a] = m_pGrowth->anAbility[a];
        }
        for (const int32_t skill : m_pGrowth->aeSkill) {
            // The unsigned comparison rejects -1 as well as numbers from 20 up, either of which
            // would index outside the flags.
            if (static_cast<uint32_t>(skill) < 20u) {
                m_Increase.anNewSkill[skill] = 1;
            }
        }
        std::copy(std::begin(m_pGrowth->aeTactics), std::end(m_pGrowth->aeTactics), m_Increase.aeTactics);
        uint32_t n = 0;
        for (const int32_t plan : m_pGrowth->aeHisaku) {
            if (plan != -1) {
                // Plans are packed to the front: 5, -1, 9 is stored as 5, 9, and the places after
                // them keep their initial value.
                m_Increase.aeHisaku[n++] = plan;
            }
        }
        return;
    }
    const CBattekiTraining* training =
        cGetBattekiTrainingElement()->pcGetBattekiTraining(static_cast<EBattekiTraining>(m_Input.eTraining));
    const CBattekiPerson* record =
        cGetBattekiPersonElement()->pcGetBattekiPerson(static_cast<EBattekiPerson>(m_Input.eBattekiPerson));
    if (training == nullptr || record == nullptr) {
        return;
    }
    SBattekiTrainingTypeParam entries[CBattekiTraining::kOptionNum];
    training->SetTrainingParamToStruct(entries, 1);
    for (uint32_t e = 0; e < CBattekiTraining::kOptionNum; ++e) {
        const bool success = m_Input.anSuccess[e] != 0;
        // Kind 4 grants a skill instead of ability points, so it never reaches the slot lookup.
        if (entries[e].nKind == 4) {
            if (success && static_cast<uint32_t>(entries[e].nSkill) < 20u) {
                m_Increase.anNewSkill[entries[e].nSkill] = 1;
            }
            continue;
        }
        const int32_t slot = nIncreaseSlotOfKind(entries[e].nKind);
        if (slot < 0) {
            continue;
        }
        const int32_t v = success ? entries[e].nBonus : 0;
        // The bonus is cut to the room left below 100: with 95 on the record, a bonus of 8 adds 5.
        // Entries of the same kind add up in one slot.
        m_Increase.anAbility[slot] += std::min(v, 100 - nBaseOf(*record, slot));
    }
}

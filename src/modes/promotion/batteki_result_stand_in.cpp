// The least form of the promoted officer's sheet: the increase worked out, the run recorded.
#include "gamedata/stand_in_journal.h"
#include "modes/promotion/batteki_result.h"

int32_t CBattekiResultDialog::DoModal() {
    if (m_eKind == BATTEKI_RESULT_TRAINING || m_eKind == BATTEKI_RESULT_EXPEDITION || m_eKind == BATTEKI_RESULT_FINAL) {
        CalcParamUp();
    }
    g_StandInJournal.Record("CBattekiResultDialog::DoModal", m_eKind, m_Input.eBattekiPerson, m_Input.eTraining,
                            m_Input.eExpedition);
    g_StandInJournal.Record("CBattekiResultDialog::Increase", m_Increase.anAbility[0], m_Increase.anAbility[1],
                            m_Increase.anAbility[2], m_Increase.anAbility[3]);
    return 1;
}

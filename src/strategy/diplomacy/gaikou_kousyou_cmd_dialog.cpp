// The negotiation dialog's record and the parties it looks up.
#include "strategy/diplomacy/gaikou_kousyou_cmd_dialog.h"

void CGaikouKousyouCmdDialog::SetParam(const SStrategyGaikouKousyouCmdParam& record) {
    m_Record = record;
    m_Parties = SGaikouParties{};
    m_bParties = bLookUpGaikouParties(record.pTargetForce, record.pEnvoy, m_Parties);
    if (m_bParties) {
        m_nPage = record.eState;
        m_nReturnPage = record.eState;
    }
}

bool CGaikouKousyouCmdDialog::GetParam(SStrategyGaikouKousyouCmdParam& record) const {
    record = m_Record;
    return true;
}

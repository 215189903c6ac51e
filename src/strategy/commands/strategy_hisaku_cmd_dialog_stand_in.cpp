// Least body of the secret-plan selection dialog: the player's choice comes from a script, and each
// opening is recorded.
#include <vector>

#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/commands/strategy_hisaku_cmd_dialog.h"

namespace {

constexpr int32_t kHisakuDialogNoChoice = -1;
constexpr int32_t kHisakuDialogPlanNum = 60;

// The scripted answers in order: a plan number, or -1 for a cancel.
std::vector<int32_t>& HisakuDialogAnswers() {
    static std::vector<int32_t> answers;
    return answers;
}

}  // namespace

CHisakuCmdDialog::CHisakuCmdDialog(const CREGION& area) : m_Area(area) {}

void CHisakuCmdDialog::SetDlgType(int32_t type) { m_nType = type; }

void CHisakuCmdDialog::SetForce(const CForce* force, int32_t /*option1*/, int32_t /*option2*/) {
    m_nForce = force != nullptr ? force->eGetNumber() : -1;
}

int32_t CHisakuCmdDialog::DoModal(CView* /*parent*/) {
    std::vector<int32_t>& answers = HisakuDialogAnswers();
    m_nChosen = kHisakuDialogNoChoice;
    if (!answers.empty()) {
        const int32_t answer = answers.front();
        answers.erase(answers.begin());
        if (answer >= 0 && answer < kHisakuDialogPlanNum) {
            m_nChosen = answer;
        }
    }
    g_StandInJournal.Record("CHisakuCmdDialog::DoModal", m_nType, m_nForce, m_nChosen);
    return m_nChosen != kHisakuDialogNoChoice ? 1 : 0;
}

bool CHisakuCmdDialog::GetParam(EHisaku& plan) const {
    if (m_nChosen == kHisakuDialogNoChoice) {
        return false;
    }
    plan = static_cast<EHisaku>(m_nChosen);
    return true;
}

namespace hisaku_dialog_script {

void PushChoice(EHisaku plan) { HisakuDialogAnswers().push_back(static_cast<int32_t>(plan)); }

void PushCancel() { HisakuDialogAnswers().push_back(kHisakuDialogNoChoice); }

void Clear() { HisakuDialogAnswers().clear(); }

}  // namespace hisaku_dialog_script

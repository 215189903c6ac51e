// Least body of the stipend-increase dialog: the player's choice comes from a script, and each
// opening is recorded.
#include <algorithm>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/strategy_kazou_cmd_ctrl.h"
#include "strategy/commands/strategy_kazou_cmd_dialog.h"

namespace {

// One scripted answer: a decision with its officers, or a cancel.
struct SKazouDialogAnswer {
    // False marks a cancel, whose aeChosen stays empty; a decision may also have an empty list, so
    // this flag alone tells the two apart.
    bool bDecision;
    std::vector<EPerson> aeChosen;
};

std::vector<SKazouDialogAnswer>& KazouDialogAnswers() {
    // One queue shared by all dialogs and the script functions. It outlives each dialog, so unused
    // answers wait for the next opening until Clear drops them.
    static std::vector<SKazouDialogAnswer> answers;
    return answers;
}

}  // namespace

CKazouCmdDialog::CKazouCmdDialog(ovra::IMemoryAllocator* allocator)
    : m_pAllocator(allocator), m_aeMember{}, m_nMemberNum(0), m_nDistrict(-1), m_Param{} {
    // The initializer leaves the record's district at 0; Clear sets it to -1, the value for none.
    m_Param.Clear();
}

void CKazouCmdDialog::SetMember(const CPerson** officers, int32_t count, CDistrict* district) {
    m_nMemberNum = 0;
    const int32_t n = officers != nullptr ? std::clamp(count, 0, SStrategyKazouCmdParam::kPersonMax) : 0;
    for (int32_t i = 0; i < n; ++i) {
        // Null entries close up instead of leaving gaps: officer, null, officer gives two members
        // at places 0 and 1.
        if (officers[i] != nullptr) {
            m_aeMember[m_nMemberNum++] = officers[i]->eGetNumber();
        }
    }
    m_nDistrict = district != nullptr ? district->eGetNumber() : -1;
    // A new member list discards any earlier decision, so GetParam yields no officers until
    // DoModal decides again.
    m_Param.Clear();
    m_Param.nDistrict = m_nDistrict;
}

void CKazouCmdDialog::SetDistrict(CDistrict* district) {
    // Both arrays have room for 1,300, the most nGatherKazouPerson reports.
    EPerson gathered[SStrategyKazouCmdParam::kPersonMax];
    const int32_t count = CStrategyKazouCmdCtrl::nGatherKazouPerson(quorfunc::pGetUserForce(), gathered);
    const CPerson* officers[SStrategyKazouCmdParam::kPersonMax];
    for (int32_t i = 0; i < count; ++i) {
        // A number that finds no officer becomes null here, and SetMember leaves it out.
        officers[i] = realm_lookup::pcValidPerson(gathered[i]);
    }
    SetMember(officers, count, district);
}

int32_t CKazouCmdDialog::DoModal(CView* /*parent*/) {
    std::vector<SKazouDialogAnswer>& answers = KazouDialogAnswers();
    m_Param.Clear();
    m_Param.nDistrict = m_nDistrict;
    bool decided = false;
    if (!answers.empty()) {
        // The answer is copied because erase would invalidate a reference to the front. Each
        // opening uses up one answer, oldest first.
        const SKazouDialogAnswer answer = answers.front();
        answers.erase(answers.begin());
        decided = answer.bDecision;
        // Walking the members rather than the choice keeps member order and drops officers not
        // offered: members 5, 9, 12 with a choice of 12, 40, 5 give 5, 12.
        for (int32_t i = 0; decided && i < m_nMemberNum; ++i) {
            if (std::find(answer.aeChosen.begin(), answer.aeChosen.end(), m_aeMember[i]) != answer.aeChosen.end()) {
                m_Param.aePerson[m_Param.nCount++] = m_aeMember[i];
            }
        }
    }
    // The -1 keeps a cancel apart from a decision that chose nobody, which records 0 and still
    // returns 1.
    g_StandInJournal.Record("CKazouCmdDialog::DoModal", m_nMemberNum, m_nDistrict, decided ? m_Param.nCount : -1);
    return decided ? 1 : 0;
}

void CKazouCmdDialog::GetParam(SStrategyKazouCmdParam& param) const {
    // Only the first nCount entries are written; the rest of the caller's array keeps its old
    // contents.
    std::copy_n(m_Param.aePerson, m_Param.nCount, param.aePerson);
    param.nCount = m_Param.nCount;
}

namespace kazou_dialog_script {

void PushDecision(const EPerson* officers, int32_t count) {
    SKazouDialogAnswer answer{true, {}};
    // A null list still queues a decision, one without officers.
    for (int32_t i = 0; officers != nullptr && i < count; ++i) {
        answer.aeChosen.push_back(officers[i]);
    }
    KazouDialogAnswers().push_back(answer);
}

void PushCancel() { KazouDialogAnswers().push_back(SKazouDialogAnswer{false, {}}); }

void Clear() { KazouDialogAnswers().clear(); }

}  // namespace kazou_dialog_script

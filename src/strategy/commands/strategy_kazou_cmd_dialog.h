// The stipend-increase dialog and its parameter record: the player chooses which of the listed
// officers get a raise.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CDistrict;
class CPerson;
class CView;

namespace ovra {
class IMemoryAllocator;
}

// The stipend command's parameters: the chosen officers, their count and the district the command
// was given from (-1 when none).
struct SStrategyKazouCmdParam {
    static constexpr int32_t kPersonMax = 1300;

    EPerson aePerson[kPersonMax];
    int32_t nCount;
    int32_t nDistrict;

    // No officer chosen, no district.
    void Clear() {
        nCount = 0;
        nDistrict = -1;
    }
};

// Least form until the dialog is drawn: DoModal takes the next scripted answer (kazou_dialog_script),
// and closes without a decision when there is none.
class CKazouCmdDialog {
public:
    // The dialog makes what it needs from allocator (its own scratch heap).
    explicit CKazouCmdDialog(ovra::IMemoryAllocator* allocator);
    ~CKazouCmdDialog() = default;
    CKazouCmdDialog(const CKazouCmdDialog&) = delete;
    CKazouCmdDialog& operator=(const CKazouCmdDialog&) = delete;

    // The district the command is given for, and as candidates every officer of the player's force
    // whose stipend can still rise (CStrategyKazouCmdCtrl::nGatherKazouPerson).
    void SetDistrict(CDistrict* district);
    // The officers the dialog offers (at most 1,300; null entries are left out) and the district it
    // is opened for.
    void SetMember(const CPerson** officers, int32_t count, CDistrict* district);
    // Runs the dialog until the player closes it; non-zero when he closed it with a decision. Least
    // form: a scripted decision chooses those of its officers that are members (in member order); a
    // scripted cancel, or no script, closes it without one. Recorded ("CKazouCmdDialog::DoModal":
    // the member count, the district, the chosen count or -1 without a decision).
    int32_t DoModal(CView* parent);
    // Copies the chosen officers and their count (0 before a decision); the record's last word is
    // left as it is.
    void GetParam(SStrategyKazouCmdParam& param) const;

private:
    [[maybe_unused]] ovra::IMemoryAllocator* m_pAllocator;
    EPerson m_aeMember[SStrategyKazouCmdParam::kPersonMax];
    int32_t m_nMemberNum;
    int32_t m_nDistrict;
    SStrategyKazouCmdParam m_Param;
};

// ---- the dialog's script, for tests ----

namespace kazou_dialog_script {

// The next opening closes with a decision choosing these officers (those not offered are ignored).
void PushDecision(const EPerson* officers, int32_t count);
// The next opening closes without a decision.
void PushCancel();
// Forgets the answers not used yet.
void Clear();

}  // namespace kazou_dialog_script

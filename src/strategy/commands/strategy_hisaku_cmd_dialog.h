// The secret-plan selection dialog: it lists a force's plans and the player picks one of them.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"

class CForce;
class CView;

// Least form until the dialog is drawn: DoModal takes the next scripted answer (hisaku_dialog_script)
// and closes without a choice when there is none.
class CHisakuCmdDialog {
public:
    // The dialog over the area given.
    explicit CHisakuCmdDialog(const CREGION& area);
    ~CHisakuCmdDialog() = default;
    CHisakuCmdDialog(const CHisakuCmdDialog&) = delete;
    CHisakuCmdDialog& operator=(const CHisakuCmdDialog&) = delete;

    // What the dialog is opened for (3: the choice of a plan to give up).
    void SetDlgType(int32_t type);
    // The force whose plans are listed (null: none); the two further words are what the player's
    // command passes and are not read by the least form.
    void SetForce(const CForce* force, int32_t option1, int32_t option2);
    // Runs the dialog until the player closes it; non-zero when he closed it with a plan chosen.
    // Least form: a scripted choice of a plan 0..59 closes with that plan (the script stands for
    // whatever the player picked, listed or not); a scripted cancel, a choice outside 0..59 or no
    // script closes without one. Recorded ("CHisakuCmdDialog::DoModal": the type, the force's number
    // or -1, the chosen plan or -1).
    int32_t DoModal(CView* parent);
    // The chosen plan into plan; false (plan left as it is) when none was chosen.
    bool GetParam(EHisaku& plan) const;

private:
    [[maybe_unused]] CREGION m_Area;
    int32_t m_nType = 0;
    int32_t m_nForce = -1;
    int32_t m_nChosen = -1;
};

// ---- the dialog's script, for tests ----

namespace hisaku_dialog_script {

// The next opening closes with this plan chosen.
void PushChoice(EHisaku plan);
// The next opening closes without a choice.
void PushCancel();
// Forgets the answers not used yet.
void Clear();

}  // namespace hisaku_dialog_script

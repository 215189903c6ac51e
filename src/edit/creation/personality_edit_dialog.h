// The personality step of new-officer creation: sex, righteousness, bravery, troop arm and voice of
// the editors' current officer chosen in one select dialog, and the troop arm's choice index.
#pragma once

#include <cstdint>

#include "edit/creation/edit_select_dialog.h"
#include "gamedata/data_index.h"

class CPerson;

class CPersonalityEditDialog : public CEditSelectDialog {
public:
    static constexpr int32_t kRowNum = 5;
    static constexpr uint32_t kPriority = 0x58000;
    static constexpr int32_t kHelpTopic = 237;
    static constexpr int32_t kKeyGuideMessage = 7125;

    CPersonalityEditDialog();
    ~CPersonalityEditDialog() override = default;

    // Nothing without a current officer; else the five rows over the officer's values.
    void Open() override;
    // A changed sex asks the relations' question first; a refusal keeps the dialog open.
    void EnterDecideButton() override;
    // Whether the chosen sex differs from the officer's.
    bool IsSexSwitched() const;

    // The five chosen values, in row order (sex, righteousness, bravery, troop-arm index, voice).
    static int32_t* pnGetValues();
};

// Runs the dialog over the current officer; on decide writes the five traits and returns true. False
// when cancelled or without an officer, nothing written.
bool bSetPersonality();
// The troop arm of choice index 0..8 (0, 1, 2, 12..17); other indices and a null officer change nothing.
void SetHeika(CPerson* person, int32_t index);
// The choice index of a troop arm: 12..17 give 3..8, any other arm is returned as it is.
int32_t nGetHeikaIndex(EHeika heika);

// The promoted officer's expedition start: after his three trainings he says farewell on the event
// background, the player picks one of six provinces as destination, the start turn is stamped and the
// officer moves to a city of that province.
#pragma once

#include <cstdint>

class CForce;
class CPerson;

// True when an expedition may start: the force is the player's, a promoted officer exists, no
// expedition is under way and his three training slots are filled.
bool bBattekiExpeditionStart(const CForce* force);
// The event background and the farewell of the officer and the ruler.
void BattekiExpeditionStartMessage(const CForce* force);
// The destination dialog: the chosen province, -1 when none.
int32_t eBattekiExpeditionStartSelectDestination(const CForce* force);
// Stamps the start turn (even without a destination) and moves the officer to a city of the province.
void BattekiExpeditionStartPostProcess(int32_t province);

struct SBattekiExpeditionStartStartCmdParam {
    int32_t eProvince = -1;
};

// The destination dialog: six province buttons; a push asks the officer's question 11222, and yes
// decides with the officer's and his sovereign's words.
class CBattekiExpeditionStartStartCmdDialog {
public:
    static constexpr int32_t kProvinceNum = 6;
    static constexpr uint32_t kCaption = 67;
    static constexpr int32_t kHelpTopic = 321;

    void SetForce(const CForce* force) { m_pcForce = force; }
    // Runs the dialog; non-zero after a decide. Least form until the destination screen exists:
    // records "CBattekiExpeditionStartStartCmdDialog::DoModal" (the force, the pushes) and pushes the
    // scripted destination buttons in turn (batteki_select_script::PushDestination); the dialog ends
    // without a decide when they run out.
    int32_t DoModal();
    // The push of the button of province (0..5): it becomes the destination and, when the promoted
    // officer's officer exists, his question is asked; yes decides. True after a decide.
    bool bPushDestination(int32_t province);
    // The officer's voice and words, then the dialog's decide.
    void EnterDecideButton();
    bool bGetParam(SBattekiExpeditionStartStartCmdParam& out) const;
    bool isDecided() const { return m_bDecided; }

private:
    int32_t m_eDestination = -1;
    const CForce* m_pcForce = nullptr;
    bool m_bDecided = false;
};

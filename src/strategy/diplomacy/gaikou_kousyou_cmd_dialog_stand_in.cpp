// Least form of the negotiation dialog's run: the player's choices come from a script until the
// dialog's screen is built.
#include "strategy/diplomacy/gaikou_kousyou_cmd_dialog.h"

#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"

namespace gaikou_kousyou_cmd_dialog_stand_in {

// Replays queued answers in place of a player's input. PushAnswer appends to a ring that all
// dialogs share, and each DoModal call takes the oldest entry, writes it into the fields that
// belong to the record's state and returns its decision. An answer carries no state of its own, so
// the pushes must follow the order in which the dialogs will run.
struct SAnswer {
    EGaikouNaiyou eKind;
    int32_t nValue;
    int32_t nDecided;
};

SAnswer g_aAnswer[gaikou_cmd_script::kCapacity];
uint32_t g_uiHead = 0;
uint32_t g_uiCount = 0;

}  // namespace gaikou_kousyou_cmd_dialog_stand_in

void gaikou_cmd_script::PushAnswer(EGaikouNaiyou kind, int32_t value, int32_t decided) {
    using namespace gaikou_kousyou_cmd_dialog_stand_in;
    // An answer pushed onto a full ring is dropped without notice.
    if (g_uiCount >= kCapacity) {
        return;
    }
    // The end wraps round: with the head on the last slot and one answer waiting, the next goes to
    // slot 0.
    g_aAnswer[(g_uiHead + g_uiCount) % kCapacity] = SAnswer{kind, value, decided};
    ++g_uiCount;
}

void gaikou_cmd_script::Clear() {
    gaikou_kousyou_cmd_dialog_stand_in::g_uiHead = 0;
    gaikou_kousyou_cmd_dialog_stand_in::g_uiCount = 0;
}

int32_t CGaikouKousyouCmdDialog::DoModal(CView* /*parent*/) {
    using namespace gaikou_kousyou_cmd_dialog_stand_in;
    const CForce* target = m_Record.pTargetForce;
    g_StandInJournal.Record("CGaikouKousyouCmdDialog::DoModal", m_Record.eSide, m_Record.eState,
                            m_Record.nKousyouCount, target != nullptr ? target->eGetNumber() : -1);
    const SQuorDialogParam& frame = rGetParam();
    g_StandInJournal.Record("CGaikouKousyouCmdDialog::Frame", frame.eCaption, m_eHelpId, frame.rgRequest.height,
                            frame.pAllocator != nullptr ? 1 : 0);
    // An empty queue returns 0 and leaves the record alone, though both journal entries are
    // already written.
    if (g_uiCount == 0) {
        return 0;
    }
    const SAnswer answer = g_aAnswer[g_uiHead];
    g_uiHead = (g_uiHead + 1) % gaikou_cmd_script::kCapacity;
    --g_uiCount;
    switch (m_Record.eState) {
        case GAIKOUSTATE_YOUKYUU:
            m_Record.eYoukyuuNaiyou = answer.eKind;
            m_Record.nYoukyuuValue = answer.nValue;
            break;
        case GAIKOUSTATE_MITSUGIMONO:
            m_Record.eTeijiNaiyou = answer.eKind;
            m_Record.nTeijiValue = answer.nValue;
            // In this state one answer fills both the offer and the reply.
            m_Record.eKaitouNaiyou = answer.eKind;
            m_Record.nKaitouValue = answer.nValue;
            break;
        case GAIKOUSTATE_TEIJI:
            m_Record.eKaitouNaiyou = answer.eKind;
            m_Record.nKaitouValue = answer.nValue;
            break;
        // Other states still use up the answer and return its decision.
        default:
            break;
    }
    return answer.nDecided;
}

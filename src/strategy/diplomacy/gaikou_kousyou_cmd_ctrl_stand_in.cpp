// Least form of the negotiation command controller: the player's choices come from a script until the
// negotiation dialog exists.
#include "strategy/diplomacy/gaikou_kousyou_cmd_ctrl.h"

#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"

namespace gaikou_kousyou_cmd_ctrl_stand_in {

struct SAnswer {
    EGaikouNaiyou eKind;
    int32_t nValue;
    int32_t nDecided;
};

// A ring buffer: g_uiHead is the oldest waiting answer and g_uiCount how many wait, so answers are
// used in the order they were pushed.
SAnswer g_aAnswer[gaikou_cmd_script::kCapacity];
uint32_t g_uiHead = 0;
uint32_t g_uiCount = 0;

}  // namespace gaikou_kousyou_cmd_ctrl_stand_in

void gaikou_cmd_script::PushAnswer(EGaikouNaiyou kind, int32_t value, int32_t decided) {
    using namespace gaikou_kousyou_cmd_ctrl_stand_in;
    // A full queue drops the new answer silently; writing it would overwrite the oldest one still
    // waiting.
    if (g_uiCount >= kCapacity) {
        return;
    }
    // The free slot follows the last waiting answer and wraps: with a capacity of 8, head 6 and
    // count 3, it is (6 + 3) % 8 = 1.
    g_aAnswer[(g_uiHead + g_uiCount) % kCapacity] = SAnswer{kind, value, decided};
    ++g_uiCount;
}

// Resetting the indices is enough, as slots outside the count are not read.
void gaikou_cmd_script::Clear() {
    gaikou_kousyou_cmd_ctrl_stand_in::g_uiHead = 0;
    gaikou_kousyou_cmd_ctrl_stand_in::g_uiCount = 0;
}

void CStrategyGaikouKousyouCmdCtrl::DoCommand(CForce* target, CPerson* /*envoy*/, int32_t attemptsLeft,
                                              EGaikouNaiyou& demandKind, int32_t& demandValue,
                                              EGaikouNaiyou& askKind, int32_t& askValue, EGaikouNaiyou& offerKind,
                                              int32_t& offerValue, E_GAIKOUSIDE side, EPlayerReply* /*reply*/,
                                              E_GAIKOUSTATE step, int32_t& result, ovra::IMemoryAllocator* /*a*/,
                                              ovra::IMemoryAllocator* /*b*/) {
    using namespace gaikou_kousyou_cmd_ctrl_stand_in;
    // Recorded before the queue is looked at, so a step without a scripted answer is journalled
    // too.
    g_StandInJournal.Record("CStrategyGaikouKousyouCmdCtrl::DoCommand", side, step, attemptsLeft,
                            target != nullptr ? target->eGetNumber() : -1);
    // With no answer left the step is broken off: result 0, the contents as handed in.
    if (g_uiCount == 0) {
        result = 0;
        return;
    }
    const SAnswer answer = g_aAnswer[g_uiHead];
    g_uiHead = (g_uiHead + 1) % gaikou_cmd_script::kCapacity;
    --g_uiCount;
    switch (step) {
        case GAIKOUSTATE_YOUKYUU:
            demandKind = answer.eKind;
            demandValue = answer.nValue;
            break;
        case GAIKOUSTATE_MITSUGIMONO:
            askKind = answer.eKind;
            askValue = answer.nValue;
            break;
        case GAIKOUSTATE_TEIJI:
            offerKind = answer.eKind;
            offerValue = answer.nValue;
            break;
        // The final answer changes no content: its entry is still used up, but only nDecided
        // counts.
        default:
            break;
    }
    result = answer.nDecided;
}

// Least form of the foreign negotiation's choice controller until the dialog exists: it answers from
// a script of the player's choices and records each call.
#include "strategy/diplomacy/foreigner_gaikou_cmd_ctrl.h"

#include <array>

#include "gamedata/foreigner_force.h"
#include "gamedata/person.h"
#include "gamedata/stand_in_journal.h"

namespace foreigner_gaikou_cmd_ctrl_stand_in {

// Answers a foreign negotiation from a queue of scripted choices instead of asking a player.
// ScriptAnswer adds at the back, DoCommand takes one answer from the front per call and
// ClearScript empties the queue; all of them work on the one static script that rScript holds.
// Answers are used in the order they were scripted, and a call that finds none left counts as a
// broken-off visit.
struct SScriptedAnswer {
    SForeignerGaikouData choice;
    bool bDecided;
};

struct SAnswerScript {
    std::array<SScriptedAnswer, CStrategyForeignerGaikouKousyouCmdCtrl::kScriptCapacity> aAnswer{};
    int32_t nFirst = 0;
    int32_t nCount = 0;
};

SAnswerScript& rScript() {
    static SAnswerScript script;
    return script;
}

}  // namespace foreigner_gaikou_cmd_ctrl_stand_in

void CStrategyForeignerGaikouKousyouCmdCtrl::ScriptAnswer(const SForeignerGaikouData& choice, bool decided) {
    using namespace foreigner_gaikou_cmd_ctrl_stand_in;
    SAnswerScript& script = rScript();
    // A full queue drops the new answer silently; those already waiting stay.
    if (script.nCount >= kScriptCapacity) {
        return;
    }
    // The slot wraps round the array: were the capacity 4, nFirst 3 and nCount 2 would give slot
    // (3 + 2) % 4 = 1.
    script.aAnswer[static_cast<uint32_t>((script.nFirst + script.nCount) % kScriptCapacity)] = {choice, decided};
    ++script.nCount;
}

void CStrategyForeignerGaikouKousyouCmdCtrl::ClearScript() {
    foreigner_gaikou_cmd_ctrl_stand_in::rScript() = {};
}

void CStrategyForeignerGaikouKousyouCmdCtrl::DoCommand(CForeignerForce* tribe, CPerson* envoy,
                                                       SForeignerGaikouData& data, ovra::IMemoryAllocator* /*a*/,
                                                       ovra::IMemoryAllocator* /*b*/) {
    using namespace foreigner_gaikou_cmd_ctrl_stand_in;
    g_StandInJournal.Record("CStrategyForeignerGaikouKousyouCmdCtrl::DoCommand",
                            tribe != nullptr ? tribe->eGetNumber() : kNoIndex,
                            envoy != nullptr ? envoy->eGetNumber() : kNoIndex);
    SAnswerScript& script = rScript();
    bool decided = false;
    if (script.nCount > 0) {
        const SScriptedAnswer& answer = script.aAnswer[static_cast<uint32_t>(script.nFirst)];
        decided = answer.bDecided;
        // An undecided answer is used up as well, but leaves words 0 to 3 alone.
        if (decided) {
            data.ePurpose = answer.choice.ePurpose;
            data.eCity = answer.choice.eCity;
            data.nGold = answer.choice.nGold;
            data.nSecond = answer.choice.nSecond;
        }
        script.nFirst = (script.nFirst + 1) % kScriptCapacity;
        --script.nCount;
    }
    if (!decided) {
        data.nNoVisit = 1;
    }
}

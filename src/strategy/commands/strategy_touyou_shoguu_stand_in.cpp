// The least form of the captured ruler's treatment dialog: a recorded call answered by the choices
// tests script.
#include <cstdint>

#include "gamedata/person.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/commands/strategy_touyou_cmd_ctrl.h"

namespace {

// Answers the captured ruler's dialog from a small queue of scripted choices, read in the order
// they were pushed. With nothing left in the queue the answer is release.
constexpr int32_t kShoguuChoiceRelease = 1;
constexpr uint32_t kShoguuScriptCapacity = 16;

// The indexes don't wrap: choices already read still use up their places, so after 16 pushes
// further ones are dropped until Clear.
int32_t s_anShoguuChoice[kShoguuScriptCapacity] = {};
uint32_t s_uiShoguuChoiceHead = 0;
uint32_t s_uiShoguuChoiceCount = 0;

int32_t nShoguuPersonNumber(const CPerson* person) {
    return pcBound(person) != nullptr ? static_cast<int32_t>(person->eGetNumber()) : -1;
}

}  // namespace

int32_t CStrategyTouyouCmdCtrl::DoShoguu(SStrategyTouyouCmdParam& param, ovra::IMemoryAllocator* /*allocator*/) {
    g_StandInJournal.Record("CStrategyTouyouCmdCtrl::DoShoguu", nShoguuPersonNumber(param.pPerson),
                            nShoguuPersonNumber(param.pTarget));
    if (s_uiShoguuChoiceHead >= s_uiShoguuChoiceCount) {
        return kShoguuChoiceRelease;
    }
    return s_anShoguuChoice[s_uiShoguuChoiceHead++];
}

namespace touyou_cmd_script {

void PushShoguuChoice(int32_t choice) {
    if (s_uiShoguuChoiceCount < kShoguuScriptCapacity) {
        s_anShoguuChoice[s_uiShoguuChoiceCount++] = choice;
    }
}

void Clear() {
    // Resetting both indexes is enough, since DoShoguu reads an entry only while head is below
    // count.
    s_uiShoguuChoiceHead = 0;
    s_uiShoguuChoiceCount = 0;
}

}  // namespace touyou_cmd_script

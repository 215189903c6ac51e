// The recruitment confirmations of the turn: the six entries that put an officer before the player
// (found by a search, taken from the prisoners, come into play, won by a proposal, a captured
// sovereign, the campaign's newcomer) in the recruitment dialog, each answered in its record.
#pragma once

#include <cstdint>

#include "strategy/turn/cmd_params.h"

namespace ovra {
class IMemoryAllocator;
}

class CStrategyTouyouCmdCtrl {
public:
    // Each entry runs its dialog modally (allocator null: the system's default) and copies the record
    // back whatever the dialog's result. The answer is the record's officer (pTarget): null when the
    // player declined a recruitment or chose execution in the treatment dialog; else unchanged (also
    // when the program's wait ended the dialog).
    // An officer found by a search or a recruitment order, who may be taken into service ("登用" or
    // "否"; declining is asked again with message 10143; a salary above the district's balance with
    // message 10141).
    static void DoTansakuCommand(ovra::IMemoryAllocator* allocator, SStrategyTouyouCmdParam& param);
    // An officer who has just joined (search, proposal): shown, no choice.
    static void DoKakunin(ovra::IMemoryAllocator* allocator, SStrategyTouyouCmdParam& param);
    // An officer who comes into play and joins at the start of a turn: shown, no choice.
    static void DoKakunin2(ovra::IMemoryAllocator* allocator, SStrategyTouyouCmdParam& param);
    // A prisoner who is taken into service: shown with his desired salary, no choice.
    static void DoKakuninHoryoTouyou(ovra::IMemoryAllocator* allocator, SStrategyTouyouCmdParam& param);
    // A captured sovereign: "解放" keeps him, "処断" (execution) makes the record's officer null; no
    // cancel key, no question.
    static void DoShoguu(ovra::IMemoryAllocator* allocator, SStrategyTouyouCmdParam& param);
    // The officer who joins in a campaign mission (record words: stage and mission index): shown
    // with his line 30050, no choice; the bond tutorial line once.
    static void DoKakuninCampaign(ovra::IMemoryAllocator* allocator, SStrategyTouyouCmdParam& param);
};

// Where a run without a player must answer the confirmations (tests of the turn), a hook takes the
// place of the dialog's modal wait: it is told the entry's name and may change the record as the
// player's answer would. One hook at a time; null removes it.
namespace touyou_cmd_hook {

using PFN_ANSWER = void (*)(const char* entry, SStrategyTouyouCmdParam& param);
void Set(PFN_ANSWER answer);
PFN_ANSWER pfnGet();

}  // namespace touyou_cmd_hook

// The recruitment command controller of the strategy screen: the player's recruitment decision and
// its confirmations.
#pragma once

#include <cstdint>

#include "strategy/turn/cmd_params.h"

namespace ovra {
class IMemoryAllocator;
}

class CStrategyTouyouCmdCtrl {
public:
    // The player decides, modally, whether the parameter record's officer (pTarget) is taken into
    // his service by the recruiter (pPerson); declining clears pTarget. Least form until the dialog
    // is drawn: records the call ("CStrategyTouyouCmdCtrl::DoTansakuCommand": the recruiter's and the
    // officer's numbers, -1 for none) and accepts, or declines when a test scripted a failure of that
    // name.
    static void DoTansakuCommand(ovra::IMemoryAllocator* allocator, SStrategyTouyouCmdParam& param);
    // Shows, modally, an officer found who will not serve (DoKakunin) or the officer sought who
    // joins (DoKakuninHoryoTouyou); neither offers a choice. Least form: records the call (the
    // recruiter's and the officer's numbers, -1 for none).
    static void DoKakunin(ovra::IMemoryAllocator* allocator, SStrategyTouyouCmdParam& param);
    static void DoKakuninHoryoTouyou(ovra::IMemoryAllocator* allocator, SStrategyTouyouCmdParam& param);
    // Shows, modally, the confirmation that the parameter record's officer (pTarget) is appointed,
    // with the texts of its two cities; non-zero when the dialog closes with a decision. Least form
    // until the dialog is drawn: records the call ("CStrategyTouyouCmdCtrl::DoKakunin2": the
    // officer's number, -1 for none) and answers 1, or 0 when a test scripted a failure of that name.
    static int32_t DoKakunin2(ovra::IMemoryAllocator* allocator, SStrategyTouyouCmdParam& param);
    // The treatment of a captured ruler (pTarget) by his captor (pPerson), shown modally: the choice,
    // 0 to execute him, any other value to release him. Least form until the dialog is drawn: records
    // the call ("CStrategyTouyouCmdCtrl::DoShoguu": the captor's and the ruler's numbers, -1 for
    // none) and answers the next choice a test scripted, 1 (release) without one.
    static int32_t DoShoguu(SStrategyTouyouCmdParam& param, ovra::IMemoryAllocator* allocator);
};

// ---- the treatment dialog's script, for tests ----

namespace touyou_cmd_script {

// The choice of a later treatment dialog; choices are used in order.
void PushShoguuChoice(int32_t choice);
// Forgets the choices not used yet.
void Clear();

}  // namespace touyou_cmd_script

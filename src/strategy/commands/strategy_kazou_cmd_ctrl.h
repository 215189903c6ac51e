// The stipend-increase command: its test, the player's path, its commit step and the gathering of
// the officers whose stipend can still rise.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"

class CDistrict;
class CForce;
class CPerson;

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

class CStrategyKazouCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    // The highest stipend.
    static constexpr int32_t kHourokuMax = 5000;

    // Whether the player's force has an officer whose stipend can rise (the city is not used); a
    // refusal keeps message 10601.
    int32_t IsDoCommand(ECity city);
    // The player's path: the stipend dialog over every district his force manages, each decision
    // committed and the dialog opened again (a fresh list) until he cancels. Nothing without the city
    // or its district. Null allocators: the system's.
    void DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2, ECity city);
    // Commits a raise for each listed officer (the count held to 0..1,300): tuning parameter 295 is
    // added to his stipend (held to 0..5,000), then tuning parameter 296 to his loyalty (held to
    // 0..255); numbers that name no officer are passed over. No gold is paid now and nothing is told.
    // The record goes to the commit journal first as the count, the district and then the officers
    // (as many as the journal keeps).
    static void PostProcess(SStrategyKazouCmdParam& param);

    // The officers of every city of every district force manages (district, city and officer order)
    // who are not dead, draw a stipend and earn less than 5,000: written to out (room for 1,300; may be
    // null), their number returned (0 for a null force).
    static int32_t nGatherKazouPerson(const CForce* force, EPerson* out);

    // The turn's stipend prompt: the stipend dialog over the given officers (at most 1,300; null
    // entries leave their place unset) for district, from allocator (the turn's scratch heap). Non-zero
    // when the player decided; param then holds his choice. Where no player can answer (no screen, or
    // the headless reader answering the waits) it closes at once without a decision, unless a hook
    // (kazou_cmd_hook) answers in the dialog's place.
    static int32_t DoTurnPrompt(ovra::IMemoryAllocator* allocator, const CPerson** officers, int32_t count,
                                CDistrict* district, SStrategyKazouCmdParam& param);
};

// Where a run without a player must answer the turn's stipend prompt (tests of the turn), a hook takes
// the place of the dialog: it is given the officers offered (in order) and the district, fills the
// record as the player's decision would and returns non-zero for a decision. One hook at a time; null
// removes it.
namespace kazou_cmd_hook {

using PFN_ANSWER = int32_t (*)(const EPerson* offered, int32_t count, const CDistrict* district,
                               SStrategyKazouCmdParam& param);
void Set(PFN_ANSWER answer);
PFN_ANSWER pfnGet();

}  // namespace kazou_cmd_hook

// The global controller the strategy screen asks.
extern CStrategyKazouCmdCtrl g_StrategyKazouCmdCtrl;

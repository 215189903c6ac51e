// The movement command: its parameter record, whether officers can be moved out of a city, and its
// commit step that sends officers to another city of the force.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"

class CPerson;

namespace ovra {
class IMemoryAllocator;
}

// What a movement commits: up to 1,500 officers and their number, the turns the move takes, the
// destination city, and whether the commit makes no report.
struct SStrategyIdouCmdParam {
    static constexpr int32_t kPersonNum = 1500;

    EPerson aePerson[kPersonNum] = {};
    int32_t nPersonNum = 0;
    int32_t nTerm = 0;
    ECity eTargetCity = static_cast<ECity>(-1);
    int32_t bNoMsg = 0;
};

class CStrategyIdouCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    // Whether officers of city can be moved: refused (the reason kept as the disable text) when no
    // officer of the city can take an order (10284), when the city's movement costs reach no other
    // city (10285), and when its only such officer governs his district and no reachable city lies in
    // that district (10285). A city outside the realm answers false without a text.
    bool IsDoCommand(ECity city);
    // Runs the movement dialog for city and commits a decided movement; the list manager's command
    // context is cleared afterwards either way.
    static void DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2, ECity city);

    // The commit: one movement action unit per listed officer (the first nPersonNum entries, held to
    // 0..1,500; an officer outside the realm is passed over) from the city he stands in to the
    // destination in nTerm turns. A negative term or a destination outside the realm moves nobody.
    // Unless bNoMsg is set, the speaker (SelectLeader of the listed officers, mode 0) reports the
    // move when he serves the district the player rules directly: his strategy voice 3, sound effect
    // 26 and his speech 10287 (the destination, the number of officers). Every call appends the
    // number, the term, the destination, the report flag and the officers to the commit journal.
    static void PostProcess(SStrategyIdouCmdParam& param);
    // One movement unit for each of persons[0..count) that exists, from the city he stands in to
    // target with the turns; returns the first officer moved, null when none. Shared by the commits
    // that move officers one by one.
    static const CPerson* pcMakeMoveUnits(const EPerson* persons, int32_t count, ECity target, int32_t turns);
};

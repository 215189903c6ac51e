// What the marches tell an onlooker of each battle and capture at a city: the sides as the arriving
// army meets the city, and the outcome once the battle is fought (before the settlement takes the
// armies apart). Nobody listens unless a listener is set (the headless run's chronicle sets one);
// without one both calls return at once.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/turn/turn_battle.h"

class CCity;

// One battle or capture as it was noted.
struct STurnBattleNote {
    enum EKind : int32_t {
        KIND_BATTLE = 0,   // a battle was fought
        KIND_CAPTURE = 1,  // the city was taken without a battle
        KIND_NONE = 2,     // the army met the city and nothing came of it (no battle, no change of hands)
    };
    static constexpr int32_t kSideNum = 2;

    EKind eKind;
    int32_t nCity;
    int32_t nCityForceBefore;         // the city's force when the army arrived; -1 none
    int32_t nCityForceAfter;          // and after the battle (before the settlement) or the capture
    int32_t anForce[kSideNum];        // the main armies' forces (attacker, defender); -1 none
    int32_t anArmy[kSideNum];         // the main armies; -1 none
    int32_t anArmies[kSideNum];       // how many armies each side had
    int32_t anSoldiersBefore[kSideNum];  // units' soldiers and reserve of the side's armies
    int32_t anSoldiersAfter[kSideNum];
    int32_t anWoundedBefore[kSideNum];   // the wounded of the side's units and armies
    int32_t anWoundedAfter[kSideNum];
    int32_t nOutcome;                 // EAvanBattleResult
    int32_t nWinnerSide;              // 0 the attackers, 1 the defenders, -1 not decided
    int32_t nTicks;                   // the battle's game ticks; -1 without a battle
    int32_t nEndReason;               // why the battle ended (EBtlEndReason); -1 without a battle
};

class ITurnBattleListener {
public:
    virtual ~ITurnBattleListener() = default;
    virtual void OnTurnBattle(const STurnBattleNote& note) = 0;
};

// The listener (null: none). Main thread only.
void SetTurnBattleListener(ITurnBattleListener* listener);
ITurnBattleListener* pGetTurnBattleListener();

// Before the battle decision: the sides over the battle's army list (20 entries) and the city.
void NoteTurnBattleBegin(const EGunzei* armies, const CCity* city);
// After the battle (or the capture inside the decision), before the after-battle settlement: the
// outcome, handed to the listener with the sides noted at the beginning. Nothing without a matching
// beginning.
void NoteTurnBattleEnd(const EGunzei* armies, const CCity* city, EAvanBattleResult outcome);

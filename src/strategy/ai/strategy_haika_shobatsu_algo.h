// The strategy AI's decision on punishment of subordinates: a computer district short of money takes
// back the items of the officers it can spare and lets them go.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/ai/strategy_base_algo.h"

class CForce;
class CPerson;

class CStrategyHaikaShobatsuAlgo : public CStrategyBaseAlgo {
public:
    static constexpr int32_t kListMax = 1500;
    // Outside an emergency only officers whose best ability is below this may go.
    static constexpr int32_t kAbilityLimit = 60;

    void Update(CTacMainBase* screen) override;

    // The gate (wake turn, standing, money trouble) and the subordinates of the force's cities who are
    // not the ruler or his close kin; true when there is at least one. month: the district's month
    // balance the money test read (set whenever the result is true).
    bool bCheckExecute(EPerson* persons, int32_t& count, CForce* force, int32_t& month);
    // Narrows the list and sets the balance to make up and the number of officers to let go; an
    // emergency when the money is gone already. month: the district's month balance, as bCheckExecute
    // read it (nothing is written between the two).
    bool bDecideShobatsu(EPerson* persons, int32_t& count, int32_t month, int32_t& balance, int32_t& toGo,
                         int32_t& emergency);
    // Takes back the items of the officers let go, in order, until the balance is made up or enough
    // have gone; the list becomes the officers let go.
    bool bLoopPerson(EPerson* persons, int32_t& count, int32_t& balance, int32_t& toGo, CForce* force,
                     int32_t emergency);
    // Commits the dismissal of the listed officers in the ruler's city.
    void ExecuteShobatsu(const EPerson* persons, int32_t count, CForce* force);
};

// Keeps, in order, the listed officers who are not the sovereign's favourites, whose best ability is
// below limit and whom the scenario's events do not protect; stops at a missing record. Returns how
// many were kept (0 without a sovereign).
int32_t nDecideShobatsuSub(const CPerson* sovereign, EPerson* persons, int32_t count, int32_t limit);

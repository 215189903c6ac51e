// The battle's accounts and spoils: the weapons of the fighting units returned to their armies, and
// the result step that draws up one account per army, shares the loser's rations, soldiers and wounded
// among the winners by merit, settles the captured and killed officers and books the accounts.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/turn/turn_after_battle.h"

class CButai;
class CCity;
class CGunzei;
namespace ovra {
class IMemoryAllocator;
}

// One army's account of a battle, by battle position; an empty position keeps zeros.
struct SGunzeiAfterBattle {
    int32_t nDeparture;         // soldiers at departure
    int32_t nStanding;          // soldiers of units 0..5 and the reserve
    int32_t nWounded;           // wounded of units 0..5 and of the army
    int32_t nLost;              // departure - standing - wounded
    int32_t nRations;           // food the army's account holds
    int32_t nAcquiredSoldiers;  // soldiers gained from the loser
    int32_t nAcquiredWounded;   // wounded gained from the loser
};

// Merit weights: one per army of a side (by position mod 10).
inline constexpr int32_t kBattleMeritNum = 10;

// For every army of the list, each unit neither captured nor killed that carries an arm: the weapons
// it kept (its count less its losses in the battle record) go to the army's pool of its arm (arms 2..6;
// its own count becomes 0). A unit without a battle-record row is skipped.
void ProcessHeisou(EGunzei* armies);
// The same for one unit: its remaining weapons to the army's pool.
void AddHeisou(CGunzei* army, CButai* unit);
// count added to the army's pool of the unit's arm (2..6), capped at 300,000; other arms add nothing.
void AddHeisou_Sub(CGunzei* army, CButai* unit, int32_t count);

// The result step: the armies' accounts, the shares of the loser's rations, soldiers and wounded, the
// captured strategists, the captured and killed officers (a captured ruler goes into entry n of
// capturedRulers with his captor's commander in entry n of captors, n his army's position), the
// result shown when shown is set, the soldiers each side lost (lostSide0 over positions 0..9,
// lostSide1 over 10..19: soldiers at departure less those standing and wounded), the growth of an
// officer of the winner, and the accounts booked into the armies and their districts (armies left
// without units dissolved). capturedInCity holds the capturedInCityCount officers taken in the fallen
// city (at most 1,500 are read). Nothing but zero losses without an army list.
void AfterBattle_ResultDisplay(EPerson* capturedRulers, EPerson* captors, CCity* city, EGunzei* armies,
                               EBTL_SIDE winner, EPerson* capturedInCity, int32_t capturedInCityCount,
                               int32_t& lostSide0, int32_t& lostSide1, ovra::IMemoryAllocator* allocator,
                               int32_t shown);

// The merit of each army of the winning side: the attack counts of its units in the field (status 0)
// summed into weights[position mod 10] (10 entries, cleared first) and into total. Nothing when either
// pointer is null.
void GetWinnerBukun(int32_t* total, int32_t* weights, EGunzei* armies, EBTL_SIDE winner);
// The loser's rations are taken away and shared among the winner's positions by merit (nothing is
// shared when total is below 1).
void CalcAcquiredHyourou(SGunzeiAfterBattle* accounts, int32_t total, int32_t* weights, EBTL_SIDE winner,
                         EGunzei* armies);
// The soldiers gained: the fought-over city's garrison when the attacker won, with the loser's
// headquarters soldiers when the city had no retreat city or the loser was wiped out (or, when the
// defender won, those alone on a wipe-out), shared by merit; the soldiers of captured and killed units
// go to their captors. Nothing without a city.
void CalcAcquiredHeiryoku(SGunzeiAfterBattle* accounts, int32_t total, int32_t* weights, EBTL_SIDE winner,
                          EGunzei* armies, CCity* city);
// The same procedure on the wounded.
void CalcAcquiredShouhei(SGunzeiAfterBattle* accounts, int32_t total, int32_t* weights, EBTL_SIDE winner,
                         EGunzei* armies, CCity* city);
// Each army's strategist taken in the battle becomes a prisoner (at the attacking main army's target
// city when the attacker won, else at the defending main army's city); a ruler among them goes into
// entry 10 (attacker won) or 0 of the rulers list with the other main army's commander as captor.
// Nothing when a pointer is null or either main army is missing.
void ProcessStrategist(EGunzei* armies, EBTL_SIDE winner, EPerson* capturedRulers, EPerson* captors);

// The force turns of one month: the walk over the force order with the steps each force takes after
// its turn, as a table that tests can replace, and the facilities' results of a force's month.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CForce;
class CTacMainBase;

// The summed facility levels per city (40 rows) and facility kind (8 columns) that the force turns
// take before and after a computer force's turn.
inline constexpr int32_t kTacsHouseLevelCities = 40;
inline constexpr int32_t kTacsHouseLevelKinds = 8;
using TTacsHouseLevels = int32_t[kTacsHouseLevelCities][kTacsHouseLevelKinds];

// The steps of the force turns that act on the realm, in the order the walk takes them for one force.
// A step that may close the screen and open another takes it by reference.
struct SForceTurnSteps {
    void (*pfnChangeMainBGM)();  // for every position of the order, an empty one too
    int32_t (*pfnTurnTacsPlayer)(const CForce* force, CTacMainBase*& screen, int32_t newGame, int32_t loadedGame);
    int32_t (*pfnTurnTacsComp)(const CForce* force, CTacMainBase* screen);
    void (*pfnDoHouseResultOpe)(CForce* force);
    // A computer force's first district after its turn (no foreign action, 0).
    void (*pfnCityTechGetLoseInformationForCmd)(EDistrict district, const int32_t (*before)[kTacsHouseLevelKinds],
                                                const int32_t (*after)[kTacsHouseLevelKinds], CTacMainBase* screen,
                                                int32_t foreignerAction);
    int32_t (*pfnDoBushouOperation)(const CForce* force, CTacMainBase*& screen);
    void (*pfnDoToubatsuButaiOperation)(const CForce* force, CTacMainBase*& screen);
    void (*pfnDoButaiOperation)(const CForce* force, CTacMainBase*& screen);
    void (*pfnUpdateBushouMeikanFlag)(EForce force);
};

// The game's own steps.
const SForceTurnSteps& GetGameForceTurnSteps();

// Records the month's result of every facility in the used slots of the force's cities, slot by slot
// (the slot count read again for each): the facility's result kind (CHouse::nGetResultKind), and as
// value the target of the working action unit of a workshop (kind 3) or an academy (kind 5), -1 for
// every other facility (quorfunc::SetHouseResult). Nothing for a null force.
void DoHouseResultOpe(CForce* force);

namespace turn_script {

// The steps TacsTurnMain runs from now on (null: the game's own again). The table must outlive its
// use; every entry must be set.
void SetForceTurnSteps(const SForceTurnSteps* steps);

}  // namespace turn_script

// The totals over an army's ten troop-unit slots, one set for the realm's armies and the foreign-tribe
// armies alike: used slots, units of a troop type, and the units' soldiers and wounded.
#pragma once

#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/realm/butai.h"

namespace butai_slots {

// Calls f(unit) for every slot of the army that holds an existing troop unit, in slot order. TArmy
// gives its slot count as kButaiSlots and slot i through eGetButai(i).
template <class TArmy, class F>
void ForEachButai(const TArmy& army, F&& f) {
    const CButaiElement* units = cGetButaiElement();
    for (uint32_t i = 0; i < TArmy::kButaiSlots; ++i) {
        if (const CButai* butai = units->pcGetButai(army.eGetButai(i)); butai != nullptr) {
            f(*butai);
        }
    }
}

// Slots that are not -1 (whether or not their unit exists).
template <class TArmy>
int32_t nCountUsedSlots(const TArmy& army) {
    int32_t n = 0;
    for (uint32_t i = 0; i < TArmy::kButaiSlots; ++i) {
        n += army.eGetButai(i) != -1 ? 1 : 0;
    }
    return n;
}

// Existing units of troop type heika.
template <class TArmy>
int32_t nCountHeika(const TArmy& army, int32_t heika) {
    int32_t n = 0;
    ForEachButai(army, [&n, heika](const CButai& b) { n += b.eGetHeika() == heika ? 1 : 0; });
    return n;
}

// The soldiers / wounded of the existing units.
template <class TArmy>
int32_t nSumSoldier(const TArmy& army) {
    int32_t n = 0;
    ForEachButai(army, [&n](const CButai& b) { n += b.nGetHeiryoku(); });
    return n;
}

template <class TArmy>
int32_t nSumWounded(const TArmy& army) {
    int32_t n = 0;
    ForEachButai(army, [&n](const CButai& b) { n += b.nGetWounded(); });
    return n;
}

}  // namespace butai_slots

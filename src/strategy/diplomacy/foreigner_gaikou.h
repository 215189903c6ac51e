// The negotiation of a force's envoy with a foreign tribe: the request of one visit, the visit
// itself (the player's scene or the computer's checked request) and the checks of a request.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CActionUnit;
class CForce;
class CForeignerForce;
class CTacMainBase;

namespace ovra {
class IMemoryAllocator;
}

// The request of one visit, six 32-bit words in this order.
struct SForeignerGaikouData {
    int32_t ePurpose;  // the service: 8 raid, 9 withdrawal, 10 hiring, 11 food purchase; -1 none chosen
    int32_t eCity;     // the city to raid (purpose 8); -1 none
    int32_t nGold;     // the gold the tribe asks for the service
    int32_t nSecond;   // the soldiers hired (10) or the food bought (11)
    int32_t nNoVisit;  // 1 when the visit did not take place (broken off, or the request failed its check)
    int32_t nAccepted; // non-zero when the tribe accepted
};
static_assert(sizeof(SForeignerGaikouData) == 24);

// The request before anything is chosen: purpose and city -1, the rest 0.
inline constexpr SForeignerGaikouData kForeignerGaikouDataEmpty{-1, -1, 0, 0, 0, 0};

// The whole visit of the envoy of unit (from force) to the tribe, the unit's return step included.
// Nothing at all happens (not even the return) when a party or its ruler is missing.
void BeginForeignerGaikouKoushou(CActionUnit* unit, CForce* force, CForeignerForce* tribe, ovra::IMemoryAllocator* a,
                                 ovra::IMemoryAllocator* b, CTacMainBase* tac);
// Fills data (the player's choice, or the unit's purpose checked against the rules) and runs the
// tribe's deal for it; word 5 receives whether the tribe accepted.
void ForeignerGaikouKoushou(CActionUnit* unit, CForce* force, CForeignerForce* tribe, SForeignerGaikouData& data,
                            ovra::IMemoryAllocator* a, ovra::IMemoryAllocator* b, CTacMainBase* tac);
// Words 0 to 3 from the unit: its purpose, its target city and the tribe's price (with the soldiers or
// food for hiring and food purchase). Nothing for a null unit.
void SetForeignerGaikouData(CActionUnit* unit, EForeignerForce tribe, EPerson envoy, SForeignerGaikouData& data);
// Whether the request can be made: the parties exist, the tribe can serve it and the envoy's
// district can pay.
bool bCheckForeignerGaikouData(EForeignerForce tribe, EPerson envoy, const SForeignerGaikouData& data);

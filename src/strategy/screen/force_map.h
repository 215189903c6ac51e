// The force map of the strategy main screen: the whole-country screen of the force turns, the one
// current force map, and the icon level each city shows.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/screen/tac_main_base.h"

// Least form until the force map is drawn: the strategy screen base of kind 1 whose life operations
// are recorded under its own name ("CForceMap::Create" (kind, city, userTurn), which a scripted
// failure fails, "CForceMap::Open", "CForceMap::Close", "CForceMap::Destroy", and
// "CForceMap::~CForceMap" when it is deleted).
class CForceMap : public CTacMainBase {
public:
    // The force turns make the force map: it is the current one (pGetForceMap) until it is deleted.
    // A second one made while one is current is not current.
    CForceMap();
    ~CForceMap() override;

    // The development level of city's icon on the force map: 4 when the city has the facilities any
    // of the city technologies 12 to 15 needs, otherwise by the design levels of its finished
    // facilities summed: 1 below 20, 2 below 40, 3 from 40; 0 for a city that does not exist.
    static int32_t nGetCityIconLevel(ECity city);

    // Shows the foreign army's effect at its effect city (0..39) or, with none, takes it off the map.
    // Least form: records the call ("CForceMap::UpdateForeignerEffect": army).
    void UpdateForeignerEffect(EForeignerGunzei army);
    // Starts the foreign armies' animation after one came out. Least form: records the call
    // ("CForceMap::UpdateForeignerAnime").
    void UpdateForeignerAnime();
    // Shows foreign force ff's army marching from city `from` to city `to`. Least form: records the
    // call ("CForceMap::DoForeignerMove": ff, from, to).
    void DoForeignerMove(EForeignerForce ff, ECity from, ECity to);

    using CTacMainBase::Create;
    bool Create(ECity city, int32_t userTurn, ovra::IMemoryAllocator* allocator) override;
    void Open() override;
    void Close() override;
    void Destroy() override;
};

// The current force map, or null when none exists.
CForceMap* pGetForceMap();
// Refreshes the force map from the city owners, forces and officer locations (-1: all forces).
// Least form: records the call ("UpdateForceMap": force).
void UpdateForceMap(EForce force);

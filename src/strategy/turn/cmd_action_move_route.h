// What the movement and transport actions read from their unit each turn: the travelling officer,
// the city he sets out from, the destination, their districts, and whether the way is open.
#pragma once

class CActionUnit;
class CCity;
class CDistrict;
class CPerson;

struct SMoveRoute {
    CPerson* pPerson;             // the unit's top officer
    CCity* pSourceCity;           // where he stands (while he travels: the unit's city)
    CCity* pTargetCity;           // the unit's target
    CDistrict* pSourceDistrict;   // the source city's district; null when it does not exist
    CDistrict* pTargetDistrict;   // the destination's district; null when it does not exist
    bool bOpen;                   // the destination's movement costs reach the source
};

namespace cmd_move_route {

// Reads the unit's route; false (out left empty) when the unit is unusable: no officer, or a source
// or destination that is not a city.
bool bRead(const CActionUnit& unit, SMoveRoute& out);

}  // namespace cmd_move_route

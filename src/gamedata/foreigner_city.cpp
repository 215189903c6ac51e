// Foreign cities: the managing foreign force and the stayer list.
#include "gamedata/foreigner_city.h"

#include "gamedata/foreigner_district.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"

// Resolves a foreign city's force through its district and keeps the list of officers staying
// there. The force is looked up afresh on each call, from city to district to force, so it follows
// a change in either record. The stayer methods turn an officer number into its table object and
// list that pointer.
EForeignerForce CForeignerCity::eGetForeignerForce() const {
    const CForeignerDistrict* district = cGetForeignerDistrictElement()->pcGetForeignerDistrict(eGetForeignerDistrict());
    return district != nullptr ? district->eGetForeignerForce() : static_cast<EForeignerForce>(-1);
}

bool CForeignerCity::IsIncluded(CCity::ESTAYERSTYPE /*type*/, EPerson p) const {
    return m_Stayers.isListed(cGetPersonElement()->pcGetPerson(p));
}

void CForeignerCity::AddStayer(CCity::ESTAYERSTYPE /*type*/, EPerson p) {
    CPerson* person = cGetPersonElement()->pcGetPerson(p);
    if (!m_Stayers.isListed(person)) {
        m_Stayers.bAppend(person);
    }
}

void CForeignerCity::RemoveStayer(CCity::ESTAYERSTYPE /*type*/, EPerson p, int32_t /*arg*/) {
    m_Stayers.bRemove(cGetPersonElement()->pcGetPerson(p));
}

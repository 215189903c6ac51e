// Foreign districts: the ruler's names, the managed foreign-city list and its officer count.
#include "gamedata/foreigner_district.h"

#include "gamedata/foreigner_city.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"

// Derives a foreign district's names from its ruler and its officer count from its cities. The
// names are looked up on each call, so they follow SetRuler with nothing to refresh. The city list
// holds pointers to table handles, which are compared by address.
const char* CForeignerDistrict::strGetName() const {
    const CPerson* ruler = cGetPersonElement()->pcGetPerson(eGetRuler());
    return ruler != nullptr ? ruler->strGetFullName() : nullptr;
}

const char* CForeignerDistrict::strGetRuby() const {
    const CPerson* ruler = cGetPersonElement()->pcGetPerson(eGetRuler());
    return ruler != nullptr ? ruler->strGetFullNameRuby() : nullptr;
}

void CForeignerDistrict::AddManagingCities(EForeignerCity c) {
    CForeignerCity* city = cGetForeignerCityElement()->pcGetForeignerCity(c);
    if (!m_Cities.isListed(city)) {
        m_Cities.bAppend(city);
    }
}

void CForeignerDistrict::RemoveManagingCities(EForeignerCity c) {
    m_Cities.bRemove(cGetForeignerCityElement()->pcGetForeignerCity(c));
}

bool CForeignerDistrict::IsInManagingCities(EForeignerCity c) const {
    const CForeignerCity* city = cGetForeignerCityElement()->pcGetForeignerCity(c);
    CForeignerCity* const* list = m_Cities.pGetArray();
    // The bound is tested before the entry is read, so a full list of six ends by count instead of
    // by a null.
    for (int32_t i = 0; city != nullptr && i < kManagingCityMax && list[i] != nullptr; ++i) {
        if (list[i] == city) {
            return true;
        }
    }
    return false;
}

int32_t CForeignerDistrict::CalcTotalPersonNum() const {
    int32_t total = 0;
    // The sum adds up derived lists, so both the city list and each city's stayer list must be
    // filled first.
    for (int32_t i = 0; const CForeignerCity* city = m_Cities.pGet(i); ++i) {
        total += city->nGetStayerNum();
    }
    return total;
}

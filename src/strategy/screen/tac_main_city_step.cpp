// The strategy screen's steps through the cities of the player's own districts, and the city picker's
// focus notice.
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/screen/tac_main_base.h"

namespace {

constexpr int32_t kStepCityNum = CTacMainBase::kCityNum;

bool isUserDistrictCity(int32_t c)
{
    const CCity* city = pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
    return city != nullptr && city->IsUserDistricts();
}

// The next city from city by step (1 or -1), wrapping, that lies in a district the player rules
// directly; -1 when only city itself or none does. From a city outside those districts every city is
// a candidate, looked at in number order (upwards for the next, downwards for the previous).
ECity eStepUserDistrictCity(ECity city, int32_t step)
{
    const CCity* from = pcValid(cGetCityElement()->pcGetCity(city));
    if (from != nullptr && !from->IsUserDistricts()) {
        for (int32_t i = 0; i < kStepCityNum; ++i) {
            const int32_t c = step > 0 ? i : kStepCityNum - 1 - i;
            if (isUserDistrictCity(c)) {
                return static_cast<ECity>(c);
            }
        }
        return static_cast<ECity>(-1);
    }
    int32_t c = city;
    for (int32_t i = 0; i < kStepCityNum; ++i) {
        c = ((c + step) % kStepCityNum + kStepCityNum) % kStepCityNum;
        if (c == city) {
            return static_cast<ECity>(-1);
        }
        if (isUserDistrictCity(c)) {
            return static_cast<ECity>(c);
        }
    }
    return static_cast<ECity>(-1);
}

}  // namespace

ECity CTacMainBase::GetNextUserDistrictCityID(ECity city)
{
    return eStepUserDistrictCity(city, 1);
}

ECity CTacMainBase::GetPreUserDistrictCityID(ECity city)
{
    return eStepUserDistrictCity(city, -1);
}

void CTacMainBase::OnFoucusCitySelect(SEventRecord& record)
{
    g_StandInJournal.Record("CTacMainBase::OnFoucusCitySelect", static_cast<int32_t>(record.uiId));
    if (m_nSubCmdMenu == 0) {
        HideSubCmdBtn();
    }
}

// The strategy screen's steps through the cities of the player's own districts, and the city picker's
// focus notice.
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/screen/tac_main_base.h"

namespace {

// The first city from city, stepping by step and wrapping, that lies in a district the player rules
// directly; -1 when only city itself or none does.
ECity eStepUserDistrictCity(ECity city, int32_t step)
{
    constexpr int32_t kCityNum = CTacMainBase::kCityNum;
    for (int32_t i = 1; i < kCityNum; ++i) {
        const int32_t c = ((city + step * i) % kCityNum + kCityNum) % kCityNum;
        const CCity* candidate = cGetCityElement()->pcGetCity(static_cast<ECity>(c));
        if (candidate != nullptr && c != city && candidate->IsUserDistricts()) {
            return static_cast<ECity>(c);
        }
    }
    return static_cast<ECity>(-1);
}

}  // namespace

ECity CTacMainBase::GetNextUserDistrictCityID(ECity city)
{
    g_StandInJournal.Record("CTacMainBase::GetNextUserDistrictCityID", city);
    return eStepUserDistrictCity(city, 1);
}

ECity CTacMainBase::GetPreUserDistrictCityID(ECity city)
{
    g_StandInJournal.Record("CTacMainBase::GetPreUserDistrictCityID", city);
    return eStepUserDistrictCity(city, -1);
}

void CTacMainBase::OnFoucusCitySelect(SEventRecord& record)
{
    g_StandInJournal.Record("CTacMainBase::OnFoucusCitySelect", static_cast<int32_t>(record.uiId));
}

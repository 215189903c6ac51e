// The city-technique entity handle: the held technique's texts and the entity's city.
#include "gamedata/realm/city_tech_entity.h"

#include "gamedata/game_data.h"

bool CCityTechEntity::IsDataValid() {
    return static_cast<uint8_t>(eGetCityTech()) < static_cast<uint8_t>(CCityTech::kCityTechNum);
}

const CCityTech* CCityTechEntity::pcGetCityTech() const { return cGetCityTechElement()->pcGetCityTech(eGetCityTech()); }

const char* CCityTechEntity::strGetName() const {
    const CCityTech* tech = pcGetCityTech();
    return tech != nullptr ? tech->strGetName() : "";
}

const char* CCityTechEntity::strGetRuby() const {
    const CCityTech* tech = pcGetCityTech();
    return tech != nullptr ? tech->strGetRuby() : "";
}

const char* CCityTechEntity::strGetExplain() const {
    const CCityTech* tech = pcGetCityTech();
    return tech != nullptr ? tech->strGetExplain() : "";
}

ECity CCityTechEntity::eGetCity() const {
    // A negative (corrupt) number belongs to no city rather than to city 0.
    const int32_t number = eGetIndex();
    const int32_t city = number / kSlotPerCity;
    return static_cast<ECity>(number >= 0 && city < 40 ? city : -1);
}

bool CCityTechEntity::IsAlertFlag() const {
    const CCityTech* tech = pcGetCityTech();
    return tech != nullptr && tech->IsAlertFlag();
}

// Whether a city holds a technique, has the houses it needs, and whether it works in the city.
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/record_walk.h"

bool CCity::IsAbleToGetCityTech(ECityTech tech) const {
    if (tech != -1 && static_cast<uint32_t>(tech) >= static_cast<uint32_t>(CCityTech::kCityTechNum)) {
        return false;
    }
    static_assert(SCitySaveData::kCityTech.uiCount == static_cast<uint32_t>(kCityTechSlotNum));
    return nFindWordInPlace<SCitySaveData::kCityTech>(*m_pRecord, tech) >= 0;
}

namespace {

// Whether the city's finished houses reach every level the technique's record asks for.
bool bHousesReach(const CCity& city, const CCityTech& record) {
    for (uint32_t n = 0; n < CCityTech::kRequirementNum; ++n) {
        const EHouseDesignKind kind = record.eGetHouse(n);
        if (kind == -1) {
            continue;
        }
        if (static_cast<uint32_t>(kind) >= static_cast<uint32_t>(CHouseDesign::kKindNum) ||
            city.nGetHouseDesignKindLv(kind, 1, 0, nullptr) < record.nGetRequiredLv(static_cast<int32_t>(n))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool CCity::IsEnoughHouseForCityTech(ECityTech tech) const {
    const CCityTech* record = cGetCityTechElement()->pcGetCityTech(tech);
    return record != nullptr && IsAbleToGetCityTech(tech) && bHousesReach(*this, *record);
}

bool CCity::IsCityTechEnabled(ECityTech tech) const {
    if (static_cast<uint32_t>(tech) >= static_cast<uint32_t>(CCityTech::kCityTechNum) || !IsAbleToGetCityTech(tech)) {
        return false;
    }
    // The houses' test without asking again whether the city holds the technique.
    const CCityTech* record = cGetCityTechElement()->pcGetCityTech(tech);
    if (record == nullptr || !bHousesReach(*this, *record)) {
        return false;
    }
    const CForce* force = pcGetForceHandle();
    return force != nullptr && !force->bHisakuTarget(static_cast<EHisaku>(CHisaku::kHisakuCityTechBlock));
}

// The foreign army staying in a city made into an army record of the realm, so that the battle
// machinery, which knows only ordinary armies, can fight it: the record stands for the tribe (no
// district, its foreign district set) and holds the tribe's units until the battle's settlement gives
// them back.
#include <cstdint>

#include "gamedata/foreigner_gunzei.h"
#include "strategy/turn/turn_after_battle_foreigner.h"
#include "strategy/turn/turn_battle_lookup.h"

namespace {

// The slots of the foreign army whose units go into the battle, and the unit numbers of the table.
constexpr uint32_t kForeignBattleSlots = 6;
constexpr uint32_t kForeignUnitLimit = 1500;
constexpr int32_t kForeignDistrictLast = 5;
constexpr int32_t kForeignCityLast = 39;
constexpr int32_t kForeignCountMax = 120;

}  // namespace

EGunzei _MakeForeignerGunzei(const CCity* city) {
    CGunzei* record = pcGetEmptyGunzei();
    CForeignerGunzei* staying = city != nullptr ? city->pcGetStayForeignerGunzei() : nullptr;
    if (record == nullptr || staying == nullptr) {
        return static_cast<EGunzei>(kNoIndex);
    }
    record->SetLeader(staying->eGetLeader());
    record->SetCity(staying->eGetCity());
    SGunzeiSaveData* raw = record->pGetRecord();
    raw->SetMinMaxKeepNone<SGunzeiSaveData::kTargetCity, 0, kForeignCityLast>(staying->eGetCity());
    raw->SetMinMaxKeepNone<SGunzeiSaveData::kForeignerDistrict, 0, kForeignDistrictLast>(
        staying->eGetForeignerDistrict());
    record->SetYobihei(staying->nGetYobihei());
    record->SetWounded(staying->nGetWounded());
    record->SetDepartureSoldier(staying->nGetDepartureSoldier());
    record->SetSecondCity(staying->eGetOriginCity());
    record->SetState(0);
    record->SetBattleResult(staying->nGetBattleResult());
    raw->SetMinMax<SGunzeiSaveData::kForeignerValue, 0, kForeignCountMax>(staying->nGetCount());
    record->SetDistrict(static_cast<EDistrict>(kNoIndex));
    record->SetStrategist(static_cast<EPerson>(kNoIndex));
    for (uint32_t slot = 0; slot < kForeignBattleSlots; ++slot) {
        const EButai unit = staying->eGetButai(slot);
        if (static_cast<uint32_t>(unit) >= kForeignUnitLimit) {
            continue;
        }
        staying->RemoveButai(unit, 1, 0);
        record->AddButai(unit);
    }
    return record->eGetNumber();
}

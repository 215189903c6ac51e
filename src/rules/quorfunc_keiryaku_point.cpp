// The scheme points a city's stratagem offices produce.
#include "gamedata/game_data.h"
#include "rules/design_util.h"
#include "rules/quorfunc_domestic.h"

namespace quorfunc {

// The slots are read through the city's slot lookup, which holds the slot count to the twelve
// houses a city owns, so a damaged count never reaches the next city's houses.
void CalcKeiryakuPoint(ECity c, int32_t& points, int32_t& skillPoints) {
    constexpr int32_t kPointDivisor = 80;
    constexpr int32_t kSkillPerLevel = 20;
    constexpr ESkill kSkillKeiryaku = static_cast<ESkill>(19);
    points = 0;
    skillPoints = 0;
    const CCity* city = cGetCityElement()->pcGetCity(c);
    if (city == nullptr) {
        return;
    }
    for (int32_t k = 0; const CHouse* house = city->pcGetHouseSlot(k); ++k) {
        if (house->eGetCity() != c || house->eGetKind() != HOUSE_DESIGN_KIND_KEIRYAKUFU ||
            house->nGetStatus() == HOUSE_STATUS_BUILDING || house->pGetWorkActionUnit() == nullptr) {
            continue;
        }
        const CPerson* worker = house->pGetWorker();
        const int32_t level = house->nGetLevel();
        const int32_t value = design_util::nGetKanrenValue(worker);
        const int32_t produced = (level + 1) * value / kPointDivisor;
        points += produced > 1 ? produced : 1;
        if (worker->IsGetSkills(kSkillKeiryaku)) {
            skillPoints += level * kSkillPerLevel + value;
        }
    }
}

}  // namespace quorfunc

// Building and action-unit sort values: a building's work, design, level, kind and state; an action
// unit's number, execution bucket, city, relation value and ruler flag.
#include <cstdint>

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "rules/design_util.h"
#include "rules/sort_func_value.h"

namespace sort_func {

namespace {

// The design key's value for an empty slot: after the last design number.
constexpr int32_t kNoDesign = 40;
// Compared only under HOUSESORT_STATE_IS_1, and there together with a design check, so status 1 on
// its own does not make a slot count.
constexpr int32_t kStatusCompleted = 1;

}  // namespace

// Null and unbound handles give 0, and so do HOUSESORT_NONE_16 and unknown keys. That is also the
// value of building number 0, so a caller cannot read 0 as "no building".
int32_t nHouseValue(const CHouse* house, E_HOUSESORT key) {
    if (house == nullptr || house->pGetRecord() == nullptr) {
        return 0;
    }
    const EHouse number = house->eGetNumber();
    switch (key) {
    case HOUSESORT_NUMBER:
        return number;
    // The unit is tested before its command is read, because a building nobody works on has a null
    // work unit.
    case HOUSESORT_WORK_KAIHATSU_OR_KENKYUU: {
        const CActionUnit* unit = house->pGetWorkActionUnit();
        return nFlag(unit != nullptr &&
                     (unit->eGetCommand() == kQuorCmdHisakuKaihatsu || unit->eGetCommand() == kQuorCmdKenkyuu));
    }
    case HOUSESORT_WORKING:
        return nFlag(house->pGetWorkActionUnit() != nullptr);
    // An empty slot has design -1, which would sort ahead of design 0 in ascending order. Giving
    // 40 instead puts it behind the real designs.
    case HOUSESORT_DESIGN:
        return house->eGetDesign() == -1 ? kNoDesign : house->eGetDesign();
    // The reference comes from outside the arguments, so it has to be set before a sort and must
    // not change while the sort runs.
    case HOUSESORT_IS_REF_HOUSE:
        return nFlag(number == eGetHouseSortReference());
    case HOUSESORT_LEVEL:
        return house->nGetLevel();
    // The kind cases do not follow their suffixes: after 2 come 4, 6, 5, 7 and 3. Go by the key,
    // not by the position, when changing one.
    case HOUSESORT_KIND_0:
        return nFlag(house->eGetKind() == HOUSE_DESIGN_KIND_ICHIBA);
    case HOUSESORT_KIND_1:
        return nFlag(house->eGetKind() == HOUSE_DESIGN_KIND_HATAKE);
    case HOUSESORT_KIND_2:
        return nFlag(house->eGetKind() == HOUSE_DESIGN_KIND_BOHEIJO);
    case HOUSESORT_KIND_4:
        return nFlag(house->eGetKind() == HOUSE_DESIGN_KIND_KEIRYAKUFU);
    case HOUSESORT_KIND_6:
        return nFlag(house->eGetKind() == HOUSE_DESIGN_KIND_TANSAKU);
    case HOUSESORT_KIND_5:
        return nFlag(house->eGetKind() == HOUSE_DESIGN_KIND_GAKUSHA);
    case HOUSESORT_KIND_7:
        return nFlag(house->eGetKind() == HOUSE_DESIGN_KIND_JUNSATSU);
    case HOUSESORT_KIND_3:
        return nFlag(house->eGetKind() == HOUSE_DESIGN_KIND_KOUBOU);
    case HOUSESORT_LEVEL_IS_1:
        return nFlag(house->nGetLevel() == 1);
    // Both conditions must hold: a slot with design -1 and status 1 still gives false.
    case HOUSESORT_STATE_IS_1:
        return nFlag(house->eGetDesign() != -1 && house->nGetStatus() == kStatusCompleted);
    case HOUSESORT_NONE_16:
        return 0;
    // Both temporary values are looked up by building number and are not part of the building's
    // own record.
    case HOUSESORT_TMP_DATA:
        return nGetHouseTmpData(number);
    case HOUSESORT_TMP_DATA2:
        return nGetHouseTmpData2(number);
    default:
        return 0;
    }
}

// As with buildings, a null or unbound unit and an unknown key give 0, so they tie with a unit
// whose real value is 0.
int32_t nActionUnitValue(const CActionUnit* unit, E_ACTIONUNITSORT key) {
    if (unit == nullptr || unit->pGetRecord() == nullptr) {
        return 0;
    }
    switch (key) {
    case ACTIONUNITSORT_NUMBER:
        return unit->nGetNumber();
    case ACTIONUNITSORT_EXECUTE_INDEX:
        return unit->nGetExecuteIndex();
    case ACTIONUNITSORT_CITY:
        return unit->eGetCity();
    // The value is fetched by unit number; this switch does not call nCalcActionUnitKanren, which
    // walks from unit to building to worker.
    case ACTIONUNITSORT_KANREN:
        return usGetActionUnitKanren(static_cast<EActionUnit>(unit->nGetNumber()));
    case ACTIONUNITSORT_SOVEREIGN:
        return nFlag(unit->IsSovereign());
    default:
        return 0;
    }
}

// The ability of the worker of the first building the unit works on that matters for its design; 0
// without such a building, worker or design.
int32_t nCalcActionUnitKanren(const CActionUnit* unit) {
    if (unit == nullptr || unit->pGetRecord() == nullptr) {
        return 0;
    }
    // The slots start at -1 so that one GetHouse leaves unwritten does not hold a random number.
    // Only the first slot is used afterwards.
    EHouse houses[3] = {static_cast<EHouse>(-1), static_cast<EHouse>(-1), static_cast<EHouse>(-1)};
    unit->GetHouse(houses);
    const CHouse* house = cGetHouseElement()->pcGetHouse(houses[0]);
    if (house == nullptr) {
        return 0;
    }
    // Worker and design are both looked up before the one null test, since nGetKanrenValue needs
    // the two together.
    const CPerson* worker = house->pGetWorker();
    const CHouseDesign* design = cGetHouseDesignElement()->pcGetHouseDesign(house->eGetDesign());
    if (worker == nullptr || design == nullptr) {
        return 0;
    }
    return design_util::nGetKanrenValue(design, worker);
}

}  // namespace sort_func

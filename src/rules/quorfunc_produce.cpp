// Production rules: spans per troop arm, production costs by building level, and result records.
#include "rules/quorfunc_produce.h"

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/realm/result.h"
#include "rules/design_util.h"

namespace quorfunc {

namespace {
// The workshop design the officer's relevance is measured against.
constexpr EHouseDesign kProduceDesign = static_cast<EHouseDesign>(15);

}  // namespace

// A sufficiently relevant officer shortens every arm's span by the same 1. A missing or invalid
// officer is no error: the spans are then the plain parameters.
void CalcSpanToProduce(int32_t (&spans)[kProduceArmNum], EPerson officer) {
    const CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(officer));
    const CHouseDesign* design = cGetHouseDesignElement()->pcGetHouseDesign(kProduceDesign);
    int32_t bonus = 0;
    if (person != nullptr && person->IsDataValid() &&
        design_util::nGetKanrenValue(design, person) >= nAdjustParam(313)) {
        bonus = 1;
    }
    spans[0] = nAdjustParam(311) - bonus;
    spans[1] = nAdjustParam(312) - bonus;
    // Arms 0 and 1 have parameters of their own; from arm 2 on they run consecutively from 780, so
    // arm 3 reads 781.
    for (int32_t arm = 2; arm < kProduceArmNum; ++arm) {
        spans[arm] = nAdjustParam(780 + arm - 2) - bonus;
    }
}

// Each level takes 3/20 off the cost: level 1 gives 20/20, level 2 17/20, level 3 14/20.
// Multiplying before dividing keeps the precision, so a base of 1,000 at level 2 costs 850;
// fractions are cut off.
void CalcCostToProduce(int32_t& first, int32_t& second, int32_t level) {
    const int32_t factor = 23 - 3 * level;
    first = nAdjustParam(309) * factor / 20;
    second = nAdjustParam(310) * factor / 20;
}

// A result record shares its building's number. District, design, level and worker are overwritten
// at each call, while -1 for the kind or a value keeps what the record already holds.
void SetResult(EHouse house, EResultKind kind, int32_t value1, int32_t value2) {
    const CHouse* building = cGetHouseElement()->pcGetHouse(house);
    CResult* result = cGetResultElement()->pcGetResult(static_cast<EResult>(house));
    if (building == nullptr || result == nullptr) {
        return;
    }
    result->SetDistrict(building->eGetDistrict());
    result->SetDesign(building->eGetDesign());
    // An empty plot is recorded with level 0 instead of the level its record may hold.
    result->SetDesignLevel(building->IsAkichi() ? 0 : building->nGetDesignLevel());
    result->SetPerson(building->eGetWorker());
    if (kind != -1) {
        result->SetResultKind(kind);
    }
    if (value1 != -1) {
        result->SetResultValue(0, value1);
    }
    if (value2 != -1) {
        result->SetResultValue(1, value2);
    }
}

// SetResult is called with -1 for both values so that it leaves them alone; they are written here,
// where value is passed on even if it is -1 and the second is reset to -1.
void SetHouseResult(EHouse house, int32_t kind, int32_t value) {
    SetResult(house, static_cast<EResultKind>(kind), -1, -1);
    if (CResult* result = pcBound(cGetResultElement()->pcGetResult(static_cast<EResult>(house)))) {
        result->pGetRecord()->SetMinMaxKeepNone<SResultSaveData::kKind, 0, 15>(kind);
        result->SetResultValue(0, value);
        result->SetResultValue(1, -1);
    }
}

}  // namespace quorfunc

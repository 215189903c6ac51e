// House-design utilities: the officer value a house design relies on.
#include "rules/design_util.h"

#include "gamedata/game_data.h"

namespace design_util {

int32_t nGetKanrenValue(const CHouseDesign* design, const CPerson* officer) {
    if (design == nullptr || officer == nullptr) {
        return 0;
    }
    switch (design->nGetKanrenParam()) {
        case 0: return officer->nGetTousotsu();
        case 1: return officer->nGetBuryoku();
        case 2: return officer->nGetChiryoku();
        case 3: return officer->nGetSeiji();
        case 4: return officer->pGetRecord()->nGet<SPersonSaveData::kChuusei>();
        case 6: return officer->pGetRecord()->nGet<SPersonSaveData::kHeika>();
        case 7: return officer->pGetRecord()->nGet<SPersonSaveData::kTactics>();
        default: return 0;
    }
}

int32_t nGetKanrenValue(const CPerson* officer) {
    if (officer == nullptr) {
        return 0;
    }
    const CHouse* house = cGetHouseElement()->pcGetHouse(officer->eGetHouse());
    return house != nullptr ? nGetKanrenValue(house->pGetDesign(), officer) : 0;
}

}  // namespace design_util

// Least bodies of the rules library's calls made by districts and houses (quorfunc, sort_func): they
// record the call and give the simplest answer until the rules are built.
#include <algorithm>

#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "rules/actionunit_util.h"
#include "rules/quorfunc.h"
#include "rules/sort_func.h"

namespace quorfunc {

int32_t SelectLeader(const EPerson* list, int32_t count, int32_t flag) {
    g_StandInJournal.Record("quorfunc::SelectLeader", count, flag);
    return (list != nullptr && count > 0) ? list[0] : -1;
}

int32_t DisappearGundan(EDistrict d, bool notify, CTacMainBase* /*screen*/) {
    g_StandInJournal.Record("quorfunc::DisappearGundan", d, notify ? 1 : 0);
    return 0;
}

void StopBushouUnit(EActionUnit unit, int32_t mode) { g_StandInJournal.Record("quorfunc::StopBushouUnit", unit, mode); }

void GetEnableOrderPersonArray(CCity* city, EPerson* list, int32_t& count, int32_t f0, int32_t f1, int32_t f2) {
    g_StandInJournal.Record("quorfunc::GetEnableOrderPersonArray", city != nullptr ? city->eGetNumber() : -1, f0, f1, f2);
    count = 0;
    if (city == nullptr) {
        return;
    }
    CPerson* const* stayers = city->ppcGetStayerList(CCity::STAYERS_GENEKI);
    const int32_t num = city->nGetStayerNum(CCity::STAYERS_GENEKI);
    for (int32_t i = 0; i < num && stayers != nullptr && stayers[i] != nullptr; ++i) {
        if (list != nullptr) {
            list[count] = stayers[i]->eGetNumber();
        }
        ++count;
    }
}

}  // namespace quorfunc

namespace {

int32_t nCityKey(ECity number, E_CITYSORT key) {
    const CCity* city = cGetCityElement()->pcGetCity(number);
    if (city == nullptr) {
        return 0;
    }
    switch (key) {
    case CITYSORT_NUMBER:
        return number;
    case CITYSORT_TYPE_IS_3:
        return city->eGetCityType() == 3 ? 1 : 0;
    case CITYSORT_GAKUSHA_NUM:
    case CITYSORT_GAKUSHA_LEVEL_SUM: {
        int32_t sum = 0;
        for (int32_t k = 0; k < city->nGetHouseSlotNum() && k < CHouse::kHousePerCity; ++k) {
            const CHouse* house = cGetHouseElement()->pcGetHouse(static_cast<EHouse>(number * CHouse::kHousePerCity + k));
            if (house != nullptr && house->eGetKind() == HOUSE_DESIGN_KIND_GAKUSHA) {
                sum += key == CITYSORT_GAKUSHA_NUM ? 1 : house->nGetDesignLevel();
            }
        }
        return sum;
    }
    }
    return 0;
}

}  // namespace

namespace sort_func {

bool bCitySort(ECity* list, uint32_t n, const E_CITYSORT* keys, const int32_t* ascending, int32_t keyCount,
               ECity origin) {
    g_StandInJournal.Record("sort_func::bCitySort", static_cast<int32_t>(n), keyCount, origin);
    if (list == nullptr || keys == nullptr || ascending == nullptr) {
        return true;
    }
    std::stable_sort(list, list + n, [&](ECity a, ECity b) {
        for (int32_t i = 0; i < keyCount; ++i) {
            const int32_t ka = nCityKey(a, keys[i]);
            const int32_t kb = nCityKey(b, keys[i]);
            if (ka != kb) {
                return ascending[i] != 0 ? ka < kb : ka > kb;
            }
        }
        return false;
    });
    return true;
}

}  // namespace sort_func

namespace actionunit_util {

bool IsAllyActionUnit(const CActionUnit* unit, EDistrict district) {
    g_StandInJournal.Record("actionunit_util::IsAllyActionUnit", unit != nullptr ? unit->nGetNumber() : -1, district);
    return unit != nullptr && unit->eGetDistrict() == district;
}

}  // namespace actionunit_util

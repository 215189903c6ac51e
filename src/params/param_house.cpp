// The facility columns: the design's name (a vacant lot's text), level, city and city type, worker,
// extension cost and extension effect, and number.
#include "params/param_house.h"

#include <cstdint>

#include "core/lowlib/printf_core.h"
#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/record_table.h"
#include "params/param_order.h"
#include "params/param_text.h"
#include "rules/design_util.h"

namespace {

// The extension effect of facility kinds 0 to 2 with a worker (the income now and after one more
// level), of kinds 0 to 2 without one (the design's product now and of the next design), and of kind
// 7 (the next design's product against the current one).
constexpr const char* kEffectWithWorker[] = {
    "\x8b\xe0\x8e\xfb\x93\xfc%4d\x20\x81\xa8\x20%4d",          // "金収入%4d → %4d"
    "\x95\xba\x97\xc6\x8e\xfb\x93\xfc%4d\x20\x81\xa8\x20%4d",  // "兵糧収入%4d → %4d"
    "\x95\xe5\x95\xba\x97\xca%4d\x20\x81\xa8\x20%4d",          // "募兵量%4d → %4d"
};
constexpr const char* kEffectWithoutWorker[] = {
    "\x8b\xe0\x8a\xee\x96\x7b\x8e\xfb\x93\xfc%4d\x20\x81\xa8\x20%4d",          // "金基本収入%4d → %4d"
    "\x95\xba\x97\xc6\x8a\xee\x96\x7b\x8e\xfb\x93\xfc%4d\x20\x81\xa8\x20%4d",  // "兵糧基本収入%4d → %4d"
    "\x8a\xee\x96\x7b\x95\xe5\x95\xba\x97\xca%4d\x20\x81\xa8\x20%4d",          // "基本募兵量%4d → %4d"
};
// Kinds 3 to 6: fixed texts.
constexpr const char* kEffectFixed[] = {
    // "兵装製造量増加（衝車・投石を除く）"
    "\x95\xba\x91\x95\x90\xbb\x91\xa2\x97\xca\x91\x9d\x89\xc1\x81\x69\x8f\xd5\x8e\xd4\x81\x45\x93\x8a\x90\xce\x82"
    "\xf0\x8f\x9c\x82\xad\x81\x6a",
    // "引抜阻止効果上昇、秘策Ｐ上昇量増加"
    "\x88\xf8\x94\xb2\x91\x6a\x8e\x7e\x8c\xf8\x89\xca\x8f\xe3\x8f\xb8\x81\x41\x94\xe9\x8d\xf4\x82\x6f\x8f\xe3\x8f"
    "\xb8\x97\xca\x91\x9d\x89\xc1",
    // "技法研究費用軽減、技法研究期間短縮"
    "\x8b\x5a\x96\x40\x8c\xa4\x8b\x86\x94\xef\x97\x70\x8c\x79\x8c\xb8\x81\x41\x8b\x5a\x96\x40\x8c\xa4\x8b\x86\x8a"
    "\xfa\x8a\xd4\x92\x5a\x8f\x6b",
    // "探索・登用成功率上昇"
    "\x92\x54\x8d\xf5\x81\x45\x93\x6f\x97\x70\x90\xac\x8c\xf7\x97\xa6\x8f\xe3\x8f\xb8",
};
// "治安回復量%3d → %3d、名声上昇"
constexpr char kEffectPatrol[] =
    "\x8e\xa1\x88\xc0\x89\xf1\x95\x9c\x97\xca%3d\x20\x81\xa8\x20%3d\x81\x41\x96\xbc\x90\xba\x8f\xe3\x8f\xb8";
constexpr int32_t kKindFixedFirst = 3;
constexpr int32_t kKindPatrol = 7;

const CHouse* pcHouseOf(void* object)
{
    return static_cast<const CHouse*>(object);
}
const CHouse* pcHouseRowOf(const CSelData* row)
{
    return static_cast<const CHouse*>(row->pGetData());
}

// The facility number; -1 for a missing facility.
int32_t nHouseNumber(void* object)
{
    const CHouse* house = pcHouseOf(object);
    return house != nullptr ? house->eGetNumber() : -1;
}

// The facility's city; null when the number names none.
const CCity* pcHouseCity(const CHouse* house)
{
    return pcBound(cGetCityElement()->pcGetCity(house->eGetCity()));
}

// The current design's product and the next design's (the same design at the highest level), for
// the design's production type in the facility's city.
void DesignProducts(const CHouse* house, const CHouseDesign* design, int32_t& now, int32_t& next)
{
    const EProductionType type = design->eGetProductionType();
    const CHouseDesign* after = house->IsMaxLevel()
        ? design
        : pcBound(cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(design->eGetNumber() + 1)));
    now = design->CalcHouseKindProduct(type, house->eGetCity());
    next = after != nullptr ? after->CalcHouseKindProduct(type, house->eGetCity()) : now;
}

}  // namespace

// ---- name, level, city and city type (columns 0 to 3) ----

// A design number that, taken unsigned, is 40 or more is a vacant lot.
const char* SParamHouse::str_name(void* object)
{
    const CHouse* house = pcHouseOf(object);
    if (house == nullptr) {
        return kParamEmptyText;
    }
    const EHouseDesign design = house->eGetDesign();
    return design_util::pGetDesignName(static_cast<uint32_t>(design) < static_cast<uint32_t>(CHouseDesign::kDesignNum)
                                           ? design
                                           : static_cast<EHouseDesign>(-1));
}
int32_t SParamHouse::i_name(void* object)
{
    return nHouseNumber(object);
}
// By the facility kind, vacant lots (kind -1) first.
int32_t SParamHouse::less_name(const CSelData* a, const CSelData* b)
{
    return param_order::nStoredAmount(pcHouseRowOf(a)->eGetKind(), pcHouseRowOf(b)->eGetKind());
}

const char* SParamHouse::str_level(void* object)
{
    return SParam::ParamStr(i_level(object), 0);
}
int32_t SParamHouse::i_level(void* object)
{
    return pcHouseOf(object)->nGetDesignLevel();
}

const char* SParamHouse::str_city(void* object)
{
    const CCity* city = pcHouseCity(pcHouseOf(object));
    return city != nullptr ? city->strGetName() : kParamEmptyText;
}
int32_t SParamHouse::i_city(void* object)
{
    return pcHouseOf(object)->eGetCity();
}

const char* SParamHouse::str_city_type(void* object)
{
    const CCity* city = pcHouseCity(pcHouseOf(object));
    return city != nullptr ? city->strGetTypeName() : kParamEmptyText;
}
int32_t SParamHouse::i_city_type(void* object)
{
    const CCity* city = pcHouseCity(pcHouseOf(object));
    return city != nullptr ? city->eGetCityType() : -1;
}
// Larger city types first; -1 is an ordinary value.
int32_t SParamHouse::less_city_type(const CSelData* a, const CSelData* b)
{
    return param_order::nCompare(i_city_type(b->pGetData()), i_city_type(a->pGetData()));
}

// ---- worker and extension cost (columns 4 and 5) ----

const char* SParamHouse::str_worker(void* object)
{
    const CPerson* worker = pcBound(cGetPersonElement()->pcGetPerson(pcHouseOf(object)->eGetWorker()));
    return worker != nullptr ? worker->strGetFullName() : kParamEmptyText;
}
int32_t SParamHouse::i_worker(void* object)
{
    return pcHouseOf(object)->eGetWorker();
}

const char* SParamHouse::str_cost(void* object)
{
    return SParam::ParamStr(i_cost(object), 0);
}
int32_t SParamHouse::i_cost(void* object)
{
    return pcHouseOf(object)->nGetToushiCost();
}

// ---- extension effect and number (columns 6 and 7) ----

const char* SParamHouse::str_zouchiku_effect(void* object)
{
    const CHouse* house = pcHouseOf(object);
    if (house == nullptr) {
        return kParamEmptyText;
    }
    const CHouseDesign* design = pcBound(house->pGetDesign());
    const int32_t kind = house->eGetKind();
    if (design == nullptr || kind < 0 || kind > kKindPatrol) {
        return kParamEmptyText;
    }
    if (kind >= kKindFixedFirst && kind < kKindPatrol) {
        return kEffectFixed[kind - kKindFixedFirst];
    }
    char* buffer = g_RingStringBuffer.strGetBuffer();
    const CPerson* worker = pcBound(cGetPersonElement()->pcGetPerson(house->eGetWorker()));
    if (kind < kKindFixedFirst && worker != nullptr) {
        const EProductionType type = design->eGetProductionType();
        const int32_t oneLevel = 1;
        SNprintf(buffer, CRingStringBuffer::kBufferSize, kEffectWithWorker[kind],
                 house->CalcOneHouseIncome(type, worker, nullptr), house->CalcOneHouseIncome(type, worker, &oneLevel));
        return buffer;
    }
    int32_t now = 0;
    int32_t next = 0;
    DesignProducts(house, design, now, next);
    SNprintf(buffer, CRingStringBuffer::kBufferSize, kind == kKindPatrol ? kEffectPatrol : kEffectWithoutWorker[kind],
             now, next);
    return buffer;
}
int32_t SParamHouse::i_zouchiku_effect(void* object)
{
    return nHouseNumber(object);
}

const char* SParamHouse::str_index(void* object)
{
    return SParam::ParamStr(i_index(object), 0);
}
int32_t SParamHouse::i_index(void* object)
{
    return pcHouseOf(object)->eGetNumber();
}

// The city columns of standing, officers, troops and economy: name and reading, force, governor and
// district, the stayer lists, type, soldiers and siege engines, incomes and balance, the player's and
// the sovereign's cities, the front line, epidemic, locusts and harvest, neighbours, province and
// area, facility slots, gates, barrier and defence, the AI's permission month, the cut-off flag, the
// emperor, facility counts, base incomes, recruits, officers able to take orders, the transport and
// move terms from the reference city, the district's food and the force's kingdom label.
#include "params/param_city.h"

#include <cstdint>

#include "core/lowlib/printf_core.h"
#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/house.h"
#include "params/param_city_detail.h"
#include "params/param_emperor.h"
#include "params/param_district.h"
#include "params/param_force.h"
#include "params/param_order.h"
#include "params/param_text.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"
#include "text/str_enum_text.h"

using param_city_detail::nCityNumber;
using param_city_detail::strCityNumber;
using param_city_detail::pcCityOf;
using param_city_detail::pcCityRowOf;
using param_emperor::pcEmperor;

// Null means that no reference city is chosen; the transport and move terms are then -1 and show
// the empty text. Both columns read this one pointer, so it has to be set before their values are
// asked for. ResetCatalogueStateForTests sets it back to null.
CCity* SParamCity::pcBaseCity = nullptr;

namespace {

// The six neighbour places, each behind two spaces but the first.
constexpr char kNeighbourFormat[] = "%s  %s  %s  %s  %s  %s";
// The neighbour column's value: the number of neighbours times this, plus the city's number.
constexpr int32_t kNeighbourWeight = 40;
// The provinces and areas that have a name.
constexpr int32_t kProvinceNum = 6;
// Both limits are exclusive: provinces 0 to 5 and areas 0 to 12 get a name, and a number outside
// shows the none text. They are tested before the number is cast to its enum for the text lookup.
constexpr int32_t kAreaNum = 13;

// The force, district and governor of a city; null when they do not resolve.
const CForce* pcCityForce(const CCity* city)
{
    // The force is looked up anew from the city's stored number on each call, so nothing here has
    // to be refreshed when a city changes hands. The city itself must exist; only the force may be
    // missing.
    return pcBound(cGetForceElement()->pcGetForce(city->eGetForce()));
}
const CDistrict* pcCityDistrict(const CCity* city)
{
    return pcBound(cGetDistrictElement()->pcGetDistrict(city->eGetDistrict()));
}
const CPerson* pcGovernor(const CCity* city)
{
    return pcBound(cGetPersonElement()->pcGetPerson(city->eGetTaishu()));
}

// The readings of a row's force, governor and district; null without the record (the reading
// orders put such rows last).
const char* strRowForceRuby(const CSelData* row)
{
    const CForce* force = pcCityForce(pcCityRowOf(row));
    return force != nullptr ? force->strGetRuby() : nullptr;
}
const char* strRowGovernorRuby(const CSelData* row)
{
    const CPerson* governor = pcGovernor(pcCityRowOf(row));
    return governor != nullptr ? governor->strGetFullNameRuby() : nullptr;
}
const char* strRowDistrictRuby(const CSelData* row)
{
    const CDistrict* district = pcCityDistrict(pcCityRowOf(row));
    return district != nullptr ? district->strGetRuby() : nullptr;
}

// The reading order, or descending the descending reading order, of two rows' readings.
int32_t nReadingOf(const char* (*ruby)(const CSelData*), const CSelData* a, const CSelData* b, bool descending)
{
    // Descending has an order of its own and is not the ascending result negated. Negating would
    // move the rows without a reading, which belong last in both directions, to the top.
    return descending ? param_order::nReadingDesc(ruby(a), ruby(b)) : param_order::nReading(ruby(a), ruby(b));
}

int32_t nStayers(void* object, CCity::ESTAYERSTYPE type)
{
    // All the officer counts come through here and differ only in the list they name.
    return pcCityOf(object)->nGetStayerNum(type);
}

// The front line (first) or the effective front line (second) of the city: 1 on it, 0 off it, -1
// for a city without a force.
int32_t nFrontLine(const CCity* city, bool effective)
{
    // The force is tested first so that a city without one gives -1 and is kept apart from a city
    // that is merely off the line, which gives 0.
    if (pcCityForce(city) == nullptr) {
        return -1;
    }
    int32_t first = 0;
    int32_t second = 0;
    // One call answers both questions, so the two columns differ only in which answer they take.
    // With first 1 and second 0, i_zensen gives 1 and i_real_frontline gives 0.
    city->IsFrontLine(first, second);
    return (effective ? second : first) > 0 ? 1 : 0;
}
const char* strFrontLine(int32_t value)
{
    // The -1 of nFrontLine has to be caught here, so that strCircle is handed only 0 or 1.
    return value < 0 ? kParamNoneText : param_text::strCircle(value);
}

// What the facility counts count: facilities whose worker is at work, built ones, ones under
// construction.
enum class EHouseCount { Working, Built, Building };

// The city's facilities of that count over its slots, never more than a city's twelve (the slot
// count is a 5-bit field that can read up to 15, and slots past twelve are the next city's); vacant
// lots count nowhere; -1 for a missing city.
int32_t nCountHouses(const CCity* city, EHouseCount what)
{
    if (city == nullptr) {
        return -1;
    }
    int32_t count = 0;
    // The loop has no limit of its own: it ends at the first null that pcGetHouseSlot returns, so
    // the limit of twelve rests on that method.
    for (int32_t k = 0; const CHouse* house = city->pcGetHouseSlot(k); ++k) {
        // A slot that is there but does not resolve is skipped and does not end the loop, so
        // facilities behind it are still counted.
        if (pcBound(house) == nullptr || house->IsAkichi()) {
            continue;
        }
        switch (what) {
        case EHouseCount::Working:
            // Work is judged by the action unit alone, without the status. The three counts are
            // therefore independent: one completed facility with a worker adds 1 to Working and 1
            // to Built, and the counts need not add up to the number of slots.
            count += house->pGetWorkActionUnit() != nullptr ? 1 : 0;
            break;
        case EHouseCount::Built:
            count += house->nGetStatus() == HOUSE_STATUS_COMPLETED ? 1 : 0;
            break;
        case EHouseCount::Building:
            count += house->nGetStatus() == HOUSE_STATUS_BUILDING ? 1 : 0;
            break;
        }
    }
    return count;
}

// A term from the reference city to the city: -1 without a reference city or from the city itself.
int32_t nTermFromBase(const CCity* city, int32_t (*turns)(const CCity*, const CCity*))
{
    const CCity* base = SParamCity::pcBaseCity;
    // Cities are compared by number and not by address. The reference city gets -1 and not 0, so
    // its own row shows the empty text.
    if (base == nullptr || base->eGetNumber() == city->eGetNumber()) {
        return -1;
    }
    // The order of the arguments matters: the reference city is the start and the row's city the
    // destination.
    return turns(base, city);
}
// A term's text: the empty text without a term (or for one that cannot be made).
const char* strTerm(int32_t term)
{
    // Only negative terms are blank; a term of 0 would be shown as a number.
    return term < 0 ? kParamEmptyText : strCityNumber(term);
}

}  // namespace

// ---- name, reading, force, governor and district (columns 0 to 4) ----

const char* SParamCity::str_name(void* object)
{
    // A missing city gives the empty text here, so the name can be asked for on a row without a
    // record.
    const CCity* city = pcCityOf(object);
    return city != nullptr ? city->strGetName() : kParamEmptyText;
}
int32_t SParamCity::i_name(void* object)
{
    // The value identifies the city and says nothing of its place in the alphabet; the order by
    // reading comes from less_name. The reading column has the same value.
    return nCityNumber(pcCityOf(object));
}
int32_t SParamCity::less_name(const CSelData* a, const CSelData* b)
{
    return param_order::nRecordReading(pcCityRowOf(a), pcCityRowOf(b), false);
}

const char* SParamCity::str_rubi(void* object)
{
    return pcCityOf(object)->strGetRuby();
}
int32_t SParamCity::i_rubi(void* object)
{
    return nCityNumber(pcCityOf(object));
}

const char* SParamCity::str_force(void* object)
{
    const CForce* force = pcCityForce(pcCityOf(object));
    return force != nullptr ? force->strGetName() : kParamEmptyText;
}
int32_t SParamCity::i_force(void* object)
{
    const CForce* force = pcCityForce(pcCityOf(object));
    // The force's number, or -1 when the city has none. i_forcekingdom returns this value too, so
    // a change here changes both columns.
    return force != nullptr ? static_cast<int32_t>(force->eGetNumber()) : -1;
}
int32_t SParamCity::less_force_acend(const CSelData* a, const CSelData* b)
{
    // The order goes by the force's reading and not by the number i_force gives, so the sorted
    // list follows the names as they are read.
    return nReadingOf(&strRowForceRuby, a, b, false);
}
int32_t SParamCity::less_force_decend(const CSelData* a, const CSelData* b)
{
    return nReadingOf(&strRowForceRuby, a, b, true);
}

const char* SParamCity::str_mayor(void* object)
{
    const CPerson* governor = pcGovernor(pcCityOf(object));
    return governor != nullptr ? governor->strGetFullName() : kParamEmptyText;
}
int32_t SParamCity::i_mayor(void* object)
{
    const CPerson* governor = pcGovernor(pcCityOf(object));
    // As with the force, -1 stands for a missing record: a city without a governor has the value
    // -1 and shows the empty text.
    return governor != nullptr ? static_cast<int32_t>(governor->eGetNumber()) : -1;
}
int32_t SParamCity::less_mayor_acend(const CSelData* a, const CSelData* b)
{
    return nReadingOf(&strRowGovernorRuby, a, b, false);
}
int32_t SParamCity::less_mayor_decend(const CSelData* a, const CSelData* b)
{
    return nReadingOf(&strRowGovernorRuby, a, b, true);
}

const char* SParamCity::str_district(void* object)
{
    const CDistrict* district = pcCityDistrict(pcCityOf(object));
    // Two things can be missing, the district and its name. A district can exist and still return
    // a null name, so both cases end in the empty text.
    const char* name = district != nullptr ? district->strGetName() : nullptr;
    return name != nullptr ? name : kParamEmptyText;
}
int32_t SParamCity::i_district(void* object)
{
    const CDistrict* district = pcCityDistrict(pcCityOf(object));
    return district != nullptr ? static_cast<int32_t>(district->eGetNumber()) : -1;
}
int32_t SParamCity::less_district_acend(const CSelData* a, const CSelData* b)
{
    return nReadingOf(&strRowDistrictRuby, a, b, false);
}
int32_t SParamCity::less_district_decend(const CSelData* a, const CSelData* b)
{
    return nReadingOf(&strRowDistrictRuby, a, b, true);
}

const char* SParamCity::str_gundan(void* object)
{
    // The column functions take a plain void pointer, to which a const record does not convert,
    // hence the cast. The text is left to the district's own name column, so this column follows
    // any change made there.
    CDistrict* district = const_cast<CDistrict*>(pcCityDistrict(pcCityOf(object)));
    return district != nullptr ? SParamDistrict::str_name(district) : kParamEmptyText;
}

// ---- the stayer lists (columns 5 to 9) ----

const char* SParamCity::str_personnum(void* object)
{
    // The text is made from the value function, as in most of the number columns here, so the
    // number shown and the column's value cannot drift apart.
    return strCityNumber(i_personnum(object));
}
int32_t SParamCity::i_personnum(void* object)
{
    return nStayers(object, CCity::STAYERS_GENEKI);
}

const char* SParamCity::str_persontotal(void* object)
{
    return strCityNumber(i_persontotal(object));
}
int32_t SParamCity::i_persontotal(void* object)
{
    // The four lists are added up: with 5, 1, 2 and 3 officers in them the total is 11. A further
    // list type would count only if it were added here.
    return nStayers(object, CCity::STAYERS_GENEKI) + nStayers(object, CCity::STAYERS_HORYO) +
           nStayers(object, CCity::STAYERS_ZAIYA) + nStayers(object, CCity::STAYERS_MIHAKKEN);
}

const char* SParamCity::str_horyonum(void* object)
{
    return strCityNumber(i_horyonum(object));
}
int32_t SParamCity::i_horyonum(void* object)
{
    return nStayers(object, CCity::STAYERS_HORYO);
}

const char* SParamCity::str_zaiyanum(void* object)
{
    return strCityNumber(i_zaiyanum(object));
}
int32_t SParamCity::i_zaiyanum(void* object)
{
    return nStayers(object, CCity::STAYERS_ZAIYA);
}

const char* SParamCity::str_mihakkennum(void* object)
{
    return strCityNumber(i_mihakkennum(object));
}
int32_t SParamCity::i_mihakkennum(void* object)
{
    return nStayers(object, CCity::STAYERS_MIHAKKEN);
}

// ---- type, soldiers and siege engines (columns 10 to 14) ----

const char* SParamCity::str_type(void* object)
{
    const CCity* city = pcCityOf(object);
    // The type record is looked up only to learn whether the city's type resolves; the name itself
    // is then asked of the city. Without the test an unresolved type would reach strGetTypeName.
    return pcBound(cGetCityTypeElement()->pcGetCityType(city->eGetCityType())) != nullptr ? city->strGetTypeName()
                                                                                           : kParamEmptyText;
}
int32_t SParamCity::i_type(void* object)
{
    return pcCityOf(object)->eGetCityType();
}

const char* SParamCity::str_soldier(void* object)
{
    return strCityNumber(i_soldier(object));
}
int32_t SParamCity::i_soldier(void* object)
{
    return pcCityOf(object)->nGetSoldier();
}

const char* SParamCity::str_woundsoldier(void* object)
{
    return strCityNumber(i_woundsoldier(object));
}
int32_t SParamCity::i_woundsoldier(void* object)
{
    return pcCityOf(object)->nGetWoundSoldier();
}

const char* SParamCity::str_shousha(void* object)
{
    return strCityNumber(i_shousha(object));
}
int32_t SParamCity::i_shousha(void* object)
{
    // The siege engine is picked by its bare index, 0 here and 1 in i_touseki, so both columns
    // depend on the order of EHeisou.
    return pcCityOf(object)->nGetHeisouNum(static_cast<EHeisou>(0));
}

const char* SParamCity::str_touseki(void* object)
{
    return strCityNumber(i_touseki(object));
}
int32_t SParamCity::i_touseki(void* object)
{
    return pcCityOf(object)->nGetHeisouNum(static_cast<EHeisou>(1));
}

// ---- incomes and balance (columns 15 to 17) ----

const char* SParamCity::str_money_income(void* object)
{
    return strCityNumber(i_money_income(object));
}
int32_t SParamCity::i_money_income(void* object)
{
    // The same calculation serves three columns, told apart by the production type: gold here,
    // food in i_food_income and soldiers in i_bohei.
    return pcCityOf(object)->CalcCityIncome(PRODUCTION_TYPE_GOLD);
}

const char* SParamCity::str_food_income(void* object)
{
    return strCityNumber(i_food_income(object));
}
int32_t SParamCity::i_food_income(void* object)
{
    return pcCityOf(object)->CalcCityIncome(PRODUCTION_TYPE_FOOD);
}

const char* SParamCity::str_money_balance(void* object)
{
    return strCityNumber(i_money_balance(object));
}
int32_t SParamCity::i_money_balance(void* object)
{
    return pcCityOf(object)->CalcMoneyIncomeAndExpenditure();
}

// ---- flags: the player's and the sovereign's cities, front line, disasters (columns 18 to 23) ----

const char* SParamCity::str_user(void* object)
{
    // This flag and the cut-off flag are worded by strExist, while the other yes-or-no columns use
    // strCircle.
    return param_text::strExist(i_user(object));
}
int32_t SParamCity::i_user(void* object)
{
    return pcCityOf(object)->IsPlayers() ? 1 : 0;
}

const char* SParamCity::str_principal(void* object)
{
    return param_text::strCircle(i_principal(object));
}
int32_t SParamCity::i_principal(void* object)
{
    return pcCityOf(object)->IsSovereignCity() ? 1 : 0;
}

const char* SParamCity::str_zensen(void* object)
{
    // The value can be -1 for a city without a force, so the text goes through strFrontLine and
    // not straight to strCircle as with the flags around it.
    return strFrontLine(i_zensen(object));
}
int32_t SParamCity::i_zensen(void* object)
{
    return nFrontLine(pcCityOf(object), false);
}

const char* SParamCity::str_ekibyou(void* object)
{
    return param_text::strCircle(i_ekibyou(object));
}
int32_t SParamCity::i_ekibyou(void* object)
{
    // The stored number is cut down to a flag: 0 stays 0, and 3 becomes 1, so two stricken cities
    // have equal values whatever their numbers are.
    return pcCityOf(object)->nGetEkibyou() != 0 ? 1 : 0;
}

const char* SParamCity::str_inago(void* object)
{
    return param_text::strCircle(i_inago(object));
}
int32_t SParamCity::i_inago(void* object)
{
    return pcCityOf(object)->IsInago() ? 1 : 0;
}

const char* SParamCity::str_housaku(void* object)
{
    return param_text::strCircle(i_housaku(object));
}
int32_t SParamCity::i_housaku(void* object)
{
    return pcCityOf(object)->IsHousaku() ? 1 : 0;
}

// ---- neighbours, province, area and area capital (columns 24 to 27) ----

const char* SParamCity::str_rinsetsu(void* object)
{
    const CCity* city = pcCityOf(object);
    if (city == nullptr) {
        return kParamEmptyText;
    }
    ECity list[CCity::kNearbyNum];
    // The array must have room for kNearbyNum cities. i_rinsetsu passes the same -1 for the force,
    // so the text and the value cover the same neighbours.
    city->GatherNearbyCities(list, static_cast<EForce>(-1));
    const char* names[CCity::kNearbyNum];
    for (int32_t i = 0; i < CCity::kNearbyNum; ++i) {
        const CCity* near = pcBound(cGetCityElement()->pcGetCity(list[i]));
        // A place without a city gets the empty text and not null, because each of the six %s
        // needs a real string.
        names[i] = near != nullptr ? near->strGetName() : kParamEmptyText;
    }
    // The buffer belongs to g_RingStringBuffer, so the caller must not free the returned text. The
    // six names are written out one by one below and in kNeighbourFormat; a change of kNearbyNum
    // has to be carried into both.
    char* buffer = g_RingStringBuffer.strGetBuffer();
    SNprintf(buffer, CRingStringBuffer::kBufferSize, kNeighbourFormat, names[0], names[1], names[2], names[3],
             names[4], names[5]);
    return buffer;
}
int32_t SParamCity::i_rinsetsu(void* object)
{
    const CCity* city = pcCityOf(object);
    if (city == nullptr) {
        return -1;
    }
    // With a null list the call is used for its count alone. City 17 with 4 neighbours gives 4 *
    // 40 + 17 = 177, and city 39 with 3 gives 159, so the count decides first and the city's
    // number only breaks ties. This holds as long as city numbers stay below kNeighbourWeight.
    return city->GatherNearbyCities(nullptr, static_cast<EForce>(-1)) * kNeighbourWeight + city->eGetNumber();
}

const char* SParamCity::str_province(void* object)
{
    const CCity* city = pcCityOf(object);
    if (city == nullptr) {
        return kParamEmptyText;
    }
    const int32_t province = city->nGetProvince();
    // Two different texts are used on purpose of the case: a missing city shows the empty text, a
    // city whose province lies outside 0 to 5 the none text. i_province returns the number as
    // stored, without this range test.
    return province >= 0 && province < kProvinceNum ? str::strGetProvince(static_cast<EProvince>(province))
                                                    : kParamNoneText;
}
int32_t SParamCity::i_province(void* object)
{
    return pcCityOf(object)->nGetProvince();
}

const char* SParamCity::str_area(void* object)
{
    const CCity* city = pcCityOf(object);
    if (city == nullptr) {
        return kParamEmptyText;
    }
    const int32_t area = city->nGetArea();
    // The same rule as for the province, with 0 to 12 as the named range.
    return area >= 0 && area < kAreaNum ? str::strGetArea(static_cast<EArea>(area)) : kParamNoneText;
}
int32_t SParamCity::i_area(void* object)
{
    return pcCityOf(object)->nGetArea();
}

const char* SParamCity::str_bprincipal(void* object)
{
    return param_text::strCircle(i_bprincipal(object));
}
int32_t SParamCity::i_bprincipal(void* object)
{
    return pcCityOf(object)->IsPrincipalCity() ? 1 : 0;
}

// ---- facility slots and defences (columns 28 to 33) ----

const char* SParamCity::str_house_max(void* object)
{
    return strCityNumber(i_house_max(object));
}
int32_t SParamCity::i_house_max(void* object)
{
    return pcCityOf(object)->nGetHouseSlotNum();
}

// Writes the text and the value function of one gate column. The stem is pasted into both names,
// so it must match the functions declared in SParamCity. The macro is undefined again right after
// its last use.
#define QUOR_CITY_GATE(stem, gate)                                            \
    const char* SParamCity::str_##stem(void* object)                          \
    {                                                                         \
        return strCityNumber(pcCityOf(object)->nGetGateDefense(gate));        \
    }                                                                         \
    int32_t SParamCity::i_##stem(void* object)                                \
    {                                                                         \
        const CCity* city = pcCityOf(object);                                 \
        return city != nullptr ? city->nGetGateDefense(gate) : -1;            \
    }

// The column names count gates from 1 and nGetGateDefense from 0. This line makes
// str_defence_gate1 and i_defence_gate1, which both read gate 0.
QUOR_CITY_GATE(defence_gate1, 0)
QUOR_CITY_GATE(defence_gate2, 1)
QUOR_CITY_GATE(defence_gate3, 2)

#undef QUOR_CITY_GATE

const char* SParamCity::str_defence_barrier(void* object)
{
    return strCityNumber(i_defence_barrier(object));
}
int32_t SParamCity::i_defence_barrier(void* object)
{
    return pcCityOf(object)->nGetBarrierDefense();
}

const char* SParamCity::str_defence(void* object)
{
    const int32_t defence = i_defence(object);
    // A negative defence means that there is none to show, so it becomes the none text; a defence
    // of 0 is still shown as a number. The value column keeps the negative number.
    return defence < 0 ? kParamNoneText : strCityNumber(defence);
}
int32_t SParamCity::i_defence(void* object)
{
    return pcCityOf(object)->nCalcDefense();
}

// ---- the AI's permission month, cut-off, effective front line, emperor (columns 34 to 37) ----

const char* SParamCity::str_algopermissionturn(void* object)
{
    return strCityNumber(i_algopermissionturn(object));
}
int32_t SParamCity::i_algopermissionturn(void* object)
{
    const CCity* city = pcCityOf(object);
    // The value is the distance from the current turn, not the stored turn: a permission turn of
    // 30 gives 3 in turn 27 and -2 in turn 32. It therefore changes as the game goes on, although
    // the city's record stays the same.
    return city != nullptr ? city->nGetAiPermitTurn() - g_GameData.nGetCurrentTurn() : -1;
}
int32_t SParamCity::less_algopermissionturn(const CSelData* a, const CSelData* b)
{
    // The stored turns are compared directly. The current turn would be subtracted from both
    // sides, so leaving it out does not change how the two rows stand to each other.
    return param_order::nStoredAmount(pcCityRowOf(a)->nGetAiPermitTurn(), pcCityRowOf(b)->nGetAiPermitTurn());
}

const char* SParamCity::str_bundan(void* object)
{
    return param_text::strExist(i_bundan(object));
}
int32_t SParamCity::i_bundan(void* object)
{
    // Any number but 0 counts as cut off, so the value is only ever 0 or 1.
    return pcCityOf(object)->nGetBundanFlag() != 0 ? 1 : 0;
}

const char* SParamCity::str_real_frontline(void* object)
{
    return strFrontLine(i_real_frontline(object));
}
int32_t SParamCity::i_real_frontline(void* object)
{
    // The flag picks the second answer of IsFrontLine; all else is shared with i_zensen, the -1
    // without a force included.
    return nFrontLine(pcCityOf(object), true);
}

const char* SParamCity::str_kantei(void* object)
{
    // pcEmperor can be used without a null test here because i_kantei gives 1 only after it has
    // found an emperor with a location. The test must stay "> 0", since -1 for a missing city is
    // also not zero.
    return i_kantei(object) > 0 ? pcEmperor()->strGetFullName() : kParamEmptyText;
}
int32_t SParamCity::i_kantei(void* object)
{
    const CCity* city = pcCityOf(object);
    if (city == nullptr) {
        return -1;
    }
    const CPerson* emperor = pcEmperor();
    // Either the emperor or his location can be missing; both lead to 0, and only a missing row
    // city gives -1.
    const CCity* where = emperor != nullptr ? emperor->pGetLocationCity() : nullptr;
    return where != nullptr && where->eGetNumber() == city->eGetNumber() ? 1 : 0;
}

// ---- facility counts (columns 38 to 40) ----

const char* SParamCity::str_haizokuzumi_num(void* object)
{
    return strCityNumber(i_haizokuzumi_num(object));
}
int32_t SParamCity::i_haizokuzumi_num(void* object)
{
    // This and the next two columns walk the same slots in nCountHouses and differ only in what
    // they count. A missing city gives -1 there, so none of them tests for it.
    return nCountHouses(pcCityOf(object), EHouseCount::Working);
}

const char* SParamCity::str_kensetsuzumi_num(void* object)
{
    return strCityNumber(i_kensetsuzumi_num(object));
}
int32_t SParamCity::i_kensetsuzumi_num(void* object)
{
    return nCountHouses(pcCityOf(object), EHouseCount::Built);
}

const char* SParamCity::str_kensetsuchuu_num(void* object)
{
    return strCityNumber(i_kensetsuchuu_num(object));
}
int32_t SParamCity::i_kensetsuchuu_num(void* object)
{
    return nCountHouses(pcCityOf(object), EHouseCount::Building);
}

// ---- base incomes, recruits and officers able to take orders (columns 41 to 44) ----

const char* SParamCity::str_kihon_money_income(void* object)
{
    return strCityNumber(i_kihon_money_income(object));
}
int32_t SParamCity::i_kihon_money_income(void* object)
{
    // The base income has its own calculation, CalcBaseIncome, and is not derived from the income
    // column, which uses CalcCityIncome.
    return pcCityOf(object)->CalcBaseIncome(PRODUCTION_TYPE_GOLD, 0);
}

const char* SParamCity::str_kihon_food_income(void* object)
{
    return strCityNumber(i_kihon_food_income(object));
}
int32_t SParamCity::i_kihon_food_income(void* object)
{
    return pcCityOf(object)->CalcBaseIncome(PRODUCTION_TYPE_FOOD, 0);
}

const char* SParamCity::str_bohei(void* object)
{
    return strCityNumber(i_bohei(object));
}
int32_t SParamCity::i_bohei(void* object)
{
    const CCity* city = pcCityOf(object);
    // Recruits are treated as one more kind of city income, so whatever changes CalcCityIncome for
    // soldiers shows up here.
    return city != nullptr ? city->CalcCityIncome(PRODUCTION_TYPE_SOLDIER) : -1;
}

const char* SParamCity::str_meireiable_bushou_num(void* object)
{
    return strCityNumber(i_meireiable_bushou_num(object));
}
int32_t SParamCity::i_meireiable_bushou_num(void* object)
{
    int32_t count = 0;
    // No array is passed because only the number of officers is wanted; it comes back through
    // count, which starts at 0.
    quorfunc::GetEnableOrderPersonArray(pcCityOf(object), nullptr, count, 0, 0, 0);
    return count;
}

// ---- the terms from the reference city, the district's food, the kingdom label (columns 45 to 48) ----

const char* SParamCity::str_yusou_term(void* object)
{
    return strTerm(i_yusou_term(object));
}
int32_t SParamCity::i_yusou_term(void* object)
{
    // Only the turn calculation differs from the move term. It is passed as a function, so the
    // rules for a missing reference city and for the city itself are kept in one place,
    // nTermFromBase.
    return nTermFromBase(pcCityOf(object), &city_util::nGetYusouNeedTurn);
}

const char* SParamCity::str_idou_term(void* object)
{
    return strTerm(i_idou_term(object));
}
int32_t SParamCity::i_idou_term(void* object)
{
    return nTermFromBase(pcCityOf(object), &city_util::nGetIdouNeedTurn);
}

const char* SParamCity::str_district_food(void* object)
{
    const CDistrict* district = pcCityDistrict(pcCityOf(object));
    // The food is the district's and not the city's, so cities of one district all show the same
    // amount, and adding up the column would count it several times.
    return district != nullptr ? strCityNumber(district->nGetFood()) : kParamEmptyText;
}
int32_t SParamCity::i_district_food(void* object)
{
    const CDistrict* district = pcCityDistrict(pcCityOf(object));
    return district != nullptr ? district->nGetFood() : -1;
}

const char* SParamCity::str_forcekingdom(void* object)
{
    // The cast is needed for the same reason as in str_gundan: str_kingdom takes a plain void
    // pointer. The label comes from the force, so all cities of one force show the same one.
    CForce* force = const_cast<CForce*>(pcCityForce(pcCityOf(object)));
    return force != nullptr ? SParamForce::str_kingdom(force) : kParamEmptyText;
}
int32_t SParamCity::i_forcekingdom(void* object)
{
    // The value is the force's number and not anything about the label. Cities of one force have
    // equal values, while two forces with the same label still differ.
    return i_force(object);
}

// The city columns of technologies, special arms and record state: the number of technologies held,
// the technology of each slot, the soldiers of the five special arms, security, the foreign tribe
// staying in the city, the flood, the state of each of the 37 city technologies, validity and number.
#include <cstdint>

#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city_tech.h"
#include "params/param_city.h"
#include "params/param_city_detail.h"
#include "params/param_order.h"
#include "params/param_text.h"

using param_city_detail::pcCityOf;
using param_city_detail::pcCityRowOf;
using param_city_detail::strCityNumber;

namespace {

// "未" (held, not usable) and "獲得" (held and usable).
constexpr char kTechHeldText[] = "\x96\xa2";
constexpr char kTechEnabledText[] = "\x8a\x6c\x93\xbe";

// The technology in slot n of the city; null for an empty slot, a slot past the city's twelve or a
// technology that does not resolve.
const CCityTech* pcSlotTech(const CCity* city, int32_t n)
{
    // The cast to unsigned turns a negative n into a huge value, so this one comparison rejects
    // both ends of the range before the city is touched. With twelve slots, 11 passes, while 12
    // and -1 both return null.
    if (static_cast<uint32_t>(n) >= static_cast<uint32_t>(CCity::kCityTechSlotNum)) {
        return nullptr;
    }
    // The city is dereferenced here without a test, so a caller with an n in range must pass a
    // real city. An empty slot holds -1 and is not filtered out first; it takes the same path as a
    // number that does not resolve, and both come back as null.
    return pcBound(cGetCityTechElement()->pcGetCityTech(city->eGetCityTech(static_cast<uint32_t>(n))));
}

// The slot is a template argument because a column function receives only the object pointer,
// which leaves no parameter to carry a slot number at run time.
template <int32_t kSlot>
const char* strSlotTech(void* object)
{
    const CCityTech* tech = pcSlotTech(pcCityOf(object), kSlot);
    return tech != nullptr ? tech->strGetName() : kParamEmptyText;
}
template <int32_t kSlot>
int32_t nSlotTech(void* object)
{
    const CCityTech* tech = pcSlotTech(pcCityOf(object), kSlot);
    // The -1 for a slot without a technology is the same value an empty slot stores, so it cannot
    // be confused with technology number 0.
    return tech != nullptr ? static_cast<int32_t>(tech->eGetIndex()) : -1;
}
// The reading order on the slot's technology readings: empty slots and empty readings last in both
// directions.
template <int32_t kSlot>
int32_t nSlotTechOrder(const CSelData* a, const CSelData* b, bool descending)
{
    const CCityTech* ta = pcSlotTech(pcCityRowOf(a), kSlot);
    const CCityTech* tb = pcSlotTech(pcCityRowOf(b), kSlot);
    // Rows are ordered by the technology's reading, not by the number nSlotTech returns. The
    // direction is handed on as a flag instead of swapping a and b, because a swap would bring the
    // empty slots to the front of a descending list.
    return param_order::nRecordReading(ta, tb, descending);
}

// The foreign tribe force staying in the city; null when none.
const CForeignerForce* pcTribe(const CCity* city)
{
    return pcBound(city->pcGetStayForeignerForce());
}

// The state of technology t in the city: 0 not held, 1 held but not usable, 2 usable; -1 for a
// missing city.
int32_t nTechState(const CCity* city, int32_t t)
{
    // Only the city is tested here; t is cast to the enum unchecked, so callers must keep it a
    // real technology number. The column functions below pass 0 to 36.
    if (city == nullptr) {
        return -1;
    }
    const ECityTech tech = static_cast<ECityTech>(t);
    // The held test comes first so that 0 and 1 stay distinct: a technology that is not held
    // returns here, and only a held one is asked whether it is enabled.
    if (!city->IsAbleToGetCityTech(tech)) {
        return 0;
    }
    return city->IsCityTechEnabled(tech) ? 2 : 1;
}
const char* strTechState(const CCity* city, int32_t t)
{
    // A missing city (-1) and a technology that is not held (0) both fall to the default and show
    // the same text; only the numeric column tells them apart. A held technology that is not
    // enabled gives 1 and the "未" text, and changes to 2 and "獲得" once it is enabled.
    switch (nTechState(city, t)) {
    case 2:
        return kTechEnabledText;
    case 1:
        return kTechHeldText;
    default:
        return kParamNoneText;
    }
}

}  // namespace

// ---- technologies held and the slots' technologies (columns 49 to 64) ----

const char* SParamCity::str_citytech_num(void* object)
{
    // A missing city shows the empty text although its number is 0, so it can be told from a real
    // city without technologies, which shows "0".
    return pcCityOf(object) != nullptr ? strCityNumber(i_citytech_num(object)) : kParamEmptyText;
}
int32_t SParamCity::i_citytech_num(void* object)
{
    const CCity* city = pcCityOf(object);
    if (city == nullptr) {
        return 0;
    }
    int32_t count = 0;
    for (uint32_t n = 0; n < static_cast<uint32_t>(CCity::kCityTechSlotNum); ++n) {
        // The stored number is compared with -1 and the technology is not looked up, so a number
        // that does not resolve still counts here while its slot column stays empty. Gaps do not
        // matter: slots 3, -1, 7 followed by nine times -1 give 2.
        count += city->eGetCityTech(n) != -1 ? 1 : 0;
    }
    return count;
}

// Generates the four functions of one slot column: text, number and the two comparators, which
// differ only in the direction flag. The stem is pasted into the function names, so it must match
// the names declared in the class.
#define QUOR_CITY_SLOT_TECH(stem, slot)                                        \
    const char* SParamCity::str_##stem(void* object)                           \
    {                                                                          \
        return strSlotTech<slot>(object);                                      \
    }                                                                          \
    int32_t SParamCity::i_##stem(void* object)                                 \
    {                                                                          \
        return nSlotTech<slot>(object);                                        \
    }                                                                          \
    int32_t SParamCity::less_##stem##_acend(const CSelData* a, const CSelData* b)  \
    {                                                                          \
        return nSlotTechOrder<slot>(a, b, false);                              \
    }                                                                          \
    int32_t SParamCity::less_##stem##_decend(const CSelData* a, const CSelData* b) \
    {                                                                          \
        return nSlotTechOrder<slot>(a, b, true);                               \
    }

// Column names count from 1 and slots from 0, so citytech_01 reads slot 0 and citytech_12 reads
// slot 11. The last three columns pass slots 12 to 14, which pcSlotTech turns away, so they give
// the empty text and -1 for every city.
QUOR_CITY_SLOT_TECH(citytech_01, 0)
QUOR_CITY_SLOT_TECH(citytech_02, 1)
QUOR_CITY_SLOT_TECH(citytech_03, 2)
QUOR_CITY_SLOT_TECH(citytech_04, 3)
QUOR_CITY_SLOT_TECH(citytech_05, 4)
QUOR_CITY_SLOT_TECH(citytech_06, 5)
QUOR_CITY_SLOT_TECH(citytech_07, 6)
QUOR_CITY_SLOT_TECH(citytech_08, 7)
QUOR_CITY_SLOT_TECH(citytech_09, 8)
QUOR_CITY_SLOT_TECH(citytech_10, 9)
QUOR_CITY_SLOT_TECH(citytech_11, 10)
QUOR_CITY_SLOT_TECH(citytech_12, 11)
QUOR_CITY_SLOT_TECH(citytech_13, 12)
QUOR_CITY_SLOT_TECH(citytech_14, 13)
QUOR_CITY_SLOT_TECH(citytech_15, 14)

#undef QUOR_CITY_SLOT_TECH

// ---- special arms and security (columns 65 to 70) ----

#define QUOR_CITY_AMOUNT(stem, getter)                                         \
    const char* SParamCity::str_##stem(void* object)                           \
    {                                                                          \
        return strCityNumber(i_##stem(object));                                \
    }                                                                          \
    int32_t SParamCity::i_##stem(void* object)                                 \
    {                                                                          \
        return pcCityOf(object)->getter;                                       \
    }

QUOR_CITY_AMOUNT(juusou, nGetHeisouNum(static_cast<EHeisou>(2)))
QUOR_CITY_AMOUNT(ootate, nGetHeisouNum(static_cast<EHeisou>(3)))
QUOR_CITY_AMOUNT(kogai, nGetHeisouNum(static_cast<EHeisou>(4)))
QUOR_CITY_AMOUNT(sensha, nGetHeisouNum(static_cast<EHeisou>(5)))
QUOR_CITY_AMOUNT(rendo, nGetHeisouNum(static_cast<EHeisou>(6)))
QUOR_CITY_AMOUNT(security, nGetSecurity())

#undef QUOR_CITY_AMOUNT

// ---- the foreign tribe and the flood (columns 71 and 72) ----

const char* SParamCity::str_foreigner(void* object)
{
    // The city must not be null, since pcTribe dereferences it; a city without a tribe is the
    // handled case and gives the empty text here and -1 as the number.
    const CForeignerForce* tribe = pcTribe(pcCityOf(object));
    return tribe != nullptr ? tribe->strGetName() : kParamEmptyText;
}
int32_t SParamCity::i_foreigner(void* object)
{
    const CForeignerForce* tribe = pcTribe(pcCityOf(object));
    return tribe != nullptr ? static_cast<int32_t>(tribe->eGetNumber()) : -1;
}
int32_t SParamCity::less_foreigner_acend(const CSelData* a, const CSelData* b)
{
    // Sorts by the tribe's reading, not by the number from i_foreigner. Cities without a tribe
    // reach the comparison as null and, as with the technology slots, go last in both directions.
    return param_order::nRecordReading(pcTribe(pcCityRowOf(a)), pcTribe(pcCityRowOf(b)), false);
}
int32_t SParamCity::less_foreigner_decend(const CSelData* a, const CSelData* b)
{
    return param_order::nRecordReading(pcTribe(pcCityRowOf(a)), pcTribe(pcCityRowOf(b)), true);
}

const char* SParamCity::str_kouzui(void* object)
{
    // The text is built from the numeric column, so the two cannot disagree; the city must be
    // present, because i_kouzui dereferences it.
    return param_text::strCircle(i_kouzui(object));
}
int32_t SParamCity::i_kouzui(void* object)
{
    return pcCityOf(object)->IsKouzui() ? 1 : 0;
}

// ---- the state of each city technology (columns 73 to 109) ----

#define QUOR_CITY_TECH_STATE(t)                                                \
    const char* SParamCity::str_iscitytec_##t(void* object)                    \
    {                                                                          \
        return strTechState(pcCityOf(object), t);                              \
    }                                                                          \
    int32_t SParamCity::i_iscitytec_##t(void* object)                          \
    {                                                                          \
        return nTechState(pcCityOf(object), t);                                \
    }

// The argument is both pasted into the function name and passed on as the technology number, so it
// has to be a plain decimal literal. Technology t sits in column 73 + t: 0 is column 73 and 36 is
// column 109.
QUOR_CITY_TECH_STATE(0)
QUOR_CITY_TECH_STATE(1)
QUOR_CITY_TECH_STATE(2)
QUOR_CITY_TECH_STATE(3)
QUOR_CITY_TECH_STATE(4)
QUOR_CITY_TECH_STATE(5)
QUOR_CITY_TECH_STATE(6)
QUOR_CITY_TECH_STATE(7)
QUOR_CITY_TECH_STATE(8)
QUOR_CITY_TECH_STATE(9)
QUOR_CITY_TECH_STATE(10)
QUOR_CITY_TECH_STATE(11)
QUOR_CITY_TECH_STATE(12)
QUOR_CITY_TECH_STATE(13)
QUOR_CITY_TECH_STATE(14)
QUOR_CITY_TECH_STATE(15)
QUOR_CITY_TECH_STATE(16)
QUOR_CITY_TECH_STATE(17)
QUOR_CITY_TECH_STATE(18)
QUOR_CITY_TECH_STATE(19)
QUOR_CITY_TECH_STATE(20)
QUOR_CITY_TECH_STATE(21)
QUOR_CITY_TECH_STATE(22)
QUOR_CITY_TECH_STATE(23)
QUOR_CITY_TECH_STATE(24)
QUOR_CITY_TECH_STATE(25)
QUOR_CITY_TECH_STATE(26)
QUOR_CITY_TECH_STATE(27)
QUOR_CITY_TECH_STATE(28)
QUOR_CITY_TECH_STATE(29)
QUOR_CITY_TECH_STATE(30)
QUOR_CITY_TECH_STATE(31)
QUOR_CITY_TECH_STATE(32)
QUOR_CITY_TECH_STATE(33)
QUOR_CITY_TECH_STATE(34)
QUOR_CITY_TECH_STATE(35)
QUOR_CITY_TECH_STATE(36)

#undef QUOR_CITY_TECH_STATE

// ---- validity and number (columns 110 and 111) ----

const char* SParamCity::str_valid(void* object)
{
    return param_text::strExist(i_valid(object));
}
int32_t SParamCity::i_valid(void* object)
{
    // Unlike the technology state columns, this one has no value for a missing city: the object
    // must point to a city, whose record may itself be invalid and then reads 0.
    return pcCityOf(object)->IsDataValid() ? 1 : 0;
}

const char* SParamCity::str_index(void* object)
{
    return strCityNumber(i_index(object));
}
int32_t SParamCity::i_index(void* object)
{
    // Returns the city's own number with no -1 fallback, so the object must not be null here or in
    // str_index, which formats this value.
    return pcCityOf(object)->eGetNumber();
}

// The foreign-district columns: the district known by its ruler (name, ruler, reading), its foreign
// force, gold, food, validity and number.
#include "params/param_foreigner_district.h"

#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/record_table.h"
#include "params/param_order.h"
#include "params/param_text.h"

namespace {

// "%s軍団": the ruler's full name followed by "corps".
constexpr char kForeignerDistrictNameFormat[] = "%s\x8c\x52\x92\x63";

// The cast is unchecked, so the row's object must be a foreign district. Null passes through
// unchanged, and it is up to the caller to test for it.
const CForeignerDistrict* pcForeignerDistrictOf(void* object)
{
    return static_cast<const CForeignerDistrict*>(object);
}

// The ruler columns share this lookup. Null stands both for a missing district and for a ruler
// number that does not resolve, so callers need one test.
const CPerson* pcForeignerDistrictRuler(void* object)
{
    return object != nullptr
               ? pcBound(cGetPersonElement()->pcGetPerson(pcForeignerDistrictOf(object)->eGetRuler()))
               : nullptr;
}

// Gives the sort key of a row; null when the row has no ruler to read.
const char* strForeignerRulerRuby(const CSelData* row)
{
    const CPerson* ruler = pcForeignerDistrictRuler(row->pGetData());
    return ruler != nullptr ? ruler->strGetFullNameRuby() : nullptr;
}

// Expects a district: the force number is read from the object at once, unlike in the ruler lookup
// above. Null means that the number does not resolve.
const CForeignerForce* pcForeignerDistrictForce(void* object)
{
    const EForeignerForce force = pcForeignerDistrictOf(object)->eGetForeignerForce();
    return pcBound(cGetForeignerForceElement()->pcGetForeignerForce(force));
}

// The sort key of the foreign-force column, for rows that carry a district.
const char* strForeignerForceRuby(const CSelData* row)
{
    const CForeignerForce* force = pcForeignerDistrictForce(row->pGetData());
    return force != nullptr ? force->strGetRuby() : nullptr;
}

}  // namespace

// ---- the ruler (columns 0 to 2), all by the ruler's reading ----

const char* SParamForeignerDistrict::str_name(void* object)
{
    // A district whose ruler does not resolve has a blank name, yet i_name still gives its number.
    const CPerson* ruler = pcForeignerDistrictRuler(object);
    return ruler != nullptr ? g_RingStringBuffer.strFormat(kForeignerDistrictNameFormat, ruler->strGetFullName())
                            : kParamEmptyText;
}
int32_t SParamForeignerDistrict::i_name(void* object)
{
    // The value is the district's own number, not the ruler's as in i_ruler, so the name column
    // still identifies the district.
    return object != nullptr ? static_cast<int32_t>(pcForeignerDistrictOf(object)->eGetNumber())
                             : SParam::i_none(object);
}

const char* SParamForeignerDistrict::str_ruler(void* object)
{
    const CPerson* ruler = pcForeignerDistrictRuler(object);
    return ruler != nullptr ? ruler->strGetFullName() : kParamEmptyText;
}
int32_t SParamForeignerDistrict::i_ruler(void* object)
{
    const CPerson* ruler = pcForeignerDistrictRuler(object);
    // The number is the person's, with -1 for no ruler, since 0 can be a real number.
    return ruler != nullptr ? static_cast<int32_t>(ruler->eGetNumber()) : -1;
}
int32_t SParamForeignerDistrict::less_ruler(const CSelData* a, const CSelData* b)
{
    // Orders by the ruler's reading rather than by the number from i_ruler or the written name.
    return param_order::nReading(strForeignerRulerRuby(a), strForeignerRulerRuby(b));
}

const char* SParamForeignerDistrict::str_ruler_rubi(void* object)
{
    const CPerson* ruler = pcForeignerDistrictRuler(object);
    return ruler != nullptr ? param_text::strWord(ruler->strGetFullNameRuby()) : kParamEmptyText;
}
int32_t SParamForeignerDistrict::i_ruler_rubi(void* object)
{
    // The reading is another text for the same ruler, so both columns share one value.
    return i_ruler(object);
}

// ---- the foreign force (column 3) ----

const char* SParamForeignerDistrict::str_foreigner_force(void* object)
{
    const CForeignerForce* force = pcForeignerDistrictForce(object);
    return force != nullptr ? param_text::strWord(force->strGetName()) : kParamEmptyText;
}
int32_t SParamForeignerDistrict::i_foreigner_force(void* object)
{
    const CForeignerForce* force = pcForeignerDistrictForce(object);
    // The number comes from the resolved record, so a stored number that does not resolve gives
    // -1.
    return force != nullptr ? static_cast<int32_t>(force->eGetNumber()) : -1;
}
int32_t SParamForeignerDistrict::less_foreigner_force(const CSelData* a, const CSelData* b)
{
    // Compares the readings of the forces, while str_foreigner_force shows the name.
    return param_order::nReading(strForeignerForceRuby(a), strForeignerForceRuby(b));
}

// ---- gold, food, validity, number (columns 4 to 7) ----

const char* SParamForeignerDistrict::str_money(void* object)
{
    return SParam::ParamStr(i_money(object), 0);
}
int32_t SParamForeignerDistrict::i_money(void* object)
{
    // From here to the end of the columns the district must be given, as it is read without a null
    // test.
    return pcForeignerDistrictOf(object)->nGetGold();
}

const char* SParamForeignerDistrict::str_food(void* object)
{
    return SParam::ParamStr(i_food(object), 0);
}
int32_t SParamForeignerDistrict::i_food(void* object)
{
    return pcForeignerDistrictOf(object)->nGetFood();
}

const char* SParamForeignerDistrict::str_valid(void* object)
{
    return param_text::strExist(i_valid(object));
}
int32_t SParamForeignerDistrict::i_valid(void* object)
{
    // Turned into 1 or 0 because the value also goes to strExist for the text.
    return pcForeignerDistrictOf(object)->IsDataValid() ? 1 : 0;
}

const char* SParamForeignerDistrict::str_index(void* object)
{
    return SParam::ParamStr(i_index(object), 0);
}
int32_t SParamForeignerDistrict::i_index(void* object)
{
    // For a given district this is the same number as i_name; i_name also answers for null.
    return static_cast<int32_t>(pcForeignerDistrictOf(object)->eGetNumber());
}

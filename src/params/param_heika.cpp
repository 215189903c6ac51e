// The troop type columns: name, reading and explanation, the six battle abilities, the values before
// and after an attack, the branch and special-attack words, validity and number. The texts and
// abilities are the record's own; the name and explanation sort by the number.
#include "gamedata/heika.h"
#include "params/param_heika.h"
#include "params/param_order.h"
#include "params/param_text.h"
#include "text/str_enum_text.h"

namespace {

// Unchecked cast to a troop type. Only the branch and special-attack columns test the handle for
// null first; the others need a real object.
const CHeika* pcHeikaOf(void* object)
{
    return static_cast<const CHeika*>(object);
}

// Reads one number from the troop type's record. The field is a template argument, so it is fixed
// at compile time and a column can't pass a wrong one at run time. The handle must not be null, as
// it is dereferenced twice on the way.
template <SRawField kField>
int32_t nHeikaField(void* object)
{
    return pcHeikaOf(object)->pGetRecord()->nGet<kField>();
}

// Shared by the ability columns and the number column, so they are all formatted alike.
const char* strHeikaNumber(int32_t value)
{
    return SParam::ParamStr(value, 0);
}

}  // namespace

// ---- name, reading and explanation (columns 0, 1, 10) ----

const char* SParamHeika::str_name(void* object)
{
    return pcHeikaOf(object)->strGetName();
}
int32_t SParamHeika::i_name(void* object)
{
    // The record number stands in as the value of a text column. The reading, explanation and
    // number columns return this same field.
    return nHeikaField<SHeikaSaveData::kNumber>(object);
}

const char* SParamHeika::str_rubi(void* object)
{
    return pcHeikaOf(object)->strGetRuby();
}
int32_t SParamHeika::i_rubi(void* object)
{
    return nHeikaField<SHeikaSaveData::kNumber>(object);
}
// Compares the readings themselves, while i_rubi returns only the number. Sorting through i_rubi
// instead would give number order, not reading order.
int32_t SParamHeika::less_rubi(const CSelData* a, const CSelData* b)
{
    return param_order::nRecordObjectReading(pcHeikaOf(a->pGetData()), pcHeikaOf(b->pGetData()), false);
}

const char* SParamHeika::str_explanation(void* object)
{
    return pcHeikaOf(object)->strGetExplanation();
}
int32_t SParamHeika::i_explanation(void* object)
{
    return nHeikaField<SHeikaSaveData::kNumber>(object);
}

// ---- battle abilities (columns 2 to 9) ----

const char* SParamHeika::str_attack_direct(void* object)
{
    // Goes through i_attack_direct instead of reading the field again, so text and value stay
    // equal. The other ability columns follow this pattern.
    return strHeikaNumber(i_attack_direct(object));
}
int32_t SParamHeika::i_attack_direct(void* object)
{
    return nHeikaField<SHeikaSaveData::kDirectAttack>(object);
}

const char* SParamHeika::str_attack_indirect(void* object)
{
    return strHeikaNumber(i_attack_indirect(object));
}
int32_t SParamHeika::i_attack_indirect(void* object)
{
    return nHeikaField<SHeikaSaveData::kIndirectAttack>(object);
}

const char* SParamHeika::str_destruction(void* object)
{
    return strHeikaNumber(i_destruction(object));
}
int32_t SParamHeika::i_destruction(void* object)
{
    // The column and the record field have different names here; kHakai is the field behind the
    // destruction column.
    return nHeikaField<SHeikaSaveData::kHakai>(object);
}

const char* SParamHeika::str_protection(void* object)
{
    return strHeikaNumber(i_protection(object));
}
int32_t SParamHeika::i_protection(void* object)
{
    return nHeikaField<SHeikaSaveData::kProtection>(object);
}

const char* SParamHeika::str_mobal(void* object)
{
    return strHeikaNumber(i_mobal(object));
}
int32_t SParamHeika::i_mobal(void* object)
{
    return nHeikaField<SHeikaSaveData::kMobile>(object);
}

const char* SParamHeika::str_range(void* object)
{
    return strHeikaNumber(i_range(object));
}
int32_t SParamHeika::i_range(void* object)
{
    return nHeikaField<SHeikaSaveData::kRange>(object);
}

const char* SParamHeika::str_preattack(void* object)
{
    return strHeikaNumber(i_preattack(object));
}
int32_t SParamHeika::i_preattack(void* object)
{
    // The values before and after an attack are two separate fields, kPreAttackTime here and
    // kPostAttackTime in i_postattack; they are not derived from each other.
    return nHeikaField<SHeikaSaveData::kPreAttackTime>(object);
}

const char* SParamHeika::str_postattack(void* object)
{
    return strHeikaNumber(i_postattack(object));
}
int32_t SParamHeika::i_postattack(void* object)
{
    return nHeikaField<SHeikaSaveData::kPostAttackTime>(object);
}

// ---- branch and special attack (columns 11, 12); a null handle reads none ----

const char* SParamHeika::str_type(void* object)
{
    // The null test comes first, so the word lookup is skipped entirely for a null handle.
    return object != nullptr ? param_text::strWord(str::strGetHeikaType(i_type(object))) : kParamEmptyText;
}
int32_t SParamHeika::i_type(void* object)
{
    // A null handle gives -1, which can't be confused with a stored value of 0.
    return object != nullptr ? nHeikaField<SHeikaSaveData::kEquipType>(object) : -1;
}

// A value outside the word table's 0..7 shows the empty text, as -1 does.
const char* SParamHeika::str_special(void* object)
{
    // Needs no null test of its own: for a null handle i_special returns -1, and the lookup of -1
    // ends in the empty text. Removing the test in i_special would make this function dereference
    // null.
    return param_text::strWord(str::strGetAttackSpecialType(static_cast<EAttackSpecialType>(i_special(object))));
}
int32_t SParamHeika::i_special(void* object)
{
    return object != nullptr ? nHeikaField<SHeikaSaveData::kSpecialAttack>(object) : -1;
}

// ---- validity and number (columns 13, 14) ----

const char* SParamHeika::str_valid(void* object)
{
    return param_text::strExist(i_valid(object));
}
int32_t SParamHeika::i_valid(void* object)
{
    // Unlike the two columns above, this one calls the record without a null test, so a null
    // handle isn't reported as invalid but breaks the call.
    return pcHeikaOf(object)->IsDataValid() ? 1 : 0;
}

const char* SParamHeika::str_index(void* object)
{
    return strHeikaNumber(i_index(object));
}
int32_t SParamHeika::i_index(void* object)
{
    // Same field as i_name, so sorting by number and sorting by name give the same order.
    return nHeikaField<SHeikaSaveData::kNumber>(object);
}

// The kingdom columns: name, reading, explanation, blood-relation number, validity and number, read
// from the kingdom's record.
#include "params/param_kingdom.h"

#include "gamedata/realm/kingdom.h"
#include "gamedata/realm/city_kinds.h"
#include "params/param_order.h"
#include "params/param_text.h"

namespace {

using SKingdomRecord = SKingdomSaveData;

// The cast checks neither type nor null, so a column must be handed a non-null pointer to a
// CKingdom; less_rubi is the one caller here that tests its rows first.
const CKingdom* pcKingdomOf(void* object)
{
    return static_cast<const CKingdom*>(object);
}

// The field descriptor is a template argument that picks the record's bytes and also supplies the
// length passed with them, so the two cannot drift apart when a field changes.
template <const SRawBytes& Field>
const char* strKingdomText(void* object)
{
    return strGetRecordText(pcKingdomOf(object)->pGetRecord()->pbyGet<Field>(), Field.uiLength);
}

// Shared value of the name, reading, explanation and number columns: a text column answers with
// the kingdom's number, not with anything derived from its text.
int32_t nKingdomNumber(void* object)
{
    return pcKingdomOf(object)->pGetRecord()->nGet<SKingdomRecord::kNumber>();
}

}  // namespace

const char* SParamKingdom::str_name(void* object)
{
    return strKingdomText<SKingdomRecord::kName>(object);
}
int32_t SParamKingdom::i_name(void* object)
{
    return nKingdomNumber(object);
}

const char* SParamKingdom::str_rubi(void* object)
{
    return strKingdomText<SKingdomRecord::kRuby>(object);
}
int32_t SParamKingdom::i_rubi(void* object)
{
    return nKingdomNumber(object);
}
int32_t SParamKingdom::less_rubi(const CSelData* a, const CSelData* b)
{
    void* ka = a->pGetData();
    void* kb = b->pGetData();
    // A row without a kingdom is passed on as a null reading, because strKingdomText would
    // dereference it.
    return param_order::nObjectReading(ka != nullptr ? strKingdomText<SKingdomRecord::kRuby>(ka) : nullptr,
                                       kb != nullptr ? strKingdomText<SKingdomRecord::kRuby>(kb) : nullptr);
}

const char* SParamKingdom::str_explanation(void* object)
{
    return strKingdomText<SKingdomRecord::kExplanation>(object);
}
int32_t SParamKingdom::i_explanation(void* object)
{
    return nKingdomNumber(object);
}

const char* SParamKingdom::str_bloodrelation(void* object)
{
    // The text is formatted from the value method's result, so the shown number and the column's
    // value agree.
    return SParam::ParamStr(i_bloodrelation(object), 0);
}
int32_t SParamKingdom::i_bloodrelation(void* object)
{
    return pcKingdomOf(object)->pGetRecord()->nGet<SKingdomRecord::kBloodRelation>();
}

const char* SParamKingdom::str_valid(void* object)
{
    return param_text::strExist(i_valid(object));
}
int32_t SParamKingdom::i_valid(void* object)
{
    // Reduced to exactly 1 or 0, the value that str_valid turns into its wording.
    return pcKingdomOf(object)->IsDataValid() ? 1 : 0;
}

const char* SParamKingdom::str_index(void* object)
{
    return SParam::ParamStr(i_index(object), 0);
}
int32_t SParamKingdom::i_index(void* object)
{
    return nKingdomNumber(object);
}

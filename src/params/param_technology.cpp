// The technology columns: name, reading, type and explanation, the receiving force's stored and
// current levels, the impression and outlook of offering the technology in a negotiation, validity
// and number, and the five columns that carry no data; with the negotiation context.
#include "params/param_technology.h"

#include "gamedata/realm/force.h"
#include "gamedata/technology.h"
#include "params/param_negotiation.h"
#include "params/param_order.h"
#include "params/param_text.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "text/str_enum_text.h"

SParamTechnologyGaikouParam SParamTechnology::GaikouParam;

namespace {

// The technology is this content of a deal, with its number as the value.
constexpr EGaikouNaiyou kTechnologyContent = GAIKOU_NAIYOU_GIHOU;

const CTechnology* pcTechnologyOf(void* object)
{
    return static_cast<const CTechnology*>(object);
}

int32_t nTechnologyNumber(void* object)
{
    return pcTechnologyOf(object)->eGetIndex();
}

// The level of the receiving force (stored, or current plus one); -1 without a technology or force.
int32_t nReceiverLevel(void* object, bool next)
{
    const CForce* force = SParamTechnology::GaikouParam.pcForce;
    if (object == nullptr || force == nullptr) {
        return -1;
    }
    const int32_t n = nTechnologyNumber(object);
    return next ? force->nGetTechnologyLevel(n) + 1 : force->nGetTechnologyLevelBase(n);
}

const char* strLevel(int32_t level)
{
    return level >= 0 ? SParam::ParamStr(level, 0) : kParamEmptyText;
}

}  // namespace

bool SParamTechnologyGaikouParam::bGetDeal(param_negotiation::SDeal& deal) const
{
    deal = param_negotiation::SDeal{pcForceA, pcForceB, pcEnvoy, eKind1, nValue1, eKind2, nValue2, bSideB,
                                    peListKinds, pnListValues, nListCount};
    return pcForceA != nullptr && pcForceB != nullptr;
}

void SParamTechnology::ClearGaikouParam()
{
    GaikouParam = SParamTechnologyGaikouParam{};
}

// ---- name, reading, type (columns 0 to 2) ----

const char* SParamTechnology::str_name(void* object)
{
    return pcTechnologyOf(object)->strGetName();
}
int32_t SParamTechnology::i_name(void* object)
{
    return nTechnologyNumber(object);
}

const char* SParamTechnology::str_rubi(void* object)
{
    return pcTechnologyOf(object)->strGetRuby();
}
int32_t SParamTechnology::i_rubi(void* object)
{
    return nTechnologyNumber(object);
}
int32_t SParamTechnology::less_rubi(const CSelData* a, const CSelData* b)
{
    return param_order::nRecordObjectReading(pcTechnologyOf(a->pGetData()), pcTechnologyOf(b->pGetData()), false);
}

const char* SParamTechnology::str_kind(void* object)
{
    return param_text::strWord(str::strGetTechnologyType(static_cast<ETechnologyType>(i_kind(object))));
}
int32_t SParamTechnology::i_kind(void* object)
{
    return pcTechnologyOf(object)->nGetKind();
}

// ---- the columns without data (3, 5, 7, 8, 9) ----

const char* SParamTechnology::str_cost(void* object)
{
    return SParam::str_empty(object);
}
int32_t SParamTechnology::i_cost(void* object)
{
    return SParam::i_none(object);
}

const char* SParamTechnology::str_need_technology(void* object)
{
    return SParam::str_empty(object);
}
int32_t SParamTechnology::i_need_technology(void* object)
{
    return SParam::i_none(object);
}

const char* SParamTechnology::str_state(void* object)
{
    return SParam::str_empty(object);
}
int32_t SParamTechnology::i_state(void* object)
{
    return SParam::i_none(object);
}

const char* SParamTechnology::str_difficulty(void* object)
{
    return SParam::str_empty(object);
}
int32_t SParamTechnology::i_difficulty(void* object)
{
    return SParam::i_none(object);
}

const char* SParamTechnology::str_special(void* object)
{
    return SParam::str_empty(object);
}
int32_t SParamTechnology::i_special(void* object)
{
    return SParam::i_none(object);
}

// ---- the receiving force's levels (columns 4, 10) ----

const char* SParamTechnology::str_level(void* object)
{
    return strLevel(i_level(object));
}
int32_t SParamTechnology::i_level(void* object)
{
    return nReceiverLevel(object, false);
}

const char* SParamTechnology::str_next_level(void* object)
{
    return strLevel(i_next_level(object));
}
int32_t SParamTechnology::i_next_level(void* object)
{
    return nReceiverLevel(object, true);
}

// ---- explanation (column 6) ----

const char* SParamTechnology::str_explanation(void* object)
{
    return pcTechnologyOf(object)->strGetExplanation();
}
int32_t SParamTechnology::i_explanation(void* object)
{
    return nTechnologyNumber(object);
}

// ---- the negotiation (columns 11, 12) ----

const char* SParamTechnology::str_shinshou(void* object)
{
    return param_negotiation::strImpression(GaikouParam.nFriendship, i_shinshou(object));
}
// The friendship after the deal of the side whose view counts; -1 when the deal is impossible, its
// outlook is 0 or the context is cleared.
int32_t SParamTechnology::i_shinshou(void* object)
{
    param_negotiation::SDeal deal;
    if (object == nullptr || !GaikouParam.bGetDeal(deal)) {
        return -1;
    }
    return param_negotiation::nImpression(deal, kTechnologyContent, nTechnologyNumber(object));
}

const char* SParamTechnology::str_seikou_mikomi(void* object)
{
    const bool plain = GaikouParam.bSideB == 0 || GaikouParam.bPlain != 0;
    return str::strGetSeikouMikomi(quorfunc::eGetSeikouMikomi(i_seikou_mikomi(object)), plain);
}
// The outlook of offering the technology in the stored deal: -1 impossible, 100 certain, else 0..99;
// -1 for a cleared context.
int32_t SParamTechnology::i_seikou_mikomi(void* object)
{
    param_negotiation::SDeal deal;
    if (object == nullptr || !GaikouParam.bGetDeal(deal)) {
        return -1;
    }
    return param_negotiation::nOutlookRate(deal, kTechnologyContent, nTechnologyNumber(object));
}

// ---- validity and number (columns 13, 14) ----

const char* SParamTechnology::str_valid(void* object)
{
    return param_text::strExist(i_valid(object));
}
int32_t SParamTechnology::i_valid(void* object)
{
    return pcTechnologyOf(object)->IsDataValid() ? 1 : 0;
}

const char* SParamTechnology::str_index(void* object)
{
    return SParam::ParamStr(i_index(object), 0);
}
int32_t SParamTechnology::i_index(void* object)
{
    return nTechnologyNumber(object);
}

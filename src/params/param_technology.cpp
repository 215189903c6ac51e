// The technology columns: name, reading, type and explanation, the receiving force's stored and
// current levels, the impression and outlook of offering the technology in a negotiation, validity
// and number, and the five columns that carry no data; with the negotiation context.
#include "params/param_technology.h"

#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/realm/force.h"
#include "gamedata/technology.h"
#include "params/param_order.h"
#include "params/param_text.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "text/str_enum_text.h"

SParamTechnologyGaikouParam SParamTechnology::GaikouParam;

namespace {

// The technology is this content of a deal, with its number as the value.
constexpr EGaikouNaiyou kTechnologyContent = GAIKOU_NAIYOU_GIHOU;

// "%d→%d" and "%d→－": the friendship before and after the deal.
constexpr char kImpressionFormat[] = "%d\x81\xa8%d";
constexpr char kImpressionNoneFormat[] = "%d\x81\xa8\x81\x7c";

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

// The outlook rate of offering the technology in the stored deal: -1 impossible, 100 certain, else
// 0..99. Without the deal's two forces (a cleared context) it is -1 and nothing else is read.
int32_t nOutlookRate(void* object)
{
    SParamTechnologyGaikouParam& deal = SParamTechnology::GaikouParam;
    if (object == nullptr || deal.pcForceA == nullptr || deal.pcForceB == nullptr) {
        return -1;
    }
    EGaikouDenyReason reason{};
    const ESeikouMikomiType type = deal.bSideB != 0 ? SEIKOU_MIKOMI_TYPE_FULL : SEIKOU_MIKOMI_TYPE_LIST;
    return quorfunc::nCheckSeikouMikomi(type, deal.pcForceA, deal.pcForceB, deal.pcEnvoy, deal.eKind1, deal.eKind2,
                                        kTechnologyContent, deal.nValue1, deal.nValue2, nTechnologyNumber(object),
                                        deal.peListKinds, deal.pnListValues, deal.nListCount, reason);
}

}  // namespace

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
    const int32_t after = i_shinshou(object);
    const int32_t before = GaikouParam.nFriendship;
    return after != -1 ? g_RingStringBuffer.strFormat(kImpressionFormat, before, after)
                       : g_RingStringBuffer.strFormat(kImpressionNoneFormat, before);
}
// The friendship after the deal of the side whose view counts; -1 when the deal is impossible or
// its outlook is 0.
int32_t SParamTechnology::i_shinshou(void* object)
{
    const int32_t rate = nOutlookRate(object);
    if (rate == -1 || rate == 0) {
        return -1;
    }
    SParamTechnologyGaikouParam& deal = GaikouParam;
    int32_t friendshipA = 0;
    int32_t friendshipB = 0;
    int32_t cleared = 0;
    int32_t eloquence = 0;
    quorfunc::CalcShinshouHendou(deal.pcForceA, deal.pcForceB, deal.pcEnvoy, deal.eKind1, deal.nValue1,
                                 kTechnologyContent, nTechnologyNumber(object), friendshipA, friendshipB, cleared,
                                 eloquence);
    return deal.bSideB != 0 ? friendshipB : friendshipA;
}

const char* SParamTechnology::str_seikou_mikomi(void* object)
{
    const bool plain = GaikouParam.bSideB == 0 || GaikouParam.bPlain != 0;
    return param_text::strWord(str::strGetSeikouMikomi(quorfunc::eGetSeikouMikomi(i_seikou_mikomi(object)), plain));
}
int32_t SParamTechnology::i_seikou_mikomi(void* object)
{
    return nOutlookRate(object);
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

// The city-technology columns: name and reading, the facility requirements of the eight facility
// kinds, type, explanation, priority, alert, validity and number.
#include "params/param_city_tech.h"

#include <cstdint>

#include "core/lowlib/printf_core.h"
#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/house_design.h"
#include "params/param_order.h"
#include "params/param_text.h"
#include "text/str_enum_text.h"

namespace {

// "-/%2d": the required level, the dash standing where a city's list shows its current level.
constexpr char kRequirementFormat[] = "-/%2d";

const CCityTech* pcTechOf(void* object)
{
    return static_cast<const CCityTech*>(object);
}
const CCityTech* pcTechRowOf(const CSelData* row)
{
    return static_cast<const CCityTech*>(row->pGetData());
}

// The technology number; -1 for a missing technology.
int32_t nTechNumber(void* object)
{
    const CCityTech* tech = pcTechOf(object);
    return tech != nullptr ? tech->eGetIndex() : -1;
}

// The level the first requirement slot naming the facility kind asks for; -1 when none names it or
// the technology is missing.
template <EHouseDesignKind kKind>
int32_t nRequiredLv(void* object)
{
    const CCityTech* tech = pcTechOf(object);
    return tech != nullptr ? tech->nGetRequiredLvByKind(kKind) : -1;
}

// The requirement's text: "-/" and the level in two places, or the empty text without a requirement.
template <EHouseDesignKind kKind>
const char* strRequirement(void* object)
{
    const int32_t level = nRequiredLv<kKind>(object);
    if (level < 0) {
        return kParamEmptyText;
    }
    char* buffer = g_RingStringBuffer.strGetBuffer();
    SNprintf(buffer, CRingStringBuffer::kBufferSize, kRequirementFormat, level);
    return buffer;
}

// A text of the technology, or the empty text for a missing one.
const char* strOrEmpty(const CCityTech* tech, const char* (CCityTech::*text)() const)
{
    return tech != nullptr ? (tech->*text)() : kParamEmptyText;
}

}  // namespace

// ---- name and reading (columns 0 and 1) ----

const char* SParamCityTech::str_name(void* object)
{
    return strOrEmpty(pcTechOf(object), &CCityTech::strGetName);
}
int32_t SParamCityTech::i_name(void* object)
{
    return nTechNumber(object);
}
int32_t SParamCityTech::less_name(const CSelData* a, const CSelData* b)
{
    return param_order::nRecordObjectReading(pcTechRowOf(a), pcTechRowOf(b), false);
}

const char* SParamCityTech::str_rubi(void* object)
{
    return strOrEmpty(pcTechOf(object), &CCityTech::strGetRuby);
}
int32_t SParamCityTech::i_rubi(void* object)
{
    return nTechNumber(object);
}

// ---- the requirements of facility kinds 0 to 7 (columns 2 to 9) ----

#define QUOR_CITY_TECH_REQUIREMENT(stem, kind)                                          \
    const char* SParamCityTech::str_##stem(void* object)                                \
    {                                                                                   \
        return strRequirement<static_cast<EHouseDesignKind>(kind)>(object);             \
    }                                                                                   \
    int32_t SParamCityTech::i_##stem(void* object)                                      \
    {                                                                                   \
        return nRequiredLv<static_cast<EHouseDesignKind>(kind)>(object);                \
    }

QUOR_CITY_TECH_REQUIREMENT(ichiba, 0)
QUOR_CITY_TECH_REQUIREMENT(hatake, 1)
QUOR_CITY_TECH_REQUIREMENT(boheijo, 2)
QUOR_CITY_TECH_REQUIREMENT(koubou, 3)
QUOR_CITY_TECH_REQUIREMENT(keiryakufu, 4)
QUOR_CITY_TECH_REQUIREMENT(gakusha, 5)
QUOR_CITY_TECH_REQUIREMENT(tansaku, 6)
QUOR_CITY_TECH_REQUIREMENT(junsatsu, 7)

#undef QUOR_CITY_TECH_REQUIREMENT

// ---- type and explanation (columns 10 and 11) ----

const char* SParamCityTech::str_type(void* object)
{
    const CCityTech* tech = pcTechOf(object);
    return tech != nullptr ? str::strGetCityTechType(tech->nGetType()) : kParamEmptyText;
}
int32_t SParamCityTech::i_type(void* object)
{
    const CCityTech* tech = pcTechOf(object);
    return tech != nullptr ? tech->nGetType() : -1;
}

const char* SParamCityTech::str_explanation(void* object)
{
    return strOrEmpty(pcTechOf(object), &CCityTech::strGetExplain);
}
int32_t SParamCityTech::i_explanation(void* object)
{
    return nTechNumber(object);
}

// ---- priority, alert, validity and number (columns 12 to 15) ----

const char* SParamCityTech::str_priority(void* object)
{
    return SParam::ParamStr(i_priority(object), 0);
}
int32_t SParamCityTech::i_priority(void* object)
{
    return pcTechOf(object)->nGetPriority();
}

const char* SParamCityTech::str_alert_f(void* object)
{
    return param_text::strExist(i_alert_f(object));
}
int32_t SParamCityTech::i_alert_f(void* object)
{
    return pcTechOf(object)->IsAlertFlag() ? 1 : 0;
}

const char* SParamCityTech::str_valid(void* object)
{
    return param_text::strExist(i_valid(object));
}
int32_t SParamCityTech::i_valid(void* object)
{
    return pcTechOf(object)->IsDataValid() ? 1 : 0;
}

const char* SParamCityTech::str_index(void* object)
{
    return SParam::ParamStr(i_index(object), 0);
}
int32_t SParamCityTech::i_index(void* object)
{
    return pcTechOf(object)->eGetIndex();
}

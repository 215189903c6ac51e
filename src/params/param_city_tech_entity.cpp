// The city-technology entity columns: the held technology's name, reading, type and explanation, the
// city, the status and event the entity lists record in the status table, the city's level of each
// facility kind against the technology's requirement, the tab line hook, and the status table.
#include "params/param_city_tech_entity.h"

#include <array>
#include <cstdint>

#include "core/lowlib/printf_core.h"
#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/city_tech_entity.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/record_table.h"
#include "params/param_city_tech.h"
#include "params/param_order.h"

namespace {

constexpr char kGainedText[] = "\x8a\x6c\x93\xbe";   // "獲得"
constexpr char kNotMetText[] = "\x96\xa2";           // "未"
constexpr char kLostText[] = "\x91\x72\x8e\xb8";     // "喪失"
constexpr char kSealedText[] = "\x95\x95\x88\xf3";  // "封印"
// "%2d/%2d": the city's current level and the required level.
constexpr char kLevelFormat[] = "%2d/%2d";

// The status table: one status per entity number, none written at start.
constexpr std::array<int32_t, SParamCityTechEntity::kEntityNum> kStatusInitial = [] {
    std::array<int32_t, SParamCityTechEntity::kEntityNum> status{};
    status.fill(SParamCityTechEntity::kStatusNone);
    return status;
}();
constinit std::array<int32_t, SParamCityTechEntity::kEntityNum> s_anStatus = kStatusInitial;

const CCityTechEntity* pcEntityOf(void* object)
{
    return static_cast<const CCityTechEntity*>(object);
}
const CCityTechEntity* pcEntityRowOf(const CSelData* row)
{
    return static_cast<const CCityTechEntity*>(row->pGetData());
}

// The technology the entity holds; null when the entity is missing or its technology does not resolve.
const CCityTech* pcHeldTech(const CCityTechEntity* entity)
{
    return entity != nullptr ? entity->pcGetCityTech() : nullptr;
}
const CCityTech* pcRowTech(const CSelData* row)
{
    return pcHeldTech(pcEntityRowOf(row));
}

// The entity's city; null when the entity is missing or its city does not resolve.
const CCity* pcEntityCity(const CCityTechEntity* entity)
{
    return entity != nullptr ? pcBound(cGetCityElement()->pcGetCity(entity->eGetCity())) : nullptr;
}

// The entity number; -1 for a missing entity.
int32_t nEntityNumber(void* object)
{
    const CCityTechEntity* entity = pcEntityOf(object);
    return entity != nullptr ? entity->eGetIndex() : -1;
}

// The status-table value of the entity; -1 for a missing entity.
int32_t nEntityStatus(void* object)
{
    const CCityTechEntity* entity = pcEntityOf(object);
    return entity != nullptr ? SParamCityTechEntity::nGetStatus(entity->eGetIndex()) : -1;
}

// The held technology's text, or the empty text when the entity or its technology is missing.
const char* strHeldText(void* object, const char* (CCityTech::*text)() const)
{
    const CCityTech* tech = pcHeldTech(pcEntityOf(object));
    return tech != nullptr ? (tech->*text)() : kParamEmptyText;
}

// The city's current level of the facility kind when the held technology requires that kind (and
// the city resolves); -1 otherwise. required, when given, receives the required level.
template <EHouseDesignKind kKind>
int32_t nCurrentLv(void* object, int32_t* required)
{
    const CCityTechEntity* entity = pcEntityOf(object);
    const CCityTech* tech = pcHeldTech(entity);
    const CCity* city = pcEntityCity(entity);
    const int32_t need = tech != nullptr ? tech->nGetRequiredLvByKind(kKind) : -1;
    if (city == nullptr || need < 0) {
        return -1;
    }
    if (required != nullptr) {
        *required = need;
    }
    return city->nGetHouseDesignKindLv(kKind, 1, 0, nullptr);
}

template <EHouseDesignKind kKind>
const char* strLevel(void* object)
{
    int32_t required = 0;
    const int32_t current = nCurrentLv<kKind>(object, &required);
    if (current < 0) {
        return kParamEmptyText;
    }
    char* buffer = g_RingStringBuffer.strGetBuffer();
    SNprintf(buffer, CRingStringBuffer::kBufferSize, kLevelFormat, current, required);
    return buffer;
}

}  // namespace

// ---- name and reading (columns 0 and 1) ----

const char* SParamCityTechEntity::str_name(void* object)
{
    return strHeldText(object, &CCityTech::strGetName);
}
int32_t SParamCityTechEntity::i_name(void* object)
{
    return nEntityNumber(object);
}
int32_t SParamCityTechEntity::less_name_acend(const CSelData* a, const CSelData* b)
{
    return param_order::nRecordObjectReading(pcRowTech(a), pcRowTech(b), false);
}
int32_t SParamCityTechEntity::less_name_decend(const CSelData* a, const CSelData* b)
{
    return param_order::nRecordObjectReading(pcRowTech(a), pcRowTech(b), true);
}

const char* SParamCityTechEntity::str_ruby(void* object)
{
    return strHeldText(object, &CCityTech::strGetRuby);
}
int32_t SParamCityTechEntity::i_ruby(void* object)
{
    return nEntityNumber(object);
}

// ---- city, type and status (columns 2 to 4) ----

const char* SParamCityTechEntity::str_cityname(void* object)
{
    const CCity* city = pcEntityCity(pcEntityOf(object));
    return city != nullptr ? city->strGetName() : kParamEmptyText;
}
int32_t SParamCityTechEntity::i_cityname(void* object)
{
    const CCity* city = pcEntityCity(pcEntityOf(object));
    return city != nullptr ? city->eGetNumber() : -1;
}

// The held technology's type through the technology kind; -1 (and the empty text) when it does not
// resolve, which the lists never show.
const char* SParamCityTechEntity::str_type(void* object)
{
    return SParamCityTech::str_type(const_cast<CCityTech*>(pcHeldTech(pcEntityOf(object))));
}
int32_t SParamCityTechEntity::i_type(void* object)
{
    return SParamCityTech::i_type(const_cast<CCityTech*>(pcHeldTech(pcEntityOf(object))));
}

const char* SParamCityTechEntity::str_status(void* object)
{
    const CCityTechEntity* entity = pcEntityOf(object);
    if (entity == nullptr) {
        return kParamNoneText;
    }
    const CCity* city = pcEntityCity(entity);
    if (city != nullptr && !city->IsAbleToGetCityTech(entity->eGetCityTech())) {
        return kParamNoneText;
    }
    switch (nGetStatus(entity->eGetIndex())) {
    case 0:
    case 2:
        return kGainedText;
    case 1:
        return kNotMetText;
    default:
        return kParamNoneText;
    }
}
int32_t SParamCityTechEntity::i_status(void* object)
{
    return nEntityStatus(object);
}

// ---- the city's levels of facility kinds 0 to 7 (columns 5 to 12) ----

#define QUOR_CITY_TECH_ENTITY_LEVEL(stem, kind)                                         \
    const char* SParamCityTechEntity::str_##stem(void* object)                          \
    {                                                                                   \
        return strLevel<static_cast<EHouseDesignKind>(kind)>(object);                   \
    }                                                                                   \
    int32_t SParamCityTechEntity::i_##stem(void* object)                                \
    {                                                                                   \
        return nCurrentLv<static_cast<EHouseDesignKind>(kind)>(object, nullptr);        \
    }

QUOR_CITY_TECH_ENTITY_LEVEL(ichiba, 0)
QUOR_CITY_TECH_ENTITY_LEVEL(hatake, 1)
QUOR_CITY_TECH_ENTITY_LEVEL(boheijo, 2)
QUOR_CITY_TECH_ENTITY_LEVEL(koubou, 3)
QUOR_CITY_TECH_ENTITY_LEVEL(keiryakufu, 4)
QUOR_CITY_TECH_ENTITY_LEVEL(gakusha, 5)
QUOR_CITY_TECH_ENTITY_LEVEL(tansaku, 6)
QUOR_CITY_TECH_ENTITY_LEVEL(junsatsu, 7)

#undef QUOR_CITY_TECH_ENTITY_LEVEL

// ---- explanation and event (columns 13 and 14) ----

const char* SParamCityTechEntity::str_explain(void* object)
{
    return strHeldText(object, &CCityTech::strGetExplain);
}
int32_t SParamCityTechEntity::i_explain(void* object)
{
    return nEntityNumber(object);
}

const char* SParamCityTechEntity::str_affair(void* object)
{
    if (pcEntityOf(object) == nullptr) {
        return kParamEmptyText;
    }
    switch (nEntityStatus(object)) {
    case 0:
        return kGainedText;
    case 1:
        return kLostText;
    case 2:
        return kSealedText;
    default:
        return kParamEmptyText;
    }
}
// Gained 1, lost 2; sealed rows and rows without an event 0.
int32_t SParamCityTechEntity::i_affair(void* object)
{
    switch (nEntityStatus(object)) {
    case 0:
        return 1;
    case 1:
        return 2;
    default:
        return 0;
    }
}

// ---- the line hook ----

int32_t SParamCityTechEntity::citytechentity_list_render(CSelArea* /*area*/, void* object, int32_t, int32_t,
                                                         CNPOINT& /*point*/, uint32_t& /*value*/,
                                                         EFontColor& colour)
{
    const CCityTechEntity* entity = pcEntityOf(object);
    const CCity* city = pcEntityCity(entity);
    if (city == nullptr) {
        return 0;
    }
    const int32_t slot = entity->eGetIndex() - city->eGetNumber() * CCityTechEntity::kSlotPerCity;
    const ECityTechStatus status = city->eGetCityTechStatus(slot);
    if (status == CITY_TECH_STATUS_ENABLED || status == CITY_TECH_STATUS_BLOCKED) {
        colour = kColourFacilitiesMet;
    }
    return 0;
}

// ---- the status table ----

int32_t SParamCityTechEntity::nGetStatus(ECityTechEntity e)
{
    const uint32_t n = static_cast<uint32_t>(e);
    return n < static_cast<uint32_t>(kEntityNum) ? s_anStatus[n] : kStatusNone;
}

void SParamCityTechEntity::SetStatus(ECityTechEntity e, int32_t status)
{
    if (static_cast<uint32_t>(e) < static_cast<uint32_t>(kEntityNum)) {
        s_anStatus[static_cast<uint32_t>(e)] = status;
    }
}

void SParamCityTechEntity::ResetStatus()
{
    s_anStatus = kStatusInitial;
}

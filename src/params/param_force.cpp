// The force columns of identity and standing: name, ruler and reading, districts, faith, the player
// flag, colour, the kingdom labels, the coalition, fame, the ruler's rank, the emperor, type, validity
// and number; with the reference force and city of the force kind.
#include "params/param_force.h"

#include "gamedata/game_data.h"
#include "gamedata/realm/city_kinds.h"
#include "params/param_emperor.h"
#include "params/param_force_detail.h"
#include "params/param_order.h"
#include "params/param_text.h"

using param_emperor::pcEmperor;
using param_force_detail::pcForceOf;
using param_force_detail::pcForceRowOf;

CForce* SParamForce::pcForce = nullptr;
CCity* SParamForce::pcCity = nullptr;

LIST_TAB_PARAM* SParamForce::pUseDiplomacyTabs() { return pUseTabOverFirst(pGetTabSet(1), pGetTabSet(4)); }

namespace {

// "%s軍": a force known by its name.
constexpr char kForceArmyFormat[] = "%s\x8c\x52";

const char* strForceNumber(int32_t value)
{
    return SParam::ParamStr(value, 0);
}

int32_t nForceNumber(const CForce* force)
{
    return force != nullptr ? static_cast<int32_t>(force->eGetNumber()) : -1;
}

// The force's ruler; null when he does not resolve.
const CPerson* pcRuler(const CForce* force)
{
    return pcBound(cGetPersonElement()->pcGetPerson(force->eGetSovereign()));
}

// The ruler's full-name reading of a row's force; null without a force or ruler (the reading order
// takes it as empty).
const char* strRowRulerRuby(const CSelData* row)
{
    const CForce* force = pcForceRowOf(row);
    const CPerson* ruler = force != nullptr ? pcRuler(force) : nullptr;
    return ruler != nullptr ? ruler->strGetFullNameRuby() : nullptr;
}

// The kingdom that names the force; null when it does not resolve.
const CKingdom* pcKingdom(const CForce* force)
{
    return pcBound(cGetKingdomElement()->pcGetKingdom(force->eGetKingdom()));
}

const char* strKingdomName(const CKingdom* kingdom)
{
    return strGetRecordText(kingdom->pGetRecord()->pbyGet<SKingdomSaveData::kName>(), SKingdomSaveData::kName.uiLength);
}

// The ruler's rank; null when the ruler or the rank does not resolve.
const CRank* pcRulerRank(const CForce* force)
{
    const CPerson* ruler = pcRuler(force);
    return pcBound(cGetRankElement()->pcGetRank(ruler != nullptr ? ruler->eGetRank() : static_cast<ERank>(-1)));
}

}  // namespace

// ---- name, ruler and reading (columns 0, 1, 47) ----

const char* SParamForce::str_name(void* object)
{
    const CForce* force = pcForceOf(object);
    return force != nullptr && pcRuler(force) != nullptr ? force->strGetName() : kParamEmptyText;
}
int32_t SParamForce::i_name(void* object)
{
    return nForceNumber(pcForceOf(object));
}
int32_t SParamForce::less_name(const CSelData* a, const CSelData* b)
{
    return param_order::nReading(strRowRulerRuby(a), strRowRulerRuby(b));
}

const char* SParamForce::str_sovereign(void* object)
{
    const CPerson* ruler = pcRuler(pcForceOf(object));
    return ruler != nullptr ? ruler->strGetFullName() : kParamEmptyText;
}
int32_t SParamForce::i_sovereign(void* object)
{
    const CPerson* ruler = pcRuler(pcForceOf(object));
    return ruler != nullptr ? static_cast<int32_t>(ruler->eGetNumber()) : -1;
}
int32_t SParamForce::less_sovereign(const CSelData* a, const CSelData* b)
{
    return param_order::nReading(strRowRulerRuby(a), strRowRulerRuby(b));
}

const char* SParamForce::str_rubi(void* object)
{
    const CForce* force = pcForceOf(object);
    return force != nullptr && pcRuler(force) != nullptr ? force->strGetRuby() : kParamEmptyText;
}
int32_t SParamForce::i_rubi(void* object)
{
    return nForceNumber(pcForceOf(object));
}
int32_t SParamForce::less_rubi(const CSelData* a, const CSelData* b)
{
    const CForce* fa = pcForceRowOf(a);
    const CForce* fb = pcForceRowOf(b);
    return param_order::nReading(fa != nullptr ? fa->strGetRuby() : nullptr, fb != nullptr ? fb->strGetRuby() : nullptr);
}

// ---- districts, faith, player, colour (columns 2, 18, 32, 36) ----

const char* SParamForce::str_district(void* object)
{
    return strForceNumber(i_district(object));
}
int32_t SParamForce::i_district(void* object)
{
    return pcForceOf(object)->nGetManagingDistrictNum();
}

const char* SParamForce::str_faith(void* object)
{
    return strForceNumber(i_faith(object));
}
int32_t SParamForce::i_faith(void* object)
{
    return pcForceOf(object)->nGetFaith();
}

const char* SParamForce::str_user(void* object)
{
    return param_text::strExist(i_user(object));
}
int32_t SParamForce::i_user(void* object)
{
    return pcForceOf(object)->IsPlayers() ? 1 : 0;
}

const char* SParamForce::str_forcecolor(void* object)
{
    return strForceNumber(i_forcecolor(object));
}
int32_t SParamForce::i_forcecolor(void* object)
{
    return pcForceOf(object)->nGetColor();
}

// ---- the kingdom labels (columns 38 to 41): one value, four texts ----

const char* SParamForce::str_kingdom(void* object)
{
    const CForce* force = pcForceOf(object);
    if (force == nullptr) {
        return kParamEmptyText;
    }
    const CKingdom* kingdom = pcKingdom(force);
    return param_text::strFormatted(kForceArmyFormat, kingdom != nullptr ? strKingdomName(kingdom) : force->strGetName());
}
int32_t SParamForce::i_kingdom(void* object)
{
    const CForce* force = pcForceOf(object);
    const CKingdom* kingdom = force != nullptr ? pcKingdom(force) : nullptr;
    return kingdom != nullptr ? kingdom->pGetRecord()->nGet<SKingdomSaveData::kNumber>() : -1;
}

const char* SParamForce::str_kingdom_name(void* object)
{
    const CForce* force = pcForceOf(object);
    if (force == nullptr) {
        return kParamEmptyText;
    }
    const CKingdom* kingdom = pcKingdom(force);
    return kingdom != nullptr ? strKingdomName(kingdom) : param_text::strFormatted(kForceArmyFormat, force->strGetName());
}
int32_t SParamForce::i_kingdom_name(void* object)
{
    return i_kingdom(object);
}

const char* SParamForce::str_kingdom_raw(void* object)
{
    const CForce* force = pcForceOf(object);
    const CKingdom* kingdom = force != nullptr ? pcKingdom(force) : nullptr;
    return kingdom != nullptr ? param_text::strFormatted("%s", strKingdomName(kingdom)) : kParamEmptyText;
}
int32_t SParamForce::i_kingdom_raw(void* object)
{
    return i_kingdom(object);
}

const char* SParamForce::str_kingdom_raw_name(void* object)
{
    const CForce* force = pcForceOf(object);
    if (force == nullptr) {
        return kParamEmptyText;
    }
    const CKingdom* kingdom = pcKingdom(force);
    return kingdom != nullptr ? strKingdomName(kingdom) : force->strGetName();
}
int32_t SParamForce::i_kingdom_raw_name(void* object)
{
    return i_kingdom(object);
}

// ---- the coalition and fame (columns 44 to 46) ----

const char* SParamForce::str_unionjoin(void* object)
{
    return param_text::strCircle(i_unionjoin(object));
}
int32_t SParamForce::i_unionjoin(void* object)
{
    return pcForceOf(object)->IsUnionMember() ? 1 : 0;
}

const char* SParamForce::str_uniontarget(void* object)
{
    return param_text::strCircle(i_uniontarget(object));
}
int32_t SParamForce::i_uniontarget(void* object)
{
    // A target of -1 names no force.
    return g_GameData.pGetGameBlock()->nGet<SGameBlock::kUnionField>() == pcForceOf(object)->eGetNumber() ? 1 : 0;
}

const char* SParamForce::str_meisei(void* object)
{
    return pcForceOf(object) != nullptr ? strForceNumber(i_meisei(object)) : kParamEmptyText;
}
int32_t SParamForce::i_meisei(void* object)
{
    const CForce* force = pcForceOf(object);
    return force != nullptr ? force->CalcMeisei() : -1;
}

// ---- the ruler's rank and the emperor (columns 48, 49) ----

const char* SParamForce::str_title(void* object)
{
    const CForce* force = pcForceOf(object);
    const CRank* rank = force != nullptr ? pcRulerRank(force) : nullptr;
    return rank != nullptr ? rank->strGetName() : kParamEmptyText;
}
int32_t SParamForce::i_title(void* object)
{
    const CForce* force = pcForceOf(object);
    const CRank* rank = force != nullptr ? pcRulerRank(force) : nullptr;
    return rank != nullptr ? rank->eGetIndex() : -1;
}

// The emperor's name shows wherever the value is not 0: also for every force while he stands in no
// city, or in a city without a force.
const char* SParamForce::str_kantei(void* object)
{
    const CPerson* emperor = pcEmperor();
    return i_kantei(object) != 0 && emperor != nullptr ? emperor->strGetFullName() : kParamEmptyText;
}
int32_t SParamForce::i_kantei(void* object)
{
    const CForce* force = pcForceOf(object);
    if (force == nullptr) {
        return -1;
    }
    const CPerson* emperor = pcEmperor();
    if (emperor == nullptr) {
        return 0;
    }
    const CCity* city = emperor->pGetLocationCity();
    if (city == nullptr) {
        return -1;
    }
    const CForce* cityForce = pcBound(cGetForceElement()->pcGetForce(city->eGetForce()));
    if (cityForce == nullptr) {
        return -1;
    }
    return cityForce->eGetNumber() == force->eGetNumber() ? 1 : 0;
}

// ---- type, validity and number (columns 70 to 72) ----

const char* SParamForce::str_force_type(void* object)
{
    return strForceNumber(i_force_type(object));
}
int32_t SParamForce::i_force_type(void* object)
{
    return pcForceOf(object)->nGetForceType();
}

const char* SParamForce::str_valid(void* object)
{
    return param_text::strExist(i_valid(object));
}
int32_t SParamForce::i_valid(void* object)
{
    return pcForceOf(object)->IsDataValid() ? 1 : 0;
}

const char* SParamForce::str_index(void* object)
{
    return strForceNumber(i_index(object));
}
int32_t SParamForce::i_index(void* object)
{
    return pcForceOf(object)->eGetNumber();
}

// The officer columns of units, armies, relations and roles: commander and army, his unit's soldiers,
// troop arm and arm type, his standing in the army, the made officers' sworn brother and affinity
// officer, the command value of his tactic, how long he has been held captive, his sovereign and the
// type of his own troop arm.
#include "edit/creation/person_edit_util.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/make_person.h"
#include "params/param_person.h"
#include "params/param_person_detail.h"
#include "params/param_text.h"
#include "text/str_enum_text.h"

using param_person_detail::ABILITY_SHOWN;
using param_person_detail::eAbilityShow;
using param_person_detail::nAbilityValue;
using param_person_detail::pcHeikaOf;
using param_person_detail::pcOf;
using param_person_detail::pcPersonNumbered;
using param_person_detail::pcTacticsOf;
using param_person_detail::strAbilityNone;

namespace {

// The made-officer slots a number names: number - 1,000, read unsigned, below 300.
constexpr int32_t kMakePersonSlotNum = 300;

// The army he stands in; null when he stands in none.
const CGunzei* pcArmyOf(const CPerson* person)
{
    return pcBound(person->pGetLocationGunzei());
}

// The foreign army he stands in when he stands in no army; null otherwise.
const CForeignerGunzei* pcForeignArmyOf(const CPerson* person)
{
    return pcArmyOf(person) == nullptr ? pcBound(person->pGetLocationForeignerGunzei()) : nullptr;
}

// The troop unit of his number; null for a number without one.
const CButai* pcUnitOf(const CPerson* person)
{
    return pcBound(cGetButaiElement()->pcGetButai(static_cast<EButai>(person->eGetNumber())));
}

// The troop arm of his unit; null without unit or arm.
const CHeika* pcUnitHeikaOf(const CPerson* person)
{
    const CButai* unit = pcUnitOf(person);
    return unit != nullptr ? pcHeikaOf(unit->eGetHeika()) : nullptr;
}

// An arm's type (0 spear, 1 cavalry, 2 bow, 3 siege weapons); -1 without the arm.
int32_t nArmType(const CHeika* heika)
{
    return heika != nullptr ? heika->pGetRecord()->nGet<SHeikaSaveData::kEquipType>() : -1;
}

// An arm type as text; the empty text without the arm.
const char* strArmType(int32_t type)
{
    return type >= 0 ? str::strGetHeikaType(type) : kParamEmptyText;
}

// A related officer's full name; the empty text when the number names nobody.
const char* strNamed(int32_t n)
{
    const CPerson* named = pcPersonNumbered(n);
    return named != nullptr ? named->strGetFullName() : kParamEmptyText;
}

int32_t nNamed(int32_t n)
{
    return pcPersonNumbered(n) != nullptr ? n : -1;
}

// The officer whose affinity a made officer takes; -1 for an officer of no made-officer slot.
int32_t nAffinityPersonOf(const CPerson* person)
{
    const auto slot = static_cast<uint32_t>(person->eGetNumber() - CMakePerson::kFirstPerson);
    if (slot >= static_cast<uint32_t>(kMakePersonSlotNum)) {
        return -1;
    }
    const CMakePerson* made = pcBound(cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(slot)));
    return made != nullptr ? made->eGetAishou() : -1;
}

}  // namespace

// ---- the army and the unit (columns 105 to 108, 169, 174, 175) ----

const char* SParamPerson::str_butai_soudaishou(void* object)
{
    return i_butai_soudaishou(object) == 1 ? param_text::strCircle(1) : kParamEmptyText;
}
int32_t SParamPerson::i_butai_soudaishou(void* object)
{
    const CPerson* person = pcOf(object);
    if (const CGunzei* army = pcArmyOf(person)) {
        return army->eGetLeader() == person->eGetNumber() ? 1 : 0;
    }
    if (const CForeignerGunzei* foreign = pcForeignArmyOf(person)) {
        return foreign->eGetLeader() == person->eGetNumber() ? 1 : 0;
    }
    return -1;
}

const char* SParamPerson::str_gunzei(void* object)
{
    const CPerson* person = pcOf(object);
    if (const CGunzei* army = pcArmyOf(person)) {
        return army->strGetName();
    }
    const CForeignerGunzei* foreign = pcForeignArmyOf(person);
    return foreign != nullptr ? foreign->strGetName() : kParamEmptyText;
}
int32_t SParamPerson::i_gunzei(void* object)
{
    const CPerson* person = pcOf(object);
    if (const CGunzei* army = pcArmyOf(person)) {
        return army->eGetNumber();
    }
    const CForeignerGunzei* foreign = pcForeignArmyOf(person);
    return foreign != nullptr ? static_cast<int32_t>(foreign->eGetNumber()) : -1;
}

const char* SParamPerson::str_butai_soldier(void* object)
{
    const int32_t soldiers = i_butai_soldier(object);
    return pcUnitOf(pcOf(object)) != nullptr ? SParam::ParamStr(soldiers, 0) : kParamEmptyText;
}
int32_t SParamPerson::i_butai_soldier(void* object)
{
    const CButai* unit = pcUnitOf(pcOf(object));
    return unit != nullptr ? unit->nGetHeiryoku() : -1;
}

const char* SParamPerson::str_butai_heiryoku(void* object)
{
    return str_butai_soldier(object);
}
int32_t SParamPerson::i_butai_heiryoku(void* object)
{
    return i_butai_soldier(object);
}

const char* SParamPerson::str_butai_heika(void* object)
{
    const CButai* unit = pcUnitOf(pcOf(object));
    return unit != nullptr ? param_text::strHeikaName(unit->eGetHeika()) : kParamEmptyText;
}
int32_t SParamPerson::i_butai_heika(void* object)
{
    const CHeika* heika = pcUnitHeikaOf(pcOf(object));
    return heika != nullptr ? heika->pGetRecord()->nGet<SHeikaSaveData::kNumber>() : -1;
}

const char* SParamPerson::str_butai_heika_type(void* object)
{
    return strArmType(i_butai_heika_type(object));
}
int32_t SParamPerson::i_butai_heika_type(void* object)
{
    return nArmType(pcUnitHeikaOf(pcOf(object)));
}

// Armies alone have a standing: foreign armies do not count.
const char* SParamPerson::str_butai_tachiba(void* object)
{
    return param_text::strTachiba(i_butai_tachiba(object));
}
int32_t SParamPerson::i_butai_tachiba(void* object)
{
    const CPerson* person = pcOf(object);
    const CGunzei* army = person != nullptr ? pcArmyOf(person) : nullptr;
    return army != nullptr ? army->nGetState() : -1;
}

// ---- relations (columns 109, 110, 153) ----

const char* SParamPerson::str_shinbushou_brotherinlaw(void* object)
{
    return strNamed(i_shinbushou_brotherinlaw(object));
}
int32_t SParamPerson::i_shinbushou_brotherinlaw(void* object)
{
    return nNamed(PERSON_EDIT_UTIL::eGetBrotherInLawShow(pcOf(object)));
}

const char* SParamPerson::str_shinbushou_affinity(void* object)
{
    return strNamed(i_shinbushou_affinity(object));
}
int32_t SParamPerson::i_shinbushou_affinity(void* object)
{
    return nNamed(nAffinityPersonOf(pcOf(object)));
}

const char* SParamPerson::str_sovereign_name(void* object)
{
    return strNamed(i_sovereign_name(object));
}
int32_t SParamPerson::i_sovereign_name(void* object)
{
    const CPerson* person = pcOf(object);
    return person != nullptr ? nNamed(person->eGetSovereign()) : -1;
}

// ---- command value, captivity and the own arm's type (columns 151, 152, 168, 176) ----

// The tactic's command value in whole points, rounded toward zero.
const char* SParamPerson::str_saihai(void* object)
{
    const CPerson* person = pcOf(object);
    const auto show = eAbilityShow(person);
    if (show != ABILITY_SHOWN) {
        return strAbilityNone(show);
    }
    return pcTacticsOf(person) != nullptr ? SParam::ParamStr(i_saihai(object), 0) : kParamEmptyText;
}
int32_t SParamPerson::i_saihai(void* object)
{
    const CPerson* person = pcOf(object);
    const CTactics* tactics = pcTacticsOf(person);
    if (tactics == nullptr) {
        return -1;
    }
    return nAbilityValue(eAbilityShow(person), tactics->pGetRecord()->nGet<STacticsSaveData::kCost>() / 10);
}

// The text shows the turns held; the value is the turn of the capture, so that an ascending sort puts
// the longest held first.
const char* SParamPerson::str_hihobaku(void* object)
{
    const int32_t captured = i_hihobaku(object);
    return captured >= 0 ? SParam::ParamStr(g_GameData.nGetCurrentTurn() - captured, 0) : kParamEmptyText;
}
int32_t SParamPerson::i_hihobaku(void* object)
{
    return pcOf(object)->nGetHihobaku();
}

const char* SParamPerson::str_heika_type(void* object)
{
    const CPerson* person = pcOf(object);
    const auto show = eAbilityShow(person);
    return show == ABILITY_SHOWN ? strArmType(i_heika_type(object)) : strAbilityNone(show);
}
int32_t SParamPerson::i_heika_type(void* object)
{
    const CPerson* person = pcOf(object);
    return nAbilityValue(eAbilityShow(person), nArmType(pcHeikaOf(person->eGetHeika())));
}

// The event rule alone: an officer not yet met still shows his arm's type in an achievements list.
const char* SParamPerson::str_keitou(void* object)
{
    const CPerson* person = pcOf(object);
    return IsEventPerson(person) != 0 ? kParamNoneText : strArmType(i_keitou(object));
}
int32_t SParamPerson::i_keitou(void* object)
{
    const CPerson* person = pcOf(object);
    return IsEventPerson(person) != 0 ? -1 : nArmType(pcHeikaOf(person->eGetHeika()));
}

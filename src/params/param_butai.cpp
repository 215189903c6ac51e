// The battle-unit columns of the commander, troops, force, abilities, tactic and organisation: the
// unit's name and commander, troop arm, soldiers and wounded, commander-in-chief, force, the three
// abilities, the tactic with its cost and explanation, the unit's number, district and city, the face,
// the state, the captor, the arm's category, the standing in the army, whether its soldiers exist and
// its id (the battle-state columns are in param_butai_state.cpp).
#include "params/param_butai.h"

#include <cstdint>

#include "battle/field/unit_formation.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/record_table.h"
#include "gamedata/tactics.h"
#include "params/param_arms.h"
#include "params/param_order.h"
#include "params/param_text.h"

namespace {

// "%s隊", the unit's name from its commander's.
constexpr char kUnitNameFormat[] = "%s\x91\xe0";
// The state texts: "通常", "退却", "捕縛", "死亡".
constexpr const char* kStateText[] = {"\x92\xca\x8f\xed", "\x91\xde\x8b\x70", "\x95\xdf\x94\x9b", "\x8e\x80\x96\x53"};

const CUnitFormation* pcUnitOf(void* object)
{
    return static_cast<const CUnitFormation*>(object);
}
const CUnitFormation* pcUnitRowOf(const CSelData* row)
{
    return static_cast<const CUnitFormation*>(row->pGetData());
}

// The commanding officer's number as the unit source holds it.
int32_t nCommanderNumber(const CUnitFormation* unit)
{
    return unit->eGetBushouID();
}

// The commander; null when his number names no officer.
const CPerson* pcCommander(const CUnitFormation* unit)
{
    return unit != nullptr ? pcBound(cGetPersonElement()->pcGetPerson(unit->eGetBushouID())) : nullptr;
}

// The army the commander stands in; null for none (or no commander).
const CGunzei* pcArmy(const CPerson* commander)
{
    return commander != nullptr ? pcBound(commander->pGetLocationGunzei()) : nullptr;
}

// The commander's force with a record, else his foreign force with a record; both null for none.
const CForce* pcForce(const CPerson* commander)
{
    return commander != nullptr ? pcBound(cGetForceElement()->pcGetForce(commander->eGetForce())) : nullptr;
}
const CForeignerForce* pcForeignerForce(const CPerson* commander)
{
    return commander != nullptr && pcForce(commander) == nullptr
        ? pcBound(cGetForeignerForceElement()->pcGetForeignerForce(commander->eGetForeignerForce()))
        : nullptr;
}

const CDistrict* pcDistrict(const CPerson* commander)
{
    return commander != nullptr ? pcBound(cGetDistrictElement()->pcGetDistrict(commander->eGetDistrict())) : nullptr;
}

const CCity* pcCity(const CPerson* commander)
{
    return commander != nullptr ? pcBound(commander->pGetLocationCity()) : nullptr;
}

// The commander's tactic number: -1 (which names no tactic) without a commander.
ETactics eUnitTactics(const CUnitFormation* unit)
{
    const CPerson* commander = pcCommander(unit);
    return commander != nullptr ? commander->eGetTactics() : static_cast<ETactics>(-1);
}

// The commander's troop unit's captor; -1 when there is none or no troop unit.
int32_t nCaptor(const CUnitFormation* unit)
{
    const CButai* troop = pcBound(cGetButaiElement()->pcGetButai(static_cast<EButai>(nCommanderNumber(unit))));
    const int32_t captor = troop != nullptr ? troop->eGetGunzei() : -1;
    return captor >= 0 ? captor : -1;
}

}  // namespace

const char* SParamButai::strUnitName(const CUnitFormation* unit)
{
    const CPerson* commander = pcCommander(unit);
    return param_text::strFormatted(kUnitNameFormat,
                                    commander != nullptr ? commander->strGetFullName() : kParamEmptyText);
}

// ---- name and commander (columns 0 and 1) ----

const char* SParamButai::str_name(void* object)
{
    return strUnitName(pcUnitOf(object));
}
int32_t SParamButai::i_name(void* object)
{
    return i_commander(object);
}
int32_t SParamButai::less_name(const CSelData* a, const CSelData* b)
{
    return less_commander(a, b);
}

const char* SParamButai::str_commander(void* object)
{
    const CPerson* commander = pcCommander(pcUnitOf(object));
    return commander != nullptr ? commander->strGetFullName() : kParamEmptyText;
}
int32_t SParamButai::i_commander(void* object)
{
    const CPerson* commander = pcCommander(pcUnitOf(object));
    return commander != nullptr ? commander->eGetNumber() : -1;
}
// By the commanders' readings; units without a commander after the others.
int32_t SParamButai::less_commander(const CSelData* a, const CSelData* b)
{
    const CPerson* pa = pcCommander(pcUnitRowOf(a));
    const CPerson* pb = pcCommander(pcUnitRowOf(b));
    return param_order::nObjectReading(pa != nullptr ? pa->strGetFullNameRuby() : nullptr,
                                       pb != nullptr ? pb->strGetFullNameRuby() : nullptr);
}

// ---- troop arm, soldiers and wounded (columns 2 to 4) ----

const char* SParamButai::str_heika(void* object)
{
    return param_text::strHeikaName(pcUnitOf(object)->eGetHeika());
}
int32_t SParamButai::i_heika(void* object)
{
    return param_arms::nHeikaCode(pcUnitOf(object)->eGetHeika());
}

const char* SParamButai::str_soldier(void* object)
{
    return SParam::ParamStr(i_soldier(object), 0);
}
int32_t SParamButai::i_soldier(void* object)
{
    return pcUnitOf(object)->nGetHeiryoku();
}

const char* SParamButai::str_woundsoldier(void* object)
{
    return SParam::ParamStr(i_woundsoldier(object), 0);
}
int32_t SParamButai::i_woundsoldier(void* object)
{
    return pcUnitOf(object)->nGetShouhei();
}

// ---- commander-in-chief and force (columns 5 and 6) ----

const char* SParamButai::str_soudaishou(void* object)
{
    return param_text::strCircle(i_soudaishou(object) == 1 ? 1 : 0);
}
// 1 when the commander leads the army he stands in; -1 without a commander.
int32_t SParamButai::i_soudaishou(void* object)
{
    const CPerson* commander = pcCommander(pcUnitOf(object));
    if (commander == nullptr) {
        return -1;
    }
    const CGunzei* army = pcArmy(commander);
    return army != nullptr && army->eGetLeader() == commander->eGetNumber() ? 1 : 0;
}

const char* SParamButai::str_force(void* object)
{
    const CPerson* commander = pcCommander(pcUnitOf(object));
    if (const CForce* force = pcForce(commander)) {
        return force->strGetName();
    }
    const CForeignerForce* foreign = pcForeignerForce(commander);
    return foreign != nullptr ? foreign->strGetName() : kParamEmptyText;
}
int32_t SParamButai::i_force(void* object)
{
    const CPerson* commander = pcCommander(pcUnitOf(object));
    if (const CForce* force = pcForce(commander)) {
        return force->eGetNumber();
    }
    const CForeignerForce* foreign = pcForeignerForce(commander);
    return foreign != nullptr ? foreign->eGetNumber() : -1;
}

// ---- the three abilities (columns 7 to 9) ----

const char* SParamButai::str_tousotsu(void* object)
{
    return SParam::ParamStr(i_tousotsu(object), 0);
}
int32_t SParamButai::i_tousotsu(void* object)
{
    return pcUnitOf(object)->nGetTousotsu();
}

const char* SParamButai::str_buryoku(void* object)
{
    return SParam::ParamStr(i_buryoku(object), 0);
}
int32_t SParamButai::i_buryoku(void* object)
{
    return pcUnitOf(object)->nGetBuryoku();
}

const char* SParamButai::str_chiryoku(void* object)
{
    return SParam::ParamStr(i_chiryoku(object), 0);
}
int32_t SParamButai::i_chiryoku(void* object)
{
    return pcUnitOf(object)->nGetChiryoku();
}

// ---- the tactic (columns 10 to 12) ----

const char* SParamButai::str_tactics(void* object)
{
    const CTactics* tactics = param_arms::pcTactics(eUnitTactics(pcUnitOf(object)));
    return tactics != nullptr ? tactics->strGetName() : kParamEmptyText;
}
int32_t SParamButai::i_tactics(void* object)
{
    return param_arms::nTacticsNumber(eUnitTactics(pcUnitOf(object)));
}

const char* SParamButai::str_saihai(void* object)
{
    const int32_t points = i_saihai(object);
    return points != -1 ? SParam::ParamStr(points, 0) : kParamEmptyText;
}
int32_t SParamButai::i_saihai(void* object)
{
    return param_arms::nSaihai(eUnitTactics(pcUnitOf(object)));
}

const char* SParamButai::str_tactics_exp(void* object)
{
    const CTactics* tactics = param_arms::pcTactics(eUnitTactics(pcUnitOf(object)));
    return tactics != nullptr ? tactics->strGetExplanation() : kParamEmptyText;
}
int32_t SParamButai::i_tactics_exp(void* object)
{
    return i_tactics(object);
}

// ---- the unit's number, district and city, and the two columns that only sort (35 to 39) ----

const char* SParamButai::str_butai_index(void* object)
{
    return SParam::ParamStr(i_butai_index(object), 0);
}
int32_t SParamButai::i_butai_index(void* object)
{
    return nCommanderNumber(pcUnitOf(object));
}

const char* SParamButai::str_district(void* object)
{
    const CDistrict* district = pcDistrict(pcCommander(pcUnitOf(object)));
    return district != nullptr ? district->strGetName() : kParamEmptyText;
}
int32_t SParamButai::i_district(void* object)
{
    const CDistrict* district = pcDistrict(pcCommander(pcUnitOf(object)));
    return district != nullptr ? district->eGetNumber() : -1;
}

const char* SParamButai::str_city(void* object)
{
    const CCity* city = pcCity(pcCommander(pcUnitOf(object)));
    return city != nullptr ? city->strGetName() : kParamEmptyText;
}
int32_t SParamButai::i_city(void* object)
{
    const CCity* city = pcCity(pcCommander(pcUnitOf(object)));
    return city != nullptr ? city->eGetNumber() : -1;
}

const char* SParamButai::str_target_city(void* /*object*/)
{
    return kParamEmptyText;
}
int32_t SParamButai::i_target_city(void* object)
{
    return nCommanderNumber(pcUnitOf(object));
}

const char* SParamButai::str_yobihei(void* /*object*/)
{
    return kParamEmptyText;
}
int32_t SParamButai::i_yobihei(void* object)
{
    return nCommanderNumber(pcUnitOf(object));
}

// ---- face, state and captor (columns 41 to 43) ----

const char* SParamButai::str_face(void* object)
{
    const int32_t face = i_face(object);
    return pcCommander(pcUnitOf(object)) != nullptr ? SParam::ParamStr(face, 0) : kParamEmptyText;
}
int32_t SParamButai::i_face(void* object)
{
    const CPerson* commander = pcCommander(pcUnitOf(object));
    return commander != nullptr ? commander->nGetFace() : -1;
}

const char* SParamButai::str_state(void* object)
{
    return kStateText[i_state(object)];
}
// Retreated before captured before dead.
int32_t SParamButai::i_state(void* object)
{
    const CUnitFormation* unit = pcUnitOf(object);
    const uint32_t state = unit != nullptr ? unit->dwGetState() : 0;
    if ((state & CUnitFormation::kStateWithdrawn) != 0) {
        return STATE_RETREATED;
    }
    if ((state & CUnitFormation::kStateCaptured) != 0) {
        return STATE_CAPTURED;
    }
    return (state & CUnitFormation::kStateKilled) != 0 ? STATE_DEAD : STATE_NORMAL;
}

// The captor's full name with "隊", as a unit's name shows its commander's.
const char* SParamButai::str_hobakubutai(void* object)
{
    const int32_t captor = i_hobakubutai(object);
    if (captor == -1) {
        return kParamEmptyText;
    }
    const CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(captor)));
    return param_text::strFormatted(kUnitNameFormat, person != nullptr ? person->strGetFullName() : kParamEmptyText);
}
int32_t SParamButai::i_hobakubutai(void* object)
{
    return nCaptor(pcUnitOf(object));
}

// ---- arm category, standing, soldiers and id (columns 44 to 47) ----

const char* SParamButai::str_heika_type(void* object)
{
    return param_arms::strHeikaType(pcUnitOf(object)->eGetHeika());
}
int32_t SParamButai::i_heika_type(void* object)
{
    return param_arms::nHeikaType(pcUnitOf(object)->eGetHeika());
}

const char* SParamButai::str_tachiba(void* object)
{
    return param_text::strTachiba(i_tachiba(object));
}
int32_t SParamButai::i_tachiba(void* object)
{
    const CGunzei* army = pcArmy(pcCommander(pcUnitOf(object)));
    return army != nullptr ? army->nGetState() : -1;
}

const char* SParamButai::str_valid(void* object)
{
    return param_text::strExist(i_valid(object));
}
int32_t SParamButai::i_valid(void* object)
{
    return pcUnitOf(object)->pcGetUnitSoldier() != nullptr ? 1 : 0;
}

const char* SParamButai::str_index(void* object)
{
    return SParam::ParamStr(i_index(object), 0);
}
int32_t SParamButai::i_index(void* object)
{
    return static_cast<int32_t>(pcUnitOf(object)->unGetUnitID());
}
// The higher id first.
int32_t SParamButai::less_index(const CSelData* a, const CSelData* b)
{
    return param_order::nCompare(i_index(b->pGetData()), i_index(a->pGetData()));
}

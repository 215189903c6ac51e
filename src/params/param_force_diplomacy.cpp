// The force columns of diplomacy, requests and aims: friendship, alliance and truce terms and the
// request state against a second side (the reference force, else the player's force), the relation
// term with the player's force, the envoy's travel time from the reference city, the rulers'
// affinity and the captives held (against the reference force only), and the force's own request,
// aim, misdeed and diplomacy terms.
#include <cstdint>

#include "gamedata/game_data.h"
#include "params/param_force.h"
#include "params/param_force_detail.h"
#include "params/param_order.h"
#include "params/param_text.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_kaisou.h"
#include "text/str_enum_text.h"

using param_force_detail::pcForceOf;
using param_force_detail::pcForceRowOf;

namespace {

// "相互", "依頼中", "請負中": the request states.
constexpr char kMissionMutual[] = "\x91\x8a\x8c\xdd";
constexpr char kMissionAsked[] = "\x88\xcb\x97\x8a\x92\x86";
constexpr char kMissionTaken[] = "\x90\xbf\x95\x89\x92\x86";
// "同盟", "停戦": the relations with the player's force.
constexpr char kRelationAlliance[] = "\x93\xaf\x96\xbf";
constexpr char kRelationTruce[] = "\x92\xe2\x90\xed";

// The request states' values.
constexpr int32_t kMissionStateMutual = 3;
constexpr int32_t kMissionStateAsked = 2;
constexpr int32_t kMissionStateTaken = 1;

// The second side of the columns computed against the reference force or, without it, the player's
// force (null in no-player mode).
const CForce* pcReferenceOrUser()
{
    return SParamForce::pcForce != nullptr ? SParamForce::pcForce : quorfunc::pGetUserForce();
}

const CForce* pcForceNumbered(int32_t n)
{
    return pcBound(cGetForceElement()->pcGetForce(static_cast<EForce>(n)));
}
const CCity* pcCityNumbered(int32_t n)
{
    return pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(n)));
}

int32_t nNumberOfForce(const CForce* force)
{
    return force != nullptr ? static_cast<int32_t>(force->eGetNumber()) : -1;
}
int32_t nNumberOfCity(const CCity* city)
{
    return city != nullptr ? static_cast<int32_t>(city->eGetNumber()) : -1;
}

// The number, or the empty text when it is below the least shown.
const char* strNumberFrom(int32_t value, int32_t least)
{
    return value >= least ? SParam::ParamStr(value, 0) : kParamEmptyText;
}

// The force's request client and request city; the force its aim names.
const CForce* pcMissionClient(const CForce* force)
{
    return pcForceNumbered(force->eGetMissionClient());
}
const CCity* pcMissionCity(const CForce* force)
{
    return pcCityNumbered(force->eGetMissionCity());
}
const CForce* pcAimingTarget(const CForce* force)
{
    return pcForceNumbered(force->eGetAimingForce());
}

// A reading order on a record each row names: rows without one last in both directions.
template <class TRecord, const TRecord* (*Related)(const CForce*)>
int32_t nCompareRelatedReading(const CSelData* a, const CSelData* b, bool descending)
{
    return param_order::nRecordReading(Related(pcForceRowOf(a)), Related(pcForceRowOf(b)), descending);
}

// The relation term with the player's force: its alliance term while above 0, else its truce term
// while above 0; -1 otherwise, without a force and without a player's force.
int32_t nRelationTerm(const CForce* force)
{
    const CForce* user = quorfunc::pGetUserForce();
    if (force == nullptr || user == nullptr) {
        return -1;
    }
    const int32_t alliance = force->nGetAliance(user->eGetNumber());
    if (alliance > 0) {
        return alliance;
    }
    const int32_t truce = force->nGetNoWarfare(user->eGetNumber());
    return truce > 0 ? truce : -1;
}

// The officers of force `of` held prisoner in the cities the force manages.
int32_t nCaptivesOf(const CForce* force, EForce of)
{
    ECity cities[CCity::kCityNum];
    const int32_t n = quorfunc::GatherForceManagingCity(force->eGetNumber(), cities);
    int32_t count = 0;
    for (int32_t i = 0; i < n; ++i) {
        const CCity* city = pcCityNumbered(cities[i]);
        CPerson* const* prisoner = city != nullptr ? city->ppcGetStayerList(CCity::STAYERS_HORYO) : nullptr;
        for (; prisoner != nullptr && *prisoner != nullptr; ++prisoner) {
            count += (*prisoner)->eGetForce() == of ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

// ---- against the reference force, else the player's (columns 19 to 21, 27) ----

const char* SParamForce::str_friendship(void* object)
{
    return strNumberFrom(i_friendship(object), 0);
}
int32_t SParamForce::i_friendship(void* object)
{
    const CForce* force = pcForceOf(object);
    const CForce* side = pcReferenceOrUser();
    if (side == nullptr || side->eGetNumber() == force->eGetNumber()) {
        return -1;
    }
    return force->nGetFriendship(side->eGetNumber());
}

const char* SParamForce::str_aliance(void* object)
{
    return SParam::ParamStr(i_aliance(object), 0);
}
int32_t SParamForce::i_aliance(void* object)
{
    const CForce* side = pcReferenceOrUser();
    return side != nullptr ? pcForceOf(object)->nGetAliance(side->eGetNumber()) : -1;
}

const char* SParamForce::str_nowarfare(void* object)
{
    return SParam::ParamStr(i_nowarfare(object), 0);
}
int32_t SParamForce::i_nowarfare(void* object)
{
    const CForce* side = pcReferenceOrUser();
    return side != nullptr ? pcForceOf(object)->nGetNoWarfare(side->eGetNumber()) : -1;
}

// Whether the listed force works on a request of the second side, and the second side on one of the
// listed force.
const char* SParamForce::str_missionstate(void* object)
{
    switch (i_missionstate(object)) {
    case kMissionStateMutual:
        return kMissionMutual;
    case kMissionStateAsked:
        return kMissionAsked;
    case kMissionStateTaken:
        return kMissionTaken;
    default:
        return kParamEmptyText;
    }
}
int32_t SParamForce::i_missionstate(void* object)
{
    const CForce* force = pcForceOf(object);
    const CForce* side = pcReferenceOrUser();
    if (side == nullptr) {
        return -1;
    }
    const bool asked = force->eGetMissionClient() == side->eGetNumber();
    const bool taken = side->eGetMissionClient() == force->eGetNumber();
    if (asked) {
        return taken ? kMissionStateMutual : kMissionStateAsked;
    }
    return taken ? kMissionStateTaken : -1;
}

// ---- the force's request (columns 22 to 26, 28) ----

const char* SParamForce::str_missionclient(void* object)
{
    const CForce* client = pcMissionClient(pcForceOf(object));
    return client != nullptr ? client->strGetName() : kParamEmptyText;
}
int32_t SParamForce::i_missionclient(void* object)
{
    return nNumberOfForce(pcMissionClient(pcForceOf(object)));
}
int32_t SParamForce::less_missionclient_acend(const CSelData* a, const CSelData* b)
{
    return nCompareRelatedReading<CForce, &pcMissionClient>(a, b, false);
}
int32_t SParamForce::less_missionclient_decend(const CSelData* a, const CSelData* b)
{
    return nCompareRelatedReading<CForce, &pcMissionClient>(a, b, true);
}

const char* SParamForce::str_missiontarget(void* object)
{
    const CCity* city = pcMissionCity(pcForceOf(object));
    return city != nullptr ? param_text::strFormatted("%s", city->strGetName()) : kParamEmptyText;
}
int32_t SParamForce::i_missiontarget(void* object)
{
    return nNumberOfCity(pcMissionCity(pcForceOf(object)));
}
int32_t SParamForce::less_missiontarget_acend(const CSelData* a, const CSelData* b)
{
    return nCompareRelatedReading<CCity, &pcMissionCity>(a, b, false);
}
int32_t SParamForce::less_missiontarget_decend(const CSelData* a, const CSelData* b)
{
    return nCompareRelatedReading<CCity, &pcMissionCity>(a, b, true);
}

const char* SParamForce::str_missiontarget_attack(void* object)
{
    const CCity* city = pcMissionCity(pcForceOf(object));
    return city != nullptr ? city->strGetName() : kParamEmptyText;
}
int32_t SParamForce::i_missiontarget_attack(void* object)
{
    return i_missiontarget(object);
}

// Shows nothing; both of its orders report every first row as coming after the second.
const char* SParamForce::str_missiontarget_defence(void* /*object*/)
{
    return kParamEmptyText;
}
int32_t SParamForce::i_missiontarget_defence(void* /*object*/)
{
    return 0;
}
int32_t SParamForce::less_missiontarget_defence_acend(const CSelData* /*a*/, const CSelData* /*b*/)
{
    return 1;
}
int32_t SParamForce::less_missiontarget_defence_decend(const CSelData* /*a*/, const CSelData* /*b*/)
{
    return 1;
}

const char* SParamForce::str_missioncounter(void* object)
{
    return strNumberFrom(i_missioncounter(object), 1);
}
int32_t SParamForce::i_missioncounter(void* object)
{
    const int32_t term = pcForceOf(object)->nGetMissionCounter();
    return term >= 1 ? term : -1;
}

const char* SParamForce::str_missiondone(void* /*object*/)
{
    return kParamEmptyText;
}
int32_t SParamForce::i_missiondone(void* /*object*/)
{
    return 0;
}

// ---- the aim and the force's terms (columns 29 to 31, 33, 37) ----

const char* SParamForce::str_aiming(void* object)
{
    return str::strGetForceAiming(static_cast<EForceAiming>(i_aiming(object)));
}
int32_t SParamForce::i_aiming(void* object)
{
    return pcForceOf(object)->nGetAiming();
}

const char* SParamForce::str_aiming_target(void* object)
{
    const CForce* target = pcAimingTarget(pcForceOf(object));
    return target != nullptr ? target->strGetName() : kParamEmptyText;
}
int32_t SParamForce::i_aiming_target(void* object)
{
    return nNumberOfForce(pcAimingTarget(pcForceOf(object)));
}
int32_t SParamForce::less_aiming_target_acend(const CSelData* a, const CSelData* b)
{
    return nCompareRelatedReading<CForce, &pcAimingTarget>(a, b, false);
}
int32_t SParamForce::less_aiming_target_decend(const CSelData* a, const CSelData* b)
{
    return nCompareRelatedReading<CForce, &pcAimingTarget>(a, b, true);
}

const char* SParamForce::str_aiming_city(void* /*object*/)
{
    return kParamEmptyText;
}
int32_t SParamForce::i_aiming_city(void* /*object*/)
{
    return -1;
}

const char* SParamForce::str_diplomapermission(void* object)
{
    return SParam::ParamStr(i_diplomapermission(object), 0);
}
int32_t SParamForce::i_diplomapermission(void* object)
{
    return pcForceOf(object)->nGetDiplomaPermissionTurn();
}

const char* SParamForce::str_expireturn(void* object)
{
    const int32_t term = i_expireturn(object);
    return term >= 1 ? str::strGetMonthTerm(term) : kParamEmptyText;
}
int32_t SParamForce::i_expireturn(void* object)
{
    return pcForceOf(object)->nGetExpireTurn();
}

// ---- against the player's force (columns 62, 63) ----

const char* SParamForce::str_gaikou_relation(void* object)
{
    const CForce* force = pcForceOf(object);
    const CForce* user = quorfunc::pGetUserForce();
    if (force == nullptr || user == nullptr) {
        return kParamEmptyText;
    }
    if (force->nGetAliance(user->eGetNumber()) > 0) {
        return kRelationAlliance;
    }
    return force->nGetNoWarfare(user->eGetNumber()) >= 1 ? kRelationTruce : kParamEmptyText;
}
int32_t SParamForce::i_gaikou_relation(void* object)
{
    return nRelationTerm(pcForceOf(object));
}

const char* SParamForce::str_gaikou_kikan(void* object)
{
    return strNumberFrom(i_gaikou_kikan(object), 1);
}
int32_t SParamForce::i_gaikou_kikan(void* object)
{
    return nRelationTerm(pcForceOf(object));
}

// ---- against the reference city and the reference force only (columns 64, 65, 67) ----

const char* SParamForce::str_gaikou_cmd_term(void* object)
{
    return SParam::ParamStr(i_gaikou_cmd_term(object), 0);
}
// The turns an envoy from the reference city needs to reach the city the force's ruler stands in.
int32_t SParamForce::i_gaikou_cmd_term(void* object)
{
    const CForce* force = pcForceOf(object);
    if (SParamForce::pcCity == nullptr || force == nullptr) {
        return -1;
    }
    const CPerson* ruler = pcBound(cGetPersonElement()->pcGetPerson(force->eGetSovereign()));
    const CCity* rulerCity = ruler != nullptr ? ruler->pGetLocationCity() : nullptr;
    if (rulerCity == nullptr) {
        return -1;
    }
    return city_util::nGetIdouNeedTurnForGaikou(SParamForce::pcCity->eGetNumber(), rulerCity->eGetNumber(), 0);
}

const char* SParamForce::str_aishou(void* object)
{
    const int32_t grade = i_aishou(object);
    return grade >= 0 ? str::strGetAffiny(grade) : kParamEmptyText;
}
int32_t SParamForce::i_aishou(void* object)
{
    const CForce* force = pcForceOf(object);
    if (force == nullptr || SParamForce::pcForce == nullptr) {
        return -1;
    }
    return quorfunc::CalcAffinity(force->eGetSovereign(), SParamForce::pcForce->eGetSovereign());
}

const char* SParamForce::str_horyo(void* object)
{
    return SParam::ParamStr(i_horyo(object), 0);
}
int32_t SParamForce::i_horyo(void* object)
{
    const CForce* force = pcForceOf(object);
    if (force == nullptr || SParamForce::pcForce == nullptr) {
        return -1;
    }
    return nCaptivesOf(force, SParamForce::pcForce->eGetNumber());
}

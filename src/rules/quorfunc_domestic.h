// Domestic rules of the strategy layer (quorfunc): construction and extension of buildings, secret-plan
// development and scheme points, research officers and technology costs.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;
class CForce;
class CTacMainBase;
class CTechnology;

enum EParamPerson : int32_t;

// Whether a group of officers and cities could develop a secret plan: 0 now, 1 by the officers but
// not affordable, 3 not by the officers.
enum EHisakuDevStatus : int32_t {
    HISAKU_DEV_STATUS_ENABLE = 0,
    HISAKU_DEV_STATUS_NO_GOLD = 1,
    HISAKU_DEV_STATUS_DISABLE = 3,
};

// Whether force f may activate a secret plan: 0 it may, 2 another plan is active, 3 the force is
// sealed, 4 no force.
enum EHisakuActivatable : int32_t {
    HISAKU_ACTIVATABLE_OK = 0,
    HISAKU_ACTIVATABLE_ACTIVE = 2,
    HISAKU_ACTIVATABLE_FUUIN = 3,
    HISAKU_ACTIVATABLE_NO_FORCE = 4,
};

// The research verdict for one technology.
enum EResultExpAvailTechno : int32_t {
    RESULT_EXP_AVAIL_TECHNO_OK = 0,           // can be researched now
    RESULT_EXP_AVAIL_TECHNO_NO_MAX = 1,       // the force's maximum level for it is 0
    RESULT_EXP_AVAIL_TECHNO_MAX = 2,          // the force's base level has reached its maximum
    RESULT_EXP_AVAIL_TECHNO_NO_PERSON = 3,    // fewer than two available officers have the aptitude
    RESULT_EXP_AVAIL_TECHNO_NO_GAKUSHA = 4,   // no listed city has two finished research facilities
    RESULT_EXP_AVAIL_TECHNO_NO_GOLD = 5,      // no listed city's district has the gold
};

namespace quorfunc {

// Secret-plan development.
// The officers of c's serving list who stand in an action unit developing a secret plan (command 5),
// in list order: written to out (when not null), their number to count; 0 for a null city.
void GetHisakuKaihatsuPersonArray(CCity* c, EPerson* out, int32_t& count);
// Fills status[0..59] for the cities' officers (those who can take an order and the plan developers,
// or with ignoreCost or allOfficers every serving officer) and the first city's district gold (not
// looked at with ignoreCost); returns the number of plans of status 0. No plan is developable by
// officers in this game, so every status is 3 and the answer 0; status is left alone when the first
// city or its district is missing.
int32_t ExpressHisakuDevelopable(int32_t nCities, CCity* const* cities, EHisakuDevStatus* status, int32_t ignoreCost,
                                 int32_t allOfficers);
// Whether some managed district of force f could develop plan h, cost aside (never, in this game).
bool IsHiaskuDevelopable(EForce f, EHisaku h);
// Whether force f may activate a plan (ignoreActive: a plan already active does not count).
EHisakuActivatable ExpressHisakuActivatable(CForce* f, int32_t ignoreActive);
// Counts one use of plan h (0..59) by the player's force (or by a force that does not exist) into this
// game's counters and the records kept across games, and grants the officer-directory rewards those
// records unlock; nothing while the game's counting is switched off.
void AddHisakuCnt(EHisaku h, EForce f);

// Construction and extension of buildings (the screen main may be null: nothing blinks then).
// Completes district d's buildings under construction; for the player's directly ruled district the
// cities whose map icon grew blink, and the player's force is told when its research facilities
// crossed a research-shortening threshold. Nothing for a missing district.
void ConstructHouse(EDistrict d, CTacMainBase* main);
// Counts district d's running extensions down by one and raises each that reaches 0 to the next level
// of its design; the player's directly ruled district hears of them (sound, blinking, narrations).
// Nothing for a missing district.
void ProgressZouchikuHouse(EDistrict d, CTacMainBase* main);
// Narrates the research shortening of the first threshold pair (tuning parameters 502/507, 501/506,
// 500/505, 499/504, 498/503) whose level threshold the research-facility level sum reached from below
// (after at or above it, before below it); nothing when none, or when that pair holds -1.
void ShowTurnShortenMsg(int32_t before, int32_t after);

// Scheme points.
// The scheme points of city c: every finished stratagem office (kind 4) of the city's slots in use
// whose worker stands in an action unit gives max((level + 1) x related value / 80, 1) points, and
// lvl x 20 + related value skill points when the worker has skill 19. Both 0 for a missing city.
void CalcKeiryakuPoint(ECity c, int32_t& points, int32_t& skillPoints);


// Research.
// The verdicts of the 22 technologies for force f researching with the officers of the n cities
// (those who can take an order or already research; every serving officer when relaxed is non-zero,
// which also skips the facility and gold tests); returns the number of verdicts 0. Returns 0 and
// writes nothing when a listed city is missing or not f's, or f is missing.
int32_t ExpressAvailableTechnology(EForce f, const ECity* cities, int32_t n, EResultExpAvailTechno* results,
                                   int32_t relaxed);
// Sorts the n candidate research officers for technology at force's next level by ability (0
// leadership, 1 war ability, 2 intelligence, 3 politics): the qualified first, least over-qualified
// first, then by the ability, those at hand first, then by number. Returns the sort's answer.
bool AbstractKenkyuuBushouSet(EPerson* list, int32_t n, EParamPerson ability, CTechnology* technology, CForce* force);
// Sorts the n officers by intelligence (highest first, then by number) and returns the first; -1 for
// an empty list.
EPerson eGetKenkyuuLeader(EPerson* list, int32_t n);
// The technology's name followed by "Lv" and force's next level (the name alone without a force), in
// a buffer of the global text ring; the empty text without a technology.
const char* strGetTechnologyNameNextLv(const CTechnology* technology, const CForce* force);

}  // namespace quorfunc

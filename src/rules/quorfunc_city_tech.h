// City technologies: which a city has by its finished facilities, the effects of gaining and losing
// one (movement costs, defence caps, stopped arm production) and the report of the changes.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;
class CPerson;
class CTacMainBase;

// One changed city-technology slot of a report: the entity and its status (0 acquired, 1 lost).
struct SCityTechStatusInfo {
    ECityTechEntity eEntity;
    int32_t nStatus;
};
static_assert(sizeof(SCityTechStatusInfo) == 8);

// One facility change foreseen in a city: kind 0 a facility of the design goes away, 1 or 2 one comes
// or is raised; any other kind changes no level but still counts the city as touched.
struct SCityTechHouseChangeInfo {
    ECity eCity;
    EHouseDesign eDesign;
    int32_t nKind;
};
static_assert(sizeof(SCityTechHouseChangeInfo) == 12);

// The occasion of a city-technology report.
enum ECityTechGetLoseType : int32_t {
    CITY_TECH_GET_LOSE_CONSTRUCT = 0,      // the player's construction changed a facility
    CITY_TECH_GET_LOSE_AI = 1,             // the computer ran a force's districts
    CITY_TECH_GET_LOSE_TURN_START = 2,     // the turn start of the player's own district
    CITY_TECH_GET_LOSE_BATTLE = 3,         // facilities broken in a battle
    CITY_TECH_GET_LOSE_BATTLE_ALERT = 4,   // facilities broken in a battle, alert technologies only
    CITY_TECH_GET_LOSE_FOREIGNER_USER = 5, // a foreign tribe changed the player's district
    CITY_TECH_GET_LOSE_FOREIGNER = 6,      // a foreign tribe changed another district
};

namespace quorfunc {

// The most entries a change list holds: every slot of every city.
inline constexpr int32_t kCityTechStatusMax = 480;
// Facility kinds counted in a level sum.
inline constexpr int32_t kCityTechHouseKindNum = 8;

// Whether the requirements of technology t are met by the level sums (8 kinds); false for t of 37 or
// more, a missing technology, null levels or a required kind of 8 or more.
bool IsEnoughHouseForCityTech(ECityTech t, const int32_t* levels);
// The level sums of the finished facilities of each kind 0..7: of city c; of every city of force f's
// districts (row = city number); of every city of district d. Nothing for a missing record or null.
void GetHouseLevelSum(ECity c, int32_t* levels);
void GetHouseLevelSum(EForce f, int32_t (*levels)[8]);
void GetHouseLevelSum(EDistrict d, int32_t (*levels)[8]);
// The city's slot technologies whose facility requirements are met, in slot order; nothing (count
// unchanged) for a missing city or null out.
void GetEnableCityTech(ECity c, ECityTech* out, int32_t& count);
// Foresees, per entity of the touched cities, whether its technology will be usable after the n
// changes (status[entity] 1 usable, 0 not); a missing design or city ends it at once.
void SetCityTechStatus(SCityTechHouseChangeInfo* changes, int32_t n, int32_t* status);
// Compares two level-sum states of city c slot by slot, applies the effect of every gain and loss
// and lists the changed entities in out (room for 12); count receives their number.
void ProcessCityTech(ECity c, const int32_t* before, const int32_t* after, SCityTechStatusInfo* out, int32_t& count);

// Effects of gaining and losing technology t in city c (nothing for a null city).
void SetAfterGetCityTech(CCity* c, ECityTech t);
void ResetAfterLoseCityTech(CCity* c, ECityTech t);
// The same for the technology that entity e offers.
void SetAfterGetCityTechEntity(CCity* c, ECityTechEntity e);
void ResetAfterLoseCityTechEntity(CCity* c, ECityTechEntity e);
// Applies again the gain effects of every enabled technology of every city of force f.
void UpdateCityTechEffect(EForce f);
// Lowers the city's gate and barrier defences (both sets) to their maxima.
void CityTechChangeGateBarrierDefense(CCity* c);
// Lowers the city's formation defences (both sets) to their maxima.
void CityTechChangeFortDefense(CCity* c);
// Stops the production of the troop arm that technology t (12..15) provides in city c.
void StopHeisouSeizou(CCity* c, ECityTech t);

// Compare and report: one city whose facilities were broken; every city of district d (main is the
// strategy screen, may be null; foreignerAction non-zero when a foreign tribe made the change); every
// city of force f.
void CityTechInformationHouseBroken(ECityTechGetLoseType type, ECity c, const int32_t* before, const int32_t* after);
void CityTechGetLoseInformationForCmd(EDistrict d, const int32_t (*before)[8], const int32_t (*after)[8],
                                      CTacMainBase* main, int32_t foreignerAction);
void CityTechGetLoseInformationForForce(EForce f, const int32_t (*before)[8], const int32_t (*after)[8],
                                        CTacMainBase* main);
// The report of count changes to the player (speech, blinking, list) by the occasion.
void CityTechGetLoseInformation(ECityTechGetLoseType type, SCityTechStatusInfo* list, int32_t count, EForce f,
                                CTacMainBase* main);
// Whether an entry offers a technology with the alert flag; false for null or n below 1.
bool IsAlertFlagOn(SCityTechStatusInfo* list, int32_t n);
// Blinks the cities of the entries (acquired over lost colour) with the occasion's sound effect.
void CityTechBlinkCities(SCityTechStatusInfo* list, int32_t n, CTacMainBase* main, ECityTechGetLoseType type,
                         int32_t alertOnly);
// The still picture of gained technologies, with the speaker's text over it.
void ShowCityTechGetStill(CPerson* speaker, const char* text);

}  // namespace quorfunc

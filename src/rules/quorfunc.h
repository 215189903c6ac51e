// The rules library of the strategy layer (quorfunc): the rule functions shared by the turn engine,
// the commands, the AI and the game data.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "sound/sound_manager.h"

class CActionUnit;
class CCity;
class CDistrict;
class CForce;
class CPerson;
class CTechnology;
class CTacMainBase;

// One step of the rules' random generator: when seed is not null the generator's seed becomes *seed
// first; returns 0..32,767. Only quorfunc::RandI draws through it.
int32_t nQuorRand(int32_t* seed);
// The generator's seed (1 at program start); it is never saved.
uint32_t uiGetQuorRandSeed();

namespace quorfunc {

// The cancel type the rules play their sound effects with (the sound manager's).
using ::kSeCancelType;

// Keyed random numbers and integer helpers.
// A reproducible integer 0..max (for max of 0 or more; 0 for max -1), drawn from the game key, the
// turn and the four keys: the same arguments give the same number within a turn of a game, whatever
// was drawn in between. Keys a caller does not need are 0.
int32_t RandI(int32_t max, int32_t k1, int32_t k2, int32_t k3, int32_t k4);
// The game key and the turn RandI draws from, taken at one moment.
struct SRandKey {
    uint32_t uiGameKey = 0;
    uint32_t uiTurn = 0;
    bool operator==(const SRandKey&) const = default;
};
// The game block's key and turn as they stand now.
SRandKey sCurrentRandKey();
// RandI drawn from a key taken earlier: what RandI gave with the same arguments while that key stood.
int32_t RandIWithKey(const SRandKey& key, int32_t max, int32_t k1, int32_t k2, int32_t k3, int32_t k4);
// The integer square root (floor) of x; 0 for x below 1.
int32_t SqrtI(int32_t x);

// Stable merge sort of count elements of size bytes at array: cmp(context, left, right) above 0 puts
// left after right, ties keep their order. The scratch copy of the left runs comes from the global
// allocator; when it cannot be had (or count x size does not fit in 32 bits, or there is no array or
// comparator) the order is left as it was and the answer is false. Nothing to sort (no elements, or
// elements of no size) answers true. Callers pass the array itself as the context.
using PFN_MARGE_COMPARE = int32_t (*)(void* context, const void* left, const void* right);
bool MargeSort(void* array, uint32_t count, uint32_t size, PFN_MARGE_COMPARE cmp, void* context);

// Rebuilding the derived lists from the records (after a load, and when the realm is restructured).
// The four staying-officer lists of every city by the officers' statuses (an officer away in an
// action unit or an army counts in that unit's or army's city), and the serving officers of every
// foreign city.
void ResetCityStayers();
// Every district's and foreign district's managed-city list.
void ResetDistrictManagingCities();
// Every district's prisoner list (officers 0..1,299 held prisoner, by their district field).
void ResetDistrictPrisoners();
// Every force's and foreign force's managed-district list (the sovereign's district first).
void RestForceManagingDistricts();
// Recomputes the movement-cost table of every city from the present ownership.
void CalcAllCityDistanceData();

// Officers.
// Changes the officer's status to mibun and, unless location is -1, his location, keeping in step the
// four officer lists of the cities, the foreign cities' lists, the districts' prisoner lists and the
// status of his items; keepGovernor non-zero leaves the governors of the cities whose active-duty
// list changes as they are. Nothing for an officer outside the table. (The handle form is in
// rules/quorfunc_mibun.h.)
void ChangeMibun(EPerson person, EMibun mibun, ELocation location, int32_t keepGovernor);
// Officer person dies: the links of the others to him, succession when he was a sovereign (successor
// -1: the game chooses; a number outside the officer table counts as -1), a new ruler when he ruled a
// district, his unit stopped, his status, items and district settled. quiet suppresses the narrations
// (the player's choice of a successor still runs); rankFlag goes to the successor's rank change.
// Nothing for a number outside 0..1,499.
void KillPerson(EPerson person, EPerson successor, int32_t quiet, int32_t rankFlag);

// Forces.
// Ends the truce between a and b: when both forces exist, the no-war months of each toward the
// other become 0 and the district plans of both forces that lost their ground are withdrawn (silent:
// without sound or narration); union membership is not changed; nothing when either force is
// missing. (Making truces and alliances: rules/quorfunc_war.h.)
void UnlockWar(EForce a, EForce b, int32_t silent);

// The player's side.
// The player's force: the first force 0..39 with the player flag; null (-1) when none or in the
// no-player mode.
CForce* pGetUserForce();
EForce eGetUserForce();
// The player's district: the first district 0..39 that the player commands directly; null (-1) when
// none (whatever the no-player mode).
CDistrict* pGetUserDistrict();
EDistrict eGetUserDistrict();
// The sovereign of the player's force; null (-1) without a player force.
CPerson* pGetUserSovereign();
EPerson eGetUserSovereign();
// The city where that sovereign stands; null (-1) when none.
CCity* pGetUserSovereignCity();
ECity eGetUserSovereignCity();
// Whether a counts b as an enemy; asks b about a when force a is missing; false when both are.
bool IsEnemy(EForce a, EForce b);

// Cities of allegiance.
// The city where p counts as staying (his city, his action unit's, or his army's when it is not a
// foreign army); -1 when p is missing, dead or out of play.
ECity eGetPersonShozokuCity(EPerson p);
// The same for the foreign cities 0..5.
EForeignerCity eGetPersonShozokuForeignerCity(EPerson p);
// The city of the emperor; -1 when there is none or he is dead.
ECity eGetEmperorShozokuCity();

// Protection and orders.
// Whether the scenario's historical events keep officer p for force f (true for p = -1); false for
// everybody while historical events are switched off (setting 1).
bool IsEventProtectPerson(EPerson p, EForce f);
// Whether p can take a new order: not in an army, and when in an action unit, not one of diplomacy,
// transport, moving or returning; research only with allowKenkyuu, search and recruitment not with
// refuseTansakuTouyou, production not with refuseSeizou.
bool IsEnableOrderPerson(const CPerson* p, int32_t allowKenkyuu, int32_t refuseTansakuTouyou, int32_t refuseSeizou);
// The officers of the city's serving list (in order) who can take an order under the three filters:
// written to out (when not null), their number to count (0 for a null city).
void GetEnableOrderPersonArray(CCity* city, EPerson* out, int32_t& count, int32_t allowKenkyuu,
                               int32_t refuseTansakuTouyou, int32_t refuseSeizou);
// The same written into an array of capacity entries: the gathering stops once it is full.
void GetEnableOrderPersonArray(CCity* city, EPerson* out, int32_t capacity, int32_t& count, int32_t allowKenkyuu,
                               int32_t refuseTansakuTouyou, int32_t refuseSeizou);
// The officers of every city of district d in turn: with orderable set, those who can take an order
// (always counted); otherwise the whole stayer list of that type (a type of 4 or more reads 0),
// counted only when out is not null. d must exist.
void GetDistrictPersonArray(CDistrict* d, EPerson* out, int32_t& count, int32_t type, int32_t orderable);

// Polite and plain forms of address between two officers (false when either is null).
// a's age for messages is at least b's (equal ages count both ways).
bool IsOlderForMsg(const CPerson* a, const CPerson* b);
bool IsYoungerForMsg(const CPerson* a, const CPerson* b);
// Both serve the same force 0..39.
bool IsSameForceForMsg(const CPerson* a, const CPerson* b);
// Whether a speaks to b as a superior, or as an inferior (both false for the same officer).
bool IsSuperiorForMsg(const CPerson* a, const CPerson* b);
bool IsInferiorForMsg(const CPerson* a, const CPerson* b);

// Advisers and active-duty lists.
// The officer who advises district d's sovereign, 1350 when none.
EPerson eGetAdviserPerson(CDistrict* d);
// The adviser in the district where force f's sovereign is; 1350 when f or that district is missing.
EPerson eGetAdviserPerson(EForce f);
// Adds the added officers to city c's serving list, then removes the removed ones (-1 entries are
// passed over); unless keepGovernor is set, the governor is chosen again when someone was added or
// the governor was removed. Nothing for a missing city.
void UpdateGenekiList(ECity c, const EPerson* added, int32_t nAdded, const EPerson* removed, int32_t nRemoved,
                      int32_t keepGovernor);
void UpdateGenekiListAdd(ECity c, EPerson p, int32_t keepGovernor);
void UpdateGenekiListRemove(ECity c, EPerson p, int32_t keepGovernor);
// The same on a foreign city's stayer list, without a governor.
void UpdateGenekiList(EForeignerCity c, const EPerson* added, int32_t nAdded, const EPerson* removed,
                      int32_t nRemoved);
void UpdateGenekiListAdd(EForeignerCity c, EPerson p);
void UpdateGenekiListRemove(EForeignerCity c, EPerson p);

// The ability value that studying technology t at force f's next level demands; 0 when either is null.
int32_t nGetNecessaryParam(const CTechnology* t, const CForce* f);
// The gold cost of studying a technology from level 0..4: tuning parameter 604..608 (0 when missing);
// -1 for any other level.
int32_t CalcBaseCostToStudyTechnology(int32_t level);

// The officers whom force f can try to recruit from city c (free officers, prisoners and enemy
// officers, as far as nearby and the owner's secret plans 0 and 1 reach; byPlan: the list of such a
// plan, planNeedsEnemy: that plan takes enemy neighbours), each once, written to out (room for 1,500,
// rules/quorfunc_recruit.h); returns their count. f = -1 takes every officer gathered; 0 for a
// missing city or a city without a force.
int32_t nGetTouyouTargetArray(EPerson* out, ECity c, EForce f, int32_t nearby, int32_t byPlan, int32_t planNeedsEnemy);

// The rating of force f, 0..3 on the scale of the officers' natural rank: the highest of its ruler's
// natural rank, that of the first serving officer of the force holding rank 3, 3 while fewer than
// three forces exist and 3 for the player's force; 0 when f or its ruler is missing.
int32_t HanteiSeiryokuKakudsuke(EForce f);
// Whether that rating reaches level; the officers are searched only when the other parts fall short.
bool IsSeiryokuKakudsukeAtLeast(EForce f, int32_t level);

// Moving officers between districts.
// Moves the officer into district (-1: none) with a status (-1: his own) and location (-1: his own;
// an action unit or army stands for its city); foreignerDistrict 0..5 puts him in that foreign district
// instead. His unit is stopped (quietUnit: without narration) when his force changes, else it follows
// him; keepGovernor goes to the status change, quiet to the follow-up. Nothing for a missing officer
// or one marching with an army.
void ChangeBushouDistrict(EPerson person, EDistrict district, ELocation where, EMibun status, int32_t keepGovernor,
                          int32_t quietUnit, int32_t quiet, EForeignerDistrict foreignerDistrict);

// Districts and action units.
// Dissolves district d: merges it into another district of its force, or, when it was the force's
// last, lets the force fall (prisoners and items lose it, its cities are emptied, the union, truces,
// alliances and friendships towards it end, the record is invalidated). silent non-zero suppresses
// the narration, sounds, the game-over decision and the follow-up tests; screen (may be null) redraws
// its map. Nothing when d or its force is missing.
void DisappearGundan(EDistrict d, int32_t silent, CTacMainBase* screen);
// Stops the action unit early: the player hears which production, development or research ended
// (unless quiet), a development's or research's cost goes back to the district, a transport's or
// return's soldiers and arms to the city, the officers stand in the unit's city, and the slot is
// freed. Nothing for a unit number outside the table or a free slot.
void StopBushouUnit(EActionUnit unit, int32_t quiet);

// Kinship and affinity.
// How officers a and b are related: 4 parent or child, 3 spouse, 2 close kin (siblings through a
// parent, grandparent or grandchild, the same sworn brotherhood), 1 the same family line, 0 none (also
// when either is missing, and for officers of different forces unless otherForce is non-zero).
int32_t CalcBloodRelation(EPerson a, EPerson b, int32_t otherForce);
// The relation of p to the sovereign of his force (same force); 0 when p is missing.
int32_t CalcBloodRelationSovereign(EPerson p);
// The distance of two affinity values on their ring of 150.
int32_t CalcAffinityDefference(int32_t a, int32_t b);
// How well a and b get on, 0..4 by the distance of their affinities (0 for equal values, for a
// distance above 75 and when either officer is missing).
int32_t CalcAffinity(EPerson a, EPerson b);
// The living members of p's sworn brotherhood other than p, in number order, into out (room for
// 1,500); returns their count, 0 when p is missing or in no brotherhood.
int32_t GatherBrotherInLow(EPerson p, EPerson* out);
// The grandchild of g who comes first among the n listed officers (sons' children before daughters',
// males first, then the eldest); -1 when none or when the list names an officer who is missing. Uses
// the officers' temporary sort values.
EPerson eGetGrandChild(EPerson g, const EPerson* list, int32_t n);

// Succession and leaders.
// The serving officers 0..1,299 of force f not marked in excluded (1,300 entries, non-zero = left
// out), in the order they may succeed the force's sovereign: written to out (room for 1,300) when it
// is not null; returns their count. Uses the officers' temporary sort values.
int32_t SelectSovereign(EForce f, int32_t* excluded, EPerson* out);
// The same for foreign force f (its serving men who are not local officers of the tribe); without one
// the force's standing chief is out[0] and the count 1 (0 for a force number of 6 or more).
int32_t SelectSovereign(EForeignerForce f, int32_t* excluded, EPerson* out);
// The leader among the n listed officers: a sovereign, office holders when allowOfficeHolders is
// non-zero, then the family of the first officer's sovereign, else the best leader with more than four
// years of service; -1 when n is 0.
int32_t SelectLeader(const EPerson* list, int32_t n, int32_t allowOfficeHolders);
// The new ruler of district d among the serving officers whose city of allegiance is one of its
// cities (excluded as for SelectSovereign, may be null); -1 when none.
EPerson SelectRuler(EDistrict d, int32_t* excluded);
// Chooses the city's governor again among the officers staying there and applies it; nothing for a
// missing city.
void ChangeTaishu(ECity city);
// Chooses the governor of every city of force f again; nothing for a missing force.
void ChangeForceTaishu(EForce f);
// ChangeForceTaishu for the forces that appear during play (36..39).
void ChangeAllNewForceTaishu();
// A member of a sworn brotherhood died: the headship passes to the eldest member, or the brotherhood
// ends when one member is left.
void DeadBrotherInLowOpe(EPerson dead);

// Officers leaving or changing force.
// The follow-up of an officer's change of district (district -1: he leaves his force): what depends
// on his force (a dead officer's items, rank, loyalty, salary, service-start year, district fields,
// the reminiscence of a famous officer joining a force unless quiet, district rulers unless
// keepRulers, the old force's managed districts). Nothing for a missing officer.
void UpdateDataOnChangingBushouDistrict(EPerson person, EDistrict district, int32_t keepRulers, int32_t quiet,
                                        EForeignerDistrict foreignerDistrict);

// Reminiscence.
// Registers one reminiscence record of the kind (null texts leave the record's texts as they were): at
// the kind's limit the least important, earliest record of the kind gives way, unless the kind's rules
// keep the records it has; nothing for a missing kind or when no record is free.
void RegistKaisou(EKaisouDataKind kind, EForce force, ECity city, EPerson person, int32_t important, int32_t value,
                  const char* text1, const char* text2, const char* text3);

// Every officer of the unit stands in its city again (nowhere when the unit names no city).
void ReturnUnitOfficers(const CActionUnit& unit);

// Campaign officer lists.
// The officers of every existing bond 0..49, slots 0..4 in order, -1 slots passed over (an officer of
// several bonds listed several times): written to out (room for 250), their number to count;
// nothing at all for a null out.
void GetKizunaPersonArray(EPerson* out, int32_t& count);

}  // namespace quorfunc

// The player picks the successor of his dead sovereign from the force's succession order; -1 when the
// force has no candidate. When no list can be shown, the first of the order succeeds.
EPerson eSelSovereignList(EPerson deadSovereign, const CForce* force);

// Foreign-tribe rules of the rules library (foreigner_util): look-ups from foreign forces and armies to
// their tribes, the tribes' supplies and asking prices, their possible targets and the pane's list.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CForeigner;
class CForeignerForce;
class CForeignerGunzei;
class CPerson;

// The purpose of a diplomatic mission (8 attack request, 9 withdrawal request, 10 soldiers, 11 food, ...).
using EGaikouPurpose = int32_t;

namespace foreigner_util {

// Look-ups. An army is in use while its leader is not -1.
// The tribe of foreign force ff (its second record's tribe field) when the force exists and is valid.
CForeigner* pcGetForeigner(EForeignerForce ff);
// The tribe of army g's foreign force while army g is in use; else null.
CForeigner* pcGetForeigner(EForeignerGunzei g);
// The foreign force of army g while it is in use; else null.
CForeignerForce* pcGetForeignerForce(EForeignerGunzei g);
// The first army, in number order 0..5, that is in use and belongs to foreign force ff; null for ff
// of 6 or more (taken unsigned) or when there is none.
CForeignerGunzei* pcGetForeignerGunzei(EForeignerForce ff);
// Whether ff is below 6 and an army in use belongs to it.
bool IsAppearForeignerGunzei(EForeignerForce ff);
// The number of armies in use.
int32_t nGetAppearForeignerGunzeiNum();
// For a city below 40: whether an army in use stands in it and does not belong to ff (any army counts
// when ff is 6 or more).
bool IsExistForeignerGunzei(ECity c, EForeignerForce ff);
// Whether ff is below 6 and an army in use belongs to it.
bool IsExistForeignerGunzei(EForeignerForce ff);

// Supplies. 1 for force f of 40 or more, for a foreign force without a tribe and for foreign force 0;
// otherwise the per-force factor times the tribe's friendship with f plus the base for f's size.
int32_t nCalcSupplyFood(EForeignerForce ff, EForce f);
int32_t nCalcSupplySoldier(EForeignerForce ff, EForce f);
// The base of foreign force ff for a force of cities cities; 1 for ff of 0 or of 6 and above.
int32_t nCalcSupplyFood_Sub(EForeignerForce ff, int32_t cities);
int32_t nCalcSupplySoldier_Sub(EForeignerForce ff, int32_t cities);

// Revision factors, per mille.
// By the envoy's diplomatic politics v.
int32_t nGetSeijiRevision(int32_t v);
// By the affinity class 0..4; 1000 for any other.
int32_t nGetAffnityRevision(int32_t affinity);
// By the tribe's friendship v with force f (the best factor while f runs secret plan 7).
int32_t nGetRequestPRevision(EForce f, int32_t v);
// By force f's level of technology 16; 1000 when the force does not exist.
int32_t nGetNegotiationRevision(EForce f);
// By the requesting force's number of cities, for attack and withdrawal requests.
int32_t nGetAttackRevision(int32_t cities);
int32_t nGetEvacuateRevision(int32_t cities);

// The gold foreign force ff asks of envoy's force for a service (8 attack, 9 withdrawal, 10 soldiers,
// 11 food); 0 for any other purpose or a missing force, envoy or envoy's district. When supplied is
// not null and the purpose is one of the four, it receives the soldiers or food supplied (0 for 8, 9).
int32_t nCalcRequestGold(EGaikouPurpose purpose, EForeignerForce ff, EPerson envoy, int32_t* supplied);
// The cities 0..39, ascending, that foreign force ff could attack for force f: in the tribe's lands,
// free of other foreign forces' armies, held by an enemy of f and next to f's lands. out holds 40.
int32_t nCalcAttackableCity(EForeignerForce ff, EForce f, ECity* out);
// The foreign forces 1..5, ascending, that could take force f's attack request. out holds 6.
int32_t nCalcRequestAttackFForce(EForce f, EForeignerForce* out);
// The surcharge on gold by the tribe's friendship with force f; 0 when ff has no tribe.
int32_t nCalcFukkakeRequestGold(int32_t gold, EForeignerForce ff, EForce f);
// Gold after the negotiator's discount (by his diplomatic politics).
int32_t nCalcNegiriRequestGold(int32_t gold, const CPerson* negotiator);
// Tuning parameter 647 + index for index 0..12; 0 otherwise.
int32_t nCalcForeignerGunzeiBreakupRate(int32_t index);
// The foreign forces 0..5 shown in the information pane (foreign force 0 only while it has an army in
// use). out holds 6.
int32_t nCalcForeignerForceForDetailInfo(EForeignerForce* out);

}  // namespace foreigner_util

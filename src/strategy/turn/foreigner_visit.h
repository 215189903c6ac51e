// The foreign tribes' visits to the player and the deals a tribe makes with a force: food sold,
// soldiers supplied, a city attacked or the tribe's army withdrawn, each for gold. The deals also
// serve the negotiations a force's envoy conducts with a tribe.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

// The request a visiting tribe brings; every word -1 until chosen.
struct SForeignerVisitRequest {
    int32_t nKind;      // 8 attack, 10 enlistment, 11 sale; -1 none
    int32_t nGold;      // the gold asked
    int32_t nFood;      // the food offered (sale)
    int32_t nSoldier;   // the soldiers offered (enlistment)
    int32_t nCity;      // the target city (attack)
};

// The deal kinds, as the purposes their prices are asked for.
inline constexpr int32_t kForeignerDealAttack = 8;
inline constexpr int32_t kForeignerDealWithdraw = 9;
inline constexpr int32_t kForeignerDealEnlistment = 10;
inline constexpr int32_t kForeignerDealSale = 11;

// The monthly visit: from the second year on, when no visit is waited for and tuning parameter 777
// beats the draw.
void ForeignerVisit();
void ForeignerVisitProcess();
// The player's force when the district he rules directly holds at least tuning parameter 378 gold;
// -1 otherwise.
EForce ForeignerVisitProcess_ChoiceForce();
// A foreign force free to visit force (no army out, not hired, counter run down, friendship at least
// 10), drawn from a shuffle; -1 none.
EForeignerForce ForeignerVisitProcess_ChioceForeigner(EForce force);
// Fills request with a sale, an enlistment or an attack the force can pay for; the kind or -1.
int32_t ForeignerVisitProcess_ChoiceRequest(EForeignerForce ff, EForce force, SForeignerVisitRequest& request);
// The greeting and the requested deal; 1 when the deal was made.
int32_t ForeignerVisitProcess_Visit(EForeignerForce ff, EForce force, const SForeignerVisitRequest& request);
void ForeignerVisitProcess_Visit_Greeting(EForeignerForce ff, EForce force);
// The next visit waits tuning parameter 1021 months; the tribe's farewell to the player.
void ForeignerVisitProcess_AfterGreeting(EForeignerForce ff, EForce force, int32_t dealMade);

// The deals; officer represents the buying force (its sovereign on a visit, its envoy in a
// negotiation). Each returns 1 when the deal was made: the price paid into the tribe's treasury
// (never more than the payer held), the goods or service given, and friendship lost; 0 leaves all
// unchanged.
int32_t ForeignerVisitProcess_Visit_Sale(EForeignerForce ff, EPerson officer, int32_t gold, int32_t food);
int32_t ForeignerVisitProcess_Visit_Enlistment(EForeignerForce ff, EPerson officer, int32_t gold, int32_t soldiers);
int32_t ForeignerVisitProcess_Visit_Withdraw(EForeignerForce ff, EPerson officer, int32_t gold);
int32_t ForeignerVisitProcess_Visit_Attack(EForeignerForce ff, EPerson officer, int32_t gold, ECity target,
                                           int32_t inNegotiation);
// True when the tribe raises its price to gold: never above the payer's gold, by the friendship band's
// chance.
bool ForeignerVisitProcess_Visit_Fukkake(EForeignerForce ff, EPerson officer, int32_t gold);
// The tribe's farewell after a refusal; 0.
int32_t ForeignerVisitProcess_Visit_Failure_Greeting(EForeignerForce ff, EPerson officer);

// The foreign armies' actions in a city, once a month: trade with the city, a threat against the
// district the player rules directly, or a raid (giving up at a city in perfect order, plunder of food
// or soldiers, and the destruction of facilities where order is low), with the notice of the raid.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

// The outcome of one raid, filled by the raid steps and read by the notice: the army and the city,
// whether facilities were destroyed, the food taken and the soldiers lost, and the facility levels of
// the city's district before the raid (per city of the realm, the level sums of the 8 kinds).
struct SForeignerAttackResult {
    static constexpr int32_t kCityRows = 40;
    static constexpr int32_t kHouseKinds = 8;

    EForeignerGunzei eGunzei;
    ECity eCity;
    int32_t nDestroyed;
    int32_t nFood;
    int32_t nSoldier;
    int32_t anLevelBefore[kCityRows][kHouseKinds];
};

// What the raid does to a city (ForeignerActionProcess_ChoiceAction_ChoiceAttack).
enum EForeignerAttackKind : int32_t {
    kForeignerAttackGiveUp = 0,
    kForeignerAttackPlunder = 1,
    kForeignerAttackDestroy = 2,  // plunder, then facilities destroyed
};

// The monthly step: nothing while no foreign army is out; otherwise each army 0..5 in use, in order.
void ForeignerAction();
// One army: its action when its city belongs to a force; then, always, the break-up roll and the
// replenishment of its ranks.
void ForeignerActionProcess(EForeignerGunzei army);
// The army's action in its city: trade, else a threat, else a raid with its notice.
void ForeignerActionProcess_ChoiceAction(EForeignerGunzei army);

// Trade: true when the army traded with the city (and left).
bool ForeignerActionProcess_ChoiceAction_Trade(EForeignerGunzei army);
// The trade chance (percent) at the city's security; 0 without a city.
int32_t ForeignerActionProcess_ChoiceAction_TradeRate(ECity city);
// Threat against the district the player rules directly: true when it settled the army's action (the
// demand was paid, or the tribe backed down), false when nothing was asked or the refusal leads to a
// raid.
bool ForeignerActionProcess_ChoiceAction_Threat(EForeignerGunzei army);
// The gold and the food demanded of the city's district; 1 when the city or its district is missing.
int32_t ForeignerActionProcess_ChoiceAction_Threat_RequestGold(ECity city);
int32_t ForeignerActionProcess_ChoiceAction_Threat_RequestFood(ECity city);
// The raid the city's security calls for (EForeignerAttackKind); give-up without a city.
int32_t ForeignerActionProcess_ChoiceAction_ChoiceAttack(ECity city);

// The raid's steps.
void ForeignerActionProcess_ChoiceAction_Shuugeki_Dannen(EForeignerGunzei army);
void ForeignerActionProcess_ChoiceAction_Hyourou_Goudatsu(EForeignerGunzei army, SForeignerAttackResult* result);
void ForeignerActionProcess_ChoiceAction_Shisetsu_Hakai(EForeignerGunzei army, SForeignerAttackResult* result);
void ForeignerActionProcess_ChoiceAction_Notice(EForeignerGunzei army, SForeignerAttackResult* result);
// The raid's tables by the city's security band (900 and above, 800 to 899, ... below 100): the
// percent of the district's food taken, the percent of the city's soldiers lost, the facilities to
// destroy; 0 without a city.
int32_t ForeignerActionProcess_ChoiceAction_Hyourou_Goudatsu_DamageRate_Food(ECity city);
int32_t ForeignerActionProcess_ChoiceAction_Hyourou_Goudatsu_DamageRate_Soldier(ECity city);
int32_t ForeignerActionProcess_ChoiceAction_Shisetsu_Hakai_DestroyTimes(ECity city);

// The index types of the game's records and calendar: opaque 32-bit enumerations, -1 for none.
#pragma once

#include <cstdint>

// Each names one slot of its table (or one value of its kind); the tables define no values here, so
// any 32-bit number converts with a cast and -1 stands for none everywhere.
enum EActionUnit : int32_t;
enum EBattekiExpedition : int32_t;
enum EBattekiPerson : int32_t;
enum EBattekiTraining : int32_t;
enum EButai : int32_t;
enum ECampaignStage : int32_t;
enum ECity : int32_t;
enum ECityTech : int32_t;
enum ECityTechEntity : int32_t;
enum ECityType : int32_t;
enum ECombo : int32_t;
enum EDistrict : int32_t;
enum EEditPerson : int32_t;
enum EEventIdentify : int32_t;
enum EEventSaveData : int32_t;
enum EExchangeItem : int32_t;
enum EExchangePerson : int32_t;
enum EForce : int32_t;
enum EForeigner : int32_t;
enum EForeignerCity : int32_t;
enum EForeignerDistrict : int32_t;
enum EForeignerForce : int32_t;
enum EForeignerGunzei : int32_t;
enum EGunzei : int32_t;
enum EHeika : int32_t;
enum EHeisou : int32_t;
enum EHisaku : int32_t;
enum EHouse : int32_t;
enum EHouseDesign : int32_t;
enum EItem : int32_t;
enum EItemBiography : int32_t;
enum EKaisouData : int32_t;
enum EKaisouDataKind : int32_t;
enum EKingdom : int32_t;
enum EKizuna : int32_t;
enum ELocation : int32_t;
enum EMakeItem : int32_t;
enum EMakeName : int32_t;
enum EMakePerson : int32_t;
enum EMibun : int32_t;
enum EMonth : int32_t;
enum ENetCard : int32_t;
enum ENetCompose : int32_t;
enum ENetHistory : int32_t;
enum ENetItem : int32_t;
enum ENetParts : int32_t;
enum ENetRanking : int32_t;
enum ENetUserCard : int32_t;
enum ENetUserCardGet : int32_t;
enum ENetUserHisaku : int32_t;
enum ENetUserItem : int32_t;
enum ENetUserParts : int32_t;
enum EPerson : int32_t;
enum EPersonBiography : int32_t;
enum EPetition : int32_t;
enum EQuorCmd : int32_t;
enum ERank : int32_t;
enum EResult : int32_t;
enum EScenario : int32_t;
enum ESeason : int32_t;
enum ESingleCombatCard : int32_t;
enum ESkill : int32_t;
enum ETactics : int32_t;
enum ETechnology : int32_t;
enum ETrophy : int32_t;

// The number that stands for no record of any of the kinds above.
inline constexpr int32_t kNoIndex = -1;
inline constexpr EPerson kNoPerson = static_cast<EPerson>(kNoIndex);

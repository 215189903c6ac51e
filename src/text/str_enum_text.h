// The words and short formatted texts shown for the game's enumeration values and small numbers.
#pragma once

#include <cstdint>

// The enumerations named here; each is defined (or declared) with the records that use it.
enum EBool : int32_t;
enum ESex : int32_t;
enum EMibun : int32_t;
enum ENaturalRank : int32_t;
enum EDeathReason : int32_t;
enum EGiri : int32_t;
enum ESkill : int32_t;
enum ECityPlan : int32_t;
enum EDistrictPlan : int32_t;
enum EDistrictMiddlePlan : int32_t;
enum EHealth : int32_t;
enum ECityType : int32_t;
enum ETalkType : int32_t;
enum EVoiceType : int32_t;
enum EForceAiming : int32_t;
enum ETransPlan : int32_t;
enum ESeason : int32_t;
enum ETechnoGainStatus : int32_t;
enum ETechnologyType : int32_t;
enum EHouseStatus : int32_t;
enum EProductionType : int32_t;
enum EParamPerson : int32_t;
enum ETaiguu : int32_t;
enum EMeirei : int32_t;
enum EProvince : int32_t;
enum EArea : int32_t;
enum EItemKind : int32_t;
enum EHisakuType : int32_t;
enum EHouseDesignKind : int32_t;
enum EHeisou : int32_t;
enum EAttackSpecialType : int32_t;
enum ENetRarelity : int32_t;
enum EItemEffect : int32_t;
enum ECity : int32_t;
enum EPerson : int32_t;

// Every function answers a zero-terminated Shift-JIS text the caller must not free, never null.
// Table texts live for the whole run; formatted ones are taken from the global ring of string
// buffers and stay valid until 127 further ring buffers have been taken. Main thread only.
namespace str {

// Texts of a list: the value's text when it lies in 0..count-1, otherwise the rule given.
const char* strGetExist(int32_t value);          // 0: "×"; any other value: "○"
const char* strGetCircle(int32_t value);         // 0: empty; any other value: "○"
const char* strGetBool(EBool value);             // empty outside
const char* strGetAriNashi(int32_t value);       // above 0: "あり"; else "なし"
const char* strGetSex(ESex value);               // empty outside
const char* strGetMibun(EMibun value);           // 7 texts (6 empty); empty outside
const char* strGetNaturalRank(ENaturalRank value);
const char* strGetDeathReason(EDeathReason value);
const char* strGetGiri(EGiri value);
const char* strGetSkill(ESkill value);
const char* strGetAffiny(int32_t value);
const char* strGetCityPlan(ECityPlan value);
const char* strGetDistrictPlan(EDistrictPlan value);
const char* strGetDistrictMiddlePlan(EDistrictMiddlePlan value);
const char* strGetHealth(EHealth value);
const char* strGetCityType(ECityType value);
const char* strGetTalkType(ETalkType value);      // 17 texts
const char* strGetVoiceType(EVoiceType value);    // 45 texts
const char* strGetForceAiming(EForceAiming value);
const char* strGetTransPlan(ETransPlan value);
const char* strGetSeason(ESeason value);
const char* strGetTechnoGainStatus(ETechnoGainStatus value);
const char* strGetTechnologyType(ETechnologyType value);
const char* strGetHouseStatus(EHouseStatus value);
const char* strGetProductionType(EProductionType value);  // 16 texts, 8..15 "未定"
const char* strGetParamPerson(EParamPerson value);
const char* strGetTacticsTarget(int32_t value);
const char* strGetTacticsRangeType(int32_t value);
const char* strGetTacticsDamageType(int32_t value);
const char* strGetTaiguu(ETaiguu value);
const char* strGetMeirei(EMeirei value);          // 255: empty; any other value outside: "－"
const char* strGetProvince(EProvince value);
const char* strGetArea(EArea value);
const char* strGetItemKind(EItemKind value);
const char* strGetRyuikiName(int32_t value);      // the first text outside
const char* strGetGaikouNaiyou(int32_t value);    // "なし" outside
// Prospect grade 0..6: "なし" or "あり" when plain, else the graded word; "なし" outside.
const char* strGetSeikouMikomi(int32_t value, bool plain);
const char* strGetHisakuType(EHisakuType value);
const char* strGetForeignerState(int32_t value);
const char* strGetKihonSyuunyuu(EHouseDesignKind value);
const char* strGetFaceCategory(int32_t value);         // "－" outside
const char* strGetItemStillCategory(int32_t value);    // "－" outside
const char* strGetPersonAgeScenarioName(int32_t value); // 10 bytes each; "－" outside
const char* strGetPetitionWoundRisk(int32_t value);
const char* strGetCityTechType(int32_t value);
const char* strGetHeikaType(int32_t value);
const char* strGetHeisou(EHeisou value);
const char* strGetAttackSpecialType(EAttackSpecialType value);
const char* strGetNetRarelity(ENetRarelity value);

// Formatted texts (ring buffers, except the fixed texts named).
// Effects 0..6 by name ("統率上昇" ...), any other effect one space.
const char* strGetItemEffect(EItemEffect effect);
// As above with the amount ("統率+5" ...); a negative amount gives the one-argument form.
const char* strGetItemEffect(EItemEffect effect, int32_t value);
const char* strGetMonthTerm(int32_t n);           // "%dカ月"
const char* strGetNumPerson(int32_t n);           // below 0: the fixed "-名"; else "%d名"
const char* strGetNumTurnGo(int32_t n);           // below 0: empty; else "%dターン後"
const char* strGetNumHusoku(int32_t n);           // below 1: empty; else "%d不足"
const char* strGetNumPlus(int32_t n);             // below 1: empty; else "+%d"
const char* strGetNumMinus(int32_t n);            // below 1: empty; else "-%d"
const char* strGetNumHusokuKoron(int32_t n);      // below 1: empty; else "不足：%d"
// The name alone for n below 1, else the name and "other n" in fixed widths.
const char* strGetCitySonotaNum4(const char* name, int32_t n);   // "%4s  他%4d"
const char* strGetForceSonotaNum2(const char* name, int32_t n);  // "%-8s  他%2d"
const char* strGetWoKouryaku(ECity city);         // "<city>を攻略"; empty without the city
const char* strGetHeYusou(ECity city);            // "<city>へ輸送"; empty without the city
// The officer's full name with the courtesy name in full-width brackets, or the full name alone
// without a courtesy name; empty without the officer.
const char* strGetPersonFullNameKakkoAza(EPerson person);
// The same with the readings and half-width brackets.
const char* strGetPersonFullNameRubyKakkoAza(EPerson person);

}  // namespace str

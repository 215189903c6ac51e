// Cities: the raw city record, the city handle with its staying-officer lists, movement costs,
// transport and cut-off data, and the table of 40.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"
#include "gamedata/realm/city_kinds.h"
#include "gamedata/realm/house_design.h"

class CCityTech;
class CCityType;
class CDistrict;
class CForce;
class CForeignerForce;
class CForeignerGunzei;
class CHouse;
class CPerson;
class CSkill;

struct SCitySaveData : TRawRecord<248> {
    static constexpr SRawField kNumber = RawSignedBits(0, 31, 25);
    static constexpr SRawBytes kName = RawBytes(1, 7);
    static constexpr SRawBytes kRuby = RawBytes(8, 12);
    static constexpr SRawField kProvince = RawSignedBits(20, 23, 20);
    static constexpr SRawField kPrincipal = RawBits(20, 19, 19);
    static constexpr SRawField kArea = RawSignedBits(20, 18, 14);
    static constexpr SRawArray kNearby = RawArray(RawI32(28), 6);
    static constexpr SRawField kType = RawSignedBits(52, 31, 28);
    static constexpr SRawField kHouseSlotNum = RawSignedBits(52, 27, 23);
    static constexpr SRawField kStage = RawSignedBits(52, 22, 15);   // -1: no first defence set
    static constexpr SRawField kStage2 = RawSignedBits(52, 14, 7);   // -1: no second defence set
    static constexpr SRawArray kCityTech = RawArray(RawI32(60), 12);
    static constexpr SRawArray kInvader = RawArray(RawI32(108), 3);
    static constexpr SRawField kDistrict = RawSignedBits(120, 31, 25);
    static constexpr SRawField kTaishu = RawSignedBits(120, 24, 13);  // the governor, 12 bits
    static constexpr SRawField kSoldier = RawSignedBits(124, 31, 11);
    static constexpr SRawField kWoundSoldier = RawSignedBits(128, 31, 11);
    static constexpr SRawField kShousha = RawSignedBits(128, 10, 0);  // arm 0
    static constexpr SRawField kTouseki = RawSignedBits(132, 31, 21);  // arm 1
    static constexpr SRawField kJuusou = RawSignedBits(132, 20, 0);    // arm 2
    static constexpr SRawField kOotate = RawSignedBits(136, 31, 11);   // arm 3
    static constexpr SRawField kKogai = RawSignedBits(140, 31, 11);    // arm 4
    static constexpr SRawField kSensha = RawSignedBits(144, 31, 11);   // arm 5
    static constexpr SRawField kRendo = RawSignedBits(148, 31, 11);    // arm 6
    static constexpr SRawArray kGate = RawArray(RawI32(152), 3);
    static constexpr SRawField kSecurity = RawSignedBits(164, 31, 16);
    static constexpr SRawField kBarrier = RawSignedBits(164, 15, 3);
    static constexpr SRawField kEkibyou = RawSignedBits(168, 31, 24);  // epidemic
    static constexpr SRawField kInago = RawBits(168, 23, 23);          // locust plague
    static constexpr SRawField kHousaku = RawBits(168, 22, 22);        // bumper harvest
    static constexpr SRawField kAiPermitTurn = RawSignedBits(168, 21, 6);
    static constexpr SRawField kDistrictChangeTurn = RawSignedBits(172, 24, 13);
    static constexpr SRawField kKouzui = RawBits(172, 12, 12);  // flood
    static constexpr SRawField kHeihouJin = RawSignedBits(172, 11, 1);
    static constexpr SRawArray kKyoukaJin = RawArray(RawI32(176), 5);
    static constexpr SRawArray kGate2 = RawArray(RawI32(196), 3);
    static constexpr SRawField kBarrier2 = RawSignedBits(208, 31, 19);
    static constexpr SRawField kHeihouJin2 = RawSignedBits(208, 18, 8);
    static constexpr SRawArray kKyoukaJin2 = RawArray(RawI32(212), 5);
};
static_assert(sizeof(SCitySaveData) == 248);

// The address of the raw record a city handle is bound to.
using SCityInit = TRecordInit<SCitySaveData>;

class CCity : public TRawHandle<SCitySaveData, OBJECT_KIND_CITY> {
public:
    static constexpr int32_t kCityNum = 40;
    // The arms a city keeps besides soldiers (EHeisou 0..6).
    static constexpr int32_t kHeisouNum = 7;
    static constexpr int32_t kNearbyNum = 6;
    static constexpr int32_t kCityTechSlotNum = 12;
    static constexpr int32_t kHouseSlotMax = 12;
    static constexpr int32_t kInvaderNum = 3;
    static constexpr int32_t kGateNum = 3;
    static constexpr int32_t kKyoukaJinNum = 5;
    static constexpr int32_t kSoldierMax = 999999;
    // The most siege engines of each kind (battering rams, catapults) a city keeps.
    static constexpr int32_t kSiegeMax = 500;
    static constexpr int32_t kSecurityMax = 1000;
    // The staying-officer lists: at most 1,300 entries, a null slot always after the last.
    static constexpr int32_t kStayerMax = 1300;

    // The four lists of officers located in the city.
    enum ESTAYERSTYPE : int32_t {
        STAYERS_GENEKI = 0,    // serving officers
        STAYERS_HORYO = 1,     // prisoners
        STAYERS_ZAIYA = 2,     // unaffiliated officers
        STAYERS_MIHAKKEN = 3,  // undiscovered officers
        STAYERS_TYPE_NUM = 4,
    };

    constexpr CCity() = default;

    // Identity and plain fields.
    ECity eGetNumber() const { return static_cast<ECity>(m_pRecord->nGet<SCitySaveData::kNumber>()); }
    // Name and reading, read no further than their fields.
    const char* strGetName() const {
        return strGetRecordText(m_pRecord->pbyGet<SCitySaveData::kName>(), SCitySaveData::kName.uiLength);
    }
    const char* strGetRuby() const {
        return strGetRecordText(m_pRecord->pbyGet<SCitySaveData::kRuby>(), SCitySaveData::kRuby.uiLength);
    }
    int32_t nGetProvince() const { return m_pRecord->nGet<SCitySaveData::kProvince>(); }
    bool IsPrincipalCity() const { return m_pRecord->isSet<SCitySaveData::kPrincipal>(); }
    int32_t nGetArea() const { return m_pRecord->nGet<SCitySaveData::kArea>(); }
    ECityType eGetCityType() const { return static_cast<ECityType>(m_pRecord->nGet<SCitySaveData::kType>()); }
    int32_t nGetHouseSlotNum() const { return m_pRecord->nGet<SCitySaveData::kHouseSlotNum>(); }
    int32_t nGetStage() const { return m_pRecord->nGet<SCitySaveData::kStage>(); }
    int32_t nGetStage2() const { return m_pRecord->nGet<SCitySaveData::kStage2>(); }
    EDistrict eGetDistrict() const { return static_cast<EDistrict>(m_pRecord->nGet<SCitySaveData::kDistrict>()); }
    // Stores -1 as it is, any other district clamped to 0..39.
    void SetDistrict(EDistrict district) { m_pRecord->SetMinMaxKeepNone<SCitySaveData::kDistrict, 0, 39>(district); }
    EPerson eGetTaishu() const { return static_cast<EPerson>(m_pRecord->nGet<SCitySaveData::kTaishu>()); }
    // Stores -1 as it is, any other officer clamped to 0..1,499.
    void SetTaishu(EPerson person) { m_pRecord->SetMinMaxKeepNone<SCitySaveData::kTaishu, 0, 1499>(person); }
    int32_t nGetSoldier() const { return m_pRecord->nGet<SCitySaveData::kSoldier>(); }
    int32_t nGetWoundSoldier() const { return m_pRecord->nGet<SCitySaveData::kWoundSoldier>(); }
    int32_t nGetSecurity() const { return m_pRecord->nGet<SCitySaveData::kSecurity>(); }
    int32_t nGetEkibyou() const { return m_pRecord->nGet<SCitySaveData::kEkibyou>(); }
    bool IsInago() const { return m_pRecord->isSet<SCitySaveData::kInago>(); }
    bool IsHousaku() const { return m_pRecord->isSet<SCitySaveData::kHousaku>(); }
    bool IsKouzui() const { return m_pRecord->isSet<SCitySaveData::kKouzui>(); }
    // The disaster flags: plague (a byte, non-zero while infected), locusts, harvest and flood.
    void SetEkibyou(int32_t v) { m_pRecord->SetMinMax<SCitySaveData::kEkibyou, 0, 127>(v); }
    void SetInago(bool on) { m_pRecord->Set<SCitySaveData::kInago>(on ? 1 : 0); }
    void SetHousaku(bool on) { m_pRecord->Set<SCitySaveData::kHousaku>(on ? 1 : 0); }
    void SetKouzui(bool on) { m_pRecord->Set<SCitySaveData::kKouzui>(on ? 1 : 0); }
    int32_t nGetAiPermitTurn() const { return m_pRecord->nGet<SCitySaveData::kAiPermitTurn>(); }
    // The month from which the strategy AI may act from the city again, clamped to 0..2,047.
    void SetAiPermitTurn(int32_t turn) { m_pRecord->SetMinMax<SCitySaveData::kAiPermitTurn, 0, 2047>(turn); }
    int32_t nGetDistrictChangeTurn() const { return m_pRecord->nGet<SCitySaveData::kDistrictChangeTurn>(); }

    // Ownership.
    // The force of the city's district; -1 when the district does not exist.
    EForce eGetForce() const;
    // The district's force carries the player flag; false without district or force.
    bool IsPlayers() const;
    bool IsUserDistricts() const;
    bool IsForeigner() const;
    // The governor is a valid officer and is the sovereign of the city's force.
    bool IsSovereignCity() const;
    // Chooses the governor again when the city has a district (0..39).
    void UpdateMayor();
    // Name and reading of the city's type; empty when the type does not exist.
    const char* strGetTypeName() const;
    const char* strGetTypeRuby() const;

    // Neighbourhood.
    // Neighbour slot n (0..5), -1 for an empty slot; 0 for n of 6 or more.
    ECity eGetNearbyCity(uint32_t n) const { return static_cast<ECity>(m_pRecord->nGetAt<SCitySaveData::kNearby>(n)); }
    bool IsNearbyCity(ECity city) const;
    // Writes the existing neighbours (of force f, any force for -1) in slot order, the rest of the
    // six entries -1; returns the count.
    int32_t GatherNearbyCities(ECity* out, EForce f) const;
    bool IsNearByDistrict(EDistrict district) const;
    bool IsNearByForce(EForce force) const;
    // The largest soldier count among existing neighbours of another force (optionally enemies only
    // or de-facto enemies only); 0 when none or without force.
    int32_t nGetNearbyForceCityMaxSoldier(int32_t enemy, int32_t realEnemy) const;
    // Movement costs: -1 everywhere and 0 at the city itself.
    void InitializeCityCostData();
    // Fills the movement costs through the rules library's search; returns its result.
    int32_t CalcCityCostData();
    SCityCostData& GetCityCostData() { return m_aCostData[0]; }
    const SCityCostData& GetCityCostData() const { return m_aCostData[0]; }
    // The fixed distances to every city (loaded from the city-distance resource).
    SCityCostData& GetCityDistanceData() { return m_aCostData[1]; }
    const SCityCostData& GetCityDistanceData() const { return m_aCostData[1]; }

    // Staying officers.
    // Adds the officer in officer-number order unless it does not exist, is already in any of the four
    // lists, or the list is full.
    void AddStayer(ESTAYERSTYPE type, EPerson person);
    // Removes the officer from the list, keeping the list front-packed; the integer has no effect.
    void RemoveStayer(ESTAYERSTYPE type, EPerson person, int32_t arg);
    bool IsIncluded(ESTAYERSTYPE type, EPerson person) const;
    bool IsInGenekiList(EPerson person) const;
    void ResetAllStayers();
    int32_t nGetStayerNum(ESTAYERSTYPE type) const;
    // Entry i of a list; null past the count or for a list outside 0..3.
    CPerson* pcGetStayer(ESTAYERSTYPE type, int32_t i) const;
    // The whole list (1,301 slots, null after the last entry), for the rules library's walks; null for
    // a list outside 0..3.
    CPerson* const* ppcGetStayerList(ESTAYERSTYPE type) const;

    // Soldiers and arms.
    void SetSoldier(int32_t n) { m_pRecord->SetMinMax<SCitySaveData::kSoldier, 0, kSoldierMax>(n); }
    void SetWoundSoldier(int32_t n) { m_pRecord->SetMinMax<SCitySaveData::kWoundSoldier, 0, kSoldierMax>(n); }
    void SetShousha(int32_t n) { m_pRecord->SetMinMax<SCitySaveData::kShousha, 0, kSiegeMax>(n); }
    void SetTouseki(int32_t n) { m_pRecord->SetMinMax<SCitySaveData::kTouseki, 0, kSiegeMax>(n); }
    void SetJuusou(int32_t n) { m_pRecord->SetMinMax<SCitySaveData::kJuusou, 0, kSoldierMax>(n); }
    void SetOotate(int32_t n) { m_pRecord->SetMinMax<SCitySaveData::kOotate, 0, kSoldierMax>(n); }
    void SetKogai(int32_t n) { m_pRecord->SetMinMax<SCitySaveData::kKogai, 0, kSoldierMax>(n); }
    void SetSensha(int32_t n) { m_pRecord->SetMinMax<SCitySaveData::kSensha, 0, kSoldierMax>(n); }
    void SetRendo(int32_t n) { m_pRecord->SetMinMax<SCitySaveData::kRendo, 0, kSoldierMax>(n); }
    void SetSecurity(int32_t n) { m_pRecord->SetMinMax<SCitySaveData::kSecurity, 0, kSecurityMax>(n); }
    // Adds at most 999,999 - soldiers; returns the number added. The officer and the last argument
    // have no effect.
    int32_t nAddCitySoldier(int32_t amount, EPerson person, int32_t arg);
    // The technique an arm needs; -1 outside 3..6.
    static ECityTech eGetNeedCityTechForHeisou(EHeisou arm);
    // The stock of an arm (0 outside 0..6); each non-null pointer receives the needed technique, the
    // minimum 0 and the capacity.
    int32_t nGetHeisouNum(EHeisou arm, ECityTech* need = nullptr, int32_t* min = nullptr, int32_t* max = nullptr) const;
    void AddHeisouNum(EHeisou arm, int32_t n);
    void SubHeisouNum(EHeisou arm, int32_t n);
    void SetHeisouNum(EHeisou arm, int32_t n);

    // Non-zero while the city is cut off from the rest of its force.
    int32_t nGetBundanFlag() const { return m_nBundanFlag; }
    void SetBundanFlag(int32_t flag) { m_nBundanFlag = flag; }
    // The appointment-notice flag (work data, not saved): set by the search action, cleared for
    // every city when the player's turn starts.
    int32_t nGetTouyouNotice() const { return m_nTouyouNotice; }
    void SetTouyouNotice(int32_t on) { m_nTouyouNotice = on; }

    // Soldiers and arms that left the city with a transport and have not arrived: plain values
    // without limits; arms outside 0..6 read 0 and are ignored.
    int32_t nGetYusouSoldier() const { return m_nYusouSoldier; }
    void SetYusouSoldier(int32_t n) { m_nYusouSoldier = n; }
    void AddYusouSoldier(int32_t n) { m_nYusouSoldier += n; }
    void DecYusouSoldier(int32_t n) { m_nYusouSoldier -= n; }
    int32_t nGetYusouHeisouNum(EHeisou arm) const { return isHeisou(arm) ? m_anYusouHeisou[arm] : 0; }
    void SetYusouHeisouNum(EHeisou arm, int32_t n) {
        if (isHeisou(arm)) {
            m_anYusouHeisou[arm] = n;
        }
    }
    void AddYusouHeisouNum(EHeisou arm, int32_t n) {
        if (isHeisou(arm)) {
            m_anYusouHeisou[arm] += n;
        }
    }
    void DecYusouHeisouNum(EHeisou arm, int32_t n) {
        if (isHeisou(arm)) {
            m_anYusouHeisou[arm] -= n;
        }
    }

    // City techniques held in the record.
    // Slot n for n below 12, else 0.
    ECityTech eGetCityTech(uint32_t n) const { return static_cast<ECityTech>(m_pRecord->nGetAt<SCitySaveData::kCityTech>(n)); }
    // Slot n below 12 only; -1 as it is, any other technique clamped to 0..36.
    void SetCityTech(uint32_t n, ECityTech tech) { m_pRecord->SetMinMaxKeepNoneAt<SCitySaveData::kCityTech, 0, 36>(n, tech); }
    // The entity of slot n (city x 12 + n); -1 for a slot outside 0..11.
    ECityTechEntity eGetCityTechEntity(int32_t n) const;

    // Invader cities: entry n (0..2), 0 for n of 3 or more.
    ECity eGetInvadersCity(uint32_t n) const { return static_cast<ECity>(m_pRecord->nGetAt<SCitySaveData::kInvader>(n)); }

    // Defences of the first set (and, in the forms ending in 2, the second set). Getters: -1 when the
    // set's stage field is -1; gate and Kyouka-jin getters 0 for an index past their end.
    int32_t nGetGateDefense(uint32_t n) const;
    int32_t nGetGateDefense2(uint32_t n) const;
    int32_t nGetBarrierDefense() const;
    int32_t nGetBarrierDefense2() const;
    int32_t nGetHeihouJinDef() const;
    int32_t nGetHeihouJinDef2() const;
    int32_t nGetKyoukaJinDef(uint32_t n) const;
    int32_t nGetKyoukaJinDef2(uint32_t n) const;
    // Setters: -1 records the element as absent; any other value is clamped to 0..its maximum (and to
    // what the field can hold).
    void SetGateDefense(uint32_t n, int32_t v);
    void SetGateDefense2(uint32_t n, int32_t v);
    void SetBarrierDefense(int32_t v);
    void SetBarrierDefense2(int32_t v);
    void SetHeihouJinDef(int32_t v);
    void SetHeihouJinDef2(int32_t v);
    void SetKyoukaJinDef(uint32_t n, int32_t v);
    void SetKyoukaJinDef2(uint32_t n, int32_t v);
    // Maxima shared by both sets, with the fortification and formation bonuses.
    int32_t CalcMaxGateDef() const;
    int32_t CalcMaxBarrierDef() const;
    int32_t CalcMaxHeihouJinDef() const;
    int32_t CalcMaxKyoukaJinDef() const;
    int32_t CalcChikujouBonusPenalty() const;
    int32_t CalcFujinBonusPenalty() const;
    // The defence percentage over the nominal values (can exceed 100); -1 without any element.
    int32_t nCalcDefense() const;
    int32_t nCalcMaxDefense() const;
    // The lowest existing gate of both sets below the gate maximum (the maximum when none).
    int32_t nGetMinDefense() const;
    void AddDefense(int32_t amount);
    // Every element above 0 back to its maximum; destroyed (0) and absent (-1) ones stay.
    void RecoverAllDefence();

    // House slots (houses city x 12 + k for k below the number of house slots).
    int32_t nGetHouseNum(int32_t finishedOnly) const;
    bool bIsAkichi() const;
    int32_t nGetAkichiNum() const;
    int32_t nGetZouchikableNum() const;
    bool IsBuildHouseKind(EHouseDesignKind kind) const;
    bool IsWorkHouseKind(EHouseDesignKind kind) const;
    bool IsBuildMaxLevelHouseKind(EHouseDesignKind kind) const;
    int32_t nGetHouseDesignKindNum(EHouseDesignKind kind, int32_t finished, int32_t working, const CSkill* skill) const;
    int32_t nGetHouseDesignKindLv(EHouseDesignKind kind, int32_t finished, int32_t working, const CSkill* skill) const;
    int32_t nGetHouseDesignKindLvMax(EHouseDesignKind kind, EHouse* out, int32_t minLv, int32_t maxLv) const;
    int32_t nGetHouseDesignLevelSum(int32_t finishedOnly) const;
    // The house of slot k (0..number of house slots - 1); null outside.
    CHouse* pcGetHouseSlot(int32_t k) const;

    // City economy and military calculations (bodies in city_economy*.cpp, except the technique
    // trio in city_tech_enabled.cpp).
    bool IsAbleToGetCityTech(ECityTech tech) const;
    bool IsEnoughHouseForCityTech(ECityTech tech) const;
    bool IsCityTechEnabled(ECityTech tech) const;
    ECityTechStatus eGetCityTechStatus(int32_t slot) const;
    int32_t nGetFusokuShisetsuNumForCityTech(const CCityTech* tech, EHouseDesignKind kind, int32_t* shortfall) const;
    void CalcPopulationAdjustValue(int32_t& value, int32_t& divisor) const;
    int32_t CalcBaseIncome(EProductionType type, int32_t evenWithoutDistrict) const;
    int32_t nGetMihaizokuShisetsuShuunyuu(EProductionType type, int32_t recordResults, int32_t* count) const;
    int32_t CalcCityIncome(EProductionType type) const;
    int32_t CalcCityExpenditure(EProductionType type) const;
    int32_t CalcMoneyIncomeAndExpenditure() const;
    int32_t CalcFoodIncomeAndExpenditure() const;
    int32_t CalcMinimumRecruitablePopulation() const;
    int32_t CalcMarginToGrow(EProductionType type) const;
    int32_t nCalcMinashiKinShuunyuu() const;
    int32_t nCalcMinashiHyourouShuunyuu() const;
    int32_t nCalcMinashiBoheiryou() const;
    int32_t nCalcGiyuuheiShuunyuu() const;
    int32_t CalcCostToStudyTechnology(int32_t level) const;
    int32_t CalcCostToStudyTechnology(ETechnology tech) const;
    int32_t CalcBaseKenkyuuTurn(ETechnology tech) const;
    int32_t CalcCostToStudyHisaku(EHisaku hisaku) const;
    int32_t nCalcRecoverSecurity(int32_t level, int32_t power) const;
    int32_t nCalcRecoverSecurity(EHouse house) const;
    int32_t nCalcRecoverSecurity() const;
    bool bGetPossibleYusouValue(ECity dest, EPerson person, int32_t& soldiers, int32_t* arms) const;
    void IsFrontLine(int32_t& enemyNear, int32_t& exposed) const;
    void GetYouseiEnableCity(ECity target, int32_t anyAlly, ECity* out, int32_t& count) const;
    int32_t nGetKeikaiCity(ECity* out, ECity exclude) const;
    int32_t nGetKeikaiCityMaxJissitsuHeiryoku(CCity*& out, ECity exclude) const;
    int32_t nGetJissitsuHeiryoku() const;
    // nGetJissitsuHeiryoku of every bound city (0 for the others), in one pass over the action units.
    static void GetEveryJissitsuHeiryoku(int32_t (&strengths)[kCityNum]);
    void GetJissitsuShoushaTouseki(int32_t& rams, int32_t& catapults) const;
    int32_t nGetShutsujinableNum(int32_t capAlways) const;
    bool bIsStay();
    bool bZetsudouKouka() const;
    // Foreign tribes at the city. The first foreign force 1..5 whose tribe counts the city among its
    // lands; -1 when none.
    EForeignerForce eGetForeignerForce() const;
    // The first foreign army in use that stands in the city; null / -1 when none.
    CForeignerGunzei* pcGetStayForeignerGunzei() const;
    EForeignerGunzei eGetStayForeignerGunzei() const;
    // The foreign force of that army; -1 / null when none.
    EForeignerForce eGetStayForeignerForce() const;
    CForeignerForce* pcGetStayForeignerForce() const;
    // 0 when the army of foreign force 0 stays in the city; otherwise eGetForeignerForce().
    EForeignerForce eGetCityForeignerForce() const;

private:
    static bool isHeisou(EHeisou arm) { return static_cast<uint32_t>(arm) < static_cast<uint32_t>(kHeisouNum); }
    // The list of a type, null for a type outside 0..3.
    static bool isStayersType(ESTAYERSTYPE type) {
        return static_cast<uint32_t>(type) < static_cast<uint32_t>(STAYERS_TYPE_NUM);
    }
    // The district and force handles of the city, null when missing.
    const CDistrict* pcGetDistrictHandle() const;
    const CForce* pcGetForceHandle() const;

    // Derived data: rebuilt from the records, never saved.
    CPerson* m_apStayer[STAYERS_TYPE_NUM][kStayerMax + 1] = {};
    int32_t m_anStayerNum[STAYERS_TYPE_NUM] = {};
    int32_t m_nBundanFlag = 0;
    int32_t m_nTouyouNotice = 0;
    SCityCostData m_aCostData[2] = {};
    int32_t m_nYusouSoldier = 0;
    int32_t m_anYusouHeisou[kHeisouNum] = {};
};

inline constexpr SRawTableForm kCityTableForm{.eKind = DATA_KIND_CITY, .bCapLink = true};

class CCityElement : public TRawTable<CCity, 40, kCityTableForm> {
public:
    CCity* pcGetCity(ECity n) { return pcGet(static_cast<uint32_t>(n)); }
    const CCity* pcGetCity(ECity n) const { return pcGet(static_cast<uint32_t>(n)); }
};

// The 40 raw city records as one image (the city editor's backup).
using SCityElementBackup = CCityElement::SBackup;
static_assert(sizeof(SCityElementBackup) == 9920);

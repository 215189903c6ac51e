// Districts: the raw district record, the district handle with its managed-city and prisoner lists,
// its plans and sums, and the table of 40.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"
#include "gamedata/realm/house_design.h"

class CCity;
class CForce;
class CTacMainBase;

// The conquest plan: 0 free conquest, 1 conquest of the target city, 2 no conquest, 3 subjugation only.
enum EDistrictPlan : int32_t;
// The transport plan: 0 free transport, 1 transport to the target city, 2 no transport.
enum ETransPlan : int32_t;
// A domestic-plan switch, 0..12.
enum ENaiseiPlan : int32_t;

struct SDistrictSaveData : TRawRecord<84> {
    static constexpr int32_t kNaiseiPlanNum = 13;

    static constexpr SRawField kNumber = RawSignedBits(0, 31, 25);
    static constexpr SRawField kForce = RawSignedBits(0, 24, 18);  // -1: the district does not exist
    static constexpr SRawField kRuler = RawSignedBits(0, 17, 6);
    static constexpr SRawField kGold = RawI32(4);
    static constexpr SRawField kFood = RawI32(8);
    static constexpr SRawField kPlan = RawBits(12, 31, 29);
    static constexpr SRawField kPlanTarget = RawSignedBits(12, 28, 22);
    static constexpr SRawField kTransPlan = RawBits(12, 21, 19);
    static constexpr SRawField kTransTarget = RawSignedBits(12, 18, 12);
    static constexpr SRawArray kNaiseiPlan = RawArray(RawU32(16), kNaiseiPlanNum);
};
static_assert(sizeof(SDistrictSaveData) == 84);

using SDistrictInit = TRecordInit<SDistrictSaveData>;

class CDistrict : public TRawHandle<SDistrictSaveData, OBJECT_KIND_DISTRICT> {
public:
    static constexpr int32_t kDistrictNum = 40;
    static constexpr int32_t kManagingCityMax = 40;
    static constexpr int32_t kPrisonerMax = 1300;
    static constexpr int32_t kGoldMax = 10'000'000;

    constexpr CDistrict() = default;

    // The district exists: its force field is not -1.
    bool IsDataValid() const override { return eGetForce() != -1; }

    EDistrict eGetNumber() const { return static_cast<EDistrict>(m_pRecord->nGet<SDistrictSaveData::kNumber>()); }
    EForce eGetForce() const { return static_cast<EForce>(m_pRecord->nGet<SDistrictSaveData::kForce>()); }
    EPerson eGetRuler() const { return static_cast<EPerson>(m_pRecord->nGet<SDistrictSaveData::kRuler>()); }
    int32_t nGetGold() const { return m_pRecord->nGet<SDistrictSaveData::kGold>(); }
    int32_t nGetFood() const { return m_pRecord->nGet<SDistrictSaveData::kFood>(); }
    EDistrictPlan eGetPlan() const { return static_cast<EDistrictPlan>(m_pRecord->nGet<SDistrictSaveData::kPlan>()); }
    ECity eGetPlanTarget() const { return static_cast<ECity>(m_pRecord->nGet<SDistrictSaveData::kPlanTarget>()); }
    ETransPlan eGetTransPlan() const { return static_cast<ETransPlan>(m_pRecord->nGet<SDistrictSaveData::kTransPlan>()); }
    ECity eGetTransTarget() const { return static_cast<ECity>(m_pRecord->nGet<SDistrictSaveData::kTransTarget>()); }

    // Gold and food clamped to 0..10,000,000.
    void SetGold(int32_t gold) { m_pRecord->SetMinMax<SDistrictSaveData::kGold, 0, kGoldMax>(gold); }
    void SetFood(int32_t food) { m_pRecord->SetMinMax<SDistrictSaveData::kFood, 0, kGoldMax>(food); }
    void SetForce(EForce force) { m_pRecord->SetMinMaxKeepNone<SDistrictSaveData::kForce, 0, 39>(force); }
    void SetRuler(EPerson ruler) { m_pRecord->SetMinMaxKeepNone<SDistrictSaveData::kRuler, 0, 1499>(ruler); }
    // Plans clamped to their enumerations, targets to 0..39 with -1 kept.
    void SetPlan(EDistrictPlan plan) { m_pRecord->SetMinMax<SDistrictSaveData::kPlan, 0, 3>(plan); }
    void SetPlanTarget(ECity city) { m_pRecord->SetMinMaxKeepNone<SDistrictSaveData::kPlanTarget, 0, 39>(city); }
    void SetTransPlan(ETransPlan plan) { m_pRecord->SetMinMax<SDistrictSaveData::kTransPlan, 0, 2>(plan); }
    void SetTransTarget(ECity city) { m_pRecord->SetMinMaxKeepNone<SDistrictSaveData::kTransTarget, 0, 39>(city); }

    // Domestic-plan switch i; 0 for i of 13 or more, where the setter does nothing. Stored as 0 or 1.
    int32_t IsGetNaiseiPlan(uint32_t i) const { return m_pRecord->nGetAt<SDistrictSaveData::kNaiseiPlan>(i); }
    void SetNaiseiPlan(uint32_t i, int32_t on) { m_pRecord->SetAt<SDistrictSaveData::kNaiseiPlan>(i, on != 0 ? 1 : 0); }
    // The production switch of arm h (2, 3, 8, 9, 10, 11, 12 for arms 0..6); 0 for other arms.
    static ENaiseiPlan eGetNaiseiPlan(EHeisou arm);

    // The force's handle, null when missing.
    CForce* pGetForce() const;
    // The force exists and is the player's.
    bool IsPlayers() const;
    // The player's district commanded directly: a player's district ruled by the sovereign.
    bool IsUserDistrict() const;
    // The force exists and the ruler is its sovereign.
    bool IsSovereignDistrict() const;
    // The force exists and is a foreign one.
    bool IsForeigner() const;
    // The sovereign of the force; -1 when the force is missing.
    EPerson eGetSovereign() const;
    // The ruler's full name and its reading; null when the ruler does not exist.
    const char* strGetName() const;
    const char* strGetRuby() const;

    // The managed-city list (derived data, never saved): at most 40 cities, null after the last.
    void ResetAllManagingCities();
    // Adds the city in city-number order when it exists, is not listed yet and the list holds fewer
    // than 40.
    void AddManagingCities(ECity city);
    // Removes the city, moving later entries forward; nothing when it is not listed.
    void RemoveManagingCities(ECity city);
    bool IsInManagingCities(ECity city) const;
    int32_t nGetManagingCityNum() const { return m_nManagingCityNum; }
    // Entry i of the list; null past the count.
    CCity* pcGetManagingCity(int32_t i) const {
        return static_cast<uint32_t>(i) < static_cast<uint32_t>(m_nManagingCityNum) ? m_apManagingCity[i] : nullptr;
    }

    // The prisoner list (derived data, never saved): at most 1,300 officers.
    void ResetAllPrisoners();
    // Appends the officer while the list holds fewer than 1,300 (no search for a double entry).
    void AddPrisoners(EPerson person);
    // Removes the first entry of the officer, moving later entries forward; nothing when not listed.
    void RemovePrisoners(EPerson person);
    bool IsInPrisoners(EPerson person) const;
    bool IsHoryo(EPerson person) const { return IsInPrisoners(person); }
    int32_t nGetPrisonerNum() const { return m_nPrisonerNum; }
    // Entry i of the list; -1 past the count.
    EPerson eGetPrisoner(int32_t i) const {
        return static_cast<uint32_t>(i) < static_cast<uint32_t>(m_nPrisonerNum) ? m_aePrisoner[i]
                                                                                : static_cast<EPerson>(-1);
    }

    // Sums over the managed cities.
    int32_t CalcTotalPersonNum() const;
    int32_t CalcTotalHoryoNum() const;
    int32_t CalcTotalZaiyaNum() const;
    int32_t CalcTotalMihakkenNum() const;
    int32_t CalcTotalSoldier() const;
    int32_t CalcTotalWoundSoldier() const;
    int32_t CalcTotalYusouSoldier() const;
    // Sums of the cities' income and cost figures (bodies with the city economy: district_economy.cpp).
    int32_t CalcMoneyIncomeAndExpenditure() const;
    // In one walk of the cities: the gold they bring in a month (CalcDistrictIncome's) and that less
    // their officers' salaries (CalcMoneyIncomeAndExpenditure's).
    void CalcGoldIncomeAndBalance(int32_t& income, int32_t& balance) const;
    int32_t CalcFoodIncome() const;
    int32_t CalcDistrictIncome(EProductionType type) const;
    int32_t CalcDistrictExpenditure(EProductionType type) const;
    // The cities' food income less what the troop units of the district's armies eat in a month.
    int32_t CalcFoodIncomeAndExpenditure() const;
    // The number of managed front-line cities.
    int32_t CalcTotalZensenCityNum() const;
    void CalcCityCostData() const;
    // Notional incomes: these walk the list up to its first empty slot.
    int32_t nCalcMinashiKinShuunyu() const;
    int32_t nCalcMinashiHyourouShuunyuu() const;
    int32_t nCalcMinashiBoheiryou() const;
    // The gold the district lacks (the argument is not used), and the de-facto shortage that counts
    // the trading houses being built or extended (income: the district's gold income when null).
    int32_t nCalcGoldShortage(const int32_t* unused) const;
    int32_t nCalcJissitsuGoldShortage(const int32_t* income) const;
    // The food the district should gain to feed its share of the force's soldiers (the argument is not
    // used), and the de-facto shortage that counts the fields being built or extended and the
    // recruiting offices being built (income: the district's food income when null). 0 while
    // parameter 79 is 0.
    int32_t nCalcFoodShortage(const int32_t* unused) const;
    int32_t nCalcJissitsuFoodShortage(const int32_t* income) const;
    // The recruiting offices the district lacks for its house slots, the force's rating and the game
    // level.
    int32_t nCalcSoldierShortage() const;

    // Armies and equipment (bodies with the armies: district_army.cpp).
    // Over the district's armies and their troop units of type kind (any when -1): the units'
    // equipment when equipment is set, else their number.
    int32_t CalcTotalButaiNum(EHeika kind, bool equipment) const;
    // Per arm: the cities' stock and the amount in transport toward them, plus the armies' share.
    int32_t CalcTotalShoushaNum() const;
    int32_t CalcTotalTousekiNum() const;
    int32_t CalcTotalJuusouNum() const;
    int32_t CalcTotalOotateNum() const;
    int32_t CalcTotalKogaiNum() const;
    int32_t CalcTotalSenshaNum() const;
    int32_t CalcTotalRendoNum() const;
    // Soldiers of the cities, the transports and the led armies (wounded left out when asked).
    int32_t CalcTotalAllSoldier(int32_t withoutWounded) const;

    // The soldiers carried by the occupied action units allied with the district.
    int32_t CalcTotalActionUnitSoldier() const;

    // Where secret plans are developed and techniques researched: the first managed city in the
    // rules library's order; -1 without cities.
    ECity eDecideHisakuKaihatsuCity() const;
    ECity eDecideGihouKenkyuuCity() const;

    // Officer judgements. flags[k] becomes 1 when a serving officer in a managed city of any district
    // of this district's force has skill k (0..19), else 0; all 0 when the force is missing.
    void GatherHaveSkills(int32_t (&flags)[20]) const;
    // Worth taking into service: a base + growth ability of 80 or more, leadership or politics (base +
    // growth) of 70 or more, or a skill no officer of the force has. False for a missing officer.
    bool IsUsefullBushou(EPerson person) const;
    // The stricter form: a base + growth ability of 85 or more, or a skill no officer of the force has.
    bool IsSuperUsefulBushou(EPerson person) const;
    // Whether the district should take the officer into service: it must afford him (gold share plus
    // balance at least parameter 300), then it takes him while it has fewer serving officers than
    // house slots, when he owns an item, is close to the sovereign, has children still to appear, or
    // is useful.
    bool TouyouHantei(EPerson person) const;
    // What that judgement reads of the realm rather than of the officer: the money test, the room for
    // more officers, the owners of items, the parents of officers still to appear and the force's
    // skills, each worked out when a judgement first needs it. A search judging many officers while
    // nothing changes the realm keeps one and passes it to every judgement; the answers are those of
    // the judgement alone.
    struct STouyouBasis {
        static constexpr int32_t kPersonNum = 1300;
        int8_t nAfford = -1;  // -1 not yet worked out
        int8_t nRoom = -1;
        bool bOwnersKnown = false;
        bool bParentsKnown = false;
        bool bSkillsKnown = false;
        uint8_t abOwner[kPersonNum] = {};
        uint8_t abParent[kPersonNum] = {};
        int32_t anHaveSkill[20] = {};
    };
    bool TouyouHantei(EPerson person, STouyouBasis& basis) const;
    // The serving officer of the managed cities with the highest politics above 0 (the first of equals);
    // -1 when none.
    EPerson eGetBestRecruitor() const;

    // slots: the house slots of the managed cities; wanted: the city count x parameter 303.
    void GetNumOfTekiseiBushoou(int32_t& slots, int32_t& wanted) const;

    // A new ruler chosen among the active lords of the managed cities; without any the district is
    // dissolved.
    void ChangeRuler(CTacMainBase* screen, int32_t quiet);

    // Copies s over the record, keeping the record's own district number.
    void SetSaveData(const SDistrictSaveData& s);
    // Gold, food, plans, targets and switches from s (clamped); the first word stays. Then gives
    // district other (when it exists) otherGold and otherFood.
    void UpdateDistrictData(const SDistrictSaveData& s, EDistrict other, int32_t otherGold, int32_t otherFood);
    void UpdateDistrictData(EDistrict other, int32_t gold, int32_t food, int32_t otherGold, int32_t otherFood,
                            EDistrictPlan plan, ECity target, ETransPlan transPlan, ECity transTarget,
                            const int32_t* switches);
    // Empties both lists; force and ruler -1, gold and food 0, plans 0 with targets -1, switches 0.
    void Clear();

private:
    template <class TFunc>
    int32_t nSumCities(TFunc value) const;
    template <class TFunc>
    int32_t nSumCitiesToTerminator(TFunc value) const;
    // The managed cities in list order (skipping empty slots); returns their number.
    int32_t nGetManagingCityNumbers(ECity (&out)[kManagingCityMax]) const;

    CCity* m_apManagingCity[kManagingCityMax + 1] = {};
    int32_t m_nManagingCityNum = 0;
    EPerson m_aePrisoner[kPrisonerMax] = {};
    int32_t m_nPrisonerNum = 0;
};

inline constexpr SRawTableForm kDistrictTableForm{.eKind = DATA_KIND_DISTRICT, .bCapLink = true};

class CDistrictElement : public TRawTable<CDistrict, 40, kDistrictTableForm> {
public:
    CDistrict* pcGetDistrict(EDistrict n) { return pcGet(static_cast<uint32_t>(n)); }
    const CDistrict* pcGetDistrict(EDistrict n) const { return pcGet(static_cast<uint32_t>(n)); }
};

using SDistrictElementBackup = CDistrictElement::SBackup;
static_assert(sizeof(SDistrictElementBackup) == 3360);


// Forces: the two raw force records, the force handle with its derived district list and table of
// plans run against it, and the table of 40 (first records, then second records).
#pragma once

#include <cstddef>
#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/dual_record_table.h"

class CDistrict;
class CForeignerForce;
class CSkill;
class CTechnology;
enum EHouseDesignKind : int32_t;
enum EProductionType : int32_t;

struct SForceSaveData : TRawRecord<800> {
    static constexpr SRawField kNumber = RawSignedBits(0, 31, 25);
    static constexpr SRawField kSovereign = RawSignedBits(0, 24, 13);  // -1: the force does not exist
    static constexpr SRawField kPlayer = RawBits(0, 12, 12);
    static constexpr SRawField kColor = RawSignedBits(0, 11, 4);
    static constexpr SRawField kKingdom = RawI8(4);
    static constexpr SRawField kFaith = RawI32(8);  // fame points, 0..9,999
    static constexpr SRawArray kTechnology = RawArray(RawI32(12), 35);
    static constexpr SRawField kTechnologyUnit = RawSignedBits(152, 31, 20);  // researching action unit
    static constexpr SRawArray kMaxTechnology = RawArray(RawI32(156), 35);
    static constexpr SRawField kHisakuUnit = RawSignedBits(296, 31, 20);  // plan-developing action unit
    static constexpr SRawArray kHisaku = RawArray(RawI32(300), 3);
    static constexpr SRawField kHisakuActive = RawSignedBits(312, 31, 25);
    static constexpr SRawField kHisakuCounter = RawSignedBits(312, 24, 17);
    static constexpr SRawField kHisakuSearched = RawBits(312, 16, 16);
    static constexpr SRawField kHisakuBoost = RawBits(312, 15, 15);
    static constexpr SRawArray kFriendship = RawArray(RawI32(316), 40);
    static constexpr SRawArray kAliance = RawArray(RawI32(476), 40);
    static constexpr SRawArray kNoWarfare = RawArray(RawI32(636), 40);
};
static_assert(sizeof(SForceSaveData) == 800);

struct SForceSaveData2 : TRawRecord<192> {
    static constexpr SRawField kMissionClient = RawSignedBits(0, 31, 25);
    static constexpr SRawField kMissionCity = RawSignedBits(0, 24, 18);
    static constexpr SRawField kMissionCounter = RawBits(0, 17, 11);
    static constexpr SRawField kUnionMember = RawBits(0, 10, 10);
    static constexpr SRawField kExpireTurn = RawBits(0, 9, 3);
    static constexpr SRawField kDiplomaPermission = RawBits(4, 31, 25);
    static constexpr SRawField kAiming = RawBits(4, 24, 22);
    static constexpr SRawField kAimingForce = RawSignedBits(4, 21, 15);
    static constexpr SRawArray kAimingCity = RawArray(RawI32(8), 40);
    static constexpr SRawField kHisakuShiyou = RawI16(168);
    static constexpr SRawField kGihouKenkyuu = RawI16(170);
    static constexpr SRawField kHisakuPoint = RawI16(172);
    static constexpr SRawField kHisakuTargetForce = raw_field_detail::MakeField(174, 2, 15, 9, true);
    static constexpr SRawField kForceType = raw_field_detail::MakeField(174, 2, 8, 5, true);
    static constexpr SRawField kHisakuKaikin = RawI16(176);
};
static_assert(sizeof(SForceSaveData2) == 192);

// The forces running one secret plan against a force (derived data, never saved).
struct SAttackHisaku {
    EForce aeForce[40]{};  // in the order they were added
    uint32_t uiBoost = 0;  // non-zero when any of them has its boost flag set
    int32_t nCount = 0;    // entries used in aeForce
    int32_t nMonths = 0;   // the largest remaining-month count among them
};

class CForce : public TDualRecordObject<SForceSaveData, SForceSaveData2> {
public:
    static constexpr int32_t kForceNum = 40;
    static constexpr int32_t kTechnologyNum = 35;
    static constexpr int32_t kHisakuSlots = 3;
    static constexpr int32_t kHisakuNum = 60;
    static constexpr int32_t kManagingDistrictMax = 4;
    static constexpr int32_t kFaithMax = 9999;
    static constexpr int32_t kHisakuPointMax = 2000;
    static constexpr int32_t kForceTypeForeigner = 2;

    constexpr CForce() = default;

    EObjectKind eGetObjectKind() const override { return OBJECT_KIND_FORCE; }
    // The force exists: its sovereign field is not -1.
    bool IsDataValid() const override { return eGetSovereign() != -1; }

    // Identity and plain fields.
    EForce eGetNumber() const { return static_cast<EForce>(m_pRecord->nGet<SForceSaveData::kNumber>()); }
    EPerson eGetSovereign() const { return static_cast<EPerson>(m_pRecord->nGet<SForceSaveData::kSovereign>()); }
    void SetSovereign(EPerson p) { m_pRecord->SetMinMaxKeepNone<SForceSaveData::kSovereign, 0, 1499>(p); }
    // The force is commanded by the player.
    bool IsPlayers() const { return m_pRecord->isSet<SForceSaveData::kPlayer>(); }
    void SetPlayers(bool player) { m_pRecord->Set<SForceSaveData::kPlayer>(player ? 1 : 0); }
    int32_t nGetColor() const { return m_pRecord->nGet<SForceSaveData::kColor>(); }
    EKingdom eGetKingdom() const { return static_cast<EKingdom>(m_pRecord->nGet<SForceSaveData::kKingdom>()); }
    void SetKingdom(EKingdom k) { m_pRecord->SetMinMaxKeepNone<SForceSaveData::kKingdom, 0, 42>(k); }
    // The sovereign's full name and its reading; the empty text when the sovereign is missing.
    const char* strGetName() const;
    const char* strGetRuby() const;
    bool IsForeigner() const { return nGetForceType() == kForceTypeForeigner; }
    int32_t nGetForceType() const { return m_pRecord2->nGet<SForceSaveData2::kForceType>(); }
    void SetForceType(int32_t type) { m_pRecord2->SetMinMax<SForceSaveData2::kForceType, -1, 7>(type); }

    // Fame points (the stored part of the fame).
    int32_t nGetFaith() const { return m_pRecord->nGet<SForceSaveData::kFaith>(); }
    void SetFaith(int32_t v) { m_pRecord->SetMinMax<SForceSaveData::kFaith, 0, kFaithMax>(v); }

    // Technology: index i of 35 or more reads 0 and is ignored by the setters.
    int32_t nGetTechnologyLevelBase(int32_t i) const {
        return m_pRecord->nGetAt<SForceSaveData::kTechnology>(static_cast<uint32_t>(i));
    }
    int32_t nGetMaxTechnologyLevel(int32_t i) const {
        return m_pRecord->nGetAt<SForceSaveData::kMaxTechnology>(static_cast<uint32_t>(i));
    }
    void SetTechnologyLevel(int32_t i, int32_t v) {
        m_pRecord->SetMinMaxAt<SForceSaveData::kTechnology, 0, 5>(static_cast<uint32_t>(i), v);
    }
    void SetMaxTechnologyLevel(int32_t i, int32_t v) {
        m_pRecord->SetMinMaxAt<SForceSaveData::kMaxTechnology, 0, 5>(static_cast<uint32_t>(i), v);
    }
    // The level, lowered by tuning parameter 806 (not below 0) while plan 23 runs against the force.
    int32_t nGetTechnologyLevel(int32_t i) const;
    // The sum of the positive base levels of technologies 0..21.
    int32_t nCalcTechnologyLevelSum() const;
    EActionUnit eGetTechnologyUnit() const {
        return static_cast<EActionUnit>(m_pRecord->nGet<SForceSaveData::kTechnologyUnit>());
    }
    void SetTechnologyUnit(EActionUnit u) { m_pRecord->SetMinMaxKeepNone<SForceSaveData::kTechnologyUnit, 0, 1299>(u); }
    EActionUnit eGetHisakuUnit() const { return static_cast<EActionUnit>(m_pRecord->nGet<SForceSaveData::kHisakuUnit>()); }
    void SetHisakuUnit(EActionUnit u) { m_pRecord->SetMinMaxKeepNone<SForceSaveData::kHisakuUnit, 0, 1299>(u); }
    // The technology the research unit works on; -1 without a unit.
    ETechnology eGetTechnologyGaining() const;
    bool IsGetTechnologyStudying(int32_t t) const;
    bool IsGetHisakuStudying(int32_t h) const;
    bool bIsHisakuKaihatsu() const { return eGetHisakuUnit() != -1; }
    EHisaku eGetKaihatsuchuuHisaku() const;
    // With L the level of technology 12: a := 50L + 50, b := 60L + 60, c := 40L + 40.
    void GetRevenueUpgradeBonus(int32_t& a, int32_t& b, int32_t& c) const;

    // Missions, diplomacy and aims (months clamped to 0..60).
    EForce eGetMissionClient() const { return static_cast<EForce>(m_pRecord2->nGet<SForceSaveData2::kMissionClient>()); }
    void SetMissionClient(EForce f) { m_pRecord2->SetMinMaxKeepNone<SForceSaveData2::kMissionClient, 0, 39>(f); }
    ECity eGetMissionCity() const { return static_cast<ECity>(m_pRecord2->nGet<SForceSaveData2::kMissionCity>()); }
    void SetMissionCity(ECity c) { m_pRecord2->SetMinMaxKeepNone<SForceSaveData2::kMissionCity, 0, 45>(c); }
    int32_t nGetMissionCounter() const { return m_pRecord2->nGet<SForceSaveData2::kMissionCounter>(); }
    void SetMissionCounter(int32_t m) { m_pRecord2->SetMinMax<SForceSaveData2::kMissionCounter, 0, 60>(m); }
    int32_t nGetExpireTurn() const { return m_pRecord2->nGet<SForceSaveData2::kExpireTurn>(); }
    void SetExpireTurn(int32_t m) { m_pRecord2->SetMinMax<SForceSaveData2::kExpireTurn, 0, 60>(m); }
    int32_t nGetDiplomaPermissionTurn() const { return m_pRecord2->nGet<SForceSaveData2::kDiplomaPermission>(); }
    void SetDiplomaPermissionTurn(int32_t m) { m_pRecord2->SetMinMax<SForceSaveData2::kDiplomaPermission, 0, 60>(m); }
    int32_t nGetAiming() const { return m_pRecord2->nGet<SForceSaveData2::kAiming>(); }
    void SetAiming(int32_t a) { m_pRecord2->SetMinMax<SForceSaveData2::kAiming, 0, 2>(a); }
    EForce eGetAimingForce() const { return static_cast<EForce>(m_pRecord2->nGet<SForceSaveData2::kAimingForce>()); }
    void SetAimingForce(EForce f) { m_pRecord2->SetMinMaxKeepNone<SForceSaveData2::kAimingForce, 0, 39>(f); }
    // Aimed city i of 40; 0 past the end.
    ECity eGetAimingCity(int32_t i) const {
        return static_cast<ECity>(m_pRecord2->nGetAt<SForceSaveData2::kAimingCity>(static_cast<uint32_t>(i)));
    }
    void SetAimingCity(int32_t i, ECity c) {
        m_pRecord2->SetMinMaxKeepNoneAt<SForceSaveData2::kAimingCity>(static_cast<uint32_t>(i), 0, c, 45);
    }
    bool IsForceAimingCity(ECity c) const;
    bool IsForceAimingCity(EForce f) const;
    int32_t nGetHisakuShiyou() const { return m_pRecord2->nGet<SForceSaveData2::kHisakuShiyou>(); }
    void SetHisakuShiyou(int32_t v) { m_pRecord2->SetMinMax<SForceSaveData2::kHisakuShiyou, -32768, 32767>(v); }
    int32_t nGetGihouKenkyuu() const { return m_pRecord2->nGet<SForceSaveData2::kGihouKenkyuu>(); }
    void SetGihouKenkyuu(int32_t v) { m_pRecord2->SetMinMax<SForceSaveData2::kGihouKenkyuu, -32768, 32767>(v); }
    int32_t nGetHisakuKaikin() const { return m_pRecord2->nGet<SForceSaveData2::kHisakuKaikin>(); }
    void SetHisakuKaikin(int32_t v) { m_pRecord2->SetMinMax<SForceSaveData2::kHisakuKaikin, -32768, 32767>(v); }

    // Membership of the union of forces.
    bool IsUnionMember() const { return m_pRecord2->isSet<SForceSaveData2::kUnionMember>(); }
    void SetUnionMember(bool member) { m_pRecord2->Set<SForceSaveData2::kUnionMember>(member ? 1 : 0); }

    // Managed districts (derived data): at most 4, null-terminated, the sovereign's district first.
    CDistrict* const* pGetManagingDistrictsArray(int32_t* count) const {
        if (count != nullptr) {
            *count = m_nManagingDistrictNum;
        }
        return m_apManagingDistrict;
    }
    int32_t nGetManagingDistrictNum() const { return m_nManagingDistrictNum; }
    void ResetAllManagingDistricts();
    void AddManagingDistricts(EDistrict d);
    void RemoveManagingDistricts(EDistrict d);
    void KeepSovDistTop();
    void RecreateManagingDistricts();
    EDistrict eGetSovereignDistrict() const;

    // Totals over the managed districts.
    int32_t CalcTotalPersonNum() const;
    int32_t CalcTotalHoryoNum() const;
    int32_t CalcTotalZaiyaNum() const;
    int32_t CalcTotalMihakkenNum() const;
    int32_t CalcTotalSoldier() const;
    int32_t CalcTotalWoundSoldier() const;
    int32_t CalcTotalShoushaNum() const;
    int32_t CalcTotalTousekiNum() const;
    // Money income minus spending of every district.
    int32_t CalcTotalMoneyBalance() const;
    // The districts' income of one product.
    int32_t CalcTotalIncome(EProductionType type) const;
    // Soldiers of every kind, wounded included.
    int32_t CalcTotalAllSoldier() const;
    void CalcCityCostData() const;
    // The districts' managed-city counts.
    int32_t CalcTotalCityNum() const;
    int32_t nGetGoldTotal() const;
    int32_t nGetFoodTotal() const;

    // Sums over every army slot, whoever owns it.
    static int32_t CalcTotalGunzeiYobihei();
    static int32_t CalcTotalButaiSoldier();
    static int32_t CalcTotalButaiWoundSoldier();
    // Soldiers of every occupied action unit allied to this force.
    int32_t CalcTotalActionUnitSoldier() const;

    // Houses of a kind over every managed city (the city's count with the same arguments).
    int32_t nGetHouseDesignKindNum(EHouseDesignKind kind, int32_t finished, int32_t working, const CSkill* skill) const;

    // Officers.
    // p is held prisoner in one of the force's cities.
    bool IsHoryo(EPerson p) const;
    // Every prisoner held in the force's cities who belongs to force from; out holds 1,500 entries.
    int32_t GatherHoryo(EPerson* out, EForce from) const;
    // The serving officer of the highest intelligence (first found on a tie), -1 when none; when
    // adjusted, officer 417 counts at least 100 and the sovereign at least 70.
    EPerson eGetMaxChiryokuPerson(int32_t adjusted) const;
    // Ranks (82 flags each): held by the districts' prisoners (flags not cleared), held by serving
    // officers outside armies other than the sovereign, and still grantable by the force.
    int32_t nCalcPrisonerRank(int32_t* flags) const;
    int32_t nCalcBoshuRank(int32_t* flags) const;
    int32_t nCalcJuyoRank(int32_t* flags, int32_t all) const;

    // Neighbours: some managed city is next to force f (false for f of 40 or more).
    bool IsNearByForce(EForce f) const;
    // Every city of another force (an enemy one when enemiesOnly) next to this force; returns the count.
    int32_t GatherNearbyCities(ECity* out, int32_t enemiesOnly) const;
    // isTarget[n] := 1 for every enemy force n with a city next to one of this force's cities.
    int32_t nCalcTargetHisaku(int32_t* isTarget) const;

    // Envoys: some serving officer of the force is in a diplomacy unit (toward target, when given).
    bool bExistShishaUnit(const CForce* target) const;
    // Without a target: any diplomacy unit of the force's officers.
    bool bExistShishaUnit(std::nullptr_t) const { return bExistShishaUnit(static_cast<const CForce*>(nullptr)); }
    // Every other existing force with no envoy under way; returns the count.
    int32_t nCalcGaikouTarget(EForce* out) const;
    // The same toward the six foreign-tribe forces.
    bool bExistShishaUnit(const CForeignerForce* target) const;
    int32_t nCalcForeignerGaikouTarget(EForeignerForce* out) const;

    // Fame (see CalcMeisei), research durations and missions.
    int32_t CalcMeisei() const;
    int32_t ChangeMeisei(int32_t delta, int32_t notify);
    void CancelMission(int32_t reason, int32_t notify);
    static int32_t GetKenkyuuShortenTurn(int32_t lv);
    static int32_t GetNextKenkyuuShortenNeedLv(int32_t lv);
    int32_t CalcKenkyuuTurnFromLevel(int32_t level) const;
    int32_t CalcKenkyuuTurn(ETechnology t) const { return CalcKenkyuuTurnFromLevel(nGetTechnologyLevelBase(t)); }
    // The level sums of the completed academies and stratagem offices of the force's cities.
    int32_t GetGihoujoLvSum() const;
    int32_t GetKeiryakufuLvSum() const;

    // Tells every city of the force whether it is cut off from the force's seat.
    void UpdateBundanFlag();
    // Clears a force that has lost its last district (fame, colour, reachable levels, number, mission
    // city and the second record from the plan-use value on stay).
    void InvalidateData();

    // Relations toward force n (n outside 0..39 reads 0 and is ignored by the setters).
    int32_t nGetFriendship(int32_t n) const;
    void SetFriendship(int32_t n, int32_t v) {
        m_pRecord->SetMinMaxAt<SForceSaveData::kFriendship, -1, 100>(static_cast<uint32_t>(n), v);
    }
    void SubFriendship(int32_t n, int32_t d);
    int32_t nGetAliance(int32_t n) const { return m_pRecord->nGetAt<SForceSaveData::kAliance>(static_cast<uint32_t>(n)); }
    void SetAliance(int32_t n, int32_t months) {
        m_pRecord->SetMinMaxAt<SForceSaveData::kAliance, 0, 60>(static_cast<uint32_t>(n), months);
    }
    void AddAliance(int32_t n, int32_t d) { SetAliance(n, nGetAliance(n) + d); }
    void SubAliance(int32_t n, int32_t d) { SetAliance(n, nGetAliance(n) - d); }
    // No-war (truce) months toward force n.
    int32_t nGetNoWarfare(int32_t n) const { return m_pRecord->nGetAt<SForceSaveData::kNoWarfare>(static_cast<uint32_t>(n)); }
    void SetNoWarfare(int32_t n, int32_t months) {
        m_pRecord->SetMinMaxAt<SForceSaveData::kNoWarfare, 0, 60>(static_cast<uint32_t>(n), months);
    }
    void AddNoWarfare(int32_t n, int32_t d) { SetNoWarfare(n, nGetNoWarfare(n) + d); }
    void SubNoWarfare(int32_t n, int32_t d) { SetNoWarfare(n, nGetNoWarfare(n) - d); }
    // Another force, neither allied with this one nor under a truce with it. In line: the strategy
    // asks it of every pair of forces.
    bool IsEnemy(EForce n) const { return n != eGetNumber() && nGetAliance(n) <= 0 && nGetNoWarfare(n) <= 0; }
    bool IsTeki(EForce n) const { return IsEnemy(n); }
    bool IsJissitsuEnemy(EForce n) const;

    // Secret-plan slots.
    EHisaku eGetHisaku(uint32_t i) const { return static_cast<EHisaku>(m_pRecord->nGetAt<SForceSaveData::kHisaku>(i)); }
    void SetHisaku(uint32_t i, EHisaku h) { m_pRecord->SetMinMaxKeepNoneAt<SForceSaveData::kHisaku, 0, 59>(i, h); }
    void SortHisaku();
    bool bAddHisaku(EHisaku h);
    bool bRemoveHisaku(EHisaku h);
    bool IsHaveHisaku(EHisaku h) const;
    int32_t GetNumHisaku() const;
    int32_t GetNumSenryakuHisaku() const;
    int32_t GetMostExpensiveHisakuCost() const;

    // The active plan: -1 when none, and while plan 8 runs against the force.
    EHisaku eGetHisakuActive() const;
    // The active plan as stored, without the plan-8 rule.
    EHisaku eGetHisakuActiveRaw() const {
        return static_cast<EHisaku>(m_pRecord->nGet<SForceSaveData::kHisakuActive>());
    }
    void SetHisakuActive(EHisaku h) { m_pRecord->SetMinMaxKeepNone<SForceSaveData::kHisakuActive, 0, 59>(h); }
    int32_t nGetHisakuCounter() const { return m_pRecord->nGet<SForceSaveData::kHisakuCounter>(); }
    void SetHisakuCounter(int32_t m) { m_pRecord->SetMinMax<SForceSaveData::kHisakuCounter, 0, 12>(m); }
    bool IsHisakuSearched() const { return m_pRecord->isSet<SForceSaveData::kHisakuSearched>(); }
    void SetHisakuSearched(bool on) { m_pRecord->Set<SForceSaveData::kHisakuSearched>(on ? 1 : 0); }
    bool IsHisakuBoost() const { return m_pRecord->isSet<SForceSaveData::kHisakuBoost>(); }
    void SetHisakuBoost(bool on) { m_pRecord->Set<SForceSaveData::kHisakuBoost>(on ? 1 : 0); }
    EForce eGetHisakuTargetForce() const {
        return static_cast<EForce>(m_pRecord2->nGet<SForceSaveData2::kHisakuTargetForce>());
    }
    void SetHisakuTargetForce(EForce f) { m_pRecord2->SetMinMaxKeepNone<SForceSaveData2::kHisakuTargetForce, 0, 39>(f); }
    int32_t nGetHisakuPoint() const { return m_pRecord2->nGet<SForceSaveData2::kHisakuPoint>(); }
    void SetHisakuPoint(int32_t p) { m_pRecord2->SetMinMax<SForceSaveData2::kHisakuPoint, 0, kHisakuPointMax>(p); }
    // Parameter 703 + min(n x parameter 704, parameter 705).
    static int32_t nGetRecoveryHisakuPoint(int32_t n);
    // Counts the active plan down by a month and ends it at 0, with its side effects.
    void ReduceHisakuCounter();

    // The order template of the secret-plan command (six words, in this order).
    enum ETemplateHisaku : uint32_t {
        kTemplateTarget = 0,  // the target force
        kTemplatePlan,
        kTemplateOfficer,  // the executing officer
        kTemplateGuard,    // the guard officer
        kTemplateTried,    // the guard was tried
        kTemplateBlocked,
    };
    int32_t nGetTemplateHisaku(uint32_t i) const { return i < 6 ? m_anTemplateHisaku[i] : 0; }
    void SetTemplateHisaku(uint32_t i, int32_t v) {
        if (i < 6) {
            m_anTemplateHisaku[i] = v;
        }
    }
    void ClearTemplateHisaku();
    int32_t nGetWork() const { return m_nWork; }
    void SetWork(int32_t v) { m_nWork = v; }
    // Asks the next turn-beginning card to show the second card (object state, never saved).
    int32_t nGetTurnCard() const { return m_nTurnCard; }
    void SetTurnCard(int32_t on) { m_nTurnCard = on; }

    // The table of plans run against the force (derived data).
    bool bHisakuTarget(EHisaku h, int32_t* months = nullptr, int32_t* count = nullptr, EForce* forces = nullptr,
                       int32_t* boost = nullptr) const;
    bool bBoostHisakuTarget(EHisaku h) const;
    void SetAttackHisaku(EHisaku h, const SAttackHisaku& s);
    const SAttackHisaku* pGetAttackHisaku(EHisaku h) const {
        return static_cast<uint32_t>(h) < static_cast<uint32_t>(kHisakuNum) ? &m_aAttackHisaku[h] : nullptr;
    }
    void ClearAttackHisaku();
    void AddAttackHisaku(EForce a);
    // Which plans the force can carry out now and by whom (who/cost: 60 entries each); candidates
    // default to the serving officers of the force's cities. Returns the number of plans found.
    int32_t nCalcExecHisaku(EPerson* who, int32_t* cost, int32_t anyCost, int32_t kind0, int32_t kind1, int32_t kind2,
                            int32_t kind3, const EPerson* candidates, int32_t* candidateCount) const;
    // The officer of the force who defends against plan h; -1 when none.
    EPerson eCalcGuardHisaku(EHisaku h) const;
    // The force's rate of fending off plan h of officer attacker, and an attack's rate of success.
    int32_t nCalcGuardHisakuRate(EHisaku h, EPerson attacker) const;
    int32_t nCalcExecHisakuRate(EHisaku h, EPerson attacker) const;
    // A stronger, hostile player's force is next to this one.
    bool bIsDefense() const;
    // Researching the next level of t would make this force the first in the realm to reach it.
    bool bSakigakeTechnology(const CTechnology* t) const;

    // Whether the force is sealed by plan 8 (run by `by` only, when given).
    bool bFuuinKouka(const CForce* by = nullptr) const;

private:
    CDistrict* m_apManagingDistrict[kManagingDistrictMax + 1] = {};
    int32_t m_nManagingDistrictNum = 0;
    int32_t m_nWork = 0;
    int32_t m_nTurnCard = 0;
    int32_t m_anTemplateHisaku[6] = {};
    SAttackHisaku m_aAttackHisaku[kHisakuNum] = {};
};

// Whether b should replace the current choice a as the executor of plan h, resp. as the defender
// against a plan, for the force of the given sovereign.
bool Compare_for_ExecHisaku(EPerson a, EPerson b, EPerson sovereign, EHisaku h);
bool Compare_for_GuardHisaku(EPerson a, EPerson b, EPerson sovereign);

class CForceElement : public TDualRecordTable<CForce, 40, DATA_KIND_FORCE, DATA_KIND_FORCE2, EScenarioLink::CAPPED> {
public:
    CForce* pcGetForce(EForce n) { return pcGet(static_cast<uint32_t>(n)); }
    const CForce* pcGetForce(EForce n) const { return pcGet(static_cast<uint32_t>(n)); }
};
// The whole table as one block, for snapshots that undo a run of changes.
using SForceElementBackup = CForceElement::SBackup;

// Officers: the 288-byte officer record, the officer handle with its field accessors, status,
// location, allegiance and family queries and item chain, and the table of 1,500.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

class CActionUnit;
class CButai;
class CCity;
class CForce;
class CForeignerCity;
class CForeignerGunzei;
class CGunzei;
class CItem;
enum EItemEffect : int32_t;
// Ability selector: 0 leadership, 1 war, 2 intelligence, 3 politics.
enum EParamPerson : int32_t;

struct SPersonSaveData : TRawRecord<288> {
    static constexpr SRawField kNumber = RawSignedBits(0, 31, 20);
    static constexpr SRawBytes kMeiName = RawBytes(2, 5);    // given name
    static constexpr SRawBytes kSeiName = RawBytes(7, 5);    // family name
    static constexpr SRawBytes kRuby = RawBytes(12, 25);     // reading of the full name
    static constexpr SRawBytes kAzaName = RawBytes(37, 5);   // courtesy name
    static constexpr SRawBytes kAzaRuby = RawBytes(42, 13);  // reading of the courtesy name
    static constexpr SRawField kSex = RawBits(52, 7, 6);     // inside byte +55
    static constexpr SRawField kFace = RawSignedBits(56, 31, 20);
    static constexpr SRawField kFaceCarry = RawSignedBits(56, 19, 8);
    static constexpr SRawField kBirthYear = RawSignedBits(60, 31, 22);
    static constexpr SRawField kDebutYear = RawSignedBits(60, 21, 12);
    static constexpr SRawField kDeathYear = RawSignedBits(60, 11, 2);
    static constexpr SRawField kDeathReason = RawBits(60, 1, 0);
    static constexpr SRawField kTousotsuBase = RawI8(64);
    static constexpr SRawField kBuryokuBase = RawI8(65);
    static constexpr SRawField kChiryokuBase = RawI8(66);
    static constexpr SRawField kSeijiBase = RawI8(67);
    static constexpr SRawField kHeika = RawI8(68);
    static constexpr SRawField kTactics = RawSignedBits(68, 23, 15);
    static constexpr SRawArray kSkill = RawArray(RawI32(72), 20);
    static constexpr SRawField kBravery = RawSignedBits(152, 31, 29);
    static constexpr SRawField kRank = RawSignedBits(152, 28, 21);
    static constexpr SRawField kMibun = RawSignedBits(152, 20, 17);
    static constexpr SRawField kAffinity = RawSignedBits(152, 16, 8);
    static constexpr SRawField kBloodRelation = RawSignedBits(156, 31, 20);
    static constexpr SRawField kFather = RawSignedBits(156, 19, 8);
    static constexpr SRawField kMother = RawSignedBits(160, 31, 20);
    static constexpr SRawArray kMatePerson = RawArray(RawI32(164), 3);
    static constexpr SRawField kBrotherInLaw = RawSignedBits(176, 31, 20);  // sworn group
    static constexpr SRawArray kFavorites = RawArray(RawI32(180), 5);
    static constexpr SRawArray kHates = RawArray(RawI32(200), 5);
    static constexpr SRawField kCharacter = RawBits(220, 31, 26);
    static constexpr SRawField kVoiceType = RawBits(220, 25, 19);
    static constexpr SRawField kCarry220 = RawBits(220, 18, 11);
    static constexpr SRawField kGiri = RawBits(220, 10, 7);
    static constexpr SRawField kChuusei = RawSignedBits(224, 31, 23);
    static constexpr SRawField kHouroku = RawSignedBits(224, 22, 7);
    static constexpr SRawField kShikanNen = RawSignedBits(228, 31, 22);
    static constexpr SRawField kDistrict = RawSignedBits(228, 21, 15);
    static constexpr SRawField kLocation = RawSignedBits(228, 14, 2);
    static constexpr SRawField kHouse = RawSignedBits(232, 31, 22);
    static constexpr SRawField kDoneFlag = RawBits(232, 21, 21);
    static constexpr SRawField kRefusalForce = RawSignedBits(232, 20, 14);
    static constexpr SRawField kHealth = RawBits(232, 13, 11);
    static constexpr SRawField kNatureRank = RawSignedBits(232, 10, 8);
    static constexpr SRawField kHihobaku = RawSignedBits(236, 31, 16);  // month counter at capture
    static constexpr SRawField kCarry236High = RawSignedBits(236, 15, 9);
    static constexpr SRawField kCarry236Low = RawSignedBits(236, 8, 2);
    static constexpr SRawField kTousotsuGrow = RawI8(240);
    static constexpr SRawField kBuryokuGrow = RawI8(241);
    static constexpr SRawField kChiryokuGrow = RawI8(242);
    static constexpr SRawField kSeijiGrow = RawI8(243);
    static constexpr SRawField kScenarioReserved = RawBits(244, 31, 31);
    static constexpr SRawField kEdition = RawBits(244, 30, 23);
    static constexpr SRawArray kHisaku = RawArray(RawI32(248), 5);
    static constexpr SRawField kShikanForeigner = RawBits(268, 31, 26);  // bit 31-k: served tribe k
    static constexpr SRawField kForeignerDistrict = RawSignedBits(268, 25, 18);
    static constexpr SRawField kRefusalCounter = RawBits(268, 17, 10);  // 0..255, read unsigned
};
static_assert(sizeof(SPersonSaveData) == 288);

using SPersonInit = TRecordInit<SPersonSaveData>;

// Officer statuses (EMibun).
inline constexpr int32_t kMibunMitoujou = 0;  // not yet appeared
inline constexpr int32_t kMibunMihakken = 1;  // not yet discovered
inline constexpr int32_t kMibunZaiya = 2;     // free
inline constexpr int32_t kMibunGeneki = 3;    // serving a force
inline constexpr int32_t kMibunHoryo = 4;     // prisoner
inline constexpr int32_t kMibunShibou = 5;    // dead
inline constexpr int32_t kMibunOutOfPlay = 6;

class CPerson : public TRawHandle<SPersonSaveData, OBJECT_KIND_PERSON> {
    using S = SPersonSaveData;

public:
    static constexpr int32_t kPersonNum = 1500;
    // Officers at or past this number are left out of several searches.
    static constexpr int32_t kSearchPersonNum = 1300;
    // The abilities (EParamPerson 0..3) and the highest nature rank (S).
    static constexpr int32_t kAbilityNum = 4;
    static constexpr int32_t kNatureRankS = 3;
    // The user-made officer slots.
    static constexpr int32_t kMakePersonFirst = 1000;
    static constexpr int32_t kMakePersonLast = 1149;
    // Location codes.
    static constexpr int32_t kLocationCityNum = 40;
    static constexpr int32_t kLocationForeignerCityFirst = 64;
    static constexpr int32_t kLocationActionUnitFirst = 256;
    static constexpr int32_t kLocationActionUnitNum = 1300;
    static constexpr int32_t kLocationGunzeiFirst = 2048;
    static constexpr int32_t kLocationGunzeiNum = 42;
    static constexpr int32_t kLocationForeignerGunzeiFirst = 2100;
    static constexpr int32_t kLocationMax = 2304;
    static constexpr int32_t kForeignerNum = 6;
    static constexpr uint32_t kSkillNum = 20;
    static constexpr uint32_t kMateNum = 3;
    static constexpr uint32_t kFavoriteNum = 5;
    static constexpr uint32_t kHisakuSlots = 5;
    static constexpr int32_t kRankMax = 81;

    constexpr CPerson() = default;

    // Binds the record and empties the item chain.
    void Initialize(const SPersonInit& init) {
        TRawHandle::Initialize(init);
        m_pcItemTop = nullptr;
    }

    // The slot holds an officer: the family name or the given name is not empty.
    bool IsDataValid() const override {
        return m_pRecord->pbyGet<S::kSeiName>()[0] != 0 || m_pRecord->pbyGet<S::kMeiName>()[0] != 0;
    }

    // Plain fields, sign-extended where the field is signed.
    EPerson eGetNumber() const { return static_cast<EPerson>(m_pRecord->nGet<S::kNumber>()); }
    int32_t nGetSex() const { return m_pRecord->nGet<S::kSex>(); }
    bool IsMale() const { return nGetSex() == 0; }
    int32_t nGetFace() const { return m_pRecord->nGet<S::kFace>(); }
    int32_t nGetBirthYear() const { return m_pRecord->nGet<S::kBirthYear>(); }
    int32_t nGetDebutYear() const { return m_pRecord->nGet<S::kDebutYear>(); }
    int32_t nGetDeathYearBase() const { return m_pRecord->nGet<S::kDeathYear>(); }
    int32_t nGetDeathReason() const { return m_pRecord->nGet<S::kDeathReason>(); }
    int32_t nGetTousotsuBase() const { return m_pRecord->nGet<S::kTousotsuBase>(); }
    int32_t nGetBuryokuBase() const { return m_pRecord->nGet<S::kBuryokuBase>(); }
    int32_t nGetChiryokuBase() const { return m_pRecord->nGet<S::kChiryokuBase>(); }
    int32_t nGetSeijiBase() const { return m_pRecord->nGet<S::kSeijiBase>(); }
    EHeika eGetHeika() const { return static_cast<EHeika>(m_pRecord->nGet<S::kHeika>()); }
    ETactics eGetTactics() const { return static_cast<ETactics>(m_pRecord->nGet<S::kTactics>()); }
    // Skill word s (0..19); 0 past the bound.
    int32_t nGetSkillWord(uint32_t s) const { return m_pRecord->nGetAt<S::kSkill>(s); }
    int32_t nGetBravery() const { return m_pRecord->nGet<S::kBravery>(); }
    ERank eGetRank() const { return static_cast<ERank>(m_pRecord->nGet<S::kRank>()); }
    EMibun eGetMibun() const { return static_cast<EMibun>(m_pRecord->nGet<S::kMibun>()); }
    int32_t nGetAffinity() const { return m_pRecord->nGet<S::kAffinity>(); }
    int32_t nGetBloodRelation() const { return m_pRecord->nGet<S::kBloodRelation>(); }
    EPerson eGetFather() const { return static_cast<EPerson>(m_pRecord->nGet<S::kFather>()); }
    EPerson eGetMother() const { return static_cast<EPerson>(m_pRecord->nGet<S::kMother>()); }
    int32_t nGetBrotherInLaw() const { return m_pRecord->nGet<S::kBrotherInLaw>(); }
    int32_t nGetCharacter() const { return m_pRecord->nGet<S::kCharacter>(); }
    int32_t nGetVoiceType() const { return m_pRecord->nGet<S::kVoiceType>(); }
    int32_t nGetGiri() const { return m_pRecord->nGet<S::kGiri>(); }
    int32_t nGetChuuseiBase() const { return m_pRecord->nGet<S::kChuusei>(); }
    int32_t nGetHouroku() const { return m_pRecord->nGet<S::kHouroku>(); }
    int32_t nGetShikanNen() const { return m_pRecord->nGet<S::kShikanNen>(); }
    EDistrict eGetDistrict() const { return static_cast<EDistrict>(m_pRecord->nGet<S::kDistrict>()); }
    ELocation eGetLocation() const { return static_cast<ELocation>(m_pRecord->nGet<S::kLocation>()); }
    EHouse eGetHouse() const { return static_cast<EHouse>(m_pRecord->nGet<S::kHouse>()); }
    bool IsDone() const { return m_pRecord->isSet<S::kDoneFlag>(); }
    EForce eGetRefusalForce() const { return static_cast<EForce>(m_pRecord->nGet<S::kRefusalForce>()); }
    int32_t nGetHealth() const { return m_pRecord->nGet<S::kHealth>(); }
    int32_t nGetNatureRank() const { return m_pRecord->nGet<S::kNatureRank>(); }
    int32_t nGetHihobaku() const { return m_pRecord->nGet<S::kHihobaku>(); }
    int32_t nGetTousotsuGrow() const { return m_pRecord->nGet<S::kTousotsuGrow>(); }
    int32_t nGetBuryokuGrow() const { return m_pRecord->nGet<S::kBuryokuGrow>(); }
    int32_t nGetChiryokuGrow() const { return m_pRecord->nGet<S::kChiryokuGrow>(); }
    int32_t nGetSeijiGrow() const { return m_pRecord->nGet<S::kSeijiGrow>(); }
    bool IsScenarioReserved() const { return m_pRecord->isSet<S::kScenarioReserved>(); }
    int32_t nGetEditionValue() const { return m_pRecord->nGet<S::kEdition>(); }
    EForeignerDistrict eGetForeignerDistrict() const {
        return static_cast<EForeignerDistrict>(m_pRecord->nGet<S::kForeignerDistrict>());
    }
    int32_t nGetRefusalForceCounter() const { return m_pRecord->nGet<S::kRefusalCounter>(); }

    // Array getters: an index past the bound gives 0 (officer 0, plan 0), not -1.
    EPerson eGetMatePerson(uint32_t i) const { return static_cast<EPerson>(m_pRecord->nGetAt<S::kMatePerson>(i)); }
    EPerson eGetFavorites(uint32_t i) const { return static_cast<EPerson>(m_pRecord->nGetAt<S::kFavorites>(i)); }
    EPerson eGetHates(uint32_t i) const { return static_cast<EPerson>(m_pRecord->nGetAt<S::kHates>(i)); }
    EHisaku eGetHisaku(uint32_t i) const { return static_cast<EHisaku>(m_pRecord->nGetAt<S::kHisaku>(i)); }

    // Array setters: an index past the bound is ignored; -1 is stored as it is, any other officer
    // held to 0..1,499 and any other plan to 0..59.
    void SetMatePerson(uint32_t i, EPerson p) { m_pRecord->SetMinMaxKeepNoneAt<S::kMatePerson, 0, 1499>(i, p); }
    void SetFavorites(uint32_t i, EPerson p) { m_pRecord->SetMinMaxKeepNoneAt<S::kFavorites, 0, 1499>(i, p); }
    void SetHates(uint32_t i, EPerson p) { m_pRecord->SetMinMaxKeepNoneAt<S::kHates, 0, 1499>(i, p); }
    void SetHisaku(uint32_t i, EHisaku h) { m_pRecord->SetMinMaxKeepNoneAt<S::kHisaku, 0, 59>(i, h); }

    // Scalar setters, each held to its range.
    void SetChuusei(int32_t v) { m_pRecord->SetMinMax<S::kChuusei, 0, 255>(v); }
    // Health (EHealth): 0 healthy, 1 wounded, 2 ill.
    void SetHealth(int32_t v) { m_pRecord->SetMinMax<S::kHealth, 0, 2>(v); }
    // Held to 0..255; the byte is read back unsigned, so a counter past 127 keeps counting up.
    void SetRefusalForceCounter(int32_t v) { m_pRecord->SetMinMax<S::kRefusalCounter, 0, 255>(v); }
    void SetTousotsuGrow(int32_t v) { m_pRecord->SetMinMax<S::kTousotsuGrow, 0, 120>(v); }
    void SetBuryokuGrow(int32_t v) { m_pRecord->SetMinMax<S::kBuryokuGrow, 0, 120>(v); }
    void SetChiryokuGrow(int32_t v) { m_pRecord->SetMinMax<S::kChiryokuGrow, 0, 120>(v); }
    void SetSeijiGrow(int32_t v) { m_pRecord->SetMinMax<S::kSeijiGrow, 0, 120>(v); }
    // Stores -1 as it is (all eight bits set), any other district held to 0..5.
    void SetForeignerDistrict(EForeignerDistrict district) {
        m_pRecord->SetMinMaxKeepNone<S::kForeignerDistrict, 0, 5>(district);
    }

    // Location setters: the code (c, 256+u, 2048+g, 64+c, 2100+g) is stored as it is when it is -1,
    // else held to 0..2,304.
    void SetLocationCity(ECity c) { SetLocationCode(c); }
    void SetLocationActionUnit(EActionUnit u) { SetLocationCode(kLocationActionUnitFirst + u); }
    void SetLocationGunzei(EGunzei g) { SetLocationCode(kLocationGunzeiFirst + g); }
    void SetLocationForeignerCity(EForeignerCity c) { SetLocationCode(kLocationForeignerCityFirst + c); }
    void SetLocationForeignerGunzei(EForeignerGunzei g) { SetLocationCode(kLocationForeignerGunzeiFirst + g); }

    // Names: the family name then the given name (an empty part skipped), and the reading of the
    // full name, each copied at most its field's width into a buffer of the ring string buffer.
    const char* strGetFullName() const;
    const char* strGetFullNameRuby() const;
    // The courtesy name and its reading, the same way (empty when the officer has none).
    const char* strGetAza() const;
    const char* strGetAzaRuby() const;

    // The 288 bytes of the record into out; nothing when the handle is unbound.
    void CopySaveData(SPersonSaveData& out) const;
    // The edition defaults: edition value 100, no foreign district, plan slot 0 = 0 and slots 1..4 = -1.
    static void SetDefaultUxData(SPersonSaveData& record);
    // The in-game form on the bound record: edition value 100 and no foreign district; plans kept.
    void SetDefaultUxDataForInGame();
    // Resets a user-made officer slot (1,000..1,149) to an empty, dead officer; others untouched.
    void InvalidatePerson();

    // Status predicates.
    bool IsMitoujou() const { return eGetMibun() == kMibunMitoujou; }
    bool IsMihakken() const { return eGetMibun() == kMibunMihakken; }
    bool IsZaiya() const { return eGetMibun() == kMibunZaiya; }
    bool IsGeneki() const { return eGetMibun() == kMibunGeneki; }
    bool IsHoryo() const { return eGetMibun() == kMibunHoryo; }
    bool IsShibou() const { return eGetMibun() == kMibunShibou; }
    // Numbered below 1,300 and neither dead nor not yet appeared.
    bool IsExisting() const;

    // Location queries.
    // The city he stands in: the code for 0..39, his action unit's city, or his army's city when the
    // army belongs to no foreign force; -1 otherwise.
    ECity eGetLocationCity() const;
    CCity* pGetLocationCity() const;
    CActionUnit* pGetLocationActionUnit() const;
    // The kind (0..7) of the building design where he works: the first house of the action unit he
    // stands in; -1 when he works at none.
    int32_t nGetWorkplaceKind() const;
    CGunzei* pGetLocationGunzei() const;
    CForeignerCity* pGetLocationForeignerCity() const;
    CForeignerGunzei* pGetLocationForeignerGunzei() const;
    EForeignerGunzei eGetLocationForeignerGunzei() const;
    // The foreign city (0..5) he counts as standing in: the code's city, the home city of the tribe of
    // his army's foreign force, or that of the tribe his foreign army names; -1 otherwise.
    EForeignerCity eGetLocationForeignerCity() const;
    // The city he really works for: a moving unit's target city, else eGetLocationCity().
    ECity eGetJissitsuLocationCity() const;

    // Allegiance queries.
    // The force of the officer's district; -1 when the district does not exist.
    EForce eGetForce() const;
    EForce eForceHantei() const { return eGetForce(); }
    EForeignerForce eGetForeignerForce() const;
    EPerson eGetSovereign() const;
    EPerson eGetRuler() const;
    bool IsSovereign() const;
    bool IsDistrictRuler() const;
    bool IsCityMayor() const;
    bool IsPlayers() const;
    bool IsUserForce() const { return IsPlayers(); }
    bool IsUserDistrict() const;

    // Family and relation queries; an officer outside the table is never related.
    bool IsParent(EPerson p) const;
    bool IsOyako(EPerson p) const;
    bool IsSameFather(EPerson p) const;
    bool IsKyoudai(EPerson p) const;
    bool IsGikyoudai(EPerson p) const;
    bool IsSameBloodRelation(EPerson p) const;
    bool IsHaiguusha(EPerson p) const;
    bool IsFavorite(EPerson p) const;
    bool IsHate(EPerson p) const;
    bool IsHisaku(EHisaku h) const;
    // Some officer 0..1,299 not yet appeared has him as father or mother.
    bool IsExistMitoujouChildren() const;
    // Distance of the two affinities on their ring: d = |a - b|, d below 75, else 149 - d. 0 for null.
    int32_t GetAishou(const CPerson* other) const;

    // Skills, city technologies and items.
    bool IsGetSkills(ESkill s) const;
    // The skills of the mask (bit s for skill s, 0..31) he holds, each as IsGetSkills tells it, his
    // items walked once for all.
    uint32_t uiGetSkills(uint32_t mask) const;
    bool IsCityTechEnabled(ECityTech t) const;
    // The largest effect value among his items of effect title k; 0 without one.
    int32_t nGetItemEffect(EItemEffect k) const;
    bool IsAlwaysRetreat() const;
    bool IsShikanForeigner(EForeigner k) const;

    // The item chain: its first item; an item is appended once (an item already in the chain is
    // ignored) and leaves the chain with its link cleared.
    CItem* pcGetItemTop() const { return m_pcItemTop; }
    void AddItemList(CItem* item);
    void RemoveItemList(CItem* item);

    // His own troop unit (the unit of his number): MakeButai fills it, DissolveButai only looks it
    // up; both return his number.
    EPerson MakeButai(ECity city, EHeika heika, int32_t soldiers, EHeisou heisou, int32_t unused);
    EPerson DissolveButai(ECity city);

    // The status lists show: 0 sovereign, 1 district ruler, 2 city governor, 3 serving, 4 prisoner,
    // 5 free, 6 not yet discovered, 7 not yet appeared, 8 dead, 9 any other status.
    int32_t HanteiDispMibun() const;

    // Rank, held to 0..81 (-1 stored as it is).
    void SetRank(ERank r) { m_pRecord->SetMinMaxKeepNone<S::kRank, 0, kRankMax>(r); }
    // The force he refuses to serve, held to 0..39 (-1 stored as it is).
    void SetRefusalForce(EForce f) { m_pRecord->SetMinMaxKeepNone<S::kRefusalForce, 0, 39>(f); }

    // Effective abilities: base + growth, halved in poor health, at least 1, then the item and rank
    // bonuses; leadership is lowered under secret plan 22, intelligence and politics raised by a
    // boosted plan 8 of his force.
    int32_t nGetTousotsu() const;
    int32_t nGetBuryoku() const;
    int32_t nGetChiryoku() const;
    int32_t nGetSeiji() const;
    // Base + growth of each ability, no modifiers.
    int32_t nGetTousotsuBG() const { return nGetTousotsuBase() + nGetTousotsuGrow(); }
    int32_t nGetBuryokuBG() const { return nGetBuryokuBase() + nGetBuryokuGrow(); }
    int32_t nGetChiryokuBG() const { return nGetChiryokuBase() + nGetChiryokuGrow(); }
    int32_t nGetSeijiBG() const { return nGetSeijiBase() + nGetSeijiGrow(); }
    // Largest and sum of the four base bytes, of the four base + growth values, of the four
    // effective abilities.
    int32_t nGet4ParamBaseMax() const;
    int32_t nGet4ParamBaseSum() const;
    int32_t nGet4ParamBGMax() const;
    int32_t nGet4ParamBGSum() const;
    int32_t nGet4ParamMax() const;
    int32_t nGet4ParamSum() const;
    // Effective ability k (0..3); 0 for any other k.
    int32_t nGetNouryoku(EParamPerson k) const;
    // In good health and growth byte k (0..3) below tuning parameter 449; false for other k.
    bool IsEnableGrow(EParamPerson k) const;
    // Strategist grade 0..5 from his effective intelligence.
    int32_t nGetStrategistEffect() const;
    // The soldiers he may command, at most 30,000; -1 without force and foreign force.
    int32_t nGetShikiHeiryoku() const;
    // A famous officer: some base + growth ability of 90 or more, or one of the named officers.
    bool IsFamous() const;
    // Card rarity 0..3; when bond is not null it receives 1 for a bond officer, else 0.
    int32_t eGetRarelity(int32_t* bond) const;
    // Only officer 1297, once the whole campaign is cleared.
    bool IsGetShinsan() const;
    // Current year - birth year + 1; -1 when not yet appeared or dead.
    int32_t CalcAge() const;
    // The year of his natural death.
    int32_t CalcDeathYear() const;
    // Years in service; -1 without a force or as its sovereign.
    int32_t CalcShikanYear() const;
    // The salary he draws (0 for a sovereign, his close kin and anyone not serving); returns whether
    // he is paid. The second argument is not used.
    bool bCalcHouroku(int32_t& salary, int32_t unused) const;
    // The salary he wants for serving force f (-1: his own force; always: count him as paid); returns
    // whether he is one who is paid. A force number naming no force counts as a force without a
    // sovereign.
    bool CalcKibouHouroku(int32_t& wish, EForce f, int32_t always) const;
    // Treatment: -1 none, 0 paid more than he wants, 1 what he wants, 2 less; steps = the difference
    // in salary steps.
    int32_t CalcTaiguu(int32_t& steps) const;
    // His loyalty for service in district d; nothing for a missing district, force or sovereign.
    void InitializeChuusei(EDistrict d);
    // Stores the rank (clamped 0..81, -1 as it is) and, unless quiet, records the reminiscence of a
    // rank conferred on a sovereign or of a kingdom founded (rank 0).
    void ChangeRank(ERank r, int32_t quiet);
    // He leaves his force (f: the force he will refuse, -1 keeps his refusal) and becomes free in a
    // neighbouring city; quiet suppresses the narrations of stopping his unit.
    void DoGeya(EForce f, int32_t quiet);
    // Force f, a union member, always executes him: he is the union target's sovereign or its close
    // family or sworn sibling.
    bool IsAbsoluteExecution(EForce f) const;

    // His effective leadership, war, intelligence and politics (nGetTousotsu, nGetBuryoku, nGetChiryoku,
    // nGetSeiji), read at once for the assignment scores, which each read several of them.
    struct SAbilities {
        int32_t nTousotsu;
        int32_t nBuryoku;
        int32_t nChiryoku;
        int32_t nSeiji;
    };
    SAbilities GetAbilities() const;
    // What the effective abilities read of a force: the force, the percent of leadership its plans
    // leave (plan 22 run against it) and the raise of intelligence and politics (its boosted plan 8).
    // For callers that read the abilities of many officers of one force while its plans stay put.
    struct SForceTerms {
        const CForce* pcForce;
        int32_t nLeadershipPercent;
        int32_t nWisdomRaise;
    };
    // The terms of his own force (none: the terms of no force).
    SForceTerms GetForceTerms() const;
    // GetAbilities on the terms GetForceTerms gave for his force; terms of any other force or of none
    // are not used, his own are read instead.
    SAbilities GetAbilities(const SForceTerms& terms) const;

    // Assignment scores of the strategy AI's posts (effective abilities; divisions truncate). The flags
    // name other posts that still need officers: each raised flag takes off the ability (and some skill
    // bonuses) the other post would use. Each score but the secret-plan one also on his abilities v
    // as GetAbilities reads them; the form without v reads them itself.
    // Deficit city: P x P / 100, + parameter 320 with skill 0.
    int32_t CalcHaizokuAlgoAkaji() const;
    int32_t CalcHaizokuAlgoAkaji(const SAbilities& v) const;
    // Stratagem office for secret plans: I, + parameter 83 with skill 19, + parameter 83 with skill 18.
    int32_t CalcHaizokuAlgoHisakuKeiryakufu() const;
    // Stratagem office for stratagems: 4 x I, less L (c), W (d), P (a or b) and the skill bonuses.
    int32_t CalcHaizokuAlgoKeiryakuKeiryakufu(int32_t a, int32_t b, int32_t c, int32_t d) const;
    int32_t CalcHaizokuAlgoKeiryakuKeiryakufu(const SAbilities& v, int32_t a, int32_t b, int32_t c, int32_t d) const;
    // Watch, repair and shrine duty: 4 x W - L - I - P.
    int32_t CalcHaizokuAlgoKanshiHoshuuReibyou() const;
    int32_t CalcHaizokuAlgoKanshiHoshuuReibyou(const SAbilities& v) const;
    // Markets: 4 x (P x P / 100 + skill bonuses 0 and 2), less L (b), W (d), I (c) and skill bonuses.
    int32_t CalcHaizokuAlgoNormalIchiba(int32_t a, int32_t b, int32_t c, int32_t d) const;
    int32_t CalcHaizokuAlgoNormalIchiba(const SAbilities& v, int32_t a, int32_t b, int32_t c, int32_t d) const;
    // Recruiting office: 4 x (L x L / 100 + skill bonus 4), less W (d), I (c), P (a or b) and skill bonuses.
    int32_t CalcHaizokuAlgoNormalBoheijo(int32_t a, int32_t b, int32_t c, int32_t d) const;
    int32_t CalcHaizokuAlgoNormalBoheijo(const SAbilities& v, int32_t a, int32_t b, int32_t c, int32_t d) const;
    // Fields: 4 x (P x P / 100 + skill bonuses 1 and 2), less L (b), W (d), I (c) and skill bonuses; the
    // skill-4 bonus goes with the war flag d.
    int32_t CalcHaizokuAlgoNormalHatake(int32_t a, int32_t b, int32_t c, int32_t d) const;
    int32_t CalcHaizokuAlgoNormalHatake(const SAbilities& v, int32_t a, int32_t b, int32_t c, int32_t d) const;
    // Shrine duty in the easy form: 4 x W, less I when a.
    int32_t CalcHaizokuAlgoEasyReibyou(int32_t a) const;
    int32_t CalcHaizokuAlgoEasyReibyou(const SAbilities& v, int32_t a) const;
    // Stratagem office in the easy form: 4 x I, less W when a.
    int32_t CalcHaizokuAlgoEasyKeiryakufu(int32_t a) const;
    int32_t CalcHaizokuAlgoEasyKeiryakufu(const SAbilities& v, int32_t a) const;

    // He may sit in the war council of a sortie: the sovereign of his force, or a strategist (skill 18).
    bool IsAbleToSangun() const;
    // He meets the troop-arm class and the ability requirements of technology t at his force's level;
    // false for a missing technology or without a force.
    bool IsAbleToKenyuu(ETechnology t) const;
    // The plan points plan h costs him: the plan's points less his intelligence terms and the
    // strategist bonus, raised to parameter 984 and capped at parameter 712; 0 for a missing or invalid
    // plan and for a plan of 0 points.
    int32_t nCalcHisakuPoint(EHisaku h) const;
    // The largest plan cost over his five plan slots (battle plans only when battleOnly); 0 when none.
    int32_t nCalcMaxHisakuPoint(int32_t battleOnly) const;
    // His rate of guarding against a plan of officer p, held to parameters 754..755; 0 when p is no
    // officer. The plan does not enter into it.
    int32_t nCalcGuardHisakuRate(EHisaku h, EPerson p) const;
    // Chooses up to five plans that suit an officer of leadership lead and intelligence intel into
    // out[0..4] (unused entries -1) and returns how many it chose. A seed below 0 draws from the direct
    // random generator; any other seed gives the same plans every time. With too few plans of a type in
    // the catalogue only plan 0 is chosen.
    static int32_t nCalcSuitableHisaku(int32_t lead, int32_t intel, EHisaku* out, int32_t seed);
    // An officer alone never develops a plan in this game: always false.
    bool IsEnableHisakuKaihatsu(EHisaku h) const;

private:
    void SetLocationCode(int32_t code) { m_pRecord->SetMinMaxKeepNone<S::kLocation, 0, kLocationMax>(code); }
    // Whether the skill word of skill s (held to the words 0..kSkillNum-1) is set.
    bool bSkillWordSet(int32_t s) const;

    CItem* m_pcItemTop = nullptr;
};

inline constexpr SRawTableForm kPersonTableForm{.eKind = DATA_KIND_PERSON};

class CPersonElement : public TRawTable<CPerson, 1500, kPersonTableForm> {
public:
    // The registered officers 1,000..1,299.
    static constexpr uint32_t kTourokuFirst = 1000;
    static constexpr uint32_t kTourokuNum = 300;
    static constexpr uint32_t kTourokuBytes = kTourokuNum * kRecordBytes;  // 86,400
    // The older edition's records of the registered officers, 260 bytes each; 1,000..1,149 converted.
    static constexpr uint32_t kOriginalRecordBytes = 260;
    static constexpr uint32_t kOriginalTourokuBytes = kTourokuNum * kOriginalRecordBytes;  // 78,000
    static constexpr uint32_t kOriginalConvertNum = 150;

    CPerson* pcGetPerson(EPerson n) { return pcGet(static_cast<uint32_t>(n)); }
    const CPerson* pcGetPerson(EPerson n) const { return pcGet(static_cast<uint32_t>(n)); }

    // Binds every handle (emptying its item chain), then appends every owned item, 0..299 in
    // ascending order, to its owner's chain. The item table must be bound first.
    void Initialize() override;

    // Whether the 288 bytes of data equal the table's record whose number stands in data's word 0;
    // false for null and for a number outside 0..1,499.
    bool IsEqualBackupData(const SPersonSaveData* data) const;

    // The registered officers' records to or from a buffer of size bytes; each returns the bytes
    // used, or 0 with nothing done when the buffer is null or shorter than its block (86,400 bytes;
    // 78,000 for the older edition's). LoadTouroku passes over the bytes of a slot whose current
    // record is reserved by the scenario; LoadOriginalTouroku converts 1,000..1,149 and passes over
    // the rest.
    uint32_t SaveTouroku(uint8_t* out, uint32_t size) const;
    uint32_t LoadTouroku(const uint8_t* in, uint32_t size);
    uint32_t LoadOriginalTouroku(const uint8_t* in, uint32_t size);
};
// The whole table as one block, for snapshots that undo a run of changes.
using SPersonElementBackup = CPersonElement::SBackup;

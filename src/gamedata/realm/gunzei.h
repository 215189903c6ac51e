// Armies: the raw army record, the army handle with its troop-unit operations, the table of 42, and
// the free functions on armies and soldiers' food.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

class CForce;
class CForeignerDistrict;
class CForeignerForce;

struct SGunzeiSaveData : TRawRecord<100> {
    static constexpr SRawField kNumber = RawSignedBits(0, 31, 21);
    static constexpr SRawField kLeader = RawSignedBits(0, 20, 9);  // -1: the slot is free
    static constexpr SRawArray kButai = RawArray(RawI32(4), 10);
    static constexpr SRawField kDistrict = RawSignedBits(44, 31, 25);
    static constexpr SRawField kCity = RawSignedBits(44, 24, 18);
    static constexpr SRawField kTargetCity = RawSignedBits(44, 17, 10);
    static constexpr SRawField kYobihei = RawSignedBits(48, 31, 11);  // reserve soldiers
    static constexpr SRawField kWounded = RawSignedBits(52, 31, 11);
    static constexpr SRawField kDepartureSoldier = RawSignedBits(56, 31, 11);
    static constexpr SRawField kSecondCity = RawSignedBits(56, 10, 4);
    static constexpr SRawField kState = RawSignedBits(56, 3, 1);
    static constexpr SRawField kBattleResult = RawSignedBits(60, 31, 29);
    static constexpr SRawField kForeignerValue = RawBits(60, 28, 20);  // 0..120, from a foreign-tribe army
    static constexpr SRawField kStrategist = RawSignedBits(60, 19, 8);
    static constexpr SRawField kKakutokuJuusou = RawBits(64, 31, 12);
    static constexpr SRawField kKakutokuOotate = RawBits(68, 31, 12);
    static constexpr SRawField kKakutokuKogai = RawBits(72, 31, 12);
    static constexpr SRawField kKakutokuSensha = RawBits(76, 31, 12);
    static constexpr SRawField kKakutokuRendo = RawBits(80, 31, 12);
    static constexpr SRawField kForeignerDistrict = RawSignedBits(80, 11, 4);
};
static_assert(sizeof(SGunzeiSaveData) == 100);

class CGunzei : public TRawHandle<SGunzeiSaveData, OBJECT_KIND_GUNZEI> {
    using S = SGunzeiSaveData;

public:
    static constexpr int32_t kGunzeiNum = 42;
    static constexpr uint32_t kButaiSlots = 10;
    static constexpr int32_t kMaxSoldier = 800'000;
    static constexpr int32_t kMaxKakutoku = 300'000;

    constexpr CGunzei() = default;

    // Binds the record; the battle's start word becomes 1.
    void Initialize(const TRecordInit<SGunzeiSaveData>& init) {
        TRawHandle::Initialize(init);
        m_nBattleStart = 1;
    }

    EGunzei eGetNumber() const;
    EPerson eGetLeader() const { return static_cast<EPerson>(m_pRecord->nGet<S::kLeader>()); }
    void SetLeader(EPerson p) { m_pRecord->SetMinMaxKeepNone<S::kLeader, 0, 1499>(p); }
    // In use: the leader is not -1.
    bool IsUsed() const { return eGetLeader() != -1; }
    EDistrict eGetDistrict() const { return static_cast<EDistrict>(m_pRecord->nGet<S::kDistrict>()); }
    void SetDistrict(EDistrict d) { m_pRecord->SetMinMaxKeepNone<S::kDistrict, 0, 39>(d); }
    ECity eGetCity() const { return static_cast<ECity>(m_pRecord->nGet<S::kCity>()); }
    void SetCity(ECity c) { m_pRecord->SetMinMaxKeepNone<S::kCity, 0, 39>(c); }
    ECity eGetTargetCity() const { return static_cast<ECity>(m_pRecord->nGet<S::kTargetCity>()); }
    void SetTargetCity(ECity c) { m_pRecord->SetMinMaxKeepNone<S::kTargetCity, 0, 69>(c); }
    // The second destination, -1 none.
    ECity eGetSecondCity() const { return static_cast<ECity>(m_pRecord->nGet<S::kSecondCity>()); }
    void SetSecondCity(ECity c) { m_pRecord->SetMinMaxKeepNone<S::kSecondCity, 0, 39>(c); }
    int32_t nGetState() const { return m_pRecord->nGet<S::kState>(); }
    void SetState(int32_t state) { m_pRecord->SetMinMaxKeepNone<S::kState, 0, 3>(state); }
    int32_t nGetBattleResult() const { return m_pRecord->nGet<S::kBattleResult>(); }
    // The last battle's result (0 won, 1 lost, 2 other), -1 none; held to -1..2.
    void SetBattleResult(int32_t result) { m_pRecord->SetMinMax<S::kBattleResult, -1, 2>(result); }
    EPerson eGetStrategist() const { return static_cast<EPerson>(m_pRecord->nGet<S::kStrategist>()); }
    void SetStrategist(EPerson p) { m_pRecord->SetMinMaxKeepNone<S::kStrategist, 0, 1499>(p); }
    EForeignerDistrict eGetForeignerDistrict() const {
        return static_cast<EForeignerDistrict>(m_pRecord->nGet<S::kForeignerDistrict>());
    }

    int32_t nGetYobihei() const { return m_pRecord->nGet<S::kYobihei>(); }
    int32_t nGetWounded() const { return m_pRecord->nGet<S::kWounded>(); }
    int32_t nGetDepartureSoldier() const { return m_pRecord->nGet<S::kDepartureSoldier>(); }
    // The soldiers it set out with (units and reserve), clamped to 0..800,000.
    void SetDepartureSoldier(int32_t n) { m_pRecord->SetMinMax<S::kDepartureSoldier, 0, kMaxSoldier>(n); }
    // Reserve / wounded soldiers, clamped to 0..800,000.
    void SetYobihei(int32_t n) { m_pRecord->SetMinMax<S::kYobihei, 0, kMaxSoldier>(n); }
    void SetWounded(int32_t n) { m_pRecord->SetMinMax<S::kWounded, 0, kMaxSoldier>(n); }

    int32_t nGetKakutokuJuusou() const { return m_pRecord->nGet<S::kKakutokuJuusou>(); }
    int32_t nGetKakutokuOotate() const { return m_pRecord->nGet<S::kKakutokuOotate>(); }
    int32_t nGetKakutokuKogai() const { return m_pRecord->nGet<S::kKakutokuKogai>(); }
    int32_t nGetKakutokuSensha() const { return m_pRecord->nGet<S::kKakutokuSensha>(); }
    int32_t nGetKakutokuRendo() const { return m_pRecord->nGet<S::kKakutokuRendo>(); }
    // Captured equipment, clamped to 0..300,000.
    void SetKakutokuJuusou(int32_t n) { m_pRecord->SetMinMax<S::kKakutokuJuusou, 0, kMaxKakutoku>(n); }
    void SetKakutokuOotate(int32_t n) { m_pRecord->SetMinMax<S::kKakutokuOotate, 0, kMaxKakutoku>(n); }
    void SetKakutokuKogai(int32_t n) { m_pRecord->SetMinMax<S::kKakutokuKogai, 0, kMaxKakutoku>(n); }
    void SetKakutokuSensha(int32_t n) { m_pRecord->SetMinMax<S::kKakutokuSensha, 0, kMaxKakutoku>(n); }
    void SetKakutokuRendo(int32_t n) { m_pRecord->SetMinMax<S::kKakutokuRendo, 0, kMaxKakutoku>(n); }

    // Troop-unit slot i; 0 when i is 10 or more.
    EButai eGetButai(uint32_t i) const { return static_cast<EButai>(m_pRecord->nGetAt<S::kButai>(i)); }
    // Slot i := -1 for -1, else b clamped to 0..1,499; ignored when i is 10 or more.
    void SetButai(uint32_t i, EButai b) { m_pRecord->SetMinMaxKeepNoneAt<S::kButai, 0, 1499>(i, b); }
    int32_t CalcButaiNum() const;
    int32_t CalcShoushaButaiNum() const;
    int32_t CalcTousekiButaiNum() const;
    int32_t CalcTotalSoldier() const;
    int32_t CalcTotalWoundSoldier() const;

    // The force of the army's district; -1 when the district is missing.
    EForce eGetForce() const;
    // That force's handle when the district exists and is valid; else null.
    CForce* pGetForce() const;
    bool IsForeigner() const;
    // The foreign force of the army's foreign-tribe district, when that district exists and is valid;
    // -1 / null otherwise.
    EForeignerForce eGetForeignerForce() const;
    CForeignerForce* pGetForeignerForce() const;
    // The leader's full name; the empty text when the leader is -1.
    const char* strGetName() const;

    // Puts b into the first free slot and makes the army its commander's location; returns the slot,
    // -1 when all ten are used.
    int32_t AddButai(EButai b);
    // Takes the unit out of the slot (see the operations' notes); returns the slot.
    int32_t RemoveButai(int32_t slot, int32_t x, int32_t changeStatus);
    // The same for the slot holding b; -1 when b is not in the army.
    int32_t RemoveButai(EButai b, int32_t x, int32_t changeStatus);
    void RemoveStrategist(int32_t x, int32_t changeStatus);

    // Frees the army: every unit and the strategist leave, leader -1, captured equipment 0.
    void DissolveGunzei();
    // Empties the army and resets its units; officers are not touched.
    void ClearGunzei();
    // Empties the slots without touching the units (battles against foreign tribes).
    void ClearGunzeiForForeigner();

    // Desertion of wounded soldiers after a battle under an enemy secret plan 22.
    void AfterBattle_ShouheiToubou(EForce f1, EForce f2, EForce f3, EForce f4, ECity city, int32_t notify);

    // Run-time words of the battle (never saved).
    int32_t nGetBattleEnd() const { return m_nBattleEnd; }
    void SetBattleEnd(int32_t n) { m_nBattleEnd = n; }
    int32_t nGetBattleStart() const { return m_nBattleStart; }
    void SetBattleStart(int32_t n) { m_nBattleStart = n; }
    // The battle sets it when the army's strategist was captured; ClearGunzei clears it.
    bool IsStrategistCaptured() const { return m_bStrategistCaptured; }
    void SetStrategistCaptured(bool captured) { m_bStrategistCaptured = captured; }

private:
    // The army's foreign-tribe district when it exists and is valid; else null.
    const CForeignerDistrict* pcGetValidForeignerDistrict() const;

    int32_t m_nBattleEnd = 0;
    int32_t m_nBattleStart = 0;
    bool m_bStrategistCaptured = false;
};

inline constexpr SRawTableForm kGunzeiTableForm{.eKind = DATA_KIND_GUNZEI, .bCapLink = true};

class CGunzeiElement : public TRawTable<CGunzei, 42, kGunzeiTableForm> {
public:
    CGunzei* pcGetGunzei(EGunzei n) { return pcGet(static_cast<uint32_t>(n)); }
    const CGunzei* pcGetGunzei(EGunzei n) const { return pcGet(static_cast<uint32_t>(n)); }
};

// The state an army takes from the sortie type: 0 -> 0, 1 -> 2, 2 -> 1, 3 -> 3, any other -> 2.
int32_t nGetGunzeiStateFromSortie(int32_t sortieType);
// The first free army 0..41, -1 when all are in use; its handle, null when none.
EGunzei eGetEmptyGunzei();
CGunzei* pcGetEmptyGunzei();
// The number of armies in use.
int32_t nGetTotalGunzeiNum();
// Food a hundred soldiers of force f eat in a month (a: sortie of type 2 or 3, b: transport).
int32_t nGetEatFoodOneMonthPerHundred(EForce f, int32_t a, int32_t b);
// Food n soldiers eat in a month: at least 1 unless boosted plan 4 frees transports.
int32_t nGetEatFoodOneMonth(int32_t n, EForce f, int32_t b, int32_t a);
// The soldiers an amount of food feeds for a month.
int32_t nGetHeiryokuOneMonth(int32_t food);

// Foreign armies: the raw record, the foreign-army handle with its troop-unit operations, the table of
// 6 and the free look-ups of empty and used armies.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SForeignerGunzeiSaveData : TRawRecord<80> {
    static constexpr uint32_t kButaiSlots = 10;

    static constexpr SRawField kNumber = RawI8(0);
    static constexpr SRawField kLeader = RawSignedBits(0, 15, 4);  // -1: the slot is empty
    static constexpr SRawArray kButai = RawArray(RawI32(4), kButaiSlots);  // -1: free
    static constexpr SRawField kForeignerDistrict = RawSignedBits(44, 31, 25);
    static constexpr SRawField kCity = RawSignedBits(44, 24, 18);  // where the army stands
    static constexpr SRawField kTargetCity = RawSignedBits(44, 17, 10);
    // The reserve soldiers (set at formation), the wounded (0 at formation) and the soldiers at
    // departure (the units' soldiers and the reserve, shown as the army's soldiers).
    static constexpr SRawField kFormationSoldier = RawSignedBits(48, 31, 11);
    static constexpr SRawField kSecondSoldier = RawSignedBits(52, 31, 11);
    static constexpr SRawField kSoldier = RawSignedBits(56, 31, 11);  // shown as the army's soldiers
    static constexpr SRawField kState = RawBits(56, 10, 5);          // the two state fields, bits 10..8 and 7..5
    static constexpr SRawField kGunzeiState = RawBits(56, 10, 8);       // EGunzeiState 0..3
    static constexpr SRawField kBattleResult = RawSignedBits(56, 7, 5);  // -1 none
    static constexpr SRawField kStateCity = RawSignedBits(60, 31, 25);  // its last action's city (map effect), -1 none
    static constexpr SRawField kOriginCity = RawSignedBits(60, 24, 18);  // -1 none
    static constexpr SRawField kCount = RawBits(60, 17, 9);              // 0..120
    static constexpr SRawField kInitialYobihei = RawBits(64, 23, 0);     // the reserve at formation, 0..30,000
};
static_assert(sizeof(SForeignerGunzeiSaveData) == 80);

class CForeignerGunzei : public TRawHandle<SForeignerGunzeiSaveData, OBJECT_KIND_FOREIGNER_GUNZEI> {
    using S = SForeignerGunzeiSaveData;

public:
    static constexpr uint32_t kButaiSlots = S::kButaiSlots;
    static constexpr int32_t kMaxSoldier = 800'000;

    constexpr CForeignerGunzei() = default;

    // Binds the record; the bound word becomes 1.
    void Initialize(const TRecordInit<SForeignerGunzeiSaveData>& init) {
        TRawHandle::Initialize(init);
        m_nBound = 1;
    }
    int32_t nGetBound() const { return m_nBound; }

    EForeignerGunzei eGetNumber() const { return static_cast<EForeignerGunzei>(m_pRecord->nGet<S::kNumber>()); }
    EPerson eGetLeader() const { return static_cast<EPerson>(m_pRecord->nGet<S::kLeader>()); }
    // In use: the leader is not -1.
    bool IsUsed() const { return eGetLeader() != -1; }
    EForeignerDistrict eGetForeignerDistrict() const {
        return static_cast<EForeignerDistrict>(m_pRecord->nGet<S::kForeignerDistrict>());
    }
    ECity eGetCity() const { return static_cast<ECity>(m_pRecord->nGet<S::kCity>()); }
    ECity eGetTargetCity() const { return static_cast<ECity>(m_pRecord->nGet<S::kTargetCity>()); }
    int32_t nGetFormationSoldier() const { return m_pRecord->nGet<S::kFormationSoldier>(); }
    int32_t nGetSecondSoldier() const { return m_pRecord->nGet<S::kSecondSoldier>(); }
    int32_t nGetSoldier() const { return m_pRecord->nGet<S::kSoldier>(); }
    // The same three counts by what they hold: reserve, wounded, soldiers at departure.
    int32_t nGetYobihei() const { return m_pRecord->nGet<S::kFormationSoldier>(); }
    int32_t nGetWounded() const { return m_pRecord->nGet<S::kSecondSoldier>(); }
    int32_t nGetDepartureSoldier() const { return m_pRecord->nGet<S::kSoldier>(); }
    // Reserve / soldiers at departure, clamped to 0..800,000.
    void SetYobihei(int32_t n) { m_pRecord->SetMinMax<S::kFormationSoldier, 0, kMaxSoldier>(n); }
    void SetDepartureSoldier(int32_t n) { m_pRecord->SetMinMax<S::kSoldier, 0, kMaxSoldier>(n); }
    // The last battle's result (-1 none), the city it came out from (-1 none) and the count kept
    // beside the battle result.
    int32_t nGetBattleResult() const { return m_pRecord->nGet<S::kBattleResult>(); }
    ECity eGetOriginCity() const { return static_cast<ECity>(m_pRecord->nGet<S::kOriginCity>()); }
    int32_t nGetCount() const { return m_pRecord->nGet<S::kCount>(); }
    // The city of the army's last action, where the force map shows its effect; -1 for none.
    ECity eGetEffectCity() const { return static_cast<ECity>(m_pRecord->nGet<S::kStateCity>()); }
    // Stores -1 as it is, any other city held to 0..39.
    void SetEffectCity(ECity c) { m_pRecord->SetMinMaxKeepNone<S::kStateCity, 0, 39>(c); }

    // Unit slot i; 0 for i of 10 or more.
    EButai eGetButai(uint32_t i) const { return static_cast<EButai>(m_pRecord->nGetAt<S::kButai>(i)); }
    // For i below 10: -1 as it is, any other unit clamped to 0..1499.
    void SetButai(uint32_t i, EButai u) { m_pRecord->SetMinMaxKeepNoneAt<S::kButai, 0, 1499>(i, u); }
    // The foreign force of the army's district; -1 when the district is missing.
    EForeignerForce eGetForeignerForce() const;
    // The leader's full name; the empty text for an empty army.
    const char* strGetName() const;

    // Puts u into the first free slot and, when the unit and its leader exist, places the leader in
    // this army; returns the slot, -1 when all 10 are used.
    int32_t AddButai(EButai u);
    // Frees the slot; first, when changeStatus is not 0 and the slot's unit and its leader exist,
    // the leader keeps his status and moves to the army's city (reason goes to the status change).
    // A slot outside 0..9 changes nothing.
    void RemoveButai(int32_t slot, int32_t reason, int32_t changeStatus);
    // The same for unit u's slot; nothing when u is in no slot.
    void RemoveButai(EButai u, int32_t reason, int32_t changeStatus);
    // Every unit removed with a status change (reason 0), then the army is empty (leader -1).
    void DissolveForeignerGunzei();
    // Every unit reset and its slot freed, then the army cleared: leader, district, cities -1,
    // soldier counts 0, state fields all ones.
    void ClearForeignerGunzei();

    // Used slots; units of the two siege kinds; the units' soldiers and wounded.
    int32_t CalcButaiNum() const;
    int32_t CalcShoushaButaiNum() const;
    int32_t CalcTousekiButaiNum() const;
    int32_t CalcTotalSoldier() const;
    int32_t CalcTotalWoundSoldier() const;

private:
    int32_t m_nBound = 0;
};

inline constexpr SRawTableForm kForeignerGunzeiTableForm{.eKind = DATA_KIND_FOREIGNER_GUNZEI};

class CForeignerGunzeiElement : public TRawTable<CForeignerGunzei, 6, kForeignerGunzeiTableForm> {
public:
    CForeignerGunzei* pcGetForeignerGunzei(EForeignerGunzei n) { return pcGet(static_cast<uint32_t>(n)); }
    const CForeignerGunzei* pcGetForeignerGunzei(EForeignerGunzei n) const { return pcGet(static_cast<uint32_t>(n)); }
};

// The first army number whose slot is empty (leader -1); -1 when all six are in use.
EForeignerGunzei eGetEmptyForeignerGunzei();
// Its handle; null when none is empty.
CForeignerGunzei* pcGetEmptyForeignerGunzei();
// The number of armies in use.
int32_t nGetTotalForeignerGunzeiNum();

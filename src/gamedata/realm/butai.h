// Troop units: the raw record, its handle and the table of 1,500 (unit n belongs to officer n).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SButaiSaveData : TRawRecord<32> {
    static constexpr SRawField kCommander = RawSignedBits(0, 31, 20);
    static constexpr SRawField kHeika = RawSignedBits(0, 19, 12);  // troop type, 0..17
    static constexpr SRawField kSoldier = RawI16(4);
    static constexpr SRawField kWounded = RawI16(6);
    static constexpr SRawField kPercent = RawBits(8, 31, 24);
    static constexpr SRawField kStatus = RawSignedBits(8, 23, 21);
    static constexpr SRawField kGunzei = RawSignedBits(8, 20, 9);
    static constexpr SRawField kBattleFlag = RawBits(8, 8, 8);
    static constexpr SRawField kHeisou = RawSignedBits(8, 7, 0);
    static constexpr SRawField kEquipment = RawBits(12, 31, 12);
    static constexpr SRawField kFormationSoldier = RawI32(16);
};
static_assert(sizeof(SButaiSaveData) == 32);

// Troop types (EHeika) that carry battering rams and catapults.
inline constexpr int32_t kHeikaShousha = 3;
inline constexpr int32_t kHeikaTouseki = 4;

class CButai : public TRawHandle<SButaiSaveData, OBJECT_KIND_BUTAI> {
    using S = SButaiSaveData;

public:
    static constexpr int32_t kMaxSoldier = 30'000;

    constexpr CButai() = default;

    EPerson eGetCommander() const { return static_cast<EPerson>(m_pRecord->nGet<S::kCommander>()); }
    EHeika eGetHeika() const { return static_cast<EHeika>(m_pRecord->nGet<S::kHeika>()); }
    int32_t nGetHeiryoku() const { return m_pRecord->nGet<S::kSoldier>(); }
    int32_t nGetWounded() const { return m_pRecord->nGet<S::kWounded>(); }
    int32_t nGetPercent() const { return m_pRecord->nGet<S::kPercent>(); }
    int32_t nGetStatus() const { return m_pRecord->nGet<S::kStatus>(); }
    EGunzei eGetGunzei() const { return static_cast<EGunzei>(m_pRecord->nGet<S::kGunzei>()); }
    bool IsBattleFlag() const { return m_pRecord->isSet<S::kBattleFlag>(); }
    EHeisou eGetHeisou() const { return static_cast<EHeisou>(m_pRecord->nGet<S::kHeisou>()); }
    int32_t nGetEquipment() const { return m_pRecord->nGet<S::kEquipment>(); }
    int32_t nGetFormationSoldier() const { return m_pRecord->nGet<S::kFormationSoldier>(); }

    // Soldiers, clamped to 0..30,000.
    void SetHeiryoku(int32_t n) { m_pRecord->SetMinMax<S::kSoldier, 0, kMaxSoldier>(n); }
    // Wounded soldiers, clamped to 0..30,000; the officer's endurance percentage, 0..100; the troop
    // type, 0..17; the flag of siege machines lost in the last battle.
    void SetWounded(int32_t n) { m_pRecord->SetMinMax<S::kWounded, 0, kMaxSoldier>(n); }
    void SetPercent(int32_t n) { m_pRecord->SetMinMax<S::kPercent, 0, 100>(n); }
    void SetHeika(int32_t heika) { m_pRecord->SetMinMax<S::kHeika, 0, 17>(heika); }
    void SetBattleFlag(bool set) { m_pRecord->Set<S::kBattleFlag>(set ? 1 : 0); }
    // The army (0..1499) whose side took the unit's officer in the last battle; -1 none.
    void SetCaptorGunzei(int32_t army) { m_pRecord->SetMinMax<S::kGunzei, -1, 1499>(army); }
    // The status the last battle left (0 in the field, 1 withdrawn, 2 captured, 3 killed), -1 none;
    // held to -1..3.
    void SetStatus(int32_t status) { m_pRecord->SetMinMax<S::kStatus, -1, 3>(status); }
    // Back to a unit that holds nothing: troop type 0, soldiers and wounded 0, percentage 100,
    // status -1, no army, battle flag cleared.
    void Reset() {
        m_pRecord->Set<S::kHeika>(0);
        m_pRecord->Set<S::kSoldier>(0);
        m_pRecord->Set<S::kWounded>(0);
        m_pRecord->Set<S::kPercent>(100);
        m_pRecord->Set<S::kStatus>(-1);
        m_pRecord->Set<S::kGunzei>(-1);
        m_pRecord->Set<S::kBattleFlag>(0);
    }
};

inline constexpr SRawTableForm kButaiTableForm{.eKind = DATA_KIND_BUTAI, .bCapLink = true};

class CButaiElement : public TRawTable<CButai, 1500, kButaiTableForm> {
public:
    CButai* pcGetButai(EButai n) { return pcGet(static_cast<uint32_t>(n)); }
    const CButai* pcGetButai(EButai n) const { return pcGet(static_cast<uint32_t>(n)); }
};

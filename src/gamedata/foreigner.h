// Foreign tribes: the raw tribe record, the tribe handle with its territory, friendships and local
// officers, and the counted table of up to 6.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SForeignerSaveData : TRawRecord<364> {
    static constexpr int32_t kCityNum = 40;
    static constexpr int32_t kForceNum = 40;
    static constexpr int32_t kLocalPersonNum = 5;

    static constexpr SRawField kGunzeiValue = RawSignedBits(0, 31, 28);  // read when the tribe forms an army
    static constexpr SRawArray kTerritory = RawArray(RawI32(4), kCityNum);  // non-zero: city c is the tribe's land
    static constexpr SRawField kCounter = RawI8(164);                     // 0..15
    static constexpr SRawArray kFriendship = RawArray(RawI32(168), kForceNum);
    static constexpr SRawField kGunzei = RawI8(329);                      // the army slot its forces use
    static constexpr SRawField kForeignerCity = RawI8(330);               // the home foreign city
    static constexpr SRawField kMission = RawU8(331);                     // non-zero while on a force's mission
    static constexpr SRawArray kLocalPerson = RawArray(RawI32(332), kLocalPersonNum);  // -1: free slot
};
static_assert(sizeof(SForeignerSaveData) == 364);

class CForeigner : public TRawHandle<SForeignerSaveData, OBJECT_KIND_FOREIGNER> {
    using S = SForeignerSaveData;

public:
    static constexpr int32_t kCounterMax = 15;
    static constexpr int32_t kFriendshipMax = 100;

    constexpr CForeigner() = default;

    int32_t nGetGunzeiValue() const { return m_pRecord->nGet<S::kGunzeiValue>(); }
    // Whether city c lies in the tribe's lands; false for c of 40 or more (taken unsigned).
    bool IsCity(ECity c) const { return m_pRecord->nGetAt<S::kTerritory>(static_cast<uint32_t>(c)) != 0; }
    int32_t nGetCounter() const { return m_pRecord->nGet<S::kCounter>(); }
    // The counter clamped to 0..15.
    void SetCounter(int32_t v) { m_pRecord->SetMinMax<S::kCounter, 0, kCounterMax>(v); }
    // Friendship with force f; 0 for f of 40 or more (taken unsigned).
    int32_t nGetFriendship(int32_t f) const { return m_pRecord->nGetAt<S::kFriendship>(static_cast<uint32_t>(f)); }
    // For f below 40, the friendship with force f clamped to 0..100; otherwise nothing.
    void SetFriendship(uint32_t f, int32_t v) { m_pRecord->SetMinMaxAt<S::kFriendship, 0, kFriendshipMax>(f, v); }
    EForeignerGunzei eGetForeignerGunzei() const { return static_cast<EForeignerGunzei>(m_pRecord->nGet<S::kGunzei>()); }
    EForeignerCity eGetForeignerCity() const { return static_cast<EForeignerCity>(m_pRecord->nGet<S::kForeignerCity>()); }
    bool IsMission() const { return m_pRecord->isSet<S::kMission>(); }

    // Local officer slot i for i below 5; 0 otherwise.
    EPerson eGetLocalPerson(uint32_t i) const { return static_cast<EPerson>(m_pRecord->nGetAt<S::kLocalPerson>(i)); }
    // Puts p into the first free slot; nothing for p of 1500 or more (taken unsigned) or when all
    // five slots are taken.
    void AddLocalPerson(EPerson p);
    // Whether one of the five slots holds p; false for p of 1500 or more (taken unsigned).
    bool IsIncludeLocalPerson(EPerson p) const;
    // Every slot free (-1).
    void ClearLocalPerson();
};

inline constexpr SRawTableForm kForeignerTableForm{.eKind = DATA_KIND_FOREIGNER, .eCount = ERecordCount::LOADED, .eImage = ERawImage::LOADED};

// Up to 6 tribes: the scenario link sets the count (a link larger than the 6 records is refused and
// leaves no tribe), and look-ups refuse numbers at or past the count.
class CForeignerElement : public TRawTable<CForeigner, 6, kForeignerTableForm> {
public:
    CForeigner* pcGetForeigner(EForeigner n) { return pcGet(static_cast<uint32_t>(n)); }
    const CForeigner* pcGetForeigner(EForeigner n) const { return pcGet(static_cast<uint32_t>(n)); }
};

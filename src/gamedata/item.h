// Items: the item record, the item handle (with its link in an officer's item chain) and the table of 300.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

// Item kinds, 0..22 (horses, swords, books, seals ...).
enum EItemKind : int32_t;

// Which effect an item has; its effect value gives the amount.
enum EItemEffect : int32_t {
    ITEM_EFFECT_LEADERSHIP = 0,
    ITEM_EFFECT_WAR = 1,
    ITEM_EFFECT_INTELLIGENCE = 2,
    ITEM_EFFECT_POLITICS = 3,
    ITEM_EFFECT_SURE_RETREAT = 4,
    ITEM_EFFECT_FAME = 5,
    ITEM_EFFECT_LONGER_LIFE = 6,
};

// Where an item is.
enum EItemStatus : int32_t {
    ITEM_STATUS_HIDDEN = 0,  // lying hidden in a city
    ITEM_STATUS_HELD = 1,    // held by an officer or kept in a force's store
    ITEM_STATUS_LOST = 2,
};

// One item record (72 bytes), as the scenario, the save and the made-item data keep it.
struct SItemSaveData : TRawRecord<72> {
    static constexpr SRawField kNumber = RawSignedBits(0, 31, 22);  // equals the record's index
    static constexpr SRawBytes kName = RawBytes(2, 13);
    static constexpr SRawBytes kYomi = RawBytes(15, 29);  // the name's reading
    static constexpr SRawField kKind = RawSignedBits(44, 31, 26);
    static constexpr SRawField kEffectTitle = RawSignedBits(44, 25, 22);
    static constexpr SRawField kEffectValue = RawSignedBits(44, 21, 11);
    static constexpr SRawField kSkill = RawSignedBits(44, 10, 2);
    static constexpr SRawField kRank = RawI8(48);
    static constexpr SRawField kFormat1Carry = RawBits(48, 23, 15);  // kept from format-1 saves, not read
    static constexpr SRawField kForce = RawSignedBits(48, 14, 8);
    static constexpr SRawField kOwner = RawSignedBits(52, 31, 20);
    static constexpr SRawField kCity = RawSignedBits(52, 19, 13);
    static constexpr SRawField kStatus = RawSignedBits(52, 12, 10);
    static constexpr SRawField kStill = RawBits(52, 9, 0);
};
static_assert(sizeof(SItemSaveData) == 72);

using SItemInit = TRecordInit<SItemSaveData>;

class CItem : public TRawHandle<SItemSaveData, OBJECT_KIND_ITEM> {
public:
    static constexpr int32_t kItemNum = 300;
    // The registered items, filled by the player's own items.
    static constexpr int32_t kTourokuFirst = 250;
    static constexpr int32_t kTourokuLast = 299;
    // The ranges the writers keep.
    static constexpr int32_t kKindMax = 22;
    static constexpr int32_t kEffectTitleMax = 6;
    static constexpr int32_t kEffectValueMax = 1000;
    static constexpr int32_t kSkillMax = 19;
    static constexpr int32_t kRankMax = 100;
    static constexpr int32_t kForceMax = 39;
    static constexpr int32_t kOwnerMax = 1499;
    static constexpr int32_t kCityMax = 39;
    static constexpr int32_t kStatusMax = 2;
    static constexpr int32_t kStillMax = 219;

    constexpr CItem() = default;

    // Binds the record and clears the chain link.
    void Initialize(const SItemInit& init) {
        TRawHandle::Initialize(init);
        m_pcNext = nullptr;
    }

    // An item slot is used when its name is not empty.
    bool IsDataValid() const override { return m_pRecord->pbyGet<SItemSaveData::kName>()[0] != 0; }

    // The next item of the same officer's chain; null at the end.
    CItem* pcGetNext() const { return m_pcNext; }
    void SetNext(CItem* next) { m_pcNext = next; }

    // The fields as stored.
    EItem eGetNumber() const { return static_cast<EItem>(m_pRecord->nGet<SItemSaveData::kNumber>()); }
    // Name and reading, never read past their fields.
    const char* strGetName() const;
    const char* strGetYomi() const;
    EItemKind eGetKind() const { return static_cast<EItemKind>(m_pRecord->nGet<SItemSaveData::kKind>()); }
    EItemEffect eGetEffectTitle() const {
        return static_cast<EItemEffect>(m_pRecord->nGet<SItemSaveData::kEffectTitle>());
    }
    int32_t nGetEffectValue() const { return m_pRecord->nGet<SItemSaveData::kEffectValue>(); }
    ESkill eGetSkill() const { return static_cast<ESkill>(m_pRecord->nGet<SItemSaveData::kSkill>()); }
    int32_t nGetRank() const { return m_pRecord->nGet<SItemSaveData::kRank>(); }
    EForce eGetForce() const { return static_cast<EForce>(m_pRecord->nGet<SItemSaveData::kForce>()); }
    EPerson eGetOwner() const { return static_cast<EPerson>(m_pRecord->nGet<SItemSaveData::kOwner>()); }
    ECity eGetCity() const { return static_cast<ECity>(m_pRecord->nGet<SItemSaveData::kCity>()); }
    EItemStatus eGetStatus() const { return static_cast<EItemStatus>(m_pRecord->nGet<SItemSaveData::kStatus>()); }
    int32_t nGetStill() const { return m_pRecord->nGet<SItemSaveData::kStill>(); }

    // The setters clamp into the ranges above; those of reference fields store -1 as it is.
    void SetKind(EItemKind kind) { m_pRecord->SetMinMax<SItemSaveData::kKind, 0, kKindMax>(kind); }
    void SetEffectTitle(EItemEffect title) {
        m_pRecord->SetMinMax<SItemSaveData::kEffectTitle, 0, kEffectTitleMax>(title);
    }
    void SetEffectValue(int32_t value) {
        m_pRecord->SetMinMax<SItemSaveData::kEffectValue, 0, kEffectValueMax>(value);
    }
    void SetSkill(ESkill skill) { m_pRecord->SetMinMaxKeepNone<SItemSaveData::kSkill, 0, kSkillMax>(skill); }
    void SetRank(int32_t rank) { m_pRecord->SetMinMax<SItemSaveData::kRank, 0, kRankMax>(rank); }
    void SetForce(EForce force) { m_pRecord->SetMinMaxKeepNone<SItemSaveData::kForce, 0, kForceMax>(force); }
    void SetCity(ECity city) { m_pRecord->SetMinMaxKeepNone<SItemSaveData::kCity, 0, kCityMax>(city); }
    void SetStatus(EItemStatus status) { m_pRecord->SetMinMax<SItemSaveData::kStatus, 0, kStatusMax>(status); }
    void SetStill(int32_t still) { m_pRecord->SetMinMax<SItemSaveData::kStill, 0, kStillMax>(still); }

    // Moves the item to officer p (-1: to nobody): out of the stored owner's item chain, onto the end
    // of p's, then stores p (clamped to 0..1499). An officer that does not exist is skipped; the
    // force and city fields are left to the caller.
    void SetOwner(EPerson p);
    // Stores the owner field only (-1 as it is, any other value clamped to 0..1499); the item chains
    // are not touched, so the caller rebuilds them (the officer table's Initialize).
    void SetOwnerOnlyStartup(EPerson p) {
        m_pRecord->SetMinMaxKeepNone<SItemSaveData::kOwner, 0, kOwnerMax>(p);
    }
    // The item belongs to force f: kept in f's store, or held by an officer of f.
    bool IsInForceItem(EForce f) const;
    // A registered item (250..299) goes back to an empty slot with the made item's defaults; other
    // items are left as they are. The chains are not touched.
    void InvalidateItem();

private:
    CItem* m_pcNext = nullptr;
};

// One item record of the format-1 saves (60 bytes), read only to convert it.
struct SItemFormat1Data : TRawRecord<60> {
    static constexpr SRawField kNumber = RawBits(0, 31, 22);
    static constexpr SRawBytes kName = RawBytes(2, 13);
    static constexpr SRawBytes kYomi = RawBytes(15, 15);
    static constexpr SRawField kKind = RawBits(28, 15, 10);
    static constexpr SRawField kEffectTitle = RawBits(28, 9, 6);
    static constexpr SRawField kEffectValue = RawBits(32, 31, 21);
    static constexpr SRawField kSkill = RawBits(32, 20, 12);
    static constexpr SRawField kRank = RawBits(32, 11, 4);
    static constexpr SRawField kCarry = RawBits(36, 31, 23);
    static constexpr SRawField kForce = RawBits(36, 22, 16);
    static constexpr SRawField kOwner = RawBits(36, 15, 4);
    static constexpr SRawField kCity = RawBits(40, 31, 25);
    static constexpr SRawField kStatus = RawBits(40, 24, 22);
    static constexpr SRawField kStill = RawBits(40, 21, 12);
};
static_assert(sizeof(SItemFormat1Data) == 60);

inline constexpr SRawTableForm kItemTableForm{.eKind = DATA_KIND_ITEM};

class CItemElement : public TRawTable<CItem, 300, kItemTableForm> {
public:
    // The save-data format versions the item piece is read by.
    static constexpr int32_t kSaveVersionCurrent = 2;
    static constexpr uint32_t kFormat1Bytes = kCapacity * sizeof(SItemFormat1Data);  // 18,000
    // The registered items' block of the made-item data: items 250..299.
    static constexpr uint32_t kTourokuNum = CItem::kTourokuLast - CItem::kTourokuFirst + 1;
    static constexpr uint32_t kTourokuBytes = kTourokuNum * kRecordBytes;  // 3,600

    CItem* pcGetItem(EItem n) { return pcGet(static_cast<uint32_t>(n)); }
    const CItem* pcGetItem(EItem n) const { return pcGet(static_cast<uint32_t>(n)); }

    // Reads the item piece by the save-data format version in the game block: the current format as
    // it stands, formats 0 and 1 converted into the records the scenario loaded. Any other version
    // fails, since its piece's size is not known.
    bool Load(CSaveDataFile& file) override;
    // Merges the 300 format-1 records at in (size bytes) into the table's records, field by field;
    // bits the older format does not have keep their values. False, with nothing changed, for a null
    // in or one shorter than kFormat1Bytes.
    bool bConvertFormat1(const uint8_t* in, uint32_t size);

    // The registered items' records (items 250..299, unscrambled) to or from a buffer of size bytes;
    // each returns the bytes moved, kTourokuBytes, or 0 with nothing moved for a null buffer or one
    // shorter than that.
    uint32_t SaveTouroku(uint8_t* out, uint32_t size) const;
    uint32_t LoadTouroku(const uint8_t* in, uint32_t size);
};

using SItemElementBackup = CItemElement::SBackup;
static_assert(sizeof(SItemElementBackup) == 21600);
